#pragma once

#include <QString>

namespace soap {

class InterfaceInfo;
struct OperationInfo;
class Registry;

struct OperationRef
{
    const InterfaceInfo &iface;
    const OperationInfo &operation;
};

// The registered interface and operation a message is written or read for; throws
// soap::Error naming whichever of the two is not registered.
OperationRef requireOperation(const Registry &registry, const QString &iface, const QString &operation);

} // namespace soap
