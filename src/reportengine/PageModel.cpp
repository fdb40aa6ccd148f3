/*
 * Holds the finished report and answers queries on it. addTextStyle, addShapeStyle and addImage
 * return the index of an equal entry already stored, so primitives refer to styles and images by
 * shared index. appendPage squeezes each completed page before storing it. findNext scans text
 * runs page by page in either direction. matchRect then locates the hit by measuring the run with
 * a TextMetrics created on first use.
 */
#include "reportengine/PageModel.h"

#include "reportengine/TextMetrics.h"

namespace reportengine {

PageModel::PageModel(const PageSetup &page, const QString &jobName) : m_setup(page), m_jobName(jobName) {}

PageModel::~PageModel() = default;

int PageModel::addTextStyle(const Font &font)
{
    // Linear search: equal fonts share one index, so callers must keep the returned index rather
    // than count their own calls.
    for (std::size_t i = 0; i < m_textStyles.size(); ++i)
        if (m_textStyles[i] == font)
            return int(i);
    m_textStyles.push_back(font);
    return int(m_textStyles.size() - 1);
}

int PageModel::addShapeStyle(const ShapeStyle &style)
{
    for (std::size_t i = 0; i < m_shapeStyles.size(); ++i)
        if (m_shapeStyles[i] == style)
            return int(i);
    m_shapeStyles.push_back(style);
    return int(m_shapeStyles.size() - 1);
}

int PageModel::addImage(const QImage &image)
{
    // Images are merged by cacheKey, so only copies of the same QImage share an entry; images with
    // equal pixels loaded separately get two.
    const qint64 key = image.cacheKey();
    for (std::size_t i = 0; i < m_imageKeys.size(); ++i)
        if (m_imageKeys[i] == key)
            return int(i);
    m_images.push_back(image);
    m_imageKeys.push_back(key);
    return int(m_images.size() - 1);
}

void PageModel::appendPage(Page &&page)
{
    page.squeeze();
    m_pages.push_back(std::move(page));
}

std::vector<PageModel::TextRun> PageModel::textRuns(int pageIndex) const
{
    std::vector<TextRun> runs;
    const Page &p = page(pageIndex);
    for (const Primitive &prim : p.primitives())
        if (prim.kind() == PrimitiveKind::Text)
            runs.push_back({p.text(prim), prim.rect(), prim.style});
    return runs;
}

QString PageModel::pageText(int pageIndex) const
{
    QString text;
    const Page &p = page(pageIndex);
    for (const Primitive &prim : p.primitives())
        if (prim.kind() == PrimitiveKind::Text) {
            p.appendText(prim, text);
            text += QLatin1Char('\n');
        }
    return text;
}

QRectF PageModel::matchRect(int pageIndex, int primitive, int start, int length) const
{
    const Primitive &prim = page(pageIndex).primitives().at(std::size_t(primitive));
    const QString text = page(pageIndex).text(prim);
    if (!m_metrics)
        m_metrics = std::make_unique<TextMetrics>();
    const int font = m_metrics->add(m_textStyles.at(prim.style));
    std::vector<float> widths;
    // widths[k] is read as the width of the first k characters, and widths.back() as the whole
    // run.
    m_metrics->prefixWidths(font, text, widths);
    // Scale to the run's recorded width so the mark sits on the painted glyphs.
    const double total = widths.back() > 0 ? widths.back() : 1;
    // Example: measured 40 mm, recorded 44 mm, so the scale is 1.1 and a boundary measured at 10
    // mm lands at x + 11. Zero widths fall back to 1 to avoid dividing by zero.
    const double scale = prim.w > 0 ? prim.w / total : 1;
    const double x0 = prim.x + widths[std::size_t(start)] * scale;
    const double x1 = prim.x + widths[std::size_t(start + length)] * scale;
    return QRectF(x0, prim.y, x1 - x0, prim.h);
}

std::optional<PageModel::Match> PageModel::findNext(const QString &needle, const std::optional<Match> &from,
                                                    bool forward) const
{
    if (needle.isEmpty() || m_pages.empty())
        return std::nullopt;
    const int pages = pageCount();
    // Without a start, a forward search begins at page 0 and a backward one at the last page;
    // primIndex -1 is replaced by the first or last primitive just below.
    int pageIndex = from ? from->page : (forward ? 0 : pages - 1);
    int primIndex = from ? from->primitive : -1;
    int charIndex = from ? from->start : -1;
    while (pageIndex >= 0 && pageIndex < pages) {
        const Page &p = page(pageIndex);
        const auto &prims = p.primitives();
        const int count = int(prims.size());
        // With a start, primIndex is the starting match's own primitive, so that run is searched
        // again beyond the match.
        if (primIndex < 0 && !from)
            primIndex = forward ? 0 : count - 1;
        for (int i = primIndex; i >= 0 && i < count; i += forward ? 1 : -1) {
            const Primitive &prim = prims[std::size_t(i)];
            if (prim.kind() == PrimitiveKind::Text) {
                const QString text = p.text(prim);
                qsizetype at = -1;
                if (forward) {
                    // In the starting run, the forward search resumes one character after the
                    // previous start, so overlapping matches are found.
                    const qsizetype begin = (from && i == from->primitive && pageIndex == from->page) ? charIndex + 1 : 0;
                    at = text.indexOf(needle, begin, Qt::CaseInsensitive);
                } else {
                    const bool same = from && i == from->primitive && pageIndex == from->page;
                    if (!same)
                        at = text.lastIndexOf(needle, -1, Qt::CaseInsensitive);
                    else if (charIndex > 0)
                        at = text.left(charIndex - 1 + needle.size()).lastIndexOf(needle, -1, Qt::CaseInsensitive);
                }
                if (at >= 0) {
                    Match m{pageIndex, i, int(at), int(needle.size()), {}};
                    m.rect = matchRect(pageIndex, i, m.start, m.length);
                    return m;
                }
            }
        }
        pageIndex += forward ? 1 : -1;
        // Each further page starts at its first or last primitive; the starting run no longer
        // matches because the page differs.
        if (pageIndex >= 0 && pageIndex < pages)
            primIndex = forward ? 0 : int(page(pageIndex).primitives().size()) - 1;
    }
    return std::nullopt;
}

std::size_t PageModel::pagesMemoryUsage() const
{
    // Only the unused Page slots of the vector are counted here, since each page's memoryUsage
    // already includes sizeof(Page).
    std::size_t bytes = m_pages.capacity() * sizeof(Page) - m_pages.size() * sizeof(Page);
    for (const Page &p : m_pages)
        bytes += p.memoryUsage();
    return bytes;
}

} // namespace reportengine
