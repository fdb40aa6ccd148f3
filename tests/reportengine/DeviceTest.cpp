/*
 * Sends page models to the three output devices and checks what each one produces. `ThreePages`
 * and `EveryPrimitive` build fixture reports. The PDF output is inspected through the `pdfcheck`
 * helpers, which run external PDF tools and compare the writer against Qt's own PDF engine
 * painting the same model. The printer is driven into a PDF file so that page ranges can be
 * checked without hardware. The screen painter is sampled pixel by pixel at two scales.
 */
#include "PdfComparison.h"
#include "ReportFixture.h"

#include "reportengine/PagePainter.h"
#include "reportengine/PdfDevice.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/ReportError.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reportengine;
using namespace fixture;

namespace {

using pdfcheck::run;
// Gives the page count of a PDF file as reported by `pdfcheck`.
int pdfPages(const QString &file) { return pdfcheck::pages(file); }

// Three pages: a header and page number on each, a negative total at the end.
struct ThreePages
{
    MemoryDataSource rows;
    Report report = plainReport();
    std::shared_ptr<PageModel> model;
    ThreePages()
    {
        rows.setColumns({QStringLiteral("N"), QStringLiteral("VALUE")});
        // 130 rows of -9.5 add up to -1235.00, the negative total the summary prints.
        for (int i = 1; i <= 130; ++i)
            rows.addRow({i, decv("-9.5")});
        report.jobName = QStringLiteral("Relação de teste");
        report.pageHeader = Band(10);
        report.pageHeader << label(QStringLiteral("Relação Inconsistências"), {0, 0, 120, 6}).font(arial(14).bold());
        report.pageFooter = Band(6);
        report.pageFooter << label(QStringLiteral("Pag.:"), {150, 0, 15, 4}).font(arial(9))
                          << pageNumber({170, 0, 20, 4}).font(arial(9)).right();
        report.body.source = &rows;
        report.body.detail = Band(5);
        report.body.detail << field(QStringLiteral("N"), {0, 0, 20, 4}).font(arial(8));
        report.body.summary = Band(6);
        // The part after `;` formats negatives, so -1235 prints in parentheses as "(1.235,00)",
        // with a dot for thousands and a comma for decimals.
        report.body.summary << sum(QStringLiteral("VALUE"), {100, 0, 40, 4}).font(arial(8).bold()).format("#,0.00;(#,0.00)");
        model = generate(report);
    }
};

TEST(Devices, PdfHoldsEveryPageWithItsTextAndEmbeddedFonts)
{
    ThreePages r;
    ASSERT_EQ(r.model->pageCount(), 3);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    PdfDevice::write(*r.model, file);
    EXPECT_EQ(pdfPages(file), 3);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("Relação Inconsistências")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("(1.235,00)")));
    EXPECT_TRUE(text.contains(QStringLiteral("130")));
    const auto fonts = pdfcheck::fonts(file);
    // Two fonts are expected, regular and bold: the same family at any size and colour must share
    // one embedded font.
    ASSERT_EQ(fonts.size(), 2u); // regular and bold
    for (const auto &font : fonts) {
        // The `+` before the family name is the prefix PDF uses to mark a subset font.
        EXPECT_TRUE(font.name.contains(QStringLiteral("+LiberationSans"))) << font.name.toStdString();
        EXPECT_TRUE(font.embedded && font.subset && font.unicode) << font.name.toStdString();
    }
    EXPECT_EQ(pdfcheck::structureProblems(file), QString());
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("Relação de teste")));
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString(); // the report's paper

    const QString part = dir.filePath(QStringLiteral("part.pdf"));
    // Pages 2 through 3 inclusive give a 2-page file.
    PdfDevice::write(*r.model, part, 2, 3);
    EXPECT_EQ(pdfPages(part), 2);
    EXPECT_THROW(PdfDevice::write(*r.model, dir.filePath(QStringLiteral("no/such/dir/x.pdf"))), ReportError);
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    // The stream overload reports a device it cannot write to by returning false, where the file
    // overload throws.
    EXPECT_FALSE(PdfDevice::write(*r.model, readOnly));
}

