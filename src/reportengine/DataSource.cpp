/*
 * Looks the name up with fieldIndex and reads the current row; an unknown name throws ReportError
 * instead of returning null.
 */
#include "reportengine/DataSource.h"

#include "reportengine/ReportError.h"

namespace reportengine {

QVariant DataSource::value(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw ReportError(QStringLiteral("The data source has no field '%1'.").arg(name));
    return value(index);
}

} // namespace reportengine
