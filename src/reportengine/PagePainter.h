#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

#include <memory>
#include <vector>

class QPainter;

namespace reportengine {

class PageModel;
class TextMetrics;

// The one paint path of the page model: screen, printer and PDF all call paint(), so
// they show the same thing. The page's paper (millimetres) is mapped linearly onto
// `target` in the painter's coordinates; text is drawn with the fonts it was measured
// with (TextMetrics::qfont). Keeps per-style fonts and pens; the model must outlive it.
class PagePainter
{
public:
    explicit PagePainter(const PageModel &model);
    ~PagePainter();
    PagePainter(const PagePainter &) = delete;
    PagePainter &operator=(const PagePainter &) = delete;

    void paint(QPainter &painter, int page, const QRectF &target) const;

private:
    void refreshStyles() const;

    const PageModel &m_model;
    mutable std::vector<QFont> m_fonts;
    mutable std::unique_ptr<TextMetrics> m_metrics;
    mutable std::vector<double> m_ascents; // TextMetrics units
    mutable std::vector<QColor> m_colors;
};

} // namespace reportengine
