/*
 * Wraps libxlsxwriter's C API so that a workbook is opened, given a sheet, filled cell by cell and
 * closed, with each library error code turned into an XlsxWriter::Error. open() creates the
 * workbook in constant-memory mode along with its three formats. addSheet() sets the current
 * worksheet, which every write and layout call reaches through sheet(). check() frees the workbook
 * before it throws, so after a failed write the writer is closed. close() clears both pointers
 * before handing the workbook to workbook_close, so neither discard() nor the destructor can free
 * it a second time.
 */
#include "framework/export/XlsxWriter.h"

#include <QDateTime>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace framework {

namespace {

// Builds the error text as "what: detail"; for example, failure("cannot add the worksheet",
// "Sales") gives "cannot add the worksheet: Sales".
XlsxWriter::Error failure(const char *what, const QString &detail)
{
    return XlsxWriter::Error(std::string(what) + ": " + detail.toStdString());
}

} // namespace

XlsxWriter::XlsxWriter() = default;

// A workbook still open here is freed without its file being written.
XlsxWriter::~XlsxWriter() { discard(); }

void XlsxWriter::open(const QString &fileName)
{
    // Reopening drops any workbook in progress without writing it, so m_book is never overwritten
    // while it still owns one.
    discard();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // The file name reaches the C library as local 8-bit bytes, while sheet names and cell text
    // are passed as UTF-8.
    const QByteArray name = fileName.toLocal8Bit();
    // Cleared so that a nonzero errno after a null result comes from this call and not from an
    // earlier one.
    errno = 0;
    m_book = workbook_new_opt(name.constData(), &options);
    if (!m_book)
        throw Error(errno ? std::strerror(errno) : "cannot start the workbook");
    // Recorded only once the workbook exists, so a failed open keeps the previous name.
    m_fileName = fileName;
    // The formats are made again for each workbook because the old pointers died with the previous
    // workbook.
    m_header = workbook_add_format(m_book);
    format_set_bold(m_header);
    m_date = workbook_add_format(m_book);
    format_set_num_format(m_date, "dd/mm/yyyy");
    m_dateTime = workbook_add_format(m_book);
    format_set_num_format(m_dateTime, "dd/mm/yyyy hh:mm:ss");
}

void XlsxWriter::addSheet(const QString &name)
{
    // Calling this with no workbook open is a caller error, so it throws std::logic_error rather
    // than Error.
    if (!m_book)
        throw std::logic_error("no workbook open");
    const QByteArray utf8 = name.toUtf8();
    // An empty name skips validation and passes null, which makes the library choose its default
    // sheet name.
    if (!name.isEmpty()) {
        const lxw_error error = workbook_validate_sheet_name(m_book, utf8.constData());
        if (error != LXW_NO_ERROR)
            throw failure("invalid worksheet name", name);
    }
    // Later writes go to this newest sheet; any earlier sheet can no longer be reached through the
    // writer.
    m_sheet = workbook_add_worksheet(m_book, name.isEmpty() ? nullptr : utf8.constData());
    if (!m_sheet)
        throw failure("cannot add the worksheet", name);
}

// Gives the current sheet or throws with the calling operation's label, such as "text: no
// worksheet".
lxw_worksheet *XlsxWriter::sheet(const char *what) const
{
    if (!m_sheet)
        throw std::logic_error(std::string(what) + ": no worksheet");
    return m_sheet;
}

void XlsxWriter::check(int error, const char *what)
{
    if (error == LXW_NO_ERROR)
        return;
    // The message is built before discard() because discard() runs first and the throw follows it.
    const std::string message = std::string(what) + ": " + lxw_strerror(lxw_error(error));
    discard();
    throw Error(message);
}

namespace {
// Maps a Style to one of the workbook's formats; Plain maps to null, so the library's default
// format is used.
lxw_format *pick(XlsxWriter::Style style, lxw_format *header, lxw_format *date, lxw_format *dateTime)
{
    switch (style) {
    case XlsxWriter::Style::Header: return header;
    case XlsxWriter::Style::Date: return date;
    case XlsxWriter::Style::DateTime: return dateTime;
    case XlsxWriter::Style::Plain: break;
    }
    return nullptr;
}
} // namespace

