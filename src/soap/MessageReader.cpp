/*
 * Parses a SOAP 1.1 envelope for one registered operation into parameter lists and data-object
 * graphs. It throws Error on any breach of the contract and Fault when the Body holds a fault.
 * MessageReader looks up the operation and builds a new Reader for each message; response() and
 * request() run openBody, readParams and closeEnvelope in that order on one pull reader. Values
 * are read recursively through readValue, which hands off to the scalar, class, array and
 * reference readers. Every token goes through next(), which keeps the element path and namespace
 * stack that errors, resolveQName and captureElement rely on. For encoded messages,
 * collectMultiRefs first scans the raw bytes so that hrefs can be resolved from standalone copies.
 */
#include "soap/MessageReader.h"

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
#include "soap/XmlNames_p.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {

// Deeper nesting than any contract needs is refused rather than recursed into.
constexpr size_t kMaxDepth = 128;
// References are copied where they are used, so a few shared ones could multiply the
// graph; more resolutions than this in one message are refused.
constexpr int kMaxReferences = 10000;

// Declares the namespaces in scope (innermost last) on the writer's next element.
void declareInScope(QXmlStreamWriter &w, const std::vector<QXmlStreamNamespaceDeclarations> &scopes)
{
    // Later scopes overwrite earlier ones for the same prefix, so the binding closest to the
    // element wins and each prefix is declared once. Example: outer xmlns:a="u1" and inner
    // xmlns:a="u2" give a single declaration of a as u2.
    QHash<QString, QString> inScope;
    for (const auto &decls : scopes)
        for (const auto &d : decls)
            inScope.insert(d.prefix().toString(), d.namespaceUri().toString());
    for (auto it = inScope.cbegin(); it != inScope.cend(); ++it) {
        // An empty prefix is the default namespace, which needs its own writer call.
        if (it.key().isEmpty())
            w.writeDefaultNamespace(it.value());
        else
            w.writeNamespace(it.value(), it.key());
    }
}

// The independent elements of an encoded Body (those after the first that carry an id),
// each as a document of its own. Errors are left to the reading pass.
QHash<QString, QString> collectMultiRefs(const QByteArray &data)
{
    QHash<QString, QString> refs;
    // This is a separate pass over the whole input, independent of the main reader, so it can run
    // before the main reading starts.
    QXmlStreamReader r(data);
    // scopes and names are parallel stacks with one entry per open element, root first.
    std::vector<QXmlStreamNamespaceDeclarations> scopes;
    std::vector<QString> names;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        // Returning nothing leaves the refusal to the main pass, whose next() fails on the same
        // DTD.
        if (t == QXmlStreamReader::DTD)
            return {};
        if (t == QXmlStreamReader::EndElement) {
            scopes.pop_back();
            names.pop_back();
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        scopes.push_back(r.namespaceDeclarations());
        names.push_back(r.name().toString());
        const QString id = r.attributes().value(QStringLiteral("id")).toString();
        // Only third-level elements whose parent's local name is Body are taken; the parent's
        // namespace is not checked. Example: Envelope/Body/Item with id="r1" qualifies, while
        // Envelope/Body/call/x (four levels) does not. Elements in the envelope namespace, such as
        // a Fault, and elements without an id are passed over.
        if (names.size() != 3 || names[1] != QLatin1String("Body") || r.namespaceUri() == xml::envelope() || id.isEmpty())
            continue;
        QString out;
        QXmlStreamWriter w(&out);
        // The copy starts with every namespace in scope, so prefixes used inside it, including
        // those in xsi:type values, still resolve when the copy is reread alone.
        declareInScope(w, scopes);
        w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
        w.writeAttributes(r.attributes());
        // Copies descendants up to the matching end tag. On a parse error atEnd() turns true and
        // the loop stops with a partial copy; the main pass reports the error.
        for (int depth = 1; depth > 0 && !r.atEnd();) {
            const auto c = r.readNext();
            if (c == QXmlStreamReader::StartElement)
                ++depth;
            else if (c == QXmlStreamReader::EndElement)
                --depth;
            // The captured element's own end tag is not copied, because writeEndElement below
            // closes the copy.
            if (depth > 0 && !r.hasError())
                w.writeCurrentToken(r);
        }
        w.writeEndElement();
        // The inner loop consumed this element's end tag, so its stack entries are popped here
        // rather than by the EndElement branch above.
        scopes.pop_back();
        names.pop_back();
        // If two elements share an id, the later one replaces the earlier.
        refs.insert(id, out);
    }
    return refs;
}

