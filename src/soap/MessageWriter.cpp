/*
 * Serialises one operation's request or response into a SOAP 1.1 envelope using only the
 * registries. It applies the encoded rules (xsi:type on values, soapenc arrays, unqualified
 * parameters) unless the interface's invoke options hold Document. MessageWriter builds a new
 * Writer for each message; request() and response() run openEnvelope, write the wrapper and the
 * parameters through writeParam and element, then call finish() to close the tags and encode the
 * text. element works from the declared type and recurses through members and items. start and end
 * keep a per-element stack of generated prefixes and the element path, which prefixFor, xsiType
 * and fail consult; any error throws Error and no message is returned.
 */
#include "soap/MessageWriter.h"

#include "soap/AliasType.h"
#include "soap/Array.h"
#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/EnumType.h"
#include "soap/Error.h"
#include "soap/Lexical_p.h"
#include "soap/OperationLookup_p.h"
#include "soap/Registry.h"
#include "soap/RemotableObject.h"
#include "soap/ScalarType.h"
#include "soap/TypeCheck_p.h"
#include "soap/XmlNames_p.h"

#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {

// Each instance writes one envelope into m_out through m_w.
class Writer
{
public:
    Writer(const Registry &registry, const InterfaceInfo &iface, const OperationInfo &op)
        : m_types(registry.types()), m_invocation(registry.invocation()), m_iface(iface), m_op(op),
          m_rpc(!registry.invocation().invokeOptions(iface.name()).testFlag(InvokeOption::Document)),
          m_w(&m_out)
    {
    }

    Message request(const ParameterList &args);
    Message response(const Value &result, const ParameterList &outParams);

private:
    void openEnvelope();
    Message finish();
    // `extraNs`: namespaces declared on this element too (an xsi:type value's, or those
    // its children use, so siblings do not each declare them).
    void start(const QString &ns, const QString &name, const std::vector<QString> &extraNs = {});
    void end();
    QString prefixFor(const QString &ns) const;
    [[noreturn]] void fail(const QString &message) const;
    void text(const QString &s);
    void xsiType(const QString &ns, const QString &xmlName);

    void writeParam(const ParameterInfo &p, const Value *given);
    void element(const QString &ns, const QString &name, const DataType &type, Flags flags,
                 const QString &itemName, const Value &v);
    void members(const RemotableObject &obj);
    void items(const ArrayType &type, const DataType &elementType, const Array &array, Flags flags,
               const QString &itemName, const QString &inPlaceNs);
    void rawXml(const QString &xml);
    const DataType &resolve(const TypeRef &ref) const;
    bool isValueType(const DataType &type) const;
    QString defaultItemName(const DataType &elementType) const;

    const TypeRegistry &m_types;
    const InvocationRegistry &m_invocation;
    const InterfaceInfo &m_iface;
    const OperationInfo &m_op;
    const bool m_rpc;
    QString m_out;
    QXmlStreamWriter m_w;
    // The namespaces declared on each open element, which prefixFor searches innermost first.
    std::vector<std::vector<std::pair<QString, QString>>> m_scopes; // per open element: ns, prefix
    std::vector<QString> m_path;
    // Feeds the generated prefixes q1, q2, and so on. A number is never reused within a message,
    // even after its element closes.
    int m_nextPrefix = 1;
};

// Value types hold something even when never assigned, so a null one was put there on
// purpose; strings, objects and arrays keep their nil.
bool Writer::isValueType(const DataType &type) const
{
    // Aliases follow their base type; classes and arrays are never value types.
    switch (type.kind()) {
    case TypeKind::Enumeration:
        return true;
    case TypeKind::Scalar:
        return static_cast<const ScalarType &>(type).isValueKind();
    case TypeKind::Alias:
        return isValueType(resolve(static_cast<const AliasType &>(type).baseType()));
    default:
        return false;
    }
}

const DataType &Writer::resolve(const TypeRef &ref) const
{
    const DataType *t = m_types.find(ref);
    if (!t)
        fail(QStringLiteral("type %1 is not registered").arg(ref.module.isEmpty() ? ref.name : ref.module + QLatin1Char('.') + ref.name));
    return *t;
}

void Writer::fail(const QString &message) const
{
    // Example path: "/Envelope/Body/add/x".
    QString path;
    for (const QString &p : m_path)
        path += QLatin1Char('/') + p;
    throw Error(QStringLiteral("%1.%2: %3").arg(m_iface.name(), m_op.name, message), path);
}

QString Writer::prefixFor(const QString &ns) const
{
    // The innermost binding wins. An empty result means the namespace is not declared, and callers
    // then write the name unprefixed.
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope)
        for (const auto &[uri, prefix] : *scope)
            if (uri == ns)
                return prefix;
    return {};
}

