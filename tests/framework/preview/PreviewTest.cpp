/*
 * GUI tests for the report preview window, driven through its real widgets, keys, wheel events and
 * dialogs. ListReport builds a grouped list report over an in-memory source, and Shown attaches
 * that report to a TF_Preview, shows it and offers helpers to read the viewer's page and scroll
 * bar or send keys to the page box. Generation starts when the page box is first entered, so most
 * tests call waitGenerated before asserting. CapturedErrors, ScopedEnv and MailComposer redirect
 * the exception handler, environment variables and the external mail program for one test. Each of
 * these undoes its change in its destructor.
 */
#include "framework/kit/FormStyle.h"
#include "framework/preview/NumEdit.h"
#include "framework/preview/PreviewMail.h"
#include "framework/preview/PreviewOutline.h"
#include "framework/preview/PreviewPrint.h"
#include "framework/preview/PreviewSearchResults.h"
#include "framework/preview/PreviewThumbnails.h"
#include "framework/preview/PreviewViewer.h"
#include "framework/preview/PreviewZoomBox.h"
#include "framework/preview/U_Preview.h"
#include "library/ExceptionRouting.h"
#include "reportengine/MemoryDataSource.h"
#include "reportengine/PageArchive.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/Report.h"
#include "support/QtPrinters.h"
#include "support/WhenShown.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOption>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

using namespace reportengine;

namespace {

// A list report of `rows` rows, 55 to a page, with a group per 100 rows.
struct ListReport
{
    // The report keeps a pointer to this member, and the lambdas below capture this, so a
    // ListReport must stay where it was built.
    MemoryDataSource rows;
    Report report;
    // Counts report.beforePrint calls, which the tests use as the number of generations started.
    int beforePrintCalls = 0;
    // Zero turns the failure off; otherwise the detail band throws on the row whose N equals this
    // value.
    int failAtRow = 0;

    explicit ListReport(int count)
    {
        rows.setColumns({QStringLiteral("N"), QStringLiteral("GROUP"), QStringLiteral("TEXT")});
        // Row i falls in group (i - 1) / 100: rows 1-100 give 0 and 101-200 give 1, so 300 rows
        // make the three outline entries 0, 1 and 2.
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
        // Reads N from the row the source is positioned on, so the throw happens while that row's
        // band is being printed and surfaces through generation.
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
        // Rethrowing the exception_ptr is the only way to reach the std::exception inside it; only
        // what() of std::exception types is recorded.
        library::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception &x) {
                messages << QString::fromUtf8(x.what());
            }
        });
    }
    // Clears the handler so that later errors do not write into this destroyed object.
    ~CapturedErrors() { library::setExceptionHandler({}); }
};

