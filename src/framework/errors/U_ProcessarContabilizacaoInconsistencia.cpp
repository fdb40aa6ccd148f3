/*
 * Implements the window that lists the accounting inconsistencies recorded by the database. One
 * query object feeds both the grid model and the report's data source. reopenList refreshes the
 * grid and recounts the footer. The print button generates the report and sends it to a printer
 * that is created on first use, and the beforePrint hook fills the header's company and period
 * from the values set in FormCreate. The constructor opens the list, and callers may reopen it and
 * ask listIsEmpty before showing the window.
 */
#include "framework/errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/kit/FormAlign.h"
#include "framework/forms/FormQueryModel.h"
#include "framework/forms/FormQuerySource.h"
#include "framework/kit/FormToolbar.h"
#include "framework/errors/InconsistFooter.h"
#include "framework/errors/InconsistReport.h"
#include "framework/kit/ToolbarButton.h"
#include "library/FormatSettings.h"
#include "library/GlobalRoutines.h"
#include "library/U_Datamodule_Library.h"
#include "reportengine/Generator.h"
#include "reportengine/PageModel.h"
#include "reportengine/PrinterDevice.h"
#include "reportengine/Report.h"

#include <QHeaderView>
#include <QPrinter>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

using framework::Glyph;
using framework::ToolItemKind;

const framework::FormSpec kForm = {"F_ProcessarContabilizacaoInconsistencia", "Inconsistências Contábeis", 885, 560,
                                   framework::FormBorder::Sizeable,
                                   framework::SystemMenu | framework::Minimize | framework::Maximize};

// ToolButton1 is a divider and B_Imprime is the print button; the constructor finds both by these
// object names after the toolbar creates them.
const framework::ToolItemSpec kTools[] = {
    {"ToolButton1", ToolItemKind::Divider, 66, 8},
    {"B_Imprime", ToolItemKind::Button, 74, 65, "&Imprime", "Imprimir o relatório", Glyph::Print},
};

// Besides all columns, the query selects a description cut to its first 250 characters; the grid
// shows the cut column, while the report's memo binds the full DESCRICAO_ERRO.
constexpr QLatin1StringView kListSql{"select i.*,\n"
                                     "       substr(i.descricao_erro, 1, 250) descricao\n"
                                     "  from tarvo_fis.inconsistencia_contabilizacao i\n"
                                     "order by i.data,\n"
                                     "         i.especie"};

constexpr framework::GridColumnSpec kColumns[] = {
    {"Empresa", "CODIGO_EMPRESA", 76}, {"Data", "DATA", 74},           {"Chave", "CHAVE", 69},
    {"Espécie", "ESPECIE", 126},       {"Documento", "DOCUMENTO", 146}, {"Descrição", "DESCRICAO", 0},
};

// Column index 0 of the view, the Empresa column, is the one whose non-null codes footerText
// counts.
constexpr int kCountColumn = 0; // the footer's count stands under "Empresa"

// An Office 2003-like look for the list.
const char *kGridStyle = R"(
QTableView { gridline-color: #c5d3e8; selection-background-color: #316ac5; }
QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:1 #c4d5ee);
                       border: 0px; border-right: 1px solid #9eb6d8; border-bottom: 1px solid #9eb6d8;
                       padding: 2px; color: #000000; }
)";

