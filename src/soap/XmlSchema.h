#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

namespace soap {

// An element of a complex type's content, as the schema declares it.
struct SchemaElement
{
    QString name;
    QString typeNamespace; // empty with an empty type name: the type is declared in place
    QString typeName;
    bool optional = false;  // minOccurs="0"
    bool nillable = false;  // nillable="true"
    bool repeated = false;  // maxOccurs above 1 or "unbounded"
    bool qualified = false; // the element's name carries the target namespace
};

// A named complex type: the type it extends, if any, and its elements in order. A type
// using what the runtime cannot hold (choice, element references, anonymous types)
// says so in `unsupported`; the others' attributes and wildcards are left out.
struct SchemaComplexType
{
    QString namespaceUri;
    QString name;
    QString baseNamespace;
    QString baseName; // empty: extends nothing
    std::vector<SchemaElement> elements;
    QString unsupported;
    QString source; // the file it came from

    bool sameContent(const SchemaComplexType &other) const;
};

// The named complex types of XML Schema documents: .xsd files, and the schemas of the
// types section of .wsdl files. Documents are read independently (imports and includes
// are not followed; every file of a folder is read instead). A document that is not
// well-formed, or a type declared twice with different content, is an error.
class XmlSchema
{
public:
    // Every *.xsd and *.wsdl file of the folder, in name order. A folder that cannot be
    // read or holds no schema is an error too.
    static XmlSchema fromFolder(const QString &folder);

    void addDocument(const QByteArray &data, const QString &source);

    // The namespace of the builtin types (xs:int, xs:string, ...).
    static const QString &xsdNamespace();

    const SchemaComplexType *complexType(const QString &namespaceUri, const QString &name) const;
    qsizetype size() const { return m_types.size(); }
    bool isUsable() const { return m_errors.isEmpty(); }
    const QStringList &errors() const { return m_errors; }

private:
    QHash<QString, SchemaComplexType> m_types; // "namespace name"
    QStringList m_errors;
};

} // namespace soap
