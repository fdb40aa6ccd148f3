#pragma once

#include "framework/forms/C_Form5.h"

class QPrintDialog;
class QPrinter;

namespace framework {
class FormGrid;
}

// A consultation window: search, details, print and chart buttons, and re-sorting a
// grid by clicking a column title. What details, print and chart do is the descendant's.
class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;

    QWidget *ToolButton1 = nullptr;
    framework::ToolbarButton *B_Localiza = nullptr;
    framework::ToolbarButton *b_detalhe = nullptr;
    framework::ToolbarButton *b_imprime = nullptr;
    framework::ToolbarButton *b_grafico = nullptr;
    // The print set-up dialog, made on first use (owned by the form).
    QPrintDialog *PrintDialog1();

    // Focus leaves the current field (its exit handling runs); descendants call this
    // first and then search.
    virtual void B_LocalizaClick(QObject *Sender);

    // Re-sorts the grid's query by the clicked column, ascending, and opens it again.
    // The grid's model must be a FormQueryModel; a failure to open propagates (the
    // cursor is restored first).
    virtual void CliqueTitulo(framework::FormGrid *grid, int column);
    // Binds a grid's title clicks to CliqueTitulo.
    void bindTitleClick(framework::FormGrid *grid);

private:
    std::unique_ptr<QPrinter> m_printer;
    QPrintDialog *m_printDialog = nullptr;
};
