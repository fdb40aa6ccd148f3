#include "common/Decimal.h"
#include "reportengine/Generator.h"
#include "reportengine/MemoryDataSource.h"
#include "reportengine/PageModel.h"
#include "reportengine/Report.h"
#include "reports/DispatcherReportLayout.h"

#include <gtest/gtest.h>

#include <optional>

using common::Decimal;
using reportengine::MemoryDataSource;

namespace {

QVariant dec(const char *text) { return QVariant::fromValue(Decimal::fromString(text)); }

// A small invoice: every column the layout prints, two goods rows, and containers and
// shipping-details rows the tests fill as they need.
class DispatcherLayoutTest : public ::testing::Test
{
protected:
    MemoryDataSource invoice{{"ID_INVOICE", "INVOICE", "CONTRACT", "DEAD_LINE", "PORT_OF_LOADING",
                              "PORT_OF_DISCHARGE", "IMPORTER", "CONSIGNEE", "SHIPPER", "SHIPPING_MARKS",
                              "FORMA_PAGTO", "COND_VENDA", "RESERVA", "ADV", "FREIGHT", "AGENCIA", "NAVIO",
                              "VALOR_SEGURO", "PERCERT_COMAG", "COMAG", "DADOS_COMISSAO_1", "DADOS_COMISSAO_2",
                              "BANCO_EXTERIOR", "MARCA_HC", "NOTIFY", "CONSIGNEE_BL", "SHIPPER_BL",
                              "OBSERVACAO_INVOICE"}};
    MemoryDataSource produtos{{"DESCRICAO_PRODUTO", "QUANTIDADE", "PESO", "PESO_BRUTO", "VALOR",
                               "VALOR_TOTAL_FOB", "VALOR_TOTAL"}};
    MemoryDataSource containers{{"NUMERO_CONTAINER", "NF", "LACRE", "LACRE_SIF", "HC", "DATA_ABATE",
                                 "DATA_PRODUCAO", "DATA_VALIDADE", "FREIGHT", "SEQUENCIAL_PEDIDO", "DESC_SITUACAO"}};
    MemoryDataSource details{{"IDCONTAINER", "NUMCONTAINER", "CODE", "PRODUCT", "CARTONS", "NETWEIGHT",
                              "GROSSWEIGHT", "UNITPRICE", "TOTAL"}};
    reportengine::Report report;

    QString importer = QStringLiteral("IMPORTER LTD");
    QString portOfDischarge = QStringLiteral("SHANGHAI");
    bool shippingDetails = true;

    void addInvoice()
    {
        invoice.addRow({1, "24001", "CT-1", "10/05/2024", "RIO GRANDE", portOfDischarge, importer,
                        "CONSIGNEE CO", "SHIPPER SA", "MARKS", "01 - CAD", "CFR", "BK-9", dec("80000.00"),
                        dec("9750.00"), "MAERSK", "MSC ANNA", dec("251.10"), dec("2.00"), dec("10523.44"),
                        "Conta Gráfica - AGENTE", "BANK DATA", "OVERSEAS BANK", "HC-1", "NOTIFY CO",
                        "TO ORDER", "SHIPPER SA", "REMARKS HERE"});
    }

    void addContainer(int id, int cartons)
    {
        const QString number = QStringLiteral("MSKU%1").arg(id);
        containers.addRow({number, "NF-1", "L-1", "SIF-1", "CERT", "01/04/2024", "02/04/2024", "02/04/2026",
                           dec("3250.00"), 5001, "Faturado"});
        for (int p = 0; p < 2; ++p)
            details.addRow({id, number, 100 + p, "BEEF", dec(QByteArray::number(cartons).constData()),
                            dec("1000.000"), dec("1100.000"), dec("5000.00"), dec("5000.00")});
    }

    std::shared_ptr<reportengine::PageModel> generate()
    {
        if (invoice.rowCount() == 0)
            addInvoice();
        reports::buildDispatcherReport(report, {&invoice, &produtos, &containers, &details});
        report.item(QString::fromLatin1(reports::layout::kShippingDetailsBlock)).setVisible(shippingDetails);
        reportengine::Generator generator(report);
        return generator.run();
    }

    static QString allText(const reportengine::PageModel &m)
    {
        QString text;
        for (int p = 0; p < m.pageCount(); ++p)
            text += m.pageText(p) + u'\n';
        return text;
    }