// Everything a page can hold: fills, outlines, lines, an underline, styles, a picture,
// text beyond Latin-1 (shaped as a whole) and kerned pairs.
struct EveryPrimitive
{
    Report report = plainReport();
    std::shared_ptr<PageModel> model;
    EveryPrimitive()
    {
        QImage logo(64, 32, QImage::Format_RGB32);
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x)
                logo.setPixelColor(x, y, QColor(x * 4, y * 8, 160));
        report.jobName = QStringLiteral("Conteúdo");
        report.body.title = Band(120);
        report.body.title
            << box({0, 0, 190, 12}).fill(QColor(192, 192, 192)).noOutline()
            << label(QStringLiteral("AVATAR Tower WAVE, Taxa: 1.234,56"), {2, 2, 150, 8}).font(arial(14).bold())
            << image({150, 14, 40, 20}).named(QStringLiteral("logo"))
            << label(QStringLiteral("Invoice nº 24001"), {0, 16, 80, 4}).font(arial(8).bold().underline())
            << label(QStringLiteral("Observação em itálico"), {0, 22, 80, 4}).font(arial(9).italic())
            << label(QStringLiteral("Zażółć gęślą jaźń – Ελληνικά – Кириллица"), {0, 28, 140, 4}).font(arial(9))
            << label(QStringLiteral("Texto em vermelho"), {0, 34, 80, 4}).font(arial(9).color(Qt::red))
            << hline({0, 40, 190, 0.3})
            << box({0, 44, 60, 20})
            << box({70, 44, 60, 20}).fill(QColor(230, 240, 255));
        // The picture is attached after the band is built, through the item named "logo".
        report.item(QStringLiteral("logo")).setImage(logo);
        model = generate(report);
    }
};

// The PDF writer against Qt's PDF engine painting the same page model: what a reader
// gets out of the two must be the same.
TEST(Devices, PdfWriterMatchesQtsPdfEngine)
{
    ThreePages three;
    EveryPrimitive every;
    const std::pair<const char *, const PageModel *> cases[] = {{"three-pages", three.model.get()},
                                                                {"every-primitive", every.model.get()}};
    QTemporaryDir dir;
    for (const auto &[name, model] : cases) {
        SCOPED_TRACE(name);
        const QString ours = dir.filePath(QString::fromLatin1(name) + QStringLiteral("-ours.pdf"));
        const QString qt = dir.filePath(QString::fromLatin1(name) + QStringLiteral("-qt.pdf"));
        PdfDevice::write(*model, ours);
        // The reference file comes from Qt's PDF engine painting the same model, so both files
        // should carry the same pages, text lines and appearance.
        pdfcheck::writeWithQt(*model, qt);

        EXPECT_EQ(pdfcheck::pages(ours), pdfcheck::pages(qt));
        EXPECT_EQ(pdfcheck::lines(ours), pdfcheck::lines(qt));
        for (const auto &font : pdfcheck::fonts(ours))
            EXPECT_TRUE(font.embedded && font.subset && font.unicode) << font.name.toStdString();
        EXPECT_EQ(pdfcheck::structureProblems(ours), QString());
        // Rendering may differ slightly between the two files, but the measure must stay below
        // 0.002.
        EXPECT_LT(pdfcheck::differingPixels(ours, qt), 0.002);
    }
}

TEST(Devices, PrinterPrintsThePagesItIsAskedForAndSaysWhenThereIsNoPrinter)
{
    ThreePages r;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // `prepare` runs first; the lines after it then switch the output to a PDF file so that no
    // physical printer is needed.
    PrinterDevice::prepare(*r.model, printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    // Asks for pages 2 to 3, so the printed file must have 2 pages.
    printer.setFromTo(2, 3);
    PrinterDevice::print(*r.model, printer);
    EXPECT_EQ(pdfPages(printer.outputFileName()), 2);
    EXPECT_EQ(printer.docName(), QStringLiteral("Relação de teste"));

    // The no-printer message can only be seen on a machine without printers, so the test stops
    // here otherwise.
    if (PrinterDevice::hasPrinters())
        GTEST_SKIP() << "this machine has a printer";
    QPrinter none;
    try {
        // A default-constructed `QPrinter` has no device, so `print` must throw with the fixed
        // message.
        PrinterDevice::print(*r.model, none);
        FAIL() << "printed without a printer";
    } catch (const ReportError &e) {
        EXPECT_EQ(e.message(), PrinterDevice::noPrinterMessage());
    }
}

TEST(Devices, ScreenPaintsThePageModelAtAnyScale)
{
    Report report = plainReport();
    report.body.title = Band(30);
    report.body.title << box({20, 10, 30, 10}).fill(Qt::black).noOutline();
    const auto model = generate(report);
    const PagePainter painter(*model);
    for (const double pixelsPerMm : {1.0, 2.5}) {
        // An A4 sheet of 210 × 297 mm, at 1 or 2.5 pixels per millimetre.
        QImage image(int(210 * pixelsPerMm), int(297 * pixelsPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // Paints page 0 over the whole image, so the image's pixel size sets the scale.
        painter.paint(p, 0, QRectF(0, 0, image.width(), image.height()));
        p.end();
        // The box sits at (30, 20) mm on the paper: inside black, outside white.
        EXPECT_EQ(image.pixelColor(int(45 * pixelsPerMm), int(25 * pixelsPerMm)), QColor(Qt::black));
        // The box spans 30 to 60 mm across and 20 to 30 mm down, so x = 25 mm is left of it and,
        // in the next check, y = 35 mm is below it.
        EXPECT_EQ(image.pixelColor(int(25 * pixelsPerMm), int(25 * pixelsPerMm)), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(int(45 * pixelsPerMm), int(35 * pixelsPerMm)), QColor(Qt::white));
    }
}

} // namespace
