#include "framework/preview/NumEdit.h"
#include "framework/preview/PreviewOutline.h"
#include "framework/preview/PreviewThumbnails.h"
#include "framework/preview/PreviewViewer.h"
#include "framework/preview/U_Preview.h"
#include "library/ExceptionRouting.h"
#include "reportengine/MemoryDataSource.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/Report.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace reportengine;

namespace {

// A list report of `rows` rows, 55 to a page, with a group per 100 rows.
struct ListReport
{
    MemoryDataSource rows;
    Report report;
    int beforePrintCalls = 0;
    int failAtRow = 0;

    explicit ListReport(int count)
    {
        rows.setColumns({QStringLiteral("N"), QStringLiteral("GROUP"), QStringLiteral("TEXT")});
        for (int i = 1; i <= count; ++i)
            rows.addRow({i, (i - 1) / 100, QStringLiteral("row %1").arg(i)});
        report.page = PageSetup::a4(10);
        report.beforePrint = [this] { ++beforePrintCalls; };
        report.body.source = &rows;
        Group g = Group::onField(QStringLiteral("hundreds"), QStringLiteral("GROUP"));
        g.outlineTitle = QStringLiteral("Centena");
        report.body.groups = {g};
        report.body.detail = Band(5);
        report.body.detail << field(QStringLiteral("TEXT"), {0, 0, 60, 4}).font(arial(9))
                           << field(QStringLiteral("N"), {150, 0, 40, 4}).font(arial(9)).right().format("#,0.00");
        report.body.detail.beforePrint = [this] {
            if (failAtRow && rows.value(QStringLiteral("N")).toInt() == failAtRow)
                throw std::runtime_error("the data source failed");
        };
        report.pageFooter = Band(6);
        report.pageFooter << pageNumber({170, 0, 20, 4}).right();
    }
};

// Collects what reaches the application's exception handler during a test.
struct CapturedErrors
{
    QStringList messages;
    CapturedErrors()
    {
        library::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception &x) {
                messages << QString::fromUtf8(x.what());
            }
        });
    }
    ~CapturedErrors() { library::setExceptionHandler({}); }
};

struct Shown
{
    TF_Preview preview;
    explicit Shown(Report &report, bool waitActive = true)
    {
        preview.attach(report);
        preview.resize(979, 692);
        preview.show();
        if (!waitActive)
            return;
        preview.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&preview));
    }
    void waitGenerated()
    {
        QTRY_VERIFY_WITH_TIMEOUT(preview.pages() && !preview.isGenerating(), 20000);
    }
    PreviewViewer *viewer() { return preview.ppViewer1; }
    QScrollBar *vbar() { return preview.ppViewer1->verticalScrollBar(); }
    int page() { return preview.ppViewer1->absolutePageNo(); }
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(preview.NumEdit1, Qt::Key(key), mods);
    }
};

TEST(Preview, GeneratesOnTheFirstEntryIntoThePageBoxOnly)
{
    ListReport r(200);
    Shown s(r.report);
    EXPECT_TRUE(s.preview.NumEdit1->hasFocus());
    s.waitGenerated();
    EXPECT_EQ(r.beforePrintCalls, 1);
    EXPECT_EQ(s.viewer()->pageCount(), 4);
    EXPECT_EQ(s.preview.L_Status->text(), QStringLiteral("Página 1 de 4"));
    EXPECT_EQ(s.preview.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));

    s.preview.E_Localizar->setFocus(Qt::TabFocusReason);
    s.preview.NumEdit1->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    EXPECT_EQ(r.beforePrintCalls, 1); // later entries do not generate again
}

TEST(Preview, PageUpAndPageDownScrollAndTurnPagesAtTheEdges)
{
    ListReport r(200);
    Shown s(r.report);
    s.waitGenerated();
    QScrollBar *v = s.vbar();
    ASSERT_GT(v->maximum(), 10 * v->singleStep());

    s.key(Qt::Key_PageDown); // not at the bottom: ten steps down
    EXPECT_EQ(v->value(), 10 * v->singleStep());
    EXPECT_EQ(s.page(), 1);
    v->setValue(v->maximum());
    s.key(Qt::Key_PageDown); // at the bottom: next page, at its top
    EXPECT_EQ(s.page(), 2);
    EXPECT_EQ(v->value(), 0);
    EXPECT_EQ(s.preview.NumEdit1->decimalValue(), common::Decimal(2));

    s.key(Qt::Key_PageUp); // at the top: previous page, at its bottom
    EXPECT_EQ(s.page(), 1);
    EXPECT_EQ(v->value(), v->maximum());
    s.key(Qt::Key_PageUp);
    EXPECT_EQ(v->value(), v->maximum() - 10 * v->singleStep());

    s.key(Qt::Key_Down);
    EXPECT_EQ(v->value(), v->maximum() - 9 * v->singleStep());
}

