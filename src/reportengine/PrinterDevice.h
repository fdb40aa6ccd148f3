#pragma once

#include <QString>

class QPrinter;

namespace reportengine {

class PageModel;

// Prints a page model on a QPrinter the caller has set up (usually through a print
// dialog: printer, copies, page range). The paper size comes from the report; the page
// range from the printer when it asks for one. Throws ReportError with a message a
// user understands when there is no printer to print on or printing fails.
class PrinterDevice
{
public:
    static void print(const PageModel &model, QPrinter &printer);
    static void print(const PageModel &model, QPrinter &printer, int fromPage, int toPage);

    // Whether the system knows any printer at all.
    static bool hasPrinters();
    static QString noPrinterMessage();
    // Sets the report's paper and job name on a printer, before a dialog shows it.
    static void prepare(const PageModel &model, QPrinter &printer);
};

} // namespace reportengine
