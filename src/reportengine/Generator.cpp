#include "reportengine/Generator.h"

#include "reportengine/BandLayout_p.h"
#include "reportengine/GeneratorPlans_p.h"

#include "reportengine/DataSource.h"
#include "reportengine/PageModel.h"
#include "reportengine/Report.h"
#include "reportengine/ReportError.h"
#include "reportengine/SourceReader_p.h"
#include "reportengine/StagedContent_p.h"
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

using detail::BandPlan;
using detail::ChildPlan;
using detail::ContainerPlan;
using detail::FlowPos;
using detail::GroupPlan;
using detail::RunState;
using detail::SectionPlan;
using detail::SourceState;

} // namespace

struct Generator::Impl
{
    Report &report;
    std::shared_ptr<PageModel> model;
    TextMetrics metrics;
    std::optional<ValueFormatter> formatter;

    // plans
    detail::Plans plans;
    detail::SourceReader values;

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
    detail::BandLayout layout{metrics, values};
    detail::StagedContent body;       // what the flow is placing
    detail::StagedContent furniture;  // page header and footer, repeated group headers

    explicit Impl(Report &r) : report(r) {}

    // Prints a band of the page's furniture (page header and footer, repeated group
    // headers) at `top`, whole.
    void emitFurniture(ContainerPlan &cp, double x0, double top, double height, bool grows)
    {
        furniture.clear();
        layout.emitMembers(cp, -1, x0, 0, grows ? std::numeric_limits<double>::max() : height, furniture);
        furniture.copySlice(*page, 0, std::numeric_limits<double>::max(), top);
    }

    // Whether content `height` tall that does not fit under what this page holds is
    // moved whole to the next page: when it fits on one.
    bool movesToNextPage(double height) const
    {
        return !measuring && bodyPrinted && y + height > bodyBottom + kEpsilon
            && height <= bodyBottom - bodyTop + kEpsilon;
    }

