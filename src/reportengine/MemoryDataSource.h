#pragma once

#include "reportengine/DataSource.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>

namespace reportengine {

// Rows held in memory: column names and rows of values in column order.
//   MemoryDataSource goods({"DESCRICAO", "PESO"}, {{"Beef", Decimal::fromString("12.5")}});
class MemoryDataSource : public DataSource
{
public:
    MemoryDataSource() = default;
    explicit MemoryDataSource(const QStringList &columns, std::initializer_list<QVariantList> rows = {});

    void setColumns(const QStringList &columns);
    const QStringList &columns() const { return m_columns; }
    // A row shorter than the column list is padded with nulls.
    void addRow(const QVariantList &row);
    void clear();
    int rowCount() const { return int(m_rows.size()); }
    int position() const { return m_position; }

    void first() override;
    void next() override;
    bool eof() const override;
    int fieldIndex(const QString &name) const override;
    QVariant value(int index) const override;
    using DataSource::value;

private:
    QStringList m_columns;
    QHash<QString, int> m_index; // lower-cased names
    QVector<QVariantList> m_rows;
    int m_position = 0;
};

} // namespace reportengine
