/*
 * Lays out one band's items and stages what they print. layoutMembers walks cp.order and places
 * each child of the requested root with flowedTop, sizing its content through placeContent (text
 * via prepareText and textOf, nested blocks by recursion). From that it derives the container's
 * height and growth, then places the deferred children that depend on them. emitMembers then
 * stages the visible children through emitChild. start must have set the model, formatter and page
 * before either call, since both paths use them.
 */
#include "reportengine/BandLayout_p.h"

#include "reportengine/PageModel.h"
#include "reportengine/PageSetup.h"
#include "reportengine/SourceReader_p.h"
#include "reportengine/StagedContent_p.h"
#include "reportengine/TextMetrics.h"
#include "reportengine/ValueFormatter.h"

#include <algorithm>

namespace reportengine::detail {

namespace {

// Tolerance for comparing millimetre positions, so design figures that differ only by rounding
// still count as fitting.
constexpr double kEpsilon = 0.001; // mm: rounding of design figures
// 25.4 mm per inch over 72 points per inch: a 1 pt pen is about 0.353 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

bool isZeroValue(const QVariant &v)
{
    // A value counts as zero only when it converts to a Decimal equal to zero; one that does not
    // convert is formatted as usual.
    common::Decimal d;
    return ValueFormatter::toDecimal(v, &d) && d.isZero();
}

// A member's top from its design: at its design distance below the member it follows
// (which may have grown, or be hidden), else at its design place in the container.
double flowedTop(const ContainerPlan &cp, const ChildPlan &c)
{
    const Geometry &g = c.item->geometry();
    // Example: the followed member is designed at 10 to 15 mm and this one at top 17. If that
    // member is placed at 12 with a grown height of 8, this one lands at 12 + 8 + 2 = 22; if it is
    // hidden, at 12 + 0 + 2 = 14.
    if (c.below < 0)
        return g.top - cp.designTop;
    const ChildPlan &x = cp.children[std::size_t(c.below)];
    return x.top + (x.visible ? x.height : 0) + (g.top - x.item->geometry().bottom());
}

} // namespace

void BandLayout::useFont(ChildPlan &c)
{
    const Font &f = c.item->font();
    // The font is registered with the metrics and the model only on first use or when the item's
    // font differs from the last one seen, so repeated rows reuse the same indices.
    if (c.metricsFont < 0 || !(c.lastFont == f)) {
        c.lastFont = f;
        c.metricsFont = m_metrics.add(f);
        c.modelStyle = m_model->addTextStyle(f);
    }
}

QString BandLayout::textOf(ChildPlan &c, Section *owner)
{
    const Item &item = *c.item;
    switch (item.kind()) {
    case ItemKind::Label:
        return item.text();
    case ItemKind::Field:
    case ItemKind::Memo: {
        const QVariant v = m_values.fieldValue(c, owner);
        // A zero value on a blank-when-zero item prints nothing rather than a formatted zero.
        if (item.isBlankWhenZero() && isZeroValue(v))
            return {};
        return m_formatter->format(v, item.pattern());
    }
    case ItemKind::Sum: {
        // A sum with no total yet prints as zero, or blank when the item is blank-when-zero.
        const common::Decimal total = c.total.value_or(common::Decimal());
        if (item.isBlankWhenZero() && total.isZero())
            return {};
        return m_formatter->format(total, item.pattern());
    }
    case ItemKind::SystemValue:
        // Any system value other than the page number prints the date passed to start.
        if (item.systemValue() == SystemValue::PageNumber)
            return m_formatter->format(common::Decimal(m_pageNumber), item.pattern());
        return m_formatter->format(QVariant(m_printDate), item.pattern());
    default:
        return {};
    }
}

void BandLayout::prepareText(ChildPlan &c, Section *owner)
{
    const Item &item = *c.item;
    useFont(c);
    c.text = textOf(c, owner);
    const Geometry &g = item.geometry();
    const TextBoxSpec box{g.width, g.height, item.alignment(), item.wrapMode(), item.kind() == ItemKind::Memo,
                          item.kind() == ItemKind::Label};
    m_textLayout.layout(c.metricsFont, c.text, box, c.lines);
}

double BandLayout::layoutMembers(ContainerPlan &cp, int root)
{
    double extent = 0;
    bool anyVisible = false;
    for (int i : cp.order) {
        ChildPlan &c = cp.children[std::size_t(i)];
        // Children of other roots are skipped, and so are deferred ones, which wait for this
        // container's final height.
        if (cp.rootOf[std::size_t(i)] != root || c.deferred)
            continue;
        const Item &item = *c.item;
        const Geometry &g = item.geometry();
        c.visible = item.isVisible();
        // A child that follows the root itself is measured from the root's design bottom. Example:
        // root bottom at 20, child top at 23, so c.top is 3.
        if (c.below >= 0 && c.below == root)
            c.top = g.top - cp.children[std::size_t(c.below)].item->geometry().bottom();
        else
            c.top = flowedTop(cp, c);
        c.height = g.height;
        // Hidden and flowing children still get a top, so followers can close up behind them, but
        // they add no extent.
        if (!c.visible || c.flows)
            continue;
        placeContent(c, cp.owner);
        extent = std::max(extent, c.top + c.height);
        anyVisible = true;
    }
    if (cp.flows)
        return extent;
    double height = cp.designHeight;
    if (cp.grows)
        height = std::max(0.0, cp.designHeight + (anyVisible ? extent : 0.0) - cp.extentDesign);
    // Negative when the container shrank.
    const double growth = height - cp.designHeight;
    for (int i : cp.order) {
        ChildPlan &c = cp.children[std::size_t(i)];
        if (!c.deferred)
            continue;
        const Item &item = *c.item;
        const Geometry &g = item.geometry();
        c.visible = item.isVisible();
        if (item.isBottomAnchored())
            c.top = g.top - cp.designTop + growth;
        else
            c.top = flowedTop(cp, c);
        c.height = g.height;
        if (c.visible)
            placeContent(c, cp.owner);
        // Non-text stretching items take the container's growth, clamped at 0.
        if (item.stretches() && !item.isText())
            c.height = std::max(0.0, g.height + growth);
    }
    return height;
}

// Computes the content and natural height of a static child.
void BandLayout::placeContent(ChildPlan &c, Section *owner)
{
    const Item &item = *c.item;
    if (item.isText()) {
        prepareText(c, owner);
        if (item.kind() == ItemKind::Memo) {
            // Example: 4 lines at 3.5 mm need 14 mm, which replaces a 10 mm design height; a
            // shorter text keeps the design height.
            const double needed = double(c.lines.size()) * m_metrics.lineSpacing(c.metricsFont);
            c.height = std::max(item.geometry().height, needed);
        }
    } else if (c.block) {
        // Root -1 lays out all of the block's members.
        c.height = layoutMembers(*c.block, -1);
    }
}

int BandLayout::shapeStyle(const QColor &pen, double penPoints, const QColor &fill)
{
    // The pen width is given in points and stored in millimetres.
    return m_model->addShapeStyle({pen, penPoints * kMmPerPoint, fill});
}

// Stages a child with its top at `top` in the coordinates of `out`.
void BandLayout::emitChild(ChildPlan &c, double x0, double top, double clipBottom, StagedContent &out)
{
    const Item &item = *c.item;
    const Geometry &g = item.geometry();
    const double x = x0 + g.left;
    switch (item.kind()) {
    case ItemKind::Label:
    case ItemKind::Field:
    case ItemKind::Memo:
    case ItemKind::Sum:
    case ItemKind::SystemValue: {
        const double ls = m_metrics.lineSpacing(c.metricsFont);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const LineBox &l = c.lines[i];
            const double ly = top + double(i) * ls;
            // The first line always prints; each later line stops the box once its bottom passes
            // the clip. Example: top 10, spacing 4, clip 20: the third line would end at 22, so it
            // and the rest are dropped.
            if (i > 0 && ly + ls > clipBottom + kEpsilon)
                break;
            // Empty lines still take their slot of spacing.
            if (l.length > 0)
                out.addText(QRectF(lineLeft(x, g.width, l), ly, l.width, ls), c.modelStyle,
                            QStringView(c.text).mid(l.start, l.length));
        }
        break;
    }
    case ItemKind::Line: {
        if (item.penWidth() <= 0)
            break;
        const int style = shapeStyle(item.penColor(), item.penWidth(), QColor());
        // The stroke is inset by half its width so it stays inside the item's edge.
        const double half = item.penWidth() * kMmPerPoint / 2;
        const double right = x + g.width;
        const double bottom = top + c.height;
        switch (item.lineSide()) {
        case LineSide::Top:
            out.addLine({x, top + half}, {right, top + half}, style);
            break;
        case LineSide::Bottom:
            out.addLine({x, bottom - half}, {right, bottom - half}, style);
            break;
        case LineSide::Left:
            out.addLine({x + half, top}, {x + half, bottom}, style);
            break;
        case LineSide::Right:
            out.addLine({right - half, top}, {right - half, bottom}, style);
            break;
        }
        break;
    }
    case ItemKind::Rectangle: {
        const bool outline = item.hasOutline() && item.penWidth() > 0;
        // With neither an outline nor a fill there is nothing to stage.
        if (!outline && !item.fillColor().isValid())
            break;
        const int style = shapeStyle(item.penColor(), outline ? item.penWidth() : 0, item.fillColor());
        out.addRect(QRectF(x, top, g.width, c.height), style);
        break;
    }
    case ItemKind::Image:
        if (!item.image().isNull())
            out.addImage(QRectF(x, top, g.width, c.height), m_model->addImage(item.image()));
        break;
    case ItemKind::Block:
        // The same x0 is passed on, so member lefts are read in the band's horizontal coordinates.
        emitMembers(*c.block, -1, x0, top, clipBottom, out);
        break;
    case ItemKind::Section:
        break;
    }
}