    // Places the staged body content, `height` tall, at the flow cursor: on this page as
    // far as it fits and on as many more pages as it needs from where it stopped. A line
    // of text never straddles a page break: one that does not fit starts the next page,
    // and lines beside it that fitted stay where they are. Leaves the cursor under the
    // content; returns where its last slice started. `bandLevel`: pending outline entries
    // point at its first slice.
    double placeStaged(double height, bool bandLevel)
    {
        constexpr double kEnd = std::numeric_limits<double>::max();
        double from = 0;
        for (;;) {
            const double room = std::max(0.0, bodyBottom - y);
            const double limit = from + room;
            const double top = y;
            if (height - from <= room + kEpsilon || (room <= kEpsilon && !bodyPrinted)) {
                // The rest fits (or the page has no room for a body at all).
                if (bandLevel)
                    bandPlaced(y);
                body.copySlice(*page, from, kEnd, y - from, true);
                y += height - from;
                bodyPrinted = bodyPrinted || height - from > 0;
                return top;
            }
            if (body.allEndAbove(limit)) {
                // Only the space under the last line is left over: it ends with the page.
                if (bandLevel)
                    bandPlaced(y);
                body.copySlice(*page, from, limit, y - from);
                y = bodyBottom;
                bodyPrinted = true;
                return top;
            }
            const bool fits = body.anyEndsAbove(limit);
            if (!fits && bodyPrinted) {
                newPage(); // not one more line fits under what is printed here
                continue;
            }
            if (bandLevel)
                bandPlaced(y);
            body.copySlice(*page, from, limit, y - from, !fits); // a line taller than a whole page
            bodyPrinted = true;
            from = body.firstLeft(limit);
            newPage();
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
        if (model->pageCount() > 0)
            page->reserveLike(model->page(model->pageCount() - 1));
        ++pageIndex;
        layout.setPageNumber(pageIndex + 1);
        const PageSetup &ps = report.page;
        double headerHeight = 0;
        Band &header = report.pageHeader;
        if (header.beforePrint)
            header.beforePrint();
        if (header.visible && !header.isEmpty()) {
            headerHeight = layout.layoutMembers(plans.pageHeader.root, -1);
            emitFurniture(plans.pageHeader.root, ps.marginLeft, ps.marginTop, headerHeight, header.grows);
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
            const double h = layout.layoutMembers(plans.pageFooter.root, -1);
            emitFurniture(plans.pageFooter.root, ps.marginLeft, ps.height - ps.marginBottom - footer.height, h,
                          footer.grows);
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
            const double h = layout.layoutMembers(g.header.root, -1);
            emitFurniture(g.header.root, runX(run), y, h, band.grows);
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

    // Prints a band without sections at the flow cursor: whole on the next page when it
    // does not fit in the rest of this one but fits on a page, else from here on.
    void printStaticBand(BandPlan &bp, double x0)
    {
        Band &band = *bp.band;
        if (band.beforePrint)
            band.beforePrint();
        if (!band.visible || band.isEmpty())
            return;
        double h = layout.layoutMembers(bp.root, -1);
        if (movesToNextPage(h)) {
            newPage();
            h = layout.layoutMembers(bp.root, -1); // page numbers
        }
        if (measuring) {
            y += h;
            bodyPrinted = bodyPrinted || h > 0;
            return;
        }
        body.clear();
        layout.emitMembers(bp.root, -1, x0, 0, band.grows ? std::numeric_limits<double>::max() : h, body);
        placeStaged(h, true);
    }

    // --- flows (bands holding sections) -----------------------------------------------

    Task flowRoot(ContainerPlan &cp, int root, double x0, FlowPos rootPos, FlowPos &last, bool bandLevel)
    {
        const double extent = layout.layoutMembers(cp, root);
        bool anyStatic = false;
        for (std::size_t i = 0; i < cp.children.size(); ++i)
            if (cp.rootOf[i] == root && cp.children[i].visible && !cp.children[i].flows)
                anyStatic = true;
        if (anyStatic && movesToNextPage(extent)) {
            newPage();
            rootPos = {pageIndex, y};
            layout.layoutMembers(cp, root);
        }
        if (bandLevel && root < 0)
            bandPlaced(rootPos.y);
        if (anyStatic) {
            if (!measuring) {
                body.clear();
                layout.emitMembers(cp, root, x0, 0, std::numeric_limits<double>::max(), body);
                y = rootPos.y;
                const double lastSlice = placeStaged(extent, false);
                // Continued on later pages: the root's top as if it had been printed whole
                // on this one, so that what follows keeps its place under it.
                rootPos = {pageIndex, y - extent};
                y = std::max(rootPos.y, lastSlice);
            }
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

    // A band holding sections may cross pages and suspend the generation; any other
    // prints at once, without a coroutine frame of its own.
    detail::MaybeTask printBand(BandPlan &bp, double x0)
    {
        if (!bp.root.flows) {
            printStaticBand(bp, x0);
            return {};
        }
        return printFlowingBand(bp, x0);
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
        co_await printBand(g.header, x0);
        g.open = true;
    }

    Task closeGroup(RunState &run, int index, double x0)
    {
        GroupPlan &g = run.plan->groups[std::size_t(index)];
        co_await printBand(g.footer, x0);
        g.open = false;
        outlineLevel = run.outlineBase + index;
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
            values.rewind(src);
            st = &values.stateOf(src);
            values.prepareSnapshot(sp);
        }
        co_await printBand(sp.title, x0);
        const int groupCount = int(sp.groups.size());
        bool anyRow = false;
        if (!src) {
            for (int i = 0; i < groupCount; ++i)
                co_await openGroup(run, i, x0);
            values.accumulate(sp);
            co_await printBand(sp.detail, x0);
            for (int i = groupCount - 1; i >= 0; --i)
                co_await closeGroup(run, i, x0);
        } else {
            std::vector<QVariant> keys(static_cast<std::size_t>(groupCount));
            while (!src->eof()) {
                int level = groupCount;
                for (int i = 0; i < groupCount; ++i) {
                    keys[std::size_t(i)] = values.groupKey(sp.groups[std::size_t(i)], s);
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
                values.accumulate(sp);
                co_await printBand(sp.detail, x0);
                values.takeSnapshot(src);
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
            co_await printBand(sp.summary, x0);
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
        co_await runBandSet(*plans.body, report.page.marginLeft);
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
        values.clear();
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
    d->layout.start(*d->model, *d->formatter, d->report.page, d->printDate);
    d->plans.compile(d->report);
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