// Holds the state for reading one message once: both public methods begin with openBody on the
// same stream, so each instance serves a single read.
class Reader
{
public:
    Reader(const Registry &registry, const InterfaceInfo &iface, const OperationInfo &op, const QByteArray &data,
           const char *side, bool strict)
        : m_types(registry.types()), m_invocation(registry.invocation()), m_iface(iface), m_op(op),
          m_rpc(!registry.invocation().invokeOptions(iface.name()).testFlag(InvokeOption::Document)),
          m_main(data), m_side(QLatin1String(side)), m_strict(strict)
    {
        // Namespace processing must be on, because namespaceUri(), namespaceDeclarations() and the
        // xsi attribute lookups depend on it.
        m_main.setNamespaceProcessing(true);
        // The pre-scan runs only for encoded messages whose bytes contain "href" anywhere. A match
        // inside text or a name only costs the extra parse.
        if (m_rpc && data.contains("href"))
            m_multiRefs = collectMultiRefs(data);
    }

    Response response();
    ParameterList request();

private:
    // Tokens
    QXmlStreamReader::TokenType next();
    bool nextChild();
    QString readText();
    void skipElement();
    QString captureElement();
    [[noreturn]] void fail(const QString &message) const;
    QString path() const;
    QString here() const; // "{ns}name" of the current element
    std::pair<QString, QString> resolveQName(const QString &qname) const;

    // Envelope
    void openBody();
    void closeEnvelope();
    [[noreturn]] void readFault();

    // Values
    Value readValue(const DataType &type, const QString &itemName);
    Value readScalar(const DataType &declared, ScalarKind kind);
    const ClassType &pickClass(const ClassType &declared);
    void readMembers(RemotableObject &obj);
    Value readArray(const ArrayType &type, const QString &itemName);
    const DataType &resolve(const TypeRef &ref) const;
    bool isNil() const;
    Value readReference(const DataType &type, const QString &itemName, QStringView href);
    void readParams(ParameterList &out, bool sent);
    void noteUnknown(const QString &container) const;

    const TypeRegistry &m_types;
    const InvocationRegistry &m_invocation;
    const InterfaceInfo &m_iface;
    const OperationInfo &m_op;
    const bool m_rpc;
    QXmlStreamReader m_main;
    // readReference points this at a multi-reference copy and restores it afterwards. Every helper
    // reads through this pointer, so the same helpers work on either document.
    QXmlStreamReader *m_r = &m_main; // the main document, or a multi-reference being read
    QString m_side;
    const bool m_strict;
    QHash<QString, QString> m_multiRefs; // id: the element, standing alone
    // Used to refuse an href that refers back to an element still being read.
    std::vector<QString> m_resolving;    // ids being read, innermost last
    // Counts every href resolved in the message, nested ones included, against kMaxReferences.
    int m_references = 0;
    // Local names of the open elements, root first. next() pops them one token late; they are used
    // to build error paths.
    std::vector<QString> m_path;
    // The namespace declarations made on each open element, parallel to m_path. resolveQName and
    // captureElement search it.
    std::vector<QXmlStreamNamespaceDeclarations> m_namespaces;
};

void Reader::fail(const QString &message) const
{
    // Prefixes the message with the side, interface and operation, for example "response of
    // Calc.add: ...", and attaches the current path. This never returns.
    throw Error(QStringLiteral("%1 of %2.%3: %4").arg(m_side, m_iface.name(), m_op.name, message), path());
}

QString Reader::path() const
{
    // Example: "/Envelope/Body/addResponse/return".
    QString p;
    for (const QString &e : m_path)
        p += QLatin1Char('/') + e;
    return p;
}

QString Reader::here() const
{
    const QString ns = m_r->namespaceUri().toString();
    return ns.isEmpty() ? m_r->name().toString() : QStringLiteral("{%1}%2").arg(ns, m_r->name().toString());
}

