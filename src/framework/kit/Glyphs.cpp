/*
 * Draws every button glyph with QPainter into pixmaps and bundles them into icons, and also paints
 * the error window's background and badge. glyphIcon picks a painter by the glyph's place in the
 * enum: check-box pictures from TickAll on, the preview shapes from PreviewExit on, and otherwise
 * the toolbar glyphs on a 16-unit grid. Toolbar and preview icons get a normal and a disabled
 * pixmap, while check-box icons get one. Only the toolbar pixmaps follow the application's device
 * pixel ratio.
 */
#include "framework/kit/Glyphs.h"

#include "common/OwnedText.h"
#include "framework/kit/FormStyle.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace framework {

namespace {

// Colours of one glyph state.
struct Ink
{
    QColor line;   // outlines
    QColor fill;   // bodies
    QColor accent; // the one coloured detail
};

// Both inks list line, fill and accent in the same order, so draw uses either one without knowing
// the button state.
Ink normalInk() { return {QColor(0x1f, 0x2f, 0x5f), QColor(0xe8, 0xee, 0xf8), QColor(0x2e, 0x7d, 0x32)}; }
Ink disabledInk() { return {QColor(0x9a, 0x9a, 0x9a), QColor(0xee, 0xee, 0xee), QColor(0xb0, 0xb0, 0xb0)}; }

// Every glyph is drawn on a 16 x 16 grid and scaled to the requested size.
void draw(QPainter &p, Glyph glyph, const Ink &ink)
{
    // The pen width is in grid units and scales with the glyph: at size 12 the scale is 0.75, so
    // the width is 0.9 pixels.
    QPen pen(ink.line, 1.2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(ink.fill);
    switch (glyph) {
    // Glyphs outside the toolbar set draw nothing and leave the pixmap transparent.
    default:
        break;
    case Glyph::Exit: { // door with an arrow leaving it
        p.drawRect(QRectF(2, 1.5, 8, 13));
        // The knob is filled with the outline colour, after the door's body used the fill.
        p.setBrush(ink.line);
        p.drawEllipse(QPointF(8, 8.5), 0.8, 0.8);
        QPen arrow(ink.accent, 1.8);
        arrow.setCapStyle(Qt::RoundCap);
        p.setPen(arrow);
        p.drawLine(QPointF(9, 8), QPointF(15, 8));
        p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
        p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
        break;
    }
    case Glyph::Search: { // magnifier
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        QPen handle(ink.accent, 2.4);
        handle.setCapStyle(Qt::RoundCap);
        p.setPen(handle);
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        break;
    }
    case Glyph::Details: { // sheet with lines
        p.drawRect(QRectF(3, 1.5, 10, 13));
        p.setPen(QPen(ink.accent, 1.2));
        for (double y : {5.0, 8.0, 11.0})
            p.drawLine(QPointF(5, y), QPointF(11, y));
        break;
    }
    case Glyph::Print: { // printer
        p.drawRect(QRectF(4, 1.5, 8, 5));
        // The body is drawn after the top tray, so it covers the tray's lower edge. The white
        // sheet drawn next covers part of the body.
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 4.5));
        p.setBrush(ink.accent);
        // No pen, so the indicator is a plain dot.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12.5, 8), 0.9, 0.9);
        break;
    }
    case Glyph::Chart: { // bars
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        // The bars alternate the accent and fill brushes so that neighbours differ.
        p.setBrush(ink.accent);
        p.drawRect(QRectF(2.5, 9, 3, 5.5));
        p.setBrush(ink.fill);
        p.drawRect(QRectF(6.5, 4, 3, 10.5));
        p.setBrush(ink.accent);
        p.drawRect(QRectF(10.5, 6.5, 3, 8));
        break;
    }
    case Glyph::View: { // screen showing a page
        p.drawRoundedRect(QRectF(1.5, 2, 13, 9.5), 1, 1);
        p.drawLine(QPointF(8, 11.5), QPointF(8, 13.5));
        p.drawLine(QPointF(5, 14.5), QPointF(11, 14.5));
        p.setPen(QPen(ink.accent, 1.2));
        p.drawLine(QPointF(4, 5), QPointF(12, 5));
        p.drawLine(QPointF(4, 8), QPointF(10, 8));
        break;
    }
    case Glyph::Export: { // sheet with an arrow out of it
        p.drawRect(QRectF(1.5, 1.5, 9, 13));
        QPen arrow(ink.accent, 1.8);
        arrow.setCapStyle(Qt::RoundCap);
        p.setPen(arrow);
        p.drawLine(QPointF(6, 8), QPointF(15, 8));
        p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
        p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
        break;
    }
    case Glyph::Send: { // envelope
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.setPen(QPen(ink.accent, 1.2));
        p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
        p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
        break;
    }
    case Glyph::Setup: { // printer with a tick
        p.drawRoundedRect(QRectF(1.5, 5, 11, 6), 1.5, 1.5);
        p.drawRect(QRectF(3.5, 1.5, 7, 3.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 9, 7, 5));
        QPen tick(ink.accent, 1.8);
        tick.setCapStyle(Qt::RoundCap);
        p.setPen(tick);
        p.drawLine(QPointF(10.5, 12), QPointF(12.3, 14));
        p.drawLine(QPointF(12.3, 14), QPointF(15, 9.5));
        break;
    }
    }
}

