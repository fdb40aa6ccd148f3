#pragma once

#include <QString>
#include <QWidget>

#include <span>

namespace framework {

// What a placement row makes.
enum class ControlKind {
    Child,      // a control the form made itself, found by its name
    Panel,      // a plain container
    Label,      // caption
    RightLabel, // caption ending at the box's right edge, growing to the left when wider
    Edit,       // single-line edit
    Combo,      // drop-down list
    CheckBox,   // caption, checked
    Radio,      // caption, hint, checked
    FlatButton, // speed button: caption (under its glyph), hint, navy bold, never focused
    IconButton, // a small button showing only the glyph its form gives it
    Divider,    // the gap between groups of toolbar buttons
    Separator,  // an etched vertical line
};

// One control of a window as its layout declares it: positions and sizes in pixels
// inside its container, as the form designer gave them; a width of 0 keeps the control's
// own size (a label: as wide as its caption). tabOrder 1, 2, ... chains the
// controls Tab walks through; 0 leaves the control out of the chain.
struct Placement
{
    const char *name;
    ControlKind kind;
    int x, y, width, height;
    const char *caption = nullptr;
    int tabOrder = 0;
    const char *hint = nullptr;
    bool checked = false;
    bool enabled = true;
};

// Makes each control of table in container (Child rows are found by name, and skipped
// when there is none), puts it where its row says and chains the tab order.
void place(QWidget *container, std::span<const Placement> table);

// A control of type T made in parent and named name, for what a box layout arranges.
template <typename T>
T *make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The control named name among container's descendants, or null.
template <typename T>
T *control(const QWidget *container, const char *name)
{
    return container->findChild<T *>(QString::fromLatin1(name));
}

} // namespace framework
