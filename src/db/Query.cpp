/*
 * Runs a statement with named parameters on a Database's libpq connection and keeps its rows in
 * memory as a list of result batches. Each run takes the lazily parsed NamedParams text and binds
 * every name from the lower-cased parameter table as text with an optional type oid; any failure
 * is raised as Error. open() and execSql() run the statement once. openOnDemand() declares a
 * cursor, in a transaction of its own when the session is idle, and fetch() appends batches as
 * next() or fetchMore() ask; finishCursor() closes the cursor once a batch comes back short.
 * Inside a transaction block, statements run under a savepoint so that a failure undoes only that
 * statement, and databaseDestroyed() cuts the link to the Database without sending anything.
 */
#include "db/Query.h"

#include "db/Database.h"
#include "db/Error.h"
#include "db/NamedParams.h"
#include "db/PgHandles.h"
#include "db/ValueConversion.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace db {

namespace {

// Each increment gives a fresh number, so queries on one session do not share an edp_cursor_ name.
std::atomic<unsigned> g_cursorSerial{0};

// A parameter's value and the type its text is sent as; a null or invalid value goes out as SQL
// NULL.
struct Bound
{
    QVariant value;
    ParamType type = ParamType::Text;
};

// A result column's name and the FieldType that fieldTypeOf maps from its type oid.
struct Column
{
    QString name;
    FieldType type;
};

// Prefers the result's primary message and SQLSTATE, then libpq's trimmed connection message, then
// a fixed text; connectionUsable tells callers whether the session survived.
Error errorFrom(PGconn *conn, const PGresult *result, const QString &statement)
{
    QString message;
    QString state;
    if (result) {
        message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        state = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    }
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("unknown database error");
    return Error(message, state, statement, PQstatus(conn) == CONNECTION_OK);
}

} // namespace

// State behind a Query: the statement and its bindings, the in-memory result as batches, and the
// cursor used for on-demand reading.
struct Query::Private
{
    Database *db; // null once the database is gone
    QStringList sql;
    NamedParams parsed;
    // setSql and addSql clear this, so statement() parses the text again on its next use.
    bool parsedValid = false;
    QHash<QString, Bound> params; // keyed by lower-case name

    // Each PGresult is owned here and freed when dropped; rows of batch k are numbered from
    // batchStart[k], counting rows already dropped.
    std::vector<detail::Result> batches;
    std::vector<int> batchStart; // first row of each batch
    std::vector<Column> columns;
    // rows counts every row received, including those dropped by forward-only reading; current may
    // equal rows, meaning past the end.
    int rows = 0;
    int current = 0;
    bool active = false;
    // True when no cursor remains to read from; reset() leaves it true so that an idle query
    // reports eof.
    bool complete = true;
    // Taken from the session's DateStyle; when set, ambiguous dates are read day first.
    bool dayFirst = false;

    // On-demand reading.
    QByteArray cursor;
    // True when the cursor's BEGIN was ours, so finishCursor ends the block with COMMIT instead of
    // CLOSE.
    bool ownsTransaction = false;
    // Rows per FETCH; openOnDemand sets it, clamped to at least 1.
    int batchSize = 200;
    bool forwardOnly = false; // batches read are dropped when the next arrives

    explicit Private(Database &database) : db(&database) {}

    // conn() reaches the connection through here, so a query whose Database is gone throws instead
    // of dereferencing null.
    Database &database()
    {
        if (!db)
            throw Error(QStringLiteral("The query's database no longer exists"));
        return *db;
    }

    // Parses the joined lines on first use and caches the result; paramNames, setParam and run all
    // read this cache.
    const NamedParams &statement()
    {
        if (!parsedValid) {
            parsed = NamedParams::parse(sql.join(u'\n'));
            parsedValid = true;
        }
        return parsed;
    }

    // Opens the Database if it is not connected yet, then hands back its handle.
    PGconn *conn()
    {
        database().open();
        return db->handle();
    }

