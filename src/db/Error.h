#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// A failure reported by the database or the session layer.
class Error : public std::runtime_error
{
public:
    Error(const QString &message, const QString &sqlState = {}, const QString &statement = {},
          bool connectionUsable = true);

    QString message() const { return m_message; }     // the server's own text
    QString sqlState() const { return m_sqlState; }   // empty when not from the server
    QString statement() const { return m_statement; } // the SQL sent, when there was one
    bool connectionUsable() const { return m_connectionUsable; }

private:
    QString m_message;
    QString m_sqlState;
    QString m_statement;
    bool m_connectionUsable;
};

} // namespace db
