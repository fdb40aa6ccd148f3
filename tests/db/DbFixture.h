/*
 * Gives each database test a fresh, unconnected db::Database whose parameters are the
 * space-separated words of one connection string, created once per program and shared by all
 * tests.
 */
#pragma once

#include "db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// One database for the whole program, cloned from the ERP template.
class DbFixture : public ::testing::Test
{
protected:
    static QString conninfo()
    {
        // A function-local static is initialised only on the first call, so the database is
        // created once however many tests ask for it.
        static const QString info = testsupport::freshDatabase(QStringLiteral("db_tests"));
        return info;
    }

    static QStringList paramsFor(const QString &conninfo)
    {
        QStringList lines;
        for (const QString &part : conninfo.split(u' ', Qt::SkipEmptyParts))
            lines.append(part);
        return lines;
    }

    void SetUp() override
    {
        database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        database->setParams(paramsFor(conninfo()));
    }

    std::unique_ptr<db::Database> database;
};
