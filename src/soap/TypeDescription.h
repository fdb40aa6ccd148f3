#pragma once

// What a module hands to the type registry: the classes, array types, enumerations and
// aliases it declares. Types are named inside their module (TypeRef).

#include "soap/DataType.h"
#include "soap/Flags.h"

#include <QStringList>

#include <variant>
#include <vector>

namespace soap {

struct MemberDescription
{
    QString name;
    TypeRef type;
    Flags flags;
};

struct ClassDescription
{
    QString module;
    QString name;
    QString base; // a class of the same module, registered before; empty for none
    std::vector<MemberDescription> members; // own members, wire order
};

struct ArrayDescription
{
    QString module;
    QString name;
    TypeRef elementType;
};

struct EnumDescription
{
    QString module;
    QString name;
    QStringList values;
};

struct AliasDescription
{
    QString module;
    QString name;
    TypeRef baseType; // a builtin scalar
};

using TypeDescription = std::variant<ArrayDescription, EnumDescription, AliasDescription>;

} // namespace soap