struct Shown
{
    TF_Preview preview;
    // With waitActive false the constructor returns right after show(), before any event loop
    // runs, so a test can inspect what show() alone produced.
    explicit Shown(Report &report, bool waitActive = true)
    {
        preview.attach(report);
        preview.resize(979, 692);
        preview.show();
        if (!waitActive)
            return;
        // Activation puts the focus into the page box, and that first entry is what starts
        // generation.
        preview.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&preview));
    }
    void waitGenerated()
    {
        // Polls for up to 20 seconds until pages exist and no slice of generation is pending.
        QTRY_VERIFY_WITH_TIMEOUT(preview.pages() && !preview.isGenerating(), 20000);
    }
    PreviewViewer *viewer() { return preview.ppViewer1; }
    QScrollBar *vbar() { return preview.ppViewer1->verticalScrollBar(); }
    // One-based: the tests compare it with 1 to 4 and with a hit's zero-based page plus one.
    int page() { return preview.ppViewer1->absolutePageNo(); }
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Keys go to the page box, so paging is tested as that box forwards it to the viewer.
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
    // 200 rows at 55 a page need four pages, the last holding rows 166-200.
    EXPECT_EQ(s.viewer()->pageCount(), 4);
    EXPECT_EQ(s.preview.L_Status->text(), QStringLiteral("Página 1 de 4"));
    EXPECT_EQ(s.preview.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));

    // Leaving the box and entering it again must not start a second generation.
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
    // There must be room for ten steps, or the Page Down below would reach the bottom and turn the
    // page instead.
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
    // From the bottom of page 1, Page Up scrolls ten steps rather than turning, because the view
    // is not at the top.
    EXPECT_EQ(v->value(), v->maximum() - 10 * v->singleStep());

    s.key(Qt::Key_Down);
    // Down moves one step: maximum minus ten steps becomes maximum minus nine.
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
    // Shift changes Ctrl+Home from a page jump into a scroll within the current page, which stays
    // at 4.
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
    // 99 is clamped by the viewer to the last page, and the box then shows the page the viewer
    // reports, not the typed number.
    EXPECT_EQ(s.page(), 4); // beyond the last page: the viewer shows the last
    EXPECT_EQ(s.preview.NumEdit1->text(), QStringLiteral("4"));
    EXPECT_TRUE(errors.messages.isEmpty());

    // A number beyond 32 bits fails the conversion and goes to the error window.
    s.preview.NumEdit1->selectAll();
    // 99999999999 exceeds the int maximum of 2147483647, so the conversion throws; the message
    // quotes the text and the page stays at 4.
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
    // Nine entries: the fitted settings and the percentages from 50% to 150%.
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
    // A scroll bar maximum of 0 means the page is both at the top and at the bottom, so any paging
    // key turns it.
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
    // Six actions; Ctrl+Z and Ctrl+G below are their shortcuts, and Escape in the page box closes
    // the window.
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
    // Row 300 lies on page 6 (rows 276-330), so the first pages are already shown when the throw
    // comes.
    r.failAtRow = 300; // on a later page, while the preview already shows the first
    Shown s(r.report);
    QTRY_COMPARE_WITH_TIMEOUT(errors.messages.size(), 1, 20000);
    EXPECT_EQ(errors.messages[0], QStringLiteral("the data source failed"));
    // After the failure the preview holds no pages at all.
    EXPECT_EQ(s.viewer()->pageCount(), 0);

    r.failAtRow = 0;
    // Re-entering the page box starts a new generation once failAtRow is cleared: 400 rows at 55 a
    // page give 8 pages.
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
    // show() has already entered the page box, and the first page is built before returning, so
    // one page exists without any event processing.
    ASSERT_TRUE(s.preview.pages());
    EXPECT_EQ(s.viewer()->pageCount(), 1);
    EXPECT_TRUE(s.preview.isGenerating());
    EXPECT_TRUE(s.preview.L_Status->text().contains(QStringLiteral("gerando")));
    // A single processEvents call runs one slice; the viewer gains pages but stays on page 1, and
    // the status line shows the new count.
    QCoreApplication::processEvents(); // one slice of generation
    const int afterSlice = s.viewer()->pageCount();
    EXPECT_GT(afterSlice, 1);
    EXPECT_EQ(s.page(), 1);
    EXPECT_TRUE(s.preview.L_Status->text().contains(QString::number(afterSlice)));

    // Closing the window cancels generation; the count read after a 100 ms wait must not grow.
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
    // 300 rows make six pages, one thumbnail each.
    EXPECT_EQ(s.preview.Miniaturas->model()->rowCount(), 6);
    ASSERT_EQ(s.preview.Estrutura->topLevelItemCount(), 3);
    QTreeWidgetItem *third = s.preview.Estrutura->topLevelItem(2);
    EXPECT_EQ(third->text(0), QStringLiteral("Centena: 2"));
    emit s.preview.Estrutura->itemClicked(third, 0);
    // Group 2 starts at row 201, and 201 / 55 + 1 = 3 + 1 = 4 under integer division.
    EXPECT_EQ(s.page(), 201 / 55 + 1);

    // The upper-case query still finds "row 120" on page 3 (rows 111-165), so matching ignores
    // case.
    s.preview.E_Localizar->setText(QStringLiteral("ROW 120"));
    QTest::keyClick(s.preview.E_Localizar, Qt::Key_Return);
    EXPECT_EQ(s.page(), 3);
    s.preview.E_Localizar->setText(QStringLiteral("row 12"));
    // F3 with new text starts a new search, and Shift+F3 steps back to a hit no later than it.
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
    // Skipped where printers exist, because the print path would then reach a real device instead
    // of the message.
    if (PrinterDevice::hasPrinters())
        GTEST_SKIP() << "this machine has a printer";
    ListReport r(60);
    Shown s(r.report);
    s.waitGenerated();
    QString shown;
    // A zero-delay timer fires only once the modal box's own event loop runs, so it can read the
    // text and answer No while the keyClick below is still blocked.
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

using testsupport::whenShown;

