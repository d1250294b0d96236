#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// How the calendar layer reports failure to its callers: an error code with
// the file and a detail, never an exception. The exports turn a failure into
// their message (the calendar could not be opened, items not written).
namespace quillfare::pim {

enum class CalendarErrorCode {
    CannotRead,      // the calendar file exists but cannot be read
    CannotParse,     // the calendar file is not an iCalendar file we can keep intact
    CannotWrite,     // the folder, the temporary file or the rename failed
    BadFilter,       // a Find filter or Sort property the layer cannot read
    InvalidItem,     // an appointment that cannot be saved as it stands
    ItemDeleted,     // the appointment was deleted before this call
    Unsupported,     // a namespace, folder or item type the layer does not offer
};

struct CalendarError {
    CalendarErrorCode code = CalendarErrorCode::CannotRead;
    QString path;   // the calendar file, where one is involved
    QString detail; // what went wrong, for the log and the message

    QString message() const; // one readable line for qWarning and messages
};

// Success or a CalendarError.
class CalendarStatus {
public:
    CalendarStatus() = default; // success
    CalendarStatus(CalendarError e) : error_(std::move(e)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const CalendarError& error() const { return *error_; }

private:
    std::optional<CalendarError> error_;
};

// A value or a CalendarError.
template <class T>
class CalendarResult {
public:
    CalendarResult(T value) : v_(std::move(value)) {}
    CalendarResult(CalendarError e) : v_(std::move(e)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T& operator*() { return value(); }
    T* operator->() { return &value(); }
    const CalendarError& error() const { return std::get<1>(v_); }
    CalendarStatus status() const { return ok() ? CalendarStatus() : CalendarStatus(error()); }

private:
    std::variant<T, CalendarError> v_;
};

} // namespace quillfare::pim
