#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalDates.h"
#include "readers/common/PortalReader.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rules of a crew-portal airline whose day parser is the shared cell
// rules: the period from its "SCHEDULE" header, its day headers by its
// month names, and a day walk of carrier and transport cells, the leg
// machine and its duty and day codes. An airline gives its values; what it
// does besides (its walk form, passes, crew lists) it adds by overriding.
namespace quillfare::readers {

class PortalLegRules : public PortalRules {
public:
    // `headerTops`: the "top:" marks a period header stands at.
    PortalLegRules(QStringList headerTops, const portal::MonthNames& months, const LegForm& form,
                   const std::vector<CodeRule>& codes);

    // A later header replaces an earlier one, field by field.
    void HeaderLine(const QString& line) override;
    bool HasPeriod() const override;
    QStringList DayMarkers() const override;
    std::optional<basic::Date> HeaderDate(const QString& line, int position) override;

    std::vector<LineStep> CellSteps(PortalImport& io) override;
    void BeforeDay(PortalImport& io) override;
    void AfterWalk(PortalImport& io) override;

private:
    QStringList headerTops_;
    const portal::MonthNames& months_;
    const LegForm& form_;
    const std::vector<CodeRule>& codes_;
    std::optional<int> periodStartYear_;
    std::optional<basic::Date> rosterPeriodStart_;
    LegState legs_;
};

} // namespace quillfare::readers