// An environment variable set for one test.
struct ScopedEnv
{
    // name and old keep the previous value; had tells an unset variable from one set to an empty
    // value.
    QByteArray name, old;
    bool had;
    ScopedEnv(const char *n, const QByteArray &value) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n))
    {
        qputenv(n, value);
    }
    ~ScopedEnv()
    {
        // Restores the old value, or unsets the variable if it was absent before.
        if (had)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};

// Types a path into a file dialog and accepts it, as a user would: without waiting for the
// dialog's folder view to load.
void choose(QFileDialog *dialog, const QString &path)
{
    // fileNameEdit is the line edit of Qt's widget-based file dialog; when it is missing,
    // selectFile sets the name instead.
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        dialog->selectFile(path);
    // accept is virtual, so QFileDialog's own accept still runs through the QDialog pointer and
    // takes the typed name.
    static_cast<QDialog *>(dialog)->accept();
}

void wheel(QWidget *viewport, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Aims at the viewport's centre; the event's y angle delta is delta, where 120 is one notch.
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so callers can assert right after it returns.
    QApplication::sendEvent(viewport, &e);
}

TEST(Preview, PagingKeysAndTheWheelWorkAfterAClickIntoThePage)
{
    ListReport r(200);
    Shown s(r.report);
    s.waitGenerated();
    PreviewViewer *viewer = s.viewer();
    QScrollBar *v = s.vbar();
    // The click gives the viewer the focus, so the keys below are handled by the viewer itself
    // rather than the page box.
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton);
    ASSERT_TRUE(viewer->hasFocus());

    QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(s.page(), 4);
    EXPECT_EQ(s.preview.NumEdit1->decimalValue(), common::Decimal(4));
    QTest::keyClick(viewer, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(s.page(), 1);
    v->setValue(v->maximum());
    QTest::keyClick(viewer, Qt::Key_PageDown);
    EXPECT_EQ((std::pair(s.page(), v->value())), std::pair(2, 0));
    QTest::keyClick(viewer, Qt::Key_PageUp);
    EXPECT_EQ((std::pair(s.page(), v->value())), std::pair(1, v->maximum()));
    QTest::keyClick(viewer, Qt::Key_Home);
    EXPECT_EQ(v->value(), 0);

    // The wheel scrolls inside the page and turns it at the edges, a whole notch at a time.
    v->setValue(40);
    // A full notch from value 40 scrolls within page 1.
    wheel(viewer->viewport(), -120);
    EXPECT_EQ(s.page(), 1);
    EXPECT_GT(v->value(), 40);
    v->setValue(v->maximum());
    // At the bottom, half a notch does not turn the page; the second half completes the notch, and
    // page 2 opens at its top.
    wheel(viewer->viewport(), -60);
    EXPECT_EQ(s.page(), 1);
    wheel(viewer->viewport(), -60);
    EXPECT_EQ((std::pair(s.page(), v->value())), std::pair(2, 0));
    wheel(viewer->viewport(), 120);
    EXPECT_EQ((std::pair(s.page(), v->value())), std::pair(1, v->maximum()));
    v->setValue(0);
    // Upward at the top of page 1, the page and the scroll value both stay unchanged.
    wheel(viewer->viewport(), 120); // the first page has nothing before it
    EXPECT_EQ((std::pair(s.page(), v->value())), std::pair(1, 0));
    EXPECT_TRUE(viewer->hasFocus());
}

