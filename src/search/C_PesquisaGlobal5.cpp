#include "search/C_PesquisaGlobal5.h"

#include "db/Query.h"
#include "library/ExceptionRouting.h"
#include "library/SilentAbort.h"
#include "library/U_Datamodule_Library.h"
#include "search/ContextMenuKeys.h"
#include "search/SearchGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

namespace {

// ---- Layout, as the form declares it (pixels) ----

constexpr QRect kFormGeometry(209, 128, 540, 438); // client area at its designed position
constexpr int kToolbarPanelHeight = 37;
constexpr int kToolbarTopMargin = 5;
constexpr int kToolbarBottomLine = 3;
constexpr int kSearchPanelHeight = 54;

struct Placement
{
    const char *name;
    int x, y, width, height;
};

constexpr Placement kToolbarControls[] = {
    {"B_OK", 0, 0, 65, 26},        {"B_Cancela", 65, 0, 65, 26}, {"ToolButton2", 130, 0, 8, 26},
    {"Panel2", 138, 0, 1, 26},     {"B_Localiza", 139, 0, 65, 26},
};

constexpr Placement kSearchPanelControls[] = {
    {"ComboBox1", 2, 8, 145, 21},      {"ComboBox2", 152, 8, 81, 21},     {"Word_Search", 237, 7, 196, 21},
    {"RadioMaiuscula", 435, 4, 104, 17}, {"RadioMinuscula", 435, 20, 104, 17}, {"RadioIdentico", 435, 36, 104, 17},
};

struct ButtonDef
{
    const char *name;
    const char *caption;
    const char *hint;
    bool enabled;
};

constexpr ButtonDef kButtons[] = {
    {"B_OK", "&OK", "", true},
    {"B_Cancela", "&Cancela", "", true},
    {"B_Localiza", "&Localizar", "Localiza um registro", false},
};

struct RadioDef
{
    const char *name;
    const char *caption;
    bool checked;
};

constexpr RadioDef kRadios[] = {
    {"RadioMaiuscula", "&Maiúsculas", true},
    {"RadioMinuscula", "Mi&núsculas", false},
    {"RadioIdentico", "&Idêntico", false},
};

using Handler = void (TF_PesquisaGlobal5::*)();

struct MenuItemDef
{
    const char *name;
    const char *caption; // "-" for a separator
    Qt::Key key;
    Handler handler;
};

const MenuItemDef kPopupMenu1[] = {
    {"Pesquisar1", "&Localizar", Qt::Key_F3, &TF_PesquisaGlobal5::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &TF_PesquisaGlobal5::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &TF_PesquisaGlobal5::Cancela1Click},
};

const MenuItemDef kPopupMenu2[] = {
    {"Localizar1", "Localizar", Qt::Key_Return, &TF_PesquisaGlobal5::Localizar1Click},
};

// ---- Helpers ----

template <typename T>
T *make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QWidget *panel(QWidget *parent, const char *name, bool white)
{
    auto *p = make<QWidget>(parent, name);
    if (white) {
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, Qt::white);
        p->setPalette(pal);
    }
    return p;
}

template <size_t N>
void place(QWidget *container, const Placement (&table)[N])
{
    for (const Placement &p : table) {
        if (auto *w = container->findChild<QWidget *>(QString::fromLatin1(p.name)))
            w->setGeometry(p.x, p.y, p.width, p.height);
    }
}

template <size_t N>
QMenu *buildMenu(TF_PesquisaGlobal5 *form, const char *name, const MenuItemDef (&items)[N])
{
    auto *menu = new QMenu(form);
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuItemDef &item : items) {
        if (item.handler == nullptr) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(item.key));
        // Shown beside the caption; the keys themselves are looked up by ContextMenuKeys.
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, form,
                         library::guarded([form, h = item.handler] { (form->*h)(); }));
    }
    return menu;
}

// Selects entry index, or nothing when index is outside the list.
void selectEntry(QComboBox *box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); }

// The hourglass for the length of a scope, also when it is left by an exception.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

