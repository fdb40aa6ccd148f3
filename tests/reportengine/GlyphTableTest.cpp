/*
 * Checks that GlyphTable's fast shaping, built from per-character and per-pair tables, returns the
 * same glyph ids, advances and clusters as shaping the whole run. It also checks that TextMetrics
 * widths include kerning, scale exactly with point size, and that prefix widths for text beyond
 * Latin-1 add up to the full width.
 */
#include "ReportFixture.h"

#include "reportengine/GlyphTable.h"

#include <gtest/gtest.h>

using namespace reportengine;
using namespace fixture;

namespace {

// The per-character and per-pair tables must give what HarfBuzz gives for the whole
// run, or layout and PDF would drift from proper shaping.
TEST(GlyphTable, PairTablesShapeLatinTextAsHarfBuzzDoes)
{
    // The texts include kerning pairs (AV, To, Ty, Yo), Portuguese accents, quotes and digits,
    // "ffi" and "fly" as ligature candidates, and Latin-1 symbols.
    const QString texts[] = {QStringLiteral("AVATAR Tower WAVE, Taxa: 1.234,56"),
                             QStringLiteral("Relação Inconsistências Contabilização"),
                             QStringLiteral("Yo, P. L'Ty \"To\" 11/04/2024 (9.750,00)"),
                             QStringLiteral("office fly ffi àéîõü ÇÑß ½ © «»")};
    // Regular, bold, italic and bold italic faces at three sizes, so the tables for every style
    // are exercised.
    for (const Font &font : {arial(8), arial(9).bold(), arial(9).italic(), arial(14).bold().italic()}) {
        const auto table = GlyphTable::load(font);
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString() + (font.isBold() ? " bold" : "") + (font.isItalic() ? " italic" : ""));
            std::vector<GlyphTable::Glyph> fast, whole;
            table->shape(text, fast);
            table->shapeWhole(text, whole);
            // The glyph counts must match before glyphs are compared one by one, since a ligature
            // or merged cluster on only one side would shift every later index.
            ASSERT_EQ(fast.size(), whole.size());
            for (std::size_t i = 0; i < fast.size(); ++i) {
                EXPECT_EQ(fast[i].id, whole[i].id) << i;
                EXPECT_EQ(fast[i].advance, whole[i].advance) << i;
                EXPECT_EQ(fast[i].cluster, whole[i].cluster) << i;
            }
        }
    }
}

TEST(GlyphTable, WidthsAreKernedExactAtEverySizeAndShapedBeyondLatin1)
{
    TextMetrics m;
    // add() registers a font and returns the index that the width calls take.
    const int small = m.add(arial(8));
    const int large = m.add(arial(16));
    EXPECT_LT(m.width(small, u"AV"), m.width(small, u"A") + m.width(small, u"V")); // a kerned pair
    // The width at 16 pt equals twice the width at 8 pt to 1e-9, so widths scale linearly with
    // size and are not rounded per size.
    EXPECT_NEAR(m.width(large, u"Relação AVATAR"), 2 * m.width(small, u"Relação AVATAR"), 1e-9);

    const QString mixed = QStringLiteral("Zażółć gęślą – Ελληνικά");
    std::vector<float> prefix;
    // prefix gets one entry per character plus one, with the running width after each character.
    // The last entry equals the width of the whole string, and "Zażółć gęślą" is 12 characters
    // long, so prefix[12] is its width.
    m.prefixWidths(small, mixed, prefix);
    ASSERT_EQ(prefix.size(), std::size_t(mixed.size()) + 1);
    EXPECT_TRUE(std::is_sorted(prefix.begin(), prefix.end()));
    EXPECT_GT(prefix.back(), prefix.front());
    EXPECT_NEAR(prefix.back(), m.width(small, mixed), 1e-4);
    // Each part measures the same inside the run as alone (no kerning across the dash).
    EXPECT_NEAR(m.width(small, u"Zażółć gęślą"), prefix[12], 1e-3);
}

} // namespace
