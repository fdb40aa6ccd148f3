#pragma once

#include "Entry.h"
#include "LibraryApplication.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// The plug-in loaded in-process on a host connection of the test's own.
class LibraryFixture : public ::testing::Test
{
protected:
    static QString conninfo()
    {
        static const QString info = testsupport::freshDatabase(QStringLiteral("library_tests"));
        return info;
    }

    void SetUp() override
    {
        host = std::make_unique<testsupport::Connection>(conninfo());
        host->exec(QStringLiteral("delete from tarvo.tarvo_session"));
        plugin::LibraryApplication::load();
        ASSERT_NE(DataModule_Library, nullptr);
    }

    void TearDown() override
    {
        plugin::libExit();
        plugin::LibraryApplication::unload();
        library::setExceptionHandler({});
        host.reset();
    }

    void writeRow(const QString &name, const QString &value, int order)
    {
        host->exec(QStringLiteral("insert into tarvo.tarvo_session (name, c_value, n_value) values ('%1', %2, %3)")
                       .arg(name, value.isNull() ? QStringLiteral("null") : u'\'' + value + u'\'')
                       .arg(order));
    }

    void sync()
    {
        const char *failure = plugin::dbSync(host->get());
        ASSERT_EQ(failure, nullptr) << failure;
    }

    std::unique_ptr<testsupport::Connection> host;
};
