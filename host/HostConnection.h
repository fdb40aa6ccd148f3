#pragma once

// The host programs' own database session: plain libpq, as an ERP host holds it.

#include <libpq-fe.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace host {

struct ConnCloser
{
    void operator()(PGconn *c) const { PQfinish(c); }
};
struct ResultCloser
{
    void operator()(PGresult *r) const { PQclear(r); }
};
using Connection = std::unique_ptr<PGconn, ConnCloser>;
using Result = std::unique_ptr<PGresult, ResultCloser>;

// Connects and sets the session up as the ERP host does (tarvo.set_nls_parameters).
// Throws std::runtime_error("cannot connect to the database: ...").
Connection connect(const QString &conninfo);
// Runs one statement with text parameters; throws std::runtime_error("database: ...").
Result exec(PGconn *c, const char *sql, const std::vector<QByteArray> &params = {});

} // namespace host
