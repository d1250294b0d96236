#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace quillfare::test {

// A crew-portal schedule page as the portal saves it, one positioned DIV a
// line: the "SCHEDULE" header naming the period, a row of day-header cells
// (">Mar01"), grid rows of one cell per day under a row label at left 15
// (day columns 43 pixels wide from left 47), four "PERSONAL" lines, then the
// crew lines as given.
struct PortalPage {
    QDate first;
    int days = 1;
    // Each grid row: a label and one cell text per day ("" stands for an
    // empty cell, "&nbsp;").
    struct Row {
        QString label;
        QStringList cells;
    };
    std::vector<Row> rows;
    QStringList crewLines;
    // Lines before the header (a page title, say).
    QStringList preamble;
    // The period's header line in place of ScheduleHeader's, where the first
    // day column stands, and the header's height.
    QString header;
    int firstLeft = 47;
    int headerTop = 15;

    QString text() const;
    QByteArray bytes() const { return text().toUtf8(); }

    // A page of `columns.size()` days from `first` whose day columns read
    // `columns` from top to bottom (a column that ends early goes on with
    // empty cells); each cell of a column stands in a grid row of its own.
    static PortalPage fromColumns(const QDate& first, const std::vector<QStringList>& columns);
};

// The header line of a period, as the portal writes it.
QString ScheduleHeader(const QDate& first, const QDate& last, int top = 15);

// A day-header cell of `day` ("Mar01"), and a grid cell at `left`.
QString DayHeaderCell(const QDate& day, int left, int top = 40);
QString GridCell(const QString& text, int left, int top, int width = 43);
QString RowLabel(const QString& text, int top);

// A crew line of a day: "All" or a flight list, then the names.
QString CrewLine(const QDate& day, const QString& scope, const QString& names);

} // namespace quillfare::test
