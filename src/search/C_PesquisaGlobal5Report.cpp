/*
 * Builds a modal report lookup that takes its inputs from parametrosPesquisa, which the caller
 * fills before each Open. It returns the chosen values as text: the current row's value, or in
 * multi-selection mode the values of the ticked rows. prepare wraps the caller's statement as an
 * inline view and maps its fields onto the fixed columns of the MultiSelectTableModel: a tick
 * column, a hidden flag column and the data columns. It also sets up the optional active/inactive
 * filter. Each search rebuilds the lines from the base statement, adds m_core's word condition and
 * the flag condition, and reopens the query. The parameters are cleared at creation, after each
 * Open and on any close without acceptance, so every call must set them again.
 */
#include "search/C_PesquisaGlobal5Report.h"
#include "search/GridText.h"

#include "db/Error.h"
#include "db/Query.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/Glyphs.h"
#include "framework/kit/MenuTable.h"
#include "framework/kit/Placement.h"
#include "framework/kit/ToolbarFrame.h"
#include "framework/kit/WaitCursor.h"
#include "library/ExceptionRouting.h"
#include "search/ContextMenuKeys.h"
#include "search/SearchGrid.h"
#include "search/SelectionCheckDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <stdexcept>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

using framework::ControlKind;
using framework::Placement;
using Form = TF_PesquisaGlobal5Report;
using Columns = search::MultiSelectTableModel;

// ---- Layout, as the form declares it (pixels) ----

constexpr QRect kFormGeometry(209, 128, 526, 380); // client area at its designed position
// The search panel holds a 35-px word row above a 22-px flag row, 57 px in all.
constexpr int kSearchPanelHeight = 57;
// Width of Panel3, which holds the case radios on the right of the search row; Panel4 takes the
// rest.
constexpr int kCasePanelWidth = 87;
constexpr int kWordPanelHeight = 35;
constexpr int kFlagPanelHeight = 22;
// Height of the row with the tick-all, untick-all and invert buttons.
constexpr int kSelectionPanelHeight = 25;
// setColumnWidths gives the tick column this fixed width in both sizing modes.
constexpr int kCheckColumnWidth = 41;
// Applied only when the columns are fitted to a sample, not when they stretch.
constexpr int kFirstDataColumnMinWidth = 50;
const QColor kSelectedFill(10, 36, 106);

constexpr Placement kToolbarControls[] = {
    {"B_OK", ControlKind::FlatButton, 0, 0, 65, 26, "&OK"},
    {"B_Cancela", ControlKind::FlatButton, 65, 0, 65, 26, "&Cancela"},
    {"ToolButton2", ControlKind::Divider, 130, 0, 8, 26},
    {"Panel2", ControlKind::Separator, 138, 0, 1, 26},
    {"B_Localiza", ControlKind::FlatButton, 139, 0, 65, 26, "&Localizar", 0, "Localiza um registro", false, false},
};

// Each radio spans x 8 to 87, which is the full width of the 87-px case panel.
constexpr Placement kCasePanelControls[] = {
    {"RadioMaiuscula", ControlKind::Radio, 8, 4, 79, 17, "&Maiúsculas", 0, nullptr, true},
    {"RadioMinuscula", ControlKind::Radio, 8, 20, 79, 17, "Mi&núsculas"},
    {"RadioIdentico", ControlKind::Radio, 8, 36, 79, 17, "&Idêntico"},
};

constexpr Placement kWordPanelControls[] = {
    {"ComboBox1", ControlKind::Combo, 2, 8, 145, 21, nullptr, 1},
    {"ComboBox2", ControlKind::Combo, 152, 8, 81, 21, nullptr, 2},
    {"Word_Search", ControlKind::Edit, 237, 7, 196, 21, nullptr, 3},
};

// FormShow resets both boxes on every show: Ativos ticked and Inativos clear.
constexpr Placement kFlagPanelControls[] = {
    {"chkAtivos", ControlKind::CheckBox, 15, 0, 97, 17, "Ativos", 0, nullptr, true},
    {"chkInativos", ControlKind::CheckBox, 152, 0, 97, 17, "Inativos"},
};

