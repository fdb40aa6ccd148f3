/*
 * Owns every registered type record and keeps the indexes over them. m_types holds the records in
 * registration order, m_byKey finds them by "module.name", m_byXmlName groups them by namespace
 * and XML name, and m_itemNames maps "module.class member" to an item name. Each Register method
 * takes m_lock exclusively, returns false when the key already exists, and otherwise builds a
 * record and hands it to insert; look-ups take the lock shared. Unknown-element notes have their
 * own mutex, so const readers can record them without taking the type lock.
 */
#include "soap/TypeRegistry.h"

#include "soap/AliasType.h"
#include "soap/Array.h"
#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/EnumType.h"
#include "soap/Error.h"
#include "soap/RemotableObject.h"
#include "soap/ScalarType.h"

#include <algorithm>
#include <mutex>

namespace soap {

namespace {

// Keys for m_byKey and m_itemNames; for example module "shop" and name "Order" give "shop.Order".
QString key(const QString &module, const QString &name)
{
    return module + QLatin1Char('.') + name;
}

// Joined with a space, matching the comment on m_byXmlName in the header.
QString xmlKey(const QString &namespaceUri, const QString &xmlName)
{
    return namespaceUri + QLatin1Char(' ') + xmlName;
}

} // namespace

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

// Callers hold m_lock exclusively, and nothing has been indexed yet when this is called. An empty
// registeredName falls back to the type's own name and an empty xmlName falls back to the
// registered name. For example, "Order" registered with both empty is known in XML as "Order". The
// raw pointer is taken before ownership moves into m_types. The records themselves never move, so
// the pointers in both indexes stay valid. Always returns true.
bool TypeRegistry::insert(std::unique_ptr<DataType> type, const QString &namespaceUri,
                          const QString &registeredName, const QString &xmlName)
{
    type->m_namespace = namespaceUri;
    type->m_registeredName = registeredName.isEmpty() ? type->m_name : registeredName;
    type->m_xmlName = xmlName.isEmpty() ? type->m_registeredName : xmlName;
    type->m_registry = this;
    DataType *raw = type.get();
    m_byKey.insert(key(raw->m_module, raw->m_name), raw);
    m_byXmlName[xmlKey(raw->m_namespace, raw->m_xmlName)].push_back(raw);
    m_types.push_back(std::move(type));
    return true;
}

bool TypeRegistry::RegisterXSClass(const ClassDescription &cls, const QString &namespaceUri,
                                   const QString &registeredName, const QString &xmlName)
{
    // The duplicate check and the insertion run under one exclusive lock, so two threads cannot
    // both register the same key.
    std::unique_lock lock(m_lock);
    if (m_byKey.contains(key(cls.module, cls.name)))
        return false;
    const ClassType *base = nullptr;
    if (!cls.base.isEmpty()) {
        // The base is looked up only in the same module and must already be a registered class;
        // otherwise this throws and the registry is unchanged.
        const DataType *b = m_byKey.value(key(cls.module, cls.base));
        if (!b || b->kind() != TypeKind::Class)
            throw Error(QStringLiteral("base class %1 of %2.%3 is not registered").arg(cls.base, cls.module, cls.name));
        base = static_cast<const ClassType *>(b);
    }
    std::unique_ptr<ClassType> type(new ClassType(cls.module, cls.name));
    type->m_base = base;
    // Inherited members come first, with the base's indexes, and own members number on from there.
    // For example, a base with 2 members and one own member gives that member index 2.
    if (base)
        type->m_all = base->m_all;
    type->m_own.reserve(cls.members.size());
    int index = int(type->m_all.size());
    for (const MemberDescription &m : cls.members) {
        // A name that repeats an inherited member or an earlier own member throws. The half-built
        // record is a local unique_ptr, so nothing has been registered yet.
        const bool inherited = base && base->indexOf(m.name) >= 0;
        const bool repeated = std::any_of(type->m_own.begin(), type->m_own.end(),
                                          [&](const MemberInfo &o) { return o.name == m.name; });
        if (inherited || repeated)
            throw Error(QStringLiteral("member %1 of %2.%3 declared twice").arg(m.name, cls.module, cls.name));
        type->m_own.push_back(MemberInfo{m.name, m.type, m.flags, index++, type.get()});
    }
    // m_all points into m_own, so m_own must not grow after this loop.
    for (const MemberInfo &m : type->m_own)
        type->m_all.push_back(&m);
    return insert(std::move(type), namespaceUri, registeredName, xmlName);
}

bool TypeRegistry::RegisterXSInfo(const TypeDescription &type, const QString &namespaceUri,
                                  const QString &registeredName, const QString &xmlName)
{
    std::unique_lock lock(m_lock);
    // The lambda is instantiated once per alternative. Each instance returns nullptr when the key
    // is taken, so a repeat registration ends in false with nothing changed.
    std::unique_ptr<DataType> record = std::visit(
        [this](const auto &d) -> std::unique_ptr<DataType> {
            if (m_byKey.contains(key(d.module, d.name)))
                return nullptr;
            using D = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<D, ArrayDescription>)
                return std::unique_ptr<DataType>(new ArrayType(d.module, d.name, d.elementType));
            else if constexpr (std::is_same_v<D, EnumDescription>)
                return std::unique_ptr<DataType>(new EnumType(d.module, d.name, d.values));
            else {
                // An alias must name a builtin scalar, that is a ref with no module whose name is
                // in the scalar table; anything else throws.
                if (!ScalarType::byName(d.baseType.name) || !d.baseType.isBuiltin())
                    throw Error(QStringLiteral("alias %1.%2 must name a builtin scalar").arg(d.module, d.name));
                return std::unique_ptr<DataType>(new AliasType(d.module, d.name, d.baseType));
            }
        },
        type);
    if (!record)
        return false;
    return insert(std::move(record), namespaceUri, registeredName, xmlName);
}

