#include "readers/common/DutyPeriodPass.h"

#include "platform/basic/Basic.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::readers {

using basic::Date;
using basic::Variant;
namespace col = roster::col;

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kDay = 24 * 60 * kMinute;

std::optional<int> minutesOf(const QString& setting)
{
    if (!basic::IsNumeric(Variant(setting)))
        return std::nullopt;
    std::optional<int> minutes;
    basic::ResumeNext([&] { minutes = basic::CInt(Variant(setting)); });
    return minutes;
}

enum class Kind { TaxiTrain, FlightTransport, Simulator, Airline };

Kind kindOf(const QString& typeac)
{
    if (typeac == QLatin1String("DH"))
        return Kind::TaxiTrain;
    if (typeac == QLatin1String("IT") || typeac == QLatin1String("BUS") || typeac == QLatin1String("TX")
        || typeac == QLatin1String("DB"))
        return Kind::FlightTransport;
    if (typeac == QLatin1String("SIM"))
        return Kind::Simulator;
    return Kind::Airline;
}

std::optional<Date> dateOf(const Variant& v)
{
    if (v.isNull())
        return std::nullopt;
    std::optional<Date> d;
    basic::ResumeNext([&] { d = basic::CDate(v); });
    return d;
}

qint64 secondsOfDay(Date d)
{
    const qint64 s = basic::ToSeconds(d);
    return ((s % kDay) + kDay) % kDay;
}

// The time of day `minutes` after `time`, to the minute, wrapping at midnight.
Date timeOfDayAfter(Date time, int minutes)
{
    const qint64 s = (secondsOfDay(time) / kMinute * kMinute + minutes * kMinute) % kDay;
    return basic::FromSeconds((s + kDay) % kDay);
}

// `minutes` before `time` on the time line: before midnight it lies on the
// day before.
Date before(Date time, int minutes)
{
    return basic::FromSeconds(basic::ToSeconds(time) / kMinute * kMinute - minutes * kMinute);
}

QString durationText(std::optional<Date> off, std::optional<Date> on, const QString& unit)
{
    if (!off || !on)
        return unit;
    const qint64 length = ((secondsOfDay(*on) - secondsOfDay(*off)) % kDay + kDay) % kDay;
    return QStringLiteral("%1:%2")
               .arg(length / 3600, 2, 10, QLatin1Char('0'))
               .arg(length / 60 % 60, 2, 10, QLatin1Char('0'))
           + unit;
}

struct DayBounds {
    std::optional<Date> first, last;
};

DayBounds rosterDays(db::Connection& connection)
{
    DayBounds bounds;
    db::Recordset days;
    if (const db::Status s = days.Open(
            connection, QStringLiteral("SELECT DISTINCT Datum FROM Dienstplan WHERE Datum IS NOT NULL ORDER BY Datum"));
        !s) {
        WarnIfFailed(s, "the roster days");
        return bounds;
    }
    if (days.Eof())
        return bounds;
    bounds.first = dateOf(days.Field(col::Datum));
    days.MoveLast();
    bounds.last = dateOf(days.Field(col::Datum));
    return bounds;
}

// The first and the last duty row of a day: where the duty starts, where it
// ends before check-out, and their kinds.
struct DutyDay {
    std::optional<Date> firstOff, firstOffbl, lastOn;
    QString firstKind, lastKind;
};

std::optional<DutyDay> dutyDay(db::Connection& connection, const DutyRows& duties)
{
    db::Recordset rows;
    if (const db::Status s = rows.Open(connection, duties.sql, duties.values); !s) {
        WarnIfFailed(s, "the day's duty rows");
        return std::nullopt;
    }
    if (rows.Eof())
        return std::nullopt;
    DutyDay day;
    auto text = [&](const char* field) {
        const Variant v = rows.Field(QLatin1String(field));
        return v.isText() ? v.text() : QString();
    };
    day.firstOff = dateOf(rows.Field(col::Off));
    day.firstOffbl = dateOf(rows.Field(col::offbl));
    day.firstKind = text("Typeac");
    rows.MoveLast();
    day.lastOn = dateOf(rows.Field(col::On));
    day.lastKind = text("Typeac");
    return day;
}

} // namespace