TEST(Preview, CtrlWheelAndCtrlPlusMinusStepThroughTheZoomList)
{
    ListReport r(60);
    Shown s(r.report);
    s.waitGenerated();
    PreviewViewer *viewer = s.viewer();
    QComboBox *zoom = s.preview.AdrockComboBox1;
    zoom->setCurrentText(QStringLiteral("100%"));
    const double hundred = viewer->scale();
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton);

    // Ctrl+wheel walks the percentages in order: 100% to 150%, and no further because 150% is the
    // last.
    wheel(viewer->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("150%"));
    EXPECT_DOUBLE_EQ(viewer->scale(), hundred * 1.5);
    wheel(viewer->viewport(), 120, Qt::ControlModifier); // the list's last step stays
    EXPECT_EQ(zoom->currentText(), QStringLiteral("150%"));
    // -240 is two notches: 150% to 100% to 75%.
    wheel(viewer->viewport(), -240, Qt::ControlModifier); // two notches at once
    EXPECT_EQ(zoom->currentText(), QStringLiteral("75%"));
    EXPECT_DOUBLE_EQ(viewer->scale(), hundred * 0.75);
    EXPECT_TRUE(viewer->hasFocus()); // zooming leaves the focus where it was

    QTest::keyClick(&s.preview, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("50%"));
    QTest::keyClick(&s.preview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("75%"));
    // Ctrl+= also counts as plus, so 75% goes to 100%.
    QTest::keyClick(&s.preview, Qt::Key_Equal, Qt::ControlModifier); // the plus key without Shift
    EXPECT_EQ(zoom->currentText(), QStringLiteral("100%"));

    // From a fitted zoom the step goes to the list's next percentage beyond it.
    zoom->setCurrentText(QStringLiteral("Página Inteira"));
    const double whole = viewer->scale();
    // From a fitted scale the step picks the next percentage above it; the bound of 2.6 times that
    // scale checks that it did not jump to the last entry.
    QTest::keyClick(&s.preview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(zoom->currentText().endsWith(QLatin1Char('%')));
    EXPECT_GT(viewer->scale(), whole);
    EXPECT_LE(viewer->scale(), whole * 2.6); // the next step, not the last
}

TEST(Preview, FindStartsFromThePageOnScreenAndListsEveryHit)
{
    ListReport r(200); // 55 rows a page; "row 1" is in rows 1, 10-19 and 100-199
    Shown s(r.report);
    s.waitGenerated();
    s.preview.E_Localizar->setText(QStringLiteral("row 1"));
    // The search starts on the page on screen, page 1, whose first hit is row 1.
    QTest::keyClick(s.preview.E_Localizar, Qt::Key_Return);
    EXPECT_EQ(s.page(), 1);
    const auto &hits = s.preview.searchHits();
    ASSERT_EQ(hits.size(), 111u);
    // A hit pairs a zero-based page with a primitive index; this resolves the current hit to its
    // text.
    auto shownText = [&] {
        const auto &h = hits.at(std::size_t(s.preview.currentHit()));
        const Page &page = s.preview.pages()->page(h.page);
        return page.text(page.primitives().at(std::size_t(h.primitive)));
    };
    EXPECT_EQ(shownText(), QStringLiteral("row 1"));

    // Takes a one-based page and returns the index of its first hit, or hits.size() if it has
    // none.
    auto firstOn = [&](int page) {
        return int(std::find_if(hits.begin(), hits.end(), [&](const auto &h) { return h.page == page - 1; }) - hits.begin());
    };
    // Page 4 holds rows 166-200, so its first hit is the one for row 166.
    const int onPage4 = firstOn(4);
    ASSERT_GT(onPage4, 0);
    EXPECT_EQ(hits[std::size_t(onPage4)].page, 3);

    // Moved to page 4: F3 finds its first hit, not the one after the hit on page 1.
    s.preview.SpeedButton6->click();
    // F3 from page 4 jumps to that page's first hit instead of continuing from the current hit on
    // page 1.
    QTest::keyClick(&s.preview, Qt::Key_F3);
    EXPECT_EQ(s.page(), 4);
    EXPECT_EQ(s.preview.currentHit(), onPage4);
    QTest::keyClick(&s.preview, Qt::Key_F3);
    EXPECT_EQ(s.preview.currentHit(), onPage4 + 1);

    // Backward from page 2 seen whole: its last hit.
    s.preview.AdrockComboBox1->setCurrentText(QStringLiteral("Página Inteira"));
    s.viewer()->gotoPage(2);
    // Backward from page 2 gives the hit just before page 3's first, which is page 2's last
    // (zero-based page 1).
    QTest::keyClick(&s.preview, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(s.page(), 2);
    EXPECT_EQ(s.preview.currentHit(), firstOn(3) - 1);
    EXPECT_EQ(hits[std::size_t(firstOn(3) - 1)].page, 1);

    // The results panel lists the hits by page with their words and leads to them.
    PreviewSearchResults *list = s.preview.Ocorrencias;
    ASSERT_EQ(list->topLevelItemCount(), 111);
    // Column 0 holds the one-based page and column 1 the matched text; the tab caption carries the
    // hit count.
    EXPECT_EQ((QStringList{list->topLevelItem(0)->text(0), list->topLevelItem(0)->text(1)}),
              (QStringList{QStringLiteral("1"), QStringLiteral("row 1")}));
    EXPECT_EQ(s.preview.PageControl1->tabText(2), QStringLiteral("Localizar (111)"));
    emit list->itemClicked(list->topLevelItem(100), 1);
    EXPECT_EQ(s.preview.currentHit(), 100);
    EXPECT_EQ(s.page(), hits[100].page + 1);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(100));

    // Past the last hit it goes round to the first.
    emit list->itemClicked(list->topLevelItem(110), 1);
    QTest::keyClick(&s.preview, Qt::Key_F3);
    EXPECT_EQ(s.preview.currentHit(), 0);
    EXPECT_EQ(s.page(), 1);
}

