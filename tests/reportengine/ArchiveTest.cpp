/*
 * Round-trips a `PageModel` through `PageArchive`, both in memory and through a file, and checks
 * that everything comes back equal. `everyKind` builds a model that uses every style, primitive,
 * image and outline feature, and `expectSamePages` compares two models field by field. `withBody`
 * rewrites an archive's payload and recomputes its length and hash, so the damaged-input cases
 * reach the body parser instead of being stopped by the integrity check. Every refusal must raise
 * `ReportError` with a message naming the file.
 */
#include "ReportFixture.h"

#include "reportengine/PageArchive.h"
#include "reportengine/ReportError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace reportengine;

namespace {

// A model with every kind of primitive, a page of text beyond Latin-1, an image and a
// nested outline.
std::shared_ptr<PageModel> everyKind()
{
    // The six values are width, height and the left, top, right and bottom margins, in the order
    // `expectSamePages` compares them.
    PageSetup setup{215.9, 279.4, 10, 12.5, 10, 19.05};
    auto model = std::make_shared<PageModel>(setup, QStringLiteral("Relatório de teste"));
    const int plain = model->addTextStyle(arial(8));
    // One style sets every font attribute and a translucent colour, so all style fields must
    // survive the round trip.
    const int fancy = model->addTextStyle(Font(11.5, QStringLiteral("Liberation Serif")).bold().italic().underline().color(QColor(10, 20, 30, 200)));
    const int pen = model->addShapeStyle({Qt::black, 0.265, QColor()});
    const int filled = model->addShapeStyle({QColor(), 0, QColor(192, 192, 192, 90)});
    QImage logo(7, 5, QImage::Format_ARGB32);
    logo.fill(QColor(200, 10, 10));
    // A single half-transparent pixel makes the image's alpha part of the comparison.
    logo.setPixel(3, 2, qRgba(0, 255, 0, 128));
    const int image = model->addImage(logo);

    Page first;
    first.addText(QRectF(1.5, 2.25, 40.125, 3.5), plain, u"Invoice 24001");
    first.addLine(QPointF(0, 10.1), QPointF(197.379, 10.1), pen);
    first.addRect(QRectF(0, 10, 190, 4), filled);
    first.addImage(QRectF(5, 20, 30, 15), image);
    // `100.0f / 3` is a float widened to double; positions are compared with `==`, so the archive
    // must keep coordinates exactly, not rounded.
    first.addText(QRectF(100.0f / 3, 40, 50, 4), fancy, u"Consignee: São Paulo");
    model->appendPage(std::move(first));
    Page second;
    second.addText(QRectF(1, 1, 80, 4), fancy, u"Ação – 中文 ✓");
    second.addText(QRectF(1, 6, 80, 4), plain, u"plain after wide");
    model->appendPage(std::move(second));
    model->addOutline({QStringLiteral("Invoice"), 0, 0, 0});
    model->addOutline({QStringLiteral("Container: MSKU 123456-7"), 1, 1, 6.5});
    // `expectSamePages` requires the model read back to report itself complete.
    model->setComplete();
    return model;
}

void expectSamePages(const PageModel &a, const PageModel &b)
{
    EXPECT_EQ(a.jobName(), b.jobName());
    const PageSetup &x = a.pageSetup(), &y = b.pageSetup();
    EXPECT_EQ((std::vector{x.width, x.height, x.marginLeft, x.marginTop, x.marginRight, x.marginBottom}),
              (std::vector{y.width, y.height, y.marginLeft, y.marginTop, y.marginRight, y.marginBottom}));
    EXPECT_TRUE(a.textStyles() == b.textStyles());
    EXPECT_TRUE(a.shapeStyles() == b.shapeStyles());
    ASSERT_EQ(a.images().size(), b.images().size());
    for (std::size_t i = 0; i < a.images().size(); ++i)
        EXPECT_EQ(a.images()[i].convertToFormat(QImage::Format_ARGB32), b.images()[i].convertToFormat(QImage::Format_ARGB32));
    ASSERT_EQ(a.outline().size(), b.outline().size());
    for (std::size_t i = 0; i < a.outline().size(); ++i) {
        const OutlineEntry &e = a.outline()[i], &f = b.outline()[i];
        EXPECT_EQ((std::tuple(e.title, e.level, e.page, e.y)), (std::tuple(f.title, f.level, f.page, f.y)));
    }
    ASSERT_EQ(a.pageCount(), b.pageCount());
    for (int p = 0; p < a.pageCount(); ++p) {
        const auto &pa = a.page(p).primitives(), &pb = b.page(p).primitives();
        ASSERT_EQ(pa.size(), pb.size()) << "page " << p;
        for (std::size_t i = 0; i < pa.size(); ++i) {
            EXPECT_EQ(pa[i].kind(), pb[i].kind());
            EXPECT_EQ((std::tuple(pa[i].x, pa[i].y, pa[i].w, pa[i].h, pa[i].style)),
                      (std::tuple(pb[i].x, pb[i].y, pb[i].w, pb[i].h, pb[i].style)))
                << "page " << p << " primitive " << i;
            if (pa[i].kind() == PrimitiveKind::Text) {
                // Text primitives are compared by the string their page returns for them, and
                // image primitives by `ref`.
                EXPECT_EQ(a.page(p).text(pa[i]), b.page(p).text(pb[i]));
            } else if (pa[i].kind() == PrimitiveKind::Image) {
                EXPECT_EQ(pa[i].ref, pb[i].ref);
            }
        }
        EXPECT_EQ(a.pageText(p), b.pageText(p));
    }
    EXPECT_TRUE(b.isComplete());
}

// The archive with its payload's body replaced and the hash made right again: what a
// program with a fault (not a damaged disk) would have written.
QByteArray withBody(const QByteArray &archive, const std::function<void(QByteArray &)> &change)
{
    // The header layout is 12 bytes, then a 4-byte big-endian payload length, then a 32-byte
    // SHA-256 of the payload, so the compressed body starts at byte 48.
    QByteArray body = qUncompress(archive.mid(48));
    change(body);
    const QByteArray payload = qCompress(body);
    // The first 12 bytes, including the format version at byte 9, are kept unchanged; only the
    // length and hash are rebuilt for the new payload.
    QByteArray out = archive.left(12);
    const quint32 length = qToBigEndian(quint32(payload.size()));
    out.append(reinterpret_cast<const char *>(&length), 4);
    out.append(QCryptographicHash::hash(payload, QCryptographicHash::Sha256));
    return out + payload;
}

TEST(Archive, KeepsEveryPagePrimitiveStyleImageAndOutlineEntry)
{
    const auto model = everyKind();
    const QByteArray bytes = PageArchive::toBytes(*model);
    expectSamePages(*model, *PageArchive::fromBytes(bytes, QStringLiteral("x.raf")));
}

TEST(Archive, AGeneratedReportReadsBackPageForPageThroughAFile)
{
    using namespace fixture;
    MemoryDataSource rows;
    rows.setColumns({QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("VALUE")});
    // The integer division `i / 40` gives ID 0 for rows 1–39, 1 for rows 40–79, 2 for rows 80–119
    // and 3 for rows 120–150, so there are four groups and outline entries.
    for (int i = 1; i <= 150; ++i)
        rows.addRow({i / 40, QStringLiteral("Container %1").arg(i / 40), decv("1234.5")});
    Report report;
    report.body.source = &rows;
    Group g = Group::onField(QStringLiteral("container"), QStringLiteral("ID"));
    g.outlineTitle = QStringLiteral("Container");
    g.outlineField = QStringLiteral("NAME");
    report.body.groups = {g};
    report.body.detail = Band(5);
    report.body.detail << field(QStringLiteral("NAME"), {0, 0, 60, 4})
                       << field(QStringLiteral("VALUE"), {100, 0, 40, 4}).right().format("#,0.00")
                       << hline({0, 4.5, 190, 0.2});
    report.pageFooter = Band(6);
    report.pageFooter << pageNumber({170, 0, 20, 4}).right();
    const auto model = generate(report);
    ASSERT_GT(model->pageCount(), 2);
    EXPECT_EQ(model->outline().at(1).title, QStringLiteral("Container: Container 1")); // named by its column

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ReportArchive.raf"));
    // Goes through a real file so that the file read and write paths are checked, not only
    // `toBytes` and `fromBytes`.
    PageArchive::write(*model, file);
    expectSamePages(*model, *PageArchive::read(file));
}

TEST(Archive, RefusesNewerDamagedAndForeignFilesWithAMessage)
{
    const QByteArray good = PageArchive::toBytes(*everyKind());
    // Copies the good archive and overwrites a single byte, so each case differs from a valid file
    // in exactly one place.
    auto patched = [&](int at, char value) {
        QByteArray b = good;
        b[at] = value;
        return b;
    };
    // Byte 9 holds the format version, and byte 20 lies inside the hash, which spans bytes 16 to
    // 47. A version of 0 counts as damage, not as a newer format. Thirty bytes stop short of the
    // 48-byte header, and trailing bytes after the end are refused too.
    const struct
    {
        const char *what;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"a newer format", patched(9, char(PageArchive::kFormatVersion + 1)), "versão mais nova"},
        {"format 0", patched(9, 0), "danificado"},
        {"a changed payload byte", patched(good.size() - 5, char(good.at(good.size() - 5) ^ 0x40)), "danificado"},
        {"a changed hash", patched(20, char(good.at(20) ^ 1)), "danificado"},
        {"a cut-off file", good.left(good.size() - 10), "danificado"},
        {"only the header", good.left(30), "danificado"},
        {"bytes after the end", good + QByteArray("x"), "danificado"},
        {"a body cut short", withBody(good, [](QByteArray &b) { b.chop(3); }), "danificado"},
        {"a body with bytes left over", withBody(good, [](QByteArray &b) { b.append('\0'); }), "danificado"},
        {"a huge count", withBody(good, [](QByteArray &b) {
             // The text style count, after the job name and the page's six numbers.
             b.truncate(4 + QStringLiteral("Relatório de teste").toUtf8().size() + 48);
             // Puts 7f ff ff ff, the largest signed 32-bit value in big-endian order, where the
             // text style count goes, so the reader must refuse the count rather than act on it.
             b.append("\x7f\xff\xff\xff");
         }),
         "danificado"},
        {"a PDF", QByteArray("%PDF-1.7\n%...."), "não é um arquivo de relatório"},
        {"an empty file", QByteArray(), "não é um arquivo de relatório"},
    };
    for (const auto &c : cases) {
        try {
            // Every case must throw; reaching the next line means the damaged bytes were accepted.
            PageArchive::fromBytes(c.bytes, QStringLiteral("old.raf"));
            ADD_FAILURE() << c.what << " was read";
        } catch (const ReportError &e) {
            // The message is matched by a substring of its Portuguese wording and must also name
            // the file passed in.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("old.raf"))) << c.what;
        }
    }
}

TEST(Archive, AFileThatCannotBeWrittenOrReadSaysWhich)
{
    QTemporaryDir dir;
    // The folders in this path do not exist, so opening the file for writing fails.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/a.raf"));
    EXPECT_THROW(PageArchive::write(*everyKind(), missing), ReportError);
    // A failed write must not leave a file behind.
    EXPECT_FALSE(QFile::exists(missing));
    try {
        PageArchive::read(missing);
        ADD_FAILURE() << "a missing file was read";
    } catch (const ReportError &e) {
        // The read error must name the path that was asked for.
        EXPECT_TRUE(e.message().contains(missing));
    }
}

} // namespace
