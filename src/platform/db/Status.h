#pragma once

#include <QString>

#include <optional>
#include <utility>

// How the database layer reports failure: a value, or the reason it could not
// be had. Callers that skip a failed step test it and move on; nothing in the
// layer throws.
namespace quillfare::db {

class Status {
public:
    Status() = default; // success
    static Status failure(QString why) { return Status(std::move(why)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return error_; }

private:
    explicit Status(QString why) : error_(std::move(why)), failed_(true) {}

    QString error_;
    bool failed_ = false;
};

template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status failed) : status_(std::move(failed)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return status_.error(); }
    const Status& status() const { return status_; }

    // The value; the caller has checked ok().
    const T& value() const { return *value_; }
    T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    Status status_;
};

} // namespace quillfare::db