QPixmap glyphPixmap(Glyph glyph, int size, qreal ratio, const Ink &ink)
{
    // The backing pixmap is ratio times larger, and setDevicePixelRatio keeps the painter in size
    // × size logical units. At size 12 and ratio 2 the pixmap has 24 × 24 pixels, and the 12/16
    // scale maps the grid onto 12 logical units.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p, glyph, ink);
    return pixmap;
}

// The preview's glyphs, drawn at their size rather than scaled from a grid.
void drawPreviewGlyph(QPainter &p, Glyph glyph, double s, const QColor &ink)
{
    // Coordinates are fractions of s, the pixmap's side in pixels, so each shape keeps its
    // proportions at any size. Shapes are filled without an outline unless a case sets a pen.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Either way the triangle spans x to x + 0.32·s across and 0.2·s to 0.8·s down. For Prior at s
    // 20, x is 6.8: the tip is at 6.8 and the base at 13.2.
    auto triangle = [&](double x, double dir) { // pointing left (dir -1) or right (+1)
        QPainterPath path;
        const double tip = dir < 0 ? x : x + 0.32 * s;
        const double base = dir < 0 ? x + 0.32 * s : x;
        path.moveTo(tip, 0.5 * s);
        path.lineTo(base, 0.2 * s);
        path.lineTo(base, 0.8 * s);
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (glyph) {
    case Glyph::PreviewExit: {
        // These colours are fixed and do not come from ink.
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(0.18 * s, 0.1 * s, 0.42 * s, 0.8 * s)); // door
        p.setBrush(QColor(255, 220, 120));
        p.drawEllipse(QPointF(0.5 * s, 0.52 * s), 0.04 * s, 0.04 * s);
        p.setBrush(QColor(200, 20, 20));
        QPainterPath arrow;
        arrow.moveTo(0.95 * s, 0.5 * s);
        arrow.lineTo(0.72 * s, 0.3 * s);
        arrow.lineTo(0.72 * s, 0.42 * s);
        arrow.lineTo(0.55 * s, 0.42 * s);
        arrow.lineTo(0.55 * s, 0.58 * s);
        arrow.lineTo(0.72 * s, 0.58 * s);
        arrow.lineTo(0.72 * s, 0.7 * s);
        arrow.closeSubpath();
        p.drawPath(arrow);
        break;
    }
    case Glyph::PreviewPrint:
        p.setBrush(Qt::white);
        // Outline widths are fractions of s as well, so the lines thicken with the size.
        p.setPen(QPen(ink, s / 24));
        p.drawRect(QRectF(0.28 * s, 0.08 * s, 0.44 * s, 0.32 * s)); // paper
        p.setBrush(QColor(120, 120, 130));
        p.drawRoundedRect(QRectF(0.1 * s, 0.38 * s, 0.8 * s, 0.34 * s), s / 16, s / 16); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.28 * s, 0.62 * s, 0.44 * s, 0.3 * s));
        p.setPen(QPen(ink, s / 32));
        p.drawLine(QPointF(0.34 * s, 0.72 * s), QPointF(0.66 * s, 0.72 * s));
        p.drawLine(QPointF(0.34 * s, 0.8 * s), QPointF(0.6 * s, 0.8 * s));
        break;
    case Glyph::First:
        // The bar covers 0.18 to 0.28 of s. The triangles cover 0.3 to 0.62 and 0.56 to 0.88, the
        // second overlapping the first's base. Last mirrors this layout.
        p.drawRect(QRectF(0.18 * s, 0.2 * s, 0.1 * s, 0.6 * s));
        triangle(0.3 * s, -1);
        triangle(0.56 * s, -1);
        break;
    case Glyph::Prior:
        triangle(0.34 * s, -1);
        break;
    case Glyph::Next:
        triangle(0.34 * s, 1);
        break;
    case Glyph::Last:
        triangle(0.14 * s, 1);
        triangle(0.4 * s, 1);
        p.drawRect(QRectF(0.72 * s, 0.2 * s, 0.1 * s, 0.6 * s));
        break;
    case Glyph::FindPrior:
    case Glyph::FindNext: {
        QPainterPath chevron;
        const bool up = glyph == Glyph::FindPrior;
        // a is the height of the chevron's two ends and b that of its point. FindPrior ends at
        // 0.62 and peaks at 0.36, so it points up, and FindNext points down.
        const double a = up ? 0.62 : 0.38, b = up ? 0.36 : 0.64;
        chevron.moveTo(0.2 * s, a * s);
        chevron.lineTo(0.5 * s, b * s);
        chevron.lineTo(0.8 * s, a * s);
        // The path is open, so it is only stroked, not filled.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chevron);
        break;
    }
    case Glyph::Mail: {
        p.setBrush(Qt::white);
        p.setPen(QPen(ink, s / 16));
        const QRectF envelope(0.1 * s, 0.25 * s, 0.8 * s, 0.52 * s);
        p.drawRect(envelope);
        QPainterPath flap;
        // The flap runs from both top corners of the envelope down to its centre.
        flap.moveTo(envelope.topLeft());
        flap.lineTo(0.5 * s, 0.56 * s);
        flap.lineTo(envelope.topRight());
        p.setBrush(Qt::NoBrush);
        p.drawPath(flap);
        break;
    }
    case Glyph::Archive:
    case Glyph::Open: {
        p.setPen(QPen(ink, s / 16));
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(0.1 * s, 0.3 * s, 0.8 * s, 0.55 * s)); // box or folder
        // Archive adds a wider lid and a handle line over the box. Open adds a tab and a front
        // face over the folder.
        if (glyph == Glyph::Archive) {
            p.setBrush(QColor(200, 160, 70));
            p.drawRect(QRectF(0.06 * s, 0.18 * s, 0.88 * s, 0.14 * s)); // lid
            p.drawLine(QPointF(0.4 * s, 0.45 * s), QPointF(0.6 * s, 0.45 * s)); // handle
        } else {
            p.drawRect(QRectF(0.1 * s, 0.2 * s, 0.32 * s, 0.1 * s)); // tab
            p.setBrush(QColor(250, 215, 120));
            QPainterPath front;
            front.moveTo(0.2 * s, 0.45 * s);
            // The front's top edge runs to 0.98·s, past the body's right side at 0.9·s, so the
            // folder looks tilted open.
            front.lineTo(0.98 * s, 0.45 * s);
            front.lineTo(0.9 * s, 0.85 * s);
            front.lineTo(0.1 * s, 0.85 * s);
            front.closeSubpath();
            p.drawPath(front);
        }
        break;
    }
    default:
        break;
    }
}

