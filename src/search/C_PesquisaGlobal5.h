#pragma once

#include "search/QueryTableModel.h"
#include "search/SearchCore.h"
#include "search/SearchSql.h"

#include <QDialog>
#include <QVariant>

#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace db {
class Database;
class Query;
}

namespace search {
class ContextMenuKeys;
class SearchGrid;
}

// Search mode of the search dialogs.
enum pgStyle : quint8 { pgSingle = 0, pgWordSearch = 1 };

// The library's lookup window over a caller's SELECT statement: word search on a
// chosen column, ordering by a title click, the value of one column of the picked row.
// One process-wide instance, F_PesquisaGlobal5; modal; its query exists only inside
// Open, on the alias "Data_Base".
class TF_PesquisaGlobal5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Positions are 1-based: ResultField over all result columns, DefaultField over the
    // column box before a ROWID entry leaves it. Returns the ResultField value of the
    // row current at confirmation as the database delivered it; null on cancel. A
    // database error of the first opening propagates before the window shows.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);

    // The comparison after the column expression in the search condition, for an
    // operator text and a word (the word travels as the bound value).
    search::Comparison Predicado(const QString &operador, const QString &valor) const;

    // The SQL text as lines: kept from one search or sort to the next, rebuilt by Open.
    QStringList sqlText() const { return m_core.lines(); }

    QToolButton *B_OK, *B_Cancela, *B_Localiza;
    QWidget *Panel1;
    QComboBox *ComboBox1, *ComboBox2;
    QLineEdit *Word_Search;
    QRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    search::SearchGrid *DBGrid1;
    search::QueryTableModel DataSource1;
    std::unique_ptr<db::Query> Query;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *Pesquisar1, *OK1, *Cancela1, *Localizar1;
    int Tag = 0; // 1 in word-search mode

    // Event handlers; a descendant overriding one calls this one where its effect is wanted.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void B_LocalizaClick();
    virtual void DBGrid1DblClick();
    virtual void DBGrid1TitleClick(int column);
    virtual void OK1Click();
    virtual void Cancela1Click();
    virtual void Pesquisar1Click();
    virtual void Localizar1Click();
    virtual void Word_SearchKeyDown(int key, Qt::KeyboardModifiers shift);
    virtual void Word_SearchChange();
    virtual void QueryAfterOpen();
    virtual void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void bindHandlers();

    search::SearchCore m_core{*this, Query, DataSource1};
    search::ContextMenuKeys *m_menuKeys;
};

// The process-wide instance; created and freed by the plug-in's lifecycle.
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
