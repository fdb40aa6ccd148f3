/*
 * Writes a range of the model's pages as a PDF 1.4 document into a QIODevice. Writer::run gives
 * every text style a face entry and point metrics, then writes each page's content stream and page
 * object. After the pages it writes the fonts, which are subsets holding only the glyphs the pages
 * used plus ToUnicode maps built from the shaped clusters. The resources, page tree, catalog, info
 * dictionary and cross-reference table follow. Object numbers are allocated before their bodies
 * are written, so pages can refer to objects written later. Output is buffered in m_out and
 * written out past 1 MiB, and a short device write is recorded in m_failed, which run() reports.
 */
#include "reportengine/PdfWriter.h"

#include "reportengine/GlyphTable.h"
#include "reportengine/PageModel.h"
#include "reportengine/TextMetrics.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>

#include <hb-subset.h>
#include <hb.h>
#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

namespace reportengine {

namespace {

// Example: A4's 210 mm comes to about 595.28 nominal points.
constexpr double kPtPerMm = 72.0 / 25.4;
constexpr char kHex[] = "0123456789ABCDEF";

// Up to `decimals` places, trailing zeros dropped: positions to 1/100 pt are far finer
// than any printer.
template <class Out>
void num(Out &out, double v, int decimals = 2)
{
    // `decimals` must be 0 to 6: it indexes this table, and the fraction buffer holds at most 6
    // digits.
    static constexpr long long kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const long long scale = kScale[decimals];
    // Example: v = -3.1 with 2 decimals gives n = -310, written as "-", then "3", then the
    // fraction 10 trimmed to "1", so "-3.1". A value such as -0.004 rounds to 0 and is written as
    // "0", without a sign.
    long long n = std::llround(v * double(scale));
    if (n < 0) {
        out += '-';
        n = -n;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, n / scale);
    out.append(buf, r.ptr - buf);
    long long f = n % scale;
    if (f == 0)
        return;
    char frac[8];
    int len = decimals;
    // Fractional digits are filled right to left, zero-padded. Example: f = 5 with 3 decimals
    // gives "005", written as ".005".
    for (int i = decimals - 1; i >= 0; --i) {
        frac[i] = char('0' + f % 10);
        f /= 10;
    }
    while (len > 0 && frac[len - 1] == '0')
        --len;
    out += '.';
    out.append(frac, len);
}

template <class Out>
void integer(Out &out, long long v)
{
    // 24 bytes hold any long long, including its sign.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr - buf);
}

template <class Out>
void hex16(Out &out, unsigned v)
{
    // The low 16 bits as four capital hex digits, most significant first.
    const char h[4] = {kHex[(v >> 12) & 15], kHex[(v >> 8) & 15], kHex[(v >> 4) & 15], kHex[v & 15]};
    out.append(h, 4);
}

// A glyph id as the two bytes of a literal string: half the bytes of hex to compress.
// Readers turn a raw carriage return into a line feed, so it is escaped too.
void glyphBytes(std::string &out, unsigned id)
{
    // High byte first, as Identity-H reads two-byte codes. Example: id 0x0A28 is written as a line
    // feed and a parenthesis, so both bytes come out escaped.
    for (const char b : {char(id >> 8), char(id & 0xff)}) {
        switch (b) {
        case '(':
        case ')':
        case '\\':
            out += '\\';
            out += b;
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += b;
        }
    }
}

// A text string as UTF-16BE with its byte-order mark, in hex: any title survives.
QByteArray textString(const QString &s)
{
    QByteArray out("<FEFF");
    // QString iterates UTF-16 units, so a character outside the BMP is written as its two
    // surrogates, which is still valid UTF-16BE. Example: "Ab" becomes <FEFF00410062>.
    for (QChar c : s)
        hex16(out, c.unicode());
    out += '>';
    return out;
}

template <class Out>
void color(Out &out, const QColor &c, const char *op)
{
    // Components from 0 to 1 with up to three decimals. `op` is "rg" for fill or "RG" for stroke;
    // pure red becomes "1 0 0 rg".
    num(out, c.redF(), 3);
    out += ' ';
    num(out, c.greenF(), 3);
    out += ' ';
    num(out, c.blueF(), 3);
    out += ' ';
    out += op;
    out += '\n';
}

struct Compressor
{
    // Compression level 6, reused for every stream of the document.
    libdeflate_compressor *c = libdeflate_alloc_compressor(6);
    ~Compressor() { libdeflate_free_compressor(c); }
    QByteArray zlib(const char *data, std::size_t size) const
    {
        QByteArray out;
        // The buffer is sized to the bound so that one call suffices, then cut to the bytes
        // actually produced.
        out.resize(qsizetype(libdeflate_zlib_compress_bound(c, size)));
        const std::size_t n = libdeflate_zlib_compress(c, data, size, out.data(), std::size_t(out.size()));
        out.resize(qsizetype(n));
        return out;
    }
};

struct HbSubsetInput
{
    // May be null; font() then embeds no font program.
    hb_subset_input_t *p = hb_subset_input_create_or_fail();
    ~HbSubsetInput() { hb_subset_input_destroy(p); }
};
// Each handle is destroyed when its holder goes out of scope.
struct HbFace
{
    hb_face_t *p;
    ~HbFace() { hb_face_destroy(p); }
};
struct HbBlob
{
    hb_blob_t *p;
    ~HbBlob() { hb_blob_destroy(p); }
};

// One face as the document uses it: which glyphs, and the characters they stand for.
struct FaceUse
{
    GlyphTable *table = nullptr;
    QByteArray resource; // "F1"
    // use() only raises a glyph's level, and once a glyph is at 2 its characters are never
    // replaced.
    std::vector<std::uint8_t> used;      // 0 unused, 1 used, 2 used and its characters known
    std::vector<std::int32_t> advances;  // font units, -1 until asked
    std::vector<QString> unicode;
    bool any = false;

