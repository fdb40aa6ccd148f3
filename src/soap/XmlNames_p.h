/*
 * Each accessor builds its URI once in a function-local static, which C++ initialises on the first
 * call even when threads race, and returns a reference that stays valid for the rest of the
 * process.
 */
#pragma once

#include <QString>

// Namespace URIs of the SOAP 1.1 envelope and of XML Schema.
namespace soap::xml {

inline const QString &envelope()
{
    static const QString s = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    return s;
}
inline const QString &encoding()
{
    static const QString s = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
    return s;
}
inline const QString &xsd()
{
    static const QString s = QStringLiteral("http://www.w3.org/2001/XMLSchema");
    return s;
}
inline const QString &xsi()
{
    static const QString s = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    return s;
}

} // namespace soap::xml
