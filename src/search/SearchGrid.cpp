/*
 * Turns a QTableView into a read-only grid where one cell is current, with bold clickable titles
 * whose clicks are forwarded as titleClicked. Helpers size columns from a sample of rows, move to
 * the first visible cell and report the current row. Left double-clicks are re-emitted as
 * dataDoubleClicked. Rows have a fixed height, and the indicator column is not clickable.
 */
#include "search/SearchGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace search {

SearchGrid::SearchGrid(QWidget *parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView *titles = horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(false);
    QFont bold = titles->font();
    bold.setBold(true);
    titles->setFont(bold);
    // The view itself does nothing on a title click. It only forwards the column to whoever
    // connects.
    connect(titles, &QHeaderView::sectionClicked, this, &SearchGrid::titleClicked);

    // Fixed row heights: the view never asks the model to measure rows.
    QHeaderView *indicator = verticalHeader();
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one text line plus 4 pixels.
    indicator->setDefaultSectionSize(fontMetrics().height() + 4);
    indicator->setMinimumWidth(12);
    indicator->setSectionsClickable(false);
}

void SearchGrid::fitColumnsToSample(int sampleRows, int minimum, int maximum)
{
    QAbstractItemModel *m = model();
    if (!m)
        return;
    // Only the rows the model already reports are measured, at most sampleRows of them.
    const int rows = std::min(m->rowCount(), sampleRows);
    const QFontMetrics cells = fontMetrics();
    const QFontMetrics titles(horizontalHeader()->font());
    constexpr int padding = 12;
    for (int c = 0; c < m->columnCount(); ++c) {
        // For example, a title 60 pixels wide with cells up to 400 pixels gives 412 with padding,
        // clamped to the maximum of 320.
        int width = titles.horizontalAdvance(m->headerData(c, Qt::Horizontal).toString()) + padding;
        for (int r = 0; r < rows; ++r)
            width = std::max(width, cells.horizontalAdvance(m->index(r, c).data().toString()) + padding);
        setColumnWidth(c, std::clamp(width, minimum, maximum));
    }
}

void SearchGrid::goToFirstRow()
{
    QAbstractItemModel *m = model();
    if (!m || m->rowCount() == 0)
        return;
    for (int c = 0; c < m->columnCount(); ++c) {
        // Hidden columns are skipped, so the current cell is one the user can see. If every column
        // is hidden, nothing changes.
        if (!isColumnHidden(c)) {
            setCurrentIndex(m->index(0, c));
            scrollToTop();
            return;
        }
    }
}

int SearchGrid::currentRow() const
{
    if (!model() || model()->rowCount() == 0)
        return -1;
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : 0;
}

void SearchGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class handles the click before the signal is emitted.
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit dataDoubleClicked();
}

} // namespace search
