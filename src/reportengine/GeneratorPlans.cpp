/*
 * Compiles a report's layout into the plans the generator walks. compile starts at the body
 * section; compileSection turns a section's title, group, detail and summary bands into BandPlans,
 * and compileBand passes each band's items to compileContainer. compileContainer recurses into
 * blocks and nested sections, recording below links, a dependency order, which children flow and
 * the design extents. Sum items and non-detail fields are collected into the SectionPlan passed
 * along. The visiting set, shared along one path of the recursion, catches a section that holds
 * itself; a layout that cannot be generated throws ReportError.
 */
#include "reportengine/GeneratorPlans_p.h"

#include "reportengine/ReportError.h"

#include <algorithm>
#include <functional>

namespace reportengine::detail {

void Plans::compileContainer(ContainerPlan &cp, std::vector<Item> &items, double designTop, double designHeight,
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
            // A block flows when any of its children flows, so a section deep inside makes every
            // enclosing block flow.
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
        // When several siblings share the name, the last one wins.
        for (std::size_t j = 0; j < items.size(); ++j)
            if (j != i && items[j].name() == below)
                cp.children[i].below = int(j);
        // A fresh ChildPlan starts at -1, so a name with no sibling ends here.
        if (cp.children[i].below < 0)
            throw ReportError(QStringLiteral("'%1' is below '%2', which is not beside it in the same band or block.")
                                  .arg(items[i].name().isEmpty() ? QStringLiteral("An item") : items[i].name(), below));
    }
    // Dependency order: an item comes after the one it is below.
    cp.order.clear();
    // Depth-first marks: 0 unvisited, 1 on the current path, 2 done. Reaching a 1 again means the
    // links loop, as with A below B and B below A.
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
        // Pushed after the item it is below, so order lists each item after its predecessor.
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
            // Order guarantees the predecessor's root is already set. An item below a static
            // sibling inherits that sibling's root, so a chain of static items hangs from the
            // flowing item above it, or from the top (-1).
            cp.rootOf[std::size_t(i)] = x.flows ? c.below : cp.rootOf[std::size_t(c.below)];
        }
        // Only in containers that do not flow: bottom-anchored and stretching items, and anything
        // below one, wait for the height and stay out of extentDesign.
        if (!cp.flows)
            c.deferred = item.isBottomAnchored() || item.stretches()
                || (c.below >= 0 && cp.children[std::size_t(c.below)].deferred);
        // Measured from the container's design top: a block at 20 holding an item whose bottom is
        // 35 gives 15.
        const double bottom = item.geometry().bottom() - designTop;
        cp.designBottomAll = std::max(cp.designBottomAll, bottom);
        if (!c.deferred)
            cp.extentDesign = std::max(cp.extentDesign, bottom);
    }
    // This includes fields of nested blocks, which the recursion has already added; compileBand
    // trims a detail band's entries.
    for (ChildPlan &c : cp.children)
        if (sums && (c.item->kind() == ItemKind::Field || c.item->kind() == ItemKind::Memo))
            sums->nonDetailFields.push_back(&c);
}

void Plans::compileBand(BandPlan &bp, Band &band, Section *owner, SectionPlan *sums, std::set<Section *> &visiting,
                        bool detail)
{
    bp.band = &band;
    // The list's size before the band, so a detail band's fields can be dropped again afterwards.
    const std::size_t before = sums ? sums->nonDetailFields.size() : 0;
    compileContainer(bp.root, band.items, 0, band.height, band.grows, owner, sums, visiting);
    if (detail && sums)
        sums->nonDetailFields.resize(before);
}

SectionPlan *Plans::compileSection(Section &s, std::set<Section *> &visiting)
{
    // Erased on return, so one section used in two separate places compiles twice, but one nested
    // inside itself throws.
    if (!visiting.insert(&s).second)
        throw ReportError(QStringLiteral("The section '%1' holds itself.").arg(s.name));
    auto plan = std::make_unique<SectionPlan>();
    SectionPlan *sp = plan.get();
    // Owned by sections; the raw pointer stays valid until the next compile clears the list.
    sections.push_back(std::move(plan));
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
    // Checked after every band is compiled, so sums from all of them are covered; an empty reset
    // group is not checked.
    for (ChildPlan *sumPlan : sp->sums) {
        const QString &reset = sumPlan->item->resetGroup();
        if (!reset.isEmpty() && !s.findGroup(reset))
            throw ReportError(QStringLiteral("The sum of '%1' resets on the group '%2', which its section lacks.")
                                  .arg(sumPlan->item->fieldName(), reset));
    }
    visiting.erase(&s);
    return sp;
}

void Plans::compile(Report &report)
{
    sections.clear();
    std::set<Section *> visiting;
    body = compileSection(report.body, visiting);
    // Header and footer compile against the body section, so their sums and fields join the body
    // plan.
    compileBand(pageHeader, report.pageHeader, &report.body, body, visiting);
    compileBand(pageFooter, report.pageFooter, &report.body, body, visiting);
    // Flows is only known once compiled, hence the check afterwards.
    if (pageHeader.root.flows || pageFooter.root.flows)
        throw ReportError(QStringLiteral("A page header or footer cannot hold a section."));
}
} // namespace reportengine::detail
