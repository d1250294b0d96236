/*
 * Checks the calendar filter grammar against five fixed appointments. Each parameterised case
 * parses a filter text under a short-date locale held for the test body, then runs every sample
 * entry through Matches. It compares the uids of the matching entries, joined in sample order,
 * with the expected string. A second test feeds texts that must fail to parse and expects the
 * BadFilter error code, not a filter that simply matches nothing. Sample entries are built as raw
 * data, normalized, and their keys refreshed before any matching.
 */
#include "CalendarTestSupport.h"

#include "platform/pim/CalendarFilter.h"

#include <set>
#include <string>

using namespace quillfare;
using pim::detail::AppointmentData;
using pim::detail::CalendarEntry;
using pim::detail::CalendarFilter;

namespace {

// Pairs a uid letter with the appointment data it becomes, so expected results can be written as
// strings of letters.
struct Named {
    const char* name;
    AppointmentData data;
};

// Builds a timed item from day-and-time pairs; rosterDay defaults to a default-constructed QDate.
// D is given no roster day here, yet the roster-day cases below expect it to match.
AppointmentData timed(QDate day, QTime from, QDate endDay, QTime to, const char* location, QDate rosterDay = {})
{
    AppointmentData d;
    d.start = {day, from};
    d.end = {endDay, to};
    d.location = QLatin1String(location);
    d.rosterDay = rosterDay;
    return d;
}

// A: TYR duty inside March. B: overnight item of the last roster day, the
// location typed in lower case. C: another airline's standby. D: an all-day
// item of the last day (ends at the midnight after it). E: the user's own.
std::vector<CalendarEntry> sampleEntries()
{
    std::vector<Named> items = {
        {"A", timed({2008, 3, 1}, {8, 0}, {2008, 3, 1}, {17, 30}, "TYR", {2008, 3, 1})},
        {"B", timed({2008, 3, 31}, {22, 0}, {2008, 4, 1}, {2, 0}, "tyr", {2008, 3, 31})},
        {"C", timed({2008, 3, 15}, {0, 0}, {2008, 3, 15}, {12, 0}, "LH")},
        {"D", timed({2008, 3, 31}, {0, 0}, {2008, 4, 1}, {0, 0}, "TYR")},
        {"E", timed({2008, 2, 29}, {19, 0}, {2008, 2, 29}, {23, 0}, "")},
    };
    // items[1] is B, items[2] is C and items[3] is D; the Subject and Categories cases match
    // against these values, case-blind ('flight b', 'nacht').
    items[1].data.subject = QStringLiteral("Flight B");
    items[1].data.categories = QStringLiteral("Flug, Nacht");
    items[2].data.subject = QStringLiteral("O'Brien");
    items[3].data.allDay = true;
    // Each entry takes its letter as uid, and refreshKeys is called only after the normalized data
    // is set, so what it derives reflects that data.
    std::vector<CalendarEntry> out(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        out[i].component.uid = QLatin1String(items[i].name);
        out[i].component.isEvent = true;
        out[i].component.data = pim::detail::Normalized(items[i].data);
        out[i].refreshKeys();
    }
    return out;
}

struct FilterCase {
    const char* locale;
    const char* filter;
    // Joined in the order of sampleEntries, so "ABD" means exactly A, B and D matched.
    const char* matches; // names of the matching items
};

class CalendarFilterGrammar : public ::testing::TestWithParam<FilterCase> {};

} // namespace

TEST_P(CalendarFilterGrammar, MatchesExactlyTheExpectedItems)
{
    const FilterCase& c = GetParam();
    // Lives for the whole test body, so date texts such as '31.03.2008' or '3/31/2008' are read in
    // that locale's short form; the destructor clears it again.
    test::ShortDateLocale locale(c.locale);
    auto filter = CalendarFilter::Parse(QString::fromUtf8(c.filter));
    ASSERT_TRUE(filter.ok()) << filter.error().message().toStdString();
    std::string got;
    // Uses a fresh sample per test and appends matching uids in order, so any extra or missing
    // match shows in the one compared string.
    for (const CalendarEntry& e : sampleEntries())
        if (filter->Matches(e))
            got += e.component.uid.toStdString();
    EXPECT_EQ(got, c.matches);
}

