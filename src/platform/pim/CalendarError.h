#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// How the calendar layer reports failure to its callers: an error code with
// the file and a detail, never an exception. The exports turn a failure into
// their message (the calendar could not be opened, items not written).
namespace quillfare::pim {

// The exports name each code with a text of its own, in this order (510 on).
enum class CalendarErrorCode {
    CannotRead,      // the calendar file exists but cannot be read
    CannotParse,     // the calendar file is not an iCalendar file we can keep intact
    CannotWrite,     // the folder, the temporary file or the rename failed
    BadFilter,       // a Find filter or Sort property the layer cannot read
    InvalidItem,     // an appointment that cannot be saved as it stands
    ItemDeleted,     // the appointment was deleted before this call
    Unsupported,     // a namespace, folder or item type the layer does not offer
};

// What the layer knows went wrong beyond the code, so that a message can say
// it in the user's language (the exports take the words from the string table).
enum class CalendarReason {
    Unknown,             // only `detail` tells, and `quoted` where another program said it
    IsAFolder,           // the calendar file's name is a folder's
    FolderNotCreated,    // the calendar file's folder cannot be made
    EndsInside,          // the file ends inside component `argument` (a write cut short)
    NotOneCalendar,      // the file is not laid out as one iCalendar calendar
    ComponentUnreadable, // component `argument` cannot be read
    NoDate,              // an appointment without a start (a roster row without a date)
    EndsBeforeStart,     // an appointment that ends before it starts
    TimeNotKept,         // an appointment at a time the calendar file cannot hold
};

struct CalendarError {
    CalendarErrorCode code = CalendarErrorCode::CannotRead;
    QString path;   // the calendar file, where one is involved
    QString detail; // what went wrong, in English, for the log
    CalendarReason reason = CalendarReason::Unknown;
    QString argument {}; // the reason's component name
    // Another program's own words about the failure (libical's, the
    // system's), with the name of who said them.
    QString quotedFrom {};
    QString quoted {};

    QString message() const; // one readable English line for qWarning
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
