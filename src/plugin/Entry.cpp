#include "Entry.h"

#include "LibraryApplication.h"

#include "framework/kit/FormFactory.h"
#include "framework/kit/TranslatorDialogs.h"
#include "framework/errors/U_Erro.h"
#include "library/ExceptionRouting.h"
#include "library/GlobalRoutines.h"
#include "library/U_Datamodule_Library.h"
#include "reports/U_VUzuzeRuv.h"

#include <QByteArray>
#include <QMessageBox>

#include <exception>
#include <memory>

namespace {

// The message of the latest failed export, handed to the host.
QByteArray g_lastFailure;

// No exception crosses into the host: a failure becomes the call's message.
template <typename F>
const char *boundary(F &&work) noexcept
{
    try {
        work();
        return nullptr;
    } catch (const std::exception &e) {
        g_lastFailure = QByteArray(e.what());
    } catch (...) {
        g_lastFailure = QByteArrayLiteral("unknown failure");
    }
    if (g_lastFailure.isEmpty())
        g_lastFailure = QByteArrayLiteral("unknown failure");
    return g_lastFailure.constData();
}

struct NotLoaded : std::runtime_error
{
    NotLoaded() : std::runtime_error("the library is not initialised (LibExit was already called)") {}
};

TDataModule_Library &dataModule()
{
    if (!DataModule_Library)
        throw NotLoaded();
    return *DataModule_Library;
}

} // namespace

namespace plugin {

const char *dbSync(void *host_connection)
{
    return boundary([&] {
        TDataModule_Library &module = dataModule();
        plugin::LibraryApplication::instance()->ensureMainWindow();
        library::setExceptionHandler(&TF_Erro::TranslateException);
        db::Database &database = module.Database1;
        auto *handle = static_cast<pg_conn *>(host_connection);
        database.close();
        database.attachHandle(handle);
        const QStringList lines = LeParametrosSessao().split(u'\n', Qt::SkipEmptyParts);
        database.attachHandle(nullptr);
        database.setParams(lines);
        database.attachHandle(handle);

        bool ok = false;
        int language = database.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
        module.siLangDispatcher_Main.setActiveLanguage(ok ? language : 1);
    });
}

const char *openReport(bool modal)
{
    return boundary([&] {
        TDataModule_Library &module = dataModule();
        QWidget *owner = plugin::LibraryApplication::instance()->ensureMainWindow();
        auto *window = framework::createForm<TF_VUzuzeRuv>(owner);
        F_VUzuzeRuv = window;
        if (!modal) {
            // Hidden when closed; freed with the application object at unload.
            window->show();
            return;
        }
        std::unique_ptr<TF_VUzuzeRuv, framework::FormReleaser<TF_VUzuzeRuv>> freed(window);
        if (TF_VUzuzeRuv::clockTooFarOff(GetDataHoraServidor(), QDateTime::currentDateTime())) {
            const int language = module.siLangDispatcher_Main.activeLanguage();
            QMessageBox::warning(owner, framework::dialogText(framework::DialogText::WarningTitle, language),
                                 QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            return;
        }
        window->showModal();
    });
}

const char *libExit()
{
    return boundary([] {
        if (auto *app = plugin::LibraryApplication::instance())
            app->releaseProcessObjects();
    });
}

} // namespace plugin

