#pragma once

#include <QString>

// The two steps that react to the settings dialog's airline code box (Combo1):
// the typed-code step, which runs whenever the box's text changes (typing, or
// the settings load assigning the stored code), and the list-choice step,
// which runs when the user picks a code from the box's list. Both are driven
// by the airline table; they write the live settings (CarrierCode, and for a
// list pick the aircraft types) and the main window's toolbar, and hand what
// belongs to the dialog's rows back to the caller.
namespace quillfare {
class MainToolbar;
}

namespace quillfare::settings {

// Number of aircraft-type rows on the dialog.
inline constexpr int AircraftTypeRows = 6;

// What the typed-code step leaves on the dialog: rows 1..markedRows are shown
// in red, the others in black.
struct TypedCodeOutcome {
    int markedRows = 0;
};

// What the list-choice step leaves on the dialog. The default aircraft types it
// fills are already in the live settings (Text18, Text19, ...).
struct ListChoiceOutcome {
    int markedRows = 0;
    bool focusType1 = false; // the focus moves to the type 1 box (Text18)
};

// The typed-code step for `code` (compared exactly, letter case included):
// sets CarrierCode and the roster button's picture for a code of the table;
// removes the "AIMS", "Mail" and "mnusep1" buttons for every code but DLH, LCA
// and ETD; gives buttons 3 and 4 picture 51 for ETD. `toolbar` may be null
// (no main window): its actions are skipped.
TypedCodeOutcome TypedCodeStep(const QString& code, MainToolbar* toolbar);

// The list-choice step for `code`: sets CarrierCode, the roster button's
// picture and the airline's default aircraft types (into the first boxes, the
// later ones keep their text); for DLH and LCA warns with text 206 before it
// returns. Removes no toolbar button.
ListChoiceOutcome ListChoiceStep(const QString& code, MainToolbar* toolbar);

} // namespace quillfare::settings
