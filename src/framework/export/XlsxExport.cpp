#include "framework/export/XlsxExport.h"

#include "common/Decimal.h"
#include "db/Query.h"
#include "framework/export/ExportFile.h"
#include "framework/export/XlsxWriter.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace framework {

namespace {

constexpr double kDefaultWidth = 8.43; // Excel's standard column width
constexpr double kMaxWidth = 255;      // Excel refuses wider columns
constexpr std::uint32_t kMaxRows = 1048576;
// Integers beyond this lose digits as a double; they are written as text instead.
constexpr long long kExactDoubleLimit = 1LL << 53;

using Style = XlsxWriter::Style;

// The length of a value as the user reads it, for the column widths.
int displayLength(db::FieldType type, const QVariant &value)
{
    switch (type) {
    case db::FieldType::Date: return 10;
    case db::FieldType::DateTime: return 19;
    case db::FieldType::Boolean: return 5;
    case db::FieldType::Decimal: return int(value.value<common::Decimal>().toString().size());
    case db::FieldType::Integer: return int(QString::number(value.toLongLong()).size());
    case db::FieldType::Float: return int(QString::number(value.toDouble(), 'g', 15).size());
    case db::FieldType::Text: return int(value.toString().size());
    case db::FieldType::Binary: return 2 + 2 * int(value.toByteArray().size());
    }
    return 0;
}

void writeCell(XlsxWriter &writer, std::uint32_t row, std::uint16_t col, db::FieldType type,
               const QVariant &value)
{
    switch (type) {
    case db::FieldType::Integer: {
        const long long v = value.toLongLong();
        if (v > -kExactDoubleLimit && v < kExactDoubleLimit)
            writer.writeNumber(row, col, double(v));
        else
            writer.writeText(row, col, QString::number(v));
        return;
    }
    case db::FieldType::Decimal:
        // Decimal::toDouble reads its own digits, never through the process locale.
        writer.writeNumber(row, col, value.value<common::Decimal>().toDouble());
        return;
    case db::FieldType::Float: {
        const double v = value.toDouble();
        if (std::isfinite(v))
            writer.writeNumber(row, col, v);
        else // a workbook has no NaN or infinity
            writer.writeText(row, col, QString::number(v));
        return;
    }
    case db::FieldType::Date: writer.writeDate(row, col, value.toDate()); return;
    case db::FieldType::DateTime: writer.writeDateTime(row, col, value.toDateTime()); return;
    case db::FieldType::Boolean: writer.writeBoolean(row, col, value.toBool()); return;
    case db::FieldType::Binary:
        writer.writeText(row, col, QStringLiteral("\\x") + QString::fromLatin1(value.toByteArray().toHex()));
        return;
    case db::FieldType::Text: writer.writeText(row, col, value.toString()); return;
    }
}

class Widths
{
public:
    Widths(XlsxExportOptions::Widths rule, int columns) : m_rule(rule), m_width(std::size_t(columns), kDefaultWidth)
    {
    }

    void header(int col, int length)
    {
        if (m_rule == XlsxExportOptions::Widths::Grow) {
            if (m_width[col] < length)
                m_width[col] = length + 3;
        } else {
            m_width[col] = std::max(m_width[col], length + 3.0); // bold
        }
    }
    void value(int col, int length)
    {
        if (m_rule == XlsxExportOptions::Widths::Grow) {
            if (m_width[col] < length)
                m_width[col] = length + 10;
        } else {
            m_width[col] = std::max(m_width[col], length + 2.0);
        }
    }
    void apply(XlsxWriter &writer) const
    {
        for (std::size_t c = 0; c < m_width.size(); ++c)
            writer.setColumnWidth(std::uint16_t(c), std::min(m_width[c], kMaxWidth));
    }

private:
    XlsxExportOptions::Widths m_rule;
    std::vector<double> m_width;
};

} // namespace

long long exportQueryToXlsx(XlsxWriter &writer, db::Query &query, const QString &fileName,
                            const XlsxExportOptions &options)
{
    const int fields = query.fieldCount();
    if (options.columnCount < 0 || options.columnCount > fields)
        throw std::invalid_argument("column count " + std::to_string(options.columnCount) +
                                    " beyond the query's " + std::to_string(fields) + " fields");
    const int columns = options.columnCount == 0 ? fields : options.columnCount;
    if (columns > 16384)
        throw std::invalid_argument("more columns than a worksheet holds");

    ExportFile file(fileName);
    writer.open(file.tempPath());
    std::uint32_t row = 0;
    try {
        writer.addSheet(options.sheetName);

        std::vector<db::FieldType> types(static_cast<std::size_t>(columns));
        Widths widths(options.widths, columns);
        for (int c = 0; c < columns; ++c) {
            types[c] = query.fieldType(c);
            const QString name = query.fieldName(c);
            writer.writeText(0, std::uint16_t(c), name, Style::Header);
            widths.header(c, int(name.size()));
        }

        for (bool more = query.first() && !query.eof(); more; more = query.next()) {
            if (++row >= kMaxRows)
                throw std::runtime_error("more rows than a worksheet holds");
            const bool sampled = row <= std::uint32_t(options.sampleRows);
            for (int c = 0; c < columns; ++c) {
                if (query.isNull(c))
                    continue; // an empty cell, not a zero or the date-time 0
                const QVariant value = query.value(c);
                writeCell(writer, row, std::uint16_t(c), types[c], value);
                if (sampled)
                    widths.value(c, displayLength(types[c], value));
            }
        }

        widths.apply(writer);
        writer.freezeRows(1);
        if (columns > 0)
            writer.setAutofilter(0, 0, row, std::uint16_t(columns - 1));
        writer.close();
    } catch (...) {
        writer.discard();
        throw;
    }
    file.commit();
    return row;
}

} // namespace framework
