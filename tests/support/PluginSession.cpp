/*
 * Test fixture that runs each test with the plugin library loaded against a cloned database. SetUp
 * opens a host connection, empties tarvo.tarvo_session, loads the library, syncs if asked, and
 * then routes library exceptions into errors. TearDown undoes these steps. conninfoFor clones each
 * database name once per process, so tests naming the same database share one clone.
 */
#include "support/PluginSession.h"

#include "Entry.h"
#include "LibraryApplication.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"

#include <QHash>

namespace testsupport {

namespace {

// One clone per database name and program run.
QString conninfoFor(const QString &database)
{
    static QHash<QString, QString> cloned;
    auto it = cloned.find(database);
    if (it == cloned.end())
        it = cloned.insert(database, freshDatabase(database));
    return *it;
}

} // namespace

PluginSession::PluginSession(QString database, Sync sync) : m_database(std::move(database)), m_sync(sync) {}

PluginSession::~PluginSession() = default;

void PluginSession::SetUp()
{
    host = std::make_unique<Connection>(conninfo());
    host->exec(QStringLiteral("delete from tarvo.tarvo_session"));
    plugin::LibraryApplication::load();
    // The library's data module must exist once loading has finished.
    ASSERT_NE(DataModule_Library, nullptr);
    if (m_sync == SyncOnSetUp)
        sync();
    // The handler is installed last, so exceptions raised during the earlier steps are not
    // collected into errors.
    collectErrors();
}

void PluginSession::collectErrors()
{
    library::setExceptionHandler([this](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            errors.append(QString::fromUtf8(e.what()));
        } catch (...) {
            errors.append(QStringLiteral("unknown exception"));
        }
    });
}

void PluginSession::TearDown()
{
    plugin::libExit();
    plugin::LibraryApplication::unload();
    // Clears the handler, so later library calls can no longer reach this fixture's errors.
    library::setExceptionHandler({});
    host.reset();
}

QString PluginSession::conninfo() const { return conninfoFor(m_database); }

void PluginSession::sync()
{
    const char *failure = plugin::dbSync(host->get());
    // dbSync returns null on success and a failure message otherwise.
    ASSERT_EQ(failure, nullptr) << failure;
}

} // namespace testsupport
