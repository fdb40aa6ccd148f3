#pragma once

// Internal: lays the items of one band (or of one flow root of a band holding sections)
// out at their run-time places and stages what they print, relative to the band's top.

#include "reportengine/GeneratorPlans_p.h"
#include "reportengine/TextLayout.h"

#include <QDate>

namespace reportengine {

class PageModel;
struct PageSetup;
class TextMetrics;
class ValueFormatter;

namespace detail {

class SourceReader;
class StagedContent;

class BandLayout
{
public:
    BandLayout(TextMetrics &metrics, SourceReader &values) : m_metrics(metrics), m_values(values), m_textLayout(metrics) {}

    // For one generation; none owned.
    void start(PageModel &model, ValueFormatter &formatter, const PageSetup &page, const QDate &printDate)
    {
        m_model = &model;
        m_formatter = &formatter;
        m_page = &page;
        m_printDate = printDate;
    }
    void setPageNumber(int number) { m_pageNumber = number; }

    // Places the children of cp that belong to the flow root `root` (all of them when cp
    // does not flow) relative to that root, and returns the container's height (for a
    // flow root: the extent of its fixed members). Millimetres.
    double layoutMembers(ContainerPlan &cp, int root);
    // Stages what those children print, with the root's top at rootY in out's
    // coordinates; lines of text below clipBottom are left out.
    void emitMembers(ContainerPlan &cp, int root, double x0, double rootY, double clipBottom, StagedContent &out);

private:
    void useFont(ChildPlan &c);
    QString textOf(ChildPlan &c, Section *owner);
    void prepareText(ChildPlan &c, Section *owner);
    void placeContent(ChildPlan &c, Section *owner);
    int shapeStyle(const QColor &pen, double penPoints, const QColor &fill);
    void emitChild(ChildPlan &c, double x0, double top, double clipBottom, StagedContent &out);
    double lineLeft(double boxLeft, double boxWidth, const LineBox &l) const;

    TextMetrics &m_metrics;
    SourceReader &m_values;
    TextLayout m_textLayout;
    PageModel *m_model = nullptr;
    ValueFormatter *m_formatter = nullptr;
    const PageSetup *m_page = nullptr;
    QDate m_printDate;
    int m_pageNumber = 1;
};

} // namespace detail
} // namespace reportengine
