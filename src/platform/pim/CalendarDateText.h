#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The system short date form as the calendar layer reads and writes it: the
// system locale's short date format with the year widened to four digits
// (de_DE "01.03.2008", en_US "3/1/2008"). Filters carry their dates in this
// form. Kept here until the program-wide formatter takes over.
namespace quillfare::pim {

QString ShortDateText(const QDate& date);

// Reads a date in the short date form; day and month may have one or two
// digits, the year must have four. Invalid QDate when the text is no such date.
QDate ParseShortDateText(const QString& text);

// Test hook: the locale used in place of the system's, until cleared.
void setShortDateLocaleOverride(const QLocale& locale);
void clearShortDateLocaleOverride();

} // namespace quillfare::pim
