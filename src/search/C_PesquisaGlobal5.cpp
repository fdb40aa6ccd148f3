/*
 * Builds a modal lookup dialog and hands its grid, status line and word-search controls to m_core,
 * a search::SearchCore that runs the caller's statement, searches it and sorts it. The constructor
 * must call buildLayout before bindHandlers, because the connections use the widget pointers that
 * buildLayout sets. Open starts the statement and shows the word-search panel and the Localizar
 * button only for pgWordSearch. It then preselects a column and an operator, and blocks in
 * m_core.runModal until the dialog closes. The toolbar, the popup menus, the Enter key and a grid
 * double click all end in one of three actions: accept, reject or search.
 */
#include "search/C_PesquisaGlobal5.h"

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

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

namespace {

using framework::ControlKind;
using framework::Placement;
using Form = TF_PesquisaGlobal5;

// ---- Layout, as the form declares it (pixels) ----

constexpr QRect kFormGeometry(209, 128, 540, 438); // client area at its designed position
// Height of the panel under the toolbar that buildFrame creates for the word-search controls; Open
// hides this panel outside word-search mode.
constexpr int kSearchPanelHeight = 54;

// buildLayout looks these controls up by name, so a renamed entry must also be renamed in its
// control<> call.
constexpr Placement kToolbarControls[] = {
    {"B_OK", ControlKind::FlatButton, 0, 0, 65, 26, "&OK"},
    {"B_Cancela", ControlKind::FlatButton, 65, 0, 65, 26, "&Cancela"},
    {"ToolButton2", ControlKind::Divider, 130, 0, 8, 26},
    {"Panel2", ControlKind::Separator, 138, 0, 1, 26},
    {"B_Localiza", ControlKind::FlatButton, 139, 0, 65, 26, "&Localizar", 0, "Localiza um registro", false, false},
};

constexpr Placement kSearchPanelControls[] = {
    {"ComboBox1", ControlKind::Combo, 2, 8, 145, 21, nullptr, 1},
    {"ComboBox2", ControlKind::Combo, 152, 8, 81, 21, nullptr, 2},
    {"Word_Search", ControlKind::Edit, 237, 7, 196, 21, nullptr, 3},
    {"RadioMaiuscula", ControlKind::Radio, 435, 4, 104, 17, "&Maiúsculas", 0, nullptr, true},
    {"RadioMinuscula", ControlKind::Radio, 435, 20, 104, 17, "Mi&núsculas"},
    {"RadioIdentico", ControlKind::Radio, 435, 36, 104, 17, "&Idêntico"},
};

// Attached to the dialog and to the grid; Open enables Pesquisar1, the F3 entry, only in
// word-search mode.
const framework::MenuItem<Form> kPopupMenu1[] = {
    {"Pesquisar1", "&Localizar", Qt::Key_F3, &Form::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &Form::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &Form::Cancela1Click},
};

// Attached to Word_Search only; its Return entry searches and then moves the focus to the grid.
const framework::MenuItem<Form> kPopupMenu2[] = {
    {"Localizar1", "Localizar", Qt::Key_Return, &Form::Localizar1Click},
};

} // namespace

// m_menuKeys takes this dialog as its Qt parent; watch runs last, after buildLayout has given it
// its three menu targets.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    buildLayout();
    bindHandlers();
    m_menuKeys->watch();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

