#include "reports/U_VUzuzeRuv.h"

#include "framework/kit/FormStyle.h"
#include "framework/kit/Glyphs.h"
#include "framework/kit/Placement.h"
#include "framework/kit/Translator.h"
#include "framework/preview/PreviewPrint.h"
#include "library/ExceptionRouting.h"
#include "library/GlobalRoutines.h"
#include "library/U_Datamodule_Library.h"
#include "reportengine/Generator.h"
#include "reportengine/PageModel.h"
#include "reportengine/PdfDevice.h"
#include "reports/DispatcherReportLayout.h"
#include "reports/DispatcherStatements.h"
#include "search/C_PesquisaGlobal5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

TF_VUzuzeRuv *F_VUzuzeRuv = nullptr;

namespace {

const framework::FormSpec kForm = {"F_VUzuzeRuv", "Relatório Despachante - Exportação", 495, 221,
                                   framework::FormBorder::Single, framework::SystemMenu};

// The title follows the inherited translator in every language, at creation and on each
// change: its Portuguese text is this window's own caption, as a translator takes the
// design language's texts from the form it is built on.
const framework::TranslationEntry kTitle[] = {
    {"", framework::TranslatedProperty::Caption, {"Relatório Despachante - Exportação", "Reporte", "Report"}},
};

using framework::ControlKind;

// Own controls, in pixels from the client area's top left corner. Labels keep their
// right edge by the control they name.
const framework::Placement kControls[] = {
    {"Label2", ControlKind::RightLabel, 57, 104, 41, 13, "Empresa"},
    {"DBLookupComboBox1", ControlKind::Combo, 102, 100, 332, 21, nullptr, 1},
    {"Label3", ControlKind::RightLabel, 63, 128, 35, 13, "Invoice"},
    {"EdtInvoice", ControlKind::Edit, 102, 124, 69, 21, nullptr, 2},
    {"b_invoice", ControlKind::IconButton, 174, 124, 21, 21},
    {"CheckBox1", ControlKind::CheckBox, 102, 152, 233, 17, "Imprimir Shipping Details", 3},
};

db::Database &dataBase() { return DataModule_Library->Database1; }

constexpr qint64 kMaxClockOffsetMs = 3 * 3600 * 1000; // 0.125 day

} // namespace

TF_VUzuzeRuv::TF_VUzuzeRuv(QWidget *parent)
    : TF_Print_Form5(parent)
    , Q_Empresa(dataBase())
    , Q_Invoice(dataBase())
    , Q_ProdutosInvoice(dataBase())
    , Q_Container(dataBase())
    , Q_RelatorioShippingDetails(dataBase())
    , Q_Atualiza_Datas(dataBase())
{
    applySpec(kForm);
    siLang_F_Print_Form5->addEntries(kTitle); // after the base's entry, so it wins

    framework::place(this, kControls);
    Label2 = framework::control<QLabel>(this, "Label2");
    DBLookupComboBox1 = framework::control<QComboBox>(this, "DBLookupComboBox1");
    Label3 = framework::control<QLabel>(this, "Label3");
    EdtInvoice = framework::control<QLineEdit>(this, "EdtInvoice");
    b_invoice = framework::control<QToolButton>(this, "b_invoice");
    b_invoice->setIcon(framework::glyphIcon(framework::Glyph::Search, 16));
    b_invoice->setFocusPolicy(Qt::NoFocus);
    CheckBox1 = framework::control<QCheckBox>(this, "CheckBox1");

    EdtInvoice->installEventFilter(this);
    connect(b_invoice, &QToolButton::clicked, this, library::guarded([this] { b_invoiceClick(b_invoice); }));
    // Both report buttons run the one handler; the button decides the output.
    B_Imprime->setOnClick([this](QObject *sender) { B_VisualizaClick(sender); });

    Q_Empresa.setSql(reports::statements::empresa());
    Q_Invoice.setSql(reports::statements::invoice());
    Q_ProdutosInvoice.setSql(reports::statements::produtosInvoice());
    Q_Container.setSql(reports::statements::container());
    Q_RelatorioShippingDetails.setSql(reports::statements::relatorioShippingDetails());
    Q_Atualiza_Datas.setSql(reports::statements::atualizaDatas());

    reports::buildDispatcherReport(Relatorio, {&PipelineInvoince, &PipelineProdutos, &PipelineContainer,
                                               &DBPipeline1});
    Relatorio.beforePrint = [this] { ppRelatorioBeforePrint(); };
    Relatorio.body.findGroup(QString::fromLatin1(reports::layout::kInvoiceGroup))->footer.beforePrint = [this] {
        ppGroupFooterBand1BeforePrint();
    };
    ppRelatorio = &Relatorio;
}

