/*
 * Base for report windows, built directly on FormBase rather than on the single-window form, so it
 * sets up its own toolbar frame, exit button and Enter rule. It adds five buttons and a divider
 * and sets up a Translator with captions and hints in three languages. FormCreate then moves
 * whatever handlers the view and print buttons hold behind Executa. Executa refuses a second click
 * while a handler is running and always clears its flag on exit.
 */
#include "framework/forms/C_Print_Form5.h"

#include "framework/kit/FormKeys.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/FormToolbar.h"
#include "framework/kit/ToolbarButton.h"
#include "framework/kit/ToolbarFrame.h"
#include "framework/kit/Translator.h"
#include "framework/kit/TranslatorDialogs.h"
#include "framework/preview/U_Preview.h"
#include "library/SilentAbort.h"
#include "library/U_Datamodule_Library.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>

namespace {

using framework::Glyph;
using framework::ToolItemKind;
using framework::TranslatedProperty;

// Fixed single border with only the system menu; no minimize or maximize.
const framework::FormSpec kForm = {"F_Print_Form5", "Relatorio", 481, 199, framework::FormBorder::Single,
                                   framework::SystemMenu};

// Buttons are 65 wide at x 0, 65, 130, 195 and 260, followed by the divider at 325.
const framework::ToolItemSpec kTools[] = {
    {"B_Visualiza", ToolItemKind::Button, 0, 65, "&Visualiza", "Exibir o relatório em vídeo", Glyph::View},
    {"B_Imprime", ToolItemKind::Button, 65, 65, "&Imprime", "Imprimir o relatório", Glyph::Print},
    {"B_Exportar", ToolItemKind::Button, 130, 65, "E&xportar", "Exportar", Glyph::Export, false},
    {"B_Envia", ToolItemKind::Button, 195, 65, "&Envia", "Enviar E-mail", Glyph::Send, false},
    {"B_Sair", ToolItemKind::Button, 260, 65, "&Sair", "Fechar a janela", Glyph::Exit},
    {"ToolButton1", ToolItemKind::Divider, 325, 8},
};

struct ClickBinding
{
    const char *component;
    void (TF_Print_Form5::*handler)(QObject *);
};

// Bound before FormCreate, which then puts the guard in front of the first two.
const ClickBinding kClicks[] = {
    {"B_Visualiza", &TF_Print_Form5::B_VisualizaClick},
    {"B_Imprime", &TF_Print_Form5::B_ImprimeClick},
    {"B_Sair", &TF_Print_Form5::B_SairClick},
};

// An empty component name stands for the form itself. Each entry gives three texts, one per
// language. B_Exportar has no entry and keeps its Portuguese text.
const framework::TranslationEntry kTranslations[] = {
    {"", TranslatedProperty::Caption, {"Relatorio", "Reporte", "Report"}},
    {"B_Visualiza", TranslatedProperty::Caption, {"&Visualiza", "&Ver", "&View"}},
    {"B_Imprime", TranslatedProperty::Caption, {"&Imprime", "&Imprime", "&Print"}},
    {"B_Envia", TranslatedProperty::Caption, {"&Envia", "&Envia", "&Send"}},
    {"B_Sair", TranslatedProperty::Caption, {"&Sair", "&Salir", "E&xit"}},
    {"B_Visualiza", TranslatedProperty::Hint,
     {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"}},
    {"B_Imprime", TranslatedProperty::Hint, {"Imprimir o relatório", "Imprimir el informe", "Print the report"}},
    {"B_Envia", TranslatedProperty::Hint, {"Enviar E-mail", "Enviar correo", "Send E-mail"}},
    {"B_Sair", TranslatedProperty::Hint, {"Fechar a janela", "Cierre la ventana", "Close the window"}},
};

// Returns null when the toolbar has no button with that name.
framework::ToolbarButton *button(QWidget *toolbar, const char *name)
{
    return toolbar->findChild<framework::ToolbarButton *>(QString::fromUtf8(name));
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *parent) : FormBase(parent)
{
    applySpec(kForm);
    framework::style::applyFormFont(this, Qt::black);
    const framework::ToolbarFrame frame = framework::buildToolbarFrame(this);
    Panel_ToolBar = frame.Panel_ToolBar;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    Bevel_Panel = frame.Bevel_Panel;
    for (const auto &item : kTools)
        ToolBar1->add(item);
    B_Visualiza = button(ToolBar1, "B_Visualiza");
    B_Imprime = button(ToolBar1, "B_Imprime");
    B_Exportar = button(ToolBar1, "B_Exportar");
    B_Envia = button(ToolBar1, "B_Envia");
    B_Sair = button(ToolBar1, "B_Sair");
    ToolButton1 = ToolBar1->findChild<QWidget *>(QStringLiteral("ToolButton1"));
    for (const auto &binding : kClicks)
        button(ToolBar1, binding.component)->setOnClick([this, h = binding.handler](QObject *sender) {
            (this->*h)(sender);
        });

    // When DataModule_Library does not exist yet, the translator gets a null dispatcher.
    siLang_F_Print_Form5 = new framework::Translator(
        this, QStringLiteral("siLang_F_Print_Form5"),
        DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr);
    siLang_F_Print_Form5->addEntries(kTranslations);

    setKeyPreview(true);
    OnCreate = [this](QObject *sender) { FormCreate(sender); };
    OnShow = [this](QObject *sender) { FormShow(sender); };
    OnKeyPress = [this](QObject *sender, QChar &key) { FormKeyPress(sender, key); };
}

TF_Print_Form5::~TF_Print_Form5()
{
    // m_printer is destroyed after this body but before the QWidget base deletes its children, so
    // without this line the dialog would outlive its printer.
    delete m_printDialog; // before the printer it works on
}

QPrintDialog *TF_Print_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        m_printer = std::make_unique<QPrinter>();
        m_printDialog = new QPrintDialog(m_printer.get(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
        // Page-range selection is offered, limited to pages 1 to 9999.
        m_printDialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
        m_printDialog->setMinMax(1, 9999);
    }
    return m_printDialog;
}

void TF_Print_Form5::FormCreate(QObject *)
{
    QCoreApplication::processEvents();
    // Whatever the layout (the descendant's included) bound to the two buttons now runs
    // behind the guard.
    EventoVisualizaFilho = B_Visualiza->onClick();
    EventoImprimeFilho = B_Imprime->onClick();
    B_Visualiza->setOnClick([this](QObject *sender) { ExecutaVisualiza(sender); });
    B_Imprime->setOnClick([this](QObject *sender) { ExecutaImprime(sender); });
    // Starts unset so the first click is accepted.
    BotaoClicado = false;
}

// Left empty for descendants; unlike the single-window form, nothing is recorded in NomeFormAtivo.
void TF_Print_Form5::FormShow(QObject *) {}

void TF_Print_Form5::FormKeyPress(QObject *, QChar &Key) { framework::applyEnterRule(this, Key); }

void TF_Print_Form5::B_VisualizaClick(QObject *) {}

void TF_Print_Form5::B_ImprimeClick(QObject *) {}

void TF_Print_Form5::B_SairClick(QObject *) { close(); }

// Opens the print dialog modally. Its settings stay in the shared printer for later prints.
void TF_Print_Form5::B_ConfiguraClick(QObject *) { PrintDialog1()->exec(); }

void TF_Print_Form5::ToolButton6Click(QObject *) { close(); }

void TF_Print_Form5::ExecutaVisualiza(QObject *Sender) { Executa(EventoVisualizaFilho, Sender); }

void TF_Print_Form5::ExecutaImprime(QObject *Sender) { Executa(EventoImprimeFilho, Sender); }

// The active control is cleared first, so its exit handling runs even for a click that is then
// refused.
void TF_Print_Form5::Executa(const framework::Handler &handler, QObject *Sender)
{
    clearActiveControl();
    // A click that arrives while a handler is running, for example from the event loop of a
    // preview, ends silently.
    if (BotaoClicado)
        throw library::SilentAbort();
    // Sets the flag for the length of the handler and clears it on return or on an exception, so a
    // failed report does not lock the buttons.
    struct Running
    {
        bool &flag;
        explicit Running(bool &f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(BotaoClicado);
    // With no handler bound, the call only sets and clears the flag.
    if (handler)
        handler(Sender);
}

// A null report throws before any window is made.
void TF_Print_Form5::Preview(QObject *, reportengine::Report *report)
{
    if (!report)
        throw std::invalid_argument("no report to preview");
    // The preview belongs to its report window and goes when it closes, also on failure.
    std::unique_ptr<TF_Preview> window(new TF_Preview(this));
    window->Execute(*report);
}

// Maps the icon to a title, for example Critical to ErrorTitle. Information, NoIcon and any other
// icon get InformationTitle. The title is given in the translator's current language, and the
// button the user chose is returned.
QMessageBox::StandardButton TF_Print_Form5::showMessage(QMessageBox::Icon icon, const QString &text,
                                                        QMessageBox::StandardButtons buttons)
{
    framework::DialogText title = framework::DialogText::InformationTitle;
    switch (icon) {
    case QMessageBox::Warning: title = framework::DialogText::WarningTitle; break;
    case QMessageBox::Critical: title = framework::DialogText::ErrorTitle; break;
    case QMessageBox::Question: title = framework::DialogText::ConfirmationTitle; break;
    default: break;
    }
    QMessageBox box(icon, framework::dialogText(title, siLang_F_Print_Form5->language()), text, buttons, this);
    return QMessageBox::StandardButton(box.exec());
}
