#pragma once

#include <QString>

// The core's one way to talk to the user. Readers and exports ask questions,
// show messages and drive the progress window only through this interface, so
// that they run in tests without a window. The UI library implements it with
// real dialogs; tests install a scripted implementation.
namespace quillfare {

// Button and icon flags of the Basic MsgBox, with their Basic values.
namespace mb {
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

inline constexpr int buttonsMask = 0x7;
inline constexpr int iconMask = 0x70;
inline constexpr int defaultMask = 0x300;

// Answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;
} // namespace mb

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Basic MsgBox: returns one of the mb::vb* answers. An empty title means
    // the program title.
    virtual int MsgBox(const QString& prompt, int buttons = mb::vbOKOnly,
                       const QString& title = QString()) = 0;

    // Basic InputBox: the text entered. Cancel returns a null QString, so
    // callers can tell it from an empty entry (isNull) or treat both alike
    // as Basic does (isEmpty).
    virtual QString InputBox(const QString& prompt, const QString& title = QString(),
                             const QString& defaultText = QString()) = 0;

    // Shows the form registered under `name`. Modal shows block until it is
    // closed and return the form's result code; non-modal shows return 0.
    virtual int showForm(const QString& name, bool modal) = 0;
    virtual void hideForm(const QString& name) = 0;

    // The progress window (frmOutlookimport): maximum and value of its bar,
    // its status label and the airline logo it shows.
    virtual void progressShow(const QString& airlineCode) = 0;
    virtual void progressSetMaximum(int maximum) = 0;
    virtual void progressSetValue(int value) = 0;
    virtual void progressSetText(const QString& text) = 0;
    virtual void progressHide() = 0;
};

// The interface in force. Never null: until one is installed, a silent
// implementation answers every question with its default and logs it.
UserInterface& ui();

// Installs `impl` (not owned); nullptr restores the silent default.
void setUserInterface(UserInterface* impl);

// The title message boxes carry when a caller gives none.
inline constexpr const char* programTitle = "Quillfare";

} // namespace quillfare
