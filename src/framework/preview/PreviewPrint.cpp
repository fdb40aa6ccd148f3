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

QString PreviewPrint::defaultPdfPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Report.pdf"));
}

bool PreviewPrint::print(QWidget *parent, const reportengine::PageModel &model)
{
    if (!PrinterDevice::hasPrinters()) {
        const auto answer = QMessageBox::question(
            parent, QStringLiteral("Imprimir"),
            PrinterDevice::noPrinterMessage() + QStringLiteral("\n\nDeseja gravar o relatório em arquivo PDF?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return false;
        const QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Gravar em PDF"), defaultPdfPath(),
                                                          QStringLiteral("Arquivo PDF (*.pdf)"));
        if (file.isEmpty())
            return false;
        PdfDevice::write(model, file);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    PrinterDevice::prepare(model, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
                      | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, std::max(1, model.pageCount()));
    dialog.setFromTo(1, std::max(1, model.pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrinterDevice::print(model, printer);
    return true;
}
