/*
 * Forwards each call to the borrowed query, so the values follow whatever row it is on.
 */
#include "mapping/QueryRow.h"

#include "db/Query.h"

namespace mapping {

int QueryRow::fieldIndex(const QString &name) const { return m_query.fieldIndex(name); }
bool QueryRow::isNull(int column) const { return m_query.isNull(column); }
QVariant QueryRow::value(int column) const { return m_query.value(column); }

} // namespace mapping
