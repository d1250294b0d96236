/*
 * Checks the two steps that set the carrier after an airline is chosen: the typed-code step and
 * the list-choice step. Both run against an in-memory RecordingToolbar that starts in its designed
 * five-button layout. Before each test, the shared settings store is reset, the carrier is set to
 * a marker value and the language offset is set to 0, so a case that changes nothing shows the
 * marker. Parameterised suites run one case per code and check the carrier, the roster button's
 * picture, the marked rows and the buttons that remain. The list-choice suite also checks the six
 * aircraft-type boxes, the warning and the focus flag.
 */
#include "settings/AirlineChoice.h"

#include "settings/AirlineChoice_RecordingToolbar.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <vector>
#include <string>

using namespace quillfare;
using namespace quillfare::settings;
using test::RecordingToolbar;

namespace {

// No case expects this carrier, so finding it afterwards proves that the step left the carrier
// untouched.
const QString previousCarrier = QStringLiteral("??");

// Builds the QString for a literal. The literals may hold non-ASCII text, so they are read as
// UTF-8.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Turns a code into a test name: each digit gets the prefix "Digit", so "4U" becomes "Digit4U".
// The empty code becomes "empty", because gtest rejects an empty parameter name.
std::string caseName(const char* code)
{
    std::string n;
    for (const char* p = code; *p; ++p)
        n += (*p >= '0' && *p <= '9') ? std::string("Digit") + *p : std::string(1, *p);
    // Lower-case codes keep their case, so "tyr" and "TYR" still give distinct names.
    return n.empty() ? "empty" : n;
}

// Shared reset for every fixture in this file. It is mixed into each fixture as a second base, so
// parameterised and plain fixtures share it.
class AirlineChoiceTest {
protected:
    // Must run before each test, because the store and the language offset are process-wide and
    // would otherwise carry over from the previous case.
    void reset()
    {
        // Assigning a fresh Store clears every field the previous case set, including the
        // aircraft-type boxes.
        settings::Setup() = Store{};
        // Sets the marker carrier after the reset, so the marker is the only carrier a no-row code
        // can leave behind.
        settings::Setup().txttlcal = previousCarrier;
        // Offset 0 selects the German texts, which is why the warning is compared with German
        // wording below.
        modSprache::setLanguageOffset(0);
    }
};

// --- the typed-code step ----------------------------------------------------

enum class Buttons { Kept, Removed, KeptWithPortalPictures };

struct TypedCase {
    const char* code;
    const char* carrier; // nullptr: unchanged
    int picture;         // 0: unchanged
    int marked;
    Buttons buttons;
};

class TypedCodeStepTest : public ::testing::TestWithParam<TypedCase>, protected AirlineChoiceTest {
protected:
    void SetUp() override { reset(); }
};

// For each case, runs the typed-code step once on a fresh five-button toolbar and compares the
// result with the case's expectations.
TEST_P(TypedCodeStepTest, SetsCarrierPictureMarksAndToolbar)
{
    const TypedCase& c = GetParam();
    RecordingToolbar toolbar;
    // The step works on the live settings and on the toolbar it is given, and reports the number
    // of marked rows in its outcome.
    const TypedCodeOutcome outcome = TypedCodeStep(s(c.code), &toolbar);

    // A null carrier in the case means the step must not touch txttlc, so the marker must survive.
    EXPECT_EQ(settings::Setup().txttlcal, c.carrier ? s(c.carrier) : previousCarrier);
    // A picture of 0 in the case means the roster button keeps its designed picture. For example,
    // "LTU" expects rosterDesign, while "TYR" expects 46.
    EXPECT_EQ(toolbar.pictureOf(QStringLiteral("mnuoutlook")), c.picture ? c.picture : RecordingToolbar::rosterDesign);
    EXPECT_EQ(outcome.markedRows, c.marked);
    // No code changes the exit button, so its designed picture must always survive.
    EXPECT_EQ(toolbar.pictureOf(QStringLiteral("mnuexit")), RecordingToolbar::exitDesign);

    // The designed key order. Cases that keep the buttons must leave exactly this list.
    const QStringList all{s("mnuoutlook"), s("mnusep1"), s("AIMS"), s("Mail"), s("mnuexit")};
    switch (c.buttons) {
    case Buttons::Kept:
        EXPECT_EQ(toolbar.buttonKeys(), all);
        EXPECT_EQ(toolbar.pictureOf(s("AIMS")), RecordingToolbar::portalDesign);
        EXPECT_EQ(toolbar.pictureOf(s("Mail")), RecordingToolbar::mailDesign);
        break;
    // Only ETD keeps both middle buttons and gives each of them picture 51.
    case Buttons::KeptWithPortalPictures:
        EXPECT_EQ(toolbar.buttonKeys(), all);
        EXPECT_EQ(toolbar.pictureOf(s("AIMS")), 51);
        EXPECT_EQ(toolbar.pictureOf(s("Mail")), 51);
        break;
    // The separator and both middle buttons are removed, leaving only the roster and exit buttons
    // in that order.
    case Buttons::Removed:
        EXPECT_EQ(toolbar.buttonKeys(), (QStringList{s("mnuoutlook"), s("mnuexit")}));
        break;
    }
}

// Short alias so that each row of the table fits on a line.
constexpr Buttons R = Buttons::Removed;
// One case per code known to the typed-code table, plus texts with no row. Only DLH, LCA and ETD
// keep the buttons. Matching is exact, so "TY" and "tyr" leave the carrier alone.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, TypedCodeStepTest,
    ::testing::Values(
        TypedCase{"DLH", "LH", 25, 1, Buttons::Kept}, TypedCase{"LCA", "LH", 25, 1, Buttons::Kept},
        TypedCase{"CLH", "LH", 25, 6, R}, TypedCase{"HLF", "HF", 0, 5, R}, TypedCase{"LTU", "LT", 0, 0, R},
        TypedCase{"AEF", "YP", 0, 0, R}, TypedCase{"GTI", "BA", 0, 0, R}, TypedCase{"EAE", "EA", 0, 0, R},
        TypedCase{"EWG", "LH", 27, 5, R}, TypedCase{"AUB", "IQ", 28, 5, R}, TypedCase{"DBA", "DI", 29, 5, R},
        TypedCase{"4U", "4U", 30, 5, R}, TypedCase{"GMI", "ST", 26, 5, R}, TypedCase{"BER", "AB", 36, 0, R},
        TypedCase{"KIS", "3T", 35, 5, R}, TypedCase{"CIB", "DE", 41, 5, R}, TypedCase{"CFG", "DE", 45, 5, R},
        TypedCase{"RUS", "C9", 44, 5, R}, TypedCase{"EZY", "EZ", 37, 5, R}, TypedCase{"TYR", "OS", 46, 5, R},
        TypedCase{"LUX", "LG", 47, 5, R}, TypedCase{"GFA", "GF", 48, 5, R}, TypedCase{"HDA", "KA", 49, 5, R},
        TypedCase{"RYR", "FR", 38, 5, R}, TypedCase{"ETD", "EY", 50, 5, Buttons::KeptWithPortalPictures},
        TypedCase{"BEE", "BE", 51, 0, R}, TypedCase{"WZZ", "W6", 55, 0, R}, TypedCase{"NLY", "HG", 57, 0, R},
        TypedCase{"BCS", "QY", 56, 0, R},
        // Any other text: a partial code, another letter case, a code the
        // dispatch knows but this table does not, the empty text.
        TypedCase{"TY", nullptr, 0, 0, R}, TypedCase{"tyr", nullptr, 0, 0, R},
        TypedCase{"BHP", nullptr, 0, 0, R}, TypedCase{"KLM", nullptr, 0, 0, R}, TypedCase{"", nullptr, 0, 0, R}),
    [](const auto& info) { return caseName(info.param.code); });

