/*
 * Reads and writes the per-airport rows of table Airportdata through one query keyed by the IATA
 * code. PickupBody turns a row's summer or winter hour offset and its Fahrzeit minutes into a
 * labelled pick-up instant. HotelFromStay stores a crew text in the row's Hotel field.
 * AirportdataBody chooses between the two by testing the appointment subject against the rule's
 * pick-up prefixes first and its stay subject second. A query that cannot be opened is logged and
 * yields nothing, so the caller keeps going with its own body.
 */
#include "calendar/Airportdata.h"

#include "calendar/modSommerzeit.h"
#include "platform/basic/Basic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/log/Log.h"

#include <cmath>

namespace quillfare::calendar {

using basic::Variant;

namespace {

// The station is bound to the single placeholder as a parameter rather than being spliced into the
// SQL text.
const QString kAirportQuery = QStringLiteral("SELECT * FROM Airportdata WHERE IATA = ?");

// An empty prefix is skipped because every subject starts with the empty text; with prefixes {"",
// "PU"}, the subject "PU HAM" matches only through "PU".
bool startsWithAny(const QString& subject, const QStringList& prefixes)
{
    for (const QString& prefix : prefixes)
        if (!prefix.isEmpty() && subject.startsWith(prefix))
            return true;
    return false;
}

} // namespace

std::optional<QString> PickupBody(db::Connection& connection, basic::Date start, const QString& station,
                                  const QDate& rosterDay, bool wholeHourOffsets)
{
    db::Recordset airport;
    if (db::Status opened = airport.Open(connection, kAirportQuery, {Variant(station)}); !opened) {
        qCWarning(lcCalendar, "Pick-up time: Airportdata could not be read: %s", qPrintable(opened.error()));
        return std::nullopt;
    }
    // An unknown station gives no row, and so no pick-up text.
    if (airport.Eof())
        return std::nullopt;
    // The season follows the roster day, not the start instant, so a start moved past midnight
    // still uses the roster day's offset.
    const bool summer = modSommerzeit::IsSummerTimeDay(rosterDay);
    const std::optional<double> hours = basic::NumberOf(airport.Field(summer ? QStringLiteral("ST") : QStringLiteral("WT")));
    const std::optional<double> minutes = basic::NumberOf(airport.Field(QStringLiteral("Fahrzeit")));
    if (!hours || !minutes || (wholeHourOffsets && *minutes < 0))
        return std::nullopt;
    // Whole hours and minutes as the table holds them; a half-hour zone's
    // fraction still counts, unless the airline's offsets are whole hours.
    const double offset = wholeHourOffsets ? std::round(*hours) : *hours;
    // Example: start 10:00, Fahrzeit 45 and ST 2 give 10:00 − 2700 s + 7200 s = 11:15. An ST of
    // 5.5 adds 19800 s, or 21600 s when rounded to 6 with wholeHourOffsets.
    const qint64 seconds = basic::ToSeconds(start) - std::llround(*minutes * 60.0) + std::llround(offset * 3600.0);
    const QString label = summer ? QStringLiteral("Pickup Hotel (ST):") : QStringLiteral("Pickup Hotel (WT):");
    // AirportdataBody removes the last four characters to drop " LCL", so the suffix's length must
    // stay four.
    return label + basic::Format(Variant(basic::FromSeconds(seconds)), QString()) + QStringLiteral(" LCL");
}

void HotelFromStay(db::Connection& connection, const QString& subject, const QString& crew)
{
    // A subject such as "STAY HAM " yields the station "HAM".
    const QString station = basic::Right(basic::Trim(subject), 3);
    db::Recordset airport;
    if (db::Status opened = airport.Open(connection, kAirportQuery, {Variant(station)}); !opened) {
        qCWarning(lcCalendar, "Hotel of a stay: Airportdata could not be read: %s", qPrintable(opened.error()));
        return;
    }
    if (airport.Eof())
        return;
    // When SetField fails, Update is not attempted, and either failure is logged with the station.
    db::Status written = airport.SetField(QStringLiteral("Hotel"), Variant(crew));
    if (written)
        written = airport.Update();
    if (!written)
        qCWarning(lcCalendar, "Hotel of a stay at %s not kept: %s", qPrintable(station), qPrintable(written.error()));
}

std::optional<QString> AirportdataBody(const AirportdataRule& rule, db::Connection& connection,
                                       const QString& subject, const CalendarRow& row, const CalendarRow* next,
                                       const QDateTime& start)
{
    // The pick-up test comes first, so a subject that matches both a pick-up prefix and the stay
    // subject gets only the pick-up body.
    if (startsWithAny(subject, rule.pickupSubjects)) {
        // A duty without a start time has no pick-up time either.
        std::optional<QString> pickup;
        // The next row's Dep names the hotel's station, and the row's Off time is the base for the
        // instant. Off's carried days move the date, so a check-in before midnight counts from the
        // day before.
        if (next && row.Off) {
            // The appointment start has already been through the local-time shift, whereas the
            // stored date and Off do not include it.
            const basic::Date from = rule.pickupFromAppointmentStart && start.isValid()
                                         ? basic::ToDate(start)
                                         : basic::ToDate(row.Datum.addDays(row.OffDay), *row.Off);
            pickup = PickupBody(connection, from, next->Dep, row.Datum, rule.wholeHourOffsets);
        }
        // Without pickupKeepsCrew, the pick-up text replaces the crew entirely, and an empty body
        // stands in when there is no pick-up.
        if (!rule.pickupKeepsCrew)
            return pickup.value_or(QString());
        if (!pickup)
            return row.Crew;
        // Without a crew the body is the label and the instant alone, " LCL" too left out.
        return row.Crew.isEmpty() ? pickup->chopped(4) : *pickup + QStringLiteral("\r\n") + row.Crew;
    }
    // A stay writes the crew as the airport's hotel, then either blanks the body or returns
    // nothing so the caller's body stays.
    if (!rule.staySubject.isEmpty() && subject.startsWith(rule.staySubject)) {
        HotelFromStay(connection, subject, row.Crew);
        if (!rule.stayKeepsBody)
            return QString();
    }
    return std::nullopt;
}

} // namespace quillfare::calendar
