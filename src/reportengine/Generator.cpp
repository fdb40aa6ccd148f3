#include "reportengine/Generator.h"

#include "reportengine/DataSource.h"
#include "reportengine/PageModel.h"
#include "reportengine/Report.h"
#include "reportengine/ReportError.h"
#include "reportengine/Task_p.h"
#include "reportengine/TextMetrics.h"
#include "reportengine/ValueFormatter.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

namespace reportengine {

using detail::Task;

namespace {

constexpr double kEpsilon = 0.001; // mm: rounding of design figures
constexpr double kMmPerPoint = 25.4 / 72.0;

// Where the flow of a band has got to: a page and a height on it.
struct FlowPos
{
    int page = 0;
    double y = 0;
    friend bool operator<(const FlowPos &a, const FlowPos &b) { return a.page != b.page ? a.page < b.page : a.y < b.y; }
};

struct SourceState
{
    int epoch = 0;                 // bumped whenever the generator rewinds the source
    bool useSnapshot = false;      // footers and summaries read the last row kept here
    std::vector<int> fields;       // columns worth keeping in the snapshot
    std::vector<QVariant> snapshot; // by column
};

struct LineBox
{
    int start = 0;
    int length = 0;
    float x = 0;
    float width = 0;
};

struct ContainerPlan;
struct SectionPlan;

// Run-time companion of one layout item: its place in the dependency order and what
// the current printing of its band computed for it.
struct ChildPlan
{
    Item *item = nullptr;
    int below = -1;          // sibling index
    bool flows = false;      // holds a section, so it may cross pages
    bool deferred = false;   // placed once the container's height is known
    std::unique_ptr<ContainerPlan> block;
    SectionPlan *section = nullptr;

    // caches
    Font lastFont;
    int metricsFont = -1;
    int modelStyle = -1;
    DataSource *source = nullptr;
    SourceState *sourceState = nullptr;
    QString resolvedField;
    int fieldIndex = -1;
    int epoch = -1;
    std::optional<common::Decimal> total; // sums

    // current printing
    bool visible = true;
    double top = 0;          // relative to the container's top (or to its root in a flow)
    double height = 0;
    QString text;
    std::vector<LineBox> lines;
};

struct ContainerPlan
{
    double designTop = 0;     // band coordinates
    double designHeight = 0;
    bool grows = true;
    bool flows = false;
    double extentDesign = 0;  // lowest design bottom of the children that push its height
    double designBottomAll = 0;
    Section *owner = nullptr; // whose data source fields default to
    std::vector<ChildPlan> children; // item order (paint order)
    std::vector<int> order;          // dependency order
    std::vector<int> rootOf;         // flows: -1 for the container's top, else the flowing child above
};

struct BandPlan
{
    Band *band = nullptr;
    ContainerPlan root;
};

struct GroupPlan
{
    Group *group = nullptr;
    BandPlan header;
    BandPlan footer;
    DataSource *source = nullptr;
    SourceState *sourceState = nullptr;
    int fieldIndex = -1;
    int epoch = -1;
    QVariant key;
    bool open = false;
};

struct SectionPlan
{
    Section *section = nullptr;
    BandPlan title;
    BandPlan detail;
    BandPlan summary;
    std::vector<GroupPlan> groups;
    std::vector<ChildPlan *> sums;
    std::vector<ChildPlan *> nonDetailFields; // fields printed outside the detail band
};

struct RunState
{
    SectionPlan *plan = nullptr;
    int outlineBase = 0;
};

void visitChildren(ContainerPlan &cp, const std::function<void(ChildPlan &)> &f)
{
    for (ChildPlan &c : cp.children) {
        f(c);
        if (c.block)
            visitChildren(*c.block, f);
    }
}

bool isZeroValue(const QVariant &v)
{
    common::Decimal d;
    return ValueFormatter::toDecimal(v, &d) && d.isZero();
}

} // namespace

struct Generator::Impl
{
    Report &report;
    std::shared_ptr<PageModel> model;
    TextMetrics metrics;
    std::optional<ValueFormatter> formatter;

    // plans
    std::vector<std::unique_ptr<SectionPlan>> sectionPlans;
    SectionPlan *bodyPlan = nullptr;
    BandPlan pageHeader;
    BandPlan pageFooter;
    std::unordered_map<DataSource *, SourceState> sources;

    // generation state
    std::optional<Task> task;
    std::coroutine_handle<> resumePoint;
    bool running = false;
    bool finished = false;
    bool pendingYield = false;
    std::optional<Page> page;
    int pageIndex = -1;
    double bodyTop = 0;
    double bodyBottom = 0;
    double y = 0;              // flow cursor on the current page
    bool bodyPrinted = false;  // something of the body is on the current page
    bool measuring = false;
    int outlineLevel = 0;
    std::vector<std::size_t> pendingOutline; // entries waiting for the next band's place
    std::vector<RunState *> runs;
    QDate printDate;
    std::vector<float> widths; // scratch

    explicit Impl(Report &r) : report(r) {}

    // --- compiling -------------------------------------------------------------

