#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement with ":name" parameters rewritten to PostgreSQL's "$n" placeholders.
// String literals (E'...' with its backslash escapes too), quoted identifiers, nested
// comments, dollar-quoted bodies, "::" casts and array slices are left alone. ":1" is
// the parameter "1", except inside square brackets. A name used twice maps to the
// same placeholder.
struct NamedParams
{
    QString text;       // the statement with $1, $2, ...
    QStringList names;  // names[i] is placeholder $(i+1), as first written

    static NamedParams parse(const QString &sql);
};

} // namespace db
