#pragma once

#include <QString>

// Basic's string functions on QString. Positions are 1-based; lengths and
// positions out of range behave as in Basic: a substring that reaches past the
// end is cut there, one that starts past the end is empty, and a start
// below 1 or a negative length raises BasicError (InvalidProcedureCall).
namespace quillfare::basic {

enum Compare {
    vbBinaryCompare = 0, // exact, case included
    vbTextCompare = 1,   // case-blind
};

// Up to `length` characters from position `start`; without a length, the
// rest of the text.
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);

// The first / last n characters (the whole text when it is shorter).
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);

int Len(const QString& s);

// Position of the first `find` at or after `start` (1-based), 0 when there is
// none. An empty `find` is found at `start` while `start` lies within `s`.
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find, Compare compare = vbBinaryCompare);

// Blanks only: tabs, carriage returns and other white space stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString UCase(const QString& s);
QString LCase(const QString& s);

// Replaces up to `count` occurrences (-1: all) of `find`, searching from
// `start`. As in Basic, the result begins at `start`: the characters before
// it are dropped. An empty `find` leaves the text as it is.
QString Replace(const QString& s, const QString& find, const QString& with, int start = 1,
                int count = -1, Compare compare = vbBinaryCompare);

// n blanks; n copies of a character (of the first character of a text).
QString Space(int n);
QString String(int n, QChar c);
QString String(int n, const QString& c);

} // namespace quillfare::basic
