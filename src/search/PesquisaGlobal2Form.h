#pragma once

#include "library/ExceptionRouting.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QString>

#include <span>

class QComboBox;
class QToolButton;
class QWidget;

namespace db {
class Database;
}

// What the search dialogs other than the dispatcher's build their forms from: the
// toolbar look of the library, placements and menus as tables of data, the hourglass.
namespace search::form {

// A control's place inside its container (pixels).
struct Placement
{
    const char *name;
    int x, y, width, height;
};

// A flat toolbar or panel button.
struct ButtonDef
{
    const char *name;
    const char *caption;
    const char *hint;
    bool enabled;
};

struct RadioDef
{
    const char *name;
    const char *caption;
    const char *hint;
    bool checked;
};

// A context-menu item bound to a handler of Form; a null handler is a separator.
template <typename Form>
struct MenuItemDef
{
    const char *name;
    const char *caption;
    Qt::Key key;
    void (Form::*handler)();
};

template <typename T>
T *make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A plain panel, white when asked (toolbars).
QWidget *panel(QWidget *parent, const char *name, bool white = false);

// Moves each named child of container to its placement; names not found are skipped.
void place(QWidget *container, std::span<const Placement> table);

// "MS Sans Serif", 11 pixels: the forms' font.
void setFormFont(QWidget *form);

// The library's toolbar: a white panel 37 pixels high with a 5-pixel top margin, the
// toolbar itself (named toolbarName) and a bottom line. Buttons are flat, navy bold,
// never take the focus. Returns the toolbar; buttons are found by their names.
QWidget *addToolbar(QWidget *form, const char *toolbarName, std::span<const ButtonDef> buttons);

// Radio buttons in parent, each named, captioned, hinted and checked as declared.
void addRadios(QWidget *parent, std::span<const RadioDef> radios, const QFont *font = nullptr);

// A flat button with its caption under the glyph, as on the library's toolbars.
void styleFlatButton(QToolButton *button, const ButtonDef &def);

// Selects entry index, or nothing when index is outside the list.
void selectEntry(QComboBox *box, int index);

// The database behind the alias "Data_Base"; throws when the library is not loaded.
db::Database &dataBase();

template <typename Form>
QMenu *buildMenu(Form *form, const char *name, std::span<const MenuItemDef<Form>> items)
{
    auto *menu = new QMenu(form);
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuItemDef<Form> &item : items) {
        if (item.handler == nullptr) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(item.key));
        // Shown beside the caption; the keys themselves are looked up by ContextMenuKeys.
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, form,
                         library::guarded([form, h = item.handler] { (form->*h)(); }));
    }
    return menu;
}

// The hourglass for the length of a scope, also when it is left by an exception.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace search::form
