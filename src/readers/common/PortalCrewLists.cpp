/*
 * Reads crew lists out of portal page lines and writes each list's names into the Crew column of
 * the Dienstplan rows it addresses. ReadPortalCrewLists keeps the lines that pass one of the
 * form's mark tests and hands each to applyCrewLine. applyCrewLine finds the date around the
 * line's "/" (CrewDate), the start of the names, and either the word "All" or a comma-separated
 * flight list. The flight list of the last line that gave one is carried over to later lines whose
 * names were found only by a fallback mark.
 */
#include "readers/common/PortalCrewLists.h"

#include "platform/basic/Basic.h"
#include "platform/dialogs/UserInterface.h"
#include "readers/common/PortalPage.h"
#include "shared/modSprache.h"

#include <algorithm>

namespace quillfare::readers {

using basic::Variant;
using portal::Cut;
using portal::Find;

namespace {

// A line passes when every group of the test has at least one of its marks in the line.
bool passes(const portal::SearchLine& line, const MarkTest& test)
{
    return std::all_of(test.begin(), test.end(), [&](const QStringList& group) { return line.containsAny(group); });
}

// Find gives 0 for a missing mark. The result is the earliest position of any mark, or with
// `inOrder` the position of the first mark in list order that is found.
int nameStart(const QString& line, const QStringList& marks, bool inOrder)
{
    int start = 0;
    for (const QString& mark : marks) {
        if (const int at = Find(line, mark); at && (!start || at < start))
            start = at;
        if (start && inOrder)
            break;
    }
    return start;
}

// One crew line; false when it addresses no rows. `lastFlights` is the
// flight list of the last line that named its own.
bool applyCrewLine(ReaderRows& io, const QString& line, const CrewListForm& form, QStringList& lastFlights)
{
    const int slash = Find(line, QStringLiteral("/"));
    const std::optional<basic::Date> date = CrewDate(line, slash);
    int names = nameStart(line, form.nameStarts, form.nameStartsInOrder);
    bool fallback = false;
    // Fallback marks are tried only when no regular name start matched, and the first one found
    // wins.
    for (qsizetype i = 0; names == 0 && i < form.fallbackNameStarts.size(); ++i)
        if ((names = Find(line, form.fallbackNameStarts[i])))
            fallback = true;
    if (!date || names == 0) {
        qCWarning(lcReaders, "Reader: a crew line without a readable date is skipped");
        return false;
    }
    // The scope field lies 14 characters past the slash: "All" there addresses every row of the
    // date, otherwise the flight list runs from here up to the names.
    const int scope = slash + 14;
    const bool wholeDay = Cut(line, scope, 3) == QLatin1String("All");
    QString taken = fallback ? Cut(line, names, 2) + QLatin1Char(':') + line.mid(names + 2)
                             : Cut(line, names, int(line.size()) - names);
    const bool everyStart = std::all_of(form.nameStarts.begin(), form.nameStarts.end(),
                                        [&](const QString& mark) { return Find(line, mark) != 0; });
    if (fallback || (wholeDay && form.allListBlanksNeedEveryStart && !everyStart))
        taken.remove(QStringLiteral("&nbsp;"));
    const QString crew = CrewText(taken, form.spacedMarks);
    if (wholeDay) {
        // With allFillsEmptyOnly, a whole-day list fills only rows that have no crew yet.
        const QString sql = form.allFillsEmptyOnly
                                ? QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ? AND Crew IS NULL")
                                : QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ?");
        WarnIfFailed(io.ReaderConnection.Execute(sql, {Variant(crew), Variant(*date)}), "crew list");
        return true;
    }
    // A fallback line names no flights of its own, so it reuses the flights of the last line that
    // did.
    QStringList flights = lastFlights;
    if (!fallback) {
        if (names <= scope) {
            qCWarning(lcReaders, "Reader: a crew line without a readable flight list is skipped");
            return false;
        }
        QString numbers = Cut(line, scope, names - scope);
        numbers.remove(QStringLiteral("&nbsp;"));
        flights = lastFlights = numbers.split(QLatin1Char(','));
    }
    // Only the first form.flightNumbers flights of the list are updated, each matched by its [No]
    // on the date.
    for (qsizetype i = 0; i < flights.size() && i < form.flightNumbers; ++i)
        WarnIfFailed(io.ReaderConnection.Execute(
                         QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ? AND [No] = ?"),
                         {Variant(crew), Variant(*date), Variant(flights[i])}),
                     "crew list of a flight");
    return true;
}

} // namespace

std::optional<basic::Date> CrewDate(const QString& line, int slash)
{
    // Day, month and year are read as two, two and four characters around the slash, as in
    // "05/03/2024".
    const auto day = portal::WholeNumber(Cut(line, slash - 2, 2));
    const auto month = portal::WholeNumber(Cut(line, slash + 1, 2));
    const auto year = portal::WholeNumber(Cut(line, slash + 4, 4));
    if (slash == 0 || !day || !month || !year)
        return std::nullopt;
    std::optional<basic::Date> date;
    // Under ResumeNext the date stays empty unless DateSerial completes.
    basic::ResumeNext([&] { date = basic::DateSerial(*year, *month, *day); });
    return date;
}

QString CrewText(const QString& names, const QStringList& spacedMarks)
{
    // The order of the steps matters. Entities become spaces and colons first, so that
    // "A&nbsp;B&gt;C*" ends up as "A B:C". After that, every spaced mark gets a space before it,
    // and "- " is dropped.
    QString text = names;
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.remove(QStringLiteral("</DIV"));
    text.replace(QLatin1Char('>'), QLatin1Char(':'));
    text.remove(QLatin1Char('*'));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(":"));
    for (const QString& mark : spacedMarks)
        text.replace(mark, QLatin1Char(' ') + mark);
    text.remove(QStringLiteral("- "));
    return basic::Trim(text);
}

void ReadPortalCrewLists(ReaderRows& io, const std::vector<portal::SearchLine>& lines, int lineCount,
                         const CrewListForm& form)
{
    ui().progressSetText(QString());
    ui().progressSetValue(0);
    ui().progressSetText(modSprache::Text(329));
    ui().progressSetMaximum(lineCount);
    int counter = 0;
    QStringList lastFlights;
    for (const portal::SearchLine& search : lines) {
        const bool crewLine =
            std::any_of(form.lineTests.begin(), form.lineTests.end(), [&](const MarkTest& t) { return passes(search, t); });
        if (crewLine)
            Guarded([&] { return applyCrewLine(io, search.text(), form, lastFlights); }, false);
        // The counter stops at 32767.
        counter = counter < 32767 ? counter + 1 : counter;
        ui().progressSetValue(counter);
    }
}

} // namespace quillfare::readers
