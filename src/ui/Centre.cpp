/*
 * Centres a window's whole frame on the free area of its screen.
 */
#include "ui/Centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quillfare {

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the window stays where it is.
    if (!screen)
        return;
    // The frame includes the title bar and borders, so the whole window is centred.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace quillfare
