/*
 * Tests db::Query against the fixture's live database. The cases cover value types and typed
 * nulls, case-blind field lookup, bound parameters, navigation, the cursor-based on-demand and
 * forward-only reading modes, statements run inside a transaction block the host opened, and
 * errors, including a lost connection. PQtransactionStatus on the handle in use shows whether the
 * library left a block open. Some tests attach a handle from testsupport::Connection, so the
 * host's own block and commits can be watched from outside.
 */
#include "DbFixture.h"

#include "common/Decimal.h"
#include "db/Error.h"
#include "db/Query.h"

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>

using common::Decimal;
using db::FieldType;
using db::ParamType;
using db::Query;

namespace {

class QueryTest : public DbFixture
{};

// The numeric value has 20 significant digits and still comes back exactly as a Decimal. The bytea
// hex literal reads back as three raw bytes. Nulls keep their column's type: null::numeric gives a
// null Decimal, and null::date gives a null QDate.
TEST_F(QueryTest, ValuesKeepTheirTypesAndNullsTheirType)
{
    Query q(*database);
    q.setSql(QStringLiteral(
        "select 42 as i, 12345678901234567.891::numeric as n, 0.5::float8 as f, date '2026-02-28' as d, "
        "timestamp '2026-02-28 13:14:15.250' as ts, 'Açougue' as t, '\\x00ff41'::bytea as b, true as ok, "
        "null::numeric as nn, null::date as nd"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldType(0), FieldType::Integer);
    EXPECT_EQ(q.value(0).toLongLong(), 42);
    EXPECT_EQ(q.fieldType(1), FieldType::Decimal);
    EXPECT_EQ(q.value(1).value<Decimal>().toString(), QStringLiteral("12345678901234567.891"));
    EXPECT_EQ(q.value(2).toDouble(), 0.5);
    EXPECT_EQ(q.value(3).toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(q.value(4).toDateTime(), QDateTime(QDate(2026, 2, 28), QTime(13, 14, 15, 250)));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("Açougue"));
    EXPECT_EQ(q.value(6).toByteArray(), QByteArray("\x00\xff\x41", 3));
    EXPECT_TRUE(q.value(7).toBool());
    EXPECT_TRUE(q.isNull(8));
    EXPECT_TRUE(q.value(8).isNull());
    EXPECT_EQ(q.value(8).metaType(), QMetaType::fromType<Decimal>());
    EXPECT_EQ(q.value(9).metaType(), QMetaType::fromType<QDate>());
    EXPECT_TRUE(q.value(9).isNull());
}

// The server folds the unquoted CODIGO_EMPRESA to lower case but keeps "Data" as written; lookup
// ignores case either way. An unknown name gives -1 from fieldIndex, while value throws.
TEST_F(QueryTest, FieldsAreFoundWithoutRegardToCase)
{
    Query q(*database);
    q.setSql(QStringLiteral("select 1 as CODIGO_EMPRESA, 2 as \"Data\""));
    q.open();
    EXPECT_EQ(q.value(QStringLiteral("codigo_empresa")).toInt(), 1);
    EXPECT_EQ(q.value(QStringLiteral("DATA")).toInt(), 2);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("missing")), -1);
    EXPECT_THROW(q.value(QStringLiteral("missing")), db::Error);
}

// The text with quotes and a semicolon comes back verbatim, so it travelled as a value. Other
// checks: 10.05 * 2 = 20.10 exactly, 2026-12-31 + 1 = 2027-01-01, and :word and :WORD are one
// parameter, so they compare equal. Setting a name the SQL lacks throws.
TEST_F(QueryTest, ParametersAreBoundNeverSpliced)
{
    Query q(*database);
    q.setSql(QStringLiteral("select :word as w, :amount * 2 as a, :day + 1 as d, :nothing::text as n, "
                            ":word = :WORD as same"));
    q.setParam(QStringLiteral("word"), QStringLiteral("O'Brien'; drop table x; --"));
    q.setParam(QStringLiteral("amount"), QVariant::fromValue(Decimal::fromString("10.05")), ParamType::Decimal);
    q.setParam(QStringLiteral("day"), QDate(2026, 12, 31), ParamType::Date);
    q.setParam(QStringLiteral("nothing"), QVariant());
    q.open();
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("O'Brien'; drop table x; --"));
    EXPECT_EQ(q.value(1).value<Decimal>(), Decimal::fromString("20.10"));
    EXPECT_EQ(q.value(2).toDate(), QDate(2027, 1, 1));
    EXPECT_TRUE(q.isNull(3));
    EXPECT_TRUE(q.value(4).toBool());
    EXPECT_THROW(q.setParam(QStringLiteral("unknown"), 1), db::Error);
}

// The double nearest 5.1 is not exactly 5.1, but sending the shortest text that reads back as the
// same double makes the numeric 5.1.
TEST_F(QueryTest, FloatParametersTravelAsShortestExactText)
{
    Query q(*database);
    q.setSql(QStringLiteral("select :v::numeric as v"));
    q.setParam(QStringLiteral("v"), 5.1, ParamType::Float);
    q.open();
    EXPECT_EQ(q.value(0).value<Decimal>().toString(), QStringLiteral("5.1"));
}

