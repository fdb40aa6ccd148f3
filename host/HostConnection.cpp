#include "HostConnection.h"

#include <stdexcept>
#include <string>

namespace host {

Connection connect(const QString &conninfo)
{
    // libpq's parse errors quote pieces of the text, which may be a password.
    char *parseError = nullptr;
    PQconninfoOption *options = PQconninfoParse(conninfo.toUtf8().constData(), &parseError);
    PQfreemem(parseError);
    if (!options)
        throw std::runtime_error("cannot connect to the database: the --conninfo text is malformed");
    PQconninfoFree(options);
    Connection conn(PQconnectdb(conninfo.toUtf8().constData()));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("cannot connect to the database: ") + PQerrorMessage(conn.get()));
    // The session's date and number formats, as the ERP host sets them at log-in.
    exec(conn.get(), "call tarvo.set_nls_parameters()");
    return conn;
}

Result exec(PGconn *c, const char *sql, const std::vector<QByteArray> &params)
{
    std::vector<const char *> values;
    for (const QByteArray &p : params)
        values.push_back(p.constData());
    Result r(PQexecParams(c, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    const auto status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string("database: ") + PQerrorMessage(c));
    return r;
}

} // namespace host
