#include "Clerk.h"

#include <QApplication>
#include <QDialog>
#include <QTextStream>
#include <QWidget>

namespace e2e {

namespace {
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}
} // namespace

Clerk::Clerk(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
}

void Clerk::step(const QString &what, std::function<bool()> ready, std::function<void()> act, int timeoutMs)
{
    m_steps.push_back({what, std::move(ready), std::move(act), timeoutMs});
}

void Clerk::check(const QString &what, bool passed, const QString &detail)
{
    if (passed) {
        ++m_passed;
        out() << "ok   " << what << Qt::endl;
    } else {
        m_failures.append(what + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail));
        out() << "FAIL " << m_failures.last() << Qt::endl;
    }
}

void Clerk::start()
{
    m_waiting.start();
    m_timer.start();
}

QWidget *Clerk::window(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

void Clerk::tick()
{
    if (m_actionQueued)
        return;
    if (m_steps.empty()) {
        m_timer.stop();
        return;
    }
    Step &s = m_steps.front();
    bool ready = false;
    try {
        ready = s.ready();
    } catch (...) {
    }
    if (!ready) {
        if (m_waiting.elapsed() > s.timeoutMs) {
            QString shown;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown += w->objectName() + u' ';
            check(s.what, false, QStringLiteral("not ready after %1 ms (windows shown: %2)").arg(s.timeoutMs).arg(shown));
            abandon();
        }
        return;
    }
    // The action may open a modal window whose loop runs the next steps.
    Step current = std::move(s);
    m_steps.pop_front();
    m_waiting.start();
    // Stopped before the last action: the application object may go once it returns.
    if (m_steps.empty())
        m_timer.stop();
    // Run from the event loop, not from the timer's own callback: Qt does not fire a
    // timer again while its callback runs, and the action may open a modal window.
    m_actionQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this, act = std::move(current.act)] {
            m_actionQueued = false;
            act();
        },
        Qt::QueuedConnection);
}

void Clerk::abandon()
{
    m_steps.clear();
    // Closes whatever is still open so that the host's call returns and it can report.
    step(QStringLiteral("closing what is left open"), [] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
            return false;
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        return true;
    }, [] {}, 60000);
}

} // namespace e2e
