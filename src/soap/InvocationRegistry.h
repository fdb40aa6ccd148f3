#pragma once

#include "soap/InterfaceInfo.h"

#include <QHash>

#include <memory>
#include <shared_mutex>

namespace soap {

// The invocation registry: service interfaces, their SOAP action pattern and invoke
// options, and the operation details (result element and parameter flags). The first
// registration of anything wins; a later one changes nothing and returns false.
// Registrations and look-ups take the registry's lock; details come back by value.
class InvocationRegistry
{
public:
    InvocationRegistry();
    ~InvocationRegistry();
    InvocationRegistry(const InvocationRegistry &) = delete;
    InvocationRegistry &operator=(const InvocationRegistry &) = delete;

    bool RegisterInterface(InterfaceDescription iface, const QString &namespaceUri, const QString &encoding,
                           const QString &documentation = {}, const QString &externalName = {});
    // "%operationName%" in the pattern stands for the operation's name.
    bool RegisterDefaultSOAPAction(const QString &iface, const QString &actionPattern);
    bool RegisterInvokeOptions(const QString &iface, InvokeOptions options);
    bool RegisterMethodInfo(const QString &iface, const QString &operation, const QString &externalName,
                            const QString &resultName, Flags resultFlags);
    // `param` names a parameter or the operation's result element.
    bool RegisterParamInfo(const QString &iface, const QString &operation, const QString &param,
                           const QString &externalName, const QString &namespaceUri, const QString &itemName,
                           Flags flags);

    // Interfaces live as long as the registry.
    const InterfaceInfo *findInterface(const QString &name) const;
    const InterfaceInfo *findInterface(const QUuid &guid) const;
    const OperationInfo *findOperation(const QString &iface, const QString &operation) const;
    std::vector<const InterfaceInfo *> interfaces() const; // registration order
    std::vector<const InterfaceInfo *> interfacesOf(const QString &module) const;

    QString soapActionPattern(const QString &iface) const;
    // The action of one call: the pattern with the operation's name put in.
    QString soapAction(const QString &iface, const QString &operation) const;
    InvokeOptions invokeOptions(const QString &iface) const;
    std::optional<MethodInfo> methodInfo(const QString &iface, const QString &operation) const;
    std::optional<ParamInfo> paramInfo(const QString &iface, const QString &operation, const QString &param) const;
    std::vector<ParamInfo> paramInfos(const QString &iface, const QString &operation) const; // registration order

private:
    const InterfaceInfo *requireOperation(const QString &iface, const QString &operation) const;

    mutable std::shared_mutex m_lock;
    std::vector<std::unique_ptr<InterfaceInfo>> m_interfaces;
    QHash<QString, InterfaceInfo *> m_byName;
    QHash<QUuid, InterfaceInfo *> m_byGuid;
    QHash<QString, QString> m_actions;
    QHash<QString, InvokeOptions> m_options;
    QHash<QString, MethodInfo> m_methods;                  // "iface op"
    QHash<QString, std::vector<ParamInfo>> m_params;       // "iface op", registration order
};

} // namespace soap
