/*
 * Implements the shared dialog behaviour. Each show started by the program centres the form in the
 * mode fixed at construction. Escape without modifiers is sent to the chosen button or to reject,
 * and reject unloads the form. A subclass changes one of these steps by overriding it, as frmPause
 * does with reject.
 */
#include "ui/kit/FormDialog.h"

#include "ui/kit/Centre.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShowEvent>

namespace quillfare {

FormDialog::FormDialog(Centred where, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), where_(where)
{
}

void FormDialog::setEscapeButton(QAbstractButton* button)
{
    // Held as a QPointer, so if the button is destroyed, Escape falls back to reject.
    escapeButton_ = button;
}

void FormDialog::unload()
{
    hide();
    deleteLater();
}

void FormDialog::showEvent(QShowEvent* event)
{
    // Only the program's own showings: a window the user restores stays where it is.
    if (!event->spontaneous()) {
        if (where_ == Centred::OverOwner)
            centreOverOwner(this);
        else
            centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier held goes on to QDialog's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (escapeButton_)
            escapeButton_->click();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormDialog::reject()
{
    unload();
}

} // namespace quillfare