    // Runs one command with the statement's parameters bound; throws on failure.
    detail::Result run(const QByteArray &text, bool withParams)
    {
        PGconn *c = conn();
        std::vector<QByteArray> storage;
        std::vector<const char *> values;
        std::vector<unsigned int> types;
        // Names come in placeholder order, so slot i fills $(i+1); a name without a binding throws
        // before anything is sent.
        if (withParams) {
            const NamedParams &p = statement();
            // Reserved to the parameter count so that no push_back reallocates while values holds
            // pointers into the stored texts.
            storage.reserve(size_t(p.names.size()));
            for (const QString &name : p.names) {
                const auto it = params.constFind(name.toLower());
                if (it == params.constEnd())
                    throw Error(QStringLiteral("Parameter '%1' has no value").arg(name), {},
                                p.text);
                const auto text = detail::toParamText(it->value);
                // No text means a null value, which libpq sends as SQL NULL for a null pointer.
                if (text) {
                    storage.push_back(*text);
                    values.push_back(storage.back().constData());
                } else {
                    values.push_back(nullptr);
                }
                types.push_back(detail::paramTypeOid(it->type));
            }
        }
        // Parameters and results travel as text (null formats, result format 0); with no
        // parameters both arrays are passed as null.
        detail::Result r(PQexecParams(c, text.constData(), int(values.size()),
                                      types.empty() ? nullptr : reinterpret_cast<const Oid *>(types.data()),
                                      values.empty() ? nullptr : values.data(), nullptr, nullptr, 0));
        // A null result counts as a fatal error, so errorFrom falls back to the connection's
        // message.
        const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw errorFrom(c, r.get(), QString::fromUtf8(text));
        return r;
    }

    // Runs a fixed command without parameters; used for savepoints, transaction control and CLOSE.
    void plain(const char *command)
    {
        detail::Result r(PQexec(conn(), command));
        const auto status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw errorFrom(db->handle(), r.get(), QString::fromLatin1(command));
    }

    // Inside a transaction block (the host's, or the one a cursor of ours holds) a
    // failing statement would abort the whole block: a savepoint undoes only the
    // statement. Outside one, the statement is its own transaction already.
    bool insideBlock()
    {
        return PQtransactionStatus(conn()) == PQTRANS_INTRANS;
    }

    // For example, inside a host's transaction a failing INSERT rolls back to edp_statement,
    // releases it and rethrows, so the host's block stays usable; with needed false the work runs
    // bare.
    template <typename F>
    auto protectedRun(bool needed, F &&work)
    {
        if (!needed)
            return work();
        plain("SAVEPOINT edp_statement");
        try {
            auto result = work();
            // A statement that ended the block (COMMIT, ROLLBACK) took the savepoint along.
            if (PQtransactionStatus(db->handle()) == PQTRANS_INTRANS)
                plain("RELEASE SAVEPOINT edp_statement");
            return result;
        } catch (const Error &) {
            // Only a live connection can roll back; errors while cleaning up are dropped so that
            // the original Error is the one rethrown.
            if (PQstatus(db->handle()) == CONNECTION_OK) {
                try {
                    plain("ROLLBACK TO SAVEPOINT edp_statement");
                    plain("RELEASE SAVEPOINT edp_statement");
                } catch (const Error &) {
                }
            }
            throw;
        }
    }

    // For example, a DateStyle of "SQL, DMY" sets dayFirst, so a date printed as 03 then 04 reads
    // as day 3 of month 4.
    void takeColumns(const PGresult *r)
    {
        columns.clear();
        const int n = PQnfields(r);
        columns.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            columns.push_back({QString::fromUtf8(PQfname(r, i)), detail::fieldTypeOf(PQftype(r, i))});
        const char *style = PQparameterStatus(db->handle(), "DateStyle");
        dayFirst = style && std::strstr(style, "DMY");
    }

    // An empty result is kept only when no batch is held yet, so a query with no rows still has
    // its first result; later empty fetches add nothing.
    void append(detail::Result r)
    {
        const int n = PQntuples(r.get());
        if (n == 0 && !batches.empty())
            return;
        batchStart.push_back(rows);
        rows += n;
        batches.push_back(std::move(r));
    }

    // The first row still in memory.
    int firstKept() const { return batchStart.empty() ? rows : batchStart.front(); }

    // The batch holding a row; rows of one batch are the common case.
    std::pair<const PGresult *, int> locate(int row) const
    {
        if (batches.size() == 1)
            return {batches.front().get(), row - batchStart.front()};
        // Example: with batchStart [0, 200, 400] and row 250, upper_bound points at 400, giving
        // batch 1 and local row 50.
        const auto it = std::upper_bound(batchStart.begin(), batchStart.end(), row);
        const size_t b = size_t(it - batchStart.begin()) - 1;
        return {batches[b].get(), row - batchStart[b]};
    }

    // Returns 0 when the result is complete or no cursor is open. A batch shorter than count means
    // the cursor is exhausted. Forward-only reading drops the held batches first, so firstKept
    // jumps to the new batch's first row.
    int fetch(int count)
    {
        if (complete || cursor.isEmpty())
            return 0;
        const QByteArray command = "FETCH FORWARD " + QByteArray::number(count) + " FROM " + cursor;
        detail::Result r = run(command, false);
        if (forwardOnly) {
            batches.clear();
            batchStart.clear();
        }
        const int n = PQntuples(r.get());
        append(std::move(r));
        if (n < count)
            finishCursor();
        return n;
    }

