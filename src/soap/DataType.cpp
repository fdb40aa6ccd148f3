/*
 * Implements the shared DataType base, the fixed table of builtin scalar types, and member lookup
 * and inheritance tests for data classes. Builtin scalars are created once, on the first call to
 * ScalarType::all(). Every lookup (of, byName, byXmlName) reads that one table, while class
 * members are searched in the m_all order kept beside each class.
 */
#include "soap/DataType.h"

#include "soap/ClassType.h"
#include "soap/ScalarType.h"
#include "soap/XmlNames_p.h"

#include <memory>


namespace soap {

DataType::DataType(TypeKind kind, QString module, QString name)
    : m_kind(kind), m_module(std::move(module)), m_name(std::move(name))
{
}

DataType::~DataType() = default;

QString DataType::qualifiedName() const
{
    // A builtin has an empty module and yields just its name, such as "int". Module M and name T
    // give "M.T".
    return m_module.isEmpty() ? m_name : m_module + QLatin1Char('.') + m_name;
}

// ---- builtin scalars

ScalarType::ScalarType(ScalarKind kind, const char *name)
    : DataType(TypeKind::Scalar, QString(), QString::fromLatin1(name)), m_scalarKind(kind)
{
    // The xml kind gets no XSD namespace and an empty XML name, so byXmlName never returns it;
    // only byName finds it, as "xml".
    if (kind != ScalarKind::XmlDocument) {
        m_namespace = xml::xsd();
        m_xmlName = m_name;
        m_registeredName = m_name;
    }
}

bool ScalarType::isValueKind() const
{
    switch (m_scalarKind) {
    case ScalarKind::String:
    case ScalarKind::AnyType:
    case ScalarKind::XmlDocument:
        return false;
    default:
        return true;
    }
}

const ScalarType &ScalarType::of(ScalarKind kind)
{
    // Each kind sits at its own enumerator's index in all(), and the names table fills in all
    // eleven kinds, so no entry read here is null.
    return *all()[size_t(kind)];
}

const ScalarType *ScalarType::byName(QAnyStringView name)
{
    for (const ScalarType *t : all())
        if (QAnyStringView::compare(t->name(), name) == 0)
            return t;
    return nullptr;
}

const ScalarType *ScalarType::byXmlName(QStringView xsdName)
{
    for (const ScalarType *t : all())
        if (!t->xmlName().isEmpty() && t->xmlName() == xsdName)
            return t;
    return nullptr;
}

const std::array<const ScalarType *, 11> &ScalarType::all()
{
    // Owned by static storage so that unloading the plug-in releases them; data objects
    // of the process are gone by then.
    struct Scalars
    {
        std::array<std::unique_ptr<const ScalarType>, 11> owned;
        std::array<const ScalarType *, 11> view{};
    };
    static const Scalars types = [] {
        Scalars s;
        const std::pair<ScalarKind, const char *> names[] = {
            {ScalarKind::Int, "int"},           {ScalarKind::Long, "long"},
            {ScalarKind::Short, "short"},       {ScalarKind::UnsignedByte, "unsignedByte"},
            {ScalarKind::Double, "double"},     {ScalarKind::Boolean, "boolean"},
            {ScalarKind::String, "string"},     {ScalarKind::Decimal, "decimal"},
            {ScalarKind::DateTime, "dateTime"}, {ScalarKind::AnyType, "anyType"},
            {ScalarKind::XmlDocument, "xml"},
        };
        for (const auto &[kind, name] : names) {
            s.owned[size_t(kind)].reset(new ScalarType(kind, name));
            s.view[size_t(kind)] = s.owned[size_t(kind)].get();
        }
        return s;
    }();
    return types.view;
}

// ---- classes

ClassType::ClassType(QString module, QString name)
    : DataType(TypeKind::Class, std::move(module), std::move(name))
{
}

int ClassType::indexOf(QAnyStringView memberName) const
{
    // Linear search in m_all order, so the first member of that name wins.
    for (size_t i = 0; i < m_all.size(); ++i)
        if (QAnyStringView::compare(m_all[i]->name, memberName) == 0)
            return int(i);
    return -1;
}

bool ClassType::derivesFrom(const ClassType &other) const
{
    // The walk up the base chain starts at this class itself, so a class counts as deriving from
    // itself.
    for (const ClassType *c = this; c; c = c->m_base)
        if (c == &other)
            return true;
    return false;
}

} // namespace soap
