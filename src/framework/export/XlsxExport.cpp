/*
 * Writes a query to a single worksheet: a header row of field names, then one row per record, with
 * each cell typed by its field's type. Every non-null value goes first to RowWriter::raw, which
 * writes common values straight from the server's text; when raw declines, RowWriter::cell writes
 * it from the QVariant. Both paths report lengths to Widths, which sets the column widths at the
 * end. Cut texts are counted in the result. The file is written under SaveFile's temporary path
 * and committed only after the writer closes; on any failure the writer is discarded and the error
 * rethrown.
 */
#include "framework/export/XlsxExport.h"

#include "common/Decimal.h"
#include "common/SaveFile.h"
#include "db/Query.h"
#include "framework/export/XlsxWriter.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace framework {

namespace {

constexpr double kDefaultWidth = 8.43; // Excel's standard column width
constexpr double kMaxWidth = 255;      // Excel refuses wider columns
// The worksheet's row limit, counting the header row.
constexpr std::uint32_t kMaxRows = 1048576;
// Integers beyond this lose digits as a double; they are written as text instead.
constexpr long long kExactDoubleLimit = 1LL << 53;
// Digits a cell keeps of a number.
constexpr int kCellDigits = 15;
// The 1900 date system: serials before this day count a 29 February 1900 that never
// was, and there is no year 10000.
// Functions, not namespace-scope objects: no unit initialises one by code.
QDate firstCellDate() { return QDate(1900, 3, 1); }
QDate lastCellDate() { return QDate(9999, 12, 31); }

using Style = XlsxWriter::Style;

// Bijective base 26: 0 gives A, 25 gives Z, 26 gives AA. Trace for 27: n=28 adds B, then n=1 adds
// A, giving "AB".
QString columnLetters(int column) // 0-based
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

bool isHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// A text that reads like the format's character escape "_xHHHH_" gets its underscore
// escaped, so that spreadsheet programs show it as written.
QString escapeLookalikes(const QString &text)
{
    // Without "_x" nothing can match, so the text is returned unchanged.
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size() + 12);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Needs seven characters: "_x", four hex digits and "_". Only the underscore is replaced,
        // so "_x0041_" becomes "_x005F_x0041_", six units longer.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && isHex(text[i + 2]) &&
            isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5]) && text[i + 6] == u'_')
            out += QLatin1String("_x005F_"); // the underscore, escaped
        else
            out += text[i];
    }
    return out;
}

// Code points, as the writer counts the cell's limit.
qsizetype codePoints(const QString &text)
{
    // Each surrogate pair is counted once by subtracting its low half. For example, a letter
    // followed by an emoji has size 3 and 2 code points.
    qsizetype n = text.size();
    for (const QChar c : text)
        if (c.isLowSurrogate())
            --n;
    return n;
}