// Every token passes through here, so the parse-error check, the depth limit and the DTD and
// entity refusals apply everywhere, including inside multi-reference copies.
QXmlStreamReader::TokenType Reader::next()
{
    // An element ends once the caller has seen its end tag.
    if (m_r->tokenType() == QXmlStreamReader::EndElement && !m_path.empty()) {
        // The pop is delayed to the following token, so right after an end tag path() and the
        // stacks still include the element just closed. readReference pops by hand for the same
        // reason.
        m_path.pop_back();
        m_namespaces.pop_back();
    }
    const auto t = m_r->readNext();
    if (m_r->hasError()) {
        fail(QStringLiteral("malformed XML at line %1, column %2: %3")
                 .arg(m_r->lineNumber())
                 .arg(m_r->columnNumber())
                 .arg(m_r->errorString()));
    }
    switch (t) {
    case QXmlStreamReader::StartElement:
        m_path.push_back(m_r->name().toString());
        m_namespaces.push_back(m_r->namespaceDeclarations());
        // The check comes after the push, so the 129th nested element fails and the error path
        // includes it.
        if (m_path.size() > kMaxDepth)
            fail(QStringLiteral("elements nested deeper than %1 levels").arg(kMaxDepth));
        break;
    case QXmlStreamReader::DTD:
        fail(QStringLiteral("a document type declaration is not allowed in a SOAP message"));
    // With no DTD allowed, only predefined entities can resolve; any other entity reference
    // surfaces here.
    case QXmlStreamReader::EntityReference:
        fail(QStringLiteral("unresolved entity reference &%1;").arg(m_r->name().toString()));
    default:
        break;
    }
    return t;
}

bool Reader::nextChild()
{
    // Returns true at the next child's start tag and false at the current element's end tag.
    // Whitespace, comments and processing instructions between them are passed over; any other
    // text fails.
    for (;;) {
        switch (next()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        case QXmlStreamReader::Characters:
            if (!m_r->isWhitespace())
                fail(QStringLiteral("unexpected text '%1'").arg(m_r->text().left(40).toString()));
            break;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            fail(QStringLiteral("the document ends too early"));
        default:
            break;
        }
    }
}

QString Reader::readText()
{
    // Joins all character data up to the current element's end; Qt reports CDATA as Characters
    // too. An empty element yields an empty string, and no trimming is done here.
    QString text;
    for (;;) {
        switch (next()) {
        case QXmlStreamReader::Characters:
            text += m_r->text();
            break;
        case QXmlStreamReader::EndElement:
            return text;
        case QXmlStreamReader::StartElement:
            fail(QStringLiteral("unexpected element %1 inside a simple value").arg(here()));
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            fail(QStringLiteral("the document ends too early"));
        default:
            break;
        }
    }
}

void Reader::skipElement()
{
    // Precondition: the reader is on a start tag. Consumes up to and including its matching end
    // tag. Example: for <a><b/></a> the depth goes 1, 2, 1, 0.
    int depth = 1;
    while (depth > 0) {
        switch (next()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            fail(QStringLiteral("the document ends too early"));
        default:
            break;
        }
    }
}

QString Reader::captureElement()
{
    // The element with every namespace in scope declared on it, so it stands alone.
    QString out;
    QXmlStreamWriter w(&out);
    declareInScope(w, m_namespaces);
    w.writeStartElement(m_r->namespaceUri().toString(), m_r->name().toString());
    w.writeAttributes(m_r->attributes());
    int depth = 1;
    while (depth > 0) {
        const auto t = next();
        if (t == QXmlStreamReader::StartElement)
            ++depth;
        else if (t == QXmlStreamReader::EndElement)
            --depth;
        else if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid)
            fail(QStringLiteral("the document ends too early"));
        // Every token except the closing end tag is copied, comments and text included. Afterwards
        // the reader rests on that end tag.
        if (depth > 0 || t != QXmlStreamReader::EndElement)
            w.writeCurrentToken(*m_r);
    }
    w.writeEndElement();
    return out;
}

std::pair<QString, QString> Reader::resolveQName(const QString &qname) const
{
    // Example: "xsd:int" with xmlns:xsd declared on an ancestor gives {that URI, "int"}, and the
    // innermost declaration of the prefix wins. An unprefixed name takes the innermost default
    // namespace if there is one, otherwise no namespace.
    const qsizetype colon = qname.indexOf(QLatin1Char(':'));
    const QString prefix = colon < 0 ? QString() : qname.left(colon);
    const QString local = colon < 0 ? qname : qname.mid(colon + 1);
    for (auto decls = m_namespaces.rbegin(); decls != m_namespaces.rend(); ++decls)
        for (const auto &d : *decls)
            if (d.prefix() == prefix)
                return {d.namespaceUri().toString(), local};
    if (!prefix.isEmpty())
        fail(QStringLiteral("type name %1 uses an undeclared prefix").arg(qname));
    return {QString(), local};
}

