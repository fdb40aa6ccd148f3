#include "ReportFixture.h"

#include "reportengine/PagePainter.h"
#include "reportengine/PdfDevice.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/ReportError.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reportengine;
using namespace fixture;

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + QString::fromUtf8(p.readAllStandardError())).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &file)
{
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Three pages: a header and page number on each, a negative total at the end.
struct ThreePages
{
    MemoryDataSource rows;
    Report report = plainReport();
    std::shared_ptr<PageModel> model;
    ThreePages()
    {
        rows.setColumns({QStringLiteral("N"), QStringLiteral("VALUE")});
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
    const QString fonts = run(QStringLiteral("pdffonts"), {file});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    for (const QString &line : fonts.split(u'\n').mid(2))
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "not embedded: " << line.toStdString();
        }
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("Relação de teste")));
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString(); // the report's paper

    const QString part = dir.filePath(QStringLiteral("part.pdf"));
    PdfDevice::write(*r.model, part, 2, 3);
    EXPECT_EQ(pdfPages(part), 2);
    EXPECT_THROW(PdfDevice::write(*r.model, dir.filePath(QStringLiteral("no/such/dir/x.pdf"))), ReportError);
}

TEST(Devices, PrinterPrintsThePagesItIsAskedForAndSaysWhenThereIsNoPrinter)
{
    ThreePages r;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    PrinterDevice::prepare(*r.model, printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    PrinterDevice::print(*r.model, printer);
    EXPECT_EQ(pdfPages(printer.outputFileName()), 2);
    EXPECT_EQ(printer.docName(), QStringLiteral("Relação de teste"));

    if (PrinterDevice::hasPrinters())
        GTEST_SKIP() << "this machine has a printer";
    QPrinter none;
    try {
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
        QImage image(int(210 * pixelsPerMm), int(297 * pixelsPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(p, 0, QRectF(0, 0, image.width(), image.height()));
        p.end();
        // The box sits at (30, 20) mm on the paper: inside black, outside white.
        EXPECT_EQ(image.pixelColor(int(45 * pixelsPerMm), int(25 * pixelsPerMm)), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(int(25 * pixelsPerMm), int(25 * pixelsPerMm)), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(int(45 * pixelsPerMm), int(35 * pixelsPerMm)), QColor(Qt::white));
    }
}

} // namespace
