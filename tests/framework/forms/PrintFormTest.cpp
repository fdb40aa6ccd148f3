/*
 * Tests the report window's click guard and language handling. RecordingReport's handler records
 * each sender, then calls an optional hook while the guard is still active. The fixture swaps the
 * application's exception handler for a counter, so an exception escaping a handler shows up in
 * handled. The fixture holds the form in a unique_ptr whose releaser frees it in TearDown. Modal
 * dialogs are answered from fwtest::ModalWatcher callbacks, which receive each modal widget as it
 * appears.
 */
#include "framework/FrameworkFixture.h"

#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/kit/ToolbarButton.h"
#include "framework/kit/Translator.h"
#include "framework/preview/U_Preview.h"
#include "reportengine/Report.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>

#include <stdexcept>

namespace {

// A report window whose handlers record what reached them.
class RecordingReport : public TF_Print_Form5
{
public:
    explicit RecordingReport(QWidget *parent = nullptr) : TF_Print_Form5(parent)
    {
        // One handler for both buttons, bound before the guard is installed.
        B_Imprime->setOnClick([this](QObject *sender) { B_VisualizaClick(sender); });
    }

    // The base handler runs first, then the sender is recorded, then the hook. A hook that throws
    // therefore still leaves its sender in senders.
    void B_VisualizaClick(QObject *Sender) override
    {
        TF_Print_Form5::B_VisualizaClick(Sender);
        senders.push_back(Sender);
        if (during)
            during();
    }

    std::vector<QObject *> senders;
    std::function<void()> during;
};

class PrintFormTest : public fwtest::FrameworkFixture
{
protected:
    void SetUp() override
    {
        fwtest::FrameworkFixture::SetUp();
        // Count what reaches the application's handler instead of showing it.
        library::setExceptionHandler([this](std::exception_ptr) { ++handled; });
        form.reset(framework::createForm<RecordingReport>());
    }
    void TearDown() override
    {
        form.reset();
        fwtest::FrameworkFixture::TearDown();
    }

    int handled = 0;
    std::unique_ptr<RecordingReport, framework::FormReleaser<RecordingReport>> form;
};

TEST_F(PrintFormTest, RepeatClicksWhileAHandlerRunsAreDroppedSilently)
{
    // The hook starts a nested event loop, as a modal preview would. The zero-delay timer clicks
    // both buttons inside that loop while the first handler still runs, so the guard drops both:
    // one sender is recorded and nothing reaches the exception handler.
    form->during = [this] {
        EXPECT_TRUE(form->guardRunning());
        // A preview is modal: clicks arrive from its nested loop.
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            form->B_Visualiza->click();
            form->B_Imprime->click();
            loop.quit();
        });
        loop.exec();
    };
    form->B_Visualiza->click();
    EXPECT_EQ(form->senders.size(), 1u);
    EXPECT_EQ(handled, 0); // nothing reached the error window
    EXPECT_FALSE(form->guardRunning());
    form->during = nullptr;
    // Once the guard is released, clicks go through again, which brings senders to 2.
    form->B_Imprime->click();
    EXPECT_EQ(form->senders.size(), 2u);
}

TEST_F(PrintFormTest, AFailingHandlerResetsTheGuard)
{
    // The exception reaches the counting handler once and the guard is reset, so the next click
    // runs. senders ends at 2 because the failing click recorded its sender before the hook threw.
    form->during = [] { throw std::runtime_error("report failed"); };
    form->B_Visualiza->click();
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(form->guardRunning());
    form->during = nullptr;
    form->B_Visualiza->click();
    EXPECT_EQ(form->senders.size(), 2u);
    EXPECT_EQ(handled, 1);
}

TEST_F(PrintFormTest, TheClickedButtonIsTheSender)
{
    form->B_Imprime->click();
    form->B_Visualiza->click();
    ASSERT_EQ(form->senders.size(), 2u);
    EXPECT_EQ(form->senders[0], form->B_Imprime);
    EXPECT_EQ(form->senders[1], form->B_Visualiza);
}

