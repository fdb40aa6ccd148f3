#pragma once

#include "soap/DataType.h"

namespace soap {

// A named simple type that carries the values of a builtin scalar.
class AliasType final : public DataType
{
public:
    const TypeRef &baseType() const { return m_base; }

private:
    friend class TypeRegistry;
    AliasType(QString module, QString name, TypeRef base)
        : DataType(TypeKind::Alias, std::move(module), std::move(name)), m_base(std::move(base))
    {
    }

    TypeRef m_base;
};

} // namespace soap
