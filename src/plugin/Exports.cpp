#include "exportdispatcher.h"

#include "LibraryApplication.h"

#include "library/ExceptionRouting.h"
#include "library/GlobalRoutines.h"
#include "library/U_Datamodule_Library.h"

#include <QByteArray>

#include <exception>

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

// Version facts a user can read with strings(1).
[[gnu::used]] const char kVersionInfo[] = "ExportDispatcher FileVersion=1.0.0.0 Patch=1";

} // namespace

extern "C" {

EDP_EXPORT const char *DBSync(int32_t, void *host_connection, int32_t)
{
    return boundary([&] {
        TDataModule_Library &module = dataModule();
        plugin::LibraryApplication::instance()->ensureMainWindow();
        // TF_Erro's Translate becomes the handler once the error window exists.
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

EDP_EXPORT const char *Ex_F_VUzuzeRuv(int32_t, bool)
{
    return boundary([] {
        dataModule();
        throw std::runtime_error("the export dispatcher report window is not part of this build yet");
    });
}

EDP_EXPORT const char *LibExit(void)
{
    return boundary([] {
        if (auto *app = plugin::LibraryApplication::instance())
            app->releaseProcessObjects();
    });
}

} // extern "C"

// The library's load and unload steps run when the host loads and unloads it.
[[gnu::constructor]] static void edpLoad()
{
    plugin::LibraryApplication::load();
}

[[gnu::destructor]] static void edpUnload()
{
    plugin::LibraryApplication::unload();
}