// Declares a generated prefix for ns and for each extra namespace not already in scope, then opens
// the element. Empty URIs are skipped, which is how callers pass "nothing extra"; the first new
// namespace in a message gets q1.
void Writer::start(const QString &ns, const QString &name, const std::vector<QString> &extraNs)
{
    // Close the parent's start tag first: a declaration made while it is open would
    // land on the parent rather than on this element.
    if (!m_path.empty())
        m_w.writeCharacters(QString());
    // The scope is pushed before declaring, so the new prefixes belong to this element and
    // disappear when end() pops it.
    m_scopes.emplace_back();
    m_path.push_back(name);
    const auto declare = [this](const QString &uri) {
        if (uri.isEmpty() || !prefixFor(uri).isEmpty())
            return;
        const QString prefix = QStringLiteral("q%1").arg(m_nextPrefix++);
        // QXmlStreamWriter places namespaces declared just before writeStartElement on that
        // element.
        m_w.writeNamespace(uri, prefix);
        m_scopes.back().emplace_back(uri, prefix);
    };
    declare(ns);
    for (const QString &uri : extraNs)
        declare(uri);
    m_w.writeStartElement(ns, name);
}

void Writer::end()
{
    // Closes the element and drops its scope and path entry, so its generated prefixes are no
    // longer found.
    m_w.writeEndElement();
    m_scopes.pop_back();
    m_path.pop_back();
}

void Writer::xsiType(const QString &ns, const QString &xmlName)
{
    // Example: a namespace bound to q2 and the name Circle give xsi:type="q2:Circle". Callers
    // declare the namespace through start's extraNs first, so a prefix exists.
    const QString prefix = prefixFor(ns);
    m_w.writeAttribute(xml::xsi(), QStringLiteral("type"), prefix.isEmpty() ? xmlName : prefix + QLatin1Char(':') + xmlName);
}

void Writer::text(const QString &s)
{
    // XML 1.0 cannot carry these characters, escaped or not.
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        // Tab, line feed and carriage return are the only control characters below U+0020 that XML
        // allows.
        const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        // A surrogate is accepted only as half of a well-formed pair, so a lone high or low
        // surrogate fails.
        const bool surrogate = QChar::isHighSurrogate(c)
                                   ? !(i + 1 < s.size() && QChar::isLowSurrogate(s.at(i + 1).unicode()))
                                   : QChar::isLowSurrogate(c) && !(i > 0 && QChar::isHighSurrogate(s.at(i - 1).unicode()));
        if (control || surrogate || c == 0xFFFE || c == 0xFFFF)
            fail(QStringLiteral("the text holds U+%1, which XML cannot carry").arg(int(c), 4, 16, QLatin1Char('0')));
    }
    // A carriage return written as such would come back as a line feed.
    qsizetype from = 0;
    // Example: "a\r\nb" is written as "a", then &#13;, then "\nb", so the reader gets the carriage
    // return back instead of a normalised line end.
    for (qsizetype cr = s.indexOf(QLatin1Char('\r')); cr >= 0; cr = s.indexOf(QLatin1Char('\r'), from)) {
        m_w.writeCharacters(s.mid(from, cr - from));
        m_w.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    m_w.writeCharacters(s.mid(from));
}

void Writer::openEnvelope()
{
    // The fixed prefixes soap, xsi and xsd (plus soapenc when encoded) are declared on the
    // Envelope and recorded as the outermost scope, so prefixFor finds them and start never
    // declares them again.
    m_w.writeNamespace(xml::envelope(), QStringLiteral("soap"));
    m_w.writeNamespace(xml::xsi(), QStringLiteral("xsi"));
    m_w.writeNamespace(xml::xsd(), QStringLiteral("xsd"));
    m_scopes.push_back({{xml::envelope(), QStringLiteral("soap")}, {xml::xsi(), QStringLiteral("xsi")}, {xml::xsd(), QStringLiteral("xsd")}});
    if (m_rpc) {
        m_w.writeNamespace(xml::encoding(), QStringLiteral("soapenc"));
        m_scopes.back().emplace_back(xml::encoding(), QStringLiteral("soapenc"));
    }
    // The Envelope is opened directly rather than through start, so it gets no generated prefix;
    // its path entry is pushed by hand.
    m_w.writeStartElement(xml::envelope(), QStringLiteral("Envelope"));
    m_path.push_back(QStringLiteral("Envelope"));
    if (m_rpc)
        m_w.writeAttribute(xml::envelope(), QStringLiteral("encodingStyle"), xml::encoding());
    // Leaves the writer inside the Body, ready for the wrapper.
    start(xml::envelope(), QStringLiteral("Body"));
}

