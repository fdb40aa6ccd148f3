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
    enum class Widths { Fit, Grow } widths = Widths::Fit;
    int sampleRows = 1000; // rows measured for the widths
};

// Writes the query's rows, from its first, into a new one-sheet workbook at fileName:
// a bold, frozen header row of field names with an autofilter, then one row per record
// typed by the field's type (numbers, dates "dd/mm/yyyy", date-times "dd/mm/yyyy
// hh:mm:ss", booleans; text stays text); a null is an empty cell. The file appears only
// when complete: it is written beside the target and renamed over it. Returns the number
// of data rows. Throws std::runtime_error (the target untouched) or
// std::invalid_argument for a column count beyond the query's fields.
long long exportQueryToXlsx(XlsxWriter &writer, db::Query &query, const QString &fileName,
                            const XlsxExportOptions &options = {});

} // namespace framework
