/*
 * Manages one PostgreSQL connection for an alias: either a libpq handle attached from outside, or
 * one it opens itself from driver-style parameter lines. open() turns those lines into a libpq
 * conninfo string, connects, sets UTF-8 and runs the after-connect hook. close() closes every
 * registered query before dropping either handle. Queries register themselves so that the database
 * can close them and tell them when it is destroyed. An open-cursor count is kept alongside.
 */
#include "db/Database.h"

#include "db/Error.h"
#include "db/PgHandles.h"
#include "db/Query.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace db {

struct Database::Private
{
    QString alias;
    PGconn *borrowed = nullptr;
    detail::Connection own;
    QStringList params;
    std::function<void(Database &)> afterConnect;
    std::vector<Query *> queries;
    int cursors = 0;

    // A borrowed handle takes precedence over an owned one.
    PGconn *current() const { return borrowed ? borrowed : own.get(); }
};

namespace {

// The name is the text before the first '=', trimmed. The value is everything after it, untrimmed,
// and empty when there is no '='. E.g. "PASSWORD = a=b " gives "PASSWORD" and " a=b ".
QString nameOf(const QString &line) { return line.section(u'=', 0, 0).trimmed(); }
QString valueOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

QString quoteConnValue(const QString &value)
{
    QString v = value;
    // Backslashes are doubled before quotes are escaped; otherwise the backslash added for a quote
    // would be doubled too. E.g. it's becomes 'it\'s'.
    v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + v + u'\'';
}

const QSet<QString> &libpqKeywords()
{
    // Built once from libpq's defaults list, which ends at a null keyword and is freed right
    // after.
    static const QSet<QString> keywords = [] {
        QSet<QString> set;
        PQconninfoOption *options = PQconndefaults();
        for (PQconninfoOption *o = options; o && o->keyword; ++o)
            set.insert(QString::fromLatin1(o->keyword));
        PQconninfoFree(options);
        return set;
    }();
    return keywords;
}

} // namespace

Database::Database(const QString &alias) : d(std::make_unique<Private>()) { d->alias = alias; }

Database::~Database()
{
    close();
    // Queries may outlive their database (a window freed after the data module).
    for (Query *q : std::vector<Query *>(d->queries))
        q->databaseDestroyed();
}

QString Database::alias() const { return d->alias; }

void Database::attachHandle(pg_conn *handle)
{
    // Re-attaching the same handle keeps open queries. Any other handle, or null to detach, first
    // closes the queries and any owned connection.
    if (handle == d->borrowed && handle)
        return;
    close();
    d->borrowed = handle;
}

bool Database::isAttached() const { return d->borrowed != nullptr; }
bool Database::isConnected() const { return d->current() != nullptr; }
pg_conn *Database::handle() const { return d->current(); }

QStringList Database::params() const { return d->params; }

void Database::setParams(const QStringList &lines)
{
    if (isConnected())
        throw Error(QStringLiteral("Cannot perform this operation on an open database"));
    QStringList kept;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            kept.append(line);
    d->params = kept;
}

QString Database::paramValue(const QString &name) const
{
    for (const QString &line : d->params)
        if (nameOf(line).compare(name, Qt::CaseInsensitive) == 0)
            return valueOf(line);
    return {};
}

bool Database::hasParam(const QString &name) const
{
    return std::any_of(d->params.begin(), d->params.end(), [&](const QString &line) {
        return nameOf(line).compare(name, Qt::CaseInsensitive) == 0;
    });
}

QString Database::connectionString() const
{
    // The original driver's identity parameters map to libpq keywords; its tuning
    // parameters (ROWSET SIZE, SQLPASSTHRU MODE, ...) mean nothing here and are skipped.
    QStringList parts;
    auto add = [&](const QString &key, const QString &value) {
        if (!value.isEmpty())
            parts.append(key + u'=' + quoteConnValue(value));
    };
    for (const QString &line : d->params) {
        const QString name = nameOf(line).toUpper();
        const QString value = valueOf(line).trimmed();
        if (name == u"SERVER NAME") {
            // host[:port][/dbname], as an easy-connect string names a server.
            // A leading "/" names a socket directory, never a database.
            QString server = value;
            // "db.local:5433/sales" gives dbname 'sales', then port '5433' and host 'db.local'.
            // "/var/run/postgresql" is a socket directory and is kept whole as host. colon > 0
            // means a leading colon is never taken as a port.
            const qsizetype slash = server.startsWith(u'/') ? -1 : server.indexOf(u'/');
            if (slash >= 0) {
                add(QStringLiteral("dbname"), server.mid(slash + 1));
                server.truncate(slash);
            }
            const qsizetype colon = server.lastIndexOf(u':');
            if (colon > 0 && !server.startsWith(u'/')) {
                add(QStringLiteral("port"), server.mid(colon + 1));
                server.truncate(colon);
            }
            add(QStringLiteral("host"), server);
        } else if (name == u"USER NAME") {
            add(QStringLiteral("user"), value);
        } else if (name == u"PASSWORD") {
            // The password keeps its surrounding spaces; other values are trimmed.
            add(QStringLiteral("password"), valueOf(line));
        } else if (name == u"DATABASE NAME") {
            add(QStringLiteral("dbname"), value);
        } else if (libpqKeywords().contains(name.toLower())) {
            add(name.toLower(), value);
        }
    }
    return parts.join(u' ');
}

void Database::open()
{
    // A borrowed handle also counts as connected, so open() never replaces it.
    if (isConnected())
        return;
    detail::Connection conn(PQconnectdb(connectionString().toUtf8().constData()));
    if (!conn)
        throw Error(QStringLiteral("out of memory while connecting"), {}, {}, false);
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw Error(QString::fromUtf8(PQerrorMessage(conn.get())).trimmed(), QStringLiteral("08001"), {},
                    false);
    // Texts cross libpq as UTF-8 (toUtf8/fromUtf8), so the session encoding is set to match.
    PQsetClientEncoding(conn.get(), "UTF8");
    d->own = std::move(conn);
    if (d->afterConnect) {
        try {
            d->afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close()
{
    for (Query *q : std::vector<Query *>(d->queries)) {
        try {
            q->close();
        } catch (const Error &) {
            // The connection is going away: a cursor that cannot be closed is gone with it.
        }
    }
    // All cursors go with the connection. cursorClosed() likewise never lets the count fall below
    // zero.
    d->cursors = 0;
    d->borrowed = nullptr;
    d->own.reset();
}

void Database::setAfterConnect(std::function<void(Database &)> hook) { d->afterConnect = std::move(hook); }

void Database::registerQuery(Query *query) { d->queries.push_back(query); }

void Database::unregisterQuery(Query *query) { std::erase(d->queries, query); }

int Database::openCursorCount() const { return d->cursors; }
void Database::cursorOpened() { ++d->cursors; }
void Database::cursorClosed() { d->cursors = std::max(0, d->cursors - 1); }

} // namespace db
