/*
 * Works out each row's mark from one whole-result rule applied to its base value, unless the row
 * holds its own edit. setAll and invertAll change only the rule and the edits already stored, so
 * their cost is the number of rows read. Rows added later by setRowCount start without an edit.
 */
#include "search/SelectionMarks.h"

#include <algorithm>

namespace search {

namespace {
constexpr std::int8_t kNoEdit = -1;
}

void SelectionMarks::reset(BaseValue base)
{
    m_base = std::move(base);
    m_rule = Rule::AsRead;
    m_edits.clear();
}

void SelectionMarks::setRowCount(int rows)
{
    if (rows > int(m_edits.size()))
        m_edits.resize(size_t(rows), kNoEdit);
}

int SelectionMarks::apply(Rule rule, int base)
{
    switch (rule) {
    case Rule::AsRead:
        return base;
    case Rule::Normalised:
        return base != 0 ? 1 : 0;
    case Rule::Inverted:
        return base != 0 ? 0 : 1;
    case Rule::AllTicked:
        return 1;
    case Rule::NoneTicked:
        return 0;
    }
    return base;
}

int SelectionMarks::value(int row) const
{
    if (row >= 0 && size_t(row) < m_edits.size() && m_edits[size_t(row)] != kNoEdit)
        return m_edits[size_t(row)];
    // With no base function, every unedited row reads as 0 before the rule. For example, base 2
    // reads 2 under AsRead, 1 under Normalised and 0 under Inverted.
    return apply(m_rule, m_base ? m_base(row) : 0);
}

void SelectionMarks::set(int row, bool ticked)
{
    if (row < 0)
        return;
    setRowCount(row + 1);
    m_edits[size_t(row)] = ticked ? 1 : 0;
}

void SelectionMarks::setAll(bool ticked)
{
    m_rule = ticked ? Rule::AllTicked : Rule::NoneTicked;
    // Edits are reset to none, but the vector keeps its size, so rowCount stays the same.
    std::fill(m_edits.begin(), m_edits.end(), kNoEdit);
}

void SelectionMarks::invertAll()
{
    switch (m_rule) {
    case Rule::AsRead:
    case Rule::Normalised:
        m_rule = Rule::Inverted;
        break;
    case Rule::Inverted:
        m_rule = Rule::Normalised;
        break;
    case Rule::AllTicked:
        m_rule = Rule::NoneTicked;
        break;
    case Rule::NoneTicked:
        m_rule = Rule::AllTicked;
        break;
    }
    for (std::int8_t &edit : m_edits)
        if (edit != kNoEdit)
            edit = edit != 0 ? 0 : 1;
}

} // namespace search
