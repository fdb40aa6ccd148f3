#pragma once

#include "soap/Message.h"

namespace soap {

class Registry;

// Reads envelopes into data-object graphs from the registries alone. A message that
// breaks the contract (malformed or truncated XML, a missing element, text that is not
// of the element's type, a DTD) throws soap::Error with the path of the element
// concerned, and no part of the graph survives; a SOAP fault throws soap::Fault.
//
// A service that grew is still read: an element a class does not know is kept on its
// object (RemotableObject::unknownElements()), one in a response's wrapper is skipped,
// and an object of a type the contracts do not know is read as the declared class;
// each unknown element is logged once per type and name. Strict reading refuses them.
// Encoded messages may carry values by reference (href to an id in the Body); each
// reference is read as a copy of its target, and cycles are refused.
class MessageReader
{
public:
    explicit MessageReader(const Registry &registry) : m_registry(registry) {}

    void setStrict(bool strict) { m_strict = strict; }
    bool isStrict() const { return m_strict; }

    Response readResponse(const QString &iface, const QString &operation, const QByteArray &envelope) const;
    // The service's side: the in and in-out parameters present in the request.
    ParameterList readRequest(const QString &iface, const QString &operation, const QByteArray &envelope) const;

private:
    const Registry &m_registry;
    bool m_strict = false;
};

} // namespace soap
