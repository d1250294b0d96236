#pragma once

#include "calendar/AppointmentRules.h"
#include "calendar/ExportProfile.h"
#include "platform/basic/Date.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace quillfare::db {
class Connection;
}

// Table Airportdata: one row of travel data per airport (IATA, ST, WT,
// Fahrzeit, Hotel), installed with the database. The exports read it for the
// time the crew is picked up at the hotel and write back the hotel a roster
// names for a night stop; they never add or remove a row.
namespace quillfare::calendar {

// "Pickup Hotel (ST):" or "(WT):", the pick-up instant in the general date
// form (the date alone at midnight) and " LCL". The instant is the stored
// start less the airport's Fahrzeit minutes plus its ST hours on a summer-time
// roster day (by the day's own rules), WT hours on others. Nothing when the
// station has no row or a value is missing or no number. With
// `wholeHourOffsets`, ST and WT are rounded to whole hours and a negative
// Fahrzeit gives nothing.
std::optional<QString> PickupBody(db::Connection& connection, basic::Date start, const QString& station,
                                  const QDate& rosterDay, bool wholeHourOffsets = false);

// Keeps `crew` as the Hotel of the airport that ends the stay's subject (its
// last three characters once trimmed); an airport without a row is left alone.
void HotelFromStay(db::Connection& connection, const QString& subject, const QString& crew);

// What table Airportdata gives the whole export's appointment of `row`,
// whose subject is `subject` and start `start`: the body with the pick-up
// time for the departure of `next` (empty after the last row or without a
// pick-up time); for a stay, its hotel is kept and nothing is returned, as
// for any other (the empty body when the rule keeps no body for a stay).
std::optional<QString> AirportdataBody(const AirportdataRule& rule, db::Connection& connection,
                                       const QString& subject, const CalendarRow& row, const CalendarRow* next,
                                       const QDateTime& start = {});

} // namespace quillfare::calendar
