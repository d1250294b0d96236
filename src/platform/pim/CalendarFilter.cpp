/*
 * Parses a filter text into a tree of And, Or and comparison nodes and evaluates that tree against
 * calendar entries. Parser is recursive descent with one token of lookahead. next() fills tok_,
 * and each parse function expects its first token already in tok_ and leaves the token after its
 * part there. Values are converted once while parsing: dates to wall-clock keys, text to
 * case-folded form. matches then only compares them with an entry's precomputed keys. Parse wraps
 * the first error into a BadFilter error that quotes the whole text.
 */
#include "platform/pim/CalendarFilter.h"

#include "platform/pim/CalendarDateText.h"

#include <QRegularExpression>

namespace quillfare::pim::detail {
namespace {

using Node = CalendarFilter::Node;
using Field = CalendarFilter::Field;
using Op = CalendarFilter::Op;

struct Token {
    // End also marks the reset state, with empty text, when the input is used up.
    enum class Kind { End, LParen, RParen, Property, Op, Value, And, Or } kind = Kind::End;
    QString text;
};

class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    // Primes the lookahead, then requires that the whole text was consumed. With "[Subject] = 'a'
    // 'b'", this fails with: unexpected "b".
    std::optional<Node> run()
    {
        if (!next())
            return std::nullopt;
        auto node = parseOr();
        if (!node)
            return std::nullopt;
        if (tok_.kind != Token::Kind::End)
            return fail(QStringLiteral("unexpected \"%1\"").arg(tok_.text));
        return node;
    }

    QString error() const { return error_; }

private:
    bool failed(const QString& why)
    {
        fail(why);
        return false;
    }

    // Only the first message is kept, so the earliest cause is reported rather than a later
    // consequence.
    std::nullopt_t fail(const QString& why)
    {
        if (error_.isEmpty())
            error_ = why;
        return std::nullopt;
    }

