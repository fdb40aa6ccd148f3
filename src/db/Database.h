#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct pg_conn;

namespace db {

class Query;

// A database known by its alias. It either borrows a host's connection (attachHandle:
// never owned, never closed) or opens one of its own from its parameter list, after
// which the after-connect hook runs. Not thread-safe: one session, one thread.
class Database
{
public:
    explicit Database(const QString &alias);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString alias() const;

    // Borrows the host's PGconn; nullptr lets go of any borrowed handle.
    void attachHandle(pg_conn *handle);
    bool isAttached() const;
    bool isConnected() const; // borrowed or own
    pg_conn *handle() const;  // nullptr while not connected

    // Parameter list of "name=value" lines. Refused while connected, as the original
    // driver did ("Cannot perform this operation on an open database").
    QStringList params() const;
    void setParams(const QStringList &lines);
    // Value of the first line whose name matches without regard to case; empty if none.
    QString paramValue(const QString &name) const;
    bool hasParam(const QString &name) const;
    // libpq conninfo built from the parameter list (secrets included: never log it).
    QString connectionString() const;

    // Connects on its own when not connected; runs the after-connect hook.
    void open();
    // Closes every query on this database, then lets go of the handle or disconnects.
    void close();

    void setAfterConnect(std::function<void(Database &)> hook);

    // On-demand queries whose cursor is open on this session.
    int openCursorCount() const;

private:
    // Session-layer bookkeeping, kept by the queries themselves.
    friend class Query;
    void registerQuery(Query *query);
    void unregisterQuery(Query *query);
    void cursorOpened();
    void cursorClosed();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
