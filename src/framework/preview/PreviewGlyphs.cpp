/*
 * Draws the print-preview toolbar icons as vector shapes on a square of side s, with every
 * coordinate a fraction of s so that one routine serves any size. render paints a glyph onto a
 * transparent pixmap. previewIcon builds an icon from two renderings: navy ink for the normal
 * state and grey for the disabled one. Exit's door, knob and arrow use fixed colours and no pen,
 * so its disabled pixmap looks the same as its normal one.
 */
#include "framework/preview/PreviewGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace preview {

namespace {

void drawGlyph(QPainter &p, PreviewGlyph glyph, double s, const QColor &ink)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Each triangle is 0.32 s wide from x, with its tip at mid-height. For example, Prior at s 16
    // has x 5.44, the tip at (5.44, 8) and the base from (10.56, 3.2) to (10.56, 12.8).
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
    case PreviewGlyph::Exit: {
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
    case PreviewGlyph::Print:
        p.setBrush(Qt::white);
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
    // A bar from 0.18 s to 0.28 s, then two left triangles; the second starts at 0.56 s, inside
    // the first, which reaches 0.62 s.
    case PreviewGlyph::First:
        p.drawRect(QRectF(0.18 * s, 0.2 * s, 0.1 * s, 0.6 * s));
        triangle(0.3 * s, -1);
        triangle(0.56 * s, -1);
        break;
    case PreviewGlyph::Prior:
        triangle(0.34 * s, -1);
        break;
    case PreviewGlyph::Next:
        triangle(0.34 * s, 1);
        break;
    // The mirror of First: two right triangles ending at 0.46 s and 0.72 s, then the bar from 0.72
    // s.
    case PreviewGlyph::Last:
        triangle(0.14 * s, 1);
        triangle(0.4 * s, 1);
        p.drawRect(QRectF(0.72 * s, 0.2 * s, 0.1 * s, 0.6 * s));
        break;
    case PreviewGlyph::FindPrior:
    case PreviewGlyph::FindNext: {
        QPainterPath chevron;
        const bool up = glyph == PreviewGlyph::FindPrior;
        // a is the height of the chevron's two ends and b the height of its point. FindPrior puts
        // the point at 0.36 s above ends at 0.62 s; FindNext reverses them.
        const double a = up ? 0.62 : 0.38, b = up ? 0.36 : 0.64;
        chevron.moveTo(0.2 * s, a * s);
        chevron.lineTo(0.5 * s, b * s);
        chevron.lineTo(0.8 * s, a * s);
        // Stroked only: with the ink brush still set, the open path would be filled as a triangle.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chevron);
        break;
    }
    case PreviewGlyph::Mail: {
        p.setBrush(Qt::white);
        p.setPen(QPen(ink, s / 16));
        const QRectF envelope(0.1 * s, 0.25 * s, 0.8 * s, 0.52 * s);
        p.drawRect(envelope);
        QPainterPath flap;
        flap.moveTo(envelope.topLeft());
        flap.lineTo(0.5 * s, 0.56 * s);
        flap.lineTo(envelope.topRight());
        // The flap is stroked only, so the envelope's white fill shows under it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(flap);
        break;
    }
    case PreviewGlyph::Archive:
    case PreviewGlyph::Open: {
        p.setPen(QPen(ink, s / 16));
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(0.1 * s, 0.3 * s, 0.8 * s, 0.55 * s)); // box or folder
        if (glyph == PreviewGlyph::Archive) {
            p.setBrush(QColor(200, 160, 70));
            p.drawRect(QRectF(0.06 * s, 0.18 * s, 0.88 * s, 0.14 * s)); // lid
            p.drawLine(QPointF(0.4 * s, 0.45 * s), QPointF(0.6 * s, 0.45 * s)); // handle
        } else {
            p.drawRect(QRectF(0.1 * s, 0.2 * s, 0.32 * s, 0.1 * s)); // tab
            p.setBrush(QColor(250, 215, 120));
            QPainterPath front;
            front.moveTo(0.2 * s, 0.45 * s);
            front.lineTo(0.98 * s, 0.45 * s);
            front.lineTo(0.9 * s, 0.85 * s);
            front.lineTo(0.1 * s, 0.85 * s);
            front.closeSubpath();
            p.drawPath(front);
        }
        break;
    }
    }
}

QPixmap render(PreviewGlyph glyph, int size, const QColor &ink)
{
    QPixmap pixmap(size, size);
    // A new QPixmap's contents are undefined, so it is cleared to transparent to keep the area
    // outside the shapes see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // The pixel size becomes s, so a 16-pixel icon scales every fraction by 16.
    drawGlyph(p, glyph, size, ink);
    return pixmap;
}

} // namespace

QIcon previewIcon(PreviewGlyph glyph, int size)
{
    QIcon icon;
    icon.addPixmap(render(glyph, size, QColor(0, 0, 128)), QIcon::Normal);
    icon.addPixmap(render(glyph, size, QColor(160, 160, 160)), QIcon::Disabled);
    return icon;
}

} // namespace preview
