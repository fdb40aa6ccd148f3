#pragma once

#include <QString>

#include <stdexcept>

namespace mapping {

// A row that cannot be written as a JSON body: a column the row lacks, or a value that
// is not of the field's type. Names the column and the API field when known.
class JsonBodyError : public std::runtime_error
{
public:
    explicit JsonBodyError(const QString &message, const QString &column = {},
                           const QString &apiField = {});

    QString message() const { return m_message; }
    QString column() const { return m_column; }
    QString apiField() const { return m_apiField; }

private:
    QString m_message;
    QString m_column;
    QString m_apiField;
};

} // namespace mapping
