#include "ui/menus/cDottedBrush.h"

#include <QImage>
#include <QPainter>

namespace quillfare::menus {

void cDottedBrush::Create()
{
    Destroy();
    created_ = true;
}

void cDottedBrush::Destroy()
{
    created_ = false;
}

void cDottedBrush::Rectangle(QPainter& hdc, int xPixels, int yPixels, int widthRectPixels, int heightRectPixels,
                             int, bool bFill, QColor oBackColor, QColor oForeColor) const
{
    if (!created_ || !bFill)
        return;
    if (oBackColor.isValid())
        hdc.setBackground(oBackColor);
    if (oForeColor.isValid())
        hdc.setPen(oForeColor);
    const QColor back = hdc.background().color();
    const QColor fore = hdc.pen().color();
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.setPixelColor(0, 0, fore);
    tile.setPixelColor(1, 1, fore);
    tile.setPixelColor(1, 0, back);
    tile.setPixelColor(0, 1, back);
    hdc.save();
    hdc.setBrushOrigin(0, 0);
    hdc.fillRect(QRect(xPixels, yPixels, widthRectPixels, heightRectPixels), QBrush(tile));
    hdc.restore();
}

} // namespace quillfare::menus
