#pragma once

#include "framework/forms/C_Consult_Form5.h"

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QToolButton;
class TF_Print_Form5;

namespace db {
class Query;
}
namespace reportengine {
class Report;
}

// The export window: the user picks the format (Excel or PDF) and the file, and
// "&Salvar" exports through a hidden report parameter form the window owns. The window
// stays open after an export.
class TF_RelatorioExportar : public TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget *parent = nullptr);
    ~TF_RelatorioExportar() override;

    // Set before the window is shown; not owned.
    db::Query *Q_Registro = nullptr;
    reportengine::Report *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0; // kept for the caller; the window exports every field

    // Components, owned by the form.
    QLabel *Label1 = nullptr;
    QComboBox *cxComboFormaExportar = nullptr;
    QLabel *Label11 = nullptr;
    QLineEdit *caminho = nullptr;
    QToolButton *b_arquivo = nullptr;
    QFileDialog *SaveDialog1 = nullptr;

    // The hidden form the exports run on; lives from FormCreate to FormDestroy.
    TF_Print_Form5 *printForm() const { return m_printForm; }

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    virtual void b_arquivoClick(QObject *Sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TF_Print_Form5 *m_printForm = nullptr;
};
