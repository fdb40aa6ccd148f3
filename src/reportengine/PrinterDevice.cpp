/*
 * Connects a page model to a QPrinter. prepare gives the printer the report's paper, orientation,
 * job name and page range before a dialog shows it. The two-argument print reads the range the
 * dialog chose and hands it to the ranged overload. That overload checks that there is a printer
 * or an output file, clamps the 1-based range, and paints each page through PagePainter, scaled to
 * the report's paper in device pixels. Failures surface as ReportError with a message meant for
 * the user.
 */
#include "reportengine/PrinterDevice.h"

#include "reportengine/PageModel.h"
#include "reportengine/PagePainter.h"
#include "reportengine/ReportError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace reportengine {

bool PrinterDevice::hasPrinters() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString PrinterDevice::noPrinterMessage()
{
    return QStringLiteral("Nenhuma impressora está instalada neste computador.\n"
                          "Instale uma impressora ou grave o relatório em arquivo PDF.");
}

void PrinterDevice::prepare(const PageModel &model, QPrinter &printer)
{
    const PageSetup &setup = model.pageSetup();
    printer.setDocName(model.jobName());
    printer.setFullPage(true);
    // FuzzyMatch lets Qt settle on a standard paper size close to the report's millimetres.
    // Orientation follows the sides: 297×210 is landscape and 210×297 portrait.
    const QPageSize size(QSizeF(setup.width, setup.height), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    printer.setPageLayout(QPageLayout(size, setup.width > setup.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The upper bound is at least 1, so a report with no pages still offers the dialog the range
    // 1–1.
    printer.setFromTo(1, std::max(1, model.pageCount()));
}

void PrinterDevice::print(const PageModel &model, QPrinter &printer)
{
    // Only an explicit range with a positive start is used; otherwise (1, 0) asks for the whole
    // report, since a toPage of 0 or less means the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        print(model, printer, printer.fromPage(), printer.toPage());
    else
        print(model, printer, 1, 0);
}

void PrinterDevice::print(const PageModel &model, QPrinter &printer, int fromPage, int toPage)
{
    // Without a print system Qt quietly turns a printer into a PDF writer with no file.
    const bool toFile = !printer.outputFileName().isEmpty();
    if (!toFile && (!hasPrinters() || !printer.isValid()))
        throw ReportError(noPrinterMessage());
    // Returning here also keeps std::clamp below from getting an upper bound (0) under its lower
    // bound (1).
    if (model.pageCount() == 0)
        return;
    const int first = std::clamp(fromPage, 1, model.pageCount());
    // With 5 pages: from 0 to 9 gives 1–5, from 2 to 0 gives 2–5, and from 7 to 3 gives 5–5.
    const int last = toPage <= 0 ? model.pageCount() : std::clamp(toPage, first, model.pageCount());
    const PageSetup &setup = model.pageSetup();
    printer.setDocName(model.jobName());
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(toFile ? QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(printer.outputFileName())
                                 : QStringLiteral("Não foi possível imprimir na impressora \"%1\".").arg(printer.printerName()));
    const PagePainter pages(model);
    // Map the report's paper onto the printer's whole page, whatever paper it reports.
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    // Logical dots per inch over 25.4 gives pixels per millimetre; at 600 dpi that is about 23.62,
    // so 210 mm becomes about 4961 px.
    const double dpmX = printer.logicalDpiX() / 25.4;
    const double dpmY = printer.logicalDpiY() / 25.4;
    const QRectF target(paper.topLeft(), QSizeF(setup.width * dpmX, setup.height * dpmY));
    for (int page = first; page <= last; ++page) {
        // A new page starts only between pages; a false return stops the job with an error.
        if (page > first && !printer.newPage())
            throw ReportError(QStringLiteral("A impressão foi interrompida."));
        pages.paint(painter, page - 1, target);
    }
    painter.end();
}

} // namespace reportengine
