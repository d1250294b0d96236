/*
 * Checks the airline table row by row for each use it serves. These uses are the roster reader
 * dispatch, the toolbar at start-up, the typed-code and list-choice steps of the settings dialog,
 * the settings list and its options, the splash screen's logo and colours, the progress window's
 * logo, and the crew-portal and webmail addresses. FindAirline finds only exact codes. AirlineFor
 * also returns a bare PDF row for codes without a row. Host tests write platform settings into a
 * test environment and check which key decides the address and how it becomes an https URL.
 */
#include "shared/AirlineTable.h"

#include "platform/registry/Registry.h"
#include "support/TestEnvironment.h"


#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::airlines;

namespace {

// Builds a QString from a UTF-8 literal.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Returns the row for a code and throws if there is none. gtest then fails only that case, with
// the code in the message, instead of dereferencing null.
const Airline& row(const char* code)
{
    const Airline* a = FindAirline(s(code));
    if (!a)
        throw std::runtime_error(std::string("no row for ") + code);
    return *a;
}

std::string name(const char* code)
{
    // "4U" is named "FourU" and the empty code "empty", so the gtest parameter names are distinct
    // and never empty.
    return code[0] ? std::string(code) == "4U" ? "FourU" : code : "empty";
}

// --- the overview's airline table and the roster dispatch -------------------

struct ReaderCase { const char* code; const char* name; bool html; const char* location; int subsystem;
                    const char* reader; const char* exportEntry; };
class ReaderRows : public ::testing::TestWithParam<ReaderCase> {};

// The work file follows from the input kind: an HTML row reads "Dienstplan.htm" and a PDF row
// reads "Dienstplan.pdf".
TEST_P(ReaderRows, ReadTheValuesOfTheOverviewAndTheDispatch)
{
    const ReaderCase& c = GetParam();
    const Airline& a = row(c.code);
    EXPECT_EQ(a.name, s(c.name));
    EXPECT_EQ(a.input, c.html ? RosterInput::Html : RosterInput::Pdf);
    EXPECT_EQ(a.workFile, c.html ? s("Dienstplan.htm") : s("Dienstplan.pdf"));
    EXPECT_EQ(a.location, s(c.location));
    EXPECT_EQ(a.subsystem, c.subsystem);
    EXPECT_EQ(a.reader, s(c.reader));
    EXPECT_EQ(a.exportEntry, s(c.exportEntry));
}

// LCA shares DLH's location "LH", its subsystem and its reader. CFG shares the reader and
// subsystem but has its own location and export.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, ReaderRows,
    ::testing::Values(
        ReaderCase{"TYR", "Tyrolean Airlines", false, "TYR", 3, "ReadTyrRoster", "kalenderTYR"},
        ReaderCase{"BER", "Air Berlin", true, "BER", 4, "ReadBerRoster", "kalenderAIB"},
        ReaderCase{"DLH", "Deutsche Lufthansa", false, "LH", 6, "ReadDlhRoster", "kalenderLH"},
        ReaderCase{"LCA", "Lufthansa Cargo", false, "LH", 6, "ReadDlhRoster", "kalenderLH"},
        ReaderCase{"CFG", "Condor Fluggesellschaft", false, "CFG", 6, "ReadDlhRoster", "kalenderCFG"},
        ReaderCase{"HDA", "Dragonair", false, "HDA", 7, "ReadHdaRoster", "kalenderHDA"},
        ReaderCase{"RYR", "Ryanair", false, "RYR", 8, "ReadRyrRoster", "kalenderRYN"},
        ReaderCase{"HLF", "Tuifly", true, "HLF", 9, "ReadHlfRoster", "kalenderHLF"},
        ReaderCase{"ETD", "Etihad Airways", true, "ETD", 10, "ReadEtdRoster", "kalenderETD"},
        ReaderCase{"LTU", "LTU", true, "LTU", 11, "ReadLtuHtmlRoster", "kalender"},
        ReaderCase{"BHP", "BelAir", true, "BHP", 12, "ReadBhpRoster", "kalenderBEL"},
        ReaderCase{"NLY", "Niki", true, "NLY", 13, "ReadNlyRoster", "kalenderNLY"},
        ReaderCase{"EZY", "Easyjet", true, "EZY", 14, "ReadEzyRoster", "kalenderEZY"},
        ReaderCase{"GFA", "Gulf Air", true, "GFA", 15, "ReadGfaRoster", "kalenderGFA"},
        ReaderCase{"GMI", "Germania Airlines", true, "GMI", 16, "ReadGmiRoster", "kalenderGEX"},
        ReaderCase{"BCS", "European Air Transport", true, "BCS", 17, "ReadBcsRoster", "kalenderBCS"},
        ReaderCase{"WZZ", "Wizzair", true, "WZZ", 18, "ReadWzzRoster", "kalenderWIZ"},
        ReaderCase{"DBA", "Deutsche BA", true, "DBA", 19, "ReadDbaRoster", "kalenderDBA"},
        ReaderCase{"BEE", "FlyBE", true, "BEE", 20, "ReadBeeRoster", "kalenderBEE"},
        ReaderCase{"RUS", "Cirrus Airlines", false, "C9", 21, "ReadRusRoster", "kalenderRUS"},
        ReaderCase{"4U", "Germanwings", false, "4U", 22, "ReadGwiRoster", "kalender4U"},
        ReaderCase{"CIB", "Condor Berlin", false, "CIB", 23, "ReadCibRoster", "kalenderCIB"},
        ReaderCase{"EWG", "Eurowings", false, "EWG", 24, "ReadEwgRoster", "kalenderEWG"},
        ReaderCase{"KIS", "Contact Air", false, "KIS", 25, "ReadKisRoster", "kalenderKIS"},
        ReaderCase{"LUX", "Luxair", false, "LUX", 26, "ReadLuxRoster", "kalenderLUX"},
        ReaderCase{"AUB", "Augsburg Airways", false, "AUB", 27, "ReadAubRoster", "kalenderAUB"},
        ReaderCase{"CLH", "Lufthansa CityLine", false, "CLH", 28, "ReadClhRoster", "kalenderCLH"},
        // Exports that no reader reaches, and codes without either.
        ReaderCase{"PIA", "Pakistan International", false, "PIA", 0, "", "kalenderPIA"},
        ReaderCase{"BWG", "Blue Wings", false, "BWG", 0, "", "kalenderBWG"},
        ReaderCase{"KLM", "KLM", false, "", 0, "", ""},
        ReaderCase{"EIN", "Aer Lingus", false, "", 0, "", ""}),
    [](const auto& info) { return name(info.param.code); });

