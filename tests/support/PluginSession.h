#pragma once

#include "support/TestDatabase.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// The plug-in loaded in-process as a host loads it, on a connection of the test's own
// to a database the test program clones once: the session's parameter rows cleared, the
// library loaded and, unless told otherwise, synchronised with the host's connection
// (DBSync). The messages of what reaches the application's exception handler are
// collected in errors (DBSync installs the error window as the handler: a later sync()
// wants collectErrors() again); a fixture that wants the error window installs its
// handler in its own SetUp. Everything is undone in TearDown, LibExit first.
class PluginSession : public ::testing::Test
{
protected:
    enum Sync { SyncOnSetUp, SyncLater };

    // database: the name of the program's own database, cloned from the ERP template.
    explicit PluginSession(QString database, Sync sync = SyncOnSetUp);
    ~PluginSession() override;

    void SetUp() override;
    void TearDown() override;

    // DBSync on the host connection; a failure message fails the test.
    void sync();
    // The application's exception handler collects the messages in errors.
    void collectErrors();
    // The libpq conninfo of the program's database.
    QString conninfo() const;

    std::unique_ptr<Connection> host;
    QStringList errors;

private:
    QString m_database;
    Sync m_sync;
};

} // namespace testsupport
