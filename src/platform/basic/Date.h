#pragma once

#include <compare>

// A Basic/Jet date-time value: days since 30 Dec 1899, the fraction of the
// day as the time. Time-only values lie on day 0 (30 Dec 1899); a time that
// carries past midnight keeps its day part (24:00 is 1.0, a check-in before
// midnight of a time-only value is negative). Comparison and ordering are
// those of the serial number, as Jet's are.
namespace quillfare::basic {

struct Date {
    double serial = 0.0;

    constexpr Date() = default;
    constexpr explicit Date(double s) : serial(s) {}

    friend constexpr bool operator==(Date a, Date b) { return a.serial == b.serial; }
    friend constexpr auto operator<=>(Date a, Date b) { return a.serial <=> b.serial; }
};

} // namespace quillfare::basic
