/*
 * Builds a modal lookup dialog from layout tables and hands the statement, searching, sorting and
 * the modal run to search::SearchCore, which shares the Query pointer and DataSource1. Open starts
 * the core on the caller's SQL and shows or hides the search panel by Style. In word-search mode
 * it fills the field combo and preselects the default field and operator, then runs modally and
 * returns the chosen column. Enter in the word box searches and Enter in the grid confirms. The
 * context menus repeat these actions, with F3, Return and Escape as shortcuts.
 */
#include "search/C_PesquisaGlobal2.h"

#include "db/Query.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/MenuTable.h"
#include "framework/kit/Placement.h"
#include "framework/kit/ToolbarFrame.h"
#include "library/ExceptionRouting.h"
#include "search/ContextMenuKeys.h"
#include "search/SearchGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

namespace {

using framework::ControlKind;
using framework::Placement;
using Form = TF_PesquisaGlobal2;

// ---- Layout, as the form declares it (pixels) ----

constexpr QSize kClientSize(705, 440); // centred on the screen
// Height given to buildFrame for the search panel, which Open hides in pgSingle mode.
constexpr int kSearchPanelHeight = 51;

constexpr Placement kToolbarControls[] = {
    {"B_OK", ControlKind::FlatButton, 0, 0, 76, 26, "&OK"},
    {"B_Cancela", ControlKind::FlatButton, 76, 0, 76, 26, "&Cancela"},
    {"ToolButton1", ControlKind::Divider, 152, 0, 8, 26},
};

constexpr Placement kSearchPanelControls[] = {
    {"ComboBox1", ControlKind::Combo, 2, 3, 145, 21, nullptr, 1},
    {"ComboBox2", ControlKind::Combo, 150, 3, 81, 21, nullptr, 2},
    {"Word_Search", ControlKind::Edit, 234, 3, 196, 21, nullptr, 3},
    {"RadioMaiuscula", ControlKind::Radio, 9, 28, 100, 17, "&Maiúsculas", 0, nullptr, true},
    {"RadioMinuscula", ControlKind::Radio, 110, 28, 104, 17, "Mi&núsculas"},
    {"RadioIdentico", ControlKind::Radio, 216, 28, 100, 17, "&Idêntico"},
    {"B_Pesquisa", ControlKind::FlatButton, 350, 27, 81, 21, "&Pesquisar"},
};

// Contains first, unlike the dispatcher's dialog.
constexpr QLatin1StringView kOperators[]{
    // The combo lists these in this order, so DefaultOperator maps by position: 1 gives "Contendo"
    // and 4 gives "=".
    QLatin1StringView("Contendo"), QLatin1StringView("Iniciado"), QLatin1StringView("Finalizado"),
    QLatin1StringView("="),        QLatin1StringView("<"),        QLatin1StringView("<="),
    QLatin1StringView(">"),        QLatin1StringView(">="),       QLatin1StringView("<>")};

const framework::MenuItem<Form> kPopupMenu1[] = {
    {"Pesquisar1", "&Pesquisar", Qt::Key_F3, &Form::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &Form::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &Form::Cancela1Click},
};

const framework::MenuItem<Form> kPopupMenu2[] = {
    {"Localizar1", "&Localizar", Qt::Key_Return, &Form::Localizar1Click},
};

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent) : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    buildLayout();
    bindHandlers();
    m_menuKeys->watch();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

void TF_PesquisaGlobal2::buildLayout()
{
    using framework::control;
    const search::DialogFrame frame = search::buildFrame(*this, "ToolBar1", kToolbarControls, kSearchPanelHeight);
    resize(kClientSize);
    QWidget *toolBar = frame.toolBar;
    B_OK = control<QToolButton>(toolBar, "B_OK");
    B_Cancela = control<QToolButton>(toolBar, "B_Cancela");

    Panel1 = frame.panel;
    framework::place(Panel1, kSearchPanelControls);
    ComboBox1 = control<QComboBox>(Panel1, "ComboBox1");
    ComboBox2 = control<QComboBox>(Panel1, "ComboBox2");
    // Added in table order, so a combo index equals an index into kOperators.
    for (QLatin1StringView op : kOperators)
        ComboBox2->addItem(op);
    Word_Search = control<QLineEdit>(Panel1, "Word_Search");
    RadioMaiuscula = control<QRadioButton>(Panel1, "RadioMaiuscula");
    RadioMinuscula = control<QRadioButton>(Panel1, "RadioMinuscula");
    RadioIdentico = control<QRadioButton>(Panel1, "RadioIdentico");
    B_Pesquisa = control<QToolButton>(Panel1, "B_Pesquisa");
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = search::addGrid(frame, "DBGrid1", &DataSource1);

    search::buildMenus<Form>(*this, kPopupMenu1, kPopupMenu2);
    Localizar1 = control<QAction>(PopupMenu2, "Localizar1");
    // PopupMenu1 is set both on the dialog and on its grid, so its OK, Cancela and F3 shortcuts
    // cover both.
    m_menuKeys->setMenu(this, PopupMenu1);
    m_menuKeys->setMenu(DBGrid1, PopupMenu1);
    // On the panel: Enter in any of its controls searches.
    m_menuKeys->setMenu(Panel1, PopupMenu2);

    m_core.setGrid(DBGrid1);
    // The core gets the status line and the word controls; RadioIdentico and B_Pesquisa are not in
    // that list.
    m_core.setStatusLine(search::addStatusLine(frame));
    m_core.setWordControls({ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula});
}

