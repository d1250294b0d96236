#pragma once

#include "platform/log/Log.h"

#include <QDebug>
#include <QString>

#include <stdexcept>
#include <utility>

// A Basic run-time error. The runtime functions raise it where Basic raises
// one (a start position below 1, a text where a number is needed, a number
// out of range); the caller decides, statement by statement, whether the
// failure skips the statement (ResumeNext) or ends its step.
namespace quillfare::basic {

class BasicError : public std::runtime_error {
public:
    enum Code {
        InvalidProcedureCall = 5,
        Overflow = 6,
        TypeMismatch = 13,
        InputPastEndOfFile = 62,
        InvalidUseOfNull = 94,
    };

    BasicError(Code code, const QString& what)
        : std::runtime_error(what.toStdString()), code_(code)
    {
    }

    Code code() const { return code_; }

private:
    Code code_;
};

// Runs one statement "with errors ignored": a Basic run-time error skips the
// rest of the statement, is logged for whoever debugs, and gives false.
template <class Statement>
bool ResumeNext(Statement&& statement)
{
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const BasicError& e) {
        qCWarning(lcPlatform, "Skipped a statement: error %d: %s", int(e.code()), e.what());
        return false;
    }
}

} // namespace quillfare::basic
