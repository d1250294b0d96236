#pragma once

#include <QDialog>
#include <QPointer>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quillfare {

// The settings dialog (form "frmSetup"). Its controls show the live settings
// (settings::Setup()) and write every edit back into them at once, so readers
// see an edit before it is saved; "OK" saves, "&Abbrechen" only hides.
//
// Loading the form (its first touch) runs the settings load: every value is
// read, missing owner data and the airline are asked for, and everything is
// written back. So the main window's start touches this form (hidden) rather
// than loading the settings itself, and sets its toolbar (setMainToolbar)
// before, since the load's airline step already changes it. The form stays
// loaded, hidden, until the program unloads all forms.
class frmSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmSetup(QWidget* parent = nullptr);
    ~frmSetup() override;

    // Makes "frmSetup", and the first-run airline chooser its load may show,
    // known to the form registry.
    static void Register();

    // Banner.
    QLabel* Picture2;
    QLabel* lblSetup;
    QLabel* Picture3;

    QTabWidget* tabsetup;
    std::array<QWidget*, 5> frasetup{}; // the pages, in tab order

    // Page "Besitzer".
    QLabel *lblname, *lblsurname, *lbltlc, *lblbase, *lblsim, *lblowner;
    QLineEdit *txtname, *txtsurname, *txttlc, *txtbase, *Text5;
    QLabel* txtowner;
    QLineEdit* txttlcal; // CarrierCode, hidden
    QLabel* Label53;     // registered organisation, hidden

    // Page "Flugzeugmuster".
    QLabel *lblairline, *lbltypes;
    QComboBox* Combo1;
    QLabel *Label6, *Label7, *Label8, *Label88, *Label91, *Label3;
    QLineEdit *Text18, *Text19, *Text20, *Text25, *Text28, *Text2;

    // Page "Dienstplan".
    QPushButton* Command7;
    QLabel* lbleditfolder;
    QLabel* Label13;
    QPushButton* Command8; // the second picture button (no action)
    QLabel* Label85;
    QCheckBox* chklcl;
    QPushButton* cmdfolder;
    QLineEdit* txtfolder;
    QLabel* lblbetreff;
    QLineEdit* txtbetreff;

    // Page "Check In / Out".
    QLineEdit *txtcia, *txtcoa, *txtcip, *txtcop, *txtciof, *txtcoof, *txtcisim, *txtcosim;

    // Page "Programm".
    QGroupBox* Frame1;
    QRadioButton *Optdeu, *Opteng;

    // Right column.
    QPushButton *Command4, *Command1, *Command2;
    QCheckBox* Check1;
    QPlainTextEdit* Text17;

    // The label and the box of aircraft-type row 1..6.
    QLabel* typeLabel(int row) const;
    QLineEdit* typeBox(int row) const;
    bool isRowMarked(int row) const;

    // The about box once "About" was clicked; nullptr before.
    QDialog* aboutBox() const { return about_; }

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void cmdfolder_Click();
    void Combo1_Change();
    void Combo1_Click();
    void Optdeu_Click();
    void Opteng_Click();
    void Picture2_Click();

    // Escape and the close box hide the dialog as "&Abbrechen" does.
    void reject() override;

protected:
    // Each showing shows the live settings as they are now.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBanner();
    void buildOwnerPage(QWidget* page);
    void buildTypesPage(QWidget* page);
    void buildRosterPage(QWidget* page);
    void buildCheckPage(QWidget* page);
    void buildProgramPage(QWidget* page);
    void buildRightColumn();
    void bindEdits();
    void installHooks();

    void loadControls();
    void markRows(int markedRows);
    void applyVisibility(const QString& code);
    void languageClicked();
    void focusIfPossible(QWidget* control);

    QPointer<QDialog> about_;
    bool codeEditFinishing_ = false; // the airline box's edit line is finishing an edit
};

} // namespace quillfare
