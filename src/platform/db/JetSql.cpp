/*
 * Turns a Jet SQL statement into SQLite SQL by splitting it into tokens, rewriting the token list
 * and printing it back. tokenize reads quoted texts and names, numbers and #date# literals, which
 * become serials, and refuses unknown characters and a second statement. TranslateJetSql sends
 * CREATE TABLE through translateCreateTable for its column types. Every other statement has
 * DELETE's "*" dropped and goes through translateExpressions, which replaces True and False,
 * refuses unshared functions and SQLite-only operators, and hands off to translateJoins for "&". A
 * last scan sets the compound and grouping flags and, for a plain SELECT, builds the keyed form
 * with _rowid_ first.
 */
#include "platform/db/JetSql.h"

#include "platform/basic/Date.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <vector>

namespace quillfare::db {

namespace {

// A lexical unit of a Jet statement; every rewrite in the translation works on a vector of these,
// never on raw text, and emit turns it back into text.
struct Token {
    enum class Type { Word, Name, Text, Number, Param, Punct };
    Type type;
    QString text; // Word/Number/Punct as written; Name and Text without quotes

    // Matches a Word regardless of case, so callers pass the upper-case spelling: isWord("SELECT")
    // is true for "select" and "Select".
    bool isWord(const char* upper) const
    {
        return type == Type::Word && text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(const char* p) const { return type == Type::Punct && text == QLatin1String(p); }
};

using Tokens = std::vector<Token>;

// Every translation error carries the whole Jet statement after the reason, e.g. "unterminated '
// in: SELECT 'a".
Status fail(const QString& why, const QString& jet)
{
    return Status::failure(QStringLiteral("%1 in: %2").arg(why, jet));
}

// Whole values below 1e15 in size print as integers, so a literal for midnight comes out as a
// plain integer; anything else prints with 17 significant digits, enough for the double to read
// back unchanged.
QString numberLiteral(double v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 17);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Scans left to right, one token per step with i always moving forward; any character no branch
// accepts fails the whole statement instead of being passed on to SQLite.
Result<Tokens> tokenize(const QString& s)
{
    Tokens out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto quoted = [&](QChar close, Token::Type type) -> Result<Token> {
        // i is on the opening mark; a doubled closing mark stands for itself,
        // except in [names], where Jet has no escape.
        QString text;
        ++i;
        while (i < n) {
            if (s[i] == close) {
                // Example: 'it''s' yields the text it's; in [a]]b] the name ends at the first ],
                // and the second ] then fails as an unexpected character.
                if (type != Token::Type::Name && i + 1 < n && s[i + 1] == close) {
                    text += close;
                    i += 2;
                    continue;
                }
                ++i;
                return Token{type, text};
            }
            text += s[i++];
        }
        return fail(QStringLiteral("unterminated %1").arg(close), s);
    };

    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            auto t = quoted(c, Token::Type::Text);
            if (!t)
                return t.status();
            out.push_back(t.value());
        } else if (c == u'[') {
            auto t = quoted(u']', Token::Type::Name);
            if (!t)
                return t.status();
            // "[]" is refused here, so every Name token that emit quotes has at least one
            // character.
            if (t.value().text.isEmpty())
                return fail(QStringLiteral("empty [name]"), s);
            out.push_back(t.value());
        } else if (c == u'#') {
            // A date literal ends at the next #; its inner text goes to ParseJetDateLiteral, and
            // the statement carries the resulting serial as a plain Number token.
            const qsizetype end = s.indexOf(u'#', i + 1);
            if (end < 0)
                return fail(QStringLiteral("unterminated date literal"), s);
            auto serial = ParseJetDateLiteral(s.mid(i + 1, end - i - 1));
            if (!serial)
                return fail(serial.error(), s);
            out.push_back({Token::Type::Number, numberLiteral(serial.value())});
            i = end + 1;
        } else if (isAsciiDigit(c) || (c == u'.' && i + 1 < n && isAsciiDigit(s[i + 1]))) {
            // ASCII digits only, as the pattern's \d reads them: another
            // script's digit would match nothing and never move on.
            static const QRegularExpression number(QStringLiteral("\\d*(\\.\\d*)?([eE][+-]?\\d+)?"));
            const auto m = number.match(s, i, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
            // The pattern takes the longest number form at i: "12", "1.5", ".5", "3." and "2e10"
            // each stay one token, while "1e" matches only "1".
            out.push_back({Token::Type::Number, m.captured(0)});
            i += m.capturedLength(0);
            // A letter or underscore right after the number, as in "12abc" or "1e", fails instead
            // of becoming a Number followed by a Word.
            if (i < n && (s[i].isLetter() || s[i] == u'_'))
                return fail(QStringLiteral("malformed number"), s);
        } else if (c.isLetter() || c == u'_') {
            // Words start with a letter or underscore and go on over letters, digits and
            // underscores of any script; keywords, function names and bare column names all arrive
            // as Word tokens.
            qsizetype j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            out.push_back({Token::Type::Word, s.mid(i, j - i)});
            i = j;
        } else if (c == u'?') {
            out.push_back({Token::Type::Param, QStringLiteral("?")});
            ++i;
        } else {
            // Two-character operators are tried first so that "<>" stays one token instead of "<"
            // then ">"; "!=" is not among them and fails on "!".
            static const QStringList twoChar{QStringLiteral("<>"), QStringLiteral("<="),
                                             QStringLiteral(">=")};
            const QString two = s.mid(i, 2);
            if (twoChar.contains(two)) {
                out.push_back({Token::Type::Punct, two});
                i += 2;
            } else if (QStringLiteral("=<>(),;*+-/&.").contains(c)) {
                out.push_back({Token::Type::Punct, QString(c)});
                ++i;
            } else {
                return fail(QStringLiteral("unexpected character '%1'").arg(c), s);
            }
        }
    }
    // Trailing semicolons end the statement; anything after one is a second
    // statement, which is never run.
    while (!out.empty() && out.back().isPunct(";"))
        out.pop_back();
    for (const Token& t : out)
        if (t.isPunct(";"))
            return fail(QStringLiteral("more than one statement"), s);
    return out;
}

// Tokens are joined with single spaces; a Name is re-quoted with double quotes, SQLite's
// identifier quote, and a Text with single quotes, its string quote, doubling any quote inside.
// Example: [Order Date] = "it's" becomes "Order Date" = 'it''s'.
QString emit(const Tokens& tokens)
{
    QString sql;
    for (const Token& t : tokens) {
        if (!sql.isEmpty())
            sql += u' ';
        switch (t.type) {
        case Token::Type::Name:
            sql += u'"' + QString(t.text).replace(u'"', QStringLiteral("\"\"")) + u'"';
            break;
        case Token::Type::Text:
            sql += u'\'' + QString(t.text).replace(u'\'', QStringLiteral("''")) + u'\'';
            break;
        default:
            sql += t.text;
        }
    }
    return sql;
}

// Index of the parenthesis that matches the one at `open` (either direction).
qsizetype matching(const Tokens& t, qsizetype open)
{
    // The direction comes from the token at open: "(" searches forward, ")" backward. The result
    // is -1 when the scan leaves the tokens before the depth returns to zero, i.e. the parentheses
    // are unbalanced.
    const bool forward = t[open].isPunct("(");
    int depth = 0;
    for (qsizetype i = open; i >= 0 && i < qsizetype(t.size()); i += forward ? 1 : -1) {
        if (t[i].isPunct("("))
            depth += forward ? 1 : -1;
        else if (t[i].isPunct(")"))
            depth += forward ? -1 : 1;
        if (depth == 0)
            return i;
    }
    return -1;
}

// Words that may stand before "(" without being a function call.
bool isKeyword(const Token& t)
{
    // Words such as IN, VALUES, EXISTS or AND before "(" must not be taken for function names,
    // both by the function check and when operandStart decides whether a word belongs to a
    // parenthesised operand; compared in upper case.
    static const QSet<QString> words{
        QStringLiteral("AND"),    QStringLiteral("OR"),       QStringLiteral("NOT"),
        QStringLiteral("IN"),     QStringLiteral("VALUES"),   QStringLiteral("EXISTS"),
        QStringLiteral("ON"),     QStringLiteral("WHERE"),    QStringLiteral("SELECT"),
        QStringLiteral("AS"),     QStringLiteral("BETWEEN"),  QStringLiteral("LIKE"),
        QStringLiteral("IS"),     QStringLiteral("FROM"),     QStringLiteral("HAVING"),
        QStringLiteral("BY"),     QStringLiteral("THEN"),     QStringLiteral("ELSE"),
        QStringLiteral("WHEN"),   QStringLiteral("CASE"),     QStringLiteral("UNION"),
        QStringLiteral("ALL"),    QStringLiteral("DISTINCT"), QStringLiteral("SET"),
        QStringLiteral("INTO"),   QStringLiteral("TABLE"),    QStringLiteral("JOIN"),
        QStringLiteral("USING"),  QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT")};
    return t.type == Token::Type::Word && words.contains(t.text.toUpper());
}

// Functions that mean the same in Jet and SQLite. Every other call is refused:
// SQLite has namesakes of Jet's functions (date, time, format, instr, round)
// that would quietly give other answers.
bool isSharedFunction(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("COUNT"), QStringLiteral("SUM"),
                                     QStringLiteral("MIN"),   QStringLiteral("MAX"),
                                     QStringLiteral("AVG"),   QStringLiteral("ABS")};
    // Compared in upper case, so "count" and "Count" pass too.
    return names.contains(name.toUpper());
}

// SQLite's operators that Jet lacks; each calls a function of SQLite's own
// (glob, regexp, match, and like with an escape character, whose wildcards are
// SQLite's, not Jet's).
bool isSqliteOperator(const Token& t)
{
    return t.isWord("GLOB") || t.isWord("REGEXP") || t.isWord("MATCH") || t.isWord("ESCAPE");
}

// The extent [first, last] of the simple operand that ends at `last`.
qsizetype operandStart(const Tokens& t, qsizetype last)
{
    // Walks back from last: a ")" takes in its group and a function name just before it, other
    // punctuation means no operand, and any other token stands alone; then a chain of ". name"
    // before it is taken in. Example: in "t . [c] & x" with last on [c], the result is t's index.
    // An unbalanced ")" gives -1 through matching.
    if (last < 0)
        return -1;
    qsizetype first = last;
    if (t[last].isPunct(")")) {
        first = matching(t, last);
        if (first > 0 && t[first - 1].type == Token::Type::Word && !isKeyword(t[first - 1]))
            --first;
    } else if (t[last].type == Token::Type::Punct) {
        return -1;
    }
    // qualified name: table.column
    while (first >= 2 && t[first - 1].isPunct(".") &&
           (t[first - 2].type == Token::Type::Word || t[first - 2].type == Token::Type::Name))
        first -= 2;
    return first;
}

// The forward mirror of operandStart: "(" runs to its match, a word before "(" is a call up to its
// ")", other punctuation is no operand, and a name extends over any ". name" after it. -1 past the
// last token, e.g. after a trailing "&", or when a parenthesis has no match.
qsizetype operandEnd(const Tokens& t, qsizetype first)
{
    const qsizetype n = t.size();
    if (first >= n)
        return -1;
    qsizetype last = first;
    if (t[first].isPunct("(")) {
        last = matching(t, first);
    } else if (t[first].type == Token::Type::Punct) {
        return -1;
    } else if (t[first].type == Token::Type::Word && first + 1 < n && t[first + 1].isPunct("(")) {
        last = matching(t, first + 1);
    } else {
        while (last + 2 < n && t[last + 1].isPunct(".") &&
               (t[last + 2].type == Token::Type::Word || t[last + 2].type == Token::Type::Name))
            last += 2;
    }
    return last;
}

bool isArithmetic(const Token& t)
{
    // MOD is a word in Jet, so it is checked next to the symbol operators as well.
    return t.isPunct("+") || t.isPunct("-") || t.isPunct("*") || t.isPunct("/") || t.isWord("MOD");
}

// a & b & c  ->  jet_concat(a, b, c): Jet's join, where Null counts as "".
Status translateJoins(Tokens& t, const QString& jet)
{
    // Each "&" starts a run: the operand before it, then one operand after each directly following
    // "&", so "a & b & c" becomes one call with three arguments rather than nested calls.
    for (qsizetype i = 0; i < qsizetype(t.size()); ++i) {
        if (!t[i].isPunct("&"))
            continue;
        const qsizetype first = operandStart(t, i - 1);
        if (first < 0)
            return fail(QStringLiteral("'&' without a simple operand before it"), jet);
        std::vector<Tokens> operands{Tokens(t.begin() + first, t.begin() + i)};
        qsizetype pos = i;
        while (pos < qsizetype(t.size()) && t[pos].isPunct("&")) {
            const qsizetype last = operandEnd(t, pos + 1);
            if (last < 0)
                return fail(QStringLiteral("'&' without a simple operand after it"), jet);
            operands.emplace_back(t.begin() + pos + 1, t.begin() + last + 1);
            pos = last + 1;
        }
        // Jet joins after arithmetic; a mix needs a real expression parser.
        if ((first > 0 && isArithmetic(t[first - 1])) ||
            (pos < qsizetype(t.size()) && isArithmetic(t[pos])))
            return fail(QStringLiteral("'&' next to arithmetic cannot be translated"), jet);
        Tokens call{{Token::Type::Word, QStringLiteral("jet_concat")},
                    {Token::Type::Punct, QStringLiteral("(")}};
        for (size_t k = 0; k < operands.size(); ++k) {
            if (k)
                call.push_back({Token::Type::Punct, QStringLiteral(",")});
            call.insert(call.end(), operands[k].begin(), operands[k].end());
        }
        call.push_back({Token::Type::Punct, QStringLiteral(")")});
        // The tokens from the first operand through the last are replaced by the call. Example: "x
        // = a & [b]" becomes "x = jet_concat ( a , [b] )".
        t.erase(t.begin() + first, t.begin() + pos);
        t.insert(t.begin() + first, call.begin(), call.end());
        // i lands on the call's closing parenthesis, and the loop's ++i steps past it.
        i = first + qsizetype(call.size()) - 1;
    }
    return {};
}

Status translateExpressions(Tokens& t, const QString& jet)
{
    for (qsizetype i = 0; i < qsizetype(t.size()); ++i) {
        Token& tok = t[i];
        // TRUE and FALSE become the numbers Jet stores for them, -1 and 0.
        if (tok.isWord("TRUE"))
            tok = {Token::Type::Number, QStringLiteral("-1")};
        else if (tok.isWord("FALSE"))
            tok = {Token::Type::Number, QStringLiteral("0")};
        else if (isSqliteOperator(tok))
            return fail(QStringLiteral("operator %1 cannot be translated").arg(tok.text), jet);
        // A [bracketed] name before "(" is a call too, as SQLite reads it.
        else if ((tok.type == Token::Type::Word || tok.type == Token::Type::Name) && i + 1 < qsizetype(t.size()) &&
                 t[i + 1].isPunct("(") && !isKeyword(tok) &&
                 !(i > 0 && isKeyword(t[i - 1]) && (t[i - 1].isWord("INTO") || t[i - 1].isWord("TABLE")))) {
            // A call is a Word or Name before "(" that is no keyword and not the table name after
            // INTO or TABLE, as in "INSERT INTO Orders (Id)". Any call outside the shared list
            // fails the statement.
            if (!isSharedFunction(tok.text))
                return fail(QStringLiteral("function %1 cannot be translated").arg(tok.text), jet);
        }
    }
    // Joins are rewritten only after the function check, because the jet_concat calls they produce
    // are not in the shared list and would be refused.
    return translateJoins(t, jet);
}

// CREATE TABLE name ( column type [(n)] [constraints], ... )
Status translateCreateTable(Tokens& t, const QString& jet)
{
    // The first "(" must open the column list and close at the statement's last token; "CREATE
    // TABLE t" or anything after the list fails.
    qsizetype open = -1;
    for (qsizetype i = 0; i < qsizetype(t.size()); ++i)
        if (t[i].isPunct("(")) {
            open = i;
            break;
        }
    if (open < 0 || matching(t, open) != qsizetype(t.size()) - 1)
        return fail(QStringLiteral("CREATE TABLE without a column list"), jet);

    Tokens out(t.begin(), t.begin() + open + 1);
    qsizetype i = open + 1;
    const qsizetype close = qsizetype(t.size()) - 1;
    // Each pass handles one definition between top-level commas; nested parentheses, such as a
    // width or a constraint's column list, are skipped whole so their commas do not split it.
    while (i < close) {
        // one column definition, up to the next comma at this level
        qsizetype end = i;
        while (end < close && !t[end].isPunct(",")) {
            if (t[end].isPunct("("))
                end = matching(t, end);
            ++end;
        }
        const Token& first = t[i];
        // Table-level constraints are copied unchanged.
        if (first.isWord("CONSTRAINT") || first.isWord("PRIMARY") || first.isWord("UNIQUE")) {
            out.insert(out.end(), t.begin() + i, t.begin() + end);
        } else {
            // A column needs a type word right after its name; a bracketed type or a name alone
            // fails.
            if (i + 1 >= end || t[i + 1].type != Token::Type::Word)
                return fail(QStringLiteral("column %1 without a type").arg(first.text), jet);
            auto type = TranslateJetType(t[i + 1].text);
            if (!type)
                return fail(type.error(), jet);
            out.push_back(first);
            // Example: "Name TEXT (50) NOT NULL" becomes "Name TEXT COLLATE NOCASE NOT NULL": type
            // replaced, width dropped, the rest kept. The translated type is one token with spaces
            // in it, which emit prints as it is.
            out.push_back({Token::Type::Word, type.value()});
            qsizetype rest = i + 2;
            if (rest < end && t[rest].isPunct("(")) // a width: text columns keep the whole text
                rest = matching(t, rest) + 1;
            out.insert(out.end(), t.begin() + rest, t.begin() + end);
        }
        // The separating comma is kept; after the last definition end equals close and no comma is
        // pushed.
        if (end < close)
            out.push_back(t[end]);
        i = end + 1;
    }
    out.push_back(t[close]);
    t = std::move(out);
    return {};
}

} // namespace

// Lookup is case-blind through the upper-case copy; each group maps to one SQLite type name, and
// CURRENCY is stored as REAL like the floating types.
Result<QString> TranslateJetType(const QString& jetType)
{
    const QString u = jetType.toUpper();
    static const QSet<QString> integers{QStringLiteral("LONG"),  QStringLiteral("INTEGER"),
                                        QStringLiteral("INT"),   QStringLiteral("SHORT"),
                                        QStringLiteral("SMALLINT"), QStringLiteral("BYTE")};
    static const QSet<QString> reals{QStringLiteral("DOUBLE"), QStringLiteral("SINGLE"),
                                     QStringLiteral("FLOAT"), QStringLiteral("REAL"),
                                     QStringLiteral("CURRENCY")};
    static const QSet<QString> texts{QStringLiteral("TEXT"), QStringLiteral("CHAR"),
                                     QStringLiteral("VARCHAR"), QStringLiteral("MEMO"),
                                     QStringLiteral("LONGTEXT")};
    static const QSet<QString> booleans{QStringLiteral("YESNO"), QStringLiteral("BIT"),
                                        QStringLiteral("LOGICAL"), QStringLiteral("BOOLEAN")};
    if (integers.contains(u))
        return QStringLiteral("INTEGER");
    if (reals.contains(u))
        return QStringLiteral("REAL");
    // Serials as REAL, so they compare and sort as numbers; the type name
    // keeps saying "date" for the values read back.
    if (u == QLatin1String("DATETIME") || u == QLatin1String("DATE") || u == QLatin1String("TIME"))
        return QStringLiteral("DATETIME REAL");
    if (texts.contains(u))
        return QStringLiteral("TEXT COLLATE NOCASE");
    if (booleans.contains(u))
        return QStringLiteral("BOOLEAN");
    return Status::failure(QStringLiteral("column type %1 cannot be translated").arg(jetType));
}

Result<double> ParseJetDateLiteral(const QString& text)
{
    // Hour, minutes, optional seconds and optional AM/PM; in the date patterns these are capture
    // groups 4 to 7, in timeOnly groups 1 to 4, which timeAt records.
    static const QString time = QStringLiteral("(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:\\s*([AaPp][Mm]))?");
    static const QRegularExpression monthFirst(
        QStringLiteral("^\\s*(\\d{1,2})[-/](\\d{1,2})[-/](\\d{2}|\\d{4})(?:\\s+%1)?\\s*$").arg(time));
    static const QRegularExpression yearFirst(
        QStringLiteral("^\\s*(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:\\s+%1)?\\s*$").arg(time));
    static const QRegularExpression timeOnly(QStringLiteral("^\\s*%1\\s*$").arg(time));

    const auto bad = [&] {
        return Status::failure(QStringLiteral("date literal #%1# cannot be read").arg(text));
    };
    // A time alone is laid on the default date, 30 December 1899, and read from timeOnly's first
    // group.
    int year = 1899, month = 12, day = 30, timeAt = 1;
    QRegularExpressionMatch m;
    if ((m = monthFirst.match(text)).hasMatch()) {
        month = m.captured(1).toInt();
        day = m.captured(2).toInt();
        year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += 2000; // two-digit years are this century's
        timeAt = 4;
    } else if ((m = yearFirst.match(text)).hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        timeAt = 4;
    } else if (!(m = timeOnly.match(text)).hasMatch()) {
        return bad();
    }
    // QDate checks the calendar, so 2/30/2020 or month 13 fail here instead of rolling over.
    const QDate date(year, month, day);
    if (!date.isValid())
        return bad();
    double serial = basic::ToDate(date).serial;
    // True only when the text had a time; missing seconds are an empty capture, which toInt reads
    // as 0.
    if (m.hasCaptured(timeAt)) {
        int h = m.captured(timeAt).toInt();
        const int min = m.captured(timeAt + 1).toInt();
        const int sec = m.captured(timeAt + 2).toInt();
        const QString ampm = m.captured(timeAt + 3).toUpper();
        if (!ampm.isEmpty()) {
            if (h < 1 || h > 12)
                return bad();
            // With AM/PM the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12, 6 PM becomes
            // 18.
            h = (h % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
        }
        if (h > 23 || min > 59 || sec > 59)
            return bad();
        // The time is a fraction of a day added to the date's serial: 6:00 PM adds 64800 / 86400 =
        // 0.75.
        serial += (h * 3600 + min * 60 + sec) / 86400.0;
    }
    return serial;
}

Result<SqlTranslation> TranslateJetSql(const QString& jet)
{
    auto tokenized = tokenize(jet);
    if (!tokenized)
        return tokenized.status();
    Tokens t = tokenized.value();
    // A statement of only semicolons is empty here, since tokenize drops trailing ones.
    if (t.empty())
        return Status::failure(QStringLiteral("empty statement"));

    SqlTranslation out;
    if (t[0].isWord("CREATE") && t.size() > 1 && t[1].isWord("TABLE")) {
        out.kind = SqlTranslation::Kind::CreateTable;
        if (Status s = translateCreateTable(t, jet); !s)
            return s;
        out.sql = emit(t);
        return out;
    }

    if (t[0].isWord("DELETE")) {
        // DELETE * FROM t, DELETE t.* FROM t
        if (t.size() > 1 && t[1].isPunct("*"))
            t.erase(t.begin() + 1);
        else if (t.size() > 3 && t[2].isPunct(".") && t[3].isPunct("*"))
            t.erase(t.begin() + 1, t.begin() + 4);
    }
    if (Status s = translateExpressions(t, jet); !s)
        return s;

    bool orderBy = false;
    int depth = 0;
    // UNION, INTERSECT and EXCEPT mark the statement at any depth, GROUP and ORDER only outside
    // parentheses, so a subquery's GROUP BY or ORDER BY does not mark the outer statement.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].isPunct("("))
            ++depth;
        else if (t[i].isPunct(")"))
            --depth;
        else if (t[i].isWord("UNION") || t[i].isWord("INTERSECT") || t[i].isWord("EXCEPT"))
            out.compound = true;
        else if (depth == 0 && t[i].isWord("GROUP"))
            out.distinct = true;
        else if (depth == 0 && t[i].isWord("ORDER"))
            orderBy = true;
    }
    // out.sql is emitted before any key is added, so the translated statement itself never carries
    // _rowid_.
    out.sql = emit(t);
    if (t[0].isWord("SELECT")) {
        out.kind = SqlTranslation::Kind::Select;
        if (t.size() > 1 && t[1].isWord("DISTINCT"))
            out.distinct = true;
        // Only a plain SELECT gets a keyed form: rows of DISTINCT, GROUP BY or compound statements
        // stand for no single table row.
        if (!out.distinct && !out.compound) {
            Tokens keyed = t;
            const Token key{Token::Type::Word, QStringLiteral("_rowid_")};
            if (orderBy) {
                keyed.push_back({Token::Type::Punct, QStringLiteral(",")});
                keyed.push_back(key);
            }
            // _rowid_ goes right after SELECT, making it result column 0; with ORDER BY it is also
            // appended last as a tie-breaker. Example: "SELECT a FROM t ORDER BY a" gives "SELECT
            // _rowid_ , a FROM t ORDER BY a , _rowid_".
            keyed.insert(keyed.begin() + 1, {key, {Token::Type::Punct, QStringLiteral(",")}});
            out.keyedSql = emit(keyed);
        }
    }
    return out;
}

} // namespace quillfare::db