// Reopening after setSql replaces the result; an empty result reports eof and isEmpty, and value
// gives a null instead of throwing.
TEST_F(QueryTest, NavigationVisitsEveryRowOnce)
{
    Query q(*database);
    q.setSql(QStringLiteral("select g from generate_series(1, 5) g order by g"));
    q.open();
    QList<int> seen;
    for (q.first(); !q.eof(); q.next())
        seen.append(q.value(0).toInt());
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 5}));
    q.setSql(QStringLiteral("select 1 where false"));
    q.open();
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.value(0).isNull());
}

// The first 100 rows arrive at open, with a block kept open for the cursor. Walking to the end
// pulls the rest, and 1 + ... + 1000 = 500500. Fetched rows stay, so valueAt(999) still reads.
TEST_F(QueryTest, OnDemandReadsInBatchesAndEndsItsOwnBlock)
{
    Query q(*database);
    q.setSql(QStringLiteral("select g from generate_series(1, 1000) g"));
    q.openOnDemand(100);
    EXPECT_EQ(q.fetchedRowCount(), 100);
    EXPECT_FALSE(q.allFetched());
    EXPECT_EQ(PQtransactionStatus(database->handle()), PQTRANS_INTRANS);
    int count = 0;
    long long sum = 0;
    for (q.first(); !q.eof(); q.next()) {
        ++count;
        sum += q.value(0).toLongLong();
    }
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(sum, 500500);
    EXPECT_TRUE(q.allFetched());
    // The block opened for the cursor ended with the last batch.
    EXPECT_EQ(PQtransactionStatus(database->handle()), PQTRANS_IDLE);
    EXPECT_EQ(q.valueAt(999, 0).toInt(), 1000);
}

// One pass keeps one batch: the rows passed are gone, going back is refused.
TEST_F(QueryTest, ForwardOnlyReadingKeepsOnlyTheBatchBeingRead)
{
    // With batches of 64, rows already passed are gone, so valueAt gives a null and first() is
    // refused. Multiples of 3 up to 1000 give 333 nulls.
    Query q(*database);
    q.setSql(QStringLiteral("select g, case when g % 3 = 0 then null else g end as h from generate_series(1, 1000) g"));
    q.openForwardOnly(64);
    long long sum = 0;
    int nulls = 0;
    for (bool more = q.first(); more; more = q.next()) {
        sum += q.value(0).toLongLong();
        nulls += q.isNull(1);
    }
    EXPECT_EQ(sum, 500500);
    EXPECT_EQ(nulls, 333);
    EXPECT_TRUE(q.valueAt(10, 0).isNull()); // passed
    EXPECT_THROW(q.first(), db::Error);
    EXPECT_EQ(PQtransactionStatus(database->handle()), PQTRANS_IDLE);
    q.open(); // a plain reopen reads it whole again
    EXPECT_TRUE(q.first());
    EXPECT_EQ(q.valueAt(10, 0).toInt(), 11);
}

// The single row fits in the first batch, so no block is left open.
TEST_F(QueryTest, SmallOnDemandResultEndsTheBlockAtOnce)
{
    Query q(*database);
    q.setSql(QStringLiteral("select 1"));
    q.openOnDemand(100);
    EXPECT_TRUE(q.allFetched());
    EXPECT_EQ(PQtransactionStatus(database->handle()), PQTRANS_IDLE);
}

// The failing division runs while the cursor's block is open without aborting it. fetchMore then
// returns 50 more rows, so index 99 holds 100, and close ends the block.
TEST_F(QueryTest, OtherStatementsRunWhileACursorIsOpenAndTheirFailuresDoNotPoisonIt)
{
    Query big(*database);
    big.setSql(QStringLiteral("select g from generate_series(1, 10000) g"));
    big.openOnDemand(50);

    Query other(*database);
    other.setSql(QStringLiteral("select 1/0"));
    EXPECT_THROW(other.open(), db::Error);
    other.setSql(QStringLiteral("select 7"));
    other.open();
    EXPECT_EQ(other.value(0).toInt(), 7);

    EXPECT_EQ(big.fetchMore(50), 50);
    EXPECT_EQ(big.valueAt(99, 0).toInt(), 100);
    big.close();
    EXPECT_EQ(PQtransactionStatus(database->handle()), PQTRANS_IDLE);
}

TEST_F(QueryTest, CursorInsideTheHostsBlockLeavesTheBlockAlone)
{
    // The host opens its own block with begin. A failed on-demand open and a closed cursor must
    // leave that block running and still able to insert; the rollback discards the temporary
    // table.
    database->open();
    Query begin(*database);
    begin.setSql(QStringLiteral("begin"));
    begin.execSql();
    begin.setSql(QStringLiteral("create temp table host_work(x int)"));
    begin.execSql();

    Query bad(*database);
    bad.setSql(QStringLiteral("select no_such_column from generate_series(1, 10)"));
    EXPECT_THROW(bad.openOnDemand(5), db::Error);

    Query q(*database);
    q.setSql(QStringLiteral("select g from generate_series(1, 3) g"));
    q.openOnDemand(10);
    q.close();
    EXPECT_EQ(PQtransactionStatus(database->handle()), PQTRANS_INTRANS);
    begin.setSql(QStringLiteral("insert into host_work values (1)"));
    EXPECT_EQ(begin.execSql(), 1);
    begin.setSql(QStringLiteral("rollback"));
    begin.execSql();
}

