#pragma once

#include "db/Types.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace db {
class Query;
}

namespace search {

// The rows of a db::Query for an item view, pulled from the session layer as the view
// scrolls: rowCount() is what has been read so far, canFetchMore()/fetchMore() read the
// next batch. Memory grows with the rows seen, never with the size of the result.
//
// Does not own the query. Call refresh() after the query was opened or closed; until
// then the model keeps showing the shape it last took.
class QueryTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The value as the database delivered it (display text is Qt::DisplayRole).
    static constexpr int ValueRole = Qt::UserRole;

    explicit QueryTableModel(QObject *parent = nullptr);

    void setQuery(db::Query *query); // nullptr detaches; refreshes
    db::Query *query() const { return m_query; }
    void refresh();

    void setBatchSize(int rows) { m_batchSize = rows > 0 ? rows : 1; }
    int batchSize() const { return m_batchSize; }

    // Reads until at least rows rows are in or the result ends; returns rowCount().
    // Database errors propagate (fetchMore(), called by views, routes them instead).
    int fetchUpTo(int rows);

    QString fieldName(int column) const;
    db::FieldType fieldType(int column) const;
    QVariant value(int row, int column) const; // null outside the rows read

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    bool readable() const;
    int pull(int count);

    db::Query *m_query = nullptr;
    QStringList m_fields;
    std::vector<db::FieldType> m_types;
    int m_rows = 0;
    int m_batchSize = 100;
    bool m_failed = false; // a failed read stops reading until the next refresh()
};

} // namespace search
