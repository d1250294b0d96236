/*
 * Reads HDA roster text converted from a PDF or report, in one of two layouts: a crew roster with
 * two day blocks side by side, or a performed-activities list. ReadHdaRoster converts once, tests
 * the text for the activities title and runs the matching reader, then the calendar export if the
 * import succeeded. HdaRosterReader works in passes chosen by PassSteps: the left block, the right
 * block and the crew lines. The right-block pass never reads a title, so it goes on from the
 * CurrentRosterDate and FurtherPageSeen that the left-block pass left. Both readers end by adding
 * duty-period rows.
 */
#include "airlines/hda/modHDA.h"

#include "airlines/hda/kalenderHDA.h"
#include "platform/basic/DateTime.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextStream.h"
#include "platform/log/Log.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterConversion.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::hda {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// Tells the two layouts apart in IsActivitiesList and marks a list's start in the activities
// reader. It is always matched case-insensitively within a trimmed line.
const QString kActivitiesTitle = QStringLiteral("PERFORMED ACTIVITIES PER CREWMEMBER");

bool IsDayName(const QString& three)
{
    static const QStringList days{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    return days.contains(three);
}

const QStringList& MonthNames()
{
    static const QStringList names{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return names;
}

// Column of the first `word` at or after column `from`, in any case; 0 when none.
int Find(const QString& line, const QString& word, int from = 1)
{
    // indexOf returns -1 when the word is missing, so adding 1 gives the 0 for "none". The 1-based
    // `from` becomes a 0-based start. Example: Find("DAY C/I", "C/I") finds index 4 and returns 5.
    return int(line.indexOf(word, from - 1, Qt::CaseInsensitive)) + 1;
}

std::optional<int> Number(const QString& text)
{
    // Gives nullopt for text that trims to nothing or is no integer; "05" gives 5.
    bool ok = false;
    const int n = Trimmed(text).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// hhmm from two two-character fields, each trimmed.
std::optional<basic::Date> TimeFrom(const QString& text, int c)
{
    // Example: "0930" at column c gives the hour "09" and the minutes "30".
    return TimeOf(Trimmed(Col(text, c, 2)), Trimmed(Col(text, c + 2, 2)));
}

basic::Date NextDay(basic::Date day)
{
    return basic::DateAdd(QStringLiteral("d"), 1, day);
}

} // namespace

bool IsColumnHeaderLine(const QString& line)
{
    // A header starts with "DAY" and carries "C/I" anywhere, in any case.
    return line.startsWith(QLatin1String("DAY"), Qt::CaseInsensitive)
           && Trimmed(line).contains(QLatin1String("C/I"), Qt::CaseInsensitive);
}

std::optional<ColumnHeader> ReadColumnHeader(const QString& line)
{
    // Every left field is the first occurrence of its word from column 1. The right fields are
    // searched again from the left TURN column on, so they are the occurrences after TURN. The
    // right block has no check-in or TURN column. "AC " keeps its blank so that it cannot match
    // the "AC" inside "ACT". Any missing word gives nullopt.
    ColumnHeader h;
    BlockColumns& l = h.left;
    l = {Find(line, "DAY"),  Find(line, "C/I"), Find(line, "ACT"), Find(line, "FROM"), Find(line, "STD"),
         Find(line, "STA"),  Find(line, "TO"),  Find(line, "AC "), Find(line, "TURN")};
    if (!l.day || !l.checkIn || !l.act || !l.from || !l.std || !l.sta || !l.to || !l.ac || !l.turn)
        return std::nullopt;
    BlockColumns& r = h.right;
    r.day = Find(line, "DAY", l.turn);
    r.act = Find(line, "ACT", l.turn);
    r.from = Find(line, "FROM", l.turn);
    r.std = Find(line, "STD", l.turn);
    r.sta = Find(line, "STA", l.turn);
    r.to = Find(line, "TO", l.turn);
    r.ac = Find(line, "AC ", l.turn);
    if (!r.day || !r.act || !r.from || !r.std || !r.sta || !r.to || !r.ac)
        return std::nullopt;
    return h;
}

int ParseMonthName(const QString& three, int month)
{
    // QStringList::indexOf is case-sensitive here, so only upper-case names match. Any other text
    // returns the caller's month: 0 from ParsePeriodMonths, and the month carried so far from
    // CrewLine.
    const qsizetype i = MonthNames().indexOf(three);
    return i < 0 ? month : int(i) + 1;
}

std::optional<Period> ParsePeriodMonths(const QString& trimmedLine, int c)
{
    const QString& t = trimmedLine;
    // The offsets count from column c, where "CREW ROSTER" begins in the trimmed title. For c = 1
    // the fields are: day at 14, month at 16, year at 19, then the same fields ten columns on, as
    // in "CREW ROSTER  01JAN24 - 31JAN24". Years are taken as 2000 plus the two digits.
    const int startMonth = ParseMonthName(Col(t, c + 15, 3), 0);
    const int endMonth = ParseMonthName(Col(t, c + 25, 3), 0);
    const auto firstDay = Number(Col(t, c + 13, 2)), lastDay = Number(Col(t, c + 23, 2));
    const auto firstYear = Number(Col(t, c + 18, 2)), lastYear = Number(Col(t, c + 28, 2));
    // The size checks reject a year field cut to one character by the end of the line.
    if (!startMonth || !endMonth || !firstDay || !lastDay || !firstYear || !lastYear || Col(t, c + 18, 2).size() < 2
        || Col(t, c + 28, 2).size() < 2)
        return std::nullopt;
    return Period{basic::DateSerial(2000 + *firstYear, startMonth, *firstDay),
                  basic::DateSerial(2000 + *lastYear, endMonth, *lastDay)};
}

int ParseCrewLineMonth(const QString& line, int month)
{
    return ParseMonthName(Trimmed(Col(line, 16, 3)), month);
}

void ParseActivitiesPeriod(const QString& line, ActivitiesPeriod& period)
{
    const QString t = Trimmed(line);
    // Every month name found overwrites month and year, so the latest month in calendar order
    // wins. A found name without two digits right after it returns at once, with the month set and
    // the year unchanged. Example: "... MAR24" gives month 3 and year 2024.
    for (int m = 1; m <= 12; ++m) {
        const qsizetype at = t.indexOf(MonthNames()[m - 1], 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        period.month = m;
        const QString yy = t.mid(at + 3, 2);
        bool ok = yy.size() == 2 && yy[0].isDigit() && yy[1].isDigit();
        if (!ok)
            return;
        period.year = 2000 + yy.toInt();
    }
}

// ---------------------------------------------------------------- crew roster

void HdaRosterReader::TitleLine(const QString& line)
{
    // Step "3" calls this for every line of the left pass, but only a line holding "CREW ROSTER"
    // changes anything.
    const QString t = Trimmed(line);
    const int c = Find(t, QStringLiteral("CREW ROSTER"));
    if (c == 0)
        return;
    s_.period = ParsePeriodMonths(t, c);
    if (s_.period)
        s_.CurrentRosterDate = basic::DateAdd(QStringLiteral("d"), -1, s_.period->first);
    else {
        // Without a readable period no day can be dated: nothing is written.
        qCWarning(lcAirlines, "ReadHdaRoster: the title names no readable period: %s", qPrintable(t));
        s_.CurrentRosterDate.reset();
    }
}

std::vector<LineStep> HdaRosterReader::Steps(GridImport& io)
{
    const QString& line = io.RosterLine;
    // Gives an empty BlockColumns, with DAY at 0, while no header has been read.
    auto right = [this] { return s_.columns ? s_.columns->right : BlockColumns{}; };
    // The left block, from the first line; labels are the pass's step numbers.
    return {
        {"2", [&] { return s_.InRosterData && Trimmed(line).contains("CREW ROSTER", Qt::CaseInsensitive); },
         [this] {
             // A second title inside the roster data ends the left pass. FurtherPageSeen tells the
             // right pass that its first day line may repeat the left block's last day.
             s_.InRosterData = false;
             s_.FurtherPageSeen = true;
             return Flow::endText();
         }},
        {"3", {}, [this, &line] {
             TitleLine(line);
             return Flow::next();
         }},
        // Only the first header of the text places the columns.
        {"4", [&] { return s_.ColumnHeaderLine == -3 && !s_.InRosterData && IsColumnHeaderLine(line); },
         [this, &io] {
             // Once the header's line number is stored, the -3 test fails for every later header.
             // Step "5" enters the data two lines below the header.
             s_.ColumnHeaderLine = io.LineNumberAfterRead;
             s_.columns = ReadColumnHeader(io.RosterLine);
             if (!s_.columns)
                 qCWarning(lcAirlines, "ReadHdaRoster: a column header lacks one of its words: %s",
                           qPrintable(io.RosterLine));
             return Flow::next();
         }},
        {"5", [&] { return io.LineNumberAfterRead == s_.ColumnHeaderLine + 2; },
         [this] {
             s_.InRosterData = true;
             return Flow::next();
         }},
        {"6", [&, right] { return Trimmed(Col(line, 3, right().day - 40)).isEmpty(); }, [] { return Flow::endLine(); }},
        {"7",
         [&] {
             const QString t = Trimmed(line);
             // A day line advances the date and returns next, so the same line still reaches step
             // "9" and its item is written under the new date.
             return s_.InRosterData && IsDayName(t.left(3)) && Col(t, 4, 1) == QLatin1String(" ");
         },
         [this] {
             if (s_.CurrentRosterDate)
                 s_.CurrentRosterDate = NextDay(*s_.CurrentRosterDate);
             return Flow::next();
         }},
        {"8", [this] { return !s_.InRosterData || !s_.columns; }, [] { return Flow::endLine(); }},
        {"9", {}, [this, &io] {
             WriteBlockRow(io, s_.columns->left, true);
             return Flow::next();
         }},
    };
}

std::vector<LineStep> HdaRosterReader::PassSteps(GridImport& io, int pass)
{
    // Pass 1 reads the right block, pass 2 the crew lines, and every other pass the left block.
    if (pass == 1)
        return RightBlockSteps(io);
    if (pass == 2)
        return ReadHdaCrewLines(io);
    return Steps(io);
}

std::vector<LineStep> HdaRosterReader::RightBlockSteps(GridImport& io)
{
    const QString& line = io.RosterLine;
    // Cleared while the steps are built, so the right pass starts outside the data whatever state
    // the left pass ended in.
    s_.InRosterData = false;
    auto R = [this] { return s_.columns ? s_.columns->right : BlockColumns{}; };
    return {
        {"2", [&] { return Trimmed(line).isEmpty(); }, [] { return Flow::endLine(); }},
        {"3", [&] { return s_.InRosterData && Trimmed(line).contains("CREW ROSTER", Qt::CaseInsensitive); },
         [this] {
             s_.InRosterData = false;
             return Flow::endText();
         }},
        {"4", [&] { return !s_.InRosterData && IsColumnHeaderLine(line); },
         [this, &io] {
             s_.RightHeaderLine = io.LineNumberAfterRead;
             return Flow::next();
         }},
        {"5", [&] { return s_.RightHeaderLine + 2 == io.LineNumberAfterRead; },
         [this] {
             s_.InRosterData = true;
             return Flow::next();
         }},
        {"6",
         [&, R] {
             // A header without every word gives no right block at all.
             return s_.InRosterData && R().day > 0 && IsDayName(Col(line, R().day, 3))
                    && Col(line, R().day + 3, 1) == QLatin1String(" ");
         },
         [this, &line, R] {
             if (!s_.CurrentRosterDate)
                 return Flow::next();
             // After a further page the first right day line may go on with
             // the left block's last day: it prints the same day number.
             const bool sameDay = s_.FurtherPageSeen && Number(Col(line, R().day + 4, 2)) == basic::Day(*s_.CurrentRosterDate);
             if (!sameDay)
                 s_.CurrentRosterDate = NextDay(*s_.CurrentRosterDate);
             s_.FurtherPageSeen = false;
             return Flow::next();
         }},
        {"7",
         [&, R] {
             // A line blank from the right DAY column on, once the period's last day is reached,
             // ends the right pass. Lines with nothing at all already ended at step "2".
             return s_.period && s_.CurrentRosterDate == s_.period->last && Trimmed(Col(line, R().day, 300)).isEmpty();
         },
         [] { return Flow::endText(); }},
        {"8", [this] { return !s_.InRosterData || !s_.columns; }, [] { return Flow::endLine(); }},
        {"9", {}, [this, &io] {
             WriteBlockRow(io, s_.columns->right, false);
             return Flow::next();
         }},
    };
}

void HdaRosterReader::WriteBlockRow(GridImport& io, const BlockColumns& c, bool left)
{
    if (!s_.CurrentRosterDate)
        return;
    const QString& line = io.RosterLine;
    // A numeric first four characters of the activity mark a flight or positioning leg, "SIM"
    // marks a simulator, and anything else is stored as its code. The arrival is read from three
    // columns before TO, and its first three characters become Dest.
    const QString act4 = Trimmed(Col(line, c.act, 4));
    const QString act7 = Trimmed(Col(line, c.act, 7));
    const QString from7 = Trimmed(Col(line, c.from, 7));
    const QString arrival = Trimmed(Col(line, c.to - 3, 10));
    const QString to7 = Trimmed(Col(line, c.to, 7));
    // A line whose block is blank is no item of that block.
    if (act7.isEmpty() && from7.isEmpty() && arrival.isEmpty() && Trimmed(Col(line, c.std, 4)).isEmpty()
        && Trimmed(Col(line, c.sta, 4)).isEmpty())
        return;

    io.NewRow(*s_.CurrentRosterDate);
    if (Numeric(act4)) {
        // Only the left block marks a positioning leg, with a "P" before its times.
        const QString mark = Trimmed(Col(line, 8, c.checkIn + 4));
        if (left && mark.startsWith(QLatin1Char('P'))) {
            io.Set(col::Typeac, Variant(QStringLiteral("DH")));
        } else {
            // The "B" prefix puts these rows under the export's "Flight" category.
            io.Set(col::Typeac, Variant(QStringLiteral("B") + Trimmed(Col(line, c.ac, 7))));
            io.Set(col::Al, Variant(QStringLiteral("KA")));
        }
        io.Set(col::No, Variant(act7));
        io.Set(col::Dep, Variant(from7.left(3)));
        io.Set(col::Dest, Variant(arrival.left(3)));
    } else if (Trimmed(act7.left(3)) == QLatin1String("SIM")) {
        io.Set(col::Typeac, Variant(QStringLiteral("B737 SIM")));
        // The simulator's station is taken from the TO column. The left block cuts stations to
        // three characters; the right block keeps up to seven.
        io.Set(col::Dep, Variant(left ? to7.left(3) : to7));
    } else {
        io.Set(col::Typeac, Variant(act7));
        io.Set(col::Dep, Variant(left ? from7.left(3) : from7));
        io.Set(col::Dest, Variant(arrival.left(3)));
    }
    io.SetTime(col::Off, TimeFrom(line, c.std));
    io.SetTime(col::On, TimeFrom(line, c.sta));
    io.SaveRow();
}

std::vector<LineStep> HdaRosterReader::ReadHdaCrewLines(GridImport& io)
{
    // Only lines beginning with "DI" are crew lines; every other line is passed over in this pass.
    return {{"3", [&io] { return io.RosterLine.startsWith(QLatin1String("DI")); }, [this, &io] {
                 CrewLine(io);
                 return Flow::next();
             }}};
}

void HdaRosterReader::CrewLine(GridImport& io)
{
    const QString& line = io.RosterLine;
    // A line that names no month keeps the month of the previous crew line.
    s_.CrewLineMonth = ParseCrewLineMonth(line, s_.CrewLineMonth);
    const auto day = Number(Col(line, 14, 2));
    const auto year = Number(Col(line, 19, 2));
    if (!day || !year || s_.CrewLineMonth == 0) {
        // The crew of a day that cannot be dated belongs to no row.
        qCWarning(lcAirlines, "ReadHdaRoster: a crew line without a readable date is skipped: %s", qPrintable(line));
        return;
    }
    // The day comes from columns 14-15, the year from 19-20 and the flight number from 3-6. The
    // crew text from column 44 goes onto the saved rows of that date with that number. This needs
    // the block passes' flight rows to be saved already.
    const basic::Date date = basic::DateSerial(2000 + *year, s_.CrewLineMonth, *day);
    const QString number = Trimmed(Col(line, 3, 4));
    const Variant crew(Trimmed(Col(line, 44, 60)));
    io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND [No] = ?"), {Variant(date), Variant(number)}, 1,
            [&](db::Recordset& row) { row.SetField(col::Crew, crew); });
}

void HdaRosterReader::PostPasses(GridImport& io)
{
    AddHdaDutyPeriodRows(io);
}

void AddHdaDutyPeriodRows(ReaderRows& io)
{
    // Shared by both readers, with "FDZ" as the duty-period code.
    AddDutyPeriodRows(io, TaxiTrainDutyPeriodForm(QStringLiteral("FDZ")));
}

// ------------------------------------------------------- performed activities

std::vector<LineStep> HdaActivitiesReader::Steps(GridImport& io)
{
    const QString& line = io.RosterLine;
    auto title = [&] { return Trimmed(line).contains(kActivitiesTitle, Qt::CaseInsensitive); };
    // Wraps an action so that it always returns next and lets the line go on to the later steps.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // Labels are the line loop's steps.
    return {
        {"b", [this, title] { return s_.ColumnHeaderSeen && title(); }, run([this] { s_.ColumnHeaderSeen = false; })},
        {"c", [this] { return s_.ActivitiesPeriodPending; }, run([this, &line] {
             // Step "d" sets the pending flag on the title line after "c" was already tested. The
             // period is therefore read from the line after the title.
             ParseActivitiesPeriod(line, s_.period);
             if (s_.period.month > 0 && s_.period.year > 0)
                 s_.CurrentRosterDate = basic::DateSerial(s_.period.year, s_.period.month, 0);
             else
                 qCWarning(lcAirlines, "ReadHdaActivities: the list names no readable period: %s", qPrintable(line));
             s_.ActivitiesPeriodPending = false;
         })},
        {"d", [this, title] { return !s_.ActivitiesTitleSeen && title(); }, run([this] {
             // Only the first title starts a period. Later titles only clear the header in step
             // "b", so the next header is read again.
             s_.ActivitiesPeriodPending = true;
             s_.ActivitiesTitleSeen = true;
         })},
        {"e", [&] { return !s_.ColumnHeaderSeen && line.contains(QLatin1String("ACTIVITY"), Qt::CaseInsensitive); },
         run([this, &line] { ColumnHeader(line); })},
        {"f",
         [&] {
             static const QStringList days{"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
             // A day line advances the date, then step "g" reads the same line. Every line after a
             // header reaches "g", and ReadHdaActivities decides whether it is an item.
             return s_.ColumnHeaderSeen && days.contains(Trimmed(line).left(2));
         },
         run([this] {
             if (s_.CurrentRosterDate)
                 s_.CurrentRosterDate = NextDay(*s_.CurrentRosterDate);
         })},
        {"g", [this] { return s_.ColumnHeaderSeen; }, run([this, &io] { ReadHdaActivities(io); })},
    };
}

void HdaActivitiesReader::ColumnHeader(const QString& line)
{
    const int activity = Find(line, "ACTIVITY");
    const int reg = Find(line, "REG");
    const int dep = Find(line, "STN");
    // Departure is the first "STN", destination the next "STN" past it, and check-in the first
    // "c/i" from there.
    const int dest = dep ? Find(line, "STN", dep + 3) : 0;
    const int checkIn = dest ? Find(line, "c/i", dest) : 0;
    if (!activity || !reg || !dep || !dest || !checkIn) {
        // A field read at a column that is not there would be guesswork.
        qCWarning(lcAirlines, "ReadHdaActivities: a column header lacks one of its words: %s", qPrintable(line));
        return;
    }
    s_.ActivityColumn = activity;
    s_.RegColumn = reg;
    s_.DepColumn = dep;
    s_.DestColumn = dest;
    s_.CheckInColumn = checkIn;
    // Set only when all five columns were found, so no line is read as an activity before a
    // complete header.
    s_.ColumnHeaderSeen = true;
}

void HdaActivitiesReader::ReadHdaActivities(GridImport& io)
{
    if (!s_.CurrentRosterDate)
        return;
    const QString& line = io.RosterLine;
    const QString code = Trimmed(Col(line, s_.ActivityColumn, 4));
    const QString number = Trimmed(Col(line, s_.ActivityColumn + 2, 4));
    // A numeric number field, from two columns into the activity, makes a flight or a positioning
    // leg. The first two characters of the code become the airline unless the code begins with
    // "P".
    if (Numeric(number)) {
        io.NewRow(*s_.CurrentRosterDate);
        const bool positioning = code.startsWith(QLatin1Char('P'));
        io.Set(col::Typeac, Variant(positioning ? QStringLiteral("DH") : settings::Setup().Text18));
        io.Set(col::Crew, Variant(Trimmed(Col(line, s_.RegColumn, 6))));
        io.Set(col::Al, Variant(positioning ? QString() : code.left(2)));
        io.Set(col::No, Variant(number));
        io.Set(col::Dep, Variant(Trimmed(Col(line, s_.DepColumn, 3))));
        io.Set(col::Dest, Variant(Trimmed(Col(line, s_.DestColumn, 3))));
        // Without a check-in time the block is cut from its first printed
        // field on; both forms read the same columns of the line.
        const bool checkIn = !Trimmed(Col(line, s_.CheckInColumn, 4)).isEmpty();
        const QString block = Trimmed(Col(line, s_.CheckInColumn, checkIn ? 25 : 40));
        // Trimming removes a blank check-in field, so the departure moves from offset 11 to 6.
        // Arrival stays ten columns after departure in both forms.
        io.SetTime(col::Off, TimeFrom(block, checkIn ? 11 : 6));
        io.SetTime(col::On, TimeFrom(block, checkIn ? 21 : 16));
        io.SaveRow();
        return;
    }
    auto dayCode = [&](const QString& typeac) {
        io.NewRow(*s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(typeac));
        io.Set(col::Al, Variant(QString()));
        io.SaveRow();
    };
    // Non-numeric items become day rows: a code beginning with "O" gives an "O" row, and "S3",
    // "RR" and "O1" give rows of their own.
    if (code.startsWith(QLatin1Char('O')))
        dayCode(QStringLiteral("O"));
    for (const char* two : {"S3", "RR", "O1"})
        if (code.left(2) == QLatin1String(two))
            dayCode(QString::fromLatin1(two));
}

void HdaActivitiesReader::PostPasses(GridImport& io)
{
    AddHdaDutyPeriodRows(io);
}

bool IsActivitiesList(const QString& textPath)
{
    files::TextStream stream(textPath);
    // Reads until the title is found; a file that does not open or holds no title gives false.
    while (stream.isOpen() && !stream.AtEndOfStream())
        if (Trimmed(stream.ReadLine()).contains(kActivitiesTitle, Qt::CaseInsensitive))
            return true;
    return false;
}

void ReadHdaRoster()
{
    // One conversion serves the layout test and whichever reader follows.
    if (!ConvertRosterPdfOrReport(QStringLiteral("-ascii7")))
        return;
    // The converted text in the program's work file decides which reader runs.
    if (IsActivitiesList(files::ProgramFile(files::workfile::Text))) {
        HdaActivitiesReader reader;
        // The export runs only when the import reports Imported, with the flag choosing the
        // activities profile.
        if (ReadConvertedRoster(reader) == ImportOutcome::Imported)
            kalenderHDA(true);
        return;
    }
    HdaRosterReader reader;
    if (ReadConvertedRoster(reader) == ImportOutcome::Imported)
        kalenderHDA(false);
}

} // namespace quillfare::airlines::hda
