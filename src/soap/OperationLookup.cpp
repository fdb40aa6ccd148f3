#include "soap/OperationLookup_p.h"

#include "soap/Error.h"
#include "soap/Registry.h"

namespace soap {

// The interface is checked before the operation, so a missing interface is the error reported; the
// returned references point into the registry and must not outlive it.
OperationRef requireOperation(const Registry &registry, const QString &iface, const QString &operation)
{
    const InterfaceInfo *info = registry.invocation().findInterface(iface);
    if (!info)
        throw Error(QStringLiteral("interface %1 is not registered").arg(iface));
    const OperationInfo *op = info->operation(operation);
    if (!op)
        throw Error(QStringLiteral("interface %1 has no operation %2").arg(info->name(), operation));
    return {*info, *op};
}

} // namespace soap
