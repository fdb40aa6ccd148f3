/*
 * Implements the move-only Value. Constructors and factories choose the Storage alternative,
 * kind() reads it by index, each accessor checks the kind before std::get, clone copies deeply,
 * and operator== compares values of the same kind. The order of the Storage alternatives, the
 * Value::Kind enumerators and the kindName table must stay the same, because all three are read
 * with one index.
 */
#include "soap/Value.h"

#include "soap/Array.h"
#include "soap/Error.h"
#include "soap/RemotableObject.h"

#include <QXmlStreamReader>

namespace soap {

namespace {

// The information of an XML text: elements and attributes by namespace and local name,
// and text; prefixes and where namespaces are declared do not count.
QStringList infoset(const QString &text)
{
    // Builds a list of tokens: "<{ns}name", then that element's attributes sorted, ">" for each
    // end tag, and each piece of text that is not only whitespace. Because of this, attribute
    // order, prefixes and indentation do not affect equality. For example, `<a:x xmlns:a="u"/>`
    // and `<b:x xmlns:b="u"></b:x>` both give "<{u}x", ">".
    QStringList out;
    QXmlStreamReader r(text);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            out << QStringLiteral("<{%1}%2").arg(r.namespaceUri().toString(), r.name().toString());
            QStringList attrs;
            for (const QXmlStreamAttribute &a : r.attributes())
                attrs << QStringLiteral("{%1}%2=%3").arg(a.namespaceUri().toString(), a.name().toString(), a.value().toString());
            attrs.sort();
            out << attrs;
            break;
        }
        case QXmlStreamReader::EndElement:
            out << QStringLiteral(">");
            break;
        case QXmlStreamReader::Characters:
            if (!r.isWhitespace())
                out << r.text().toString();
            break;
        default:
            break;
        }
    }
    // On a parse error the whole text is appended after "!", so two malformed texts only compare
    // equal when their strings match.
    if (r.hasError())
        out << QStringLiteral("!") + text;
    return out;
}

} // namespace

Value::Value() noexcept = default;
Value::Value(qint32 v) : m_v(v) {}
Value::Value(qint64 v) : m_v(v) {}
Value::Value(qint16 v) : m_v(v) {}
Value::Value(quint8 v) : m_v(v) {}
Value::Value(double v) : m_v(v) {}
Value::Value(bool v) : m_v(v) {}
Value::Value(QString v) : m_v(std::move(v)) {}
Value::Value(const char *utf8) : m_v(QString::fromUtf8(utf8)) {}
Value::Value(common::Decimal v) : m_v(v) {}
Value::Value(QDateTime v) : m_v(std::move(v)) {}
Value::Value(QByteArray bytes) : m_v(std::move(bytes)) {}
// A null pointer leaves the value Null rather than holding an empty object alternative.
Value::Value(std::unique_ptr<RemotableObject> object)
{
    if (object)
        m_v = std::move(object);
}
Value::Value(std::unique_ptr<Array> array)
{
    if (array)
        m_v = std::move(array);
}
Value::Value(Value &&) noexcept = default;
Value &Value::operator=(Value &&) noexcept = default;
Value::~Value() = default;

// An invalid QVariant gives Null.
Value Value::any(QVariant v)
{
    Value r;
    if (v.isValid())
        r.m_v = AnyValue{std::move(v)};
    return r;
}

Value Value::xml(QString text)
{
    Value r;
    // Empty text still gives the Xml kind, not Null.
    r.m_v = XmlValue{std::move(text)};
    return r;
}

Value Value::enumeration(QString valueName)
{
    Value r;
    r.m_v = EnumValue{std::move(valueName)};
    return r;
}

