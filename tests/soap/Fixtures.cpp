/*
 * Test helpers shared by the SOAP suites: one lazily built registry of all service contracts,
 * shortcuts for the default namespace URIs, small DOM readers for written envelopes, a scoped
 * collector of Qt warnings, and a generator of sample values. `sample` walks a `DataType` by kind
 * and recurses through the type's own registry, with `depth` limiting how many levels of nested
 * objects are built. `WarningLog` works through a single static pointer, so its message handler
 * only records while an instance is alive.
 */
#include "Fixtures.h"

#include "services/Services.h"
#include "soap/Array.h"
#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/EnumType.h"
#include "soap/NamespaceSettings.h"
#include "soap/RemotableObject.h"
#include "soap/ScalarType.h"
#include "soap/AliasType.h"

#include <QTimeZone>

#include <algorithm>

namespace soaptest {

const soap::Registry &contracts()
{
    // The lambda runs once, on first call, and the registry is never deleted, so the returned
    // reference stays valid for the rest of the program.
    static soap::Registry *registry = [] {
        auto *r = new soap::Registry;
        services::registerAll(*r, soap::NamespaceSettings::defaults());
        return r;
    }();
    return *registry;
}

// The previous handler is saved here so the destructor can put it back.
WarningLog::WarningLog() : m_previous(qInstallMessageHandler(&WarningLog::handle))
{
    // The static handler has no object of its own, so it reaches this instance's list through this
    // pointer.
    s_lines = &m_lines;
}

WarningLog::~WarningLog()
{
    qInstallMessageHandler(m_previous);
    s_lines = nullptr;
}

qsizetype WarningLog::count(const QString &text) const
{
    return std::count_if(m_lines.begin(), m_lines.end(), [&](const QString &l) { return l.contains(text); });
}

// Only warnings are recorded, and only while a log exists; other message types and warnings
// outside that scope are dropped here.
void WarningLog::handle(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && s_lines)
        s_lines->push_back(message);
}

QString dc(const QString &dottedName)
{
    return soap::NamespaceSettings::defaults().dataContractBase + dottedName;
}

QString serviceNs()
{
    return soap::NamespaceSettings::defaults().service;
}

QString arraysNs()
{
    return soap::NamespaceSettings::defaults().serializationArrays;
}

QDomDocument parse(const QByteArray &envelope)
{
    QDomDocument doc;
    // Namespace processing is on so `localName` and `namespaceURI` work. A parse error is not
    // reported; the document is then empty and `bodyChild` yields a null element.
    doc.setContent(envelope, true);
    return doc;
}

QDomElement bodyChild(const QDomDocument &doc)
{
    // Takes the Envelope's first child element as the Body, so an envelope with a Header would
    // return the Header's first child instead.
    return doc.documentElement().firstChildElement().firstChildElement();
}

QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.localName();
    return names;
}

QDomElement child(const QDomElement &e, const QString &localName)
{
    // Matches on local name only, ignoring the namespace, and returns the first match or a null
    // element.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.localName() == localName)
            return c;
    return {};
}

namespace {

// `salt` varies only Int, Boolean, String and AnyType, so siblings built at different depths
// differ. For example, salt 2 gives Int -44 and Boolean true.
soap::Value scalar(soap::ScalarKind kind, int salt)
{
    switch (kind) {
    case soap::ScalarKind::Int: return soap::Value(qint32(-42 - salt));
    case soap::ScalarKind::Long: return soap::Value(qint64(1) << 40);
    case soap::ScalarKind::Short: return soap::Value(qint16(-7));
    case soap::ScalarKind::UnsignedByte: return soap::Value(quint8(200));
    case soap::ScalarKind::Double: return soap::Value(2.5e-3);
    case soap::ScalarKind::Boolean: return soap::Value(salt % 2 == 0);
    // Holds characters XML must escape, non-ASCII text and a CR LF pair, followed by the salt.
    case soap::ScalarKind::String: return soap::Value(QStringLiteral("a <b> & \"c\" ç € \r\n%1").arg(salt));
    case soap::ScalarKind::Decimal: return soap::Value(common::Decimal::fromString("-1234567.8900"));
    case soap::ScalarKind::DateTime:
        // A leap day with milliseconds and a negative UTC offset.
        return soap::Value(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 120), QTimeZone(-3 * 3600)));
    case soap::ScalarKind::AnyType: return soap::Value::any(QVariant(salt));
    case soap::ScalarKind::XmlDocument:
        return soap::Value::xml(QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\">"
                                               "<xs:element name=\"Table\" type=\"xs:string\"/></xs:schema>"));
    }
    return {};
}

} // namespace

soap::Value sample(const soap::DataType &type, int depth)
{
    // Builtin scalars belong to no registry; every other type does.
    const soap::TypeRegistry *types = type.registry();
    switch (type.kind()) {
    case soap::TypeKind::Scalar:
        return scalar(static_cast<const soap::ScalarType &>(type).scalarKind(), depth);
    case soap::TypeKind::Alias:
        return sample(*types->find(static_cast<const soap::AliasType &>(type).baseType()), depth);
    case soap::TypeKind::Enumeration: {
        const QStringList &values = static_cast<const soap::EnumType &>(type).values();
        // Picks the second value, or the first when there is only one.
        return soap::Value::enumeration(values.value(1, values.first()));
    }
    case soap::TypeKind::Array: {
        const auto &at = static_cast<const soap::ArrayType &>(type);
        const soap::DataType &element = *types->find(at.elementType());
        // An array of unsignedByte is produced as a single byte-array value rather than an `Array`
        // of items.
        if (element.kind() == soap::TypeKind::Scalar &&
            static_cast<const soap::ScalarType &>(element).scalarKind() == soap::ScalarKind::UnsignedByte)
            return soap::Value(QByteArray("\x00\x01\xfe\xff", 4));
        auto array = std::make_unique<soap::Array>(at);
        // At depth 0 an array of objects stays empty; any other array gets two items built one
        // level shallower.
        if (depth > 0 || element.kind() != soap::TypeKind::Class)
            for (int i = 0; i < 2; ++i)
                array->append(sample(element, depth - 1));
        return soap::Value(std::move(array));
    }
    case soap::TypeKind::Class: {
        const auto &cls = static_cast<const soap::ClassType &>(type);
        auto obj = std::make_unique<soap::RemotableObject>(cls);
        for (int i = 0; i < cls.memberCount(); ++i) {
            const soap::MemberInfo &m = cls.member(i);
            // Every third optional member stays unassigned; every fifth nillable one is nil.
            if (m.flags.testFlag(soap::Flag::Optional) && i % 3 == 2)
                continue;
            // An optional member with `i % 3 == 2` has already been skipped, so for example index
            // 14 stays unassigned rather than nil.
            if (m.flags.testFlag(soap::Flag::Nillable) && i % 5 == 4) {
                obj->set(i, soap::Value());
                continue;
            }
            const soap::DataType &mt = *types->find(m.type);
            // Object members are left unassigned once depth is used up; scalar members keep the
            // current depth as their salt.
            if (mt.kind() == soap::TypeKind::Class && depth <= 0)
                continue;
            obj->set(i, sample(mt, mt.kind() == soap::TypeKind::Class ? depth - 1 : depth));
        }
        return soap::Value(std::move(obj));
    }
    }
    return {};
}

} // namespace soaptest
