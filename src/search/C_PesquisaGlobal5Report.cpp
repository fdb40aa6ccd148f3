#include "search/C_PesquisaGlobal5Report.h"

#include "db/Error.h"
#include "db/Query.h"
#include "library/ExceptionRouting.h"
#include "library/SilentAbort.h"
#include "search/ContextMenuKeys.h"
#include "search/PesquisaGlobal2Form.h"
#include "search/SearchGrid.h"
#include "search/SelectionCheckDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <stdexcept>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

using namespace search::form;
using Form = TF_PesquisaGlobal5Report;
using Columns = search::MultiSelectTableModel;

// ---- Layout, as the form declares it (pixels) ----

constexpr QRect kFormGeometry(209, 128, 526, 380); // client area at its designed position
constexpr int kSearchPanelHeight = 57;
constexpr int kCasePanelWidth = 87;
constexpr int kWordPanelHeight = 35;
constexpr int kFlagPanelHeight = 22;
constexpr int kSelectionPanelHeight = 25;
constexpr int kCheckColumnWidth = 41;
constexpr int kFirstDataColumnMinWidth = 50;
const QColor kSelectedFill(10, 36, 106);

constexpr ButtonDef kToolbarButtons[] = {
    {"B_OK", "&OK", "", true},
    {"B_Cancela", "&Cancela", "", true},
    {"B_Localiza", "&Localizar", "Localiza um registro", false},
};

constexpr Placement kToolbarControls[] = {
    {"B_OK", 0, 0, 65, 26},    {"B_Cancela", 65, 0, 65, 26},   {"ToolButton2", 130, 0, 8, 26},
    {"Panel2", 138, 0, 1, 26}, {"B_Localiza", 139, 0, 65, 26},
};

constexpr RadioDef kRadios[] = {
    {"RadioMaiuscula", "&Maiúsculas", "", true},
    {"RadioMinuscula", "Mi&núsculas", "", false},
    {"RadioIdentico", "&Idêntico", "", false},
};

constexpr Placement kCasePanelControls[] = {
    {"RadioMaiuscula", 8, 4, 79, 17},
    {"RadioMinuscula", 8, 20, 79, 17},
    {"RadioIdentico", 8, 36, 79, 17},
};

constexpr Placement kWordPanelControls[] = {
    {"ComboBox1", 2, 8, 145, 21},
    {"ComboBox2", 152, 8, 81, 21},
    {"Word_Search", 237, 7, 196, 21},
};

struct CheckDef
{
    const char *name;
    const char *caption;
    bool checked;
};

constexpr CheckDef kFlagBoxes[] = {
    {"chkAtivos", "Ativos", true},
    {"chkInativos", "Inativos", false},
};

constexpr Placement kFlagPanelControls[] = {
    {"chkAtivos", 15, 0, 97, 17},
    {"chkInativos", 152, 0, 97, 17},
};

enum class Glyph { All, None, Invert };

struct SelectionButtonDef
{
    ButtonDef button;
    Glyph glyph;
};

constexpr SelectionButtonDef kSelectionButtons[] = {
    {{"b_SelecionarTodos", "", "Selecionar Todos", true}, Glyph::All},
    {{"b_DesmarcarTodos", "", "Desmarcar Todos", true}, Glyph::None},
    {{"b_InverterSelecao", "", "Inverter Seleção", true}, Glyph::Invert},
};

constexpr Placement kSelectionPanelControls[] = {
    {"b_SelecionarTodos", 3, -1, 28, 27},
    {"b_DesmarcarTodos", 31, -1, 28, 27},
    {"b_InverterSelecao", 59, -1, 28, 27},
};

const MenuItemDef<Form> kPopupMenu1[] = {
    {"Pesquisar1", "&Localizar", Qt::Key_F3, &Form::Pesquisar1Click},
    {"N1", "-", Qt::Key_unknown, nullptr},
    {"OK1", "OK", Qt::Key_Return, &Form::OK1Click},
    {"Cancela1", "Cancela", Qt::Key_Escape, &Form::Cancela1Click},
};

const MenuItemDef<Form> kPopupMenu2[] = {
    {"Localizar1", "Localizar", Qt::Key_Return, &Form::Localizar1Click},
};

constexpr QLatin1StringView kSelectionField{"SEL"};
constexpr QLatin1StringView kFlagWord{"ATIVO"};
constexpr QStringView kNoSituation{u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"};

// ---- Helpers ----

// A small check-box picture: ticked, empty, or half filled for the inversion.
QIcon glyph(Glyph kind)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (kind == Glyph::All) {
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.drawPolyline(QPolygonF{QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)});
    } else if (kind == Glyph::Invert) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawPolygon(QPolygonF{QPointF(3, 13), QPointF(13, 3), QPointF(13, 13)});
    }
    return QIcon(picture);
}

