/*
 * Drives the TF_VUzuzeRuv window, the plugin entry points and the dispatcher-report program
 * against a seeded database. The tests cover company selection, modal and non-modal opening,
 * invoice lookup, the date update, printing and previewing, page layout, number formatting by
 * locale, long free texts and PDF output. Each test sets a Brazilian default locale and session
 * company 1, then collects errors that most tests require to stay empty. PrintingWindow only
 * counts what would be printed, while PlainWindowTest keeps the real printing path. runAndGenerate
 * leaves the window's queries positioned as the last run left them, and later assertions read them
 * there.
 */
#include "Entry.h"
#include "LibraryApplication.h"

#include "common/Decimal.h"
#include "framework/kit/FormFactory.h"
#include "framework/preview/U_Preview.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "reportengine/Generator.h"
#include "reportengine/PdfComparison.h"
#include "reportengine/PdfDevice.h"
#include "reportengine/PageModel.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/Report.h"
#include "reports/DispatcherReportLayout.h"
#include "reports/U_VUzuzeRuv.h"
#include "search/C_PesquisaGlobal5.h"
#include "reportengine/PageChecks.h"
#include "support/PluginSession.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Records what would go to the printer instead of asking for one.
class PrintingWindow : public TF_VUzuzeRuv
{
public:
    using TF_VUzuzeRuv::TF_VUzuzeRuv;
    // Counts PrintReport calls. printedPages holds the page count of the latest call.
    int printed = 0;
    int printedPages = 0;

protected:
    // Replaces the printer hand-off: it records the pages instead of sending them anywhere.
    void PrintReport(const reportengine::PageModel &pages) override
    {
        ++printed;
        printedPages = pages.pageCount();
    }
};

using testsupport::whenShown;

class DispatcherWindowTest : public testsupport::PluginSession
{
protected:
    DispatcherWindowTest() : PluginSession(QStringLiteral("reports_window_tests"), SyncLater) {}

    void SetUp() override
    {
        // The figures of these tests are Brazilian, whatever the machine's settings.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The base set-up runs only after the default locale is set. The session company is set on
        // the host connection before sync(), so sync() is called only once company 1 is in place.
        PluginSession::SetUp();
        host->exec(QStringLiteral("call pkg_tarvo.set_empresa(1)"));
        sync();
        collectErrors();
    }

