#include "search/C_PesquisaGlobal2.h"

#include "db/Query.h"
#include "library/ExceptionRouting.h"
#include "search/ContextMenuKeys.h"
#include "search/PesquisaGlobal2Form.h"
#include "search/SearchGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

namespace {

using namespace search::form;
using Form = TF_PesquisaGlobal2;

// ---- Layout, as the form declares it (pixels) ----

constexpr QSize kClientSize(705, 440); // centred on the screen
constexpr int kSearchPanelHeight = 51;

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

constexpr RadioDef kRadios[] = {
    {"RadioMaiuscula", "&Maiúsculas", "", true},
    {"RadioMinuscula", "Mi&núsculas", "", false},
    {"RadioIdentico", "&Idêntico", "", false},
};

constexpr Placement kSearchPanelControls[] = {
    {"ComboBox1", 2, 3, 145, 21},      {"ComboBox2", 150, 3, 81, 21},      {"Word_Search", 234, 3, 196, 21},
    {"RadioMaiuscula", 9, 28, 100, 17}, {"RadioMinuscula", 110, 28, 104, 17}, {"RadioIdentico", 216, 28, 100, 17},
    {"B_Pesquisa", 350, 27, 81, 21},
};

// Contains first, unlike the dispatcher's dialog.
constexpr QLatin1StringView kOperators[]{
    QLatin1StringView("Contendo"), QLatin1StringView("Iniciado"), QLatin1StringView("Finalizado"),
    QLatin1StringView("="),        QLatin1StringView("<"),        QLatin1StringView("<="),
    QLatin1StringView(">"),        QLatin1StringView(">="),       QLatin1StringView("<>")};

const MenuItemDef<Form> kPopupMenu1[] = {
    {"Pesquisar1", "&Pesquisar", Qt::Key_F3, &Form::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &Form::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &Form::Cancela1Click},
};

const MenuItemDef<Form> kPopupMenu2[] = {
    {"Localizar1", "&Localizar", Qt::Key_Return, &Form::Localizar1Click},
};

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent) : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    buildLayout();
    bindHandlers();
    // Installed before the menus' filter, so they run after it and see only the keys
    // no menu shortcut took.
    Word_Search->installEventFilter(this);
    DBGrid1->installEventFilter(this);
    m_menuKeys->watch();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() { releaseQuery(); }

void TF_PesquisaGlobal2::buildLayout()
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFormFont(this);
    resize(kClientSize);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget *toolBar = addToolbar(this, "ToolBar1", kToolbarButtons);
    auto *separator = make<QFrame>(toolBar, "ToolButton1");
    separator->setFrameShape(QFrame::NoFrame);
    place(toolBar, kToolbarControls);
    B_OK = toolBar->findChild<QToolButton *>(QStringLiteral("B_OK"));
    B_Cancela = toolBar->findChild<QToolButton *>(QStringLiteral("B_Cancela"));
    column->addWidget(toolBar->parentWidget());

    Panel1 = panel(this, "Panel1");
    Panel1->setFixedHeight(kSearchPanelHeight);
    ComboBox1 = make<QComboBox>(Panel1, "ComboBox1");
    ComboBox2 = make<QComboBox>(Panel1, "ComboBox2");
    for (QLatin1StringView op : kOperators)
        ComboBox2->addItem(op);
    Word_Search = make<QLineEdit>(Panel1, "Word_Search");
    addRadios(Panel1, kRadios);
    RadioMaiuscula = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioMinuscula"));
    RadioIdentico = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioIdentico"));
    B_Pesquisa = make<QToolButton>(Panel1, kSearchButton.name);
    styleFlatButton(B_Pesquisa, kSearchButton);
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    place(Panel1, kSearchPanelControls);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    column->addWidget(Panel1);

    DBGrid1 = make<search::SearchGrid>(this, "DBGrid1");
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DBGrid1->setModel(&DataSource1);
    column->addWidget(DBGrid1, 1);

    PopupMenu1 = buildMenu<Form>(this, "PopupMenu1", kPopupMenu1);
    PopupMenu2 = buildMenu<Form>(this, "PopupMenu2", kPopupMenu2);
    Pesquisar1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Pesquisar1"));
    OK1 = PopupMenu1->findChild<QAction *>(QStringLiteral("OK1"));
    Cancela1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Cancela1"));
    Localizar1 = PopupMenu2->findChild<QAction *>(QStringLiteral("Localizar1"));
    m_menuKeys->setMenu(this, PopupMenu1);
    m_menuKeys->setMenu(DBGrid1, PopupMenu1);
    // On the panel: Enter in any of its controls searches.
    m_menuKeys->setMenu(Panel1, PopupMenu2);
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
}

