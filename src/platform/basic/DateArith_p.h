#pragma once

#include <QtGlobal>

// Arithmetic the date functions share: whole seconds on the serial time line.
namespace quillfare::basic::detail {

inline constexpr qint64 kSecondsPerDay = 86400;

// Division rounding towards minus infinity, so that times before 30 Dec 1899
// fall on the day they belong to.
constexpr qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

} // namespace quillfare::basic::detail
