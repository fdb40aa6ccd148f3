/*
 * Builds the SOAP layer's exceptions, whose what() text carries the element path when one is
 * given.
 */
#include "soap/Error.h"

namespace soap {

namespace {

std::string compose(const QString &message, const QString &element)
{
    // Element "/Envelope/Body" with message "bad" gives "/Envelope/Body: bad".
    if (element.isEmpty())
        return message.toStdString();
    return (element + QStringLiteral(": ") + message).toStdString();
}

} // namespace

Error::Error(const QString &message, const QString &element)
    : std::runtime_error(compose(message, element)), m_message(message), m_element(element)
{
}

// A fault carries no element path, so its what() reads "SOAP fault <code>: <text>".
Fault::Fault(QString code, QString text, QString detail)
    : Error(QStringLiteral("SOAP fault %1: %2").arg(code, text)), m_code(std::move(code)),
      m_text(std::move(text)), m_detail(std::move(detail))
{
}

} // namespace soap
