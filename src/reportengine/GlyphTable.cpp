/*
 * Opens the face Qt resolves for a Font as a HarfBuzz face that reads its tables on demand from
 * QRawFont, takes the metrics a PDF needs from head, post and OS/2, and shapes text into glyphs in
 * font units. Shaping uses two caches that fill as they are used: m_latin holds one glyph and
 * advance per Latin-1 character, and m_pairs holds one kerning value per character pair. Each
 * entry is learnt once by shaping that character or pair alone through shapeRun, which reuses the
 * single m_buffer. shape() reads the caches while every character and pair qualifies, and
 * otherwise shapes the whole text.
 */
#include "reportengine/GlyphTable.h"

#include "reportengine/TextMetrics.h"

#include <QRawFont>

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace reportengine {

namespace {

// Marks a pair slot not yet learnt; kerning() keeps learnt values strictly below it, so a learnt
// value never reads as unknown.
constexpr std::int16_t kUnknown = INT16_MAX;

// HarfBuzz reads the tables of the face Qt resolved, so fontconfig's substitutions
// (Arial to Liberation Sans) and Qt's choice of style hold for the PDF too. Each table
// is read once and lives as long as the face: the subsetter keeps pointers into tables
// it has already let go of.
struct FaceTables
{
    explicit FaceTables(const QRawFont &font) : raw(font) {}
    ~FaceTables()
    {
        for (const auto &[tag, blob] : blobs)
            hb_blob_destroy(blob);
    }
    FaceTables(const FaceTables &) = delete;
    FaceTables &operator=(const FaceTables &) = delete;

    QRawFont raw;
    std::map<hb_tag_t, hb_blob_t *> blobs;
};

// HarfBuzz calls this for each table it needs. The first request for a tag copies the table out of
// the QRawFont into a heap QByteArray owned by its blob, and the map keeps that blob for later
// requests. A missing table is cached as HarfBuzz's empty blob. Tag 0 asks for the whole font
// file, which is not offered.
hb_blob_t *referenceTable(hb_face_t *, hb_tag_t tag, void *user)
{
    if (tag == 0)
        return hb_blob_get_empty();
    auto *tables = static_cast<FaceTables *>(user);
    auto [at, fresh] = tables->blobs.try_emplace(tag, nullptr);
    if (fresh) {
        const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
        auto *data = new QByteArray(tables->raw.fontTable(name));
        if (data->isEmpty()) {
            delete data;
            at->second = hb_blob_get_empty();
        } else {
            at->second = hb_blob_create(data->constData(), unsigned(data->size()), HB_MEMORY_MODE_READONLY, data,
                                        [](void *p) { delete static_cast<QByteArray *>(p); });
        }
    }
    // The caller gets a reference of its own; the map's reference is dropped only in ~FaceTables.
    return hb_blob_reference(at->second);
}

// Big-endian reads from a table, zero past its end.
struct Table
{
    hb_blob_t *blob;
    const std::uint8_t *data;
    unsigned length;
    Table(hb_face_t *face, hb_tag_t tag) : blob(hb_face_reference_table(face, tag))
    {
        data = reinterpret_cast<const std::uint8_t *>(hb_blob_get_data(blob, &length));
    }
    ~Table() { hb_blob_destroy(blob); }
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;
    std::uint16_t u16(unsigned at) const { return at + 2 <= length ? std::uint16_t(data[at] << 8 | data[at + 1]) : 0; }
    std::int16_t s16(unsigned at) const { return std::int16_t(u16(at)); }
    std::int32_t s32(unsigned at) const { return std::int32_t(std::uint32_t(u16(at)) << 16 | u16(at + 2)); }
};

} // namespace

std::unique_ptr<GlyphTable> GlyphTable::load(const Font &font)
{
    std::unique_ptr<GlyphTable> t(new GlyphTable);
    t->m_family = font.family();
    t->m_bold = font.isBold();
    t->m_italic = font.isItalic();
    // Size and underline are fixed so that only family and style decide the face, the same things
    // serves() compares.
    auto *tables = new FaceTables(QRawFont::fromFont(TextMetrics::qfont(font.size(12).underline(false))));
    t->m_face =
        hb_face_create_for_tables(referenceTable, tables, [](void *p) { delete static_cast<FaceTables *>(p); });
    t->m_upem = int(hb_face_get_upem(t->m_face));
    t->m_font = hb_font_create(t->m_face);
    // Scaling the font to its own units per em makes every advance and offset HarfBuzz returns
    // come out in font units.
    hb_font_set_scale(t->m_font, t->m_upem, t->m_upem);
    t->m_buffer = hb_buffer_create();
    t->m_pairs.assign(256 * 256, kUnknown);

    Facts &f = t->m_facts;
    hb_position_t v = 0;
    if (hb_ot_metrics_get_position(t->m_font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &v))
        f.ascent = v;
    if (hb_ot_metrics_get_position(t->m_font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &v))
        f.descent = v;
    f.capHeight = hb_ot_metrics_get_position(t->m_font, HB_OT_METRICS_TAG_CAP_HEIGHT, &v) && v > 0 ? v : f.ascent;
    if (hb_ot_metrics_get_position(t->m_font, HB_OT_METRICS_TAG_UNDERLINE_OFFSET, &v))
        f.underlinePosition = v;
    // With no usable underline size, a 2048-unit em gets 2048/14 = 146 units.
    f.underlineThickness = hb_ot_metrics_get_position(t->m_font, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &v) && v > 0
        ? v : t->m_upem / 14;
    const Table head(t->m_face, HB_TAG('h', 'e', 'a', 'd'));
    f.xMin = head.s16(36);
    f.yMin = head.s16(38);
    f.xMax = head.s16(40);
    f.yMax = head.s16(42);
    const Table post(t->m_face, HB_TAG('p', 'o', 's', 't'));
    f.italicAngle = post.s32(4) / 65536.0;
    const Table os2(t->m_face, HB_TAG('O', 'S', '/', '2'));
    const std::uint16_t macStyle = head.u16(44);
    // Bold if macStyle bit 0 is set or the OS/2 weight class at offset 4 is 600 or more; italic if
    // macStyle bit 1, fsSelection bit 0 or 9 (OS/2 offset 62), or a non-zero italic angle says so.
    const bool isBold = (macStyle & 1) || os2.u16(4) >= 600;
    const bool isItalic = (macStyle & 2) || (os2.u16(62) & (1 | 512)) || f.italicAngle != 0;
    t->m_syntheticBold = t->m_bold && !isBold;
    t->m_syntheticItalic = t->m_italic && !isItalic;
    const Table glyf(t->m_face, HB_TAG('g', 'l', 'y', 'f'));
    t->m_trueType = glyf.length > 0;
    return t;
}

GlyphTable::~GlyphTable()
{
    hb_buffer_destroy(m_buffer);
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
}

bool GlyphTable::serves(const Font &font) const
{
    return font.isBold() == m_bold && font.isItalic() == m_italic && font.family() == m_family;
}

int GlyphTable::glyphCount() const { return int(hb_face_get_glyph_count(m_face)); }

std::int32_t GlyphTable::glyphAdvance(std::uint16_t glyph) const { return hb_font_get_glyph_h_advance(m_font, glyph); }

// HarfBuzz sets length to the bytes it wrote. Only letters, digits, '-' and '_' are kept, and a
// name left empty becomes "Font".
QByteArray GlyphTable::postScriptName() const
{
    char name[128];
    unsigned length = sizeof name;
    hb_ot_name_get_utf8(m_face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, name);
    QByteArray out;
    for (unsigned i = 0; i < length && name[i]; ++i)
        if (std::isalnum(static_cast<unsigned char>(name[i])) || name[i] == '-' || name[i] == '_')
            out += name[i];
    return out.isEmpty() ? QByteArray("Font") : out;
}

// Clusters are UTF-16 indices into text. The glyph count can differ from the character count
// (ligatures, decompositions), so out is resized to it.
void GlyphTable::shapeRun(QStringView text, std::vector<Glyph> &out)
{
    hb_buffer_clear_contents(m_buffer);
    hb_buffer_add_utf16(m_buffer, reinterpret_cast<const std::uint16_t *>(text.utf16()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_guess_segment_properties(m_buffer);
    hb_shape(m_font, m_buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t *pos = hb_buffer_get_glyph_positions(m_buffer, &count);
    out.resize(count);
    for (unsigned i = 0; i < count; ++i)
        out[i] = {std::uint16_t(info[i].codepoint), pos[i].x_advance, pos[i].x_offset, pos[i].y_offset, info[i].cluster};
}

// The slot is marked "not simple" first, so each early return leaves it that way: C0 and C1
// control characters, and any character that does not shape into exactly one glyph without
// offsets.
void GlyphTable::learn(char16_t c)
{
    Latin &l = m_latin[c & 0xff];
    l.state = -1;
    if (c < 32 || (c >= 0x7f && c < 0xa0))
        return;
    std::vector<Glyph> g;
    const QChar ch(c);
    shapeRun(QStringView(&ch, 1), g);
    if (g.size() != 1 || g[0].xOffset != 0 || g[0].yOffset != 0)
        return;
    l.glyph = g[0].id;
    l.advance = g[0].advance;
    l.state = 1;
}

bool GlyphTable::simple(char16_t c)
{
    if (c > 0xff)
        return false;
    if (m_latin[c].state == 0)
        learn(c);
    return m_latin[c].state > 0;
}

// Slots are indexed by low bytes: 'A' (0x41) then 'V' (0x56) is slot 0x4156. The slot is set to
// kNotPairwise before any check, so a pair that fails stays cached as such.
std::int16_t GlyphTable::kerning(char16_t a, char16_t b)
{
    std::int16_t &slot = m_pairs[std::size_t(a & 0xff) << 8 | (b & 0xff)];
    if (slot != kUnknown)
        return slot;
    slot = kNotPairwise;
    if (!simple(a) || !simple(b))
        return slot;
    std::vector<Glyph> g;
    const QChar pair[2] = {QChar(a), QChar(b)};
    shapeRun(QStringView(pair, 2), g);
    // The pair counts only if it shapes into the same two glyphs, the second keeping its lone
    // advance, with no offsets and with clusters 0 and 1. The kerning is then the change in the
    // first glyph's advance: 1290 next to a lone 1366 gives -76.
    if (g.size() == 2 && g[0].id == glyph(a) && g[1].id == glyph(b) && g[1].advance == advance(b)
        && g[0].xOffset == 0 && g[0].yOffset == 0 && g[1].xOffset == 0 && g[1].yOffset == 0
        && g[0].cluster == 0 && g[1].cluster == 1) {
        const int k = g[0].advance - advance(a);
        // A value that would equal either marker stays kNotPairwise.
        if (k > INT16_MIN && k < kUnknown)
            slot = std::int16_t(k);
    }
    return slot;
}

// Gives one glyph per character, with cluster equal to its index, and adds each pair's kerning to
// the earlier glyph: "AV" gives A's advance plus kerning('A','V'), then V's advance. At the first
// character or pair the tables cannot stand for, shapeRun replaces out entirely.
void GlyphTable::shape(QStringView text, std::vector<Glyph> &out)
{
    out.resize(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!simple(c) || (i > 0 && kerning(text[i - 1].unicode(), c) == kNotPairwise)) {
            shapeRun(text, out);
            return;
        }
        Glyph &g = out[std::size_t(i)];
        g.id = glyph(c);
        g.advance = advance(c);
        g.xOffset = g.yOffset = 0;
        g.cluster = std::uint32_t(i);
        if (i > 0)
            out[std::size_t(i - 1)].advance += kerning(text[i - 1].unicode(), c);
    }
}

} // namespace reportengine
