/*
 * Runs each statement from reports::statements against a seeded database and checks the rows and
 * figures it returns for the demo companies and invoices. Every test gets a new db::Database bound
 * to a new connection. Each query is built on that database, given named parameters, opened, then
 * read with first/eof/next. The date-update test wraps its write in begin/rollback on the host
 * connection, so later tests still see the seeded rows.
 */
#include "common/Decimal.h"
#include "db/Database.h"
#include "db/Query.h"
#include "reports/DispatcherStatements.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using common::Decimal;
namespace st = reports::statements;

namespace {

class DispatcherStatementsTest : public ::testing::Test
{
protected:
    // The function-local static is initialised on the first call only, so
    // testsupport::freshDatabase runs once per process and every test reuses the same connection
    // string.
    static QString conninfo()
    {
        static const QString info = testsupport::freshDatabase(QStringLiteral("reports_statements_tests"));
        return info;
    }

    // The connection must exist before its handle can be attached, so host is created before
    // attachHandle is called.
    void SetUp() override
    {
        database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        host = std::make_unique<testsupport::Connection>(conninfo());
        database->attachHandle(host->get());
    }

    // Both keys are bound as Float, and the query is opened before it is returned. Callers read
    // the first row at once; eof() is true when the invoice/company pair matches nothing.
    std::unique_ptr<db::Query> invoice(double id, double company)
    {
        auto q = std::make_unique<db::Query>(*database);
        q->setSql(st::invoice());
        q->setParam(QStringLiteral("ID_INVOICE"), id, db::ParamType::Float);
        q->setParam(QStringLiteral("CODIGO_EMPRESA"), company, db::ParamType::Float);
        q->open();
        return q;
    }

    // Converts the field name from Latin-1 and unwraps the QVariant as a Decimal, so the figures
    // are compared exactly and not as doubles.
    static Decimal dec(const db::Query &q, const char *field)
    {
        return q.value(QString::fromLatin1(field)).value<Decimal>();
    }

    // Members are destroyed in reverse order of declaration, so database goes before the
    // connection whose handle it holds.
    std::unique_ptr<testsupport::Connection> host;
    std::unique_ptr<db::Database> database;
};

TEST_F(DispatcherStatementsTest, CompanyListShowsPermittedCompaniesWithSignPosition)
{
    db::Query q(*database);
    q.setSql(st::empresa());
    q.open();
    QStringList shown;
    // Collects the shown names in row order; the assertions below depend on that order.
    for (q.first(); !q.eof(); q.next())
        shown.append(q.value(QStringLiteral("RAZAO_SOCIAL")).toString());
    ASSERT_EQ(shown.size(), 2); // company 3 is granted to no one
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("( 01) "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("( 02) ")));
}

// Invoice 1 has commission data. Invoice 2 has a TO ORDER consignee, a null FOB sum and a single
// blank in place of the commission text.
TEST_F(DispatcherStatementsTest, InvoiceFigures)
{
    auto q = invoice(1, 1);
    ASSERT_FALSE(q->eof());
    EXPECT_EQ(q->value(QStringLiteral("INVOICE")).toString(), QStringLiteral("24001"));
    EXPECT_EQ(dec(*q, "TOTAL_CFR"), Decimal::fromString("535922.00"));
    EXPECT_EQ(dec(*q, "FREIGHT"), Decimal::fromString("9750.00"));
    EXPECT_EQ(dec(*q, "ADV"), Decimal::fromString("80000.00"));
    EXPECT_EQ(dec(*q, "COMAG"), Decimal::fromString("10523.44"));
    EXPECT_TRUE(q->value(QStringLiteral("DADOS_COMISSAO_1")).toString().startsWith(QStringLiteral("Conta Gráfica - ")));
    EXPECT_TRUE(q->value(QStringLiteral("IMPORTER")).toString().contains(QChar(13)));

    auto fob = invoice(2, 1);
    ASSERT_FALSE(fob->eof());
    EXPECT_EQ(fob->value(QStringLiteral("CONSIGNEE_BL")).toString(), QStringLiteral("TO ORDER"));
    EXPECT_TRUE(fob->isNull(QStringLiteral("SOMA_TOTAL_FOB")));
    EXPECT_EQ(dec(*fob, "COMAG"), Decimal::fromString("4483.50"));
    EXPECT_EQ(fob->value(QStringLiteral("DADOS_COMISSAO_1")).toString(), QStringLiteral(" "));

    // The invoice belongs to company 1's order: company 2 sees nothing.
    EXPECT_TRUE(invoice(1, 2)->eof());
    // No invoice has id 0, so the statement returns no row.
    EXPECT_TRUE(invoice(0, 1)->eof());
}

