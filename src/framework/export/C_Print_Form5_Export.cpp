// The export routines of the report parameter form.
#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/WaitCursor.h"

#include "framework/kit/FormFactory.h"
#include "framework/kit/Translator.h"
#include "framework/kit/TranslatorDialogs.h"
#include "framework/export/U_RelatorioExportar.h"
#include "framework/export/XlsxExport.h"
#include "reportengine/Generator.h"
#include "reportengine/PageModel.h"
#include "reportengine/PdfDevice.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace {

// Carriage return and line feed, placed between the sentences of the two-part messages below.
constexpr QLatin1StringView kCrLf{"\r\n"};

// Asked by exportar_excel and exportar_pdf when the target exists; answering No cancels the export
// before anything is written.
QString overwriteQuestion()
{
    return QStringLiteral("O Arquivo informado já existe. ") + kCrLf +
           QStringLiteral("Deseja sobrescrever o arquivo existente?");
}
constexpr QStringView kDone{u"Relatório exportado com sucesso"};
// The closing question of exportar_excel2 when no text was cut; when texts were cut, that method
// builds the same question with the note in between.
QString openQuestion()
{
    return QStringLiteral("Exportação concluída! ") + kCrLf + QStringLiteral("Deseja visualizar a planilha?");
}
constexpr QStringView kOpenTitle{u".:: Processo Concluído ::."};
// Shown by exportar_excel2 when the export throws; for a std::exception, the exception's text is
// added on a new line.
constexpr QLatin1StringView kSpreadsheetFailure{
    "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."};
// Shown by abrir_planilha only after both the spreadsheet opener and the desktop opener have
// failed.
QString noOffice()
{
    return QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + kCrLf +
           QStringLiteral("Verifique se algum destes softwares estão instalado!");
}
constexpr QStringView kNoOfficeTitle{u".:: Advertência ::."};
// The worksheet name set by exportar_excel2; exportar_excel leaves the name in the options
// untouched.
constexpr QStringView kSheetName{u"Relatório"};

// Added to the closing message when texts were cut to what a cell holds.
QString cutCellsNote(const framework::XlsxExportResult &result)
{
    // Returns empty when nothing was cut, so withNote leaves the message unchanged. Example:
    // cutCells 3 and firstCutCell "B7" give the plural text naming B7 as the first cut cell.
    if (result.cutCells == 0)
        return {};
    const QString limit = QStringLiteral("32.767");
    if (result.cutCells == 1)
        return QStringLiteral("1 texto com mais de %1 caracteres foi cortado, na célula %2.")
            .arg(limit, result.firstCutCell);
    return QStringLiteral("%1 textos com mais de %2 caracteres foram cortados, o primeiro na célula %3.")
        .arg(result.cutCells)
        .arg(limit, result.firstCutCell);
}

// Adds the line break only when there is a note, so an empty note never leaves a trailing blank
// line.
QString withNote(const QString &text, const QString &note)
{
    return note.isEmpty() ? text : text + kCrLf + note;
}

// A message with a title of its own; the buttons follow the installed dialog texts.
QMessageBox::StandardButton titledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                          const QString &text, QMessageBox::StandardButtons buttons)
{
    // exec returns the pressed button as an int, which is cast back to the StandardButton the
    // callers compare against.
    QMessageBox box(icon, title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}

// Starts a program on PATH without waiting for it; throws when it is absent or refuses.
QString startOnPath(const QString &program, const QStringList &arguments)
{
    // An empty result from findExecutable means the program is not on PATH. The exception thrown
    // then is what lets abrir_planilha move on to its next opener.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        throw std::runtime_error(program.toStdString() + " not found");
    // startDetached does not wait for the program; false means it could not be started at all.
    if (!QProcess::startDetached(path, arguments))
        throw std::runtime_error(program.toStdString() + " did not start");
    return path;
}

} // namespace

