/*
 * Tests PDF export of a one-label report and the export window that chooses between spreadsheet
 * and PDF. PdfExport adds that report to the shared fixture. ExportWindow builds the window on a
 * one-row query and the report, then drives it through its combo box, path field and save button,
 * or through keys. Message boxes are answered from the fixture's queue, and the PDF's text is read
 * back with the external pdftotext tool.
 */
#include "ExportFixture.h"
#include "XlsxReader.h"
#include "support/SmallFileSystem.h"

#include "framework/export/U_RelatorioExportar.h"
#include "reportengine/Item.h"
#include "reportengine/Report.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <cstring>

namespace {

QString pdfText(const QString &file)
{
    QProcess p;
    // "-" makes pdftotext write the extracted text to standard output instead of to a file.
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

reportengine::Report oneLineReport()
{
    reportengine::Report r;
    r.page = reportengine::PageSetup::a4(10);
    r.pageHeader = reportengine::Band(10);
    // This label is the text the PDF checks look for.
    r.pageHeader << reportengine::label(QStringLiteral("Relação exportada"), {0, 0, 120, 6});
    return r;
}

class PdfExport : public exporttest::ExportFixture
{
protected:
    reportengine::Report report = oneLineReport();
};

TEST_F(PdfExport, PrintsTheReportIntoTheFile)
{
    const QString file = path(QStringLiteral("r.pdf"));
    form->exportar_pdf(report, file);
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].text, QStringLiteral("Relatório exportado com sucesso"));
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Relação exportada")));
    // Only the PDF is in the folder, so no temporary file was left behind.
    EXPECT_EQ(files(), QStringList{QStringLiteral("r.pdf")});
}

// Both asking routines: No keeps the file as it was and shows nothing more; Yes replaces it.
TEST_F(PdfExport, TheOverwriteQuestionGuardsAnExistingFile)
{
    auto q = query(QStringLiteral("select 1 as a"));
    // Each routine carries a name for SCOPED_TRACE, and the file it writes gets that name.
    const std::vector<std::pair<const char *, std::function<void(const QString &)>>> routines = {
        {"exportar_excel", [&](const QString &f) { form->exportar_excel(*q, f, 0); }},
        {"exportar_pdf", [&](const QString &f) { form->exportar_pdf(report, f); }},
    };
    for (const auto &[name, routine] : routines) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromLatin1(name));
        write(file, "keep me");
        // Cleared so the counts below hold only this routine's messages.
        answerer->shown.clear();
        answerer->answers = {QMessageBox::No};
        routine(file);
        ASSERT_EQ(answerer->shown.size(), 1u);
        EXPECT_EQ(answerer->shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(answerer->shown[0].text,
                  QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"));
        EXPECT_EQ(answerer->shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
        // Answering No left the placeholder bytes as they were.
        EXPECT_EQ(contents(file), QByteArray("keep me"));

        answerer->answers = {QMessageBox::Yes};
        routine(file);
        // shown is not cleared between the two calls, so the No run's question counts too: that
        // question, plus this run's question and done message, makes 3.
        EXPECT_EQ(answerer->shown.size(), 3u); // question, done
        EXPECT_NE(contents(file), QByteArray("keep me"));
    }
}

// A full disk, a link and a long name: the PDF is checked complete before the done
// message, a link stays a link, and failures name the file and the cause.
TEST_F(PdfExport, AFullDiskIsAFailureNamingTheFile)
{
    // A small file system of 64 KiB; the test is skipped where it cannot be mounted.
    testsupport::SmallFileSystem disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    write(disk.filePath(QStringLiteral("filler")), QByteArray(56 * 1024, 'f')); // leaves less than the PDF needs
    const QString file = disk.filePath(QStringLiteral("r.pdf"));
    write(file, "old");
    // The file exists, so the overwrite question comes first, and Yes lets the write run into the
    // full disk.
    answerer->answers = {QMessageBox::Yes};
    try {
        form->exportar_pdf(report, file);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error &e) {
        // The path appears in quotes, and the system's text for ENOSPC follows on a new line.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não foi possível gravar o arquivo \"%1\".\n%2")
                                                   .arg(file, QString::fromLocal8Bit(std::strerror(ENOSPC))));
    }
    ASSERT_EQ(answerer->shown.size(), 1u); // the question only, no done message
    EXPECT_EQ(contents(file), QByteArray("old"));
    // Only the filler and the old r.pdf remain, so no temporary file survived the failure.
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("filler"), QStringLiteral("r.pdf")}));
}