TEST(Preview, SearchExcerptsKeepWholeWords)
{
    const QString run = QStringLiteral("Net weight of the frozen boneless beef cuts packed in cartons for export");
    const int at = int(run.indexOf(QStringLiteral("beef")));
    const QString shown = PreviewSearchResults::excerpt(run, at, 4);
    EXPECT_TRUE(shown.contains(QStringLiteral("beef")));
    // "beef" sits mid-sentence, so text is cut on both sides and each cut is marked by an
    // ellipsis.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("… "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(" …"))) << shown.toStdString();
    // Every word shown must be a whole word of the run, so no word is cut in two.
    for (const QString &word : shown.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_TRUE(word == QStringLiteral("…") || run.split(QLatin1Char(' ')).contains(word)) << word.toStdString();
    // A run this short comes back whole, without ellipses.
    EXPECT_EQ(PreviewSearchResults::excerpt(QStringLiteral("row 12"), 0, 3), QStringLiteral("row 12"));
}

TEST(Preview, ZoomListShowsWholeWordsAndOpensWideEnough)
{
    PreviewZoomBox box;
    const QFontMetrics fm(box.font());
    const QString item = QStringLiteral("Largura da Página");
    const struct
    {
        int width;
        QString shown;
    } cases[] = {
        {fm.horizontalAdvance(item), item},
        {fm.horizontalAdvance(item) - 1, QStringLiteral("Largura da…")},
        {fm.horizontalAdvance(QStringLiteral("Largura da…")) - 1, QStringLiteral("Largura…")},
        {5, QStringLiteral("Largura")}, // one word too wide is clipped, never cut
    };
    // Each case narrows the width by one pixel below a fit: the full text fits exactly, then the
    // last word gives way to an ellipsis, then the next. Below the first word's width that word is
    // returned alone and clipped.
    for (const auto &c : cases)
        EXPECT_EQ(PreviewZoomBox::elideAtWord(item, fm, c.width), c.shown) << c.width;

    ListReport r(10);
    Shown s(r.report);
    auto *zoom = qobject_cast<PreviewZoomBox *>(s.preview.AdrockComboBox1);
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->width(), 124);
    // The popup must be wider than the longest item's text.
    EXPECT_GT(zoom->popupWidth(), zoom->view()->fontMetrics().horizontalAdvance(item)); // offscreen popups grab for good
}

TEST(Preview, OutlineNamesItsEntriesAndStartsWideEnoughToReadThem)
{
    MemoryDataSource rows;
    rows.setColumns({QStringLiteral("ID"), QStringLiteral("NUMBER")});
    for (int i = 0; i < 40; ++i)
        rows.addRow({i / 10, QStringLiteral("MSKU 904417-%1").arg(i / 10)});
    Report report;
    report.body.source = &rows;
    Group g = Group::onField(QStringLiteral("container"), QStringLiteral("ID"));
    g.outlineTitle = QStringLiteral("Container");
    g.outlineField = QStringLiteral("NUMBER");
    report.body.groups = {g};
    report.body.detail = Band(5);
    report.body.detail << field(QStringLiteral("NUMBER"), {0, 0, 60, 4});
    Shown s(report);
    s.waitGenerated();
    PreviewOutline *outline = s.preview.Estrutura;
    ASSERT_EQ(outline->topLevelItemCount(), 4);
    // The entry joins outlineTitle and the outlineField value with ": ".
    EXPECT_EQ(outline->topLevelItem(3)->text(0), QStringLiteral("Container: MSKU 904417-3"));
    s.preview.PageControl1->setCurrentWidget(outline);
    // Processing events after switching tabs lets the outline lay out its column before the width
    // is read.
    QApplication::processEvents();
    const int needed = outline->indentation() + outline->fontMetrics().horizontalAdvance(outline->topLevelItem(3)->text(0));
    EXPECT_GE(outline->header()->sectionSize(0), needed);
}

