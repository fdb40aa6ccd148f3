#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMenu;
class QWidget;

namespace search {

// Shortcuts of context menus, looked up the way the ERP's toolkit did: the focused
// control's menu first, then each parent's, the form's last. A key taken by an enabled
// item runs the item and never reaches the control. Menus also open on right click.
//
// Keys are watched on the form's focusable controls (watch(), once the form is built);
// an event filter installed on a control before watch() runs after this one, so it
// sees only the keys no menu took.
class ContextMenuKeys : public QObject
{
    Q_OBJECT
public:
    explicit ContextMenuKeys(QWidget *form);

    void setMenu(QWidget *widget, QMenu *menu); // menu not owned
    void watch();

    // Runs the item whose shortcut is the key, searching from widget outward; returns
    // whether an item took it.
    bool dispatch(QWidget *widget, const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    QHash<QWidget *, QPointer<QMenu>> m_menus;
};

} // namespace search
