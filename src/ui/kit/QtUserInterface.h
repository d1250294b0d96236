#pragma once

#include "platform/dialogs/UserInterface.h"

class QWidget;

namespace quillfare {

// The real dialogs behind the core's user-interface facade.
class QtUserInterface final : public UserInterface {
public:
    int MsgBox(const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    int showForm(const QString& name, bool modal) override;
    void hideForm(const QString& name) override;

    // The progress calls go to the form "frmOutlookimport" through its slots
    // progressShow(QString), progressSetMaximum(int), progressSetValue(int),
    // progressSetText(QString) and progressHide().
    void progressShow(const QString& airlineCode) override;
    void progressSetMaximum(int maximum) override;
    void progressSetValue(int value) override;
    void progressSetText(const QString& text) override;
    void progressHide() override;
};

// Runs `w` modally until it is hidden; returns its result (QDialog::result()
// or the widget's "formResult" property).
int execModal(QWidget* w);

} // namespace quillfare
