/*
 * Keeps the period dialog's chosen first and last day in a function-local optional. While it is
 * empty, both readers fall back to PeriodStart and PeriodEnd.
 */
#include "shared/PeriodChoice.h"

#include "shared/SharedState.h"

#include <optional>

namespace quillfare::period {
namespace {
struct Days {
    QDate first;
    QDate last;
};
std::optional<Days>& chosen()
{
    static std::optional<Days> days;
    return days;
}
} // namespace

QDate MonthView1Value()
{
    return chosen() ? chosen()->first : PeriodStart;
}

QDate MonthView2Value()
{
    return chosen() ? chosen()->last : PeriodEnd;
}

void setChosenDays(const QDate& first, const QDate& last)
{
    chosen() = Days{first, last};
}

void clearChosenDays()
{
    chosen().reset();
}

} // namespace quillfare::period
