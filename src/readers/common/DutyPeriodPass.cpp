/*
 * Builds duty-period rows from the Dienstplan duty rows. dutySelection composes the SQL and its
 * bound values for the chosen kinds, dutyDays reduces the matching rows in one ordered pass to
 * each day's first and last row, and AddDutyPeriodRows turns every such day into check-in, duty,
 * check-out and stay rows as a DutyPeriodForm asks. The minutes come from settings boxes picked by
 * a row's kind as member pointers and read from the current settings::Setup(). Times are worked on
 * as seconds, cut to whole minutes. Further helpers copy a day's crew onto its rows, fill a
 * missing aircraft type and move a check-out past midnight.
 */
#include "readers/common/DutyPeriodPass.h"

#include "platform/basic/Basic.h"
#include "readers/common/PortalPage.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

#include <set>

namespace quillfare::readers {

using basic::Date;
using basic::Variant;
namespace col = roster::col;

namespace {

// Seconds: kMinute = 60, kDay = 86400.
constexpr qint64 kMinute = 60;
constexpr qint64 kDay = 24 * 60 * kMinute;

// The check-in and the check-out box of the pair a duty row's kind chooses.
struct MinutePair {
    // Member pointers, so a pair names the boxes once and is read later with s.*field.
    QString settings::Store::*checkIn;
    QString settings::Store::*checkOut;
};

MinutePair pairOf(const QString& typeac, const QStringList& transportCodes)
{
    using S = settings::Store;
    // DH is tested before the transport codes, so it keeps the taxi/train pair even when those
    // codes list it; SIM is tested only after them.
    if (typeac == QLatin1String("DH"))
        return {&S::txtcip, &S::txtcop}; // TaxiTrainCheckMinutes
    if (transportCodes.contains(typeac))
        return {&S::txtciof, &S::txtcoof}; // FlightTransportCheckMinutes
    if (typeac == QLatin1String("SIM"))
        return {&S::txtcisim, &S::txtcosim}; // SimulatorCheckMinutes
    return {&S::txtcia, &S::txtcoa}; // AirlineCheckMinutes
}

std::optional<Date> dateOf(const Variant& v)
{
    // A null field gives no date; a conversion failing inside ResumeNext leaves `d` unset instead
    // of passing the error on.
    if (v.isNull())
        return std::nullopt;
    std::optional<Date> d;
    basic::ResumeNext([&] { d = basic::CDate(v); });
    return d;
}

// `minutes` before `time` on the time line: before midnight it lies on the
// day before.
Date before(Date time, int minutes)
{
    // Seconds below the minute are dropped first: 08:05:30 less 45 minutes gives 07:20.
    return basic::FromSeconds(basic::ToSeconds(time) / kMinute * kMinute - minutes * kMinute);
}

// `minutes` after the end of a duty row on the time line of its roster day:
// the row ends at its On, a day later when that lies before its Off (a leg
// landing after midnight). Past midnight the instant lies on the next day.
Date after(std::optional<Date> off, Date on, int minutes)
{
    qint64 end = basic::ToSeconds(on) / kMinute * kMinute;
    // Off 22:30 and On 01:15: 01:15 lies before 22:30, so a day is added, and 30 minutes after
    // gives 01:45 on the next day.
    if (off && end < basic::ToSeconds(*off))
        end += kDay;
    return basic::FromSeconds(end + minutes * kMinute);
}

QString durationText(std::optional<Date> off, std::optional<Date> on, const QString& unit)
{
    // A missing end writes the unit alone.
    if (!off || !on)
        return unit;
    // Both ends lie on the roster day's time line, their day carries kept; an
    // end that still lies before the start counts within a day.
    qint64 length = basic::ToSeconds(*on) - basic::ToSeconds(*off);
    // Off 23:00 and On 01:00 without a day carried: −79200 % 86400 = −79200, + 86400 = 7200, %
    // 86400 = 7200, so "02:00".
    if (length < 0)
        length = (length % kDay + kDay) % kDay;
    // Hours are not wrapped at 24; seconds below a minute are dropped by the divisions.
    return QStringLiteral("%1:%2")
               .arg(length / 3600, 2, 10, QLatin1Char('0'))
               .arg(length / 60 % 60, 2, 10, QLatin1Char('0'))
           + unit;
}

// The first and the last duty row of a day: where the duty starts, where it
// ends before check-out, and their kinds.
struct DutyDay {
    // The roster day the rows share, as stored in Datum.
    Date day;
    std::optional<Date> firstOff, firstOffbl, lastOff, lastOn;
    QString firstKind, lastKind;
    // The Dest of the last row, which decides the stay row.
    Variant lastDest;
    bool started = false, ended = false; // a row gave the start, the end
};

// The selection of the duty rows, of one day or (without one) of every day
// ordered by day and Off.
DutyRows dutySelection(std::optional<Date> day, int aircraftTypes, bool latestFirst, const DutyKinds& kinds)
{
    const settings::Store& s = settings::Setup();
    // Six type boxes; `aircraftTypes` caps how many take part, and `skippedAircraftType` counts
    // them from 1.
    const QString types[] = {s.Text18, s.Text19, s.Text20, s.Text25, s.Text28, s.Text2};
    DutyRows rows;
    // The day is bound first because "Datum = ?" is the first placeholder; the values below must
    // keep the order of their placeholders: types, codes, carriers, then excluded codes.
    if (day)
        rows.values.emplace_back(*day);
    QStringList tests;
    for (int i = 0; i < aircraftTypes && i < 6; ++i) {
        if (i + 1 == kinds.skippedAircraftType || (kinds.skipEmptyTypes && types[i].isEmpty()))
            continue;
        tests << QStringLiteral("Typeac = ?");
        rows.values.emplace_back(types[i]);
    }
    for (const QString& code : kinds.codes) {
        tests << QStringLiteral("Typeac = ?");
        rows.values.emplace_back(code);
    }
    // Always added, so the OR group inside the parentheses is never empty.
    tests << QStringLiteral("Typeac LIKE '%SIM'");
    for (const QString& carrier : kinds.carriers) {
        tests << QStringLiteral("Al = ?");
        rows.values.emplace_back(carrier);
    }
    for (const QString& prefix : kinds.prefixes)
        tests << QStringLiteral("Typeac LIKE '%1%'").arg(prefix);
    QString also;
    for (const QString& code : kinds.notCodes) {
        also += QStringLiteral(" AND Typeac <> ?");
        rows.values.emplace_back(code);
    }
    if (kinds.needsDest)
        also += QStringLiteral(" AND Dest <> ''");
    // For a day with type A320 and code DH: "SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac
    // IS NOT NULL AND (Typeac = ? OR Typeac = ? OR Typeac LIKE '%SIM') ORDER BY Off" with values
    // day, "A320", "DH". DESC applies only to Off, also after Datum.
    rows.sql = QStringLiteral("SELECT * FROM Dienstplan WHERE ")
               + (day ? QStringLiteral("Datum = ?") : QStringLiteral("Datum IS NOT NULL"))
               + QStringLiteral(" AND Typeac IS NOT NULL AND (") + tests.join(QStringLiteral(" OR "))
               + QLatin1Char(')') + also
               + (day ? QStringLiteral(" ORDER BY Off") : QStringLiteral(" ORDER BY Datum, Off"))
               + (latestFirst ? QStringLiteral(" DESC") : QString());
    return rows;
}

// Every day's first and last duty row, in the order of the days: one look-up
// for the whole roster instead of one a day.
std::vector<DutyDay> dutyDays(db::Connection& connection, int aircraftTypes, const DutyKinds& kinds, bool timedOnly)
{
    std::vector<DutyDay> days;
    // Ascending by day and Off, so the first row a day gives is its earliest.
    const DutyRows all = dutySelection(std::nullopt, aircraftTypes, false, kinds);
    db::Recordset rows;
    if (const db::Status s = rows.Open(connection, all.sql, all.values); !s) {
        WarnIfFailed(s, "the duty rows");
        return days;
    }
    auto text = [&](const QString& field) {
        const Variant v = rows.Field(field);
        return v.isText() ? v.text() : QString();
    };
    for (; !rows.Eof(); rows.MoveNext()) {
        const std::optional<Date> day = dateOf(rows.Field(col::Datum));
        if (!day)
            continue;
        // Grouping relies on ORDER BY Datum putting each day's rows together; a row whose Datum
        // does not convert is skipped.
        if (days.empty() || days.back().day != *day) {
            DutyDay next;
            next.day = *day;
            days.push_back(next);
        }
        DutyDay& d = days.back();
        const std::optional<Date> off = dateOf(rows.Field(col::Off));
        // With `timedOnly`, rows without an Off are passed over until one has it.
        if (!d.started && (!timedOnly || off)) {
            d.started = true;
            d.firstOff = off;
            d.firstOffbl = dateOf(rows.Field(col::offbl));
            d.firstKind = text(col::Typeac);
        }
        const std::optional<Date> on = dateOf(rows.Field(col::On));
        // Every qualifying row overwrites the end, so the last one in Off order remains; lastOff
        // may still be empty, since only On is required.
        if (!timedOnly || on) {
            d.ended = true;
            d.lastOff = off;
            d.lastOn = on;
            d.lastKind = text(col::Typeac);
            d.lastDest = rows.Field(col::Dest);
        }
    }
    // A day all of whose rows lacked the times `timedOnly` asks for writes nothing.
    std::erase_if(days, [](const DutyDay& d) { return !d.started && !d.ended; });
    return days;
}

// The days some row of which has a crew.
std::set<double> crewDays(db::Connection& connection)
{
    // Keyed by the date's serial so AddDutyPeriodRows can look days up quickly.
    std::set<double> days;
    db::Recordset rows;
    if (const db::Status s = rows.Open(connection, QStringLiteral("SELECT DISTINCT Datum FROM Dienstplan WHERE Crew IS NOT NULL"));
        !s) {
        WarnIfFailed(s, "the days with a crew");
        return days;
    }
    for (; !rows.Eof(); rows.MoveNext())
        if (const std::optional<Date> day = dateOf(rows.Field(col::Datum)))
            days.insert(day->serial);
    return days;
}

} // namespace

long FillDefaultAircraftType(db::Connection& connection, const QString& type, const QStringList& carriers)
{
    // Without carriers no update runs, which would otherwise have an empty OR group.
    if (carriers.isEmpty())
        return 0;
    QStringList tests;
    std::vector<Variant> values{Variant(type)};
    for (const QString& carrier : carriers) {
        tests << QStringLiteral("Al = ?");
        values.emplace_back(carrier);
    }
    long changed = 0;
    WarnIfFailed(connection.Execute(QStringLiteral("UPDATE Dienstplan SET Typeac = ? WHERE Typeac IS NULL AND (")
                                        + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                                    values, &changed),
                 "the default aircraft type");
    return changed;
}

DutyRows DutyRowsOf(Date day, int aircraftTypes, bool latestFirst, const DutyKinds& kinds)
{
    return dutySelection(day, aircraftTypes, latestFirst, kinds);
}

int CopyDayCrewToDuties(ReaderRows& io, Date day, const DutyRows& duties, int limit)
{
    db::Recordset source;
    // No crew on the day copies nothing and returns 0; without an ORDER BY, any of the day's crew
    // rows may be the one taken.
    if (const db::Status s = source.Open(io.ReaderConnection,
                                         QStringLiteral("SELECT Crew FROM Dienstplan WHERE Datum = ? AND Crew IS NOT NULL"),
                                         {Variant(day)});
        !s || source.Eof()) {
        WarnIfFailed(s, "the day's crew");
        return 0;
    }
    const Variant crew = source.Field(col::Crew);
    source.Close();
    // Walks the duty rows in the selection's order, at most `limit` of them.
    return io.Walk(duties.sql, duties.values, limit, [&](db::Recordset& row) { row.SetField(col::Crew, crew); });
}

Date CheckOutOfDay(db::Connection& connection, Date day, Date time)
{
    db::Recordset rows;
    if (const db::Status s = rows.Open(connection,
                                       QStringLiteral("SELECT [Off], [On] FROM Dienstplan WHERE Datum = ? AND "
                                                      "[Off] IS NOT NULL AND [On] IS NOT NULL"),
                                       {Variant(day)});
        !s) {
        WarnIfFailed(s, "the day's duties");
        return time;
    }
    // Compared as instants: the stored serials of times on the day before
    // do not sort as their times do.
    std::optional<qint64> firstStart;
    for (; !rows.Eof(); rows.MoveNext()) {
        const std::optional<Date> off = dateOf(rows.Field(col::Off));
        const std::optional<Date> on = dateOf(rows.Field(col::On));
        // Rows lacking a time, or with Off equal to On, cannot mark the start.
        if (!off || !on || *off == *on)
            continue;
        const qint64 start = basic::ToSeconds(*off);
        if (!firstStart || start < *firstStart)
            firstStart = start;
    }
    // Earliest start 06:00 and check-out 02:00: 02:00 lies before it, so it moves to 02:00 on the
    // next day.
    if (firstStart && basic::ToSeconds(time) < *firstStart)
        return basic::FromSeconds(basic::ToSeconds(time) + kDay);
    return time;
}

// The pair of a duty row's kind under `form`.
MinutePair pairUnder(const DutyPeriodForm& form, const QString& typeac)
{
    using S = settings::Store;
    // Tried in order: the airline pair for every kind, then the form's taxi/train list with the
    // airline pair for the rest, then pairOf.
    if (form.airlineMinutesForEveryKind)
        return {&S::txtcia, &S::txtcoa};
    if (!form.taxiTrainKinds.isEmpty())
        return form.taxiTrainKinds.contains(typeac) ? MinutePair{&S::txtcip, &S::txtcop}
                                                    : MinutePair{&S::txtcia, &S::txtcoa};
    return pairOf(typeac, form.transportPairCodes);
}

const QStringList& FlightTransportCodes()
{
    // Built once, on the first call.
    static const QStringList codes{QStringLiteral("IT"), QStringLiteral("BUS"), QStringLiteral("TX"),
                                   QStringLiteral("DB")};
    return codes;
}

std::optional<int> CheckInMinutes(const QString& typeac, const QStringList& transportCodes)
{
    // Applies the chosen member pointer to the current settings; when WholeNumber gives no number,
    // neither does this.
    return portal::WholeNumber(settings::Setup().*pairOf(typeac, transportCodes).checkIn);
}

std::optional<int> CheckOutMinutes(const QString& typeac, const QStringList& transportCodes)
{
    return portal::WholeNumber(settings::Setup().*pairOf(typeac, transportCodes).checkOut);
}

DutyPeriodForm TaxiTrainDutyPeriodForm(const QString& code)
{
    DutyPeriodForm form;
    form.code = code;
    form.kinds = {{"DH", "DB", "TX", "IT", "SIX"}, {}};
    form.taxiTrainKinds = {"DH", "IT", "BUS", "TX", "DB", "SIX"};
    // The duty starts at the first row's Off less the check-in minutes of its kind.
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    // Without crew copying the crew look-up is never run.
    form.copyDayCrew = false;
    return form;
}

void AddDutyPeriodRows(ReaderRows& io, const DutyPeriodForm& form)
{
    // Days without duty rows write nothing; the crew of a day is copied
    // before its rows are added, so the look-ups taken first stay true.
    const std::set<double> withCrew = form.copyDayCrew ? crewDays(io.ReaderConnection) : std::set<double>();
    for (const DutyDay& d : dutyDays(io.ReaderConnection, form.aircraftTypes, form.kinds, form.timedRowsOnly)) {
        const Date day = d.day;
        const DutyDay* duty = &d;
        if (withCrew.count(day.serial))
            CopyDayCrewToDuties(io, day, DutyRowsOf(day, form.aircraftTypes, form.crewCopyLatestFirst, form.kinds),
                                form.crewCopyLimit);
        const settings::Store& s = settings::Setup();
        // Chosen separately: check-in by the first row's kind and check-out by the last one's, so
        // a day that starts with DH and ends on an A320 takes txtcip and txtcoa.
        const MinutePair first = pairUnder(form, duty->firstKind);
        const MinutePair last = pairUnder(form, duty->lastKind);

        std::optional<Date> start;
        // Block-off time first, the first row's Off when there is none; no check-in minutes are
        // taken off.
        if (form.start == DutyPeriodForm::Start::Offbl)
            start = duty->firstOffbl ? duty->firstOffbl : duty->firstOff;
        else if (const auto minutes = portal::WholeNumber(s.*first.checkIn); minutes && duty->firstOff)
            start = before(*duty->firstOff, *minutes);
        std::optional<Date> end;
        if (const auto minutes = portal::WholeNumber(s.*last.checkOut); minutes && duty->lastOn)
            end = after(duty->lastOff, *duty->lastOn, *minutes);

        // Each call adds one row on the day; only the duty row carries the duration text.
        auto addRow = [&](const QString& code, std::optional<Date> off, std::optional<Date> on, bool duration) {
            io.NewRow(day);
            io.Set(col::Typeac, Variant(code));
            io.SetTime(col::Off, off);
            io.SetTime(col::On, on);
            if (duration)
                io.Set(col::Dep, Variant(durationText(start, end, form.unit)));
            io.SaveRow();
        };
        if (!form.checkInCode.isEmpty())
            addRow(form.checkInCode, start, start, false);
        if (!form.code.isEmpty()) {
            std::optional<Date> rowEnd = end;
            // A fixed row length counted from the start; the duration text still measures start to
            // end, not this row.
            if (form.rowMinutes)
                rowEnd = start ? std::optional<Date>(basic::FromSeconds(basic::ToSeconds(*start) + *form.rowMinutes * kMinute))
                               : std::nullopt;
            addRow(form.code, start, rowEnd, true);
        }
        if (!form.checkOutCode.isEmpty())
            addRow(form.checkOutCode, end, end, false);
        // The stay row needs a non-blank last destination that differs from the base text; the
        // comparison with the base is exact, without trimming.
        if (!form.stayCode.isEmpty() && duty->lastDest.isText() && !basic::Trim(duty->lastDest.text()).isEmpty()
            && duty->lastDest.text() != settings::Setup().txtbase) {
            // Both times of the stay row are midnight, as FromSeconds(0) gives it.
            const Date midnight = basic::FromSeconds(0);
            io.NewRow(day);
            io.Set(col::Typeac, Variant(form.stayCode));
            io.Set(col::Dep, duty->lastDest);
            io.SetTime(col::Off, midnight);
            io.SetTime(col::On, midnight);
            io.SaveRow();
        }
    }
}

} // namespace quillfare::readers
