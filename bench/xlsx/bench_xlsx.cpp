// Export of a typed query to .xlsx against a bare libxlsxwriter loop writing the same
// typed cells, run alternately (medians), and the peak memory the export adds. Prints
// key=value lines.
//   bench_xlsx CONNINFO ROWS [REPEATS] [whole|batches]
// whole: the query is read whole before the exports (as report windows open theirs);
// batches: each export reads it forward-only in batches, its rows never all in memory.
#include "db/Database.h"
#include "db/Query.h"
#include "framework/export/XlsxExport.h"
#include "framework/export/XlsxWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <libpq-fe.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <fstream>
#include <string>

namespace {

// Returns the process's peak resident set in KiB from the VmHWM line of /proc/self/status;
// std::stol skips the spaces after the label and stops at " kB". Returns -1 when no such line is
// found. Being a peak, it only grows when new work exceeds every earlier peak.
long vmHwmKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Ten columns over generate_series(1, :n), with obs null on every seventh row; :n is bound to ROWS
// in main.
const char *kSql = "select g as id, lpad(g::text, 10, '0') as codigo, 'Cliente ' || g as nome,"
                   " (g * 1.25)::numeric(14,2) as valor, (g % 1000 * 0.001)::numeric(12,3) as peso,"
                   " g / 7.0::float8 as taxa, date '2026-01-01' + (g % 365)::int as data,"
                   " timestamp '2026-01-01 08:00' + g * interval '1 minute' as momento, (g % 97)::int as qtd,"
                   " case when g % 7 = 0 then null else 'obs ' || g end as obs"
                   " from generate_series(1, :n) g";

// The same cells written straight with libxlsxwriter, values made in place.
void bareLoop(const QString &file, int rows)
{
    // constant_memory makes libxlsxwriter flush each row as the next begins, so rows must be
    // written in ascending order, as the loop below does.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *dateTime = workbook_add_format(book);
    format_set_num_format(dateTime, "dd/mm/yyyy hh:mm:ss");
    const char *names[] = {"id", "codigo", "nome", "valor", "peso", "taxa", "data", "momento", "qtd", "obs"};
    // Row 0 holds the bold header and data goes to rows 1 to rows, so g is also the row index.
    for (int c = 0; c < 10; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), names[c], bold);
    char text[64];
    for (int g = 1; g <= rows; ++g) {
        const lxw_row_t r = lxw_row_t(g);
        worksheet_write_number(sheet, r, 0, g, nullptr);
        std::snprintf(text, sizeof text, "%010d", g);
        worksheet_write_string(sheet, r, 1, text, nullptr);
        std::snprintf(text, sizeof text, "Cliente %d", g);
        worksheet_write_string(sheet, r, 2, text, nullptr);
        worksheet_write_number(sheet, r, 3, g * 1.25, nullptr);
        worksheet_write_number(sheet, r, 4, g % 1000 * 0.001, nullptr);
        worksheet_write_number(sheet, r, 5, g / 7.0, nullptr);
        lxw_datetime d{2026, 1, 1 + g % 28, 0, 0, 0};
        worksheet_write_datetime(sheet, r, 6, &d, date);
        lxw_datetime t{2026, 1, 1 + g % 28, 8 + g % 12, g % 60, 0};
        worksheet_write_datetime(sheet, r, 7, &t, dateTime);
        worksheet_write_number(sheet, r, 8, g % 97, nullptr);
        // No cell when g is a multiple of 7, matching the null obs rows of the query.
        if (g % 7) {
            std::snprintf(text, sizeof text, "obs %d", g);
            worksheet_write_string(sheet, r, 9, text, nullptr);
        }
    }
    worksheet_freeze_panes(sheet, 1, 0);
    // The filter spans the header and every data row over columns 0 to 9.
    worksheet_autofilter(sheet, 0, 0, lxw_row_t(rows), 9);
    // Closing writes the file; a failure throws and ends the run.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw std::runtime_error("bare workbook failed");
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // Odd counts take the middle value and even ones average the two middle values, so 4 values
    // give (v[1] + v[2]) / 2.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_xlsx CONNINFO ROWS [REPEATS] [whole|batches]\n");
        return 2;
    }
    const int rows = std::atoi(argv[2]);
    // REPEATS defaults to 5, and anything below 1, including text that atoi reads as 0, becomes 1.
    const int repeats = std::max(1, argc > 3 ? std::atoi(argv[3]) : 5);
    // Any fourth argument other than exactly "batches" means whole.
    const bool batches = argc > 4 && std::string(argv[4]) == "batches";
    PGconn *conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
        return 1;
    }
    QTemporaryDir dir;
    std::vector<double> exportSeconds, bareSeconds, ratios;
    long hwmGrowth = 0, queryKb = 0;
    {
        db::Database database(QStringLiteral("bench"));
        // The libpq connection opened above is handed to the database object; it is detached
        // before this block ends and closed by PQfinish after it.
        database.attachHandle(conn);
        db::Query query(database);
        query.setSql(QString::fromLatin1(kSql));
        query.setParam(QStringLiteral("n"), rows, db::ParamType::Integer);
        // In whole mode the query is opened once, outside any timing, and the peak growth this
        // causes is kept as the query's memory.
        if (!batches) {
            const long beforeQuery = vmHwmKb();
            query.open();
            queryKb = vmHwmKb() - beforeQuery;
        }

        framework::XlsxWriter writer;
        const auto exportOnce = [&] {
            QElapsedTimer t;
            t.start();
            // In batches mode each export reopens the query forward-only inside the timed span, so
            // its seconds include running the query.
            if (batches)
                query.openForwardOnly();
            framework::exportQueryToXlsx(writer, query, dir.filePath(QStringLiteral("export.xlsx")));
            return t.nsecsElapsed() / 1e9;
        };
        const auto bareOnce = [&] {
            QElapsedTimer t;
            t.start();
            bareLoop(dir.filePath(QStringLiteral("bare.xlsx")), rows);
            return t.nsecsElapsed() / 1e9;
        };
        // The first export runs before anything else for its memory; then the order
        // alternates so that neither side always runs on a warmer machine.
        for (int i = 0; i < repeats; ++i) {
            double e = 0, b = 0;
            // Even rounds run the export first and odd rounds the bare loop first; with 5 repeats
            // the export leads in rounds 0, 2 and 4.
            if (i % 2 == 0) {
                const long before = vmHwmKb();
                e = exportOnce();
                // Only round 0's export is measured for memory: it is the first export of the
                // process, and VmHWM records nothing below an earlier peak.
                if (i == 0)
                    hwmGrowth = vmHwmKb() - before;
                b = bareOnce();
            } else {
                b = bareOnce();
                e = exportOnce();
            }
            exportSeconds.push_back(e);
            bareSeconds.push_back(b);
            // A ratio is taken per round and their median printed, rather than dividing the two
            // medians.
            ratios.push_back(e / b);
        }
        query.close();
        database.attachHandle(nullptr);
    }
    PQfinish(conn);
    std::printf("rows=%d\n", rows);
    std::printf("query_reading=%s\n", batches ? "batches" : "whole");
    std::printf("alternations=%d\n", repeats);
    std::printf("export_seconds=%.3f\n", median(exportSeconds));
    std::printf("bare_seconds=%.3f\n", median(bareSeconds));
    std::printf("ratio_vs_bare=%.2f\n", median(ratios));
    std::printf("query_result_vmhwm_growth_kb=%ld\n", queryKb);
    std::printf("export_vmhwm_growth_kb=%ld\n", hwmGrowth);
    // Size of the export file left by the last round.
    std::printf("file_bytes=%lld\n", QFile(dir.filePath(QStringLiteral("export.xlsx"))).size());
    return 0;
}