    // Releases the form while the session still exists, then restores the system locale for the
    // tests that follow.
    void TearDown() override
    {
        window.reset();
        PluginSession::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    // Any earlier window is released through FormReleaser when it is replaced. Pending events are
    // processed once, so the test sees the window after them.
    PrintingWindow &open()
    {
        window.reset(framework::createForm<PrintingWindow>(nullptr));
        window->show();
        QApplication::processEvents();
        return *window;
    }

    // The report of the typed invoice, laid out as a run would lay it out.
    std::shared_ptr<reportengine::PageModel> runAndGenerate(const QString &invoice, bool details = false)
    {
        window->EdtInvoice->setText(invoice);
        window->CheckBox1->setChecked(details);
        // PrepareReport reads the edit and the checkbox. The Generator then lays out Relatorio and
        // returns the page model, which is shared so that tests can keep it.
        window->PrepareReport();
        return reportengine::Generator(window->Relatorio).run();
    }

    // Opens the modal window, which the clerk leaves with Sair as soon as it shows;
    // whether it showed.
    static bool openModalAndLeave()
    {
        bool shown = false;
        // The watcher stays alive until the function returns. When the window shows, the handler
        // marks it as shown and clicks Sair.
        const auto watcher = whenShown<TF_VUzuzeRuv>([&](TF_VUzuzeRuv *w) {
            shown = true;
            QTest::mouseClick(w->B_Sair, Qt::LeftButton);
        });
        // In modal mode, openReport is expected to return null. By the time shown is read, the
        // handler has already run.
        EXPECT_EQ(plugin::openReport(true), nullptr);
        return shown;
    }

    // The custom deleter releases the form through the framework rather than by a plain delete.
    std::unique_ptr<PrintingWindow, framework::FormReleaser<PrintingWindow>> window;
};

// The limit is inclusive. With local 10:00, a server at 13:00:00 or 07:00:00 is accepted, while
// 13:00:01, 06:59:59 and a whole day off are refused.
TEST(DispatcherClock, ThreeHoursIsTheLimit)
{
    const QDateTime local(QDate(2026, 12, 15), QTime(10, 0, 0));
    const struct
    {
        qint64 offsetSeconds;
        bool tooFar;
    } cases[] = {{0, false}, {3 * 3600, false}, {-3 * 3600, false}, {3 * 3600 + 1, true},
                 {-3 * 3600 - 1, true}, {86400, true}};
    for (const auto &c : cases)
        EXPECT_EQ(TF_VUzuzeRuv::clockTooFarOff(local.addSecs(c.offsetSeconds), local), c.tooFar) << c.offsetSeconds;
}

TEST_F(DispatcherWindowTest, ShowSelectsTheSessionCompany)
{
    open();
    // Only the two permitted companies are listed, and the session company is selected with its "(
    // 01) " prefix.
    EXPECT_EQ(window->DBLookupComboBox1->count(), 2);
    EXPECT_EQ(window->DBLookupComboBox1->currentText().left(6), QStringLiteral("( 01) "));
    EXPECT_EQ(window->selectedCompany(), 1);
}

TEST_F(DispatcherWindowTest, CompanyNotPermittedLeavesTheComboEmptyAndRunsUseTheFirstRow)
{
    // Company 3 is set after the fixture's sync, so it is not among the combo's rows when the
    // window opens.
    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(3)"));
    open();
    EXPECT_EQ(window->DBLookupComboBox1->currentIndex(), -1);
    // With nothing selected in the combo, selectedCompany falls back to the first row's company,
    // 1.
    EXPECT_EQ(window->selectedCompany(), 1);
}

TEST_F(DispatcherWindowTest, ModalWindowRefusedWhenTheServerClockIsFarOff)
{
    // A desktop clock five hours behind the server's (time zones never count).
    host->exec(QStringLiteral("set time zone interval '+05:00' hour to minute"));
    QString warning;
    const auto watcher = whenShown<QMessageBox>([&](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    // The desktop time passed in is five hours behind now, while the server's clock is still
    // right. The difference goes past the three-hour limit, so the window is refused and null is
    // still expected.
    EXPECT_EQ(plugin::openReport(true, QDateTime::currentDateTime().addSecs(-5 * 3600)), nullptr);
    EXPECT_EQ(warning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_EQ(F_VUzuzeRuv, nullptr); // freed without being shown
    // Only EXPECTs come before this line, so the server session's time zone is always put back.
    host->exec(QStringLiteral("reset time zone"));
}

TEST_F(DispatcherWindowTest, ModalWindowOpensWhenOnlyTheTimeZonesDiffer)
{
    // Both clocks right, the server's session five hours east of the desktop.
    host->exec(QStringLiteral("set time zone interval '+05:00' hour to minute"));
    // Here the desktop time is the real current time. The five-hour zone offset alone must not
    // trip the clock check.
    EXPECT_TRUE(openModalAndLeave());
    host->exec(QStringLiteral("reset time zone"));
}

TEST_F(DispatcherWindowTest, ModalWindowOpensAndIsFreedOnClose)
{
    EXPECT_TRUE(openModalAndLeave());
    // Once the modal window is closed with Sair, the global pointer is null again.
    EXPECT_EQ(F_VUzuzeRuv, nullptr);
}

TEST_F(DispatcherWindowTest, TwoNonModalWindowsCoexist)
{
    // In non-modal mode, each call creates a new window and leaves F_VUzuzeRuv pointing at it, so
    // each pointer is taken right after its call.
    ASSERT_EQ(plugin::openReport(false), nullptr);
    TF_VUzuzeRuv *first = F_VUzuzeRuv;
    ASSERT_EQ(plugin::openReport(false), nullptr);
    TF_VUzuzeRuv *second = F_VUzuzeRuv;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    first->close(); // hidden, kept until unload
    QApplication::processEvents();
    EXPECT_FALSE(first->isVisible());
    // The closed window's name is still readable, which shows that it was hidden and not freed.
    EXPECT_EQ(first->objectName(), QStringLiteral("F_VUzuzeRuv"));
}

TEST_F(DispatcherWindowTest, F3WithShiftOpensTheSearchAndCancelKeepsTheText)
{
    open();
    window->EdtInvoice->setText(QStringLiteral("99"));
    window->EdtInvoice->setFocus();
    QString searchedSql;
    const auto watcher = whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 *dialog) {
        // Records the search dialog's SQL as a single text before Escape cancels it.
        searchedSql = dialog->sqlText().join(u'\n');
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(window->EdtInvoice, Qt::Key_F3, Qt::ShiftModifier);
    // The search SQL must carry the marker and be limited to the selected company, here 1.
    EXPECT_TRUE(searchedSql.contains(QStringLiteral("/*RB# 365*/"))) << searchedSql.toStdString();
    EXPECT_TRUE(searchedSql.contains(QStringLiteral("o.codigo_empresa = 1")));
    // Cancelling the search leaves what was typed untouched.
    EXPECT_EQ(window->EdtInvoice->text(), QStringLiteral("99"));
}

TEST_F(DispatcherWindowTest, DateUpdateRunsOnceForAnInvoicedFirstContainer)
{
    open();
    runAndGenerate(QStringLiteral("24001"));
    // The first run of 24001 updates the first container's dates once, and the container query
    // then shows the new production range.
    EXPECT_EQ(window->dateUpdates(), 1);
    window->Q_Container.first();
    EXPECT_EQ(window->Q_Container.value(QStringLiteral("DATA_PRODUCAO")).toString(),
              QStringLiteral("23/04/2024 - 25/04/2024"));
    runAndGenerate(QStringLiteral("24001")); // dates are set now
    // On the second run the dates are already filled, so the counter stays at 1.
    EXPECT_EQ(window->dateUpdates(), 1);
    runAndGenerate(QStringLiteral("24003")); // approved first container: no update
    EXPECT_EQ(window->dateUpdates(), 1);
}

TEST_F(DispatcherWindowTest, InvoiceIsLookedUpWithinTheSelectedCompany)
{
    open();
    // Company 2 has its own invoice numbered 24001, with ID_INVOICE 5, so the lookup is keyed by
    // number and company.
    ASSERT_TRUE(window->selectCompany(2));
    auto pages = runAndGenerate(QStringLiteral("24001"));
    ASSERT_FALSE(window->Q_Invoice.eof());
    EXPECT_EQ(window->Q_Invoice.value(QStringLiteral("ID_INVOICE")).toInt(), 5);
    // An invoice of company 1 only: the empty report.
    runAndGenerate(QStringLiteral("24002"));
    EXPECT_TRUE(window->Q_Invoice.eof());
    EXPECT_TRUE(window->Q_Container.eof());
}

TEST_F(DispatcherWindowTest, TypedInputNeverChangesAStatement)
{
    open();
    // Quotes, a comment, a wildcard, a backslash and an empty text must each find no invoice yet
    // still give at least one page. The table count below confirms that nothing ran as SQL.
    for (const char *typed : {"24001'; delete from tarvo_ven.invoice; --", "%", "24001' or '1'='1", "\\", ""}) {
        auto pages = runAndGenerate(QString::fromUtf8(typed));
        EXPECT_TRUE(window->Q_Invoice.eof()) << typed;
        EXPECT_GE(pages->pageCount(), 1);
    }
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from tarvo_ven.invoice")), QStringLiteral("6"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DispatcherWindowTest, ImprimePrintsWithoutPreview)
{
    open();
    window->EdtInvoice->setText(QStringLiteral("24004"));
    bool previewSeen = false;
    const auto watcher = whenShown<TF_Preview>([&](TF_Preview *p) {
        previewSeen = true;
        p->reject();
    });
    QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
    // Waits 100 ms so that anything the click queued gets processed before the counts are checked.
    QTest::qWait(100);
    EXPECT_FALSE(previewSeen);
    EXPECT_EQ(window->printed, 1);
    EXPECT_GT(window->printedPages, 1); // 45 containers
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DispatcherWindowTest, VisualizaOnlyPreviews)
{
    open();
    window->EdtInvoice->setText(QStringLiteral("24001"));
    window->CheckBox1->setChecked(true);
    int pages = 0;
    const auto watcher = whenShown<TF_Preview>([&](TF_Preview *p) {
        // Generation is finished before the page count is read. A null pages() counts as zero.
        p->finishGeneration();
        pages = p->pages() ? p->pages()->pageCount() : 0;
        p->reject();
    });
    QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
    // With details ticked, invoice 24001 gives exactly two pages.
    EXPECT_EQ(pages, 2); // the shipping details start on a page of their own
    EXPECT_EQ(window->printed, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DispatcherWindowTest, LogoIsReadOncePerWindow)
{
    open();
    runAndGenerate(QStringLiteral("24001"));
    const QString logo = QString::fromLatin1(reports::layout::kLogo);
    // After the first run, the logo item of the report already holds an image.
    EXPECT_FALSE(window->Relatorio.item(logo).image().isNull());
    // Clearing the logo in the database does not affect the open window: the second run still
    // shows the image read before.
    host->exec(QStringLiteral("update tarvo_fis.empresa set logotipo = null where codigo_empresa = 1"));
    runAndGenerate(QStringLiteral("24001"));
    EXPECT_FALSE(window->Relatorio.item(logo).image().isNull());

    // A new window of a company without a logo leaves the box empty, silently.
    open();
    runAndGenerate(QStringLiteral("24001"));
    EXPECT_TRUE(window->Relatorio.item(logo).image().isNull());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DispatcherWindowTest, DemoInvoicesPrintNothingOverAnythingNorOffTheSheet)
{
    open();
    const struct
    {
        int company;
        const char *invoice;
    } invoices[] = {{1, "24001"}, {1, "24002"}, {1, "24003"}, {1, "24004"}, {2, "24001"}, {2, "24010"}};
    // Six company/invoice pairs, each with and without details, give twelve runs. The company is
    // selected again before each one, and layoutFaults must return an empty list for every run.
    for (const auto &i : invoices)
        for (bool details : {false, true}) {
            ASSERT_TRUE(window->selectCompany(i.company));
            const auto pages = runAndGenerate(QString::fromLatin1(i.invoice), details);
            EXPECT_EQ(pagechecks::layoutFaults(*pages), QStringList())
                << i.company << "/" << i.invoice << (details ? " with" : " without") << " details";
        }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DispatcherWindowTest, TickedShippingDetailsWithoutRowsPrintNoPage)
{
    open();
    // Invoice 24003's containers lose their goods: nothing to list in the details.
    host->exec(QStringLiteral("delete from tarvo_ven.container_produto where id_container in "
                              "(select id_container from tarvo_ven.container where id_invoice = 3)"));
    // With no goods left, the page count without details is the baseline. Ticking details must
    // neither add a page nor print the grand total line.
    const int without = runAndGenerate(QStringLiteral("24003"), false)->pageCount();
    const auto with = runAndGenerate(QStringLiteral("24003"), true);
    EXPECT_EQ(with->pageCount(), without);
    for (int p = 0; p < with->pageCount(); ++p)
        EXPECT_FALSE(with->pageText(p).contains(QStringLiteral("Total Geral"))) << p;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// dispatcher-report as a batch user runs it, under the given environment.
QString reportText(const QString &conninfo, const QString &invoice, const QStringList &extra,
                   const QStringList &environment)
{
    // The temporary folder, and the PDF in it, is removed when the function returns, after
    // pdftotext has read it.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QProcess report;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    report.setProcessEnvironment(env);
    report.start(qEnvironmentVariable("EDP_BINARY_DIR") + QStringLiteral("/bin/dispatcher-report"),
                 QStringList{QStringLiteral("--conninfo"), conninfo, QStringLiteral("--company"), QStringLiteral("1"),
                             QStringLiteral("--invoice"), invoice, QStringLiteral("--pdf"), pdf}
                     + extra);
    // Waits up to two minutes. If the exit code is not zero, the program's stderr is printed with
    // the failure.
    report.waitForFinished(120000);
    EXPECT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();
    QProcess text;
    // The "-" argument makes pdftotext write the text to its standard output, and that text is
    // returned.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

TEST_F(DispatcherWindowTest, SeparatorsFollowTheSystemsRegionalSettingsOrTheLocaleAsked)
{
    const struct
    {
        QStringList environment;
        QStringList extra;
        const char *netWeight; // of 24001
        // The two figures come from invoice 24001, as 78070.000 net weight and 10523.44
        // commission.
        const char *commission;
    } cases[] = {
        {{"LC_ALL=en_US.UTF-8"}, {}, "78,070.000", "10,523.44"},
        {{"LC_ALL=", "LC_NUMERIC=en_GB.UTF-8", "LANG=pt_BR.UTF-8"}, {}, "78,070.000", "10,523.44"},
        {{"LC_ALL=pt_BR.UTF-8"}, {}, "78.070,000", "10.523,44"},
        {{"LC_ALL=en_US.UTF-8"}, {"--locale", "pt_BR"}, "78.070,000", "10.523,44"},
    };
    for (const auto &c : cases) {
        const QString text = reportText(conninfo(), QStringLiteral("24001"), c.extra, c.environment);
        EXPECT_TRUE(text.contains(QLatin1String(c.netWeight))) << c.environment.join(u' ').toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.commission))) << c.environment.join(u' ').toStdString();
    }
}

TEST_F(DispatcherWindowTest, BlocksAsLongAsTheirColumnsAllowPrintEveryLineOnceInOrder)
{
    // A copy of invoice 24001's order and invoice whose free texts fill their columns:
    // addresses and bank data 1000 characters, remarks 2000, in numbered lines.
    auto lines = [](const char *tag, int limit) {
        QStringList out;
        int length = 0;
        // Each line is counted with two extra characters for the "\r\n" that joins the lines, and
        // building stops before the limit would be passed. A line is 57 characters, so 59 are
        // counted: 16 lines fit in 1000 and 33 in 2000.
        for (int i = 1;; ++i) {
            const QString line = QStringLiteral("%1 %2 RUA DOUTOR FLORES 1500 SALA 12 - CENTRO HISTORICO")
                                     .arg(QLatin1String(tag))
                                     .arg(i, 3, 10, QLatin1Char('0'));
            if (length + line.size() + 2 > limit)
                return out;
            length += line.size() + 2;
            out << line;
        }
    };
    const QStringList imp = lines("IMP", 1000), con = lines("CON", 1000), ntf = lines("NTF", 1000),
                      sbl = lines("SBL", 1000), bnk = lines("BNK", 1000), dad = lines("DAD", 1000),
                      rem = lines("REM", 2000);
    // Dollar quoting with the $t$ tag puts the text into the SQL without any escaping.
    auto literal = [](const QStringList &l) { return QStringLiteral("$t$") + l.join(QStringLiteral("\r\n")) + QStringLiteral("$t$"); };
    // Copies order 101 as order 901 and overrides only the id, description and consignee type. The
    // new order's free texts are then filled to their limits.
    host->exec(QStringLiteral("insert into tarvo_ven.ordem_venda select (jsonb_populate_record(o, jsonb_build_object("
                              "'id_ordem_venda', 901, 'descricao', 'CT-LONG', 'tipo_consignatario', 'O'))).* "
                              "from tarvo_ven.ordem_venda o where id_ordem_venda = 101"));
    host->exec(QStringLiteral("update tarvo_ven.ordem_venda set endereco_cliente = %1, endereco_consignatario = %2, "
                              "endereco_notificado = %3, shipper_bl = %4, dados_banco = %5 where id_ordem_venda = 901")
                   .arg(literal(imp), literal(con), literal(ntf), literal(sbl), literal(dad)));
    // Copies invoice 1 as invoice 901, numbered 24901, and points it at the new order.
    host->exec(QStringLiteral("insert into tarvo_ven.invoice select (jsonb_populate_record(i, jsonb_build_object("
                              "'id_invoice', 901, 'numero_invoice', '24901', 'id_ordem_venda', 901))).* "
                              "from tarvo_ven.invoice i where id_invoice = 1"));
    host->exec(QStringLiteral("update tarvo_ven.invoice set observacao = %1, dados_banco_comissao = %2 "
                              "where id_invoice = 901")
                   .arg(literal(rem), literal(bnk)));
    // PostgreSQL returns a boolean as "t" or "f". The check confirms that the filled texts fit
    // their columns.
    ASSERT_EQ(host->scalar(QStringLiteral("select length(observacao) <= 2000 and length(dados_banco_comissao) <= 1000 "
                                          "from tarvo_ven.invoice where id_invoice = 901")),
              QStringLiteral("t"));

    for (const QStringList &extra : {QStringList{QStringLiteral("--locale"), QStringLiteral("pt_BR")},
                                     QStringList{QStringLiteral("--locale"), QStringLiteral("pt_BR"),
                                                 QStringLiteral("--shipping-details")}}) {
        const QString text = reportText(conninfo(), QStringLiteral("24901"), extra, {});
        // at moves forward to each line it finds, so every block must appear after the one before
        // it, in the order listed, and each line exactly once.
        qsizetype at = 0;
        for (const QStringList *block : {&imp, &con, &dad, &bnk, &ntf, &sbl, &rem})
            for (const QString &line : *block) {
                EXPECT_EQ(text.count(line), 1) << line.toStdString() << " " << extra.join(u' ').toStdString();
                const qsizetype found = text.indexOf(line, at);
                EXPECT_GE(found, 0) << "out of order: " << line.toStdString();
                if (found >= 0)
                    at = found;
            }
    }
}

// The demo invoices through the PDF writer read as Qt's PDF engine painting the same
// pages writes them: pages, text, embedded subsets, structure and rendering.
TEST_F(DispatcherWindowTest, DemoInvoicesAsPdfReadAsQtsPdfEngineWritesThem)
{
    open();
    QTemporaryDir dir;
    // Only 24001 is generated with shipping details; the other three invoices are generated
    // without them.
    for (const auto &[invoice, details] : {std::pair{"24001", true}, {"24002", false}, {"24003", false}, {"24004", false}}) {
        SCOPED_TRACE(invoice);
        window->ppRelatorioBeforePrint(); // the company logo
        const auto pages = runAndGenerate(QString::fromLatin1(invoice), details);
        const QString ours = dir.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(invoice)));
        const QString qt = dir.filePath(QStringLiteral("%1-qt.pdf").arg(QString::fromLatin1(invoice)));
        // The same page model is written once by PdfDevice and once through Qt's PDF engine, so
        // the two files differ only in the writer.
        reportengine::PdfDevice::write(*pages, ours);
        pdfcheck::writeWithQt(*pages, qt);

        EXPECT_EQ(pdfcheck::pages(ours), pages->pageCount());
        EXPECT_EQ(pdfcheck::pages(ours), pdfcheck::pages(qt));
        EXPECT_EQ(pdfcheck::lines(ours), pdfcheck::lines(qt));
        const auto fonts = pdfcheck::fonts(ours);
        EXPECT_FALSE(fonts.empty());
        for (const auto &font : fonts)
            EXPECT_TRUE(font.embedded && font.subset && font.unicode) << font.name.toStdString();
        EXPECT_EQ(pdfcheck::structureProblems(ours), QString());
        // Rendered pages may differ by less than 0.002 in the measure pdfcheck::differingPixels
        // returns.
        EXPECT_LT(pdfcheck::differingPixels(ours, qt), 0.002);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace

namespace {

// The same window, printing for real (no printer here: it offers a PDF instead).
class PlainWindowTest : public DispatcherWindowTest
{
protected:
    void TearDown() override
    {
        // The plain window is released before the base TearDown resets the printing window and
        // ends the session.
        plain.reset();
        DispatcherWindowTest::TearDown();
    }
    TF_VUzuzeRuv &openPlain()
    {
        plain.reset(framework::createForm<TF_VUzuzeRuv>(nullptr));
        plain->show();
        QApplication::processEvents();
        return *plain;
    }
    std::unique_ptr<TF_VUzuzeRuv, framework::FormReleaser<TF_VUzuzeRuv>> plain;
};

TEST_F(PlainWindowTest, TitleFollowsTheTranslatorInEveryLanguageAndAfterASecondDBSync)
{
    auto &language = DataModule_Library->siLangDispatcher_Main;
    // With active language 3, the title and the View button read in English; with language 2 they
    // read in Spanish. The window already shown follows each change.
    language.setActiveLanguage(3);
    TF_VUzuzeRuv &w = openPlain();
    EXPECT_EQ((QStringList{w.windowTitle(), w.B_Visualiza->text()}), (QStringList{"Report", "&View"}));
    language.setActiveLanguage(2);
    EXPECT_EQ((QStringList{w.windowTitle(), w.B_Visualiza->text()}), (QStringList{"Reporte", "&Ver"}));
    // A second DBSync without a language row: Portuguese, the window's own caption.
    ASSERT_EQ(plugin::dbSync(host->get()), nullptr);
    EXPECT_EQ(language.activeLanguage(), 1);
    EXPECT_EQ((QStringList{w.windowTitle(), w.B_Visualiza->text()}),
              (QStringList{"Relatório Despachante - Exportação", "&Visualiza"}));
    // Opened in Portuguese, the same.
    plain.reset();
    EXPECT_EQ(openPlain().windowTitle(), QStringLiteral("Relatório Despachante - Exportação"));
}

TEST_F(PlainWindowTest, ImprimeWithoutAPrinterSavesThePdfInTheDocumentsFolder)
{
    // The test needs the no-printer path, so it is skipped on any machine with a printer.
    if (reportengine::PrinterDevice::hasPrinters())
        GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at an empty temporary folder, so the file dialog is expected to start in its
    // Documents folder. The old value is put back after the click.
    qputenv("HOME", home.path().toLocal8Bit());
    const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    TF_VUzuzeRuv &w = openPlain();
    w.EdtInvoice->setText(QStringLiteral("24001"));
    QString asked, startedIn;
    const QString pdf = QDir(documents).filePath(QStringLiteral("24001.pdf"));
    {
        const auto answer = whenShown<QMessageBox>([&](QMessageBox *box) {
            asked = box->text();
            // Yes accepts the offer, shown when there is no printer, to save a PDF.
            box->button(QMessageBox::Yes)->click();
        });
        const auto save = whenShown<QFileDialog>([&](QFileDialog *dialog) {
            startedIn = dialog->directory().absolutePath();
            // Typed in, as a user would: without waiting for the folder view to load.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(pdf);
            else
                dialog->selectFile(pdf);
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
    }
    qputenv("HOME", oldHome);
    EXPECT_TRUE(asked.startsWith(reportengine::PrinterDevice::noPrinterMessage())) << asked.toStdString();
    EXPECT_EQ(startedIn, documents);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with the five bytes "%PDF-".
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
