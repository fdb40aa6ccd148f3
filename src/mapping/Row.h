#pragma once

#include <QString>
#include <QVariant>

namespace mapping {

// The current row of a result, as the JSON body writer reads it.
class Row
{
public:
    virtual ~Row() = default;

    // Column of the given name, compared without regard to case; -1 when absent.
    virtual int fieldIndex(const QString &name) const = 0;
    virtual bool isNull(int column) const = 0;
    virtual QVariant value(int column) const = 0;
};

} // namespace mapping
