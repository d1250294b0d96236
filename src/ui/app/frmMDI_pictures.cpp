/*
 * Draws every picture the main window and the splash screen ask for with QPainter at run time.
 * Toolbar pictures are 32 by 32 and menu pictures 16 by 16 on transparent pixmaps, while the
 * background and the emblem scale to the size asked for. Badges take their colours from the
 * airline's splash scheme through badgeColours, with fixed blues and white where the scheme leaves
 * a colour out, and fitText shrinks their text until it fits. ToolbarPicture checks its fixed
 * designs first, then the badge table, and gives a null pixmap for any other number.
 */
#include "ui/app/frmMDI_pictures.h"

#include "shared/AirlineTable.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <optional>

namespace quillfare::pictures {
namespace {

// Fallbacks for a scheme with no panel or window colour; deepBlue also outlines the envelope and
// ends the emblem's gradient.
const QColor designBlue(102, 153, 255);
const QColor deepBlue(24, 64, 140);

QColor color(const std::optional<airlines::Rgb>& rgb, const QColor& fallback)
{
    // An unset colour in the scheme falls back to the given one.
    return rgb ? QColor(rgb->r, rgb->g, rgb->b) : fallback;
}

// The colours of an airline's badge, taken from its splash scheme: the panel
// fills, the window colour frames, the title colour writes.
struct BadgeColours {
    QColor fill, frame, text;
};

BadgeColours badgeColours(const QString& code)
{
    const airlines::SplashLook look = airlines::AirlineFor(code).splash;
    BadgeColours c;
    // Example: a scheme with panel and window both unset gets a designBlue fill and a deepBlue
    // frame, which differ, so the frame stays.
    c.fill = color(look.panel, designBlue);
    c.frame = color(look.window, deepBlue);
    c.text = color(look.titleText, Qt::white);
    // A scheme whose panel and window are one colour frames in its text colour.
    if (c.frame == c.fill)
        c.frame = c.text;
    return c;
}

QPixmap blank(const QSize& size)
{
    // Starts transparent so only the drawn shape shows on the toolbar or menu.
    QPixmap p(size);
    p.fill(Qt::transparent);
    return p;
}

// Starts at maxPoint and steps down half a point at a time until the text fits both the box's
// width and its height, stopping at 4 points; at 4 points the text is drawn whatever its width.
// Example: maxPoint 10 tries 10, then 9.5, then 9, and so on. The caller's pen gives the colour,
// and the text is centred.
void fitText(QPainter& p, const QRectF& box, const QString& text, int weight, qreal maxPoint)
{
    QFont f(QStringLiteral("Arial"));
    f.setWeight(QFont::Weight(weight));
    qreal size = maxPoint;
    f.setPointSizeF(size);
    while (size > 4) {
        const QFontMetricsF m(f);
        if (m.horizontalAdvance(text) <= box.width() && m.height() <= box.height())
            break;
        size -= 0.5;
        f.setPointSizeF(size);
    }
    p.setFont(f);
    p.drawText(box, Qt::AlignCenter, text);
}

// A roster page in the airline's colours: a header band with two rings, the
// code on the page.
QPixmap rosterBadge(const QString& code, const QString& label)
{
    const BadgeColours c = badgeColours(code);
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(2.5, 4.5, 27, 25);
    p.setPen(QPen(c.frame.darker(130), 1));
    p.setBrush(c.fill);
    p.drawRoundedRect(page, 4, 4);
    QPainterPath band;
    band.addRoundedRect(page, 4, 4);
    p.save();
    // Clipping the page's rounded outline to its top 8 pixels gives a band with rounded top
    // corners and a straight lower edge.
    p.setClipRect(QRectF(page.left(), page.top(), page.width(), 8));
    p.fillPath(band, c.frame);
    p.restore();
    p.setPen(QPen(QColor(80, 80, 80), 2));
    // The two rings are short lines at x 10 and 22, running from above the page's top edge (4.5)
    // down into the band.
    p.drawLine(QPointF(10, 2.5), QPointF(10, 7.5));
    p.drawLine(QPointF(22, 2.5), QPointF(22, 7.5));
    p.setPen(c.text);
    // The label fills the page below the band: 25 pixels wide and 16 high (25 less the band's 8
    // and one more), at up to 10 points.
    fitText(p, QRectF(page.left() + 1, page.top() + 8, page.width() - 2, page.height() - 9), label,
            QFont::Bold, 10);
    return pm;
}

QPixmap globe(const QColor& sea, const QColor& lines)
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ball(3, 3, 26, 26);
    // The gradient centre sits 4 pixels up and left of the ball's centre, so the sea is lightest
    // at the upper left.
    QRadialGradient g(ball.center() - QPointF(4, 4), 18);
    g.setColorAt(0, sea.lighter(150));
    g.setColorAt(1, sea);
    p.setBrush(g);
    p.setPen(QPen(sea.darker(150), 1));
    p.drawEllipse(ball);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lines, 1.2));
    // A narrow ellipse and the vertical line stand for meridians, and the horizontal line for the
    // equator.
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    // Angles count in sixteenths of a degree: the first arc draws the upper half of its ellipse,
    // and the second, starting at 180 degrees, the lower half, giving two latitude lines that bow
    // away from the equator.
    p.drawArc(QRectF(5, 6, 22, 8), 0, 180 * 16);
    p.drawArc(QRectF(5, 18, 22, 8), 180 * 16, 180 * 16);
    return pm;
}