long FillDefaultAircraftType(db::Connection& connection, const QString& type, const QStringList& carriers)
{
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

DutyRows DutyRowsOf(Date day, int aircraftTypes, bool latestFirst)
{
    const settings::Store& s = settings::Setup();
    const QString types[] = {s.Text18, s.Text19, s.Text20, s.Text25, s.Text28, s.Text2};
    DutyRows rows;
    rows.values.emplace_back(day);
    QStringList tests;
    for (int i = 0; i < aircraftTypes && i < 6; ++i) {
        tests << QStringLiteral("Typeac = ?");
        rows.values.emplace_back(types[i]);
    }
    tests << QStringLiteral("Typeac = 'DH'") << QStringLiteral("Typeac = 'DB'") << QStringLiteral("Typeac = 'TX'")
          << QStringLiteral("Typeac = 'IT'") << QStringLiteral("Typeac LIKE '%SIM'") << QStringLiteral("Al = 'X3'");
    rows.sql = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac IS NOT NULL AND (")
               + tests.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY Off")
               + (latestFirst ? QStringLiteral(" DESC") : QString());
    return rows;
}

int CopyDayCrewToDuties(ReaderRows& io, Date day, const DutyRows& duties, int limit)
{
    db::Recordset source;
    if (const db::Status s = source.Open(io.ReaderConnection,
                                         QStringLiteral("SELECT Crew FROM Dienstplan WHERE Datum = ? AND Crew IS NOT NULL"),
                                         {Variant(day)});
        !s || source.Eof()) {
        WarnIfFailed(s, "the day's crew");
        return 0;
    }
    const Variant crew = source.Field(col::Crew);
    source.Close();
    return io.Walk(duties.sql, duties.values, limit, [&](db::Recordset& row) { row.SetField(col::Crew, crew); });
}

std::optional<int> CheckInMinutes(const QString& typeac)
{
    const settings::Store& s = settings::Setup();
    switch (kindOf(typeac)) {
    case Kind::TaxiTrain:
        return minutesOf(s.txtcip);
    case Kind::FlightTransport:
        return minutesOf(s.txtciof);
    case Kind::Simulator:
        return minutesOf(s.txtcisim);
    case Kind::Airline:
        break;
    }
    return minutesOf(s.txtcia);
}

std::optional<int> CheckOutMinutes(const QString& typeac)
{
    const settings::Store& s = settings::Setup();
    switch (kindOf(typeac)) {
    case Kind::TaxiTrain:
        return minutesOf(s.txtcop);
    case Kind::FlightTransport:
        return minutesOf(s.txtcoof);
    case Kind::Simulator:
        return minutesOf(s.txtcosim);
    case Kind::Airline:
        break;
    }
    return minutesOf(s.txtcoa);
}

void AddDutyPeriodRows(ReaderRows& io, const DutyPeriodForm& form)
{
    const DayBounds bounds = rosterDays(io.ReaderConnection);
    if (!bounds.first || !bounds.last)
        return;
    for (qint64 n = 0; basic::ToSeconds(*bounds.first) + n * kDay <= basic::ToSeconds(*bounds.last); ++n) {
        const Date day = basic::FromSeconds(basic::ToSeconds(*bounds.first) + n * kDay);
        const DutyRows duties = DutyRowsOf(day, form.aircraftTypes);
        const std::optional<DutyDay> duty = dutyDay(io.ReaderConnection, duties);
        if (!duty)
            continue;
        if (form.copyDayCrew)
            CopyDayCrewToDuties(io, day,
                                form.crewCopyLatestFirst ? DutyRowsOf(day, form.aircraftTypes, true) : duties,
                                form.crewCopyLimit);

        std::optional<Date> start;
        if (form.start == DutyPeriodForm::Start::Offbl)
            start = duty->firstOffbl ? duty->firstOffbl : duty->firstOff;
        else if (const auto minutes = CheckInMinutes(duty->firstKind); minutes && duty->firstOff)
            start = before(*duty->firstOff, *minutes);
        std::optional<Date> end;
        if (const auto minutes = CheckOutMinutes(duty->lastKind); minutes && duty->lastOn)
            end = timeOfDayAfter(*duty->lastOn, *minutes);

        auto addRow = [&](const QString& code, std::optional<Date> off, std::optional<Date> on, bool duration) {
            io.NewRow(day);
            io.Set(col::Typeac, Variant(code));
            io.SetTime(col::Off, off);
            io.SetTime(col::On, on);
            if (duration)
                io.Set(col::Dep, Variant(durationText(off, on, form.unit)));
            io.SaveRow();
        };
        if (!form.checkInCode.isEmpty())
            addRow(form.checkInCode, start, start, false);
        if (!form.code.isEmpty())
            addRow(form.code, start, end, true);
        if (!form.checkOutCode.isEmpty())
            addRow(form.checkOutCode, end, end, false);
    }
}

} // namespace quillfare::readers
