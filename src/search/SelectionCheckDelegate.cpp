/*
 * Draws and toggles a check box centred in checkable cells, and hands every other cell to the
 * standard delegate. paint removes the cell's text and the style's own indicator, draws the
 * background and selection, then draws one indicator from the check state. editorEvent turns a
 * qualifying click or key into a setData of the opposite state. Both methods use the same test, so
 * each cell is handled either wholly here or wholly by the base class.
 */
#include "search/SelectionCheckDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace search {

namespace {

// A cell qualifies only when it has the checkable and enabled flags and a valid check-state value.
// A flagged cell whose model returns no check state is drawn as plain text.
bool checkable(const QModelIndex &index)
{
    return (index.flags() & Qt::ItemIsUserCheckable) && (index.flags() & Qt::ItemIsEnabled)
           && index.data(Qt::CheckStateRole).isValid();
}

} // namespace

void SelectionCheckDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!checkable(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const bool checked = cell.checkState == Qt::Checked;

    // The cell's background and selection, without the indicator the style would put left.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    // Cleared so the cell's display value is not painted under the box.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionViewItem box = cell;
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &cell, widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &cell, widget));
    // Aligned in option.rect, the whole cell, so the box sits in its middle whatever the column
    // width.
    box.rect = QStyle::alignedRect(cell.direction, Qt::AlignCenter, size, option.rect);
    box.state &= ~(QStyle::State_HasFocus | QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    box.state |= checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool SelectionCheckDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!checkable(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        // Presses move the current row; double clicks are the grid's.
        return false;
    }
    // Anything but Checked, partial included, becomes Checked. The model's own answer is returned,
    // so a refused setData leaves the event unhandled.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

} // namespace search
