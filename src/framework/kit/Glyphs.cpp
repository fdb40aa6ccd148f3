#include "framework/kit/Glyphs.h"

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

Ink normalInk() { return {QColor(0x1f, 0x2f, 0x5f), QColor(0xe8, 0xee, 0xf8), QColor(0x2e, 0x7d, 0x32)}; }
Ink disabledInk() { return {QColor(0x9a, 0x9a, 0x9a), QColor(0xee, 0xee, 0xee), QColor(0xb0, 0xb0, 0xb0)}; }

// Every glyph is drawn on a 16 x 16 grid and scaled to the requested size.
void draw(QPainter &p, Glyph glyph, const Ink &ink)
{
    QPen pen(ink.line, 1.2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(ink.fill);
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::Exit: { // door with an arrow leaving it
        p.drawRect(QRectF(2, 1.5, 8, 13));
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
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 4.5));
        p.setBrush(ink.accent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12.5, 8), 0.9, 0.9);
        break;
    }
    case Glyph::Chart: { // bars
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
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
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p, glyph, ink);
    return pixmap;
}

} // namespace

QIcon glyphIcon(Glyph glyph, int size)
{
    if (glyph == Glyph::None)
        return {};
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
    QLinearGradient gradient(band.topLeft(), band.bottomRight());
    gradient.setColorAt(0, QColor(0x00, 0x00, 0x80));
    gradient.setColorAt(1, QColor(0x2a, 0x5d, 0xb0));
    p.fillRect(band, gradient);
    QFont mark;
    mark.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    mark.setPixelSize(120);
    mark.setBold(true);
    p.setFont(mark);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("!"));
    // A thin line under the icon row and a frame: the window has no border of its own.
    p.setPen(QPen(QColor(0xc8, 0xd0, 0xe0), 1));
    p.drawLine(QPointF(159, 64.5), QPointF(size.width() - 15, 64.5));
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pixmap;
}

QPixmap errorBadge(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(size.width(), size.height()) - 4.0;
    const QRectF circle((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    QLinearGradient gradient(circle.topLeft(), circle.bottomLeft());
    gradient.setColorAt(0, QColor(0xe5, 0x39, 0x35));
    gradient.setColorAt(1, QColor(0xb7, 0x1c, 0x1c));
    p.setPen(QPen(QColor(0x8e, 0x10, 0x10), 1.5));
    p.setBrush(gradient);
    p.drawEllipse(circle);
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
