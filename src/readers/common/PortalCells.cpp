/*
 * Builds the cell steps that turn a portal roster's cells into roster rows. A single LegState
 * carries the open leg, the pending carrier, the duty, simulator, training and check-in flags, and
 * the times seen so far, from one cell and one line to the next. Each step is a lambda that
 * captures the import and the state by reference, so both must outlive the steps. PortalCellSteps
 * chains the carrier and transport steps, the leg steps and one step per code rule. CellWalkRules
 * resets the state with StartWalk in BeforeDay and closes a walk with EndWalk in AfterWalk.
 */
#include "readers/common/PortalCells.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

#include <memory>

namespace quillfare::readers {

using basic::Variant;
using portal::Numeric;
namespace col = roster::col;

namespace {

Flow next()
{
    return Flow::next();
}

basic::Date midnight()
{
    // The zero date, whose time of day is 00:00, serves as both Off and On of the all-day rows.
    return basic::Date(0.0);
}

// A time as its text "HH:mm:ss" stores it: the time of day alone.
basic::Date timeOfDay(basic::Date t)
{
    // In C++ the remainder of negative seconds is negative, so it is brought back into a day. For
    // -3600 s, -3600 % 86400 = -3600, plus 86400 gives 82800, which is 23:00.
    const qint64 s = basic::ToSeconds(t) % 86400;
    return basic::FromSeconds(s < 0 ? s + 86400 : s);
}

// The same time of day on the next day: a stored time that carries the day.
basic::Date nextDay(basic::Date t)
{
    // Adding a whole day keeps the time of day and moves only the date part.
    return basic::FromSeconds(basic::ToSeconds(t) + 86400);
}

std::optional<basic::Date> timeOfCell(const portal::Cell& c)
{
    std::optional<basic::Date> t;
    // A cell "07:45" gives hours "07" from characters 1-2 and minutes "45" from characters 4-5. A
    // conversion error leaves the result empty.
    basic::ResumeNext([&] { t = grid::TimeOf(c.chars(1, 2), c.chars(4, 5)); });
    return t;
}

// A station cell: three characters, no number.
bool isStation(const portal::Cell& c, const QStringList& notStations = {})
{
    const std::optional<QString> text = c.text();
    // The trimmed text must have exactly three characters and not be in the excluded list. Neither
    // its third character nor its first three may read as a number.
    return text && basic::Trim(*text).size() == 3 && !notStations.contains(basic::Trim(*text)) && !Numeric(c.at(3))
           && !Numeric(c.chars(1, 3));
}

bool isTime(const portal::Cell& c)
{
    // Two numeric characters followed by a colon, as in "07:45".
    return Numeric(c.chars(1, 2)) && c.is(3, u':');
}

// The row-writing steps of a code shape.
void addCodeRow(PortalImport& io, LegState& s, const CodeRule& rule, const QString& matched)
{
    // A rule's own text in `writes` replaces the code matched in the cell.
    const QString code = rule.writes.isEmpty() ? matched : rule.writes;
    const QString simStation = settings::Setup().Text5;
    switch (rule.shape) {
    case CodeShape::SimDuty:
    case CodeShape::Timed:
    case CodeShape::SimRow:
    case CodeShape::Training:
    case CodeShape::Lpc:
        // A timed code ends any wait for an arrival time: its own times come next.
        s.DestTaken = false;
        // Clearing LegClosed matters here: while it is set, the time step passes over every time.
        s.LegClosed = false;
        break;
    default:
        break;
    }
    if (rule.shape == CodeShape::SimDuty || rule.shape == CodeShape::Timed) {
        // DutyStartAt is the count of duty times at which the time step takes the duty's start and
        // begins waiting for its end.
        s.TimedDutyOpen = true;
        // The duty counts its own times: one waiting before it cannot move its start.
        s.DutyStartAt = rule.startAt;
        s.DutyTimes = 0;
        s.DutyHours = rule.durationHours;
    }
    if (rule.endsLeg)
        s.LegOpen = false;
    if (rule.shape == CodeShape::Training) {
        s.TrainingOpen = true;
        s.TrainingTimes = 0;
        s.TrainingFirst.reset();
        s.TrainingSecond.reset();
    }
    // A new row stores the "LPC" row: its times are its own no longer.
    s.LpcOpen = rule.shape == CodeShape::Lpc;
    // The row counts as no leg, so the aircraft hints step passes it over, and a duty whose end
    // was only optional stops waiting.
    s.RowStarted(false);
    io.NewRow(io.CurrentRosterDate);
    // Untimed, NoStation, AllDay, Stay and SimRow rows are saved at once. SimDuty, Timed, Training
    // and Lpc rows stay open for the times that follow, and the time step saves them.
    switch (rule.shape) {
    case CodeShape::Untimed:
        io.Set(col::Typeac, Variant(code));
        io.SaveRow();
        break;
    case CodeShape::NoStation:
        io.Set(col::Dep, Variant(QString()));
        io.Set(col::Dest, Variant(QString()));
        io.Set(col::Typeac, Variant(code));
        io.SaveRow();
        break;
    case CodeShape::AllDay:
        io.Set(col::Typeac, Variant(code));
        io.Set(col::On, Variant(midnight()));
        io.Set(col::Off, Variant(midnight()));
        if (rule.blankStations) {
            io.Set(col::Dep, Variant(QString()));
            io.Set(col::Dest, Variant(QString()));
        }
        io.SaveRow();
        break;
    case CodeShape::Stay:
        io.Set(col::Typeac, Variant(QStringLiteral("Stay")));
        // A stay row stores the code itself as its departure.
        io.Set(col::Dep, Variant(code));
        io.Set(col::On, Variant(midnight()));
        io.Set(col::Off, Variant(midnight()));
        io.SaveRow();
        break;
    case CodeShape::SimRow:
        s.SimRowOpen = true;
        s.SimEndPending = false;
        // The row counts its own times: one that lacked a time cannot shift the next.
        s.SimTimes = 0;
        io.Set(col::Typeac, Variant(QStringLiteral("SIM")));
        io.SaveRow();
        break;
    case CodeShape::SimDuty:
        // A simulator duty takes the configured station Text5 as both its departure and its
        // destination.
        io.Set(col::Dep, Variant(simStation));
        io.Set(col::Dest, Variant(simStation));
        io.Set(col::Al, Variant(code));
        io.Set(col::Typeac, Variant(QStringLiteral("SIM")));
        break;
    case CodeShape::Timed:
        io.Set(col::Typeac, Variant(code));
        break;
    case CodeShape::Training:
        io.Set(col::Al, Variant(code));
        io.Set(col::Typeac, Variant(QStringLiteral("SIM")));
        break;
    case CodeShape::Lpc:
        io.Set(col::Typeac, Variant(QStringLiteral("SIM")));
        break;
    }
    // After a stay the next station read is a departure again.
    if (rule.clearsDepTaken || rule.shape == CodeShape::Stay)
        s.DepTaken = false;
}

QString defaultCarrier(const LegForm& form)
{
    return form.carrierCodeIsDefault ? settings::Setup().txttlcal : form.defaultCarrier;
}

QString textOf(const Variant& v)
{
    // Any value that is not text counts as the empty text.
    return v.isText() ? v.text() : QString();
}

// The time a column of the row being written holds, when it holds one.
std::optional<basic::Date> storedTime(const PortalImport& io, const QString& column)
{
    const Variant v = io.Get(column);
    std::optional<basic::Date> t;
    // A null value or a failed conversion leaves the result empty.
    if (!v.isNull())
        basic::ResumeNext([&] { t = basic::CDate(v); });
    return t;
}

// The row being written gives way to a "CheckIn" row at `checkIn` and a row
// that goes on with the leg: the last flight number's No, Off `legStart`,
// and the departure already read, which would otherwise be lost with the
// row's pending changes.
void replaceByCheckIn(PortalImport& io, LegState& s, const std::optional<basic::Date>& checkIn,
                      const std::optional<basic::Date>& legStart)
{
    const Variant dep = s.DepTaken ? io.Get(col::Dep) : Variant();
    // Cancelling the row drops its pending changes, which is why the departure was read before
    // this call.
    io.CancelRow();
    io.NewRow(io.CurrentRosterDate);
    io.Set(col::Typeac, Variant(QStringLiteral("CheckIn")));
    io.Set(col::No, Variant(QString()));
    io.Set(col::Dep, Variant(QString()));
    io.SetTime(col::Off, checkIn);
    io.SetTime(col::On, checkIn);
    io.SaveRow();
    // The second row is left open; the caller goes on to write it and save it.
    io.NewRow(io.CurrentRosterDate);
    io.Set(col::No, Variant(s.SavedNo));
    io.SetTime(col::Off, legStart);
    if (!dep.isNull())
        io.Set(col::Dep, dep);
}

// Minutes from `a` on to `b`, `b` on the next day when it is the earlier time.
std::optional<int> minutesOn(const std::optional<basic::Date>& a, const std::optional<basic::Date>& b)
{
    if (!a || !b)
        return std::nullopt;
    // Take a at 22:00 and b at 01:30: (5400 - 79200) / 60 = -1230, and adding 1440 gives 210
    // minutes.
    const qint64 m = (basic::ToSeconds(timeOfDay(*b)) - basic::ToSeconds(timeOfDay(*a))) / 60;
    return int(m < 0 ? m + 1440 : m);
}

// A training row's times: the second is its start and stores it; at the
// third, a pair of times at least three hours apart is the session, the
// first pair first, else it keeps the second as its start alone.
void trainingTime(PortalImport& io, LegState& s, const std::optional<basic::Date>& t)
{
    ++s.TrainingTimes;
    // The first time only remembers its value; the row is not written yet.
    if (s.TrainingTimes == 1) {
        if (t)
            s.TrainingFirst = t;
        return;
    }
    if (s.TrainingTimes == 2) {
        if (t)
            s.TrainingSecond = t;
        io.SetTime(col::Off, t);
        io.SaveRow();
        return;
    }
    // With the first time at 08:00 and the second at 12:00 the pair spans 240 minutes, above 179,
    // so the session runs from 08:00 to 12:00. Otherwise the second and third times are tried as
    // the pair.
    if (const std::optional<int> first = minutesOn(s.TrainingFirst, s.TrainingSecond); first && *first > 179) {
        io.SetTime(col::Off, s.TrainingFirst);
        io.SetTime(col::On, s.TrainingSecond);
    } else if (const std::optional<int> second = minutesOn(s.TrainingSecond, t); second && *second > 179) {
        io.SetTime(col::Off, s.TrainingSecond);
        io.SetTime(col::On, t);
    }
    // The third time always saves the row with the Text5 station and closes the training, whether
    // or not either pair spans the three hours.
    const QString station = settings::Setup().Text5;
    io.Set(col::Dep, Variant(station));
    io.Set(col::Dest, Variant(station));
    io.SaveRow();
    s.TrainingOpen = false;
    s.TrainingTimes = 0;
}

// The code of `rule` the cell holds; empty when none.
QString matchedCode(const portal::Cell& c, const CodeRule& rule)
{
    // Codes are tried in the rule's order, and the first that fits wins.
    for (const QString& code : rule.codes) {
        switch (rule.text) {
        case CodeText::Prefix:
            // With `unlessFollowedBy` set, the characters right after the code must differ from
            // it. For code "AB" with "X", the cell "ABX" is rejected and "AB1" is taken.
            if (c.begins(code)
                && (rule.unlessFollowedBy.isEmpty()
                    || c.chars(int(code.size()) + 1, int(code.size() + rule.unlessFollowedBy.size()))
                           != rule.unlessFollowedBy))
                return code;
            break;
        case CodeText::WholeAfterTag:
            if (c.tagEndIsBracket() && c.whole(code))
                return code;
            break;
        case CodeText::Equals:
            // The cell's optional text must equal the code exactly.
            if (c.text() == code)
                return code;
            break;
        }
    }
    return {};
}

} // namespace

// Only the per-walk counters, the check-in flag, the saved number and the time tracking are reset.
// An open leg, the taken departure, the pending carrier and any duty waits carry over into the
// walk.
void LegState::StartWalk()
{
    TransportRowOpen = false;
    PositioningClosed = false;
    LegTimeCount = 0;
    CheckInWritten = false;
    SavedNo.clear();
    FirstStart.reset();
    LastTime.reset();
    AfterMidnight = false;
}

void LegState::EndWalk(bool keepDutyWaits)
{
    // A duty that has its two times keeps them.
    if (DutyEndOptional)
        DutyEndPending = false;
    // An optional duty end is settled at the end of every walk. The other waits are dropped only
    // when the form does not keep them over days.
    DutyEndOptional = false;
    if (!keepDutyWaits) {
        TimedDutyOpen = false;
        DutyEndPending = false;
        SimRowOpen = false;
        SimEndPending = false;
    }
    LateDestination = false;
    TrainingOpen = false;
    TrainingTimes = 0;
    LpcOpen = false;
}

void LegState::RowStarted(bool leg)
{
    // LegRowCurrent tells the aircraft hints step whether the row being written is a leg.
    LegRowCurrent = leg;
    if (DutyEndOptional)
        DutyEndPending = false;
    DutyEndOptional = false;
}

void LegState::NoteTime(const std::optional<basic::Date>& t)
{
    if (!t)
        return;
    const qint64 seconds = basic::ToSeconds(timeOfDay(*t));
    // A time of day below the previous one means the walk has passed midnight: 23:10 followed by
    // 00:40 gives 2400 s < 83400 s. The flag then holds until StartWalk.
    if (LastTime && seconds < *LastTime)
        AfterMidnight = true;
    LastTime = seconds;
}

std::vector<LineStep> CarrierAndTransportSteps(PortalImport& io, LegState& s, const LegForm& form)
{
    // The form is copied once into a shared pointer, so every lambda shares a copy that outlives
    // the caller's form.
    const auto f = std::make_shared<const LegForm>(form);
    return {
        {QStringLiteral("carrier"), {},
         [&io, &s, f] {
             const portal::Cell c = io.cell();
             // The last carrier in the list that the cell holds whole is the one kept.
             for (const QString& carrier : f->carriers)
                 if (c.whole(carrier))
                     s.PendingCarrier = carrier;
             return next();
         }},
        {QStringLiteral("transport"), {},
         [&io, &s, f, all = form.transports + form.clearingTransports] {
             const portal::Cell c = io.cell();
             // A transport code opens a new row. A clearing code also drops the pending carrier
             // and the leg flags, so the row starts with no leg behind it.
             for (const QString& code : all) {
                 if (!c.begins(code))
                     continue;
                 s.RowStarted(true);
                 io.NewRow(io.CurrentRosterDate);
                 s.TransportRowOpen = true;
                 s.LpcOpen = false;
                 if (f->clearingTransports.contains(code)) {
                     s.PendingCarrier.clear();
                     s.LegOpen = s.LegClosed = s.DepTaken = s.StarredDeparture = false;
                 }
             }
             return next();
         }},
        {QStringLiteral("positioning"), {},
         [&io, &s, f] {
             const portal::Cell c = io.cell();
             const QString digit = c.at(3);
             // The cell needs a positioning carrier in its first two characters and a digit in the
             // third; any other cell is passed on.
             if (!f->positioningCarriers.contains(c.first(2)) || digit.isEmpty() || !digit.at(0).isDigit())
                 return next();
             s.RowStarted(true);
             io.NewRow(io.CurrentRosterDate);
             s.TransportRowOpen = true;
             s.LpcOpen = false;
             s.PositioningClosed = false;
             // The cell's whole text becomes the number only for forms with positioningNumbers.
             if (const auto text = c.text(); text && f->positioningNumbers)
                 io.Set(col::No, Variant(*text));
             s.PendingCarrier.clear();
             s.LegOpen = s.LegClosed = s.DepTaken = s.StarredDeparture = s.DestTaken = false;
             return next();
         }},
    };
}

std::vector<LineStep> LegSteps(PortalImport& io, LegState& s, const LegForm& form)
{
    const auto f = std::make_shared<const LegForm>(form);
    // Stations and starred departures count only while a leg or transport row is open and no timed
    // duty is waiting for its times.
    const auto rowOpen = [&s] { return (s.LegOpen || s.TransportRowOpen) && !s.TimedDutyOpen; };
    return {
        {QStringLiteral("flight number"),
         [&io, &s, f] {
             const portal::Cell c = io.cell();
             const std::optional<QString> text = c.text();
             // A four-character cell starting with "T", such as "T123", is a flight number unless
             // its text is one of the form's short codes.
             const bool shortT = text && text->size() == 4 && c.is(1, u'T')
                                 && !f->shortNumberCodes.contains(c.first(4));
             // With digitFirstNumbers, a colon in column 2 or 3 rules out times such as "07:45".
             // Otherwise the first three characters must be numeric, or, with numbersAfterPrefix,
             // characters 3-5.
             const bool digits = f->digitFirstNumbers
                                     ? c.digitAt(1) && !c.is(2, u':') && !c.is(3, u':')
                                     : Numeric(c.chars(1, 3)) || (f->numbersAfterPrefix && Numeric(c.chars(3, 5)));
             // Cells starting with "(" are type cells, and no flight number is read while a timed
             // duty is open.
             return !s.TimedDutyOpen && !c.is(1, u'(')
                    && (digits || c.first(3) == QLatin1String("CAR")
                        || shortT || (f->plusNumbers && c.is(1, u'+')));
         },
         [&io, &s, f] {
             const portal::Cell c = io.cell();
             std::optional<QString> text = c.text();
             if (text && f->plusNumbers)
                 text->remove(QLatin1Char('+'));
             s.LegClosed = false;
             s.LpcOpen = false;
             s.RowStarted(true);
             io.NewRow(io.CurrentRosterDate);
             // When the cell starts with the form's numberCarrier, those two letters become the
             // pending carrier and the rest the number: "XY123" gives No "123".
             if (!f->numberCarrier.isEmpty() && c.first(2) == f->numberCarrier) {
                 s.PendingCarrier = f->numberCarrier;
                 if (text)
                     io.Set(col::No, Variant(text->mid(2)));
             } else {
                 if (text)
                     io.Set(col::No, Variant(*text));
                 io.Set(col::Al, Variant(s.PendingCarrier.isEmpty() && f->defaultCarrierAtNumber ? defaultCarrier(*f)
                                                                                                 : s.PendingCarrier));
             }
             // replaceByCheckIn uses the saved number for the row that goes on with the leg.
             s.SavedNo = textOf(io.Get(col::No));
             s.FirstStart.reset();
             s.LegOpen = true;
             s.LegTimeCount = 0;
             s.DepTaken = false;
             s.PositioningClosed = false;
             // A new leg ends any wait for an arrival time left by an earlier row.
             s.DestTaken = false;
             return next();
         }},
        {QStringLiteral("starred departure"),
         [&io, rowOpen] {
             const portal::Cell c = io.cell();
             // A "*" followed by a station, such as "*FRA", with no digit in column 3.
             return c.is(1, u'*') && !c.digitAt(3) && rowOpen();
         },
         [&io, &s] {
             s.StarredDeparture = true;
             io.Set(col::Dep, Variant(io.cell().chars(2, 4)));
             s.DepTaken = true;
             return next();
         }},
        {QStringLiteral("station"),
         [&io, rowOpen, f] {
             return isStation(io.cell(), f->notStations) && rowOpen();
         },
         [&io, &s] {
             const QString station = io.cell().chars(1, 3);
             // The first station of a leg is its departure and the second its destination.
             // FirstStart is cleared there, so a start after it is not taken for a check-in.
             if (s.DepTaken) {
                 io.Set(col::Dest, Variant(station));
                 s.DepTaken = false;
                 s.DestTaken = true;
                 s.FirstStart.reset();
             } else {
                 io.Set(col::Dep, Variant(station));
                 s.DepTaken = true;
             }
             return next();
         }},
        {QStringLiteral("late destination"), [&s] { return s.LateDestination; },
         [&io, &s] {
             const portal::Cell c = io.cell();
             // Used after a closing type cell found the leg without a destination: the next
             // station completes it, and the time after that sets its arrival and ends the line.
             if (s.DepTaken && isStation(c)) {
                 io.Set(col::Dest, Variant(c.chars(1, 3)));
                 io.SaveRow();
                 s.DepTaken = false;
                 s.DestTaken = true;
             }
             if (s.DestTaken && isTime(c)) {
                 s.NoteTime(timeOfCell(c));
                 io.SetTime(col::On, timeOfCell(c));
                 io.SaveRow();
                 s.DestTaken = false;
                 s.LateDestination = false;
                 return Flow::endLine();
             }
             return next();
         }},
        {QStringLiteral("time"),
         [&io, &s] {
             return isTime(io.cell())
                    && (s.LegOpen || s.TransportRowOpen || s.TimedDutyOpen || s.DutyEndPending || s.SimRowOpen
                        || s.SimEndPending || s.TrainingOpen || s.LpcOpen);
         },
         [&io, &s, f] {
             // A leg that has its arrival ignores further times until a new leg or timed code
             // clears LegClosed.
             if (s.LegClosed)
                 return next();
             const std::optional<basic::Date> t = timeOfCell(io.cell());
             s.NoteTime(t);
             // Each duty time overwrites Off. With DutyStartAt 2 and times 06:00 and 07:00, the
             // second time finds 06:00 stored, so the duty runs 06:00 to 07:00 and its end is only
             // optional.
             if (s.TimedDutyOpen) {
                 const std::optional<basic::Date> before = storedTime(io, col::Off);
                 io.SetTime(col::Off, t);
                 if (f->checkIn == LegForm::CheckIn::FirstOfDay)
                     ++s.LegTimeCount;
                 if (++s.DutyTimes >= s.DutyStartAt) {
                     s.DutyEndPending = true;
                     s.TimedDutyOpen = false;
                     // Until a time after its start comes, a duty that
                     // passed over times runs from the one before to it.
                     if (s.DutyTimes > 1 && before && t) {
                         io.SetTime(col::Off, before);
                         io.SetTime(col::On, t);
                         s.DutyEndOptional = true;
                     }
                 }
             } else if (s.DutyEndPending) {
                 // A later time moves the optional end into the start, so 07:00 becomes Off and
                 // this time becomes On.
                 if (s.DutyEndOptional) {
                     io.SetTime(col::Off, storedTime(io, col::On));
                     s.DutyEndOptional = false;
                 }
                 std::optional<basic::Date> end = t;
                 // A fixed duration replaces the time read: Off 22:00 with 4 hours gives On 02:00
                 // once wrapped into the day.
                 if (s.DutyHours > 0) {
                     const std::optional<basic::Date> start = storedTime(io, col::Off);
                     end = start ? std::optional(basic::FromSeconds(basic::ToSeconds(*start) + s.DutyHours * 3600))
                                 : std::nullopt;
                 }
                 io.SetTime(col::On, end ? std::optional(timeOfDay(*end)) : std::nullopt);
                 io.SaveRow();
                 s.PositioningClosed = false;
                 s.DutyEndPending = false;
                 s.LegOpen = false;
             } else if (s.DestTaken) {
                 io.SetTime(col::On, t);
                 if (f->arrivalStoresType) {
                     io.Set(col::Typeac, Variant(settings::Setup().Text18));
                     io.Set(col::Al, Variant(defaultCarrier(*f)));
                 }
                 s.LegClosed = true;
                 s.DestTaken = false;
                 if (!f->arrivalType.isEmpty())
                     io.Set(col::Typeac, Variant(f->arrivalType));
                 else if (!f->arrivalUserTypeAirline.isEmpty()
                          && settings::Setup().AirlineCode() == f->arrivalUserTypeAirline)
                     io.Set(col::Typeac, Variant(settings::Setup().Text18));
                 io.SaveRow();
                 // A starred departure is saved a second time as "DH" with the pending carrier,
                 // and the whole leg state is cleared.
                 if (s.StarredDeparture) {
                     s.LegRowCurrent = false;
                     io.Set(col::Typeac, Variant(QStringLiteral("DH")));
                     io.Set(col::Al, Variant(s.PendingCarrier));
                     io.SaveRow();
                     s.PendingCarrier.clear();
                     s.TransportRowOpen = false;
                     s.PositioningClosed = true;
                     s.LegClosed = s.LegOpen = s.DepTaken = s.StarredDeparture = false;
                 }
                 return Flow::endLine();
             } else if (s.TrainingOpen) {
                 trainingTime(io, s, t);
             } else if (!s.PositioningClosed && !s.SimRowOpen && !s.SimEndPending) {
                 // The column is the day the duty began on: a leg that
                 // starts after its midnight starts on the next day.
                 const std::optional<basic::Date> start = t && s.AfterMidnight ? std::optional(nextDay(*t)) : t;
                 io.SetTime(col::Off, start);
                 switch (f->checkIn) {
                 case LegForm::CheckIn::None:
                     // Only the leg's first start is kept in offbl, and only for forms that ask
                     // for it.
                     if (s.LegTimeCount == 0 && f->keepsFirstOffBlock)
                         io.SetTime(col::offbl, start);
                     break;
                 case LegForm::CheckIn::PerLeg:
                     s.LegClosed = false;
                     // The first start of a leg is only remembered; a second start before the
                     // destination turns it into the check-in.
                     if (!s.FirstStart) {
                         s.FirstStart = storedTime(io, col::Off);
                         break;
                     }
                     // A second start before the destination: the first was the check-in.
                     replaceByCheckIn(io, s, s.FirstStart, storedTime(io, col::Off));
                     break;
                 case LegForm::CheckIn::FirstOfDay: {
                     s.LegClosed = false;
                     const QString no = textOf(io.Get(col::No));
                     // Duty times also raise LegTimeCount in this mode, so a duty before the leg
                     // prevents the check-in. "CAR" legs and legs without a number get none.
                     if (s.LegTimeCount == 0 && !s.CheckInWritten && !no.isEmpty() && no != QLatin1String("CAR")) {
                         // The leg row goes on without an Off of its own; the check-in row holds
                         // the start.
                         replaceByCheckIn(io, s, start, std::nullopt);
                         s.CheckInWritten = true;
                     }
                     break;
                 }
                 case LegForm::CheckIn::FirstOfWalk:
                     if (!s.CheckInWritten) {
                         replaceByCheckIn(io, s, start, start);
                         s.CheckInWritten = true;
                     }
                     break;
                 }
                 ++s.LegTimeCount;
                 // Without a destination station, the start makes the next time the arrival.
                 if (s.StarredDeparture)
                     s.DestTaken = true;
                 io.SaveRow();
             } else if (s.SimRowOpen) {
                 // The form's first simSkippedTimes times are passed over, the next one starts the
                 // row, and the one after ends it with the Text5 station.
                 if (s.SimTimes++ < f->simSkippedTimes)
                     return next();
                 io.SetTime(col::Off, t);
                 s.SimEndPending = true;
                 s.SimRowOpen = false;
             } else if (s.SimEndPending) {
                 const QString station = settings::Setup().Text5;
                 io.SetTime(col::On, t);
                 io.Set(col::Dep, Variant(station));
                 io.Set(col::Dest, Variant(station));
                 io.SaveRow();
                 s.SimEndPending = false;
             }
             return next();
         }},
        {QStringLiteral("closing"),
         [&io, &s, f] {
             // The type cell closes the leg in one form, and an arrival already read closes it in
             // the other.
             return s.LegOpen && (f->typeCellCloses ? io.cell().is(1, u'(') : s.LegClosed);
         },
         [&io, &s, f] {
             if (f->typeCellCloses) {
                 const portal::Cell c = io.cell();
                 s.LateDestination = s.DepTaken;
                 s.LegClosed = false;
                 io.Set(col::Al, Variant(s.PendingCarrier.isEmpty() ? f->typeCellCarrier : s.PendingCarrier));
                 s.PendingCarrier.clear();
                 // "(320)" gives "A320" and "(737)" gives "B737": the letter depends only on
                 // whether the second character is "3".
                 io.Set(col::Typeac, Variant((c.at(2) == QLatin1String("3") ? QStringLiteral("A") : QStringLiteral("B"))
                                             + c.chars(2, 4)));
                 io.SaveRow();
                 s.LegOpen = false;
                 return next();
             }
             const settings::Store& setup = settings::Setup();
             s.LegClosed = false;
             io.Set(col::Al, Variant(s.PendingCarrier.isEmpty() ? defaultCarrier(*f) : s.PendingCarrier));
             s.PendingCarrier.clear();
             // The type comes from the form's callback first, then its fixed type, then Text19 for
             // "(3" cells. Otherwise Text18 is used when it starts with "A" or there is no
             // fallback type.
             std::optional<QString> type;
             if (f->closingTypeOf)
                 type = f->closingTypeOf(io.cell());
             else if (!f->closingType.isEmpty())
                 type = f->closingType;
             else if (io.cell().first(2) == QLatin1String("(3"))
                 type = setup.Text19;
             else
                 type = setup.Text18.startsWith(QLatin1Char('A')) || f->fallbackType.isEmpty() ? setup.Text18
                                                                                               : f->fallbackType;
             // A callback that gives nothing leaves the type as it was.
             if (type)
                 io.Set(col::Typeac, Variant(*type));
             io.SaveRow();
             s.LegOpen = false;
             s.DepTaken = false;
             return next();
         }},
        {QStringLiteral("aircraft hints"), {},
         [&io, &s, f] {
             // A type cell under a positioning leg names the aircraft it rode,
             // and one under a code names nothing of the code's.
             if (!s.LegRowCurrent)
                 return next();
             const portal::Cell c = io.cell();
             // An empty hint code matches any cell, and a non-empty one is compared from the
             // cell's second character. The marker is searched in the whole line, and each
             // matching hint saves its type, so the last one stands.
             for (const TypeHint& hint : f->hints)
                 if ((hint.code.isEmpty() || c.chars(2, 1 + int(hint.code.size())) == hint.code)
                     && portal::Contains(io.Line, hint.marker)) {
                     io.Set(col::Typeac, Variant(hint.type));
                     io.SaveRow();
                 }
             return next();
         }},
    };
}

std::vector<LineStep> CodeSteps(PortalImport& io, LegState& s, const std::vector<CodeRule>& rules)
{
    std::vector<LineStep> steps;
    for (const CodeRule& rule : rules) {
        // The rule is copied into the lambda, and its code starts are worked out once, so most
        // cells are turned away before any code is compared.
        steps.push_back({rule.codes.join(QLatin1Char('/')), {}, [&io, &s, rule, starts = portal::CodeStarts(rule.codes)] {
                             const portal::Cell c = io.cell();
                             if (!starts.mayHold(c))
                                 return next();
                             const QString code = matchedCode(c, rule);
                             // A stay code is passed over while a leg is open.
                             if (code.isEmpty() || (rule.shape == CodeShape::Stay && s.LegOpen))
                                 return next();
                             addCodeRow(io, s, rule, code);
                             return rule.endsLine ? Flow::endLine() : next();
                         }});
    }
    return steps;
}

std::vector<LineStep> PortalCellSteps(PortalImport& io, LegState& s, const LegForm& form,
                                      const std::vector<CodeRule>& codes)
{
    std::vector<LineStep> steps = CarrierAndTransportSteps(io, s, form);
    for (LineStep& step : LegSteps(io, s, form))
        steps.push_back(std::move(step));
    // The code steps come after the carrier, transport and leg steps in the list.
    for (LineStep& step : CodeSteps(io, s, codes))
        steps.push_back(std::move(step));
    return steps;
}

WalkForm CellWalkRules::Walk() const
{
    WalkForm form;
    // Each hint's marker is passed to the walk as a cell hint.
    for (const TypeHint& hint : legForm_.hints)
        form.cellHints << hint.marker;
    return form;
}

std::vector<LineStep> CellWalkRules::CellSteps(PortalImport& io)
{
    // The steps capture legs_ by reference, so they are bound to this object and to its state.
    return PortalCellSteps(io, legs_, legForm_, codes_);
}

void CellWalkRules::BeforeDay(PortalImport&)
{
    legs_.StartWalk();
}

void CellWalkRules::AfterWalk(PortalImport&)
{
    // The form decides whether waiting duties and simulator rows stay open into the next walk.
    legs_.EndWalk(legForm_.dutyWaitsOverDays);
}

} // namespace quillfare::readers
