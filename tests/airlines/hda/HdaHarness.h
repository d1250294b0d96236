#pragma once

#include "airlines/hda/modHDA.h"
#include "support/GridReaderHarness.h"

#include <utility>
#include <vector>

namespace quillfare::test {

// One block of a crew-roster data line; nullptr leaves a field blank.
struct Block {
    const char* day = nullptr;
    const char* act = nullptr;
    const char* from = nullptr;
    const char* std = nullptr;
    const char* sta = nullptr;
    const char* to = nullptr;
    const char* ac = nullptr;
    const char* checkIn = nullptr; // left block only
    const char* mark = nullptr;    // column 9, before the check-in time
};

// The made-up crew roster's columns: left DAY 1, C/I 11, ACT 17, FROM 25,
// STD 33, STA 39, TO 47, AC 55, TURN 63; right DAY 70, ACT 81, FROM 89, STD 97,
// STA 103, TO 111, AC 119.
inline QString hdaLine(const Block& left, const Block& right = {})
{
    std::vector<std::pair<int, const char*>> parts;
    auto add = [&](const Block& b, std::initializer_list<int> at) {
        const int* c = at.begin();
        for (const char* text : {b.day, b.mark, b.checkIn, b.act, b.from, b.std, b.sta, b.to, b.ac}) {
            if (text)
                parts.emplace_back(*c, text);
            ++c;
        }
    };
    add(left, {1, 9, 11, 17, 25, 33, 39, 47, 55});
    add(right, {70, 0, 0, 81, 89, 97, 103, 111, 119});
    QString line;
    for (const auto& [column, text] : parts) {
        if (line.size() < column - 1)
            line += QString(column - 1 - line.size(), QLatin1Char(' '));
        line += QString::fromUtf8(text);
    }
    return line;
}

inline QString hdaTitle(const char* period = "01MAR07 - 06MAR07")
{
    return placed({{1, "DRAGONAIR"}, {20, "CREW ROSTER  "}, {33, period}, {60, "CHAN TAI MAN"}});
}

inline QString hdaHeader()
{
    return placed({{1, "DAY"}, {11, "C/I"}, {17, "ACT"}, {25, "FROM"}, {33, "STD"}, {39, "STA"}, {47, "TO"},
                   {55, "AC"}, {63, "TURN"}, {70, "DAY"}, {81, "ACT"}, {89, "FROM"}, {97, "STD"}, {103, "STA"},
                   {111, "TO"}, {119, "AC"}, {127, "TURN"}});
}

// Title, header and the line after it: the data begin on the next line.
inline QStringList hdaHead(const char* period = "01MAR07 - 06MAR07")
{
    return {hdaTitle(period), hdaHeader(), QString(131, QLatin1Char('-'))};
}

// The Dragonair readers for a user flying the A330 ("B330") and the B747,
// with airline minutes 60/30 and taxi/train minutes 60/10.
template <class Rules>
class HdaHarness : public GridReaderHarness<Rules> {
protected:
    void SetUp() override
    {
        GridReaderHarness<Rules>::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = QStringLiteral("B330");
        s.Text19 = QStringLiteral("B747");
        s.Text20.clear();
        s.Text25.clear();
        s.txtcia = s.txtcip = QStringLiteral("60");
        s.txtcoa = QStringLiteral("30");
        s.txtcop = QStringLiteral("10");
    }
    Rows read(const QStringList& lines) { return this->readWith(lines, std::make_unique<Rules>()); }
};

using HdaRosterTest = HdaHarness<airlines::hda::HdaRosterReader>;
using HdaActivitiesTest = HdaHarness<airlines::hda::HdaActivitiesReader>;

// The rows a block pass wrote, without the duty periods the pass after adds.
inline Rows withoutDutyPeriods(const Rows& rows)
{
    Rows kept;
    for (const QStringList& row : rows)
        if (row[1] != QLatin1String("FDZ"))
            kept.push_back(row);
    return kept;
}

} // namespace quillfare::test
