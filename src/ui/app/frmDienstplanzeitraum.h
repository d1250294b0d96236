#pragma once

#include "ui/kit/FormDialog.h"

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace quillfare {

// The period dialog the calendar exports show modally after the answer "No"
// to their transfer question: two month calendars preset to PeriodStart and
// PeriodEnd, "&OK" (export the chosen period), "&Abbrechen" (nothing) and
// "Löschen" (only delete the chosen period's appointments, after a question).
//
// The answer goes into DialogResultFlag (period::Confirmed / Cancelled) and
// DeleteOnlyFlag; the chosen days into period::MonthView1Value() and
// MonthView2Value(). "&OK" and a confirmed "Löschen" hide the dialog, the
// other choices and the close box unload it. The close box sets no flag.
class frmDienstplanzeitraum : public FormDialog {
    Q_OBJECT
public:
    explicit frmDienstplanzeitraum(QWidget* parent = nullptr);
    ~frmDienstplanzeitraum() override;

    // Makes the form known under "frmDienstplanzeitraum".
    static void Register();

    QLabel* Label1;
    QCalendarWidget* MonthView1;
    QLabel* Label2;
    QCalendarWidget* MonthView2;
    QPushButton* Command1; // "&OK"
    QPushButton* Command2; // "&Abbrechen"
    QPushButton* Command3; // "Löschen"

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The close box: unload without touching either flag (Escape cancels).
    void reject() override;

private:
    void preset();
    void publishDays();
    void unloadSelf();
};

} // namespace quillfare
