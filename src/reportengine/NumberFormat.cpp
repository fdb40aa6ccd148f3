/*
 * Formats Decimal values by a pattern of up to three sections (positive;negative;zero), split at
 * semicolons outside quotes. Each section is parsed into a literal prefix, digit placeholders and
 * a literal suffix. format() picks the section by the sign of the rounded value, and render() lays
 * out its digits with the locale's separators. A pattern without digits or a prefix falls back to
 * plain().
 */
#include "reportengine/NumberFormat.h"

#include <QStringList>

namespace reportengine {

namespace {

// Splits at ";" outside quotes.
QStringList splitSections(const QString &pattern)
{
    // Quote characters stay in the parts so that parsePart can tell literal text: `#,0;"a;b"`
    // splits into `#,0` and `"a;b"`.
    QStringList parts;
    QString current;
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            current += c;
        } else if (c == QLatin1Char(';')) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

bool isNumberChar(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.');
}

} // namespace

NumberFormat::NumberFormat(const QString &pattern) : m_pattern(pattern)
{
    for (const QString &section : splitSections(pattern))
        m_parts.push_back(parsePart(section));
    // Sections after the third are dropped.
    if (m_parts.size() > 3)
        m_parts.resize(3);
}

// Text before the first placeholder is prefix and text after the number is suffix. Quoted text
// also ends the number. "#,0.00" gives grouping, 1 integer digit and exactly 2 decimals; "0.0#"
// gives 1 to 2 decimals.
NumberFormat::Part NumberFormat::parsePart(const QString &text)
{
    Part part;
    enum { Prefix, Number, Suffix } state = Prefix;
    bool afterPoint = false;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (state == Suffix || state == Number ? part.suffix : part.prefix) += c;
            if (state == Number && quote.isNull())
                state = Suffix;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            if (state == Number)
                state = Suffix;
            continue;
        }
        const bool numberChar = isNumberChar(c);
        // A comma before any digit is literal prefix, and once in the suffix, placeholders are
        // literal too.
        if (state != Suffix && numberChar && (c != QLatin1Char(',') || state == Number)) {
            state = Number;
            part.hasNumber = true;
            if (c == QLatin1Char('.')) {
                afterPoint = true;
            } else if (c == QLatin1Char(',')) {
                if (!afterPoint)
                    part.grouping = true;
            } else if (afterPoint) {
                ++part.maxDecimals;
                // The last '0' after the point sets the minimum: "#.#0" keeps 2 decimals.
                if (c == QLatin1Char('0'))
                    part.minDecimals = part.maxDecimals;
            } else if (c == QLatin1Char('0')) {
                ++part.minIntegerDigits;
            }
            continue;
        }
        if (state == Number)
            state = Suffix;
        (state == Prefix ? part.prefix : part.suffix) += c;
    }
    return part;
}

QString NumberFormat::plain(const common::Decimal &value, const FormatLocale &locale)
{
    // A whole-number column holds codes and order numbers as often as counts: its digits
    // print as they are. Other values lose the zeros their column's scale adds
    // ("420.000" prints "420") and group their thousands as the locale does.
    if (value.scale() == 0)
        return value.toString();
    // Trailing zeros go: "420.500" becomes "420.5" and "420.000" becomes "420".
    QString digits = value.abs().toString();
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    Part part;
    part.hasNumber = true;
    part.minIntegerDigits = 1;
    part.grouping = locale.groupDigits;
    const QString text = render(part, common::Decimal::fromString(digits.toStdString()), locale);
    // A value that strips to nothing, such as -0.000, prints "0" without a sign.
    return value.isNegative() && text != QLatin1String("0") ? QLatin1Char('-') + text : text;
}

QString NumberFormat::render(const Part &part, const common::Decimal &absRounded, const FormatLocale &locale)
{
    if (!part.hasNumber)
        return part.prefix + part.suffix;
    const QString digits = absRounded.toString(); // exactly maxDecimals places
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? digits : digits.left(point);
    QString decimals = point < 0 ? QString() : digits.mid(point + 1);
    // Decimals past minDecimals lose trailing zeros, and the integer is stripped of leading zeros
    // and then padded to minIntegerDigits. With "#.##", 0.5 renders as ".5", and zero with "#"
    // renders only the prefix and suffix.
    while (decimals.size() > part.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    qsizetype lead = 0;
    while (lead < integer.size() && integer[lead] == QLatin1Char('0'))
        ++lead;
    integer = integer.mid(lead);
    if (integer.size() < part.minIntegerDigits)
        integer.prepend(QString(part.minIntegerDigits - integer.size(), QLatin1Char('0')));
    if (part.grouping && integer.size() > 3) {
        QString grouped;
        grouped.reserve(integer.size() + integer.size() / 3);
        // The first group takes the remainder: "1234567" gives 1, then 234 and 567, each after the
        // locale's group separator.
        const qsizetype first = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
        grouped += QStringView(integer).left(first);
        for (qsizetype i = first; i < integer.size(); i += 3) {
            grouped += locale.groupSeparator;
            grouped += QStringView(integer).mid(i, 3);
        }
        integer = grouped;
    }
    QString out = part.prefix;
    out += integer;
    if (!decimals.isEmpty()) {
        out += locale.decimalSeparator;
        out += decimals;
    }
    out += part.suffix;
    return out;
}

QString NumberFormat::format(const common::Decimal &value, const FormatLocale &locale) const
{
    // An empty pattern parses into one empty section and so prints plain.
    if (m_parts.empty() || (m_parts.size() == 1 && !m_parts[0].hasNumber && m_parts[0].prefix.isEmpty()))
        return plain(value, locale);
    const Part &positive = m_parts[0];
    // A negative section counts only if it has digits or a prefix; otherwise the positive section
    // is used and a '-' is prepended.
    const bool negativeSection = m_parts.size() >= 2 && (m_parts[1].hasNumber || !m_parts[1].prefix.isEmpty());
    const bool zeroSection = m_parts.size() >= 3 && (m_parts[2].hasNumber || !m_parts[2].prefix.isEmpty());

    if (value.isNegative()) {
        const Part &part = negativeSection ? m_parts[1] : positive;
        const common::Decimal rounded = value.abs().rounded(part.maxDecimals);
        // A value that rounds to zero falls through to the zero section: -0.004 with "0.00" never
        // prints "-0.00".
        if (!rounded.isZero())
            return negativeSection ? render(part, rounded, locale)
                                   : QLatin1Char('-') + render(part, rounded, locale);
    } else {
        const common::Decimal rounded = value.rounded(positive.maxDecimals);
        if (!rounded.isZero())
            return render(positive, rounded, locale);
    }
    const Part &part = zeroSection ? m_parts[2] : positive;
    return render(part, common::Decimal(0).rounded(part.maxDecimals), locale);
}

} // namespace reportengine