// Fixture for single cases that start from a toolbar other than the designed one.
class TypedCodeStepToolbarTest : public ::testing::Test, protected AirlineChoiceTest {
protected:
    void SetUp() override { reset(); }
};

// Here the toolbar has only two buttons, so the positions 3 and 4 that ETD gives picture 51 are
// out of range. RecordingToolbar ignores such positions, as the real toolbar does.
TEST_F(TypedCodeStepToolbarTest, EtdAfterTheButtonsWereRemovedSetsNoPictureOnMissingPositions)
{
    // The roster button already carries TYR's picture, 46, so a change to 50 shows that ETD set it
    // again.
    RecordingToolbar toolbar({{s("mnuoutlook"), 46}, {s("mnuexit"), RecordingToolbar::exitDesign}});
    const TypedCodeOutcome outcome = TypedCodeStep(s("ETD"), &toolbar);
    EXPECT_EQ(toolbar.buttonKeys(), (QStringList{s("mnuoutlook"), s("mnuexit")}));
    // Position 1 is the roster button, which now has ETD's roster picture.
    EXPECT_EQ(toolbar.picture(1), 50);
    EXPECT_EQ(toolbar.picture(2), RecordingToolbar::exitDesign);
    EXPECT_EQ(outcome.markedRows, 5);
    EXPECT_EQ(settings::Setup().txttlcal, s("EY"));
}

