#pragma once

#include "framework/kit/Glyphs.h"

#include <QWidget>

class QHBoxLayout;

namespace framework {

enum class ToolItemKind { Button, Divider, Margin };

// One toolbar item as a layout declares it. left is the design position in pixels: it
// orders the items; at run time hidden items take no room, as on the original toolbars.
struct ToolItemSpec
{
    const char *name; // objectName
    ToolItemKind kind;
    int left;
    int width;
    const char *caption = "";
    const char *hint = "";
    Glyph glyph = Glyph::None;
    bool visible = true;
};

// ToolBar1: white, 30 pixels high, its items in a row.
class FormToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit FormToolbar(QWidget *parent = nullptr);

    // Creates the item (a ToolbarButton for buttons), owned by the toolbar.
    QWidget *add(const ToolItemSpec &spec);
    // Places a widget of the caller's among the items by its design position.
    void insert(QWidget *item, int left);

private:
    QHBoxLayout *m_row;
};

} // namespace framework
