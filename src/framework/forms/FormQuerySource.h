#pragma once

#include "reportengine/DataSource.h"

namespace db {
class Query;
}

namespace framework {

// A report's rows read from a form's query (not owned), like a report pipeline over a
// data source. Rows of an on-demand query are fetched as the report walks them.
class FormQuerySource : public reportengine::DataSource
{
public:
    explicit FormQuerySource(db::Query *query) : m_query(query) {}

    void first() override;
    void next() override;
    bool eof() const override;
    int fieldIndex(const QString &name) const override;
    QVariant value(int index) const override;
    using DataSource::value;

private:
    int rows() const;

    db::Query *m_query;
    int m_row = 0;
    bool m_eof = true;
};

} // namespace framework