// These buttons are icon-only; buildLayout sets their glyphs.
constexpr Placement kSelectionPanelControls[] = {
    {"b_SelecionarTodos", ControlKind::FlatButton, 3, -1, 28, 27, nullptr, 0, "Selecionar Todos"},
    {"b_DesmarcarTodos", ControlKind::FlatButton, 31, -1, 28, 27, nullptr, 0, "Desmarcar Todos"},
    {"b_InverterSelecao", ControlKind::FlatButton, 59, -1, 28, 27, nullptr, 0, "Inverter Seleção"},
};

const framework::MenuItem<Form> kPopupMenu1[] = {
    {"Pesquisar1", "&Localizar", Qt::Key_F3, &Form::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &Form::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &Form::Cancela1Click},
};

const framework::MenuItem<Form> kPopupMenu2[] = {
    {"Localizar1", "Localizar", Qt::Key_Return, &Form::Localizar1Click},
};

// Name of the tick field in multi-selection mode; prepare compares upper-cased field names with
// it, so "sel" or "Sel" also match.
constexpr QLatin1StringView kSelectionField{"SEL"};
// Upper-case, because prepare matches it against the upper-cased statement text.
constexpr QLatin1StringView kFlagWord{"ATIVO"};
// Shown when the flag filter is visible and both boxes are clear; no search runs in that case.
constexpr QStringView kNoSituation{u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"};

// ---- Helpers ----

// The caller's statement as an inline view followed by the two markers.
QStringList baseStatement(const QString &sql)
{
    // Example: "SELECT a FROM x" becomes the lines "SELECT T.*  FROM (", "SELECT a FROM x", ") T "
    // and then the two markers. Added conditions therefore name columns as the inner result names
    // them.
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), search::WhereMarker,
            search::OrderByMarker};
}

// The text form of a chosen value; a null reads as an empty text.
QString textOf(const QVariant &value) { return search::gridText(value); }

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    buildLayout();
    bindHandlers();
    m_menuKeys->watch();
    // FormCreate runs last and clears the parameters, so nothing is left over from construction.
    library::guarded([this] { FormCreate(); })();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

