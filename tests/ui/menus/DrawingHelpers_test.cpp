// The drawing objects of the picture menus on their own: the off-screen
// surface, the dotted brush and the system metrics.
#include "ui/menus/cDottedBrush.h"
#include "ui/menus/cMemDC.h"
#include "ui/menus/cNCMetrics.h"
#include "ui/menus/modPicMenu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quillfare;
using menus::cDottedBrush;

namespace {

// The canvas colour; painted() treats any pixel still this grey as untouched, so neither brush
// colour may equal it.
const QColor grey(128, 128, 128);
// The two pattern colours the tests pass in; expectCheckerboard wants fore where x + y is even and
// back where it is odd.
const QColor back(0, 0, 200);
const QColor fore(200, 0, 0);

// An RGB32 image filled with grey, so that everything a test paints stands out in painted().
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(grey);
    return img;
}

// Which pixels of `img` are not grey, as rows of '#' and '.'.
QStringList painted(const QImage& img)
{
    QStringList rows;
    for (int y = 0; y < img.height(); ++y) {
        QString row;
        for (int x = 0; x < img.width(); ++x)
            row += img.pixelColor(x, y) == grey ? QLatin1Char('.') : QLatin1Char('#');
        rows << row;
    }
    return rows;
}

// The checkerboard in the two colours over `r`: the foreground where x + y
// (counted from the brush origin `o`) is even.
void expectCheckerboard(const QImage& img, const QRect& r, QPoint o = {})
{
    // ASSERT_EQ in this void helper returns from the helper only, and the caller goes on after the
    // first wrong pixel. A negative odd sum gives −1 under %, which still counts as odd: with o =
    // (7, 0), pixel (8, 0) gives 1 and is background.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ASSERT_EQ(img.pixelColor(x, y), (x - o.x() + y - o.y()) % 2 == 0 ? fore : back) << x << "," << y;
}

// A default-constructed cDottedBrush without Create() is the case DrawLine is expected to refuse.
cDottedBrush brush()
{
    cDottedBrush b;
    b.Create();
    return b;
}

// Sums 255 minus the grey level over every pixel of black text drawn on white, so a heavier weight
// of the same font gives a larger total; 300 × 60 × 255 = 4,590,000 at most, well inside int.
int inkOf(const QFont& font)
{
    QImage img(300, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dienstplan Mitte"));
    }
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += 255 - qGray(img.pixel(x, y));
    return ink;
}

} // namespace

