#pragma once

#include <QString>

namespace reportengine {

class PageModel;

// Writes a page model to a PDF file: vector text with the subsets of the fonts used
// embedded, the paper size of the report, the job name as the document title.
// Pages are 1-based; toPage 0 means the last. Throws ReportError when the file cannot
// be written.
class PdfDevice
{
public:
    static void write(const PageModel &model, const QString &fileName, int fromPage = 1, int toPage = 0);
};

} // namespace reportengine
