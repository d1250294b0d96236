/*
 * Builds the text of a crew-portal schedule page out of positioned DIV lines. Each free function
 * formats one DIV with its CSS class, an absolute top and left, and sometimes a width.
 * PortalPage::text assembles these in page order: the preamble, the period header, the "Date"
 * label with the day-header cells at top 40, then the grid rows from top 60 in 20-pixel steps, the
 * four PERSONAL lines, and finally the crew lines. fromColumns turns per-day columns into the
 * row-major rows that text walks.
 */
#include "support/PortalPageBuilder.h"

#include <QLocale>

#include <algorithm>

namespace quillfare::test {

QString ScheduleHeader(const QDate& first, const QDate& last, int top)
{
    // Both dates are written as dd.MM.yyyy, and two &nbsp; stand before the last date, so the
    // header reads "SCHEDULE&nbsp;from&nbsp;dd.MM.yyyy&nbsp;to&nbsp;&nbsp;dd.MM.yyyy".
    return QStringLiteral("<DIV class=S2 style=\"position:absolute;top:%1px;left:10px;width:600px;\">"
                          "SCHEDULE&nbsp;from&nbsp;%2&nbsp;to&nbsp;&nbsp;%3</DIV>")
        .arg(top)
        .arg(first.toString(QStringLiteral("dd.MM.yyyy")), last.toString(QStringLiteral("dd.MM.yyyy")));
}

QString DayHeaderCell(const QDate& day, int left, int top)
{
    // QLocale::c() gives the English short month name whatever the system locale is, so the first
    // day of March reads "Mar01". The day is zero-padded to two digits.
    const QString month = QLocale::c().monthName(day.month(), QLocale::ShortFormat);
    return QStringLiteral("<DIV class=S3 style=\"position:absolute;top:%1px;left:%2px;width:43px;\">%3%4</DIV>")
        .arg(top)
        .arg(left)
        .arg(month)
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QString GridCell(const QString& text, int left, int top, int width)
{
    // An empty text becomes &nbsp;, which is how the portal writes an empty cell.
    return QStringLiteral("<DIV class=S8 style=\"position:absolute;top:%1px;left:%2px;width:%3px;\">%4</DIV>")
        .arg(top)
        .arg(left)
        .arg(width)
        .arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text);
}

QString RowLabel(const QString& text, int top)
{
    return QStringLiteral("<DIV class=S1 style=\"position:absolute;top:%1px;left:15px;width:30px;\">%2</DIV>")
        .arg(top)
        .arg(text);
}

QString CrewLine(const QDate& day, const QString& scope, const QString& names)
{
    // Every crew line sits at top 900 and left 15, and its date uses slashes rather than the
    // header's dots. Scope and names are joined directly after the single &nbsp;, so any separator
    // between them must come with the arguments.
    return QStringLiteral("<DIV Class=S5 style=\"position:absolute;top:900px;left:15px;\">%1&nbsp;%2%3</DIV>")
        .arg(day.toString(QStringLiteral("dd/MM/yyyy")), scope, names);
}

PortalPage PortalPage::fromColumns(const QDate& first, const std::vector<QStringList>& columns)
{
    PortalPage page;
    page.first = first;
    page.days = int(columns.size());
    // rows becomes the length of the longest column. Past a column's end, c.value(r) yields an
    // empty QString, which GridCell writes as &nbsp;. For example, columns of 3 and 1 entries give
    // 3 rows, and the second column is empty in rows 2 and 3.
    qsizetype rows = 0;
    for (const QStringList& c : columns)
        rows = std::max(rows, c.size());
    for (qsizetype r = 0; r < rows; ++r) {
        Row row;
        // A blank label, so RowLabel writes &nbsp; at left 15 for each generated row.
        row.label = QStringLiteral("&nbsp;");
        for (const QStringList& c : columns)
            row.cells << c.value(r);
        page.rows.push_back(row);
    }
    return page;
}

QString PortalPage::text() const
{
    QStringList lines = preamble;
    lines << QStringLiteral("<HTML><BODY>")
          << (header.isEmpty() ? ScheduleHeader(first, first.addDays(days - 1), headerTop) : header);
    lines << RowLabel(QStringLiteral("Date"), 40);
    for (int d = 0; d < days; ++d)
        lines << DayHeaderCell(first.addDays(d), firstLeft + 43 * d);
    int top = 60;
    for (const Row& row : rows) {
        lines << RowLabel(row.label, top);
        for (int d = 0; d < days; ++d)
            lines << GridCell(d < row.cells.size() ? row.cells[d] : QString(), firstLeft + 43 * d, top);
        top += 20;
    }
    // top is raised by 20 before each use. After two grid rows it stands at 100, so the PERSONAL
    // lines land at 120, 140, 160 and 180.
    for (const char* label : {"PERSONAL DATA", "PERSONAL NUMBER", "PERSONAL BASE", "PERSONAL CREW"})
        lines << QStringLiteral("<DIV class=S4 style=\"position:absolute;top:%1px;left:10px;\">%2</DIV>")
                     .arg(top += 20)
                     .arg(QLatin1String(label));
    lines << crewLines << QStringLiteral("</BODY></HTML>");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace quillfare::test