QString cutTo(const QString &text, qsizetype length)
{
    // Keeps surrogate pairs whole: if the cut would end on a high surrogate, that unit is dropped
    // too, so the result can be one unit shorter than asked.
    if (length > 0 && length < text.size() && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

QString floatText(double v)
{
    // Only called for values that are not finite, so any value that is not NaN is an infinity, and
    // its sign picks the text.
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

// The digits of a decimal and whether a cell holds it exactly as a number.
struct DecimalCell
{
    std::string text;
    bool exact = false;
};

// Counts digits from the first non-zero one, skipping the sign, the point and other characters;
// trailing zeros are not counted. Example: "0.001230" has 4 significant digits, 1 of them a
// trailing zero, so 3 ≤ 15 and it fits.
bool digitsFitACell(QByteArrayView digits)
{
    int significant = 0, trailingZeros = 0;
    bool leading = true;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++significant;
        trailingZeros = c == '0' ? trailingZeros + 1 : 0;
    }
    return significant - trailingZeros <= kCellDigits;
}

DecimalCell decimalCell(const common::Decimal &value)
{
    DecimalCell cell{value.toStdString()};
    cell.exact = digitsFitACell(QByteArrayView(cell.text.data(), qsizetype(cell.text.size())));
    return cell;
}

class Widths
{
public:
    // Every column starts at the standard width.
    Widths(XlsxExportOptions::Widths rule, int columns) : m_rule(rule), m_width(std::size_t(columns), kDefaultWidth)
    {
    }

    // With Grow, the column widens only when its width is below the length, and then to length +
    // 3: a 12-character header on an 8.43 column gives 15. With the other rule the width is the
    // larger of the current width and length + 3.
    void header(int col, qsizetype length)
    {
        if (m_rule == XlsxExportOptions::Widths::Grow) {
            if (m_width[col] < length)
                m_width[col] = double(length) + 3;
        } else {
            m_width[col] = std::max(m_width[col], double(length) + 3); // bold
        }
    }
    // With Grow, the value is compared with the already padded width: a 10-character value sets
    // 20, a later 18-character value leaves 20, and a 21-character value gives 31.
    void value(int col, qsizetype length)
    {
        if (m_rule == XlsxExportOptions::Widths::Grow) {
            if (m_width[col] < length)
                m_width[col] = double(length) + 10;
        } else {
            m_width[col] = std::max(m_width[col], double(length) + 2);
        }
    }
    // Each width is capped at kMaxWidth before it is written.
    void apply(XlsxWriter &writer) const
    {
        for (std::size_t c = 0; c < m_width.size(); ++c)
            writer.setColumnWidth(std::uint16_t(c), std::min(m_width[c], kMaxWidth));
    }

private:
    XlsxExportOptions::Widths m_rule;
    std::vector<double> m_width;
};

// Writes one row's cells, typed by their fields, measuring them for the widths.
class RowWriter
{
public:
    RowWriter(XlsxWriter &writer, Widths &widths, XlsxExportResult &result)
        : m_writer(writer), m_widths(widths), m_result(result)
    {
    }

    void cell(std::uint32_t row, std::uint16_t col, db::FieldType type, const QVariant &value)
    {
        // A string in a non-text field is written as text exactly as received.
        if (value.typeId() == QMetaType::QString && type != db::FieldType::Text) {
            text(row, col, value.toString()); // NaN, infinities: what the database said
            return;
        }
        switch (type) {
        case db::FieldType::Integer: {
            const long long v = value.toLongLong();
            // Values at ±2^53 or beyond become text, keeping every digit.
            if (v > -kExactDoubleLimit && v < kExactDoubleLimit) {
                m_writer.writeNumber(row, col, double(v));
                // The width is the number of characters to_chars writes into m_digits, minus sign
                // included.
                m_widths.value(col, std::to_chars(m_digits, m_digits + sizeof m_digits, v).ptr - m_digits);
            } else {
                text(row, col, QString::number(v));
            }
            return;
        }
        case db::FieldType::Decimal: {
            const DecimalCell d = decimalCell(value.value<common::Decimal>());
            if (d.exact) {
                double v = 0;
                // Parsing the digit text gives the nearest double; digitsFitACell has already
                // confirmed that it keeps every significant digit.
                std::from_chars(d.text.data(), d.text.data() + d.text.size(), v);
                m_writer.writeNumber(row, col, v);
                m_widths.value(col, qsizetype(d.text.size()));
            } else {
                text(row, col, QString::fromStdString(d.text));
            }
            return;
        }
        case db::FieldType::Float: {
            const double v = value.toDouble();
            if (!std::isfinite(v)) { // a workbook has no NaN or infinity
                text(row, col, floatText(v));
                return;
            }
            m_writer.writeNumber(row, col, v);
            // to_chars writes the shortest text that reads back to the same double, so 0.1 counts
            // as 3 characters.
            m_widths.value(col, std::to_chars(m_digits, m_digits + sizeof m_digits, v).ptr - m_digits);
            return;
        }
        case db::FieldType::Date: {
            const QDate d = value.toDate();
            if (d >= firstCellDate() && d <= lastCellDate()) {
                m_writer.writeDate(row, col, d);
                m_widths.value(col, 10);
            } else {
                // Dates outside the range a cell can hold become dd/MM/yyyy text.
                text(row, col, d.toString(QStringLiteral("dd/MM/yyyy")));
            }
            return;
        }
        case db::FieldType::DateTime: {
            const QDateTime dt = value.toDateTime();
            // Only the date part is checked against the range.
            if (dt.date() >= firstCellDate() && dt.date() <= lastCellDate()) {
                m_writer.writeDateTime(row, col, dt);
                m_widths.value(col, 19);
            } else {
                text(row, col, dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
            }
            return;
        }
        case db::FieldType::Boolean:
            m_writer.writeBoolean(row, col, value.toBool());
            m_widths.value(col, 5);
            return;
        case db::FieldType::Binary:
            // Written as "\x" followed by lowercase hex, so the bytes 01 AB become "\x01ab".
            text(row, col, QStringLiteral("\\x") + QString::fromLatin1(value.toByteArray().toHex()));
            return;
        case db::FieldType::Text: text(row, col, value.toString()); return;
        }
    }

    // The common values straight from the server's text, without building a QVariant:
    // ISO dates, plain numbers and texts that need no cut or escape. False leaves the
    // value to cell().
    bool raw(std::uint32_t row, std::uint16_t col, db::FieldType type, QByteArrayView text)
    {
        const char *begin = text.data();
        const char *end = begin + text.size();
        switch (type) {
        case db::FieldType::Text: {
            // Texts over the limit, or texts containing "_x", go to cell(), which cuts and escapes
            // them.
            if (text.size() > kXlsxCellTextLimit || text.contains("_x"))
                return false;
            m_writer.writeText(row, col, begin); // the server's text ends in a zero byte
            qsizetype characters = 0;
            // Counts UTF-8 lead bytes and skips continuation bytes of the form 10xxxxxx, so the
            // two-byte "é" counts as 1.
            for (const char c : text)
                characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            m_widths.value(col, characters);
            return true;
        }
        case db::FieldType::Integer: {
            long long v = 0;
            // The whole text must parse, and the same exclusive 2^53 bounds as in cell() apply.
            if (std::from_chars(begin, end, v).ptr != end || v <= -kExactDoubleLimit || v >= kExactDoubleLimit)
                return false;
            m_writer.writeNumber(row, col, double(v));
            m_widths.value(col, text.size());
            return true;
        }
        case db::FieldType::Decimal: {
            // Allows a leading minus, then requires a digit or a point. Texts such as NaN and
            // -Infinity fail this check and go to cell().
            const qsizetype lead = !text.isEmpty() && text[0] == '-' ? 1 : 0;
            if (text.size() <= lead || !(text[lead] == '.' || (text[lead] >= '0' && text[lead] <= '9')))
                return false; // NaN, infinities
            // A value with too many digits is written as its text unchanged, as the decimal path
            // in cell() does.
            if (!digitsFitACell(text)) {
                m_writer.writeText(row, col, begin);
                m_widths.value(col, text.size());
                return true;
            }
            double v = 0;
            if (std::from_chars(begin, end, v).ptr != end)
                return false;
            m_writer.writeNumber(row, col, v);
            m_widths.value(col, text.size());
            return true;
        }
        case db::FieldType::Float: {
            double v = 0;
            if (std::from_chars(begin, end, v).ptr != end || !std::isfinite(v))
                return false;
            m_writer.writeNumber(row, col, v);
            m_widths.value(col, text.size());
            return true;
        }
        case db::FieldType::Boolean:
            // Any text starting with 't' is true; everything else, empty text included, is false.
            m_writer.writeBoolean(row, col, !text.isEmpty() && text[0] == 't');
            m_widths.value(col, 5);
            return true;
        case db::FieldType::Date:
        case db::FieldType::DateTime: {
            // "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss[.ffffff]" without a zone.
            const bool date = type == db::FieldType::Date;
            // A date must be exactly 10 characters long, a date-time at least 19; both need dashes
            // at offsets 4 and 7.
            if (text.size() < (date ? 10 : 19) || (date && text.size() != 10) || text[4] != '-' || text[7] != '-')
                return false;
            int part[6] = {};
            // The offset and length of the year, month, day, hour, minute and second in the text.
            const int at[6][2] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}, {17, 2}};
            for (int i = 0; i < (date ? 3 : 6); ++i)
                if (std::from_chars(begin + at[i][0], begin + at[i][0] + at[i][1], part[i]).ptr !=
                    begin + at[i][0] + at[i][1])
                    return false;
            // part[5] stays 0 for a plain date.
            double second = part[5];
            if (!date) {
                if (text[10] != ' ' || text[13] != ':' || text[16] != ':')
                    return false;
                if (text.size() > 19) {
                    if (text[19] != '.')
                        return false;
                    double fraction = 0;
                    // from_chars reads the fraction from the point onward, so ":09.25" gives a
                    // second of 9.25.
                    if (std::from_chars(begin + 19, end, fraction).ptr != end)
                        return false;
                    second += fraction;
                }
            }
            const QDate day(part[0], part[1], part[2]);
            // Days outside the range a cell holds are left to cell(), which writes them as text.
            if (!(day >= firstCellDate() && day <= lastCellDate()))
                return false;
            m_writer.writeDateTime(row, col, part[0], part[1], part[2], part[3], part[4], second,
                                   date ? Style::Date : Style::DateTime);
            m_widths.value(col, date ? 10 : 19);
            return true;
        }
        // Binary values always go through cell(), which writes them as hex text.
        case db::FieldType::Binary: return false;
        }
        return false;
    }

private:
    void text(std::uint32_t row, std::uint16_t col, const QString &value)
    {
        // The first cut is to the limit in UTF-16 units.
        QString written = value;
        if (value.size() > kXlsxCellTextLimit)
            written = cutTo(value, kXlsxCellTextLimit);
        QString escaped = escapeLookalikes(written);
        // The cell's limit counts the text as stored, escapes included.
        while (escaped.size() > kXlsxCellTextLimit && codePoints(escaped) > kXlsxCellTextLimit) {
            written = cutTo(written, written.size() - (codePoints(escaped) - kXlsxCellTextLimit));
            escaped = escapeLookalikes(written);
        }
        // Counts every cut cell and records the first one's reference: row 4, column 1 gives "B5".
        if (written.size() < value.size() && m_result.cutCells++ == 0)
            m_result.firstCutCell = columnLetters(col) + QString::number(row + 1);
        m_writer.writeText(row, col, escaped);
        // The width is measured on the unescaped text.
        m_widths.value(col, written.size());
    }

    XlsxWriter &m_writer;
    Widths &m_widths;
    XlsxExportResult &m_result;
    // Holds the text to_chars writes for any long long or shortest-form double.
    char m_digits[32];
};

} // namespace