QPixmap previewPixmap(Glyph glyph, int size, const QColor &ink)
{
    // Plain pixels at ratio 1, so s equals size.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawPreviewGlyph(p, glyph, size, ink);
    return pixmap;
}

// A small check-box picture: ticked, empty, or half filled for the inversion.
QPixmap tickPixmap(Glyph glyph, int size)
{
    // Drawn on the 16-unit grid like the toolbar glyphs. TickNone keeps the empty box, because
    // only TickAll and InvertTicks add a mark.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(style::navy(), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (glyph == Glyph::TickAll) {
        p.setPen(QPen(style::navy(), 2));
        p.drawPolyline(QPolygonF{QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)});
    } else if (glyph == Glyph::InvertTicks) {
        p.setPen(Qt::NoPen);
        p.setBrush(style::navy());
        // The triangle fills the box's lower right half, below the diagonal from (3, 13) to (13,
        // 3).
        p.drawPolygon(QPolygonF{QPointF(3, 13), QPointF(13, 3), QPointF(13, 13)});
    }
    return picture;
}

} // namespace

QIcon glyphIcon(Glyph glyph, int size)
{
    // A null icon, so the button shows no glyph.
    if (glyph == Glyph::None)
        return {};
    // These tests rely on the enum's order: check-box glyphs come after preview glyphs, which come
    // after the toolbar ones. A glyph added to the wrong block reaches the wrong painter.
    if (glyph >= Glyph::TickAll)
        return QIcon(tickPixmap(glyph, size));
    if (glyph >= Glyph::PreviewExit) {
        QIcon icon;
        icon.addPixmap(previewPixmap(glyph, size, style::navy()), QIcon::Normal);
        icon.addPixmap(previewPixmap(glyph, size, QColor(160, 160, 160)), QIcon::Disabled);
        return icon;
    }
    // qGuiApp is null before the application object exists, and ratio 1 is used then.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QIcon icon;
    icon.addPixmap(glyphPixmap(glyph, size, ratio, normalInk()), QIcon::Normal);
    icon.addPixmap(glyphPixmap(glyph, size, ratio, disabledInk()), QIcon::Disabled);
    return icon;
}

