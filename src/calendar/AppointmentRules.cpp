/*
 * Turns one Dienstplan row into one appointment in stages. ReadRow converts the recordset's values
 * into a CalendarRow. SubjectFor and TimesFor derive the subject and the start and end.
 * MatchCategory picks the first category entry whose tests hold for that subject. PlanAppointment
 * merges these with the profile's body form and category steps into an AppointmentPlan, which
 * FillAppointment copies onto an item. ExportPath selects the whole-export or period-export lists
 * of the profile at each step. Aircraft types are read from the settings store on every call, so a
 * changed setting applies from the next row on.
 */
#include "calendar/AppointmentRules.h"

#include "calendar/modSommerzeit.h"
#include "platform/basic/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/pim/OutlookCalendar.h"
#include "platform/sysinfo/Clock.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace quillfare::calendar {

namespace col = roster::col;

using basic::Trim;
using basic::Variant;

namespace {

// A missing column counts as the empty text.
QString textOf(const Variant& v)
{
    if (v.isNull())
        return {};
    if (v.isText())
        return v.text();
    // A value that is neither null nor text, such as a flight number stored as a number, is
    // formatted in its general form.
    return basic::Format(v, QString());
}

// The time of day a stored time value holds; nothing for a missing or
// unreadable one.
std::optional<QTime> timeOf(const Variant& v)
{
    if (v.isNull())
        return std::nullopt;
    std::optional<QTime> time;
    // The conversion runs inside ResumeNext, so an unreadable value leaves the optional empty
    // instead of ending the read of the row.
    basic::ResumeNext([&] { time = basic::ToQTime(basic::CDate(v)); });
    return time;
}

// The whole days a stored time carries beside its time of day: -1 for a
// check-in before midnight, 1 for "24:00"; 0 for a plain time of day.
int daysCarried(const Variant& v)
{
    if (v.isNull())
        return 0;
    qint64 seconds = 0;
    basic::ResumeNext([&] { seconds = basic::ToSeconds(basic::CDate(v)); });
    // This rounds toward minus infinity: −3600 s (23:00 the day before) gives (−3600 − 86399) /
    // 86400 = −1, 86400 s ("24:00") gives 1, and 30000 s gives 0.
    return int(seconds < 0 ? (seconds - 86399) / 86400 : seconds / 86400);
}

QDate dateOf(const Variant& v)
{
    if (v.isNull())
        return {};
    QDate day;
    basic::ResumeNext([&] { day = basic::ToQDate(basic::CDate(v)); });
    return day;
}

// DurationSubject passes less than 86400 s, so hours stay two digits; 19800 gives "05:30".
QString hoursAndMinutes(int seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

QDateTime at(const QDate& day, const QTime& time)
{
    // Every start and end is built in the system zone.
    return QDateTime(day, time, clock::SystemZone());
}

// The user's aircraft type `number` as the settings dialog holds it now.
QString aircraftType(int number)
{
    const settings::Store& s = settings::Setup();
    const QString* types[] = {&s.Text18, &s.Text19, &s.Text20, &s.Text25, &s.Text28, &s.Text2};
    // Numbers 1 to 6 map to the six settings fields in this order; any other number gives the
    // empty text.
    return number >= 1 && number <= 6 ? *types[number - 1] : QString();
}

// What Trim leaves of a text, without a copy.
QStringView trimmed(QStringView s)
{
    // Only U+0020 blanks are removed, from both ends.
    while (!s.isEmpty() && s.front() == u' ')
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// Every row meets every test of the table: the parts of the subject are
// compared where they stand. A length or start Left and Mid refuse goes to
// them, to fail as they do.
bool holds(const CategoryTest& test, const QString& subject, const QString& typeac)
{
    const QStringView s(subject);
    switch (test.kind) {
    case CategoryTest::Kind::Prefix:
        if (test.length < 0)
            return basic::Left(subject, test.length) == test.literal;
        // QStringView::left with a length beyond the subject returns the whole subject, so "SB"
        // tested against literal "SBY" at length 3 fails.
        return s.left(test.length) == test.literal;
    case CategoryTest::Kind::Middle:
        if (test.start < 1)
            return basic::Mid(subject, test.start, int(test.literal.size())) == test.literal;
        // start is one-based, so start 4 with literal "X" reads the fourth character of "ABCX1". A
        // start past the end compares the empty view.
        return (test.start > s.size() ? QStringView() : s.mid(test.start - 1, test.literal.size())) == test.literal;
    case CategoryTest::Kind::Whole:
        return trimmed(s) == test.literal;
    case CategoryTest::Kind::Code:
        // Typeac is compared as read, without trimming.
        return typeac == test.literal;
    case CategoryTest::Kind::AircraftType:
        return trimmed(s.left(4)) == aircraftType(test.length);
    }
    return false;
}

// The row is flown on one of the user's aircraft types the profile names.
bool ownTypeRow(const ExportProfile& profile, const CalendarRow& row)
{
    // A null Typeac never counts as one of the user's types, unlike an empty one.
    if (row.TypeacNull)
        return false;
    const QString type = basic::Left(Trim(row.Typeac), 4);
    // ownTypeSubjectTypes limits how many of the six types count; with 2, only the first two
    // settings fields are tried.
    for (int n = 1; n <= profile.ownTypeSubjectTypes && n <= 6; ++n)
        if (type == aircraftType(n))
            return true;
    return false;
}

bool hasStep(const CategoryEntry& entry, CategoryStep step)
{
    return std::find(entry.steps.begin(), entry.steps.end(), step) != entry.steps.end();
}

} // namespace

// Each index is looked up once per recordset; an index below zero makes ReadRow fall back to
// lookup by name.
CalendarColumns::CalendarColumns(const db::Recordset& rows)
    : Datum(rows.FieldIndex(col::Datum)), Typeac(rows.FieldIndex(col::Typeac)), Dep(rows.FieldIndex(col::Dep)),
      Dest(rows.FieldIndex(col::Dest)), Al(rows.FieldIndex(col::Al)), No(rows.FieldIndex(col::No)),
      Off(rows.FieldIndex(col::Off)), On(rows.FieldIndex(col::On)), Crew(rows.FieldIndex(col::Crew))
{
}

CalendarRow ReadRow(const db::Recordset& rows)
{
    return ReadRow(rows, CalendarColumns(rows));
}

CalendarRow ReadRow(const db::Recordset& rows, const CalendarColumns& columns)
{
    // A column the recordset lacks is read by name, to be reported as before.
    const auto field = [&](int index, const QString& name) {
        return index >= 0 ? rows.FieldAt(index) : rows.Field(name);
    };
    CalendarRow row;
    row.Datum = dateOf(field(columns.Datum, col::Datum));
    const Variant typeac = field(columns.Typeac, col::Typeac);
    row.Typeac = textOf(typeac);
    // Null and empty are kept apart for ownTypeRow.
    row.TypeacNull = typeac.isNull();
    // The raw value is kept so SubjectFor can format a duty-period length as "HH:mm".
    row.DepValue = field(columns.Dep, col::Dep);
    row.Dep = textOf(row.DepValue);
    row.Dest = textOf(field(columns.Dest, col::Dest));
    row.Al = textOf(field(columns.Al, col::Al));
    row.No = textOf(field(columns.No, col::No));
    const Variant off = field(columns.Off, col::Off);
    row.Off = timeOf(off);
    row.OffDay = daysCarried(off);
    const Variant on = field(columns.On, col::On);
    row.On = timeOf(on);
    row.OnDay = daysCarried(on);
    row.Crew = textOf(field(columns.Crew, col::Crew));
    return row;
}

QString DurationSubject(const CalendarRow& row, const QString& unit, bool lengthNeedsBothTimes)
{
    // With neither time, e.g. Typeac "RES" and unit "h", the subject is "RES h".
    if (lengthNeedsBothTimes && (!row.Off || !row.On))
        return Trim(row.Typeac + QLatin1Char(' ') + unit);
    int seconds = 0;
    if (row.Off && row.On) {
        const int off = row.Off->msecsSinceStartOfDay() / 1000;
        const int on = row.On->msecsSinceStartOfDay() / 1000;
        // The length wraps midnight: Off 22:00 and On 06:00 give (21600 + 86400 − 79200) % 86400 =
        // 28800, which is "08:00". Equal times give 00:00, not 24 hours.
        seconds = (on + 86400 - off) % 86400;
    }
    return Trim(row.Typeac + QLatin1Char(' ') + hoursAndMinutes(seconds) + unit);
}

QString SubjectFor(const ExportProfile& profile, const CalendarRow& row, ExportPath path)
{
    const QString code = Trim(row.Typeac);
    const QStringList& durationCodes =
        path == ExportPath::Whole ? profile.wholeDurationCodes : profile.periodDurationCodes;
    if (durationCodes.contains(code)) {
        // With no duty-period code set, every duration code takes the DurationSubject form.
        if (profile.dutyPeriodCode.isEmpty() || code != profile.dutyPeriodCode)
            return DurationSubject(row, profile.durationUnit, profile.durationLengthNeedsBothTimes);
        // A duty-period row holds its length in Dep. A length stored with its
        // unit already ("05:30 Std.") does not read as a time and is not given
        // the unit a second time.
        const QString length = basic::Format(row.DepValue, QStringLiteral("HH:mm"));
        QString subject = profile.dutyPeriodCode + QLatin1Char(' ') + length;
        // Only the period path appends the unit here.
        if (path == ExportPath::Period && !length.endsWith(Trim(profile.durationUnit)))
            subject += profile.durationUnit;
        return subject;
    }
    const QString details = row.Dep + QLatin1Char(' ') + row.Dest + QLatin1Char(' ') + row.Al + QLatin1Char(' ') + row.No;
    // The user's own types drop the type from the subject; PlanAppointment puts it at the start of
    // the body instead.
    if (ownTypeRow(profile, row))
        return Trim(details);
    // Joined trims the whole line, while CodeThenDetails joins the trimmed code and trimmed
    // details with one blank.
    switch (path == ExportPath::Whole ? profile.wholeSubject : profile.periodSubject) {
    case SubjectForm::Joined:
        return Trim(row.Typeac + QLatin1Char(' ') + details);
    case SubjectForm::CodeThenDetails:
        return code + QLatin1Char(' ') + Trim(details);
    }
    return {};
}

AppointmentTimes TimesFor(const CalendarRow& row, bool localTimeShift, bool equalTimesEndNextDay)
{
    const QTime midnight(0, 0);
    AppointmentTimes times;
    // This case returns before the local-time shift, so an all-day row is never moved.
    if ((!row.Off && !row.On) || (row.Off == midnight && row.On == midnight)) {
        times.Start = at(row.Datum, midnight);
        times.End = times.Start;
        times.AllDayEvent = true;
        return times;
    }
    // With only one time, both ends use it, which makes a zero-length item.
    const QTime off = row.Off.value_or(*row.On);
    const QTime on = row.On.value_or(*row.Off);

    int shift = 0;
    if (localTimeShift)
        shift = modSommerzeit::IsSummerTimeDay(row.Datum) ? 2 : 1;
    const QTime startTime = off.addSecs(shift * 3600); // wraps at midnight
    const QTime endTime = on.addSecs(shift * 3600);

    const QDate day = row.Datum.addDays(row.Off ? row.OffDay : row.OnDay);
    // A shifted start earlier in the day than the stored one has wrapped: Off 23:30 shifted by one
    // hour is 00:30, which goes on the next day.
    const QDate startDay = startTime < off ? day.addDays(1) : day;
    const bool wholeDayLong = equalTimesEndNextDay && row.Off && row.On && startTime == endTime;
    times.Start = at(startDay, startTime);
    // The end goes to the next day when its time of day is before the start's, or when equal times
    // must last a day.
    times.End = at(startTime > endTime || wholeDayLong ? startDay.addDays(1) : startDay, endTime);
    // An On that carries its own days is placed from Datum plus those days, again moved a day on a
    // wrap. It replaces the end only if it does not fall before the start.
    if (row.Off && row.On && row.OnDay != 0) {
        const QDate onDay = row.Datum.addDays(row.OnDay);
        const QDateTime end = at(endTime < on ? onDay.addDays(1) : onDay, endTime);
        if (end >= times.Start)
            times.End = end;
    }
    // A row with one time only is a moment, never a whole day.
    times.AllDayEvent = row.Off && row.On && startTime == midnight && endTime == midnight;
    return times;
}

const CategoryEntry* MatchCategory(const CategoryTable& table, const QString& subject, const QString& typeac)
{
    // Table order is priority because the first matching entry wins. An entry with no anyOf tests
    // never matches, and an empty unless list never vetoes.
    for (const CategoryEntry& entry : table) {
        const auto test = [&](const CategoryTest& t) { return holds(t, subject, typeac); };
        if (std::any_of(entry.anyOf.begin(), entry.anyOf.end(), test)
            && std::none_of(entry.unless.begin(), entry.unless.end(), test))
            return &entry;
    }
    return nullptr;
}

AppointmentPlan PlanAppointment(const ExportProfile& profile, const CalendarRow& row, ExportPath path,
                                bool localTimeShift)
{
    AppointmentPlan plan;
    // The subject is built first because the category tests read the subject, not the raw columns.
    plan.Subject = SubjectFor(profile, row, path);
    plan.Times = TimesFor(row, localTimeShift && profile.shiftForm != ShiftForm::None,
                          path == ExportPath::Whole && profile.wholeEqualTimesEndNextDay);
    // The times' own flag is copied here; a category step may then force it on, while
    // FillAppointment sets both flags in turn.
    plan.AllDayEvent = plan.Times.AllDayEvent;
    const CategoryTable& table = path == ExportPath::Whole ? profile.wholeCategories : profile.periodCategories;
    const CategoryEntry* entry = MatchCategory(table, plan.Subject, row.Typeac);
    // With no matching entry, the category falls back to the profile's location.
    plan.Categories = entry ? entry->category : profile.location;
    if (entry && hasStep(*entry, CategoryStep::AllDay))
        plan.AllDayEvent = true;
    if (entry && hasStep(*entry, CategoryStep::Free))
        plan.BusyStatus = pim::olFree;
    plan.Location = profile.location;
    const BodyForm body = path == ExportPath::Whole ? profile.wholeBody : profile.periodBody;
    if (entry && hasStep(*entry, CategoryStep::CrewFromAl))
        plan.RewrittenCrew = row.Al + QLatin1Char(' ') + row.Crew;
    // A rewritten crew wins. Al is used only when Crew is empty and the entry has BodyFromAl;
    // otherwise Crew is used.
    const QString& text = plan.RewrittenCrew                                                      ? *plan.RewrittenCrew
                          : row.Crew.isEmpty() && entry && hasStep(*entry, CategoryStep::BodyFromAl) ? row.Al
                                                                                                     : row.Crew;
    plan.Body = body == BodyForm::BlankThenCrew ? QLatin1Char(' ') + text : text;
    // The type the subject left out opens the body.
    const QStringList& durationCodes =
        path == ExportPath::Whole ? profile.wholeDurationCodes : profile.periodDurationCodes;
    // The type is prepended with no separator: with "A320" and BlankThenCrew, the body " Crew"
    // becomes "A320 Crew".
    if (!durationCodes.contains(Trim(row.Typeac)) && ownTypeRow(profile, row))
        plan.Body.prepend(Trim(row.Typeac));
    plan.RosterDay = row.Datum;
    return plan;
}

void FillAppointment(pim::AppointmentItem& item, const AppointmentPlan& plan)
{
    // The times' all-day flag is set between start and end, and the plan's flag, possibly forced
    // by a category, is set later and prevails. The reminder is always switched off, and the busy
    // status changes only when a category asked for Free.
    item.setSubject(plan.Subject);
    item.setStart(plan.Times.Start);
    item.setAllDayEvent(plan.Times.AllDayEvent);
    item.setEnd(plan.Times.End);
    item.setReminderSet(false);
    item.setCategories(plan.Categories);
    item.setAllDayEvent(plan.AllDayEvent);
    if (plan.BusyStatus)
        item.setBusyStatus(*plan.BusyStatus);
    item.setLocation(plan.Location);
    item.setBody(plan.Body);
    // The roster day lets a later import of the same period find the item,
    // wherever the local-time shift moved its start.
    item.setRosterDay(plan.RosterDay);
}

} // namespace quillfare::calendar
