/*
 * A forward cursor over a query for a report: first and next walk the fetched rows, fetching 200
 * more when the walk reaches the end of what has arrived.
 */
#include "framework/forms/FormQuerySource.h"

#include "db/Query.h"

namespace framework {

int FormQuerySource::rows() const { return m_query->isActive() ? m_query->fetchedRowCount() : 0; }

void FormQuerySource::first()
{
    m_row = 0;
    if (rows() == 0 && m_query->isActive() && !m_query->allFetched())
        m_query->fetchMore(200);
    // An empty or closed query is at its end at once.
    m_eof = rows() == 0;
}

void FormQuerySource::next()
{
    if (m_eof)
        return;
    if (m_row + 1 >= rows() && !m_query->allFetched())
        m_query->fetchMore(200);
    if (m_row + 1 < rows())
        ++m_row;
    else
        m_eof = true; // stays on the last row
}

bool FormQuerySource::eof() const { return m_eof; }

int FormQuerySource::fieldIndex(const QString &name) const
{
    return m_query->isActive() ? m_query->fieldIndex(name) : -1;
}

QVariant FormQuerySource::value(int index) const
{
    if (rows() == 0 || index < 0 || index >= m_query->fieldCount())
        return {};
    return m_query->valueAt(m_row, index);
}

} // namespace framework
