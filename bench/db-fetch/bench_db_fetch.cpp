// Fetching 100,000 rows of five columns: raw libpq against a query of the session layer,
// on the same connection, alternating runs; prints medians and their ratio. Then the
// same inside a host's transaction block (one savepoint per statement, none per row),
// and the per-statement cost of that savepoint on many one-row statements.

#include "db/Database.h"
#include "db/Query.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char *kStatement = "select id, amount, description, day, code from bench_rows order by id";

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The raw floor: every cell's text is touched, as any consumer must.
double rawLibpq(PGconn *conn, long long *check)
{
    QElapsedTimer t;
    t.start();
    PGresult *r = PQexec(conn, kStatement);
    long long sum = 0;
    const int rows = PQntuples(r), cols = PQnfields(r);
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < cols; ++c)
            sum += PQgetisnull(r, i, c) ? 0 : PQgetlength(r, i, c) + PQgetvalue(r, i, c)[0];
    PQclear(r);
    *check = rows;
    return t.nsecsElapsed() / 1e9;
}

double throughQuery(db::Database &database, long long *check)
{
    QElapsedTimer t;
    t.start();
    db::Query q(database);
    q.setSql(QString::fromLatin1(kStatement));
    q.open();
    long long rows = 0;
    qsizetype weight = 0;
    for (q.first(); !q.eof(); q.next()) {
        ++rows;
        for (int c = 0; c < 5; ++c)
            weight += q.value(c).isNull() ? 0 : 1;
    }
    *check = rows + (weight ? 0 : 1);
    return t.nsecsElapsed() / 1e9;
}

// Many one-row statements: where a savepoint per statement would show the most.
double smallStatements(db::Database &database, int count)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        db::Query q(database);
        q.setSql(QStringLiteral("select description from bench_rows where id = :id"));
        q.setParam(QStringLiteral("id"), i + 1, db::ParamType::Integer);
        q.open();
    }
    return t.nsecsElapsed() / 1e9;
}

// The same work run inside the host's open transaction block, where every statement of
// the session layer goes through a savepoint.
template <typename F>
double inHostBlock(PGconn *conn, F &&work)
{
    PQclear(PQexec(conn, "begin"));
    const double seconds = work();
    PQclear(PQexec(conn, "commit"));
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_db_fetch CONNINFO\n");
        return 2;
    }
    PGconn *conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
        return 1;
    }
    PQclear(PQexec(conn, "create temp table bench_rows as select g as id, (g * 1.37)::numeric(14,2) as amount, "
                         "'product ' || g as description, date '2026-01-01' + (g % 365) as day, "
                         "lpad(g::text, 10, '0') as code from generate_series(1, 100000) g"));
    // Keyed, so that a one-row statement costs what one does in the ERP.
    PQclear(PQexec(conn, "alter table bench_rows add primary key (id)"));
    PQclear(PQexec(conn, "analyze bench_rows"));

    db::Database database(QStringLiteral("Data_Base"));
    database.attachHandle(conn);

    std::vector<double> raw, ours, oursInBlock, small, smallInBlock;
    long long rawRows = 0, ourRows = 0, blockRows = 0;
    constexpr int kSmall = 2000;
    rawLibpq(conn, &rawRows); // warm the cache
    for (int i = 0; i < 9; ++i) {
        raw.push_back(rawLibpq(conn, &rawRows));
        ours.push_back(throughQuery(database, &ourRows));
        oursInBlock.push_back(inHostBlock(conn, [&] { return throughQuery(database, &blockRows); }));
        small.push_back(smallStatements(database, kSmall));
        smallInBlock.push_back(inHostBlock(conn, [&] { return smallStatements(database, kSmall); }));
    }
    database.attachHandle(nullptr);
    PQfinish(conn);

    QTextStream out(stdout);
    out << "rows=" << rawRows << "\n"
        << "query_rows=" << ourRows << "\n"
        << "libpq_seconds=" << median(raw) << "\n"
        << "query_seconds=" << median(ours) << "\n"
        << "ratio_vs_libpq=" << median(ours) / median(raw) << "\n"
        << "query_in_host_block_seconds=" << median(oursInBlock) << "\n"
        << "ratio_in_host_block=" << median(oursInBlock) / median(ours) << "\n"
        << "small_statements=" << kSmall << "\n"
        << "small_statement_us=" << median(small) / kSmall * 1e6 << "\n"
        << "small_statement_in_host_block_us=" << median(smallInBlock) / kSmall * 1e6 << "\n"
        << "ratio_small_in_host_block=" << median(smallInBlock) / median(small) << "\n";
    return rawRows == ourRows && blockRows == ourRows ? 0 : 1;
}