QPixmap envelope()
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(3, 8, 26, 17);
    p.setPen(QPen(deepBlue, 1.2));
    p.setBrush(QColor(250, 250, 240));
    p.drawRoundedRect(body, 2, 2);
    // The flap runs from both top corners to the point (16, 18); the lines from the bottom corners
    // give the lower folds.
    p.drawPolyline(QPolygonF({body.topLeft(), QPointF(16, 18), body.topRight()}));
    p.drawLine(body.bottomLeft(), QPointF(12, 15));
    p.drawLine(body.bottomRight(), QPointF(20, 15));
    return pm;
}

QPixmap exitDoor()
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(5, 3, 14, 26));
    p.setBrush(QColor(90, 60, 30));
    // The knob sits near the door's right edge, where the red arrow starts and points outward to
    // the right.
    p.drawEllipse(QRectF(15, 15, 2.5, 2.5));
    p.setPen(QPen(QColor(200, 30, 30), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(17, 16), QPointF(29, 16));
    p.drawPolyline(QPolygonF({QPointF(24, 11), QPointF(29, 16), QPointF(24, 21)}));
    return pm;
}

QPixmap roundSign(const QColor& fill, const QString& glyph)
{
    QPixmap pm = blank(QSize(16, 16));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, glyph);
    return pm;
}

QPixmap gear()
{
    QPixmap pm = blank(QSize(16, 16));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(8, 8);
    p.translate(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 110));
    // Eight teeth, each turned 45 degrees from the last; eight turns make a full 360, so the
    // painter ends where it began before the body and hub are drawn over the teeth's inner ends.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-1.6, -7.5, 3.2, 4));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.setBrush(QColor(230, 230, 235));
    p.drawEllipse(QPointF(0, 0), 2, 2);
    return pm;
}

// A paper plane: the program's sign.
QPainterPath plane(const QRectF& box)
{
    // Corners are given as fractions of the box, so the same plane scales into any box, from the
    // emblem to the background.
    auto at = [&box](qreal x, qreal y) { return QPointF(box.left() + x * box.width(), box.top() + y * box.height()); };
    QPainterPath path;
    path.moveTo(at(0.05, 0.48));
    path.lineTo(at(0.95, 0.12));
    path.lineTo(at(0.62, 0.90));
    path.lineTo(at(0.45, 0.60));
    path.closeSubpath();
    return path;
}

// On a match, sets `code` to the table's code, which gives the colours, and returns the label,
// which can differ from the code. With no match it returns an empty label and leaves `code` as it
// was. Each number appears once, but a code can appear under two numbers.
QString badgeLabel(int number, QString& code)
{
    struct Entry { int number; const char* code; const char* label; };
    static constexpr Entry entries[] = {
        {8, "HLF", "HLF"},  {14, "LTU", "LTU"}, {25, "DLH", "LH"},  {26, "GMI", "GMI"},
        {27, "EWG", "EWG"}, {28, "AUB", "AUB"}, {29, "DBA", "DBA"}, {30, "4U", "4U"},
        {35, "KIS", "KIS"}, {36, "BER", "BER"}, {37, "EZY", "EZY"}, {38, "RYR", "RYR"},
        {39, "DBA", "DBA"}, {41, "CIB", "CIB"}, {44, "RUS", "RUS"}, {45, "CFG", "CFG"},
        {46, "TYR", "TYR"}, {47, "LUX", "LUX"}, {48, "GFA", "GFA"}, {49, "HDA", "HDA"},
        {50, "ETD", "ETD"}, {52, "BEE", "BEE"}, {53, "BER", "BER"}, {55, "WZZ", "WZZ"},
        {56, "BCS", "BCS"}, {57, "NLY", "NLY"}, {58, "BHP", "BHP"},
    };
    for (const Entry& e : entries)
        if (e.number == number) {
            code = QString::fromLatin1(e.code);
            return QString::fromLatin1(e.label);
        }
    return QString();
}

} // namespace

QPixmap ToolbarPicture(int number)
{
    switch (number) {
    case RosterDesign:
        // The designed roster picture is a badge with an empty code and the label 31.
        return rosterBadge(QString(), QStringLiteral("31"));
    case PortalDesign:
        return globe(QColor(60, 130, 210), QColor(230, 240, 255));
    case WebmailDesign:
        return envelope();
    case ExitDesign:
        return exitDoor();
    case 51: // Etihad's portal and webmail buttons, and flybe's roster button as typed
        return globe(QColor(210, 171, 66), Qt::white);
    case 54: // the crew-portal button the start-up adds
        return globe(QColor(40, 110, 60), QColor(220, 245, 220));
    default:
        break;
    }
    // Any other number goes to the badge table; a number the table lacks gives a null pixmap, so a
    // button with it shows no icon.
    QString code;
    const QString label = badgeLabel(number, code);
    if (label.isEmpty())
        return QPixmap();
    return rosterBadge(code, label);
}

