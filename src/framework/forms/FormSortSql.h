#pragma once

#include <QString>
#include <QStringList>

namespace framework {

// The marker lines of statements written for the library's list windows: a condition
// goes after the first, an ordering after the second.
inline constexpr QLatin1StringView kWhereMarker{"/* Clausula WHERE */"};
inline constexpr QLatin1StringView kOrderByMarker{"/* Clausula ORDER BY */"};

// A field name written into SQL as a quoted identifier (inner quotes doubled).
QString quoteIdentifier(const QString &name);

// The statement re-sorted by one result field, ascending: everything from the last line
// holding the ORDER BY marker on is replaced by that marker and the new ORDER BY line;
// without such a line (a marker on the first line counts as none) the WHERE marker is
// appended first.
QStringList sortSqlByField(const QStringList &lines, const QString &fieldName);

} // namespace framework
