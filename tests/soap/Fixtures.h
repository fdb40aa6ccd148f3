#pragma once

#include "soap/Registry.h"
#include "soap/Value.h"

#include <QDomElement>

namespace soap {
class DataType;
}

namespace soaptest {

// Registries holding the fifteen contracts, registered once per test program with the
// default namespace settings.
const soap::Registry &contracts();

// Namespace URI of a data contract under the default base URI.
QString dc(const QString &dottedName);
QString serviceNs();
QString arraysNs();

// The envelope as a namespace-aware DOM, and the first element of the Body.
QDomDocument parse(const QByteArray &envelope);
QDomElement bodyChild(const QDomDocument &doc);
// Local names of the child elements, in order.
QStringList childNames(const QDomElement &e);
QDomElement child(const QDomElement &e, const QString &localName);

// A value of `type` with every member of every object assigned (down to `depth` levels
// of objects), two items in every array, and a mix of nil and unassigned members.
soap::Value sample(const soap::DataType &type, int depth = 2);

} // namespace soaptest