const DataType &Reader::resolve(const TypeRef &ref) const
{
    // An unregistered type fails instead of returning null, so callers can use the reference
    // directly.
    const DataType *t = m_types.find(ref);
    if (!t)
        fail(QStringLiteral("type %1 is not registered").arg(ref.name));
    return *t;
}

void Reader::noteUnknown(const QString &container) const
{
    // Only logs, and only when noteUnknownElement returns true for this container and element; the
    // caller decides what happens to the element.
    if (m_types.noteUnknownElement(container, here()))
        qWarning("SOAP %s of %s.%s: element %s unknown to %s skipped", qPrintable(m_side), qPrintable(m_iface.name()),
                 qPrintable(m_op.name), qPrintable(here()), qPrintable(container));
}

bool Reader::isNil() const
{
    // Only "true" or "1" in the XML Schema instance namespace count as nil; any other value, or no
    // attribute, means not nil.
    const auto nil = m_r->attributes().value(xml::xsi(), QStringLiteral("nil"));
    return nil == QLatin1String("true") || nil == QLatin1String("1");
}

// ---- envelope

void Reader::openBody()
{
    QXmlStreamReader::TokenType t;
    do {
        // Comments and processing instructions before the root are skipped; reaching EndDocument
        // means there is no root element.
        t = next();
    } while (t != QXmlStreamReader::StartElement && t != QXmlStreamReader::EndDocument);
    if (t != QXmlStreamReader::StartElement || m_r->namespaceUri() != xml::envelope() || m_r->name() != QLatin1String("Envelope"))
        fail(QStringLiteral("not a SOAP 1.1 envelope"));
    if (!nextChild())
        fail(QStringLiteral("the envelope has no Body"));
    // A Header is optional, must come first, and is skipped unread. Any other element before the
    // Body fails below.
    if (m_r->namespaceUri() == xml::envelope() && m_r->name() == QLatin1String("Header")) {
        skipElement();
        if (!nextChild())
            fail(QStringLiteral("the envelope has no Body"));
    }
    if (m_r->namespaceUri() != xml::envelope() || m_r->name() != QLatin1String("Body"))
        fail(QStringLiteral("unexpected element %1 in place of the Body").arg(here()));
    if (!nextChild())
        fail(QStringLiteral("the Body is empty"));
    // A Fault in place of the wrapper is read and thrown, so openBody returns only when it is
    // positioned on a wrapper element.
    if (m_r->namespaceUri() == xml::envelope() && m_r->name() == QLatin1String("Fault"))
        readFault();
}

void Reader::closeEnvelope()
{
    // Precondition: the reader is on the wrapper's end tag. This consumes the rest of the Body,
    // the Envelope's end tag and any trailing content.
    while (nextChild()) {
        // Encoded bodies carry the values that hrefs point to after the call's element.
        if (!m_rpc || !m_r->attributes().hasAttribute(QStringLiteral("id")))
            fail(QStringLiteral("unexpected second element %1 in the Body").arg(here()));
        // These elements were already copied by collectMultiRefs, so here they are only passed
        // over.
        skipElement();
    }
    // After the Body's end tag, the next step reaches either the Envelope's end (false) or a
    // sibling of the Body, which fails.
    if (nextChild())
        fail(QStringLiteral("unexpected element %1 after the Body").arg(here()));
    for (;;) {
        const auto t = next();
        if (t == QXmlStreamReader::EndDocument)
            return;
        // Comments and processing instructions after the root are still allowed.
        if (t == QXmlStreamReader::StartElement || (t == QXmlStreamReader::Characters && !m_r->isWhitespace()))
            fail(QStringLiteral("content after the envelope"));
    }
}

void Reader::readFault()
{
    QString code, text, detail;
    // Children are matched by local name only. faultcode is trimmed, faultstring is kept as it is,
    // and anything else is skipped. A missing child leaves its string empty.
    while (nextChild()) {
        const QString name = m_r->name().toString();
        if (name == QLatin1String("faultcode"))
            code = readText().trimmed();
        else if (name == QLatin1String("faultstring"))
            text = readText();
        else if (name == QLatin1String("detail")) {
            // Each child of detail is captured as standalone XML, and the captures are
            // concatenated.
            while (nextChild())
                detail += captureElement();
        } else
            skipElement();
    }
    throw Fault(code, text, detail);
}

// ---- values

