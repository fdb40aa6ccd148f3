/*
 * Paints a one-line strip under a table view: a pale band holding a white boxed cell that lines up
 * with one chosen column and shows a text. It repaints when the view's header sections resize or
 * move or the view scrolls sideways, so the box keeps tracking the column. setText stores the text
 * and repaints.
 */
#include "framework/errors/InconsistFooter.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace framework {

InconsistFooter::InconsistFooter(QTableView *view, int column, QWidget *parent)
    : QWidget(parent), m_view(view), m_column(column)
{
    // One text line plus 8 pixels, which leaves the 3-pixel inset that the cell rectangle keeps
    // above and below.
    setFixedHeight(fontMetrics().height() + 8);
    QHeaderView *header = view->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void InconsistFooter::setText(const QString &text)
{
    m_text = text;
    update();
}

void InconsistFooter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor face(0xdd, 0xe7, 0xf5);
    p.fillRect(rect(), face);
    p.setPen(QColor(0x9e, 0xb6, 0xd8));
    p.drawLine(0, 0, width() - 1, 0);
    QHeaderView *header = m_view->horizontalHeader();
    // Cells are measured in the view's viewport; the footer starts where the view does.
    const int offset = m_view->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    // sectionViewportPosition already subtracts the horizontal scroll, so a column scrolled off to
    // the left gets a negative left and is clipped.
    const int left = offset + header->sectionViewportPosition(m_column);
    // The box sits 2 pixels inside the column on each side, so a 76-pixel column gets a 72-pixel
    // box.
    const QRect cell(left + 2, 3, header->sectionSize(m_column) - 4, height() - 6);
    p.setPen(QColor(0x9e, 0xb6, 0xd8));
    p.setBrush(Qt::white);
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

} // namespace framework
