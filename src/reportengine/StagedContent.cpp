/*
 * Stages one band's output in millimetres relative to its top and copies it onto pages slice by
 * slice. Texts and images are atomic: each is copied whole, once, and the copied flag records it.
 * Lines and rectangles are clipped to each slice, so one frame can appear on several pages. The
 * generator uses anyEndsAbove, allEndAbove and firstLeft to choose where to cut, then calls
 * copySlice with that limit and the offset onto the page.
 */
#include "reportengine/StagedContent_p.h"

#include <algorithm>

namespace reportengine::detail {

namespace {

// Tolerance so that a piece ending exactly at the limit, give or take rounding, counts as ending
// above it.
constexpr double kEpsilon = 0.001; // mm

bool isAtomic(PrimitiveKind kind) { return kind == PrimitiveKind::Text || kind == PrimitiveKind::Image; }

} // namespace

void StagedContent::addText(const QRectF &box, int style, QStringView text)
{
    m_pieces.push_back({PrimitiveKind::Text, style, box, text});
}

void StagedContent::addLine(const QPointF &from, const QPointF &to, int style)
{
    // The rectangle keeps the two ends as given, not normalized, so copySlice can recover them as
    // top-left and bottom-right.
    m_pieces.push_back({PrimitiveKind::Line, style, QRectF(from, to), {}});
}

void StagedContent::addRect(const QRectF &box, int style)
{
    m_pieces.push_back({PrimitiveKind::Rect, style, box, {}});
}

void StagedContent::addImage(const QRectF &box, int image)
{
    // The image index is stored in the style field.
    m_pieces.push_back({PrimitiveKind::Image, image, box, {}});
}

bool StagedContent::anyEndsAbove(double limit) const
{
    return std::any_of(m_pieces.begin(), m_pieces.end(), [limit](const Piece &p) {
        return isAtomic(p.kind) && !p.copied && p.box.bottom() <= limit + kEpsilon;
    });
}

bool StagedContent::allEndAbove(double limit) const
{
    return std::all_of(m_pieces.begin(), m_pieces.end(), [limit](const Piece &p) {
        return !isAtomic(p.kind) || p.copied || p.box.bottom() <= limit + kEpsilon;
    });
}

double StagedContent::firstLeft(double fallback) const
{
    // With uncopied texts at tops 12 and 4 the result is 4; when every text and image is copied it
    // is the fallback.
    double top = fallback;
    bool any = false;
    for (const Piece &p : m_pieces)
        if (isAtomic(p.kind) && !p.copied && (!any || p.box.top() < top)) {
            top = p.box.top();
            any = true;
        }
    return top;
}

void StagedContent::copySlice(Page &page, double from, double limit, double dy, bool force)
{
    const Piece *forced = nullptr;
    // With force, the highest uncopied text or image is copied even if it ends below the limit, so
    // a piece taller than the room left still makes progress.
    if (force)
        for (const Piece &p : m_pieces)
            if (isAtomic(p.kind) && !p.copied && (!forced || p.box.top() < forced->box.top()))
                forced = &p;
    for (Piece &p : m_pieces) {
        switch (p.kind) {
        case PrimitiveKind::Text:
        case PrimitiveKind::Image: {
            if (p.copied || (p.box.bottom() > limit + kEpsilon && &p != forced))
                break;
            p.copied = true;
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
            // A horizontal line goes to the slice whose range [from, limit) holds its y. With
            // limit 100, a line at y 100 goes to the next slice.
            if (a.y() == b.y()) {
                if (a.y() < from - kEpsilon || a.y() >= limit - kEpsilon)
                    break;
            } else {
                // A slanted or vertical line is clipped by clamping its y ends to the slice. A
                // line from y 80 to 130 gives 80→100 in [0,100) and 100→130 in the next slice.
                if (b.y() <= from + kEpsilon || a.y() >= limit - kEpsilon)
                    break;
                a.setY(std::max(a.y(), from));
                b.setY(std::min(b.y(), limit));
            }
            page.addLine(a + QPointF(0, dy), b + QPointF(0, dy), p.style);
            break;
        }
        case PrimitiveKind::Rect: {
            const double top = std::max(p.box.top(), from);
            const double bottom = std::min(p.box.bottom(), limit);
            // A zero-height box is placed like a horizontal line; otherwise the part inside the
            // slice is kept. A box from 50 to 250 gives 50–200 in [0,200) and 200–250 next, so the
            // frame continues.
            if (p.box.height() <= 0 ? (p.box.top() < from - kEpsilon || p.box.top() >= limit - kEpsilon)
                                    : bottom <= top + kEpsilon)
                break;
            page.addRect(QRectF(p.box.left(), top + dy, p.box.width(), std::max(0.0, bottom - top)), p.style);
            break;
        }
        }
    }
}

} // namespace reportengine::detail
