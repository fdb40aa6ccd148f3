#pragma once

// Internal: how the generator reads values: fields of the current row of their data
// source (or of the row kept for footers and summaries), group keys, and sums.

#include "reportengine/GeneratorPlans_p.h"

#include <QString>
#include <QVariant>

#include <unordered_map>

namespace reportengine::detail {

class SourceReader
{
public:
    SourceState &stateOf(DataSource *source);
    void clear() { m_sources.clear(); }

    // Back to the first row; cached field indexes of the source are looked up again.
    void rewind(DataSource *source);

    static QString describe(const Item &item);
    // The item's own source, else its section's. Throws ReportError when there is none.
    DataSource *sourceFor(const Item &item, Section *owner);
    void resolve(ChildPlan &c, Section *owner);
    // `live`: the current row even where footers read the kept one.
    QVariant fieldValue(ChildPlan &c, Section *owner, bool live = false);
    QVariant groupKey(GroupPlan &g, Section &owner);

    // Columns that footers, headers and summaries of a section read from its own source,
    // kept from the last row before the source moves on.
    void prepareSnapshot(SectionPlan &sp);
    void takeSnapshot(DataSource *src);

    // Adds the current row to the section's sums.
    void accumulate(SectionPlan &sp);

private:
    std::unordered_map<DataSource *, SourceState> m_sources;
};

} // namespace reportengine::detail
