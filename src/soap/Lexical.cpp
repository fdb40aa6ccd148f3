/*
 * Converts scalar values to and from their XML Schema text. format works from the value's own
 * kind, and parse turns trimmed text into a Value of the requested kind or nullopt. kindOfVariant
 * and toVariant map between Value kinds and the QVariant form that anyType values use. The year-1
 * sentinel from minDateTime is written and read as one fixed text with no zone.
 */
#include "soap/Lexical_p.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace soap::lexical {

namespace {

QString formatDouble(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // The shortest text that reads back as the same double.
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

const QString &minDateTimeText()
{
    static const QString text = QStringLiteral("0001-01-01T00:00:00");
    return text;
}

QString formatDateTime(QDateTime dt)
{
    // QDateTime equality compares instants, so any value at that instant is written as the
    // zone-less sentinel text.
    if (dt == minDateTime())
        return minDateTimeText();
    // Always with an explicit offset, so the instant survives the trip.
    if (dt.timeSpec() == Qt::LocalTime)
        dt = dt.toOffsetFromUtc(dt.offsetFromUtc());
    // Milliseconds appear only when they are non-zero, so a whole second prints no fraction.
    return dt.toString(dt.time().msec() ? Qt::ISODateWithMs : Qt::ISODate);
}

std::optional<QDateTime> parseDateTime(const QString &text)
{
    if (text == minDateTimeText())
        return minDateTime();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        // Seconds with more than three decimals (seven from .NET services): keep milliseconds.
        const int dot = text.indexOf(QLatin1Char('.'), 19);
        if (dot == 19) {
            int end = dot + 1;
            while (end < text.size() && text.at(end).isDigit())
                ++end;
            if (end - dot - 1 > 3)
                dt = QDateTime::fromString(text.left(dot + 4) + text.mid(end), Qt::ISODateWithMs);
        }
    }
    // Requires a time part: at least 19 characters with a 'T' at index 10, which turns away text
    // that holds only a date.
    if (!dt.isValid() || text.size() < 19 || text.at(10) != QLatin1Char('T'))
        return std::nullopt;
    return dt;
}

} // namespace

QDateTime minDateTime()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QString format(ScalarKind kind, const Value &v)
{
    // Switches on the value's own kind; the kind argument is not consulted.
    switch (v.kind()) {
    case Value::Kind::Int: return QString::number(v.toInt());
    case Value::Kind::Long: return QString::number(v.toLong());
    case Value::Kind::Short: return QString::number(v.toShort());
    case Value::Kind::UnsignedByte: return QString::number(v.toUnsignedByte());
    case Value::Kind::Double: return formatDouble(v.toDouble());
    case Value::Kind::Boolean: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Kind::Decimal: return v.toDecimal().toString();
    case Value::Kind::DateTime: return formatDateTime(v.toDateTime());
    // Byte strings, such as unsignedByte arrays, go out as base64.
    case Value::Kind::Bytes: return QString::fromLatin1(v.toBytes().toBase64());
    case Value::Kind::Any: {
        const QVariant var = v.toAny();
        // Decimal, dateTime, double and boolean variants get the same forms as their plain kinds;
        // any other variant goes through QVariant::toString.
        if (var.metaType() == QMetaType::fromType<common::Decimal>())
            return var.value<common::Decimal>().toString();
        if (var.metaType().id() == QMetaType::QDateTime)
            return formatDateTime(var.toDateTime());
        if (var.metaType().id() == QMetaType::Double)
            return formatDouble(var.toDouble());
        if (var.metaType().id() == QMetaType::Bool)
            return var.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return var.toString();
    }
    default:
        Q_UNUSED(kind);
        return v.toString();
    }
}

