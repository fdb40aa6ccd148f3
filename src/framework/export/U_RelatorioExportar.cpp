/*
 * Builds the export window from a placement table and adds a save dialog for choosing the file. On
 * "&Salvar" it checks the path, then sends the query to the print form's Excel export, or the
 * report to its PDF export with ".pdf" appended. The print form is created in FormCreate and
 * released in FormDestroy or in the destructor, whichever runs first; B_LocalizaClick cannot work
 * without it. An event filter on the exit button turns the Alt letter it shares with "&Salvar"
 * into a save.
 */
#include "framework/export/U_RelatorioExportar.h"

#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/kit/FormToolbar.h"
#include "framework/kit/Placement.h"
#include "framework/kit/ToolbarButton.h"
#include "framework/kit/TranslatorDialogs.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcutEvent>
#include <QStyle>
#include <QToolButton>

#include <stdexcept>

namespace {

// The form's object name, caption and starting size; the window is resizable and has minimize and
// maximize.
const framework::FormSpec kForm = {"F_RelatorioExportar", "Exportar", 489, 168, framework::FormBorder::Sizeable,
                                   framework::SystemMenu | framework::Minimize | framework::Maximize};

using framework::ControlKind;

// Labels: x is where the text starts, the width the caption's.
const framework::Placement kControls[] = {
    {"Label1", ControlKind::Label, 24, 78, 0, 0, "Formato"},
    {"cxComboFormaExportar", ControlKind::Combo, 75, 74, 219, 21, nullptr, 1},
    {"Label11", ControlKind::Label, 23, 108, 0, 0, "Caminho"},
    {"caminho", ControlKind::Edit, 75, 104, 331, 21, nullptr, 2},
    {"b_arquivo", ControlKind::IconButton, 412, 103, 20, 22},
};

// The order matters: B_LocalizaClick treats index 0 as Excel and every other index as PDF.
const char *const kFormats[] = {"Excel", "PDF"};

constexpr QStringView kNoPath{u"Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"};

} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *parent) : TF_Consult_Form5(parent)
{
    applySpec(kForm);
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setHint(QStringLiteral("Salvar"));
    // The consult form's detail and print buttons have no use in this window.
    b_detalhe->hide();
    b_imprime->hide();

    framework::place(this, kControls);
    Label1 = framework::control<QLabel>(this, "Label1");
    Label11 = framework::control<QLabel>(this, "Label11");
    cxComboFormaExportar = framework::control<QComboBox>(this, "cxComboFormaExportar");
    for (const char *item : kFormats)
        cxComboFormaExportar->addItem(QString::fromLatin1(item));
    caminho = framework::control<QLineEdit>(this, "caminho");
    b_arquivo = framework::control<QToolButton>(this, "b_arquivo");
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    // Adds xlsx to names typed without a suffix. The PDF branch appends ".pdf" to the text in
    // caminho itself, so "rel" becomes "rel.pdf".
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));

    B_Localiza->setOnClick([this](QObject *sender) { B_LocalizaClick(sender); });
    // "&Sair" and "&Salvar" share their Alt letter: inside this window it saves (Esc
    // still leaves).
    B_Sair->installEventFilter(this);
    connect(b_arquivo, &QToolButton::clicked, this, library::guarded([this] { b_arquivoClick(b_arquivo); }));
}

bool TF_RelatorioExportar::eventFilter(QObject *watched, QEvent *event)
{
    // Catches the exit button's shortcut when its key is the Alt letter of "&Salvar". It clicks
    // Salvar only if that button is visible and enabled, and it consumes the event either way, so
    // that key never closes the window.
    if (watched == B_Sair && event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent *>(event)->key() == QKeySequence::mnemonic(B_Localiza->text())) {
        if (B_Localiza->isVisible() && B_Localiza->isEnabled())
            B_Localiza->click();
        return true;
    }
    return TF_Consult_Form5::eventFilter(watched, event);
}

TF_RelatorioExportar::~TF_RelatorioExportar()
{
    // Normally gone with FormDestroy; a window deleted without it still frees its form.
    framework::releaseForm(m_printForm);
}

void TF_RelatorioExportar::FormCreate(QObject *Sender)
{
    TF_Consult_Form5::FormCreate(Sender);
    // Runs after the base FormCreate; until it has run, m_printForm is null and B_LocalizaClick
    // throws logic_error.
    m_printForm = framework::createForm<TF_Print_Form5>();
}

void TF_RelatorioExportar::FormShow(QObject *Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    // Every time the window is shown, the format starts at Excel.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::FormDestroy(QObject *Sender)
{
    TF_Consult_Form5::FormDestroy(Sender);
    framework::releaseForm(m_printForm);
    // Set to null so the destructor does not release the same form a second time.
    m_printForm = nullptr;
}

void TF_RelatorioExportar::b_arquivoClick(QObject *)
{
    // Cancelling the dialog, or accepting it with no file selected, leaves caminho as it was.
    if (SaveDialog1->exec() == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty())
        caminho->setText(SaveDialog1->selectedFiles().constFirst());
}

void TF_RelatorioExportar::B_LocalizaClick(QObject *Sender)
{
    // The base handler runs first; the path and format checks come after it.
    TF_Consult_Form5::B_LocalizaClick(Sender);
    if (caminho->text().isEmpty()) {
        // Without the data module, language 1 is used to pick the translated title.
        const int language = DataModule_Library ? DataModule_Library->siLangDispatcher_Main.activeLanguage() : 1;
        QMessageBox box(QMessageBox::Information,
                        framework::dialogText(framework::DialogText::InformationTitle, language), kNoPath.toString(),
                        QMessageBox::Ok, this);
        box.exec();
        // Puts the cursor in the path field so the user can type a path right away.
        caminho->setFocus();
        return;
    }
    if (!m_printForm)
        throw std::logic_error("the export window was not created with createForm");
    if (cxComboFormaExportar->currentIndex() == 0) {
        if (!Q_Registro)
            throw std::logic_error("no query to export");
        // The path is passed exactly as typed; exportar_excel2 catches and shows its own errors.
        m_printForm->exportar_excel2(*Q_Registro, caminho->text());
    } else {
        if (!ppRelatorio)
            throw std::logic_error("no report to export");
        // Exceptions from exportar_pdf are not caught here and leave this handler.
        m_printForm->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    }
}
