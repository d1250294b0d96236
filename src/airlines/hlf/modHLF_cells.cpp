// The day cells: one token a line, placed by its index within the item; an
// item is stored at the row of middle dots that follows its tokens.
#include "airlines/hlf/modHLF_p.h"

#include "platform/basic/Basic.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::hlf {

using basic::Date;
using basic::Left;
using basic::Mid;
using basic::Right;
using basic::Variant;
using readers::portal::Cut;
using readers::portal::Numeric;
using readers::portal::SearchLine;
using readers::portal::WholeNumber;
namespace col = roster::col;

namespace {

const QStringList kCellStarts{
    QStringLiteral("<TD vAlign=top height=340>"), QStringLiteral("<TD vAlign=top height=280>"),
    QStringLiteral("<TD height=280 vAlign=top>"), QStringLiteral("<TD height=340 vAlign=top>"),
    QStringLiteral("<TD vAlign=top height=260>"), QStringLiteral("<TD vAlign=top height=320>"),
    QStringLiteral("<TD height=260 vAlign=top>"), QStringLiteral("<TD height=320 vAlign=top>"),
};
// The rows of three middle dots that end an item.
const QString kMarkerA = QStringLiteral("<TD align=middle colSpan=2>\u00B7\u00B7\u00B7</TD></TR>");
const QString kMarkerB = QStringLiteral("<TD colSpan=2 align=center>\u00B7\u00B7\u00B7</TD></TR>");
const QString kMarkerC = QStringLiteral("<TD colSpan=2 align=middle>\u00B7\u00B7\u00B7</TD></TR>");
const QString kEndOfDay = QStringLiteral("<TD colSpan=2>&nbsp;</TD></TR></TBODY></TABLE></TD>");
const QString kNbsp = QStringLiteral("&nbsp;");
// A token the page split into two spans (a designator and its number).
const QString kSpanJoint = QStringLiteral("&nbsp;</SPAN><SPAN>&nbsp;");
// The tag ends after which a right-aligned or underlined token begins with
// its digit.
const QString kTagEnds[] = {QStringLiteral("ight>7"), QStringLiteral("ight>3"), QStringLiteral("line>7")};

const QStringList kDesignators{QStringLiteral("X3"), QStringLiteral("AB"), QStringLiteral("HF"), QStringLiteral("LT"),
                               QStringLiteral("4U")};

bool beginsWith(const SearchLine& t, const QString& mark)
{
    return t.find(mark) == 1;
}

int lastOf(const SearchLine& t, const QString& mark)
{
    int last = 0;
    for (int at = t.find(mark); at != 0; at = t.find(mark, at + 1))
        last = at;
    return last;
}

// A flight designator followed by the first digits of its number.
bool isDesignated(const QString& x)
{
    return kDesignators.contains(Left(x, 2)) && Numeric(Mid(x, 3, 3));
}

// The time hhmm of a token: hours from its first two characters, minutes
// from its last two, carried on ("640" is 64:40, 16:40 two days on). An
// unreadable field keeps `target` as it is.
void setTime(Date& target, const QString& token)
{
    const std::optional<int> hours = WholeNumber(Left(token, 2));
    const std::optional<int> minutes = WholeNumber(Right(token, 2));
    if (hours && minutes)
        target = basic::FromSeconds(qint64(*hours) * 3600 + qint64(*minutes) * 60);
}

void resetItem(HlfImport& io)
{
    io.Item = DayCellItem{};
    io.TokenIndex = 0;
}

// The token of the line, or the previous one where a rule finds none.
void cutToken(HlfImport& io, const SearchLine& t, int p1, int p2, const int (&tagEnds)[3])
{
    if (p1 != 0 && p1 != p2) {
        io.CellToken = Mid(t.text(), p1 + 6, p2 - p1 - 6);
        io.CellToken.remove(kSpanJoint, Qt::CaseSensitive);
    }
    for (const int p : tagEnds) {
        // No "&nbsp;" after the tag end: the rule cuts nothing.
        if (p != 0 && p2 - p - 5 >= 0)
            io.CellToken = Mid(t.text(), p + 5, p2 - p - 5);
    }
}

void placeToken(HlfImport& io)
{
    DayCellItem& item = io.Item;
    const QString& token = io.CellToken;
    switch (io.TokenIndex) {
    case 0:
        if (isDesignated(token)) {
            item.ItemNumber = token;
        } else if (token == QLatin1String("SIM")) {
            item.ItemNumber = token;
        } else {
            item.ItemCode = token;
            // A taxi has no number: its next token is the departure.
            if (token == QLatin1String("TX")) {
                item.ItemNumber = token;
                ++io.TokenIndex;
            }
        }
        break;
    case 1:
        if (isDesignated(item.ItemNumber)) {
            item.ItemCarrier = Left(item.ItemNumber, 2);
            item.ItemCode = (token.startsWith(QLatin1Char('7')) ? QStringLiteral("B") : QStringLiteral("A")) + token;
        } else if (item.ItemCode == QLatin1String("DH") || item.ItemCode == QLatin1String("IT")
                   || item.ItemCode == QLatin1String("DB")) {
            item.ItemNumber = token;
        } else if (item.ItemCode == QLatin1String("HT")) {
            item.ItemCode = QStringLiteral("Stay");
            item.ItemDest = token;
            item.ItemOff = Date();
            item.ItemOn = Date();
        } else if (item.ItemNumber == QLatin1String("SIM")) {
            item.ItemCarrier = QStringLiteral("HF");
            item.ItemCode = settings::Setup().Text18;
        } else if (Numeric(Left(token, 2))) {
            setTime(item.ItemOff, token);
        }
        break;
    case 2:
        if (Numeric(Left(item.ItemNumber, 3)))
            item.ItemDep = token;
        else if (Numeric(Left(token, 2)))
            setTime(item.ItemOn, token);
        else
            item.ItemDep = token;
        break;
    case 3:
        item.ItemDest = token;
        break;
    case 4:
        setTime(item.ItemOff, token);
        break;
    case 5:
        setTime(item.ItemOn, token);
        break;
    default:
        break;
    }
    ++io.TokenIndex;
}

struct TypeAndCarrier {
    QString Typeac, Al;
};

TypeAndCarrier typeAndCarrier(const DayCellItem& item)
{
    const QString& code = item.ItemCode;
    if (Mid(code, 3, 1) == QLatin1String("X") && Left(code, 3) != QLatin1String("AMX"))
        return {Left(code, 2) + QLatin1Char('3') + Right(code, 1), QStringLiteral("X3")};
    if (Mid(code, 3, 2) == QLatin1String("HX"))
        return {QStringLiteral("B737"), QStringLiteral("X3")};
    if (Left(code, 4) == QLatin1String("B7A7"))
        return {QStringLiteral("B737"), QStringLiteral("AB")};
    if (Left(code, 4) == QLatin1String("B7A8"))
        return {QStringLiteral("B738"), QStringLiteral("AB")};
    return {code, item.ItemCarrier};
}

void writeItem(HlfImport& io)
{
    const DayCellItem& item = io.Item;
    const TypeAndCarrier type = typeAndCarrier(item);
    io.NewRow(io.CurrentRosterDate);
    io.Set(col::Typeac, Variant(type.Typeac));
    io.Set(col::Al, Variant(type.Al));
    io.Set(col::No, Variant(kDesignators.contains(Left(item.ItemNumber, 2)) ? Mid(item.ItemNumber, 3)
                                                                             : item.ItemNumber));
    io.Set(col::Dep, Variant(item.ItemDep));
    io.Set(col::Dest, Variant(Right(item.ItemCode, 3) == QLatin1String("SIM") ? QString() : item.ItemDest));
    io.Set(col::Off, Variant(item.ItemOff));
    io.Set(col::On, Variant(item.ItemOn));
    io.SaveRow();
}

} // namespace

