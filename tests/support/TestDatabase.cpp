/*
 * Opens libpq connections for tests and turns failures into exceptions. freshDatabase builds the
 * maintenance conninfo from EDP_PG_DIR, recreates the named database from erp_template and returns
 * its conninfo. Each Connection owns one PGconn for its lifetime, and any failed statement throws
 * std::runtime_error carrying the server message and the SQL.
 */
#include "TestDatabase.h"

#include <libpq-fe.h>

#include <QByteArray>

#include <stdexcept>

namespace testsupport {

namespace {
QString clusterDir()
{
    return QString::fromLocal8Bit(qgetenv("EDP_PG_DIR"));
}
} // namespace

QString clusterConnInfo(const QString &database)
{
    // EDP_PG_DIR serves as host, so with /tmp/pg and "x" this gives "host=/tmp/pg dbname=x
    // user=edp".
    return QStringLiteral("host=%1 dbname=%2 user=edp").arg(clusterDir(), database);
}

QString freshDatabase(const QString &name)
{
    if (clusterDir().isEmpty())
        throw std::runtime_error("EDP_PG_DIR is not set: run the tests through ctest");
    Connection admin(clusterConnInfo());
    // WITH (FORCE) ends other sessions on the database so the drop does not fail.
    admin.exec(QStringLiteral("drop database if exists \"%1\" with (force)").arg(name));
    admin.exec(QStringLiteral("create database \"%1\" template erp_template").arg(name));
    return clusterConnInfo(name);
}

Connection::Connection(const QString &conninfo)
    : m_conn(PQconnectdb(conninfo.toUtf8().constData()))
{
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // The message is copied first because PQfinish frees the connection it belongs to.
        const std::string message = PQerrorMessage(m_conn);
        PQfinish(m_conn);
        throw std::runtime_error("cannot connect: " + message);
    }
}

Connection::~Connection() { PQfinish(m_conn); }

void Connection::exec(const QString &sql)
{
    PGresult *r = PQexec(m_conn, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    const std::string message = PQresultErrorMessage(r);
    PQclear(r);
    // PQexec reports only the last statement's result, so only that result's status is checked
    // here.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(message + " in: " + sql.toStdString());
}

QString Connection::scalar(const QString &sql)
{
    PGresult *r = PQexec(m_conn, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string message = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(message + " in: " + sql.toStdString());
    }
    QString value;
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        value = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return value;
}

} // namespace testsupport
