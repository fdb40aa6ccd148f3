#pragma once

#include "db/Types.h"

#include <QString>
#include <QVariant>

// What the search grids show for a value, the SQL that writes a column the same way on
// the server, and a typed word read back from that form. Searches compare what the
// clerk sees: numbers with the library's decimal comma and no grouping, dates
// dd/mm/yyyy, times to the second.
namespace search {

inline constexpr char16_t DecimalSeparator = u',';

// The text of a cell for a value as the session layer delivers it.
QString gridText(const QVariant &value);

// A double as the server writes it (the shortest digits that read back as the same
// double; exponent form below 1e-4 and from 1e15), with the decimal comma.
QString floatText(double value);

// SQL turning column, an identifier already quoted, into the text gridText shows for
// a column of type.
QString gridTextSql(const QString &column, db::FieldType type);

// A word typed in the form the grid shows, read as a number, a date or a time for a
// column of that type, ready to be bound; problem says why when it cannot be read (the
// value is then null). Other types keep the word as text.
struct TypedWord
{
    QVariant value;
    db::ParamType type = db::ParamType::Text;
    QString problem;
};
TypedWord readTypedWord(const QString &word, db::FieldType type);

} // namespace search
