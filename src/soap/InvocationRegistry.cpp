/*
 * Keeps registered service interfaces and the per-interface and per-operation details added after
 * them, all behind one reader-writer lock. Each Register call takes the exclusive lock and checks
 * through requireOperation that the interface, and the operation when one is named, exists. It
 * then stores the entry only if nothing is stored yet under that key; look-ups take the shared
 * lock. Interfaces are owned by m_interfaces and indexed by name and GUID, while operation details
 * are keyed by opKey, so an interface must be registered before any of its details.
 */
#include "soap/InvocationRegistry.h"

#include "soap/Error.h"

#include <mutex>

namespace soap {

namespace {

QString opKey(const QString &iface, const QString &operation)
{
    return iface + QLatin1Char(' ') + operation;
}

} // namespace

InterfaceInfo::InterfaceInfo(InterfaceDescription description, QString namespaceUri, QString encoding,
                             QString documentation, QString externalName)
    : m_d(std::move(description)), m_namespace(std::move(namespaceUri)), m_encoding(std::move(encoding)),
      m_documentation(std::move(documentation)), m_externalName(std::move(externalName))
{
}

const OperationInfo *InterfaceInfo::operation(QStringView name) const
{
    // Linear search by name; the first operation of that name is returned.
    for (const OperationInfo &op : m_d.operations)
        if (op.name == name)
            return &op;
    return nullptr;
}

InvocationRegistry::InvocationRegistry() = default;
InvocationRegistry::~InvocationRegistry() = default;

bool InvocationRegistry::RegisterInterface(InterfaceDescription iface, const QString &namespaceUri,
                                           const QString &encoding, const QString &documentation,
                                           const QString &externalName)
{
    std::unique_lock lock(m_lock);
    // A clash on either the name or the GUID rejects the whole interface, so neither index ever
    // maps a key to a second entry.
    if (m_byName.contains(iface.name) || m_byGuid.contains(iface.guid))
        return false;
    auto info = std::make_unique<InterfaceInfo>(std::move(iface), namespaceUri, encoding, documentation, externalName);
    // The indexes hold raw pointers to the heap object, which stays where it is when m_interfaces
    // grows.
    m_byName.insert(info->name(), info.get());
    m_byGuid.insert(info->guid(), info.get());
    m_interfaces.push_back(std::move(info));
    return true;
}

// The caller must already hold m_lock. A null operation skips the operation check. Unknown names
// throw Error instead of returning false, so a Register call fails loudly for a missing interface
// but quietly for a repeat.
const InterfaceInfo *InvocationRegistry::requireOperation(const QString &iface, const QString &operation) const
{
    const InterfaceInfo *info = m_byName.value(iface);
    if (!info)
        throw Error(QStringLiteral("interface %1 is not registered").arg(iface));
    if (!operation.isNull() && !info->operation(operation))
        throw Error(QStringLiteral("interface %1 has no operation %2").arg(iface, operation));
    return info;
}

bool InvocationRegistry::RegisterDefaultSOAPAction(const QString &iface, const QString &actionPattern)
{
    std::unique_lock lock(m_lock);
    requireOperation(iface, QString());
    if (m_actions.contains(iface))
        return false;
    m_actions.insert(iface, actionPattern);
    return true;
}

bool InvocationRegistry::RegisterInvokeOptions(const QString &iface, InvokeOptions options)
{
    std::unique_lock lock(m_lock);
    requireOperation(iface, QString());
    if (m_options.contains(iface))
        return false;
    m_options.insert(iface, options);
    return true;
}

bool InvocationRegistry::RegisterMethodInfo(const QString &iface, const QString &operation,
                                            const QString &externalName, const QString &resultName,
                                            Flags resultFlags)
{
    std::unique_lock lock(m_lock);
    requireOperation(iface, operation);
    const QString k = opKey(iface, operation);
    if (m_methods.contains(k))
        return false;
    m_methods.insert(k, MethodInfo{externalName, resultName, resultFlags});
    return true;
}

bool InvocationRegistry::RegisterParamInfo(const QString &iface, const QString &operation, const QString &param,
                                           const QString &externalName, const QString &namespaceUri,
                                           const QString &itemName, Flags flags)
{
    std::unique_lock lock(m_lock);
    requireOperation(iface, operation);
    // operator[] creates an empty list on the first use of the key; a parameter name already in
    // the list counts as a repeat.
    std::vector<ParamInfo> &list = m_params[opKey(iface, operation)];
    for (const ParamInfo &p : list)
        if (p.name == param)
            return false;
    list.push_back(ParamInfo{param, externalName, namespaceUri, itemName, flags});
    return true;
}

const InterfaceInfo *InvocationRegistry::findInterface(const QString &name) const
{
    std::shared_lock lock(m_lock);
    return m_byName.value(name);
}

const InterfaceInfo *InvocationRegistry::findInterface(const QUuid &guid) const
{
    std::shared_lock lock(m_lock);
    return m_byGuid.value(guid);
}

const OperationInfo *InvocationRegistry::findOperation(const QString &iface, const QString &operation) const
{
    // The operation search runs after the lock is released; this registry has no method that
    // changes or removes a stored InterfaceInfo.
    const InterfaceInfo *info = findInterface(iface);
    return info ? info->operation(operation) : nullptr;
}

std::vector<const InterfaceInfo *> InvocationRegistry::interfaces() const
{
    std::shared_lock lock(m_lock);
    std::vector<const InterfaceInfo *> out;
    for (const auto &i : m_interfaces)
        out.push_back(i.get());
    return out;
}

std::vector<const InterfaceInfo *> InvocationRegistry::interfacesOf(const QString &module) const
{
    std::shared_lock lock(m_lock);
    std::vector<const InterfaceInfo *> out;
    for (const auto &i : m_interfaces)
        if (i->module() == module)
            out.push_back(i.get());
    return out;
}

QString InvocationRegistry::soapActionPattern(const QString &iface) const
{
    std::shared_lock lock(m_lock);
    // Empty when no pattern was registered for the interface.
    return m_actions.value(iface);
}

QString InvocationRegistry::soapAction(const QString &iface, const QString &operation) const
{
    QString action = soapActionPattern(iface);
    // Every occurrence is replaced: pattern "urn:svc/%operationName%" with operation Add gives
    // "urn:svc/Add". An interface with no pattern gives an empty action.
    action.replace(QLatin1String("%operationName%"), operation);
    return action;
}

InvokeOptions InvocationRegistry::invokeOptions(const QString &iface) const
{
    std::shared_lock lock(m_lock);
    // An interface with no registered options yields an empty flag set, that is, one without
    // Document.
    return m_options.value(iface);
}

std::optional<MethodInfo> InvocationRegistry::methodInfo(const QString &iface, const QString &operation) const
{
    std::shared_lock lock(m_lock);
    const auto it = m_methods.constFind(opKey(iface, operation));
    if (it == m_methods.cend())
        return std::nullopt;
    return *it;
}

std::optional<ParamInfo> InvocationRegistry::paramInfo(const QString &iface, const QString &operation,
                                                       const QString &param) const
{
    std::shared_lock lock(m_lock);
    // Scans that operation's list by name; the result is nullopt when either the list or the name
    // is absent.
    const auto it = m_params.constFind(opKey(iface, operation));
    if (it != m_params.cend())
        for (const ParamInfo &p : *it)
            if (p.name == param)
                return p;
    return std::nullopt;
}

std::vector<ParamInfo> InvocationRegistry::paramInfos(const QString &iface, const QString &operation) const
{
    std::shared_lock lock(m_lock);
    // An operation with nothing registered gives an empty vector.
    return m_params.value(opKey(iface, operation));
}

} // namespace soap
