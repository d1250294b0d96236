#pragma once

#include "ui/kit/FormDialog.h"

class QLabel;
class QPushButton;

namespace quillfare {

// The waiting-rosters question (form "frmDienstplanabfrage", not modal),
// shown after the inbox search: how many PDF rosters wait in the roster
// folder, and whether to read one now. "&Ja" unloads it and starts the roster
// dispatch, "&Nein" unloads it. With no PDF roster waiting it unloads itself
// while loading and is never shown.
class frmDienstplanabfrage : public FormDialog {
    Q_OBJECT
public:
    explicit frmDienstplanabfrage(QWidget* parent = nullptr);

    // Makes the form known under "frmDienstplanabfrage".
    static void Register();

    QLabel* Label1;
    QPushButton* Command2; // "&Ja"
    QPushButton* Command1; // "&Nein"

    // The count it found while loading.
    int waiting() const { return waiting_; }

    // With nothing waiting it refuses every showing.
    void setVisible(bool visible) override;

public Q_SLOTS:
    void Command2_Click();
    void Command1_Click();

private:
    int waiting_ = 0;
};

} // namespace quillfare
