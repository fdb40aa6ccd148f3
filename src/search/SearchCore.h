#pragma once

#include "framework/kit/MenuTable.h"
#include "framework/kit/Placement.h"
#include "search/SearchSql.h"

#include <QStringList>
#include <QVariant>
#include <qnamespace.h>

#include <functional>
#include <memory>
#include <utility>

class QAbstractItemModel;
class QComboBox;
class QDialog;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QRadioButton;

namespace db {
class Database;
class Query;
}

namespace search {

class QueryTableModel;
class SearchGrid;

// The word-search controls of a dialog's search panel.
struct WordControls
{
    QComboBox *field = nullptr;    // the column searched, its field type as item data
    QComboBox *op = nullptr;       // the operator, one of operators()
    QLineEdit *word = nullptr;
    QRadioButton *upper = nullptr; // letter case; neither checked: as typed
    QRadioButton *lower = nullptr;
};

// What every search dialog does the same way, owned by each dialog: the query of one
// Open on the alias "Data_Base" and its release however Open is left (which ends the
// cursor's transaction block), the statement kept as lines from one search or title
// sort to the next, the word condition, the count that confirms a single found row and
// the value the dialog returns. The dialog keeps its controls, its handlers and what
// makes it differ; it hands the core its query slot, grid model and grid.
class SearchCore
{
public:
    SearchCore(QDialog &dialog, std::unique_ptr<db::Query> &query, QueryTableModel &model);
    ~SearchCore();
    SearchCore(const SearchCore &) = delete;
    SearchCore &operator=(const SearchCore &) = delete;

    void setGrid(SearchGrid *grid) { m_grid = grid; }
    void setWordControls(const WordControls &controls) { m_word = controls; }
    // Where a search says why it found nothing without asking the database.
    void setStatusLine(QLabel *line) { m_statusLine = line; }
    // Column widths fitted to the first rows after each opening (the default), or left
    // to the dialog.
    void setFitColumns(bool fit) { m_fitColumns = fit; }
    // Runs after each opening, the grid filled.
    void setAfterOpen(std::function<void()> afterOpen) { m_afterOpen = std::move(afterOpen); }
    // Runs the handler on every key pressed in watched that no menu shortcut took.
    void onKeyDown(QObject *watched, std::function<void(int key, Qt::KeyboardModifiers)> handler);

    // Until the returned scope ends: the dialog is not showing already (else
    // std::logic_error), and at its end the query is closed and, unless keepQuery, freed.
    class OpenScope
    {
    public:
        OpenScope(OpenScope &&other) noexcept : m_core(std::exchange(other.m_core, nullptr)), m_keep(other.m_keep) {}
        ~OpenScope();

    private:
        friend class SearchCore;
        OpenScope(SearchCore *core, bool keepQuery) : m_core(core), m_keep(keepQuery) {}
        SearchCore *m_core;
        bool m_keep;
    };
    enum QueryAtEnd { FreeQuery, KeepQuery };
    [[nodiscard]] OpenScope beginOpen(QueryAtEnd atEnd = FreeQuery);

    // A new query over lines (the earlier one freed first), opened.
    void start(QStringList lines);
    // The statement as the dialog keeps it.
    const QStringList &lines() const { return m_lines; }
    // Opens lines instead; the value bound to a word condition stays.
    void reopen(QStringList lines);
    // Opens the query again; the grid follows, also when opening fails.
    void reopen();
    // Opens query, a statement the caller wrote, again: the grid follows.
    void reopen(db::Query &query);
    // Closes and frees the query, the grid detached first; never throws.
    void release() noexcept;

    // The comparison and letter case the controls describe, on lines: the condition
    // after the WHERE marker replaces any earlier one. Its value is bound from then on;
    // a word the column cannot compare is explained on the status line.
    QStringList withWordCondition(QStringList lines);
    // The controls' search on the kept statement, under the hourglass.
    void searchWord();
    // The title sort: the kept statement ordered by the column's field, under the hourglass.
    void sortBy(int column);
    // After a search: two or more rows found go back to the first row and end the user's
    // action silently (library::SilentAbort); exactly one runs confirm.
    void confirmSingleRow(const std::function<void()> &confirm);

    // The column box filled with the result's field names, their types as item data.
    void fillFieldBox();
    LetterCase letterCase() const;

    // Shows the dialog modally; on OK, the value of column (0-based) in the row current
    // at confirmation as the database delivered it; null on cancel.
    QVariant runModal(int column);

private:
    QDialog &m_dialog;
    std::unique_ptr<db::Query> &m_query;
    QueryTableModel &m_model;
    SearchGrid *m_grid = nullptr;
    WordControls m_word;
    bool m_fitColumns = true;
    std::function<void()> m_afterOpen;
    QStringList m_lines;
    QLabel *m_statusLine = nullptr;
    QVariant m_value; // the value bound to the word condition in m_lines
    db::ParamType m_valueType = db::ParamType::Text;

    void showStatus(const QString &text);
};

// The frame every search dialog has: the title "Pesquisa ", the form font, and a column
// of the toolbar (its controls placed from toolbar), the search panel Panel1 and the grid.
struct DialogFrame
{
    QVBoxLayout *column;
    QWidget *toolBar;
    QWidget *panel; // Panel1, panelHeight pixels high
};
DialogFrame buildFrame(QDialog &dialog, const char *toolbarName, std::span<const framework::Placement> toolbar,
                       int panelHeight);
// The grid named name over model, taking the rest of the frame's column.
SearchGrid *addGrid(const DialogFrame &frame, const char *name, QAbstractItemModel *model);
// The status line "StatusLine" under the grid, shown only while it has something to say.
QLabel *addStatusLine(const DialogFrame &frame);

// The two context menus of a search dialog, from its tables: PopupMenu1 with
// Pesquisar1, OK1 and Cancela1, and PopupMenu2 of the search panel.
template <typename Form>
void buildMenus(Form &form, std::span<const framework::MenuItem<Form>> menu1,
                std::span<const framework::MenuItem<Form>> menu2)
{
    form.PopupMenu1 = framework::buildMenu<Form>(&form, "PopupMenu1", menu1);
    form.PopupMenu2 = framework::buildMenu<Form>(&form, "PopupMenu2", menu2);
    form.Pesquisar1 = framework::control<QAction>(form.PopupMenu1, "Pesquisar1");
    form.OK1 = framework::control<QAction>(form.PopupMenu1, "OK1");
    form.Cancela1 = framework::control<QAction>(form.PopupMenu1, "Cancela1");
}

// Selects entry index, or nothing when index is outside the list.
void selectEntry(QComboBox *box, int index);

// The database behind the alias "Data_Base"; throws when the library is not loaded.
db::Database &dataBase();

} // namespace search