TEST(cMemDC, CreateFromPictureGrowsTheSurfaceAndCopiesThePictureToItsCorner)
{
    // Each pixel takes its colour from its position, so a misplaced copy shows: (29, 19) is (232,
    // 228, 77).
    QImage source(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            source.setPixelColor(x, y, QColor(x * 8, y * 12, 77));
    const QPixmap picture = QPixmap::fromImage(source);

    // before is the surface's size ahead of CreateFromPicture; an empty size leaves the surface
    // new, and a sized one is filled green first so that what stays of it can be told from the
    // picture.
    struct Case {
        const char* what;
        QSize before; // empty: a new surface
        QSize after;
        bool keepsItsPicture; // what lay beside the picture's place stays
    } cases[] = {
        {"a new surface takes the picture's size", {}, {30, 20}, false},
        {"a larger surface keeps its size and the rest of its picture", {100, 50}, {100, 50}, true},
        {"a narrower one grows only across", {20, 60}, {30, 60}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menus::cMemDC surface;
        if (!c.before.isEmpty()) {
            surface.setWidth(c.before.width());
            surface.setHeight(c.before.height());
            surface.hdc()->fillRect(QRect(QPoint(), c.before), Qt::green);
        }
        // The surface is expected to end at least as large as the picture each way: 20 × 60 grows
        // to 30 × 60, since only the width fell short.
        surface.CreateFromPicture(picture);
        ASSERT_EQ(QSize(surface.Width(), surface.Height()), c.after);
        const QImage& img = surface.image();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ(img.pixelColor(x, y), source.pixelColor(x, y)) << x << "," << y;
        // (40, 10) lies right of the picture's 30 columns, so on the 100 × 50 surface it must
        // still hold the green fill.
        if (c.keepsItsPicture) {
            EXPECT_EQ(img.pixelColor(40, 10), QColor(Qt::green));
        }
    }

    // An empty QPixmap leaves a new surface with no size and no painter, so hdc() returns nullptr.
    menus::cMemDC untouched;
    untouched.CreateFromPicture(QPixmap());
    EXPECT_EQ(untouched.Width(), 0);
    EXPECT_EQ(untouched.hdc(), nullptr);
}

TEST(cDottedBrush, DrawLinePaintsWithItsRasterOperationAndRestoresTheColours)
{
    const cDottedBrush b = brush();
    QImage img = canvas(12, 6);
    QPainter p(&img);
    // Yellow and cyan are the painter's own colours: DrawLine must hand them back unchanged, and a
    // call with invalid colours uses them as the pattern.
    p.setPen(Qt::yellow);
    p.setBackground(Qt::cyan);

    // The extent is width and height, not an end point: 8 by 4 from (2, 1) covers x 2 to 9 and y 1
    // to 4, the four rows of eight '#'.
    ASSERT_TRUE(b.DrawLine(p, 2, 1, 8, 4, cDottedBrush::PATCOPY, back, fore));
    EXPECT_EQ(p.pen().color(), QColor(Qt::yellow));
    EXPECT_EQ(p.background().color(), QColor(Qt::cyan));
    expectCheckerboard(img, QRect(2, 1, 8, 4));
    EXPECT_EQ(painted(img), (QStringList{"............", "..########..", "..########..", "..########..",
                                         "..########..", "............"}));

    // XOR twice leaves the picture as it was; once, each pixel is the XOR.
    const QImage before = img.copy();
    ASSERT_TRUE(b.DrawLine(p, 0, 0, 12, 6, cDottedBrush::PATINVERT, back, fore));
    // (0, 0) has an even sum and so takes the foreground, (1, 0) an odd one and the background;
    // the top byte is masked because RGB32 pixels carry 0xFF there and the XOR would clear it.
    EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, (before.pixel(0, 0) ^ fore.rgb()) & 0xFFFFFF);
    EXPECT_EQ(img.pixel(1, 0) & 0xFFFFFF, (before.pixel(1, 0) ^ back.rgb()) & 0xFFFFFF);
    ASSERT_TRUE(b.DrawLine(p, 0, 0, 12, 6, cDottedBrush::PATINVERT, back, fore));
    EXPECT_EQ(img, before);

    // DSTINVERT ignores both colours and inverts the pixel: grey 128 becomes 255 − 128 = 127 in
    // each channel.
    ASSERT_TRUE(b.DrawLine(p, 0, 0, 1, 1, cDottedBrush::DSTINVERT, back, fore));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(127, 127, 127));

    // With no colours given, the painter's own ones are the two colours.
    ASSERT_TRUE(b.DrawLine(p, 0, 5, 2, 1, cDottedBrush::PATCOPY, QColor(), QColor()));
    EXPECT_EQ(img.pixelColor(0, 5), QColor(Qt::cyan)); // x + y odd: background
    // (1, 5) has an even sum, so it takes the pen colour as foreground.
    EXPECT_EQ(img.pixelColor(1, 5), QColor(Qt::yellow));

    // Neither refused call may change a pixel, which this copy checks once the painter has ended
    // and the image holds all that was drawn.
    const QImage last = img.copy();
    EXPECT_FALSE(b.DrawLine(p, 0, 0, 12, 6, 0x00CC0020 /* SRCCOPY: not a pattern operation */, back, fore));
    EXPECT_FALSE(cDottedBrush().DrawLine(p, 0, 0, 12, 6, cDottedBrush::PATCOPY, back, fore)) << "no brush made";
    p.end();
    EXPECT_EQ(img, last);
}