TEST_F(PdfExport, ALinkStaysALinkAndLongNamesWork)
{
    write(path(QStringLiteral("real.pdf")), "old");
    // A relative link, so it resolves to real.pdf in the same folder.
    QFile::link(QStringLiteral("real.pdf"), path(QStringLiteral("link.pdf")));
    // 245 characters plus ".pdf", 249 in all.
    const QString longName = QString(245, u'n') + QStringLiteral(".pdf");
    for (const QString &name : {QStringLiteral("link.pdf"), longName}) {
        SCOPED_TRACE(name.toStdString());
        answerer->shown.clear();
        answerer->answers = {QMessageBox::Yes};
        form->exportar_pdf(report, path(name));
        // For the link, whose target exists, the overwrite question comes before the done message,
        // so only the last message is checked.
        ASSERT_FALSE(answerer->shown.empty());
        EXPECT_EQ(answerer->shown.back().text, QStringLiteral("Relatório exportado com sucesso"));
        EXPECT_TRUE(pdfText(path(name)).contains(QStringLiteral("Relação exportada")));
    }
    // Writing through the link kept it a link instead of replacing it with a regular file.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.pdf"))).isSymLink());
    EXPECT_EQ(files(), (QStringList{QStringLiteral("link.pdf"), longName, QStringLiteral("real.pdf")}));
    // No exception reached the library's exception handler.
    EXPECT_EQ(handled, 0);
}

class ExportWindow : public PdfExport
{
protected:
    void SetUp() override
    {
        PdfExport::SetUp();
        // A text code with leading zeros, so the checks can see whether the spreadsheet keeps
        // them.
        q = query(QStringLiteral("select '0042'::text as codigo"));
        window.reset(framework::createForm<TF_RelatorioExportar>());
        // The window holds raw pointers to the fixture's query and report; TearDown destroys the
        // window first, so both outlive it.
        window->Q_Registro = q.get();
        window->ppRelatorio = &report;
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        PdfExport::TearDown();
    }
    // format is the combo index, 0 for Excel and 1 for PDF in the cases below; -1 leaves no format
    // selected.
    void save(int format, const QString &target)
    {
        window->cxComboFormaExportar->setCurrentIndex(format);
        window->caminho->setText(target);
        window->B_Localiza->click();
    }

    std::unique_ptr<db::Query> q;
    std::unique_ptr<TF_RelatorioExportar, framework::FormReleaser<TF_RelatorioExportar>> window;
};

