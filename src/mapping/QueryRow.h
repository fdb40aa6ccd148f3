#pragma once

#include "mapping/Row.h"

namespace db {
class Query;
}

namespace mapping {

// The current row of an open db::Query. Borrows the query, which must outlive it.
class QueryRow final : public Row
{
public:
    explicit QueryRow(const db::Query &query) : m_query(query) {}

    int fieldIndex(const QString &name) const override;
    bool isNull(int column) const override;
    QVariant value(int column) const override;

private:
    const db::Query &m_query;
};

} // namespace mapping
