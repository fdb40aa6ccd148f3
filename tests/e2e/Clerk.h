#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>


namespace e2e {

// Drives the plug-in's windows from the host side as a clerk does: each step waits for
// what it needs to appear (a window shown, a list filled), then acts with keys and
// clicks. Steps run from a timer, so they go on inside the plug-in's modal loops.
class Clerk : public QObject
{
public:
    explicit Clerk(QObject *parent = nullptr);

    // Waits until ready() holds (at most timeoutMs), then runs act().
    void step(const QString &what, std::function<bool()> ready, std::function<void()> act, int timeoutMs = 10000);
    // A check that does not wait; recorded as passed or failed.
    void check(const QString &what, bool passed, const QString &detail = {});
    void start();
    bool finished() const { return m_steps.empty(); }

    QStringList failures() const { return m_failures; }
    int passed() const { return m_passed; }

    // The visible top-level window of that object name, or null.
    static QWidget *window(const QString &name);
    template <typename T>
    static T *child(QWidget *window, const QString &name)
    {
        return window ? window->findChild<T *>(name) : nullptr;
    }

private:
    struct Step
    {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
        int timeoutMs;
    };
    void tick();
    void abandon();

    std::deque<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_waiting;
    QStringList m_failures;
    int m_passed = 0;
    bool m_actionQueued = false;
};

} // namespace e2e
