/*
 * Holds a list of Values for one ArrayType and checks each item against the element type as it is
 * added. The element type is looked up on every use: through the type's registry when it has one,
 * otherwise among the builtin scalars by name. clone makes a deep copy and equals compares item by
 * item.
 */
#include "soap/Array.h"

#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/Error.h"
#include "soap/RemotableObject.h"
#include "soap/ScalarType.h"
#include "soap/TypeCheck_p.h"
#include "soap/TypeRegistry.h"

namespace soap {

Array::Array(const ArrayType &type) : m_type(&type) {}

Array::~Array() = default;

const DataType &Array::elementType() const
{
    // Without a registry only builtin scalar names can be found, so an array whose elements are a
    // class type needs an ArrayType that has a registry.
    const DataType *t = m_type->registry() ? m_type->registry()->find(m_type->elementType())
                                           : ScalarType::byName(m_type->elementType().name);
    if (!t)
        throw Error(QStringLiteral("element type %1 of %2 is not registered")
                        .arg(m_type->elementType().name, m_type->qualifiedName()));
    return *t;
}

void Array::append(Value item)
{
    // The context string passed to coerce names this array type. If coerce throws, push_back never
    // runs and m_items is left unchanged.
    m_items.push_back(coerce(elementType(), std::move(item), QStringLiteral("an item of %1").arg(m_type->qualifiedName())));
}

RemotableObject &Array::appendObject()
{
    const DataType &t = elementType();
    if (t.kind() != TypeKind::Class)
        throw Error(QStringLiteral("%1 does not hold objects").arg(m_type->qualifiedName()));
    m_items.emplace_back(std::make_unique<RemotableObject>(static_cast<const ClassType &>(t)));
    return *m_items.back().object();
}

std::unique_ptr<Array> Array::clone() const
{
    auto copy = std::make_unique<Array>(*m_type);
    copy->m_items.reserve(m_items.size());
    for (const Value &v : m_items)
        copy->m_items.push_back(v.clone());
    return copy;
}

bool Array::equals(const Array &other) const
{
    // Types are compared by address, so two arrays whose ArrayType objects are distinct but equal
    // are never equal. Two empty arrays of the same type are equal.
    if (m_type != other.m_type || m_items.size() != other.m_items.size())
        return false;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!(m_items[i] == other.m_items[i]))
            return false;
    return true;
}

} // namespace soap
