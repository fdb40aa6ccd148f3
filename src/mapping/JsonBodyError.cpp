/*
 * Keeps the message as a QString and, converted, as std::runtime_error's what() text.
 */
#include "mapping/JsonBodyError.h"

namespace mapping {

JsonBodyError::JsonBodyError(const QString &message, const QString &column, const QString &apiField)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_column(column)
    , m_apiField(apiField)
{
}

} // namespace mapping
