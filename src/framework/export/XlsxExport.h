#pragma once

#include <QString>

namespace db {
class Query;
}

namespace framework {

class XlsxWriter;

// How a query becomes a worksheet.
struct XlsxExportOptions
{
    QString sheetName;   // empty: the writer's default name
    int columnCount = 0; // the first fields only; 0 = every field
    // Grow: a column starts at Excel's default width and widens to a header that does
    // not fit (+3) or a value that does not fit (+10). Fit: the widest header or value + 2.
    // Measured over every row.
    enum class Widths { Fit, Grow } widths = Widths::Fit;
};

// What an export wrote.
struct XlsxExportResult
{
    long long rows = 0;
    long long cutCells = 0;  // texts longer than a cell holds, cut to their first characters
    QString firstCutCell;    // reference of the first of them ("B1501"), empty when none
};

// The most characters a cell holds.
constexpr int kXlsxCellTextLimit = 32767;

// Writes the query's rows, from its first, into a new one-sheet workbook at fileName:
// a bold, frozen header row of field names with an autofilter, then one row per record
// typed by the field's type (numbers, dates "dd/mm/yyyy", date-times "dd/mm/yyyy
// hh:mm:ss", booleans; text stays text); a null is an empty cell. No value is bent to
// fit: a decimal a cell cannot hold to the digit, NaN, infinities and dates outside the
// spreadsheet's calendar (before 1900-03-01, after 9999-12-31) are written as text; a
// text longer than a cell holds keeps its first kXlsxCellTextLimit characters and is
// counted in the result. The file appears only when complete (common::SaveFile).
// Throws std::runtime_error (the target untouched; common::SaveFileError names the
// target and the cause) or std::invalid_argument for a column count beyond the query's
// fields.
XlsxExportResult exportQueryToXlsx(XlsxWriter &writer, db::Query &query, const QString &fileName,
                            const XlsxExportOptions &options = {});

} // namespace framework
