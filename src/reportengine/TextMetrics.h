#pragma once

#include "reportengine/Font.h"

#include <QFont>
#include <QStringView>

#include <memory>
#include <vector>

namespace reportengine {

// Measures text with one set of font metrics for every device: fonts are resolved in
// pixels of a fixed logical unit (1/7200 inch, a hundredth of a point), so widths and
// therefore line and page breaks never depend on the screen or the printer. Results are
// millimetres. Devices paint with qfont() in the same unit.
class TextMetrics
{
public:
    static constexpr double kUnitsPerInch = 7200;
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

private:
    struct Entry;
    float advance(Entry &e, char16_t c);
    float kerning(Entry &e, char16_t a, char16_t b);

    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace reportengine
