#pragma once

#include "soap/Registry.h"
#include "soap/Value.h"

#include <QDomElement>
#include <QStringList>
#include <QtGlobal>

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

// Collects the library's warnings while alive.
class WarningLog
{
public:
    WarningLog();
    ~WarningLog();
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;
    qsizetype count(const QString &text) const; // warnings containing the text

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message);
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

// A value of `type` with every member of every object assigned (down to `depth` levels
// of objects), two items in every array, and a mix of nil and unassigned members.
soap::Value sample(const soap::DataType &type, int depth = 2);

} // namespace soaptest
