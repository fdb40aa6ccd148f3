#pragma once

#include "framework/forms/C_Global_Form5.h"

#include <QString>

class QAction;
class QMenu;

namespace framework {
class ToolbarButton;
}

// Written by single-window forms, read by nobody inside the library: the component name
// of the form shown last (emptied when it is destroyed), and whether any was created.
extern QString &NomeFormAtivo;
extern bool FormularioCriado;

// A single window: the exit button, Esc through the exit button's click, and the Enter
// rule (Enter moves to the next control; in a data grid to the next column; in a memo
// it stays a line break).
//
// Handlers are virtual: a descendant overrides one and, where the base's behaviour is
// wanted, calls the base's first (TF_Single_Form5::FormShow(Sender); ...).
class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);
    ~TF_Single_Form5() override;

    framework::ToolbarButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QAction *Sair1 = nullptr;

    virtual void B_SairClick(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    virtual void FormCreate(QObject *Sender);
    virtual void FormShow(QObject *Sender);
    virtual void FormDestroy(QObject *Sender);
    virtual void FormKeyPress(QObject *Sender, QChar &Key);
};
