#pragma once

#include <QChar>
#include <QString>

namespace reportengine {

// Separators and default display formats used when values become text. The library's
// own locale is Brazilian: "." groups thousands, "," marks decimals, dates "dd/mm/yyyy".
struct FormatLocale
{
    QChar decimalSeparator = QLatin1Char(',');
    QChar groupSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy"); // date pattern, see DateFormat
    QString longTimeFormat = QStringLiteral("hh:nn:ss");

    static FormatLocale brazilian() { return {}; }
    static FormatLocale english()
    {
        return {QLatin1Char('.'), QLatin1Char(','), QStringLiteral("mm/dd/yyyy"), QStringLiteral("hh:nn:ss")};
    }
};

} // namespace reportengine
