#pragma once

#include "soap/TypeDescription.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace soap {

class Array;
class ClassType;
struct MemberInfo;
class RemotableObject;

// The remotable-type registry: maps the classes, array types, enumerations and aliases
// of each module to their namespace and XML name, and keeps the item names of array
// members. The first registration of a type (by module and class name) wins; a later
// one changes nothing. Registrations and look-ups are guarded by the registry's lock.
// Type records are owned by the registry and stay valid, unchanged, for its lifetime;
// every data object created from a registry must be destroyed before it.
class TypeRegistry
{
public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry &) = delete;
    TypeRegistry &operator=(const TypeRegistry &) = delete;

    // xmlName empty: the XML name is the registered name. The base class must already be
    // registered. Returns false when the class was registered before (nothing changes).
    bool RegisterXSClass(const ClassDescription &cls, const QString &namespaceUri,
                         const QString &registeredName, const QString &xmlName = {});
    bool RegisterXSInfo(const TypeDescription &type, const QString &namespaceUri,
                        const QString &registeredName, const QString &xmlName = {});
    // Names the item elements of an array member of a registered class.
    bool RegisterExternalPropName(const TypeRef &cls, const QString &member, const QString &itemName);

    // Builtin scalars for refs without a module; nullptr when unknown.
    const DataType *find(const TypeRef &type) const;
    const DataType *find(const QString &module, const QString &name) const;
    const ClassType *findClass(const QString &module, const QString &name) const;
    // Every type carrying this XML name in this namespace, in registration order.
    std::vector<const DataType *> findByXmlName(const QString &namespaceUri, const QString &xmlName) const;
    // Registered item name of an array member (looked up from the class to the one that
    // declares it); empty when none was registered.
    QString itemName(const ClassType &cls, const MemberInfo &member) const;

    // True the first time an unknown element of this name is noted in this container (a
    // type or an operation's wrapper), so that readers log it once; false for all once a
    // thousand pairs have been noted.
    bool noteUnknownElement(const QString &container, const QString &element) const;

    std::vector<const DataType *> types() const; // in registration order
    std::vector<const DataType *> typesOf(const QString &module) const;

    // A new data object of a registered class, or a new empty array of a registered
    // array type; throws soap::Error when unknown.
    std::unique_ptr<RemotableObject> create(const QString &module, const QString &className) const;
    std::unique_ptr<Array> createArray(const QString &module, const QString &arrayType) const;

private:
    bool insert(std::unique_ptr<DataType> type, const QString &namespaceUri, const QString &registeredName,
                const QString &xmlName);

    mutable std::shared_mutex m_lock;
    std::vector<std::unique_ptr<DataType>> m_types;
    QHash<QString, DataType *> m_byKey;                  // "module.name"
    QHash<QString, std::vector<DataType *>> m_byXmlName; // "namespace name"
    QHash<QString, QString> m_itemNames;                 // "module.class member"
    mutable std::mutex m_unknownLock;
    mutable QSet<QString> m_unknownSeen; // "container element"
};

} // namespace soap