// The caller's statement as an inline view followed by the two markers.
QStringList baseStatement(const QString &sql)
{
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), search::WhereMarker,
            search::OrderByMarker};
}

// The text form of a chosen value; a null reads as an empty text.
QString textOf(const QVariant &value) { return search::QueryTableModel::displayText(value); }

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : QDialog(parent), m_menuKeys(new search::ContextMenuKeys(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    buildLayout();
    bindHandlers();
    // Installed before the menus' filter, so it runs after it and sees only the keys no
    // menu shortcut took.
    Word_Search->installEventFilter(this);
    m_menuKeys->watch();
    library::guarded([this] { FormCreate(); })();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() { releaseQuery(); }

void TF_PesquisaGlobal5Report::buildLayout()
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFormFont(this);
    setGeometry(kFormGeometry);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget *toolBar = addToolbar(this, "ToolBar2", kToolbarButtons);
    make<QFrame>(toolBar, "ToolButton2")->setFrameShape(QFrame::NoFrame);
    auto *separator = make<QFrame>(toolBar, "Panel2");
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    place(toolBar, kToolbarControls);
    B_OK = toolBar->findChild<QToolButton *>(QStringLiteral("B_OK"));
    B_Cancela = toolBar->findChild<QToolButton *>(QStringLiteral("B_Cancela"));
    B_Localiza = toolBar->findChild<QToolButton *>(QStringLiteral("B_Localiza"));
    column->addWidget(toolBar->parentWidget());

    // Search panel: word and flag filter on the left, the case options on the right.
    Panel1 = panel(this, "Panel1");
    Panel1->setFixedHeight(kSearchPanelHeight);
    auto *searchRow = new QHBoxLayout(Panel1);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->setSpacing(0);
    Panel4 = panel(Panel1, "Panel4");
    Panel3 = panel(Panel1, "Panel3");
    Panel3->setFixedWidth(kCasePanelWidth);
    searchRow->addWidget(Panel4, 1);
    searchRow->addWidget(Panel3);

    QFont radioFont(QStringLiteral("Tahoma"));
    radioFont.setPixelSize(9);
    radioFont.setBold(true);
    addRadios(Panel3, kRadios, &radioFont);
    place(Panel3, kCasePanelControls);
    RadioMaiuscula = Panel3->findChild<QRadioButton *>(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = Panel3->findChild<QRadioButton *>(QStringLiteral("RadioMinuscula"));
    RadioIdentico = Panel3->findChild<QRadioButton *>(QStringLiteral("RadioIdentico"));

    auto *left = new QVBoxLayout(Panel4);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    Panel5 = panel(Panel4, "Panel5");
    Panel5->setFixedHeight(kWordPanelHeight);
    ComboBox1 = make<QComboBox>(Panel5, "ComboBox1");
    ComboBox2 = make<QComboBox>(Panel5, "ComboBox2");
    ComboBox2->addItems(search::operators());
    Word_Search = make<QLineEdit>(Panel5, "Word_Search");
    place(Panel5, kWordPanelControls);
    pnlAtivo = panel(Panel4, "pnlAtivo");
    pnlAtivo->setFixedHeight(kFlagPanelHeight);
    for (const CheckDef &def : kFlagBoxes) {
        auto *box = make<QCheckBox>(pnlAtivo, def.name);
        box->setText(QString::fromUtf8(def.caption));
        box->setChecked(def.checked);
    }
    place(pnlAtivo, kFlagPanelControls);
    chkAtivos = pnlAtivo->findChild<QCheckBox *>(QStringLiteral("chkAtivos"));
    chkInativos = pnlAtivo->findChild<QCheckBox *>(QStringLiteral("chkInativos"));
    left->addWidget(Panel5);
    left->addWidget(pnlAtivo);
    left->addStretch(1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    column->addWidget(Panel1);

    cxGrid1 = make<search::SearchGrid>(this, "cxGrid1");
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    cxGrid1DBTableView1.setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1->setModel(&cxGrid1DBTableView1);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setItemDelegateForColumn(Columns::SelectionColumn, new search::SelectionCheckDelegate(cxGrid1));
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->setColumnHidden(Columns::FlagColumn, true);
    // The selected row: white on dark blue, also while the grid has no focus.
    QPalette colours = cxGrid1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, kSelectedFill);
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    cxGrid1->setPalette(colours);
    column->addWidget(cxGrid1, 1);

    pnlMultiplasSelecao = panel(this, "pnlMultiplasSelecao");
    pnlMultiplasSelecao->setFixedHeight(kSelectionPanelHeight);
    for (const SelectionButtonDef &def : kSelectionButtons) {
        auto *button = make<QToolButton>(pnlMultiplasSelecao, def.button.name);
        styleFlatButton(button, def.button);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(glyph(def.glyph));
    }
    place(pnlMultiplasSelecao, kSelectionPanelControls);
    b_SelecionarTodos = pnlMultiplasSelecao->findChild<QToolButton *>(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = pnlMultiplasSelecao->findChild<QToolButton *>(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = pnlMultiplasSelecao->findChild<QToolButton *>(QStringLiteral("b_InverterSelecao"));
    column->addWidget(pnlMultiplasSelecao);

    PopupMenu1 = buildMenu<Form>(this, "PopupMenu1", kPopupMenu1);
    PopupMenu2 = buildMenu<Form>(this, "PopupMenu2", kPopupMenu2);
    Pesquisar1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Pesquisar1"));
    OK1 = PopupMenu1->findChild<QAction *>(QStringLiteral("OK1"));
    Cancela1 = PopupMenu1->findChild<QAction *>(QStringLiteral("Cancela1"));
    Localizar1 = PopupMenu2->findChild<QAction *>(QStringLiteral("Localizar1"));
    m_menuKeys->setMenu(this, PopupMenu1);
    m_menuKeys->setMenu(cxGrid1, PopupMenu1);
    m_menuKeys->setMenu(Word_Search, PopupMenu2);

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
    connect(cxGrid1, &search::SearchGrid::dataDoubleClicked, this,
            guarded([this] { cxGrid1DBTableView1DblClick(); }));
    connect(Word_Search, &QLineEdit::textChanged, this, guarded([this] { Word_SearchChange(); }));
}

// ---- The call contract ----

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    if (isVisible())
        throw std::logic_error("The search dialog is already open");
    std::optional<QStringList> result;
    try {
        prepare();
        if (exec() == QDialog::Accepted) {
            result.emplace();
            // Filled in place: a failure keeps the entries before it.
            const int resultField = parametrosPesquisa.ResultField.toInt();
            const int rows = DataSource1.fetchUpTo(2);
            if (!multiSelection()) {
                if (rows > 0)
                    result->append(textOf(Query->valueAt(cxGrid1->currentRow(), resultField - 1)));
            } else if (rows == 1) {
                result->append(textOf(Query->valueAt(0, resultField)));
            } else if (rows > 1) {
                if (cxGrid1DBTableView1.selectionField() < 0)
                    throw db::Error(QStringLiteral("Field '%1' not found").arg(kSelectionField));
                DataSource1.fetchUpTo(INT_MAX);
                for (int row = 0; row < DataSource1.rowCount(); ++row)
                    if (cxGrid1DBTableView1.isTicked(row))
                        result->append(textOf(Query->valueAt(row, resultField)));
            }
            LimpaParametros();
        }
    } catch (...) {
        // The caller learns of a failure only by the missing list (or its missing entries).
        LimpaParametros();
    }
    // Also after a failure: no transaction block of the cursor may outlive the call.
    releaseQuery();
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

    MontaConsulta();

    B_Localiza->show();
    Panel1->show();
    Pesquisar1->setEnabled(true);

    const int fields = DataSource1.columnCount();
    const int capacity = m_multiSelection ? Columns::ColumnCount : Columns::ColumnCount - 1;
    if (fields > capacity)
        throw std::runtime_error("The statement has more columns than the grid can show");

    std::array<int, Columns::ColumnCount> binding;
    binding.fill(-1);
    int flagEntry = -1;
    int selectionEntry = -1;
    m_flagField.clear();
    ComboBox1->clear();
    for (int i = 0; i < fields; ++i) {
        const QString name = DataSource1.fieldName(i);
        ComboBox1->addItem(name, int(DataSource1.fieldType(i)));
        if (flagFilter && name.toUpper() == p.nomeCampoAtivo) {
            flagEntry = i;
            m_flagField = name;
            binding[Columns::FlagColumn] = i;
        }
    }
    for (int i = 0; i < fields; ++i) {
        if (m_multiSelection && DataSource1.fieldName(i).toUpper() == kSelectionField)
            selectionEntry = i;
        binding[size_t(m_multiSelection ? i : i + 1)] = i;
    }
    cxGrid1DBTableView1.bind(binding);
    cxGrid1DBTableView1.setSelectionField(selectionEntry);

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
    m_autoWidth = ComboBox1->count() <= 3;
    setColumnWidths();
    if (selectionEntry >= 0)
        ComboBox1->removeItem(selectionEntry);

    selectEntry(ComboBox1, p.DefaultField.toInt() - 1);
    selectEntry(ComboBox2, p.DefaultOperator.toInt() - 1);
    Tag = 1;
}

search::Comparison TF_PesquisaGlobal5Report::Predicado(const QString &operador, const QString &valor) const
{
    return search::comparison(operador, valor);
}

// ---- Handlers ----

void TF_PesquisaGlobal5Report::FormCreate() { LimpaParametros(); }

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
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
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

void TF_PesquisaGlobal5Report::chkAtivosClick() { B_LocalizaClick(); }

void TF_PesquisaGlobal5Report::chkInativosClick() { B_LocalizaClick(); }

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    if (!Query)
        throw std::logic_error("The search dialog has no open statement");
    const bool flagFilter = !pnlAtivo->isHidden();
    const bool active = chkAtivos->isChecked();
    const bool inactive = chkInativos->isChecked();
    if (flagFilter && !active && !inactive) {
        QMessageBox::information(this, QStringLiteral("Informação"), kNoSituation.toString());
        return;
    }
    {
        WaitCursor wait;
        // The base statement afresh, so conditions never accumulate.
        QStringList lines = baseStatement(parametrosPesquisa.Sql);
        const search::LetterCase how = letterCase();
        const auto type = static_cast<db::FieldType>(ComboBox1->currentData().toInt());
        const search::Comparison compare =
            Predicado(ComboBox2->currentText(), search::foldCase(Word_Search->text(), how));
        lines = search::withCondition(lines, search::conditionLine(ComboBox1->currentText(), type, how, compare));
        if (flagFilter) {
            // The column as the result names it; a name that is no column fails as such.
            const QString flag =
                search::quoteIdentifier(m_flagField.isEmpty() ? parametrosPesquisa.nomeCampoAtivo : m_flagField);
            if (active && !inactive)
                lines.append(QStringLiteral(" AND ") + flag + QStringLiteral(" = 1 "));
            else if (inactive && !active)
                lines.append(QStringLiteral(" AND ") + flag + QStringLiteral(" = 0 "));
            else
                lines.append(QString());
        }
        m_sql = lines;
        m_word = compare.value;
        openQuery();
    }
    // Counting stops at two.
    const int rows = DataSource1.fetchUpTo(2);
    if (rows >= 2) {
        cxGrid1->goToFirstRow();
        throw library::SilentAbort();
    }
    if (rows == 1)
        B_OKClick();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick()
{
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
            if (isVisible())
                library::guarded([this] { FormShow(); })();
        },
        Qt::QueuedConnection);
}

bool TF_PesquisaGlobal5Report::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        library::guarded([&] { Word_SearchKeyDown(key->key(), key->modifiers()); })();
    }
    return QDialog::eventFilter(watched, event);
}