// AirlineFor still returns a row for an unknown code: the code is kept, the work file is the PDF
// one, and every optional part is empty or off.
TEST(AirlineTable, CodesWithoutRowTakeThePdfRouteWithNothingElse)
{
    // Matching is exact, so "tyr" finds no row although "TYR" has one.
    for (const char* code : {"tyr", "", "XYZ"}) {
        EXPECT_EQ(FindAirline(s(code)), nullptr) << code;
        const Airline a = AirlineFor(s(code));
        EXPECT_EQ(a.code, s(code));
        EXPECT_EQ(a.workFile, s("Dienstplan.pdf"));
        EXPECT_TRUE(a.reader.isEmpty());
        // A roster picture of 0 at start-up means the roster button is removed.
        EXPECT_EQ(a.startup.rosterPicture, 0) << "roster button removed";
        EXPECT_FALSE(a.typed.hasRow);
        EXPECT_FALSE(a.listed.hasRow);
        EXPECT_TRUE(a.splash.logoBox.isEmpty());
        EXPECT_FALSE(a.progressLogo.has_value());
        EXPECT_FALSE(a.portal.hasAddress);
    }
    // For a code that has a row, AirlineFor returns that row.
    EXPECT_EQ(AirlineFor(s("TYR")).reader, s("ReadTyrRoster"));
}

// Positions in the chooser are 1-based and follow the table's load order.
TEST(AirlineTable, ChooserListsFortyEntriesInLoadOrder)
{
    const QStringList entries = ChooserEntries();
    ASSERT_EQ(entries.size(), 40);
    EXPECT_EQ(entries.first(), s("AeroLogic - BOX"));
    EXPECT_EQ(entries[1], s("Aer Lingus - EIN"));
    EXPECT_EQ(entries[23], s("Germanwings - 4U"));
    EXPECT_EQ(entries[26], s("KLM - KLM"));
    EXPECT_EQ(entries[36], s("Tuifly - HLF"));
    EXPECT_EQ(entries.last(), s("XL Airways - GXL"));
    for (int i = 0; i < entries.size(); ++i) {
        // Each entry ends in its code, and trimming the last three characters gives it, as
        // AirlineCodeFromChoice does. For example, "Germanwings - 4U" gives "4U".
        const QString code = entries[i].right(3).trimmed();
        const Airline* a = FindAirline(code);
        ASSERT_NE(a, nullptr) << entries[i].toStdString();
        // Entry i is at chooser position i + 1, so position 0 is free to mean "not listed".
        EXPECT_EQ(a->chooserPosition, i + 1);
        EXPECT_EQ(a->name + s(" - ") + a->code, entries[i]);
    }
    // These three codes have rows for the dialog steps but no name and no chooser position.
    for (const char* code : {"AEF", "GTI", "EAE"}) {
        EXPECT_EQ(row(code).chooserPosition, 0);
        EXPECT_TRUE(row(code).name.isEmpty());
    }
    // The table holds 43 rows: the 40 listed in the chooser and the three unlisted ones.
    EXPECT_EQ(Airlines().size(), 43u);
}

// --- the main window's toolbar at start-up -----------------------------------

struct StartupCase { const char* code; int picture; bool portal; bool pictures51; };
class StartupToolbarRows : public ::testing::TestWithParam<StartupCase> {};

// Reads the start-up toolbar part of each row: the roster picture, whether a portal button is
// added, and whether the portal pictures are set.
TEST_P(StartupToolbarRows, ReadTheStartUpStep)
{
    const StartupCase& c = GetParam();
    const StartupToolbar t = AirlineFor(s(c.code)).startup;
    EXPECT_EQ(t.rosterPicture, c.picture);
    EXPECT_EQ(t.addsPortalButton, c.portal);
    EXPECT_EQ(t.portalPictures, c.pictures51);
}

