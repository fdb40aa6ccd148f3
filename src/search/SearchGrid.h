#pragma once

#include <QTableView>

namespace search {

// The read-only grid of the search dialogs: titles that can be clicked, a row indicator,
// column and row lines, Tab moving between cells, one current cell.
class SearchGrid : public QTableView
{
    Q_OBJECT
public:
    explicit SearchGrid(QWidget *parent = nullptr);

    // Widths from the titles and the first sampleRows rows read: the rest of the result
    // is never measured. Pixels, clamped to [minimum, maximum].
    void fitColumnsToSample(int sampleRows = 50, int minimum = 40, int maximum = 320);

    // The first visible column of row 0 becomes current, when there are rows.
    void goToFirstRow();
    // The current row; 0 when rows exist but none was made current; -1 with no rows.
    int currentRow() const;

signals:
    void dataDoubleClicked(); // anywhere below the titles
    void titleClicked(int column);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &) override {} // typing finds nothing, as in a data grid
};

} // namespace search