Value Reader::readValue(const DataType &type, const QString &itemName)
{
    // The attributes are copied because href is a view into them, and readReference moves the
    // reader before it last uses href.
    const QXmlStreamAttributes attrs = m_r->attributes();
    // href is checked before xsi:nil, so an element that carries both is read as a reference.
    if (attrs.hasAttribute(QStringLiteral("href")))
        return readReference(type, itemName, attrs.value(QStringLiteral("href")));
    // Nil is accepted for every type here. The element may hold neither child elements nor text
    // other than whitespace; the result is a null Value.
    if (isNil()) {
        if (nextChild())
            fail(QStringLiteral("a nil element has content %1").arg(here()));
        return {};
    }
    switch (type.kind()) {
    case TypeKind::Scalar:
        return readScalar(type, static_cast<const ScalarType &>(type).scalarKind());
    case TypeKind::Alias: {
        // An alias is read through its base type, which is cast to a scalar. Any xsi:type is then
        // compared with the base type's XML name.
        const DataType &base = resolve(static_cast<const AliasType &>(type).baseType());
        return readScalar(base, static_cast<const ScalarType &>(base).scalarKind());
    }
    case TypeKind::Enumeration: {
        const auto &e = static_cast<const EnumType &>(type);
        // Example: " Red " is trimmed to "Red", which must match one of the enumeration's values
        // exactly.
        const QString text = readText().trimmed();
        if (e.indexOf(text) < 0)
            fail(QStringLiteral("'%1' is not a value of %2").arg(text, e.xmlName()));
        return Value::enumeration(text);
    }
    case TypeKind::Class: {
        // The object is built from the class pickClass chooses, which may be a subclass named by
        // xsi:type.
        auto obj = std::make_unique<RemotableObject>(pickClass(static_cast<const ClassType &>(type)));
        readMembers(*obj);
        return Value(std::move(obj));
    }
    case TypeKind::Array:
        return readArray(static_cast<const ArrayType &>(type), itemName);
    }
    // Reached only for a kind the switch does not list, yielding a null value.
    return {};
}

Value Reader::readReference(const DataType &type, const QString &itemName, QStringView href)
{
    // Precondition: the reader is on the referring element's start tag. The checks run in this
    // order: encoded message, local "#id", known id, no cycle, under the limit. Example of a
    // cycle: target "a" holds href="#a", and that href fails because "a" is still on m_resolving.
    if (!m_rpc)
        fail(QStringLiteral("values by reference (href) belong to encoded messages"));
    if (!href.startsWith(QLatin1Char('#')))
        fail(QStringLiteral("href %1 is not to an element of this message").arg(href.toString()));
    const QString id = href.mid(1).toString();
    const auto target = m_multiRefs.constFind(id);
    if (target == m_multiRefs.cend())
        fail(QStringLiteral("href %1 names no element of this message").arg(href.toString()));
    if (std::find(m_resolving.begin(), m_resolving.end(), id) != m_resolving.end())
        fail(QStringLiteral("href %1 refers back to an element being read").arg(href.toString()));
    if (++m_references > kMaxReferences)
        fail(QStringLiteral("more than %1 values by reference (href) in one message").arg(kMaxReferences));
    // The referring element must be empty. This also moves the outer reader onto its end tag,
    // where it waits while the target is read.
    if (nextChild())
        fail(QStringLiteral("an element with an href has content %1").arg(here()));

    // The referenced element is read from its own copy, in place of the referring one.
    QXmlStreamReader sub(*target);
    sub.setNamespaceProcessing(true);
    QXmlStreamReader *outer = m_r;
    m_r = &sub;
    m_resolving.push_back(id);
    // Skips StartDocument and anything else up to the copy's root element, which next() pushes
    // onto the path and namespace stacks.
    for (auto t = next(); t != QXmlStreamReader::StartElement; t = next())
        if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid)
            fail(QStringLiteral("href %1 names an empty element").arg(href.toString()));
    Value v = readValue(type, itemName);
    // The copy's reader ends here, so the target's entries that next() would have popped late are
    // removed by hand. The referring element's entry is popped as usual by the outer reader's next
    // read.
    m_path.pop_back();
    m_namespaces.pop_back();
    m_resolving.pop_back();
    m_r = outer;
    return v;
}

