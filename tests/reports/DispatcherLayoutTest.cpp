/*
 * Tests the dispatcher report built by reports::buildDispatcherReport from in-memory invoice,
 * goods, container and shipping-detail sources. A fixture holds the four MemoryDataSource objects,
 * the Report and the texts of the postal blocks. Each test adjusts these, calls generate to build
 * and run the report, and inspects the PageModel's text runs and page text. A test that
 * regenerates clears the invoice rows and replaces the Report, so the next generate adds a fresh
 * invoice row carrying the changed texts and rebuilds the layout.
 */
#include "common/Decimal.h"
#include "reportengine/Generator.h"
#include "reportengine/MemoryDataSource.h"
#include "reportengine/PageModel.h"
#include "reportengine/Report.h"
#include "reports/DispatcherReportLayout.h"
#include "reportengine/PageChecks.h"

#include <gtest/gtest.h>

#include <QLocale>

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
    // The column order must match the value order in addInvoice's row.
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
    QString consignee = QStringLiteral("CONSIGNEE CO");
    QString shipper = QStringLiteral("SHIPPER SA");
    QString bankData = QStringLiteral("BANK DATA");
    QString notify = QStringLiteral("NOTIFY CO");
    QString consigneeBl = QStringLiteral("TO ORDER");
    QString shipperBl = QStringLiteral("SHIPPER SA");
    QString remarks = QStringLiteral("REMARKS HERE");
    QString portOfDischarge = QStringLiteral("SHANGHAI");
    // Applied to the shipping-details block after each build.
    bool shippingDetails = true;

    // Reads the postal texts, the port and the remarks from the fields at call time. A test must
    // therefore change a field and then clear invoice before calling generate.
    void addInvoice()
    {
        invoice.addRow({1, "24001", "CT-1", "10/05/2024", "RIO GRANDE", portOfDischarge, importer, consignee,
                        shipper, "MARKS", "01 - CAD", "CFR", "BK-9", dec("80000.00"), dec("9750.00"), "MAERSK",
                        "MSC ANNA", dec("251.10"), dec("2.00"), dec("10523.44"), "Conta Gráfica - AGENTE", bankData,
                        "OVERSEAS BANK", "HC-1", notify, consigneeBl, shipperBl, remarks});
    }

    // Adds one container row and two detail rows for it, each with the given carton count and a
    // 5,000.00 total, so a container's cartons sum to 2 x cartons.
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
        // Adds the invoice row only when there is none, so the row from an earlier generate stays
        // unless the test clears it.
        if (invoice.rowCount() == 0)
            addInvoice();
        reports::buildDispatcherReport(report, {&invoice, &produtos, &containers, &details});
        // The shipping-details block is looked up by its layout constant name and shown or hidden
        // according to the fixture's flag.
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
        // Returns nullopt when that page has no such run, so tests can ASSERT_TRUE on the result
        // before using it.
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

    // Carriage returns split the importer into five lines, and each line is expected to print as
    // its own run.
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
    // The goods heading moves by the same amount as the consignee caption, so everything below the
    // block shifts together.
    EXPECT_NEAR(*goodsTall - *goodsPlain, moved, 0.01);
}

