#pragma once

#include "framework/forms/C_Print_Form5.h"
#include "framework/forms/FormQuerySource.h"
#include "db/Query.h"
#include "reportengine/Report.h"

#include <QDateTime>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace reportengine {
class PageModel;
}

// The export dispatcher report window ("Relatório Despachante - Exportação"): the user
// picks a company and an export invoice and previews or prints the customs dispatcher's
// document, optionally with the shipping details of each container.
class TF_VUzuzeRuv : public TF_Print_Form5
{
    Q_OBJECT
public:
    explicit TF_VUzuzeRuv(QWidget *parent = nullptr);
    ~TF_VUzuzeRuv() override;

    // Components, owned by the form.
    QLabel *Label2 = nullptr;
    QComboBox *DBLookupComboBox1 = nullptr; // over Q_Empresa; item data: CODIGO_EMPRESA
    QLabel *Label3 = nullptr;
    QLineEdit *EdtInvoice = nullptr;
    QToolButton *b_invoice = nullptr;
    QCheckBox *CheckBox1 = nullptr;

    db::Query Q_Empresa;
    db::Query Q_Invoice;
    db::Query Q_ProdutosInvoice;
    db::Query Q_Container;
    db::Query Q_RelatorioShippingDetails;
    db::Query Q_Atualiza_Datas;

    framework::FormQuerySource PipelineInvoince{&Q_Invoice};
    framework::FormQuerySource PipelineProdutos{&Q_ProdutosInvoice};
    framework::FormQuerySource PipelineContainer{&Q_Container};
    framework::FormQuerySource DBPipeline1{&Q_RelatorioShippingDetails};
    reportengine::Report Relatorio;

    // Handlers; descendants override and call the inherited one first.
    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    virtual void edtInvoiceKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    virtual void b_invoiceClick(QObject *Sender);
    virtual void ppRelatorioBeforePrint();
    virtual void ppGroupFooterBand1BeforePrint();

    // The code of the selected company: the combo's row, else the list's first row.
    double selectedCompany() const;
    // Selects a company of the list; false when the user may not see it.
    bool selectCompany(double codigo);
    // Runs the report's queries for the typed invoice (the steps before the output).
    void PrepareReport();
    // The same run, written to a PDF file instead of the screen or the printer.
    void SaveAsPdf(const QString &fileName);
    // How many times the date update ran in this window (tests and diagnostics).
    int dateUpdates() const { return m_dateUpdates; }

    // Whether a server clock that far from the local one forbids the modal window.
    static bool clockTooFarOff(const QDateTime &server, const QDateTime &local);

protected:
    // Prints a generated report: the print dialog, then the printer.
    virtual void PrintReport(const reportengine::PageModel &pages);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadCompanies();
    std::shared_ptr<reportengine::PageModel> generate();

    bool m_logoLoaded = false;
    int m_dateUpdates = 0;
};

// The window most recently opened by the host.
extern TF_VUzuzeRuv *F_VUzuzeRuv;