db::Database &dataBase()
{
    // Throws rather than returning null, because the member query needs a database reference in
    // the initializer list; a missing data module makes construction fail.
    if (!DataModule_Library)
        throw std::runtime_error("the database module is not loaded");
    return DataModule_Library->Database1;
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent), Q_Inconsistencia(dataBase())
{
    applySpec(kForm);
    for (const auto &item : kTools)
        ToolBar1->add(item);
    // The lookups come after the adds because the toolbar builds its widgets from the specs.
    ToolButton1 = ToolBar1->findChild<QWidget *>(QStringLiteral("ToolButton1"));
    B_Imprime = ToolBar1->findChild<framework::ToolbarButton *>(QStringLiteral("B_Imprime"));
    B_Imprime->setOnClick([this](QObject *sender) { B_ImprimeClick(sender); });

    Q_Inconsistencia.setSql(QString(kListSql));
    // The model reads the shared query and maps each grid column to its field by the names in
    // kColumns.
    DS_Inconsistencia = new framework::FormQueryModel(&Q_Inconsistencia, {std::begin(kColumns), std::end(kColumns)}, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    cxGrid1 = new QWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto *column = new QVBoxLayout(cxGrid1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    cxGrid1DBTableView1 = new QTableView(cxGrid1);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setStyleSheet(QString::fromLatin1(kGridStyle));
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBTableView1->setAlternatingRowColors(false);
    cxGrid1DBTableView1->verticalHeader()->hide();
    // The row height is fixed at 19 pixels; with word wrap off, long descriptions stay on one
    // line.
    cxGrid1DBTableView1->verticalHeader()->setDefaultSectionSize(19);
    cxGrid1DBTableView1->setWordWrap(false);
    cxGrid1DBTableView1->setModel(DS_Inconsistencia);
    DS_Inconsistencia->applyColumns(cxGrid1DBTableView1);
    column->addWidget(cxGrid1DBTableView1, 1);
    // The footer shares the table's parent, cxGrid1, which its mapping of the viewport to
    // parentWidget relies on.
    cxGrid1Footer = new framework::InconsistFooter(cxGrid1DBTableView1, kCountColumn, cxGrid1);
    cxGrid1Footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    column->addWidget(cxGrid1Footer);
    framework::setFormAlign(cxGrid1, framework::FormAlign::Client);

    // Wraps the same query, so the report prints the rows the grid shows, in the same order.
    Q_Relatorio = std::make_unique<framework::FormQuerySource>(&Q_Inconsistencia);
    Relatorio = framework::buildInconsistReport(Q_Relatorio.get());
    Relatorio->beforePrint = [this] { RelatorioBeforePrint(); };

    // The list is loaded as soon as the window exists; reopenList called later reads it again.
    reopenList();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject *Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    // The default company's text is converted to a number before its name is looked up.
    sEmpresaContabil = GetNomeEmpresa(GetEmpresaPadrao().toDouble());
    // Two readings of the server's clock, as the period runs from one to the other.
    const QString from = library::formatDate(GetDataHoraServidor().date());
    const QString to = library::formatDate(GetDataHoraServidor().date());
    sPeriodoContabil = from + QStringLiteral(" a ") + to;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject *Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject *)
{
    // Straight to the printer, no preview.
    const std::shared_ptr<reportengine::PageModel> model = generateReport();
    QPrinter &target = printer();
    // The page model is prepared for the target printer first and then printed on it.
    reportengine::PrinterDevice::prepare(*model, target);
    reportengine::PrinterDevice::print(*model, target);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // Set on every print, so the current values of the two strings reach each printout.
    Relatorio->item(QStringLiteral("pplbEmpresa")).setText(sEmpresaContabil);
    Relatorio->item(QStringLiteral("pplbPeriodo")).setText(sPeriodoContabil);
}

std::shared_ptr<reportengine::PageModel> TF_ProcessarContabilizacaoInconsistencia::generateReport()
{
    reportengine::Generator generator(*Relatorio);
    return generator.run();
}

QPrinter &TF_ProcessarContabilizacaoInconsistencia::printer()
{
    // Created on the first print and then kept, so one QPrinter serves every print for the
    // window's life.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void TF_ProcessarContabilizacaoInconsistencia::reopenList()
{
    DS_Inconsistencia->reopen();
    updateFooter();
}

bool TF_ProcessarContabilizacaoInconsistencia::listIsEmpty() const
{
    // An inactive query, one that was never opened or failed, counts as empty.
    return !Q_Inconsistencia.isActive() || Q_Inconsistencia.isEmpty();
}

QString TF_ProcessarContabilizacaoInconsistencia::footerText() const
{
    int count = 0;
    if (Q_Inconsistencia.isActive()) {
        // A missing field gives an index below zero, which ends the loop at once and gives
        // "Total:0".
        const int field = Q_Inconsistencia.fieldIndex(QStringLiteral("CODIGO_EMPRESA"));
        // Only rows already fetched are counted, and null company codes are skipped; for example,
        // 3 fetched rows with one null code give "Total:2".
        for (int row = 0; field >= 0 && row < Q_Inconsistencia.fetchedRowCount(); ++row)
            if (!Q_Inconsistencia.isNullAt(row, field))
                ++count;
    }
    // No space follows the colon, and the number is formatted with the library's number locale.
    return QStringLiteral("Total:") + library::numberLocale().toString(count);
}

// Called after every reopen, so the footer's count matches the rows just read.
void TF_ProcessarContabilizacaoInconsistencia::updateFooter() { cxGrid1Footer->setText(footerText()); }
