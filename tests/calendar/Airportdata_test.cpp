// Table Airportdata: the hotel pick-up time of a duty and the hotel of a stay.
#include "calendar/Airportdata.h"

#include "platform/basic/Basic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/ExportWorld.h"

#include <gtest/gtest.h>

using namespace quillfare;
using basic::Variant;
using calendar::AirportdataRule;
using calendar::CalendarRow;

namespace {

// Vienna: summer time 2008 from 30 March to 26 October.
class Airportdata : public test::ExportWorld {
protected:
    // Five airports, with arguments after the code as the cases trace them: the summer offset in
    // hours, the winter offset in hours and the travel time in minutes.
    Airportdata()
    {
        EXPECT_TRUE(db.Open(env.programFile(QStringLiteral("Roster.mdb"))));
        addAirport("ZRH", 2, 1, 60);
        addAirport("PMI", 2, 1, 45);
        addAirport("LUG", 2, 1, 30);
        addAirport("NOF", 2, 1, Variant()); // no travel time
        addAirport("OPO", 1, 0, 90);
    }

    long airportRows()
    {
        db::Recordset rs;
        EXPECT_TRUE(rs.Open(db, QStringLiteral("SELECT * FROM Airportdata")));
        return rs.RecordCount();
    }

    // The start is the given day at the given time; the day is passed again so that the season is
    // taken from the roster day.
    std::optional<QString> pickup(QDate day, QTime time, const char* station)
    {
        return calendar::PickupBody(db, basic::ToDate(day, time), QString::fromLatin1(station), day);
    }

    db::Connection db;
};

// The one time fills both Off and On.
CalendarRow duty(QDate day, const char* typeac, const char* dep, std::optional<QTime> off, const char* crew = "")
{
    CalendarRow r;
    r.Datum = day;
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    r.Off = off;
    r.On = off;
    r.Crew = QString::fromLatin1(crew);
    return r;
}

} // namespace

TEST_F(Airportdata, PickupTimeBySeasonOfTheRosterDay)
{
    // Pick-up = start + season offset − travel time: PMI in summer gives 07:00 + 2 h − 45 min =
    // 08:15; OPO in winter gives 00:30 + 0 h − 90 min = 23:00 on the day before.
    struct Case {
        const char* what;
        QDate day;
        QTime start;
        const char* station;
        std::optional<QString> body;
    } cases[] = {
        {"summer: ST", QDate(2008, 7, 5), QTime(7, 0), "PMI", "Pickup Hotel (ST):05.07.2008 08:15:00 LCL"},
        {"winter: WT", QDate(2008, 1, 10), QTime(7, 0), "ZRH", "Pickup Hotel (WT):10.01.2008 07:00:00 LCL"},
        {"another year's summer day is still summer", QDate(2007, 7, 5), QTime(7, 0), "ZRH",
         "Pickup Hotel (ST):05.07.2007 08:00:00 LCL"},
        {"the first day of summer time", QDate(2008, 3, 30), QTime(7, 0), "ZRH",
         "Pickup Hotel (ST):30.03.2008 08:00:00 LCL"},
        {"the day summer time ends is winter", QDate(2008, 10, 26), QTime(7, 0), "ZRH",
         "Pickup Hotel (WT):26.10.2008 07:00:00 LCL"},
        {"a pick-up before midnight is on the day before", QDate(2008, 1, 10), QTime(0, 30), "OPO",
         "Pickup Hotel (WT):09.01.2008 23:00:00 LCL"},
        {"exactly midnight prints the date alone", QDate(2008, 1, 10), QTime(0, 0), "ZRH",
         "Pickup Hotel (WT):10.01.2008 LCL"},
        {"a station without a row", QDate(2008, 7, 5), QTime(7, 0), "TXL", std::nullopt},
        {"no travel time", QDate(2008, 7, 5), QTime(7, 0), "NOF", std::nullopt},
        {"a quote in the station is only a character", QDate(2008, 7, 5), QTime(7, 0), "Z'H", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pickup(c.day, c.start, c.station), c.body);
    }
    // The lookups only read: the table still holds the fixture's five rows.
    EXPECT_EQ(airportRows(), 5);
}

