#pragma once

#include <QString>

#include <stdexcept>

namespace soap {

// A failure of the SOAP layer: a registration or value that breaks the contract, or a
// message that cannot be written or read. `element()` is the path of the XML element
// concerned ("/Envelope/Body/AdicionarCargaResponse/..."), empty when none applies.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, const QString &element = {});

    QString message() const { return m_message; }
    QString element() const { return m_element; }

private:
    QString m_message;
    QString m_element;
};

// A SOAP fault returned by the service in place of a response.
class Fault : public Error
{
public:
    Fault(QString code, QString text, QString detail);

    QString code() const { return m_code; }
    QString text() const { return m_text; }
    QString detail() const { return m_detail; } // the detail element's content, as XML

private:
    QString m_code;
    QString m_text;
    QString m_detail;
};

} // namespace soap
