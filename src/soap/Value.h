#pragma once

#include "common/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <variant>

namespace soap {

class Array;
class RemotableObject;

// One value of a member, parameter, result or array item: null (nil or unset), a scalar,
// an enumeration value by name, a byte string (an array of unsignedByte), or an owned
// object or array. Move-only: a value owns what it holds; clone() copies deeply.
class Value
{
public:
    enum class Kind : unsigned char {
        Null, Int, Long, Short, UnsignedByte, Double, Boolean, String, Decimal, DateTime,
        Any, Xml, Enum, Bytes, Object, Array,
    };

    Value() noexcept;
    Value(qint32 v);
    Value(qint64 v);
    Value(qint16 v);
    Value(quint8 v);
    Value(double v);
    Value(bool v);
    Value(QString v);
    Value(const char *utf8);
    Value(common::Decimal v);
    Value(QDateTime v);
    Value(QByteArray bytes);
    Value(std::unique_ptr<RemotableObject> object);
    Value(std::unique_ptr<Array> array);
    static Value any(QVariant v);          // an anyType value of a simple type
    static Value xml(QString text);        // a whole element, as XML text
    static Value enumeration(QString valueName);

    Value(Value &&) noexcept;
    Value &operator=(Value &&) noexcept;
    ~Value();
    Value(const Value &) = delete;
    Value &operator=(const Value &) = delete;

    Value clone() const;

    Kind kind() const { return Kind(m_v.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Accessors throw soap::Error when the value is of another kind.
    qint32 toInt() const;
    qint64 toLong() const;
    qint16 toShort() const;
    quint8 toUnsignedByte() const;
    double toDouble() const;
    bool toBool() const;
    QString toString() const;     // String, Xml and Enum
    common::Decimal toDecimal() const;
    QDateTime toDateTime() const;
    QVariant toAny() const;
    QByteArray toBytes() const;
    // The object or array held, owned by this value; nullptr for other kinds.
    RemotableObject *object() const;
    Array *array() const;

    static const char *kindName(Kind kind);

    // Deep comparison; objects compare as RemotableObject::equals does.
    friend bool operator==(const Value &a, const Value &b);

private:
    struct AnyValue
    {
        QVariant v;
        friend bool operator==(const AnyValue &, const AnyValue &) = default;
    };
    struct XmlValue
    {
        QString text;
        friend bool operator==(const XmlValue &, const XmlValue &) = default;
    };
    struct EnumValue
    {
        QString name;
        friend bool operator==(const EnumValue &, const EnumValue &) = default;
    };
    using Storage = std::variant<std::monostate, qint32, qint64, qint16, quint8, double, bool, QString,
                                 common::Decimal, QDateTime, AnyValue, XmlValue, EnumValue, QByteArray,
                                 std::unique_ptr<RemotableObject>, std::unique_ptr<Array>>;
    Storage m_v;
};

} // namespace soap
