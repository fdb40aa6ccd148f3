/*
 * Builds the toolbar frame shared by the library's ordinary windows. It applies the form spec and
 * a white form font, takes the four frame widgets from buildToolbarFrame and stores them in public
 * members, and then adds a margin item. Descendants add their own toolbar items after this margin.
 */
#include "framework/forms/C_Global_Form5.h"

#include "framework/kit/FormStyle.h"
#include "framework/kit/FormToolbar.h"
#include "framework/kit/ToolbarFrame.h"

namespace {

const framework::FormSpec kForm = {"F_Global_Form5", "<Inserir um Título>", 398, 210,
                                   framework::FormBorder::Single,
                                   framework::SystemMenu | framework::Minimize | framework::Maximize};

const framework::ToolItemSpec kTools[] = {
    {"Panel_Separator_1", framework::ToolItemKind::Margin, 0, 1},
};

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : FormBase(parent)
{
    // Single border with system menu, minimize and maximize; descendants apply their own spec
    // after this one.
    applySpec(kForm);
    framework::style::applyFormFont(this, Qt::white);
    const framework::ToolbarFrame frame = framework::buildToolbarFrame(this);
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    // A margin at x 0, width 1, so the first descendant item starts at x 1.
    for (const auto &item : kTools)
        ToolBar1->add(item);
    Panel_Separator_1 = ToolBar1->findChild<QWidget *>(QStringLiteral("Panel_Separator_1"));
}

TF_Global_Form5::~TF_Global_Form5() = default;