TEST_F(ExportWindow, StartsOnExcelWithItsSaveButton)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Exportar"));
    EXPECT_EQ(window->B_Localiza->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(window->cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
    EXPECT_EQ(window->cxComboFormaExportar->count(), 2);
    EXPECT_FALSE(window->b_detalhe->isVisible());
    ASSERT_NE(window->printForm(), nullptr);
    EXPECT_FALSE(window->printForm()->isVisible());
}

TEST_F(ExportWindow, SavesByTheChosenFormat)
{
    struct Case
    {
        int format;
        const char *typed;
        const char *written;
    };
    const Case cases[] = {
        {0, "plain", "plain"},              // Excel under exactly the name typed
        {1, "book.xlsx", "book.xlsx.pdf"},  // PDF always appends its extension
        {-1, "nothing", "nothing.pdf"},     // no format chosen: PDF
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // No answers whatever question the save asks, so nothing is opened.
        answerer->answers = {QMessageBox::No};
        save(c.format, path(QString::fromLatin1(c.typed)));
        EXPECT_TRUE(QFile::exists(path(QString::fromLatin1(c.written))));
        EXPECT_TRUE(window->isVisible()); // stays open
    }
    // "PK" begins every ZIP archive, and an xlsx file is one, so "plain" is a workbook even
    // without an extension.
    EXPECT_EQ(contents(path(QStringLiteral("plain"))).left(2), QByteArray("PK"));
    // Row 1 holds the header, so the first record is in row 2, still with its leading zeros.
    EXPECT_EQ(exporttest::Workbook::read(path(QStringLiteral("plain"))).cells["A2"].value, QStringLiteral("0042"));
    EXPECT_EQ(handled, 0);
}

TEST_F(ExportWindow, AnEmptyPathIsRefused)
{
    // An empty path with Excel chosen.
    save(0, QString());
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(answerer->shown[0].text,
              QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
    // The save was refused before anything was written.
    EXPECT_TRUE(files().isEmpty());
}

// Driven by keys: the folder button never takes the focus, Alt+S saves (the window's
// own action wins over "&Sair"), Esc leaves.
TEST_F(ExportWindow, KeysSaveAndLeaveAndTheFolderButtonTakesNoFocus)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->caminho->setFocus();
    // Pressed (a click would open the save dialog, released off the button).
    QTest::mousePress(window->b_arquivo, Qt::LeftButton, {}, QPoint(2, 2));
    // A button that takes no focus leaves the focus on the path field even while it is pressed.
    EXPECT_EQ(QApplication::focusWidget(), window->caminho);
    // Releasing at (-20, -20), outside the button, cancels the click, so the save dialog never
    // opens.
    QTest::mouseRelease(window->b_arquivo, Qt::LeftButton, {}, QPoint(-20, -20));
    for (int i = 0; i < 4; ++i) {
        // Four Tabs walk the focus chain, and none may land on the folder button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), window->b_arquivo);
    }
    window->caminho->setText(path(QStringLiteral("keys.xlsx")));

    for (int press = 1; press <= 2; ++press) { // Qt alternates between clashing keys
        SCOPED_TRACE(press);
        answerer->answers = {QMessageBox::No};
        // Removed so each press has to create the file anew.
        QFile::remove(path(QStringLiteral("keys.xlsx")));
        window->activateWindow(); // back from the message box
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->caminho->setFocus();
        // On both presses Alt+S must reach the save action from the path field, never "&Sair".
        QTest::keyClick(window->caminho, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("keys.xlsx"))));
        EXPECT_TRUE(window->isVisible());
    }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Esc leaves, which hides the window.
    QTest::keyClick(window->caminho, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(handled, 0);
}

TEST_F(ExportWindow, TheSaveDialogDefaultsToXlsx)
{
    EXPECT_EQ(window->SaveDialog1->acceptMode(), QFileDialog::AcceptSave);
    // The dialog saves rather than opens, and appends "xlsx" when no suffix is typed.
    EXPECT_EQ(window->SaveDialog1->defaultSuffix(), QStringLiteral("xlsx"));
}

TEST_F(ExportWindow, ExportarRelatorioRunsTheWindowOnTheData)
{
    // The fixture's window is destroyed, so the only modal window is the one exportar_relatorio
    // opens.
    window.reset();
    bool seen = false;
    // exportar_relatorio runs the window modally. This handler sees it from inside its loop,
    // checks that it got the query, the report and the column count, then closes it so the call
    // returns.
    answerer->otherModal = [&](QWidget *modal) {
        auto *w = qobject_cast<TF_RelatorioExportar *>(modal);
        ASSERT_NE(w, nullptr);
        seen = w->Q_Registro == q.get() && w->ppRelatorio == &report && w->NumeroTotalColunas == 4;
        w->close();
    };
    form->exportar_relatorio(q.get(), &report, 4);
    // Only the handler sets seen, so false also means the window never opened.
    EXPECT_TRUE(seen);
}

} // namespace
