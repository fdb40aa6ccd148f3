#include "framework/FrameworkFixture.h"

#include "framework/kit/FormFactory.h"
#include "framework/forms/FormQueryModel.h"
#include "framework/errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "library/FormatSettings.h"
#include "reportengine/PageModel.h"
#include "reportengine/PrinterDevice.h"

#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

namespace {

using Window = TF_ProcessarContabilizacaoInconsistencia;
using WindowPtr = std::unique_ptr<Window, framework::FormReleaser<Window>>;

class InconsistTest : public fwtest::FrameworkFixture
{
protected:
    void addRow(const QString &date, const QString &kind, const QString &description, const QString &company = "1")
    {
        host->exec(QStringLiteral("call pkg_inconsistencia_contabil.registra_inconsistencia(%1, date '%2', 77, '%3', "
                                  "'DOC-1', '%4')")
                       .arg(company, date, kind, description));
    }

    void TearDown() override
    {
        host->exec(QStringLiteral("call pkg_inconsistencia_contabil.zera_inconsistencia()"));
        fwtest::FrameworkFixture::TearDown();
    }

    static QString serverDate(testsupport::Connection &c)
    {
        return c.scalar(QStringLiteral("select to_char(localtimestamp, 'DD/MM/YYYY')"));
    }
};

// A description of `words` numbered words, longer than the grid keeps.
QString longDescription(int words)
{
    QStringList parts;
    for (int i = 1; i <= words; ++i)
        parts << QStringLiteral("palavra%1").arg(i);
    return parts.join(u' ');
}

TEST_F(InconsistTest, HeaderTextsComeFromTheSessionAndTheServerClock)
{
    const struct
    {
        const char *company; // set on the session, null: none
        QString expected;
    } cases[] = {{nullptr, "<Todas>"}, {"1", "FRIGORíFICO VALE DO PAMPA S.A."}};
    for (const auto &c : cases) {
        if (c.company)
            host->exec(QStringLiteral("call pkg_tarvo.set_empresa(%1)").arg(c.company));
        WindowPtr window(framework::createForm<Window>());
        EXPECT_EQ(window->sEmpresaContabil, c.expected);
        const QString today = serverDate(*host);
        EXPECT_EQ(window->sPeriodoContabil, today + QStringLiteral(" a ") + today);
    }
}

TEST_F(InconsistTest, TheGridCutsTheDescriptionAndTheReportPrintsItWhole)
{
    const QString description = longDescription(40); // about 390 characters
    ASSERT_GT(description.size(), 250);
    addRow(QStringLiteral("2024-05-10"), QStringLiteral("B"), description);
    addRow(QStringLiteral("2024-05-10"), QStringLiteral("A"), QStringLiteral("curta"));
    addRow(QStringLiteral("2024-05-09"), QStringLiteral("Z"), QStringLiteral("primeira"), QStringLiteral("null"));
    WindowPtr window(framework::createForm<Window>());
    QAbstractItemModel *grid = window->cxGrid1DBTableView1->model();
    ASSERT_EQ(grid->rowCount(), 3);
    // By date, then kind.
    EXPECT_EQ(grid->index(0, 3).data().toString(), QStringLiteral("Z"));
    EXPECT_EQ(grid->index(1, 3).data().toString(), QStringLiteral("A"));
    EXPECT_EQ(grid->index(2, 5).data().toString(), description.left(250));
    EXPECT_EQ(grid->index(2, 1).data().toString(), QStringLiteral("10/05/2024"));
    EXPECT_EQ(grid->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(window->cxGrid1DBTableView1->columnWidth(0), 76);
    EXPECT_EQ(window->cxGrid1DBTableView1->columnWidth(4), 146);
    EXPECT_EQ(window->footerText(), QStringLiteral("Total:2")); // a row without a company is not counted

    window->sEmpresaContabil = QStringLiteral("EMPRESA X");
    window->sPeriodoContabil = QStringLiteral("01/05/2024 a 31/05/2024");
    const auto model = window->generateReport();
    ASSERT_EQ(model->pageCount(), 1);
    QString memoText;
    int memoLines = 0;
    QStringList texts;
    const double memoLeft = 6.35 + 107.950;
    for (const auto &run : model->textRuns(0)) {
        texts << run.text;
        if (std::abs(run.rect.left() - memoLeft) < 0.01 && run.text.startsWith(QStringLiteral("palavra"))) {
            memoText += (memoText.isEmpty() ? QString() : QStringLiteral(" ")) + run.text.trimmed();
            ++memoLines;
        }
    }
    EXPECT_EQ(memoText, description);
    EXPECT_GT(memoLines, 3); // the memo grew
    for (const QString &expected :
         {QStringLiteral("Relação Inconsistências Contabilização"), QStringLiteral("EMPRESA X"),
          QStringLiteral("01/05/2024 a 31/05/2024"), QStringLiteral("Tarvo - Sistemas Corporativos - RB"),
          QStringLiteral("Emissão:"), library::formatDate(QDate::currentDate()), QStringLiteral("Pag.:"),
          QStringLiteral("10/05/2024"), QStringLiteral("curta")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
}

TEST_F(InconsistTest, LongListsRunOverPagesWithNumberedFooters)
{
    for (int i = 0; i < 30; ++i)
        addRow(QStringLiteral("2024-05-%1").arg(1 + i % 28, 2, 10, QChar(u'0')), QStringLiteral("K"), longDescription(30));
    WindowPtr window(framework::createForm<Window>());
    const auto model = window->generateReport();
    ASSERT_GT(model->pageCount(), 1);
    for (int page = 0; page < model->pageCount(); ++page) {
        const QString text = model->pageText(page);
        EXPECT_TRUE(text.contains(QStringLiteral("Relação Inconsistências Contabilização")));
        EXPECT_TRUE(text.contains(QStringLiteral("Tarvo - Sistemas Corporativos - RB")));
        EXPECT_TRUE(text.split(u'\n').contains(QString::number(page + 1))) << "page " << page + 1;
    }
}

TEST_F(InconsistTest, PrintGoesStraightToThePrinter)
{
    addRow(QStringLiteral("2024-05-10"), QStringLiteral("A"), QStringLiteral("sem conta de débito"));
    WindowPtr window(framework::createForm<Window>());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lista.pdf"));
    window->printer().setOutputFileName(file);
    window->B_Imprime->click();
    ASSERT_TRUE(QFile::exists(file));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("sem conta de débito"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Relação Inconsistências Contabilização")));
}

} // namespace

namespace {

TEST_F(InconsistTest, WithoutAPrinterTheUserIsToldSo)
{
    if (reportengine::PrinterDevice::hasPrinters())
        GTEST_SKIP() << "this machine has a printer";
    addRow(QStringLiteral("2024-05-10"), QStringLiteral("A"), QStringLiteral("x"));
    WindowPtr window(framework::createForm<Window>());
    QString shown;
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        auto *erro = qobject_cast<TF_Erro *>(modal);
        ASSERT_NE(erro, nullptr);
        shown = erro->Memo1->toPlainText();
        erro->SpeedButton1->click();
    });
    window->B_Imprime->click();
    EXPECT_EQ(shown, reportengine::PrinterDevice::noPrinterMessage());
}

} // namespace