    // Returns false only on a lexical error. At the end of the text it returns true with an End
    // token.
    bool next()
    {
        while (pos_ < s_.size() && s_.at(pos_).isSpace())
            ++pos_;
        tok_ = {};
        if (pos_ >= s_.size())
            return true;
        const QChar c = s_.at(pos_);
        if (c == u'(' || c == u')') {
            tok_ = {c == u'(' ? Token::Kind::LParen : Token::Kind::RParen, QString(c)};
            ++pos_;
            return true;
        }
        if (c == u'[') {
            // The name runs to the first "]", so a name cannot contain "]"; surrounding spaces are
            // trimmed.
            const qsizetype close = s_.indexOf(u']', pos_);
            if (close < 0)
                return failed(QStringLiteral("a property name is not closed with ]"));
            tok_ = {Token::Kind::Property, s_.mid(pos_ + 1, close - pos_ - 1).trimmed()};
            pos_ = close + 1;
            return true;
        }
        if (c == u'\'') {
            QString value;
            for (++pos_;; ++pos_) {
                if (pos_ >= s_.size())
                    return failed(QStringLiteral("a value is not closed with a quote"));
                if (s_.at(pos_) == u'\'') {
                    // A doubled quote inside a value stands for one quote: 'it''s' reads as it's.
                    if (pos_ + 1 < s_.size() && s_.at(pos_ + 1) == u'\'') { // '' stands for '
                        value += u'\'';
                        ++pos_;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                value += s_.at(pos_);
            }
            tok_ = {Token::Kind::Value, value};
            return true;
        }
        // Two-character operators are tried first, so "<=" is not read as "<" followed by "=".
        for (const char* op : {"<=", ">=", "<>", "=", "<", ">"}) {
            const QLatin1String o(op);
            if (QStringView(s_).mid(pos_).startsWith(o)) {
                tok_ = {Token::Kind::Op, o};
                pos_ += o.size();
                return true;
            }
        }
        // A word is a run of letters. A digit or other sign yields an empty word and fails,
        // quoting up to 20 characters from that point.
        qsizetype end = pos_;
        while (end < s_.size() && s_.at(end).isLetter())
            ++end;
        const QString word = s_.mid(pos_, end - pos_);
        if (word.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0)
            tok_ = {Token::Kind::And, word};
        else if (word.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
            tok_ = {Token::Kind::Or, word};
        else
            return failed(QStringLiteral("cannot read \"%1\"").arg(s_.mid(pos_, 20)));
        pos_ = end;
        return true;
    }

    // A single operand is returned as it is. A chain such as A OR B OR C becomes one Or node with
    // three children.
    std::optional<Node> parseOr()
    {
        auto first = parseAnd();
        if (!first || tok_.kind != Token::Kind::Or)
            return first;
        Node node;
        node.kind = Node::Kind::Or;
        node.children.push_back(std::move(*first));
        while (tok_.kind == Token::Kind::Or) {
            if (!next())
                return std::nullopt;
            auto more = parseAnd();
            if (!more)
                return std::nullopt;
            node.children.push_back(std::move(*more));
        }
        return node;
    }

    // AND binds tighter because parseOr calls this for each operand: A OR B AND C becomes Or(A,
    // And(B, C)).
    std::optional<Node> parseAnd()
    {
        auto first = parsePrimary();
        if (!first || tok_.kind != Token::Kind::And)
            return first;
        Node node;
        node.kind = Node::Kind::And;
        node.children.push_back(std::move(*first));
        while (tok_.kind == Token::Kind::And) {
            if (!next())
                return std::nullopt;
            auto more = parsePrimary();
            if (!more)
                return std::nullopt;
            node.children.push_back(std::move(*more));
        }
        return node;
    }

    std::optional<Node> parsePrimary()
    {
        if (tok_.kind == Token::Kind::LParen) {
            if (!next())
                return std::nullopt;
            auto inner = parseOr();
            if (!inner)
                return std::nullopt;
            if (tok_.kind != Token::Kind::RParen)
                return fail(QStringLiteral("a parenthesis is not closed"));
            if (!next())
                return std::nullopt;
            return inner;
        }
        if (tok_.kind != Token::Kind::Property)
            return fail(tok_.kind == Token::Kind::End ? QStringLiteral("the filter ends too early")
                                                      : QStringLiteral("expected a [property], found \"%1\"").arg(tok_.text));
        Node node;
        // The table follows the order of Field, which the error message below relies on when it
        // indexes by int(node.field). Names match without regard to case.
        static const std::pair<const char*, Field> fields[] = {
            {"Start", Field::Start},       {"End", Field::End},         {"RosterDay", Field::RosterDay},
            {"Location", Field::Location}, {"Subject", Field::Subject}, {"Categories", Field::Categories}};
        bool known = false;
        for (const auto& [name, field] : fields)
            if (tok_.text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                node.field = field;
                known = true;
            }
        if (!known)
            return fail(QStringLiteral("unknown property [%1]").arg(tok_.text));
        if (!next())
            return std::nullopt;
        if (tok_.kind != Token::Kind::Op)
            return fail(QStringLiteral("expected a comparison after [%1]").arg(fields[int(node.field)].first));
        // The tokenizer yields only these six operators, so one of them always matches.
        static const std::pair<const char*, Op> ops[] = {{"=", Op::Eq},  {"<>", Op::Ne}, {"<", Op::Lt},
                                                         {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge}};
        for (const auto& [text, op] : ops)
            if (tok_.text == QLatin1String(text))
                node.op = op;
        if (!next())
            return std::nullopt;
        if (tok_.kind != Token::Kind::Value)
            return fail(QStringLiteral("expected a value in single quotes"));
        if (!setValue(node, tok_.text))
            return std::nullopt;
        if (!next())
            return std::nullopt;
        return node;
    }

    // Text fields keep the case-folded value. Date fields need a date in the short date form,
    // optionally followed, after whitespace, by a time.
    bool setValue(Node& node, const QString& value)
    {
        switch (node.field) {
        case Field::Location:
        case Field::Subject:
        case Field::Categories:
            node.textFolded = value.toCaseFolded();
            return true;
        case Field::Start:
        case Field::End:
        case Field::RosterDay:
            break;
        }
        // A date in the short date form, optionally followed by a time of day.
        static const QRegularExpression timeAtEnd(
            QStringLiteral(R"(\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?\s*$)"));
        QString datePart = value;
        QTime time(0, 0);
        if (const auto m = timeAtEnd.match(value); m.hasMatch()) {
            int hour = m.captured(1).toInt();
            const int minute = m.captured(2).toInt();
            const int second = m.captured(3).toInt();
            const QString ampm = m.captured(4).toUpper();
            if (!ampm.isEmpty()) {
                if (hour < 1 || hour > 12)
                    return failed(QStringLiteral("cannot read the time in '%1'").arg(value));
                // Converts 12-hour to 24-hour time: 12 AM becomes 0 and 12 PM stays 12. In
                // "31.03.2008 11:59 PM", 11 % 12 + 12 gives 23.
                hour = hour % 12 + (ampm == QLatin1String("PM") ? 12 : 0);
            }
            // Without AM or PM, an hour such as 25 makes an invalid time and fails here.
            time = QTime(hour, minute, second);
            if (!time.isValid())
                return failed(QStringLiteral("cannot read the time in '%1'").arg(value));
            // The date part is everything before the whitespace that precedes the time.
            datePart = value.left(m.capturedStart());
        }
        const QDate date = ParseShortDateText(datePart);
        if (!date.isValid())
            return failed(QStringLiteral("'%1' is not a date in the form %2")
                                 .arg(value, ShortDateText(QDate(2008, 3, 31))));
        node.date = date;
        // A value without a time keys to midnight, so [Start] <= '31.03.2008' leaves out items
        // later that day.
        node.timeKey = WallClock{date, time}.key();
        return true;
    }

    QString s_;
    qsizetype pos_ = 0;
    Token tok_;
    QString error_;
};

// Used with qint64 keys, QDate and QString; QString ordering compares UTF-16 code units.
template <class T>
bool compare(const T& a, Op op, const T& b)
{
    switch (op) {
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::Lt: return a < b;
    case Op::Le: return a <= b;
    case Op::Gt: return a > b;
    case Op::Ge: return a >= b;
    }
    return false;
}

// And stops at the first false child and Or at the first true one. An entry without a start fails
// every [Start] and [End] comparison, "<>" included. The same holds for [RosterDay] when no roster
// day is stored.
bool matches(const Node& n, const CalendarEntry& e)
{
    switch (n.kind) {
    case Node::Kind::And:
        for (const Node& c : n.children)
            if (!matches(c, e))
                return false;
        return true;
    case Node::Kind::Or:
        for (const Node& c : n.children)
            if (matches(c, e))
                return true;
        return false;
    case Node::Kind::Compare:
        break;
    }
    switch (n.field) {
    case Field::Start: return e.hasStart && compare(e.startKey, n.op, n.timeKey);
    case Field::End: return e.hasStart && compare(e.endKey, n.op, n.timeKey);
    case Field::RosterDay: return e.rosterDay.isValid() && compare(e.rosterDay, n.op, n.date);
    case Field::Location: return compare(e.locationFolded, n.op, n.textFolded);
    case Field::Subject: return compare(e.subjectFolded, n.op, n.textFolded);
    case Field::Categories:
        // A keyword list: "=" asks whether the item has that category.
        if (n.op == Op::Eq)
            return e.categoriesFolded.contains(n.textFolded);
        if (n.op == Op::Ne)
            return !e.categoriesFolded.contains(n.textFolded);
        // The categories are joined with ", ", the stored list form, for the ordering operators.
        return compare(e.categoriesFolded.join(QLatin1String(", ")), n.op, n.textFolded);
    }
    return false;
}

} // namespace

// The error carries no path; its detail is the parser's first message followed by the filter text.
CalendarResult<CalendarFilter> CalendarFilter::Parse(const QString& text)
{
    Parser parser(text);
    auto root = parser.run();
    if (!root)
        return CalendarError{CalendarErrorCode::BadFilter, {},
                             QStringLiteral("%1 in: %2").arg(parser.error(), text)};
    CalendarFilter filter;
    filter.root_ = std::move(*root);
    return filter;
}

bool CalendarFilter::Matches(const CalendarEntry& entry) const
{
    return matches(root_, entry);
}

} // namespace quillfare::pim::detail
