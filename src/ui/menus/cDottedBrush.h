#pragma once

#include <QColor>
#include <QImage>

#include <array>

class QPainter;
class QRect;

namespace quillfare::menus {

// A brush with a one-pixel checkerboard, for the box of a checked menu item.
//
// The pattern is a monochrome picture 16 pixels wide and 8 high: its 0 bits
// take the painter's text colour (the pen's), its 1 bits its background
// colour, so pixels whose x + y is even, counted from the painter's brush
// origin, take the pen colour. An invalid colour argument keeps the painter's
// own colour.
class cDottedBrush {
public:
    // Raster operations of the pattern painting.
    enum Rop : unsigned {
        PATCOPY = 0x00F00021,   // the pattern replaces what is there
        PATINVERT = 0x005A0049, // the pattern is XORed onto it (twice leaves it as it was)
        DSTINVERT = 0x00550009, // what is there is inverted; the pattern plays no part
    };

    // Two rows of the checkerboard, 2 bytes each, repeated: 0x55 0x55, 0xAA 0xAA.
    static const std::array<unsigned char, 16> PatternBits;

    // Makes the brush from PatternBits, dropping an earlier one.
    void Create();
    void Destroy();
    bool isCreated() const { return !pattern_.isNull(); }

    // Paints (x, y, width, height) with the pattern and `eRop` in the two
    // colours; the painter's colours are the same afterwards. False (nothing
    // painted) without a brush or for another raster operation.
    bool DrawLine(QPainter& hdc, int xPixels, int yPixels, int widthPixels, int heightPixels, unsigned eRop,
                  QColor oBackColor, QColor oForeColor) const;

    // bFill true: fills (x, y, width, height) with the pattern; the painter
    // keeps the colours given (lineSizePixels and eRop play no part).
    // bFill false: paints the frame as four bars lineSizePixels thick with
    // `eRop`: along the top and the left edge from (x, y), along the right
    // edge at x + width and the bottom edge at y + height, so the frame's
    // outer corner at the bottom right stays unpainted; the painter's colours
    // are the same afterwards.
    void Rectangle(QPainter& hdc, int xPixels, int yPixels, int widthRectPixels, int heightRectPixels,
                   int lineSizePixels, unsigned eRop, bool bFill, QColor oBackColor, QColor oForeColor) const;

    // Moves the painter's brush origin to (-x AND 7, -y AND 7), so that the
    // pattern lines up with a drawing that starts at (x, y).
    static void SetBrushOrigin(QPainter& hdc, int xPixels, int yPixels);

private:
    bool patBlt(QPainter& hdc, const QRect& area, unsigned eRop) const;

    QImage pattern_; // monochrome, colour 0 the text colour, colour 1 the background
};

} // namespace quillfare::menus
