/*
 * Carries out the Enter rule for forms with key preview. A carriage return in a grid's cell editor
 * moves the grid's column, and in a text edit it stays a line break. Anywhere else the key is
 * cleared and focus moves along the form's focus chain to the next control that takes Tab focus.
 */
#include "framework/kit/FormKeys.h"

#include "framework/forms/FormGrid.h"

#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace framework {

namespace {

// Walks up from control and stops before form, so a grid outside the form is never found; a null
// control gives null.
FormGrid *gridOf(QWidget *control, QWidget *form)
{
    // A cell editor belongs to its grid.
    for (QWidget *w = control; w && w != form; w = w->parentWidget())
        if (auto *grid = qobject_cast<FormGrid *>(w))
            return grid;
    return nullptr;
}

bool isMemo(QWidget *control)
{
    return qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QTextEdit *>(control);
}

bool takesTabFocus(QWidget *w, QWidget *form)
{
    // isVisibleTo(form) lets a control count while the form itself is not yet shown.
    return w != form && w->window() == form && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
        && w->isVisibleTo(form) && !w->focusProxy();
}

} // namespace

bool focusNextControl(QWidget *form)
{
    QWidget *start = form->focusWidget() ? form->focusWidget() : form;
    // The walk ends when it comes back round to start, so a chain with no candidate returns false
    // instead of looping.
    for (QWidget *w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (takesTabFocus(w, form)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void applyEnterRule(QWidget *form, QChar &key)
{
    if (key != QChar(u'\r'))
        return;
    QWidget *active = form->focusWidget();
    if (FormGrid *grid = gridOf(active, form)) {
        grid->selectNextColumn();
        return;
    }
    if (active && isMemo(active))
        return;
    key = QChar();
    focusNextControl(form);
}

} // namespace framework