TEST_F(PrintFormTest, CaptionsAndHintsFollowTheDispatcher)
{
    // Each case sets a language and compares the title with the caption and hint of each
    // translated button. The order 2, 3, 1 makes every switch start from a different language.
    const struct
    {
        int language;
        QStringList captions; // form, B_Visualiza, B_Imprime, B_Envia, B_Sair
        QStringList hints;    // B_Visualiza, B_Imprime, B_Envia, B_Sair
    } cases[] = {
        {2, {"Reporte", "&Ver", "&Imprime", "&Envia", "&Salir"},
         {"Vea el informe en video", "Imprimir el informe", "Enviar correo", "Cierre la ventana"}},
        {3, {"Report", "&View", "&Print", "&Send", "E&xit"},
         {"View the report on video", "Print the report", "Send E-mail", "Close the window"}},
        {1, {"Relatorio", "&Visualiza", "&Imprime", "&Envia", "&Sair"},
         {"Exibir o relatório em vídeo", "Imprimir o relatório", "Enviar E-mail", "Fechar a janela"}},
    };
    for (const auto &c : cases) {
        setLanguage(c.language);
        EXPECT_EQ((QStringList{form->windowTitle(), form->B_Visualiza->text(), form->B_Imprime->text(),
                               form->B_Envia->text(), form->B_Sair->text()}),
                  c.captions);
        EXPECT_EQ((QStringList{form->B_Visualiza->hint(), form->B_Imprime->hint(), form->B_Envia->hint(),
                               form->B_Sair->hint()}),
                  c.hints);
        EXPECT_EQ(form->B_Exportar->text(), QStringLiteral("E&xportar")); // not in the table
    }
    // A form made while Spanish is active starts in Spanish.
    setLanguage(2);
    std::unique_ptr<TF_Print_Form5, framework::FormReleaser<TF_Print_Form5>> later(
        framework::createForm<TF_Print_Form5>());
    EXPECT_EQ(later->windowTitle(), QStringLiteral("Reporte"));
    // Translating leaves the language component's object name unchanged.
    EXPECT_EQ(later->siLang_F_Print_Form5->objectName(), QStringLiteral("siLang_F_Print_Form5"));
}

TEST_F(PrintFormTest, MessageDialogsSpeakTheFormsLanguage)
{
    const struct
    {
        int language;
        QString title;
        QStringList buttons;
    } cases[] = {
        {2, "Advertencia", {"&Sí", "&No", "Cancelar"}},
        {1, "Warning", {"&Yes", "&No", "Cancel"}},
    };
    for (const auto &c : cases) {
        setLanguage(c.language);
        QString title;
        QStringList buttons;
        // The watcher records the box's title and the text of its three buttons, then answers No,
        // which showMessage must return.
        fwtest::ModalWatcher watcher([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                buttons << box->button(button)->text();
            box->button(QMessageBox::No)->click();
        });
        const auto answer = form->showMessage(QMessageBox::Warning, QStringLiteral("?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(answer, QMessageBox::No);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST_F(PrintFormTest, PreviewShowsTheReportModallyAndFreesTheWindow)
{
    reportengine::Report report;
    // A report whose detail band, of height 5, holds one label.
    report.body.detail = reportengine::Band(5);
    report.body.detail << reportengine::label(QStringLiteral("conteúdo"), {0, 0, 40, 4});
    // Preview is called from inside the recorded handler, so the preview runs while the guard is
    // active.
    form->during = [&] { form->Preview(form->B_Visualiza, &report); };
    bool guarded = false;
    QString title;
    // While the preview is open, the watcher checks that the preview is a child of the form and
    // that the guard is on. It then clicks B_Imprime, which the guard drops, and closes the
    // preview through its exit button.
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        auto *preview = qobject_cast<TF_Preview *>(modal);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->parentWidget(), form.get());
        guarded = form->guardRunning();
        title = preview->windowTitle();
        form->B_Imprime->click(); // dropped: the preview is still open
        preview->B_Sair->click();
    });
    form->B_Visualiza->click();
    EXPECT_TRUE(watcher.ran());
    EXPECT_TRUE(guarded);
    EXPECT_EQ(title, QStringLiteral("Visualização"));
    // Only the B_Visualiza click is recorded, and no TF_Preview child remains on the form once the
    // preview has closed.
    EXPECT_EQ(form->senders.size(), 1u);
    EXPECT_TRUE(form->findChildren<TF_Preview *>().isEmpty());
    EXPECT_EQ(handled, 0);
}

TEST_F(PrintFormTest, SetUpRunsThePrintDialogWithPageRanges)
{
    bool ranges = false;
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        ranges = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        dialog->reject();
    });
    // The set-up handler is called directly with the form as sender. The watcher checks that the
    // print dialog offers page ranges, then cancels it.
    form->B_ConfiguraClick(form.get());
    EXPECT_TRUE(watcher.ran());
    EXPECT_TRUE(ranges);
    EXPECT_EQ(handled, 0); // a cancelled set-up is not examined
}

} // namespace