QPixmap MenuPicture(int number)
{
    // Number 1 and every number not listed give a null pixmap.
    switch (number) {
    case 2:
        return roundSign(QColor(40, 100, 200), QStringLiteral("i"));
    case 3:
        return gear();
    case 4:
        return roundSign(QColor(30, 150, 80), QStringLiteral("?"));
    default:
        return QPixmap();
    }
}

QPixmap Background(const QSize& size)
{
    // Filled with the sky's top colour before the gradient; this is the same blue as the main
    // window's background.
    QPixmap pm(size);
    pm.fill(QColor(107, 177, 230));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();

    // A calm sky with a line of cloud along the horizon.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(107, 177, 230));
    sky.setColorAt(1, QColor(170, 212, 242));
    p.fillRect(pm.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // Nine cloud ellipses spaced w/8 apart, starting 30 pixels left of the edge: for w = 800 the
    // centres run -30, 70, ... 770, each with a radius of about 66.7, so the row covers the full
    // width.
    for (int i = 0; i < 9; ++i) {
        const qreal x = i * w / 8.0 - 30;
        p.drawEllipse(QPointF(x, h * 0.92), w / 12.0, h * 0.14);
    }

    // The paper plane climbing across, its trail dotted behind it.
    const QRectF planeBox(w * 0.62, h * 0.12, h * 0.42, h * 0.36);
    // The plane's box is sized from the height alone (0.42h by 0.36h), so the plane keeps its
    // shape on wide pictures; the dotted trail ends 4 pixels inside its left edge, just below its
    // middle.
    p.setPen(QPen(QColor(255, 255, 255, 170), 2, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath trail;
    trail.moveTo(w * 0.08, h * 0.78);
    trail.cubicTo(w * 0.30, h * 0.80, w * 0.45, h * 0.40, planeBox.left() + 4, planeBox.center().y() + 4);
    p.drawPath(trail);
    p.setPen(QPen(QColor(40, 80, 140), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(plane(planeBox));

    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setItalic(true);
    // The title's pixel size is 22% of the height but never under 12: for h = 201 it is 44.
    f.setPixelSize(qMax(12, int(h * 0.22)));
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(w * 0.06, h * 0.18, w * 0.5, h * 0.4), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quillfare"));
    return pm;
}

QPixmap Emblem(int side)
{
    QPixmap pm = blank(QSize(side, side));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the white outline stays inside the pixmap.
    const QRectF ring(1, 1, side - 2, side - 2);
    QRadialGradient g(ring.center() - QPointF(side / 6.0, side / 6.0), side * 0.7);
    g.setColorAt(0, QColor(120, 180, 255));
    g.setColorAt(1, deepBlue);
    // The outline grows with the side: a side of 48 gives a 2-pixel pen, and anything up to 24
    // gives 1.
    p.setPen(QPen(Qt::white, qMax(1.0, side / 24.0)));
    p.setBrush(g);
    p.drawEllipse(ring);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(plane(ring.adjusted(side * 0.2, side * 0.22, -side * 0.18, -side * 0.2)));
    return pm;
}

QPixmap AirlineBadge(const QString& code, const QSize& size)
{
    const BadgeColours c = badgeColours(code);
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Example for 200 by 100: the border is 5, and the box is inset 2.5 on each side so the stroke
    // stays inside, giving 195 by 95 with a radius of 95/6, about 15.8.
    const qreal border = qMax<qreal>(1.5, size.height() / 20.0);
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const qreal radius = qMin(box.width(), box.height()) / 6.0;
    p.setPen(QPen(c.frame, border));
    p.setBrush(c.fill);
    p.drawRoundedRect(box, radius, radius);

    const QString name = airlines::AirlineFor(code).name;
    // Continuing the example, inner is 175 by 85, tall enough (50 or more) for two lines, so the
    // code takes the top 66% (56.1 pixels) and the name the rest.
    const QRectF inner = box.adjusted(border * 2, border, -border * 2, -border);
    p.setPen(c.text);
    // A code with no name in the table, or a badge too short, shows only the code, at up to 48
    // points.
    if (name.isEmpty() || inner.height() < 50) {
        fitText(p, inner, code, QFont::Black, 48);
        return pm;
    }
    const qreal split = inner.top() + inner.height() * 0.66;
    fitText(p, QRectF(inner.left(), inner.top(), inner.width(), split - inner.top()), code, QFont::Black, 48);
    fitText(p, QRectF(inner.left(), split, inner.width(), inner.bottom() - split), name, QFont::Bold, 14);
    return pm;
}

} // namespace quillfare::pictures