    // Marks the result complete and tells the Database the cursor is closed before sending
    // anything, so the count holds even if COMMIT or CLOSE throws.
    void finishCursor()
    {
        complete = true;
        if (cursor.isEmpty())
            return;
        const QByteArray name = cursor;
        cursor.clear();
        db->cursorClosed();
        if (PQstatus(db->handle()) != CONNECTION_OK)
            return;
        if (ownsTransaction) {
            ownsTransaction = false;
            // Ends the block opened for the cursor; CLOSE is implied.
            plain("COMMIT");
        } else {
            plain(("CLOSE " + name).constData());
        }
    }

    // Keeps the cursor and ownsTransaction as they are; close() ends the cursor before calling
    // this.
    void reset()
    {
        batches.clear();
        batchStart.clear();
        rows = 0;
        current = 0;
        active = false;
        complete = true;
        forwardOnly = false;
    }
};

// Registers with the Database as soon as the query exists.
Query::Query(Database &database) : d(std::make_unique<Private>(database)) { database.registerQuery(this); }

// Errors from close() are swallowed; the query unregisters only while its Database still exists.
Query::~Query()
{
    try {
        close();
    } catch (...) {
        // A lost connection while closing leaves nothing to release.
    }
    if (d->db)
        d->db->unregisterQuery(this);
}

Database &Query::database() const { return d->database(); }

// Clears state without sending commands or calling cursorClosed; any later use that needs the
// database throws from database().
void Query::databaseDestroyed()
{
    d->reset();
    d->cursor.clear();
    d->ownsTransaction = false;
    d->db = nullptr;
}

QStringList Query::sql() const { return d->sql; }

// Closes any open result first and invalidates the parse; bindings stay, keyed by name.
void Query::setSql(const QStringList &lines)
{
    close();
    d->sql = lines;
    d->parsedValid = false;
}

void Query::setSql(const QString &text) { setSql(text.split(u'\n')); }

void Query::addSql(const QString &line)
{
    close();
    d->sql.append(line);
    d->parsedValid = false;
}

QStringList Query::paramNames() const { return d->statement().names; }

