#pragma once

#include "ui/kit/FormDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quillfare {

// The roster-folder editor the settings dialog opens (modeless): lists the
// rosters in the roster folder ("*.pdf;*htm") and deletes one, or moves one
// into the archive, each after a question. The list is read once, when the
// editor loads; a completed action unloads it.
class frmDienstplanAblageSetup : public FormDialog {
    Q_OBJECT
public:
    explicit frmDienstplanAblageSetup(QWidget* parent = nullptr);

    // Makes the form known under "frmDienstplanAblageSetup".
    static void Register();

    // The pattern of the file list: names ending in ".pdf" or in "htm".
    static constexpr const char* Pattern = "*.pdf;*htm";

    QLabel* Label1;
    QLabel* Label3;      // the roster folder every path starts from
    QListWidget* File1;  // the rosters in it
    QPushButton* Command1; // "Löschen"
    QPushButton* Command2; // "In die Dienstplanablage verschieben"
    QPushButton* Command3; // "&Abbrechen"

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The selected file name; empty when none is selected.
    QString FileName() const;
};

} // namespace quillfare