TEST(Preview, CtrlHomeGoesToTheFirstPageButCtrlShiftHomeOnlyScrollsToTheTop)
{
    ListReport r(200);
    Shown s(r.report);
    s.waitGenerated();
    QScrollBar *v = s.vbar();

    s.key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(s.page(), 4);
    s.key(Qt::Key_End);
    EXPECT_EQ(v->value(), v->maximum());
    s.key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(s.page(), 4);
    EXPECT_EQ(v->value(), 0);
    s.key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(s.page(), 4);
    EXPECT_EQ(v->value(), v->maximum());
    s.key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(s.page(), 1);
}

TEST(Preview, EnterGoesToTheTypedPageAndTheBoxShowsThePageTheViewerReports)
{
    CapturedErrors errors;
    ListReport r(200);
    Shown s(r.report);
    s.waitGenerated();
    QTest::keyClicks(s.preview.NumEdit1, QStringLiteral("3"));
    s.key(Qt::Key_Return);
    EXPECT_EQ(s.page(), 3);
    EXPECT_EQ(s.preview.NumEdit1->text(), QStringLiteral("3"));

    s.preview.NumEdit1->selectAll();
    QTest::keyClicks(s.preview.NumEdit1, QStringLiteral("99"));
    s.key(Qt::Key_Enter);
    EXPECT_EQ(s.page(), 4); // beyond the last page: the viewer shows the last
    EXPECT_EQ(s.preview.NumEdit1->text(), QStringLiteral("4"));
    EXPECT_TRUE(errors.messages.isEmpty());

    // A number beyond 32 bits fails the conversion and goes to the error window.
    s.preview.NumEdit1->selectAll();
    QTest::keyClicks(s.preview.NumEdit1, QStringLiteral("99999999999"));
    s.key(Qt::Key_Return);
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].contains(QStringLiteral("99999999999")));
    EXPECT_EQ(s.page(), 4);
}

TEST(Preview, ZoomListAppliesItsNineSettingsAndNormalSizeIsOneHundredPercent)
{
    ListReport r(60);
    Shown s(r.report);
    s.waitGenerated();
    QComboBox *zoom = s.preview.AdrockComboBox1;
    ASSERT_EQ(zoom->count(), 9);
    auto scaleFor = [&](const QString &item) {
        zoom->setCurrentText(item);
        return s.viewer()->scale();
    };
    const double normal = scaleFor(QStringLiteral("Tamanho Normal"));
    const double hundred = scaleFor(QStringLiteral("100%"));
    EXPECT_DOUBLE_EQ(normal, hundred);
    EXPECT_DOUBLE_EQ(scaleFor(QStringLiteral("50%")), hundred / 2);
    EXPECT_DOUBLE_EQ(scaleFor(QStringLiteral("150%")), hundred * 1.5);
    scaleFor(QStringLiteral("Página Inteira"));
    EXPECT_EQ(s.vbar()->maximum(), 0); // the whole page fits
    EXPECT_TRUE(s.preview.NumEdit1->hasFocus()); // the list hands the focus back

    // Whole page: Page Down turns the page at once.
    s.preview.AdrockComboBox1->setFocus();
    s.preview.NumEdit1->setFocus();
    EXPECT_EQ(s.page(), 1);
    s.key(Qt::Key_PageDown);
    EXPECT_EQ(s.page(), 2);
}