// Some start-up pictures differ from the typed-code ones. For example, DBA has 39 here and 29 in
// the typed-code step, and HLF has 8 here and 0 there. Codes with no row, such as KLM and the
// empty code, give picture 0.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, StartupToolbarRows,
    ::testing::Values(StartupCase{"DLH", 25, false, false}, StartupCase{"LCA", 25, false, false},
                      StartupCase{"CLH", 25, false, false}, StartupCase{"GMI", 26, false, false},
                      StartupCase{"HLF", 8, false, false}, StartupCase{"LTU", 14, true, false},
                      StartupCase{"EWG", 27, false, false}, StartupCase{"AUB", 28, false, false},
                      StartupCase{"DBA", 39, false, false}, StartupCase{"4U", 30, false, false},
                      StartupCase{"BER", 53, true, false}, StartupCase{"BHP", 58, true, false},
                      StartupCase{"CIB", 41, false, false}, StartupCase{"KIS", 35, false, false},
                      StartupCase{"RUS", 44, false, false}, StartupCase{"EZY", 37, false, false},
                      StartupCase{"CFG", 45, false, false}, StartupCase{"TYR", 46, false, false},
                      StartupCase{"LUX", 47, false, false}, StartupCase{"GFA", 48, false, false},
                      StartupCase{"HDA", 49, false, false}, StartupCase{"RYR", 38, false, false},
                      StartupCase{"ETD", 50, false, true}, StartupCase{"BEE", 52, false, false},
                      StartupCase{"WZZ", 55, true, false}, StartupCase{"BCS", 56, true, false},
                      StartupCase{"NLY", 57, true, false}, StartupCase{"KLM", 0, false, false},
                      StartupCase{"", 0, false, false}),
    [](const auto& info) { return name(info.param.code); });

// --- the settings dialog's airline box -----------------------------------------

struct TypedCase { const char* code; const char* carrier; int picture; int marked; bool keeps; bool pictures51; };
class TypedCodeRows : public ::testing::TestWithParam<TypedCase> {};

// Every code in this suite has a typed-code row. A carrier code is set even where the roster
// picture is 0.
TEST_P(TypedCodeRows, ReadTheTypedCodeStep)
{
    const TypedCase& c = GetParam();
    const TypedCodeStep t = row(c.code).typed;
    EXPECT_TRUE(t.hasRow);
    EXPECT_EQ(t.carrierCode, s(c.carrier));
    EXPECT_EQ(t.rosterPicture, c.picture);
    EXPECT_EQ(t.markedRows, c.marked);
    EXPECT_EQ(t.keepsToolbarButtons, c.keeps);
    EXPECT_EQ(t.portalPictures, c.pictures51);
}

// Only DLH, LCA and ETD keep the toolbar buttons, and only ETD sets the portal pictures. AEF, GTI
// and EAE appear here although they have no chooser entry.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, TypedCodeRows,
    ::testing::Values(
        TypedCase{"DLH", "LH", 25, 1, true, false}, TypedCase{"LCA", "LH", 25, 1, true, false},
        TypedCase{"CLH", "LH", 25, 6, false, false}, TypedCase{"HLF", "HF", 0, 5, false, false},
        TypedCase{"LTU", "LT", 0, 0, false, false}, TypedCase{"AEF", "YP", 0, 0, false, false},
        TypedCase{"GTI", "BA", 0, 0, false, false}, TypedCase{"EAE", "EA", 0, 0, false, false},
        TypedCase{"EWG", "LH", 27, 5, false, false}, TypedCase{"AUB", "IQ", 28, 5, false, false},
        TypedCase{"DBA", "DI", 29, 5, false, false}, TypedCase{"4U", "4U", 30, 5, false, false},
        TypedCase{"GMI", "ST", 26, 5, false, false}, TypedCase{"BER", "AB", 36, 0, false, false},
        TypedCase{"KIS", "3T", 35, 5, false, false}, TypedCase{"CIB", "DE", 41, 5, false, false},
        TypedCase{"CFG", "DE", 45, 5, false, false}, TypedCase{"RUS", "C9", 44, 5, false, false},
        TypedCase{"EZY", "EZ", 37, 5, false, false}, TypedCase{"TYR", "OS", 46, 5, false, false},
        TypedCase{"LUX", "LG", 47, 5, false, false}, TypedCase{"GFA", "GF", 48, 5, false, false},
        TypedCase{"HDA", "KA", 49, 5, false, false}, TypedCase{"RYR", "FR", 38, 5, false, false},
        TypedCase{"ETD", "EY", 50, 5, true, true}, TypedCase{"BEE", "BE", 51, 0, false, false},
        TypedCase{"WZZ", "W6", 55, 0, false, false}, TypedCase{"NLY", "HG", 57, 0, false, false},
        TypedCase{"BCS", "QY", 56, 0, false, false}),
    [](const auto& info) { return name(info.param.code); });

// Holds the default types as one string, joined with spaces. An empty string means that the row
// gives no types.
struct ListCase { const char* code; const char* carrier; int picture; const char* types; int marked;
                  bool warns; bool focus; };
class ListChoiceRows : public ::testing::TestWithParam<ListCase> {};

// Reads the list-choice part of each row, which the settings test applies to the six type boxes.
TEST_P(ListChoiceRows, ReadTheListChoiceStep)
{
    const ListCase& c = GetParam();
    const ListChoiceStep l = row(c.code).listed;
    EXPECT_TRUE(l.hasRow);
    EXPECT_EQ(l.carrierCode, s(c.carrier));
    EXPECT_EQ(l.rosterPicture, c.picture);
    // The types are joined with a space, so "F70 100" means the two types "F70" and "100".
    EXPECT_EQ(l.defaultTypes.join(u' '), s(c.types));
    EXPECT_EQ(l.markedRows, c.marked);
    EXPECT_EQ(l.warnsAircraftType, c.warns);
    EXPECT_EQ(l.focusType1, c.focus);
}