Value Reader::readScalar(const DataType &declared, ScalarKind kind)
{
    if (kind == ScalarKind::XmlDocument)
        return Value::xml(captureElement());
    const QString xsiType = m_r->attributes().value(xml::xsi(), QStringLiteral("type")).toString();
    // Example: xsi:type="xsd:boolean" with text "true" is parsed as a boolean; with no xsi:type
    // the text stays a string. Names outside the xsd namespace, or xsd types that are neither
    // value kinds nor string, fail.
    if (kind == ScalarKind::AnyType) {
        ScalarKind actual = ScalarKind::String;
        if (!xsiType.isEmpty()) {
            const auto [ns, local] = resolveQName(xsiType);
            const ScalarType *t = ns == xml::xsd() ? ScalarType::byXmlName(local) : nullptr;
            if (!t || (!t->isValueKind() && t->scalarKind() != ScalarKind::String))
                fail(QStringLiteral("anyType value of type %1 is not supported").arg(xsiType));
            actual = t->scalarKind();
        }
        const QString text = readText();
        const auto v = lexical::parse(actual, text);
        if (!v)
            fail(QStringLiteral("'%1' is not a valid %2").arg(text.left(40), ScalarType::of(actual).xmlName()));
        return Value::any(lexical::toVariant(*v));
    }
    // An xsi:type in the xsd namespace must name the declared type: a declared int carrying
    // xsd:string fails. An xsi:type in any other namespace is not checked.
    if (!xsiType.isEmpty()) {
        const auto [ns, local] = resolveQName(xsiType);
        if (ns == xml::xsd() && local != declared.xmlName())
            fail(QStringLiteral("element of type %1 carries a %2").arg(declared.xmlName(), local));
    }
    // The text is not trimmed here; whether surrounding whitespace is accepted is up to
    // lexical::parse.
    const QString text = readText();
    auto v = lexical::parse(kind, text);
    if (!v)
        fail(QStringLiteral("'%1' is not a valid %2").arg(text.left(40), declared.xmlName()));
    return std::move(*v);
}

const ClassType &Reader::pickClass(const ClassType &declared)
{
    const QString xsiType = m_r->attributes().value(xml::xsi(), QStringLiteral("type")).toString();
    if (xsiType.isEmpty())
        return declared;
    // Example: declared Shape, with xsi:type naming a Circle registered in two modules, both
    // derived from Shape. The Circle in Shape's module is chosen; otherwise the first in
    // findByXmlName order wins.
    const auto [ns, local] = resolveQName(xsiType);
    if (ns == declared.namespaceUri() && local == declared.xmlName())
        return declared;
    // Several modules register the same XML type: prefer the declared class's module.
    const ClassType *found = nullptr;
    for (const DataType *t : m_types.findByXmlName(ns, local)) {
        if (t->kind() != TypeKind::Class || !static_cast<const ClassType *>(t)->derivesFrom(declared))
            continue;
        if (!found || (t->module() == declared.module() && found->module() != declared.module()))
            found = static_cast<const ClassType *>(t);
    }
    // A type the contracts do not know is read as the declared one, its extra members
    // kept as unknown elements.
    if (!found && !m_strict && m_types.findByXmlName(ns, local).empty())
        return declared;
    // Strict reading, or a name registered only for types that do not derive from the declared
    // class, ends here.
    if (!found)
        fail(QStringLiteral("type {%1}%2 is not %3 or a class derived from it").arg(ns, local, declared.xmlName()));
    return *found;
}

