#pragma once

#include "common/Decimal.h"
#include "reportengine/FormatLocale.h"
#include "reportengine/NumberFormat.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace reportengine {

// Turns a field's value into the text a report prints. Null values print blank.
// Decimals and integers take the number pattern (NumberFormat) or, without one, their
// plain digits with the locale's decimal separator; doubles are read as the shortest
// decimal that gives them back. Dates take the date pattern (DateFormat) or the locale's
// short date format; a date-time shows its time too when that is not midnight. Text that
// reads as a number takes a number pattern; other text prints as it is.
// Keeps the patterns it has parsed.
class ValueFormatter
{
public:
    explicit ValueFormatter(const FormatLocale &locale = {}) : m_locale(locale) {}

    const FormatLocale &locale() const { return m_locale; }
    QString format(const QVariant &value, const QString &pattern = {});
    QString format(const common::Decimal &value, const QString &pattern = {});

    // Exact decimal of a numeric value (Decimal, integers, doubles, numeric text); false
    // when the value is null or not a number.
    static bool toDecimal(const QVariant &value, common::Decimal *out);

private:
    const NumberFormat &numberFormat(const QString &pattern);

    FormatLocale m_locale;
    QHash<QString, NumberFormat> m_formats;
};

} // namespace reportengine