// Only DLH and LCA warn about the aircraft type, and they give no default types.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, ListChoiceRows,
    ::testing::Values(
        ListCase{"DLH", "LH", 25, "", 1, true, true}, ListCase{"LCA", "LH", 25, "", 1, true, true},
        ListCase{"CLH", "LH", 25, "CR1 CR7 CR9 AR8 E90 E95", 6, false, true},
        ListCase{"HLF", "HF", 0, "B734 B735 B737 B738 A310", 5, false, true},
        ListCase{"LTU", "LT", 0, "", 0, false, true}, ListCase{"AEF", "YP", 0, "", 0, false, true},
        ListCase{"GTI", "BA", 0, "74F", 0, false, false}, ListCase{"EAE", "EA", 0, "", 0, false, false},
        ListCase{"EWG", "LH", 27, "146 CRJ2 ATR4 ATR7", 5, false, true},
        ListCase{"AUB", "IQ", 28, "DH3 DH4", 5, false, true},
        ListCase{"DBA", "DI", 29, "B733", 5, false, true},
        ListCase{"4U", "4U", 30, "A319 A320", 5, false, true},
        ListCase{"GMI", "ST", 26, "F100 B737-700", 5, false, true},
        ListCase{"BER", "AB", 36, "A320 A321 B73G B738 B734", 5, false, true},
        ListCase{"KIS", "3T", 35, "AT5", 5, false, true}, ListCase{"CIB", "DE", 41, "A320", 5, false, true},
        ListCase{"CFG", "DE", 45, "B757 B767", 5, false, true},
        ListCase{"RUS", "C9", 44, "E145 DOR DHC", 5, false, true},
        ListCase{"EZY", "EZ", 37, "A319", 5, false, true}, ListCase{"TYR", "OS", 46, "F70 100", 5, false, false},
        ListCase{"LUX", "LG", 47, "EM4 F50 B737", 5, false, false},
        ListCase{"GFA", "GF", 48, "A320 A330", 5, false, false},
        ListCase{"HDA", "KA", 49, "B747 A330", 5, false, false},
        ListCase{"RYR", "FR", 38, "B737", 5, false, false},
        ListCase{"ETD", "EY", 50, "A332 A320 A345 A346 B773", 5, false, true},
        ListCase{"WZZ", "W6", 55, "A320", 0, false, false}, ListCase{"NLY", "HG", 57, "A320", 0, false, false},
        ListCase{"BCS", "QY", 56, "ABX", 0, false, false}),
    [](const auto& info) { return name(info.param.code); });

// The settings list is checked in its exact order, because that order is the order of the dialog's
// list.
TEST(AirlineTable, SettingsListAndWhatTheDialogShows)
{
    EXPECT_EQ(SettingsListCodes().join(u','),
              s("CLH,DLH,LCA,LTU,HLF,EWG,AUB,DBA,4U,GMI,KIS,BER,CIB,RUS,EZY,CFG,TYR,LUX,GFA,HDA,RYR,ETD,"
                "BEE,WZZ,BCS,NLY"));
    // BEE is in the list but the list-choice step has no row for it.
    EXPECT_FALSE(row("BEE").listed.hasRow);
    // BEE has a typed-code row, which the settings test uses, so the list choice and the typed
    // code differ for this code.
    EXPECT_TRUE(row("BEE").typed.hasRow);

    QStringList localTime, mail;
    // Collects every row's dialog options across the whole table, not only the rows in the
    // settings list.
    for (const Airline& a : Airlines()) {
        if (a.showsLocalTimeOption)
            localTime << a.code;
        if (a.showsMailOptions)
            mail << a.code;
    }
    // Sorting makes the comparison independent of the table's row order.
    localTime.sort();
    mail.sort();
    EXPECT_EQ(localTime.join(u','), s("4U,AUB,BER,CIB,CLH,DBA,EWG,EZY,GMI,HLF,KIS,LUX,RUS,TYR"));
    EXPECT_EQ(mail.join(u','), s("4U,AUB,CFG,CIB,CLH,DBA,DLH,EWG,KIS,LCA,LTU,LUX,RUS,RYR,TYR"));
    // LTU is the only row checked for a default subject. The settings test expects this subject to
    // be written on load.
    EXPECT_EQ(row("LTU").defaultMailSubject, s("Informationen aus der Crew Planung"));
    EXPECT_TRUE(row("TYR").defaultMailSubject.isEmpty());
}

// --- splash screen and progress window --------------------------------------

struct SplashLogoCase { const char* code; const char* box; TwipsRect place; bool sized; };
class SplashLogoRows : public ::testing::TestWithParam<SplashLogoCase> {};

// Reads the splash screen's logo box, its place in twips and whether it is sized to its picture.
TEST_P(SplashLogoRows, ReadTheLogoBox)
{
    const SplashLogoCase& c = GetParam();
    const SplashLook& look = row(c.code).splash;
    EXPECT_EQ(look.logoBox, s(c.box));
    EXPECT_EQ(look.logo, c.place);
    EXPECT_EQ(look.sizedToPicture, c.sized);
    // Only GTI puts its logo on the window itself.
    EXPECT_EQ(look.logoOnWindow, s(c.code) == s("GTI"));
}