void TF_PesquisaGlobal2::bindHandlers()
{
    using library::guarded;
    connect(B_OK, &QToolButton::clicked, this, guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, guarded([this] { B_CancelaClick(); }));
    connect(B_Pesquisa, &QToolButton::clicked, this, guarded([this] { B_PesquisaClick(); }));
    connect(DBGrid1, &search::SearchGrid::dataDoubleClicked, this, guarded([this] { DBGrid1DblClick(); }));
    connect(DBGrid1, &search::SearchGrid::titleClicked, this,
            guarded([this](int column) { DBGrid1TitleClick(column); }));
    // Key presses reach these handlers through m_core.onKeyDown rather than through a signal
    // connection.
    m_core.onKeyDown(Word_Search, [this](int key, Qt::KeyboardModifiers shift) { Word_SearchKeyDown(key, shift); });
    m_core.onKeyDown(DBGrid1, [this](int key, Qt::KeyboardModifiers shift) { DBGrid1KeyDown(key, shift); });
}

// ---- The call contract ----

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    // Unlike the first dialog, this scope is begun without SearchCore::KeepQuery.
    const auto scope = m_core.beginOpen();
    // The caller's SQL passes through search::searchStatement before the core starts on it.
    m_core.start(search::searchStatement(SQL));

    const bool wordSearch = Style == pgWordSearch;
    // pgSingle hides the search button and panel and disables F3, leaving only the grid to choose
    // from.
    B_Pesquisa->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        // Every field, a row-address column included: this dialog hides none.
        m_core.fillFieldBox();
        // The 1-based defaults become combo indexes: DefaultField 1 selects the first field entry.
        search::selectEntry(ComboBox1, DefaultField - 1);
        search::selectEntry(ComboBox2, DefaultOperator - 1);
    }
    // runModal receives the 0-based column whose value is returned: ResultField 1 gives column 0.
    return m_core.runModal(ResultField - 1);
}

search::Comparison TF_PesquisaGlobal2::Predicado(const QString &operador, const QString &valor) const
{
    // The operator text and word go straight to search::comparison; this dialog adds nothing of
    // its own.
    return search::comparison(operador, valor);
}

// ---- Handlers ----

void TF_PesquisaGlobal2::B_OKClick() { done(QDialog::Accepted); }

void TF_PesquisaGlobal2::B_CancelaClick() { done(QDialog::Rejected); }

void TF_PesquisaGlobal2::DBGrid1DblClick() { B_OKClick(); }

void TF_PesquisaGlobal2::OK1Click() { B_OKClick(); }

void TF_PesquisaGlobal2::Cancela1Click() { B_CancelaClick(); }

void TF_PesquisaGlobal2::Pesquisar1Click() { B_PesquisaClick(); }

void TF_PesquisaGlobal2::Localizar1Click()
{
    // After the search the grid takes the focus, so a following Enter confirms through
    // DBGrid1KeyDown.
    B_PesquisaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(int key, Qt::KeyboardModifiers)
{
    // Keys other than Enter do nothing here.
    if (isEnter(key))
        B_PesquisaClick();
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(int key, Qt::KeyboardModifiers)
{
    // Enter in the grid confirms the current row, like a double-click or the OK button.
    if (isEnter(key))
        B_OKClick();
}

// However many rows are found, they are shown and the dialog stays open.
void TF_PesquisaGlobal2::B_PesquisaClick() { m_core.searchWord(); }

// The ordering is left to the core, which keeps the rewritten lines that sqlText returns.
void TF_PesquisaGlobal2::DBGrid1TitleClick(int column) { m_core.sortBy(column); }

void TF_PesquisaGlobal2::FormShow()
{
    // In single mode the word box sits on a hidden panel and cannot take the focus.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs after the base class has shown the window, so the focus it sets takes effect.
    library::guarded([this] { FormShow(); })();
}