Message Writer::finish()
{
    // The wrapper and Body close through end(); the Envelope closes directly, matching how
    // openEnvelope opened it. The XML declaration is prepended by hand because m_w never writes a
    // document start here.
    end(); // wrapper
    end(); // Body
    m_w.writeEndElement();
    // The encoding is the interface's, or UTF-8 when none is set; the same name goes into both the
    // declaration and the content type.
    QString encoding = m_iface.encoding().isEmpty() ? QStringLiteral("UTF-8") : m_iface.encoding();
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding) + m_out;
    Message msg;
    msg.soapAction = m_invocation.soapAction(m_iface.name(), m_op.name);
    msg.contentType = "text/xml; charset=" + encoding.toLatin1();
    const auto conv = QStringConverter::encodingForName(encoding.toLatin1().constData());
    if (!conv)
        fail(QStringLiteral("unknown message encoding %1").arg(encoding));
    if (*conv == QStringConverter::Utf8) {
        msg.envelope = document.toUtf8();
        return msg;
    }
    // Encodings other than UTF-8 and Latin-1 go straight through QStringEncoder.
    if (*conv != QStringConverter::Latin1) {
        msg.envelope = QStringEncoder(*conv).encode(document);
        return msg;
    }
    // Characters beyond Latin-1 travel as character references.
    QString escaped;
    escaped.reserve(document.size());
    // Example: U+20AC in a Latin-1 message becomes "&#x20ac;", and a surrogate pair is combined
    // into one code point first. The whole document text is scanned, markup included.
    for (qsizetype i = 0; i < document.size(); ++i) {
        const QChar c = document.at(i);
        if (c.unicode() <= 0xFF) {
            escaped += c;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < document.size())
            code = QChar::surrogateToUcs4(c, document.at(++i));
        escaped += QStringLiteral("&#x%1;").arg(uint(code), 0, 16);
    }
    msg.envelope = QStringEncoder(QStringConverter::Latin1).encode(escaped);
    return msg;
}

Message Writer::request(const ParameterList &args)
{
    // Every given argument must name a parameter that is not Out, and this is checked before
    // anything is written.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const auto p = std::find_if(m_op.params.begin(), m_op.params.end(),
                                    [&](const ParameterInfo &pi) { return pi.name == args.nameAt(i); });
        if (p == m_op.params.end() || p->direction == Direction::Out)
            fail(QStringLiteral("%1 is not a parameter sent by the operation").arg(args.nameAt(i)));
    }
    openEnvelope();
    start(m_iface.namespaceUri(), m_op.name);
    // Parameters are written in declaration order. One that was not given is written with
    // defaultValue for its type and flags.
    for (const ParameterInfo &p : m_op.params)
        if (p.direction != Direction::Out)
            writeParam(p, args.find(p.name));
    return finish();
}

Message Writer::response(const Value &result, const ParameterList &outParams)
{
    openEnvelope();
    start(m_iface.namespaceUri(), m_op.name + QStringLiteral("Response"));
    // The result goes first, then each Out and InOut parameter in declaration order. The result
    // name follows the same rule the reader uses.
    if (m_op.result) {
        const auto method = m_invocation.methodInfo(m_iface.name(), m_op.name);
        const QString name = method ? method->resultName
                                    : (m_rpc ? QStringLiteral("return") : m_op.name + QStringLiteral("Result"));
        const auto details = m_invocation.paramInfo(m_iface.name(), m_op.name, name);
        const Flags flags = (method ? method->resultFlags : Flags()) | (details ? details->flags : Flags());
        const QString ns = m_rpc || flags.testFlag(Flag::Unqualified) ? QString() : m_iface.namespaceUri();
        const DataType &type = resolve(*m_op.result);
        Value v = coerce(type, result.clone(), QStringLiteral("the result"));
        // A null result whose flags include Optional is left out entirely.
        if (!(v.isNull() && flags.testFlag(Flag::Optional)))
            element(ns, name, type, flags, details ? details->itemName : QString(), v);
    }
    for (const ParameterInfo &p : m_op.params)
        if (p.direction != Direction::In)
            writeParam(p, outParams.find(p.name));
    return finish();
}

