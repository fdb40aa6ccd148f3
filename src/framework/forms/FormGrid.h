#pragma once

#include <QTableView>

namespace framework {

// The library's data grid: a read-only table over a query. Forms treat it as the
// standard data grid of the Enter rule (Enter moves to the next column). Clicking a
// column title emits titleClicked, which consultation windows bind to their sort.
class FormGrid : public QTableView
{
    Q_OBJECT
public:
    explicit FormGrid(QWidget *parent = nullptr);

    // Moves the current cell one column to the right; from the last column to the first.
    void selectNextColumn();

signals:
    void titleClicked(int column);
};

} // namespace framework
