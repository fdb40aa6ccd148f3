/*
 * Tests db::Database against a live PostgreSQL server through the shared fixture. The cases cover
 * borrowing a libpq handle the test owns, the after-connect hook, the parameter list and the
 * connection string built from it, and errors when connecting fails or a query outlives its
 * database. testsupport::Connection opens an independent connection that a test hands over to the
 * database or uses to check results.
 */
#include "DbFixture.h"

#include "db/Error.h"
#include "db/Query.h"

#include <libpq-fe.h>

namespace {

class DatabaseTest : public DbFixture
{};

// An attached handle is borrowed: close() drops the queries but leaves the host connection open
// and usable, and the hook never runs because the library made no connection itself.
TEST_F(DatabaseTest, AttachingBorrowsTheHandleAndNeverClosesIt)
{
    testsupport::Connection host(conninfo());
    int afterConnect = 0;
    db::Database d(QStringLiteral("Data_Base"));
    d.setAfterConnect([&](db::Database &) { ++afterConnect; });
    d.attachHandle(host.get());
    EXPECT_TRUE(d.isAttached());
    db::Query q(d);
    q.setSql(QStringLiteral("select 1"));
    q.open();
    d.close();
    EXPECT_FALSE(d.isConnected());
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);
    EXPECT_EQ(afterConnect, 0);
    EXPECT_FALSE(q.isActive()); // closing the database closes its queries
    host.exec(QStringLiteral("select 1"));
}

// The connection is made lazily by the first query; the second open reuses it, so the hook counts
// exactly one.
TEST_F(DatabaseTest, OwnConnectionRunsTheAfterConnectHookOnce)
{
    int afterConnect = 0;
    database->setAfterConnect([&](db::Database &) { ++afterConnect; });
    EXPECT_FALSE(database->isConnected()); // nothing connects before the first query
    db::Query q(*database);
    q.setSql(QStringLiteral("select 1"));
    q.open();
    q.open();
    EXPECT_EQ(afterConnect, 1);
}

TEST_F(DatabaseTest, FailingAfterConnectFailsTheOpeningAndLeavesNoConnection)
{
    // The hook's failing statement makes the first open throw, and the connection made for it is
    // not kept.
    database->setAfterConnect([](db::Database &d) {
        db::Query q(d);
        q.setSql(QStringLiteral("call no_such_procedure()"));
        q.execSql();
    });
    db::Query q(*database);
    q.setSql(QStringLiteral("select 1"));
    EXPECT_THROW(q.open(), db::Error);
    EXPECT_FALSE(database->isConnected());
}

// Parameters cannot change while a handle is attached; attachHandle(nullptr) detaches. Afterwards
// the empty entry is dropped, and paramValue finds LANGUAGE by its lower-case key.
TEST_F(DatabaseTest, ParameterListIsRefusedWhileConnected)
{
    testsupport::Connection host(conninfo());
    database->attachHandle(host.get());
    try {
        database->setParams({QStringLiteral("LANGUAGE=2")});
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot perform this operation on an open database"));
    }
    database->attachHandle(nullptr);
    database->setParams({QStringLiteral("LANGUAGE=2"), QString()});
    EXPECT_EQ(database->params(), QStringList{QStringLiteral("LANGUAGE=2")});
    EXPECT_EQ(database->paramValue(QStringLiteral("language")), QStringLiteral("2"));
}

// SERVER NAME of the form host:port/db is split into host, port and dbname, while a path is taken
// as host only. Values are quoted and escaped, so s3'cr\et becomes 's3\'cr\\et'. Keys such as
// ROWSET SIZE or DEFAULT COMPANY are left out, libpq keywords pass through, and an empty list
// gives an empty string.
TEST_F(DatabaseTest, ConnectionStringMapsIdentityAndSkipsDriverTuning)
{
    struct Case
    {
        QStringList params;
        QString expected;
    } cases[] = {
        {{"SERVER NAME=dbhost:5433/erp", "USER NAME=clerk", "PASSWORD=s3'cr\\et"},
         "dbname='erp' port='5433' host='dbhost' user='clerk' password='s3\\'cr\\\\et'"},
        {{"SERVER NAME=/tmp/sock", "ROWSET SIZE=20", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT", "LANGUAGE=2"},
         "host='/tmp/sock'"},
        {{"host=/tmp/x", "dbname=erp", "sslmode=disable", "DEFAULT COMPANY=3"},
         "host='/tmp/x' dbname='erp' sslmode='disable'"},
        {{}, ""},
    };
    for (const Case &c : cases) {
        db::Database d(QStringLiteral("x"));
        d.setParams(c.params);
        EXPECT_EQ(d.connectionString(), c.expected) << c.params.join(u'|').toStdString();
    }
}

// The socket folder does not exist, so open fails with an error marked as not usable that quotes
// the path.
TEST_F(DatabaseTest, UnreachableServerIsAClearError)
{
    db::Database d(QStringLiteral("x"));
    d.setParams({QStringLiteral("host=/nonexistent/dir"), QStringLiteral("dbname=erp")});
    try {
        d.open();
        FAIL();
    } catch (const db::Error &e) {
        EXPECT_FALSE(e.connectionUsable());
        EXPECT_TRUE(e.message().contains(QStringLiteral("/nonexistent/dir")));
    }
}

} // namespace

namespace {

// Destroying the database deactivates its query; a later open throws, and destroying the query
// afterwards must not throw.
TEST_F(DatabaseTest, QueryOutlivingItsDatabaseRefusesToRun)
{
    auto q = std::make_unique<db::Query>(*database);
    q->setSql(QStringLiteral("select 1"));
    q->open();
    database.reset();
    EXPECT_FALSE(q->isActive());
    EXPECT_THROW(q->open(), db::Error);
    EXPECT_NO_THROW(q.reset());
}

} // namespace
