#pragma once

#include "search/QueryTableModel.h"
#include "search/SearchCore.h"

#include <QDialog>
#include <QVariant>
#include <QVariantList>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace db {
class Query;
}

namespace search {
class ContextMenuKeys;
class SearchGrid;
}

// The first-generation lookup window. The caller writes the statement into Query
// itself, with a parameter :WordSearch when WordSearch is on; the dialog binds the
// typed word to it, as a text value, by one of three match modes. A title click
// re-sorts the whole statement, toggling ascending and descending.
// One process-wide instance, F_PesquisaGlobal; modal.
class TF_PesquisaGlobal : public QDialog
{
    Q_OBJECT
public:
    // The name of the parameter the dialog sets.
    static constexpr QLatin1StringView WordSearchParam{"WordSearch"};

    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal() override;

    int ResultField = 1;     // 1-based position of the column Open returns
    bool WordSearch = false; // the search panel is shown and :WordSearch set

    // The dialog's query on the alias "Data_Base", created at first use and owned by the
    // dialog. Its statement stays (re-sorted by title clicks) until the caller writes
    // another; it is open only while the window shows.
    db::Query &Query();

    // Shows the window modally; returns the ResultField value of the row current at
    // confirmation, null on cancel.
    QVariant Open();
    // A column (1-based) of the last confirmed row; kept when an Open is cancelled.
    // Null outside the row.
    QVariant GetResults(int index) const;

    // The title sort: the statement re-sorted by the clicked column of grid; on a
    // failing re-sort says "Erro no filtro!", restores the statement and ends the user
    // action silently.
    void OrdenaPorColuna(search::SearchGrid *grid, int column);

    QToolButton *B_OK, *B_Cancela, *B_Pesquisa;
    QWidget *Panel1;
    QLabel *Label1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QLineEdit *Word_Search;
    search::SearchGrid *DBGrid1;
    search::QueryTableModel DataSource1;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *Pesquisar1, *OK1, *Cancela1, *Pesquisar2;

    // Event handlers.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void B_PesquisaClick();
    virtual void DBGrid1DblClick();
    virtual void DBGrid1TitleClick(int column);
    virtual void OK1Click();
    virtual void Cancela1Click();
    virtual void Pesquisar1Click();
    virtual void Pesquisar2Click();
    virtual void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLayout();
    void bindHandlers();
    void setWordParameter();

    QVariantList Results;
    std::unique_ptr<db::Query> m_query;
    search::SearchCore m_core{*this, m_query, DataSource1};
    search::ContextMenuKeys *m_menuKeys;
};

// The process-wide instance; created and freed by the plug-in's lifecycle.
extern TF_PesquisaGlobal *F_PesquisaGlobal;
