#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class QDate;
class QDateTime;

namespace framework {

// One .xlsx workbook at a time, written by libxlsxwriter. open() starts a workbook that
// close() writes to its file; a workbook still open when the writer is reopened or
// destroyed is discarded without writing anything. Rows stream to a temporary file
// (constant memory), so cells must be written row by row, top to bottom.
// Every failure throws XlsxWriter::Error, whose text is the cause; the writer is then
// closed.
class XlsxWriter
{
public:
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Style { Plain, Header, Date, DateTime };

    XlsxWriter();
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    void open(const QString &fileName);
    bool isOpen() const { return m_book != nullptr; }
    QString fileName() const { return m_fileName; }

    // Adds a worksheet (Excel's limits on names apply) and makes it the one written to.
    void addSheet(const QString &name);

    void writeText(std::uint32_t row, std::uint16_t col, const QString &text, Style style = Style::Plain);
    // Zero-terminated UTF-8 of at most the cell's limit, escapes done by the caller.
    void writeText(std::uint32_t row, std::uint16_t col, const char *utf8);
    void writeNumber(std::uint32_t row, std::uint16_t col, double value, Style style = Style::Plain);
    void writeBoolean(std::uint32_t row, std::uint16_t col, bool value);
    void writeDate(std::uint32_t row, std::uint16_t col, const QDate &date);
    void writeDateTime(std::uint32_t row, std::uint16_t col, const QDateTime &dateTime);
    // Calendar parts as they are, for readers that parse dates themselves.
    void writeDateTime(std::uint32_t row, std::uint16_t col, int year, int month, int day, int hour, int minute,
                       double second, Style style);

    void setColumnWidth(std::uint16_t col, double width); // Excel character units
    void freezeRows(std::uint32_t rows);
    void setAutofilter(std::uint32_t firstRow, std::uint16_t firstCol, std::uint32_t lastRow,
                       std::uint16_t lastCol);

    // Writes the file and frees the workbook.
    void close();
    void discard();

private:
    void check(int error, const char *what);
    lxw_worksheet *sheet(const char *what) const;

    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_header = nullptr; // formats belong to the workbook
    lxw_format *m_date = nullptr;
    lxw_format *m_dateTime = nullptr;
    QString m_fileName;
};

} // namespace framework
