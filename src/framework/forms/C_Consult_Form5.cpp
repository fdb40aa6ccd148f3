/*
 * Builds the consultation window on top of the single-window form. It adds four toolbar items
 * after the exit button, finds each one by component name and stores it in a public pointer, and
 * binds only the search button's click. The printer and its dialog are made on first use and
 * destroyed in order. Clicking a grid title rewrites the grid query's SQL to sort by that column's
 * field and reopens the query through the model.
 */
#include "framework/forms/C_Consult_Form5.h"

#include "db/Query.h"
#include "framework/forms/FormGrid.h"
#include "framework/forms/FormQueryModel.h"
#include "framework/forms/FormSortSql.h"
#include "framework/kit/FormToolbar.h"
#include "framework/kit/ToolbarButton.h"
#include "framework/kit/WaitCursor.h"
#include "library/ExceptionRouting.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

using framework::Glyph;
using framework::ToolItemKind;

// Applied after the single-window base's own spec in the constructor chain. It adds Maximize to
// the base's SystemMenu | Minimize.
const framework::FormSpec kForm = {"F_Consult_Form5", "F_Consult_Form5", 398, 210, framework::FormBorder::Sizeable,
                                   framework::SystemMenu | framework::Minimize | framework::Maximize};

// Items continue after the base's exit button at x 1, width 65: the divider sits at 66 with width
// 8, and the buttons at 74, 139, 204 and 269, each 65 wide.
const framework::ToolItemSpec kTools[] = {
    {"ToolButton1", ToolItemKind::Divider, 66, 8},
    {"B_Localiza", ToolItemKind::Button, 74, 65, "&Localizar", "Localiza um registro", Glyph::Search},
    {"b_detalhe", ToolItemKind::Button, 139, 65, "&Detalhes", "Exibir detalhes do item selecionado", Glyph::Details},
    {"b_imprime", ToolItemKind::Button, 204, 65, "&Imprime", "Imprimir os dados da consulta", Glyph::Print},
    {"b_grafico", ToolItemKind::Button, 269, 65, "&Gráfico", "Exibir o gráfico da consulta", Glyph::Chart, false},
};

// The handler is a pointer to member, so calling it through this dispatches virtually and a
// descendant's override runs.
struct ClickBinding
{
    const char *component;
    void (TF_Consult_Form5::*handler)(QObject *);
};

// Only the search button gets a handler here; details, print and chart are bound by descendants.
const ClickBinding kClicks[] = {
    {"B_Localiza", &TF_Consult_Form5::B_LocalizaClick},
};

} // namespace

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    applySpec(kForm);
    // Replaces the hint the base gave the exit button.
    B_Sair->setHint(QStringLiteral("Fechar a janela"));
    for (const auto &item : kTools)
        ToolBar1->add(item);
    ToolButton1 = ToolBar1->findChild<QWidget *>(QStringLiteral("ToolButton1"));
    B_Localiza = ToolBar1->findChild<framework::ToolbarButton *>(QStringLiteral("B_Localiza"));
    b_detalhe = ToolBar1->findChild<framework::ToolbarButton *>(QStringLiteral("b_detalhe"));
    b_imprime = ToolBar1->findChild<framework::ToolbarButton *>(QStringLiteral("b_imprime"));
    b_grafico = ToolBar1->findChild<framework::ToolbarButton *>(QStringLiteral("b_grafico"));
    for (const auto &binding : kClicks) {
        auto *button = ToolBar1->findChild<framework::ToolbarButton *>(QString::fromUtf8(binding.component));
        // Each name in kClicks must be one that kTools added, because the result of findChild is
        // used without a check.
        button->setOnClick([this, h = binding.handler](QObject *sender) { (this->*h)(sender); });
    }
}

TF_Consult_Form5::~TF_Consult_Form5()
{
    // m_printer is destroyed after this body but before the QWidget base deletes its children, so
    // without this line the dialog would outlive its printer.
    delete m_printDialog; // before the printer it works on
}

// The first call makes the printer and its dialog as a child of the form; later calls return the
// same dialog, so print settings carry over between calls.
QPrintDialog *TF_Consult_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        m_printer = std::make_unique<QPrinter>();
        m_printDialog = new QPrintDialog(m_printer.get(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return m_printDialog;
}

void TF_Consult_Form5::B_LocalizaClick(QObject *) { clearActiveControl(); }

void TF_Consult_Form5::CliqueTitulo(framework::FormGrid *grid, int column)
{
    // Restored when the method returns or throws.
    framework::WaitCursor hourglass;
    // A null grid or a model of another type ends the call without any change.
    auto *model = grid ? qobject_cast<framework::FormQueryModel *>(grid->model()) : nullptr;
    if (!model)
        return;
    const QString field = model->fieldName(column);
    // A column with no field name cannot be sorted, so the query is left as it is.
    if (field.isEmpty())
        return;
    db::Query *query = model->query();
    model->reopen([&] {
        query->setSql(framework::sortSqlByField(query->sql(), field));
        query->open();
    });
}

void TF_Consult_Form5::bindTitleClick(framework::FormGrid *grid)
{
    // The slot runs inside library::guarded, so an exception from CliqueTitulo, such as a failed
    // open, goes through that routing rather than out through Qt's signal dispatch.
    connect(grid, &framework::FormGrid::titleClicked, this,
            library::guarded([this, grid](int column) { CliqueTitulo(grid, column); }));
}
