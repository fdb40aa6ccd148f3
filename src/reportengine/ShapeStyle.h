#pragma once

#include <QColor>

namespace reportengine {

// How lines and rectangles of a page paint: an outline pen (width in millimetres, 0 for
// none) and a fill (invalid colour for none).
struct ShapeStyle
{
    QColor pen = Qt::black;
    double penWidth = 0;
    QColor fill;

    friend bool operator==(const ShapeStyle &a, const ShapeStyle &b)
    {
        return a.pen == b.pen && a.penWidth == b.penWidth && a.fill == b.fill;
    }
};

} // namespace reportengine
