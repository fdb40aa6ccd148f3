#pragma once

#include "reportengine/Font.h"

#include <QFont>
#include <QStringView>

#include <memory>
#include <vector>

namespace reportengine {

class GlyphTable;

// Measures text with one set of font metrics for every device, so line and page breaks
// never depend on the screen or the printer: widths come from the glyph tables of the
// faces (font units, exact at any size), heights from Qt once per font. Results are
// millimetres. Devices paint with qfont(), whose pixels are kUnitsPerInch: a tenth of a
// point keeps sizes FreeType and Qt cache glyphs for, unlike hundredths.
class TextMetrics
{
public:
    static constexpr double kUnitsPerInch = 720;
    static constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;

    TextMetrics();
    ~TextMetrics();
    TextMetrics(const TextMetrics &) = delete;
    TextMetrics &operator=(const TextMetrics &) = delete;

    // The QFont every device paints a Font with (pixel size in layout units).
    static QFont qfont(const Font &font);

    // Registers a font; returns its index for the calls below. Equal fonts share one index.
    int add(const Font &font);
    int count() const { return int(m_entries.size()); }

    double width(int font, QStringView text);
    // out[i] = width of the first i characters, for i = 0..text.size().
    void prefixWidths(int font, QStringView text, std::vector<float> &out);
    double ascent(int font) const;
    double lineSpacing(int font) const;
    // The face a font's glyphs come from, for devices that draw glyphs themselves.
    GlyphTable &glyphTable(int font) const;

private:
    struct Entry;
    GlyphTable &table(const Font &font);

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::vector<std::unique_ptr<GlyphTable>> m_tables; // one per face, shared by sizes
};

} // namespace reportengine
