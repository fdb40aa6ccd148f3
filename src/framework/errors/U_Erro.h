#pragma once

#include "framework/kit/FormBase.h"

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

// The error window and the application's exception handler.
//
// Translate replaces an exception's raw text by the database's message for the user and
// shows it in this borderless window; the raw text stays available through the
// memo's context menu ("Copiar informações técnicas"). Errors of the on-line accounting
// posting (text containing "CTB_ONLINE") instead have the database record the posting's
// inconsistencies, list them in their own window and clear them; no message is shown.
//
// One process-wide instance, F_Erro, lives from load to LibExit.
class TF_Erro : public framework::FormBase
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);
    ~TF_Erro() override;

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    framework::ToolbarButton *SpeedButton1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copiarinformaestcnicas1 = nullptr;
    QAction *Fechar1 = nullptr;

    // The handler for one exception; Sender is ignored. Nothing escapes: when the
    // database cannot translate the message (the connection is gone, say) the raw
    // message is shown, and a failure of the accounting branch is shown as a message.
    void Translate(QObject *Sender, std::exception_ptr E) noexcept;

    // What the application's handler is set to (library::setExceptionHandler): routes to
    // F_Erro, or to a window of its own when F_Erro is gone.
    static void TranslateException(std::exception_ptr E) noexcept;

    virtual void SpeedButton1Click(QObject *Sender);
    virtual void Copiarinformaestcnicas1Click(QObject *Sender);

    // The raw message of the last exception shown (secrets masked).
    QString technicalMessage() const { return sMensagemTecnica; }

private:
    void ShowMessage(const QString &raw);
    void ProcessarContabilizacao();
    QString TranslatedMessage(const QString &raw) const;

    QString sMensagemTecnica;
};

// The process-wide error window (created at load, freed by LibExit).
extern TF_Erro *F_Erro;