// Worked cases: "> '15.03.2008'" reads the bare date as its midnight, so C, starting 15.03 at
// 00:00, is not later and only B and D pass. In the last case AND binds tighter than OR: E passes
// on its empty location alone, which it could not if OR grouped first. A 24-hour time works under
// de_DE, '12:00 PM' is noon so A at 8:00 is earlier, and '' inside quotes is one apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Filters, CalendarFilterGrammar,
    ::testing::Values(
        // The delete filter as the exports build it: the overnight item and the
        // all-day item of the last day end after 11:59 PM and stay.
        FilterCase{"de_DE", "[End] <=  '31.03.2008 11:59 PM' AND [Start] >=  '01.03.2008 12:00 AM' AND [Location] = 'TYR'", "A"},
        FilterCase{"en_US", "[End] <=  '3/31/2008 11:59 PM' AND [Start] >=  '3/1/2008 12:00 AM' AND [Location] = 'TYR'", "A"},
        // The roster-day filter takes them, and the location compares case-blind.
        FilterCase{"de_DE", "[RosterDay] >= '01.03.2008' AND [RosterDay] <= '31.03.2008' AND [Location] = 'TYR'", "ABD"},
        FilterCase{"en_US", "[RosterDay] >= '3/1/2008' AND [RosterDay] <= '3/31/2008' AND [Location] = 'TYR'", "ABD"},
        FilterCase{"de_DE", "[Location] <> 'TYR'", "CE"},
        FilterCase{"de_DE", "[Location] = 'LH' or [subject] = 'flight b'", "BC"},
        FilterCase{"de_DE", "([Location] = 'LH' OR [Location] = 'TYR') AND [Start] > '15.03.2008'", "BD"},
        FilterCase{"en_US", "[Start] < '3/1/2008 12:00 PM' AND [Start] >= '3/1/2008 12:00 AM'", "A"},
        FilterCase{"en_US", "[Start] >= '2/29/2008 7:00 pm' AND [End] <= '2/29/2008 11:00 PM'", "E"},
        FilterCase{"de_DE", "[Start] = '31.03.2008 22:00'", "B"},
        FilterCase{"de_DE", "[End] < '01.04.2008 12:30 AM' AND [End] > '31.03.2008 11:59 PM'", "D"},
        FilterCase{"de_DE", "[Categories] = 'nacht'", "B"},
        FilterCase{"de_DE", "[Subject] = 'O''Brien'", "C"},
        FilterCase{"de_DE", "[Location] = 'TYR' AND [Start] >= '01.03.2008' OR [Location] = ''", "ABDE"}),
    [](const ::testing::TestParamInfo<FilterCase>& info) {
        // Names each instance by locale and index, e.g. de_DE_0, because the filter texts hold
        // spaces and quotes that a test name cannot.
        return std::string(info.param.locale) + "_" + std::to_string(info.index);
    });

TEST(CalendarFilterErrors, AFilterThatCannotBeReadIsAnErrorNotNoMatch)
{
    test::ShortDateLocale locale("de_DE");
    // Each text breaks one rule: empty, unquoted date, two-digit year, a US date under de_DE, 13
    // with PM, a time past 24:00, unknown field, dangling AND, doubled '=', unclosed quote,
    // unclosed parenthesis, unknown operator, unclosed bracket, field without brackets.
    const char* bad[] = {
        "",
        "[Start] >= 01.03.2008",
        "[Start] >= '01.03.08'",
        "[Start] >= '3/1/2008 12:00 AM'",
        "[Start] >= '01.03.2008 13:00 PM'",
        "[Start] >= '01.03.2008 24:10'",
        "[Nonsense] = 'x'",
        "[Location] = 'TYR' AND",
        "[Location] == 'TYR'",
        "[Location] = 'TYR",
        "([Location] = 'TYR'",
        "[Location] = 'TYR' XOR [Location] = 'LH'",
        "[Location 'TYR'",
        "Location = 'TYR'",
    };
    for (const char* text : bad) {
        auto filter = CalendarFilter::Parse(QString::fromUtf8(text));
        EXPECT_FALSE(filter.ok()) << text;
        // The error code is read only for texts that did fail, so a text that wrongly parses
        // reports just the first expectation.
        if (!filter.ok()) {
            EXPECT_EQ(filter.error().code, pim::CalendarErrorCode::BadFilter) << text;
        }
    }
}
