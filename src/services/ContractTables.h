#pragma once

// Plain structs in which each service module writes its contract: interfaces with their
// operations, and the data types of their messages. The tables are constexpr data; the
// registrar (Registrar.h) turns them into registry calls in the order the runtime expects.

#include "soap/Flags.h"

#include <span>

namespace services {

// Where a namespace URI comes from. Web addresses are installation settings
// (soap::NamespaceSettings); fixed URNs of an outside service are written in the table.
enum class NamespaceRole : unsigned char {
    None,                // no namespace; as an action base: the empty pattern
    Fixed,               // `name` is the URI itself
    Service,             // the service namespace shared by seven interfaces
    DataContract,        // the data-contract base URI followed by the dotted `name`
    SerializationArrays, // the platform's arrays of scalars
    MessageStream,       // the raw byte-stream type StreamBody
    Ravex,               // the trip-programming service's own namespace
    SafeTrace,           // the meat-traceability reader's namespace
    PamCard,             // the freight-payment transaction service's namespace
};

struct NamespaceRef
{
    NamespaceRole role = NamespaceRole::None;
    const char *name = nullptr;
};

constexpr NamespaceRef dataContract(const char *dottedName)
{
    return {NamespaceRole::DataContract, dottedName};
}

// Flag bits of members, parameters and results, spelled short for the tables.
inline constexpr unsigned Opt = unsigned(soap::Flag::Optional);
inline constexpr unsigned Nil = unsigned(soap::Flag::Nillable);
inline constexpr unsigned Unb = unsigned(soap::Flag::Unbounded);
inline constexpr unsigned Unq = unsigned(soap::Flag::Unqualified);
inline constexpr unsigned Ref = unsigned(soap::Flag::Reference);

// Type names in the tables: the scalar names int, long, short, unsignedByte, double,
// boolean, string, decimal, dateTime, anyType and xml (an XML document), or the name of
// a class, array type, enumeration or alias of the same module.

struct MemberDef
{
    const char *name;
    const char *type;
    unsigned flags = 0;
    const char *itemName = nullptr; // array members: registered item element name
};

struct ClassDef
{
    const char *name;
    const char *xmlName; // equal to name where the class carries no XML name of its own
    NamespaceRef ns;
    const char *base; // nullptr: derives from the remotable base class
    std::span<const MemberDef> members; // wire order, own members only
    const char *elementClass = nullptr; // global element's class, derived without members
};

struct ArrayDef
{
    const char *name;
    const char *xmlName;
    NamespaceRef ns;
    const char *elementType;
};

struct EnumDef
{
    const char *name;
    const char *xmlName;
    NamespaceRef ns;
    std::span<const char *const> values; // wire names, in declaration order
};

// A named simple type derived from a scalar (a result type registered under its own name).
struct AliasDef
{
    const char *name;
    NamespaceRef ns;
    const char *baseType;
};

struct ParamDef
{
    const char *name;
    const char *type;
    unsigned flags = 0; // Nil: a nillable value parameter
    soap::Direction direction = soap::Direction::In;
};

struct OperationDef
{
    const char *name;
    std::span<const ParamDef> params;
    const char *resultType; // nullptr: no result
};

// Operation details written out in the table (registered as listed).
struct ParamDetailDef
{
    const char *name; // a parameter, or the result element
    NamespaceRef ns;
    const char *itemName;
    unsigned flags;
};

struct OperationDetailDef
{
    const char *operation;
    const char *resultName;
    unsigned resultFlags;
    std::span<const ParamDetailDef> params; // parameters in order, then the result
};

enum class OperationDetails : unsigned char {
    None,    // nothing beyond the interface: names and types only
    Derived, // result element "<operation>Result" and parameter details by the type rules
    Listed,  // as written in InterfaceDef::listedDetails
};

struct InterfaceDef
{
    const char *name;
    const char *guid;
    NamespaceRef ns;
    const char *encoding; // nullptr: none registered
    NamespaceRef actionBase; // role None: empty SOAP action pattern
    const char *actionSuffix; // appended to the action base's URI
    bool document;
    OperationDetails details;
    std::span<const OperationDef> operations;
    std::span<const OperationDetailDef> listedDetails = {};
};

// Order of the data-type registrations within a module.
enum class TypeOrder : unsigned char {
    InfoFirst,    // array types, enumerations and aliases, then classes
    ClassesFirst, // classes, then array types
};

// Modules of the freight platform, as bits selecting rows of the shared enumeration table.
enum FreightModule : unsigned {
    FreightCargas = 0x1,
    FreightNFe = 0x2,
    FreightCTe = 0x4,
    FreightMDFe = 0x8,
};

struct ModuleDef
{
    const char *name;
    std::span<const InterfaceDef> interfaces;
    std::span<const ArrayDef> arrays = {};
    std::span<const EnumDef> enumerations = {};
    std::span<const AliasDef> aliases = {};
    std::span<const ClassDef> classes = {};
    unsigned freightEnumerations = 0; // FreightModule bit of this module, if any
    TypeOrder order = TypeOrder::InfoFirst;
};

} // namespace services
