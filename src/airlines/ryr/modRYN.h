#pragma once

#include "platform/basic/Date.h"
#include "readers/common/GridReader.h"

#include <QString>

#include <optional>

// The Ryanair reader of the PDF roster: every date line, read with its blanks
// removed, is one row; its fields are anchored on the first "Z" (the UTC
// mark, either case) from position 20 on. Times are stored as printed, in
// UTC. The text reads the same whatever the converter did with the blanks,
// so the converter's text is read as it comes.
namespace quillfare::airlines::ryr {

// The month of the three-letter name ("Jan" to "Dec", exact case) at
// position 3, then at position 2, of `line`, the last match winning; `month`
// when neither names one.
int ParseMonthName(const QString& line, int month);

// The reader's state for one import.
struct RyrState {
    int RosterMonth = 0;
    // The roster day and year of the last date line read.
    std::optional<basic::Date> LastRosterDay;
    std::optional<int> LastYear;
};

class RyrReader final : public readers::GridRules {
public:
    QString AirlineCode() const override { return QStringLiteral("RYR"); }
    bool KeepsText() const override { return true; }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    // One duty period "FDT" a day with duty rows.
    void PostPasses(readers::GridImport& io) override;

    const RyrState& state() const { return s_; }

private:
    void DateLine(readers::GridImport& io, const QString& line, bool longForm);

    RyrState s_;
};

// The reader procedure the roster dispatch calls for "RYR": reads
// "Dienstplan.pdf" and, once the table holds the roster, runs kalenderRYN.
void ReadRyrRoster();

} // namespace quillfare::airlines::ryr