    void compileContainer(ContainerPlan &cp, std::vector<Item> &items, double designTop, double designHeight,
                          bool grows, Section *owner, SectionPlan *sums, std::set<Section *> &visiting)
    {
        cp.designTop = designTop;
        cp.designHeight = designHeight;
        cp.grows = grows;
        cp.owner = owner;
        cp.children.clear();
        cp.children.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            ChildPlan &c = cp.children[i];
            Item &item = items[i];
            c.item = &item;
            if (item.kind() == ItemKind::Block) {
                c.block = std::make_unique<ContainerPlan>();
                compileContainer(*c.block, item.children(), item.geometry().top, item.geometry().height, true, owner,
                                 sums, visiting);
                c.flows = c.block->flows;
            } else if (item.kind() == ItemKind::Section) {
                if (!item.section())
                    throw ReportError(QStringLiteral("The section item '%1' has no section.").arg(item.name()));
                c.section = compileSection(*item.section(), visiting);
                c.flows = true;
            } else if (item.kind() == ItemKind::Sum && sums) {
                sums->sums.push_back(&c);
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString &below = items[i].belowName();
            if (below.isEmpty())
                continue;
            for (std::size_t j = 0; j < items.size(); ++j)
                if (j != i && items[j].name() == below)
                    cp.children[i].below = int(j);
            if (cp.children[i].below < 0)
                throw ReportError(QStringLiteral("'%1' is below '%2', which is not beside it in the same band or block.")
                                      .arg(items[i].name().isEmpty() ? QStringLiteral("An item") : items[i].name(), below));
        }
        // Dependency order: an item comes after the one it is below.
        cp.order.clear();
        std::vector<int> state(items.size(), 0);
        std::function<void(int)> visit = [&](int i) {
            if (state[std::size_t(i)] == 2)
                return;
            if (state[std::size_t(i)] == 1)
                throw ReportError(QStringLiteral("The items below '%1' form a circle.").arg(items[std::size_t(i)].name()));
            state[std::size_t(i)] = 1;
            if (cp.children[std::size_t(i)].below >= 0)
                visit(cp.children[std::size_t(i)].below);
            state[std::size_t(i)] = 2;
            cp.order.push_back(i);
        };
        for (std::size_t i = 0; i < items.size(); ++i)
            visit(int(i));

        cp.flows = std::any_of(cp.children.begin(), cp.children.end(), [](const ChildPlan &c) { return c.flows; });
        cp.rootOf.assign(items.size(), -1);
        cp.extentDesign = 0;
        cp.designBottomAll = 0;
        for (int i : cp.order) {
            ChildPlan &c = cp.children[std::size_t(i)];
            const Item &item = *c.item;
            if (c.below >= 0) {
                const ChildPlan &x = cp.children[std::size_t(c.below)];
                cp.rootOf[std::size_t(i)] = x.flows ? c.below : cp.rootOf[std::size_t(c.below)];
            }
            if (!cp.flows)
                c.deferred = item.isBottomAnchored() || item.stretches()
                    || (c.below >= 0 && cp.children[std::size_t(c.below)].deferred);
            const double bottom = item.geometry().bottom() - designTop;
            cp.designBottomAll = std::max(cp.designBottomAll, bottom);
            if (!c.deferred)
                cp.extentDesign = std::max(cp.extentDesign, bottom);
        }
        for (ChildPlan &c : cp.children)
            if (sums && (c.item->kind() == ItemKind::Field || c.item->kind() == ItemKind::Memo))
                sums->nonDetailFields.push_back(&c);
    }

    void compileBand(BandPlan &bp, Band &band, Section *owner, SectionPlan *sums, std::set<Section *> &visiting,
                     bool detail = false)
    {
        bp.band = &band;
        const std::size_t before = sums ? sums->nonDetailFields.size() : 0;
        compileContainer(bp.root, band.items, 0, band.height, band.grows, owner, sums, visiting);
        if (detail && sums)
            sums->nonDetailFields.resize(before);
    }

    SectionPlan *compileSection(Section &s, std::set<Section *> &visiting)
    {
        if (!visiting.insert(&s).second)
            throw ReportError(QStringLiteral("The section '%1' holds itself.").arg(s.name));
        auto plan = std::make_unique<SectionPlan>();
        SectionPlan *sp = plan.get();
        sectionPlans.push_back(std::move(plan));
        sp->section = &s;
        compileBand(sp->title, s.title, &s, sp, visiting);
        sp->groups.resize(s.groups.size());
        for (std::size_t i = 0; i < s.groups.size(); ++i) {
            sp->groups[i].group = &s.groups[i];
            compileBand(sp->groups[i].header, s.groups[i].header, &s, sp, visiting);
            compileBand(sp->groups[i].footer, s.groups[i].footer, &s, sp, visiting);
        }
        compileBand(sp->detail, s.detail, &s, sp, visiting, true);
        compileBand(sp->summary, s.summary, &s, sp, visiting);
        for (ChildPlan *sumPlan : sp->sums) {
            const QString &reset = sumPlan->item->resetGroup();
            if (!reset.isEmpty() && !s.findGroup(reset))
                throw ReportError(QStringLiteral("The sum of '%1' resets on the group '%2', which its section lacks.")
                                      .arg(sumPlan->item->fieldName(), reset));
        }
        visiting.erase(&s);
        return sp;
    }

