#pragma once

#include <QStyledItemDelegate>

namespace search {

// The check box of a selection column, centred in its cell: a left click anywhere in
// the cell or the space bar on the current cell toggles it. Cells that are not
// checkable are drawn as ordinary text.
class SelectionCheckDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

} // namespace search
