#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalDutyRow.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalYears.h"

#include <QString>

#include <optional>
#include <vector>

// The Etihad roster reader: the crew-portal frame with Etihad's rules. The
// "SCHEDULE" line names the period's two years, the day headers (">Dec28")
// its days. The day parser ParseEtdRosterDay is the frame's walk with the
// shared cell rules in Etihad's values: carrier and transport cells, the leg
// machine whose type cell closes a flight, one check-in a day, then the day,
// training and duty codes. Below the grid the crew lists and a row of each
// day's duty hours follow; no duty-period rows, no default type, no crew
// copied from day to duty: the page prints its own duty hours.
namespace quillfare::airlines::etd {

// The "SCHEDULE" line at "top:15px;" or "top:30px;": its years 20 and 34
// characters after the word, "&nbsp;" read as a blank.
const readers::ScheduleYearsForm& EtdScheduleForm();

// modETD.ParseMonthDay: the day header whose ">" stands at `markerPosition`
// of `line` (without blanks at either end), dated by the period's years:
// January in the second, every other month in the first (a header dated
// before `previous` moves on into the second year). Nothing when the month
// or the day cannot be read.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int startYear, int endYear,
                                         std::optional<basic::Date> previous = std::nullopt);

// Etihad's values for the carrier, transport and leg cells, and its day,
// training and duty codes in the order they are tested; every code that
// holds adds its row ("F10I" is "F1", "F10" and "F10I").
const readers::LegForm& EtdLegForm();
const std::vector<readers::CodeRule>& EtdCodes();

// The walk of the duty-hours row: the row's cells only, to the page's end,
// the column moving on only past left 46.
readers::WalkForm EtdDutyHoursWalk(const readers::portal::DutyHoursRow& row);

// A crew-list line's entry: the role letters of its first "CP>", "FO>",
// "FA>" or "FP>", a colon, the rest of the line ("&nbsp;" a blank) and a
// colon, "</DIV>" dropped; nothing when the line holds no role mark.
std::optional<QString> EtdCrewEntry(const QString& line);

// The rules of one import; nothing carries over to the next.
class EtdReader final : public readers::PortalRules {
public:
    EtdReader() : header_(EtdScheduleForm()) {}
    QString AirlineCode() const override { return QStringLiteral("ETD"); }

    // The years, and the height of the "Duty" row.
    void HeaderLine(const QString& line) override;
    bool HasPeriod() const override;
    QStringList DayMarkers() const override;
    std::optional<basic::Date> HeaderDate(const QString& line, int position) override;

    std::vector<readers::LineStep> CellSteps(readers::PortalImport& io) override;
    void BeforeDay(readers::PortalImport& io) override;
    void AfterWalk(readers::PortalImport& io) override;

    // ReadEtdCrewLists: every crew-list line writes the entry carried from
    // the line before it and its own into every row of its date; a cabin
    // list ("FA>", "FP>", "FJ>" without a pilot) ends the chain.
    void OwnCrewPass(readers::PortalImport& io) override;
    // ReadEtdDutyHours: each day's cell of the "Duty" row adds the row "Duty".
    void AfterCrewPass(readers::PortalImport& io) override;

    const readers::portal::DutyHoursRow& dutyRow() const { return dutyRow_; }

private:
    readers::ScheduleYearsHeader header_;
    readers::portal::DutyHoursRow dutyRow_;
    readers::LegState legs_;
};

// The reader procedure the roster dispatch calls for "ETD": reads
// "Dienstplan.htm" and, once the table holds the roster, starts kalenderETD.
void ReadEtdRoster();

} // namespace quillfare::airlines::etd