void Reader::readMembers(RemotableObject &obj)
{
    // Precondition: the reader is on the object's start tag. Children are read until its end tag.
    const ClassType &cls = obj.classType();
    const int n = cls.memberCount();
    const QString where = path();
    // seen marks the members already read, so duplicates are refused and missing ones found.
    // itemNames caches the element name each unbounded member's items use.
    std::vector<char> seen(size_t(n), 0);
    std::vector<QString> itemNames(static_cast<size_t>(n), QString());
    int cursor = 0;
    while (nextChild()) {
        const auto name = m_r->name();
        const auto ns = m_r->namespaceUri();
        int index = -1;
        bool asItem = false;
        // Members come in wire order, so the search starts where the last one matched.
        for (int k = 0; k < n && index < 0; ++k) {
            // Example: with members a, b, c and cursor at b, the order tried is b, c, a, so
            // repeated items of an unbounded member match on the first try.
            const int i = (cursor + k) % n;
            const MemberInfo &m = cls.member(i);
            // Encoded messages and Reference members match by name in any namespace. Otherwise the
            // namespace must be empty for Unqualified members, or else the declaring class's
            // namespace.
            const bool anyNs = m_rpc || m.flags.testFlag(Flag::Reference);
            const QString expectedNs = m.flags.testFlag(Flag::Unqualified) ? QString() : m.declaringClass->namespaceUri();
            if (!anyNs && ns != expectedNs)
                continue;
            // An Unbounded member has no wrapper element. Its items sit directly among the members
            // under the registered item name, or else the element type's XML name.
            if (m.flags.testFlag(Flag::Unbounded)) {
                if (itemNames[size_t(i)].isEmpty()) {
                    const auto &at = static_cast<const ArrayType &>(resolve(m.type));
                    const QString registered = m_types.itemName(cls, m);
                    itemNames[size_t(i)] = registered.isEmpty() ? resolve(at.elementType()).xmlName() : registered;
                }
                if (name == itemNames[size_t(i)]) {
                    index = i;
                    asItem = true;
                }
            } else if (name == m.name) {
                index = i;
            }
        }
        if (index < 0) {
            if (m_strict)
                fail(QStringLiteral("unexpected element %1 in %2").arg(here(), cls.xmlName()));
            // A member the service added since the contract: kept for the caller as it came.
            noteUnknown(cls.qualifiedName());
            // The unknown element is copied whole, with its in-scope namespaces, onto the object.
            obj.addUnknownElement(captureElement());
            continue;
        }
        const MemberInfo &m = cls.member(index);
        const DataType &type = resolve(m.type);
        if (asItem) {
            // The array is created with the first item and later items append to it, so the items
            // need not be adjacent.
            if (!obj.value(index).array())
                obj.createArray(m.name);
            const auto &at = static_cast<const ArrayType &>(type);
            obj.value(index).array()->append(readValue(resolve(at.elementType()), QString()));
        } else {
            // Only wrapped members are checked for repeats; an unbounded member takes any number
            // of items.
            if (seen[size_t(index)])
                fail(QStringLiteral("element %1 appears twice in %2").arg(m.name, cls.xmlName()));
            // A wrapped array member passes its registered item name so readArray can check
            // literal items.
            Value v = readValue(type, type.kind() == TypeKind::Array ? m_types.itemName(cls, m) : QString());
            obj.set(index, std::move(v));
        }
        seen[size_t(index)] = 1;
        cursor = index;
    }
    // Every member that is neither Optional nor Unbounded must have been seen. The error uses the
    // path taken on entry, which ends at the object's element.
    for (int i = 0; i < n; ++i) {
        const MemberInfo &m = cls.member(i);
        if (!seen[size_t(i)] && !m.flags.testFlag(Flag::Optional) && !m.flags.testFlag(Flag::Unbounded))
            throw Error(QStringLiteral("%1 of %2.%3: element %4 of %5 is missing")
                            .arg(m_side, m_iface.name(), m_op.name, m.name, cls.xmlName()),
                        where);
    }
}

Value Reader::readArray(const ArrayType &type, const QString &itemName)
{
    const DataType &elementType = resolve(type.elementType());
    // An array of unsignedByte travels as one base64 text, not as items. Example: "AQI=" decodes
    // to the bytes 01 02, and text that is not valid base64 fails.
    if (elementType.kind() == TypeKind::Scalar &&
        static_cast<const ScalarType &>(elementType).scalarKind() == ScalarKind::UnsignedByte) {
        const QString text = readText();
        auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            fail(QStringLiteral("the content is not base64 text"));
        return Value(std::move(*decoded));
    }
    // The item name is the one passed in, or else the element type's XML name.
    const QString name = itemName.isEmpty() ? elementType.xmlName() : itemName;
    auto array = std::make_unique<Array>(type);
    while (nextChild()) {
        // Encoded arrays name their items freely; literal ones by the item name.
        if (!m_rpc && (m_r->name() != name || (m_r->namespaceUri() != type.namespaceUri() && !m_r->namespaceUri().isEmpty())))
            fail(QStringLiteral("unexpected element %1 in %2, whose items are named %3").arg(here(), type.xmlName(), name));
        array->append(readValue(elementType, QString()));
    }
    return Value(std::move(array));
}

// ---- wrappers

