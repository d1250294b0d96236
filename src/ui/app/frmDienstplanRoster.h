#pragma once

#include "ui/kit/FormDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quillfare {

// The roster picker (form "frmDienstplanRoster", modal): the PDF and HTM files
// of the roster folder. "Wählen" sets DialogResultFlag to 1, "Abbrechen" (and
// Escape) to 0; both only hide the picker, which stays loaded. What it shows
// and holds selected is kept in picker::PickerSelection() for the dispatch.
class frmDienstplanRoster : public FormDialog {
    Q_OBJECT
public:
    explicit frmDienstplanRoster(QWidget* parent = nullptr);

    // Makes the form known under "frmDienstplanRoster".
    static void Register();

    // The files it lists.
    static constexpr const char* Pattern = "*.pdf;*.htm";

    QLabel* Label3;
    QListWidget* File1;
    QPushButton* Command1;
    QPushButton* Command2;

public Q_SLOTS:
    void Command1_Click();
    void Command2_Click();

protected:
    // Every showing lists the folder afresh, so rosters saved since are there.
    void showEvent(QShowEvent* event) override;
    // The close box unloads the picker, also when the registry closes it
    // hidden: nothing is selected any more.
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshFileList();
    void publish();
};

} // namespace quillfare
