#pragma once

#include "Entry.h"
#include "LibraryApplication.h"
#include "db/Query.h"
#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/errors/U_Erro.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "support/PluginSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace exporttest {

struct Shown
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Answers the modal windows the code under test opens, from inside their loops: message
// boxes are recorded and answered from a queue of buttons (OK when it runs dry); any
// other modal window goes to otherModal, which must close it.
class ModalAnswerer
{
public:
    ModalAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    std::deque<QMessageBox::StandardButton> answers;
    std::vector<Shown> shown;
    std::function<void(QWidget *)> otherModal;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown.push_back({box->icon(), box->windowTitle(), box->text(), box->standardButtons()});
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            if (QAbstractButton *b = box->button(answer))
                b->click();
            else
                box->reject();
        } else if (otherModal) {
            otherModal(modal);
        }
    }

    QTimer m_timer;
};

// The plug-in loaded in-process on a host connection of the test's own, a report form
// to export from and a scratch folder.
class ExportFixture : public testsupport::PluginSession
{
protected:
    ExportFixture() : PluginSession(QStringLiteral("export_tests")) {}

    void SetUp() override
    {
        PluginSession::SetUp();
        library::setExceptionHandler([this](std::exception_ptr e) {
            ++handled;
            try {
                std::rethrow_exception(e);
            } catch (const std::exception &x) {
                lastError = QString::fromUtf8(x.what());
            } catch (...) {
                lastError.clear();
            }
        });
        ASSERT_TRUE(dir.isValid());
        form.reset(framework::createForm<TF_Print_Form5>());
        answerer = std::make_unique<ModalAnswerer>();
    }

    void TearDown() override
    {
        answerer.reset();
        form.reset();
        PluginSession::TearDown();
    }

    std::unique_ptr<db::Query> query(const QString &sql)
    {
        auto q = std::make_unique<db::Query>(DataModule_Library->Database1);
        q->setSql(sql);
        q->open();
        return q;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Files of the scratch folder, hidden ones (temporary files) included.
    QStringList files() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<TF_Print_Form5, framework::FormReleaser<TF_Print_Form5>> form;
    std::unique_ptr<ModalAnswerer> answerer;
    QTemporaryDir dir;
    int handled = 0;
    QString lastError; // of the last exception handled
};

} // namespace exporttest