    void compile()
    {
        sectionPlans.clear();
        std::set<Section *> visiting;
        bodyPlan = compileSection(report.body, visiting);
        compileBand(pageHeader, report.pageHeader, &report.body, bodyPlan, visiting);
        compileBand(pageFooter, report.pageFooter, &report.body, bodyPlan, visiting);
        if (pageHeader.root.flows || pageFooter.root.flows)
            throw ReportError(QStringLiteral("A page header or footer cannot hold a section."));
    }

    // --- values ------------------------------------------------------------------

    SourceState &stateOf(DataSource *source) { return sources[source]; }

    void rewind(DataSource *source)
    {
        SourceState &st = stateOf(source);
        st.useSnapshot = false;
        ++st.epoch;
        source->first();
    }

    static QString describe(const Item &item)
    {
        return item.name().isEmpty() ? QStringLiteral("'%1'").arg(item.fieldName())
                                     : QStringLiteral("'%1' (%2)").arg(item.fieldName(), item.name());
    }

    DataSource *sourceFor(const Item &item, Section *owner)
    {
        DataSource *src = item.dataSource() ? item.dataSource() : (owner ? owner->source : nullptr);
        if (!src)
            throw ReportError(QStringLiteral("The field %1 has no data source.").arg(describe(item)));
        return src;
    }

    void resolve(ChildPlan &c, Section *owner)
    {
        const Item &item = *c.item;
        DataSource *src = sourceFor(item, owner);
        if (src != c.source || !c.sourceState || c.epoch != c.sourceState->epoch || c.resolvedField != item.fieldName()) {
            c.source = src;
            c.sourceState = &stateOf(src);
            c.fieldIndex = src->fieldIndex(item.fieldName());
            if (c.fieldIndex < 0)
                throw ReportError(QStringLiteral("The data source has no field %1.").arg(describe(item)));
            c.resolvedField = item.fieldName();
            c.epoch = c.sourceState->epoch;
        }
    }

    QVariant fieldValue(ChildPlan &c, Section *owner, bool live = false)
    {
        resolve(c, owner);
        const SourceState &st = *c.sourceState;
        if (st.useSnapshot && !live)
            return std::size_t(c.fieldIndex) < st.snapshot.size() ? st.snapshot[std::size_t(c.fieldIndex)] : QVariant();
        return c.source->value(c.fieldIndex);
    }

    QVariant groupKey(GroupPlan &g, Section &owner)
    {
        if (g.group->field.isEmpty())
            return {};
        DataSource *src = g.group->source ? g.group->source : owner.source;
        if (!src)
            throw ReportError(QStringLiteral("The group '%1' has no data source.").arg(g.group->name));
        if (src != g.source || !g.sourceState || g.epoch != g.sourceState->epoch) {
            g.source = src;
            g.sourceState = &stateOf(src);
            g.fieldIndex = src->fieldIndex(g.group->field);
            if (g.fieldIndex < 0)
                throw ReportError(QStringLiteral("The data source of the group '%1' has no field '%2'.")
                                      .arg(g.group->name, g.group->field));
            g.epoch = g.sourceState->epoch;
        }
        return src->value(g.fieldIndex);
    }

    // Columns that footers, headers and summaries of a section read from its own source,
    // kept from the last row before the source moves on.
    void prepareSnapshot(SectionPlan &sp)
    {
        DataSource *src = sp.section->source;
        SourceState &st = stateOf(src);
        st.fields.clear();
        for (ChildPlan *c : sp.nonDetailFields) {
            if (sourceFor(*c->item, sp.section) != src)
                continue;
            resolve(*c, sp.section);
            st.fields.push_back(c->fieldIndex);
        }
        for (GroupPlan &g : sp.groups)
            if (!g.group->field.isEmpty() && (!g.group->source || g.group->source == src)) {
                groupKey(g, *sp.section);
                st.fields.push_back(g.fieldIndex);
            }
        std::sort(st.fields.begin(), st.fields.end());
        st.fields.erase(std::unique(st.fields.begin(), st.fields.end()), st.fields.end());
    }

    void takeSnapshot(DataSource *src)
    {
        SourceState &st = stateOf(src);
        if (st.fields.empty())
            return;
        st.snapshot.resize(std::size_t(st.fields.back()) + 1);
        for (int f : st.fields)
            st.snapshot[std::size_t(f)] = src->value(f);
    }

    // --- text ------------------------------------------------------------------

    void useFont(ChildPlan &c)
    {
        const Font &f = c.item->font();
        if (c.metricsFont < 0 || !(c.lastFont == f)) {
            c.lastFont = f;
            c.metricsFont = metrics.add(f);
            c.modelStyle = model->addTextStyle(f);
        }
    }