QPixmap errorBackground(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A navy band on the left, fading to blue, with a large pale mark in it.
    const QRectF band(0, 0, 145, size.height());
    // A diagonal gradient across the band, from its top left to its bottom right.
    QLinearGradient gradient(band.topLeft(), band.bottomRight());
    gradient.setColorAt(0, style::navy());
    gradient.setColorAt(1, QColor(0x2a, 0x5d, 0xb0));
    p.fillRect(band, gradient);
    QFont mark;
    mark.setFamilies(common::ownedTexts({u"Liberation Sans", u"Arial"}));
    mark.setPixelSize(120);
    mark.setBold(true);
    p.setFont(mark);
    // White at alpha 60 of 255, so the mark is only a faint tint over the band.
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("!"));
    // A thin line under the icon row and a frame: the window has no border of its own.
    p.setPen(QPen(QColor(0xc8, 0xd0, 0xe0), 1));
    // The half-pixel height keeps the one-pixel line on a single row under antialiasing. The line
    // starts at 159, past the 145-pixel band, and ends 15 pixels before the right edge.
    p.drawLine(QPointF(159, 64.5), QPointF(size.width() - 15, 64.5));
    p.setPen(QPen(style::navy(), 1));
    p.setBrush(Qt::NoBrush);
    // Inset by half a pixel and one pixel smaller, so the frame's one-pixel line lies just inside
    // the pixmap.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pixmap;
}

QPixmap errorBadge(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // d leaves 2 pixels on each side of the shorter side: 32 × 32 gives d 28 and a circle at (2,
    // 2).
    const double d = std::min(size.width(), size.height()) - 4.0;
    const QRectF circle((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    QLinearGradient gradient(circle.topLeft(), circle.bottomLeft());
    gradient.setColorAt(0, QColor(0xe5, 0x39, 0x35));
    gradient.setColorAt(1, QColor(0xb7, 0x1c, 0x1c));
    p.setPen(QPen(QColor(0x8e, 0x10, 0x10), 1.5));
    p.setBrush(gradient);
    p.drawEllipse(circle);
    // For d 28 the pen is 3.5 wide and the inset 8.4, so the cross spans an 11.2-pixel square in
    // the circle's centre.
    QPen cross(Qt::white, d / 8);
    cross.setCapStyle(Qt::RoundCap);
    p.setPen(cross);
    const double inset = d * 0.3;
    const QRectF inner = circle.adjusted(inset, inset, -inset, -inset);
    p.drawLine(inner.topLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomLeft());
    return pixmap;
}

} // namespace framework
