/*
 * Presents the rows of a QueryTableModel through eleven fixed columns and keeps per-row check
 * marks apart from the source. The constructor turns the source's resets and inserts into row
 * removals and insertions, so the view keeps its column setup while rows are replaced or appended
 * by fetches. bind chooses the source field each column shows, and setSelectionField reseeds the
 * marks from a field. data answers each role from the bound field, the marks or the flag column.
 */
#include "search/MultiSelectTableModel.h"

#include "common/Decimal.h"
#include "search/GridText.h"
#include "search/QueryTableModel.h"

#include <QBrush>

namespace search {

MultiSelectTableModel::MultiSelectTableModel(QueryTableModel &source, QObject *parent)
    : QAbstractTableModel(parent), m_source(source)
{
    // With -1 in every column, each column shows nothing until bind runs.
    m_fields.fill(-1);
    m_marks.reset({});
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, &MultiSelectTableModel::sourceAboutToReset);
    connect(&source, &QAbstractItemModel::modelReset, this, &MultiSelectTableModel::sourceReset);
    connect(&source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
    connect(&source, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int, int last) {
        // A fetch that appends rows 100 to 199 makes m_rows 200, and the marks grow to match
        // before endInsertRows lets the view read them.
        m_rows = last + 1;
        m_marks.setRowCount(m_rows);
        endInsertRows();
    });
}

void MultiSelectTableModel::bind(const std::array<int, ColumnCount> &fields)
{
    m_fields = fields;
    // Captions follow the bound fields' names; setCaption can override one afterwards.
    for (int c = 0; c < ColumnCount; ++c)
        m_captions[size_t(c)] = m_source.fieldName(m_fields[size_t(c)]);
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Rows already loaded repaint, since their columns now read other fields.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
}

int MultiSelectTableModel::boundField(int column) const
{
    return column >= 0 && column < ColumnCount ? m_fields[size_t(column)] : -1;
}

void MultiSelectTableModel::setCaption(int column, const QString &caption)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_captions[size_t(column)] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void MultiSelectTableModel::setSelectionField(int field)
{
    m_selectionField = field;
    // Marks start again from the field's own values.
    m_marks.reset([this](int row) { return integerOf(m_source.value(row, m_selectionField)); });
    // Sized again after the reset; then one signal repaints the check-box column.
    m_marks.setRowCount(m_rows);
    marksChanged();
}

void MultiSelectTableModel::setFlagColouring(bool on)
{
    m_flagColouring = on;
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1), {Qt::ForegroundRole});
}

void MultiSelectTableModel::setTicked(int row, bool ticked)
{
    // Rows outside the loaded range are ignored; only the one cell repaints.
    if (row < 0 || row >= m_rows)
        return;
    m_marks.set(row, ticked);
    const QModelIndex cell = index(row, SelectionColumn);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

void MultiSelectTableModel::setAllTicked(bool ticked)
{
    m_marks.setAll(ticked);
    marksChanged();
}

void MultiSelectTableModel::invertAll()
{
    m_marks.invertAll();
    marksChanged();
}

void MultiSelectTableModel::marksChanged()
{
    // One signal for the column: the view repaints what it shows, never every row.
    if (m_rows > 0)
        emit dataChanged(index(0, SelectionColumn), index(m_rows - 1, SelectionColumn), {Qt::CheckStateRole});
}

bool MultiSelectTableModel::isActiveFlag(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.metaType() == QMetaType::fromType<common::Decimal>())
        return value.value<common::Decimal>() == common::Decimal(1);
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong() == 1;
    case QMetaType::Double:
        return value.toDouble() == 1.0;
    case QMetaType::Bool:
        return value.toBool();
    default:
        // Other types compare their trimmed text: " 1 " is active, while "1.0" and "S" are not.
        return value.toString().trimmed() == QLatin1String("1");
    }
}

int MultiSelectTableModel::integerOf(const QVariant &value)
{
    if (value.isNull())
        return 0;
    // Decimal is truncated through a 64-bit integer before narrowing to int.
    if (value.metaType() == QMetaType::fromType<common::Decimal>())
        return int(value.value<common::Decimal>().toLongLong());
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (ok)
        return int(n);
    return int(value.toString().trimmed().toDouble());
}

int MultiSelectTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int MultiSelectTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

bool MultiSelectTableModel::checkable() const
{
    // A check box appears only when column 0 is bound to the selection field itself; otherwise
    // column 0 is a plain text column.
    return m_selectionField >= 0 && m_fields[SelectionColumn] == m_selectionField;
}

QVariant MultiSelectTableModel::sourceValue(int row, int column) const
{
    const int field = boundField(column);
    return field >= 0 ? m_source.value(row, field) : QVariant();
}

QVariant MultiSelectTableModel::data(const QModelIndex &index, int role) const
{
    // Rows past m_rows can be asked for while the source resets, and they read empty.
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool checkBox = column == SelectionColumn && checkable();
    switch (role) {
    case Qt::DisplayRole:
        return checkBox ? QVariant() : QVariant(gridText(sourceValue(row, column)));
    case Qt::CheckStateRole:
        return checkBox ? QVariant(m_marks.isTicked(row) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case QueryTableModel::ValueRole:
        // The check-box column answers with the integer mark instead of the source value, so this
        // role reflects the dialog's ticks rather than the database.
        return checkBox ? QVariant(m_marks.value(row)) : sourceValue(row, column);
    case Qt::ForegroundRole:
        // Every cell gets a brush. With colouring on, an unbound flag column reads null and so
        // paints every row red.
        return QBrush(m_flagColouring && !isActiveFlag(sourceValue(row, FlagColumn)) ? Qt::red : Qt::black);
    case Qt::TextAlignmentRole: {
        const int field = boundField(column);
        // Alignment comes from the source's own cell for the bound field.
        return field >= 0 ? m_source.data(m_source.index(row, field), role) : QVariant();
    }
    default:
        return {};
    }
}

bool MultiSelectTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != SelectionColumn || role != Qt::CheckStateRole || !checkable())
        return false;
    // Qt::Checked is 2; any other state, partial included, unticks the row.
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant MultiSelectTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_captions[size_t(section)];
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(Qt::AlignCenter)); // an int, as in QueryTableModel
    return {};
}

Qt::ItemFlags MultiSelectTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // No cell is editable; only the check box of a checkable column 0 can be toggled.
    if (index.column() == SelectionColumn && checkable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool MultiSelectTableModel::canFetchMore(const QModelIndex &parent) const
{
    // Fetching is left to the source; the rows it fetches arrive here through its rowsInserted
    // signal.
    return !parent.isValid() && m_source.canFetchMore({});
}

void MultiSelectTableModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        m_source.fetchMore({});
}

void MultiSelectTableModel::sourceAboutToReset()
{
    // Rows go and come back; the columns, with their widths and hidden states, stay.
    if (m_rows > 0) {
        beginRemoveRows({}, 0, m_rows - 1);
        m_rows = 0;
        endRemoveRows();
    }
}

void MultiSelectTableModel::sourceReset()
{
    // m_rows is already 0 after sourceAboutToReset, so the reseed repaints nothing, and the marks
    // are sized below once the new count is known.
    setSelectionField(m_selectionField); // a new result: its own marks
    const int rows = m_source.rowCount();
    if (rows > 0) {
        beginInsertRows({}, 0, rows - 1);
        m_rows = rows;
        m_marks.setRowCount(m_rows);
        endInsertRows();
    }
}

} // namespace search
