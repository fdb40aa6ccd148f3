#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace testsupport {

// Runs `action` once on the first visible top-level widget of type T as soon as one
// appears (a modal dialog's own loop included), for as long as the returned watcher lives.
template <typename T>
[[nodiscard]] std::unique_ptr<QTimer> whenShown(std::function<void(T *)> action)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    QTimer *t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(w); found && found->isVisible()) {
                t->stop();
                action(found);
                return;
            }
        }
    });
    timer->start();
    return timer;
}

} // namespace testsupport
