#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement with ":name" parameters rewritten to PostgreSQL's "$n" placeholders.
// String literals, quoted identifiers, comments, dollar-quoted bodies and "::" casts
// are left alone. A name used twice maps to the same placeholder.
struct NamedParams
{
    QString text;       // the statement with $1, $2, ...
    QStringList names;  // names[i] is placeholder $(i+1), as first written

    static NamedParams parse(const QString &sql);
};

} // namespace db
