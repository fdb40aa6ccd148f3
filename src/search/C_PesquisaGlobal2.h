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
class Query;
}

namespace search {
class ContextMenuKeys;
class SearchGrid;
}

// The second-generation lookup window: word search on a chosen column and ordering by a
// title click over a caller's SELECT statement, without an initial ordering, without
// hiding a row-address column and without picking a single found row by itself.
// One process-wide instance, F_PesquisaGlobal2; modal; its query exists only inside
// Open, on the alias "Data_Base".
class TF_PesquisaGlobal2 : public QDialog
{
    Q_OBJECT
public:
    // Search mode of this dialog.
    enum pgStyle : quint8 { pgSingle = 0, pgWordSearch = 1 };

    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // Positions are 1-based over all result columns; DefaultOperator 1 is "Contendo".
    // Returns the ResultField value of the row current at confirmation as the database
    // delivered it; null on cancel. A database error of the first opening propagates
    // before the window shows.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    // The comparison after the column expression, for an operator text and a word.
    search::Comparison Predicado(const QString &operador, const QString &valor) const;

    // The SQL text as lines: kept from one search or sort to the next, rebuilt by Open.
    QStringList sqlText() const { return m_core.lines(); }

    QToolButton *B_OK, *B_Cancela, *B_Pesquisa;
    QWidget *Panel1;
    QComboBox *ComboBox1, *ComboBox2;
    QLineEdit *Word_Search;
    QRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    search::SearchGrid *DBGrid1;
    search::QueryTableModel DataSource1;
    std::unique_ptr<db::Query> Query;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *Pesquisar1, *OK1, *Cancela1, *Localizar1;

    // Event handlers.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void B_PesquisaClick();
    virtual void DBGrid1DblClick();
    virtual void DBGrid1TitleClick(int column);
    virtual void DBGrid1KeyDown(int key, Qt::KeyboardModifiers shift);
    virtual void OK1Click();
    virtual void Cancela1Click();
    virtual void Pesquisar1Click();
    virtual void Localizar1Click();
    virtual void Word_SearchKeyDown(int key, Qt::KeyboardModifiers shift);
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
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
