#pragma once

#include <QString>

namespace soap {

class TypeRegistry;

enum class TypeKind : unsigned char { Scalar, Class, Array, Enumeration, Alias };

// The scalar kinds a member or parameter may hold.
enum class ScalarKind : unsigned char {
    Int,          // xsd:int, signed 32-bit
    Long,         // xsd:long, signed 64-bit
    Short,        // xsd:short, signed 16-bit
    UnsignedByte, // xsd:unsignedByte
    Double,       // xsd:double
    Boolean,      // xsd:boolean
    String,       // xsd:string
    Decimal,      // xsd:decimal, exact (common::Decimal)
    DateTime,     // xsd:dateTime (QDateTime)
    AnyType,      // xsd:anyType: a value of any simple type (QVariant)
    XmlDocument,  // a whole element of another schema, held as XML text (table name "xml")
};

// A type named by the module (unit) that declares it and its class name. Builtin
// scalars have no module and are named by their XML Schema names.
struct TypeRef
{
    QString module;
    QString name;

    bool isBuiltin() const { return module.isEmpty(); }
    friend bool operator==(const TypeRef &, const TypeRef &) = default;
};

// A type known to the runtime: a builtin scalar, or a class, array type, enumeration or
// alias registered in a TypeRegistry (which owns it and outlives every use of it).
class DataType
{
public:
    virtual ~DataType();
    DataType(const DataType &) = delete;
    DataType &operator=(const DataType &) = delete;

    TypeKind kind() const { return m_kind; }
    const QString &module() const { return m_module; }
    const QString &name() const { return m_name; } // the class name
    TypeRef ref() const { return {m_module, m_name}; }
    const QString &namespaceUri() const { return m_namespace; }
    const QString &registeredName() const { return m_registeredName; }
    const QString &xmlName() const { return m_xmlName; } // the name on the wire
    // The registry that owns the type; nullptr for builtin scalars.
    const TypeRegistry *registry() const { return m_registry; }

    // "WSCargas.Pessoa2", or the scalar's name; for messages.
    QString qualifiedName() const;

protected:
    DataType(TypeKind kind, QString module, QString name);

private:
    friend class TypeRegistry;
    friend class ScalarType;

    TypeKind m_kind;
    QString m_module;
    QString m_name;
    QString m_namespace;
    QString m_registeredName;
    QString m_xmlName;
    const TypeRegistry *m_registry = nullptr;
};

} // namespace soap