std::optional<Value> parse(ScalarKind kind, const QString &raw)
{
    // Strings keep their whitespace; they are not trimmed.
    if (kind == ScalarKind::String)
        return Value(raw);
    // Every other type collapses surrounding whitespace.
    const QString text = raw.trimmed();
    bool ok = false;
    switch (kind) {
    case ScalarKind::Int: {
        // Out-of-range text fails toInt, so "2147483648" gives nullopt rather than a wrapped
        // value.
        const qint32 i = text.toInt(&ok);
        return ok ? std::optional<Value>(Value(i)) : std::nullopt;
    }
    case ScalarKind::Long: {
        const qint64 i = text.toLongLong(&ok);
        return ok ? std::optional<Value>(Value(i)) : std::nullopt;
    }
    case ScalarKind::Short: {
        const qint16 i = text.toShort(&ok);
        return ok ? std::optional<Value>(Value(i)) : std::nullopt;
    }
    case ScalarKind::UnsignedByte: {
        const ushort i = text.toUShort(&ok);
        // toUShort accepts values up to 65535, so the extra bound makes "256" give nullopt;
        // negative text already fails toUShort.
        return ok && i <= 255 ? std::optional<Value>(Value(quint8(i))) : std::nullopt;
    }
    case ScalarKind::Double: {
        if (text == QLatin1String("INF") || text == QLatin1String("+INF"))
            return Value(std::numeric_limits<double>::infinity());
        if (text == QLatin1String("-INF"))
            return Value(-std::numeric_limits<double>::infinity());
        if (text == QLatin1String("NaN"))
            return Value(std::numeric_limits<double>::quiet_NaN());
        const double d = text.toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<Value>(Value(d)) : std::nullopt;
    }
    case ScalarKind::Boolean:
        // The match is case-sensitive: "True" gives nullopt.
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return Value(true);
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return Value(false);
        return std::nullopt;
    case ScalarKind::Decimal: {
        const auto d = common::Decimal::parse(text);
        return d ? std::optional<Value>(Value(*d)) : std::nullopt;
    }
    case ScalarKind::DateTime: {
        const auto dt = parseDateTime(text);
        return dt ? std::optional<Value>(Value(*dt)) : std::nullopt;
    }
    default:
        // AnyType and xml have no text form of their own here, so for them parse always gives
        // nullopt.
        return std::nullopt;
    }
}

std::optional<ScalarKind> kindOfVariant(const QVariant &v)
{
    // Decimal is tested first because its metatype has no fixed id to switch on.
    if (v.metaType() == QMetaType::fromType<common::Decimal>())
        return ScalarKind::Decimal;
    switch (v.metaType().id()) {
    case QMetaType::Int: return ScalarKind::Int;
    case QMetaType::LongLong: return ScalarKind::Long;
    case QMetaType::Short: return ScalarKind::Short;
    case QMetaType::UChar: return ScalarKind::UnsignedByte;
    case QMetaType::Double: return ScalarKind::Double;
    case QMetaType::Bool: return ScalarKind::Boolean;
    case QMetaType::QString: return ScalarKind::String;
    case QMetaType::QDateTime: return ScalarKind::DateTime;
    default: return std::nullopt;
    }
}

// Each kind converted here maps back to the same ScalarKind through kindOfVariant. Other kinds,
// bytes and Any among them, give an invalid variant.
QVariant toVariant(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::Int: return QVariant(v.toInt());
    case Value::Kind::Long: return QVariant(v.toLong());
    case Value::Kind::Short: return QVariant::fromValue(v.toShort());
    case Value::Kind::UnsignedByte: return QVariant::fromValue(v.toUnsignedByte());
    case Value::Kind::Double: return QVariant(v.toDouble());
    case Value::Kind::Boolean: return QVariant(v.toBool());
    case Value::Kind::String: return QVariant(v.toString());
    case Value::Kind::Decimal: return QVariant::fromValue(v.toDecimal());
    case Value::Kind::DateTime: return QVariant(v.toDateTime());
    default: return {};
    }
}

} // namespace soap::lexical
