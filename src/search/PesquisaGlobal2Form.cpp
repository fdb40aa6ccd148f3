/*
 * Builds the shared pieces of the search forms: plain or white panels, placement of named children
 * from a table, the form font, the library's flat toolbar and radio buttons, combo-box selection
 * and the database lookup. Widgets are created through make with object names, so place and later
 * code can find them by name.
 */
#include "search/PesquisaGlobal2Form.h"

#include "library/U_Datamodule_Library.h"

#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace search::form {

namespace {

// 37 is 5 for the top margin, 3 for the bottom line and the rest for the toolbar; with no margins
// or spacing, the toolbar row gets 29 pixels.
constexpr int kToolbarPanelHeight = 37;
constexpr int kToolbarTopMargin = 5;
constexpr int kToolbarBottomLine = 3;
const QColor kCaptionColour(0, 0, 128); // navy

} // namespace

QWidget *panel(QWidget *parent, const char *name, bool white)
{
    auto *p = make<QWidget>(parent, name);
    if (white) {
        // Without auto-fill, the panel does not paint its palette's Window colour, and the white
        // would not show.
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, Qt::white);
        p->setPalette(pal);
    }
    return p;
}

void place(QWidget *container, std::span<const Placement> table)
{
    for (const Placement &p : table) {
        // findChild searches all descendants, so a table may name nested controls.
        if (auto *w = container->findChild<QWidget *>(QString::fromLatin1(p.name)))
            w->setGeometry(p.x, p.y, p.width, p.height);
    }
}

void setFormFont(QWidget *form)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // A pixel size fixes the height in screen pixels, whatever the display's DPI.
    font.setPixelSize(11);
    form->setFont(font);
}

void styleFlatButton(QToolButton *button, const ButtonDef &def)
{
    button->setText(QString::fromUtf8(def.caption));
    button->setToolTip(QString::fromUtf8(def.hint));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont caption = button->font();
    caption.setBold(true);
    button->setFont(caption);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, kCaptionColour);
    button->setPalette(pal);
    button->setEnabled(def.enabled);
}

QWidget *addToolbar(QWidget *form, const char *toolbarName, std::span<const ButtonDef> buttons)
{
    QWidget *toolPanel = panel(form, "Panel_ToolBar", true);
    toolPanel->setFixedHeight(kToolbarPanelHeight);
    auto *column = new QVBoxLayout(toolPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget *margin = panel(toolPanel, "Panel_TopToolBar", true);
    margin->setFixedHeight(kToolbarTopMargin);
    column->addWidget(margin);
    QWidget *toolBar = panel(toolPanel, toolbarName, true);
    column->addWidget(toolBar, 1);
    auto *bottomLine = make<QFrame>(toolPanel, "Bevel_Panel");
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);
    bottomLine->setFixedHeight(kToolbarBottomLine);
    column->addWidget(bottomLine);
    // Buttons sit in the toolbar without a layout; their geometry is left to the caller, for
    // example through place by name.
    for (const ButtonDef &def : buttons)
        styleFlatButton(make<QToolButton>(toolBar, def.name), def);
    return toolBar;
}

void addRadios(QWidget *parent, std::span<const RadioDef> radios, const QFont *font)
{
    for (const RadioDef &def : radios) {
        auto *radio = make<QRadioButton>(parent, def.name);
        radio->setText(QString::fromUtf8(def.caption));
        radio->setToolTip(QString::fromUtf8(def.hint));
        if (font)
            radio->setFont(*font);
        // Radios sharing a parent are auto-exclusive, so when several are declared checked, the
        // last one wins.
        radio->setChecked(def.checked);
    }
}

// With 3 entries, an index of 3 or -2 clears the selection (-1) instead of keeping the old entry.
void selectEntry(QComboBox *box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); }

db::Database &dataBase()
{
    // No database exists without the library's data module, so the call throws instead of
    // returning.
    if (!DataModule_Library)
        throw std::runtime_error("Data_Base is not available (the library is not loaded)");
    return DataModule_Library->Database1;
}

} // namespace search::form
