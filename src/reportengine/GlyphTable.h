#pragma once

#include "reportengine/Font.h"

#include <QByteArray>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;

namespace reportengine {

// One face of a family (regular, bold, italic, bold italic) as Qt resolves it, read
// through HarfBuzz: glyphs, advances and kerning in font units. Latin-1 text, nearly all
// of a report, is shaped from a per-character glyph table and a per-pair kerning table,
// each learnt from HarfBuzz once; any other text is shaped by HarfBuzz as a whole run.
// Layout measures and the PDF writer draws with the same glyphs, so they always agree.
class GlyphTable
{
public:
    struct Glyph
    {
        std::uint16_t id = 0;
        std::int32_t advance = 0;  // font units, kerning included
        std::int32_t xOffset = 0;  // font units
        std::int32_t yOffset = 0;
        std::uint32_t cluster = 0; // index of the first character it stands for
    };

    // The face Qt paints `font` with; never null (a missing family resolves to Qt's fallback).
    static std::unique_ptr<GlyphTable> load(const Font &font);
    ~GlyphTable();
    GlyphTable(const GlyphTable &) = delete;
    GlyphTable &operator=(const GlyphTable &) = delete;

    // Whether this face serves `font` (same family and style, any size or colour).
    bool serves(const Font &font) const;

    int unitsPerEm() const { return m_upem; }
    // Style the face lacks and a device must imitate (Qt synthesises them the same way).
    bool syntheticBold() const { return m_syntheticBold; }
    bool syntheticItalic() const { return m_syntheticItalic; }

    // Latin-1 fast path. simple(c) is false for characters the tables cannot stand for
    // (control characters, characters that decompose); such text goes through shape().
    bool simple(char16_t c);
    std::uint16_t glyph(char16_t c) { return m_latin[c].glyph; }
    std::int32_t advance(char16_t c) { return m_latin[c].advance; }
    // The adjustment after `a` when `b` follows, or kNotPairwise when the pair shapes
    // into something else than its two glyphs (a ligature, a contextual form).
    static constexpr std::int16_t kNotPairwise = INT16_MIN;
    std::int16_t kerning(char16_t a, char16_t b);

    // Shapes `text` into glyphs: through the tables when every character and pair can
    // go through them, else HarfBuzz on the whole run.
    void shape(QStringView text, std::vector<Glyph> &out);
    // HarfBuzz on the whole run, whatever the text: what the tables stand for.
    void shapeWhole(QStringView text, std::vector<Glyph> &out) { shapeRun(text, out); }

    // Font program and facts a PDF needs.
    hb_face_t *face() const { return m_face; }
    int glyphCount() const;
    std::int32_t glyphAdvance(std::uint16_t glyph) const; // font units, unkerned
    QByteArray postScriptName() const;
    bool isTrueType() const { return m_trueType; }
    struct Facts
    {
        int ascent = 0, descent = 0, capHeight = 0; // font units
        int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        double italicAngle = 0;
        int underlinePosition = 0, underlineThickness = 0;
    };
    const Facts &facts() const { return m_facts; }

private:
    GlyphTable() = default;
    void learn(char16_t c);
    void shapeRun(QStringView text, std::vector<Glyph> &out);

    struct Latin
    {
        std::uint16_t glyph = 0;
        std::int32_t advance = 0;
        std::int8_t state = 0; // 0 unknown, 1 simple, -1 not
    };

    QString m_family;
    bool m_bold = false;
    bool m_italic = false;
    bool m_syntheticBold = false;
    bool m_syntheticItalic = false;
    bool m_trueType = true;
    int m_upem = 1000;
    Facts m_facts;
    hb_face_t *m_face = nullptr;
    hb_font_t *m_font = nullptr;
    hb_buffer_t *m_buffer = nullptr;
    Latin m_latin[256];
    std::vector<std::int16_t> m_pairs; // 256 x 256, kUnknown until learnt
};

} // namespace reportengine
