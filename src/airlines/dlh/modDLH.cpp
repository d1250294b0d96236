/*
 * Reads the Lufthansa-group roster printout into Dienstplan rows. Steps gives the grid import an
 * ordered list of tests and actions tried on each line, and the actions read fixed columns into
 * rows begun for the current roster day. The DlhState in s_ links the lines: a "Monat" line makes
 * the next line the month line, and day lines carry the date from the previous month through the
 * roster month into the next. A row without its arrival waits for a continuation line, and remark
 * and briefing lines wait for the next flight. After the import, PostPasses tidies the table and
 * adds duty periods, and ReadDlhRoster starts the export for the configured code.
 */
#include "airlines/dlh/modDLH.h"

#include "airlines/dlh/kalenderCFG.h"
#include "airlines/dlh/kalenderLH.h"
#include "platform/basic/Basic.h"
#include "platform/log/Log.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

#include <QDate>

namespace quillfare::airlines::dlh {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// L(c, n): the line as read; T(c, n): the trimmed line.
QString L(const QString& line, int c, int n)
{
    return Col(line, c, n);
}
QString T(const QString& line, int c, int n)
{
    return Col(Trimmed(line), c, n);
}

QString WithoutUnderscores(QString code)
{
    return code.remove(QLatin1Char('_'));
}

bool IsWeekday(const QString& two)
{
    static const QStringList days{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return days.contains(two);
}

// The duty codes of a code line: each must begin in column 7.
const QStringList& DutyCodes()
{
    // The codes are tried in this order at column 7 and the first one found decides; only a bare
    // "U" that begins "Umlauf" is refused.
    static const QStringList codes{"SB1", "SB2", "RES1", "RES2", "RE3", "RE12", "SB", "OFF", "U_", "V", "U", "FM"};
    return codes;
}

const QStringList& GroundDutyCodes()
{
    static const QStringList codes{"TKCRM",  "EH",     "D2_CRM", "D4_CRM", "D4_PR", "DT_MTG", "D2_BD",
                                   "D2_DIV", "D4_BD",  "D4_DIV", "EM",     "PV",    "TKGR_S"};
    return codes;
}

// The flight number runs from column 18 to the line's first "-"; nothing when
// the line has none, or its first stands before column 18.
std::optional<QString> FlightNumber(const QString& line)
{
    // This is the one-based position of the first dash, or 0 when there is none. A dash in column
    // 22 gives mid(17, 4), columns 18 to 21; a dash in column 18 gives an empty number.
    const int dash = int(line.indexOf(QLatin1Char('-'))) + 1;
    if (dash < 18)
        return std::nullopt;
    return line.mid(17, dash - 18);
}

std::optional<basic::Date> DepartureTime(const QString& line)
{
    // The time fields are two characters each, at columns 37 and 40 for departure and 43 and 46
    // for arrival; step 8 tests the arrival columns to spot a continuation line.
    return TimeOf(L(line, 37, 2), L(line, 40, 2));
}
std::optional<basic::Date> ArrivalTime(const QString& line)
{
    return TimeOf(L(line, 43, 2), L(line, 46, 2));
}

void SetDeparture(GridImport& io, const QString& line)
{
    io.Set(col::Dep, Variant(L(line, 33, 3)));
    io.SetTime(col::Off, DepartureTime(line));
}

void SetArrival(GridImport& io, const QString& line)
{
    io.Set(col::Dest, Variant(L(line, 49, 3)));
    io.SetTime(col::On, ArrivalTime(line));
}

void SetCarrierAndNumber(GridImport& io, const QString& line)
{
    io.Set(col::Al, Variant(L(line, 16, 2)));
    if (const auto number = FlightNumber(line))
        io.Set(col::No, Variant(*number));
}

int DaysInMonthOf(basic::Date date)
{
    return basic::ToQDate(date).daysInMonth();
}

} // namespace

int ParseMonthName(const QString& line, int month)
{
    static const QStringList names{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const qsizetype i = names.indexOf(Col(line, 1, 3));
    // Only an exact three-letter name matches: for "MAR 2024", i is 2 and the result is 3.
    return i < 0 ? month : int(i) + 1;
}

DlhReader::DlhReader(QString airlineCode) : airlineCode_(std::move(airlineCode)) {}

std::vector<LineStep> DlhReader::Steps(GridImport& io)
{
    const QString& line = io.RosterLine;
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // Labels are the line loop's step numbers.
    return {
        {"2", [&] { return T(line, 5, 23) == QStringLiteral("Keine weiteren Einsätze"); }, [] { return Flow::endText(); }},
        {"3", [&] { return T(line, 1, 12) == QLatin1String("UTC Kalender"); }, run([this] { s_.UtcCalendarSeen = true; })},
        {"4", [&] { return line.startsWith(QLatin1Char('U')); }, [] { return Flow::endLine(); }},
        {"5", [this] { return s_.MonthLineNext; }, run([this, &line] { MonthLine(line); })},
        {"6", [&] { return T(line, 1, 5) == QLatin1String("Monat"); }, run([this] { s_.MonthLineNext = true; })},
        {"7", [&] { return IsWeekday(T(line, 1, 2)) && T(line, 3, 1) == QLatin1String(" "); },
         [this, &line] { return DayLine(line) ? Flow::next() : Flow::endLine(); }},
        {"8", [&] { return s_.ArrivalPending && Numeric(L(line, 43, 2)) && Numeric(L(line, 46, 2)); },
         [this, &io] {
             // Digits in the arrival columns complete the waiting row, and the line is read no
             // further.
             Continuation(io);
             return Flow::endLine();
         }},
        {"9",
         [&] {
             const QString type = L(line, 27, 4);
             return IsUserType(type) || type == QLatin1String("A34V") || type == QLatin1String("A34Z");
         },
         [this, &io] { return Flight(io); }},
        {"10", [&] { return s_.UtcCalendarSeen && IsCodeLine(line); }, [this, &io] { return CodeLine(io); }},
        {"11",
         [&] {
             const QString marker = L(line, 13, 2);
             // A flight stored from this line was its positioning row already.
             return !io.LineTakenAsItem && (marker == QLatin1String("DH") || marker == QLatin1String("GT"));
         },
         [this, &io] { return Positioning(io); }},
        {"12", [&] { return s_.UtcCalendarSeen && GroundDutyCodes().contains(Trimmed(T(line, 1, 6))); },
         [this, &io] { return GroundDuty(io); }},
        {"13", [&] { return T(line, 7, 3) == QLatin1String("SIM"); }, run([this] { s_.SimulatorDay = true; })},
        {"14", [this] { return s_.SimulatorDay; }, run([this, &io] { SimulatorLine(io); })},
        {"15",
         [&] {
             // Column 17 must be blank, which is where a flight line has its carrier; digits at
             // column 7 would be times.
             return IsWeekday(L(line, 1, 2)) && L(line, 3, 1) == QLatin1String(" ") && !Numeric(T(line, 7, 2))
                    && T(line, 7, 3) != QLatin1String("SIM") && T(line, 17, 1) == QLatin1String(" ");
         },
         run([this, &io] { DayCode(io); })},
        {"16", {}, run([this, &line] { Remarks(line); })},
    };
}

void DlhReader::MonthLine(const QString& line)
{
    s_.RosterMonth = ParseMonthName(line, s_.RosterMonth);
    // The year follows a three-letter name at column 5, otherwise it is at column 9. Only the
    // first of these columns that holds a digit is tried, even when its four characters do not
    // parse.
    for (const int c : {5, 9}) {
        if (!Numeric(T(line, c, 1)))
            continue;
        bool ok = false;
        const int year = Trimmed(T(line, c, 4)).toInt(&ok);
        if (ok) {
            s_.RosterYear = year;
            s_.YearRead = true;
        }
        break;
    }
    // The flag is cleared even when nothing was read, so only the one line after "Monat" counts.
    s_.MonthLineNext = false;
}

bool DlhReader::DayLine(const QString& line)
{
    // A new day drops the simulator mode and any remark or briefing not yet attached to a flight.
    s_.SimulatorDay = s_.RemarkPending = s_.BriefingPending = false;
    const QString D = T(line, 4, 2);
    bool ok = false;
    const int day = D.toInt(&ok);
    if (!ok) {
        // Nothing may be filed under a day that was not read.
        qCWarning(lcAirlines, "ReadDlhRoster: a day line without a readable day is skipped: %s", qPrintable(line));
        s_.CurrentRosterDate.reset();
        return false;
    }
    // Before a month and a year are known, no day can be dated.
    const bool monthKnown = s_.RosterMonth >= 1 && s_.YearRead;
    const int y = s_.RosterYear, m = s_.RosterMonth;
    // With no date yet, the previous-month test compares against "31"; the compare is textual,
    // which orders two-digit days like numbers.
    const QString lastDay = QString::number(s_.CurrentRosterDate ? DaysInMonthOf(*s_.CurrentRosterDate) : 31);
    // The grid opens with the last days of the previous month. With March 2024 known, "26" gives
    // 26 February and "29" gives 29 February.
    if (s_.InPreviousMonth && D.compare(lastDay) <= 0 && monthKnown)
        s_.CurrentRosterDate = basic::DateSerial(y, m - 1, day);
    // The first "01" marks the roster month, and the previous-month date set on this line is
    // replaced by day 1 of month m.
    if (D == QLatin1String("01"))
        s_.InPreviousMonth = false;
    if (monthKnown) {
        // After the roster month's last day, every later day falls in month m + 1: after 31 March,
        // "01" gives 1 April.
        if (s_.InNextMonth)
            s_.CurrentRosterDate = basic::DateSerial(y, m + 1, day);
        else if (!s_.InPreviousMonth)
            s_.CurrentRosterDate = basic::DateSerial(y, m, day);
    }
    // This fires on the day that equals its month's length, such as "31" in March, but not inside
    // the previous month, where "29" in February must not trigger it.
    if (s_.CurrentRosterDate && QString::number(DaysInMonthOf(*s_.CurrentRosterDate)) == D && !s_.InPreviousMonth)
        s_.InNextMonth = true;
    return true;
}

bool DlhReader::IsUserType(const QString& type) const
{
    const settings::Store& s = settings::Setup();
    // An empty type never matches, so blank settings cannot turn a blank type column into a
    // flight.
    return !type.isEmpty() && (type == s.Text18 || type == s.Text19 || type == s.Text20);
}

bool DlhReader::IsCodeLine(const QString& line) const
{
    for (const QString& code : DutyCodes()) {
        if (!At(line, 7, code))
            continue;
        if (code == QLatin1String("U") && Trimmed(L(line, 7, 6)) == QLatin1String("Umlauf"))
            return false;
        return true;
    }
    return false;
}

bool DlhReader::BeginRow(GridImport& io)
{
    if (!s_.CurrentRosterDate)
        return false;
    io.NewRow(*s_.CurrentRosterDate);
    s_.RowBegun = true;
    return true;
}

void DlhReader::Continuation(GridImport& io)
{
    const QString& line = io.RosterLine;
    // The flag is cleared first, so a continuation that cannot file a row does not leave later
    // lines waiting.
    s_.ArrivalPending = false;
    if (s_.ContinuationStartsRow) {
        s_.ContinuationStartsRow = false;
        if (!BeginRow(io))
            return;
        io.Set(col::Al, Variant(QString()));
        io.Set(col::No, Variant(QString()));
        io.Set(col::Typeac, Variant(WithoutUnderscores(Trimmed(L(line, 7, 4)))));
        SetDeparture(io, line);
    }
    if (!s_.RowBegun)
        return;
    // The row most recently begun, whether stored since or not.
    SetArrival(io, line);
    io.SaveRow();
}

std::optional<bool> DlhReader::BeginLeg(GridImport& io, const QString& typeac)
{
    const QString& line = io.RosterLine;
    if (!BeginRow(io))
        return std::nullopt;
    SetCarrierAndNumber(io, line);
    io.Set(col::Typeac, Variant(typeac));
    SetDeparture(io, line);
    // Only a blank in column 43 waits; a line ending earlier has no arrival.
    if (BlankAt(line, 43)) {
        s_.ArrivalPending = true;
        return true;
    }
    SetArrival(io, line);
    return false;
}

Flow DlhReader::Flight(GridImport& io)
{
    const QString& line = io.RosterLine;
    const QString type = L(line, 27, 4);
    QString typeac = type;
    // A DH marker in columns 13–14 files the aircraft line as a positioning flight coded "DH".
    if (L(line, 13, 2) == QLatin1String("DH"))
        typeac = QStringLiteral("DH");
    else if (type == QLatin1String("A34V") || type == QLatin1String("A34Z"))
        typeac = QStringLiteral("A343");
    const std::optional<bool> waits = BeginLeg(io, typeac);
    // With no roster day there is no row, and the line goes on to later steps.
    if (!waits)
        return Flow::next();
    // The continuation line stores this row later, without the crew text.
    if (*waits)
        return Flow::endLine();
    // The pending remark, then the briefing, joined by a space, become the crew text of this one
    // flight; the flags are cleared so the next flight does not repeat them.
    QStringList crew;
    if (s_.RemarkPending)
        crew << s_.PendingRemark;
    if (s_.BriefingPending)
        crew << s_.PendingBriefing;
    if (!crew.isEmpty())
        io.Set(col::Crew, Variant(crew.join(QLatin1Char(' '))));
    s_.RemarkPending = s_.BriefingPending = false;
    io.SaveRow();
    io.LineTakenAsItem = true;
    return Flow::next();
}

Flow DlhReader::CodeLine(GridImport& io)
{
    const QString& line = io.RosterLine;
    if (!BeginRow(io))
        return Flow::endLine();
    io.Set(col::Al, Variant(QString()));
    io.Set(col::No, Variant(QString()));
    io.Set(col::Typeac, Variant(WithoutUnderscores(Trimmed(L(line, 7, 8)))));
    SetDeparture(io, line);
    // A trailing "-" means the arrival comes on a continuation line; otherwise the arrival is on
    // this line and the row is stored now.
    if (Trimmed(line).endsWith(QLatin1Char('-'))) {
        // A lone "-" after the code closes the row; the duty goes on in a
        // row of its own on the next continuation line.
        if (Trimmed(T(line, 11, 200)) == QLatin1String("-")) {
            SetArrival(io, line);
            io.SaveRow();
            s_.ContinuationStartsRow = true;
        }
        // The flag is set in both cases: after a lone "-" the continuation begins a row of its
        // own, otherwise it completes and stores this open one.
        s_.ArrivalPending = true;
        return Flow::endLine();
    }
    SetArrival(io, line);
    io.SaveRow();
    return Flow::endLine();
}

Flow DlhReader::Positioning(GridImport& io)
{
    // The code is the marker, "DH" or "GT". Comparing with false stores only a leg whose arrival
    // is on this line; a missing day gives nullopt, which is not false, and a waiting leg is
    // stored by its continuation.
    if (BeginLeg(io, L(io.RosterLine, 13, 2)) == false)
        io.SaveRow();
    return Flow::endLine();
}

Flow DlhReader::GroundDuty(GridImport& io)
{
    const QString& line = io.RosterLine;
    if (!BeginRow(io))
        return Flow::endLine();
    // The code is taken from the first six trimmed columns, so "D4_PR" is filed as "D4PR", the
    // form the category table uses.
    io.Set(col::Typeac, Variant(WithoutUnderscores(Trimmed(T(line, 1, 6)))));
    SetDeparture(io, line);
    SetArrival(io, line);
    io.SaveRow();
    return Flow::endLine();
}

void DlhReader::SimulatorLine(GridImport& io)
{
    const QString& line = io.RosterLine;
    // On a simulator day, a remark line becomes its own row coded "REMARK!", with the text as
    // crew.
    if (T(line, 1, 4) == QLatin1String("Bem:")) {
        if (!BeginRow(io))
            return;
        io.Set(col::Typeac, Variant(QStringLiteral("REMARK!")));
        io.Set(col::Crew, Variant(Trimmed(T(line, 5, 40))));
        io.SaveRow();
        return;
    }
    // Simulator lines are read from the trimmed line, so their columns differ from flight lines.
    // Only a user type in the first four columns makes a row, coded as the type plus " SIM".
    const QString type = T(line, 1, 4);
    if (!IsUserType(type) || !BeginRow(io))
        return;
    io.Set(col::Typeac, Variant(type + QStringLiteral(" SIM")));
    io.Set(col::Dep, Variant(T(line, 27, 3)));
    io.SetTime(col::Off, TimeOf(T(line, 31, 2), T(line, 34, 2)));
    io.SetTime(col::On, TimeOf(T(line, 37, 2), T(line, 40, 2)));
    io.Set(col::Crew, Variant(Trimmed(T(line, 12, 11))));
    io.SaveRow();
}

void DlhReader::DayCode(GridImport& io)
{
    const QString& line = io.RosterLine;
    if (!BeginRow(io))
        return;
    QString code = WithoutUnderscores(Trimmed(T(line, 7, 26)));
    // A lone "X" is a stay, the code PostPasses and the category table use for a hotel night.
    if (code == QLatin1String("X"))
        code = QStringLiteral("Stay");
    io.Set(col::Typeac, Variant(code));
    SetDeparture(io, line);
    io.SetTime(col::On, ArrivalTime(line));
    io.SaveRow();
}

void DlhReader::Remarks(const QString& line)
{
    const QString trimmed = Trimmed(line);
    if (T(line, 1, 10) == QLatin1String("Bemerkung:") || T(line, 1, 4) == QLatin1String("Bem:")) {
        s_.RemarkPending = true;
        s_.PendingRemark = trimmed;
    }
    if (T(line, 1, 12) == QLatin1String("Briefingzeit")) {
        s_.BriefingPending = true;
        s_.PendingBriefing = trimmed;
    }
    if (T(line, 7, 12) == QLatin1String("Briefingzeit")) {
        s_.BriefingPending = true;
        // At column 7, only the text from column 7 of the trimmed line is kept.
        s_.PendingBriefing = From(trimmed, 7);
    }
}

void DlhReader::PostPasses(GridImport& io)
{
    // An empty code goes; a row without any code (Null) stays.
    WarnIfFailed(io.ReaderConnection.Execute(QStringLiteral("DELETE * FROM Dienstplan WHERE Typeac = ''")),
                 "removing the rows without a code");
    // Every kind of duty takes the airline's minutes; the day's crew is
    // not copied; a day ending away from home gets a hotel night.
    DutyPeriodForm form;
    form.aircraftTypes = 3;
    form.kinds = {{QStringLiteral("DH"), QStringLiteral("GT")}, {}};
    form.airlineMinutesForEveryKind = true;
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    form.copyDayCrew = false;
    form.stayCode = QStringLiteral("Stay");
    AddDutyPeriodRows(io, form);
}

void ReadDlhRoster()
{
    // The configured code picks the export. A code other than CFG, LCA or DLH imports without one,
    // and an import that does not end as Imported starts none.
    const QString code = settings::Setup().AirlineCode();
    DlhReader reader(code);
    if (RunGridImport(reader) != ImportOutcome::Imported)
        return;
    if (code == QLatin1String("CFG"))
        kalenderCFG();
    else if (code == QLatin1String("LCA") || code == QLatin1String("DLH"))
        kalenderLH();
}

} // namespace quillfare::airlines::dlh
