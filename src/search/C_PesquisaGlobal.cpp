#include "search/C_PesquisaGlobal.h"

#include "db/Query.h"
#include "library/ExceptionRouting.h"
#include "library/SilentAbort.h"
#include "search/ContextMenuKeys.h"
#include "search/TitleSortSql.h"
#include "search/PesquisaGlobal2Form.h"
#include "search/SearchGrid.h"
#include "search/SearchSql.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

namespace {

using namespace search::form;
using Form = TF_PesquisaGlobal;

// ---- Layout, as the form declares it (pixels) ----

constexpr QSize kClientSize(426, 336); // centred on the screen
constexpr int kSearchPanelHeight = 62;

constexpr ButtonDef kToolbarButtons[] = {
    {"B_OK", "&OK", "", true},
    {"B_Cancela", "&Cancela", "", true},
};

constexpr Placement kToolbarControls[] = {
    {"B_OK", 0, 0, 76, 26},
    {"B_Cancela", 76, 0, 76, 26},
    {"ToolButton1", 152, 0, 8, 26},
};

constexpr ButtonDef kSearchButton = {"B_Pesquisa", "&Pesquisar", "", true};

// The match modes, in the order of the panel.
constexpr RadioDef kModes[] = {
    {"RadioButton1", "Conteúdo", "Considera o conteúdo do campo para executar a pesquisa", true},
    {"RadioButton2", "Iniciado por", "Considera o início do campo para executar a pesquisa", false},
    {"RadioButton3", "Finalizado por", "Considera o final do campo para executar a pesquisa", false},
};

constexpr Placement kSearchPanelControls[] = {
    {"Label1", 3, 8, 96, 13},          {"RadioButton1", 101, 6, 64, 17},  {"RadioButton2", 167, 6, 78, 17},
    {"RadioButton3", 246, 6, 90, 17},  {"Word_Search", 1, 39, 311, 21},   {"B_Pesquisa", 319, 39, 81, 21},
};

const MenuItemDef<Form> kPopupMenu1[] = {
    {"Pesquisar1", "&Pesquisar", Qt::Key_F3, &Form::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &Form::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &Form::Cancela1Click},
};

const MenuItemDef<Form> kPopupMenu2[] = {
    {"Pesquisar2", "&Localizar", Qt::Key_Return, &Form::Pesquisar2Click},
};

// Blanks as the ERP trims them: every character up to the space.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    buildLayout();
    bindHandlers();
    m_menuKeys->watch();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    DataSource1.setQuery(nullptr);
    try {
        m_query.reset();
    } catch (...) {
    }
}

void TF_PesquisaGlobal::buildLayout()
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFormFont(this);
    resize(kClientSize);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget *toolBar = addToolbar(this, "ToolBar1", kToolbarButtons);
    make<QFrame>(toolBar, "ToolButton1")->setFrameShape(QFrame::NoFrame);
    place(toolBar, kToolbarControls);
    B_OK = toolBar->findChild<QToolButton *>(QStringLiteral("B_OK"));
    B_Cancela = toolBar->findChild<QToolButton *>(QStringLiteral("B_Cancela"));
    column->addWidget(toolBar->parentWidget());

    Panel1 = panel(this, "Panel1");
    Panel1->setFixedHeight(kSearchPanelHeight);
    Label1 = make<QLabel>(Panel1, "Label1");
    Label1->setText(QStringLiteral("Modo de Pesquisa:"));
    addRadios(Panel1, kModes);
    RadioButton1 = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioButton1"));
    RadioButton2 = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioButton2"));
    RadioButton3 = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioButton3"));
    Word_Search = make<QLineEdit>(Panel1, "Word_Search");
    Word_Search->setText(QStringLiteral("%")); // emptied on every show
    B_Pesquisa = make<QToolButton>(Panel1, kSearchButton.name);
    styleFlatButton(B_Pesquisa, kSearchButton);
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    place(Panel1, kSearchPanelControls);
    column->addWidget(Panel1);

    DBGrid1 = make<search::SearchGrid>(this, "DBGrid1");
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DBGrid1->setModel(&DataSource1);
    column->addWidget(DBGrid1, 1);

    // No menu on the form: Esc means nothing in the search panel.
    PopupMenu1 = buildMenu<Form>(this, "PopupMenu1", kPopupMenu1);
    PopupMenu2 = buildMenu<Form>(this, "PopupMenu2", kPopupMenu2);
    Pesquisar1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Pesquisar1"));
    OK1 = PopupMenu1->findChild<QAction *>(QStringLiteral("OK1"));
    Cancela1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Cancela1"));
    Pesquisar2 = PopupMenu2->findChild<QAction *>(QStringLiteral("Pesquisar2"));
    m_menuKeys->setMenu(DBGrid1, PopupMenu1);
    m_menuKeys->setMenu(Panel1, PopupMenu2);
}

