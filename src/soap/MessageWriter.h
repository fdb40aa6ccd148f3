#pragma once

#include "soap/Message.h"

namespace soap {

class Registry;

// Writes the envelope of a call from the registries alone: document/literal with
// wrapped parameters for interfaces registered with the document option, RPC with
// SOAP encoding otherwise. Optional members are written only while specified, null
// values as nil, unbounded arrays as repeated elements, array items under their item
// names. Throws soap::Error (naming the element) for a value that breaks the contract:
// among them a null value type (number, boolean, decimal, dateTime, enumeration) whose
// element is not nillable, and an XML document that is malformed or has a DTD.
class MessageWriter
{
public:
    explicit MessageWriter(const Registry &registry) : m_registry(registry) {}

    // Parameters absent from `args` are written with their type's default value; a name
    // that is not an in or in-out parameter of the operation is an error.
    Message writeRequest(const QString &iface, const QString &operation, const ParameterList &args) const;
    // The service's side: the result, then in-out and out parameters.
    Message writeResponse(const QString &iface, const QString &operation, const Value &result,
                          const ParameterList &outParams = {}) const;

private:
    const Registry &m_registry;
};

} // namespace soap