db::Database &dataBase()
{
    if (!DataModule_Library)
        throw std::runtime_error("Data_Base is not available (the library is not loaded)");
    return DataModule_Library->Database1;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    buildLayout();
    bindHandlers();
    // Word_Search sees its key-down before the menus' filter is installed, so it runs
    // after it and gets only the keys no menu shortcut took.
    Word_Search->installEventFilter(this);
    m_menuKeys->watch();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() { releaseQuery(); }

void TF_PesquisaGlobal5::buildLayout()
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    setFont(formFont);
    setGeometry(kFormGeometry);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Toolbar: white panel, top margin, flat buttons with navy bold captions, bottom line.
    QWidget *toolPanel = panel(this, "Panel_ToolBar", true);
    toolPanel->setFixedHeight(kToolbarPanelHeight);
    auto *toolColumn = new QVBoxLayout(toolPanel);
    toolColumn->setContentsMargins(0, 0, 0, 0);
    toolColumn->setSpacing(0);
    panel(toolPanel, "Panel_TopToolBar", true)->setFixedHeight(kToolbarTopMargin);
    toolColumn->addWidget(toolPanel->findChild<QWidget *>(QStringLiteral("Panel_TopToolBar")));
    QWidget *toolBar = panel(toolPanel, "ToolBar2", true);
    toolColumn->addWidget(toolBar, 1);
    auto *bottomLine = make<QFrame>(toolPanel, "Bevel_Panel");
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);
    bottomLine->setFixedHeight(kToolbarBottomLine);
    toolColumn->addWidget(bottomLine);

    QFont captionFont = formFont;
    captionFont.setBold(true);
    for (const ButtonDef &def : kButtons) {
        auto *button = make<QToolButton>(toolBar, def.name);
        button->setText(QString::fromUtf8(def.caption));
        button->setToolTip(QString::fromUtf8(def.hint));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(captionFont);
        QPalette pal = button->palette();
        pal.setColor(QPalette::ButtonText, QColor(0, 0, 128));
        button->setPalette(pal);
        button->setEnabled(def.enabled);
    }
    auto *divider = make<QFrame>(toolBar, "ToolButton2");
    divider->setFrameShape(QFrame::NoFrame);
    auto *separator = make<QFrame>(toolBar, "Panel2");
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    place(toolBar, kToolbarControls);
    B_OK = toolBar->findChild<QToolButton *>(QStringLiteral("B_OK"));
    B_Cancela = toolBar->findChild<QToolButton *>(QStringLiteral("B_Cancela"));
    B_Localiza = toolBar->findChild<QToolButton *>(QStringLiteral("B_Localiza"));
    column->addWidget(toolPanel);

    // Search panel.
    Panel1 = panel(this, "Panel1", false);
    Panel1->setFixedHeight(kSearchPanelHeight);
    ComboBox1 = make<QComboBox>(Panel1, "ComboBox1");
    ComboBox2 = make<QComboBox>(Panel1, "ComboBox2");
    ComboBox2->addItems(search::operators());
    Word_Search = make<QLineEdit>(Panel1, "Word_Search");
    QFont radioFont(QStringLiteral("Tahoma"));
    radioFont.setPixelSize(9);
    radioFont.setBold(true);
    for (const RadioDef &def : kRadios) {
        auto *radio = make<QRadioButton>(Panel1, def.name);
        radio->setText(QString::fromUtf8(def.caption));
        radio->setFont(radioFont);
        radio->setChecked(def.checked);
    }
    RadioMaiuscula = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioMinuscula"));
    RadioIdentico = Panel1->findChild<QRadioButton *>(QStringLiteral("RadioIdentico"));
    place(Panel1, kSearchPanelControls);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    column->addWidget(Panel1);

    DBGrid1 = make<search::SearchGrid>(this, "DBGrid1");
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DBGrid1->setModel(&DataSource1);
    column->addWidget(DBGrid1, 1);

    PopupMenu1 = buildMenu(this, "PopupMenu1", kPopupMenu1);
    PopupMenu2 = buildMenu(this, "PopupMenu2", kPopupMenu2);
    Pesquisar1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Pesquisar1"));
    OK1 = PopupMenu1->findChild<QAction *>(QStringLiteral("OK1"));
    Cancela1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Cancela1"));
    Localizar1 = PopupMenu2->findChild<QAction *>(QStringLiteral("Localizar1"));
    m_menuKeys->setMenu(this, PopupMenu1);
    m_menuKeys->setMenu(DBGrid1, PopupMenu1);
    m_menuKeys->setMenu(Word_Search, PopupMenu2);

    Word_Search->setFocus();
}

