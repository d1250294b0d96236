#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillfare {

// The first-run airline chooser: an edit line over an always-open, sorted
// list of "Airline name - CODE" entries, and "OK". OK leaves the chosen text
// in settings::AirlineChooserText; closing the window leaves it empty.
class frmAirlineSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmAirlineSetup(QWidget* parent = nullptr);

    QLineEdit* Combo1;          // the edit line of the simple combo box
    QListWidget* Combo1List;    // its list
    QPushButton* Command1;      // "OK"

    void Form_Load();
    void Command1_Click();
};

} // namespace quillfare
