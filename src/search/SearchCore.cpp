/*
 * Carries the behaviour every search dialog shares: the lifetime of the query in the dialog's own
 * slot, the rebuilding and reopening of its statement for word searches and title sorts, and the
 * value the dialog returns. start() creates the query and attaches it to the model. Each reopen
 * path closes the query, refreshes the model, opens with the model's batch size, refreshes again,
 * then fits columns, runs the after-open hook and moves to the first row. release() and
 * OpenScope's destructor close the query and swallow any error from close(). Free helpers build
 * the frame, grid and status line of a dialog.
 */
#include "search/SearchCore.h"

#include "db/Query.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/ToolbarFrame.h"
#include "framework/kit/WaitCursor.h"
#include "library/ExceptionRouting.h"
#include "library/SilentAbort.h"
#include "library/U_Datamodule_Library.h"
#include "search/QueryTableModel.h"
#include "search/SearchGrid.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace search {

namespace {

// Hands the key presses of one control to a handler, after the menus' shortcuts.
class KeyDownFilter : public QObject
{
public:
    KeyDownFilter(QObject *watched, std::function<void(int, Qt::KeyboardModifiers)> handler)
        : QObject(watched), m_handler(std::move(handler))
    {
        // Parented to watched, so the filter is deleted with the control it watches.
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The handler runs through library::guarded. Returning false still passes the key on
            // to the control.
            library::guarded([&] { m_handler(key->key(), key->modifiers()); })();
        }
        return false;
    }

private:
    std::function<void(int, Qt::KeyboardModifiers)> m_handler;
};

} // namespace

SearchCore::SearchCore(QDialog &dialog, std::unique_ptr<db::Query> &query, QueryTableModel &model)
    : m_dialog(dialog), m_query(query), m_model(model)
{
}

SearchCore::~SearchCore() { release(); }

void SearchCore::onKeyDown(QObject *watched, std::function<void(int, Qt::KeyboardModifiers)> handler)
{
    // Filters installed later run first: installed before the menus' filter, this one
    // sees only the keys no shortcut took.
    new KeyDownFilter(watched, std::move(handler));
}

SearchCore::OpenScope SearchCore::beginOpen(QueryAtEnd atEnd)
{
    // A dialog that is already showing is refused before any scope exists, so no scope destructor
    // closes the query it reads.
    if (m_dialog.isVisible())
        throw std::logic_error("The search dialog is already open");
    return OpenScope(this, atEnd == KeepQuery);
}

SearchCore::OpenScope::~OpenScope()
{
    // A moved-from scope has no core and does nothing.
    if (!m_core)
        return;
    if (!m_keep) {
        m_core->release();
        return;
    }
    // With the query kept, only the model is detached and the query closed. Errors from close()
    // are swallowed because this runs in a destructor.
    m_core->m_model.setQuery(nullptr);
    try {
        if (m_core->m_query)
            m_core->m_query->close();
    } catch (...) {
    }
}

void SearchCore::start(QStringList lines)
{
    // The database is looked up before release(), so a missing library throws while the earlier
    // query is still in place.
    db::Database &database = dataBase();
    release();
    m_lines = std::move(lines);
    // A new statement starts with no word value, so reopen() binds a null Text value until
    // withWordCondition() sets one.
    m_value = QVariant();
    m_valueType = db::ParamType::Text;
    showStatus({});
    m_query = std::make_unique<db::Query>(database);
    m_model.setQuery(m_query.get());
    reopen();
}

void SearchCore::reopen(QStringList lines)
{
    m_lines = std::move(lines);
    reopen();
}

void SearchCore::reopen()
{
    if (!m_query)
        throw std::logic_error("The search dialog has no open statement");
    m_query->setSql(m_lines);
    // The value is bound only when the statement names the parameter, matched case-insensitively.
    if (m_query->paramNames().contains(WordParam, Qt::CaseInsensitive))
        m_query->setParam(WordParam, m_value, m_valueType);
    reopen(*m_query);
}

void SearchCore::reopen(db::Query &query)
{
    query.close();
    m_model.refresh(); // an empty grid while the statement runs, and after a failure
    // Opens to fetch one model batch at a time. If this throws, the grid stays empty, as the first
    // refresh left it.
    query.openOnDemand(m_model.batchSize());
    // The second refresh takes the new columns and the rows already fetched.
    m_model.refresh();
    if (m_fitColumns)
        m_grid->fitColumnsToSample();
    if (m_afterOpen)
        m_afterOpen();
    // setGrid() must have run before any opening, because m_grid is used here without a check.
    m_grid->goToFirstRow();
}

void SearchCore::release() noexcept
{
    // The model is detached first, so it drops its pointer before the query is destroyed.
    m_model.setQuery(nullptr);
    // Closing commits the block opened for the cursor; a connection lost meanwhile has
    // nothing left to end.
    if (m_query) {
        try {
            m_query->close();
        } catch (...) {
        }
    }
    // Resets the dialog's own slot, which m_query refers to.
    m_query.reset();
}

