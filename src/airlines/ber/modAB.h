#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalDates.h"
#include "readers/common/PortalLegRules.h"

#include <QString>

#include <optional>

// The Air Berlin roster reader: the crew-portal frame with Air Berlin's rules.
// The portal's schedule page names its period in a "SCHEDULE" header and its
// days in header cells such as ">Dec20"; the grid below carries flights,
// positioning legs, transport and duty codes, and the crew lists follow it.
namespace quillfare::airlines::ber {

// The period header: a line holding "SCHEDULE" and "top:15px;" or
// "top:30px;". After "&nbsp;" became blanks, the period's first day stands
// at 14 characters after "SCHEDULE" (dd), its month at 17 (mm), its year at
// 20 (yyyy). Nothing when the line is no header; a field that does not read
// as a number is missing from the result.
using readers::portal::PeriodHeader;
std::optional<PeriodHeader> ReadPeriodHeader(const QString& line);

// The date of the day-header cell whose ">" stands at `markerPosition` of
// `line` (without blanks at either end): the month from the three letters
// after it ("Jan" to "Dec" and the German "Mrz", exact case), the day from
// the two characters after them (" 5", "5 " and "05" read as 5), the year the
// period's first year; a January day before the period start lies in the
// next year. Days past the month's end run into the next month. Nothing when
// the letters name no month or the day is no number.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart);

// Air Berlin's values for the carrier, transport and leg cells.
const readers::LegForm& BerLegForm();
// The duty and day codes, in the order they are tested.
const std::vector<readers::CodeRule>& BerCodes();
// The duty-period pass as Air Berlin runs it.
readers::DutyPeriodForm BerDutyPeriodForm();

// The rules of one import; nothing carries over to the next. The day parser
// ParseBerRosterDay is the frame's walk with the shared cell rules: carrier
// and transport cells, the leg machine, the duty and day codes.
class BerReader final : public readers::PortalLegRules {
public:
    BerReader();
    QString AirlineCode() const override { return QStringLiteral("BER"); }
    readers::WalkForm Walk() const override;

    // The default aircraft type for "LT" and "AB" flights, then per day the
    // crew copy and the duty-period row "FDZ" from the first leg's off-block
    // time.
    void PostPasses(readers::PortalImport& io) override;
    std::optional<readers::CrewListForm> CrewLists() const override;
};

// The reader procedure the roster dispatch calls for "BER": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadBerRoster();

} // namespace quillfare::airlines::ber