XlsxExportResult exportQueryToXlsx(XlsxWriter &writer, db::Query &query, const QString &fileName,
                                   const XlsxExportOptions &options)
{
    const int fields = query.fieldCount();
    if (options.columnCount < 0 || options.columnCount > fields)
        throw std::invalid_argument("column count " + std::to_string(options.columnCount) +
                                    " beyond the query's " + std::to_string(fields) + " fields");
    // A columnCount of 0 means every field.
    const int columns = options.columnCount == 0 ? fields : options.columnCount;
    // 16384 is the number of columns a worksheet has.
    if (columns > 16384)
        throw std::invalid_argument("more columns than a worksheet holds");

    common::SaveFile file(fileName);
    XlsxExportResult result;
    std::uint32_t row = 0;
    try {
        writer.open(file.tempPath());
        writer.addSheet(options.sheetName);

        std::vector<db::FieldType> types(static_cast<std::size_t>(columns));
        Widths widths(options.widths, columns);
        for (int c = 0; c < columns; ++c) {
            types[c] = query.fieldType(c);
            const QString name = query.fieldName(c);
            writer.writeText(0, std::uint16_t(c), name, Style::Header);
            widths.header(c, name.size());
        }

        RowWriter cells(writer, widths, result);
        // The header is row 0 and the first record is row 1. For an empty query, first() or eof
        // ends the loop at once and row stays 0.
        for (bool more = query.first() && !query.eof(); more; more = query.next()) {
            // row is incremented before the check, so the last data row accepted has index
            // kMaxRows - 1.
            if (++row >= kMaxRows)
                throw XlsxWriter::Error("more rows than a worksheet holds");
            for (int c = 0; c < columns; ++c) {
                if (query.isNull(c))
                    continue; // an empty cell, not a zero or the date-time 0
                // raw() comes first; when it returns false, the QVariant path in cell() writes the
                // value.
                if (!cells.raw(row, std::uint16_t(c), types[c], query.rawText(c)))
                    cells.cell(row, std::uint16_t(c), types[c], query.value(c));
            }
        }

        widths.apply(writer);
        writer.freezeRows(1);
        // The filter runs from the header through the last row written; with no records it covers
        // the header alone.
        if (columns > 0)
            writer.setAutofilter(0, 0, row, std::uint16_t(columns - 1));
        writer.close();
    } catch (const XlsxWriter::Error &e) {
        writer.discard();
        // Writer errors become SaveFileError naming the target file; any other exception is
        // rethrown unchanged after the discard.
        throw common::SaveFileError(common::SaveFile::failureText(fileName, QString::fromUtf8(e.what())));
    } catch (...) {
        writer.discard();
        throw;
    }
    // Reached only after close succeeded; result.rows counts data rows, not the header.
    file.commit();
    result.rows = row;
    return result;
}

} // namespace framework
