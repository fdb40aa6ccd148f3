#pragma once

#include "framework/forms/C_Form5.h"
#include "db/Query.h"

#include <memory>

class QPrinter;
class QTableView;

namespace framework {
class FormQueryModel;
class InconsistFooter;
}
namespace reportengine {
class DataSource;
class PageModel;
class Report;
}

// The list of the accounting inconsistencies the database recorded for the session's
// failed on-line posting, with a printable list report. The error window creates it,
// shows it modally when the list has rows and releases it.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5
{
    Q_OBJECT
public:
    // Opens the list at once; throws when it cannot be read.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QWidget *ToolButton1 = nullptr;
    framework::ToolbarButton *B_Imprime = nullptr;
    QWidget *cxGrid1 = nullptr;                    // grid with its footer
    QTableView *cxGrid1DBTableView1 = nullptr;
    framework::InconsistFooter *cxGrid1Footer = nullptr;

    db::Query Q_Inconsistencia;
    framework::FormQueryModel *DS_Inconsistencia = nullptr;
    std::unique_ptr<reportengine::DataSource> Q_Relatorio; // the report's rows
    std::unique_ptr<reportengine::Report> Relatorio;

    // Header texts of the report; a caller may change them before printing.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void RelatorioBeforePrint();

    // The report laid out into pages (RelatorioBeforePrint runs first).
    std::shared_ptr<reportengine::PageModel> generateReport();
    // The printer B_Imprime prints on, set up with the report's paper on each print.
    QPrinter &printer();

    // Closes and opens the list again.
    void reopenList();
    bool listIsEmpty() const;
    // The footer's count summary: "Total:" and the count of rows with a company.
    QString footerText() const;

private:
    void updateFooter();

    std::unique_ptr<QPrinter> m_printer;
};
