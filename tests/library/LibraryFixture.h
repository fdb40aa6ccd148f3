#pragma once

#include "Entry.h"
#include "LibraryApplication.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "support/PluginSession.h"

// The plug-in loaded in-process on a host connection of the test's own; the tests
// synchronise when their parameter rows are written.
class LibraryFixture : public testsupport::PluginSession
{
protected:
    LibraryFixture() : PluginSession(QStringLiteral("library_tests"), SyncLater) {}

    void writeRow(const QString &name, const QString &value, int order)
    {
        host->exec(QStringLiteral("insert into tarvo.tarvo_session (name, c_value, n_value) values ('%1', %2, %3)")
                       .arg(name, value.isNull() ? QStringLiteral("null") : u'\'' + value + u'\'')
                       .arg(order));
    }
};
