/*
 * Reads field values, group keys and sums for the generator, with one SourceState per data source
 * kept in m_sources. Plans cache a field index together with the source, its state, an epoch and
 * the field name; rewind bumps the epoch, which forces a fresh lookup. prepareSnapshot lists the
 * columns that a section's headers, footers and summaries read from the section's own source.
 * takeSnapshot copies those columns from the current row. fieldValue then serves the kept values
 * while useSnapshot is set, unless asked for the live row.
 */
#include "reportengine/SourceReader_p.h"

#include "reportengine/DataSource.h"
#include "reportengine/ReportError.h"
#include "reportengine/ValueFormatter.h"

#include <algorithm>

namespace reportengine::detail {

SourceState &SourceReader::stateOf(DataSource *source)
{
    // operator[] creates a default state the first time a source is seen. Plans can hold pointers
    // to these states because unordered_map elements keep their address through rehashing, until
    // clear().
    return m_sources[source];
}

void SourceReader::rewind(DataSource *source)
{
    SourceState &st = stateOf(source);
    st.useSnapshot = false;
    // A bumped epoch no longer matches any plan's cached epoch, so the next resolve or groupKey
    // looks the field index up again.
    ++st.epoch;
    source->first();
}

QString SourceReader::describe(const Item &item)
{
    return item.name().isEmpty() ? QStringLiteral("'%1'").arg(item.fieldName())
                                 : QStringLiteral("'%1' (%2)").arg(item.fieldName(), item.name());
}

DataSource *SourceReader::sourceFor(const Item &item, Section *owner)
{
    DataSource *src = item.dataSource() ? item.dataSource() : (owner ? owner->source : nullptr);
    if (!src)
        throw ReportError(QStringLiteral("The field %1 has no data source.").arg(describe(item)));
    return src;
}

void SourceReader::resolve(ChildPlan &c, Section *owner)
{
    const Item &item = *c.item;
    DataSource *src = sourceFor(item, owner);
    // A lookup is redone when the source changed, the plan has no state yet, the source was
    // rewound, or a hook renamed the item's field.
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

QVariant SourceReader::fieldValue(ChildPlan &c, Section *owner, bool live)
{
    resolve(c, owner);
    const SourceState &st = *c.sourceState;
    if (st.useSnapshot && !live)
        return std::size_t(c.fieldIndex) < st.snapshot.size() ? st.snapshot[std::size_t(c.fieldIndex)] : QVariant();
    return c.source->value(c.fieldIndex);
}

QVariant SourceReader::groupKey(GroupPlan &g, Section &owner)
{
    // A group with no field has a null key.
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

void SourceReader::prepareSnapshot(SectionPlan &sp)
{
    DataSource *src = sp.section->source;
    SourceState &st = stateOf(src);
    st.fields.clear();
    for (ChildPlan *c : sp.nonDetailFields) {
        // Fields bound to another source are left out, since this snapshot holds only the
        // section's own source.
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
    // Sorted and deduplicated, {3,1,3} becomes {1,3}, so back() is the largest index, which
    // takeSnapshot uses for the size.
    std::sort(st.fields.begin(), st.fields.end());
    st.fields.erase(std::unique(st.fields.begin(), st.fields.end()), st.fields.end());
}

void SourceReader::takeSnapshot(DataSource *src)
{
    SourceState &st = stateOf(src);
    if (st.fields.empty())
        return;
    // Only listed slots are refreshed: for fields {1,3} the vector has 4 slots, and slots 0 and 2
    // keep whatever they held.
    st.snapshot.resize(std::size_t(st.fields.back()) + 1);
    for (int f : st.fields)
        st.snapshot[std::size_t(f)] = src->value(f);
}

void SourceReader::accumulate(SectionPlan &sp)
{
    for (ChildPlan *s : sp.sums) {
        // A sum with no source anywhere is skipped rather than letting sourceFor throw.
        if (!s->item->dataSource() && !sp.section->source)
            continue;
        const QVariant v = fieldValue(*s, sp.section, true);
        if (v.isNull() || !v.isValid()) {
            // A null value still makes the total 0, so a sum over nulls only prints 0 rather than
            // nothing.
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

} // namespace reportengine::detail
