#pragma once

#include "platform/basic/Variant.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace quillfare::test {

// One row of table Dienstplan as a test writes it; nullptr is Null, an
// invalid date a row without Datum.
struct DutyRow {
    QDate datum;
    const char* typeac;
    const char* dep = nullptr;
    const char* dest = nullptr;
    const char* al = nullptr;
    const char* no = nullptr;
    const char* off = nullptr; // "HH:mm"
    const char* on = nullptr;
    const char* crew = nullptr;
};

// The world a calendar export runs in: a program folder with Roster.mdb and
// table Dienstplan, the calendar file under the data folder, Vienna's time
// zone (summer time 2008 from 30 March), German texts and short dates, the
// local-time shift off, and the shared period values as the roster picker
// leaves them. What a test changes of these is put back afterwards.
class ExportWorld : public ::testing::Test {
protected:
    ExportWorld();
    ~ExportWorld() override;

    // Adds the rows to table Dienstplan, in this order.
    void fill(const std::vector<DutyRow>& rows);

    // Adds a row to table Airportdata; Hotel of the first row of an airport
    // (Null without one).
    void addAirport(const char* iata, const basic::Variant& st, const basic::Variant& wt,
                    const basic::Variant& fahrzeit);
    basic::Variant hotelOf(const char* iata) const;
    void clearTable();

    // A wall-clock time in the system zone.
    QDateTime at(int y, int mo, int d, int h = 0, int mi = 0) const;

    // Saves an appointment as a user, another airline's export or an earlier
    // import (with its roster day) would have left it.
    void addItem(const QString& subject, const QDateTime& start, const QDateTime& end, const QString& location,
                 bool allDay = false, QDate rosterDay = {});

    // Every appointment of the calendar file, one readable line each
    // (support/AppointmentLine.h), in the order of their starts.
    std::vector<QString> calendarLines() const;
    // Their subjects alone, in the same order.
    std::vector<QString> calendarSubjects() const;

    TestEnvironment env;
};

} // namespace quillfare::test
