/*
 * Turns a PageModel into a byte archive and back. toBytes() fills a payload through Writer
 * (big-endian integers, floats as their bit patterns, length-prefixed UTF-8 strings and blobs) and
 * compresses it with qCompress. It then prefixes a 48-byte header of magic, version, flags,
 * payload length and the SHA-256 of the compressed payload. fromBytes() checks that header field
 * by field, decompresses, and rebuilds a model through modelOf(). Reader and modelOf throw the
 * internal Damaged on any overrun or implausible value, and fromBytes turns that into a
 * ReportError. write() and read() add the file handling.
 */
#include "reportengine/PageArchive.h"

#include "reportengine/PageModel.h"
#include "reportengine/ReportError.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QtEndian>

#include <bit>
#include <cstring>

namespace reportengine {

namespace {

// "\x89RAF\r\n\x1a\n": a high byte first and both line-end forms, so a file mangled as
// text is caught by its first eight bytes.
constexpr char kMagic[8] = {'\x89', 'R', 'A', 'F', '\r', '\n', '\x1a', '\n'};
constexpr int kHashSize = 32; // SHA-256
// Layout: magic at offset 0, version at 8, flags at 10, payload length at 12, hash at 16; 8 + 2 +
// 2 + 4 + 32 = 48 bytes.
constexpr int kHeaderSize = 8 + 2 + 2 + 4 + kHashSize;

enum Flag : quint8 { Bold = 1, Italic = 2, Underline = 4 };

// The format has no tags, so every Writer call in payloadOf must be matched by the same Reader
// call, in the same order, in modelOf.
class Writer
{
public:
    QByteArray bytes;

    void u8(quint8 v) { bytes.append(char(v)); }
    void u16(quint16 v) { put(qToBigEndian(v)); }
    void u32(quint32 v) { put(qToBigEndian(v)); }
    void i32(qint32 v) { u32(quint32(v)); }
    // Floats are written as their raw bits, so they read back bit for bit.
    void f32(float v) { u32(std::bit_cast<quint32>(v)); }
    void f64(double v) { put(qToBigEndian(std::bit_cast<quint64>(v))); }
    void blob(const QByteArray &b)
    {
        u32(quint32(b.size()));
        bytes.append(b);
    }
    void string(const QString &s) { blob(s.toUtf8()); }
    // Five bytes per colour: a validity byte, then RGBA, or 0 for an invalid colour, which then
    // reads back as an invalid QColor.
    void color(const QColor &c)
    {
        u8(c.isValid() ? 1 : 0);
        u32(c.isValid() ? c.rgba() : 0);
    }

private:
    template <typename T>
    void put(T v)
    {
        bytes.append(reinterpret_cast<const char *>(&v), sizeof v);
    }
};

// Empty tag thrown by Reader and modelOf; fromBytes is the only place that catches it.
struct Damaged
{
};

// Every read is checked against the bytes left: a damaged file fails, never overruns.
class Reader
{
public:
    explicit Reader(const QByteArray &b) : m_data(b) {}

    quint8 u8() { return quint8(*take(1)); }
    quint16 u16() { return qFromBigEndian<quint16>(take(2)); }
    quint32 u32() { return qFromBigEndian<quint32>(take(4)); }
    qint32 i32() { return qint32(u32()); }
    float f32() { return std::bit_cast<float>(u32()); }
    double f64() { return std::bit_cast<double>(qFromBigEndian<quint64>(take(8))); }
    QByteArray blob()
    {
        const quint32 size = u32();
        // take() has already checked the size from the file against the bytes left before the copy
        // is made.
        return QByteArray(take(size), size);
    }
    QString string() { return QString::fromUtf8(blob()); }
    QColor color()
    {
        const bool valid = u8() != 0;
        const quint32 rgba = u32();
        return valid ? QColor::fromRgba(rgba) : QColor();
    }
    // A count of items of at least `minSize` bytes each that the rest can hold.
    quint32 count(int minSize)
    {
        const quint32 n = u32();
        // Example: 1000 text styles of at least 18 bytes each need 18000 bytes left; with fewer,
        // the count is refused before the vectors are sized to it.
        if (qsizetype(n) * minSize > m_data.size() - m_at)
            throw Damaged{};
        return n;
    }
    bool atEnd() const { return m_at == m_data.size(); }

private:
    const char *take(qint64 n)
    {
        // The request is compared with what is left instead of adding it to m_at, so a huge n
        // cannot wrap past the check.
        if (n > m_data.size() - m_at)
            throw Damaged{};
        const char *p = m_data.constData() + m_at;
        m_at += n;
        return p;
    }

