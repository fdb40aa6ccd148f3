/*
 * A read-only table view that moves its current cell column by column and turns a click on a
 * column title into titleClicked with that column's number.
 */
#include "framework/forms/FormGrid.h"

#include <QHeaderView>

namespace framework {

FormGrid::FormGrid(QWidget *parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(17);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FormGrid::titleClicked);
}

void FormGrid::selectNextColumn()
{
    if (!model() || model()->columnCount() == 0)
        return;
    QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (model()->rowCount() == 0)
        return;
    const int columns = model()->columnCount();
    int column = current.isValid() ? current.column() + 1 : 0;
    // Hidden columns are skipped; at most one full turn.
    for (int step = 0; step < columns; ++step, ++column) {
        if (column >= columns)
            column = 0;
        if (!isColumnHidden(column))
            break;
    }
    // The modulo brings column back into range when every column is hidden and the loop runs out.
    setCurrentIndex(model()->index(row, column % columns));
}

} // namespace framework
