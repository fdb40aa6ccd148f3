/*
 * Converts between the server's text forms and QVariants. Type oids map to FieldType, each result
 * value is parsed from its text according to that type, and each bound value is written back out
 * as text with an optional type oid. Dates are parsed by hand from the server's output, following
 * day-first DateStyles and the BC suffix. Decimals, dates and date-times that fail to parse come
 * back as their raw text. Nulls become QVariants that are null but still carry the column's type.
 */
#include "db/ValueConversion.h"

#include "common/Decimal.h"

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace db::detail {

namespace {

// Type oids of pg_type.h, fixed since long ago.
enum : unsigned int {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, DateOid = 1082, TimestampOid = 1114,
    TimestamptzOid = 1184, NumericOid = 1700,
};

// Reads at most max digits and moves p past them, returning -1 when no digit is there; for
// example, "2024-" with max 7 reads 2024 and stops at the dash.
int digits(const char *&p, const char *end, int max)
{
    int value = 0, n = 0;
    while (p < end && n < max && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        ++n;
    }
    return n ? value : -1;
}

// Skips one separator character after each of the first two fields without checking it. A first
// field of four or more digits means year, month, day; otherwise 03 then 04 gives day 3 of month 4
// when dayFirst, else day 4 of month 3.
QDate parseDate(const char *&p, const char *end, bool dayFirst)
{
    const char *start = p;
    int a = digits(p, end, 7); // years go past 9999
    const bool isoLike = p - start >= 4;
    if (p >= end)
        return {};
    ++p;
    int b = digits(p, end, 2);
    if (p >= end)
        return {};
    ++p;
    int c = digits(p, end, 4);
    if (isoLike)
        return QDate(a, b, c);
    return dayFirst ? QDate(c, b, a) : QDate(c, a, b);
}

// True when the text ends in " BC", the server's mark for a year before the common era.
bool isBeforeChrist(const char *text, const char *end)
{
    return end - text > 3 && std::memcmp(end - 3, " BC", 3) == 0;
}

// Year n BC is the database's text "... BC" and Qt's year -n (neither has a year 0).
QDate withEra(const QDate &date, const char *text, const char *end)
{
    if (!date.isValid() || !isBeforeChrist(text, end))
        return date;
    return QDate(-date.year(), date.month(), date.day());
}

// Time fields follow a space or 'T'. The fraction is scaled to milliseconds, so .5 gives 500 and
// .123456 gives 123, and any further digits are skipped.
QDateTime parseDateTime(const char *p, const char *end, bool dayFirst, bool withZone)
{
    const QDate date = parseDate(p, end, dayFirst);
    if (!date.isValid())
        return {};
    int h = 0, m = 0, s = 0, ms = 0;
    if (p < end && (*p == ' ' || *p == 'T')) {
        ++p;
        h = digits(p, end, 2);
        if (p < end && *p == ':')
            ++p;
        m = digits(p, end, 2);
        if (p < end && *p == ':')
            ++p;
        s = digits(p, end, 2);
        if (p < end && *p == '.') {
            ++p;
            const char *f = p;
            int frac = digits(p, end, 6);
            int len = int(p - f);
            while (len < 3) {
                frac *= 10;
                ++len;
            }
            while (len > 3) {
                frac /= 10;
                --len;
            }
            ms = frac;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
        }
    }
    const QTime time(h, m, s, ms);
    // An offset of the form +hh[:mm[:ss]] becomes a fixed-offset zone, so +05:30 is 19800 seconds;
    // without an offset the result is in local time.
    if (withZone && p < end && (*p == '+' || *p == '-')) {
        const int sign = *p++ == '-' ? -1 : 1;
        const int oh = digits(p, end, 2);
        int om = 0, os = 0;
        if (p < end && *p == ':') {
            ++p;
            om = digits(p, end, 2);
            if (p < end && *p == ':') {
                ++p;
                os = digits(p, end, 2);
            }
        }
        return QDateTime(date, time, QTimeZone(sign * (oh * 3600 + om * 60 + os)));
    }
    return QDateTime(date, time);
}

} // namespace

// Any oid not listed here reads as Text.
FieldType fieldTypeOf(unsigned int oid)
{
    switch (oid) {
    case BoolOid: return FieldType::Boolean;
    case ByteaOid: return FieldType::Binary;
    case Int8Oid: case Int2Oid: case Int4Oid: case OidOid: return FieldType::Integer;
    case Float4Oid: case Float8Oid: return FieldType::Float;
    case NumericOid: return FieldType::Decimal;
    case DateOid: return FieldType::Date;
    case TimestampOid: case TimestamptzOid: return FieldType::DateTime;
    default: return FieldType::Text;
    }
}

QVariant nullOf(FieldType type)
{
    switch (type) {
    case FieldType::Integer: return QVariant(QMetaType::fromType<qlonglong>());
    case FieldType::Decimal:
        // The metatype is registered first so that the null variant can carry Decimal.
        common::Decimal::registerMetaType();
        return QVariant(QMetaType::fromType<common::Decimal>());
    case FieldType::Float: return QVariant(QMetaType::fromType<double>());
    case FieldType::Date: return QVariant(QMetaType::fromType<QDate>());
    case FieldType::DateTime: return QVariant(QMetaType::fromType<QDateTime>());
    case FieldType::Binary: return QVariant(QMetaType::fromType<QByteArray>());
    case FieldType::Boolean: return QVariant(QMetaType::fromType<bool>());
    case FieldType::Text: break;
    }
    return QVariant(QMetaType::fromType<QString>());
}

QVariant fromText(FieldType type, const char *text, int length, bool dayFirst)
{
    const char *end = text + length;
    switch (type) {
    case FieldType::Integer: {
        qlonglong v = 0;
        // from_chars leaves v at 0 when no number can be read.
        std::from_chars(text, end, v);
        return QVariant(v);
    }
    case FieldType::Decimal:
        if (auto d = common::Decimal::parse(std::string_view(text, size_t(length)))) {
            common::Decimal::registerMetaType();
            return QVariant::fromValue(*d);
        }
        return QVariant(QString::fromUtf8(text, length)); // NaN
    case FieldType::Float: {
        double v = 0;
        std::from_chars(text, end, v);
        return QVariant(v);
    }
    case FieldType::Date: {
        const char *p = text;
        // The era is applied after parsing, because parseDate reads the year as positive.
        const QDate date = withEra(parseDate(p, end, dayFirst), text, end);
        if (!date.isValid())
            return QVariant(QString::fromUtf8(text, length)); // infinity
        return QVariant(date);
    }
    case FieldType::DateTime: {
        QDateTime dateTime = parseDateTime(text, end, dayFirst, true);
        if (!dateTime.isValid())
            return QVariant(QString::fromUtf8(text, length)); // infinity
        // parseDateTime gives a positive year; a trailing " BC" turns it negative here.
        if (isBeforeChrist(text, end))
            dateTime.setDate(withEra(dateTime.date(), text, end));
        return QVariant(dateTime);
    }
    case FieldType::Binary: {
        size_t size = 0;
        // Decodes the server's escaped bytea text; the bytes are copied before libpq's buffer is
        // freed.
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        QByteArray bytes(reinterpret_cast<const char *>(raw), qsizetype(size));
        PQfreemem(raw);
        return QVariant(bytes);
    }
    case FieldType::Boolean:
        // The server prints booleans as t or f.
        return QVariant(length > 0 && text[0] == 't');
    case FieldType::Text:
        break;
    }
    return QVariant(QString::fromUtf8(text, length));
}

// Returns nullopt for invalid or null variants, which run() sends as SQL NULL. Date-times go out
// as wall time with milliseconds and no offset, and any other type goes out as its QVariant string
// in UTF-8.
std::optional<QByteArray> toParamText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case QMetaType::Double:
    case QMetaType::Float: {
        // Shortest text that reads back as the same double: 5.1 stays "5.1".
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value.toDouble());
        return QByteArray(buffer, qsizetype(r.ptr - buffer));
    }
    case QMetaType::Bool:
        return QByteArray(value.toBool() ? "true" : "false");
    default:
        break;
    }
    // Decimal is a custom metatype, so it is matched by type after the switch.
    if (value.metaType() == QMetaType::fromType<common::Decimal>())
        return value.value<common::Decimal>().toString().toLatin1();
    return value.toString().toUtf8();
}

// Integer binds as int8 so that any qlonglong fits; Date and DateTime bind without a zone,
// matching the offset-free text that toParamText writes.
unsigned int paramTypeOid(ParamType type)
{
    switch (type) {
    case ParamType::Text: return 0; // the server infers it from the context
    case ParamType::Decimal: return NumericOid;
    case ParamType::Integer: return Int8Oid;
    case ParamType::Float: return NumericOid; // exact digits; numeric casts to the rest
    case ParamType::Date: return DateOid;
    case ParamType::DateTime: return TimestampOid;
    }
    return 0;
}

} // namespace db::detail
