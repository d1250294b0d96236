#pragma once

#include <QString>

#include <functional>

// The live settings. Each value carries the name of the settings-dialog
// control that holds it; readers, exports and windows read them here
// (settings::Setup().txttlc and so on), and the settings dialog binds its
// controls to them. The persistent copy is the Basic settings store,
// application "Dodazed", section "Optionen", one string per key.
namespace quillfare::settings {

struct Store {
    QString Combo1; // AirlineCode: the configured airline
    bool Optdeu = true;
    bool Opteng = false;
    QString txttlc;     // own crew code or staff number
    QString txtname;    // first name
    QString txtsurname; // last name
    QString txtbase;    // home base
    QString Text5;      // simulator station
    // Aircraft types 1 to 6.
    QString Text18, Text19, Text20, Text25, Text28, Text2;
    // Check-in / check-out minutes: airline duties, taxi/train, flight
    // transport, simulator.
    QString txtcia, txtcoa, txtcip, txtcop, txtciof, txtcoof, txtcisim, txtcosim;
    int chklcl = 0;     // LocalTimeShift switch: 1 ticked
    QString txtfolder;  // mail folder path ("Folderpath")
    QString txtbetreff; // roster mail subject

    // Live values that are not stored.
    QString txttlcal;   // CarrierCode, set by the airline choice
    bool Check1 = false; // the save switch; every load ticks it
    QString txtowner;   // registered owner
    QString Label53;    // registered organisation
    QString Text17;     // operating-system description

    // The names the rest of the program uses.
    const QString& AirlineCode() const { return Combo1; }
    const QString& CarrierCode() const { return txttlcal; }
    const QString& CrewCode() const { return txttlc; }
    bool LocalTimeShift() const { return chklcl == 1; }
};

// The one live store.
Store& Setup();

// Where the store acts on windows that the core cannot see. The UI (and
// tests) install these; unset hooks do nothing.
struct Hooks {
    // The airline code's text changed (the typed-code step of the airline
    // choice: carrier code, toolbar, marks of the aircraft-type rows).
    std::function<void(const QString& code)> airlineCodeChanged;
    // The main window's caption after a save.
    std::function<void(const QString& caption)> mainCaption;
    // The settings dialog is to be hidden.
    std::function<void()> hideDialog;
};
Hooks& hooks();

// Sets Combo1; when that changes its text, runs the typed-code step.
void SetAirlineCode(const QString& code);

// The language the options select: SetLanguage 0 for German, else 1000 for
// English, else nothing.
void ApplyConfiguredLanguage();

// The settings load: read every value, ask for missing owner data and the
// airline, apply defaults, write everything back. Runs once per program run
// (the dialog's first touch).
void Load();

// The "OK" step: the main window's caption; while Check1 is ticked every
// stored setting is written; the dialog is hidden.
void Save();

// "&Abbrechen": the dialog is hidden; edits stay live, nothing is written.
void Cancel();

// The text the first-run airline chooser leaves behind (its Combo1.Text),
// and the code it gives: the last three characters, trimmed.
extern QString AirlineChooserText;
QString AirlineCodeFromChoice(const QString& chosen);

// "Quillfare Version 1.0.0".
QString MainCaption();

// The Basic settings store's application and section.
inline constexpr const char* AppName = "Dodazed";
inline constexpr const char* SectionName = "Optionen";

} // namespace quillfare::settings