TEST(cDottedBrush, RectangleFillsOrFramesWithThePattern)
{
    const cDottedBrush b = brush();
    {
        SCOPED_TRACE("fill at (1, 1), 18 wide and 19 high: x 1 to 18, y 1 to 19; the colours stay set");
        QImage img = canvas(21, 22);
        QPainter p(&img);
        // Unlike DrawLine, Rectangle leaves the two colours it was given on the painter, as the
        // checks after it show.
        b.Rectangle(p, 1, 1, 18, 19, 3, cDottedBrush::PATINVERT, true, back, fore);
        EXPECT_EQ(p.pen().color(), fore);
        EXPECT_EQ(p.background().color(), back);
        p.end();
        expectCheckerboard(img, QRect(1, 1, 18, 19));
        // Each row is 1 + 18 + 2 = 21 characters, and there are 1 + 19 + 2 = 22 rows, the canvas
        // size.
        QStringList expected;
        expected << QString(21, QLatin1Char('.'));
        for (int y = 1; y <= 19; ++y)
            expected << QStringLiteral(".") + QString(18, QLatin1Char('#')) + QStringLiteral("..");
        expected << QString(21, QLatin1Char('.')) << QString(21, QLatin1Char('.'));
        EXPECT_EQ(painted(img), expected);
    }
    {
        SCOPED_TRACE("frame: bars along the top and left, and beyond the right and bottom edges");
        QImage img = canvas(16, 11);
        QPainter p(&img);
        p.setPen(Qt::yellow);
        // The top bar covers x 2 to 11 at y 2 and the right bar stands at x 12, one past the 10
        // columns, from y 2 to 7; the bottom row lies at y 8, one below the 6 rows, so the frame
        // spans 11 × 7 pixels.
        b.Rectangle(p, 2, 2, 10, 6, 1, cDottedBrush::PATCOPY, false, back, fore);
        EXPECT_EQ(p.pen().color(), QColor(Qt::yellow));
        p.end();
        EXPECT_EQ(painted(img), (QStringList{"................", "................", "..###########...",
                                             "..#.........#...", "..#.........#...", "..#.........#...",
                                             "..#.........#...", "..#.........#...", "..##########....",
                                             "................", "................"}));
        expectCheckerboard(img, QRect(2, 2, 10, 1));
        expectCheckerboard(img, QRect(12, 2, 1, 6));
    }
    {
        SCOPED_TRACE("a thicker frame drawn by XOR: where the top and left bars overlap, twice");
        QImage img = canvas(12, 10);
        QPainter p(&img);
        // At x 1 to 2 and y 1 to 2 the top and left bars overlap, the pattern is XORed in twice
        // and grey comes back, so those pixels read '.'.
        b.Rectangle(p, 1, 1, 6, 5, 2, cDottedBrush::PATINVERT, false, back, fore);
        p.end();
        EXPECT_EQ(painted(img), (QStringList{"............", "...######...", "...######...", ".##....##...",
                                             ".##....##...", ".##....##...", ".######.....", ".######.....",
                                             "............", "............"}));
    }
}

