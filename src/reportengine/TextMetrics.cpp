#include "reportengine/TextMetrics.h"

#include "common/OwnedText.h"
#include "reportengine/GlyphTable.h"

#include <QFontMetricsF>

#include <cmath>
#include <limits>

namespace reportengine {

namespace {

// Heights are measured at a finer unit than devices paint in, so that rounding to whole
// pixels stays well below what a page can show.
constexpr double kMeasureUnitsPerMm = 7200 / 25.4;

} // namespace

// Reports measure hundreds of thousands of short strings: a run of Latin-1 text is the
// sum of its characters' advances and of each adjacent pair's kerning, read from the
// face's glyph table and scaled once per font.
struct TextMetrics::Entry
{
    Font spec;
    GlyphTable *table = nullptr;
    double scale = 0; // millimetres per font unit
    double ascent = 0;
    double lineSpacing = 0;
    float latin[256];
    std::vector<GlyphTable::Glyph> glyphs; // scratch

    Entry(const Font &f, GlyphTable &t) : spec(f), table(&t)
    {
        scale = f.points() * 25.4 / 72.0 / t.unitsPerEm();
        QFont measured = TextMetrics::qfont(f);
        measured.setPixelSize(std::max(1, int(std::lround(f.points() / 72.0 * 25.4 * kMeasureUnitsPerMm))));
        const QFontMetricsF metrics(measured);
        ascent = metrics.ascent() / kMeasureUnitsPerMm;
        lineSpacing = metrics.lineSpacing() / kMeasureUnitsPerMm;
        std::fill(std::begin(latin), std::end(latin), std::numeric_limits<float>::quiet_NaN());
    }

    // Prefix widths through the tables; false when the text needs shaping as a whole.
    bool pairwise(QStringView text, float *out)
    {
        double w = 0;
        char16_t previous = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c > 0xff)
                return false;
            float &a = latin[c];
            if (std::isnan(a)) {
                if (!table->simple(c))
                    return false;
                a = float(table->advance(c) * scale);
            }
            if (i > 0) {
                const std::int16_t k = table->kerning(previous, c);
                if (k == GlyphTable::kNotPairwise)
                    return false;
                w += k * scale;
            }
            w += a;
            if (out)
                out[i + 1] = float(w);
            previous = c;
        }
        if (out)
            out[0] = 0;
        lastWidth = w;
        return true;
    }
    double lastWidth = 0;
};

TextMetrics::TextMetrics() = default;
TextMetrics::~TextMetrics() = default;

QFont TextMetrics::qfont(const Font &f)
{
    QFont font(common::ownedText(f.family()));
    font.setPixelSize(std::max(1, int(std::lround(f.points() * kUnitsPerInch / 72.0))));
    font.setBold(f.isBold());
    font.setItalic(f.isItalic());
    font.setUnderline(f.isUnderline());
    // Hinting snaps advances to the device grid; without it widths scale linearly.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

GlyphTable &TextMetrics::table(const Font &font)
{
    for (const auto &t : m_tables)
        if (t->serves(font))
            return *t;
    m_tables.push_back(GlyphTable::load(font));
    return *m_tables.back();
}

int TextMetrics::add(const Font &font)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->spec == font)
            return int(i);
    m_entries.push_back(std::make_unique<Entry>(font, table(font)));
    return int(m_entries.size() - 1);
}

double TextMetrics::ascent(int font) const { return m_entries.at(std::size_t(font))->ascent; }
double TextMetrics::lineSpacing(int font) const { return m_entries.at(std::size_t(font))->lineSpacing; }
GlyphTable &TextMetrics::glyphTable(int font) const { return *m_entries.at(std::size_t(font))->table; }

void TextMetrics::prefixWidths(int font, QStringView text, std::vector<float> &out)
{
    Entry &e = *m_entries.at(std::size_t(font));
    out.resize(std::size_t(text.size()) + 1);
    if (e.pairwise(text, out.data()))
        return;
    // Other text: shaped as a whole; a character inside a ligature ends where it starts.
    e.table->shape(text, e.glyphs);
    std::fill(out.begin(), out.end(), 0.0f);
    std::vector<double> before(std::size_t(text.size()) + 1, 0);
    for (const GlyphTable::Glyph &g : e.glyphs)
        if (g.cluster < std::uint32_t(text.size()))
            before[g.cluster + 1] += g.advance;
    double w = 0;
    for (std::size_t i = 1; i <= std::size_t(text.size()); ++i) {
        w += before[i];
        out[i] = float(w * e.scale);
    }
}

double TextMetrics::width(int font, QStringView text)
{
    if (text.isEmpty())
        return 0;
    Entry &e = *m_entries.at(std::size_t(font));
    if (e.pairwise(text, nullptr))
        return e.lastWidth;
    e.table->shape(text, e.glyphs);
    double w = 0;
    for (const GlyphTable::Glyph &g : e.glyphs)
        w += g.advance;
    return w * e.scale;
}

} // namespace reportengine