void TF_PesquisaGlobal5::bindHandlers()
{
    using library::guarded;
    connect(B_OK, &QToolButton::clicked, this, guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, guarded([this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, guarded([this] { B_LocalizaClick(); }));
    connect(DBGrid1, &search::SearchGrid::dataDoubleClicked, this, guarded([this] { DBGrid1DblClick(); }));
    connect(DBGrid1, &search::SearchGrid::titleClicked, this,
            guarded([this](int column) { DBGrid1TitleClick(column); }));
    connect(Word_Search, &QLineEdit::textChanged, this, guarded([this] { Word_SearchChange(); }));
}

// ---- The call contract ----

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    if (isVisible())
        throw std::logic_error("The search dialog is already open");
    db::Database &database = dataBase();
    releaseQuery();
    m_sql = search::searchStatement(SQL, OrderField);
    Query = std::make_unique<db::Query>(database);
    DataSource1.setQuery(Query.get());
    // The query ends, and with it the cursor's transaction block, however Open is left.
    struct Release
    {
        TF_PesquisaGlobal5 *form;
        ~Release() { form->releaseQuery(); }
    } release{this};

    openQuery();

    if (Style == pgWordSearch) {
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        int rowId = -1;
        for (int c = 0; c < DataSource1.columnCount(); ++c) {
            ComboBox1->addItem(DataSource1.fieldName(c), int(DataSource1.fieldType(c)));
            if (search::isRowIdField(DataSource1.fieldName(c)))
                rowId = c;
        }
        // The preselection counts the ROWID entry, which leaves the list after it.
        selectEntry(ComboBox1, DefaultField - 1);
        if (rowId >= 0) {
            const bool wasSelected = ComboBox1->currentIndex() == rowId;
            ComboBox1->removeItem(rowId);
            if (wasSelected)
                ComboBox1->setCurrentIndex(-1);
        }
        selectEntry(ComboBox2, DefaultOperator - 1);
        Tag = 1;
    } else {
        B_Localiza->hide();
        Panel1->hide();
        Pesquisar1->setEnabled(false);
        Tag = 0;
    }

    QVariant result;
    if (exec() == QDialog::Accepted && Query && Query->isActive())
        result = Query->valueAt(DBGrid1->currentRow(), ResultField - 1);
    return result;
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
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        B_LocalizaClick();
}

void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    if (!Query)
        throw std::logic_error("The search dialog has no open statement");
    {
        WaitCursor wait;
        const search::LetterCase how = letterCase();
        const auto type = static_cast<db::FieldType>(ComboBox1->currentData().toInt());
        const search::Comparison compare = Predicado(ComboBox2->currentText(), search::foldCase(Word_Search->text(), how));
        m_sql = search::withCondition(m_sql, search::conditionLine(ComboBox1->currentText(), type, how, compare));
        m_word = compare.value;
        openQuery();
    }
    // Counting stops at two.
    const int rows = DataSource1.fetchUpTo(2);
    if (rows >= 2) {
        DBGrid1->goToFirstRow();
        throw library::SilentAbort();
    }
    if (rows == 1)
        B_OKClick();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column)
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

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    // The row address stays in the result, so ResultField can still return it.
    for (int c = 0; c < DataSource1.columnCount(); ++c)
        DBGrid1->setColumnHidden(c, search::isRowIdField(DataSource1.fieldName(c)));
}

void TF_PesquisaGlobal5::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// ---- Plumbing ----

void TF_PesquisaGlobal5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    library::guarded([this] { FormShow(); })();
}

bool TF_PesquisaGlobal5::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        library::guarded([&] { Word_SearchKeyDown(key->key(), key->modifiers()); })();
    }
    return QDialog::eventFilter(watched, event);
}

void TF_PesquisaGlobal5::openQuery()
{
    Query->setSql(m_sql);
    DataSource1.refresh(); // an empty grid while the statement runs, and after a failure
    if (Query->paramNames().contains(search::WordParam, Qt::CaseInsensitive))
        Query->setParam(search::WordParam, m_word, db::ParamType::Text);
    Query->openOnDemand(DataSource1.batchSize());
    DataSource1.refresh();
    DBGrid1->fitColumnsToSample();
    QueryAfterOpen();
    DBGrid1->goToFirstRow();
}

void TF_PesquisaGlobal5::releaseQuery()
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

search::LetterCase TF_PesquisaGlobal5::letterCase() const
{
    if (RadioMaiuscula->isChecked())
        return search::LetterCase::Upper;
    if (RadioMinuscula->isChecked())
        return search::LetterCase::Lower;
    return search::LetterCase::AsTyped;
}
