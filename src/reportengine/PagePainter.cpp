/*
 * Paints one page of the model onto a QPainter, so that the page's paper fills `target`. Primitive
 * coordinates are millimetres, and K converts them into TextMetrics units. The painter is then
 * scaled so that the paper's width and height in those units fill the target rectangle. paint()
 * first calls refreshStyles(), which extends the per-style caches of font, baseline ascent and
 * colour for text styles not yet cached. It then draws the primitives in order and changes pen,
 * brush or font only when a primitive's style differs from the last one applied.
 */
#include "reportengine/PagePainter.h"

#include "reportengine/PageModel.h"
#include "reportengine/TextMetrics.h"

#include <QPainter>

namespace reportengine {

namespace {
// Millimetres to TextMetrics units. All drawing happens in these units, and the scale set in
// paint() maps them onto the target.
constexpr double K = TextMetrics::kUnitsPerMm;
}

PagePainter::PagePainter(const PageModel &model) : m_model(model) {}
PagePainter::~PagePainter() = default;

void PagePainter::refreshStyles() const
{
    const auto &styles = m_model.textStyles();
    // The metrics object is created only when there are styles to add, and then kept across calls.
    if (!m_metrics && m_fonts.size() < styles.size())
        m_metrics = std::make_unique<TextMetrics>();
    // Caches are indexed by style position, and only indices past the ones already cached are
    // filled. An existing entry is never rebuilt.
    for (std::size_t i = m_fonts.size(); i < styles.size(); ++i) {
        m_fonts.push_back(TextMetrics::qfont(styles[i]));
        // The baseline where the layout measured it, as the PDF writer puts it.
        m_ascents.push_back(m_metrics->ascent(m_metrics->add(styles[i])) * K);
        m_colors.push_back(styles[i].color());
    }
}

void PagePainter::paint(QPainter &painter, int pageIndex, const QRectF &target) const
{
    if (pageIndex < 0 || pageIndex >= m_model.pageCount())
        return;
    refreshStyles();
    const PageSetup &setup = m_model.pageSetup();
    const Page &page = m_model.page(pageIndex);
    const auto &shapes = m_model.shapeStyles();
    const auto &images = m_model.images();

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(target.topLeft());
    // Example: a 420-wide target for 210 mm paper gives a scale of 2/K per unit, so 1 mm lands on
    // 2 target units.
    painter.scale(target.width() / (setup.width * K), target.height() / (setup.height * K));

    // -1 means no style is applied yet, so the first primitive of each kind sets its own state.
    int font = -1;
    int shape = -1;
    for (const Primitive &p : page.primitives()) {
        switch (p.kind()) {
        case PrimitiveKind::Text: {
            if (p.style != font) {
                font = p.style;
                painter.setFont(m_fonts[font]);
                painter.setPen(m_colors[font]);
                // Text sets the pen, so the next line or rect must re-apply its shape style even
                // if it is the same one as before.
                shape = -1;
            }
            // Primitive y is the top of the line and drawText takes a baseline, so the cached
            // ascent is added.
            painter.drawText(QPointF(p.x * K, p.y * K + m_ascents[font]), page.text(p));
            break;
        }
        case PrimitiveKind::Line:
        case PrimitiveKind::Rect: {
            // `font >= 0` means the pen still holds a text colour.
            if (p.style != shape || font >= 0) {
                shape = p.style;
                font = -1;
                const ShapeStyle &s = shapes[shape];
                if (s.penWidth > 0)
                    painter.setPen(QPen(s.pen, s.penWidth * K, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                else
                    painter.setPen(Qt::NoPen);
                painter.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            }
            if (p.kind() == PrimitiveKind::Line)
                painter.drawLine(QPointF(p.x * K, p.y * K), QPointF(p.w * K, p.h * K));
            else
                painter.drawRect(QRectF(p.x * K, p.y * K, p.w * K, p.h * K));
            break;
        }
        case PrimitiveKind::Image:
            // Image references past the model's image list are skipped.
            if (p.ref < images.size())
                painter.drawImage(QRectF(p.x * K, p.y * K, p.w * K, p.h * K), images[p.ref]);
            break;
        }
    }
    painter.restore();
}

} // namespace reportengine
