/*
 * Builds the white strip at the top of a form: an outer panel holding a top-margin panel, the
 * toolbar, and a two-line bevel at its bottom edge. buildToolbarFrame places these pieces by form
 * alignment and returns all four widgets. addToolbarPanel stacks the same pieces in a vertical
 * layout with no margins, adds it to the caller's column and returns only the toolbar. Both paths
 * give the panels and the bevel the same object names, so code that finds them by name works on
 * either.
 */
#include "framework/kit/ToolbarFrame.h"

#include "framework/kit/FormAlign.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/FormToolbar.h"

#include <QBoxLayout>
#include <QPainter>
#include <QWidget>

namespace framework {

namespace {

// The bevel's bottom-line shape: a shadow line over a highlight line at its lower edge.
class BottomLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QColor(0x80, 0x80, 0x80));
        // The grey line sits one pixel above the white one, so the pair reads as an etched edge at
        // the bottom whatever the widget's height.
        p.drawLine(0, height() - 2, width() - 1, height() - 2);
        p.setPen(Qt::white);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

QWidget *panel(QWidget *parent, const char *name, int height)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setFixedHeight(height);
    style::setBackground(w, Qt::white);
    return w;
}

QWidget *bottomLine(QWidget *parent)
{
    auto *line = new BottomLine(parent);
    line->setObjectName(QStringLiteral("Bevel_Panel"));
    line->setFixedHeight(style::kBottomLineHeight);
    return line;
}

} // namespace

ToolbarFrame buildToolbarFrame(QWidget *form)
{
    ToolbarFrame frame;
    frame.Panel_ToolBar = panel(form, "Panel_ToolBar", style::kToolbarPanelHeight);
    setFormAlign(frame.Panel_ToolBar, FormAlign::Top);
    frame.Panel_TopToolBar = panel(frame.Panel_ToolBar, "Panel_TopToolBar", style::kToolbarTopMargin);
    setFormAlign(frame.Panel_TopToolBar, FormAlign::Top);
    frame.ToolBar1 = new FormToolbar(frame.Panel_ToolBar);
    setFormAlign(frame.ToolBar1, FormAlign::Top);
    frame.Bevel_Panel = bottomLine(frame.Panel_ToolBar);
    setFormAlign(frame.Bevel_Panel, FormAlign::Bottom);
    return frame;
}

QWidget *addToolbarPanel(QBoxLayout *column, QWidget *form, const char *toolbarName)
{
    QWidget *toolPanel = panel(form, "Panel_ToolBar", style::kToolbarPanelHeight);
    auto *rows = new QVBoxLayout(toolPanel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(panel(toolPanel, "Panel_TopToolBar", style::kToolbarTopMargin));
    auto *toolBar = new QWidget(toolPanel);
    toolBar->setObjectName(QString::fromLatin1(toolbarName));
    style::setBackground(toolBar, Qt::white);
    // Stretch 1 gives the toolbar all the height left over after the fixed-height margin panel and
    // bottom line.
    rows->addWidget(toolBar, 1);
    rows->addWidget(bottomLine(toolPanel));
    column->addWidget(toolPanel);
    return toolBar;
}

} // namespace framework
