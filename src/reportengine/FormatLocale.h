#pragma once

#include <QChar>
#include <QString>

class QLocale;

namespace reportengine {

// Separators and default display formats used when values become text. The library's
// own locale is Brazilian: "." groups thousands, "," marks decimals, dates "dd/mm/yyyy".
struct FormatLocale
{
    QChar decimalSeparator = QLatin1Char(',');
    QChar groupSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy"); // date pattern, see DateFormat
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    bool groupDigits = true; // numbers without a pattern group their thousands

    static FormatLocale brazilian() { return {}; }
    static FormatLocale english()
    {
        return {QLatin1Char('.'), QLatin1Char(','), QStringLiteral("mm/dd/yyyy"), QStringLiteral("hh:nn:ss"), true};
    }
    // The decimal and group separators of a Qt locale (QLocale() follows the system's
    // regional settings: LC_ALL, LC_NUMERIC, LANG); dates keep the library's format.
    static FormatLocale numbersOf(const QLocale &locale);
};

} // namespace reportengine
