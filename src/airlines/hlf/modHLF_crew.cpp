// The crew lists below the day cells: a weekday line announces one, a cell
// spanning 12 to 16 columns starts it, "--&nbsp;" ends it, on the same line
// or a later one. The n-th list stored belongs to the n-th day row.
#include "airlines/hlf/modHLF_p.h"

#include "platform/basic/Basic.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::hlf {

using basic::Left;
using basic::Trim;
using basic::Variant;
using readers::portal::SearchLine;
namespace col = roster::col;

namespace {

const QStringList kTableStarts{
    QStringLiteral("<TABLE cellSpacing=0 cellPadding=1 width="), QStringLiteral("<TABLE cellSpacing=0 cellPadding=0 width="),
    QStringLiteral("cellPadding=0 cellSpacing=0 width="),        QStringLiteral("cellPadding=1 cellSpacing=0 width="),
    QStringLiteral("cellSpacing=0 cellPadding=0 width="),        QStringLiteral("cellSpacing=0 cellPadding=1 width="),
};
const QStringList kWeekdays{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thur"),
                            QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun")};
const QStringList kListStarts{QStringLiteral("colSpan=12>"), QStringLiteral("colSpan=13>"), QStringLiteral("colSpan=14>"),
                              QStringLiteral("colSpan=15>"), QStringLiteral("colSpan=16>")};
const QString kListEnd = QStringLiteral("--&nbsp;");
const QString kNbsp = QStringLiteral("&nbsp;");

// Every occurrence removed, letter case exact.
QString without(QString text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        text.remove(QLatin1String(part), Qt::CaseSensitive);
    return text;
}

QString blanksForNbsp(const QString& text)
{
    QString out = text;
    return out.replace(kNbsp, QStringLiteral(" "), Qt::CaseSensitive);
}

// A date with dots and, after its last dot, a weekday's name.
bool isWeekdayLine(const SearchLine& t)
{
    const int lastDot = int(t.text().lastIndexOf(QLatin1Char('.'))) + 1;
    if (lastDot == 0 || t.contains(QStringLiteral("%")))
        return false;
    for (const QString& day : kWeekdays)
        if (t.find(day) > lastDot)
            return true;
    return false;
}

// A line of names between a list's first line and its end line.
void appendLine(HlfImport& io, const QString& u)
{
    io.CrewListText =
        without(io.CrewListText + QLatin1Char(' ') + u, {"</TD></TR>", "</TBODY></TABLE>", "</TD><", "-- <"});
}

void storeList(HlfImport& io, const QString& text)
{
    io.NewRow(io.CrewDate);
    // The whole list, however long: the column keeps it uncut.
    io.Set(col::Crew, Variant(text));
    io.SaveRow();
    io.CrewList = CrewListState::Idle;
    io.CrewListText.clear();
    io.CrewDayCursor.moveNext();
    if (io.CrewDayCursor.atRow())
        io.CrewDate = io.CrewDayCursor.day();
}

} // namespace

void CrewListLine(HlfImport& io, const SearchLine& t)
{
    if (t.text() == QLatin1String("<TD"))
        return;
    // A table begins: the day cells may follow again.
    if (t.containsAny(kTableStarts))
        io.CrewListMode = false;

    if (isWeekdayLine(t)) {
        io.InDayCell = false;
        io.CrewListMode = true;
        if (!io.FirstWeekdaySeen) {
            io.CrewDayCursor.moveFirst();
            if (io.CrewDayCursor.atRow())
                io.CrewDate = io.CrewDayCursor.day();
            io.FirstWeekdaySeen = true;
        }
        io.CrewList = CrewListState::Awaited;
        return;
    }

    // Later lines of a list, with "&nbsp;" read as a blank.
    const QString u = Trim(blanksForNbsp(io.RosterLine));
    switch (io.CrewList) {
    case CrewListState::Idle:
        return;
    case CrewListState::Awaited: {
        if (!t.containsAny(kListStarts))
            return;
        const QString& line = t.text();
        io.RosterLine = line.mid(line.indexOf(QLatin1Char('>')) + 1);
        const QString start = Trim(io.RosterLine);
        io.CrewListText = without(blanksForNbsp(start), {"</TD></TR>", "</TBODY></TABLE>"});
        if (SearchLine(start).contains(kListEnd))
            storeList(io, without(io.CrewListText, {"--"}));
        else
            io.CrewList = CrewListState::SecondLine;
        return;
    }
    case CrewListState::SecondLine: {
        if (const int p = t.find(kListEnd); p != 0) {
            // The names are what stands before the marker, however the page
            // spaced them; a marker with nothing before it adds nothing.
            const QString names = Trim(blanksForNbsp(Left(t.text(), p - 1)));
            if (!names.isEmpty())
                io.CrewListText = without(io.CrewListText + QLatin1Char(' ') + names, {"-- <"});
            storeList(io, io.CrewListText);
            return;
        }
        appendLine(io, u);
        io.CrewList = CrewListState::EndLine;
        return;
    }
    case CrewListState::EndLine:
        if (!t.contains(kListEnd)) {
            // Every line of a long list holds names, up to a table that
            // brings the day cells back: its lines are no crew.
            if (io.CrewListMode)
                appendLine(io, u);
            return;
        }
        storeList(io, without(io.CrewListText + QLatin1Char(' ') + u, {"</TD></TR>", "</TBODY></TABLE>", "</TD><", "--"}));
        return;
    }
}

} // namespace quillfare::airlines::hlf
