#pragma once

#include "soap/Message.h"

namespace soap {

class Registry;

// Reads envelopes into data-object graphs from the registries alone. A message that
// breaks the contract (malformed or truncated XML, an unknown or missing element, text
// that is not of the element's type, a DTD) throws soap::Error with the path of the
// element concerned, and no part of the graph survives; a SOAP fault throws soap::Fault.
class MessageReader
{
public:
    explicit MessageReader(const Registry &registry) : m_registry(registry) {}

    Response readResponse(const QString &iface, const QString &operation, const QByteArray &envelope) const;
    // The service's side: the in and in-out parameters present in the request.
    ParameterList readRequest(const QString &iface, const QString &operation, const QByteArray &envelope) const;

private:
    const Registry &m_registry;
};

} // namespace soap
