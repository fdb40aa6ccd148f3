/*
 * A read-only table model over a query's fetched rows. Columns map to result fields one to one, or
 * by name through the GridColumnSpec list. displayText turns values into text, and fetchMore
 * brings rows in batches of 200. m_rows counts the rows already announced to the views, so
 * rowCount and data never go past what a reset or an insertion made known. reopen is the way to
 * change the query while views watch it.
 */
#include "framework/forms/FormQueryModel.h"

#include "common/Decimal.h"
#include "db/Query.h"
#include "library/ExceptionRouting.h"
#include "library/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QTableView>

namespace framework {

FormQueryModel::FormQueryModel(db::Query *query, std::vector<GridColumnSpec> columns, QObject *parent)
    : QAbstractTableModel(parent), m_query(query), m_columns(std::move(columns))
{
}

void FormQueryModel::reopen(const std::function<void()> &change)
{
    // The destructor ends the reset, so the views recover and m_rows is read again even when the
    // change throws; a closed query leaves 0 rows.
    struct Reset
    {
        FormQueryModel *model;
        ~Reset()
        {
            model->m_rows = model->m_query->isActive() ? model->m_query->fetchedRowCount() : 0;
            model->endResetModel();
        }
    };
    beginResetModel();
    Reset reset{this};
    if (change) {
        change();
    } else {
        m_query->close();
        m_query->open();
    }
}

int FormQueryModel::fieldIndex(int column) const
{
    if (!m_query->isActive() || column < 0)
        return -1;
    if (m_columns.empty())
        return column < m_query->fieldCount() ? column : -1;
    if (column >= int(m_columns.size()))
        return -1;
    // With specs the field is looked up by name on every call; an unknown name gives -1.
    return m_query->fieldIndex(QString::fromUtf8(m_columns[size_t(column)].field));
}

QString FormQueryModel::fieldName(int column) const
{
    const int field = fieldIndex(column);
    return field < 0 ? QString() : m_query->fieldName(field);
}

void FormQueryModel::applyColumns(QTableView *view) const
{
    QHeaderView *header = view->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        // A width of 0 stretches the column over the space left.
        if (m_columns[i].width > 0) {
            header->setSectionResizeMode(int(i), QHeaderView::Interactive);
            view->setColumnWidth(int(i), m_columns[i].width);
        } else {
            header->setSectionResizeMode(int(i), QHeaderView::Stretch);
        }
    }
}

int FormQueryModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_query->isActive())
        return 0;
    return m_rows;
}

int FormQueryModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_columns.empty())
        return int(m_columns.size());
    return m_query->isActive() ? m_query->fieldCount() : 0;
}

QString FormQueryModel::displayText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return library::formatDate(value.toDate());
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Double:
        // Precision -1 writes the shortest digits that keep the value, in the library's number
        // locale.
        return library::numberLocale().toString(value.toDouble(), 'f', -1);
    case QMetaType::Bool:
        // Booleans show as S or N.
        return value.toBool() ? QStringLiteral("S") : QStringLiteral("N");
    default:
        break;
    }
    if (value.canConvert<common::Decimal>() && value.metaType() == QMetaType::fromType<common::Decimal>())
        return value.value<common::Decimal>().toString().replace(u'.', u',');
    return value.toString();
}

QVariant FormQueryModel::data(const QModelIndex &index, int role) const
{
    const int field = fieldIndex(index.column());
    // The row is checked against both m_rows and the query's fetched rows, so a row the views know
    // but the query no longer holds shows empty.
    if (!index.isValid() || field < 0 || index.row() >= m_rows || index.row() >= m_query->fetchedRowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return displayText(m_query->valueAt(index.row(), field));
    if (role == Qt::TextAlignmentRole) {
        switch (m_query->fieldType(field)) {
        case db::FieldType::Integer:
        case db::FieldType::Decimal:
        case db::FieldType::Float:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

QVariant FormQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (!m_columns.empty())
        return section < int(m_columns.size()) ? QString::fromUtf8(m_columns[size_t(section)].title) : QVariant();
    return m_query->isActive() && section < m_query->fieldCount() ? m_query->fieldName(section) : QVariant();
}

bool FormQueryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_query->isActive() && !m_query->allFetched();
}

void FormQueryModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    int arrived = 0;
    // Called from the view's own event handling: a failure must not cross Qt's frames.
    library::guarded([&] { arrived = m_query->fetchMore(200); })();
    const int available = m_query->isActive() ? m_query->fetchedRowCount() : 0;
    // With 200 rows known and 400 fetched, rows 200 to 399 are announced and m_rows becomes 400.
    if (arrived > 0 && available > m_rows) {
        beginInsertRows({}, m_rows, available - 1);
        m_rows = available;
        endInsertRows();
    }
}

} // namespace framework
