#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalYears.h"

#include <QString>

#include <optional>

// The easyJet roster reader: the crew-portal frame with easyJet's rules. The
// portal's schedule page gives only the years of its period, in its
// "SCHEDULE" line (readers/common/PortalYears.h), and its days in header
// cells such as ">Dec28"; the grid
// below carries flights, positioning legs, transport and duty codes, and the
// crew of each day follows it.
namespace quillfare::airlines::ezy {

// The rules of one import; nothing carries over to the next.
class EzyReader : public readers::PortalRules {
public:
    QString AirlineCode() const override { return QStringLiteral("EZY"); }

    void HeaderLine(const QString& line) override;
    bool HasPeriod() const override;
    QStringList DayMarkers() const override;
    std::optional<basic::Date> HeaderDate(const QString& line, int position) override;

    readers::WalkForm Walk() const override;
    // The day parser ParseEzyRosterDay is the frame's walk with these steps:
    // carrier and transport cells, the leg machine, the duty and day codes.
    std::vector<readers::LineStep> CellSteps(readers::PortalImport& io) override;
    void BeforeDay(readers::PortalImport& io) override;
    void AfterWalk(readers::PortalImport& io) override;

    // Per day the duty-period row "FDT" from check-in to check-out.
    void PostPasses(readers::PortalImport& io) override;
    // The crew lines: each writes the text of the crew line before it and its
    // own into every row of its date.
    void OwnCrewPass(readers::PortalImport& io) override;

private:
    readers::ScheduleYearsHeader header_;
    readers::LegState legs_;
};

// easyJet's values for the walk, the carrier, transport and leg cells and
// the duty codes, in the order they are tested.
readers::WalkForm EzyWalkForm();
const readers::LegForm& EzyLegForm();
const std::vector<readers::CodeRule>& EzyCodes();
// The duty-period pass as easyJet runs it.
readers::DutyPeriodForm EzyDutyPeriodForm();

// The crew text of a crew line (without blanks at either end) from its
// first role mark "CP>", "FO>" or "CA>" at `mark`: the two letters, ":", the
// rest of the line, "&nbsp;" a blank, ":" appended, "</DIV>" dropped.
QString EzyCrewText(const QString& line, int mark);
// The text as it is written into Crew: "- " dropped, ">" a colon, trimmed.
QString EzyCrewJoin(const QString& text);

// The reader procedure the roster dispatch calls for "EZY": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadEzyRoster();

} // namespace quillfare::airlines::ezy
