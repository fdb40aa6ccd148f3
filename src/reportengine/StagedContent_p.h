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

    // The lowest cut in (from, limit] that passes through no line of text and no image;
    // `from` when even the first one below `from` does not end above `limit`.
    double cutAbove(double from, double limit) const;

    // Adds to `page` what starts in [from, to), moved down by dy. Text and images belong
    // wholly to the slice they start in; lines and boxes that cross a cut are clipped to
    // the slice, so a frame continues on the next page.
    void emit(Page &page, double from, double to, double dy) const;

private:
    struct Piece
    {
        PrimitiveKind kind;
        int style;  // text or shape style; image index
        QRectF box; // lines: from top-left to bottom-right, as given
        QStringView text;
    };
    std::vector<Piece> m_pieces;
};

} // namespace reportengine::detail
