/*
 * Turns QVariant and Decimal values into report text. format(QVariant) tests the value's type in a
 * fixed order (null, date, date-time, bool, string, then anything toDecimal accepts) and hands
 * numbers to format(Decimal). That overload uses the locale's plain form for an empty pattern;
 * otherwise it uses a NumberFormat that numberFormat parses once per pattern text and keeps in
 * m_formats.
 */
#include "reportengine/ValueFormatter.h"

#include "common/Decimal.h"
#include "reportengine/DateFormat.h"
#include "reportengine/NumberFormat.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>

namespace reportengine {

namespace {

// A pattern counts as a date pattern when any character, in either case, is d, y, h or n:
// "dd/mm/yyyy" passes, while "#,0.00" and "mm:ss" do not.
bool looksLikeDatePattern(const QString &pattern)
{
    for (QChar c : pattern) {
        const QChar l = c.toLower();
        if (l == QLatin1Char('d') || l == QLatin1Char('y') || l == QLatin1Char('h') || l == QLatin1Char('n'))
            return true;
    }
    return false;
}

} // namespace

const NumberFormat &ValueFormatter::numberFormat(const QString &pattern)
{
    // Patterns are few and fixed by layouts; parsing each value again would dominate.
    auto it = m_formats.constFind(pattern);
    // The first use of a pattern text parses it and stores it; later calls with the same text
    // reuse the stored NumberFormat.
    if (it == m_formats.constEnd())
        it = m_formats.insert(pattern, NumberFormat(pattern));
    return *it;
}

QString ValueFormatter::format(const common::Decimal &value, const QString &pattern)
{
    return pattern.isEmpty() ? NumberFormat::plain(value, m_locale) : numberFormat(pattern).format(value, m_locale);
}

bool ValueFormatter::toDecimal(const QVariant &value, common::Decimal *out)
{
    if (!value.isValid() || value.isNull())
        return false;
    const int type = value.metaType().id();
    if (type == qMetaTypeId<common::Decimal>()) {
        *out = value.value<common::Decimal>();
        return true;
    }
    switch (type) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::SChar:
        *out = common::Decimal(value.toLongLong());
        return true;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar: {
        // Unsigned values reach Decimal as their decimal digits rather than through toLongLong, so
        // values above the signed 64-bit range keep their digits.
        const auto parsed = common::Decimal::parse(QString::number(value.toULongLong()));
        if (!parsed)
            return false;
        *out = *parsed;
        return true;
    }
    // 'f' writes no exponent, and the C locale fixes the separator as '.', so 0.1 reaches parse as
    // "0.1" whatever the user's locale.
    case QMetaType::Double:
    case QMetaType::Float: {
        // The shortest text that reads back as the same double: what a user typed.
        const auto parsed = common::Decimal::parse(
            QLocale::c().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest));
        if (!parsed)
            return false;
        *out = *parsed;
        return true;
    }
    case QMetaType::QString: {
        const auto parsed = common::Decimal::parse(value.toString());
        if (!parsed)
            return false;
        *out = *parsed;
        return true;
    }
    default:
        return false;
    }
}

QString ValueFormatter::format(const QVariant &value, const QString &pattern)
{
    const FormatLocale &locale = m_locale;
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.metaType().id();
    if (type == QMetaType::QDate) {
        const QDate d = value.toDate();
        // An empty pattern, or a number pattern on a date column, falls back to the locale's short
        // date format.
        return DateFormat(pattern.isEmpty() || !looksLikeDatePattern(pattern) ? locale.shortDateFormat : pattern).format(d);
    }
    if (type == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        if (!pattern.isEmpty() && looksLikeDatePattern(pattern))
            return DateFormat(pattern).format(dt);
        QString text = DateFormat(locale.shortDateFormat).format(dt);
        // Only an exact 00:00:00.000 counts as no time; a millisecond past midnight already adds
        // the time.
        if (dt.time() != QTime(0, 0))
            text += QLatin1Char(' ') + DateFormat(locale.longTimeFormat).format(dt);
        return text;
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (type == QMetaType::QString) {
        // Without a pattern, a string prints unparsed and keeps its own digits; with one, only
        // text that parses as a number is reformatted.
        if (pattern.isEmpty())
            return value.toString();
        common::Decimal d;
        if (toDecimal(value, &d))
            return numberFormat(pattern).format(d, locale);
        return value.toString();
    }
    common::Decimal d;
    if (toDecimal(value, &d))
        return format(d, pattern);
    return value.toString();
}

} // namespace reportengine
