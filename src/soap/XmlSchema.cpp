/*
 * Reads XML Schema complex types out of .xsd and .wsdl files. fromFolder opens each file in name
 * order, and addDocument runs a SchemaParser over it and merges what it finds into m_types, keyed
 * by namespace and name. A type that reappears with different content adds an error. SchemaParser
 * walks the QXmlStreamReader recursively. next() keeps a stack of namespace declarations in step
 * with element nesting so qname can resolve prefixes, and nextChild and skip move over siblings
 * and subtrees. Constructs the model cannot hold are noted in the type's unsupported text instead
 * of failing the parse.
 */
#include "soap/XmlSchema.h"

#include "soap/XmlNames_p.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace soap {

namespace {

QString typeKey(const QString &ns, const QString &name)
{
    return ns + QLatin1Char(' ') + name;
}

// Walks one document, keeping the namespace declarations in scope for QName values.
class SchemaParser
{
public:
    SchemaParser(const QByteArray &data, QString source) : m_r(data), m_source(std::move(source))
    {
        // isXsd compares namespaceUri(), which the reader only fills with namespace processing on.
        m_r.setNamespaceProcessing(true);
    }

    // The complex types of every schema in the document; false when it is not well-formed.
    bool run(std::vector<SchemaComplexType> &out)
    {
        // Every token of the document is read here, so a schema element is found at any depth, for
        // example inside a WSDL types element. schema() then consumes that schema up to its end
        // tag.
        while (next() != QXmlStreamReader::Invalid) {
            if (m_r.tokenType() == QXmlStreamReader::EndDocument)
                break;
            if (m_r.tokenType() == QXmlStreamReader::StartElement && isXsd(u"schema"))
                schema(out);
        }
        return !m_r.hasError();
    }

    QString error() const
    {
        return QStringLiteral("%1: line %2: %3").arg(m_source).arg(m_r.lineNumber()).arg(m_r.errorString());
    }

private:
    // Scopes are pushed on a start tag and popped on the call after the matching end tag. The
    // stack therefore holds one entry per open element, and the element that just ended still
    // counts until the next read.
    QXmlStreamReader::TokenType next()
    {
        if (m_r.tokenType() == QXmlStreamReader::EndElement && !m_scopes.empty())
            m_scopes.pop_back();
        const auto t = m_r.readNext();
        if (t == QXmlStreamReader::StartElement)
            m_scopes.push_back(m_r.namespaceDeclarations());
        // A document with a DTD is made to fail as a whole, so no declarations from it are used.
        if (t == QXmlStreamReader::DTD)
            m_r.raiseError(QStringLiteral("a document type declaration is not read"));
        return m_r.hasError() ? QXmlStreamReader::Invalid : t;
    }

    // Next child element of the current one; false at its end (or on an error).
    bool nextChild()
    {
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
    }

    // Consumes the current element's whole subtree and leaves the reader on its end tag. For
    // <a><b/></a> starting at a: nextChild finds b, and skip(b) meets b's end tag. Back in the
    // loop, nextChild meets a's end tag and returns.
    void skip()
    {
        while (nextChild())
            skip();
    }

    bool isXsd(QStringView local) const { return m_r.namespaceUri() == xml::xsd() && m_r.name() == local; }

    QString attr(const char *name) const { return m_r.attributes().value(QLatin1String(name)).toString(); }

    // Searches the innermost scope first, so a redeclared prefix shadows an outer one. A value
    // without a colon has colon -1, looks up the default namespace (empty prefix) and keeps the
    // whole value as the local name. For example, "tns:Order" with tns bound to "urn:x" gives
    // {"urn:x", "Order"}. An undeclared prefix gives an empty namespace.
    std::pair<QString, QString> qname(const QString &value) const
    {
        const qsizetype colon = value.indexOf(QLatin1Char(':'));
        const QString prefix = colon < 0 ? QString() : value.left(colon);
        for (auto s = m_scopes.rbegin(); s != m_scopes.rend(); ++s)
            for (const auto &d : *s)
                if (d.prefix() == prefix)
                    return {d.namespaceUri().toString(), value.mid(colon + 1)};
        return {QString(), value.mid(colon + 1)};
    }

    void schema(std::vector<SchemaComplexType> &out)
    {
        const QString tns = attr("targetNamespace");
        // Only the exact value "qualified" makes local elements qualified; anything else,
        // including absence, means unqualified.
        const bool qualified = attr("elementFormDefault") == QLatin1String("qualified");
        while (nextChild()) {
            // Only named top-level complex types are collected. Anonymous types, top-level
            // elements, simple types and imports are skipped.
            if (isXsd(u"complexType") && !attr("name").isEmpty()) {
                SchemaComplexType t;
                t.namespaceUri = tns;
                t.name = attr("name");
                t.source = m_source;
                complexType(t, qualified);
                out.push_back(std::move(t));
            } else {
                skip();
            }
        }
    }

    void complexType(SchemaComplexType &t, bool qualified)
    {
        while (nextChild()) {
            // sequence and all are read the same way, as an ordered element list.
            if (isXsd(u"sequence") || isXsd(u"all")) {
                particles(t, qualified);
            } else if (isXsd(u"complexContent")) {
                while (nextChild()) {
                    if (isXsd(u"extension")) {
                        // The base is resolved with the prefixes in scope at the extension
                        // element. The extension's content is then read by recursion into this
                        // same function, so its elements are appended to t after any already
                        // collected.
                        std::tie(t.baseNamespace, t.baseName) = qname(attr("base"));
                        complexType(t, qualified);
                    } else if (isXsd(u"annotation")) {
                        skip();
                    } else {
                        unsupported(t, m_r.name().toString());
                        skip();
                    }
                }
            } else if (isXsd(u"attribute") || isXsd(u"attributeGroup") || isXsd(u"anyAttribute") || isXsd(u"annotation")) {
                // Attributes are ignored, so types that differ only in attributes look the same.
                skip();
            } else {
                unsupported(t, m_r.name().toString());
                skip();
            }
        }
    }

