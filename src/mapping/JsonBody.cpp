/*
 * Turns one row into a compact JSON object under a mapping table, converting each column value by
 * its item's JSON type. jsonBody walks the table in order, finds each item's column in the Row and
 * asks jsonValue for the member text. jsonValue picks a converter (toText, toDecimal, toBool,
 * toDate, toDateTime) and a writer (appendString, digits, isoDateTime). Every conversion that
 * cannot go on ends in refuse, which throws JsonBodyError; jsonBody catches it once to add the
 * column and field before rethrowing. The query overload only checks for a current row and wraps
 * the query in a QueryRow.
 */
#include "mapping/JsonBody.h"

#include "common/Decimal.h"
#include "db/Query.h"
#include "mapping/JsonBodyError.h"
#include "mapping/QueryRow.h"
#include "mapping/Row.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace mapping {

namespace {

// Used for tpString fields, with the day first; the same value under tpDate goes out as ISO
// instead.
const QString kShortDate = QStringLiteral("dd/MM/yyyy");
const QString kShortDateTime = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// Decimal has no built-in type id, so it is matched by its meta type.
bool isDecimal(const QVariant &v) { return v.metaType() == QMetaType::fromType<common::Decimal>(); }

// Integer kinds of any width and sign. Bool and Char are not counted, so a bool never reaches the
// numeric branches.
bool isIntegral(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant &v)
{
    return v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float;
}

bool isText(const QVariant &v) { return v.metaType().id() == QMetaType::QString; }

// How a value is named in a message: texts quoted, everything else by its digits.
QString describe(const QVariant &v)
{
    if (isText(v))
        return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    if (isDecimal(v))
        return v.value<common::Decimal>().toString();
    if (v.canConvert<QString>())
        return v.toString();
    // This is the last resort: a value with no string conversion is named by its type name.
    return QStringLiteral("a value of type %1").arg(QString::fromLatin1(v.metaType().name()));
}

// Every converter ends here on failure. For the text abc read as a number, the message is "abc" is
// not a number, with the quotes from describe.
[[noreturn]] void refuse(const QVariant &v, const char *what)
{
    throw JsonBodyError(QStringLiteral("%1 is not %2").arg(describe(v), QString::fromLatin1(what)));
}

// Shortest digits that read back as the same double, in plain notation.
QString doubleDigits(double d)
{
    // The 'f' format keeps plain notation, so the text handed to Decimal::parse has no exponent:
    // 1e20 becomes 100000000000000000000, and 0.1 stays 0.1 rather than its full binary expansion.
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

// A Decimal is taken as it is, and integers, floats and text go through their digits. Anything
// else is refused as not a number, including bool, dates and text that Decimal::parse rejects.
common::Decimal toDecimal(const QVariant &v)
{
    if (isDecimal(v))
        return v.value<common::Decimal>();
    if (isIntegral(v) || isFloating(v) || isText(v)) {
        // NaN and the infinities have no decimal digits, so they are refused before formatting.
        if (isFloating(v) && !std::isfinite(v.toDouble()))
            refuse(v, "a number");
        // Doubles go through doubleDigits, so 0.1 arrives as 0.1 and not as
        // 0.1000000000000000055...; integers and text use their own string form.
        const QString digits = isFloating(v) ? doubleDigits(v.toDouble()) : v.toString();
        if (auto d = common::Decimal::parse(digits))
            return *d;
    }
    refuse(v, "a number");
}

// The decimal text as bytes, written unquoted as a JSON number.
QByteArray digits(const common::Decimal &d) { return d.toString().toLatin1(); }

// A bool is taken as it is. Integers and decimals count only when they are exactly 0 or 1, so 2 is
// refused. Text is matched against the word lists. A double such as 1.0 fits no branch and is
// refused.
bool toBool(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    if (isIntegral(v) || isDecimal(v)) {
        const common::Decimal d = toDecimal(v);
        if (d == common::Decimal(0) || d == common::Decimal(1))
            return d == common::Decimal(1);
        refuse(v, "a boolean");
    }
    if (isText(v)) {
        static const QStringList yes = {"1", "S", "SIM", "T", "TRUE", "Y", "YES"};
        static const QStringList no = {"0", "N", "NAO", QStringLiteral("NÃO"), "F", "FALSE", "NO"};
        // The text is trimmed first, so " sim " matches; contains ignores case.
        const QString t = v.toString().trimmed();
        if (yes.contains(t, Qt::CaseInsensitive))
            return true;
        if (no.contains(t, Qt::CaseInsensitive))
            return false;
    }
    refuse(v, "a boolean");
}

// A QDateTime keeps only its date. Text tries an ISO date, then day/month/year with one- or
// two-digit day and month, then an ISO date-time whose date part is kept; the first valid parse
// wins.
QDate toDate(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (isText(v)) {
        const QString t = v.toString().trimmed();
        for (const QDate d : {QDate::fromString(t, Qt::ISODate), QDate::fromString(t, QStringLiteral("d/M/yyyy")),
                              QDateTime::fromString(t, Qt::ISODateWithMs).date()}) {
            if (d.isValid())
                return d;
        }
    }
    refuse(v, "a date");
}

// A bare date becomes midnight. Text tries ISO with milliseconds, then day/month/year with
// seconds, then without seconds, and last a date alone at midnight; the first valid result is
// returned.
QDateTime toDateTime(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (isText(v)) {
        const QString t = v.toString().trimmed();
        for (const QDateTime &d :
             {QDateTime::fromString(t, Qt::ISODateWithMs), QDateTime::fromString(t, QStringLiteral("d/M/yyyy H:mm:ss")),
              QDateTime::fromString(t, QStringLiteral("d/M/yyyy H:mm")),
              QDateTime(QDate::fromString(t, QStringLiteral("d/M/yyyy")), QTime(0, 0))}) {
            if (d.isValid())
                return d;
        }
    }
    refuse(v, "a date and time");
}

// Text for tpString fields. Bools become the words true and false, dates use the short formats,
// decimals give their digits, and floats use the shortest 'g' form, so 1e20 stays 1e+20. Anything
// else goes through its string conversion, and byte arrays are refused.
QString toText(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate:
        return v.toDate().toString(kShortDate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(kShortDateTime);
    case QMetaType::QByteArray:
        // refuse never returns, so nothing falls through into default.
        refuse(v, "text");
    default:
        break;
    }
    if (isDecimal(v))
        return v.value<common::Decimal>().toString();
    if (isFloating(v)) {
        if (!std::isfinite(v.toDouble()))
            refuse(v, "text");
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    if (v.canConvert<QString>())
        return v.toString();
    refuse(v, "text");
}

void appendString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xf];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

QByteArray quoted(const QString &text)
{
    QByteArray out;
    appendString(out, text);
    return out;
}

// Milliseconds appear only when they are non-zero, so a whole-second time has no fraction.
QByteArray isoDateTime(const QDateTime &d)
{
    return d.toString(d.time().msec() != 0 ? Qt::ISODateWithMs : Qt::ISODate).toLatin1();
}

} // namespace

// jsonBody drops a nullopt result, so the member is left out rather than written as null.
std::optional<QByteArray> jsonValue(TJSONTipoCampo type, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // Oracle, where the ERP began, stored empty texts as null: a blank text is no value.
    if (type != TJSONTipoCampo::tpString && isText(value) && value.toString().trimmed().isEmpty())
        return std::nullopt;

    switch (type) {
    case TJSONTipoCampo::tpString:
        return quoted(toText(value));
    // The value is compared with itself rounded to no places, so 12.0 passes and 12.5 is refused.
    case TJSONTipoCampo::tpInteger: {
        const common::Decimal d = toDecimal(value);
        const common::Decimal whole = d.rounded(0);
        if (whole != d)
            refuse(value, "an integer");
        return digits(whole);
    }
    case TJSONTipoCampo::tpNumeric:
        return digits(toDecimal(value));
    case TJSONTipoCampo::tpMoney:
        return digits(toDecimal(value).rounded(2));
    case TJSONTipoCampo::tpBoolean:
        return toBool(value) ? QByteArray("true") : QByteArray("false");
    case TJSONTipoCampo::tpDate: {
        const QDate d = toDate(value);
        // A null QDate carried inside a valid QVariant ends up here as no value.
        if (d.isNull())
            return std::nullopt;
        const QString iso = d.toString(Qt::ISODate);
        // The ISO text of a QDate is empty for years outside 0 to 9999; that case is refused
        // rather than written as an empty string.
        if (iso.isEmpty())
            refuse(value, "a date of years 0 to 9999");
        return quoted(iso);
    }
    case TJSONTipoCampo::tpDateTime: {
        const QDateTime d = toDateTime(value);
        if (d.isNull())
            return std::nullopt;
        const QByteArray iso = isoDateTime(d);
        if (iso.isEmpty())
            refuse(value, "a date and time of years 0 to 9999");
        return quoted(QString::fromLatin1(iso));
    }
    }
    // Reached only for a value outside the enum's seven members, such as a cast from an unknown
    // ordinal.
    throw JsonBodyError(QStringLiteral("unknown JSON field type %1").arg(int(type)));
}

QByteArray jsonBody(const MappingTable &table, const Row &row)
{
    QByteArray out = "{";
    for (int i = 0; i < table.count(); ++i) {
        const TDeDadosParaJSON &item = *table.item(i);
        QString column = item.NomeColunaDataSet();
        QString field = item.NomeColunaAPI();
        // Items in the tables keyed by API field carry neither name, so the entry's key serves as
        // both column and member name.
        if (column.isEmpty() && field.isEmpty())
            column = field = table.key(i);
        // An item with an API field but no column is never written, as with the title entries that
        // have no source.
        if (column.isEmpty())
            continue;

        // The lookup ignores case, per the Row contract. A missing column is an error, not a
        // skipped member.
        const int index = row.fieldIndex(column);
        if (index < 0) {
            throw JsonBodyError(
                QStringLiteral("the row has no column \"%1\" for the field \"%2\"").arg(column, field), column,
                field);
        }
        // Null columns are skipped before conversion, so no member appears.
        if (row.isNull(index))
            continue;
        std::optional<QByteArray> text;
        // jsonValue's error names only the value; it is rethrown with the column and field added
        // to the message and attached.
        try {
            text = jsonValue(item.TipoDoCampoJSON(), row.value(index));
        } catch (const JsonBodyError &e) {
            throw JsonBodyError(
                QStringLiteral("column \"%1\" for the field \"%2\": %3").arg(column, field, e.message()), column,
                field);
        }
        if (!text)
            continue;
        // out starts as "{", so a size above 1 means a member is already written and a comma is
        // needed. A row whose members are all skipped gives {}.
        if (out.size() > 1)
            out += ',';
        appendString(out, field);
        out += ':';
        out += *text;
    }
    out += '}';
    return out;
}

QByteArray jsonBody(const MappingTable &table, const db::Query &query)
{
    // An inactive or empty query has no current row for QueryRow to read.
    if (!query.isActive() || query.isEmpty())
        throw JsonBodyError(QStringLiteral("the query has no current row to write as a JSON body"));
    return jsonBody(table, QueryRow(query));
}

} // namespace mapping