// BWG and PIA have rows but no splash logo, so their box is empty and their place is a
// default-constructed rectangle.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, SplashLogoRows,
    ::testing::Values(
        SplashLogoCase{"HLF", "PictureHlf", {3195, 2700, 3015, 720}, false},
        SplashLogoCase{"AUB", "PictureAUB", {3240, 2595, 4905, 735}, false},
        SplashLogoCase{"EAE", "PictureEAE", {3975, 2625, 1530, 1050}, false},
        SplashLogoCase{"GTI", "PictureATL", {4245, 2925, 1515, 810}, false},
        SplashLogoCase{"KIS", "PictureKIS", {3945, 2625, 2100, 645}, false},
        SplashLogoCase{"LTU", "PictureLTU", {3195, 2805, 1125, 615}, false},
        SplashLogoCase{"CLH", "PictureCLH", {3300, 2925, 3015, 360}, false},
        SplashLogoCase{"LCA", "PictureLCA", {3300, 2880, 3015, 480}, false},
        SplashLogoCase{"DLH", "PictureDLH", {3315, 2910, 2355, 420}, false},
        SplashLogoCase{"CIB", "PictureCIB", {3915, 2610, 2970, 450}, false},
        SplashLogoCase{"CFG", "PictureCFG", {3960, 2580, 1650, 525}, true},
        SplashLogoCase{"EWG", "PictureEWG", {3300, 2910, 3000, 420}, false},
        SplashLogoCase{"AEF", "PictureAEF", {3255, 2895, 3000, 420}, false},
        SplashLogoCase{"DBA", "PictureDBA", {3945, 2385, 2505, 1320}, false},
        SplashLogoCase{"4U", "Picture4U", {3960, 2745, 2700, 465}, false},
        SplashLogoCase{"GMI", "PictureGEX", {3795, 2610, 3090, 720}, false},
        SplashLogoCase{"BER", "PictureAIB", {3930, 2310, 3045, 1080}, false},
        SplashLogoCase{"RUS", "PictureRUS", {4260, 2610, 1905, 480}, false},
        SplashLogoCase{"EZY", "PictureEZY", {3915, 2235, 3450, 1155}, true},
        SplashLogoCase{"TYR", "PictureTYR", {4020, 2190, 2040, 1560}, true},
        SplashLogoCase{"LUX", "PictureLUX", {3930, 2490, 2220, 600}, true},
        SplashLogoCase{"GFA", "PictureGUL", {3855, 2235, 3405, 1470}, true},
        SplashLogoCase{"HDA", "PictureHDA", {4395, 2280, 1050, 1020}, true},
        SplashLogoCase{"RYR", "PictureRYN", {4545, 2490, 720, 720}, true},
        SplashLogoCase{"ETD", "PictureETD", {3840, 1545, 2835, 2100}, true},
        SplashLogoCase{"BEE", "PictureBEE", {3960, 2385, 2025, 930}, true},
        SplashLogoCase{"WZZ", "PictureWZZ", {3945, 2295, 2850, 1275}, true},
        SplashLogoCase{"BCS", "PictureBCS", {3855, 2310, 2970, 1170}, true},
        SplashLogoCase{"NLY", "PictureNLY", {4230, 2295, 2070, 1275}, true},
        SplashLogoCase{"BHP", "PictureBEL", {4260, 2550, 2250, 750}, true},
        SplashLogoCase{"BWG", "", {}, false}, SplashLogoCase{"PIA", "", {}, false}),
    [](const auto& info) { return name(info.param.code); });

using C = std::optional<Rgb>;
// Each colour is optional. An empty value means that the row sets no colour for that part.
struct SchemeCase { const char* code; C window, panel, welcome, title, version, footer;
                    bool fuer; bool noBorder; SplashLook::TitleRow raise; };
class SplashSchemeRows : public ::testing::TestWithParam<SchemeCase> {};

// Reads the splash colours, the "für" flag, the borderless frame flag and how far the title row is
// moved.
TEST_P(SplashSchemeRows, ReadTheColourScheme)
{
    const SchemeCase& c = GetParam();
    const SplashLook& l = row(c.code).splash;
    EXPECT_EQ(l.window, c.window);
    EXPECT_EQ(l.panel, c.panel);
    EXPECT_EQ(l.welcomeText, c.welcome);
    EXPECT_EQ(l.titleText, c.title);
    EXPECT_EQ(l.versionText, c.version);
    EXPECT_EQ(l.footerText, c.footer);
    EXPECT_EQ(l.showsFuer, c.fuer);
    EXPECT_EQ(l.frameWithoutBorder, c.noBorder);
    EXPECT_EQ(l.titleRow, c.raise);
}

