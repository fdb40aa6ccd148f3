#pragma once

#include <QMetaType>
#include <QString>

#include <compare>
#include <optional>
#include <string_view>

namespace common {

// An exact decimal number: money, weights and prices travel from the database to the
// printed digits without passing through binary floating point. Holds up to 38
// significant digits; the scale is the count of digits after the point.
class Decimal
{
public:
    Decimal() = default;
    Decimal(long long value); // NOLINT: integers convert losslessly

    // Parses "-123.4500", "+7", ".5"; nullopt for anything else (NaN included).
    static std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(const QString &text);
    // Like parse(), but throws std::invalid_argument naming the text.
    static Decimal fromString(std::string_view text);

    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }
    Decimal abs() const;
    Decimal operator-() const;

    // Rounded half away from zero to the given number of places (as SQL ROUND does).
    Decimal rounded(int places) const;
    // Integer part, truncated toward zero.
    long long toLongLong() const;
    double toDouble() const; // for display scaling only, never for sums

    // Plain digits, "-" for negatives, "." as the point, exactly scale() places.
    QString toString() const;
    std::string toStdString() const;

    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }

    // Compares by value: 1.50 == 1.5.
    friend bool operator==(const Decimal &a, const Decimal &b);
    friend std::strong_ordering operator<=>(const Decimal &a, const Decimal &b);

    // Makes QVariant's toString(), toDouble(), toLongLong() and toInt() understand
    // decimals; harmless when repeated. A library about to be unloaded calls
    // unregisterMetaType(): Qt must keep no pointer into its code or data.
    static void registerMetaType();
    static void unregisterMetaType();

private:
    Decimal(__int128 units, int scale) : m_units(units), m_scale(scale) {}
    static __int128 pow10(int n);
    Decimal withScale(int scale) const; // scale >= m_scale

    __int128 m_units = 0; // the value times 10^scale
    int m_scale = 0;
};

} // namespace common

Q_DECLARE_METATYPE(common::Decimal)