// ETD sets pictures by position and not by key. With "Exit" at position 2, only the button at
// position 3 (here "AIMS") changes.
TEST_F(TypedCodeStepToolbarTest, EtdGivesTheButtonsAtPositionsThreeAndFourTheirPicture)
{
    // After an LTU start the main window put the crew-portal button back at
    // position 3, behind "Exit".
    RecordingToolbar toolbar({{s("mnuoutlook"), 14}, {s("mnuexit"), RecordingToolbar::exitDesign}, {s("AIMS"), 54}});
    // The outcome is not checked here; only the toolbar matters.
    TypedCodeStep(s("ETD"), &toolbar);
    EXPECT_EQ(toolbar.buttonKeys(), (QStringList{s("mnuoutlook"), s("mnuexit"), s("AIMS")}));
    // "AIMS" sits at position 3, so it receives picture 51 even though the layout is not the
    // designed one.
    EXPECT_EQ(toolbar.pictureOf(s("AIMS")), 51);
    EXPECT_EQ(toolbar.pictureOf(s("mnuexit")), RecordingToolbar::exitDesign);
}

// The roster picture goes to the button with the roster key, never simply to position 1.
TEST_F(TypedCodeStepToolbarTest, WithoutTheRosterButtonNoOtherButtonTakesItsPicture)
{
    // A start with a code without a reader left "Exit" alone on the toolbar.
    RecordingToolbar toolbar({{s("mnuexit"), RecordingToolbar::exitDesign}});
    // TYR has roster picture 46. If the step used position 1, "Exit" would receive it.
    TypedCodeStep(s("TYR"), &toolbar);
    // Exit is alone at position 1 and keeps its designed picture.
    EXPECT_EQ(toolbar.picture(1), RecordingToolbar::exitDesign);
    EXPECT_EQ(settings::Setup().txttlcal, s("OS"));
}

// A null toolbar is allowed. The carrier and the marked rows are still set, and no toolbar call is
// made.
TEST_F(TypedCodeStepToolbarTest, WithoutAMainWindowOnlyTheLiveValuesChange)
{
    // CLH with no toolbar still gives carrier LH and six marked rows, the same values as the CLH
    // case with a toolbar.
    const TypedCodeOutcome outcome = TypedCodeStep(s("CLH"), nullptr);
    EXPECT_EQ(settings::Setup().txttlcal, s("LH"));
    EXPECT_EQ(outcome.markedRows, 6);
}

// --- the list-choice step ---------------------------------------------------

struct ListCase {
    const char* code;
    const char* carrier; // nullptr: unchanged
    int picture;         // 0: unchanged
    std::vector<const char*> types;
    int marked;
    bool warns;
    bool focus;
};

// Same reset as the typed-code fixture. The list-choice cases also depend on the six type boxes
// starting from known values.
class ListChoiceStepTest : public ::testing::TestWithParam<ListCase>, protected AirlineChoiceTest {
protected:
    void SetUp() override { reset(); }
};

// For each case, runs the list-choice step once and checks the carrier, the roster picture, the
// type boxes, the marks, the focus flag, the warning and that buttons 3 and 4 are untouched.
TEST_P(ListChoiceStepTest, SetsCarrierPictureDefaultTypesMarksWarningAndFocus)
{
    const ListCase& c = GetParam();
    Store& st = settings::Setup();
    // The six aircraft-type boxes in the order in which the step fills them with a row's default
    // types.
    QString* boxes[] = {&st.Text18, &st.Text19, &st.Text20, &st.Text25, &st.Text28, &st.Text2};
    QStringList expectedTypes;
    // Fills each box with a distinct "oldN" value, so a box the step leaves alone can be told
    // apart from one it overwrote.
    for (int i = 0; i < 6; ++i) {
        *boxes[i] = QStringLiteral("old%1").arg(i + 1);
        expectedTypes << *boxes[i];
    }
    // The row's default types replace the expected values from the first box onward. For example,
    // AUB's two types go into Text18 and Text19, and Text20, Text25, Text28 and Text2 keep old3 to
    // old6.
    int i = 0;
    for (const char* type : c.types)
        expectedTypes[i++] = s(type);

    // The scripted interface records every message shown. Each answer queued by expectMessage must
    // be used up, which pendingAnswers() checks later.
    test::ScriptedUserInterface script;
    // Only the DLH and LCA rows warn, so only they queue the message text with resource number
    // 206.
    if (c.warns)
        script.expectMessage(modSprache::Text(206));
    RecordingToolbar toolbar;
    // Unlike the typed-code step, this step also returns whether the first type box should get the
    // focus.
    const ListChoiceOutcome outcome = ListChoiceStep(s(c.code), &toolbar);

    EXPECT_EQ(st.txttlcal, c.carrier ? s(c.carrier) : previousCarrier);
    EXPECT_EQ(toolbar.pictureOf(s("mnuoutlook")), c.picture ? c.picture : RecordingToolbar::rosterDesign);
    QStringList types;
    for (QString* b : boxes)
        types << *b;
    EXPECT_EQ(types, expectedTypes);
    EXPECT_EQ(outcome.markedRows, c.marked);
    EXPECT_EQ(outcome.focusType1, c.focus);
    // Zero pending answers means every expected message was shown. A case that does not warn
    // queued none, so any message shown there appears in asked() instead.
    EXPECT_EQ(script.pendingAnswers(), 0u);
    if (c.warns) {
        // Stops the check here if the number of messages is wrong, because the next lines index
        // the first message.
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].icon(), mb::vbExclamation);
        EXPECT_EQ(script.asked()[0].text, s("Geben Sie den Flugzeugtyp in der Schreibweise des Dienstplans ein!"));
    }
    // The list choice removes no button and leaves buttons 3 and 4 alone.
    EXPECT_EQ(toolbar.buttonKeys(), (QStringList{s("mnuoutlook"), s("mnusep1"), s("AIMS"), s("Mail"), s("mnuexit")}));
    // The list choice never sets the portal pictures, not even for ETD, whose typed-code step
    // does.
    EXPECT_EQ(toolbar.picture(3), RecordingToolbar::portalDesign);
    EXPECT_EQ(toolbar.picture(4), RecordingToolbar::mailDesign);
}

