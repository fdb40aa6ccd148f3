#pragma once

#include "soap/ParameterList.h"

#include <QByteArray>
#include <QString>

namespace soap {

// A SOAP 1.1 message ready for the transport.
struct Message
{
    QByteArray envelope;    // the XML, in the interface's encoding
    QString soapAction;     // the SOAPAction header's value
    QByteArray contentType; // "text/xml; charset=..."
};

// What a response carries: the result and the values of in-out and out parameters.
struct Response
{
    Value result;
    ParameterList outParams;
};

} // namespace soap
