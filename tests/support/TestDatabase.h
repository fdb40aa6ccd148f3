#pragma once

#include <QString>

#include <memory>

struct pg_conn;

namespace testsupport {

// libpq conninfo of a database freshly cloned (dropped first if it exists) from the
// ERP template of the test cluster started by ctest (EDP_PG_DIR). Throws when no
// cluster is configured.
QString freshDatabase(const QString &name);

// Conninfo of the cluster's maintenance database.
QString clusterConnInfo(const QString &database = QStringLiteral("postgres"));

// A libpq connection owned by the test; closed on destruction.
class Connection
{
public:
    explicit Connection(const QString &conninfo);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    pg_conn *get() const { return m_conn; }
    // Runs SQL (several statements allowed); throws std::runtime_error on failure.
    void exec(const QString &sql);
    // First column of the first row as text; empty for no row or null.
    QString scalar(const QString &sql);

private:
    pg_conn *m_conn;
};

} // namespace testsupport
