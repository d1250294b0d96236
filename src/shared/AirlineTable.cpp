/*
 * Builds one table of per-airline rows, on first use, by merging many small constant tables keyed
 * by airline code, and answers row lookups and host-address queries from it. build() walks the
 * tables in a fixed order, and Table::row creates a row the first time any table mentions a code.
 * The chooser goes first, so its codes take the first positions in Airlines(), and codes first met
 * in later tables are appended in the order met. Host names are not in these tables: AirlineHost
 * reads them from the platform settings and checks them against a bare-host pattern. address() and
 * setting() then turn them into https URLs for CrewPortalSetting and WebmailSetting.
 */
#include "shared/AirlineTable.h"

#include "platform/files/ProgramFolder.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"

#include <QHash>
#include <QRegularExpression>

#include <initializer_list>

namespace quillfare::airlines {
namespace {

// The table is written as the small tables below, one per concern, each in the
// shape it is maintained in (several codes may share a line); the rows are
// joined by code once, at first use.

// The first-run chooser, in load order.
struct ChooserLine { const char* name; const char* code; };
// The order here fixes chooserPosition and the first 40 rows of Airlines(), and ChooserEntries
// lists the lines in this same order.
constexpr ChooserLine chooser[] = {
    {"AeroLogic", "BOX"}, {"Aer Lingus", "EIN"}, {"Air Berlin", "BER"},
    {"Augsburg Airways", "AUB"}, {"BelAir", "BHP"}, {"Blue Wings", "BWG"},
    {"British Midland", "BMI"}, {"Cargolux", "CLX"}, {"Cirrus Airlines", "RUS"},
    {"Condor Berlin", "CIB"}, {"Condor Fluggesellschaft", "CFG"}, {"Contact Air", "KIS"},
    {"Deutsche BA", "DBA"}, {"Deutsche Lufthansa", "DLH"}, {"Dragonair", "HDA"},
    {"Easyjet", "EZY"}, {"Emirates", "UAE"}, {"Etihad Airways", "ETD"},
    {"European Air Transport", "BCS"}, {"Eurowings", "EWG"}, {"Eurofly", "EEZ"},
    {"FlyBE", "BEE"}, {"Germania Airlines", "GMI"}, {"Germanwings", "4U"},
    {"Gulf Air", "GFA"}, {"Hamburg Airways", "HHA"}, {"KLM", "KLM"}, {"LTU", "LTU"},
    {"Lufthansa Cargo", "LCA"}, {"Lufthansa CityLine", "CLH"}, {"Luxair", "LUX"},
    {"Niki", "NLY"}, {"Pakistan International", "PIA"}, {"Qatar Airways", "QTR"},
    {"Ryanair", "RYR"}, {"SunExpress", "SXD"}, {"Tuifly", "HLF"},
    {"Tyrolean Airlines", "TYR"}, {"Wizzair", "WZZ"}, {"XL Airways", "GXL"},
};

// Codes that only the logo and settings tables know.
constexpr const char* unlistedCodes[] = {"AEF", "GTI", "EAE"};

// Readers: dispatch (work file, reader), subsystem, Outlook location and the
// calendar export the reader ends in.
struct ReaderLine {
    // html picks both the row's RosterInput and its work file, and subsystem is copied as given.
    const char* code; int subsystem; bool html; const char* location;
    // reader and exportEntry are procedure names stored as text; build only copies them into the
    // row.
    const char* reader; const char* exportEntry;
};
// Several codes may share one reader and export, e.g. DLH, LCA and CFG all use ReadDlhRoster, and
// location may differ from the code, as with "LH" for DLH and LCA.
constexpr ReaderLine readers[] = {
    {"HLF", 9, true, "HLF", "ReadHlfRoster", "kalenderHLF"},
    {"GMI", 16, true, "GMI", "ReadGmiRoster", "kalenderGEX"},
    {"BER", 4, true, "BER", "ReadBerRoster", "kalenderAIB"},
    {"BHP", 12, true, "BHP", "ReadBhpRoster", "kalenderBEL"},
    {"EZY", 14, true, "EZY", "ReadEzyRoster", "kalenderEZY"},
    {"GFA", 15, true, "GFA", "ReadGfaRoster", "kalenderGFA"},
    {"ETD", 10, true, "ETD", "ReadEtdRoster", "kalenderETD"},
    {"BEE", 20, true, "BEE", "ReadBeeRoster", "kalenderBEE"},
    {"NLY", 13, true, "NLY", "ReadNlyRoster", "kalenderNLY"},
    {"BCS", 17, true, "BCS", "ReadBcsRoster", "kalenderBCS"},
    {"WZZ", 18, true, "WZZ", "ReadWzzRoster", "kalenderWIZ"},
    {"LTU", 11, true, "LTU", "ReadLtuHtmlRoster", "kalender"},
    {"DBA", 19, true, "DBA", "ReadDbaRoster", "kalenderDBA"},
    {"DLH", 6, false, "LH", "ReadDlhRoster", "kalenderLH"},
    {"LCA", 6, false, "LH", "ReadDlhRoster", "kalenderLH"},
    {"CFG", 6, false, "CFG", "ReadDlhRoster", "kalenderCFG"},
    {"CLH", 28, false, "CLH", "ReadClhRoster", "kalenderCLH"},
    {"EWG", 24, false, "EWG", "ReadEwgRoster", "kalenderEWG"},
    {"AUB", 27, false, "AUB", "ReadAubRoster", "kalenderAUB"},
    {"4U", 22, false, "4U", "ReadGwiRoster", "kalender4U"},
    {"KIS", 25, false, "KIS", "ReadKisRoster", "kalenderKIS"},
    {"CIB", 23, false, "CIB", "ReadCibRoster", "kalenderCIB"},
    {"RUS", 21, false, "C9", "ReadRusRoster", "kalenderRUS"},
    {"TYR", 3, false, "TYR", "ReadTyrRoster", "kalenderTYR"},
    {"LUX", 26, false, "LUX", "ReadLuxRoster", "kalenderLUX"},
    {"HDA", 7, false, "HDA", "ReadHdaRoster", "kalenderHDA"},
    {"RYR", 8, false, "RYR", "ReadRyrRoster", "kalenderRYN"},
};

// Calendar exports that no reader reaches, kept callable by code.
struct ExportOnlyLine { const char* code; const char* location; const char* exportEntry; };
// These rows get only location and exportEntry here, so they keep unknownAirline's PDF work file
// and a subsystem of 0.
constexpr ExportOnlyLine exportOnly[] = {
    {"PIA", "PIA", "kalenderPIA"},
    {"BWG", "BWG", "kalenderBWG"},
};

// The main window's toolbar step at start-up.
struct StartupLine { std::initializer_list<const char*> codes; int picture; bool portal; bool pictures51; };
// A line may list several codes, and build gives each of them the same StartupToolbar, e.g.
// picture 25 for DLH, LCA and CLH.
const StartupLine startupToolbar[] = {
    {{"DLH", "LCA", "CLH"}, 25, false, false}, {{"GMI"}, 26, false, false},
    {{"HLF"}, 8, false, false},                {{"LTU"}, 14, true, false},
    {{"EWG"}, 27, false, false},               {{"AUB"}, 28, false, false},
    {{"DBA"}, 39, false, false},               {{"4U"}, 30, false, false},
    {{"BER"}, 53, true, false},                {{"BHP"}, 58, true, false},
    {{"CIB"}, 41, false, false},               {{"KIS"}, 35, false, false},
    {{"RUS"}, 44, false, false},               {{"EZY"}, 37, false, false},
    {{"CFG"}, 45, false, false},               {{"TYR"}, 46, false, false},
    {{"LUX"}, 47, false, false},               {{"GFA"}, 48, false, false},
    {{"HDA"}, 49, false, false},               {{"RYR"}, 38, false, false},
    {{"ETD"}, 50, false, true},                {{"BEE"}, 52, false, false},
    {{"WZZ"}, 55, true, false},                {{"BCS"}, 56, true, false},
    {{"NLY"}, 57, true, false},
};

// The settings dialog's typed-code step. Picture 0: unchanged.
struct TypedLine { const char* code; const char* carrier; int picture; int marked; bool keeps; bool pictures51; };
// Lines with picture 0 (HLF, LTU, AEF, GTI, EAE) set a carrier code but leave the roster picture
// as it is; marked is the count of aircraft-type rows shown in red, e.g. 6 for CLH.
constexpr TypedLine typedCode[] = {
    {"DLH", "LH", 25, 1, true, false},  {"LCA", "LH", 25, 1, true, false},
    {"CLH", "LH", 25, 6, false, false}, {"HLF", "HF", 0, 5, false, false},
    {"LTU", "LT", 0, 0, false, false},  {"AEF", "YP", 0, 0, false, false},
    {"GTI", "BA", 0, 0, false, false},  {"EAE", "EA", 0, 0, false, false},
    {"EWG", "LH", 27, 5, false, false}, {"AUB", "IQ", 28, 5, false, false},
    {"DBA", "DI", 29, 5, false, false}, {"4U", "4U", 30, 5, false, false},
    {"GMI", "ST", 26, 5, false, false}, {"BER", "AB", 36, 0, false, false},
    {"KIS", "3T", 35, 5, false, false}, {"CIB", "DE", 41, 5, false, false},
    {"CFG", "DE", 45, 5, false, false}, {"RUS", "C9", 44, 5, false, false},
    {"EZY", "EZ", 37, 5, false, false}, {"TYR", "OS", 46, 5, false, false},
    {"LUX", "LG", 47, 5, false, false}, {"GFA", "GF", 48, 5, false, false},
    {"HDA", "KA", 49, 5, false, false}, {"RYR", "FR", 38, 5, false, false},
    {"ETD", "EY", 50, 5, true, true},   {"BEE", "BE", 51, 0, false, false},
    {"WZZ", "W6", 55, 0, false, false}, {"NLY", "HG", 57, 0, false, false},
    {"BCS", "QY", 56, 0, false, false},
};

// The settings dialog's list-choice step. Picture 0: unchanged.
struct ListLine {
    const char* code; const char* carrier; int picture;
    // types become defaultTypes in their listed order, and warns and focus become
    // warnsAircraftType and focusType1.
    std::initializer_list<const char*> types; int marked; bool warns; bool focus;
};
// A code without a line here, such as BEE, keeps a ListChoiceStep with hasRow false, so picking it
// from the list only unmarks the rows.
const ListLine listChoice[] = {
    {"DLH", "LH", 25, {}, 1, true, true},
    {"LCA", "LH", 25, {}, 1, true, true},
    {"CLH", "LH", 25, {"CR1", "CR7", "CR9", "AR8", "E90", "E95"}, 6, false, true},
    {"HLF", "HF", 0, {"B734", "B735", "B737", "B738", "A310"}, 5, false, true},
    {"LTU", "LT", 0, {}, 0, false, true},
    {"AEF", "YP", 0, {}, 0, false, true},
    {"GTI", "BA", 0, {"74F"}, 0, false, false},
    {"EAE", "EA", 0, {}, 0, false, false},
    {"EWG", "LH", 27, {"146", "CRJ2", "ATR4", "ATR7"}, 5, false, true},
    {"AUB", "IQ", 28, {"DH3", "DH4"}, 5, false, true},
    {"DBA", "DI", 29, {"B733"}, 5, false, true},
    {"4U", "4U", 30, {"A319", "A320"}, 5, false, true},
    {"GMI", "ST", 26, {"F100", "B737-700"}, 5, false, true},
    {"BER", "AB", 36, {"A320", "A321", "B73G", "B738", "B734"}, 5, false, true},
    {"KIS", "3T", 35, {"AT5"}, 5, false, true},
    {"CIB", "DE", 41, {"A320"}, 5, false, true},
    {"CFG", "DE", 45, {"B757", "B767"}, 5, false, true},
    {"RUS", "C9", 44, {"E145", "DOR", "DHC"}, 5, false, true},
    {"EZY", "EZ", 37, {"A319"}, 5, false, true},
    {"TYR", "OS", 46, {"F70", "100"}, 5, false, false},
    {"LUX", "LG", 47, {"EM4", "F50", "B737"}, 5, false, false},
    // Gulf Air's reader writes its types with the "A" ("A320"), and only a
    // flight of one of the user's types counts as a duty: the defaults are
    // spelt the same.
    {"GFA", "GF", 48, {"A320", "A330"}, 5, false, false},
    {"HDA", "KA", 49, {"B747", "A330"}, 5, false, false},
    {"RYR", "FR", 38, {"B737"}, 5, false, false},
    {"ETD", "EY", 50, {"A332", "A320", "A345", "A346", "B773"}, 5, false, true},
    {"WZZ", "W6", 55, {"A320"}, 0, false, false},
    {"NLY", "HG", 57, {"A320"}, 0, false, false},
    {"BCS", "QY", 56, {"ABX"}, 0, false, false},
};

// The settings dialog's airline list, in list order.
constexpr const char* settingsList[] = {
    "CLH", "DLH", "LCA", "LTU", "HLF", "EWG", "AUB", "DBA", "4U",  "GMI", "KIS", "BER", "CIB",
    "RUS", "EZY", "CFG", "TYR", "LUX", "GFA", "HDA", "RYR", "ETD", "BEE", "WZZ", "BCS", "NLY",
};

// Crew-portal addresses: path and query exact, "" for the host only. The
// flybe address ends in a blank after the host; a URL cannot, so it is the
// host alone here.
struct PortalLine { std::initializer_list<const char*> codes; bool secure; const char* path; const char* hostCode; };
// hostCode names whose host key serves the line, so BHP, LTU, DBA and NLY fall back to the BER key
// in CrewPortalSetting. secure is only stored as secureInRoster, because address() builds https
// whatever it says.
const PortalLine portals[] = {
    {{"ETD"}, true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "ETD"},
    {{"GFA"}, false, "/", "GFA"},
    {{"BER", "BHP", "LTU", "DBA", "NLY"}, true, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "BER"},
    {{"EZY"}, true, "/my.logon.php3?check=1", "EZY"},
    {{"GMI"}, false, "/wtouch/wtouch.exe/index?MAC=0&VER=1", "GMI"},
    {{"CLX"}, true, "", "CLX"},
    {{"BWG"}, false, "/", "BWG"},
    {{"BEE"}, false, "", "BEE"},
    {{"EIN"}, true, "/wtouch/wtouch.exe/", "EIN"},
    {{"EEZ"}, false, "/wtouch/wtouch.exe/index?MAC=0&VER=0", "EEZ"},
    {{"WZZ"}, false, "/", "WZZ"},
    {{"BCS"}, true, "", "BCS"},
};
// Every code's webmail address uses this path, whatever the code.
const QString webmailPath = QStringLiteral("/exchange/");
// Read after the code's own key, so WebmailSetting always ends its key list with WebmailHost.ETD.
const QString webmailHostCode = QStringLiteral("ETD");

// Splash-screen logo boxes.
struct SplashLogoLine { const char* code; const char* box; TwipsRect place; bool sized; bool onWindow; };
// A code without a line here keeps an empty logoBox, which SplashLook treats as no logo; sized and
// onWindow map to sizedToPicture and logoOnWindow.
constexpr SplashLogoLine splashLogos[] = {
    {"HLF", "PictureHlf", {3195, 2700, 3015, 720}, false, false},
    {"AUB", "PictureAUB", {3240, 2595, 4905, 735}, false, false},
    {"EAE", "PictureEAE", {3975, 2625, 1530, 1050}, false, false},
    {"GTI", "PictureATL", {4245, 2925, 1515, 810}, false, true},
    {"KIS", "PictureKIS", {3945, 2625, 2100, 645}, false, false},
    {"LTU", "PictureLTU", {3195, 2805, 1125, 615}, false, false},
    {"CLH", "PictureCLH", {3300, 2925, 3015, 360}, false, false},
    {"LCA", "PictureLCA", {3300, 2880, 3015, 480}, false, false},
    {"DLH", "PictureDLH", {3315, 2910, 2355, 420}, false, false},
    {"CIB", "PictureCIB", {3915, 2610, 2970, 450}, false, false},
    {"CFG", "PictureCFG", {3960, 2580, 1650, 525}, true, false},
    {"EWG", "PictureEWG", {3300, 2910, 3000, 420}, false, false},
    {"AEF", "PictureAEF", {3255, 2895, 3000, 420}, false, false},
    {"DBA", "PictureDBA", {3945, 2385, 2505, 1320}, false, false},
    {"4U", "Picture4U", {3960, 2745, 2700, 465}, false, false},
    {"GMI", "PictureGEX", {3795, 2610, 3090, 720}, false, false},
    {"BER", "PictureAIB", {3930, 2310, 3045, 1080}, false, false},
    {"RUS", "PictureRUS", {4260, 2610, 1905, 480}, false, false},
    {"EZY", "PictureEZY", {3915, 2235, 3450, 1155}, true, false},
    {"TYR", "PictureTYR", {4020, 2190, 2040, 1560}, true, false},
    {"LUX", "PictureLUX", {3930, 2490, 2220, 600}, true, false},
    {"GFA", "PictureGUL", {3855, 2235, 3405, 1470}, true, false},
    {"HDA", "PictureHDA", {4395, 2280, 1050, 1020}, true, false},
    {"RYR", "PictureRYN", {4545, 2490, 720, 720}, true, false},
    {"ETD", "PictureETD", {3840, 1545, 2835, 2100}, true, false},
    {"BEE", "PictureBEE", {3960, 2385, 2025, 930}, true, false},
    {"WZZ", "PictureWZZ", {3945, 2295, 2850, 1275}, true, false},
    {"BCS", "PictureBCS", {3855, 2310, 2970, 1170}, true, false},
    {"NLY", "PictureNLY", {4230, 2295, 2070, 1275}, true, false},
    {"BHP", "PictureBEL", {4260, 2550, 2250, 750}, true, false},
};

// Splash-screen colour schemes. Text colours: "four" is the welcome line,
// title, version line and footer line; "three" leaves out the welcome line.
enum class TextOn { None, Three, Four, NikiSplit };
using Raise = SplashLook::TitleRow;
// All codes of a line share one scheme; on decides which of the four text colours receive text.
struct SchemeLine {
    std::initializer_list<const char*> codes;
    std::optional<Rgb> window, panel; TextOn on; Rgb text;
    // fuer, noBorder and raise become showsFuer, frameWithoutBorder and titleRow.
    bool fuer; bool noBorder; Raise raise;
};
// Also used by build for the footer text of the NikiSplit case.
const Rgb white{255, 255, 255};
const Rgb black{0, 0, 0};
const Rgb yellow{255, 255, 0};
const Rgb navy{0, 0, 128};
// The LTU line uses TextOn::None, so its four text colours stay unset and its {} text is never
// read.
const SchemeLine schemes[] = {
    {{"LTU"}, Rgb{255, 0, 0}, Rgb{255, 0, 0}, TextOn::None, {}, true, false, Raise::Designed},
    {{"CLH", "LCA", "DLH", "CIB", "CFG", "RUS"}, navy, navy, TextOn::Three, yellow, false, false, Raise::Designed},
    {{"EWG"}, Rgb{192, 0, 0}, navy, TextOn::Three, yellow, false, true, Raise::Designed},
    {{"DBA"}, Rgb{182, 223, 14}, Rgb{182, 223, 14}, TextOn::Four, black, false, false, Raise::Designed},
    {{"4U"}, Rgb{233, 197, 13}, Rgb{106, 0, 58}, TextOn::Three, yellow, false, false, Raise::Designed},
    {{"GMI"}, white, Rgb{0, 128, 0}, TextOn::Three, black, false, false, Raise::Designed},
    {{"BER", "TYR"}, Rgb{192, 0, 0}, white, TextOn::Four, black, false, false, Raise::Designed},
    {{"EZY"}, white, Rgb{253, 102, 0}, TextOn::Three, black, false, false, Raise::Designed},
    {{"LUX"}, Rgb{128, 128, 255}, white, TextOn::Four, black, false, false, Raise::Designed},
    {{"GFA"}, Rgb{42, 86, 143}, white, TextOn::Four, black, false, false, Raise::Raised},
    {{"HDA"}, Rgb{255, 18, 18}, white, TextOn::Four, black, false, false, Raise::Raised},
    {{"RYR"}, Rgb{38, 47, 90}, Rgb{38, 47, 90}, TextOn::Four, Rgb{247, 213, 79}, false, false, Raise::Raised},
    {{"ETD"}, Rgb{210, 171, 66}, white, TextOn::Four, black, false, false, Raise::RaisedFurther},
    {{"BEE"}, Rgb{120, 160, 212}, white, TextOn::Four, Rgb{1, 86, 139}, false, false, Raise::Designed},
    {{"WZZ"}, Rgb{102, 15, 111}, white, TextOn::Four, Rgb{198, 3, 124}, false, false, Raise::Designed},
    {{"BCS"}, Rgb{252, 217, 29}, Rgb{252, 217, 29}, TextOn::Four, Rgb{153, 0, 0}, false, false, Raise::Designed},
    {{"NLY"}, Rgb{226, 15, 81}, white, TextOn::NikiSplit, Rgb{226, 15, 81}, false, false, Raise::Designed},
    {{"BHP"}, white, white, TextOn::Four, Rgb{255, 0, 0}, false, false, Raise::Designed},
};

// Progress-window logo boxes.
struct ProgressLine { std::initializer_list<const char*> codes; const char* box; TwipsRect place; };
// This table also covers codes that have no reader, such as HHA, BOX and QTR, so their rows get a
// progress logo without one.
const ProgressLine progressLogos[] = {
    {{"LTU"}, "Picture1", {180, 375, 465, 450}},
    {{"DLH", "LCA"}, "Picture3", {165, 360, 525, 510}},
    {{"AEF"}, "Picture4", {90, 360, 525, 510}},
    {{"CLH"}, "Picture5", {90, 360, 525, 510}},
    {{"HLF"}, "Picture6", {105, 270, 735, 735}},
    {{"AUB"}, "Picture7", {105, 375, 510, 495}},
    {{"EWG"}, "Picture8", {105, 375, 495, 495}},
    {{"EAE"}, "Picture9", {105, 360, 510, 510}},
    {{"GTI"}, "Picture10", {180, 360, 495, 495}},
    {{"4U"}, "Picture11", {90, 375, 510, 510}},
    {{"GMI"}, "Picture12", {90, 360, 525, 510}},
    {{"BER"}, "Picture13", {240, 360, 510, 525}},
    {{"KIS"}, "Picture14", {105, 360, 510, 510}},
    {{"CIB"}, "Picture15", {150, 405, 510, 510}},
    {{"DBA"}, "Picture16", {105, 375, 495, 495}},
    {{"RUS"}, "Picture17", {165, 390, 495, 480}},
    {{"EZY"}, "Picture18", {135, 420, 495, 480}},
    {{"CFG"}, "Picture19", {135, 405, 495, 480}},
    {{"TYR"}, "Picture20", {150, 420, 495, 480}},
    {{"LUX"}, "Picture21", {135, 405, 495, 480}},
    {{"GFA"}, "Picture22", {150, 405, 495, 480}},
    {{"HDA"}, "Picture23", {165, 420, 495, 480}},
    {{"RYR"}, "Picture24", {150, 420, 495, 480}},
    {{"ETD"}, "Picture25", {180, 375, 495, 480}},
    {{"HHA"}, "PictureHHA", {240, 465, 465, 465}},
    {{"BEE"}, "Picture27", {165, 405, 495, 480}},
    {{"EIN"}, "Picture28", {240, 405, 480, 480}},
    {{"CLX"}, "Picture29", {210, 450, 480, 480}},
    {{"EEZ"}, "Picture30", {210, 450, 480, 480}},
    {{"BOX"}, "Picture31", {240, 420, 480, 480}},
    {{"WZZ"}, "Picture37", {255, 465, 465, 465}},
    {{"NLY"}, "Picture38", {255, 465, 465, 465}},
    {{"PIA"}, "Picture39", {255, 435, 465, 465}},
    {{"BMI"}, "Picture40", {240, 405, 465, 465}},
    {{"BCS"}, "Picture41", {240, 405, 465, 465}},
    {{"QTR"}, "Picture42", {255, 390, 465, 465}},
};

// Settings dialog options shown per code.
constexpr const char* localTimeOptionCodes[] = {"AUB", "CLH", "HLF", "DBA", "4U", "EWG", "GMI",
                                                "KIS", "BER", "CIB", "RUS", "EZY", "TYR", "LUX"};
// This array and localTimeOptionCodes are independent, e.g. LTU shows the mail options but not the
// local-time option.
constexpr const char* mailOptionCodes[] = {"LTU", "CLH", "AUB", "DBA", "4U", "EWG", "DLH", "LCA",
                                           "KIS", "CIB", "CFG", "RUS", "TYR", "LUX", "RYR"};

// Reads each table literal as UTF-8, so any non-ASCII text in the tables converts correctly.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Only the code and the PDF work file are set; every other field keeps its default, which gives no
// reader, logo, buttons or portal.
Airline unknownAirline(const QString& code)
{
    Airline a;
    a.code = code;
    a.workFile = files::workfile::Pdf;
    return a;
}

// rows holds the airlines in first-mention order, and index maps a code to its position in rows;
// only row() adds to either, and it always adds to both together.
struct Table {
    std::vector<Airline> rows;
    QHash<QString, std::size_t> index;

