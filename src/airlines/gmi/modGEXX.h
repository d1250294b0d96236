#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalSchedule.h"

#include <QString>

#include <optional>

// The Germania roster reader: the crew-portal frame with Germania's rules.
// The schedule page names its period's first day in its "SCHEDULE" line and
// its days in header cells in German or English (">Mrz05", ">Mar05"); the
// grid below is walked by the columns' left values like Air Berlin's, with
// Germania's carriers, transports and codes. Below the grid, each day's crew
// line names the day's crew and each flight line the crew of its flights.
namespace quillfare::airlines::gmi {

// The rules of one import; nothing carries over to the next.
class GmiReader : public readers::ScheduleRules {
public:
    GmiReader();
    QString AirlineCode() const override { return QStringLiteral("GMI"); }

    // The day parser ParseGmiRosterDay is the frame's walk with the shared
    // cell steps on Germania's values, a "PRC" cell also forgetting the
    // leg's start times.
    readers::WalkForm Walk() const override;
    std::vector<readers::LineStep> CellSteps(readers::PortalImport& io) override;
    void BeforeDay(readers::PortalImport& io) override;
    void AfterWalk(readers::PortalImport& io) override;

    // No default-type pass, no duty periods: the crew lines are the only pass.
    void OwnCrewPass(readers::PortalImport& io) override;

protected:
    std::optional<readers::PeriodHeader> ReadHeader(const QString& line) const override;

private:
    readers::LegState legs_;
};

// The month names of the day headers, German and English: "Mrz", "Mai",
// "Okt" and "Dez" beside the English ones.
const readers::MonthNames& GmiMonths();
// Germania's values for the walk, the leg cells and the duty codes.
readers::WalkForm GmiWalkForm();
const readers::LegForm& GmiLegForm();
const std::vector<readers::CodeRule>& GmiCodes();

// The crew text a crew line (without blanks at either end) gives: from the
// earlier of its role marks "CP>" and "FO>" (or "CP&gt", "FO&gt") to its
// last character but one, or else from "SF>" or "SC>" with ":" after the two
// letters, cleaned as a day line or as a flight line cleans it. Nothing when
// the line holds none of these marks.
std::optional<QString> GmiCrewText(const QString& line, bool dayLine);

// The reader procedure the roster dispatch calls for "GMI": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadGmiRoster();

} // namespace quillfare::airlines::gmi