void Reader::readParams(ParameterList &out, bool sent)
{
    // sent is true for a request, which reads In and InOut parameters; false reads Out and InOut
    // parameters plus the result. The result name comes from the method info, else "return" when
    // encoded, else for example "addResult" for an operation add.
    const bool hasResult = !sent && m_op.result.has_value();
    const auto method = hasResult ? m_invocation.methodInfo(m_iface.name(), m_op.name) : std::nullopt;
    const QString resultName = !hasResult ? QString()
                               : method   ? method->resultName
                               : m_rpc    ? QStringLiteral("return")
                                          : m_op.name + QStringLiteral("Result");
    const auto resultDetails = hasResult ? m_invocation.paramInfo(m_iface.name(), m_op.name, resultName) : std::nullopt;
    // The result's flags join the method's result flags with the details registered under the
    // result name.
    const Flags resultFlags = (method ? method->resultFlags : Flags()) | (resultDetails ? resultDetails->flags : Flags());
    bool resultSeen = false;
    Value result;
    while (nextChild()) {
        const QString name = m_r->name().toString();
        const ParameterInfo *param = nullptr;
        // There is no break, so if two parameters share a name and direction, the last one in the
        // list is used.
        for (const ParameterInfo &p : m_op.params)
            if (p.name == name && (sent ? p.direction != Direction::Out : p.direction != Direction::In))
                param = &p;
        const auto details = param ? m_invocation.paramInfo(m_iface.name(), m_op.name, name) : std::nullopt;
        const Flags flags = details ? details->flags : Flags();
        // Encoded parameters match in any namespace; literal ones need no namespace if
        // Unqualified, otherwise the interface's namespace.
        const QString expectedNs = m_rpc || flags.testFlag(Flag::Unqualified) ? QString() : m_iface.namespaceUri();
        if (param && (m_rpc || m_r->namespaceUri() == expectedNs)) {
            if (out.contains(name))
                fail(QStringLiteral("parameter %1 appears twice").arg(name));
            out.set(name, readValue(resolve(param->type), details ? details->itemName : QString()));
            continue;
        }
        const QString resultNs = m_rpc || resultFlags.testFlag(Flag::Unqualified) ? QString() : m_iface.namespaceUri();
        // An encoded response's first other accessor is the result, whatever its name.
        const bool isResult = hasResult && !resultSeen &&
                              (m_rpc || (name == resultName && m_r->namespaceUri() == resultNs));
        // Other elements, including a second result element, fail in strict mode and are otherwise
        // logged and skipped.
        if (!isResult) {
            if (m_strict)
                fail(QStringLiteral("unexpected element %1").arg(here()));
            noteUnknown(m_iface.name() + QLatin1Char('.') + m_op.name);
            skipElement();
            continue;
        }
        result = readValue(resolve(*m_op.result), resultDetails ? resultDetails->itemName : QString());
        resultSeen = true;
    }
    if (hasResult && !resultSeen && !resultFlags.testFlag(Flag::Optional))
        fail(QStringLiteral("the result element %1 is missing").arg(resultName));
    // The result is stored under the empty name, which response() takes back out. A missing
    // Optional result is stored as a null Value.
    if (hasResult)
        out.set(QString(), std::move(result));
}

Response Reader::response()
{
    openBody();
    const QString wrapper = m_op.name + QStringLiteral("Response");
    // The wrapper must be the operation name plus "Response", for example addResponse, in the
    // interface's namespace.
    if (m_r->name() != wrapper || m_r->namespaceUri() != m_iface.namespaceUri())
        fail(QStringLiteral("expected {%1}%2, found %3").arg(m_iface.namespaceUri(), wrapper, here()));
    ParameterList params;
    readParams(params, false);
    closeEnvelope();
    Response r;
    r.result = params.take(QString());
    r.outParams = std::move(params);
    return r;
}

ParameterList Reader::request()
{
    openBody();
    // A request's wrapper is named after the operation itself, in the interface's namespace.
    if (m_r->name() != m_op.name || m_r->namespaceUri() != m_iface.namespaceUri())
        fail(QStringLiteral("expected {%1}%2, found %3").arg(m_iface.namespaceUri(), m_op.name, here()));
    ParameterList params;
    readParams(params, true);
    closeEnvelope();
    return params;
}

} // namespace

Response MessageReader::readResponse(const QString &iface, const QString &operation, const QByteArray &envelope) const
{
    // Each call builds a new Reader, so no reading state carries over between messages; the strict
    // setting is taken at call time.
    const OperationRef op = requireOperation(m_registry, iface, operation);
    return Reader(m_registry, op.iface, op.operation, envelope, "response", m_strict).response();
}

ParameterList MessageReader::readRequest(const QString &iface, const QString &operation, const QByteArray &envelope) const
{
    const OperationRef op = requireOperation(m_registry, iface, operation);
    return Reader(m_registry, op.iface, op.operation, envelope, "request", m_strict).request();
}

} // namespace soap
