/*
 * Basic's string functions over QString, translating 1-based positions to QString's 0-based ones.
 * The checks requireStart and requireNonNegative raise InvalidProcedureCall before any text is
 * touched. Searches in InStr and Replace take their case handling from Compare via sensitivity.
 */
#include "platform/basic/Strings.h"

#include "platform/basic/BasicError.h"

namespace quillfare::basic {

namespace {
void requireNonNegative(int n, const char* function)
{
    if (n < 0)
        throw BasicError(BasicError::InvalidProcedureCall,
                         QStringLiteral("%1: negative length %2").arg(QLatin1String(function)).arg(n));
}

void requireStart(int start, const char* function)
{
    if (start < 1)
        throw BasicError(BasicError::InvalidProcedureCall,
                         QStringLiteral("%1: start %2 below 1").arg(QLatin1String(function)).arg(start));
}

Qt::CaseSensitivity sensitivity(Compare c)
{
    return c == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}
} // namespace

QString Mid(const QString& s, int start)
{
    requireStart(start, "Mid");
    // A start past the end gives an empty text; mid cuts a length reaching past the end.
    return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length)
{
    requireStart(start, "Mid");
    requireNonNegative(length, "Mid");
    return start > s.size() ? QString() : s.mid(start - 1, length);
}

QString Left(const QString& s, int n)
{
    requireNonNegative(n, "Left");
    return s.left(n);
}

QString Right(const QString& s, int n)
{
    requireNonNegative(n, "Right");
    return s.right(n);
}

int Len(const QString& s)
{
    return int(s.size());
}

int InStr(const QString& s, const QString& find)
{
    return InStr(1, s, find);
}

int InStr(int start, const QString& s, const QString& find, Compare compare)
{
    requireStart(start, "InStr");
    // This test comes before the empty-find case, so an empty find past the end gives 0, not
    // start.
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    // indexOf gives -1 for no match, which becomes 0. For InStr(3, "abcabc", "a") it searches from
    // index 2, finds index 3, and returns 4.
    return int(s.indexOf(find, start - 1, sensitivity(compare))) + 1;
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString UCase(const QString& s)
{
    return s.toUpper();
}

QString LCase(const QString& s)
{
    return s.toLower();
}

QString Replace(const QString& s, const QString& find, const QString& with, int start, int count,
                Compare compare)
{
    requireStart(start, "Replace");
    // Only -1 means all; any other negative count is an error.
    if (count < -1)
        throw BasicError(BasicError::InvalidProcedureCall, QStringLiteral("Replace: count %1").arg(count));
    if (start > s.size())
        return QString();
    QString rest = s.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return rest;
    QString out;
    qsizetype from = 0;
    int done = 0;
    while (count == -1 || done < count) {
        const qsizetype at = rest.indexOf(find, from, sensitivity(compare));
        if (at < 0)
            break;
        out += QStringView(rest).mid(from, at - from);
        out += with;
        // The search resumes after the replaced text, so matches never overlap: "aaa" with find
        // "aa" replaces once.
        from = at + find.size();
        ++done;
    }
    out += QStringView(rest).mid(from);
    return out;
}

QString Space(int n)
{
    requireNonNegative(n, "Space");
    return QString(n, u' ');
}

QString String(int n, QChar c)
{
    requireNonNegative(n, "String");
    return QString(n, c);
}

QString String(int n, const QString& c)
{
    // An empty text has no first character to repeat, so it raises InvalidProcedureCall.
    if (c.isEmpty())
        throw BasicError(BasicError::InvalidProcedureCall, QStringLiteral("String: empty character"));
    return String(n, c.at(0));
}

} // namespace quillfare::basic