// NumeroTotalColunas 0 exports every field, and a count above the query's field count makes
// exportQueryToXlsx throw. Export errors are not caught here and reach the caller.
void TF_Print_Form5::exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas)
{
    // The && means the question is asked only for an existing file; a new path is written without
    // a dialog.
    if (QFileInfo::exists(caminho) &&
        showMessage(QMessageBox::Warning, overwriteQuestion(), QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    // Declared outside the block so it survives the block, while the wait cursor ends before the
    // closing message appears.
    framework::XlsxExportResult result;
    {
        framework::WaitCursor hourglass;
        framework::XlsxExportOptions options;
        options.columnCount = NumeroTotalColunas;
        options.widths = framework::XlsxExportOptions::Widths::Grow;
        // A fresh writer for each call, unlike exportar_excel2, which uses the form's XLS.
        framework::XlsxWriter writer;
        result = framework::exportQueryToXlsx(writer, Q_Registro, caminho, options);
    }
    showMessage(QMessageBox::Information, withNote(kDone.toString(), cutCellsNote(result)));
}

// Writes without asking about an existing file, catches every error and shows it, then offers to
// open the new sheet.
void TF_Print_Form5::exportar_excel2(db::Query &Q_Registro, const QString &caminho)
{
    try {
        framework::XlsxExportResult result;
        {
            framework::WaitCursor hourglass;
            framework::XlsxExportOptions options;
            options.sheetName = kSheetName.toString();
            result = framework::exportQueryToXlsx(XLS, Q_Registro, caminho, options);
        }
        const QString note = cutCellsNote(result);
        // With cut texts, the note sits on its own line between "Exportação concluída!" and the
        // question.
        const QString question = note.isEmpty() ? openQuestion()
                                                : QStringLiteral("Exportação concluída! ") + kCrLf + note + kCrLf +
                                                      QStringLiteral("Deseja visualizar a planilha?");
        if (titledMessage(this, QMessageBox::Question, kOpenTitle.toString(), question, QMessageBox::Yes | QMessageBox::No) ==
            QMessageBox::Yes)
            abrir_planilha(caminho);
    } catch (const std::exception &e) {
        // No office program is needed to write the file: the cause is what helps.
        showMessage(QMessageBox::Information, withNote(QString(kSpreadsheetFailure), QString::fromUtf8(e.what())));
    } catch (...) {
        // Exceptions that are not std::exception carry no text, so only the fixed message is
        // shown.
        showMessage(QMessageBox::Information, kSpreadsheetFailure);
    }
}

// Lays out every page of the report, then writes them as PDF to caminho. The overwrite check works
// as in exportar_excel, and errors from the generator or the device reach the caller.
void TF_Print_Form5::exportar_pdf(reportengine::Report &ppRelatorio, const QString &caminho)
{
    if (QFileInfo::exists(caminho) &&
        showMessage(QMessageBox::Warning, overwriteQuestion(), QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return;
    {
        framework::WaitCursor hourglass;
        reportengine::Generator generator(ppRelatorio);
        const std::shared_ptr<reportengine::PageModel> pages = generator.run();
        reportengine::PdfDevice::write(*pages, caminho); // replaces the file only when complete
    }
    showMessage(QMessageBox::Information, kDone.toString());
}

// The window stores the query and report pointers without owning them, so both must outlive
// showModal. FormReleaser releases the window when the unique_ptr leaves scope, even if showModal
// throws.
void TF_Print_Form5::exportar_relatorio(db::Query *Q_Registro, reportengine::Report *ppRelatorio,
                                        int NumeroTotalColunas)
{
    std::unique_ptr<TF_RelatorioExportar, framework::FormReleaser<TF_RelatorioExportar>> window(
        framework::createForm<TF_RelatorioExportar>());
    window->Q_Registro = Q_Registro;
    window->ppRelatorio = ppRelatorio;
    window->NumeroTotalColunas = NumeroTotalColunas;
    window->showModal();
}

// The absolute path keeps the started program and the file URL independent of any working
// directory.
void TF_Print_Form5::abrir_planilha(const QString &arquivo)
{
    const QString file = QFileInfo(arquivo).absoluteFilePath();
    // Tries the spreadsheet program first, then the desktop opener. Each signals failure by
    // throwing, and the first one that succeeds ends the method.
    try {
        abrir_excel(file);
        return;
    } catch (const std::exception &) {
    }
    try {
        abrir_openoffice(file);
        return;
    } catch (const std::exception &) {
    }
    titledMessage(this, QMessageBox::Warning, kNoOfficeTitle.toString(), noOffice(), QMessageBox::Ok);
}

// Prefers localc when it is on PATH, otherwise libreoffice --calc; startOnPath throws if that is
// missing too. ExcelApp keeps the path of the program started.
void TF_Print_Form5::abrir_excel(const QString &arquivo)
{
    // LibreOffice Calc takes the place of the spreadsheet program.
    if (!QStandardPaths::findExecutable(QStringLiteral("localc")).isEmpty())
        ExcelApp = startOnPath(QStringLiteral("localc"), {arquivo});
    else
        ExcelApp = startOnPath(QStringLiteral("libreoffice"), {QStringLiteral("--calc"), arquivo});
}

void TF_Print_Form5::abrir_openoffice(const QString &arquivo)
{
    // The desktop's opener for the file's type.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        // Here OpenDesktop holds the opener's path; after the QDesktopServices fallback it holds
        // the file itself.
        OpenDesktop = startOnPath(QStringLiteral("xdg-open"), {arquivo});
        return;
    }
    // Used when xdg-open is not on PATH; a false from openUrl becomes an exception, so
    // abrir_planilha goes on to its warning.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        throw std::runtime_error("no program opens " + arquivo.toStdString());
    OpenDesktop = arquivo;
}
