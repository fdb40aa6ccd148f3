/*
 * Builds a fixed list report and the rows it prints. fillRows fills a memory data source with
 * count generated rows of seven columns. listReport lays out a page header of title, captions and
 * rules, a detail band bound to that source, and a footer with print date and page number. The
 * report keeps a pointer to the source, so the source must outlive the report and be filled before
 * the report runs. Every value is derived from the row index through fixed cycles, so a given
 * count always yields the same rows.
 */
#pragma once

// A list report of the library's kind (header with title and captions, one line per
// row with a growing description, footer with date and page number) over generated rows.

#include "common/Decimal.h"
#include "reportengine/MemoryDataSource.h"
#include "reportengine/Report.h"

#include <QDate>

namespace bench {

inline void fillRows(reportengine::MemoryDataSource &rows, int count)
{
    using common::Decimal;
    // Clearing first lets a source be refilled without appending to its old rows.
    rows.clear();
    rows.setColumns({"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "VALOR", "DESCRICAO_ERRO"});
    static const char *kinds[] = {"NF-e", "CT-e", "Duplicata", "Adiantamento", "Nota de débito"};
    for (int i = 0; i < count; ++i) {
        // (i * 7919) % 2000003 - 1000000, scaled by 0.01, spreads the values between about
        // -10000.00 and +10000.03. For i = 1 this is 7919 - 1000000 = -992081, that is -9920.81.
        const Decimal value = Decimal(static_cast<long long>((i * 7919) % 2000003 - 1000000)) * Decimal::fromString("0.01");
        // The company cycles over 1 to 3, the day over 365 days, and the kind over the five
        // entries. Every tenth row gets the long description, the rest a short one.
        rows.addRow({1 + i % 3, QDate(2024, 1, 1).addDays(i % 365), 100000 + i, QString::fromUtf8(kinds[i % 5]),
                     QStringLiteral("%1/%2").arg(i % 9000 + 1000).arg(i % 7), QVariant::fromValue(value),
                     i % 10 == 0 ? QStringLiteral("Conta contábil %1 sem centro de custo informado no lançamento "
                                                  "de origem; verifique o cadastro do plano de contas").arg(i % 997)
                                 : QStringLiteral("Conta %1 sem centro de custo").arg(i % 997)});
    }
}

inline reportengine::Report listReport(reportengine::MemoryDataSource &rows)
{
    using namespace reportengine;
    Report r;
    r.page = {210.079, 296.863, 6.35, 6.35, 6.35, 19.05};
    r.pageHeader = Band(38.1);
    r.pageHeader << label("Relação Inconsistências Contabilização", {99.748, 11.377, 97.102, 6}).font(arial(14).bold()).right()
                 << hline({0, 18.256, 202.142, 0.3})
                 << label("Empresa:", {0.794, 20.638, 14, 4}).font(arial(9).italic())
                 << label("TARVO ALIMENTOS S/A", {15.610, 20.638, 113.242, 4}).font(arial(9).italic())
                 << label("Período:", {2.117, 25.400, 13, 4}).font(arial(9).italic())
                 << label("01/01/2024 a 31/12/2024", {15.610, 25.400, 67.733, 4}).font(arial(9).italic())
                 << hline({0, 32.808, 202.142, 0.3})
                 << label("Empresa", {0.794, 33.338, 12, 3.5}).font(arial(8))
                 << label("Data", {13.229, 33.338, 12, 3.5}).font(arial(8))
                 << label("Chave", {40.217, 33.338, 12, 3.5}).font(arial(8))
                 << label("Espécie", {49.477, 33.338, 12, 3.5}).font(arial(8))
                 << label("Documento", {86.519, 33.338, 18, 3.5}).font(arial(8))
                 << label("Valor", {108, 33.338, 18, 3.5}).font(arial(8))
                 << label("Descrição", {130, 33.338, 18, 3.5}).font(arial(8))
                 << hline({0, 37.306, 202.142, 0.3});
    // Only a pointer to rows is kept, which is why fillRows must run on a source that outlives the
    // report.
    r.body.source = &rows;
    r.body.detail = Band(3.704, true);
    r.body.detail << field("CODIGO_EMPRESA", {0.529, 0, 11.113, 3.5}).font(arial(8)).right()
                  << field("DATA", {13.229, 0, 16.933, 3.5}).font(arial(8))
                  << field("CHAVE", {30.956, 0, 17.463, 3.5}).font(arial(8)).right()
                  << field("ESPECIE", {49.213, 0, 35.983, 3.5}).font(arial(8))
                  << field("DOCUMENTO", {86.519, 0, 20.638, 3.5}).font(arial(8))
                  << field("VALOR", {108, 0, 20, 3.5}).font(arial(8)).right().format("#,0.00;(#,0.00)")
                  << memo("DESCRICAO_ERRO", {130, 0, 67.9, 3.5}).font(arial(8));
    r.pageFooter = Band(5.027);
    r.pageFooter << hline({0, 0, 202.142, 0.3})
                 << label("Tarvo - Sistemas Corporativos - RB", {0, 0.529, 60, 4}).font(arial(9))
                 << label("Emissão:", {138.377, 0.529, 15, 4}).font(arial(9))
                 << printDate({153.723, 0.529, 22, 4}).font(arial(9))
                 << label("Pag.:", {178.859, 0.529, 10, 4}).font(arial(9))
                 << pageNumber({190, 0.529, 12, 4}).font(arial(9)).right();
    return r;
}

} // namespace bench
