/*
 * Builds a modal lookup dialog from layout tables (toolbar, search panel, grid over DataSource1
 * and two context menus) and runs the caller's statement held in Query. Open starts a SearchCore
 * scope that keeps the statement and blocks in exec. On each show, FormShow binds DataSource1 to
 * the query, empties the word box, sets :WordSearch when WordSearch is on, and reopens the query.
 * Pesquisar rebinds the word and reopens, and a title click rewrites the statement's ordering
 * through OrdenaPorColuna. On acceptance, Open copies every column of the grid's current row into
 * Results and returns column ResultField.
 */
#include "search/C_PesquisaGlobal.h"

#include "db/Query.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/MenuTable.h"
#include "framework/kit/Placement.h"
#include "framework/kit/ToolbarFrame.h"
#include "framework/kit/WaitCursor.h"
#include "library/ExceptionRouting.h"
#include "library/SilentAbort.h"
#include "search/ContextMenuKeys.h"
#include "search/SearchGrid.h"
#include "search/SearchSql.h"
#include "search/TitleSortSql.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

namespace {

using framework::ControlKind;
using framework::Placement;
using Form = TF_PesquisaGlobal;

// ---- Layout, as the form declares it (pixels) ----

constexpr QSize kClientSize(426, 336); // centred on the screen
// Height given to buildFrame for the search panel, which FormShow hides when WordSearch is off.
constexpr int kSearchPanelHeight = 62;

// Each entry gives name, kind, x, y, width, height and caption; buildLayout later looks the
// widgets up by these names, so a renamed entry must be renamed there too.
constexpr Placement kToolbarControls[] = {
    {"B_OK", ControlKind::FlatButton, 0, 0, 76, 26, "&OK"},
    {"B_Cancela", ControlKind::FlatButton, 76, 0, 76, 26, "&Cancela"},
    {"ToolButton1", ControlKind::Divider, 152, 0, 8, 26},
};

// The match modes, in the order of the panel.
constexpr Placement kSearchPanelControls[] = {
    {"Label1", ControlKind::Label, 3, 8, 96, 13, "Modo de Pesquisa:"},
    {"RadioButton1", ControlKind::Radio, 101, 6, 64, 17, "Conteúdo", 0,
     "Considera o conteúdo do campo para executar a pesquisa", true},
    {"RadioButton2", ControlKind::Radio, 167, 6, 78, 17, "Iniciado por", 0,
     "Considera o início do campo para executar a pesquisa"},
    {"RadioButton3", ControlKind::Radio, 246, 6, 90, 17, "Finalizado por", 0,
     "Considera o final do campo para executar a pesquisa"},
    {"Word_Search", ControlKind::Edit, 1, 39, 311, 21},
    {"B_Pesquisa", ControlKind::FlatButton, 319, 39, 81, 21, "&Pesquisar"},
};

// The grid's menu: F3 searches, Return confirms and Escape cancels; the "-" entry carries no
// handler.
const framework::MenuItem<Form> kPopupMenu1[] = {
    {"Pesquisar1", "&Pesquisar", Qt::Key_F3, &Form::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &Form::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &Form::Cancela1Click},
};

// The panel's menu: Return in the panel searches and then moves the focus to the grid, instead of
// confirming the dialog.
const framework::MenuItem<Form> kPopupMenu2[] = {
    {"Pesquisar2", "&Localizar", Qt::Key_Return, &Form::Pesquisar2Click},
};

} // namespace

// m_menuKeys is parented to the dialog; watch runs only after buildLayout has given it both menus.
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    buildLayout();
    bindHandlers();
    m_menuKeys->watch();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::buildLayout()
{
    using framework::control;
    const search::DialogFrame frame = search::buildFrame(*this, "ToolBar1", kToolbarControls, kSearchPanelHeight);
    resize(kClientSize);
    QWidget *toolBar = frame.toolBar;
    B_OK = control<QToolButton>(toolBar, "B_OK");
    B_Cancela = control<QToolButton>(toolBar, "B_Cancela");

    Panel1 = frame.panel;
    framework::place(Panel1, kSearchPanelControls);
    Label1 = control<QLabel>(Panel1, "Label1");
    RadioButton1 = control<QRadioButton>(Panel1, "RadioButton1");
    RadioButton2 = control<QRadioButton>(Panel1, "RadioButton2");
    RadioButton3 = control<QRadioButton>(Panel1, "RadioButton3");
    Word_Search = control<QLineEdit>(Panel1, "Word_Search");
    Word_Search->setText(QStringLiteral("%")); // emptied on every show
    B_Pesquisa = control<QToolButton>(Panel1, "B_Pesquisa");
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    // The grid shows DataSource1, which FormShow points at the query on every show.
    DBGrid1 = search::addGrid(frame, "DBGrid1", &DataSource1);

    // No menu on the form: Esc means nothing in the search panel.
    search::buildMenus<Form>(*this, kPopupMenu1, kPopupMenu2);
    Pesquisar2 = control<QAction>(PopupMenu2, "Pesquisar2");
    // The grid's menu carries OK and Cancela; the panel's menu carries only Localizar, so Return
    // means "confirm" in the grid but "search" in the panel.
    m_menuKeys->setMenu(DBGrid1, PopupMenu1);
    m_menuKeys->setMenu(Panel1, PopupMenu2);

    m_core.setGrid(DBGrid1);
}

