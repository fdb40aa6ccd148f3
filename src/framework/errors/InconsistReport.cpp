/*
 * Builds the report definition for the accounting-inconsistency list out of three bands. The page
 * header holds the title, the company and period labels and the column captions; the detail band
 * repeats per data row; the page footer carries the issue date and page number. Positions and
 * sizes are in millimetres. The two named header labels start as "-" and are found by name to be
 * filled in at print time.
 */
#include "framework/errors/InconsistReport.h"

#include "reportengine/Report.h"

namespace framework {

namespace {

using namespace reportengine;

// Millimetres inside the margins, as the layout was drawn.
constexpr double kWidth = 202.142;
constexpr double kLine8 = 3.440;  // 8-point text
constexpr double kLine9 = 3.969;  // 9-point text
constexpr double kLine14 = 5.821; // 14-point text

Band pageHeader()
{
    // The band is 38.1 mm tall, and the last rule at 37.306 mm closes it just above the detail
    // rows.
    Band band(38.1);
    band << label(QStringLiteral("Relação Inconsistências Contabilização"), {99.748, 11.377, 97.102, kLine14})
                .font(arial(14).bold())
                .right();
    band << hline({0, 18.256, kWidth, 0});
    band << label(QStringLiteral("Empresa:"), {0.794, 20.638, 14.5, kLine9}).font(arial(9).italic());
    band << label(QStringLiteral("-"), {15.610, 20.638, 113.242, kLine9}).named(QStringLiteral("pplbEmpresa")).font(arial(9).italic());
    band << label(QStringLiteral("Período:"), {2.117, 25.400, 13.2, kLine9}).font(arial(9).italic());
    band << label(QStringLiteral("-"), {15.610, 25.400, 67.733, kLine9}).named(QStringLiteral("pplbPeriodo")).font(arial(9).italic());
    band << hline({0, 32.808, kWidth, 0});
    const struct
    {
        const char *caption;
        double left;
    } captions[] = {{"Empresa", 0.794}, {"Data", 13.229},     {"Chave", 40.217},
                    {"Espécie", 49.477}, {"Documento", 86.519}, {"Descrição", 107.950}};
    // Each caption is 20 mm wide from its left edge, and the left edges match the detail fields,
    // for example Documento at 86.519 in both bands.
    for (const auto &c : captions)
        band << label(QString::fromUtf8(c.caption), {c.left, 33.338, 20, kLine8}).font(arial(8));
    band << hline({0, 37.306, kWidth, 0});
    return band;
}

Band detail()
{
    // 3.704 mm is one 8-point line (3.440) plus the 0.265 mm top offset that every field uses.
    Band band(3.704, true);
    band << field(QStringLiteral("CODIGO_EMPRESA"), {0.529, 0.265, 11.113, kLine8}).font(arial(8)).right();
    band << field(QStringLiteral("DATA"), {13.229, 0.265, 16.933, kLine8}).font(arial(8));
    band << field(QStringLiteral("CHAVE"), {30.956, 0.265, 17.463, kLine8}).font(arial(8)).right();
    band << field(QStringLiteral("ESPECIE"), {49.213, 0.265, 35.983, kLine8}).font(arial(8));
    band << field(QStringLiteral("DOCUMENTO"), {86.519, 0.265, 20.638, kLine8}).font(arial(8));
    // The memo is named as well as bound to the full description, so it can be looked up by name
    // like the header labels.
    band << memo(QStringLiteral("DESCRICAO_ERRO"), {107.950, 0.265, 85.461, kLine8})
                .named(QStringLiteral("DESCRICAO_ERRO"))
                .font(arial(8))
                .wrapByWord();
    return band;
}

Band pageFooter()
{
    Band band(5.027);
    band << hline({0, 0, kWidth, 0});
    band << label(QStringLiteral("Tarvo - Sistemas Corporativos - RB"), {0, 0.529, 80, kLine9}).font(arial(9));
    band << label(QStringLiteral("Emissão:"), {138.377, 0.529, 15, kLine9}).font(arial(9));
    band << printDate({153.723, 0.529, 24, kLine9}).font(arial(9));
    band << label(QStringLiteral("Pag.:"), {178.859, 0.529, 10, kLine9}).font(arial(9));
    // The page number runs to the right edge of the printable width: 202.142 − 194.998 = 7.144 mm,
    // right-aligned so that it ends flush with the rules.
    band << pageNumber({194.998, 0.529, kWidth - 194.998, kLine9}).font(arial(9)).right();
    return band;
}

} // namespace

std::unique_ptr<Report> buildInconsistReport(DataSource *rows)
{
    auto report = std::make_unique<Report>();
    report->page = PageSetup{210.079, 296.863, 6.35, 6.35, 6.35, 19.05};
    report->jobName = QStringLiteral("Relação Inconsistências Contabilização");
    report->pageHeader = pageHeader();
    report->pageFooter = pageFooter();
    // The source is only stored here; the report reads it when it is generated.
    report->body.source = rows;
    report->body.detail = detail();
    return report;
}

} // namespace framework