    void particles(SchemaComplexType &t, bool qualified)
    {
        while (nextChild()) {
            if (isXsd(u"any") || isXsd(u"annotation")) {
                skip();
                continue;
            }
            // Element references and other particles, such as choice or a nested sequence, are
            // noted as unsupported and skipped; they add no element.
            if (!isXsd(u"element") || !attr("ref").isEmpty()) {
                unsupported(t, isXsd(u"element") ? QStringLiteral("element reference ") + attr("ref") : m_r.name().toString());
                skip();
                continue;
            }
            SchemaElement e;
            e.name = attr("name");
            const QString type = attr("type");
            if (!type.isEmpty())
                std::tie(e.typeNamespace, e.typeName) = qname(type);
            const QString maxOccurs = attr("maxOccurs");
            e.optional = attr("minOccurs") == QLatin1String("0");
            e.nillable = attr("nillable") == QLatin1String("true");
            // toInt gives 0 for text that is not a number, so only "unbounded" or a count above 1
            // makes the element repeated.
            e.repeated = maxOccurs == QLatin1String("unbounded") || maxOccurs.toInt() > 1;
            const QString form = attr("form");
            // A per-element form overrides the schema's elementFormDefault.
            e.qualified = form.isEmpty() ? qualified : form == QLatin1String("qualified");
            bool inPlace = false;
            while (nextChild()) {
                // Children are only checked and skipped. An element that declares its type in
                // place is still added, with no type name, and the type is marked unsupported.
                inPlace = inPlace || isXsd(u"complexType") || isXsd(u"simpleType");
                skip();
            }
            if (inPlace)
                unsupported(t, QStringLiteral("type declared in place for ") + e.name);
            else if (type.isEmpty())
                e.typeNamespace = xml::xsd(), e.typeName = QStringLiteral("anyType");
            t.elements.push_back(std::move(e));
        }
    }

    static void unsupported(SchemaComplexType &t, const QString &what)
    {
        // Only the first unsupported construct is kept, so sameContent compares that one note.
        if (t.unsupported.isEmpty())
            t.unsupported = what;
    }

    QXmlStreamReader m_r;
    QString m_source;
    // One set of namespace declarations per open element, innermost last.
    std::vector<QXmlStreamNamespaceDeclarations> m_scopes;
};

} // namespace

// Compares everything the parser reads except the type's own namespace, name and source file: the
// base, the first unsupported note, and the elements in order with all their fields. The same type
// declared in two files with two elements in swapped order is therefore different.
bool SchemaComplexType::sameContent(const SchemaComplexType &o) const
{
    if (baseNamespace != o.baseNamespace || baseName != o.baseName || unsupported != o.unsupported ||
        elements.size() != o.elements.size())
        return false;
    for (size_t i = 0; i < elements.size(); ++i) {
        const SchemaElement &a = elements[i];
        const SchemaElement &b = o.elements[i];
        if (a.name != b.name || a.typeNamespace != b.typeNamespace || a.typeName != b.typeName ||
            a.optional != b.optional || a.nillable != b.nillable || a.repeated != b.repeated ||
            a.qualified != b.qualified)
            return false;
    }
    return true;
}

// Never throws; problems go to the error list. A missing folder returns a schema with that single
// error. Files are read sorted by name, so when a type is declared in two files, the copy kept is
// the one from the file that sorts first.
XmlSchema XmlSchema::fromFolder(const QString &folder)
{
    XmlSchema schema;
    const QDir dir(folder);
    if (!dir.exists()) {
        schema.m_errors << QStringLiteral("%1: no such folder").arg(folder);
        return schema;
    }
    const QStringList files = dir.entryList({QStringLiteral("*.xsd"), QStringLiteral("*.wsdl")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        schema.m_errors << QStringLiteral("%1: holds no .xsd or .wsdl file").arg(folder);
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            schema.m_errors << QStringLiteral("%1: %2").arg(f.fileName(), f.errorString());
            continue;
        }
        schema.addDocument(f.readAll(), f.fileName());
    }
    return schema;
}

void XmlSchema::addDocument(const QByteArray &data, const QString &source)
{
    SchemaParser parser(data, source);
    std::vector<SchemaComplexType> found;
    // A document that fails to parse contributes no types, not even those read before the error.
    if (!parser.run(found)) {
        m_errors << parser.error();
        return;
    }
    for (SchemaComplexType &t : found) {
        const QString key = typeKey(t.namespaceUri, t.name);
        const auto it = m_types.constFind(key);
        // The first declaration is kept. An identical redeclaration is accepted silently; a
        // different one only adds an error.
        if (it == m_types.cend())
            m_types.insert(key, std::move(t));
        else if (!it->sameContent(t))
            m_errors << QStringLiteral("{%1}%2 is declared differently in %3 and %4")
                            .arg(t.namespaceUri, t.name, it->source, t.source);
    }
}

const QString &XmlSchema::xsdNamespace()
{
    return xml::xsd();
}

// The pointer refers into m_types. A later addDocument that inserts types can move QHash entries
// and leave it dangling.
const SchemaComplexType *XmlSchema::complexType(const QString &namespaceUri, const QString &name) const
{
    const auto it = m_types.constFind(typeKey(namespaceUri, name));
    return it == m_types.cend() ? nullptr : &*it;
}

} // namespace soap