TEST_F(Airportdata, ValuesThatAreNoNumbersGiveNoPickup)
{
    // A missing offset matters only in its own season: XXA has no pick-up in summer but has one in
    // winter.
    addAirport("XXA", Variant(), 1, 30);             // no summer offset
    addAirport("XXB", 2, Variant(QStringLiteral("one")), 30); // a winter offset that is no number
    addAirport("XXC", 0, 0, 0);
    EXPECT_EQ(pickup(QDate(2008, 7, 5), QTime(7, 0), "XXA"), std::nullopt);
    EXPECT_NE(pickup(QDate(2008, 1, 5), QTime(7, 0), "XXA"), std::nullopt);
    EXPECT_EQ(pickup(QDate(2008, 1, 5), QTime(7, 0), "XXB"), std::nullopt);
    // Zeros are numbers, not missing values: 07:00 + 0 h − 0 min keeps the start.
    EXPECT_EQ(pickup(QDate(2008, 1, 5), QTime(7, 0), "XXC"), QStringLiteral("Pickup Hotel (WT):05.01.2008 07:00:00 LCL"));
}

TEST_F(Airportdata, AStayKeepsItsHotelForItsAirportOnly)
{
    // The airport is taken from the subject after the stay code, so the trailing blank in "Stay H2
    // LUG " still finds LUG.
    calendar::HotelFromStay(db, QStringLiteral("Stay H2 LUG "), QStringLiteral("H2 Hotel Admiral, Lugano"));
    EXPECT_EQ(hotelOf("LUG"), Variant(QStringLiteral("H2 Hotel Admiral, Lugano")));
    EXPECT_TRUE(hotelOf("ZRH").isNull());

    // The later stay of a roster wins; an empty hotel text clears it.
    calendar::HotelFromStay(db, QStringLiteral("Stay H3 LUG"), QStringLiteral("H3 Villa Sassa"));
    EXPECT_EQ(hotelOf("LUG"), Variant(QStringLiteral("H3 Villa Sassa")));
    calendar::HotelFromStay(db, QStringLiteral("Stay H3 LUG"), QString());
    // An empty hotel text is written as an empty value, not left as the previous hotel.
    EXPECT_EQ(hotelOf("LUG"), Variant(QString()));

    // An airport without a row is not added.
    calendar::HotelFromStay(db, QStringLiteral("Stay H1 GVA"), QStringLiteral("H1 Hotel"));
    EXPECT_EQ(airportRows(), 5);
}

TEST_F(Airportdata, WhatTheWholeExportTakesByTheSubject)
{
    // The rule lists FLD and TSP as the pick-up subjects and Stay as the stay code.
    const AirportdataRule rule{{QStringLiteral("FLD"), QStringLiteral("TSP")}, QStringLiteral("Stay")};
    const QDate day(2008, 7, 5);
    const CalendarRow fld = duty(day, "FLD", "", QTime(7, 0), "CP ONE");
    const CalendarRow nextFromPmi = duty(day, "E145", "PMI", QTime(8, 0));
    const CalendarRow nextFromTxl = duty(day, "E145", "TXL", QTime(8, 0));
    auto body = [&](const AirportdataRule& r, const char* subject, const CalendarRow& row, const CalendarRow* next) {
        return calendar::AirportdataBody(r, db, QString::fromLatin1(subject), row, next);
    };

    // The station is the next row's Dep: PMI in summer gives 07:00 + 2 h − 45 min = 08:15.
    EXPECT_EQ(body(rule, "FLD 08:00 Std.", fld, &nextFromPmi), QStringLiteral("Pickup Hotel (ST):05.07.2008 08:15:00 LCL"));
    EXPECT_EQ(body(rule, "TSP 01:00 Std.", fld, &nextFromPmi), QStringLiteral("Pickup Hotel (ST):05.07.2008 08:15:00 LCL"));
    // No pick-up: an empty body, not the crew.
    EXPECT_EQ(body(rule, "FLD 08:00 Std.", fld, nullptr), QString());
    EXPECT_EQ(body(rule, "FLD 08:00 Std.", fld, &nextFromTxl), QString());
    // A row with no start time gives no pick-up, so the body is empty.
    EXPECT_EQ(body(rule, "FLD 00:00 Std.", duty(day, "FLD", "", std::nullopt, "CP ONE"), &nextFromPmi), QString());
    // A stored start on the day before (check-in before midnight) is the start.
    CalendarRow evening = duty(day, "FLD", "", QTime(23, 30));
    // OffDay −1 moves the 23:30 start to 4 July: 23:30 + 2 h − 45 min = 00:45 on 5 July.
    evening.OffDay = -1;
    EXPECT_EQ(body(rule, "FLD 08:00 Std.", evening, &nextFromPmi), QStringLiteral("Pickup Hotel (ST):05.07.2008 00:45:00 LCL"));

    // "SIM" is no pick-up subject; a stay keeps its hotel for its airport.
    EXPECT_EQ(body(rule, "SIM 04:00 Std.", fld, &nextFromPmi), std::nullopt);
    const CalendarRow stay = duty(day, "Stay", "H1", std::nullopt, "H1 Hotel Splendide");
    // A stay gives no body but stores its Crew text as the hotel of the airport named in the
    // subject.
    EXPECT_EQ(body(rule, "Stay H1 LUG", stay, &nextFromPmi), std::nullopt);
    EXPECT_EQ(hotelOf("LUG"), Variant(QStringLiteral("H1 Hotel Splendide")));

    // A rule whose stays keep no body gives them the empty one.
    AirportdataRule noStayBody = rule;
    // With stayKeepsBody off, a stay gets the empty body while its hotel is still stored.
    noStayBody.stayKeepsBody = false;
    EXPECT_EQ(body(noStayBody, "Stay H1 LUG", duty(day, "Stay", "H1", std::nullopt, "H1 Du Lac"), nullptr), QString());
    EXPECT_EQ(hotelOf("LUG"), Variant(QStringLiteral("H1 Du Lac")));
    EXPECT_EQ(body(noStayBody, "SIM 04:00 Std.", fld, &nextFromPmi), std::nullopt);

    // Without a rule the table is not used.
    EXPECT_EQ(body(AirportdataRule{}, "FLD 08:00 Std.", fld, &nextFromPmi), std::nullopt);
    EXPECT_EQ(body(AirportdataRule{}, "Stay H1 ZRH", stay, nullptr), std::nullopt);
    EXPECT_TRUE(hotelOf("ZRH").isNull());
}