bool TypeRegistry::RegisterExternalPropName(const TypeRef &cls, const QString &member, const QString &itemName)
{
    std::unique_lock lock(m_lock);
    const DataType *t = m_byKey.value(key(cls.module, cls.name));
    if (!t || t->kind() != TypeKind::Class)
        throw Error(QStringLiteral("class %1.%2 is not registered").arg(cls.module, cls.name));
    if (static_cast<const ClassType *>(t)->indexOf(member) < 0)
        throw Error(QStringLiteral("class %1.%2 has no member %3").arg(cls.module, cls.name, member));
    // Keyed on the class the name is registered for, not the class that declares the member.
    // itemName walks the hierarchy to find it.
    const QString k = key(cls.module, cls.name) + QLatin1Char(' ') + member;
    // The first item name for a class member wins; a later one returns false.
    if (m_itemNames.contains(k))
        return false;
    m_itemNames.insert(k, itemName);
    return true;
}

const DataType *TypeRegistry::find(const TypeRef &type) const
{
    // Builtin refs resolve from the static scalar table without taking the lock.
    if (type.isBuiltin())
        return ScalarType::byName(type.name);
    return find(type.module, type.name);
}

const DataType *TypeRegistry::find(const QString &module, const QString &name) const
{
    std::shared_lock lock(m_lock);
    return m_byKey.value(key(module, name));
}

const ClassType *TypeRegistry::findClass(const QString &module, const QString &name) const
{
    const DataType *t = find(module, name);
    return t && t->kind() == TypeKind::Class ? static_cast<const ClassType *>(t) : nullptr;
}

std::vector<const DataType *> TypeRegistry::findByXmlName(const QString &namespaceUri, const QString &xmlName) const
{
    std::shared_lock lock(m_lock);
    const auto it = m_byXmlName.constFind(xmlKey(namespaceUri, xmlName));
    if (it == m_byXmlName.cend())
        return {};
    // Copies the pointers out while the shared lock is held, so the caller's list is a snapshot
    // and later registrations do not change it.
    return {it->begin(), it->end()};
}

// Tries the given class first, then each base up to the member's declaring class. For example,
// with a member declared in A and C derived from B derived from A, it tries C, B and A, so a name
// registered on C overrides one registered on A.
QString TypeRegistry::itemName(const ClassType &cls, const MemberInfo &member) const
{
    std::shared_lock lock(m_lock);
    for (const ClassType *c = &cls; c; c = c->base()) {
        const auto it = m_itemNames.constFind(key(c->module(), c->name()) + QLatin1Char(' ') + member.name);
        if (it != m_itemNames.cend())
            return *it;
        if (c == member.declaringClass)
            break;
    }
    return {};
}

bool TypeRegistry::noteUnknownElement(const QString &container, const QString &element) const
{
    // The method is const yet records a note, so it guards the mutable set with its own mutex
    // rather than m_lock.
    std::lock_guard lock(m_unknownLock);
    const QString k = container + QLatin1Char(' ') + element;
    // A server inventing names in every message should not grow the set or the log forever.
    constexpr qsizetype kMaxNoted = 1000;
    // Once 1000 pairs are stored, every call returns false, including calls for pairs that were
    // never seen.
    if (m_unknownSeen.contains(k) || m_unknownSeen.size() >= kMaxNoted)
        return false;
    m_unknownSeen.insert(k);
    return true;
}

// Raw pointers in registration order; they stay valid as long as the registry does.
std::vector<const DataType *> TypeRegistry::types() const
{
    std::shared_lock lock(m_lock);
    std::vector<const DataType *> out;
    out.reserve(m_types.size());
    for (const auto &t : m_types)
        out.push_back(t.get());
    return out;
}

std::vector<const DataType *> TypeRegistry::typesOf(const QString &module) const
{
    std::shared_lock lock(m_lock);
    std::vector<const DataType *> out;
    for (const auto &t : m_types)
        if (t->module() == module)
            out.push_back(t.get());
    return out;
}

std::unique_ptr<RemotableObject> TypeRegistry::create(const QString &module, const QString &className) const
{
    const ClassType *cls = findClass(module, className);
    if (!cls)
        throw Error(QStringLiteral("class %1.%2 is not registered").arg(module, className));
    // The new object refers to the class record, which the registry owns; this is why objects must
    // be destroyed before the registry.
    return std::make_unique<RemotableObject>(*cls);
}

std::unique_ptr<Array> TypeRegistry::createArray(const QString &module, const QString &arrayType) const
{
    const DataType *t = find(module, arrayType);
    if (!t || t->kind() != TypeKind::Array)
        throw Error(QStringLiteral("array type %1.%2 is not registered").arg(module, arrayType));
    return std::make_unique<Array>(static_cast<const ArrayType &>(*t));
}

} // namespace soap
