#pragma once

#include "library/ExceptionRouting.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

#include <span>

namespace framework {

// A context-menu item bound to a handler of Form; a null handler is a separator.
template <typename Form>
struct MenuItem
{
    const char *name;
    const char *caption;
    Qt::Key key;
    void (Form::*handler)();
};

// A context menu of form made from its table. The keys are shown beside the captions
// only: whoever shows the menu looks them up (search::ContextMenuKeys, for one).
template <typename Form>
QMenu *buildMenu(Form *form, const char *name, std::span<const MenuItem<Form>> items)
{
    auto *menu = new QMenu(form);
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuItem<Form> &item : items) {
        if (item.handler == nullptr) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(item.key));
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, form,
                         library::guarded([form, h = item.handler] { (form->*h)(); }));
    }
    return menu;
}

} // namespace framework