    // Only a reference is held: the payload must outlive the Reader.
    const QByteArray &m_data;
    qsizetype m_at = 0;
};

// Sections in order: job name, page setup, text styles, shape styles, images, outline, pages.
// modelOf reads them in exactly this order.
QByteArray payloadOf(const PageModel &model)
{
    Writer w;
    w.string(model.jobName());
    const PageSetup &ps = model.pageSetup();
    for (double v : {ps.width, ps.height, ps.marginLeft, ps.marginTop, ps.marginRight, ps.marginBottom})
        w.f64(v);

    w.u32(quint32(model.textStyles().size()));
    for (const Font &f : model.textStyles()) {
        w.string(f.family());
        w.f64(f.points());
        w.u8(quint8((f.isBold() ? Bold : 0) | (f.isItalic() ? Italic : 0) | (f.isUnderline() ? Underline : 0)));
        w.color(f.color());
    }
    w.u32(quint32(model.shapeStyles().size()));
    for (const ShapeStyle &s : model.shapeStyles()) {
        w.color(s.pen);
        w.f64(s.penWidth);
        w.color(s.fill);
    }
    w.u32(quint32(model.images().size()));
    for (const QImage &image : model.images()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A null image is written as an empty blob; modelOf reads an empty blob back as a null
        // QImage.
        if (!image.isNull() && !image.save(&buffer, "PNG"))
            throw ReportError(QStringLiteral("Não foi possível gravar uma imagem do relatório no arquivo."));
        w.blob(png);
    }
    w.u32(quint32(model.outline().size()));
    for (const OutlineEntry &e : model.outline()) {
        w.string(e.title);
        w.i32(e.level);
        w.i32(e.page);
        w.f64(e.y);
    }
    w.u32(quint32(model.pageCount()));
    for (int i = 0; i < model.pageCount(); ++i) {
        const Page &page = model.page(i);
        w.u32(quint32(page.primitives().size()));
        for (const Primitive &p : page.primitives()) {
            w.u8(quint8(p.kind()));
            // ref holds the image index for images and the style index otherwise. Lines keep their
            // end point in w and h, and text runs also write their characters.
            w.u32(p.kind() == PrimitiveKind::Image ? p.ref : p.style);
            w.f32(p.x);
            w.f32(p.y);
            w.f32(p.w);
            w.f32(p.h);
            if (p.kind() == PrimitiveKind::Text)
                w.string(page.text(p));
        }
    }
    return w.bytes;
}

std::shared_ptr<PageModel> modelOf(const QByteArray &payload)
{
    Reader r(payload);
    const QString jobName = r.string();
    PageSetup ps;
    ps.width = r.f64();
    ps.height = r.f64();
    ps.marginLeft = r.f64();
    ps.marginTop = r.f64();
    ps.marginRight = r.f64();
    ps.marginBottom = r.f64();
    // The conditions are negated so that NaN sizes also fail.
    if (!(ps.width > 0 && ps.height > 0 && ps.width < 10000 && ps.height < 10000))
        throw Damaged{};
    auto model = std::make_shared<PageModel>(ps, jobName);

    // Styles keep the indices they had: the model merges equal ones, so map them.
    std::vector<int> textStyles(r.count(4 + 8 + 1 + 5));
    // Each slot maps a file index to the index addTextStyle returned. Example: if file styles 0
    // and 2 are equal, both map to model index 0.
    for (int &index : textStyles) {
        const QString family = r.string();
        const double points = r.f64();
        const quint8 flags = r.u8();
        const QColor color = r.color();
        // Also negated, so a NaN size is refused.
        if (!(points > 0 && points < 1000))
            throw Damaged{};
        index = model->addTextStyle(
            Font(points, family).bold(flags & Bold).italic(flags & Italic).underline(flags & Underline).color(color));
    }
    // At least 5 + 8 + 5 = 18 bytes each: two colours and a pen width.
    std::vector<int> shapeStyles(r.count(5 + 8 + 5));
    for (int &index : shapeStyles) {
        ShapeStyle s;
        s.pen = r.color();
        s.penWidth = r.f64();
        s.fill = r.color();
        index = model->addShapeStyle(s);
    }
    std::vector<int> images(r.count(4));
    for (int &index : images) {
        const QByteArray png = r.blob();
        QImage image;
        // An empty blob stands for a null image; a non-empty one that does not decode as PNG is
        // damage.
        if (!png.isEmpty() && !image.loadFromData(png, "PNG"))
            throw Damaged{};
        index = model->addImage(image);
    }
    // Entries are held back until all pages exist, because their page numbers are checked against
    // the final page count below.
    std::vector<OutlineEntry> outline(r.count(4 + 4 + 4 + 8));
    for (OutlineEntry &e : outline) {
        e.title = r.string();
        e.level = r.i32();
        e.page = r.i32();
        e.y = r.f64();
    }
    const quint32 pages = r.count(4);
    for (quint32 i = 0; i < pages; ++i) {
        Page page;
        // At least 1 + 4 + 16 = 21 bytes each: kind, ref and four floats; text runs add their
        // string.
        const quint32 primitives = r.count(1 + 4 + 16);
        for (quint32 j = 0; j < primitives; ++j) {
            const quint8 kind = r.u8();
            const quint32 ref = r.u32();
            const float x = r.f32(), y = r.f32(), w = r.f32(), h = r.f32();
            const QRectF box(x, y, w, h);
            switch (PrimitiveKind(kind)) {
            case PrimitiveKind::Text: {
                const QString text = r.string();
                // addText skips empty runs and cuts runs over 65535 characters, so toBytes never
                // writes such text.
                if (ref >= textStyles.size() || text.isEmpty() || text.size() > 0xffff)
                    throw Damaged{};
                // The file's style index is translated to the model's index through the map built
                // above.
                page.addText(box, textStyles[ref], text);
                break;
            }
            case PrimitiveKind::Line:
                if (ref >= shapeStyles.size())
                    throw Damaged{};
                page.addLine(QPointF(x, y), QPointF(w, h), shapeStyles[ref]);
                break;
            case PrimitiveKind::Rect:
                if (ref >= shapeStyles.size())
                    throw Damaged{};
                page.addRect(box, shapeStyles[ref]);
                break;
            case PrimitiveKind::Image:
                if (ref >= images.size())
                    throw Damaged{};
                page.addImage(box, images[ref]);
                break;
            // Any kind value above 3 counts as damage.
            default:
                throw Damaged{};
            }
        }
        model->appendPage(std::move(page));
    }
    for (const OutlineEntry &e : outline) {
        if (e.page < 0 || e.page >= model->pageCount() || e.level < 0)
            throw Damaged{};
        model->addOutline(e);
    }
    // Trailing bytes also count as damage: the payload must be used up exactly.
    if (!r.atEnd())
        throw Damaged{};
    // A model read back is marked complete; no pages follow.
    model->setComplete();
    return model;
}

QString damagedMessage(const QString &name)
{
    return QStringLiteral("O arquivo \"%1\" está danificado e não pode ser aberto.").arg(name);
}

} // namespace

QByteArray PageArchive::toBytes(const PageModel &model)
{
    // The hash below covers the compressed bytes, the same bytes fromBytes checks before
    // decompressing.
    const QByteArray payload = qCompress(payloadOf(model), 6);
    Writer w;
    w.bytes.append(kMagic, sizeof kMagic);
    w.u16(kFormatVersion);
    w.u16(0); // flags, none defined
    w.u32(quint32(payload.size()));
    w.bytes.append(QCryptographicHash::hash(payload, QCryptographicHash::Sha256));
    w.bytes.append(payload);
    return w.bytes;
}

std::shared_ptr<PageModel> PageArchive::fromBytes(const QByteArray &bytes, const QString &name)
{
    // The magic is checked first, so a foreign file gets the "not a report file" message rather
    // than "damaged".
    if (bytes.size() < qsizetype(sizeof kMagic) || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        throw ReportError(QStringLiteral("O arquivo \"%1\" não é um arquivo de relatório.").arg(name));
    if (bytes.size() < kHeaderSize)
        throw ReportError(damagedMessage(name));
    const quint16 version = qFromBigEndian<quint16>(bytes.constData() + 8);
    if (version > kFormatVersion)
        throw ReportError(QStringLiteral("O arquivo \"%1\" foi gravado por uma versão mais nova do programa "
                                         "(formato %2; esta versão lê até o formato %3) e não pode ser aberto.")
                              .arg(name)
                              .arg(version)
                              .arg(kFormatVersion));
    // toBytes never writes version 0, so it is treated as damage.
    if (version == 0)
        throw ReportError(damagedMessage(name));
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + 12);
    // The recorded length must equal exactly the bytes after the header, so truncated or padded
    // files fail here.
    if (qsizetype(length) != bytes.size() - kHeaderSize)
        throw ReportError(damagedMessage(name));
    const QByteArray payload = bytes.mid(kHeaderSize);
    // The digest is compared before decompressing, so qUncompress only sees bytes that match the
    // recorded hash.
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) != bytes.mid(16, kHashSize))
        throw ReportError(damagedMessage(name));
    const QByteArray plain = qUncompress(payload);
    // qUncompress returns an empty array on failure. A real payload always holds at least the
    // job-name length and the page setup, so empty is never valid.
    if (plain.isEmpty())
        throw ReportError(damagedMessage(name));
    try {
        return modelOf(plain);
    } catch (const Damaged &) {
        throw ReportError(damagedMessage(name));
    }
}

void PageArchive::write(const PageModel &model, const QString &fileName)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit(); any failed
    // step reports the file's error string.
    if (!file.open(QIODevice::WriteOnly) || file.write(toBytes(model)) < 0 || !file.commit())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(fileName, file.errorString()));
}

std::shared_ptr<PageModel> PageArchive::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(fileName, file.errorString()));
    // Messages name only the file's base name, not the full path.
    return fromBytes(file.readAll(), QFileInfo(fileName).fileName());
}

} // namespace reportengine
