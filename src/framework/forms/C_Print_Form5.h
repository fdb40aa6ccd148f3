#pragma once

#include "framework/kit/FormBase.h"
#include "framework/export/XlsxWriter.h"

#include <QMessageBox>
#include <QVariant>

class QPrintDialog;
class QPrinter;

namespace db {
class Query;
}
namespace reportengine {
class Report;
}
namespace framework {
class FormToolbar;
class ToolbarButton;
class Translator;
}

// The base of every report window: a small parameter dialog whose toolbar previews,
// prints or (when a descendant shows those buttons) exports or sends the report. It
// carries the Enter rule of the form family, the language switch of its captions and a
// guard that keeps preview and print from running twice at once.
//
// A descendant:
//  1. overrides FormShow and B_VisualizaClick (and B_ImprimeClick when it prints
//     separately), calling the inherited handler first in each:
//         void B_VisualizaClick(QObject *Sender) override
//         {
//             TF_Print_Form5::B_VisualizaClick(Sender);
//             ...run the queries, then Preview(Sender, report);
//         }
//  2. tells buttons apart by Sender when one handler serves both: the guard passes on
//     the button that was clicked;
//  3. is created with framework::createForm<T>() (FormFactory.h), which installs the
//     guard once the object is complete.
// A repeat click while a guarded handler runs (a preview is open, say) is dropped
// silently; after a handler fails the next click runs again.
class TF_Print_Form5 : public framework::FormBase
{
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *parent = nullptr);
    ~TF_Print_Form5() override;

    // Components, owned by the form.
    QWidget *Panel_ToolBar = nullptr;
    QWidget *Panel_TopToolBar = nullptr;
    framework::FormToolbar *ToolBar1 = nullptr;
    QWidget *Bevel_Panel = nullptr;
    framework::ToolbarButton *B_Visualiza = nullptr;
    framework::ToolbarButton *B_Imprime = nullptr;
    framework::ToolbarButton *B_Exportar = nullptr; // hidden and unbound here
    framework::ToolbarButton *B_Envia = nullptr;    // hidden and unbound here
    framework::ToolbarButton *B_Sair = nullptr;
    QWidget *ToolButton1 = nullptr;
    framework::Translator *siLang_F_Print_Form5 = nullptr;
    // The print set-up dialog (page range enabled), made on first use.
    QPrintDialog *PrintDialog1();

    // For descendants that export; the base never reads them.
    db::Query *MainTable = nullptr;            // the dataset to export (not owned)
    reportengine::Report *ppRelatorio = nullptr; // the report to export (not owned)
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // Handlers. Descendants override and call the inherited one first.
    virtual void FormCreate(QObject *Sender);     // installs the guard
    virtual void FormShow(QObject *Sender);       // nothing in the base
    virtual void FormKeyPress(QObject *Sender, QChar &Key);
    virtual void B_VisualizaClick(QObject *Sender); // nothing in the base
    virtual void B_ImprimeClick(QObject *Sender);   // nothing in the base
    virtual void B_SairClick(QObject *Sender);
    // For a descendant's set-up button: runs PrintDialog1; the answer is not examined.
    virtual void B_ConfiguraClick(QObject *Sender);
    // For a descendant's exit button.
    virtual void ToolButton6Click(QObject *Sender);

    // The guarded clicks bound to B_Visualiza and B_Imprime by FormCreate.
    void ExecutaVisualiza(QObject *Sender);
    void ExecutaImprime(QObject *Sender);

    // Shows a report in a modal preview window, freed when it closes (also on failure).
    void Preview(QObject *Sender, reportengine::Report *report);

    // A standard message dialog with its title and buttons in the form's language.
    QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    bool guardRunning() const { return BotaoClicado; }

    // Export. exportar_excel and exportar_pdf ask before replacing an existing file and
    // let failures reach the application's handler; exportar_excel2 replaces without
    // asking and answers every failure with a message. A file appears only complete.
    // NumeroTotalColunas: the first fields only, 0 = all; more than the query has throws.
    void exportar_excel(db::Query &Q_Registro, const QString &caminho, int NumeroTotalColunas);
    void exportar_excel2(db::Query &Q_Registro, const QString &caminho);
    void exportar_pdf(reportengine::Report &ppRelatorio, const QString &caminho);
    // Runs the export window modally on these (not owned).
    void exportar_relatorio(db::Query *Q_Registro, reportengine::Report *ppRelatorio, int NumeroTotalColunas);
    // Opens a finished spreadsheet: LibreOffice Calc, else the desktop's opener, else a
    // message. The two steps throw when they cannot start a program.
    void abrir_planilha(const QString &arquivo);
    void abrir_excel(const QString &arquivo);
    void abrir_openoffice(const QString &arquivo);

    // The spreadsheet writer of exportar_excel2 (one workbook per export).
    framework::XlsxWriter XLS;

private:
    void Executa(const framework::Handler &handler, QObject *Sender);

    bool BotaoClicado = false;
    framework::Handler EventoVisualizaFilho;
    framework::Handler EventoImprimeFilho;
    // Spreadsheet application handles kept by the export routines.
    QVariant ExcelApp, OpenOffice, OpenDesktop, DocOpenOffice;
    std::unique_ptr<QPrinter> m_printer;
    QPrintDialog *m_printDialog = nullptr;
};