// The goods statement takes INCOTERMS and FRETE from the invoice row itself, COND_VENDA and
// FREIGHT, just as a report run would pass them.
TEST_F(DispatcherStatementsTest, GoodsOfAnInvoice)
{
    auto inv = invoice(1, 1);
    db::Query q(*database);
    q.setSql(st::produtosInvoice());
    q.setParam(QStringLiteral("INCOTERMS"), inv->value(QStringLiteral("COND_VENDA")).toString());
    q.setParam(QStringLiteral("FRETE"), inv->value(QStringLiteral("FREIGHT")).toDouble(), db::ParamType::Float);
    q.setParam(QStringLiteral("ID_INVOICE"), 1, db::ParamType::Float);
    q.open();
    Decimal weight, total;
    long long cartons = 0;
    int rows = 0;
    // Weights and totals are added as Decimal and cartons as integers, so the sums are exact. For
    // example, the weights must add up to 78070.000.
    for (q.first(); !q.eof(); q.next(), ++rows) {
        weight += dec(q, "PESO");
        total += dec(q, "VALOR_TOTAL");
        cartons += q.value(QStringLiteral("QUANTIDADE")).toLongLong();
        EXPECT_FALSE(q.isNull(QStringLiteral("VALOR_TOTAL_FOB")));
    }
    EXPECT_GT(rows, 0);
    EXPECT_EQ(weight, Decimal::fromString("78070.000"));
    EXPECT_EQ(cartons, 3230);

    // Closes the query before rebinding, so the new parameters take effect when it is reopened.
    q.close();
    q.setParam(QStringLiteral("INCOTERMS"), QStringLiteral("FOB"));
    q.setParam(QStringLiteral("ID_INVOICE"), 2, db::ParamType::Float);
    // With FOB terms and zero freight, every goods row must give a null VALOR_TOTAL_FOB.
    q.setParam(QStringLiteral("FRETE"), 0, db::ParamType::Float);
    q.open();
    ASSERT_FALSE(q.eof());
    for (q.first(); !q.eof(); q.next())
        EXPECT_TRUE(q.isNull(QStringLiteral("VALOR_TOTAL_FOB")));
}

// Invoice 1 has more containers than these three. The statement drops the cancelled ones, and the
// first row left is in situation Faturado.
TEST_F(DispatcherStatementsTest, ContainersLeaveCancelledOnesOut)
{
    db::Query q(*database);
    q.setSql(st::container());
    q.setParam(QStringLiteral("ID_INVOICE"), 1, db::ParamType::Float);
    q.open();
    QStringList situations;
    for (q.first(); !q.eof(); q.next())
        situations.append(q.value(QStringLiteral("DESC_SITUACAO")).toString());
    EXPECT_EQ(situations.size(), 3);
    EXPECT_EQ(situations.value(0), QStringLiteral("Faturado"));
    // Goes back to the first row to check its dates. Before the update test, DATA_PRODUCAO is
    // still empty while DATA_ABATE is already a "from - to" range.
    q.first();
    EXPECT_TRUE(q.value(QStringLiteral("DATA_PRODUCAO")).toString().isEmpty());
    EXPECT_TRUE(q.value(QStringLiteral("DATA_ABATE")).toString().contains(QStringLiteral(" - ")));
}

TEST_F(DispatcherStatementsTest, ShippingDetailsTotals)
{
    db::Query q(*database);
    q.setSql(st::relatorioShippingDetails());
    q.setParam(QStringLiteral("id_invoice"), 1, db::ParamType::Float);
    q.setParam(QStringLiteral("codigo_empresa"), 1, db::ParamType::Float);
    q.open();
    int rows = 0;
    for (q.first(); !q.eof(); q.next())
        ++rows;
    // Twelve rows are counted. The totals are then read from the first row.
    EXPECT_EQ(rows, 12);
    q.first();
    EXPECT_EQ(dec(q, "total_invoice"), Decimal::fromString("747082.00"));
    // The two totals differ by 747082.00 − 667082.00 = 80000.00, the same amount as invoice 1's
    // ADV figure in InvoiceFigures.
    EXPECT_EQ(dec(q, "ballanced"), Decimal::fromString("667082.00"));
}

TEST_F(DispatcherStatementsTest, DateUpdateFillsTheFirstContainersDates)
{
    db::Query c(*database);
    c.setSql(st::container());
    c.setParam(QStringLiteral("ID_INVOICE"), 1, db::ParamType::Float);
    c.open();
    // The order key is read from the current row just after open(), with no first() call in
    // between.
    const QVariant order = c.value(QStringLiteral("SEQUENCIAL_PEDIDO"));
    // Everything the update writes stays in this transaction. The rollback at the end runs even
    // when an EXPECT fails, because EXPECT does not leave the test.
    host->exec(QStringLiteral("begin"));
    db::Query update(*database);
    update.setSql(st::atualizaDatas());
    update.setParam(QStringLiteral("sequencial_pedido"), order.toDouble(), db::ParamType::Float);
    update.execSql();
    // Reopens the container query so that it reads the dates the update wrote.
    c.open();
    EXPECT_EQ(c.value(QStringLiteral("DATA_PRODUCAO")).toString(), QStringLiteral("23/04/2024 - 25/04/2024"));
    EXPECT_EQ(c.value(QStringLiteral("DATA_VALIDADE")).toString(), QStringLiteral("23/04/2026 - 25/04/2026"));
    host->exec(QStringLiteral("rollback"));
}

TEST_F(DispatcherStatementsTest, InvoiceSearchStatementRuns)
{
    db::Query q(*database);
    // The prefix is a statement that ends where the company code goes, so the text "1" is appended
    // to it. The first column is headed "Número Invoice".
    q.setSql(st::invoiceSearchPrefix() + QStringLiteral("1"));
    q.open();
    EXPECT_EQ(q.fieldName(0), QStringLiteral("Número Invoice"));
    int rows = 0;
    for (q.first(); !q.eof(); q.next())
        ++rows;
    EXPECT_EQ(rows, 4);
}

} // namespace