void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

void TF_PesquisaGlobal5Report::MontaConsulta()
{
    releaseQuery();
    Query = std::make_unique<db::Query>(dataBase());
    DataSource1.setQuery(Query.get());
    m_sql = baseStatement(parametrosPesquisa.Sql);
    m_word = QVariant();
    openQuery();
}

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
        titles->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        titles->setSectionResizeMode(QHeaderView::Interactive);
        cxGrid1->fitColumnsToSample();
        if (cxGrid1->columnWidth(Columns::FirstDataColumn) < kFirstDataColumnMinWidth)
            cxGrid1->setColumnWidth(Columns::FirstDataColumn, kFirstDataColumnMinWidth);
    }
    titles->setSectionResizeMode(Columns::SelectionColumn, QHeaderView::Fixed);
    cxGrid1->setColumnWidth(Columns::SelectionColumn, kCheckColumnWidth);
}

void TF_PesquisaGlobal5Report::openQuery()
{
    Query->setSql(m_sql);
    DataSource1.refresh(); // an empty grid while the statement runs, and after a failure
    if (Query->paramNames().contains(search::WordParam, Qt::CaseInsensitive))
        Query->setParam(search::WordParam, m_word, db::ParamType::Text);
    Query->openOnDemand(DataSource1.batchSize());
    DataSource1.refresh();
    cxGrid1->goToFirstRow();
}

void TF_PesquisaGlobal5Report::releaseQuery()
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

search::LetterCase TF_PesquisaGlobal5Report::letterCase() const
{
    if (RadioMaiuscula->isChecked())
        return search::LetterCase::Upper;
    if (RadioMinuscula->isChecked())
        return search::LetterCase::Lower;
    return search::LetterCase::AsTyped;
}