void DayCellStart(HlfImport& io, const SearchLine& t)
{
    for (const QString& start : kCellStarts)
        if (beginsWith(t, start)) {
            io.InDayCell = true;
            resetItem(io);
            io.CellToken.clear();
            return;
        }
}

void DayCellLine(HlfImport& io, const SearchLine& t)
{
    if (beginsWith(t, kMarkerA) || beginsWith(t, kMarkerB))
        io.TokenIndex = 0;

    const int p1 = t.find(kNbsp);
    const int p2 = lastOf(t, kNbsp);
    const int tagEnds[3] = {t.find(kTagEnds[0]), t.find(kTagEnds[1]), t.find(kTagEnds[2])};
    const bool tokenLine =
        (p2 - p1 > 6 && p1 != 0 && p1 != p2) || tagEnds[0] != 0 || tagEnds[1] != 0 || tagEnds[2] != 0;
    if (tokenLine) {
        cutToken(io, t, p1, p2, tagEnds);
        // Lone letters and one- or two-digit numbers are page furniture.
        const QString& token = io.CellToken;
        if (token == QLatin1String("T") || token == QLatin1String("I")
            || (Numeric(token) && (token.size() == 1 || token.size() == 2)))
            return;
        placeToken(io);
    }

    if ((!io.Item.ItemCode.isEmpty() && t.contains(kMarkerB)) || t.contains(kMarkerA) || t.contains(kMarkerC)) {
        // A marker row with no item before it (a second marker, a cell's
        // spacer row) is no duty: a row of empty texts would only become an
        // appointment without a subject.
        if (io.Item != DayCellItem{})
            writeItem(io);
        resetItem(io);
    }

    if (t.contains(kEndOfDay)) {
        io.DayCursor.moveNext();
        if (io.DayCursor.atRow())
            io.CurrentRosterDate = io.DayCursor.day();
    }
}

} // namespace quillfare::airlines::hlf
