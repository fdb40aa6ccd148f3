/*
 * Rewrites the SQL of a list window to sort by one field, quoting the field name as an identifier.
 */
#include "framework/forms/FormSortSql.h"

namespace framework {

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList sortSqlByField(const QStringList &lines, const QString &fieldName)
{
    qsizetype marker = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].contains(kOrderByMarker))
            marker = i;
    QStringList result = lines;
    if (marker > 0)
        result.erase(result.begin() + marker, result.end());
    else
        result.append(kWhereMarker);
    result.append(kOrderByMarker);
    result.append(QStringLiteral("ORDER BY ") + quoteIdentifier(fieldName));
    return result;
}

} // namespace framework