// The empty colour, meaning the row sets no colour for that part.
const C none;
// Short names for the colours shared by many rows: white, black, yellow and navy.
const Rgb W{255, 255, 255}, K{0, 0, 0}, Y{255, 255, 0}, N{0, 0, 128};
using R = SplashLook::TitleRow;
// Only LTU shows "für", only EWG has a frame without a border, and only GFA, HDA, RYR and ETD
// raise the title row, ETD further than the others.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, SplashSchemeRows,
    ::testing::Values(
        SchemeCase{"HLF", none, none, none, none, none, none, false, false, R::Designed},
        SchemeCase{"GTI", none, none, none, none, none, none, false, false, R::Designed},
        SchemeCase{"LTU", Rgb{255, 0, 0}, Rgb{255, 0, 0}, none, none, none, none, true, false, R::Designed},
        SchemeCase{"CLH", N, N, none, Y, Y, Y, false, false, R::Designed},
        SchemeCase{"RUS", N, N, none, Y, Y, Y, false, false, R::Designed},
        SchemeCase{"EWG", Rgb{192, 0, 0}, N, none, Y, Y, Y, false, true, R::Designed},
        SchemeCase{"DBA", Rgb{182, 223, 14}, Rgb{182, 223, 14}, K, K, K, K, false, false, R::Designed},
        SchemeCase{"4U", Rgb{233, 197, 13}, Rgb{106, 0, 58}, none, Y, Y, Y, false, false, R::Designed},
        SchemeCase{"GMI", W, Rgb{0, 128, 0}, none, K, K, K, false, false, R::Designed},
        SchemeCase{"BER", Rgb{192, 0, 0}, W, K, K, K, K, false, false, R::Designed},
        SchemeCase{"TYR", Rgb{192, 0, 0}, W, K, K, K, K, false, false, R::Designed},
        SchemeCase{"EZY", W, Rgb{253, 102, 0}, none, K, K, K, false, false, R::Designed},
        SchemeCase{"LUX", Rgb{128, 128, 255}, W, K, K, K, K, false, false, R::Designed},
        SchemeCase{"GFA", Rgb{42, 86, 143}, W, K, K, K, K, false, false, R::Raised},
        SchemeCase{"HDA", Rgb{255, 18, 18}, W, K, K, K, K, false, false, R::Raised},
        SchemeCase{"RYR", Rgb{38, 47, 90}, Rgb{38, 47, 90}, Rgb{247, 213, 79}, Rgb{247, 213, 79},
                   Rgb{247, 213, 79}, Rgb{247, 213, 79}, false, false, R::Raised},
        SchemeCase{"ETD", Rgb{210, 171, 66}, W, K, K, K, K, false, false, R::RaisedFurther},
        SchemeCase{"BEE", Rgb{120, 160, 212}, W, Rgb{1, 86, 139}, Rgb{1, 86, 139}, Rgb{1, 86, 139},
                   Rgb{1, 86, 139}, false, false, R::Designed},
        SchemeCase{"WZZ", Rgb{102, 15, 111}, W, Rgb{198, 3, 124}, Rgb{198, 3, 124}, Rgb{198, 3, 124},
                   Rgb{198, 3, 124}, false, false, R::Designed},
        SchemeCase{"BCS", Rgb{252, 217, 29}, Rgb{252, 217, 29}, Rgb{153, 0, 0}, Rgb{153, 0, 0},
                   Rgb{153, 0, 0}, Rgb{153, 0, 0}, false, false, R::Designed},
        SchemeCase{"NLY", Rgb{226, 15, 81}, W, Rgb{226, 15, 81}, Rgb{226, 15, 81}, Rgb{226, 15, 81}, W,
                   false, false, R::Designed},
        SchemeCase{"BHP", W, W, Rgb{255, 0, 0}, Rgb{255, 0, 0}, Rgb{255, 0, 0}, Rgb{255, 0, 0}, false,
                   false, R::Designed},
        SchemeCase{"BWG", none, none, none, none, none, none, false, false, R::Designed}),
    [](const auto& info) { return name(info.param.code); });

struct ProgressCase { const char* code; const char* box; TwipsRect place; };
class ProgressLogoRows : public ::testing::TestWithParam<ProgressCase> {};

// Uses AirlineFor and not row(), so codes without a row can be checked for having no logo.
TEST_P(ProgressLogoRows, ReadTheLogoBox)
{
    const ProgressCase& c = GetParam();
    const auto& logo = AirlineFor(s(c.code)).progressLogo;
    // An empty box in the case means that no progress logo may be set.
    if (!*c.box) {
        EXPECT_FALSE(logo.has_value());
        return;
    }
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->box, s(c.box));
    EXPECT_EQ(logo->place, c.place);
}

// This table includes codes that appear in no other suite, such as HHA, CLX and QTR. Picture
// numbers are not continuous: Picture25 is followed by PictureHHA and Picture27.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, ProgressLogoRows,
    ::testing::Values(
        ProgressCase{"LTU", "Picture1", {180, 375, 465, 450}}, ProgressCase{"DLH", "Picture3", {165, 360, 525, 510}},
        ProgressCase{"LCA", "Picture3", {165, 360, 525, 510}}, ProgressCase{"AEF", "Picture4", {90, 360, 525, 510}},
        ProgressCase{"CLH", "Picture5", {90, 360, 525, 510}}, ProgressCase{"HLF", "Picture6", {105, 270, 735, 735}},
        ProgressCase{"AUB", "Picture7", {105, 375, 510, 495}}, ProgressCase{"EWG", "Picture8", {105, 375, 495, 495}},
        ProgressCase{"EAE", "Picture9", {105, 360, 510, 510}}, ProgressCase{"GTI", "Picture10", {180, 360, 495, 495}},
        ProgressCase{"4U", "Picture11", {90, 375, 510, 510}}, ProgressCase{"GMI", "Picture12", {90, 360, 525, 510}},
        ProgressCase{"BER", "Picture13", {240, 360, 510, 525}}, ProgressCase{"KIS", "Picture14", {105, 360, 510, 510}},
        ProgressCase{"CIB", "Picture15", {150, 405, 510, 510}}, ProgressCase{"DBA", "Picture16", {105, 375, 495, 495}},
        ProgressCase{"RUS", "Picture17", {165, 390, 495, 480}}, ProgressCase{"EZY", "Picture18", {135, 420, 495, 480}},
        ProgressCase{"CFG", "Picture19", {135, 405, 495, 480}}, ProgressCase{"TYR", "Picture20", {150, 420, 495, 480}},
        ProgressCase{"LUX", "Picture21", {135, 405, 495, 480}}, ProgressCase{"GFA", "Picture22", {150, 405, 495, 480}},
        ProgressCase{"HDA", "Picture23", {165, 420, 495, 480}}, ProgressCase{"RYR", "Picture24", {150, 420, 495, 480}},
        ProgressCase{"ETD", "Picture25", {180, 375, 495, 480}}, ProgressCase{"HHA", "PictureHHA", {240, 465, 465, 465}},
        ProgressCase{"BEE", "Picture27", {165, 405, 495, 480}}, ProgressCase{"EIN", "Picture28", {240, 405, 480, 480}},
        ProgressCase{"CLX", "Picture29", {210, 450, 480, 480}}, ProgressCase{"EEZ", "Picture30", {210, 450, 480, 480}},
        ProgressCase{"BOX", "Picture31", {240, 420, 480, 480}}, ProgressCase{"WZZ", "Picture37", {255, 465, 465, 465}},
        ProgressCase{"NLY", "Picture38", {255, 465, 465, 465}}, ProgressCase{"PIA", "Picture39", {255, 435, 465, 465}},
        ProgressCase{"BMI", "Picture40", {240, 405, 465, 465}}, ProgressCase{"BCS", "Picture41", {240, 405, 465, 465}},
        ProgressCase{"QTR", "Picture42", {255, 390, 465, 465}}, ProgressCase{"BHP", "", {}},
        ProgressCase{"BWG", "", {}}, ProgressCase{"tyr", "", {}}, ProgressCase{"", "", {}}),
    [](const auto& info) { return name(info.param.code); });

