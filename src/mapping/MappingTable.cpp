/*
 * Holds mapping items in insertion order, each owned through a unique_ptr beside its text key,
 * with lookup by index or by key ignoring case.
 */
#include "mapping/MappingTable.h"

#include "mapping/UDeDadosParaJSON.h"

#include <stdexcept>

namespace mapping {

MappingTable::MappingTable() = default;

MappingTable::~MappingTable() { clear(); }

void MappingTable::add(const QString &key, std::unique_ptr<TDeDadosParaJSON> item)
{
    m_entries.push_back(Entry{key, std::move(item)});
}

int MappingTable::count() const { return int(m_entries.size()); }

// at() throws std::out_of_range for an index outside 0..count()-1, and item() does the same.
QString MappingTable::key(int index) const { return m_entries.at(size_t(index)).key; }

const TDeDadosParaJSON *MappingTable::item(int index) const
{
    return m_entries.at(size_t(index)).item.get();
}

int MappingTable::indexOf(const QString &key) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // A linear scan in which, with repeated keys, the first wins: indexOf("") finds the first
        // empty-keyed entry.
        if (m_entries[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

const TDeDadosParaJSON *MappingTable::find(const QString &key) const
{
    const int index = indexOf(key);
    return index < 0 ? nullptr : item(index);
}

void MappingTable::clear() noexcept
{
    // Items go first, in order, so a table never holds a dangling entry.
    for (Entry &entry : m_entries)
        entry.item.reset();
    m_entries.clear();
}

} // namespace mapping
