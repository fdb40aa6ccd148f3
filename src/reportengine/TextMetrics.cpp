#include "reportengine/TextMetrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace reportengine {

namespace {

constexpr double kMmPerUnit = 1.0 / TextMetrics::kUnitsPerMm;
constexpr char16_t kFirstAscii = 32;
constexpr char16_t kLastAscii = 126;
constexpr int kAscii = kLastAscii - kFirstAscii + 1;

bool isAscii(char16_t c) { return c >= kFirstAscii && c <= kLastAscii; }

} // namespace

// Shaping a string through Qt costs microseconds; reports measure hundreds of thousands
// of short strings. Widths are the sum of single-character advances plus the adjustment
// of each adjacent pair (kerning, two-letter ligatures), both learnt from Qt once.
struct TextMetrics::Entry
{
    Font spec;
    QFont font;
    QFontMetricsF metrics;
    double ascent = 0;
    double lineSpacing = 0;
    float latin[256];
    std::vector<float> asciiPairs; // kAscii * kAscii, NaN until measured
    QHash<quint32, float> otherPairs;

    explicit Entry(const Font &f) : spec(f), font(TextMetrics::qfont(f)), metrics(font)
    {
        ascent = metrics.ascent() * kMmPerUnit;
        lineSpacing = metrics.lineSpacing() * kMmPerUnit;
        std::fill(std::begin(latin), std::end(latin), std::numeric_limits<float>::quiet_NaN());
    }
};

TextMetrics::TextMetrics() = default;
TextMetrics::~TextMetrics() = default;

QFont TextMetrics::qfont(const Font &f)
{
    QFont font(f.family());
    font.setPixelSize(std::max(1, int(std::lround(f.points() * kUnitsPerInch / 72.0))));
    font.setBold(f.isBold());
    font.setItalic(f.isItalic());
    font.setUnderline(f.isUnderline());
    // Hinting snaps advances to the device grid; without it widths scale linearly.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int TextMetrics::add(const Font &font)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->spec == font)
            return int(i);
    m_entries.push_back(std::make_unique<Entry>(font));
    return int(m_entries.size() - 1);
}

double TextMetrics::ascent(int font) const { return m_entries.at(std::size_t(font))->ascent; }
double TextMetrics::lineSpacing(int font) const { return m_entries.at(std::size_t(font))->lineSpacing; }

float TextMetrics::advance(Entry &e, char16_t c)
{
    float &slot = e.latin[c & 0xff];
    if (std::isnan(slot))
        slot = float(e.metrics.horizontalAdvance(QChar(c)) * kMmPerUnit);
    return slot;
}

float TextMetrics::kerning(Entry &e, char16_t a, char16_t b)
{
    float *slot = nullptr;
    if (isAscii(a) && isAscii(b)) {
        if (e.asciiPairs.empty())
            e.asciiPairs.assign(std::size_t(kAscii * kAscii), std::numeric_limits<float>::quiet_NaN());
        slot = &e.asciiPairs[std::size_t((a - kFirstAscii) * kAscii + (b - kFirstAscii))];
        if (!std::isnan(*slot))
            return *slot;
    } else {
        const auto it = e.otherPairs.constFind(quint32(a) << 16 | b);
        if (it != e.otherPairs.constEnd())
            return *it;
    }
    const QChar pair[2] = {QChar(a), QChar(b)};
    const float k = float(e.metrics.horizontalAdvance(QString(pair, 2)) * kMmPerUnit) - advance(e, a) - advance(e, b);
    if (slot)
        *slot = k;
    else
        e.otherPairs.insert(quint32(a) << 16 | b, k);
    return k;
}

void TextMetrics::prefixWidths(int font, QStringView text, std::vector<float> &out)
{
    Entry &e = *m_entries.at(std::size_t(font));
    out.resize(std::size_t(text.size()) + 1);
    out[0] = 0;
    bool latin = true;
    for (QChar c : text)
        if (c.unicode() > 0xff || c.unicode() < 32) {
            latin = false;
            break;
        }
    if (latin) {
        float w = 0;
        char16_t previous = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            w += advance(e, c);
            if (i > 0)
                w += kerning(e, previous, c);
            out[std::size_t(i + 1)] = w;
            previous = c;
        }
        return;
    }
    // Other scripts: let Qt shape the whole run once and read the caret positions.
    QTextLayout layout(text.toString(), e.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();
    for (qsizetype i = 1; i <= text.size(); ++i)
        out[std::size_t(i)] = float(line.cursorToX(int(i)) * kMmPerUnit);
}

double TextMetrics::width(int font, QStringView text)
{
    if (text.isEmpty())
        return 0;
    Entry &e = *m_entries.at(std::size_t(font));
    double w = 0;
    char16_t previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0xff || c < 32)
            return e.metrics.horizontalAdvance(text.toString()) * kMmPerUnit;
        w += advance(e, c);
        if (i > 0)
            w += kerning(e, previous, c);
        previous = c;
    }
    return w;
}

} // namespace reportengine