QStringList SearchCore::withWordCondition(QStringList lines)
{
    const LetterCase how = letterCase();
    // fillFieldBox() stored each column's db::FieldType as int item data, and it is read back
    // here.
    const auto type = static_cast<db::FieldType>(m_word.field->currentData().toInt());
    const Comparison compare = columnComparison(m_word.op->currentText(), m_word.word->text(), type, how);
    // The value and its type are kept, so later reopen() calls on the same statement bind them
    // again.
    m_value = compare.value;
    m_valueType = compare.type;
    // An empty refusal hides the status line.
    showStatus(compare.refusal);
    // A refused word yields a condition that matches nothing, so the search shows an empty grid
    // rather than raising a database error.
    return withCondition(std::move(lines), conditionLine(m_word.field->currentText(), type, how, compare));
}

void SearchCore::showStatus(const QString &text)
{
    if (!m_statusLine)
        return;
    m_statusLine->setText(text);
    m_statusLine->setVisible(!text.isEmpty());
}

void SearchCore::searchWord()
{
    if (!m_query)
        throw std::logic_error("The search dialog has no open statement");
    framework::WaitCursor wait;
    reopen(withWordCondition(m_lines));
}

void SearchCore::sortBy(int column)
{
    if (!m_query)
        throw std::logic_error("The search dialog has no open statement");
    const QString field = m_model.fieldName(column);
    if (field.isEmpty())
        return;
    framework::WaitCursor wait;
    reopen(withOrdering(m_lines, field));
}

void SearchCore::confirmSingleRow(const std::function<void()> &confirm)
{
    // Counting stops at two.
    const int rows = m_model.fetchUpTo(2);
    // With zero rows nothing happens and the dialog stays open.
    if (rows >= 2) {
        m_grid->goToFirstRow();
        throw library::SilentAbort();
    }
    if (rows == 1)
        confirm();
}

void SearchCore::fillFieldBox()
{
    m_word.field->clear();
    for (int c = 0; c < m_model.columnCount(); ++c)
        m_word.field->addItem(m_model.fieldName(c), int(m_model.fieldType(c)));
}

LetterCase SearchCore::letterCase() const
{
    if (m_word.upper->isChecked())
        return LetterCase::Upper;
    if (m_word.lower->isChecked())
        return LetterCase::Lower;
    return LetterCase::AsTyped;
}

QVariant SearchCore::runModal(int column)
{
    QVariant result;
    // Reads from the query itself at the grid's current row. currentRow() gives 0 when rows exist
    // but none was made current.
    if (m_dialog.exec() == QDialog::Accepted && m_query && m_query->isActive())
        result = m_query->valueAt(m_grid->currentRow(), column);
    return result;
}

DialogFrame buildFrame(QDialog &dialog, const char *toolbarName, std::span<const framework::Placement> toolbar,
                       int panelHeight)
{
    dialog.setWindowTitle(QStringLiteral("Pesquisa "));
    dialog.setFont(framework::style::formFont());
    DialogFrame frame;
    frame.column = new QVBoxLayout(&dialog);
    frame.column->setContentsMargins(0, 0, 0, 0);
    frame.column->setSpacing(0);
    // The toolbar panel is added to the column first, so it sits above Panel1 and the grid.
    frame.toolBar = framework::addToolbarPanel(frame.column, &dialog, toolbarName);
    framework::place(frame.toolBar, toolbar);
    frame.panel = framework::make<QWidget>(&dialog, "Panel1");
    frame.panel->setFixedHeight(panelHeight);
    frame.column->addWidget(frame.panel);
    return frame;
}

SearchGrid *addGrid(const DialogFrame &frame, const char *name, QAbstractItemModel *model)
{
    // Stretch 1 gives the grid the height left after the toolbar, the fixed-height panel and the
    // status line.
    auto *grid = framework::make<SearchGrid>(frame.column->parentWidget(), name);
    grid->setModel(model);
    frame.column->addWidget(grid, 1);
    return grid;
}

QLabel *addStatusLine(const DialogFrame &frame)
{
    auto *line = framework::make<QLabel>(frame.column->parentWidget(), "StatusLine");
    line->setContentsMargins(4, 2, 4, 2);
    line->setWordWrap(true);
    // Stays hidden until showStatus() gives it text.
    line->hide();
    frame.column->addWidget(line);
    return line;
}

// Any index outside the list, negative ones included, clears the selection with -1.
void selectEntry(QComboBox *box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); }

db::Database &dataBase()
{
    if (!DataModule_Library)
        throw std::runtime_error("Data_Base is not available (the library is not loaded)");
    return DataModule_Library->Database1;
}

} // namespace search