void Writer::writeParam(const ParameterInfo &p, const Value *given)
{
    const auto details = m_invocation.paramInfo(m_iface.name(), m_op.name, p.name);
    const Flags flags = details ? details->flags : Flags();
    // The namespace is empty in encoded messages or for Unqualified parameters, and otherwise the
    // interface's namespace.
    const QString ns = m_rpc || flags.testFlag(Flag::Unqualified) ? QString() : m_iface.namespaceUri();
    const DataType &type = resolve(p.type);
    const Value v = given ? coerce(type, given->clone(), QStringLiteral("parameter %1").arg(p.name))
                          : defaultValue(&type, flags);
    element(ns, p.name, type, flags, details ? details->itemName : QString(), v);
}

QString Writer::defaultItemName(const DataType &elementType) const
{
    // Example: an array of int has items named "item" when encoded, otherwise named after the
    // element type's XML name.
    return m_rpc ? QStringLiteral("item") : elementType.xmlName();
}

void Writer::element(const QString &ns, const QString &name, const DataType &type, Flags flags,
                     const QString &itemName, const Value &v)
{
    // An Unbounded array has no wrapper element: its items are written in place, and with no array
    // nothing at all is written.
    if (type.kind() == TypeKind::Array && flags.testFlag(Flag::Unbounded)) {
        const auto &at = static_cast<const ArrayType &>(type);
        if (v.array())
            items(at, resolve(at.elementType()), *v.array(), flags, itemName, ns);
        return;
    }
    if (v.isNull()) {
        // A null value becomes xsi:nil unless the type is a value type that is not Nillable. In
        // that case the name is pushed first, so the error path ends with it.
        if (!flags.testFlag(Flag::Nillable) && isValueType(type)) {
            m_path.push_back(name);
            fail(QStringLiteral("%1 is not nillable and cannot be written as nil").arg(name));
        }
        start(ns, name);
        m_w.writeAttribute(xml::xsi(), QStringLiteral("nil"), QStringLiteral("true"));
        end();
        return;
    }
    switch (type.kind()) {
    case TypeKind::Scalar:
    case TypeKind::Alias: {
        // An alias is formatted by its base type's kind, but its xsi:type names the alias type
        // itself.
        const DataType &scalar = type.kind() == TypeKind::Alias
                                     ? resolve(static_cast<const AliasType &>(type).baseType())
                                     : type;
        const ScalarKind kind = static_cast<const ScalarType &>(scalar).scalarKind();
        if (kind == ScalarKind::XmlDocument) {
            rawXml(v.toString());
            return;
        }
        if (kind == ScalarKind::AnyType) {
            // For anyType, the xsi:type comes from the kind of the held variant, and a variant
            // with no matching kind fails. Example: a held integer of kind int gives
            // xsi:type="xsd:int".
            const auto k = lexical::kindOfVariant(v.toAny());
            if (!k)
                fail(QStringLiteral("%1 holds a %2, which anyType cannot carry").arg(name, QLatin1String(v.toAny().typeName())));
            start(ns, name, {xml::xsd()});
            xsiType(xml::xsd(), ScalarType::of(*k).xmlName());
        } else {
            // Only encoded messages put xsi:type on scalars, so the type's namespace is declared
            // on the element only then.
            start(ns, name, {m_rpc ? type.namespaceUri() : QString()});
            if (m_rpc)
                xsiType(type.namespaceUri(), type.xmlName());
        }
        text(lexical::format(kind, v));
        end();
        return;
    }
    case TypeKind::Enumeration:
        start(ns, name, {m_rpc ? type.namespaceUri() : QString()});
        if (m_rpc)
            xsiType(type.namespaceUri(), type.xmlName());
        text(v.toString());
        end();
        return;
    case TypeKind::Class: {
        const ClassType &actual = v.object()->classType();
        // xsi:type is written when encoded, or when the object's class differs from the declared
        // one, so pickClass on the reading side can rebuild that class.
        const bool typed = m_rpc || &actual != &type;
        std::vector<QString> extra{typed ? actual.namespaceUri() : QString()};
        // In literal messages with members, the namespaces of the class and all its bases are
        // declared on the object's element, so members qualified by their declaring class reuse
        // one prefix.
        if (!m_rpc && actual.memberCount() > 0)
            for (const ClassType *c = &actual; c; c = c->base())
                extra.push_back(c->namespaceUri());
        start(ns, name, extra);
        if (typed)
            xsiType(actual.namespaceUri(), actual.xmlName());
        members(*v.object());
        end();
        return;
    }
    case TypeKind::Array: {
        const auto &at = static_cast<const ArrayType &>(type);
        const DataType &elementType = resolve(at.elementType());
        // A Bytes value is written as one base64 text rather than as items.
        if (v.kind() == Value::Kind::Bytes) {
            start(ns, name, {m_rpc ? xml::xsd() : QString()});
            if (m_rpc)
                xsiType(xml::xsd(), QStringLiteral("base64Binary"));
            text(lexical::format(ScalarKind::UnsignedByte, v));
            end();
            return;
        }
        start(ns, name, {m_rpc ? elementType.namespaceUri() : type.namespaceUri()});
        if (m_rpc) {
            // Example: three items whose element type is in the xsd namespace give
            // soapenc:arrayType="xsd:int[3]"; the prefix is whatever prefixFor finds for that
            // namespace.
            m_w.writeAttribute(xml::xsi(), QStringLiteral("type"), QStringLiteral("soapenc:Array"));
            const QString prefix = prefixFor(elementType.namespaceUri());
            m_w.writeAttribute(xml::encoding(), QStringLiteral("arrayType"),
                               QStringLiteral("%1:%2[%3]").arg(prefix, elementType.xmlName()).arg(v.array()->size()));
        }
        // Wrapped items get empty flags, so they take the array type's namespace unless the
        // message is encoded.
        items(at, elementType, *v.array(), {}, itemName, {});
        end();
        return;
    }
    }
}

