/*
 * A gap between toolbar groups that is as tall as a button and painted as a two-pixel etched line,
 * grey then white.
 */
#include "framework/kit/ToolbarDivider.h"

#include "framework/kit/FormStyle.h"

#include <QPainter>

namespace framework {

ToolbarDivider::ToolbarDivider(int width, QWidget *parent) : QWidget(parent)
{
    setFixedSize(width, style::kButtonHeight);
}

void ToolbarDivider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // For example, a width of 8 puts the grey line at x 3 and the white one at x 4, just left of
    // centre.
    const int x = width() / 2 - 1;
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawLine(x, 3, x, height() - 4);
    p.setPen(Qt::white);
    p.drawLine(x + 1, 3, x + 1, height() - 4);
}

} // namespace framework
