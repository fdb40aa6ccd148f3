#pragma once

class QBoxLayout;
class QWidget;

namespace framework {

class FormToolbar;

// The top of every window of the library: the white panel Panel_ToolBar (37 pixels),
// its 5-pixel top margin Panel_TopToolBar, the toolbar ToolBar1 and the bottom line
// Bevel_Panel. All are children of the form, owned by it.
struct ToolbarFrame
{
    QWidget *Panel_ToolBar = nullptr;
    QWidget *Panel_TopToolBar = nullptr;
    FormToolbar *ToolBar1 = nullptr;
    QWidget *Bevel_Panel = nullptr;
};

ToolbarFrame buildToolbarFrame(QWidget *form);

// The same top for a window laid out by a box layout (the search dialogs): the white
// panel, its top margin, a toolbar named toolbarName and the bottom line, added to
// column. Returns the toolbar, whose buttons the caller places.
QWidget *addToolbarPanel(QBoxLayout *column, QWidget *form, const char *toolbarName);

} // namespace framework
