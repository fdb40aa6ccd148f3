#pragma once

#include <QString>

#include <memory>
#include <vector>

class TDeDadosParaJSON;

namespace mapping {

// A list of texts, each with an owned mapping item. Entries keep insertion order and
// keys may repeat (several entries have an empty key).
class MappingTable
{
public:
    MappingTable();
    ~MappingTable();
    MappingTable(const MappingTable &) = delete;
    MappingTable &operator=(const MappingTable &) = delete;

    // Appends an entry; the table takes the item.
    void add(const QString &key, std::unique_ptr<TDeDadosParaJSON> item);

    int count() const;
    QString key(int index) const;                  // index in 0..count()-1
    const TDeDadosParaJSON *item(int index) const; // owned by the table
    // First entry whose key matches without regard to case; -1 when none.
    int indexOf(const QString &key) const;
    // Item of indexOf(key); nullptr when none.
    const TDeDadosParaJSON *find(const QString &key) const;

    // Releases the items in order, then forgets the entries.
    void clear() noexcept;

private:
    struct Entry
    {
        QString key;
        std::unique_ptr<TDeDadosParaJSON> item;
    };
    std::vector<Entry> m_entries;
};

} // namespace mapping
