#include "framework/kit/FormKeyPreview.h"

#include "library/ExceptionRouting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace framework {

FormKeyPreview::FormKeyPreview(QWidget *form, KeyPress onKeyPress)
    : QObject(form), m_form(form), m_onKeyPress(std::move(onKeyPress))
{
    // Key events reach the focused control first and then bubble up to the form, so the
    // form can only look at them first from the application's filter.
    qApp->installEventFilter(this);
}

FormKeyPreview::~FormKeyPreview()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool FormKeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_resending || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_form)
        return false;
    // The same event visits the focused control's parents when it is ignored; only its
    // first delivery counts.
    QWidget *target = m_form->focusWidget() ? m_form->focusWidget() : m_form;
    if (widget != target)
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const QString text = keyEvent->text();
    if (text.isEmpty())
        return false;
    const QChar typed = text.front();
    QChar key = typed;
    bool failed = true;
    library::guarded([&] {
        m_onKeyPress(watched, key);
        failed = false;
    })();
    if (failed || key.isNull())
        return true; // swallowed, also when the handler failed
    if (key == typed)
        return false;
    // A changed character reaches the control in place of the typed one.
    QKeyEvent replacement(QEvent::KeyPress, key == QChar(u'\r') ? int(Qt::Key_Return) : int(Qt::Key_unknown),
                          keyEvent->modifiers(), QString(key));
    m_resending = true;
    QCoreApplication::sendEvent(watched, &replacement);
    m_resending = false;
    return true;
}

} // namespace framework