TF_VUzuzeRuv::~TF_VUzuzeRuv()
{
    if (F_VUzuzeRuv == this)
        F_VUzuzeRuv = nullptr;
}

bool TF_VUzuzeRuv::clockTooFarOff(const QDateTime &server, const QDateTime &local)
{
    // Instants, not wall clocks: a server session in another time zone is not "off".
    return std::abs(server.toUTC().msecsTo(local.toUTC())) > kMaxClockOffsetMs;
}

void TF_VUzuzeRuv::FormShow(QObject *Sender)
{
    TF_Print_Form5::FormShow(Sender);
    loadCompanies();
}

void TF_VUzuzeRuv::loadCompanies()
{
    DBLookupComboBox1->clear();
    Q_Empresa.open();
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        DBLookupComboBox1->addItem(Q_Empresa.value(QStringLiteral("RAZAO_SOCIAL")).toString(),
                                   Q_Empresa.value(QStringLiteral("CODIGO_EMPRESA")));
    if (!selectCompany(GetEmpresaPadrao().toDouble()))
        DBLookupComboBox1->setCurrentIndex(-1);
}

bool TF_VUzuzeRuv::selectCompany(double codigo)
{
    for (int i = 0; i < DBLookupComboBox1->count(); ++i) {
        if (DBLookupComboBox1->itemData(i).toDouble() == codigo) {
            DBLookupComboBox1->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

double TF_VUzuzeRuv::selectedCompany() const
{
    // With nothing chosen the list stays on its first row, as a dataset cursor does.
    const int row = DBLookupComboBox1->currentIndex() >= 0 ? DBLookupComboBox1->currentIndex() : 0;
    return row < DBLookupComboBox1->count() ? DBLookupComboBox1->itemData(row).toDouble() : 0;
}

bool TF_VUzuzeRuv::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdtInvoice && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        int code = key->key();
        bool handled = false;
        library::guarded([&] {
            edtInvoiceKeyDown(EdtInvoice, code, key->modifiers());
            handled = code == 0;
        })();
        if (handled)
            return true;
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

void TF_VUzuzeRuv::edtInvoiceKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    // F3 with or without Shift, Ctrl or Alt.
    if (Key == Qt::Key_F3) {
        Key = 0;
        b_invoiceClick(b_invoice);
    }
}

void TF_VUzuzeRuv::b_invoiceClick(QObject *)
{
    EdtInvoice->setFocus();
    // The company code comes from the list, never from typed text.
    const QString sql = reports::statements::invoiceSearchPrefix()
        + QString::number(static_cast<long long>(selectedCompany()));
    const QVariant chosen = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch, QString());
    if (!chosen.isNull())
        EdtInvoice->setText(chosen.toString());
}

void TF_VUzuzeRuv::PrepareReport()
{
    const double company = selectedCompany();
    // Separators of the system's regional settings (or of the locale the program chose).
    Relatorio.locale = reportengine::FormatLocale::numbersOf(QLocale());

    // Within the selected company: the same number may belong to another company too.
    const QVariant id = BuscaCodigo(QStringLiteral("tarvo_ven.invoice"), QStringLiteral("id_invoice"),
                                    QStringLiteral("numero_invoice"),
                                    reports::statements::invoiceOfCompanyCondition(static_cast<long long>(company)),
                                    EdtInvoice->text());
    const double idInvoice = id.isNull() ? 0 : id.toDouble();

    Q_Invoice.close();
    Q_Invoice.setParam(QStringLiteral("CODIGO_EMPRESA"), company, db::ParamType::Float);
    Q_Invoice.setParam(QStringLiteral("ID_INVOICE"), idInvoice, db::ParamType::Float);
    Q_Invoice.open();
    // An empty invoice reads as 0 and as an empty text.
    const double invoiceId = Q_Invoice.value(QStringLiteral("ID_INVOICE")).toDouble();

    Q_ProdutosInvoice.close();
    Q_ProdutosInvoice.setParam(QStringLiteral("ID_INVOICE"), invoiceId, db::ParamType::Float);
    Q_ProdutosInvoice.setParam(QStringLiteral("INCOTERMS"), Q_Invoice.value(QStringLiteral("COND_VENDA")).toString());
    Q_ProdutosInvoice.setParam(QStringLiteral("FRETE"), Q_Invoice.value(QStringLiteral("FREIGHT")).toDouble(),
                               db::ParamType::Float);
    Q_ProdutosInvoice.open();

    Q_Container.close();
    Q_Container.setParam(QStringLiteral("ID_INVOICE"), invoiceId, db::ParamType::Float);
    Q_Container.open();

    // Dates of the first container of an invoiced order are filled in before printing.
    Q_Container.first();
    if (!Q_Container.eof() && !Q_Container.isNull(QStringLiteral("SEQUENCIAL_PEDIDO"))
        && Q_Container.value(QStringLiteral("DATA_PRODUCAO")).toString().isEmpty()
        && Q_Container.value(QStringLiteral("DATA_VALIDADE")).toString().isEmpty()
        && Q_Container.value(QStringLiteral("DESC_SITUACAO")).toString() == QLatin1String("Faturado")) {
        Q_Atualiza_Datas.close();
        Q_Atualiza_Datas.setParam(QStringLiteral("sequencial_pedido"),
                                  Q_Container.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble(),
                                  db::ParamType::Float);
        Q_Atualiza_Datas.execSql();
        ++m_dateUpdates;
        Q_Container.close();
        Q_Container.open();
    }

    if (CheckBox1->isChecked()) {
        Q_RelatorioShippingDetails.close();
        Q_RelatorioShippingDetails.setParam(QStringLiteral("codigo_empresa"), company, db::ParamType::Float);
        Q_RelatorioShippingDetails.setParam(QStringLiteral("id_invoice"), invoiceId, db::ParamType::Float);
        Q_RelatorioShippingDetails.open();
    }
}

void TF_VUzuzeRuv::B_VisualizaClick(QObject *Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    PrepareReport();
    if (Sender == B_Imprime)
        PrintReport(*generate());
    else
        Preview(Sender, &Relatorio);
}

std::shared_ptr<reportengine::PageModel> TF_VUzuzeRuv::generate()
{
    reportengine::Generator generator(Relatorio);
    return generator.run();
}

void TF_VUzuzeRuv::PrintReport(const reportengine::PageModel &pages)
{
    // As the preview prints: without a printer it offers to save the report as PDF.
    PreviewPrint::print(this, pages);
}

void TF_VUzuzeRuv::SaveAsPdf(const QString &fileName)
{
    PrepareReport();
    reportengine::PdfDevice::write(*generate(), fileName);
}

void TF_VUzuzeRuv::ppRelatorioBeforePrint()
{
    // Once per window: a failed attempt is not repeated either.
    if (m_logoLoaded)
        return;
    m_logoLoaded = true;
    if (const auto logo = GetLogotipoEmpresa())
        Relatorio.item(QString::fromLatin1(reports::layout::kLogo)).setImage(*logo);
}

void TF_VUzuzeRuv::ppGroupFooterBand1BeforePrint()
{
    auto &block = Relatorio.item(QString::fromLatin1(reports::layout::kShippingDetailsBlock));
    block.setVisible(CheckBox1->isChecked());
    if (!CheckBox1->isChecked())
        return;
    // The section always starts from its first row.
    Q_RelatorioShippingDetails.close();
    Q_RelatorioShippingDetails.setParam(QStringLiteral("codigo_empresa"), selectedCompany(), db::ParamType::Float);
    Q_RelatorioShippingDetails.setParam(QStringLiteral("id_invoice"),
                                        Q_Invoice.value(QStringLiteral("ID_INVOICE")).toDouble(),
                                        db::ParamType::Float);
    Q_RelatorioShippingDetails.open();
    // No rows: no page holding only a grand total of zeros.
    if (Q_RelatorioShippingDetails.eof())
        block.setVisible(false);
}