    void use(std::uint16_t glyph, QStringView text)
    {
        // Ids past the face's glyph count are ignored.
        if (glyph >= used.size() || used[glyph] == 2)
            return;
        any = true;
        used[glyph] = text.isEmpty() ? 1 : 2;
        if (!text.isEmpty())
            unicode[glyph] = text.toString();
    }
    std::int32_t advance(std::uint16_t glyph)
    {
        // Ids past the table read as 0. Other advances are asked of the table once and then
        // cached.
        if (glyph >= advances.size())
            return 0;
        std::int32_t &a = advances[glyph];
        if (a < 0)
            a = table->glyphAdvance(glyph);
        return a;
    }
};

struct Style
{
    int face = -1;
    double size = 0; // points
    QColor color;
    bool underline = false;
    double ascent = 0; // points
    // Example: 10 pt with 1000 units per em gives 0.01.
    double scale = 0;  // points per font unit
};

class Writer
{
public:
    Writer(const PageModel &model, QIODevice &device) : m_model(model), m_device(device) {}

    bool run(int first, int last);

private:
    // --- file structure ------------------------------------------------------
    int allocate()
    {
        // Object numbers are 1-based: the nth allocation is object n. Its offset stays -1 until
        // beginObject records it.
        m_offsets.push_back(-1);
        return int(m_offsets.size());
    }
    void beginObject(int obj)
    {
        // The offset counts bytes already flushed, so it is the object's position in the whole
        // file.
        m_offsets[std::size_t(obj - 1)] = position();
        integer(m_out, obj);
        m_out += " 0 obj\n";
    }
    void endObject()
    {
        m_out += "endobj\n";
        // Flushing happens only at object boundaries, past 1 MiB, so a large document is not held
        // whole in memory.
        if (m_out.size() > (1 << 20))
            flush();
    }
    void stream(int obj, const QByteArray &data, const QByteArray &extra = {})
    {
        stream(obj, data.constData(), std::size_t(data.size()), extra);
    }
    void stream(int obj, const char *data, std::size_t size, const QByteArray &extra = {}, bool compress = true)
    {
        beginObject(obj);
        // `extra` is placed ahead of /Filter and /Length in the stream dictionary.
        const QByteArray packed = compress ? m_deflate.zlib(data, size) : QByteArray(data, qsizetype(size));
        m_out += "<<";
        m_out += extra;
        if (compress)
            m_out += "/Filter/FlateDecode";
        m_out += "/Length ";
        integer(m_out, packed.size());
        m_out += ">>\nstream\n";
        m_out += packed;
        m_out += "\nendstream\n";
        endObject();
    }
    qint64 position() const { return m_flushed + m_out.size(); }
    void flush()
    {
        if (m_out.isEmpty())
            return;
        // A short write only marks failure; the flushed count still advances, so later offsets
        // stay consistent. run() checks m_failed after each page and at the end.
        if (m_device.write(m_out) != m_out.size())
            m_failed = true;
        m_flushed += m_out.size();
        m_out.clear();
    }

