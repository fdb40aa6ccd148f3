#pragma once

#include <QString>

class QIODevice;

namespace reportengine {

class PageModel;

// Writes a page model to a PDF file: vector text with the subsets of the fonts used
// embedded, the paper size of the report, the job name as the document title.
// Pages are 1-based; toPage 0 means the last. The target is replaced only by a complete
// file (common::SaveFile); throws ReportError naming the file and the cause when it
// cannot be written.
class PdfDevice
{
public:
    // Throws ReportError when the file cannot be written.
    static void write(const PageModel &model, const QString &fileName, int fromPage = 1, int toPage = 0);
    // Into an open device, which stays the caller's; false when it refused bytes.
    static bool write(const PageModel &model, QIODevice &device, int fromPage = 1, int toPage = 0);
};

} // namespace reportengine
