#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace search {

// The selection marks of a result whose rows arrive on demand: each row's mark starts
// as the value its selection column holds in the result (base), and the user's edits
// are kept here, never written to the database. Marking every row, unmarking every row
// and inverting cost no more than the rows read so far, and rows read later take their
// mark from the last of these applied to their base value.
class SelectionMarks
{
public:
    using BaseValue = std::function<int(int row)>; // the result's own value of a row

    // Forgets every edit; rows are those of a new result.
    void reset(BaseValue base);
    // Rows read so far; only these can be edited one by one.
    void setRowCount(int rows);
    int rowCount() const { return int(m_edits.size()); }

    // The mark of a row: 1 is ticked; other values are as the result held them.
    int value(int row) const;
    bool isTicked(int row) const { return value(row) == 1; }
    void set(int row, bool ticked);
    void setAll(bool ticked);
    // A mark that is not 0 becomes 0, a 0 becomes 1, on every row of the result.
    void invertAll();

private:
    // What happens to a base value once whole-result operations have run.
    enum class Rule : std::uint8_t { AsRead, Normalised, Inverted, AllTicked, NoneTicked };
    static int apply(Rule rule, int base);

    BaseValue m_base;
    Rule m_rule = Rule::AsRead;
    std::vector<std::int8_t> m_edits; // per row read: -1 none, else the mark set
};

} // namespace search
