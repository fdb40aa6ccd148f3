#pragma once

#include <QDateTime>
#include <QString>

namespace reportengine {

// A date and time pattern in the style of the library's settings: "dd/mm/yyyy",
// "dd/mm/yyyy hh:nn". Tokens: d dd (day), m mm (month; minutes right after h or hh),
// yy yyyy (year), h hh (hour), n nn (minutes), s ss (seconds); text in quotes and any
// other character print as they are.
class DateFormat
{
public:
    explicit DateFormat(const QString &pattern) : m_pattern(pattern) {}

    const QString &pattern() const { return m_pattern; }
    QString format(const QDateTime &value) const;
    // Without a QDateTime: building one asks the C library for the time zone each time.
    QString format(const QDate &value) const;

private:
    QString format(QDate date, QTime time) const;

    QString m_pattern;
};

} // namespace reportengine
