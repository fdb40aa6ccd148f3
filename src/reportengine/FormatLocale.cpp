/*
 * Builds a FormatLocale from a Qt locale's number separators; the date and time formats keep their
 * defaults.
 */
#include "reportengine/FormatLocale.h"

#include <QLocale>

namespace reportengine {

FormatLocale FormatLocale::numbersOf(const QLocale &locale)
{
    FormatLocale out;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (!point.isEmpty())
        out.decimalSeparator = point.front();
    if (!group.isEmpty())
        out.groupSeparator = group.front();
    // Digits are grouped only when the locale has a group separator and does not ask to omit it.
    out.groupDigits = !group.isEmpty() && !(locale.numberOptions() & QLocale::OmitGroupSeparator);
    return out;
}

} // namespace reportengine