void Writer::items(const ArrayType &type, const DataType &elementType, const Array &array, Flags flags,
                   const QString &itemName, const QString &inPlaceNs)
{
    // Every item below is written as Nillable, so a null item becomes xsi:nil even when the
    // element type is a value type.
    const QString name = itemName.isEmpty() ? defaultItemName(elementType) : itemName;
    // Items in place of an unbounded member share its qualification; wrapped items
    // belong to the array type's namespace.
    const QString ns = flags.testFlag(Flag::Unbounded) ? inPlaceNs
                       : (m_rpc || flags.testFlag(Flag::Unqualified)) ? QString()
                                                                       : type.namespaceUri();
    for (qsizetype i = 0; i < array.size(); ++i)
        element(ns, name, elementType, Flag::Nillable, QString(), array.at(i));
}

void Writer::members(const RemotableObject &obj)
{
    const ClassType &cls = obj.classType();
    for (int i = 0; i < cls.memberCount(); ++i) {
        const MemberInfo &m = cls.member(i);
        // An Optional member that was never specified is left out, not written as nil.
        if (m.flags.testFlag(Flag::Optional) && !obj.isSpecified(i))
            continue;
        const DataType &type = resolve(m.type);
        const QString ns = m_rpc || m.flags.testFlag(Flag::Unqualified) ? QString() : m.declaringClass->namespaceUri();
        if (m.flags.testFlag(Flag::Unbounded) && type.kind() == TypeKind::Array) {
            const auto &at = static_cast<const ArrayType &>(type);
            if (const Array *a = obj.value(i).array()) {
                // Items of an unbounded member are written in place; the member's name is pushed
                // only so that errors name it.
                m_path.push_back(m.name);
                const QString item = m_types.itemName(cls, m);
                items(at, resolve(at.elementType()), *a, m.flags, item, ns);
                m_path.pop_back();
            }
            continue;
        }
        element(ns, m.name, type, m.flags, type.kind() == TypeKind::Array ? m_types.itemName(cls, m) : QString(),
                obj.value(i));
    }
}

void Writer::rawXml(const QString &xmlText)
{
    // Copies the held XML's tokens into the message where the element would go, dropping its XML
    // declaration and document end.
    QXmlStreamReader r(xmlText);
    while (!r.atEnd()) {
        r.readNext();
        if (r.tokenType() == QXmlStreamReader::StartDocument || r.tokenType() == QXmlStreamReader::EndDocument)
            continue;
        if (r.tokenType() == QXmlStreamReader::DTD)
            fail(QStringLiteral("the XML document held has a document type declaration"));
        // Tokens are copied only while the parse is clean. A malformed document still fails, after
        // its well-formed start has been copied.
        if (!r.hasError())
            m_w.writeCurrentToken(r);
    }
    if (r.hasError())
        fail(QStringLiteral("the XML document held is malformed: %1").arg(r.errorString()));
}

} // namespace

Message MessageWriter::writeRequest(const QString &iface, const QString &operation, const ParameterList &args) const
{
    const OperationRef op = requireOperation(m_registry, iface, operation);
    // Each call builds a new Writer, so prefixes, the path and the output start fresh for every
    // message.
    return Writer(m_registry, op.iface, op.operation).request(args);
}

Message MessageWriter::writeResponse(const QString &iface, const QString &operation, const Value &result,
                                     const ParameterList &outParams) const
{
    const OperationRef op = requireOperation(m_registry, iface, operation);
    return Writer(m_registry, op.iface, op.operation).response(result, outParams);
}

} // namespace soap
