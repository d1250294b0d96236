/*
 * Renders an HlfPage as HTML lines in three parts: one header per day, then one cell per day
 * holding its items, then a crew table. The same lines are then joined either as CRLF text in
 * single bytes or as LF text in UTF-8.
 */
#include "support/HlfPageBuilder.h"

#include <QLocale>
#include <QRegularExpression>

namespace quillfare::test {

// The three fixed lines are public so that a test can also pass them as whole-line tokens.
const QString HlfPage::markerA = QStringLiteral("<TD align=middle colSpan=2>\u00B7\u00B7\u00B7</TD></TR>");
const QString HlfPage::endOfDay = QStringLiteral("<TD colSpan=2>&nbsp;</TD></TR></TBODY></TABLE></TD>");
const QString HlfPage::cellStart = QStringLiteral("<TD vAlign=top height=340>");

namespace {

QString english(const QDate& date, const char* format)
{
    return QLocale(QLocale::English).toString(date, QString::fromLatin1(format));
}

} // namespace

QString HlfPage::tokenLine(const QString& token)
{
    // A token that begins with "<" is taken as a whole line and written unchanged.
    if (token.startsWith(QLatin1Char('<')))
        return token;
    // Matches three characters: a 3 or a 7, then a digit or a capital letter, then a digit. "737"
    // and "7X8" match, while "A320" and "3200" do not.
    static const QRegularExpression type(QStringLiteral("^[37][0-9A-Z][0-9]$"));
    if (type.match(token).hasMatch())
        return QStringLiteral("<TD align=right>%1&nbsp;</TD>").arg(token);
    return QStringLiteral("<TD>&nbsp;%1&nbsp;</TD>").arg(token);
}

QString HlfPage::headerLine(const QDate& date)
{
    // The day number has no leading zero, and the weekday and month names are English whatever the
    // system locale is.
    return QStringLiteral("<TD>%1&nbsp;%2<BR>>%3&nbsp;%4</TD>")
        .arg(english(date, "ddd"), QString::number(date.day()), english(date, "MMM"), QString::number(date.year()));
}

QString HlfPage::weekdayLine(const QDate& date)
{
    // The date is zero-padded here, unlike in the header line.
    return QStringLiteral("<TD><B>%1&nbsp;%2</B></TD></TR>").arg(date.toString(QStringLiteral("dd.MM.yyyy")),
                                                                english(date, "dddd"));
}

QStringList HlfPage::lines() const
{
    QStringList out{QStringLiteral("<HTML><HEAD><TITLE>Dienstplan</TITLE></HEAD><BODY>"),
                    QStringLiteral("<TABLE cellSpacing=0 cellPadding=0 width=\"100%\" border=1>"),
                    QStringLiteral("<TBODY>"), QStringLiteral("<TR>")};
    // The headers are written in the same order as the day cells below, so column n belongs to
    // days[n].
    for (const Day& day : days)
        out << headerLine(day.date);
    out << QStringLiteral("</TR>") << QStringLiteral("<TR>");
    for (const Day& day : days) {
        out << cellStart << QStringLiteral("<TABLE cellSpacing=0 cellPadding=1 width=\"100%\">")
            << QStringLiteral("<TBODY>");
        for (const QStringList& item : day.items) {
            out << QStringLiteral("<TR>");
            for (const QString& token : item)
                out << tokenLine(token);
            // An item that names its own closing row ends there.
            if (!item.isEmpty() && item.back().contains(QStringLiteral("\u00B7\u00B7\u00B7")))
                continue;
            // This closes the item's row and opens the next one with marker A.
            out << QStringLiteral("</TR>") << QStringLiteral("<TR>") << markerA;
        }
        // Each day cell ends with a row holding the end-of-day line, which also closes that day's
        // inner table.
        out << QStringLiteral("<TR>") << endOfDay;
    }
    out << QStringLiteral("</TR></TBODY></TABLE>") << QStringLiteral("<BR>")
        << QStringLiteral("<TABLE cellSpacing=0 cellPadding=0 width=\"100%\">") << QStringLiteral("<TBODY>");
    for (const Day& day : days) {
        // A day with no crew list gets no weekday line either.
        if (day.crew.isEmpty())
            continue;
        // The list's first line, and its second, which ends it.
        const qsizetype split = day.crew.lastIndexOf(QStringLiteral(", "));
        // For "A, B, C" the last ", " is at index 4, so first is "A, B," (keeping the comma) and
        // second is "C". With no ", " the whole list is first, and the second line is just the
        // closing text.
        const QString first = split < 0 ? day.crew : day.crew.left(split + 1);
        const QString second = split < 0 ? QString() : day.crew.mid(split + 2);
        out << QStringLiteral("<TR>") << weekdayLine(day.date) << QStringLiteral("<TR>")
            << QStringLiteral("<TD colSpan=14>") + first
            << second + QStringLiteral("&nbsp;--&nbsp;</TD></TR>");
    }
    out << QStringLiteral("</TBODY></TABLE></BODY></HTML>");
    return out;
}

QByteArray HlfPage::bytes() const
{
    // Every line ends in CRLF, including the last.
    const QString text = lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(c.unicode() < 256 ? char(c.unicode()) : '?');
    return out;
}

QByteArray HlfPage::utf8() const
{
    // Lines end in LF only, and the last one too.
    return (lines().join(QStringLiteral("\n")) + QStringLiteral("\n")).toUtf8();
}

} // namespace quillfare::test
