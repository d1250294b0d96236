#include "platform/pim/CalendarDateText.h"

#include <QRegularExpression>

#include <optional>

#include "platform/basic/DateTime.h"

namespace quillfare::pim {
namespace {

// The program's one short date form (and its test hook) lives in the Basic
// layer; the calendar writes and reads exactly that form.
QLocale shortDateLocale()
{
    return basic::ShortDateLocale();
}

// Rewrites the locale's short date format field by field: a two-digit year
// becomes four digits; for reading, "dd" and "MM" also accept one digit.
QString adaptFormat(const QString& format, bool forReading)
{
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') { // quoted literal, copied as it stands
            qsizetype j = format.indexOf(u'\'', i + 1);
            j = j < 0 ? format.size() : j + 1;
            out += format.mid(i, j - i);
            i = j;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (c == u'y')
            out += QStringLiteral("yyyy");
        else if (forReading && (c == u'd' || c == u'M') && run == 2)
            out += c;
        else
            out += format.mid(i, run);
        i += run;
    }
    return out;
}

} // namespace

QString ShortDateText(const QDate& date)
{
    return basic::ShortDateFormat(date);
}

QDate ParseShortDateText(const QString& text)
{
    const QLocale locale = shortDateLocale();
    const QString format = adaptFormat(locale.dateFormat(QLocale::ShortFormat), true);
    const QString trimmed = text.trimmed();
    // A year of fewer than four digits would read as a year of the first century.
    static const QRegularExpression fourDigitYear(QStringLiteral(R"((?<!\d)\d{4}(?!\d))"));
    if (!fourDigitYear.match(trimmed).hasMatch())
        return {};
    return locale.toDate(trimmed, format);
}

void setShortDateLocaleOverride(const QLocale& locale)
{
    basic::setShortDateLocale(locale);
}

void clearShortDateLocaleOverride()
{
    basic::resetShortDateLocale();
}

} // namespace quillfare::pim