// Checks the name against the parsed names, then stores it lower-cased, replacing any earlier
// binding of that name.
void Query::setParam(const QString &name, const QVariant &value, ParamType type)
{
    const QStringList names = d->statement().names;
    const bool known = std::any_of(names.begin(), names.end(), [&](const QString &n) {
        return n.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (!known)
        throw Error(QStringLiteral("Parameter '%1' not found").arg(name), {}, d->statement().text);
    d->params.insert(name.toLower(), {value, type});
}

void Query::clearParams() { d->params.clear(); }

// Fetches the whole result in one round trip. A command that returns no rows, such as an UPDATE
// without RETURNING, throws here; such commands belong in execSql.
void Query::open()
{
    close();
    const QByteArray text = d->statement().text.toUtf8();
    detail::Result r = d->protectedRun(d->insideBlock(), [&] { return d->run(text, true); });
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw Error(QStringLiteral("The statement returned no result set"), {}, d->statement().text);
    d->takeColumns(r.get());
    d->append(std::move(r));
    d->active = true;
    d->complete = true;
}

// An idle session gets a BEGIN of our own, because a cursor declared without WITH HOLD lives only
// inside a transaction. Example: batchSize 200 and a 150-row result give one short batch, so the
// cursor is finished and our transaction committed at once.
void Query::openOnDemand(int batchSize)
{
    close();
    d->batchSize = std::max(1, batchSize);
    PGconn *c = d->conn();
    const bool hostBlock = PQtransactionStatus(c) != PQTRANS_IDLE;
    const QByteArray name = "edp_cursor_" + QByteArray::number(++g_cursorSerial);
    const QByteArray declare = "DECLARE " + name + " NO SCROLL CURSOR FOR " + d->statement().text.toUtf8();
    if (!hostBlock) {
        d->plain("BEGIN");
        d->ownsTransaction = true;
    }
    try {
        // Inside the host's block a failing DECLARE must not abort the host's work.
        d->protectedRun(hostBlock, [&] { return d->run(declare, true); });
    } catch (...) {
        // A failed DECLARE inside our own block rolls that block back, returning the session to
        // idle.
        if (d->ownsTransaction) {
            d->ownsTransaction = false;
            if (PQstatus(c) == CONNECTION_OK)
                d->plain("ROLLBACK");
        }
        throw;
    }
    // From here the cursor counts as open, so a failure below goes through close() to finish it.
    d->cursor = name;
    d->db->cursorOpened();
    d->complete = false;
    d->active = true;
    try {
        const QByteArray first = "FETCH FORWARD " + QByteArray::number(d->batchSize) + " FROM " + name;
        detail::Result r = d->run(first, false);
        d->takeColumns(r.get());
        const int n = PQntuples(r.get());
        d->append(std::move(r));
        if (n < d->batchSize)
            d->finishCursor();
    } catch (...) {
        close();
        throw;
    }
}

// forwardOnly is set after the first batch arrives, so that batch is kept and later fetches
// replace it.
void Query::openForwardOnly(int batchSize)
{
    openOnDemand(batchSize);
    d->forwardOnly = true;
}

long long Query::execSql()
{
    close();
    const QByteArray text = d->statement().text.toUtf8();
    detail::Result r = d->protectedRun(d->insideBlock(), [&] { return d->run(text, true); });
    const char *affected = PQcmdTuples(r.get());
    // PQcmdTuples gives an empty string for commands without a row count; those return 0.
    return affected && *affected ? std::atoll(affected) : 0;
}

void Query::close()
{
    // If ending the cursor throws, state is still reset before the rethrow, so the query is left
    // inactive.
    if (!d->cursor.isEmpty()) {
        try {
            d->finishCursor();
        } catch (...) {
            d->reset();
            throw;
        }
    }
    d->reset();
}

bool Query::isActive() const { return d->active; }

bool Query::first()
{
    // firstKept is above 0 only after forward-only reading has dropped earlier batches.
    if (d->firstKept() > 0)
        throw Error(QStringLiteral("A forward-only query cannot go back to its first row"));
    d->current = 0;
    return !eof();
}

bool Query::next()
{
    // Moves at most one past the last row held; at that point an unfinished cursor fetches its
    // next batch.
    if (d->current < d->rows)
        ++d->current;
    if (d->current >= d->rows && !d->complete)
        d->fetch(d->batchSize);
    return !eof();
}

bool Query::eof() const { return d->current >= d->rows && d->complete; }

bool Query::isEmpty() const { return d->rows == 0 && d->complete; }

int Query::recNo() const { return d->current; }

int Query::fieldCount() const { return int(d->columns.size()); }

QString Query::fieldName(int column) const { return d->columns.at(size_t(column)).name; }

FieldType Query::fieldType(int column) const { return d->columns.at(size_t(column)).type; }

int Query::fieldIndex(const QString &name) const
{
    // Linear scan; when names repeat, the first matching column wins.
    for (size_t i = 0; i < d->columns.size(); ++i)
        if (d->columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant Query::value(int column) const { return valueAt(d->current, column); }

QVariant Query::value(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(name), {}, d->statement().text);
    return value(i);
}

bool Query::isNull(int column) const { return isNullAt(d->current, column); }

bool Query::isNull(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(name), {}, d->statement().text);
    return isNull(i);
}

int Query::fetchedRowCount() const { return d->rows; }

bool Query::allFetched() const { return d->complete; }

int Query::fetchMore(int count) { return d->fetch(std::max(1, count)); }

// Rows outside memory, whether dropped or not yet fetched, give a null of the column's type; an
// out-of-range column throws.
QVariant Query::valueAt(int row, int column) const
{
    if (column < 0 || size_t(column) >= d->columns.size())
        throw Error(QStringLiteral("Field index %1 out of range").arg(column));
    const FieldType type = d->columns[size_t(column)].type;
    if (row < d->firstKept() || row >= d->rows)
        return detail::nullOf(type);
    const auto [result, local] = d->locate(row);
    if (PQgetisnull(result, local, column))
        return detail::nullOf(type);
    return detail::fromText(type, PQgetvalue(result, local, column), PQgetlength(result, local, column),
                            d->dayFirst);
}

// The view points into the held PGresult, so it lasts only until close, reopening or a
// forward-only fetch drops that batch.
QByteArrayView Query::rawText(int column) const
{
    const int row = d->current;
    if (row < d->firstKept() || row >= d->rows || column < 0 || size_t(column) >= d->columns.size())
        return {};
    const auto [result, local] = d->locate(row);
    return QByteArrayView(PQgetvalue(result, local, column), PQgetlength(result, local, column));
}

// Out-of-range rows and columns count as null, whereas valueAt throws for a bad column.
bool Query::isNullAt(int row, int column) const
{
    if (row < d->firstKept() || row >= d->rows || column < 0 || size_t(column) >= d->columns.size())
        return true;
    const auto [result, local] = d->locate(row);
    return PQgetisnull(result, local, column);
}

} // namespace db
