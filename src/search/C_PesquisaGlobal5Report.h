#pragma once

#include "search/C_PesquisaGlobal5.h"
#include "search/MultiSelectTableModel.h"
#include "search/QueryTableModel.h"
#include "search/SearchCore.h"
#include "search/SearchSql.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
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

// What a caller fills before each Open of the multi-selection dialog; reset to these
// defaults after every Open (confirmed, cancelled or failed).
struct TParametrosPesquisa
{
    QString Sql;                       // the SELECT statement to show
    QVariant ResultField = 1;          // the column returned: 1 is the first data column
    QVariant DefaultField = 2;         // 1-based entry preselected in the column box
    QVariant DefaultOperator = 3;      // 1-based entry of the operator box ("Contendo")
    QString nomeCampoAtivo;            // upper-case name of the active-flag column
    pgStyle Style = pgWordSearch;      // carried; the dialog always searches by word
    bool utilizaMultiplasSelecao = false;
};

// The lookup window for report filters: the word search of the dispatcher's dialog,
// an "Ativos"/"Inativos" filter on an active-flag column with inactive rows in red,
// and, in multi-selection mode, a check box per row whose marks stay in the dialog
// (never sent to the database). One process-wide instance, F_PesquisaGlobal5Report;
// modal; its query exists only inside Open, on the alias "Data_Base".
//
// Statement shape: in multi-selection mode the first column is "SEL" (0 or 1); the
// active-flag column, when there is one, is the last. Up to nine data columns.
class TF_PesquisaGlobal5Report : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    // Runs parametrosPesquisa. On OK: the text of the returned column of the current
    // row (single mode), of the only row, or of every ticked row in the rows' order; a
    // null value reads as an empty text. No list on cancel or when the statement fails
    // (no message); a failure while the list is filled gives the entries before it.
    std::optional<QStringList> Open();

    search::Comparison Predicado(const QString &operador, const QString &valor) const;

    // The SQL text as lines, as the last search left it.
    QStringList sqlText() const { return m_core.lines(); }

    QToolButton *B_OK, *B_Cancela, *B_Localiza;
    QWidget *Panel1, *Panel3, *Panel4, *Panel5, *pnlAtivo, *pnlMultiplasSelecao;
    QComboBox *ComboBox1, *ComboBox2;
    QLineEdit *Word_Search;
    QRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    QCheckBox *chkAtivos, *chkInativos;
    QToolButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    search::SearchGrid *cxGrid1;
    search::QueryTableModel DataSource1;
    search::MultiSelectTableModel cxGrid1DBTableView1{DataSource1}; // the grid's columns and marks
    std::unique_ptr<db::Query> Query;
    QMenu *PopupMenu1, *PopupMenu2;
    QAction *Pesquisar1, *OK1, *Cancela1, *Localizar1;
    int Tag = 0;

    // Event handlers.
    virtual void FormCreate();
    virtual void FormCloseQuery(bool &CanClose);
    virtual void FormShow();
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void B_LocalizaClick();
    virtual void chkAtivosClick();
    virtual void chkInativosClick();
    virtual void OK1Click();
    virtual void Cancela1Click();
    virtual void Pesquisar1Click();
    virtual void Localizar1Click();
    virtual void Word_SearchKeyDown(int key, Qt::KeyboardModifiers shift);
    virtual void Word_SearchChange();
    virtual void cxGrid1DBTableView1DblClick();
    virtual void b_SelecionarTodosClick();
    virtual void b_DesmarcarTodosClick();
    virtual void b_InverterSelecaoClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void bindHandlers();
    void LimpaParametros();
    void MontaConsulta();
    void prepare(); // Open up to the window's showing
    void setColumnWidths();
    void changeEveryRow(void (*change)(search::MultiSelectTableModel &));
    bool multiSelection() const { return m_multiSelection; }

    QString m_flagField;      // the active-flag column as the result names it
    bool m_multiSelection = false;
    bool m_autoWidth = true;
    search::SearchCore m_core{*this, Query, DataSource1};
    search::ContextMenuKeys *m_menuKeys;
};

// The process-wide instance; created and freed by the plug-in's lifecycle.
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