    QString textOf(ChildPlan &c, Section *owner)
    {
        const Item &item = *c.item;
        switch (item.kind()) {
        case ItemKind::Label:
            return item.text();
        case ItemKind::Field:
        case ItemKind::Memo: {
            const QVariant v = fieldValue(c, owner);
            if (item.isBlankWhenZero() && isZeroValue(v))
                return {};
            return formatter->format(v, item.pattern());
        }
        case ItemKind::Sum: {
            const common::Decimal total = c.total.value_or(common::Decimal());
            if (item.isBlankWhenZero() && total.isZero())
                return {};
            return formatter->format(total, item.pattern());
        }
        case ItemKind::SystemValue:
            if (item.systemValue() == SystemValue::PageNumber)
                return formatter->format(common::Decimal(pageIndex + 1), item.pattern());
            return formatter->format(QVariant(printDate), item.pattern());
        default:
            return {};
        }
    }

    static bool isBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

    void addLine(ChildPlan &c, int start, int length, double boxWidth)
    {
        const QStringView text = QStringView(c.text).mid(start, length);
        const double w = metrics.width(c.metricsFont, text);
        double x = 0;
        switch (c.item->alignment()) {
        case Align::Left:
            break;
        case Align::Center:
            x = (boxWidth - w) / 2;
            break;
        case Align::Right:
            x = boxWidth - w;
            break;
        }
        c.lines.push_back({start, length, float(x), float(w)});
    }

    // Breaks one paragraph [begin, end) of c.text into lines no wider than the box.
    void wrapParagraph(ChildPlan &c, int begin, int end, double boxWidth, Wrap mode)
    {
        if (begin == end) {
            c.lines.push_back({begin, 0, 0, 0});
            return;
        }
        metrics.prefixWidths(c.metricsFont, QStringView(c.text).mid(begin, end - begin), widths);
        int s = begin;
        while (s < end) {
            const float base = widths[std::size_t(s - begin)];
            int e = s;
            while (e < end && widths[std::size_t(e + 1 - begin)] - base <= boxWidth + kEpsilon)
                ++e;
            if (e == end) {
                addLine(c, s, end - s, boxWidth);
                return;
            }
            int lineEnd = std::max(e, s + 1); // at least one character per line
            int next = lineEnd;
            if (mode == Wrap::Word) {
                // The last blank that lets the line end within the box.
                int blank = -1;
                for (int k = e; k > s; --k)
                    if (c.text[k].isSpace()) {
                        blank = k;
                        break;
                    }
                if (blank > s) {
                    lineEnd = blank;
                    next = blank;
                }
            }
            while (lineEnd > s && c.text[lineEnd - 1].isSpace() && mode == Wrap::Word)
                --lineEnd;
            addLine(c, s, lineEnd - s, boxWidth);
            s = next;
            if (mode == Wrap::Word)
                while (s < end && c.text[s].isSpace())
                    ++s;
        }
    }

    void prepareText(ChildPlan &c, Section *owner)
    {
        const Item &item = *c.item;
        useFont(c);
        c.text = textOf(c, owner);
        c.lines.clear();
        if (c.text.isEmpty())
            return;
        const double boxWidth = item.geometry().width;
        const bool multiLine = item.kind() == ItemKind::Memo || item.wrapMode() == Wrap::Word;
        if (!multiLine) {
            // One line, cut at the box's width on the side away from the alignment.
            for (QChar &ch : c.text)
                if (isBreak(ch) || ch == QLatin1Char('\t'))
                    ch = QLatin1Char(' ');
            metrics.prefixWidths(c.metricsFont, c.text, widths);
            const int n = int(c.text.size());
            // A caption of the layout is never shortened: fonts whose widths differ a
            // little from the designer's would otherwise lose its first or last letters.
            if (widths.back() <= boxWidth + kEpsilon || item.kind() == ItemKind::Label) {
                addLine(c, 0, n, boxWidth);
            } else if (item.alignment() == Align::Right) {
                int s = 0;
                while (s < n && widths.back() - widths[std::size_t(s)] > boxWidth + kEpsilon)
                    ++s;
                addLine(c, s, n - s, boxWidth);
            } else {
                int e = 0;
                while (e < n && widths[std::size_t(e + 1)] <= boxWidth + kEpsilon)
                    ++e;
                addLine(c, 0, e, boxWidth);
            }
            return;
        }
        for (QChar &ch : c.text)
            if (ch == QLatin1Char('\t'))
                ch = QLatin1Char(' ');
        const Wrap mode = item.wrapMode() == Wrap::None ? Wrap::Word : item.wrapMode();
        const int n = int(c.text.size());
        int begin = 0;
        for (int i = 0; i <= n; ++i) {
            if (i < n && !isBreak(c.text[i]))
                continue;
            wrapParagraph(c, begin, i, boxWidth, mode);
            if (i < n && c.text[i] == QLatin1Char('\r') && i + 1 < n && c.text[i + 1] == QLatin1Char('\n'))
                ++i;
            begin = i + 1;
        }
        if (item.kind() != ItemKind::Memo) {
            // A wrapping field keeps its box: the lines that fit, at least one.
            const double ls = metrics.lineSpacing(c.metricsFont);
            const auto fit = std::size_t(std::max(1.0, std::floor((item.geometry().height + kEpsilon) / ls)));
            if (c.lines.size() > fit)
                c.lines.resize(fit);
        }
    }

    // --- static layout -----------------------------------------------------------

