#pragma once

class QIODevice;

namespace reportengine {

class PageModel;

// Writes pages of a page model as a PDF document straight from its display lists: text
// through embedded TrueType subsets (CID fonts with widths and ToUnicode, so text
// extracts), lines, rectangles, fills, underlines and Flate-compressed images, the
// paper of the report and the job name as the title. Pages are 0-based and inclusive;
// an empty range writes one blank page. Returns false when `out` refused bytes; the
// device stays open and belongs to the caller.
class PdfWriter
{
public:
    static bool write(const PageModel &model, QIODevice &out, int firstPage, int lastPage);
};

} // namespace reportengine