// Covers every code of the settings list. BEE is in that list but has no list-choice row, so it
// expects no change, like lower-case and empty text.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, ListChoiceStepTest,
    ::testing::Values(
        ListCase{"DLH", "LH", 25, {}, 1, true, true}, ListCase{"LCA", "LH", 25, {}, 1, true, true},
        ListCase{"CLH", "LH", 25, {"CR1", "CR7", "CR9", "AR8", "E90", "E95"}, 6, false, true},
        ListCase{"HLF", "HF", 0, {"B734", "B735", "B737", "B738", "A310"}, 5, false, true},
        ListCase{"LTU", "LT", 0, {}, 0, false, true}, ListCase{"AEF", "YP", 0, {}, 0, false, true},
        ListCase{"GTI", "BA", 0, {"74F"}, 0, false, false}, ListCase{"EAE", "EA", 0, {}, 0, false, false},
        ListCase{"EWG", "LH", 27, {"146", "CRJ2", "ATR4", "ATR7"}, 5, false, true},
        ListCase{"AUB", "IQ", 28, {"DH3", "DH4"}, 5, false, true},
        ListCase{"DBA", "DI", 29, {"B733"}, 5, false, true}, ListCase{"4U", "4U", 30, {"A319", "A320"}, 5, false, true},
        ListCase{"GMI", "ST", 26, {"F100", "B737-700"}, 5, false, true},
        ListCase{"BER", "AB", 36, {"A320", "A321", "B73G", "B738", "B734"}, 5, false, true},
        ListCase{"KIS", "3T", 35, {"AT5"}, 5, false, true}, ListCase{"CIB", "DE", 41, {"A320"}, 5, false, true},
        ListCase{"CFG", "DE", 45, {"B757", "B767"}, 5, false, true},
        ListCase{"RUS", "C9", 44, {"E145", "DOR", "DHC"}, 5, false, true},
        ListCase{"EZY", "EZ", 37, {"A319"}, 5, false, true}, ListCase{"TYR", "OS", 46, {"F70", "100"}, 5, false, false},
        ListCase{"LUX", "LG", 47, {"EM4", "F50", "B737"}, 5, false, false},
        ListCase{"GFA", "GF", 48, {"A320", "A330"}, 5, false, false},
        ListCase{"HDA", "KA", 49, {"B747", "A330"}, 5, false, false},
        ListCase{"RYR", "FR", 38, {"B737"}, 5, false, false},
        ListCase{"ETD", "EY", 50, {"A332", "A320", "A345", "A346", "B773"}, 5, false, true},
        ListCase{"WZZ", "W6", 55, {"A320"}, 0, false, false}, ListCase{"NLY", "HG", 57, {"A320"}, 0, false, false},
        ListCase{"BCS", "QY", 56, {"ABX"}, 0, false, false},
        // No row: everything stays, the rows are unmarked.
        ListCase{"BEE", nullptr, 0, {}, 0, false, false}, ListCase{"tyr", nullptr, 0, {}, 0, false, false},
        ListCase{"", nullptr, 0, {}, 0, false, false}),
    [](const auto& info) { return caseName(info.param.code); });

} // namespace
