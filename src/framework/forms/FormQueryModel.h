#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class QTableView;

namespace db {
class Query;
}

namespace framework {

// A grid column as a layout declares it.
struct GridColumnSpec
{
    const char *title;
    const char *field; // result field, compared without regard to case
    int width;         // pixels; 0 takes the rest of the grid's width
};

// A read-only item model over a query's rows (the query is the form's, not owned).
// Without column specs every result field is a column titled by its name. Dates show as
// dd/mm/yyyy and numbers with the library's decimal comma.
class FormQueryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FormQueryModel(db::Query *query, std::vector<GridColumnSpec> columns = {},
                            QObject *parent = nullptr);

    db::Query *query() const { return m_query; }

    // Runs a change of the query (by default close and open again) and shows its new
    // result; the views are reset also when the change throws.
    void reopen(const std::function<void()> &change = {});

    // The result's own name of a column's field (as the server reports it); empty when
    // the query is closed or lacks the field.
    QString fieldName(int column) const;
    int fieldIndex(int column) const;

    // Column widths and title alignment of the specs on a view showing this model.
    void applyColumns(QTableView *view) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // A value as the grids show it.
    static QString displayText(const QVariant &value);

private:
    db::Query *m_query;
    std::vector<GridColumnSpec> m_columns;
    int m_rows = 0; // rows announced to the views
};

} // namespace framework
