#include "Entry.h"
#include "LibraryApplication.h"

#include "common/Decimal.h"
#include "framework/kit/FormFactory.h"
#include "framework/preview/U_Preview.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "reportengine/Generator.h"
#include "reportengine/PageModel.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/Report.h"
#include "reports/DispatcherReportLayout.h"
#include "reports/U_VUzuzeRuv.h"
#include "search/C_PesquisaGlobal5.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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
    int printed = 0;
    int printedPages = 0;

protected:
    void PrintReport(const reportengine::PageModel &pages) override
    {
        ++printed;
        printedPages = pages.pageCount();
    }
};

// Runs `action` on the first visible top-level widget of type T as soon as one appears,
// for as long as the returned watcher lives.
template <typename T>
[[nodiscard]] std::unique_ptr<QTimer> whenShown(std::function<void(T *)> action)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    QTimer *t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<T *>(w); found && found->isVisible()) {
                t->stop();
                action(found);
                return;
            }
        }
    });
    timer->start();
    return timer;
}

class DispatcherWindowTest : public ::testing::Test
{
protected:
    static QString conninfo()
    {
        static const QString info = testsupport::freshDatabase(QStringLiteral("reports_window_tests"));
        return info;
    }

    void SetUp() override
    {
        host = std::make_unique<testsupport::Connection>(conninfo());
        host->exec(QStringLiteral("call pkg_tarvo.set_empresa(1)"));
        plugin::LibraryApplication::load();
        ASSERT_EQ(plugin::dbSync(host->get()), nullptr);
        library::setExceptionHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                errors.append(QString::fromUtf8(e.what()));
            }
        });
    }

    void TearDown() override
    {
        window.reset();
        plugin::libExit();
        plugin::LibraryApplication::unload();
        library::setExceptionHandler({});
        host.reset();
    }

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
        window->PrepareReport();
        return reportengine::Generator(window->Relatorio).run();
    }

    std::unique_ptr<testsupport::Connection> host;
    std::unique_ptr<PrintingWindow, framework::FormReleaser<PrintingWindow>> window;
    QStringList errors;
};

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
    EXPECT_EQ(window->DBLookupComboBox1->count(), 2);
    EXPECT_EQ(window->DBLookupComboBox1->currentText().left(6), QStringLiteral("( 01) "));
    EXPECT_EQ(window->selectedCompany(), 1);
}

TEST_F(DispatcherWindowTest, CompanyNotPermittedLeavesTheComboEmptyAndRunsUseTheFirstRow)
{
    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(3)"));
    open();
    EXPECT_EQ(window->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_EQ(window->selectedCompany(), 1);
}

TEST_F(DispatcherWindowTest, ModalWindowRefusedWhenTheServerClockIsFarOff)
{
    // The server's local time five hours ahead of ours.
    host->exec(QStringLiteral("set time zone interval '+05:00' hour to minute"));
    QString warning;
    const auto watcher = whenShown<QMessageBox>([&](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    EXPECT_EQ(plugin::openReport(true), nullptr);
    EXPECT_EQ(warning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_EQ(F_VUzuzeRuv, nullptr); // freed without being shown
    host->exec(QStringLiteral("reset time zone"));
}

TEST_F(DispatcherWindowTest, ModalWindowOpensAndIsFreedOnClose)
{
    bool shown = false;
    const auto watcher = whenShown<TF_VUzuzeRuv>([&](TF_VUzuzeRuv *w) {
        shown = true;
        QTest::mouseClick(w->B_Sair, Qt::LeftButton);
    });
    EXPECT_EQ(plugin::openReport(true), nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(F_VUzuzeRuv, nullptr);
}

TEST_F(DispatcherWindowTest, TwoNonModalWindowsCoexist)
{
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
    EXPECT_EQ(first->objectName(), QStringLiteral("F_VUzuzeRuv"));
}

TEST_F(DispatcherWindowTest, F3WithShiftOpensTheSearchAndCancelKeepsTheText)
{
    open();
    window->EdtInvoice->setText(QStringLiteral("99"));
    window->EdtInvoice->setFocus();
    QString searchedSql;
    const auto watcher = whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 *dialog) {
        searchedSql = dialog->sqlText().join(u'\n');
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(window->EdtInvoice, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(searchedSql.contains(QStringLiteral("/*RB# 365*/"))) << searchedSql.toStdString();
    EXPECT_TRUE(searchedSql.contains(QStringLiteral("o.codigo_empresa = 1")));
    EXPECT_EQ(window->EdtInvoice->text(), QStringLiteral("99"));
}

TEST_F(DispatcherWindowTest, DateUpdateRunsOnceForAnInvoicedFirstContainer)
{
    open();
    runAndGenerate(QStringLiteral("24001"));
    EXPECT_EQ(window->dateUpdates(), 1);
    window->Q_Container.first();
    EXPECT_EQ(window->Q_Container.value(QStringLiteral("DATA_PRODUCAO")).toString(),
              QStringLiteral("23/04/2024 - 25/04/2024"));
    runAndGenerate(QStringLiteral("24001")); // dates are set now
    EXPECT_EQ(window->dateUpdates(), 1);
    runAndGenerate(QStringLiteral("24003")); // approved first container: no update
    EXPECT_EQ(window->dateUpdates(), 1);
}

TEST_F(DispatcherWindowTest, InvoiceIsLookedUpWithinTheSelectedCompany)
{
    open();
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
        p->finishGeneration();
        pages = p->pages() ? p->pages()->pageCount() : 0;
        p->reject();
    });
    QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
    EXPECT_EQ(pages, 2); // the shipping details start on a page of their own
    EXPECT_EQ(window->printed, 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(DispatcherWindowTest, LogoIsReadOncePerWindow)
{
    open();
    runAndGenerate(QStringLiteral("24001"));
    const QString logo = QString::fromLatin1(reports::layout::kLogo);
    EXPECT_FALSE(window->Relatorio.item(logo).image().isNull());
    host->exec(QStringLiteral("update tarvo_fis.empresa set logotipo = null where codigo_empresa = 1"));
    runAndGenerate(QStringLiteral("24001"));
    EXPECT_FALSE(window->Relatorio.item(logo).image().isNull());

    // A new window of a company without a logo leaves the box empty, silently.
    open();
    runAndGenerate(QStringLiteral("24001"));
    EXPECT_TRUE(window->Relatorio.item(logo).image().isNull());
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace

namespace {

// The same window, printing for real (no printer here: it offers a PDF instead).
class PlainWindowTest : public DispatcherWindowTest
{
protected:
    void TearDown() override
    {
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
    if (reportengine::PrinterDevice::hasPrinters())
        GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    TF_VUzuzeRuv &w = openPlain();
    w.EdtInvoice->setText(QStringLiteral("24001"));
    QString asked, startedIn;
    const QString pdf = QDir(documents).filePath(QStringLiteral("24001.pdf"));
    {
        const auto answer = whenShown<QMessageBox>([&](QMessageBox *box) {
            asked = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        const auto save = whenShown<QFileDialog>([&](QFileDialog *dialog) {
            startedIn = dialog->directory().absolutePath();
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
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