    // Returns the existing row or appends a fresh unknownAirline row, so any table may be the
    // first to mention a code. Example: BOX from the chooser gets position 0, and the later
    // progress-logo line for BOX reuses it. A returned reference can be invalidated by the next
    // append, so each caller uses it before calling row() again.
    Airline& row(const char* code)
    {
        const QString c = q(code);
        auto it = index.constFind(c);
        if (it != index.constEnd())
            return rows[*it];
        // Recorded before push_back, so the stored index equals the new row's position.
        index.insert(c, rows.size());
        rows.push_back(unknownAirline(c));
        return rows.back();
    }
};

// Each later table writes only its own fields into rows the earlier tables may already have made,
// so running the chooser first is what gives Airlines() its chooser order.
Table build()
{
    Table t;
    // Counting starts at 1 so that 0 can mean not listed: the first chooser line gets 1 and the
    // fortieth gets 40.
    int position = 0;
    for (const auto& c : chooser) {
        Airline& a = t.row(c.code);
        a.name = q(c.name);
        a.chooserPosition = ++position;
    }
    // Creates these rows with defaults only, which places them directly after the chooser's rows.
    for (const char* code : unlistedCodes)
        t.row(code);
    for (const auto& r : readers) {
        Airline& a = t.row(r.code);
        a.subsystem = r.subsystem;
        a.input = r.html ? RosterInput::Html : RosterInput::Pdf;
        // HTML readers take the HTML work file; the rest keep the PDF file that unknownAirline
        // already set.
        a.workFile = r.html ? files::workfile::Html : files::workfile::Pdf;
        a.location = q(r.location);
        a.reader = q(r.reader);
        a.exportEntry = q(r.exportEntry);
    }
    for (const auto& e : exportOnly) {
        Airline& a = t.row(e.code);
        a.location = q(e.location);
        a.exportEntry = q(e.exportEntry);
    }
    // Each code of a multi-code line gets its own copy of the line's StartupToolbar.
    for (const auto& s : startupToolbar)
        for (const char* code : s.codes)
            t.row(code).startup = {s.picture, s.portal, s.pictures51};
    // hasRow is set true only here, so a code missing from typedCode keeps hasRow false and its
    // typed step leaves the carrier code and picture unchanged.
    for (const auto& s : typedCode)
        t.row(s.code).typed = {true, q(s.carrier), s.picture, s.marked, s.keeps, s.pictures51};
    for (const auto& s : listChoice) {
        // defaultTypes starts empty and is filled from the line's list below, in order.
        ListChoiceStep step{true, q(s.carrier), s.picture, {}, s.marked, s.warns, s.focus};
        for (const char* type : s.types)
            step.defaultTypes << q(type);
        t.row(s.code).listed = step;
    }
    // Every code of a line gets hasAddress true and the same hostCode, so the BER line's five
    // codes share one host key.
    for (const auto& p : portals)
        for (const char* code : p.codes)
            t.row(code).portal = {true, p.secure, q(p.path), q(p.hostCode)};
    // Fills only the logo members of SplashLook; the schemes loop below then writes the colour
    // members into the same SplashLook.
    for (const auto& l : splashLogos) {
        SplashLook& look = t.row(l.code).splash;
        look.logoBox = q(l.box);
        look.logo = l.place;
        look.sizedToPicture = l.sized;
        look.logoOnWindow = l.onWindow;
    }
    // Codes that have a logo but no scheme line, such as HLF or KIS, keep every colour unset and
    // the Designed title row.
    for (const auto& s : schemes) {
        for (const char* code : s.codes) {
            SplashLook& look = t.row(code).splash;
            look.window = s.window;
            look.panel = s.panel;
            // Four falls through to Three, so it colours the welcome line as well as the title,
            // version and footer. NikiSplit gives the first three the text colour and the footer
            // white, and None sets none of them.
            switch (s.on) {
            case TextOn::None: break;
            case TextOn::Four: look.welcomeText = s.text; [[fallthrough]];
            case TextOn::Three: look.titleText = look.versionText = look.footerText = s.text; break;
            case TextOn::NikiSplit:
                look.welcomeText = look.titleText = look.versionText = s.text;
                look.footerText = white;
                break;
            }
            look.showsFuer = s.fuer;
            look.frameWithoutBorder = s.noBorder;
            look.titleRow = s.raise;
        }
    }
    // Wrapped in an optional, so a code without a line keeps progressLogo empty.
    for (const auto& p : progressLogos)
        for (const char* code : p.codes)
            t.row(code).progressLogo = ProgressLogo{q(p.box), p.place};
    for (const char* code : localTimeOptionCodes)
        t.row(code).showsLocalTimeOption = true;
    for (const char* code : mailOptionCodes)
        t.row(code).showsMailOptions = true;
    // Only LTU gets a default subject; every other row keeps it empty.
    t.row("LTU").defaultMailSubject = QStringLiteral("Informationen aus der Crew Planung");
    return t;
}

// A function-local static, so build() runs once, on the first call, and every later call returns
// the same Table.
const Table& table()
{
    static const Table t = build();
    return t;
}

// Example: "BER" gives "CrewPortalHost.BER" for CrewPortal and "WebmailHost.BER" for Webmail.
QString hostKey(const QString& code, HostKind kind)
{
    return (kind == HostKind::CrewPortal ? QStringLiteral("CrewPortalHost.") : QStringLiteral("WebmailHost.")) + code;
}

// A host name or address with an optional port, nothing more: no scheme, no
// path, no user, no blanks, so what the file holds cannot redirect the address.
bool isBareHost(const QString& host)
{
    // The pattern is anchored at both ends: first and last characters alphanumeric, dots and
    // hyphens allowed between them, then an optional colon and one to five digits. A value
    // containing a slash, blank, at sign or scheme therefore fails, while a single letter passes.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?(?::[0-9]{1,5})?$"));
    return pattern.match(host).hasMatch();
}

QUrl address(const QString& hostCode, HostKind kind, const QString& path)
{
    const QString host = AirlineHost(hostCode, kind);
    if (host.isEmpty())
        return {};
    // StrictMode rejects malformed input instead of repairing it, so a bad combination makes the
    // URL invalid and takes the warning branch.
    QUrl url(QStringLiteral("https://") + host + path, QUrl::StrictMode);
    if (!url.isValid()) {
        qCWarning(lcShared, "airline table: no usable address for %s", qPrintable(hostCode));
        return {};
    }
    return url;
}

// `codes`: whose keys are read, in order (the airline's own first).
HostSetting setting(QStringList codes, HostKind kind, const QString& path)
{
    // Drops empty codes and repeats, so for ETD the webmail list {"ETD", "ETD"} shrinks to one
    // key.
    codes.removeAll(QString());
    codes.removeDuplicates();
    HostSetting s;
    // keys records every key that will be consulted, in reading order, even ones the loop below
    // never reaches.
    for (const QString& code : codes)
        s.keys << hostKey(code, kind);
    // The first key with a non-blank value decides and the loop stops there, yet its address may
    // still be empty if the value is no bare host. If no key holds a value, key and address both
    // stay empty.
    for (const QString& code : codes) {
        const QString key = hostKey(code, kind);
        if (registry::PlatformSetting(key).trimmed().isEmpty())
            continue;
        s.key = key;
        s.address = address(code, kind, path);
        break;
    }
    return s;
}

} // namespace

// Rows in build() order: the chooser's codes first, then codes first met in later tables.
const std::vector<Airline>& Airlines()
{
    return table().rows;
}

// Exact, case-sensitive lookup through the index; the pointer stays valid because the table is
// built once and never changed.
const Airline* FindAirline(const QString& code)
{
    const Table& t = table();
    auto it = t.index.constFind(code);
    return it == t.index.constEnd() ? nullptr : &t.rows[*it];
}

// Returns a copy; a code without a row, the empty code included, gets unknownAirline with that
// code kept.
Airline AirlineFor(const QString& code)
{
    if (const Airline* a = FindAirline(code))
        return *a;
    return unknownAirline(code);
}

// Built from the chooser array itself, so each entry's place matches its chooserPosition.
QStringList ChooserEntries()
{
    QStringList entries;
    for (const auto& c : chooser)
        entries << q(c.name) + QStringLiteral(" - ") + q(c.code);
    return entries;
}

// Copied from settingsList in its order, independently of the other tables.
QStringList SettingsListCodes()
{
    QStringList codes;
    for (const char* c : settingsList)
        codes << q(c);
    return codes;
}

// An empty code, a missing or blank value, or a value that fails isBareHost each give an empty
// string, and only the last case logs a warning naming the key. The value is trimmed first, so
// blanks around the host are accepted.
QString AirlineHost(const QString& code, HostKind kind)
{
    if (code.isEmpty())
        return {};
    const QString wanted = hostKey(code, kind);
    const QString host = registry::PlatformSetting(wanted).trimmed();
    if (host.isEmpty())
        return {};
    if (!isBareHost(host)) {
        qCWarning(lcShared, "registry: %s is not a host name; ignored", qPrintable(wanted));
        return {};
    }
    return host;
}

// A code without a portal line gets a default HostSetting with no keys. Example: BHP reads
// CrewPortalHost.BHP and then CrewPortalHost.BER, using the BER line's path.
HostSetting CrewPortalSetting(const QString& code)
{
    const Airline* a = FindAirline(code);
    if (!a || !a->portal.hasAddress)
        return {};
    return setting({code, a->portal.hostCode}, HostKind::CrewPortal, a->portal.path);
}

// Needs no row, so any code, even an unknown one, reads its own WebmailHost key first and the
// shared key after it.
HostSetting WebmailSetting(const QString& code)
{
    return setting({code, webmailHostCode}, HostKind::Webmail, webmailPath);
}

} // namespace quillfare::airlines