TEST(cDottedBrush, SetBrushOriginLinesThePatternUpWithADrawingsStart)
{
    const cDottedBrush b = brush();
    // x, y is where a drawing starts and origin is the brush origin SetBrushOrigin is expected to
    // choose: each coordinate is the start's negation modulo 8, so 1 gives 7, 13 gives 3 and −2
    // gives 2.
    struct Case {
        int x, y;
        QPoint origin;
    } cases[] = {{0, 0, {0, 0}}, {1, 0, {7, 0}}, {3, 2, {5, 6}}, {9, 13, {7, 3}}, {-2, 1, {2, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        QImage img = canvas(24, 24);
        QPainter p(&img);
        cDottedBrush::SetBrushOrigin(p, c.x, c.y);
        EXPECT_EQ(p.brushOrigin(), c.origin);
        // The rectangle is clamped to the image at 0, so the case starting at −2 draws from x 0.
        const QRect r(qMax(c.x, 0), qMax(c.y, 0), 4, 3);
        ASSERT_TRUE(b.DrawLine(p, r.x(), r.y(), r.width(), r.height(), cDottedBrush::PATCOPY, back, fore));
        p.end();
        // Checked against the chosen origin: with origin (7, 0), pixel (1, 0) gives 1 − 7 = −6,
        // even, so the foreground.
        expectCheckerboard(img, r, c.origin);
        // Only starts inside the image can be read back; with the origin at −x modulo 8, x minus
        // its origin is always even, so the start itself is foreground.
        if (c.x >= 0 && c.y >= 0) {
            EXPECT_EQ(img.pixelColor(c.x, c.y), fore) << "the drawing starts on the pattern's first pixel";
        }
    }
}

TEST(cNCMetrics, FontHandlesAreKeptUntilTheMetricsAreReadAgain)
{
    menus::cNCMetrics metrics;
    ASSERT_TRUE(metrics.GetMetrics());
    // isCopyOf is true only when two QFont objects share their data, so it tells a kept handle
    // from a freshly built font of the same description.
    const QFont menu = metrics.FontHandle(menus::cNCMetrics::MenuFont);
    EXPECT_TRUE(metrics.FontHandle(menus::cNCMetrics::MenuFont).isCopyOf(menu));
    EXPECT_FALSE(metrics.FontHandle(menus::cNCMetrics::StatusFont).isCopyOf(menu));
    // The kept handle and the font Font() describes must measure alike, in line height and in the
    // width of the same text.
    const QFontMetrics measured(menu);
    const QFontMetrics described(metrics.Font(menus::cNCMetrics::MenuFont));
    EXPECT_EQ(measured.height(), described.height());
    EXPECT_EQ(measured.horizontalAdvance(QStringLiteral("Dienstplan wählen")),
              described.horizontalAdvance(QStringLiteral("Dienstplan wählen")));

    // Each GetMetrics() call is expected to build new handles, so the earlier one no longer shares
    // data with what FontHandle returns; ClearUp() drops the kept ones likewise.
    ASSERT_TRUE(metrics.GetMetrics());
    EXPECT_FALSE(metrics.FontHandle(menus::cNCMetrics::MenuFont).isCopyOf(menu));
    const QFont again = metrics.FontHandle(menus::cNCMetrics::MenuFont);
    metrics.ClearUp();
    EXPECT_FALSE(metrics.FontHandle(menus::cNCMetrics::MenuFont).isCopyOf(again));

    // Indices 0 and 7 are expected to lie outside the table, and both lookups throw
    // std::out_of_range for them.
    for (int outside : {0, 7}) {
        EXPECT_THROW(metrics.FontHandle(outside), std::out_of_range) << outside;
        EXPECT_THROW(metrics.BoldenedFontHandle(outside), std::out_of_range) << outside;
    }
}

TEST(cNCMetrics, ABoldenedFontIsBoldOrBlackAndNewEachTime)
{
    // The application's QMenu font is saved so it can be put back after the test makes it bold.
    const QFont saved = QApplication::font("QMenu");
    menus::cNCMetrics metrics;
    ASSERT_TRUE(metrics.GetMetrics());
    const QFont plain = metrics.FontHandle(menus::cNCMetrics::MenuFont);
    // The plain menu font must be lighter than bold, or a bold result could not be told from an
    // unchanged one.
    ASSERT_LT(plain.weight(), QFont::Bold);
    const QFont bold = metrics.BoldenedFontHandle(menus::cNCMetrics::MenuFont);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    // Each BoldenedFontHandle call makes a new font, unlike FontHandle, which returns the kept
    // one.
    EXPECT_FALSE(metrics.BoldenedFontHandle(menus::cNCMetrics::MenuFont).isCopyOf(bold));
    // Bold text must darken by more than 11/10 of the plain ink sum in integer arithmetic: a plain
    // 100,000 needs bold above 110,000.
    EXPECT_GT(inkOf(bold), inkOf(plain) * 11 / 10) << "bold strokes are heavier";

    QFont boldMenu = saved;
    boldMenu.setWeight(QFont::Bold);
    // With the menu font already bold, the boldened font is expected to be QFont::Black.
    QApplication::setFont(boldMenu, "QMenu");
    ASSERT_TRUE(metrics.GetMetrics());
    EXPECT_EQ(metrics.BoldenedFontHandle(menus::cNCMetrics::MenuFont).weight(), QFont::Black);
    QApplication::setFont(saved, "QMenu");
}

TEST(cNCMetrics, WindowPartSizesAreThoseTheStyleGivesThoseParts)
{
    menus::cNCMetrics metrics;
    ASSERT_TRUE(metrics.GetMetrics());

    // The scroll bar sizes are compared with the size hints the current style gives fresh scroll
    // bars.
    QScrollBar vertical(Qt::Vertical), horizontal(Qt::Horizontal);
    EXPECT_EQ(metrics.ScrollWidth(), vertical.sizeHint().width());
    EXPECT_EQ(metrics.ScrollHeight(), horizontal.sizeHint().height());

    QMenuBar bar;
    // The menu bar uses the metrics' own menu font, so the item height compared depends on the
    // same font the metrics report.
    bar.setFont(metrics.Font(menus::cNCMetrics::MenuFont));
    QAction* item = bar.addAction(QStringLiteral("&Datei"));
    bar.adjustSize();
    EXPECT_EQ(metrics.MenuHeight(), bar.actionGeometry(item).height());

    // Inner windows draw their own frame and title bar; a tool window's title
    // bar is the small caption.
    QMdiArea area;
    area.resize(600, 400);
    QMdiSubWindow* window = area.addSubWindow(new QWidget);
    QMdiSubWindow* tool = area.addSubWindow(new QWidget, Qt::Tool);
    // Shown so the sub-windows lay out their frame and title bar; their contents margins are then
    // the border at the left and the title bar at the top.
    area.show();
    window->show();
    tool->show();
    EXPECT_EQ(metrics.BorderWidth(), window->contentsMargins().left());
    EXPECT_EQ(metrics.CaptionHeight(), window->contentsMargins().top());
    EXPECT_EQ(metrics.SMCaptionHeight(), tool->contentsMargins().top());

    // Buttons fit into the bar that holds them.
    for (auto [button, line] : {std::pair{metrics.CaptionWIdth(), metrics.CaptionHeight()},
                                {metrics.SMCaptionWIdth(), metrics.SMCaptionHeight()},
                                {metrics.MenuWidth(), metrics.MenuHeight()}}) {
        // Each caption or menu button must be positive and no larger than the height of the bar it
        // sits in.
        EXPECT_GT(button, 0);
        EXPECT_LE(button, line);
    }
}

TEST(PictureMenuFonts, TheMenuAndGlyphFontHandlesAreTheSameFontAtEveryCall)
{
    // InitPicMenu sets up the module's fonts before the getters run; the glyph font is 1.2 times
    // the menu font's point size, so 9 pt gives 10.8 pt, and its line is taller.
    modPicMenu::InitPicMenu();
    const QFont menu = modPicMenu::GetMenuFontHandle();
    EXPECT_TRUE(modPicMenu::GetMenuFontHandle().isCopyOf(menu));
    EXPECT_EQ(QFontMetrics(menu).height(), QFontMetrics(modPicMenu::GetMenuFont()).height());
    const QFont glyph = modPicMenu::GetGlyphFontHandle();
    EXPECT_TRUE(modPicMenu::GetGlyphFontHandle().isCopyOf(glyph));
    EXPECT_DOUBLE_EQ(glyph.pointSizeF(), modPicMenu::GetMenuFont().pointSizeF() * 1.2);
    EXPECT_GT(QFontMetrics(glyph).height(), QFontMetrics(menu).height());
}