// --- crew portal and webmail ----------------------------------------------------

class HostTest : public ::testing::Test {
protected:
    // Writes each key and value as a platform setting. A failed write ends only this helper.
    void setHosts(const QList<std::pair<QString, QString>>& keys)
    {
        for (const auto& [key, value] : keys)
            ASSERT_TRUE(registry::SetPlatformSetting(key, value));
    }
    test::TestEnvironment env;
};

// hostCode names the airline whose host key holds the address for this code.
struct PortalCase { const char* code; bool secure; const char* path; const char* hostCode; };
class PortalRows : public ::testing::TestWithParam<PortalCase> {};

// Reads the portal part of each row: whether the portal is secure in the roster, the path added to
// the host, and the code whose host is used.
TEST_P(PortalRows, ReadTheCrewPortalAddress)
{
    const PortalCase& c = GetParam();
    const CrewPortal& p = row(c.code).portal;
    EXPECT_TRUE(p.hasAddress);
    EXPECT_EQ(p.secureInRoster, c.secure);
    EXPECT_EQ(p.path, s(c.path));
    EXPECT_EQ(p.hostCode, s(c.hostCode));
}

// BHP, LTU, DBA and NLY use BER's host and path. CLX, BEE and BCS have an empty path.
INSTANTIATE_TEST_SUITE_P(
    AirlineTable, PortalRows,
    ::testing::Values(PortalCase{"ETD", true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "ETD"},
                      PortalCase{"GFA", false, "/", "GFA"},
                      PortalCase{"BER", true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "BER"},
                      PortalCase{"BHP", true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "BER"},
                      PortalCase{"LTU", true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "BER"},
                      PortalCase{"DBA", true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "BER"},
                      PortalCase{"NLY", true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "BER"},
                      PortalCase{"EZY", true, "/my.logon.php3?check=1", "EZY"},
                      PortalCase{"GMI", false, "/wtouch/wtouch.exe/index?MAC=0&VER=1", "GMI"},
                      PortalCase{"CLX", true, "", "CLX"}, PortalCase{"BWG", false, "/", "BWG"},
                      PortalCase{"BEE", false, "", "BEE"},
                      PortalCase{"EIN", true, "/wtouch/wtouch.exe/", "EIN"},
                      PortalCase{"EEZ", false, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "EEZ"},
                      PortalCase{"WZZ", false, "/", "WZZ"}, PortalCase{"BCS", true, "", "BCS"}),
    [](const auto& info) { return name(info.param.code); });

TEST_F(HostTest, AddressesAreHttpsOnConfiguredHostsOnly)
{
    // The GFA key is written in lower case to show that keys match in any letter case. Its host
    // carries a port.
    setHosts({{s("CrewPortalHost.BER"), s("crew.berlin.example")},
              {s("crewportalhost.gfa"), s("portal.gulf.example:8443")},
              {s("CrewPortalHost.CLX"), s("cargo.example")},
              {s("WebmailHost.ETD"), s("mail.etihad.example")}});
    EXPECT_EQ(CrewPortalSetting(s("BHP")).address.toString(),
              s("https://crew.berlin.example/wtouch/wtouch.exe/index?MAC=0&VER=0"))
        << "the shared Air Berlin portal";
    EXPECT_EQ(CrewPortalSetting(s("GFA")).address.toString(), s("https://portal.gulf.example:8443/"))
        << "a plain address becomes https; keys match in any letter case";
    // CLX has an empty path, so the address ends at the host without a slash.
    EXPECT_EQ(CrewPortalSetting(s("CLX")).address.toString(), s("https://cargo.example"));
    EXPECT_TRUE(CrewPortalSetting(s("ETD")).address.isEmpty()) << "no host configured";
    // DLH has no portal row, so no key is even tried. The lower-case "ber" finds no row either.
    EXPECT_TRUE(CrewPortalSetting(s("DLH")).keys.isEmpty()) << "no address at all";
    EXPECT_TRUE(CrewPortalSetting(s("ber")).keys.isEmpty());
    // DLH's webmail uses ETD's host, with the path "/exchange/" added.
    EXPECT_EQ(WebmailSetting(s("DLH")).address.toString(), s("https://mail.etihad.example/exchange/"));
}