TEST_F(Airportdata, ARuleThatKeepsTheCrewAfterThePickupInWholeHours)
{
    addAirport("HLF", 1.6, 1, 30); // 1.6 hours: two whole ones
    addAirport("NEG", 2, 1, -10);
    // No stay code here; pickupKeepsCrew puts the crew under the pick-up line, and
    // wholeHourOffsets rounds the offset.
    AirportdataRule rule{{QStringLiteral("FDT")}, QString()};
    rule.pickupKeepsCrew = true;
    rule.wholeHourOffsets = true;
    const QDate day(2008, 7, 5);
    const CalendarRow withCrew = duty(day, "FDT", "", QTime(7, 0), "CP ONE");
    const CalendarRow fromHlf = duty(day, "E145", "HLF", QTime(8, 0));
    const CalendarRow fromNeg = duty(day, "E145", "NEG", QTime(8, 0));
    auto body = [&](const CalendarRow& row, const CalendarRow* next) {
        return calendar::AirportdataBody(rule, db, QStringLiteral("FDT 08:00 hrs."), row, next);
    };

    // HLF in summer: 1.6 rounds to 2, so 07:00 + 2 h − 30 min = 08:30; with a crew, the pick-up
    // line ends in LCL, followed by CRLF and the crew.
    EXPECT_EQ(body(withCrew, &fromHlf), QStringLiteral("Pickup Hotel (ST):05.07.2008 08:30:00 LCL\r\nCP ONE"));
    // Without a crew the label and the instant alone.
    EXPECT_EQ(body(duty(day, "FDT", "", QTime(7, 0)), &fromHlf), QStringLiteral("Pickup Hotel (ST):05.07.2008 08:30:00"));
    // No pick-up time (a negative travel time, no next row): the crew.
    EXPECT_EQ(body(withCrew, &fromNeg), QStringLiteral("CP ONE"));
    EXPECT_EQ(body(withCrew, nullptr), QStringLiteral("CP ONE"));
    // The engine's default takes the fraction and the negative travel time as they stand.
    EXPECT_EQ(calendar::PickupBody(db, basic::ToDate(day, QTime(7, 0)), QStringLiteral("HLF"), day),
              QStringLiteral("Pickup Hotel (ST):05.07.2008 08:06:00 LCL"));
    EXPECT_EQ(calendar::PickupBody(db, basic::ToDate(day, QTime(7, 0)), QStringLiteral("NEG"), day),
              QStringLiteral("Pickup Hotel (ST):05.07.2008 09:10:00 LCL"));
}
