#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalYears.h"

#include <QString>

#include <optional>

// The Gulf Air roster reader: the crew-portal frame with Gulf Air's rules.
// The schedule page names only the years of its period in its "SCHEDULE"
// line (readers/common/PortalYears.h) and its days in header cells such as
// ">Dec28". Below, every cell line is the next day's column and a line at
// left 15 starts a grid row; the crew lines follow the grid.
namespace quillfare::airlines::gfa {

// The rules of one import; nothing carries over to the next.
class GfaReader : public readers::PortalRules {
public:
    QString AirlineCode() const override { return QStringLiteral("GFA"); }

    void HeaderLine(const QString& line) override;
    bool HasPeriod() const override;
    QStringList DayMarkers() const override;
    // modGFA.ParseMonthDay
    std::optional<basic::Date> HeaderDate(const QString& line, int position) override;

    readers::WalkForm Walk() const override;
    // The day parser ParseGfaRosterDay is the frame's walk with these steps:
    // carrier and transport cells, the leg machine, then the duty codes
    // (AddGfaDutyCodeRow).
    std::vector<readers::LineStep> CellSteps(readers::PortalImport& io) override;
    void BeforeDay(readers::PortalImport& io) override;
    void AfterWalk(readers::PortalImport& io) override;

    // Per day the duty-period row "FDZ" from check-in to check-out.
    void PostPasses(readers::PortalImport& io) override;
    // Each crew line writes its text into every row of its date.
    void OwnCrewPass(readers::PortalImport& io) override;

private:
    readers::ScheduleYearsHeader header_;
    readers::LegState legs_;
};

// Gulf Air's values for the walk, the leg cells and the duty codes.
readers::WalkForm GfaWalkForm();
const readers::LegForm& GfaLegForm();
const std::vector<readers::CodeRule>& GfaCodes();
readers::DutyPeriodForm GfaDutyPeriodForm();

// A grid cell line of the Gulf Air page: the S8 and S9 cell forms, the
// "<DIV STYLE=" form only with S8.
bool GfaCellLine(const readers::portal::SearchLine& line);

// The crew text of a crew line (without blanks at either end) whose "CP>"
// stands at `mark`: "CP", a blank and the rest of the line, "&nbsp;" a
// blank, "</DIV>" and "- " dropped, outer blanks trimmed.
QString GfaCrewText(const QString& line, int mark);

// The reader procedure the roster dispatch calls for "GFA": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadGfaRoster();

} // namespace quillfare::airlines::gfa
