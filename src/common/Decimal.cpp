/*
 * Implements an exact decimal held as a 128-bit count of units plus a scale, so 12.50 is units
 * 1250 at scale 2. Parsing builds the units digit by digit; addition and comparison first bring
 * both operands to the larger scale, and rounding and text output work on the integer alone. A
 * double is made only by reading the printed text back. QVariant conversions are registered on
 * first request and can be removed again before the library unloads.
 */
#include "common/Decimal.h"

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <stdexcept>

namespace common {

namespace {
// Largest scale kept: parse() refuses more fractional digits, and rounded() and multiplication cap
// their results at it.
constexpr int kMaxScale = 30;

// Registered at first use, not by a static initialiser: the load order of a shared
// object decides nothing, and unloading can undo it.
constinit std::atomic<bool> g_registered{false};
constinit QBasicMutex g_registration;

template <typename To, typename F>
void registerConverter(F convert)
{
    QMetaType::registerConverterFunction(
        [convert](const void *from, void *to) {
            *static_cast<To *>(to) = convert(*static_cast<const Decimal *>(from));
            return true;
        },
        QMetaType::fromType<Decimal>(), QMetaType::fromType<To>());
}

template <typename To>
void unregisterConverter()
{
    QMetaType::unregisterConverterFunction(QMetaType::fromType<Decimal>(), QMetaType::fromType<To>());
}
} // namespace

void Decimal::registerMetaType()
{
    // Double-checked: the acquire load skips the lock once registration is done. Under the lock
    // the flag is read again because another thread may have finished meanwhile. The release store
    // publishes it only after all four converters exist.
    if (g_registered.load(std::memory_order_acquire))
        return;
    QMutexLocker lock(&g_registration);
    if (g_registered.load(std::memory_order_relaxed))
        return;
    registerConverter<QString>([](const Decimal &d) { return d.toString(); });
    registerConverter<double>([](const Decimal &d) { return d.toDouble(); });
    registerConverter<qlonglong>([](const Decimal &d) { return qlonglong(d.toLongLong()); });
    registerConverter<int>([](const Decimal &d) { return int(d.toLongLong()); });
    g_registered.store(true, std::memory_order_release);
}

void Decimal::unregisterMetaType()
{
    QMutexLocker lock(&g_registration);
    unregisterConverter<QString>();
    unregisterConverter<double>();
    unregisterConverter<qlonglong>();
    unregisterConverter<int>();
    QMetaType::unregisterMetaType(QMetaType::fromType<Decimal>());
    // Clearing the flag lets a later registerMetaType() register everything again, e.g. after the
    // library is loaded anew.
    g_registered.store(false, std::memory_order_release);
}

Decimal::Decimal(long long value) : m_units(value), m_scale(0) {}

__int128 Decimal::pow10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    __int128 units = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A second point or sign falls through to the digit check and fails, so "1.2.3" and "+-1"
        // are rejected.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        if (digits >= 38 || (point && scale >= kMaxScale))
            return std::nullopt;
        units = units * 10 + (c - '0');
        // Leading zeros do not count toward the 38 digits: "0007" counts one.
        if (units != 0)
            ++digits;
        if (point)
            ++scale;
    }
    // A lone "-", "." or empty text has no digit and is refused, while "-.5" gives units -5 at
    // scale 1.
    const bool anyDigit = text.find_first_of("0123456789") != std::string_view::npos;
    if (!anyDigit)
        return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

std::optional<Decimal> Decimal::parse(const QString &text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    return parse(std::string_view(latin.constData(), size_t(latin.size())));
}

Decimal Decimal::fromString(std::string_view text)
{
    if (auto d = parse(text))
        return *d;
    throw std::invalid_argument("not a decimal number: '" + std::string(text) + "'");
}

Decimal Decimal::abs() const { return Decimal(m_units < 0 ? -m_units : m_units, m_scale); }
Decimal Decimal::operator-() const { return Decimal(-m_units, m_scale); }

Decimal Decimal::withScale(int scale) const
{
    return Decimal(m_units * pow10(scale - m_scale), scale);
}

Decimal Decimal::rounded(int places) const
{
    places = std::clamp(places, 0, kMaxScale);
    // Asking for more places never loses digits: 1.5 to three places becomes units 1500 at scale
    // 3.
    if (places >= m_scale)
        return withScale(places);
    const __int128 div = pow10(m_scale - places);
    __int128 q = m_units / div;
    const __int128 r = m_units % div;
    // Half away from zero: 1.25 to one place gives q 12 and r 5, and 5 × 2 ≥ 10 raises q to 13,
    // which is 1.3. For -1.25, q becomes -13, which is -1.3.
    if ((r < 0 ? -r : r) * 2 >= div)
        q += m_units < 0 ? -1 : 1;
    return Decimal(q, places);
}

// Integer division truncates toward zero, so -7.9 gives -7.
long long Decimal::toLongLong() const { return static_cast<long long>(m_units / pow10(m_scale)); }

double Decimal::toDouble() const
{
    // from_chars ignores the process locale, which Qt sets from the environment.
    const std::string text = toStdString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::toStdString() const
{
    __int128 v = m_units < 0 ? -m_units : m_units;
    std::string digits;
    do {
        digits.push_back(char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    // The digits are built least significant first. Padding keeps one digit before the point:
    // units 5 at scale 3 becomes "5000", is reversed to "0005" and is printed "0.005".
    while (int(digits.size()) <= m_scale)
        digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (m_scale > 0)
        digits.insert(digits.size() - size_t(m_scale), 1, '.');
    if (m_units < 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

QString Decimal::toString() const { return QString::fromStdString(toStdString()); }

Decimal operator+(const Decimal &a, const Decimal &b)
{
    const int s = std::max(a.m_scale, b.m_scale);
    // E.g. 1.5 + 0.25: both move to scale 2, and 150 + 25 = 175 gives 1.75.
    return Decimal(a.withScale(s).m_units + b.withScale(s).m_units, s);
}

Decimal operator-(const Decimal &a, const Decimal &b) { return a + (-b); }

Decimal operator*(const Decimal &a, const Decimal &b)
{
    // The scales add: 1.5 × 0.25 is 15 × 25 = 375 at scale 3, which is 0.375. A product with more
    // than 30 places is rounded back to 30.
    Decimal r(a.m_units * b.m_units, a.m_scale + b.m_scale);
    return r.m_scale > kMaxScale ? r.rounded(kMaxScale) : r;
}

// Equality goes through <=>, so the two always agree once both operands are aligned to one scale.
bool operator==(const Decimal &a, const Decimal &b) { return (a <=> b) == 0; }

std::strong_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    const int s = std::max(a.m_scale, b.m_scale);
    return a.withScale(s).m_units <=> b.withScale(s).m_units;
}

} // namespace common
