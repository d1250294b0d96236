#pragma once

#include <QBrush>
#include <QColor>

class QPainter;

namespace quillfare::menus {

// A brush with a one-pixel checkerboard, for the box of a checked menu item.
// Pixels whose x + y is even (counted from the painter's origin) take the
// foreground colour, the others the background colour.
class cDottedBrush {
public:
    // Makes the brush.
    void Create();
    void Destroy();
    bool isCreated() const { return created_; }

    // Fills (x, y, width, height) with the pattern (bFill true) in the two
    // colours; an invalid colour keeps the painter's own (its background for
    // oBackColor, its pen for oForeColor), and the painter keeps the colours
    // given. Only filling is used by the menus: bFill false draws nothing.
    void Rectangle(QPainter& hdc, int xPixels, int yPixels, int widthRectPixels, int heightRectPixels,
                   int lineSizePixels, bool bFill, QColor oBackColor, QColor oForeColor) const;

private:
    bool created_ = false;
};

} // namespace quillfare::menus
