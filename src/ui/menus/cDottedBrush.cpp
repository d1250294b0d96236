/*
 * Paints a stored monochrome pattern as a two-colour brush. Create fills the picture row by row
 * from PatternBits. Each painting call sets the painter's colours, then patBlt maps the raster
 * operation to a composition mode and fills the area. DrawLine and the frame case of Rectangle put
 * the colours back through ColoursFor.
 */
#include "ui/menus/cDottedBrush.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace quillfare::menus {
namespace {

// The painter's text (pen) and background colours, taken the caller's way
// for as long as it lives and put back when it goes.
class ColoursFor {
public:
    // The old background and pen are saved before apply changes them, so the destructor can
    // restore them.
    ColoursFor(QPainter& dc, const QColor& back, const QColor& fore)
        : dc_(dc), back_(dc.background()), pen_(dc.pen())
    {
        apply(dc, back, fore);
    }
    ~ColoursFor()
    {
        dc_.setBackground(back_);
        dc_.setPen(pen_);
    }
    ColoursFor(const ColoursFor&) = delete;
    ColoursFor& operator=(const ColoursFor&) = delete;

    static void apply(QPainter& dc, const QColor& back, const QColor& fore)
    {
        if (back.isValid())
            dc.setBackground(back);
        if (fore.isValid())
            dc.setPen(fore);
    }

private:
    QPainter& dc_;
    QBrush back_;
    QPen pen_;
};

} // namespace

const std::array<unsigned char, 16> cDottedBrush::PatternBits = {
    0x55, 0x55, 0xAA, 0xAA, 0x55, 0x55, 0xAA, 0xAA, 0x55, 0x55, 0xAA, 0xAA, 0x55, 0x55, 0xAA, 0xAA,
};

void cDottedBrush::Create()
{
    Destroy();
    // Each row is 16 pixels in two bytes, so row r takes table bytes 2r and 2r + 1, and 8 rows use
    // all 16.
    constexpr int width = 16, height = 8, bytesPerRow = 2;
    QImage pattern(width, height, QImage::Format_Mono); // most significant bit first, as the bytes are
    for (int row = 0; row < height; ++row)
        for (int i = 0; i < bytesPerRow; ++i)
            pattern.scanLine(row)[i] = PatternBits[size_t(row * bytesPerRow + i)];
    pattern_ = pattern;
}

void cDottedBrush::Destroy()
{
    pattern_ = QImage();
}

bool cDottedBrush::patBlt(QPainter& hdc, const QRect& area, unsigned eRop) const
{
    QPainter::CompositionMode mode;
    switch (eRop) {
    case PATCOPY:
        mode = QPainter::CompositionMode_Source;
        break;
    case PATINVERT:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case DSTINVERT:
        mode = QPainter::RasterOp_NotDestination;
        break;
    default:
        return false;
    }
    // Checked after the operation, so an unknown operation fails even without a brush; an empty
    // area then succeeds without painting.
    if (!isCreated())
        return false;
    if (area.isEmpty())
        return true;
    // The brush's two colours are the painter's at the moment of painting.
    QImage tile = pattern_;
    // Colour table entry 0 is the pen colour and entry 1 the background, read again on each call;
    // the tile is converted to RGB32 before it becomes the brush texture.
    tile.setColorTable({hdc.pen().color().rgb(), hdc.background().color().rgb()});
    // The previous composition mode is restored afterwards, so only this fill uses the raster
    // operation.
    const QPainter::CompositionMode previous = hdc.compositionMode();
    hdc.setCompositionMode(mode);
    hdc.fillRect(area, QBrush(tile.convertToFormat(QImage::Format_RGB32)));
    hdc.setCompositionMode(previous);
    return true;
}

bool cDottedBrush::DrawLine(QPainter& hdc, int xPixels, int yPixels, int widthPixels, int heightPixels,
                            unsigned eRop, QColor oBackColor, QColor oForeColor) const
{
    const ColoursFor colours(hdc, oBackColor, oForeColor);
    return patBlt(hdc, QRect(xPixels, yPixels, widthPixels, heightPixels), eRop);
}

void cDottedBrush::Rectangle(QPainter& hdc, int xPixels, int yPixels, int widthRectPixels, int heightRectPixels,
                             int lineSizePixels, unsigned eRop, bool bFill, QColor oBackColor,
                             QColor oForeColor) const
{
    if (bFill) {
        // apply has no guard object, so the colours stay on the painter after the return.
        ColoursFor::apply(hdc, oBackColor, oForeColor);
        patBlt(hdc, QRect(xPixels, yPixels, widthRectPixels, heightRectPixels), PATCOPY);
        return;
    }
    const ColoursFor colours(hdc, oBackColor, oForeColor);
    const int x = xPixels, y = yPixels, w = widthRectPixels, h = heightRectPixels, line = lineSizePixels;
    for (const QRect& bar : {QRect(x, y, w, line), QRect(x + w, y, line, h), QRect(x, y + h, w, line),
                             QRect(x, y, line, h)})
        patBlt(hdc, bar, eRop);
}

void cDottedBrush::SetBrushOrigin(QPainter& hdc, int xPixels, int yPixels)
{
    // For x = 10, -10 AND 7 is 6, and 10 + 6 = 16 is a multiple of 8.
    hdc.setBrushOrigin(-xPixels & 7, -yPixels & 7);
}

} // namespace quillfare::menus
