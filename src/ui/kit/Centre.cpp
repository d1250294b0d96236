/*
 * Centres windows. centreOnScreen moves the whole frame, title bar included, to the middle of the
 * available area of the window's screen. centreOverOwner centres over the parent, or over the
 * active window when there is no parent.
 */
#include "ui/kit/Centre.h"

#include <QApplication>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quillfare {

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void centreOverOwner(QWidget* window)
{
    QWidget* owner = window->parentWidget() ? window->parentWidget() : QApplication::activeWindow();
    // Nothing moves when there is no owner, or when the window itself is the active window.
    if (owner && owner != window)
        window->move(owner->geometry().center() - window->rect().center());
}

} // namespace quillfare
