#pragma once

#include "common/Decimal.h"
#include "reportengine/FormatLocale.h"

#include <QString>

#include <vector>

namespace reportengine {

// A number pattern of the usual kind, applied to exact decimals:
//   "#,0.000;(#,0.000)"  thousands grouped, three decimals, negatives in parentheses
//   "#,##0.00"           thousands grouped, two decimals, negatives with a minus sign
// "0" is a required digit, "#" an optional one, "," anywhere in the integer part turns on
// grouping, "." starts the decimals; other characters and quoted text are printed as
// they are. Up to three sections split by ";": positive, negative (printed without a
// minus sign), zero. The value is rounded half away from zero to the section's decimals;
// a value that rounds to zero uses the zero section, or the positive one.
// Separators come from the FormatLocale, never from the pattern.
class NumberFormat
{
public:
    NumberFormat() = default;
    explicit NumberFormat(const QString &pattern);

    const QString &pattern() const { return m_pattern; }
    QString format(const common::Decimal &value, const FormatLocale &locale) const;

    // Without a pattern: the shortest form, with no zeros after the last significant
    // decimal and thousands grouped as the locale says ("1.234,5", "420"); values without
    // decimals (codes, order numbers) as their plain digits.
    static QString plain(const common::Decimal &value, const FormatLocale &locale);

private:
    struct Part
    {
        QString prefix;
        QString suffix;
        int minIntegerDigits = 0;
        int minDecimals = 0;
        int maxDecimals = 0;
        bool grouping = false;
        bool hasNumber = false;
    };
    static Part parsePart(const QString &text);
    static QString render(const Part &part, const common::Decimal &absRounded, const FormatLocale &locale);

    QString m_pattern;
    std::vector<Part> m_parts;
};

} // namespace reportengine
