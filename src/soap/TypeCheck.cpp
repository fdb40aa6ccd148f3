/*
 * Checks a value against a type and converts it into the form that type holds, or throws
 * soap::Error with a message naming the caller's `what`. coerce dispatches on the type's kind.
 * Scalars go to coerceScalar, which widens or narrows between the integer kinds through integerOf
 * and narrow. Aliases resolve to their base type and recurse. Enumerations turn a value name into
 * an enumeration value. Objects and arrays are checked against the type and passed through
 * unchanged. defaultValue derives a member's starting value from the same type kinds and the
 * Nillable flag.
 */
#include "soap/TypeCheck_p.h"

#include "soap/AliasType.h"
#include "soap/Array.h"
#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/EnumType.h"
#include "soap/Lexical_p.h"
#include "soap/Error.h"
#include "soap/RemotableObject.h"
#include "soap/ScalarType.h"
#include "soap/TypeRegistry.h"

#include <limits>
#include <optional>

namespace soap {

namespace {

// Widens the four integer kinds to qint64 so that narrow and the Double and Decimal cases can test
// and convert them in one place. Every other kind, including Double and Boolean, gives nullopt and
// is never treated as an integer.
std::optional<qint64> integerOf(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::Int:
        return v.toInt();
    case Value::Kind::Long:
        return v.toLong();
    case Value::Kind::Short:
        return v.toShort();
    case Value::Kind::UnsignedByte:
        return v.toUnsignedByte();
    default:
        return std::nullopt;
    }
}

// Builds the error text from Value::kindName, so the message names the kind that arrived, for
// example "count takes int, not string".
[[noreturn]] void mismatch(const QString &what, const QString &expected, const Value &v)
{
    throw Error(QStringLiteral("%1 takes %2, not %3").arg(what, expected, QLatin1String(Value::kindName(v.kind()))));
}

// Range-checks in qint64 before the cast, so an out-of-range number throws instead of wrapping.
// For example, a Long 300 coerced to unsignedByte fails because 300 > 255, while a Long 200
// becomes Value(quint8(200)). With T = qint64 every integer is in range.
template<typename T>
Value narrow(const QString &what, const QString &expected, const Value &v)
{
    const auto i = integerOf(v);
    if (!i)
        mismatch(what, expected, v);
    if (*i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max())
        throw Error(QStringLiteral("%1 takes %2: %3 is out of range").arg(what, expected).arg(*i));
    return Value(T(*i));
}

// Each case first accepts its own kind unchanged, then tries the conversions it allows. Anything
// left breaks out of the switch to the single mismatch call at the end. `expected` is only used in
// error text.
Value coerceScalar(ScalarKind kind, const QString &expected, Value v, const QString &what)
{
    const Value::Kind k = v.kind();
    switch (kind) {
    case ScalarKind::Int:
        return k == Value::Kind::Int ? std::move(v) : narrow<qint32>(what, expected, v);
    case ScalarKind::Long:
        return k == Value::Kind::Long ? std::move(v) : narrow<qint64>(what, expected, v);
    case ScalarKind::Short:
        return k == Value::Kind::Short ? std::move(v) : narrow<qint16>(what, expected, v);
    case ScalarKind::UnsignedByte:
        return k == Value::Kind::UnsignedByte ? std::move(v) : narrow<quint8>(what, expected, v);
    case ScalarKind::Double:
        // Any integer kind widens to double. A Decimal or a string is not converted here and falls
        // through to mismatch.
        if (k == Value::Kind::Double)
            return v;
        if (const auto i = integerOf(v))
            return Value(double(*i));
        break;
    case ScalarKind::Boolean:
        if (k == Value::Kind::Boolean)
            return v;
        break;
    case ScalarKind::String:
        if (k == Value::Kind::String)
            return v;
        break;
    case ScalarKind::Decimal:
        if (k == Value::Kind::Decimal)
            return v;
        if (const auto i = integerOf(v))
            return Value(common::Decimal(static_cast<long long>(*i)));
        break;
    case ScalarKind::DateTime:
        // Only a valid QDateTime passes, so an invalid one is rejected here even though its kind
        // matches.
        if (k == Value::Kind::DateTime) {
            if (!v.toDateTime().isValid())
                throw Error(QStringLiteral("%1 takes a valid date and time").arg(what));
            return v;
        }
        break;
    case ScalarKind::AnyType:
        if (k == Value::Kind::Any)
            return v;
        // Any value that lexical::toVariant turns into a valid QVariant is rewrapped as an anyType
        // value. Null never reaches this point.
        if (const QVariant var = lexical::toVariant(v); var.isValid())
            return Value::any(var);
        break;
    case ScalarKind::XmlDocument:
        if (k == Value::Kind::Xml)
            return v;
        // A string is taken as the XML text itself and wrapped without being parsed.
        if (k == Value::Kind::String)
            return Value::xml(v.toString());
        break;
    }
    mismatch(what, expected, v);
}

// Looks the reference up in the owner's registry. A type that is not in a registry can only reach
// builtin scalars, by name. An unknown name throws rather than returning null, so callers can
// dereference the result.
const DataType &resolve(const DataType &owner, const TypeRef &ref)
{
    const DataType *t = owner.registry() ? owner.registry()->find(ref) : ScalarType::byName(ref.name);
    if (!t)
        throw Error(QStringLiteral("type %1 used by %2 is not registered").arg(ref.name, owner.qualifiedName()));
    return *t;
}

} // namespace

