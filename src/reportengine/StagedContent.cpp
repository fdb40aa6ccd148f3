#include "reportengine/StagedContent_p.h"

#include <algorithm>

namespace reportengine::detail {

namespace {

constexpr double kEpsilon = 0.001; // mm

bool isAtomic(PrimitiveKind kind) { return kind == PrimitiveKind::Text || kind == PrimitiveKind::Image; }

} // namespace

void StagedContent::addText(const QRectF &box, int style, QStringView text)
{
    m_pieces.push_back({PrimitiveKind::Text, style, box, text});
}

void StagedContent::addLine(const QPointF &from, const QPointF &to, int style)
{
    m_pieces.push_back({PrimitiveKind::Line, style, QRectF(from, to), {}});
}

void StagedContent::addRect(const QRectF &box, int style)
{
    m_pieces.push_back({PrimitiveKind::Rect, style, box, {}});
}

void StagedContent::addImage(const QRectF &box, int image)
{
    m_pieces.push_back({PrimitiveKind::Image, image, box, {}});
}

double StagedContent::cutAbove(double from, double limit) const
{
    double cut = limit;
    // Raising the cut above one line can make it cross a line beside it: repeat until
    // no line of text or image crosses it.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Piece &p : m_pieces) {
            if (!isAtomic(p.kind))
                continue;
            const double top = p.box.top();
            if (top >= cut - kEpsilon || p.box.bottom() <= cut + kEpsilon || top < from - kEpsilon)
                continue;
            if (top <= from + kEpsilon)
                return from;
            cut = top;
            moved = true;
        }
    }
    return cut;
}

void StagedContent::emit(Page &page, double from, double to, double dy) const
{
    for (const Piece &p : m_pieces) {
        switch (p.kind) {
        case PrimitiveKind::Text:
        case PrimitiveKind::Image: {
            const double top = p.box.top();
            if (top < from - kEpsilon || top >= to - kEpsilon)
                break;
            const QRectF box = p.box.translated(0, dy);
            if (p.kind == PrimitiveKind::Text)
                page.addText(box, p.style, p.text);
            else
                page.addImage(box, p.style);
            break;
        }
        case PrimitiveKind::Line: {
            // The box holds the two ends as given (a line may run either way).
            QPointF a = p.box.topLeft();
            QPointF b = p.box.bottomRight();
            if (a.y() > b.y())
                std::swap(a, b);
            if (a.y() == b.y()) {
                if (a.y() < from - kEpsilon || a.y() >= to - kEpsilon)
                    break;
            } else {
                if (b.y() <= from + kEpsilon || a.y() >= to - kEpsilon)
                    break;
                a.setY(std::max(a.y(), from));
                b.setY(std::min(b.y(), to));
            }
            page.addLine(a + QPointF(0, dy), b + QPointF(0, dy), p.style);
            break;
        }
        case PrimitiveKind::Rect: {
            const double top = std::max(p.box.top(), from);
            const double bottom = std::min(p.box.bottom(), to);
            if (p.box.height() <= 0 ? (p.box.top() < from - kEpsilon || p.box.top() >= to - kEpsilon)
                                    : bottom <= top + kEpsilon)
                break;
            page.addRect(QRectF(p.box.left(), top + dy, p.box.width(), std::max(0.0, bottom - top)), p.style);
            break;
        }
        }
    }
}

} // namespace reportengine::detail
