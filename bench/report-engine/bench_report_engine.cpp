// Report engine figures: layout plus PDF end to end against a bare QPdfWriter loop
// drawing the same runs, PDF bytes per page, linearity from 10,000 to 100,000 rows,
// memory per page, time to the first page.

#include "ListReport.h"

#include "framework/preview/PreviewViewer.h"
#include "framework/preview/U_Preview.h"

#include "reportengine/Generator.h"
#include "reportengine/PageModel.h"
#include "reportengine/PdfDevice.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/TextMetrics.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <ctime>
#include <vector>

using namespace reportengine;

namespace {

// Converts the elapsed nanoseconds to seconds.
double seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

// The process's processor time: on a shared machine the wall clock also counts the
// time other programs had the cores.
double cpuSeconds()
{
    // CLOCK_PROCESS_CPUTIME_ID counts the time of all the process's threads, not only the calling
    // one.
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The page model's drawing operations as plain data, taken out before timing.
struct BareText
{
    QString text;
    QPointF at;
    int font;
};
// For a line, r's top left and bottom right are its two end points; for a rectangle, r is its
// position and size.
struct BareShape
{
    bool line;
    QRectF r;
};
struct BarePage
{
    std::vector<BareText> texts;
    std::vector<BareShape> shapes;
};

// One QFont and ascent is appended per text style, so a style number indexes both vectors; the
// caller passes them empty. The text y is moved down by the ascent because QPainter draws text
// from its baseline.
std::vector<BarePage> extract(const PageModel &model, std::vector<QFont> &fonts, std::vector<double> &ascents)
{
    for (const Font &f : model.textStyles()) {
        fonts.push_back(TextMetrics::qfont(f));
        ascents.push_back(QFontMetricsF(fonts.back()).ascent());
    }
    const double k = TextMetrics::kUnitsPerMm;
    std::vector<BarePage> pages(std::size_t(model.pageCount()));
    for (int p = 0; p < model.pageCount(); ++p) {
        const Page &page = model.page(p);
        for (const Primitive &prim : page.primitives()) {
            if (prim.kind() == PrimitiveKind::Text)
                pages[std::size_t(p)].texts.push_back(
                    {page.text(prim), QPointF(prim.x * k, prim.y * k + ascents[prim.style]), prim.style});
            else if (prim.kind() == PrimitiveKind::Line)
                pages[std::size_t(p)].shapes.push_back({true, QRectF(QPointF(prim.x * k, prim.y * k), QPointF(prim.w * k, prim.h * k))});
            else if (prim.kind() == PrimitiveKind::Rect)
                pages[std::size_t(p)].shapes.push_back({false, QRectF(prim.x * k, prim.y * k, prim.w * k, prim.h * k)});
        }
    }
    return pages;
}

// What any program printing these runs would do: one writer, one painter, draw them.
double bareLoop(const std::vector<BarePage> &pages, const std::vector<QFont> &fonts, const QString &file)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(file);
    // The same page size as the report, with no margins, so positions need no offset.
    writer.setPageSize(QPageSize(QSizeF(210.079, 296.863), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    // Scaling by the device resolution over engine units per inch lets the extracted coordinates
    // be drawn as they are.
    const double scale = writer.resolution() / TextMetrics::kUnitsPerInch;
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 0.75 * 100));
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The writer starts with one page, so a new page is only opened before the second and
        // later ones.
        if (p > 0)
            writer.newPage();
        for (const BareShape &s : pages[p].shapes)
            s.line ? painter.drawLine(s.r.topLeft(), s.r.bottomRight()) : painter.drawRect(s.r);
        // The font is set only when the style changes; -1 makes the first text set it.
        int font = -1;
        for (const BareText &text : pages[p].texts) {
            if (text.font != font) {
                font = text.font;
                painter.setFont(fonts[std::size_t(font)]);
            }
            painter.drawText(text.at, text.text);
        }
    }
    // end finishes the file before the timer is read, so writing the PDF is inside the time.
    painter.end();
    return seconds(t);
}

// Times are in wall seconds unless marked Cpu; the byte counts are the sizes of the two PDFs, the
// page model's own estimate and heap growth across layout.
struct Figures
{
    int rows = 0;
    int pages = 0;
    double layout = 0;
    double pdf = 0;
    double layoutCpu = 0;
    double pdfCpu = 0;
    double bare = 0;
    double firstPage = 0;
    double printer = 0;
    qint64 pdfBytes = 0;
    qint64 bareBytes = 0;
    std::size_t modelBytes = 0;
    std::size_t mallocBytes = 0;
};

