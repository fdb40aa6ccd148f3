#pragma once

#include "reportengine/Font.h"
#include "reportengine/OutlineEntry.h"
#include "reportengine/Page.h"
#include "reportengine/PageSetup.h"
#include "reportengine/ShapeStyle.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace reportengine {

class TextMetrics;

// The generated report: complete pages of positioned primitives in millimetres, with the
// text styles, shape styles and images they refer to, and the outline of groups and
// sections. Screen, printer and PDF all paint from it (PagePainter), so the preview
// shows exactly what prints. While a generation runs it holds the pages completed so
// far; isComplete() says when the last one has arrived.
class PageModel
{
public:
    PageModel(const PageSetup &page, const QString &jobName);
    ~PageModel();
    PageModel(const PageModel &) = delete;
    PageModel &operator=(const PageModel &) = delete;

    const PageSetup &pageSetup() const { return m_setup; }
    const QString &jobName() const { return m_jobName; }
    int pageCount() const { return int(m_pages.size()); }
    const Page &page(int index) const { return m_pages.at(std::size_t(index)); }
    bool isComplete() const { return m_complete; }

    const std::vector<Font> &textStyles() const { return m_textStyles; }
    const std::vector<ShapeStyle> &shapeStyles() const { return m_shapeStyles; }
    const std::vector<QImage> &images() const { return m_images; }
    const std::vector<OutlineEntry> &outline() const { return m_outline; }

    // What is printed where: the text runs of a page in display-list order.
    struct TextRun
    {
        QString text;
        QRectF rect; // millimetres
        int style = 0;
    };
    std::vector<TextRun> textRuns(int page) const;
    // All text runs of a page, one per line, in display-list order.
    QString pageText(int page) const;

    // Text search, case-insensitive, within single text runs. A position is a match;
    // findNext() starts after `from` (or at the start/end when from is empty) and wraps
    // around neither end.
    struct Match
    {
        int page = 0;
        int primitive = 0;
        int start = 0;
        int length = 0;
        QRectF rect; // of the matched characters, millimetres
    };
    std::optional<Match> findNext(const QString &needle, const std::optional<Match> &from, bool forward = true) const;

    // Bytes the pages hold (display lists and text), excluding shared styles and images.
    std::size_t pagesMemoryUsage() const;

    // Building, for the generator.
    int addTextStyle(const Font &font);
    int addShapeStyle(const ShapeStyle &style);
    int addImage(const QImage &image);
    void appendPage(Page &&page);
    void addOutline(const OutlineEntry &entry) { m_outline.push_back(entry); }
    void moveOutline(std::size_t index, int page, double y)
    {
        m_outline.at(index).page = page;
        m_outline.at(index).y = y;
    }
    void setComplete() { m_complete = true; }

private:
    QRectF matchRect(int page, int primitive, int start, int length) const;

    PageSetup m_setup;
    QString m_jobName;
    std::vector<Page> m_pages;
    std::vector<Font> m_textStyles;
    std::vector<ShapeStyle> m_shapeStyles;
    std::vector<QImage> m_images;
    std::vector<qint64> m_imageKeys;
    std::vector<OutlineEntry> m_outline;
    bool m_complete = false;
    mutable std::unique_ptr<TextMetrics> m_metrics; // for match rectangles
};

} // namespace reportengine
