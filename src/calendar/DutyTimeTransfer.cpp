/*
 * Asks the user whether the roster period's duty times should go to table DUTYTIME and, on Yes,
 * copies them inside one transaction. The helper copy first deletes DUTYTIME's rows of
 * first..last. It then reads the roster rows that have a Typeac, inserting one row per listed code
 * and counting it into outcome.written. It returns the first failure it meets. TransferDutyTimes
 * commits only when nothing failed; otherwise it rolls back, logs the error and tells the user.
 */
#include "calendar/DutyTimeTransfer.h"

#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "shared/modSprache.h"

namespace quillfare::calendar {

using basic::Variant;
using modSprache::Text;

namespace {

constexpr qint64 kDay = 24 * 60 * 60;

// The length from start to end; an end not later than the start lies on the
// next day, so equal times are a whole day. Null when a time is missing.
Variant lengthOf(const Variant& start, const Variant& end)
{
    if (!start.isDate() || !end.isDate())
        return {};
    // Example: start 22:00 and end 06:00 give -16 hours, which plus a day is 8 hours; equal times
    // give 0, which becomes 24 hours.
    qint64 seconds = basic::ToSeconds(end.date()) - basic::ToSeconds(start.date());
    if (seconds <= 0)
        seconds += kDay;
    return Variant(basic::FromSeconds(seconds));
}

// Copies the rows; the first failure, or nothing.
std::optional<QString> copy(db::Connection& connection, const ExportProfile& profile, const QDate& first,
                            const QDate& last, int& written)
{
    if (const db::Status s = connection.Execute(QStringLiteral("DELETE * FROM DUTYTIME WHERE DATUM BETWEEN ? AND ?"),
                                                {Variant(basic::ToDate(first)), Variant(basic::ToDate(last))});
        !s)
        return s.error();
    db::Recordset source;
    if (const db::Status s = source.Open(connection, QStringLiteral("SELECT * FROM DIENSTPLAN WHERE TYPEAC IS NOT NULL"));
        !s)
        return s.error();
    for (; !source.Eof(); source.MoveNext()) {
        const Variant code = source.Field(QStringLiteral("Typeac"));
        // A Typeac that is not text is compared as an empty string.
        const QString typeac = code.isText() ? code.text() : QString();
        db::Status s;
        // Timed codes are checked first, so a code named in both lists gets its times and length.
        if (profile.dutyTimeCodes.contains(typeac)) {
            const Variant start = source.Field(QStringLiteral("Off"));
            const Variant end = source.Field(QStringLiteral("On"));
            s = connection.Execute(QStringLiteral("INSERT INTO DUTYTIME (DATUM, Duty, DTBEG, DTEND, DT, DTTRUE, REMARKS) "
                                                  "VALUES (?, ?, ?, ?, ?, True, '')"),
                                   {source.Field(QStringLiteral("Datum")), code, start, end, lengthOf(start, end)});
        } else if (profile.dutyTimeDaysOff.contains(typeac)) {
            s = connection.Execute(QStringLiteral("INSERT INTO DUTYTIME (DATUM, Duty, REMARKS) VALUES (?, ?, '')"),
                                   {source.Field(QStringLiteral("Datum")), code});
        } else {
            // Rows whose code is in neither list are passed over and not counted.
            continue;
        }
        if (!s)
            return s.error();
        ++written;
    }
    return std::nullopt;
}

} // namespace

DutyTimeOutcome TransferDutyTimes(db::Connection& connection, const ExportProfile& profile, const QDate& first,
                                  const QDate& last)
{
    DutyTimeOutcome outcome;
    // With both lists empty the user is never asked, and the outcome stays NotOffered.
    if (profile.dutyTimeCodes.isEmpty() && profile.dutyTimeDaysOff.isEmpty())
        return outcome;
    const QString question = Text(263) + QLatin1Char(' ') + basic::ShortDateFormat(first) + QLatin1Char(' ')
                             + Text(129) + QLatin1Char(' ') + basic::ShortDateFormat(last) + QLatin1Char(' ')
                             + Text(275);
    if (ui().MsgBox(question, mb::vbYesNo | mb::vbQuestion, QStringLiteral("Duty Times")) != mb::vbYes) {
        outcome.end = DutyTimeEnd::Declined;
        return outcome;
    }
    // The period's old rows go only together with the new ones' arrival.
    std::optional<QString> failure;
    if (const db::Status s = connection.BeginTrans(); !s)
        failure = s.error();
    else
        failure = copy(connection, profile, first, last, outcome.written);
    // The commit is attempted only when BeginTrans and every statement in copy succeeded.
    if (!failure)
        if (const db::Status s = connection.CommitTrans(); !s)
            failure = s.error();
    if (!failure) {
        outcome.end = DutyTimeEnd::Transferred;
        return outcome;
    }
    // Runs for any failure, a failed commit included; the rollback's own status is not checked.
    connection.RollbackTrans();
    qCWarning(lcCalendar, "%s: the duty times were not transferred: %s", qPrintable(profile.procedure),
              qPrintable(*failure));
    outcome.end = DutyTimeEnd::Failed;
    // The inserted rows were rolled back, so none count as written.
    outcome.written = 0;
    ui().MsgBox(Text(710), mb::vbExclamation | mb::vbOKOnly);
    return outcome;
}

} // namespace quillfare::calendar
