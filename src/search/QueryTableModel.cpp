/*
 * Exposes the rows a db::Query has fetched so far as a flat Qt table that grows only when views or
 * fetchUpTo() ask for more. refresh() rebuilds the column names, the column types and the row
 * count from the query in one model reset. pull() is the one place that asks the query for rows,
 * and it announces the new rows with beginInsertRows/endInsertRows. fetchMore() wraps pull(), so a
 * thrown read sets m_failed, and canFetchMore() then answers false until the next refresh().
 * value() reads straight from the attached query, so that query must outlive its attachment.
 */
#include "search/QueryTableModel.h"

#include "db/Query.h"
#include "search/GridText.h"
#include "library/ExceptionRouting.h"


namespace search {

QueryTableModel::QueryTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void QueryTableModel::setQuery(db::Query *query)
{
    m_query = query;
    refresh();
}

void QueryTableModel::refresh()
{
    // Everything is cleared and rebuilt inside one reset, so views drop every index at once. A
    // missing or inactive query leaves no rows and no columns.
    beginResetModel();
    m_fields.clear();
    m_types.clear();
    m_rows = 0;
    // Only refresh() clears m_failed, so reading can resume after an error.
    m_failed = false;
    if (m_query && m_query->isActive()) {
        for (int c = 0; c < m_query->fieldCount(); ++c) {
            m_fields.append(m_query->fieldName(c));
            m_types.push_back(m_query->fieldType(c));
        }
        m_rows = m_query->fetchedRowCount();
    }
    endResetModel();
}

bool QueryTableModel::readable() const { return m_query && m_query->isActive(); }

int QueryTableModel::pull(int count)
{
    if (!readable())
        return 0;
    // Rows the query already holds beyond m_rows are announced without asking the database. The
    // query fetches count rows only when nothing new is waiting and the result has more.
    if (m_query->fetchedRowCount() <= m_rows && !m_query->allFetched())
        m_query->fetchMore(count);
    const int now = m_query->fetchedRowCount();
    if (now <= m_rows)
        return 0;
    const int added = now - m_rows;
    // With m_rows at 100 and now at 150, this inserts rows 100 to 149 and returns 50.
    beginInsertRows({}, m_rows, now - 1);
    m_rows = now;
    endInsertRows();
    return added;
}

int QueryTableModel::fetchUpTo(int rows)
{
    while (m_rows < rows && canFetchMore({})) {
        // Asks for one batch, or for the whole shortfall when that is larger: with a batch of 100,
        // m_rows 0 and rows 2, it asks for 100. A pull that adds nothing ends the loop.
        if (pull(std::max(m_batchSize, rows - m_rows)) == 0)
            break;
    }
    return m_rows;
}

QString QueryTableModel::fieldName(int column) const { return m_fields.value(column); }

db::FieldType QueryTableModel::fieldType(int column) const
{
    // A column outside the range reads as Text, which gives left alignment in data().
    return column >= 0 && size_t(column) < m_types.size() ? m_types[size_t(column)] : db::FieldType::Text;
}

QVariant QueryTableModel::value(int row, int column) const
{
    if (!readable() || row < 0 || row >= m_rows || column < 0 || column >= m_fields.size())
        return {};
    return m_query->valueAt(row, column);
}

int QueryTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int QueryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant QueryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return gridText(value(index.row(), index.column()));
    case ValueRole:
        return value(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const db::FieldType t = fieldType(index.column());
        // The three numeric types align right and every other type aligns left, both centred
        // vertically.
        const bool number = t == db::FieldType::Integer || t == db::FieldType::Decimal || t == db::FieldType::Float;
        // As an int: the library registers no type of Qt's with Qt (it may be unloaded).
        return QVariant(int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The row indicator column carries no numbers.
    if (orientation == Qt::Vertical || role != Qt::DisplayRole)
        return {};
    return m_fields.value(section);
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool QueryTableModel::canFetchMore(const QModelIndex &parent) const
{
    // True while the database has rows left, or while the query holds rows not yet announced.
    return !parent.isValid() && !m_failed && readable()
           && (!m_query->allFetched() || m_query->fetchedRowCount() > m_rows);
}

void QueryTableModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    try {
        pull(m_batchSize);
    } catch (...) {
        // Views ask from their layout code, where nothing may throw: say it once and stop.
        m_failed = true;
        library::handleCurrentException();
    }
}

} // namespace search
