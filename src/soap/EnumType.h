#pragma once

#include "soap/DataType.h"

#include <QStringList>

namespace soap {

// An enumeration; its values travel by name, in declaration order.
class EnumType final : public DataType
{
public:
    const QStringList &values() const { return m_values; }
    int indexOf(QStringView value) const { return m_values.indexOf(value); }

private:
    friend class TypeRegistry;
    EnumType(QString module, QString name, QStringList values)
        : DataType(TypeKind::Enumeration, std::move(module), std::move(name)), m_values(std::move(values))
    {
    }

    QStringList m_values;
};

} // namespace soap