Value coerce(const DataType &type, Value v, const QString &what)
{
    // Null is accepted for every type here; whether nil is allowed is left to the caller's flags.
    if (v.isNull())
        return v;
    switch (type.kind()) {
    case TypeKind::Scalar:
        return coerceScalar(static_cast<const ScalarType &>(type).scalarKind(), type.name(), std::move(v), what);
    case TypeKind::Alias: {
        const DataType &base = resolve(type, static_cast<const AliasType &>(type).baseType());
        // Registration only accepts aliases of builtin scalars, so this recursion goes one level
        // into the Scalar case.
        return coerce(base, std::move(v), what);
    }
    case TypeKind::Enumeration: {
        const auto &e = static_cast<const EnumType &>(type);
        if (v.kind() != Value::Kind::Enum && v.kind() != Value::Kind::String)
            mismatch(what, e.qualifiedName(), v);
        // Both a String and an Enum value yield their name through toString, so a plain string
        // naming a declared value is turned into an enumeration value.
        const QString name = v.toString();
        if (e.indexOf(name) < 0)
            throw Error(QStringLiteral("%1: '%2' is not a value of %3").arg(what, name, e.qualifiedName()));
        return Value::enumeration(name);
    }
    case TypeKind::Class: {
        const auto &c = static_cast<const ClassType &>(type);
        if (v.kind() != Value::Kind::Object)
            mismatch(what, c.qualifiedName(), v);
        // A subclass instance is accepted, and the object is kept as it is, not copied or
        // converted.
        if (!v.object()->classType().derivesFrom(c))
            throw Error(QStringLiteral("%1 takes %2, not %3")
                            .arg(what, c.qualifiedName(), v.object()->classType().qualifiedName()));
        return v;
    }
    case TypeKind::Array: {
        const auto &a = static_cast<const ArrayType &>(type);
        // A byte string stands for an array whose element ref is the builtin unsignedByte (no
        // module), so it passes without being an Array value.
        if (v.kind() == Value::Kind::Bytes && a.elementType() == TypeRef{{}, QStringLiteral("unsignedByte")})
            return v;
        if (v.kind() != Value::Kind::Array)
            mismatch(what, a.qualifiedName(), v);
        // Arrays must carry this exact type record, compared by address. A different array type
        // with the same element type is rejected.
        if (&v.array()->arrayType() != &a)
            throw Error(QStringLiteral("%1 takes %2, not %3")
                            .arg(what, a.qualifiedName(), v.array()->arrayType().qualifiedName()));
        return v;
    }
    }
    // Only reached for a TypeKind that none of the cases above handles; such a value passes
    // unchanged.
    return v;
}

// Nillable value kinds start null. Otherwise they start at zero, false, Decimal 0 or
// lexical::minDateTime(). Strings always start as an empty, non-null QString whatever the flags
// say. anyType, xml, classes and arrays start null.
Value defaultValue(const DataType *type, Flags flags)
{
    if (!type)
        return {};
    const bool nillable = flags.testFlag(Flag::Nillable);
    switch (type->kind()) {
    case TypeKind::Scalar:
        switch (static_cast<const ScalarType *>(type)->scalarKind()) {
        case ScalarKind::Int: return nillable ? Value() : Value(qint32(0));
        case ScalarKind::Long: return nillable ? Value() : Value(qint64(0));
        case ScalarKind::Short: return nillable ? Value() : Value(qint16(0));
        case ScalarKind::UnsignedByte: return nillable ? Value() : Value(quint8(0));
        case ScalarKind::Double: return nillable ? Value() : Value(0.0);
        case ScalarKind::Boolean: return nillable ? Value() : Value(false);
        case ScalarKind::Decimal: return nillable ? Value() : Value(common::Decimal(0));
        case ScalarKind::DateTime: return nillable ? Value() : Value(lexical::minDateTime());
        case ScalarKind::String: return Value(QString());
        default: return {};
        }
    case TypeKind::Alias:
        // The base is found through the alias's registry; an alias that has no registry gets null.
        // The same flags apply to the base type.
        return defaultValue(type->registry() ? type->registry()->find(static_cast<const AliasType *>(type)->baseType())
                                             : nullptr,
                            flags);
    case TypeKind::Enumeration: {
        const auto *e = static_cast<const EnumType *>(type);
        // Starts at the first declared value unless the member is nillable or the enumeration
        // declares no values, in which case it is null.
        return nillable || e->values().isEmpty() ? Value() : Value::enumeration(e->values().first());
    }
    default:
        return {};
    }
}

} // namespace soap
