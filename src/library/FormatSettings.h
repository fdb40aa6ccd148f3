#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace library {

// The library's own format settings: short dates "dd/mm/yyyy", Brazilian numbers.
inline QString shortDateFormat() { return QStringLiteral("dd/MM/yyyy"); }
inline QString formatDate(const QDate &date) { return date.toString(shortDateFormat()); }
inline QDate parseDate(const QString &text) { return QDate::fromString(text.trimmed(), shortDateFormat()); }
inline QLocale numberLocale() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

// A number as the library reads one: its own locale first, then plain digits.
inline bool parseNumber(const QString &text, double *value)
{
    bool ok = false;
    double v = numberLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok)
        *value = v;
    return ok;
}

} // namespace library
