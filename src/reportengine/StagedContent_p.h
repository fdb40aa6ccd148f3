#pragma once

// Internal: what one band (or the fixed part of a band that holds sections) prints,
// staged in millimetres relative to its top, so that the generator can place it on the
// page whole or, when it is taller than the room left, cut it between lines of text and
// continue it on the next pages.

#include "reportengine/Page.h"

#include <QPointF>
#include <QRectF>
#include <QStringView>

#include <vector>

namespace reportengine::detail {

class StagedContent
{
public:
    void clear() { m_pieces.clear(); }
    bool isEmpty() const { return m_pieces.empty(); }

    // The text is not copied: it must live until the content is emitted.
    void addText(const QRectF &box, int style, QStringView text);
    void addLine(const QPointF &from, const QPointF &to, int style);
    void addRect(const QRectF &box, int style);
    void addImage(const QRectF &box, int image);

    // Whether a text or image not copied yet ends above `limit`.
    bool anyEndsAbove(double limit) const;
    // Whether every text and image not copied yet ends above `limit`.
    bool allEndAbove(double limit) const;
    // Top of the highest text or image not copied yet; `fallback` when none is left.
    double firstLeft(double fallback) const;

    // Adds to `page`, moved down by dy, the slice [from, limit) of the content: each text
    // and image not copied yet that ends above `limit` (and, with `force`, the highest one
    // left whatever its height), and the parts of lines and boxes within the slice, so
    // that a frame continues on the next page. A text or image is copied once.
    void copySlice(Page &page, double from, double limit, double dy, bool force = false);

private:
    struct Piece
    {
        PrimitiveKind kind;
        int style;  // text or shape style; image index
        QRectF box; // lines: from top-left to bottom-right, as given
        QStringView text;
        bool copied = false; // texts and images
    };
    std::vector<Piece> m_pieces;
};

} // namespace reportengine::detail