TEST(Preview, ShortcutsOfTheContextMenu)
{
    ListReport r(60);
    Shown s(r.report);
    s.waitGenerated();
    ASSERT_EQ(s.preview.PopupMenu1->actions().size(), 6);
    QTest::keyClick(&s.preview, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(s.preview.AdrockComboBox1->hasFocus());
    QTest::keyClick(&s.preview, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(s.preview.NumEdit1->hasFocus());
    QTest::keyClick(s.preview.NumEdit1, Qt::Key_Escape);
    EXPECT_FALSE(s.preview.isVisible());
}

TEST(Preview, AFailedGenerationReachesTheErrorHandlerAndTheNextEntryStartsAfresh)
{
    CapturedErrors errors;
    ListReport r(400);
    r.failAtRow = 300; // on a later page, while the preview already shows the first
    Shown s(r.report);
    QTRY_COMPARE_WITH_TIMEOUT(errors.messages.size(), 1, 20000);
    EXPECT_EQ(errors.messages[0], QStringLiteral("the data source failed"));
    EXPECT_EQ(s.viewer()->pageCount(), 0);

    r.failAtRow = 0;
    s.preview.E_Localizar->setFocus(Qt::TabFocusReason);
    s.preview.NumEdit1->setFocus(Qt::TabFocusReason);
    s.waitGenerated();
    EXPECT_EQ(r.beforePrintCalls, 2);
    EXPECT_EQ(s.viewer()->pageCount(), 8);
    EXPECT_EQ(errors.messages.size(), 1);
}

TEST(Preview, ShowsTheFirstPageWhileTheRestFollowAndClosingStopsTheWork)
{
    ListReport r(60000); // 1112 pages
    Shown s(r.report, false); // showing enters the page box: no event loop has run yet
    ASSERT_TRUE(s.preview.pages());
    EXPECT_EQ(s.viewer()->pageCount(), 1);
    EXPECT_TRUE(s.preview.isGenerating());
    EXPECT_TRUE(s.preview.L_Status->text().contains(QStringLiteral("gerando")));
    QCoreApplication::processEvents(); // one slice of generation
    const int afterSlice = s.viewer()->pageCount();
    EXPECT_GT(afterSlice, 1);
    EXPECT_EQ(s.page(), 1);
    EXPECT_TRUE(s.preview.L_Status->text().contains(QString::number(afterSlice)));

    s.preview.B_Sair->click();
    EXPECT_FALSE(s.preview.isGenerating());
    const int pages = s.viewer()->pageCount();
    QTest::qWait(100);
    EXPECT_EQ(s.viewer()->pageCount(), pages);
    EXPECT_LT(pages, 1112);
}

TEST(Preview, ThumbnailsOutlineAndSearchLeadToTheirPages)
{
    ListReport r(300);
    Shown s(r.report);
    s.waitGenerated();
    EXPECT_EQ(s.preview.Miniaturas->model()->rowCount(), 6);
    ASSERT_EQ(s.preview.Estrutura->topLevelItemCount(), 3);
    QTreeWidgetItem *third = s.preview.Estrutura->topLevelItem(2);
    EXPECT_EQ(third->text(0), QStringLiteral("Centena: 2"));
    emit s.preview.Estrutura->itemClicked(third, 0);
    EXPECT_EQ(s.page(), 201 / 55 + 1);

    s.preview.E_Localizar->setText(QStringLiteral("ROW 120"));
    QTest::keyClick(s.preview.E_Localizar, Qt::Key_Return);
    EXPECT_EQ(s.page(), 3);
    s.preview.E_Localizar->setText(QStringLiteral("row 12"));
    QTest::keyClick(&s.preview, Qt::Key_F3);
    const int first = s.page();
    QTest::keyClick(&s.preview, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_LE(s.page(), first);

    s.preview.Miniaturas->setCurrentPage(5);
    emit s.preview.Miniaturas->pageActivated(5);
    EXPECT_EQ(s.page(), 5);
}

TEST(Preview, PrintingWithoutAPrinterSaysSo)
{
    if (PrinterDevice::hasPrinters())
        GTEST_SKIP() << "this machine has a printer";
    ListReport r(60);
    Shown s(r.report);
    s.waitGenerated();
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        box->button(QMessageBox::No)->click();
    });
    QTest::keyClick(&s.preview, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(shown.startsWith(PrinterDevice::noPrinterMessage())) << shown.toStdString();
}

// A picture of the window for a person to look at; nothing is asserted on its pixels.
TEST(Preview, Screenshot)
{
    ListReport r(300);
    r.report.pageHeader = Band(14);
    r.report.pageHeader << label(QStringLiteral("Relação de teste"), {80, 2, 110, 7}).font(arial(14).bold()).right()
                        << hline({0, 10, 190, 1}) << label(QStringLiteral("Descrição"), {0, 10.5, 40, 3.5}).font(arial(8))
                        << label(QStringLiteral("Valor"), {150, 10.5, 40, 3.5}).font(arial(8)).right()
                        << box({0, 10, 190, 4}).fill(QColor(192, 192, 192, 90)).noOutline();
    Shown s(r.report);
    s.waitGenerated();
    const QString dir = qEnvironmentVariable("EDP_BINARY_DIR", QDir::currentPath());
    const QString file = QDir(dir).filePath(QStringLiteral("preview-screenshot.png"));
    EXPECT_TRUE(s.preview.grab().save(file));
}

} // namespace