    // Places the children of cp that belong to the flow root `root` (all of them when cp
    // does not flow) relative to that root, and returns the container's height (for a
    // flow root: the extent of its static members).
    double layoutMembers(ContainerPlan &cp, int root)
    {
        double extent = 0;
        bool anyVisible = false;
        for (int i : cp.order) {
            ChildPlan &c = cp.children[std::size_t(i)];
            if (cp.rootOf[std::size_t(i)] != root || c.deferred)
                continue;
            const Item &item = *c.item;
            const Geometry &g = item.geometry();
            c.visible = item.isVisible();
            if (c.below >= 0 && c.below == root) {
                c.top = g.top - cp.children[std::size_t(c.below)].item->geometry().bottom();
            } else if (c.below >= 0) {
                const ChildPlan &x = cp.children[std::size_t(c.below)];
                c.top = x.top + (x.visible ? x.height : 0) + (g.top - x.item->geometry().bottom());
            } else {
                c.top = g.top - cp.designTop;
            }
            c.height = g.height;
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
        const double growth = height - cp.designHeight;
        for (int i : cp.order) {
            ChildPlan &c = cp.children[std::size_t(i)];
            if (!c.deferred)
                continue;
            const Item &item = *c.item;
            const Geometry &g = item.geometry();
            c.visible = item.isVisible();
            if (item.isBottomAnchored()) {
                c.top = g.top - cp.designTop + growth;
            } else if (c.below >= 0) {
                const ChildPlan &x = cp.children[std::size_t(c.below)];
                c.top = x.top + (x.visible ? x.height : 0) + (g.top - x.item->geometry().bottom());
            } else {
                c.top = g.top - cp.designTop;
            }
            c.height = g.height;
            if (c.visible)
                placeContent(c, cp.owner);
            if (item.stretches() && !item.isText())
                c.height = std::max(0.0, g.height + growth);
        }
        return height;
    }

    // Computes the content and natural height of a static child.
    void placeContent(ChildPlan &c, Section *owner)
    {
        const Item &item = *c.item;
        if (item.isText()) {
            prepareText(c, owner);
            if (item.kind() == ItemKind::Memo) {
                const double needed = double(c.lines.size()) * metrics.lineSpacing(c.metricsFont);
                c.height = std::max(item.geometry().height, needed);
            }
        } else if (c.block) {
            c.height = layoutMembers(*c.block, -1);
        }
    }

    // --- emitting ----------------------------------------------------------------

    int shapeStyle(const QColor &pen, double penPoints, const QColor &fill)
    {
        return model->addShapeStyle({pen, penPoints * kMmPerPoint, fill});
    }

    void emitChild(ChildPlan &c, double x0, double top, double clipBottom)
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
            const double ls = metrics.lineSpacing(c.metricsFont);
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                const LineBox &l = c.lines[i];
                const double ly = top + double(i) * ls;
                if (i > 0 && ly + ls > clipBottom + kEpsilon)
                    break;
                if (l.length > 0)
                    page->addText(QRectF(x + l.x, ly, l.width, ls), c.modelStyle, QStringView(c.text).mid(l.start, l.length));
            }
            break;
        }
        case ItemKind::Line: {
            if (item.penWidth() <= 0)
                break;
            const int style = shapeStyle(item.penColor(), item.penWidth(), QColor());
            const double half = item.penWidth() * kMmPerPoint / 2;
            const double right = x + g.width;
            const double bottom = top + c.height;
            switch (item.lineSide()) {
            case LineSide::Top:
                page->addLine({x, top + half}, {right, top + half}, style);
                break;
            case LineSide::Bottom:
                page->addLine({x, bottom - half}, {right, bottom - half}, style);
                break;
            case LineSide::Left:
                page->addLine({x + half, top}, {x + half, bottom}, style);
                break;
            case LineSide::Right:
                page->addLine({right - half, top}, {right - half, bottom}, style);
                break;
            }
            break;
        }
        case ItemKind::Rectangle: {
            const bool outline = item.hasOutline() && item.penWidth() > 0;
            if (!outline && !item.fillColor().isValid())
                break;
            const int style = shapeStyle(item.penColor(), outline ? item.penWidth() : 0, item.fillColor());
            page->addRect(QRectF(x, top, g.width, c.height), style);
            break;
        }
        case ItemKind::Image:
            if (!item.image().isNull())
                page->addImage(QRectF(x, top, g.width, c.height), model->addImage(item.image()));
            break;
        case ItemKind::Block:
            emitMembers(*c.block, -1, x0, top, clipBottom);
            break;
        case ItemKind::Section:
            break;
        }
    }

    void emitMembers(ContainerPlan &cp, int root, double x0, double rootY, double clipBottom)
    {
        if (measuring)
            return;
        for (std::size_t i = 0; i < cp.children.size(); ++i) {
            ChildPlan &c = cp.children[i];
            if (cp.rootOf[i] != root || !c.visible || c.flows)
                continue;
            emitChild(c, x0, rootY + c.top, clipBottom);
        }
    }

    // --- pages ---------------------------------------------------------------------

    double pageFooterTop() const
    {
        const PageSetup &ps = report.page;
        return ps.height - ps.marginBottom - (report.pageFooter.visible ? report.pageFooter.height : 0);
    }

    void startPage()
    {
        page.emplace();
        ++pageIndex;
        const PageSetup &ps = report.page;
        double headerHeight = 0;
        Band &header = report.pageHeader;
        if (header.beforePrint)
            header.beforePrint();
        if (header.visible && !header.isEmpty()) {
            headerHeight = layoutMembers(pageHeader.root, -1);
            emitMembers(pageHeader.root, -1, ps.marginLeft, ps.marginTop,
                        header.grows ? std::numeric_limits<double>::max() : ps.marginTop + headerHeight);
        }
        bodyTop = ps.marginTop + headerHeight;
        bodyBottom = pageFooterTop();
        y = bodyTop;
        bodyPrinted = false;
        reprintGroupHeaders();
    }

    void completePage()
    {
        const PageSetup &ps = report.page;
        Band &footer = report.pageFooter;
        if (footer.beforePrint)
            footer.beforePrint();
        if (footer.visible && !footer.isEmpty()) {
            const double h = layoutMembers(pageFooter.root, -1);
            const double top = ps.height - ps.marginBottom - footer.height;
            emitMembers(pageFooter.root, -1, ps.marginLeft, top, footer.grows ? std::numeric_limits<double>::max() : top + h);
        }
        model->appendPage(std::move(*page));
        page.reset();
        pendingYield = true;
    }

    void newPage()
    {
        completePage();
        startPage();
    }

    // Headers of the groups still open in the innermost section, marked to be repeated.
    void reprintGroupHeaders()
    {
        if (runs.empty())
            return;
        RunState &run = *runs.back();
        for (GroupPlan &g : run.plan->groups) {
            if (!g.open || !g.group->reprintHeader || g.header.root.flows)
                continue;
            Band &band = *g.header.band;
            if (band.beforePrint)
                band.beforePrint();
            if (!band.visible || band.isEmpty())
                continue;
            const double h = layoutMembers(g.header.root, -1);
            emitMembers(g.header.root, -1, runX(run), y, band.grows ? std::numeric_limits<double>::max() : y + h);
            y += h;
        }
    }

    std::vector<double> runXs; // x origin of each active run, parallel to runs
    double runX(const RunState &run) const
    {
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i] == &run)
                return runXs[i];
        return report.page.marginLeft;
    }

    // Prints a band without sections at the flow cursor, on the next page when it does
    // not fit in the rest of this one.
    void printStaticBand(BandPlan &bp, double x0)
    {
        Band &band = *bp.band;
        if (band.beforePrint)
            band.beforePrint();
        if (!band.visible || band.isEmpty())
            return;
        double h = layoutMembers(bp.root, -1);
        if (!measuring && bodyPrinted && y + h > bodyBottom + kEpsilon) {
            newPage();
            h = layoutMembers(bp.root, -1); // page numbers, and the reprinted headers used the scratch
        }
        emitMembers(bp.root, -1, x0, y, band.grows ? std::numeric_limits<double>::max() : y + h);
        bandPlaced(y);
        y += h;
        if (h > 0)
            bodyPrinted = true;
    }

    // --- flows (bands holding sections) -----------------------------------------------

    Task flowRoot(ContainerPlan &cp, int root, double x0, FlowPos rootPos, FlowPos &last, bool bandLevel)
    {
        const double extent = layoutMembers(cp, root);
        bool anyStatic = false;
        for (std::size_t i = 0; i < cp.children.size(); ++i)
            if (cp.rootOf[i] == root && cp.children[i].visible && !cp.children[i].flows)
                anyStatic = true;
        if (anyStatic && !measuring && bodyPrinted && rootPos.y + extent > bodyBottom + kEpsilon) {
            newPage();
            rootPos = {pageIndex, y};
            layoutMembers(cp, root);
        }
        if (bandLevel && root < 0)
            bandPlaced(rootPos.y);
        if (anyStatic) {
            emitMembers(cp, root, x0, rootPos.y, std::numeric_limits<double>::max());
            if (extent > 0)
                bodyPrinted = true;
            last = std::max(last, FlowPos{rootPos.page, rootPos.y + extent});
        } else {
            last = std::max(last, rootPos);
        }
        // Flowing members in dependency order; each starts no higher than where the
        // previous one ended, and its dependants follow where it ends.
        std::vector<int> flowing;
        for (int i : cp.order)
            if (cp.rootOf[std::size_t(i)] == root && cp.children[std::size_t(i)].flows)
                flowing.push_back(i);
        for (int i : flowing) {
            ChildPlan &c = cp.children[std::size_t(i)];
            const double designStart = rootPos.page == pageIndex ? rootPos.y + c.top : y;
            const FlowPos start{pageIndex, std::max(designStart, y)};
            FlowPos end = start;
            if (c.item->isVisible()) {
                y = start.y;
                if (c.section) {
                    co_await runSection(*c.section, x0 + c.item->geometry().left);
                    end = {pageIndex, y};
                } else {
                    co_await flowContainer(*c.block, x0, start, end, false);
                }
                last = std::max(last, end);
            }
            y = end.y;
            co_await flowRoot(cp, i, x0, end, last, false);
        }
    }

    Task flowContainer(ContainerPlan &cp, double x0, FlowPos start, FlowPos &end, bool bandLevel)
    {
        FlowPos last = start;
        co_await flowRoot(cp, -1, x0, start, last, bandLevel);
        // Keep the design gap under the lowest item; hidden items take no space.
        end = {last.page, last.y + std::max(0.0, cp.designHeight - cp.designBottomAll)};
    }

    Task printFlowingBand(BandPlan &bp, double x0)
    {
        Band &band = *bp.band;
        if (band.beforePrint)
            band.beforePrint();
        if (!band.visible)
            co_return;
        FlowPos end;
        co_await flowContainer(bp.root, x0, FlowPos{pageIndex, y}, end, true);
        y = end.y;
    }

    // --- sections ------------------------------------------------------------------

    struct RunGuard
    {
        Impl &impl;
        RunGuard(Impl &i, RunState *run, double x) : impl(i)
        {
            impl.runs.push_back(run);
            impl.runXs.push_back(x);
        }
        ~RunGuard()
        {
            impl.runs.pop_back();
            impl.runXs.pop_back();
        }
    };

    struct SnapshotGuard
    {
        SourceState *state;
        explicit SnapshotGuard(SourceState *s) : state(s)
        {
            if (state)
                state->useSnapshot = true;
        }
        ~SnapshotGuard()
        {
            if (state)
                state->useSnapshot = false;
        }
    };

    bool yieldDue() const { return pendingYield && !measuring; }
    detail::SuspendChain suspend()
    {
        pendingYield = false;
        return detail::SuspendChain{&resumePoint};
    }

    // An entry points at the next band that prints, wherever that lands.
    void addOutline(const QString &title, int level)
    {
        if (measuring || title.isEmpty())
            return;
        pendingOutline.push_back(model->outline().size());
        model->addOutline({title, level, pageIndex, y});
    }

    void bandPlaced(double top)
    {
        if (measuring)
            return;
        for (std::size_t entry : pendingOutline)
            model->moveOutline(entry, pageIndex, top);
        pendingOutline.clear();
    }

    Task openGroup(RunState &run, int index, double x0)
    {
        SectionPlan &sp = *run.plan;
        GroupPlan &g = sp.groups[std::size_t(index)];
        for (ChildPlan *s : sp.sums)
            if (s->item->resetGroup() == g.group->name)
                s->total.reset();
        QString title = g.group->outlineTitle.isEmpty() ? g.group->name : g.group->outlineTitle;
        if (!title.isEmpty() && !g.group->field.isEmpty()) {
            QVariant shown = g.key;
            // A group on an id is better named by a readable column of the same row.
            if (!g.group->outlineField.isEmpty() && g.source) {
                const int at = g.source->fieldIndex(g.group->outlineField);
                if (at < 0)
                    throw ReportError(QStringLiteral("The data source of the group '%1' has no field '%2'.")
                                          .arg(g.group->name, g.group->outlineField));
                shown = g.source->value(at);
            }
            title += QStringLiteral(": ") + formatter->format(shown);
        }
        addOutline(title, run.outlineBase + index);
        outlineLevel = run.outlineBase + index + 1;
        if (g.header.root.flows)
            co_await printFlowingBand(g.header, x0);
        else
            printStaticBand(g.header, x0);
        g.open = true;
    }

    Task closeGroup(RunState &run, int index, double x0)
    {
        GroupPlan &g = run.plan->groups[std::size_t(index)];
        if (g.footer.root.flows)
            co_await printFlowingBand(g.footer, x0);
        else
            printStaticBand(g.footer, x0);
        g.open = false;
        outlineLevel = run.outlineBase + index;
    }

    void accumulate(SectionPlan &sp)
    {
        for (ChildPlan *s : sp.sums) {
            if (!s->item->dataSource() && !sp.section->source)
                continue;
            const QVariant v = fieldValue(*s, sp.section, true);
            if (v.isNull() || !v.isValid()) {
                if (!s->total)
                    s->total = common::Decimal();
                continue;
            }
            common::Decimal d;
            if (!ValueFormatter::toDecimal(v, &d))
                throw ReportError(QStringLiteral("The sum of %1 met '%2', which is not a number.")
                                      .arg(describe(*s->item), v.toString()));
            s->total = s->total.value_or(common::Decimal()) + d;
        }
    }

    Task runBandSet(SectionPlan &sp, double x0)
    {
        Section &s = *sp.section;
        RunState run;
        run.plan = &sp;
        run.outlineBase = outlineLevel;
        RunGuard guard(*this, &run, x0);
        for (ChildPlan *sumPlan : sp.sums)
            sumPlan->total.reset();
        for (GroupPlan &g : sp.groups) {
            g.open = false;
            g.key = QVariant();
        }
        DataSource *src = s.source;
        SourceState *st = nullptr;
        if (src) {
            rewind(src);
            st = &stateOf(src);
            prepareSnapshot(sp);
        }
        if (sp.title.root.flows)
            co_await printFlowingBand(sp.title, x0);
        else
            printStaticBand(sp.title, x0);
        const int groupCount = int(sp.groups.size());
        bool anyRow = false;
        if (!src) {
            for (int i = 0; i < groupCount; ++i)
                co_await openGroup(run, i, x0);
            accumulate(sp);
            if (sp.detail.root.flows)
                co_await printFlowingBand(sp.detail, x0);
            else
                printStaticBand(sp.detail, x0);
            for (int i = groupCount - 1; i >= 0; --i)
                co_await closeGroup(run, i, x0);
        } else {
            std::vector<QVariant> keys(static_cast<std::size_t>(groupCount));
            while (!src->eof()) {
                int level = groupCount;
                for (int i = 0; i < groupCount; ++i) {
                    keys[std::size_t(i)] = groupKey(sp.groups[std::size_t(i)], s);
                    if (level == groupCount && (!anyRow || keys[std::size_t(i)] != sp.groups[std::size_t(i)].key))
                        level = i;
                }
                if (anyRow && level < groupCount) {
                    SnapshotGuard snap(st);
                    for (int i = groupCount - 1; i >= level; --i)
                        co_await closeGroup(run, i, x0);
                }
                for (int i = level; i < groupCount; ++i) {
                    sp.groups[std::size_t(i)].key = keys[std::size_t(i)];
                    co_await openGroup(run, i, x0);
                }
                accumulate(sp);
                if (sp.detail.root.flows)
                    co_await printFlowingBand(sp.detail, x0);
                else
                    printStaticBand(sp.detail, x0);
                takeSnapshot(src);
                src->next();
                anyRow = true;
                if (yieldDue())
                    co_await suspend();
            }
        }
        {
            SnapshotGuard snap(anyRow ? st : nullptr);
            if (src && anyRow)
                for (int i = groupCount - 1; i >= 0; --i)
                    co_await closeGroup(run, i, x0);
            if (sp.summary.root.flows)
                co_await printFlowingBand(sp.summary, x0);
            else
                printStaticBand(sp.summary, x0);
        }
        outlineLevel = run.outlineBase;
        if (yieldDue())
            co_await suspend();
    }

    // The height the section takes when printed without page breaks.
    double measureSection(SectionPlan &sp, double x0)
    {
        struct Saved
        {
            Impl &impl;
            double y, bottom;
            bool printed, measuring;
            ~Saved()
            {
                impl.y = y;
                impl.bodyBottom = bottom;
                impl.bodyPrinted = printed;
                impl.measuring = measuring;
            }
        } saved{*this, y, bodyBottom, bodyPrinted, measuring};
        measuring = true;
        y = 0;
        bodyBottom = std::numeric_limits<double>::max();
        Task t = runBandSet(sp, x0);
        t.handle().resume(); // nothing suspends while measuring
        if (t.error())
            std::rethrow_exception(t.error());
        return y;
    }

    Task runSection(SectionPlan &sp, double x0)
    {
        Section &s = *sp.section;
        if (!measuring) {
            if (s.newPage && bodyPrinted) {
                newPage();
            } else if (s.keepTogether && bodyPrinted) {
                const double needed = measureSection(sp, x0);
                if (y + needed > bodyBottom + kEpsilon && needed <= bodyBottom - bodyTop)
                    newPage();
            }
        }
        const int level = outlineLevel;
        const QString title = s.outlineTitle;
        addOutline(title, level);
        if (!title.isEmpty())
            outlineLevel = level + 1;
        co_await runBandSet(sp, x0);
        outlineLevel = level;
    }

    Task runReport()
    {
        if (report.beforePrint)
            report.beforePrint();
        startPage();
        co_await runBandSet(*bodyPlan, report.page.marginLeft);
        completePage();
        model->setComplete();
    }

    // --- driving ---------------------------------------------------------------------

    void reset()
    {
        task.reset();
        resumePoint = {};
        running = false;
        finished = false;
        pendingYield = false;
        page.reset();
        pageIndex = -1;
        measuring = false;
        outlineLevel = 0;
        pendingOutline.clear();
        runs.clear();
        runXs.clear();
        sources.clear();
    }
};