void TF_PesquisaGlobal::bindHandlers()
{
    using library::guarded;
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
    if (!m_query)
        m_query = std::make_unique<db::Query>(dataBase());
    return *m_query;
}

QVariant TF_PesquisaGlobal::Open()
{
    if (isVisible())
        throw std::logic_error("The search dialog is already open");
    db::Query &query = Query();
    // Closed however Open is left, ending the cursor's transaction block.
    struct Close
    {
        TF_PesquisaGlobal *form;
        db::Query &query;
        ~Close()
        {
            form->DataSource1.setQuery(nullptr);
            try {
                query.close();
            } catch (...) {
            }
        }
    } close{this, query};

    QVariant result;
    if (exec() == QDialog::Accepted && query.isActive()) {
        const int row = DBGrid1->currentRow();
        QVariantList values;
        for (int c = 0; c < query.fieldCount(); ++c)
            values.append(query.valueAt(row, c));
        result = query.valueAt(row, ResultField - 1);
        Results = values;
    }
    return result;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const { return Results.value(index - 1); }

void TF_PesquisaGlobal::OrdenaPorColuna(search::SearchGrid *grid, int column)
{
    std::optional<WaitCursor> wait(std::in_place);
    auto *model = grid ? qobject_cast<search::QueryTableModel *>(grid->model()) : nullptr;
    if (!model || !model->query())
        return;
    db::Query &query = *model->query();
    const QString field = model->fieldName(column);
    if (field.isEmpty())
        return;
    const QStringList previous = query.sql();
    // The query keeps its bound values, :WordSearch among them, across the new text.
    query.setSql(QStringList{search::sortedByTitle(search::statementText(previous), field)});
    try {
        reopen(query);
    } catch (const std::exception &) {
        wait.reset();
        QMessageBox::critical(this, QStringLiteral("Erro"), QStringLiteral("Erro no filtro!"));
        query.setSql(previous);
        reopen(query); // a failure here reaches the application's handler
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
    B_PesquisaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) { OrdenaPorColuna(DBGrid1, column); }

void TF_PesquisaGlobal::B_PesquisaClick()
{
    db::Query &query = Query();
    setWordParameter();
    reopen(query);
}

void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    db::Query &query = Query();
    DataSource1.setQuery(&query);
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        setWordParameter();
    } else {
        Panel1->hide();
        DBGrid1->setFocus();
    }
    reopen(query);
}

// ---- Plumbing ----

void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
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
    const QString word = trimBlanks(search::foldCase(Word_Search->text(), search::LetterCase::Upper));
    QString value;
    if (RadioButton2->isChecked())
        value = word + u'%';
    else if (RadioButton3->isChecked())
        value = u'%' + word;
    else
        value = u'%' + word + u'%';
    Query().setParam(WordSearchParam, value, db::ParamType::Text);
}

void TF_PesquisaGlobal::reopen(db::Query &query)
{
    query.close();
    DataSource1.refresh(); // an empty grid while the statement runs, and after a failure
    query.openOnDemand(DataSource1.batchSize());
    DataSource1.refresh();
    DBGrid1->fitColumnsToSample();
    DBGrid1->goToFirstRow();
}
