#pragma once

#include "ui/kit/FormDialog.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace quillfare {

// The archive dialog every calendar export shows modeless at its end: moves
// the roster just imported (the one chosen in the roster picker) from the
// roster folder into the archive "Dienstplanablage", or closes.
class frmDienstplanAblage : public FormDialog {
    Q_OBJECT
public:
    explicit frmDienstplanAblage(QWidget* parent = nullptr);

    // Makes the form known under "frmDienstplanAblage".
    static void Register();

    // The roster the user chose: the picker's folder (its Label3 caption) and
    // file name (its File1 selection).
    struct ChosenRoster {
        QString folder;
        QString fileName;
    };
    // Where the dialog learns the chosen roster. The default reads the loaded
    // form "frmDienstplanRoster" (see chosenRosterFromPicker); an empty
    // function restores it.
    static void setRosterSource(std::function<ChosenRoster()> source);
    static ChosenRoster chosenRosterFromPicker();

    QLabel* Label1;
    QPushButton* Command2; // "In die Dienstplanablage verschieben"
    QPushButton* Command3; // "&Abbrechen"

    void Form_Load();
    void Command2_Click();
    void Command3_Click();
};

} // namespace quillfare
