#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

// The airline table: one row per airline code the program knows, holding what
// the program does differently per code. Every window and reader looks its
// code up here instead of keeping its own switch over codes.
//
// Codes are compared exactly, letter case included: "tyr" is not "TYR" and, like
// any code without a row, gets the behaviour of an unknown code (AirlineFor).
namespace quillfare::airlines {

enum class RosterInput { Pdf, Html };

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A place on a window in twips: left, top, width x height.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The main window's toolbar as its loading fits it to the code.
struct StartupToolbar {
    int rosterPicture = 0;          // 0: the roster button and the separator are removed
    bool addsPortalButton = false;  // "AIMS" inserted at position 3 with picture 54
    bool portalPictures = false;    // buttons 3 and 4 get picture 51 (ETD)
};

// The settings dialog's typed-code step (the airline box's text changed).
struct TypedCodeStep {
    bool hasRow = false;            // false: carrier code and picture stay unchanged
    QString carrierCode;
    int rosterPicture = 0;          // 0: unchanged
    int markedRows = 0;             // aircraft-type rows 1..markedRows shown in red
    bool keepsToolbarButtons = false; // "AIMS", "Mail" and "mnusep1" stay (else removed)
    bool portalPictures = false;    // buttons 3 and 4 get picture 51
};

// The settings dialog's list-choice step (the code picked from the list).
struct ListChoiceStep {
    bool hasRow = false;            // false: nothing but the unmarking happens
    QString carrierCode;
    int rosterPicture = 0;          // 0: unchanged
    QStringList defaultTypes;       // written into aircraft types 1, 2, ...
    int markedRows = 0;
    bool warnsAircraftType = false; // message text 206
    bool focusType1 = false;
};

// The splash screen's logo and colours.
struct SplashLook {
    enum class TitleRow { Designed, Raised, RaisedFurther };
    QString logoBox;                // empty: no logo, the designed look
    TwipsRect logo;
    bool sizedToPicture = false;
    bool logoOnWindow = false;      // the box lies on the window, not on the panel
    std::optional<Rgb> window;      // window and footer-line background
    std::optional<Rgb> panel;       // frame, welcome line, title, version, emblem background
    std::optional<Rgb> welcomeText, titleText, versionText, footerText;
    bool showsFuer = false;         // "für:" (Label6) shown
    bool frameWithoutBorder = false;
    TitleRow titleRow = TitleRow::Designed;
};

struct ProgressLogo {
    QString box;
    TwipsRect place;
};

// The crew-portal button's address. Hosts are not part of the program: they
// come from the registry file (CrewPortalSetting), and every address is https.
struct CrewPortal {
    bool hasAddress = false;
    bool secureInRoster = false;    // whether the airline's address was an encrypted one
    QString path;                   // path and query, exact; empty: the host only
    QString hostCode;               // whose host key serves it (one shared Air Berlin host)
};

struct Airline {
    QString code;
    QString name;                   // as the first-run chooser lists it; empty when it does not
    int chooserPosition = 0;        // 1..40 in the chooser's load order; 0: not listed
    int subsystem = 0;              // the reader's subsystem; 0 without a reader
    RosterInput input = RosterInput::Pdf;
    QString workFile;               // "Dienstplan.htm" or "Dienstplan.pdf"
    QString reader;                 // reader procedure's name, empty without one (airlines/Airlines.h runs it)
    QString exportEntry;            // calendar export procedure's name, empty without one
    QString location;               // the appointments' Outlook location code
    StartupToolbar startup;
    TypedCodeStep typed;
    ListChoiceStep listed;
    CrewPortal portal;
    SplashLook splash;
    std::optional<ProgressLogo> progressLogo;
    bool showsLocalTimeOption = false; // "chklcl"
    bool showsMailOptions = false;     // "cmdfolder", "txtfolder", "lblbetreff", "txtbetreff"
    QString defaultMailSubject;        // for an empty stored subject
};

// Every row, in the chooser's order, then the codes the chooser does not list.
const std::vector<Airline>& Airlines();

// The row of `code`, exact comparison; nullptr for a code without a row.
const Airline* FindAirline(const QString& code);

// The row of `code`, or for a code without a row (the empty code included) what
// any other code gets: no reader, the PDF route, no logo, no buttons.
Airline AirlineFor(const QString& code);

// The first-run chooser's entries ("Tyrolean Airlines - TYR") in load order.
QStringList ChooserEntries();

// The 26 codes of the settings dialog's airline list, in list order.
QStringList SettingsListCodes();

// Hosts of the crew portals and of the webmail, from the registry file
// ($XDG_CONFIG_HOME/Quillfare/registry.ini), section "Platform": key
// "CrewPortalHost.<code>" and "WebmailHost.<code>", a bare host name with an
// optional port. Empty when the key is missing or holds anything but a host.
enum class HostKind { CrewPortal, Webmail };
QString AirlineHost(const QString& code, HostKind kind);

// Where a toolbar button's address comes from. An airline reads the key of its
// own code first ("CrewPortalHost.BHP"), then the key of the airline whose
// address it shares ("CrewPortalHost.BER"); the first key that holds a value
// decides, whether that value is usable or not.
struct HostSetting {
    QStringList keys; // the keys read, in that order; empty when the code has no such address
    QString key;      // the key whose value decided; empty when none holds a value
    QUrl address;     // the https address; empty without a value or with one that is no host
};

// The crew-portal button's setting for `code`; no keys when the code has no
// crew-portal address.
HostSetting CrewPortalSetting(const QString& code);

// The webmail button's setting for `code`. Every code shares one address, the
// Etihad crew webmail, so the last key read is "WebmailHost.ETD".
HostSetting WebmailSetting(const QString& code);

} // namespace quillfare::airlines