// Where a line of a text box starts on the page. A caption wider than its box grows
// towards the side away from the page's margin rather than into it.
double BandLayout::lineLeft(double boxLeft, double boxWidth, const LineBox &l) const
{
    const double left = boxLeft + l.x;
    if (l.width <= boxWidth + kEpsilon)
        return left;
    const PageSetup &ps = *m_page;
    // Example: page 210 mm wide with 10 mm margins; a 60 mm line centred in a box at 15 mm would
    // start at 5. It starts at the box's left instead, 15, and grows to the right.
    if (left < ps.marginLeft - kEpsilon)
        return std::min(boxLeft, ps.width - ps.marginRight - l.width);
    // Overflowing the right margin, the line ends at the box's right edge, but it never starts
    // left of the left margin.
    if (left + l.width > ps.width - ps.marginRight + kEpsilon)
        return std::max(boxLeft + boxWidth - l.width, ps.marginLeft);
    return left;
}

void BandLayout::emitMembers(ContainerPlan &cp, int root, double x0, double rootY, double clipBottom,
                             StagedContent &out)
{
    // Staged in index order, not cp.order, so painting follows the children's order while layout
    // followed cp.order.
    for (std::size_t i = 0; i < cp.children.size(); ++i) {
        ChildPlan &c = cp.children[i];
        if (cp.rootOf[i] != root || !c.visible || c.flows)
            continue;
        emitChild(c, x0, rootY + c.top, clipBottom, out);
    }
}

} // namespace reportengine::detail