TEST_F(QueryTest, FailingStatementsInTheHostsBlockUndoOnlyThemselves)
{
    testsupport::Connection host(conninfo());
    host.exec(QStringLiteral("create table if not exists host_rows (x int primary key)"));
    host.exec(QStringLiteral("truncate host_rows"));
    database->attachHandle(host.get());

    // Each failure is undone alone while the host's block stays open. The duplicate insert
    // collides with the row the host inserted first. The successful insert of 2 survives, and
    // after commit an independent connection sees 1,2.
    const struct
    {
        const char *statement;
        bool returnsRows;
    } failing[] = {
        {"select 1/0", true},
        {"insert into host_rows values (1)", false}, // the host's own row: duplicate key
        {"call no_such_procedure()", false},
    };
    host.exec(QStringLiteral("begin; insert into host_rows values (1)"));
    for (const auto &f : failing) {
        Query q(*database);
        q.setSql(QString::fromLatin1(f.statement));
        if (f.returnsRows)
            EXPECT_THROW(q.open(), db::Error) << f.statement;
        else
            EXPECT_THROW(q.execSql(), db::Error) << f.statement;
        EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_INTRANS) << f.statement;
    }
    // A statement of the library that succeeds keeps its effect within the block.
    Query ok(*database);
    ok.setSql(QStringLiteral("insert into host_rows values (2)"));
    EXPECT_EQ(ok.execSql(), 1);
    host.exec(QStringLiteral("commit"));
    database->attachHandle(nullptr);

    testsupport::Connection other(conninfo());
    EXPECT_EQ(other.scalar(QStringLiteral("select string_agg(x::text, ',' order by x) from host_rows")),
              QStringLiteral("1,2"));
}

// The failure outside any block leaves the connection idle and able to run the next statement.
TEST_F(QueryTest, OutsideABlockStatementsTakeNoSavepoint)
{
    testsupport::Connection host(conninfo());
    database->attachHandle(host.get());
    Query q(*database);
    // A savepoint outside a block would be refused by the server with an error.
    q.setSql(QStringLiteral("select 1/0"));
    EXPECT_THROW(q.open(), db::Error);
    q.setSql(QStringLiteral("select 1"));
    q.open();
    EXPECT_EQ(PQtransactionStatus(host.get()), PQTRANS_IDLE);
    database->attachHandle(nullptr);
}

// The error carries the server message, the SQLSTATE and the statement as sent, with :x rewritten
// to $1. An ordinary SQL error leaves the connection usable.
TEST_F(QueryTest, ErrorsCarryMessageStateAndStatement)
{
    Query q(*database);
    q.setSql(QStringLiteral("select * from no_such_table where x = :x"));
    q.setParam(QStringLiteral("x"), 1);
    try {
        q.open();
        FAIL() << "expected an error";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("no_such_table")));
        EXPECT_EQ(e.sqlState(), QStringLiteral("42P01"));
        EXPECT_EQ(e.statement(), QStringLiteral("select * from no_such_table where x = $1"));
        EXPECT_TRUE(e.connectionUsable());
    }
}

// A parameter that appears in the SQL but was never given a value makes open throw.
TEST_F(QueryTest, MissingParameterValueIsAnError)
{
    Query q(*database);
    q.setSql(QStringLiteral("select :a"));
    EXPECT_THROW(q.open(), db::Error);
}

// pg_terminate_backend, run from another connection, ends the server process behind this database.
// The next open throws with a non-empty message and marks the connection unusable.
TEST_F(QueryTest, LostConnectionEndsInAnExceptionWithTheServersMessage)
{
    database->open();
    Query pid(*database);
    pid.setSql(QStringLiteral("select pg_backend_pid()"));
    pid.open();
    const QString backend = pid.value(0).toString();

    testsupport::Connection killer(conninfo());
    killer.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(backend));

    Query q(*database);
    q.setSql(QStringLiteral("select 1"));
    try {
        q.open();
        FAIL() << "expected an error";
    } catch (const db::Error &e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(e.connectionUsable());
    }
}

// The server process is killed while rows are still being fetched, so the fetch loop must throw;
// closing the query afterwards must not throw.
TEST_F(QueryTest, LostConnectionDuringOnDemandReading)
{
    database->open();
    Query pid(*database);
    pid.setSql(QStringLiteral("select pg_backend_pid()"));
    pid.open();
    const QString backend = pid.value(0).toString();

    Query q(*database);
    q.setSql(QStringLiteral("select g from generate_series(1, 100000) g"));
    q.openOnDemand(10);
    testsupport::Connection killer(conninfo());
    killer.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(backend));
    EXPECT_THROW(
        {
            while (!q.allFetched())
                q.fetchMore(1000);
        },
        db::Error);
    EXPECT_NO_THROW(q.close());
}

} // namespace
