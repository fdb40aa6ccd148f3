/*
 * Offers the two ways out of the preview: printing through the print dialog, and saving as PDF
 * through a file dialog that opens on Report.pdf in the documents folder. print falls back to
 * saveAsPdf when no printer exists and the user agrees. Both return false on cancel, so callers
 * can tell a finished job from an abandoned one.
 */
#include "framework/preview/PreviewPrint.h"

#include "reportengine/PageModel.h"
#include "reportengine/PdfDevice.h"
#include "reportengine/PrinterDevice.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

using reportengine::PdfDevice;
using reportengine::PrinterDevice;

QString PreviewPrint::documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without it the file dialog would open in whatever folder the host runs in.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QDir::homePath();
    return folder;
}

QString PreviewPrint::defaultPdfPath() { return QDir(documentsFolder()).filePath(QStringLiteral("Report.pdf")); }

bool PreviewPrint::saveAsPdf(QWidget *parent, const reportengine::PageModel &model)
{
    const QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Gravar em PDF"), defaultPdfPath(),
                                                      QStringLiteral("Arquivo PDF (*.pdf)"));
    if (file.isEmpty())
        return false;
    PdfDevice::write(model, file);
    return true;
}

bool PreviewPrint::print(QWidget *parent, const reportengine::PageModel &model)
{
    if (!PrinterDevice::hasPrinters()) {
        // Yes is the default button, so pressing Enter goes straight on to the PDF file dialog.
        const auto answer = QMessageBox::question(
            parent, QStringLiteral("Imprimir"),
            PrinterDevice::noPrinterMessage() + QStringLiteral("\n\nDeseja gravar o relatório em arquivo PDF?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return false;
        return saveAsPdf(parent, model);
    }
    QPrinter printer(QPrinter::HighResolution);
    // Prepare runs before the dialog, so whatever it sets on the printer is where the dialog
    // starts and what the user may change.
    PrinterDevice::prepare(model, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
                      | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // The floor of 1 keeps the range valid for a report with no pages.
    dialog.setMinMax(1, std::max(1, model.pageCount()));
    dialog.setFromTo(1, std::max(1, model.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrinterDevice::print(model, printer);
    return true;
}