    // Top of the first text run that reads exactly `text`, on the first page holding one.
    static std::optional<double> topOf(const reportengine::PageModel &m, const QString &text, int page = 0)
    {
        for (const auto &run : m.textRuns(page))
            if (run.text == text)
                return run.rect.top();
        return std::nullopt;
    }
};

TEST_F(DispatcherLayoutTest, FourLineBreaksInAPostalBlockMoveEverythingBelowDown)
{
    produtos.addRow({"BEEF", 10, dec("1.000"), dec("1.100"), dec("5000.00"), dec("5.00"), dec("5.00")});
    auto plain = generate();
    const auto consigneePlain = topOf(*plain, QStringLiteral("CONSIGNEE:"));
    const auto goodsPlain = topOf(*plain, QStringLiteral("DESCRIPTION OF THE GOODS"));
    ASSERT_TRUE(consigneePlain && goodsPlain);

    importer = QStringLiteral("IMPORTER LTD\rSTREET 1\rDISTRICT\rCITY\rCOUNTRY");
    invoice.clear();
    report = reportengine::Report();
    auto tall = generate();
    for (const char *line : {"IMPORTER LTD", "STREET 1", "DISTRICT", "CITY", "COUNTRY"})
        EXPECT_TRUE(topOf(*tall, QString::fromLatin1(line))) << line;
    const auto consigneeTall = topOf(*tall, QStringLiteral("CONSIGNEE:"));
    const auto goodsTall = topOf(*tall, QStringLiteral("DESCRIPTION OF THE GOODS"));
    ASSERT_TRUE(consigneeTall && goodsTall);
    const double moved = *consigneeTall - *consigneePlain;
    EXPECT_GT(moved, 4 * 2.5); // four more lines of an 8-point font
    EXPECT_NEAR(*goodsTall - *goodsPlain, moved, 0.01);
}

TEST_F(DispatcherLayoutTest, LongPortOfDischargeGrowsThePageHeader)
{
    auto shortPort = generate();
    const auto importerShort = topOf(*shortPort, QStringLiteral("IMPORTER:"));
    portOfDischarge = QString(QStringLiteral("PORT KLANG WEST PORT TERMINAL ")).repeated(8);
    invoice.clear();
    report = reportengine::Report();
    auto longPort = generate();
    const auto importerLong = topOf(*longPort, QStringLiteral("IMPORTER:"));
    ASSERT_TRUE(importerShort && importerLong);
    EXPECT_GT(*importerLong, *importerShort + 2);
}

TEST_F(DispatcherLayoutTest, NegativeTotalsInParenthesesAndFobCellsBlank)
{
    produtos.addRow({"BEEF", 10, dec("1000.000"), dec("1100.000"), dec("5000.00"), QVariant(), dec("-1234.5")});
    produtos.addRow({"CHUCK", 5, dec("500.000"), dec("550.000"), dec("4000.00"), QVariant(), dec("2000.00")});
    auto m = generate();
    const QString text = m->pageText(0);
    EXPECT_TRUE(text.contains(QStringLiteral("(1.234,50)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("765,50")));     // the total of both rows
    EXPECT_TRUE(text.contains(QStringLiteral("1.500,000")));  // net weight total
    // The FOB total is zero, so blank: no "0,00" appears in the goods summary.
    for (const auto &run : m->textRuns(0))
        EXPECT_NE(run.text, QStringLiteral("0,00"));
}

TEST_F(DispatcherLayoutTest, ShippingDetailsOnANewPageWithGroupsAndGrandTotal)
{
    addContainer(1, 10);
    addContainer(2, 20);
    addContainer(3, 30);
    auto m = generate();
    const QString text = allText(*m);
    EXPECT_EQ(text.count(QStringLiteral("Shipping Details")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Total Container")), 3);
    EXPECT_EQ(text.count(QStringLiteral("Total Geral")), 1);
    EXPECT_FALSE(m->pageText(0).contains(QStringLiteral("Shipping Details")));
    EXPECT_TRUE(text.contains(QStringLiteral("40,00")));  // container 3: 2 x 20 cartons... first: 2 x 10
    EXPECT_TRUE(text.contains(QStringLiteral("120,00"))); // all cartons
    EXPECT_TRUE(text.contains(QStringLiteral("30.000,00"))); // grand total of 6 rows x 5,000.00
}

TEST_F(DispatcherLayoutTest, WithoutShippingDetailsTheReportEndsWithTheRemarks)
{
    addContainer(1, 10);
    shippingDetails = false;
    auto m = generate();
    EXPECT_EQ(m->pageCount(), 1);
    const QString text = allText(*m);
    EXPECT_TRUE(text.contains(QStringLiteral("REMARKS HERE")));
    EXPECT_FALSE(text.contains(QStringLiteral("Shipping Details")));
    EXPECT_FALSE(text.contains(QStringLiteral("Total Geral")));
}

TEST_F(DispatcherLayoutTest, PageFooterShowsTheContainersOrderOnEveryPage)
{
    for (int i = 1; i <= 60; ++i)
        addContainer(i, 1);
    shippingDetails = false;
    auto m = generate();
    ASSERT_GT(m->pageCount(), 1);
    for (int p = 0; p < m->pageCount(); ++p) {
        const QString text = m->pageText(p);
        EXPECT_TRUE(text.contains(QStringLiteral("REQUEST#:"))) << p;
        EXPECT_TRUE(text.contains(QStringLiteral("INVOICE:"))) << p;
    }
}

} // namespace
