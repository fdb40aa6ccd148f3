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

#include <cstring>
#include <exception>
#include <stdexcept>
#include <memory>

namespace {

// The message of the latest failed export, handed to the host: plain storage, so that
// it needs neither initialisation nor destruction when the library loads and unloads.
char g_lastFailure[1024];

const char *failure(const char *message) noexcept
{
    if (!message || !*message)
        message = "unknown failure";
    std::strncpy(g_lastFailure, message, sizeof g_lastFailure - 1);
    g_lastFailure[sizeof g_lastFailure - 1] = '\0';
    return g_lastFailure;
}

// No exception crosses into the host: a failure becomes the call's message.
template <typename F>
const char *boundary(F &&work) noexcept
{
    try {
        work();
        return nullptr;
    } catch (const std::exception &e) {
        return failure(e.what());
    } catch (...) {
        return failure(nullptr);
    }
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
        // Without the host's session the library would work in one of its own.
        if (!host_connection)
            throw std::invalid_argument("DBSync needs the host's database connection (PGconn*), got NULL");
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

const char *openReport(bool modal, const QDateTime &desktopNow)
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
        if (TF_VUzuzeRuv::clockTooFarOff(GetDataHoraServidor(), desktopNow)) {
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
        if (auto *app = plugin::LibraryApplication::instance()) {
            // Report windows still open would act on freed objects.
            app->closeWindows();
            app->releaseProcessObjects();
        }
    });
}

} // namespace plugin

