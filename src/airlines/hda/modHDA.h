#pragma once

#include "platform/basic/Date.h"
#include "readers/common/GridReader.h"

#include <QString>

#include <optional>

// The Dragonair readers. Dragonair prints two layouts, both converted with
// "-ascii7": the "CREW ROSTER", whose days stand in two blocks side by side
// (read once per block, then once more for the crew lines "DI"), and the
// "PERFORMED ACTIVITIES PER CREWMEMBER" list, which is read and filed but
// never exported. Days are counted from the period, not read from the lines.
namespace quillfare::airlines::hda {

// Where the header words of one block stand (columns from 1; 0: not found).
struct BlockColumns {
    int day = 0, checkIn = 0, act = 0, from = 0, std = 0, sta = 0, to = 0, ac = 0, turn = 0;
};

// The crew roster's header: the untrimmed line begins with "DAY" and holds
// "C/I" (both in any case).
bool IsColumnHeaderLine(const QString& line);

// The columns of both blocks: each word's first occurrence, in any case ("AC"
// with its blank, so that "ACT" is not taken for it); the right block's words
// at or after the left TURN. Nothing when a word is missing: a header that
// cannot place every field places none.
struct ColumnHeader {
    BlockColumns left, right;
};
std::optional<ColumnHeader> ReadColumnHeader(const QString& line);

// The month of a three-letter name ("JAN" to "DEC", exact case); `month`
// when it names none.
int ParseMonthName(const QString& three, int month);

// The period of a title line (its trimmed text holding "CREW ROSTER" at
// `column`): "ddMMMyy - ddMMMyy" at column + 13 and column + 23, years 20yy.
// Nothing unless every day, month and year reads.
struct Period {
    basic::Date first, last;
};
std::optional<Period> ParsePeriodMonths(const QString& trimmedLine, int column);

// The crew-roster reader's state for one import.
struct HdaRosterState {
    std::optional<Period> period;
    // The roster day rows are written for; nothing without a readable period.
    std::optional<basic::Date> CurrentRosterDate;
    std::optional<ColumnHeader> columns;
    int ColumnHeaderLine = -3;
    int RightHeaderLine = -3;
    bool InRosterData = false;
    // The left pass stopped at a further page's title.
    bool FurtherPageSeen = false;
    int CrewLineMonth = 0;
};

class HdaRosterReader final : public readers::GridRules {
public:
    QString AirlineCode() const override { return QStringLiteral("HDA"); }
    QString ConverterOption() const override { return QStringLiteral("-ascii7"); }
    // The left block, the right block, the crew lines.
    int Passes() const override { return 3; }
    bool KeepsText() const override { return true; }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    std::vector<readers::LineStep> PassSteps(readers::GridImport& io, int pass) override;
    void PostPasses(readers::GridImport& io) override;

    const HdaRosterState& state() const { return s_; }

private:
    std::vector<readers::LineStep> RightBlockSteps(readers::GridImport& io);
    std::vector<readers::LineStep> ReadHdaCrewLines(readers::GridImport& io);
    void TitleLine(const QString& line);
    void WriteBlockRow(readers::GridImport& io, const BlockColumns& c, bool left);
    void CrewLine(readers::GridImport& io);

    HdaRosterState s_;
};

// The month of a crew line: its columns 16-18, trimmed, "JAN" to "DEC";
// `month` when they name none.
int ParseCrewLineMonth(const QString& line, int month);

// The list's period line: of the month names it holds (in any case), the one
// latest in the year with the two digits after it; a name followed by no
// number stops the search, keeping that month and the year read before.
struct ActivitiesPeriod {
    int month = 0;
    int year = 0; // 0: not read
};
void ParseActivitiesPeriod(const QString& line, ActivitiesPeriod& period);

struct HdaActivitiesState {
    bool ActivitiesTitleSeen = false;
    bool ActivitiesPeriodPending = false;
    ActivitiesPeriod period;
    bool ColumnHeaderSeen = false;
    int ActivityColumn = 0, RegColumn = 0, DepColumn = 0, DestColumn = 0, CheckInColumn = 0;
    std::optional<basic::Date> CurrentRosterDate;
};

// The performed-activities list: the same text as the layout test read.
class HdaActivitiesReader final : public readers::GridRules {
public:
    QString AirlineCode() const override { return QStringLiteral("HDA"); }
    QString ConverterOption() const override { return QStringLiteral("-ascii7"); }
    bool KeepsText() const override { return true; }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    void PostPasses(readers::GridImport& io) override;

    const HdaActivitiesState& state() const { return s_; }

private:
    void ColumnHeader(const QString& line);
    void ReadHdaActivities(readers::GridImport& io);

    HdaActivitiesState s_;
};

// Whether a converted text is a performed-activities list: some line holds
// its title, in any case.
bool IsActivitiesList(const QString& textPath);

// The duty-period rows of both layouts.
void AddHdaDutyPeriodRows(readers::ReaderRows& io);

// The reader procedure the roster dispatch calls for "HDA": converts
// "Dienstplan.pdf" once, reads whichever layout it is and runs the export,
// which only files an activities list.
void ReadHdaRoster();

} // namespace quillfare::airlines::hda