Generator::Generator(Report &report) : d(std::make_unique<Impl>(report)) {}

Generator::~Generator()
{
    d->reset();
}

void Generator::start()
{
    d->reset();
    const PageSetup &ps = d->report.page;
    if (ps.printableWidth() <= 0 || ps.printableHeight() <= 0)
        throw ReportError(QStringLiteral("The page has no room inside its margins."));
    d->model = std::make_shared<PageModel>(ps, d->report.jobName);
    d->formatter.emplace(d->report.locale);
    d->printDate = QDate::currentDate();
    d->compile();
    d->task.emplace(d->runReport());
    d->resumePoint = d->task->handle();
    d->running = true;
}

bool Generator::step()
{
    if (!d->running)
        return false;
    d->resumePoint.resume();
    if (!d->task->done())
        return true;
    const std::exception_ptr error = d->task->error();
    d->task.reset();
    d->running = false;
    d->finished = !error;
    if (error)
        std::rethrow_exception(error);
    return false;
}

std::shared_ptr<PageModel> Generator::run()
{
    start();
    while (step()) {
    }
    return d->model;
}

bool Generator::isRunning() const { return d->running; }
bool Generator::isFinished() const { return d->finished; }

void Generator::cancel()
{
    d->reset();
}

std::shared_ptr<PageModel> Generator::model() const { return d->model; }

} // namespace reportengine