// ---- The call contract ----

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    if (isVisible())
        throw std::logic_error("The search dialog is already open");
    db::Database &database = dataBase();
    releaseQuery();
    m_sql = search::searchStatement(SQL);
    m_word = QVariant();
    Query = std::make_unique<db::Query>(database);
    DataSource1.setQuery(Query.get());
    // The query ends, and with it the cursor's transaction block, however Open is left.
    struct Release
    {
        TF_PesquisaGlobal2 *form;
        ~Release() { form->releaseQuery(); }
    } release{this};

    openQuery();

    if (Style == pgWordSearch) {
        B_Pesquisa->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        // Every field, a row-address column included: this dialog hides none.
        ComboBox1->clear();
        for (int c = 0; c < DataSource1.columnCount(); ++c)
            ComboBox1->addItem(DataSource1.fieldName(c), int(DataSource1.fieldType(c)));
        selectEntry(ComboBox1, DefaultField - 1);
        selectEntry(ComboBox2, DefaultOperator - 1);
    } else {
        B_Pesquisa->hide();
        Panel1->hide();
        Pesquisar1->setEnabled(false);
    }

    QVariant result;
    if (exec() == QDialog::Accepted && Query && Query->isActive())
        result = Query->valueAt(DBGrid1->currentRow(), ResultField - 1);
    return result;
}

search::Comparison TF_PesquisaGlobal2::Predicado(const QString &operador, const QString &valor) const
{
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
    B_PesquisaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::Word_SearchKeyDown(int key, Qt::KeyboardModifiers)
{
    if (isEnter(key))
        B_PesquisaClick();
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(int key, Qt::KeyboardModifiers)
{
    if (isEnter(key))
        B_OKClick();
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    if (!Query)
        throw std::logic_error("The search dialog has no open statement");
    // However many rows are found, they are shown and the dialog stays open.
    WaitCursor wait;
    const search::LetterCase how = letterCase();
    const auto type = static_cast<db::FieldType>(ComboBox1->currentData().toInt());
    const search::Comparison compare = Predicado(ComboBox2->currentText(), search::foldCase(Word_Search->text(), how));
    m_sql = search::withCondition(m_sql, search::conditionLine(ComboBox1->currentText(), type, how, compare));
    m_word = compare.value;
    openQuery();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(int column)
{
    if (!Query)
        throw std::logic_error("The search dialog has no open statement");
    const QString field = DataSource1.fieldName(column);
    if (field.isEmpty())
        return;
    WaitCursor wait;
    m_sql = search::withOrdering(m_sql, field);
    openQuery();
}

void TF_PesquisaGlobal2::FormShow()
{
    // In single mode the word box sits on a hidden panel and cannot take the focus.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

// ---- Plumbing ----

void TF_PesquisaGlobal2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    library::guarded([this] { FormShow(); })();
}

bool TF_PesquisaGlobal2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == Word_Search || watched == DBGrid1)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == Word_Search)
            library::guarded([&] { Word_SearchKeyDown(key->key(), key->modifiers()); })();
        else
            library::guarded([&] { DBGrid1KeyDown(key->key(), key->modifiers()); })();
    }
    return QDialog::eventFilter(watched, event);
}

void TF_PesquisaGlobal2::openQuery()
{
    Query->setSql(m_sql);
    DataSource1.refresh(); // an empty grid while the statement runs, and after a failure
    if (Query->paramNames().contains(search::WordParam, Qt::CaseInsensitive))
        Query->setParam(search::WordParam, m_word, db::ParamType::Text);
    Query->openOnDemand(DataSource1.batchSize());
    DataSource1.refresh();
    DBGrid1->fitColumnsToSample();
    DBGrid1->goToFirstRow();
}

void TF_PesquisaGlobal2::releaseQuery()
{
    DataSource1.setQuery(nullptr);
    // Closing commits the block opened for the cursor; a connection lost meanwhile has
    // nothing left to end.
    if (Query) {
        try {
            Query->close();
        } catch (...) {
        }
    }
    Query.reset();
}

search::LetterCase TF_PesquisaGlobal2::letterCase() const
{
    if (RadioMaiuscula->isChecked())
        return search::LetterCase::Upper;
    if (RadioMinuscula->isChecked())
        return search::LetterCase::Lower;
    return search::LetterCase::AsTyped;
}
