#include "search/ContextMenuKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace search {

namespace {

// The keypad's Enter is the same key as Return for a shortcut.
QKeySequence keyOf(const QKeyEvent &event)
{
    int key = event.key();
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

} // namespace

ContextMenuKeys::ContextMenuKeys(QWidget *form) : QObject(form), m_form(form) {}

void ContextMenuKeys::setMenu(QWidget *widget, QMenu *menu)
{
    m_menus.insert(widget, menu);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](const QPoint &at) {
        if (QMenu *m = m_menus.value(widget))
            m->popup(widget->mapToGlobal(at));
    });
}

void ContextMenuKeys::watch()
{
    // Only controls that take the focus: a key the control ignores travels on to its
    // parents, which must not look it up a second time.
    for (QWidget *w : m_form->findChildren<QWidget *>()) {
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QMenu *>(w))
            w->installEventFilter(this);
    }
}

bool ContextMenuKeys::dispatch(QWidget *widget, const QKeyEvent &event)
{
    const QKeySequence key = keyOf(event);
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (QMenu *menu = m_menus.value(w)) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled() && action->isVisible()
                    && action->shortcut() == key) {
                    action->trigger();
                    return true;
                }
            }
        }
        if (w == m_form)
            break;
    }
    return false;
}

bool ContextMenuKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return dispatch(static_cast<QWidget *>(watched), *static_cast<QKeyEvent *>(event));
    return false;
}

} // namespace search
