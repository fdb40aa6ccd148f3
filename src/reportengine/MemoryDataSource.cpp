/*
 * Holds rows in memory behind a cursor that first(), next() and eof() move and test. Column names
 * are looked up without regard to case through a lower-cased index. value() reads the cursor's row
 * and returns null for an unknown index, a short row or an empty source.
 */
#include "reportengine/MemoryDataSource.h"

namespace reportengine {

MemoryDataSource::MemoryDataSource(const QStringList &columns, std::initializer_list<QVariantList> rows)
{
    setColumns(columns);
    for (const auto &row : rows)
        addRow(row);
}

// With duplicate names, the later column wins the lookup.
void MemoryDataSource::setColumns(const QStringList &columns)
{
    m_columns = columns;
    m_index.clear();
    for (int i = 0; i < columns.size(); ++i)
        m_index.insert(columns[i].toLower(), i);
}

// Only short rows are padded; longer rows are kept whole.
void MemoryDataSource::addRow(const QVariantList &row)
{
    QVariantList padded = row;
    while (padded.size() < m_columns.size())
        padded.append(QVariant());
    m_rows.append(padded);
}

void MemoryDataSource::clear()
{
    m_rows.clear();
    m_position = 0;
}

void MemoryDataSource::first() { m_position = 0; }

// Stops at rowCount, so eof() stays true after the end.
void MemoryDataSource::next()
{
    if (m_position < m_rows.size())
        ++m_position;
}

bool MemoryDataSource::eof() const { return m_position >= m_rows.size(); }

int MemoryDataSource::fieldIndex(const QString &name) const
{
    const auto it = m_index.constFind(name.toLower());
    return it == m_index.constEnd() ? -1 : *it;
}

QVariant MemoryDataSource::value(int index) const
{
    if (m_rows.isEmpty())
        return {};
    // At the end the cursor stays on the last row, as a dataset's does.
    const int row = m_position < m_rows.size() ? m_position : int(m_rows.size()) - 1;
    const QVariantList &r = m_rows[row];
    return index >= 0 && index < r.size() ? r[index] : QVariant();
}

} // namespace reportengine