void XlsxWriter::writeText(std::uint32_t row, std::uint16_t col, const QString &text, Style style)
{
    const QByteArray utf8 = text.toUtf8();
    check(worksheet_write_string(sheet("text"), row, col, utf8.constData(),
                                 pick(style, m_header, m_date, m_dateTime)),
          "cannot write a text cell");
}

// Passes the bytes through unconverted and always in the default format.
void XlsxWriter::writeText(std::uint32_t row, std::uint16_t col, const char *utf8)
{
    check(worksheet_write_string(sheet("text"), row, col, utf8, nullptr), "cannot write a text cell");
}

void XlsxWriter::writeDateTime(std::uint32_t row, std::uint16_t col, int year, int month, int day, int hour,
                               int minute, double second, Style style)
{
    lxw_datetime value{year, month, day, hour, minute, second};
    // Any style other than Date, Header included, gets the date-time format.
    check(worksheet_write_datetime(sheet("date-time"), row, col, &value, style == Style::Date ? m_date : m_dateTime),
          "cannot write a date-time cell");
}

void XlsxWriter::writeNumber(std::uint32_t row, std::uint16_t col, double value, Style style)
{
    check(worksheet_write_number(sheet("number"), row, col, value, pick(style, m_header, m_date, m_dateTime)),
          "cannot write a number cell");
}

void XlsxWriter::writeBoolean(std::uint32_t row, std::uint16_t col, bool value)
{
    check(worksheet_write_boolean(sheet("boolean"), row, col, value ? 1 : 0, nullptr),
          "cannot write a boolean cell");
}

void XlsxWriter::writeDate(std::uint32_t row, std::uint16_t col, const QDate &date)
{
    // A date is written with a zero time of day under the "dd/mm/yyyy" format.
    lxw_datetime value{date.year(), date.month(), date.day(), 0, 0, 0.0};
    check(worksheet_write_datetime(sheet("date"), row, col, &value, m_date), "cannot write a date cell");
}

void XlsxWriter::writeDateTime(std::uint32_t row, std::uint16_t col, const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Milliseconds become a fraction of a second, so 12:30:05.250 gives a second value of 5.25.
    lxw_datetime value{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
    check(worksheet_write_datetime(sheet("date-time"), row, col, &value, m_dateTime),
          "cannot write a date-time cell");
}

void XlsxWriter::setColumnWidth(std::uint16_t col, double width)
{
    // Setting first and last column to the same value sizes exactly one column; a null format
    // leaves the cells' own formats in place.
    check(worksheet_set_column(sheet("width"), col, col, width, nullptr), "cannot set a column width");
}

// worksheet_freeze_panes returns no status, so there is nothing for check() to test.
void XlsxWriter::freezeRows(std::uint32_t rows) { worksheet_freeze_panes(sheet("freeze"), rows, 0); }

void XlsxWriter::setAutofilter(std::uint32_t firstRow, std::uint16_t firstCol, std::uint32_t lastRow,
                               std::uint16_t lastCol)
{
    check(worksheet_autofilter(sheet("autofilter"), firstRow, firstCol, lastRow, lastCol),
          "cannot set the autofilter");
}

void XlsxWriter::close()
{
    if (!m_book)
        throw std::logic_error("no workbook open");
    // The pointers are cleared before closing so that the writer counts as closed even when
    // close() throws.
    lxw_workbook *book = m_book;
    m_book = nullptr;
    m_sheet = nullptr;
    errno = 0;
    const lxw_error error = workbook_close(book); // frees the workbook whatever the outcome
    // The system's reason (a full disk, say) says more than the library's "zip error".
    if (error != LXW_NO_ERROR)
        throw Error(errno ? std::strerror(errno) : lxw_strerror(error));
}

void XlsxWriter::discard()
{
    // Frees without writing; with no workbook open it only clears the pointers. open(), check()
    // and the destructor all rely on it.
    if (m_book)
        lxw_workbook_free(m_book);
    m_book = nullptr;
    m_sheet = nullptr;
}

} // namespace framework
