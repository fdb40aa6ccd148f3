/*
 * Defines the two globals that single-window forms write, then builds the single window on the
 * global toolbar frame. It adds the exit button, an Esc shortcut through a popup-menu action, and
 * form event hooks that call virtual handlers. FormShow stores the shown form's object name in
 * NomeFormAtivo. FormDestroy empties it, or the destructor does when FormDestroy did not run.
 * FormCreate sets FormularioCriado, which nothing here resets.
 */
#include "framework/forms/C_Form5.h"

#include "framework/kit/FormKeys.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/FormToolbar.h"
#include "framework/kit/ToolbarButton.h"
#include "library/ExceptionRouting.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {
// Constant-initialised and never destroyed: windows may be freed while the library
// unloads, after the destructors of its namespace-scope objects have run.
union UnloadSafeString
{
    // The constexpr constructor lets the constinit variable be set up with no dynamic
    // initialisation. A union member's destructor is never called implicitly, so the empty
    // destructor leaves value alive.
    constexpr UnloadSafeString() : value() {}
    ~UnloadSafeString() {}
    QString value;
};
constinit UnloadSafeString g_nomeFormAtivo;
} // namespace

// Code that uses the name treats it as an ordinary QString.
QString &NomeFormAtivo = g_nomeFormAtivo.value;
bool FormularioCriado = false;

namespace {

using framework::Glyph;
using framework::ToolItemKind;

// Applied after the global base's spec: the border becomes Sizeable instead of Single, and
// Maximize is dropped.
const framework::FormSpec kForm = {"F_Single_Form5", "<Inserir um Título>", 398, 210,
                                   framework::FormBorder::Sizeable,
                                   framework::SystemMenu | framework::Minimize};

// Starts at x 1, just after the base's margin item at x 0, width 1.
const framework::ToolItemSpec kTools[] = {
    {"B_Sair", ToolItemKind::Button, 1, 65, "&Sair", "Fechar a tela", Glyph::Exit},
};

struct ClickBinding
{
    const char *component;
    void (TF_Single_Form5::*handler)(QObject *);
};

const ClickBinding kClicks[] = {
    {"B_Sair", &TF_Single_Form5::B_SairClick},
};

} // namespace

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    applySpec(kForm);
    // Applies the form font again, with black where the global base used white.
    framework::style::applyFormFont(this, Qt::black);
    for (const auto &item : kTools)
        ToolBar1->add(item);
    B_Sair = ToolBar1->findChild<framework::ToolbarButton *>(QStringLiteral("B_Sair"));
    for (const auto &binding : kClicks) {
        auto *button = ToolBar1->findChild<framework::ToolbarButton *>(QString::fromUtf8(binding.component));
        // Dispatch goes through the pointer to member, so an override of B_SairClick is the one
        // bound.
        button->setOnClick([this, h = binding.handler](QObject *sender) { (this->*h)(sender); });
    }

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // A window-wide context makes Esc work from any control of the form.
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1); // the shortcut works with the menu closed
    // Sair1Click clicks B_Sair, so an override of B_SairClick also handles Esc and the menu's Sair
    // item.
    connect(Sair1, &QAction::triggered, this, library::guarded([this] { Sair1Click(Sair1); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click anywhere on the form opens the menu at the cursor, with the position converted
    // to screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu3->popup(mapToGlobal(pos)); });

    // The form sees key presses before its controls, which is how FormKeyPress applies the Enter
    // rule.
    setKeyPreview(true);
    // Each hook calls a virtual handler, so a descendant's override is what runs.
    OnCreate = [this](QObject *sender) { FormCreate(sender); };
    OnShow = [this](QObject *sender) { FormShow(sender); };
    OnDestroy = [this](QObject *sender) { FormDestroy(sender); };
    OnKeyPress = [this](QObject *sender, QChar &key) { FormKeyPress(sender, key); };
}

TF_Single_Form5::~TF_Single_Form5()
{
    // Freed without releaseForm: the base's own bookkeeping still runs.
    if (!destroyHandled())
        NomeFormAtivo.clear();
}

void TF_Single_Form5::B_SairClick(QObject *) { close(); }

void TF_Single_Form5::Sair1Click(QObject *) { B_Sair->click(); }

void TF_Single_Form5::FormCreate(QObject *)
{
    // Pending events are processed before the flag is set.
    QCoreApplication::processEvents();
    FormularioCriado = true;
}

// Records the most recently shown form, overwriting any name stored earlier.
void TF_Single_Form5::FormShow(QObject *) { NomeFormAtivo = objectName(); }

void TF_Single_Form5::FormDestroy(QObject *) { NomeFormAtivo.clear(); }

void TF_Single_Form5::FormKeyPress(QObject *, QChar &Key) { framework::applyEnterRule(this, Key); }
