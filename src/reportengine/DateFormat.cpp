/*
 * Formats a date and time by scanning the pattern once, treating each run of one letter, without
 * regard to case, as a single token. An invalid value gives an empty string, and a date alone is
 * formatted at midnight. A run of m means minutes only when it follows an hour token with nothing
 * but non-token characters between.
 */
#include "reportengine/DateFormat.h"

namespace reportengine {

namespace {

QString padded(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

} // namespace

QString DateFormat::format(const QDateTime &value) const
{
    if (!value.isValid())
        return {};
    return format(value.date(), value.time());
}

QString DateFormat::format(const QDate &value) const
{
    if (!value.isValid())
        return {};
    return format(value, QTime(0, 0));
}

QString DateFormat::format(QDate date, QTime time) const
{
    QString out;
    bool afterHour = false;
    const qsizetype n = m_pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = m_pattern[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quote with no closing match copies the rest of the pattern. The quotes themselves
            // never print.
            const qsizetype end = m_pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(m_pattern).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // The whole run of the same letter is one token: "yyyy" gives a run of 4.
        qsizetype run = 1;
        while (i + run < n && m_pattern[i + run].toLower() == lower)
            ++run;
        if (lower == QLatin1Char('d')) {
            out += run >= 2 ? padded(date.day(), 2) : QString::number(date.day());
        } else if (lower == QLatin1Char('m')) {
            // "hh:mm" gives minutes, while "dd/mm" and "hh:mmm" give months, since a run of 3 or
            // more is always the month.
            if (afterHour && run <= 2)
                out += run == 2 ? padded(time.minute(), 2) : QString::number(time.minute());
            else
                out += run >= 2 ? padded(date.month(), 2) : QString::number(date.month());
            afterHour = false;
        } else if (lower == QLatin1Char('y')) {
            // Three or more y give four digits; one or two give the last two, so 2024 prints as
            // "24".
            out += run >= 3 ? padded(date.year(), 4) : padded(date.year() % 100, 2);
        } else if (lower == QLatin1Char('h')) {
            out += run >= 2 ? padded(time.hour(), 2) : QString::number(time.hour());
            // Skips the reset below so the hour context reaches the next token.
            afterHour = true;
            i += run;
            continue;
        } else if (lower == QLatin1Char('n')) {
            out += run >= 2 ? padded(time.minute(), 2) : QString::number(time.minute());
        } else if (lower == QLatin1Char('s')) {
            out += run >= 2 ? padded(time.second(), 2) : QString::number(time.second());
        } else {
            out += QStringView(m_pattern).mid(i, run);
            i += run;
            continue; // separators keep the "minutes after hour" reading alive
        }
        // Any other token ends the hour context; an m token already cleared it above.
        if (lower != QLatin1Char('m'))
            afterHour = false;
        i += run;
    }
    return out;
}

} // namespace reportengine