    // --- content -------------------------------------------------------------
    void page(int index);
    void text(const Page &page, const Primitive &p);
    // Paths and images are not allowed inside a text object, so the shape and image code calls
    // this before drawing.
    void endText()
    {
        if (m_inText) {
            m_content += "ET\n";
            m_inText = false;
        }
    }
    void fill(const QColor &c)
    {
        // Repeated colours are written only once. m_fill starts each page as black, which is PDF's
        // initial fill.
        if (c != m_fill) {
            m_fill = c;
            color(m_content, c, "rg");
        }
    }
    void point(double xMm, double yMm)
    {
        num(m_content, xMm * kPtPerMm);
        m_content += ' ';
        // PDF's origin is at the bottom, so y is flipped. Example: A4 height 297 mm is about
        // 841.89 pt, so y = 10 mm becomes about 813.54.
        num(m_content, m_heightPt - yMm * kPtPerMm);
        m_content += ' ';
    }
    int image(std::uint32_t index);
    void fonts();
    void font(FaceUse &use, int type0);

    const PageModel &m_model;
    QIODevice &m_device;
    QByteArray m_out;
    qint64 m_flushed = 0;
    bool m_failed = false;
    std::vector<qint64> m_offsets;
    Compressor m_deflate;

    TextMetrics m_metrics;
    std::vector<Style> m_styles;
    std::vector<FaceUse> m_faces;
    // Each image is written once, on first use, and later uses reuse its object number.
    std::vector<int> m_images; // object per model image, 0 until written
    QByteArray m_fontNames;    // "/F1 12 0 R..."
    int m_pagesObj = 0;
    int m_resourcesObj = 0;
    double m_heightPt = 0; // the paper in nominal points
    QByteArray m_pageHead;  // maps nominal points onto the rounded paper

