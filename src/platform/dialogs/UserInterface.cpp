#include "platform/dialogs/UserInterface.h"

#include "platform/log/Log.h"

#include <QtGlobal>

namespace quillfare {
namespace {

// Used before the UI or a test installs its own: never blocks, logs what
// would have been asked so that a missing installation is visible.
class SilentUserInterface final : public UserInterface {
public:
    int MsgBox(const QString& prompt, int buttons, const QString&) override
    {
        qCWarning(lcPlatform, "No user interface installed; message not shown: %s", qPrintable(prompt));
        // Only the button bits count: vbYesNo | vbQuestion (4 | 32 = 36) masks to 4 and answers
        // vbNo. OK and OK/Cancel answer OK, both Yes/No sets answer No, and any other set answers
        // Cancel.
        switch (buttons & mb::buttonsMask) {
        case mb::vbOKCancel:
        case mb::vbOKOnly:
            return mb::vbOK;
        case mb::vbYesNo:
        case mb::vbYesNoCancel:
            return mb::vbNo;
        default:
            return mb::vbCancel;
        }
    }
    QString InputBox(const QString& prompt, const QString&, const QString&) override
    {
        qCWarning(lcPlatform, "No user interface installed; input not asked: %s", qPrintable(prompt));
        // A null QString is what callers read as Cancel.
        return QString();
    }
    int showForm(const QString& name, bool) override
    {
        qCWarning(lcPlatform, "No user interface installed; form not shown: %s", qPrintable(name));
        return 0;
    }
    void hideForm(const QString&) override {}
    void progressShow(const QString&) override {}
    void progressSetMaximum(int) override {}
    void progressSetValue(int) override {}
    void progressSetText(const QString&) override {}
    void progressHide() override {}
};

SilentUserInterface silent;
// Null until setUserInterface installs one, and again after it is given nullptr; ui() then answers
// with `silent`.
UserInterface* current = nullptr;

} // namespace

UserInterface& ui()
{
    return current ? *current : silent;
}

void setUserInterface(UserInterface* impl)
{
    current = impl;
}

} // namespace quillfare
