#pragma once

#include <QString>

class QWidget;

namespace reportengine {
class PageModel;
}

// Prints a generated report the way the library's windows do: the print dialog with the
// page range on offer, then the printer. Where the computer has no printer it says so and
// offers to save the report as a PDF file instead ("Report.pdf" in the user's documents
// folder by default). Printing failures are thrown as reportengine::ReportError.
class PreviewPrint
{
public:
    // True when the report went to a printer or a file.
    static bool print(QWidget *parent, const reportengine::PageModel &model);
    // Asks for a file name and writes the report there as PDF; false when cancelled.
    static bool saveAsPdf(QWidget *parent, const reportengine::PageModel &model);
    // The user's documents folder, made when it does not exist yet (the home folder
    // when it cannot be).
    static QString documentsFolder();
    static QString defaultPdfPath();
};