TEST_F(DispatcherLayoutTest, LongPortOfDischargeGrowsThePageHeader)
{
    auto shortPort = generate();
    const auto importerShort = topOf(*shortPort, QStringLiteral("IMPORTER:"));
    // Eight copies of a 30-character phrase, 240 characters, which is far wider than the header's
    // port field.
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
    // A null FOB value in both rows keeps the FOB total at zero, which the layout should print
    // blank.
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
    // Cartons total 20, 40 and 60 per container and 120 overall. Six detail rows at 5,000.00 make
    // 30,000.00.
    addContainer(1, 10);
    addContainer(2, 20);
    addContainer(3, 30);
    auto m = generate();
    const QString text = allText(*m);
    // One heading, one footer per container, one grand total, and none of it on page 0.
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
    // Sixty containers push the report past one page even without the shipping details.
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

// A block as long as its column allows: numbered lines of address-like text that each
// fit the block's width, separated by line breaks, up to `limit` characters.
QStringList longBlock(const char *tag, int limit)
{
    QStringList lines;
    int length = 0;
    for (int i = 1;; ++i) {
        // The index is zero-padded to three digits, so the tag and a space are always the first
        // four characters.
        const QString line = QStringLiteral("%1 %2 AVENIDA DAS NACOES UNIDAS, 12901 - TORRE NORTE")
                                 .arg(QLatin1String(tag))
                                 .arg(i, 3, 10, QLatin1Char('0'));
        if (length + line.size() + (lines.isEmpty() ? 0 : 1) > limit)
            return lines;
        length += line.size() + (lines.isEmpty() ? 0 : 1);
        lines << line;
    }
}

TEST_F(DispatcherLayoutTest, BlocksAsLongAsTheirColumnsPrintEveryLineOnceInOrderWithNothingOverlapping)
{
    // The limits differ per block, so each block reaches a different length.
    const QStringList imp = longBlock("IMP", 1000), con = longBlock("CON", 1000), shp = longBlock("SHP", 400),
                      ntf = longBlock("NTF", 1000), cbl = longBlock("CBL", 1000), sbl = longBlock("SBL", 1400),
                      rem = longBlock("REM", 2000), bnk = longBlock("BNK", 1000);
    importer = imp.join(u'\r');
    consignee = con.join(u'\r');
    shipper = shp.join(u'\r');
    notify = ntf.join(u'\r');
    consigneeBl = cbl.join(u'\r');
    shipperBl = sbl.join(u'\r');
    remarks = rem.join(u'\r');
    bankData = bnk.join(u'\r');
    produtos.addRow({"BEEF", 10, dec("1.000"), dec("1.100"), dec("5000.00"), dec("5.00"), dec("5.00")});
    // The same long blocks are checked without and then with the shipping-details pages.
    for (bool details : {false, true}) {
        shippingDetails = details;
        if (details) {
            addContainer(1, 10);
            addContainer(2, 20);
        }
        // The invoice row and the layout are rebuilt so the new flag and containers take effect.
        invoice.clear();
        report = reportengine::Report();
        const auto m = generate();
        QStringList printed; // every run, in page and printing order
        for (int p = 0; p < m->pageCount(); ++p)
            for (const auto &run : m->textRuns(p))
                printed << run.text;
        for (const QStringList *block : {&imp, &con, &shp, &ntf, &cbl, &sbl, &rem, &bnk}) {
            // For example "IMP ": the tag and its space, which no other block's lines start with.
            const QString tag = block->front().left(4);
            QStringList seen;
            for (const QString &run : printed)
                if (run.startsWith(tag))
                    seen << run;
            // Equal lists mean every line printed once, whole, and in order.
            EXPECT_EQ(seen, *block) << tag.toStdString() << (details ? " with" : " without") << " details";
        }
        // The blocks keep their order: the last line of each before the first of the next.
        const QStringList order = {imp.front(), imp.back(), con.front(), con.back(), shp.front(), shp.back(),
                                   bnk.front(), bnk.back(), ntf.front(), ntf.back(), cbl.front(), cbl.back(),
                                   sbl.front(), sbl.back(), rem.front(), rem.back()};
        for (int i = 1; i < order.size(); ++i)
            EXPECT_LT(printed.indexOf(order[i - 1]), printed.indexOf(order[i])) << order[i].toStdString();
        // layoutFaults is expected to report nothing for these layouts.
        EXPECT_EQ(pagechecks::layoutFaults(*m), QStringList()) << (details ? "with" : "without") << " details";
        EXPECT_GT(m->pageCount(), 2);
    }
}

TEST_F(DispatcherLayoutTest, CommissionValuesStayBesideTheirCaptionsWhenTheBankDataGrows)
{
    // A 300-character limit gives five bank lines (54 + 4 x 55 = 274).
    bankData = longBlock("BNK", 300).join(u'\r');
    const auto m = generate();
    const auto caption = topOf(*m, QStringLiteral("PERCENT COMISSION:"));
    const auto percent = topOf(*m, QStringLiteral("2,00"));
    const auto amount = topOf(*m, QStringLiteral("10.523,44"));
    const auto account = topOf(*m, QStringLiteral("Conta Gráfica - AGENTE"));
    ASSERT_TRUE(caption && percent && amount && account);
    EXPECT_NEAR(*percent, *caption, 0.01);
    // The amount prints 0.265 mm below the caption, and that offset is expected not to change as
    // the bank data grows.
    EXPECT_NEAR(*amount, *caption + 0.265, 0.01);
    // Only the account text is expected to move down, more than 3 mm below the percentage.
    EXPECT_GT(*account, *percent + 3);
    EXPECT_EQ(pagechecks::layoutFaults(*m), QStringList());
}

TEST_F(DispatcherLayoutTest, DateRangesBreakBetweenTheirDates)
{
    // The HC column holds a certificate number longer than its column, and the three date columns
    // hold ranges.
    containers.addRow({"MSKU1", "NF-1", "L-1", "SIF-1", "CSI RS 3456/01482/2024", "21/04/2024 - 22/04/2024", "23/04/2024 - 25/04/2024",
                       "23/04/2026 - 25/04/2026", dec("3250.00"), 5001, "Faturado"});
    shippingDetails = false;
    const auto m = generate();
    const QStringList runs = m->pageText(0).split(u'\n');
    // A certificate number longer than its column is cut after a "/", not inside its year.
    for (const char *date : {"21/04/2024", "22/04/2024", "23/04/2024", "25/04/2024", "23/04/2026", "25/04/2026",
                             "01482/2024"}) {
        bool whole = false;
        for (const QString &run : runs)
            whole = whole || run.contains(QLatin1String(date));
        EXPECT_TRUE(whole) << date;
    }
    for (const QString &run : runs)
        EXPECT_FALSE(run == u"4" || run == u"6" || run.endsWith(QLatin1String("/202"))) << run.toStdString();
    EXPECT_EQ(pagechecks::layoutFaults(*m), QStringList());
}

TEST_F(DispatcherLayoutTest, NumbersWithoutAPatternPrintInTheirShortestForm)
{
    // Quantities have no pattern, so 420.000 should print as "420" and 2810.000 as "2.810".
    produtos.addRow({"BEEF", dec("420.000"), dec("1000.000"), dec("1100.000"), dec("5000.00"), QVariant(), dec("5.00")});
    produtos.addRow({"CHUCK", dec("2810.000"), dec("500.000"), dec("550.000"), dec("4000.00"), QVariant(), dec("2.00")});
    addContainer(1, 10);
    shippingDetails = false;
    const auto m = generate();
    const QStringList runs = m->pageText(0).split(u'\n');
    EXPECT_TRUE(runs.contains(QStringLiteral("420"))) << m->pageText(0).toStdString();
    EXPECT_TRUE(runs.contains(QStringLiteral("2.810")));
    EXPECT_TRUE(runs.contains(QStringLiteral("3.230"))); // the cartons' total
    EXPECT_TRUE(runs.contains(QStringLiteral("1.500,000"))); // patterned: as before
    // SEQUENCIAL_PEDIDO is an integer and is expected without a thousands separator.
    EXPECT_TRUE(runs.contains(QStringLiteral("5001")));  // an order number keeps its digits
}

TEST_F(DispatcherLayoutTest, SeparatorsFollowTheReportsLocale)
{
    produtos.addRow({"BEEF", dec("1234.500"), dec("14000.000"), dec("14100.000"), dec("5000.00"), QVariant(),
                     dec("-1234.5")});
    shippingDetails = false;
    // The layout is built once before the invoice row is added. The row is read when the generator
    // runs, and only the locale changes between cases.
    reports::buildDispatcherReport(report, {&invoice, &produtos, &containers, &details});
    addInvoice();
    struct Case
    {
        QLocale locale;
        QStringList expected;
    } cases[] = {{QLocale(QLocale::Portuguese, QLocale::Brazil), {"14.000,000", "(1.234,50)", "1.234,5", "80.000,00"}},
                 {QLocale(QLocale::English, QLocale::UnitedStates), {"14,000.000", "(1,234.50)", "1,234.5", "80,000.00"}}};
    for (const Case &c : cases) {
        report.locale = reportengine::FormatLocale::numbersOf(c.locale);
        // Hidden again on every case so the figures are searched on page 0 alone.
        report.item(QString::fromLatin1(reports::layout::kShippingDetailsBlock)).setVisible(false);
        const auto m = reportengine::Generator(report).run();
        const QStringList runs = m->pageText(0).split(u'\n');
        for (const QString &figure : c.expected)
            EXPECT_TRUE(runs.contains(figure)) << c.locale.name().toStdString() << " " << figure.toStdString();
    }
}

} // namespace
