#pragma once

#include "platform/pim/CalendarError.h"
#include "platform/pim/CalendarStore.h"

#include <QDate>
#include <QString>

#include <vector>

// The filter texts of Items.Find: comparisons of [Start], [End], [RosterDay],
// [Location], [Subject] and [Categories] with a value in single quotes,
// joined by AND and OR (AND binds first, parentheses group). Dates are in the
// system short date form, optionally followed by a time ("31.03.2008 11:59 PM",
// "23:59"). Text compares without regard to case, as Outlook's does.
namespace quillfare::pim::detail {

class CalendarFilter {
public:
    static CalendarResult<CalendarFilter> Parse(const QString& text);

    bool Matches(const CalendarEntry& entry) const;

    enum class Field { Start, End, RosterDay, Location, Subject, Categories };
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    struct Node {
        enum class Kind { And, Or, Compare } kind = Kind::Compare;
        std::vector<Node> children;
        Field field = Field::Start;
        Op op = Op::Eq;
        qint64 timeKey = 0;  // Start, End
        QDate date;          // RosterDay
        QString textFolded;  // text fields
    };

private:
    Node root_;
};

} // namespace quillfare::pim::detail