void TF_PesquisaGlobal5Report::buildLayout()
{
    using framework::control;
    using framework::make;
    const search::DialogFrame frame = search::buildFrame(*this, "ToolBar2", kToolbarControls, kSearchPanelHeight);
    setGeometry(kFormGeometry);
    QWidget *toolBar = frame.toolBar;
    B_OK = control<QToolButton>(toolBar, "B_OK");
    B_Cancela = control<QToolButton>(toolBar, "B_Cancela");
    B_Localiza = control<QToolButton>(toolBar, "B_Localiza");

    // Search panel: word and flag filter on the left, the case options on the right.
    Panel1 = frame.panel;
    // Panel4 gets stretch 1 and so takes all the width beside the fixed 87-px Panel3.
    auto *searchRow = new QHBoxLayout(Panel1);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->setSpacing(0);
    Panel4 = make<QWidget>(Panel1, "Panel4");
    Panel3 = make<QWidget>(Panel1, "Panel3");
    Panel3->setFixedWidth(kCasePanelWidth);
    searchRow->addWidget(Panel4, 1);
    searchRow->addWidget(Panel3);

    framework::place(Panel3, kCasePanelControls);
    RadioMaiuscula = control<QRadioButton>(Panel3, "RadioMaiuscula");
    RadioMinuscula = control<QRadioButton>(Panel3, "RadioMinuscula");
    RadioIdentico = control<QRadioButton>(Panel3, "RadioIdentico");
    for (QRadioButton *radio : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        radio->setFont(framework::style::optionFont());

    // The word row and the flag row fill the 57-px panel exactly (35 + 22); the stretch takes any
    // space left over, for example when pnlAtivo is hidden.
    auto *left = new QVBoxLayout(Panel4);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    Panel5 = make<QWidget>(Panel4, "Panel5");
    Panel5->setFixedHeight(kWordPanelHeight);
    framework::place(Panel5, kWordPanelControls);
    ComboBox1 = control<QComboBox>(Panel5, "ComboBox1");
    ComboBox2 = control<QComboBox>(Panel5, "ComboBox2");
    ComboBox2->addItems(search::operators());
    Word_Search = control<QLineEdit>(Panel5, "Word_Search");
    pnlAtivo = make<QWidget>(Panel4, "pnlAtivo");
    pnlAtivo->setFixedHeight(kFlagPanelHeight);
    framework::place(pnlAtivo, kFlagPanelControls);
    chkAtivos = control<QCheckBox>(pnlAtivo, "chkAtivos");
    chkInativos = control<QCheckBox>(pnlAtivo, "chkInativos");
    left->addWidget(Panel5);
    left->addWidget(pnlAtivo);
    left->addStretch(1);

    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    cxGrid1DBTableView1.setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // The grid shows cxGrid1DBTableView1, whose columns prepare maps onto DataSource1's fields.
    cxGrid1 = search::addGrid(frame, "cxGrid1", &cxGrid1DBTableView1);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The tick column is drawn through SelectionCheckDelegate; prepare hides it outside
    // multi-selection mode.
    cxGrid1->setItemDelegateForColumn(Columns::SelectionColumn, new search::SelectionCheckDelegate(cxGrid1));
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The flag column is hidden in both modes; prepare may still bind the flag field to it.
    cxGrid1->setColumnHidden(Columns::FlagColumn, true);
    // The selected row: white on dark blue, also while the grid has no focus.
    QPalette colours = cxGrid1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, kSelectedFill);
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    cxGrid1->setPalette(colours);

    // Made a child of the dialog and appended to frame.column, so it comes after what buildFrame
    // already put there.
    pnlMultiplasSelecao = make<QWidget>(this, "pnlMultiplasSelecao");
    pnlMultiplasSelecao->setFixedHeight(kSelectionPanelHeight);
    framework::place(pnlMultiplasSelecao, kSelectionPanelControls);
    b_SelecionarTodos = control<QToolButton>(pnlMultiplasSelecao, "b_SelecionarTodos");
    b_DesmarcarTodos = control<QToolButton>(pnlMultiplasSelecao, "b_DesmarcarTodos");
    b_InverterSelecao = control<QToolButton>(pnlMultiplasSelecao, "b_InverterSelecao");
    const std::pair<QToolButton *, framework::Glyph> glyphs[] = {{b_SelecionarTodos, framework::Glyph::TickAll},
                                                                 {b_DesmarcarTodos, framework::Glyph::TickNone},
                                                                 {b_InverterSelecao, framework::Glyph::InvertTicks}};
    for (const auto &[button, glyph] : glyphs) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(framework::glyphIcon(glyph, 16));
    }
    frame.column->addWidget(pnlMultiplasSelecao);

    search::buildMenus<Form>(*this, kPopupMenu1, kPopupMenu2);
    Localizar1 = control<QAction>(PopupMenu2, "Localizar1");
    m_menuKeys->setMenu(this, PopupMenu1);
    m_menuKeys->setMenu(cxGrid1, PopupMenu1);
    m_menuKeys->setMenu(Word_Search, PopupMenu2);

    m_core.setGrid(cxGrid1);
    m_core.setStatusLine(search::addStatusLine(frame));
    m_core.setFitColumns(false); // the widths follow the number of columns, see setColumnWidths
    m_core.setWordControls({ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula});
    Word_Search->setFocus();
}

