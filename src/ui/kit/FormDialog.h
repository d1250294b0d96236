#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractButton;

namespace quillfare {

// What the program's small dialogs do alike: every showing centres the form
// (over the window that called it, or on the screen), Escape clicks its cancel
// button, and the close box unloads it. A form overrides a step only where it
// behaves otherwise, and says so.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    enum class Centred { OverOwner, OnScreen };

protected:
    explicit FormDialog(Centred where, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The button Escape clicks; without one, Escape does what the close box does.
    void setEscapeButton(QAbstractButton* button);

    // Hides the form at once, which ends a modal showing, and destroys it once
    // control is back in the event loop, so that the form's own handlers may
    // call it; the next touch loads the form afresh.
    void unload();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The close box: unloads the form.
    void reject() override;

private:
    Centred where_;
    QPointer<QAbstractButton> escapeButton_;
};

} // namespace quillfare
