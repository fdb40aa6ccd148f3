#pragma once

#include "search/SelectionMarks.h"

#include <QAbstractTableModel>

#include <array>

namespace search {

class QueryTableModel;

// The fixed columns of the multi-selection grid over the rows of a QueryTableModel:
// column 0 the check box of the selection marks, 1 to 9 data, 10 the hidden active
// flag. Each column shows the source field bound to it. Marks start from the source's
// selection field and are then kept here only (SelectionMarks), so ticking, marking all
// and inverting never touch the database. Rows arrive as the source reads them; the
// columns and their view settings survive a new result.
//
// Does not own the source.
class MultiSelectTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int SelectionColumn = 0;
    static constexpr int FirstDataColumn = 1;
    static constexpr int LastDataColumn = 9;
    static constexpr int FlagColumn = 10;
    static constexpr int ColumnCount = 11;

    explicit MultiSelectTableModel(QueryTableModel &source, QObject *parent = nullptr);

    // The source field shown in each column; -1 leaves a column empty. The captions
    // become the fields' names.
    void bind(const std::array<int, ColumnCount> &fields);
    int boundField(int column) const;
    void setCaption(int column, const QString &caption);

    // The source field the marks start from; -1 for none, and then the check-box column
    // shows its field as text.
    void setSelectionField(int field);
    int selectionField() const { return m_selectionField; }

    // On: rows whose flag column does not hold 1 are drawn in red; off: all black.
    void setFlagColouring(bool on);

    int mark(int row) const { return m_marks.value(row); }
    bool isTicked(int row) const { return m_marks.isTicked(row); }
    void setTicked(int row, bool ticked);
    void setAllTicked(bool ticked);
    void invertAll();

    // Whether a flag value means active: the number 1 (or the text "1").
    static bool isActiveFlag(const QVariant &value);
    // A value read as an integer; null and what is not a number read as 0.
    static int integerOf(const QVariant &value);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    bool checkable() const;
    QVariant sourceValue(int row, int column) const;
    void sourceAboutToReset();
    void sourceReset();
    void marksChanged();

    QueryTableModel &m_source;
    std::array<int, ColumnCount> m_fields;
    std::array<QString, ColumnCount> m_captions;
    int m_selectionField = -1;
    bool m_flagColouring = false;
    int m_rows = 0;
    SelectionMarks m_marks;
};

} // namespace search