void TF_PesquisaGlobal5::buildLayout()
{
    using framework::control;
    // buildFrame lays out the toolbar from kToolbarControls and a search panel of
    // kSearchPanelHeight; the returned frame is also what addGrid and addStatusLine build on.
    const search::DialogFrame frame = search::buildFrame(*this, "ToolBar2", kToolbarControls, kSearchPanelHeight);
    setGeometry(kFormGeometry);
    QWidget *toolBar = frame.toolBar;
    B_OK = control<QToolButton>(toolBar, "B_OK");
    B_Cancela = control<QToolButton>(toolBar, "B_Cancela");
    B_Localiza = control<QToolButton>(toolBar, "B_Localiza");

    Panel1 = frame.panel;
    framework::place(Panel1, kSearchPanelControls);
    ComboBox1 = control<QComboBox>(Panel1, "ComboBox1");
    ComboBox2 = control<QComboBox>(Panel1, "ComboBox2");
    ComboBox2->addItems(search::operators());
    Word_Search = control<QLineEdit>(Panel1, "Word_Search");
    RadioMaiuscula = control<QRadioButton>(Panel1, "RadioMaiuscula");
    RadioMinuscula = control<QRadioButton>(Panel1, "RadioMinuscula");
    RadioIdentico = control<QRadioButton>(Panel1, "RadioIdentico");
    for (QRadioButton *radio : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        radio->setFont(framework::style::optionFont());

    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    // The grid shows DataSource1, the same model that m_core was constructed with.
    DBGrid1 = search::addGrid(frame, "DBGrid1", &DataSource1);

    search::buildMenus<Form>(*this, kPopupMenu1, kPopupMenu2);
    Localizar1 = control<QAction>(PopupMenu2, "Localizar1");
    // The dialog and the grid share PopupMenu1, whose Return entry confirms, while the edit field
    // gets PopupMenu2, whose Return entry searches.
    m_menuKeys->setMenu(this, PopupMenu1);
    m_menuKeys->setMenu(DBGrid1, PopupMenu1);
    m_menuKeys->setMenu(Word_Search, PopupMenu2);

    m_core.setGrid(DBGrid1);
    m_core.setStatusLine(search::addStatusLine(frame));
    m_core.setWordControls({ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula});
    // Handed to m_core as the step to run after the query opens; QueryAfterOpen then hides the
    // ROWID columns.
    m_core.setAfterOpen([this] { QueryAfterOpen(); });
    Word_Search->setFocus();
}

void TF_PesquisaGlobal5::bindHandlers()
{
    using library::guarded;
    // Signal handlers are wrapped with library::guarded; the key-down handler below is passed to
    // m_core without that wrapper.
    connect(B_OK, &QToolButton::clicked, this, guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, guarded([this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, guarded([this] { B_LocalizaClick(); }));
    connect(DBGrid1, &search::SearchGrid::dataDoubleClicked, this, guarded([this] { DBGrid1DblClick(); }));
    connect(DBGrid1, &search::SearchGrid::titleClicked, this,
            guarded([this](int column) { DBGrid1TitleClick(column); }));
    connect(Word_Search, &QLineEdit::textChanged, this, guarded([this] { Word_SearchChange(); }));
    m_core.onKeyDown(Word_Search, [this](int key, Qt::KeyboardModifiers shift) { Word_SearchKeyDown(key, shift); });
}

// ---- The call contract ----

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    // The scope object lives until Open returns, so it spans the whole modal run.
    const auto scope = m_core.beginOpen();
    // Each call starts from SQL and OrderField alone, so text kept from an earlier search or sort
    // does not carry over.
    m_core.start(search::searchStatement(SQL, OrderField));

    const bool wordSearch = Style == pgWordSearch;
    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    // FormShow reads Tag: 1 focuses the edit field, 0 focuses the grid.
    Tag = wordSearch ? 1 : 0;
    if (wordSearch) {
        m_core.fillFieldBox();
        // The preselection counts the ROWID entry, which leaves the list after it.
        search::selectEntry(ComboBox1, DefaultField - 1);
        // Scans from the end and removes only the last ROWID entry it finds. Example: with entries
        // ROWID, NAME, CODE and DefaultField 3, index 2 (CODE) is selected; removing index 0
        // leaves CODE selected at index 1. If ROWID itself was the selection, no column stays
        // selected.
        for (int c = ComboBox1->count() - 1; c >= 0; --c) {
            if (!search::isRowIdField(ComboBox1->itemText(c)))
                continue;
            const bool wasSelected = ComboBox1->currentIndex() == c;
            ComboBox1->removeItem(c);
            if (wasSelected)
                ComboBox1->setCurrentIndex(-1);
            break;
        }
        // DefaultOperator is 1-based over the search::operators list.
        search::selectEntry(ComboBox2, DefaultOperator - 1);
    }
    // ResultField is 1-based over all result columns, hidden ROWID columns included; ResultField 1
    // asks for column 0.
    return m_core.runModal(ResultField - 1);
}

search::Comparison TF_PesquisaGlobal5::Predicado(const QString &operador, const QString &valor) const
{
    return search::comparison(operador, valor);
}

// ---- Handlers ----

void TF_PesquisaGlobal5::B_OKClick() { done(QDialog::Accepted); }

void TF_PesquisaGlobal5::B_CancelaClick() { done(QDialog::Rejected); }

void TF_PesquisaGlobal5::DBGrid1DblClick() { B_OKClick(); }

void TF_PesquisaGlobal5::OK1Click() { B_OKClick(); }

void TF_PesquisaGlobal5::Cancela1Click() { B_CancelaClick(); }

void TF_PesquisaGlobal5::Pesquisar1Click() { B_LocalizaClick(); }

void TF_PesquisaGlobal5::Localizar1Click()
{
    // A search of two or more rows ends with a silent abort: the focus stays.
    B_LocalizaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal5::Word_SearchKeyDown(int key, Qt::KeyboardModifiers)
{
    // Both the main Return key and the keypad Enter key search; the modifiers are ignored.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        B_LocalizaClick();
}

// Locate is enabled only while the field holds text; textChanged also fires when code changes the
// text.
void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    m_core.searchWord();
    // B_OKClick is handed over as the accept action that confirmSingleRow may run after the
    // search.
    m_core.confirmSingleRow([this] { B_OKClick(); });
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column) { m_core.sortBy(column); }

// Every column is revisited, so a column hidden for an earlier statement shows again when its name
// is not a ROWID field.
void TF_PesquisaGlobal5::QueryAfterOpen()
{
    // The row address stays in the result, so ResultField can still return it.
    for (int c = 0; c < DataSource1.columnCount(); ++c)
        DBGrid1->setColumnHidden(c, search::isRowIdField(DataSource1.fieldName(c)));
}

void TF_PesquisaGlobal5::FormShow()
{
    // selectAll lets the first keystroke replace the previous word.
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs after Qt's own show handling, once for each show event.
    library::guarded([this] { FormShow(); })();
}
