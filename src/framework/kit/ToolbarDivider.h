#pragma once

#include <QWidget>

namespace framework {

// The gap between groups of toolbar buttons, with an etched line in its middle.
class ToolbarDivider : public QWidget
{
    Q_OBJECT
public:
    explicit ToolbarDivider(int width, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace framework
