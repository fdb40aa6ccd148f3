/*
 * Loads one module's contract tables into a SOAP registry: its interfaces and operations, the
 * per-operation parameter details, and the XML info of its arrays, enumerations, aliases and
 * classes. registerModule builds a ModuleRegistrar and calls run once. The constructor first
 * indexes every type name the module declares, including the freight enumerations its bit mask
 * selects, so namespaces and item names can be resolved before anything is registered. run
 * registers all interfaces, then all details, then classes and infos in the order the module asks
 * for. With a schema given, a class declared without members takes them from its schema complex
 * type, and a mismatch is reported to the problems list instead.
 */
#include "services/Registrar.h"

#include "services/FreightEnumerations.h"

#include "soap/ClassType.h"
#include "soap/NamespaceSettings.h"
#include "soap/Registry.h"
#include "soap/ScalarType.h"
#include "soap/XmlSchema.h"

#include <QHash>
#include <QUuid>

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace services {

namespace {

// A null pointer becomes a null QString, so optional fields such as a missing base or item name
// come through as empty strings.
QString text(const char *s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Fixed uses the reference's name as the URI, DataContract appends the name to the configured
// base, and every other role takes its configured URI and ignores the name.
QString uri(NamespaceRef ref, const soap::NamespaceSettings &s)
{
    switch (ref.role) {
    case NamespaceRole::None: return {};
    case NamespaceRole::Fixed: return text(ref.name);
    case NamespaceRole::Service: return s.service;
    case NamespaceRole::DataContract: return s.dataContractBase + text(ref.name);
    case NamespaceRole::SerializationArrays: return s.serializationArrays;
    case NamespaceRole::MessageStream: return s.messageStream;
    case NamespaceRole::Ravex: return s.ravex;
    case NamespaceRole::SafeTrace: return s.safeTrace;
    case NamespaceRole::PamCard: return s.pamCard;
    }
    // Reached only for a role value that matches no enumerator, such as one cast from an integer.
    return {};
}

// The XML name argument: empty where it equals the registered name.
QString xmlArg(const char *name, const char *xmlName)
{
    // For example name "Order" with xmlName "Order" gives an empty string, while "Order" with
    // "order" gives "order".
    return std::string_view(name) == std::string_view(xmlName) ? QString() : text(xmlName);
}

// What the registrar needs to know of a module's type names before they are registered.
struct LocalType
{
    soap::TypeKind kind;
    NamespaceRef ns;
    // For aliases the constructor stores the type's own name here.
    const char *xmlName;
    const char *elementType; // arrays
};

// Used for one run; it keeps references to the module, registry and settings, so it must not
// outlive them.
class ModuleRegistrar
{
public:
    // emplace keeps the first entry for a name, so on a duplicate the order arrays, enumerations,
    // freight enumerations, aliases, classes decides which kind wins.
    ModuleRegistrar(const ModuleDef &m, soap::Registry &r, const soap::NamespaceSettings &s,
                    const soap::XmlSchema *schema, QStringList *problems)
        : m_module(m), m_name(text(m.name)), m_registry(r), m_ns(s), m_schema(schema), m_problems(problems)
    {
        for (const ArrayDef &a : m.arrays)
            m_local.emplace(a.name, LocalType{soap::TypeKind::Array, a.ns, a.xmlName, a.elementType});
        for (const EnumDef &e : m.enumerations)
            m_local.emplace(e.name, LocalType{soap::TypeKind::Enumeration, e.ns, e.xmlName, nullptr});
        // Only freight enumerations whose module mask shares a bit with this module's mask count
        // as local types.
        for (const FreightEnumDef &e : freightEnumerations())
            if (e.modules & m.freightEnumerations)
                m_local.emplace(e.name, LocalType{soap::TypeKind::Enumeration, e.ns, e.xmlName, nullptr});
        for (const AliasDef &a : m.aliases)
            m_local.emplace(a.name, LocalType{soap::TypeKind::Alias, a.ns, a.name, nullptr});
        for (const ClassDef &c : m.classes)
            m_local.emplace(c.name, LocalType{soap::TypeKind::Class, c.ns, c.xmlName, nullptr});
        // The "namespace xmlName" index is needed only by mapSchemaType, so it is built only when
        // a schema is given.
        if (m_schema)
            for (const auto &[name, t] : m_local)
                m_byXmlName.insert(uri(t.ns, m_ns) + QLatin1Char(' ') + text(t.xmlName), text(name.data()));
    }

    // Every interface is registered before any details are, in a second pass over the same list.
    void run()
    {
        for (const InterfaceDef &i : m_module.interfaces)
            registerInterface(i);
        for (const InterfaceDef &i : m_module.interfaces)
            registerDetails(i);
        if (m_module.order == TypeOrder::ClassesFirst) {
            registerClasses();
            registerInfos();
        } else {
            registerInfos();
            registerClasses();
        }
    }

private:
    soap::TypeRef ref(const char *type) const { return ref(text(type)); }
    // A name ScalarType knows gets an empty module, anything else is qualified by this module:
    // "string" gives {"", "string"}, "ObterDadosNFeResult" gives {module name,
    // "ObterDadosNFeResult"}.
    soap::TypeRef ref(const QString &type) const
    {
        if (soap::ScalarType::byName(type))
            return {QString(), type};
        return {m_name, type};
    }

    void registerInterface(const InterfaceDef &i)
    {
        soap::InterfaceDescription d{m_name, text(i.name), QUuid::fromString(QLatin1String(i.guid)), {}};
        d.operations.reserve(i.operations.size());
        for (const OperationDef &op : i.operations) {
            // The result stays nullopt for an operation with no result type.
            soap::OperationInfo info{text(op.name), {}, std::nullopt};
            for (const ParamDef &p : op.params)
                info.params.push_back({text(p.name), ref(p.type), p.direction});
            if (op.resultType)
                info.result = ref(op.resultType);
            d.operations.push_back(std::move(info));
        }
        auto &inv = m_registry.invocation();
        const QString name = text(i.name);
        inv.RegisterInterface(std::move(d), uri(i.ns, m_ns), text(i.encoding), QString(), QString());
        // An actionBase of role None gives an empty action; otherwise the base URI is followed by
        // the suffix, which is taken as written.
        const QString action = i.actionBase.role == NamespaceRole::None
                                   ? QString()
                                   : uri(i.actionBase, m_ns) + text(i.actionSuffix);
        inv.RegisterDefaultSOAPAction(name, action);
        if (i.document)
            inv.RegisterInvokeOptions(name, soap::InvokeOption::Document);
    }

    void registerDetails(const InterfaceDef &i)
    {
        auto &inv = m_registry.invocation();
        const QString iface = text(i.name);
        // Listed details are registered exactly as the table gives them, flags converted from
        // their integer form.
        if (i.details == OperationDetails::Listed) {
            for (const OperationDetailDef &d : i.listedDetails) {
                inv.RegisterMethodInfo(iface, text(d.operation), QString(), text(d.resultName),
                                       soap::Flags::fromInt(d.resultFlags));
                for (const ParamDetailDef &p : d.params)
                    inv.RegisterParamInfo(iface, text(d.operation), text(p.name), QString(), uri(p.ns, m_ns),
                                          text(p.itemName), soap::Flags::fromInt(p.flags));
            }
            return;
        }
        // Any value other than Listed and Derived registers no details.
        if (i.details != OperationDetails::Derived)
            return;
        for (const OperationDef &op : i.operations) {
            const QString opName = text(op.name);
            // The result element is the operation name plus "Result", e.g. "ObterDadosNFe" becomes
            // "ObterDadosNFeResult", registered optional and nillable.
            const QString resultName = opName + QStringLiteral("Result");
            inv.RegisterMethodInfo(iface, opName, QString(), resultName, soap::Flag::Optional | soap::Flag::Nillable);
            for (const ParamDef &p : op.params)
                derivedParam(iface, opName, text(p.name), p.type, p.flags & Nil);
            // The result: nillable, with its type's namespace.
            const LocalType &r = local(op.resultType);
            inv.RegisterParamInfo(iface, opName, resultName, QString(), uri(r.ns, m_ns), itemNameOf(r),
                                  soap::Flag::Nillable);
        }
    }

    // Strings, objects and arrays are nillable; objects, arrays and enumerations carry
    // their type's namespace, arrays their item name; enumerations and the raw byte
    // stream are registered without a flag; value types only when marked nillable.
    void derivedParam(const QString &iface, const QString &op, const QString &name, const char *type, bool nillable)
    {
        auto &inv = m_registry.invocation();
        if (const soap::ScalarType *s = soap::ScalarType::byName(QLatin1String(type))) {
            if (s->scalarKind() == soap::ScalarKind::String || nillable)
                inv.RegisterParamInfo(iface, op, name, QString(), QString(), QString(), soap::Flag::Nillable);
            return;
        }
        // A non-scalar type must be declared by the module, or local throws std::logic_error.
        const LocalType &t = local(type);
        switch (t.kind) {
        case soap::TypeKind::Class:
            inv.RegisterParamInfo(iface, op, name, QString(), uri(t.ns, m_ns), QString(), soap::Flag::Nillable);
            break;
        case soap::TypeKind::Array:
            if (t.ns.role == NamespaceRole::MessageStream)
                inv.RegisterParamInfo(iface, op, name, QString(), uri(t.ns, m_ns), QString(), {});
            else
                inv.RegisterParamInfo(iface, op, name, QString(), uri(t.ns, m_ns), itemNameOf(t), soap::Flag::Nillable);
            break;
        case soap::TypeKind::Enumeration:
            inv.RegisterParamInfo(iface, op, name, QString(), uri(t.ns, m_ns), QString(), {});
            break;
        // The remaining kind, aliases, is nillable and carries no namespace.
        default:
            inv.RegisterParamInfo(iface, op, name, QString(), QString(), QString(), soap::Flag::Nillable);
            break;
        }
    }

    const LocalType &local(const char *type) const
    {
        const auto it = m_local.find(type);
        // The message names the module and the type; registration stops there and whatever was
        // registered before the throw stays in the registry.
        if (it == m_local.end())
            throw std::logic_error(std::string(m_module.name) + ": type " + type + " is not declared");
        return it->second;
    }

    // Items of an array are named by the XML name of its element type.
    QString itemNameOf(const LocalType &t) const
    {
        // Non-arrays have no item name; a scalar element such as "int" gives "int", and a module
        // element gives its XML name.
        if (t.kind != soap::TypeKind::Array)
            return {};
        if (soap::ScalarType::byName(QLatin1String(t.elementType)))
            return text(t.elementType);
        return text(local(t.elementType).xmlName);
    }

    // Arrays come first, then the module's enumerations, then the selected freight enumerations,
    // then aliases, each under its type's namespace URI.
    void registerInfos()
    {
        auto &types = m_registry.types();
        for (const ArrayDef &a : m_module.arrays)
            types.RegisterXSInfo(soap::ArrayDescription{m_name, text(a.name), ref(a.elementType)}, uri(a.ns, m_ns),
                                 text(a.name), xmlArg(a.name, a.xmlName));
        const auto enumeration = [&](const char *name, const char *xmlName, NamespaceRef ns,
                                     std::span<const char *const> values) {
            // Values keep their declaration order.
            QStringList list;
            list.reserve(qsizetype(values.size()));
            for (const char *v : values)
                list.push_back(text(v));
            types.RegisterXSInfo(soap::EnumDescription{m_name, text(name), std::move(list)}, uri(ns, m_ns), text(name),
                                 xmlArg(name, xmlName));
        };
        for (const EnumDef &e : m_module.enumerations)
            enumeration(e.name, e.xmlName, e.ns, e.values);
        // A zero mask skips the freight list altogether.
        if (m_module.freightEnumerations)
            for (const FreightEnumDef &e : freightEnumerations())
                if (e.modules & m_module.freightEnumerations)
                    enumeration(e.name, e.xmlName, e.ns, e.values);
        // Aliases always pass an empty XML name, since their XML name is their own name.
        for (const AliasDef &a : m_module.aliases)
            types.RegisterXSInfo(soap::AliasDescription{m_name, text(a.name), ref(a.baseType)}, uri(a.ns, m_ns),
                                 text(a.name), QString());
    }

    void registerClasses()
    {
        auto &types = m_registry.types();
        for (const ClassDef &c : m_module.classes) {
            const QString ns = uri(c.ns, m_ns);
            soap::ClassDescription d{m_name, text(c.name), text(c.base), {}};
            d.members.reserve(c.members.size());
            std::vector<std::pair<QString, QString>> itemNames; // member, item name
            for (const MemberDef &m : c.members) {
                d.members.push_back({text(m.name), ref(m.type), soap::Flags::fromInt(m.flags)});
                if (m.itemName)
                    itemNames.emplace_back(text(m.name), text(m.itemName));
            }
            // Schema members are tried only for a class that lists none; the class is registered
            // either way, with no members if the schema step fails.
            if (c.members.empty() && m_schema)
                membersFromSchema(c, ns, d, itemNames);
            types.RegisterXSClass(d, ns, d.name, xmlArg(c.name, c.xmlName));
            // Item names are registered after their class, keyed by module and class name.
            for (const auto &[member, item] : itemNames)
                types.RegisterExternalPropName({m_name, d.name}, member, item);
            // The element class is a second, memberless class derived from this one, in the same
            // namespace, whose XML name is compared against the outer class's XML name.
            if (c.elementClass)
                types.RegisterXSClass(soap::ClassDescription{m_name, text(c.elementClass), d.name, {}}, ns,
                                      text(c.elementClass), xmlArg(c.elementClass, c.xmlName));
        }
    }

    // The module's type (or the scalar) that holds the schema type {ns}name.
    QString mapSchemaType(const QString &ns, const QString &name) const
    {
        // Schema scalars with no exact match map to a wider scalar, e.g. xs:unsignedInt to "long".
        static const std::pair<const char *, const char *> widened[] = {
            {"float", "double"}, {"byte", "short"}, {"unsignedShort", "int"}, {"unsignedInt", "long"},
        };
        // An exact scalar match wins, then widening; base64Binary maps to the first module array
        // whose element type is "unsignedByte", and any other schema type gives an empty string.
        if (ns == soap::XmlSchema::xsdNamespace()) {
            if (soap::ScalarType::byXmlName(name))
                return name;
            for (const auto &[from, to] : widened)
                if (name == QLatin1String(from))
                    return text(to);
            if (name == QLatin1String("base64Binary"))
                for (const ArrayDef &a : m_module.arrays)
                    if (std::string_view(a.elementType) == "unsignedByte")
                        return text(a.name);
            return {};
        }
        // Here guid maps to "string" and char to "int"; other names fall through to the module
        // index.
        if (ns == QLatin1String("http://schemas.microsoft.com/2003/10/Serialization/")) {
            if (name == QLatin1String("guid"))
                return QStringLiteral("string");
            if (name == QLatin1String("char"))
                return QStringLiteral("int");
        }
        // QHash::value returns an empty string when no module type has that namespace and XML
        // name.
        return m_byXmlName.value(ns + QLatin1Char(' ') + name);
    }

    // Members the module's classes derived from `cls` declare themselves.
    QStringList memberNamesOfDerived(std::string_view cls) const
    {
        QStringList names;
        for (const ClassDef &k : m_module.classes) {
            // Walks each class's base chain until a base the module does not declare; meeting cls
            // adds that class's own members once and stops, so for C : B : A and cls A both B's
            // and C's members are listed.
            for (const char *b = k.base; b; b = baseOf(b)) {
                if (cls != b)
                    continue;
                for (const MemberDef &m : k.members)
                    names << text(m.name);
                break;
            }
        }
        return names;
    }

    // Returns nullptr both for a root class and for a name the module does not declare.
    const char *baseOf(std::string_view cls) const
    {
        for (const ClassDef &k : m_module.classes)
            if (cls == k.name)
                return k.base;
        return nullptr;
    }

    void membersFromSchema(const ClassDef &c, const QString &ns, soap::ClassDescription &d,
                           std::vector<std::pair<QString, QString>> &itemNames)
    {
        const soap::SchemaComplexType *t = m_schema->complexType(ns, text(c.xmlName));
        // A class with no complex type in the schema is left as is, with no problem reported.
        if (!t)
            return;
        // Every early return goes through here and leaves d and itemNames untouched, because
        // members are built in locals and moved in only at the end.
        const auto problem = [&](const QString &why) {
            if (m_problems)
                *m_problems << QStringLiteral("%1.%2: %3; it stays without members").arg(m_name, d.name, why);
        };
        if (!t->unsupported.isEmpty())
            return problem(QStringLiteral("its schema type uses %1").arg(t->unsupported));
        // With a contract base, the schema's base must have that type's namespace and XML name;
        // without one, the schema type must extend nothing.
        const LocalType *base = c.base ? &local(c.base) : nullptr;
        const bool sameBase = base ? uri(base->ns, m_ns) == t->baseNamespace && text(base->xmlName) == t->baseName
                                   : t->baseName.isEmpty();
        if (!sameBase)
            return problem(QStringLiteral("its schema type extends {%1}%2, the contract %3")
                               .arg(t->baseNamespace, t->baseName,
                                    base ? QStringLiteral("extends ") + text(base->xmlName)
                                         : QStringLiteral("extends nothing")));
        const soap::ClassType *baseClass = c.base ? m_registry.types().findClass(m_name, text(c.base)) : nullptr;
        const QStringList derivedNames = memberNamesOfDerived(c.name);
        std::vector<soap::MemberDescription> members;
        std::vector<std::pair<QString, QString>> items;
        for (const soap::SchemaElement &e : t->elements) {
            // An element is rejected when the base class, an earlier element or a class derived
            // from this one already has a member of that name.
            const bool twice = (baseClass && baseClass->indexOf(e.name) >= 0) ||
                               std::any_of(members.begin(), members.end(),
                                           [&](const soap::MemberDescription &m) { return m.name == e.name; });
            if (twice || derivedNames.contains(e.name))
                return problem(QStringLiteral("element %1 is declared twice").arg(e.name));
            QString type = mapSchemaType(e.typeNamespace, e.typeName);
            if (type.isEmpty())
                return problem(QStringLiteral("element %1 is of type {%2}%3, which the module does not register")
                                   .arg(e.name, e.typeNamespace, e.typeName));
            soap::Flags flags;
            flags.setFlag(soap::Flag::Optional, e.optional);
            flags.setFlag(soap::Flag::Nillable, e.nillable);
            flags.setFlag(soap::Flag::Unqualified, !e.qualified);
            // A repeated element becomes the first module array whose element type is the mapped
            // type, flagged unbounded, with items named as the element: repeated "Line" elements
            // of xs:string become the array of "string".
            if (e.repeated) {
                // Repeated in place: an array of the element's type, items named as the element.
                const auto array = std::find_if(m_module.arrays.begin(), m_module.arrays.end(),
                                                [&](const ArrayDef &a) { return text(a.elementType) == type; });
                if (array == m_module.arrays.end())
                    return problem(QStringLiteral("element %1 repeats, and the module has no array of %2").arg(e.name, type));
                type = text(array->name);
                flags |= soap::Flag::Unbounded;
                items.emplace_back(e.name, e.name);
            }
            members.push_back({e.name, ref(type), flags});
        }
        // Reached only when every element was accepted.
        d.members = std::move(members);
        itemNames = std::move(items);
    }

    const ModuleDef &m_module;
    const QString m_name;
    soap::Registry &m_registry;
    const soap::NamespaceSettings &m_ns;
    const soap::XmlSchema *m_schema;
    // May be null, in which case problems are dropped silently.
    QStringList *m_problems;
    // Keys view the module's own name strings, so the module tables must outlive the registrar.
    std::unordered_map<std::string_view, LocalType> m_local;
    QHash<QString, QString> m_byXmlName; // "namespace xmlName": the module's type name
};

} // namespace

// schema and problems may be null; an undeclared type throws std::logic_error midway, after part
// of the module is already registered.
void registerModule(const ModuleDef &module, soap::Registry &registry, const soap::NamespaceSettings &namespaces,
                    const soap::XmlSchema *schema, QStringList *problems)
{
    ModuleRegistrar(module, registry, namespaces, schema, problems).run();
}

} // namespace services
