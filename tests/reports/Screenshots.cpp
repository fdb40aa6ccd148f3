// Writes PNG pictures of the export dispatcher window, its preview (pages, outline,
// search results, zoom list) and the save-as-PDF dialog of a computer without a printer,
// in each of the three languages, for people to look at. The folder is
// $EDP_SCREENSHOT_DIR, else screenshots/ in the build tree.

#include "Entry.h"
#include "LibraryApplication.h"

#include "framework/kit/FormFactory.h"
#include "framework/preview/PreviewOutline.h"
#include "framework/preview/U_Preview.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"
#include "reports/U_VUzuzeRuv.h"
#include "support/TestDatabase.h"
#include "support/WhenShown.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Picks the folder: a non-empty EDP_SCREENSHOT_DIR wins; otherwise EDP_BINARY_DIR with
// /screenshots appended, or the relative build/screenshots when that is empty too. For example,
// EDP_BINARY_DIR=/tmp/b gives /tmp/b/screenshots.
QString outputDir()
{
    const QString env = qEnvironmentVariable("EDP_SCREENSHOT_DIR");
    if (!env.isEmpty())
        return env;
    const QString build = qEnvironmentVariable("EDP_BINARY_DIR");
    return (build.isEmpty() ? QStringLiteral("build") : build) + QStringLiteral("/screenshots");
}

void save(QWidget *window, const QString &name)
{
    // Pending events are processed first, so layout and painting done after the last change are in
    // the grab. The ASSERTs here leave only this helper, not the calling test, so a failed save
    // does not stop the remaining shots.
    QCoreApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(outputDir()));
    const QString file = QDir(outputDir()).filePath(name + QStringLiteral(".png"));
    ASSERT_TRUE(window->grab().save(file)) << file.toStdString();
}

using testsupport::whenShown;

// Indexed by language minus one: passes 1, 2 and 3 get the suffixes pt, es and en.
const char *kLanguages[] = {"pt", "es", "en"};

TEST(Screenshots, DispatcherWindowAndPreviewInEachLanguage)
{
    const QString conninfo = testsupport::freshDatabase(QStringLiteral("reports_screenshots"));
    testsupport::Connection host(conninfo);
    host.exec(QStringLiteral("call pkg_tarvo.set_empresa(1)"));
    // The plugin is loaded and synchronised with the host connection; a non-null dbSync result
    // stops the test.
    plugin::LibraryApplication::load();
    ASSERT_EQ(plugin::dbSync(host.get()), nullptr);
    QStringList errors;
    // Every std::exception routed through the library is kept instead of failing at once, so all
    // languages are still shot; the list is checked once at the end.
    library::setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception &x) {
            errors << QString::fromUtf8(x.what());
        }
    });
    // HOME points at a temporary folder for the whole loop and is restored before that folder is
    // removed at the end of the test.
    const QByteArray oldHome = qgetenv("HOME");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());

    for (int language = 1; language <= 3; ++language) {
        // Each pass sets the language first and only then creates its window; the FormReleaser
        // deleter releases the window when the pass ends.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language);
        const QString suffix = QString::fromLatin1(kLanguages[language - 1]);
        std::unique_ptr<TF_VUzuzeRuv, framework::FormReleaser<TF_VUzuzeRuv>> window(
            framework::createForm<TF_VUzuzeRuv>(nullptr));
        window->show();
        window->activateWindow();
        save(window.get(), QStringLiteral("dispatcher-window-") + suffix);

        window->EdtInvoice->setText(QStringLiteral("24001"));
        window->CheckBox1->setChecked(true);
        {
            // The hook is registered before the click that opens the preview and is held only for
            // this block; the handler fixes the window size, so every language gives a picture of
            // the same size.
            const auto shoot = whenShown<TF_Preview>([&](TF_Preview *preview) {
                preview->showNormal();
                preview->resize(1280, 800);
                preview->finishGeneration();
                save(preview, QStringLiteral("preview-") + suffix);
                preview->PageControl1->setCurrentWidget(preview->Estrutura);
                save(preview, QStringLiteral("preview-outline-") + suffix);
                preview->E_Localizar->setText(QStringLiteral("container"));
                QTest::keyClick(preview->E_Localizar, Qt::Key_Return);
                // Return in the search field runs the search; tab index 2 then shows its results.
                preview->PageControl1->setCurrentIndex(2);
                save(preview, QStringLiteral("preview-search-") + suffix);
                // The zoom list is shot once, in the first language, with no suffix; its popup is
                // a separate window, so that window is grabbed.
                if (language == 1) {
                    preview->AdrockComboBox1->showPopup();
                    QCoreApplication::processEvents();
                    save(preview->AdrockComboBox1->view()->window(), QStringLiteral("preview-zoom-list"));
                    preview->AdrockComboBox1->hidePopup();
                }
                preview->reject();
            });
            QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
        }
        {
            // Both hooks are set before B_Imprime is clicked: the question box is saved and
            // answered Yes, and the save dialog that follows is saved and rejected.
            const auto yes = whenShown<QMessageBox>([&](QMessageBox *box) {
                save(box, QStringLiteral("no-printer-question-") + suffix);
                if (auto *b = box->button(QMessageBox::Yes))
                    b->click();
            });
            const auto dialog = whenShown<QFileDialog>([&](QFileDialog *d) {
                d->resize(700, 420);
                save(d, QStringLiteral("save-pdf-dialog-") + suffix);
                d->reject();
            });
            QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
        }
    }
    // HOME is restored before the collected errors are reported, and the library is shut down
    // before the handler is cleared.
    qputenv("HOME", oldHome);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    plugin::libExit();
    plugin::LibraryApplication::unload();
    library::setExceptionHandler({});
}

} // namespace
