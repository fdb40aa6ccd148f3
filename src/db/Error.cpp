/*
 * Builds the exception, keeping the message as what() text plus SQLSTATE, statement and connection
 * usability.
 */
#include "db/Error.h"

namespace db {

Error::Error(const QString &message, const QString &sqlState, const QString &statement,
             bool connectionUsable)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlState(sqlState)
    , m_statement(statement)
    , m_connectionUsable(connectionUsable)
{
}

} // namespace db
