#pragma once

#include "soap/DataType.h"

namespace soap {

// An array type; its items are of the element type. Arrays of unsignedByte travel as
// base64 text and are held as one byte string.
class ArrayType final : public DataType
{
public:
    const TypeRef &elementType() const { return m_element; }

private:
    friend class TypeRegistry;
    ArrayType(QString module, QString name, TypeRef element)
        : DataType(TypeKind::Array, std::move(module), std::move(name)), m_element(std::move(element))
    {
    }

    TypeRef m_element;
};

} // namespace soap