void TF_PesquisaGlobal::bindHandlers()
{
    using library::guarded;
    // Each handler is wrapped by library::guarded, the same wrapper showEvent uses for FormShow.
    connect(B_OK, &QToolButton::clicked, this, guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, guarded([this] { B_CancelaClick(); }));
    connect(B_Pesquisa, &QToolButton::clicked, this, guarded([this] { B_PesquisaClick(); }));
    connect(DBGrid1, &search::SearchGrid::dataDoubleClicked, this, guarded([this] { DBGrid1DblClick(); }));
    connect(DBGrid1, &search::SearchGrid::titleClicked, this,
            guarded([this](int column) { DBGrid1TitleClick(column); }));
}

// ---- The call contract ----

db::Query &TF_PesquisaGlobal::Query()
{
    // Created on first call on search::dataBase() and then reused, so a statement the caller wrote
    // before Open is still there when the dialog runs.
    if (!m_query)
        m_query = std::make_unique<db::Query>(search::dataBase());
    return *m_query;
}

QVariant TF_PesquisaGlobal::Open()
{
    // The statement is the caller's: it stays, closed, for the next Open.
    const auto scope = m_core.beginOpen(search::SearchCore::KeepQuery);
    db::Query &query = Query();
    QVariant result;
    // A null result comes both from a cancel and from an accepted dialog whose query is not open.
    if (exec() == QDialog::Accepted && query.isActive()) {
        const int row = DBGrid1->currentRow();
        QVariantList values;
        for (int c = 0; c < query.fieldCount(); ++c)
            values.append(query.valueAt(row, c));
        // ResultField is 1-based: with ResultField 1, column 0 of the current row is returned.
        // Results is replaced only here, on acceptance.
        result = query.valueAt(row, ResultField - 1);
        Results = values;
    }
    return result;
}

// Out-of-range positions give a null QVariant: index 0 reads value(-1), and so does any index past
// fieldCount.
QVariant TF_PesquisaGlobal::GetResults(int index) const { return Results.value(index - 1); }

void TF_PesquisaGlobal::OrdenaPorColuna(search::SearchGrid *grid, int column)
{
    // Kept in an optional so the busy cursor can be dropped before the error box appears.
    std::optional<framework::WaitCursor> wait(std::in_place);
    auto *model = grid ? qobject_cast<search::QueryTableModel *>(grid->model()) : nullptr;
    // No grid, a model of another type, or a model with no query: the click does nothing.
    if (!model || !model->query())
        return;
    db::Query &query = *model->query();
    const QString field = model->fieldName(column);
    if (field.isEmpty())
        return;
    // The current lines are saved so a failing sort can put them back.
    const QStringList previous = query.sql();
    // The query keeps its bound values, :WordSearch among them, across the new text.
    query.setSql(QStringList{search::sortedByTitle(search::statementText(previous), field)});
    try {
        m_core.reopen(query);
    } catch (const std::exception &) {
        // The wait cursor ends before the modal message, so the box is not shown under a busy
        // cursor.
        wait.reset();
        QMessageBox::critical(this, QStringLiteral("Erro"), QStringLiteral("Erro no filtro!"));
        // The saved statement is restored and reopened before SilentAbort leaves through the
        // title-click handler.
        query.setSql(previous);
        m_core.reopen(query); // a failure here reaches the application's handler
        throw library::SilentAbort();
    }
}

// ---- Handlers ----

void TF_PesquisaGlobal::B_OKClick() { done(QDialog::Accepted); }

void TF_PesquisaGlobal::B_CancelaClick() { done(QDialog::Rejected); }

void TF_PesquisaGlobal::DBGrid1DblClick() { B_OKClick(); }

void TF_PesquisaGlobal::OK1Click() { B_OKClick(); }

void TF_PesquisaGlobal::Cancela1Click() { B_CancelaClick(); }

void TF_PesquisaGlobal::Pesquisar1Click() { B_PesquisaClick(); }

void TF_PesquisaGlobal::Pesquisar2Click()
{
    // After the search the grid takes the focus, so a following Return confirms through
    // PopupMenu1.
    B_PesquisaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) { OrdenaPorColuna(DBGrid1, column); }

void TF_PesquisaGlobal::B_PesquisaClick()
{
    db::Query &query = Query();
    setWordParameter();
    // Only the parameter value changes; the statement text, including any ordering from a title
    // click, stays as it was.
    m_core.reopen(query);
}

void TF_PesquisaGlobal::FormShow()
{
    // F3 searches only when the search panel is in use.
    Pesquisar1->setEnabled(WordSearch);
    // The word is cleared first, so the first search of each show binds an empty word; in content
    // mode that gives "%%".
    Word_Search->clear();
    db::Query &query = Query();
    // Rebound on every show, since Query may have been created only now or given a new statement.
    DataSource1.setQuery(&query);
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        setWordParameter();
    } else {
        Panel1->hide();
        DBGrid1->setFocus();
    }
    // The query is reopened in both modes; with the panel, the parameter was already set above.
    m_core.reopen(query);
}

// ---- Plumbing ----

void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs after the base class has shown the window, so the focus changes it makes take
    // effect.
    library::guarded([this] { FormShow(); })();
}

void TF_PesquisaGlobal::keyPressEvent(QKeyEvent *event)
{
    // Esc cancels only through the grid's menu; the dialog's own Esc is not wanted.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_PesquisaGlobal::setWordParameter()
{
    // The word travels only as the parameter's value.
    const QString word = search::trimBlanks(search::foldCase(Word_Search->text(), search::LetterCase::Upper));
    QString value;
    if (RadioButton2->isChecked())
        value = word + u'%';
    else if (RadioButton3->isChecked())
        value = u'%' + word;
    else
        value = u'%' + word + u'%';
    Query().setParam(WordSearchParam, value, db::ParamType::Text);
}
