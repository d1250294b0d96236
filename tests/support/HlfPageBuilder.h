#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace quillfare::test {

// A Hapag-Lloyd Flug roster page as the portal saves it: a table whose first
// row holds the day headers ("Thu&nbsp;20<BR>>Dec&nbsp;2007"), whose second
// row holds one day cell per day (one token a line, each item closed by a
// row of three middle dots, the cell by its end-of-day line), then a crew
// table: per day a weekday line ("20.12.2007&nbsp;Thursday") and the day's
// crew list over two lines, the second from its last ", " on.
struct HlfPage {
    struct Day {
        QDate date;
        // Each item: its tokens, or whole lines where a token is given as
        // one (a string beginning with "<"); an item whose last line is a
        // row of middle dots ends there, any other at marker A.
        std::vector<QStringList> items;
        QString crew; // empty: no list for this day
    };
    std::vector<Day> days;

    QStringList lines() const;
    // In code page 1252, the dots as byte 0xB7; or in UTF-8.
    QByteArray bytes() const;
    QByteArray utf8() const;

    // The line of one token: an aircraft type ("737", "320", "7X8") in a
    // right-aligned cell, anything else between two "&nbsp;".
    static QString tokenLine(const QString& token);
    static QString headerLine(const QDate& date);
    static QString weekdayLine(const QDate& date);
    static const QString markerA;
    static const QString endOfDay;
    static const QString cellStart;
};

} // namespace quillfare::test