TEST(Preview, ArchiveSavedInTheDocumentsFolderReopensPageForPage)
{
    QTemporaryDir home;
    // HOME and XDG_CONFIG_HOME point into a temporary directory, so the documents folder is
    // resolved there and starts out missing.
    ScopedEnv env("HOME", home.path().toLocal8Bit());
    ScopedEnv xdg("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    const QString documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    ASSERT_FALSE(QFile::exists(documents));

    ListReport r(130);
    Shown s(r.report);
    s.waitGenerated();
    QString startedIn, suggested;
    {
        // The watcher lives only inside the braces, while the click runs the modal dialog;
        // accepting saves under the suggested name.
        auto accept = whenShown<QFileDialog>([&](QFileDialog *dialog) {
            startedIn = dialog->directory().absolutePath();
            suggested = dialog->selectedFiles().value(0);
            static_cast<QDialog *>(dialog)->accept();
        });
        s.preview.B_Arquiva->click();
    }
    EXPECT_EQ(startedIn, documents); // made when it did not exist
    const QString file = QDir(documents).filePath(QStringLiteral("ReportArchive.raf"));
    EXPECT_EQ(suggested, file);
    ASSERT_TRUE(QFile::exists(file));

    // Another preview, without the report, shows the archive.
    TF_Preview later;
    later.resize(979, 692);
    later.show();
    {
        auto open = whenShown<QFileDialog>([&](QFileDialog *dialog) {
            choose(dialog, file);
        });
        later.B_Abre->click();
    }
    ASSERT_TRUE(later.pages());
    const auto &original = *s.preview.pages();
    const auto &reopened = *later.pages();
    ASSERT_EQ(reopened.pageCount(), original.pageCount());
    for (int p = 0; p < original.pageCount(); ++p)
        EXPECT_EQ(reopened.pageText(p), original.pageText(p)) << "page " << p + 1;
    EXPECT_EQ(later.ppViewer1->pageCount(), original.pageCount());
    EXPECT_EQ(later.Estrutura->topLevelItemCount(), s.preview.Estrutura->topLevelItemCount());
    // 130 rows at 55 a page give three pages.
    EXPECT_EQ(later.L_Status->text(), QStringLiteral("Página 1 de 3"));

    // A damaged archive is refused with a message; the pages shown stay.
    QFile damaged(QDir(documents).filePath(QStringLiteral("damaged.raf")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    QFile good(file);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    // Flips one bit of the middle byte, so the file keeps its size but its content no longer
    // checks.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    damaged.write(bytes);
    damaged.close();
    QString message;
    {
        auto open = whenShown<QFileDialog>([&](QFileDialog *dialog) {
            choose(dialog, damaged.fileName());
        });
        auto refuse = whenShown<QMessageBox>([&](QMessageBox *box) {
            message = box->text();
            box->accept();
        });
        later.B_Abre->click();
    }
    // The refusal must leave the pages already shown untouched.
    EXPECT_TRUE(message.contains(QStringLiteral("danificado"))) << message.toStdString();
    EXPECT_EQ(later.pages()->pageCount(), original.pageCount());
}

// A stand-in for the desktop's mail composer that notes its arguments.
struct MailComposer
{
    QTemporaryDir dir;
    // Declared after dir, so dir exists when this path is built from it.
    QString log = dir.filePath(QStringLiteral("arguments"));
    // Held by pointer so that a test can restore the old PATH and set another in its place.
    std::unique_ptr<ScopedEnv> path;
    explicit MailComposer(int exitCode)
    {
        QFile script(dir.filePath(QString::fromLatin1(PreviewMail::kProgram)));
        script.open(QIODevice::WriteOnly);
        // The script writes each argument on its own line into the log and exits with the given
        // code.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n").arg(log).arg(exitCode).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script's directory comes first in PATH so it is found by name; /usr/bin and /bin
        // keep sh reachable.
        path = std::make_unique<ScopedEnv>("PATH", (dir.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
    }
    QStringList arguments() const
    {
        // Empty until the script has run and written its log.
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                           : QStringList();
    }
};

TEST(Preview, EMailOpensTheComposerWithTheReportAttachedAsPdf)
{
    MailComposer composer(0);
    ListReport r(130);
    Shown s(r.report);
    s.waitGenerated();
    s.preview.B_Envia->click();
    // The composer runs as a separate process, so the log is polled rather than read once.
    QTRY_VERIFY_WITH_TIMEOUT(!composer.arguments().isEmpty(), 10000);
    const QStringList args = composer.arguments();
    ASSERT_GE(args.size(), 2);
    EXPECT_EQ(args[0], QStringLiteral("--attach"));
    QFile pdf(args[1]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << args[1].toStdString();
    // The attachment must be a real PDF, checked by its first five bytes.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(s.preview.L_Status->text().contains(args[1]));
    // Removes both the PDF and the directory created for it.
    QFile::remove(args[1]);
    QDir().rmdir(QFileInfo(args[1]).path());
}

TEST(Preview, EMailWithoutAComposerSaysWhereThePdfIs)
{
    ListReport r(20);
    Shown s(r.report);
    s.waitGenerated();
    // Both cases, a composer that exits with code 3 and no composer on PATH, must end in the same
    // message naming the PDF.
    for (const bool present : {true, false}) {
        MailComposer composer(3); // xdg-email: "no mail client found"
        if (!present) {
            // Without the reset, the new ScopedEnv would save the script's PATH first; the old one
            // would then restore the original, and the new one would later put back a PATH into
            // the deleted directory.
            composer.path.reset(); // the old PATH back before the next one is taken
            composer.path = std::make_unique<ScopedEnv>("PATH", QByteArray("/nonexistent"));
        }
        QString message;
        auto watch = whenShown<QMessageBox>([&](QMessageBox *box) {
            message = box->text();
            box->accept();
        });
        s.preview.B_Envia->click();
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 10000);
        // The status line ends with the PDF path after ": ".
        const QString pdf = s.preview.L_Status->text().section(QStringLiteral(": "), 1);
        EXPECT_EQ(message, PreviewMail::failureMessage(pdf)) << present;
        EXPECT_TRUE(QFile::exists(pdf));
        QFile::remove(pdf);
        QDir().rmdir(QFileInfo(pdf).path());
    }
}

TEST(Preview, FocusShowsAtFirstShowAndDisabledCaptionsAreGrey)
{
    ListReport r(10);
    Shown s(r.report);
    QStyleOption option;
    option.initFrom(s.preview.NumEdit1);
    // The page box shows the focus frame from the first show, not only after a Tab key.
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange); // the style draws the frame

    EXPECT_EQ(s.preview.font().families(), framework::style::formFont().families());
    EXPECT_EQ(s.preview.font().pixelSize(), framework::style::formFont().pixelSize());
    const QPalette caption = s.preview.B_Imprime->palette();
    // Enabled captions are navy (0, 0, 128), and disabled ones must be drawn in another colour.
    EXPECT_EQ(caption.color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 128));
    EXPECT_NE(caption.color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 128));
    // Captions the form's font draws wider than the designed width get the room they need.
    for (QToolButton *b : {s.preview.B_Sair, s.preview.B_Imprime, s.preview.B_Envia, s.preview.B_Arquiva, s.preview.B_Abre})
        EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text().remove(QLatin1Char('&')))) << b->objectName().toStdString();
}

// A picture of the window for a person to look at; nothing is asserted on its pixels.
TEST(Preview, Screenshot)
{
    ListReport r(300);
    // Adds a page header with title, column labels, rule and shaded box, so the picture shows a
    // typical page.
    r.report.pageHeader = Band(14);
    r.report.pageHeader << label(QStringLiteral("Relação de teste"), {80, 2, 110, 7}).font(arial(14).bold()).right()
                        << hline({0, 10, 190, 1}) << label(QStringLiteral("Descrição"), {0, 10.5, 40, 3.5}).font(arial(8))
                        << label(QStringLiteral("Valor"), {150, 10.5, 40, 3.5}).font(arial(8)).right()
                        << box({0, 10, 190, 4}).fill(QColor(192, 192, 192, 90)).noOutline();
    Shown s(r.report);
    s.waitGenerated();
    // Saves under EDP_BINARY_DIR when it is set, otherwise under the current directory.
    const QString dir = qEnvironmentVariable("EDP_BINARY_DIR", QDir::currentPath());
    const QString file = QDir(dir).filePath(QStringLiteral("preview-screenshot.png"));
    EXPECT_TRUE(s.preview.grab().save(file));
}

} // namespace