    // per page
    std::string m_content; // appended to per character: leaner than QByteArray
    bool m_inText = false;
    int m_face = -1;
    double m_size = 0;
    int m_render = 0;
    QColor m_fill;
    QColor m_stroke;
    // -1 never equals a pen width, so the first stroke on a page always writes "w".
    double m_lineWidth = -1;
    double m_textX = 0, m_textY = 0;
    bool m_lineMatrixSet = false; // the line matrix is slanted
    std::vector<GlyphTable::Glyph> m_glyphs;
    std::vector<std::uint32_t> m_clusters;
    QString m_scratch;
};

bool Writer::run(int first, int last)
{
    const PageSetup &setup = m_model.pageSetup();
    // ExactMatch keeps the report's own size rather than a nearby standard size.
    const QPageSize size(QSizeF(setup.width, setup.height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QPageLayout layout(size, setup.width > setup.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const QRect paper = layout.fullRectPoints();
    m_heightPt = setup.height * kPtPerMm;
    // The paper is whole points, as Qt gives it; the report's millimetres fill it exactly.
    const double sx = paper.width() / (setup.width * kPtPerMm);
    const double sy = paper.height() / (setup.height * kPtPerMm);
    // "q" saves the graphics state, which the "Q" at the end of each page restores. "cm" applies
    // the scale, and "0 J 0 j" sets butt caps and miter joins, as PagePainter uses FlatCap and
    // MiterJoin.
    m_pageHead = "q ";
    num(m_pageHead, sx, 6);
    m_pageHead += " 0 0 ";
    num(m_pageHead, sy, 6);
    m_pageHead += " 0 0 cm\n0 J 0 j\n";

    // Styles that share a glyph table share one face entry. Faces are named F1, F2 and so on in
    // order of first use, and m_styles keeps the model's style indices.
    for (const Font &f : m_model.textStyles()) {
        const int index = m_metrics.add(f);
        GlyphTable &table = m_metrics.glyphTable(index);
        auto face = std::find_if(m_faces.begin(), m_faces.end(), [&](const FaceUse &u) { return u.table == &table; });
        if (face == m_faces.end()) {
            FaceUse use;
            use.table = &table;
            use.resource = "F" + QByteArray::number(qsizetype(m_faces.size() + 1));
            use.used.assign(std::size_t(table.glyphCount()), 0);
            use.advances.assign(use.used.size(), -1);
            use.unicode.resize(use.used.size());
            m_faces.push_back(std::move(use));
            face = m_faces.end() - 1;
        }
        Style s;
        s.face = int(face - m_faces.begin());
        s.size = f.points();
        s.color = f.color();
        s.underline = f.isUnderline();
        // The metrics ascent is in millimetres here, so it is converted to points.
        s.ascent = m_metrics.ascent(index) * kPtPerMm;
        s.scale = f.points() / table.unitsPerEm();
        m_styles.push_back(s);
    }
    m_images.assign(m_model.images().size(), 0);

    m_out += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // The four fixed objects get numbers 1 to 4 up front, so every page can refer to the page tree
    // and the resources before they are written.
    const int catalog = allocate();
    m_pagesObj = allocate();
    const int info = allocate();
    m_resourcesObj = allocate();

    std::vector<int> pageObjects;
    const QByteArray mediaBox = "/MediaBox[0 0 " + QByteArray::number(paper.width()) + ' '
        + QByteArray::number(paper.height()) + ']';
    // When first > last, the loop runs once and writes one empty page. Example: a model with no
    // pages reaches here from PdfDevice as 0 and -1.
    const bool blank = first > last;
    for (int p = first; blank ? p == first : p <= last; ++p) {
        m_content.clear();
        if (!blank)
            page(p);
        const int contents = allocate();
        // Each page's contents stream is written just before its page object.
        stream(contents, m_content.data(), m_content.size());
        const int obj = allocate();
        pageObjects.push_back(obj);
        beginObject(obj);
        m_out += "<</Type/Page/Parent ";
        integer(m_out, m_pagesObj);
        m_out += " 0 R" + mediaBox + "/Resources ";
        integer(m_out, m_resourcesObj);
        m_out += " 0 R/Contents ";
        integer(m_out, contents);
        m_out += " 0 R>>\n";
        endObject();
        // Stops at the first failed device write.
        if (m_failed)
            return false;
    }

    // Fonts are written after the pages, because only then are the glyphs in use known.
    fonts();

    beginObject(m_resourcesObj);
    m_out += "<</ProcSet[/PDF/Text/ImageB/ImageC]/Font<<" + m_fontNames + ">>";
    m_out += "/XObject<<";
    // Only images that were drawn are listed, under the same /Im name that page() uses.
    for (std::size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i]) {
            m_out += "/Im" + QByteArray::number(qsizetype(i + 1)) + ' ';
            integer(m_out, m_images[i]);
            m_out += " 0 R";
        }
    m_out += ">>>>\n";
    endObject();

    beginObject(m_pagesObj);
    m_out += "<</Type/Pages/Count ";
    integer(m_out, qsizetype(pageObjects.size()));
    m_out += "/Kids[";
    for (int obj : pageObjects) {
        integer(m_out, obj);
        m_out += " 0 R ";
    }
    m_out += "]>>\n";
    endObject();

    beginObject(catalog);
    m_out += "<</Type/Catalog/Pages ";
    integer(m_out, m_pagesObj);
    m_out += " 0 R>>\n";
    endObject();

    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc();
    // The UTC offset is written as sign, hours and minutes. Example: -10800 seconds becomes
    // -03'00'.
    const QByteArray date = "(D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + (offset < 0 ? '-' : '+')
        + QByteArray::number(std::abs(offset) / 3600).rightJustified(2, '0') + '\''
        + QByteArray::number(std::abs(offset) % 3600 / 60).rightJustified(2, '0') + "')";
    beginObject(info);
    m_out += "<</Title " + textString(m_model.jobName()) + "/Creator "
        + textString(QStringLiteral("Tarvo - Sistemas Corporativos")) + "/CreationDate " + date + ">>\n";
    endObject();

    // startxref at the end of the file points at this offset.
    const qint64 xref = position();
    m_out += "xref\n0 ";
    // The count includes entry 0, the head of the free list.
    integer(m_out, qsizetype(m_offsets.size() + 1));
    m_out += "\n0000000000 65535 f \n";
    for (qint64 offset : m_offsets) {
        // Ten digits, generation 00000 and " n \n" make the 20-byte entries the xref format needs.
        m_out += QByteArray::number(offset).rightJustified(10, '0');
        m_out += " 00000 n \n";
    }
    // The same hash of job name, date and page count fills both halves of the ID.
    const QByteArray id = QCryptographicHash::hash(m_model.jobName().toUtf8() + date
                                                       + QByteArray::number(qsizetype(pageObjects.size())),
                                                   QCryptographicHash::Md5).toHex();
    m_out += "trailer\n<</Size ";
    integer(m_out, qsizetype(m_offsets.size() + 1));
    m_out += "/Root ";
    integer(m_out, catalog);
    m_out += " 0 R/Info ";
    integer(m_out, info);
    m_out += " 0 R/ID[<" + id + "><" + id + ">]>>\nstartxref\n";
    integer(m_out, xref);
    m_out += "\n%%EOF\n";
    // The final flush writes whatever is still buffered, so the result covers every byte.
    flush();
    return !m_failed;
}

void Writer::page(int index)
{
    const Page &pg = m_model.page(index);
    const auto &shapes = m_model.shapeStyles();
    // Opens with the scale and line style from run(); the "Q" at the end closes it.
    m_content.append(m_pageHead.constData(), std::size_t(m_pageHead.size()));
    // The tracked state is reset to PDF's initial state, because each content stream starts fresh.
    m_inText = false;
    m_face = -1;
    m_render = 0;
    m_fill = Qt::black;
    m_stroke = Qt::black;
    m_lineWidth = -1;
    for (const Primitive &p : pg.primitives()) {
        switch (p.kind()) {
        case PrimitiveKind::Text:
            text(pg, p);
            break;
        case PrimitiveKind::Line:
        case PrimitiveKind::Rect: {
            // Styles past the model's shape styles are skipped.
            if (p.style >= shapes.size())
                break;
            const ShapeStyle &s = shapes[p.style];
            // A line is drawn only when it strokes. A rect is drawn when it strokes or has a
            // visible fill; if it does neither, nothing is written.
            const bool stroke = s.penWidth > 0 && s.pen.alpha() > 0;
            const bool filled = p.kind() == PrimitiveKind::Rect && s.fill.isValid() && s.fill.alpha() > 0;
            if (!stroke && !filled)
                break;
            endText();
            if (stroke) {
                if (s.pen != m_stroke) {
                    m_stroke = s.pen;
                    color(m_content, s.pen, "RG");
                }
                if (s.penWidth != m_lineWidth) {
                    m_lineWidth = s.penWidth;
                    // Pen widths are millimetres, written as points.
                    num(m_content, s.penWidth * kPtPerMm, 3);
                    m_content += " w\n";
                }
            }
            if (filled)
                fill(s.fill);
            // For a line, w and h hold the end point, as in PagePainter.
            if (p.kind() == PrimitiveKind::Line) {
                point(p.x, p.y);
                m_content += "m ";
                point(p.w, p.h);
                m_content += "l S\n";
            } else {
                // "re" takes the bottom-left corner, which in top-down millimetres is y + h.
                // Example: y = 10 mm and h = 5 mm give a corner at the paper height in points less
                // about 42.52.
                point(p.x, p.y + p.h);
                num(m_content, p.w * kPtPerMm);
                m_content += ' ';
                num(m_content, p.h * kPtPerMm);
                // "B" fills and strokes, "f" only fills and "S" only strokes.
                m_content += stroke && filled ? " re B\n" : filled ? " re f\n" : " re S\n";
            }
            break;
        }
        case PrimitiveKind::Image: {
            if (p.ref >= m_images.size())
                break;
            endText();
            const int obj = image(p.ref);
            // Null images yield no object, and nothing is drawn.
            if (!obj)
                break;
            // "cm" maps the image's unit square onto w by h points at its bottom-left corner. The
            // q/Q pair keeps that transform to this image.
            m_content += "q ";
            num(m_content, p.w * kPtPerMm, 3);
            m_content += " 0 0 ";
            num(m_content, p.h * kPtPerMm, 3);
            m_content += ' ';
            point(p.x, p.y + p.h);
            m_content += "cm /Im";
            integer(m_content, p.ref + 1);
            m_content += " Do Q\n";
            break;
        }
        }
    }
    // Any text object still open is closed before the page's state is restored.
    endText();
    m_content += "Q\n";
}

void Writer::text(const Page &pg, const Primitive &p)
{
    if (p.style >= m_styles.size())
        return;
    const Style &s = m_styles[p.style];
    FaceUse &face = m_faces[std::size_t(s.face)];
    GlyphTable &table = *face.table;
    m_scratch.clear();
    pg.appendText(p, m_scratch);
    // Text that shapes to no glyphs writes nothing and opens no text object.
    table.shape(m_scratch, m_glyphs);
    if (m_glyphs.empty())
        return;

    // BT resets the text matrix, so the tracked position goes back to 0 and the font is set again
    // within each text object.
    if (!m_inText) {
        m_content += "BT\n";
        m_inText = true;
        m_textX = m_textY = 0;
        m_lineMatrixSet = false;
        m_face = -1;
    }
    if (s.face != m_face || s.size != m_size) {
        m_face = s.face;
        m_size = s.size;
        m_content += '/';
        m_content.append(face.resource.constData(), std::size_t(face.resource.size()));
        m_content += ' ';
        num(m_content, s.size, 3);
        m_content += " Tf\n";
        // Synthetic bold fills and then strokes the glyphs, with a width of one thirtieth of the
        // size; 12 pt gives 0.4. The shape code then has to set its own width again.
        const int render = table.syntheticBold() ? 2 : 0;
        if (render != m_render) {
            m_render = render;
            if (render) {
                num(m_content, s.size / 30, 3);
                m_content += " w ";
                m_lineWidth = -1;
            }
            m_content += render ? "2 Tr\n" : "0 Tr\n";
        }
    }
    fill(s.color);
    // The stroke colour matters for text only when the text is stroked as well as filled.
    if (m_render && s.color != m_stroke) {
        m_stroke = s.color;
        color(m_content, s.color, "RG");
    }
    const double x = p.x * kPtPerMm;
    // The primitive's y is the top of the line; subtracting the ascent gives the baseline.
    const double y = m_heightPt - p.y * kPtPerMm - s.ascent;
    const bool slanted = table.syntheticItalic();
    if (slanted || m_lineMatrixSet) {
        // A slanted line matrix would slant the next relative move too: place absolutely.
        m_content += slanted ? "1 0 0.2 1 " : "1 0 0 1 ";
        num(m_content, x);
        m_content += ' ';
        num(m_content, y);
        m_content += " Tm\n";
        m_lineMatrixSet = slanted;
    } else {
        // Td moves relative to the previous line start. Example: from x = 100 to x = 150 at the
        // same y writes "50 0 Td".
        num(m_content, x - m_textX);
        m_content += ' ';
        num(m_content, y - m_textY);
        m_content += " Td\n";
    }
    m_textX = x;
    m_textY = y;

    // Which characters each glyph stands for, for ToUnicode: a cluster's characters go
    // with its first glyph.
    const std::uint32_t length = std::uint32_t(m_scratch.size());
    // m_clusters is built only when a glyph still needs characters. It then holds the sorted,
    // distinct cluster starts, and a cluster's characters run to the next start or to the text's
    // end. Example: clusters 0, 0, 2, 3 in 4 characters map [0,2), [2,3) and [3,4).
    m_clusters.clear();
    for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
        const GlyphTable::Glyph &g = m_glyphs[i];
        // Glyphs that already know their characters are left as they are.
        if (g.id < face.used.size() && face.used[g.id] == 2)
            continue;
        if (i > 0 && m_glyphs[i - 1].cluster == g.cluster)
            continue;
        if (m_clusters.empty()) {
            for (const GlyphTable::Glyph &h : m_glyphs)
                m_clusters.push_back(h.cluster);
            std::sort(m_clusters.begin(), m_clusters.end());
            m_clusters.erase(std::unique(m_clusters.begin(), m_clusters.end()), m_clusters.end());
        }
        const auto next = std::upper_bound(m_clusters.begin(), m_clusters.end(), g.cluster);
        const std::uint32_t end = std::min(next == m_clusters.end() ? length : *next, length);
        if (g.cluster < end)
            face.use(g.id, QStringView(m_scratch).mid(g.cluster, end - g.cluster));
    }

    // Any mark offset switches the whole run to per-glyph placement.
    const bool offsets = std::any_of(m_glyphs.begin(), m_glyphs.end(),
                                     [](const GlyphTable::Glyph &g) { return g.xOffset != 0 || g.yOffset != 0; });
    const int upem = table.unitsPerEm();
    double advance = 0; // font units
    if (!offsets) {
        // One string of two-byte codes; numbers only where the shaped advance differs
        // from the font's own.
        m_content += '[';
        bool open = false;
        for (const GlyphTable::Glyph &g : m_glyphs) {
            // Marks the glyph as used, without characters, so that it enters the subset and the
            // width list.
            face.use(g.id, {});
            if (!open) {
                m_content += '(';
                open = true;
            }
            glyphBytes(m_content, g.id);
            // A TJ number in thousandths of an em is subtracted from the position, so it is
            // written with the sign flipped. Example: 1000 units per em, font advance 500 and
            // shaped advance 480 give delta -20, written as 20, which pulls the next glyph left.
            const std::int32_t delta = g.advance - face.advance(g.id);
            if (delta != 0) {
                m_content += ')';
                open = false;
                num(m_content, -delta * 1000.0 / upem, 2);
            }
            // The total advance, in font units, is the underline's length.
            advance += g.advance;
        }
        if (open)
            m_content += ')';
        m_content += "]TJ\n";
    } else {
        // Marks and other placed glyphs: each glyph at its own place.
        double penX = 0, lastX = 0, lastY = 0;
        for (const GlyphTable::Glyph &g : m_glyphs) {
            face.use(g.id, {});
            // Each Td also moves the line start, so consecutive deltas are written. Example: with
            // scale 0.01 and an advance of 500, the next glyph sits 5 pt further on.
            const double gx = (penX + g.xOffset) * s.scale;
            const double gy = g.yOffset * s.scale;
            num(m_content, gx - lastX);
            m_content += ' ';
            num(m_content, gy - lastY);
            m_content += " Td<";
            // A two-byte glyph code in hex.
            hex16(m_content, g.id);
            m_content += ">Tj\n";
            lastX = gx;
            lastY = gy;
            penX += g.advance;
        }
        // The line start now sits at the last glyph, so the next text's Td measures from there.
        m_textX += lastX;
        m_textY += lastY;
        advance = penX;
    }

    if (s.underline) {
        // Centred where FreeType puts it for Qt: the post table's line top less half its thickness.
        const GlyphTable::Facts &f = table.facts();
        const double thickness = f.underlineThickness * s.scale;
        // Example: size 10 at 1000 units per em, position -100 and thickness 50 give a thickness
        // of 0.5 and a centre 1.25 below the baseline. The rect then spans from 1.5 to 1.0 below
        // the baseline.
        const double centre = y + f.underlinePosition * s.scale - thickness / 2;
        // The underline is a filled path, so the text object is closed first.
        endText();
        fill(s.color);
        num(m_content, x);
        m_content += ' ';
        num(m_content, centre - thickness / 2, 3);
        m_content += ' ';
        num(m_content, advance * s.scale, 3);
        m_content += ' ';
        num(m_content, thickness, 3);
        m_content += " re f\n";
    }
}

int Writer::image(std::uint32_t index)
{
    // Repeated draws of one image reuse its object.
    if (m_images[index])
        return m_images[index];
    const QImage &source = m_model.images()[index];
    if (source.isNull())
        return 0;
    const bool alpha = source.hasAlphaChannel();
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    // Rows are copied at width times 3 bytes, so any padding at the end of a scanline is dropped.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    const QByteArray dims = "/Width " + QByteArray::number(rgb.width()) + "/Height " + QByteArray::number(rgb.height())
        + "/BitsPerComponent 8";
    int mask = 0;
    // Alpha becomes a separate grey soft mask of the same size. Its object is allocated first so
    // the image can name it.
    if (alpha) {
        const QImage a = source.convertToFormat(QImage::Format_Alpha8);
        QByteArray alphas;
        for (int y = 0; y < a.height(); ++y)
            alphas.append(reinterpret_cast<const char *>(a.constScanLine(y)), a.width());
        mask = allocate();
        stream(mask, alphas, "/Type/XObject/Subtype/Image/ColorSpace/DeviceGray" + dims);
    }
    const int obj = allocate();
    QByteArray extra = "/Type/XObject/Subtype/Image/ColorSpace/DeviceRGB/Interpolate true" + dims;
    if (mask)
        extra += "/SMask " + QByteArray::number(mask) + " 0 R";
    stream(obj, pixels, extra);
    m_images[index] = obj;
    return obj;
}

void Writer::fonts()
{
    // Font objects are numbered after the pages; the resources dictionary names them.
    QByteArray names;
    for (FaceUse &f : m_faces) {
        // Faces no page drew are neither embedded nor named.
        if (!f.any)
            continue;
        const int obj = allocate();
        font(f, obj);
        names += '/' + f.resource + ' ' + QByteArray::number(obj) + " 0 R";
    }
    m_fontNames = names;
}

void Writer::font(FaceUse &f, int type0)
{
    GlyphTable &table = *f.table;
    // k converts font units to the thousandths of an em that widths and metrics use. Example: 2048
    // units per em and an advance of 1229 give about 600.
    const double k = 1000.0 / table.unitsPerEm();
    // Glyph 0 is always kept in the subset and in the widths.
    f.used[0] = std::max<std::uint8_t>(f.used[0], 1);

    // Glyph ids stay as they are (CID = GID), so pages could be written before the
    // glyph set was known; the unused ones are empty in the subset.
    HbSubsetInput input;
    QByteArray program;
    if (input.p) {
        hb_set_t *glyphs = hb_subset_input_glyph_set(input.p);
        for (std::size_t g = 0; g < f.used.size(); ++g)
            if (f.used[g])
                hb_set_add(glyphs, hb_codepoint_t(g));
        // Without hinting, as Qt embeds fonts: viewers scale outlines to any zoom anyway.
        hb_subset_input_set_flags(input.p, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
        // These tables are dropped because text arrives already shaped.
        hb_set_t *drop = hb_subset_input_set(input.p, HB_SUBSET_SETS_DROP_TABLE_TAG);
        for (const char *tag : {"GSUB", "GPOS", "GDEF", "kern", "BASE", "JSTF", "MATH", "DSIG", "hdmx", "VDMX",
                                "LTSH", "morx", "feat", "gasp", "PCLT"})
            hb_set_add(drop, hb_tag_from_string(tag, 4));
        // If subsetting fails, the program stays empty, and the descriptor names no font file.
        const HbFace subset{hb_subset_or_fail(table.face(), input.p)};
        if (subset.p) {
            const HbBlob blob{hb_face_reference_blob(subset.p)};
            unsigned length = 0;
            const char *data = hb_blob_get_data(blob.p, &length);
            program = QByteArray(data, qsizetype(length));
        }
    }

    // The subset tag: six capitals from the glyph set, so different subsets differ.
    QCryptographicHash hash(QCryptographicHash::Md5);
    const QByteArray psName = table.postScriptName();
    // Both the font name and the used levels feed the hash, so the same font with different glyph
    // sets gets a different tag.
    hash.addData(psName);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(f.used.data()), qsizetype(f.used.size())));
    const QByteArray digest = hash.result();
    QByteArray name;
    for (int i = 0; i < 6; ++i)
        name += char('A' + static_cast<unsigned char>(digest[i]) % 26);
    name += '+' + psName;

    const int cidFont = allocate();
    const int descriptor = allocate();
    const int toUnicode = allocate();
    // A font file object is allocated only when there is a program to embed.
    const int file = program.isEmpty() ? 0 : allocate();

    beginObject(type0);
    // Identity-H: each two-byte code is a CID, which here equals the glyph id.
    m_out += "<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding/Identity-H/DescendantFonts[";
    integer(m_out, cidFont);
    m_out += " 0 R]/ToUnicode ";
    integer(m_out, toUnicode);
    m_out += " 0 R>>\n";
    endObject();

    beginObject(cidFont);
    // TrueType outlines give CIDFontType2 with an identity CID-to-GID map. Other outlines give
    // CIDFontType0, embedded below as FontFile3 with an OpenType subtype.
    m_out += table.isTrueType() ? "<</Type/Font/Subtype/CIDFontType2/BaseFont/" : "<</Type/Font/Subtype/CIDFontType0/BaseFont/";
    m_out += name + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ";
    integer(m_out, descriptor);
    m_out += table.isTrueType() ? " 0 R/CIDToGIDMap/Identity/W[" : " 0 R/W[";
    // Widths are grouped in runs of consecutive used glyphs. Example: ids 3, 4 and 7 give "3[w3 w4
    // ]7[w7 ]".
    for (std::size_t g = 0; g < f.used.size();) {
        if (!f.used[g]) {
            ++g;
            continue;
        }
        integer(m_out, qsizetype(g));
        m_out += '[';
        for (; g < f.used.size() && f.used[g]; ++g) {
            num(m_out, f.advance(std::uint16_t(g)) * k);
            m_out += ' ';
        }
        m_out += ']';
    }
    m_out += "]>>\n";
    endObject();

    const GlyphTable::Facts &facts = table.facts();
    beginObject(descriptor);
    m_out += "<</Type/FontDescriptor/FontName/" + name + "/Flags ";
    // 4 is the symbolic flag; 64 is added for a nonzero italic angle.
    integer(m_out, 4 | (facts.italicAngle != 0 ? 64 : 0));
    m_out += "/FontBBox[";
    for (int v : {facts.xMin, facts.yMin, facts.xMax, facts.yMax}) {
        integer(m_out, std::lround(v * k));
        m_out += ' ';
    }
    m_out += "]/ItalicAngle ";
    num(m_out, facts.italicAngle);
    m_out += "/Ascent ";
    integer(m_out, std::lround(facts.ascent * k));
    m_out += "/Descent ";
    integer(m_out, std::lround(facts.descent * k));
    m_out += "/CapHeight ";
    integer(m_out, std::lround(facts.capHeight * k));
    m_out += "/StemV 80";
    if (file) {
        m_out += table.isTrueType() ? "/FontFile2 " : "/FontFile3 ";
        integer(m_out, file);
        m_out += " 0 R";
    }
    m_out += ">>\n";
    endObject();

    QByteArray cmap("/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                    "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                    "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                    "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n");
    // Only glyphs with known characters are mapped, in blocks of at most 100 per bfchar section.
    // Example: 250 glyphs give blocks of 100, 100 and 50.
    std::vector<std::size_t> mapped;
    for (std::size_t g = 0; g < f.unicode.size(); ++g)
        if (f.used[g] == 2)
            mapped.push_back(g);
    for (std::size_t at = 0; at < mapped.size(); at += 100) {
        const std::size_t n = std::min<std::size_t>(100, mapped.size() - at);
        integer(cmap, qsizetype(n));
        cmap += " beginbfchar\n";
        for (std::size_t i = at; i < at + n; ++i) {
            cmap += '<';
            hex16(cmap, unsigned(mapped[i]));
            cmap += "><";
            // The characters are written as UTF-16 units.
            for (QChar c : f.unicode[mapped[i]])
                hex16(cmap, c.unicode());
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    stream(toUnicode, cmap);

    if (file)
        stream(file, program,
               table.isTrueType() ? "/Length1 " + QByteArray::number(program.size()) : QByteArray("/Subtype/OpenType"));
}

} // namespace

// firstPage and lastPage are 0-based and inclusive. When first > last, a single blank page is
// written.
bool PdfWriter::write(const PageModel &model, QIODevice &out, int firstPage, int lastPage)
{
    Writer writer(model, out);
    return writer.run(firstPage, lastPage);
}

} // namespace reportengine
