// Fetching 100,000 rows of five columns: raw libpq against a query of the session layer,
// on the same connection, alternating runs; prints medians and their ratio.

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
    PQclear(PQexec(conn, "analyze bench_rows"));

    db::Database database(QStringLiteral("Data_Base"));
    database.attachHandle(conn);

    std::vector<double> raw, ours;
    long long rawRows = 0, ourRows = 0;
    rawLibpq(conn, &rawRows); // warm the cache
    for (int i = 0; i < 9; ++i) {
        raw.push_back(rawLibpq(conn, &rawRows));
        ours.push_back(throughQuery(database, &ourRows));
    }
    database.attachHandle(nullptr);
    PQfinish(conn);

    QTextStream out(stdout);
    out << "rows=" << rawRows << "\n"
        << "query_rows=" << ourRows << "\n"
        << "libpq_seconds=" << median(raw) << "\n"
        << "query_seconds=" << median(ours) << "\n"
        << "ratio_vs_libpq=" << median(ours) / median(raw) << "\n";
    return rawRows == ourRows ? 0 : 1;
}