// Objects and arrays are copied through their own clone(). Every other alternative is copyable and
// is assigned through visit. The if constexpr keeps the unique_ptr alternatives out of that
// assignment, which would not compile.
Value Value::clone() const
{
    Value r;
    switch (kind()) {
    case Kind::Object:
        r.m_v = object()->clone();
        break;
    case Kind::Array:
        r.m_v = array()->clone();
        break;
    default:
        std::visit(
            [&r](const auto &v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (!std::is_same_v<T, std::unique_ptr<RemotableObject>> &&
                              !std::is_same_v<T, std::unique_ptr<Array>>)
                    r.m_v = v;
            },
            m_v);
    }
    return r;
}

const char *Value::kindName(Kind kind)
{
    // Sixteen names in the order of Value::Kind; an enumerator added there needs its name here at
    // the same position.
    static const char *const names[] = {"null",   "int",    "long",     "short",    "unsignedByte", "double",
                                        "boolean", "string", "decimal", "dateTime", "anyType",      "xml",
                                        "enumeration value", "bytes", "object", "array"};
    return names[int(kind)];
}

namespace {

// Checks the kind before std::get, so a wrong access throws soap::Error with both kind names
// instead of std::bad_variant_access.
template<typename T>
const T &as(const auto &storage, Value::Kind kind, Value::Kind wanted)
{
    if (kind != wanted)
        throw Error(QStringLiteral("value is %1, not %2")
                        .arg(QLatin1String(Value::kindName(kind)), QLatin1String(Value::kindName(wanted))));
    return std::get<T>(storage);
}

} // namespace

qint32 Value::toInt() const { return as<qint32>(m_v, kind(), Kind::Int); }
qint64 Value::toLong() const { return as<qint64>(m_v, kind(), Kind::Long); }
qint16 Value::toShort() const { return as<qint16>(m_v, kind(), Kind::Short); }
quint8 Value::toUnsignedByte() const { return as<quint8>(m_v, kind(), Kind::UnsignedByte); }
double Value::toDouble() const { return as<double>(m_v, kind(), Kind::Double); }
bool Value::toBool() const { return as<bool>(m_v, kind(), Kind::Boolean); }
common::Decimal Value::toDecimal() const { return as<common::Decimal>(m_v, kind(), Kind::Decimal); }
QDateTime Value::toDateTime() const { return as<QDateTime>(m_v, kind(), Kind::DateTime); }
QVariant Value::toAny() const { return as<AnyValue>(m_v, kind(), Kind::Any).v; }
QByteArray Value::toBytes() const { return as<QByteArray>(m_v, kind(), Kind::Bytes); }

// Xml and Enum values carry their text or name and return it directly. Every other kind is checked
// as String, so a number does not turn into text here.
QString Value::toString() const
{
    switch (kind()) {
    case Kind::Xml:
        return std::get<XmlValue>(m_v).text;
    case Kind::Enum:
        return std::get<EnumValue>(m_v).name;
    default:
        return as<QString>(m_v, kind(), Kind::String);
    }
}

RemotableObject *Value::object() const
{
    const auto *p = std::get_if<std::unique_ptr<RemotableObject>>(&m_v);
    return p ? p->get() : nullptr;
}

Array *Value::array() const
{
    const auto *p = std::get_if<std::unique_ptr<Array>>(&m_v);
    return p ? p->get() : nullptr;
}

bool operator==(const Value &a, const Value &b)
{
    // Values of different kinds are never equal, even an Int 1 and a Long 1.
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case Value::Kind::Object:
        return a.object()->equals(*b.object());
    case Value::Kind::Array:
        return a.array()->equals(*b.array());
    case Value::Kind::Any:
        return a.toAny() == b.toAny();
    case Value::Kind::Xml:
        // Identical strings short-circuit; otherwise both texts are parsed and compared as
        // infosets.
        return a.toString() == b.toString() || infoset(a.toString()) == infoset(b.toString());
    case Value::Kind::Enum:
        return a.toString() == b.toString();
    default:
        // The remaining kinds compare through std::variant equality of the stored alternative; two
        // Nulls are equal.
        return a.m_v == b.m_v;
    }
}

} // namespace soap