Figures measure(int rowCount, const QTemporaryDir &dir, bool withPrinter)
{
    Figures f;
    f.rows = rowCount;
    MemoryDataSource rows;
    bench::fillRows(rows, rowCount);
    Report report = bench::listReport(rows);

    {
        QElapsedTimer t;
        t.start();
        // The time to the first page: one step after start, then the generator is cancelled, apart
        // from the full run below.
        Generator g(report);
        g.start();
        g.step();
        f.firstPage = seconds(t);
        g.cancel();
    }

    // The growth in heap bytes in use is measured across layout while the model is still alive, so
    // its pages are counted.
    const std::size_t before = mallinfo2().uordblks;
    QElapsedTimer t;
    t.start();
    double cpu = cpuSeconds();
    std::shared_ptr<PageModel> model;
    {
        // The generator lives in its own scope, so its teardown falls inside the layout time while
        // the model survives through the shared pointer.
        Generator g(report);
        model = g.run();
    }
    f.layout = seconds(t);
    f.layoutCpu = cpuSeconds() - cpu;
    f.mallocBytes = mallinfo2().uordblks - before;
    f.pages = model->pageCount();
    f.modelBytes = model->pagesMemoryUsage();

    const QString pdf = dir.filePath(QStringLiteral("engine-%1.pdf").arg(rowCount));
    t.start();
    cpu = cpuSeconds();
    PdfDevice::write(*model, pdf);
    f.pdf = seconds(t);
    f.pdfCpu = cpuSeconds() - cpu;
    f.pdfBytes = QFileInfo(pdf).size();

    std::vector<QFont> fonts;
    std::vector<double> ascents;
    // Extraction is not timed; only drawing and writing are compared.
    const auto pages = extract(*model, fonts, ascents);
    const QString bare = dir.filePath(QStringLiteral("bare-%1.pdf").arg(rowCount));
    f.bare = bareLoop(pages, fonts, bare);
    f.bareBytes = QFileInfo(bare).size();

    // Printing runs only when asked for, so the large run gives no printer figure; only print is
    // timed.
    if (withPrinter) {
        QPrinter printer(QPrinter::HighResolution);
        PrinterDevice::prepare(*model, printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printer-%1.pdf").arg(rowCount)));
        t.start();
        PrinterDevice::print(*model, printer);
        f.printer = seconds(t);
    }
    return f;
}

// From asking the preview to open until its first page has been painted.
struct PreviewFigures
{
    double firstPage = 0;
    int pagesAtFirstPaint = 0;
};

// Returns the time from show to a painted first page and the page count at that moment.
PreviewFigures previewFirstPage(int rowCount)
{
    MemoryDataSource rows;
    bench::fillRows(rows, rowCount);
    Report report = bench::listReport(rows);
    PreviewFigures f;
    TF_Preview preview;
    preview.resize(1280, 900);
    preview.attach(report);
    QElapsedTimer t;
    t.start();
    preview.show();
    // Waits up to 10 seconds; on a timeout the time is about 10 seconds and the page count is 0.
    while (preview.ppViewer1->pageCount() == 0 && t.elapsed() < 10000)
        QCoreApplication::processEvents();
    preview.ppViewer1->viewport()->repaint();
    f.firstPage = seconds(t);
    f.pagesAtFirstPaint = preview.ppViewer1->pageCount();
    preview.close();
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen only when no platform was chosen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The result is discarded; this run only loads fonts and caches.
    measure(500, dir, false); // warm the font caches

    // The machine is shared: the small run is short, so take the better of two.
    Figures small = measure(10000, dir, true);
    const Figures again = measure(10000, dir, true);
    // The better run is the one whose layout plus PDF time is lower.
    if (again.layout + again.pdf < small.layout + small.pdf)
        small = again;
    const Figures large = measure(100000, dir, false);

    // Every figure, counts included, is printed as a double with four significant digits.
    auto out = [](const char *key, double v) { std::printf("%s=%.4g\n", key, v); };
    out("small_rows", small.rows);
    out("small_pages", small.pages);
    out("small_layout_seconds", small.layout);
    out("small_pdf_seconds", small.pdf);
    out("small_bare_pdf_seconds", small.bare);
    out("small_pdf_ratio_vs_bare", (small.layout + small.pdf) / small.bare);
    out("large_rows", large.rows);
    out("large_pages", large.pages);
    out("large_layout_seconds", large.layout);
    out("large_pdf_seconds", large.pdf);
    out("large_bare_pdf_seconds", large.bare);
    out("pdf_ratio_vs_bare", (large.layout + large.pdf) / large.bare);
    const double perRowSmall = (small.layout + small.pdf) / small.rows;
    const double perRowLarge = (large.layout + large.pdf) / large.rows;
    out("time_per_row_small_us", perRowSmall * 1e6);
    out("time_per_row_large_us", perRowLarge * 1e6);
    // 1 means constant time per row; 20 µs per row small and 22 µs large gives 1.1.
    out("linearity_ratio", perRowLarge / perRowSmall);
    out("layout_pages_per_second", large.pages / large.layout);
    out("pdf_writer_pages_per_second", large.pages / large.pdf);
    out("bare_qpdfwriter_pages_per_second", large.pages / large.bare);
    out("small_pages_per_second", small.pages / (small.layout + small.pdf));
    out("pages_per_second", large.pages / (large.layout + large.pdf));
    out("pages_per_cpu_second", large.pages / (large.layoutCpu + large.pdfCpu));
    out("layout_pages_per_cpu_second", large.pages / large.layoutCpu);
    out("pdf_writer_pages_per_cpu_second", large.pages / large.pdfCpu);
    out("pdf_bytes_per_page", double(large.pdfBytes) / large.pages);
    out("bare_qpdfwriter_bytes_per_page", double(large.bareBytes) / large.pages);
    // Uses the small run, the only one that printed.
    out("printer_pages_per_second", small.pages / small.printer);
    out("model_bytes_per_page", double(large.modelBytes) / large.pages);
    out("malloc_bytes_per_page", double(large.mallocBytes) / large.pages);
    out("first_page_seconds_small", small.firstPage);
    out("generator_first_page_seconds", large.firstPage);
    // The preview is measured last, over 100,000 rows.
    const PreviewFigures preview = previewFirstPage(100000);
    out("first_page_seconds", preview.firstPage);
    out("preview_pages_at_first_paint", preview.pagesAtFirstPaint);
    return 0;
}
