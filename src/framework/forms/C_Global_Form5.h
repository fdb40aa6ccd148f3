#pragma once

#include "framework/kit/FormBase.h"

namespace framework {
class FormToolbar;
}

// The toolbar frame every ordinary window of the library shares: the white top panel
// with its top margin, the toolbar and the line under it. No handlers of its own.
class TF_Global_Form5 : public framework::FormBase
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
    ~TF_Global_Form5() override;

    // Components, owned by the form.
    QWidget *Panel_ToolBar = nullptr;
    QWidget *Panel_TopToolBar = nullptr;
    framework::FormToolbar *ToolBar1 = nullptr;
    QWidget *Panel_Separator_1 = nullptr;
    QWidget *Bevel_Panel = nullptr;
};