// An airline reads the key of its own code first, then the key of the airline
// whose address it shares; the first key that holds a value decides, also when
// that value is no host (it is then named, not passed over).
TEST_F(HostTest, OwnKeyFirstThenTheKeyOfTheSharedAddress)
{
    // The path shared by the BER-hosted portals, added after the host.
    const QString berlin = s("/wtouch/wtouch.exe/index?MAC=0&VER=0");
    // Each case gives the host values to write, the keys expected in the order tried, the key that
    // decided and the resulting address.
    const struct {
        const char* what;
        HostKind kind;
        const char* code;
        QList<std::pair<QString, QString>> hosts;
        QStringList keys;
        const char* key;
        QString address;
    } cases[] = {
        {"nothing set", HostKind::CrewPortal, "BHP", {},
         {s("CrewPortalHost.BHP"), s("CrewPortalHost.BER")}, "", {}},
        {"the shared key", HostKind::CrewPortal, "NLY", {{s("CrewPortalHost.BER"), s("crew.berlin.example")}},
         {s("CrewPortalHost.NLY"), s("CrewPortalHost.BER")}, "CrewPortalHost.BER",
         s("https://crew.berlin.example") + berlin},
        {"the own key before the shared one", HostKind::CrewPortal, "LTU",
         {{s("CrewPortalHost.BER"), s("crew.berlin.example")}, {s("CrewPortalHost.LTU"), s("crew.ltu.example")}},
         {s("CrewPortalHost.LTU"), s("CrewPortalHost.BER")}, "CrewPortalHost.LTU",
         s("https://crew.ltu.example") + berlin},
        {"an own value that is no host", HostKind::CrewPortal, "BHP",
         {{s("CrewPortalHost.BER"), s("crew.berlin.example")}, {s("CrewPortalHost.BHP"), s("http://crew.example")}},
         {s("CrewPortalHost.BHP"), s("CrewPortalHost.BER")}, "CrewPortalHost.BHP", {}},
        {"an address of its own", HostKind::CrewPortal, "WZZ", {{s("CrewPortalHost.WZZ"), s("crew.wizz.example")}},
         {s("CrewPortalHost.WZZ")}, "CrewPortalHost.WZZ", s("https://crew.wizz.example/")},
        {"webmail, nothing set", HostKind::Webmail, "DLH", {},
         {s("WebmailHost.DLH"), s("WebmailHost.ETD")}, "", {}},
        {"webmail, the shared key", HostKind::Webmail, "LCA", {{s("WebmailHost.ETD"), s("mail.etihad.example")}},
         {s("WebmailHost.LCA"), s("WebmailHost.ETD")}, "WebmailHost.ETD",
         s("https://mail.etihad.example/exchange/")},
        {"webmail, the own key", HostKind::Webmail, "DLH",
         {{s("WebmailHost.ETD"), s("mail.etihad.example")}, {s("WebmailHost.DLH"), s("mail.lufthansa.example")}},
         {s("WebmailHost.DLH"), s("WebmailHost.ETD")}, "WebmailHost.DLH",
         s("https://mail.lufthansa.example/exchange/")},
        {"webmail of Etihad", HostKind::Webmail, "ETD", {}, {s("WebmailHost.ETD")}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears all eight keys before each case, so a host written by an earlier case cannot
        // decide a later one.
        for (const char* key : {"CrewPortalHost.BER", "CrewPortalHost.BHP", "CrewPortalHost.LTU", "CrewPortalHost.NLY",
                                "CrewPortalHost.WZZ", "WebmailHost.ETD", "WebmailHost.DLH", "WebmailHost.LCA"})
            ASSERT_TRUE(registry::SetPlatformSetting(s(key), QString()));
        setHosts(c.hosts);
        // Both kinds return the same HostSetting, so one set of checks serves portal and webmail
        // cases alike.
        const HostSetting setting =
            c.kind == HostKind::CrewPortal ? CrewPortalSetting(s(c.code)) : WebmailSetting(s(c.code));
        EXPECT_EQ(setting.keys, c.keys);
        EXPECT_EQ(setting.key, s(c.key));
        EXPECT_EQ(setting.address.toString(), c.address);
    }
}

// Each value that is not a bare host, with an optional port, gives no address. The key that holds
// it is still reported.
TEST_F(HostTest, AnythingButABareHostIsIgnored)
{
    // A path, user info, a scheme, a space, a fragment, a leading hyphen and an oversized port are
    // each rejected.
    for (const char* bad : {"evil.example/path?x=", "user@host.example", "http://host.example",
                            "host example", "host.example#frag", "-host", "host:99999999"}) {
        setHosts({{s("CrewPortalHost.EZY"), s(bad)}});
        // AirlineHost gives the validated host alone. It returns empty for any rejected value.
        EXPECT_TRUE(AirlineHost(s("EZY"), HostKind::CrewPortal).isEmpty()) << bad;
        // ... and the settings key that holds it is named, so the user can be told.
        const HostSetting setting = CrewPortalSetting(s("EZY"));
        EXPECT_TRUE(setting.address.isEmpty()) << bad;
        EXPECT_EQ(setting.key, s("CrewPortalHost.EZY")) << bad;
    }
    // A host whose port no address can carry.
    setHosts({{s("CrewPortalHost.EZY"), s("host:99999")}});
    // 99999 is above the largest TCP port, 65535, so even this shorter port is rejected.
    EXPECT_TRUE(CrewPortalSetting(s("EZY")).address.isEmpty());
    EXPECT_EQ(CrewPortalSetting(s("EZY")).key, s("CrewPortalHost.EZY"));
}

} // namespace
