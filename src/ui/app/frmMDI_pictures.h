#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, drawn in code: the main window's toolbar and menu
// pictures by their numbers, its background, the program emblem and the
// airline badges of the splash screen. Simple badges of our own: an airline's
// code on the colours of its splash scheme, never an airline's logo.
namespace quillfare::pictures {

// Pictures of the toolbar buttons as designed (the airline steps replace them
// by the numbers of their tables).
inline constexpr int RosterDesign = 1;
inline constexpr int PortalDesign = 2;
inline constexpr int WebmailDesign = 3;
inline constexpr int ExitDesign = 4;

// Toolbar picture list (ImageList3), 32 x 32; a null pixmap for a number the
// list does not hold.
QPixmap ToolbarPicture(int number);

// Menu picture list (imgmenu), 16 x 16: 2 information, 3 settings, 4 help.
QPixmap MenuPicture(int number);

// The main window's background picture.
QPixmap Background(const QSize& size);

// The program's emblem, a square of `side` pixels.
QPixmap Emblem(int side);

// The splash screen's badge for an airline code.
QPixmap AirlineBadge(const QString& code, const QSize& size);

} // namespace quillfare::pictures
