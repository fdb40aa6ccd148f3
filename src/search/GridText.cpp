/*
 * Formats cell values as the search grids show them, builds server SQL that writes a column the
 * same way, and reads a typed word back into a value that can be bound. gridText picks a formatter
 * by the value's type. floatText rebuilds a double's shortest digits in plain or exponent form.
 * gridTextSql mirrors each case with casts and to_char. readTypedWord checks the word against the
 * grid's shapes and returns a refusal text instead of failing.
 */
#include "search/GridText.h"

#include "common/Decimal.h"
#include "library/FormatSettings.h"

#include <QDateTime>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace search {

namespace {

QString withDecimalSeparator(QString text) { return text.replace(u'.', QChar(DecimalSeparator)); }

QString timeFormat() { return library::shortDateFormat() + QStringLiteral(" hh:mm:ss"); }

// A number as the grid writes it: sign, digits, the decimal comma, an exponent.
std::optional<QString> readNumber(const QString &word)
{
    // Accepts the comma as the decimal mark and no thousands grouping: "1234,50", "-,5" and
    // "1,2e3" pass; "1.234,50" and "1234.50" do not.
    static const QRegularExpression form(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    if (!form.match(word).hasMatch())
        return std::nullopt;
    QString plain = word;
    // Rewritten with a point so it can be bound as a decimal parameter; "1234,50" becomes
    // "1234.50".
    plain.replace(QChar(DecimalSeparator), u'.');
    return plain;
}

// dd/mm/yyyy, the day and the month also with one digit.
constexpr QLatin1StringView kDateForm{"d/M/yyyy"};

QDateTime readDateTime(const QString &word)
{
    const QString date = kDateForm;
    // Tries with seconds, then with minutes, then the date alone, which reads as midnight; a word
    // matching none gives an invalid time.
    for (const QString &format : {date + QStringLiteral(" H:mm:ss"), date + QStringLiteral(" H:mm"), date}) {
        const QDateTime at = QDateTime::fromString(word, format);
        if (at.isValid())
            return at;
    }
    return {};
}

QString refusal(const QString &word, const char *expected)
{
    return QStringLiteral("\"%1\" não é %2: nenhuma linha encontrada.").arg(word, QString::fromUtf8(expected));
}

} // namespace

QString floatText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // Shortest round-trip digits, as "d.ddde±XX".
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const QString scientific = QString::fromLatin1(buffer, end - buffer);
    const qsizetype e = scientific.indexOf(u'e');
    const int exponent = scientific.mid(e + 1).toInt();
    // Exponent form only below 1e-4 or from 1e15, so 1.5e20 gives "1,5e+20".
    if (exponent < -4 || exponent >= 15)
        return withDecimalSeparator(scientific);
    const bool negative = scientific.startsWith(u'-');
    QString digits = scientific.left(e).remove(u'-').remove(u'.');
    QString out;
    // Zeros follow the point: 0.00123 arrives as "1.23e-03", exponent -3, and becomes "0." + "00"
    // + "123".
    if (exponent < 0) {
        out = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else {
        // Whole numbers are padded: 1000 arrives as "1e+03", and its digits "1" grow to "1000".
        if (digits.size() < exponent + 1)
            digits += QString(exponent + 1 - digits.size(), u'0');
        // The first exponent+1 digits are the integer part: 1234.5 gives digits "12345" and
        // exponent 3, so "1234" then ".5", shown as "1234,5".
        out = digits.left(exponent + 1);
        if (digits.size() > exponent + 1)
            out += u'.' + digits.mid(exponent + 1);
    }
    return withDecimalSeparator(negative ? u'-' + out : out);
}

QString gridText(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QMetaType type = value.metaType();
    // Decimal has no built-in type id, so it is tested before the switch.
    if (type == QMetaType::fromType<common::Decimal>())
        return withDecimalSeparator(value.value<common::Decimal>().toString());
    switch (type.id()) {
    case QMetaType::Double:
        return floatText(value.toDouble());
    case QMetaType::QDate:
        return library::formatDate(value.toDate());
    case QMetaType::QDateTime:
        return value.toDateTime().toString(timeFormat());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

QString gridTextSql(const QString &column, db::FieldType type)
{
    switch (type) {
    case db::FieldType::Decimal:
    case db::FieldType::Float:
        // The server's own text of the number, with the point swapped for the comma as
        // withDecimalSeparator does on the client.
        return QStringLiteral("replace(CAST(%1 AS text), '.', '%2')").arg(column, QChar(DecimalSeparator));
    case db::FieldType::Date:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(column);
    case db::FieldType::DateTime:
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(column);
    case db::FieldType::Boolean:
        // arg fills both %1; with no ELSE a null column yields NULL, just as gridText yields empty
        // text for null.
        return QStringLiteral("CASE WHEN %1 THEN 'True' WHEN NOT %1 THEN 'False' END").arg(column);
    case db::FieldType::Integer:
    case db::FieldType::Text:
    case db::FieldType::Binary:
        break;
    }
    return QStringLiteral("CAST(%1 AS text)").arg(column);
}

TypedWord readTypedWord(const QString &word, db::FieldType type)
{
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Decimal:
    case db::FieldType::Float:
        // Integer columns also accept decimals and exponents here; every numeric kind binds as a
        // Decimal parameter.
        if (const auto number = readNumber(word))
            return {*number, db::ParamType::Decimal, {}};
        return {{}, db::ParamType::Decimal, refusal(word, "um número como a grade o mostra (por exemplo 1234,50)")};
    case db::FieldType::Date: {
        // d/M accepts a day or month written with one digit as well as two.
        const QDate date = QDate::fromString(word, kDateForm);
        if (date.isValid())
            return {date, db::ParamType::Date, {}};
        return {{}, db::ParamType::Date, refusal(word, "uma data dd/mm/aaaa")};
    }
    case db::FieldType::DateTime: {
        const QDateTime at = readDateTime(word);
        if (at.isValid())
            return {at, db::ParamType::DateTime, {}};
        return {{}, db::ParamType::DateTime, refusal(word, "uma data e hora dd/mm/aaaa hh:mm:ss")};
    }
    // Booleans are compared as the text the grid shows, so the word stays text.
    case db::FieldType::Boolean:
    case db::FieldType::Text:
    case db::FieldType::Binary:
        break;
    }
    return {word, db::ParamType::Text, {}};
}

} // namespace search