void TF_PesquisaGlobal5Report::bindHandlers()
{
    using library::guarded;
    connect(B_OK, &QToolButton::clicked, this, guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, guarded([this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, guarded([this] { B_LocalizaClick(); }));
    // Clicks of the user only: FormShow sets the boxes without searching twice.
    connect(chkAtivos, &QCheckBox::clicked, this, guarded([this] { chkAtivosClick(); }));
    connect(chkInativos, &QCheckBox::clicked, this, guarded([this] { chkInativosClick(); }));
    connect(b_SelecionarTodos, &QToolButton::clicked, this, guarded([this] { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, guarded([this] { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this, guarded([this] { b_InverterSelecaoClick(); }));
    // In multi-selection mode a double click also ticks the row before accepting.
    connect(cxGrid1, &search::SearchGrid::dataDoubleClicked, this,
            guarded([this] { cxGrid1DBTableView1DblClick(); }));
    connect(Word_Search, &QLineEdit::textChanged, this, guarded([this] { Word_SearchChange(); }));
    m_core.onKeyDown(Word_Search, [this](int key, Qt::KeyboardModifiers shift) { Word_SearchKeyDown(key, shift); });
}

// ---- The call contract ----

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Also after a failure: no transaction block of the cursor may outlive the call.
    const auto scope = m_core.beginOpen();
    // Stays empty unless the dialog is accepted, so a cancel returns no list.
    std::optional<QStringList> result;
    try {
        // prepare throws when the statement has more columns than the grid can show; the catch
        // below turns that into no list.
        prepare();
        if (exec() == QDialog::Accepted) {
            // Accepting with no rows gives an empty list, not an empty optional.
            result.emplace();
            // Filled in place: a failure keeps the entries before it.
            const int resultField = parametrosPesquisa.ResultField.toInt();
            // Reads at most two rows, which is enough to tell none, one and more than one apart.
            const int rows = DataSource1.fetchUpTo(2);
            // In single mode the value comes from the grid's current row.
            if (!multiSelection()) {
                if (rows > 0)
                    result->append(textOf(Query->valueAt(cxGrid1->currentRow(), resultField - 1)));
            } else if (rows == 1) {
                // With exactly one row, that row is returned whether or not it is ticked.
                result->append(textOf(Query->valueAt(0, resultField)));
            } else if (rows > 1) {
                if (cxGrid1DBTableView1.selectionField() < 0)
                    throw db::Error(QStringLiteral("Field '%1' not found").arg(kSelectionField));
                // Rows not yet read are fetched so that their ticks are counted too.
                DataSource1.fetchUpTo(INT_MAX);
                for (int row = 0; row < DataSource1.rowCount(); ++row)
                    if (cxGrid1DBTableView1.isTicked(row))
                        result->append(textOf(Query->valueAt(row, resultField)));
            }
            // Cleared after the values are read, so the next Open needs fresh parameters.
            LimpaParametros();
        }
    } catch (...) {
        // The caller learns of a failure only by the missing list (or its missing entries).
        LimpaParametros();
    }
    return result;
}

void TF_PesquisaGlobal5Report::prepare()
{
    TParametrosPesquisa &p = parametrosPesquisa;
    m_multiSelection = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(m_multiSelection);
    cxGrid1->setColumnHidden(Columns::SelectionColumn, !m_multiSelection);

    // Any ATIVO in the text, even in a condition, asks for the flag filter.
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(kFlagWord))
        p.nomeCampoAtivo = kFlagWord;
    const bool flagFilter = !p.nomeCampoAtivo.isEmpty();
    pnlAtivo->setVisible(flagFilter);
    cxGrid1DBTableView1.setFlagColouring(flagFilter);

    // The column checks below read DataSource1 after MontaConsulta has started the base statement.
    MontaConsulta();

    // This dialog always works in word-search mode.
    B_Localiza->show();
    Panel1->show();
    Pesquisar1->setEnabled(true);

    const int fields = DataSource1.columnCount();
    // In single mode field i lands in grid column i + 1, so one fewer grid column is free for
    // fields.
    const int capacity = m_multiSelection ? Columns::ColumnCount : Columns::ColumnCount - 1;
    if (fields > capacity)
        throw std::runtime_error("The statement has more columns than the grid can show");

    // -1 marks a grid column that has no field.
    std::array<int, Columns::ColumnCount> binding;
    binding.fill(-1);
    int flagEntry = -1;
    int selectionEntry = -1;
    m_flagField.clear();
    m_core.fillFieldBox();
    // A later field with the same upper-cased name replaces an earlier match. nomeCampoAtivo is
    // compared as given, so it matches only when written in upper case; otherwise m_flagField
    // stays empty.
    for (int i = 0; i < fields; ++i) {
        const QString name = DataSource1.fieldName(i);
        if (flagFilter && name.toUpper() == p.nomeCampoAtivo) {
            flagEntry = i;
            m_flagField = name;
            binding[Columns::FlagColumn] = i;
        }
    }
    for (int i = 0; i < fields; ++i) {
        if (m_multiSelection && DataSource1.fieldName(i).toUpper() == kSelectionField)
            selectionEntry = i;
        // The SEL field is noted but is still bound like any other field.
        binding[size_t(m_multiSelection ? i : i + 1)] = i;
    }
    cxGrid1DBTableView1.bind(binding);
    // Stays -1 when there is no SEL field; the tick actions then throw db::Error.
    cxGrid1DBTableView1.setSelectionField(selectionEntry);

    // flagEntry, a field index, is also used as a ComboBox1 index. Removing it shifts later
    // entries down one: with the flag at 2 and SEL at 4, SEL ends at 3.
    if (flagEntry >= 0) {
        ComboBox1->removeItem(flagEntry);
        if (selectionEntry > flagEntry)
            --selectionEntry;
    }
    // Columns that carry this result's data show, also when an earlier call hid them.
    const int shown = ComboBox1->count() + (m_multiSelection ? 0 : 1);
    for (int c = Columns::FirstDataColumn; c <= Columns::LastDataColumn; ++c)
        cxGrid1->setColumnHidden(c, c >= shown);
    if (m_multiSelection)
        cxGrid1DBTableView1.setCaption(Columns::SelectionColumn, QString());
    // Up to three entries, SEL included, stretch to fill the grid; more entries get fitted widths.
    m_autoWidth = ComboBox1->count() <= 3;
    setColumnWidths();
    if (selectionEntry >= 0)
        ComboBox1->removeItem(selectionEntry);

    // DefaultField is 1-based over the entries left after the flag and SEL entries are removed.
    search::selectEntry(ComboBox1, p.DefaultField.toInt() - 1);
    search::selectEntry(ComboBox2, p.DefaultOperator.toInt() - 1);
    // FormShow reads Tag to put the focus in the edit field.
    Tag = 1;
}

search::Comparison TF_PesquisaGlobal5Report::Predicado(const QString &operador, const QString &valor) const
{
    return search::comparison(operador, valor);
}

// ---- Handlers ----

void TF_PesquisaGlobal5Report::FormCreate() { LimpaParametros(); }

// done calls this after setResult, so result() holds the pending outcome; the flag is never
// cleared here, so closing is never refused.
void TF_PesquisaGlobal5Report::FormCloseQuery(bool &)
{
    if (result() != QDialog::Accepted)
        LimpaParametros();
}

void TF_PesquisaGlobal5Report::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        cxGrid1->setFocus();
    }
    // setChecked emits no clicked signal, so only the search below runs.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // The first search runs on every show, with only Ativos ticked.
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_OKClick() { done(QDialog::Accepted); }

void TF_PesquisaGlobal5Report::B_CancelaClick() { done(QDialog::Rejected); }

void TF_PesquisaGlobal5Report::OK1Click() { B_OKClick(); }

void TF_PesquisaGlobal5Report::Cancela1Click() { B_CancelaClick(); }

void TF_PesquisaGlobal5Report::Pesquisar1Click() { B_LocalizaClick(); }

void TF_PesquisaGlobal5Report::Localizar1Click()
{
    // A search of two or more rows ends with a silent abort: the focus stays.
    B_LocalizaClick();
    cxGrid1->setFocus();
}

void TF_PesquisaGlobal5Report::Word_SearchKeyDown(int key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

// A click on either box runs a fresh search with the new combination.
void TF_PesquisaGlobal5Report::chkAtivosClick() { B_LocalizaClick(); }

void TF_PesquisaGlobal5Report::chkInativosClick() { B_LocalizaClick(); }

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // Searching with no query, for example before Open, throws std::logic_error.
    if (!Query)
        throw std::logic_error("The search dialog has no open statement");
    // isHidden follows prepare's setVisible even while the dialog itself is not shown.
    const bool flagFilter = !pnlAtivo->isHidden();
    const bool active = chkAtivos->isChecked();
    const bool inactive = chkInativos->isChecked();
    if (flagFilter && !active && !inactive) {
        QMessageBox::information(this, QStringLiteral("Informação"), kNoSituation.toString());
        return;
    }
    {
        framework::WaitCursor wait;
        // The base statement afresh, so conditions never accumulate.
        QStringList lines = m_core.withWordCondition(baseStatement(parametrosPesquisa.Sql));
        if (flagFilter) {
            // The column as the result names it; a name that is no column fails as such.
            const QString flag =
                search::quoteIdentifier(m_flagField.isEmpty() ? parametrosPesquisa.nomeCampoAtivo : m_flagField);
            // Only Ativos adds "= 1" and only Inativos adds "= 0"; with both ticked an empty line
            // is added, so there is no flag condition.
            if (active && !inactive)
                lines.append(QStringLiteral(" AND ") + flag + QStringLiteral(" = 1 "));
            else if (inactive && !active)
                lines.append(QStringLiteral(" AND ") + flag + QStringLiteral(" = 0 "));
            else
                lines.append(QString());
        }
        // The wait cursor ends with this block, before confirmSingleRow runs.
        m_core.reopen(lines);
    }
    m_core.confirmSingleRow([this] { B_OKClick(); });
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick()
{
    // Does nothing when there is no query or the result is empty.
    if (!Query || DataSource1.rowCount() == 0)
        return;
    if (multiSelection()) {
        if (cxGrid1DBTableView1.selectionField() < 0)
            throw db::Error(QStringLiteral("Field '%1' not found").arg(kSelectionField));
        cxGrid1DBTableView1.setTicked(cxGrid1->currentRow(), true);
    }
    B_OKClick();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    changeEveryRow([](Columns &columns) { columns.setAllTicked(true); });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    changeEveryRow([](Columns &columns) { columns.setAllTicked(false); });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    changeEveryRow([](Columns &columns) { columns.invertAll(); });
}

// ---- Plumbing ----

void TF_PesquisaGlobal5Report::done(int r)
{
    // setResult comes first so that FormCloseQuery sees the outcome being asked for.
    setResult(r);
    bool canClose = true;
    library::guarded([&] { FormCloseQuery(canClose); })();
    if (canClose)
        QDialog::done(r);
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the modal loop has started: the first search may close the window at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Skips FormShow when the dialog closed before the queued call ran.
            if (isVisible())
                library::guarded([this] { FormShow(); })();
        },
        Qt::QueuedConnection);
}

// Resets every parameter to its default, Sql and ResultField included.
void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

void TF_PesquisaGlobal5Report::MontaConsulta() { m_core.start(baseStatement(parametrosPesquisa.Sql)); }

// Runs the change only when at least one row exists and the SEL field was found; with no rows it
// returns quietly, and with no SEL field it throws db::Error.
void TF_PesquisaGlobal5Report::changeEveryRow(void (*change)(Columns &))
{
    // Marks of rows not read yet follow from the change: nothing more is read.
    if (!Query || DataSource1.fetchUpTo(1) == 0)
        return;
    if (cxGrid1DBTableView1.selectionField() < 0)
        throw db::Error(QStringLiteral("Field '%1' not found").arg(kSelectionField));
    change(cxGrid1DBTableView1);
}

void TF_PesquisaGlobal5Report::setColumnWidths()
{
    QHeaderView *titles = cxGrid1->horizontalHeader();
    if (m_autoWidth) {
        // Up to three columns are stretched across the grid width.
        titles->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        titles->setSectionResizeMode(QHeaderView::Interactive);
        // Wider results are fitted to a sample of their content, and then the first data column
        // gets at least 50 px.
        cxGrid1->fitColumnsToSample();
        if (cxGrid1->columnWidth(Columns::FirstDataColumn) < kFirstDataColumnMinWidth)
            cxGrid1->setColumnWidth(Columns::FirstDataColumn, kFirstDataColumnMinWidth);
    }
    // Set after the general resize mode, so the tick column stays at 41 px in both modes.
    titles->setSectionResizeMode(Columns::SelectionColumn, QHeaderView::Fixed);
    cxGrid1->setColumnWidth(Columns::SelectionColumn, kCheckColumnWidth);
}
