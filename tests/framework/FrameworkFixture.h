#pragma once

#include "Entry.h"
#include "LibraryApplication.h"
#include "framework/errors/U_Erro.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "support/PluginSession.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fwtest {

// Acts on the next modal window to open, from inside its modal loop; the action must
// close it. ran() tells whether one opened.
class ModalWatcher
{
public:
    explicit ModalWatcher(std::function<void(QWidget *)> action) : m_action(std::move(action))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            m_timer.stop();
            ++m_count;
            // Keys and shortcuts go to the active window only.
            modal->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            m_action(modal);
            // A window the action failed to close fails the test instead of hanging it.
            QTimer::singleShot(3000, modal, [window = QPointer<QWidget>(modal)] {
                if (!window || !window->isVisible() || QApplication::activeModalWidget() != window)
                    return;
                ADD_FAILURE() << "modal window still open: " << window->objectName().toStdString();
                if (auto *dialog = qobject_cast<QDialog *>(window.data()))
                    dialog->reject();
                else
                    window->close();
            });
        });
        m_timer.start();
    }

    bool ran() const { return m_count > 0; }
    // Watches for one more window.
    void rearm(std::function<void(QWidget *)> action)
    {
        m_action = std::move(action);
        m_timer.start();
    }

private:
    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
    int m_count = 0;
};

// The plug-in loaded in-process on a host connection of the test's own, synchronised,
// with the error window as the application's exception handler.
class FrameworkFixture : public testsupport::PluginSession
{
protected:
    explicit FrameworkFixture(QString database = QStringLiteral("framework_tests")) : PluginSession(std::move(database)) {}

    void SetUp() override
    {
        PluginSession::SetUp();
        library::setExceptionHandler(&TF_Erro::TranslateException);
    }

    void setLanguage(int language) { DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language); }
};

} // namespace fwtest
