/*
 * Implements the error window and the application-wide exception handler. An exception goes from
 * TranslateException to the shared F_Erro, or to a temporary window, and then into Translate,
 * which drops silent aborts. Otherwise Translate either shows the text as translated by a database
 * function, falling back to the raw text, or, for accounting-posting errors, has database
 * procedures record, list and clear the inconsistencies. The window keeps the masked raw text for
 * the context menu's copy action. Database work goes through the library's data module.
 */
#include "framework/errors/U_Erro.h"

#include "db/Query.h"
#include "framework/errors/ErroText.h"
#include "framework/kit/FormFactory.h"
#include "framework/kit/FormStyle.h"
#include "framework/kit/Glyphs.h"
#include "framework/kit/Placement.h"
#include "framework/errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "library/ExceptionRouting.h"
#include "library/SilentAbort.h"
#include "library/U_Datamodule_Library.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtDebug>

TF_Erro *F_Erro = nullptr;

namespace {

const framework::FormSpec kForm = {"F_Erro", "Mensagem", 479, 208, framework::FormBorder::None, 0};

using framework::ControlKind;

// The window draws its own frame: the pictures fill it, the message sits right of the band.
const framework::Placement kControls[] = {
    {"Image1", ControlKind::Child, 0, 0, 479, 208},
    {"Image2", ControlKind::Child, 164, 14, 53, 57},
    {"Memo1", ControlKind::Child, 159, 71, 305, 90, nullptr, 1},
    {"SpeedButton1", ControlKind::Child, 270, 169, 100, 25, nullptr, 2},
};

// Matched case-sensitively anywhere in the raw text, so "ctb_online" shows as an ordinary message.
constexpr QLatin1StringView kAccountingMarker{"CTB_ONLINE"};

// The database's calls, written for the ERP database's PostgreSQL form.
constexpr QLatin1StringView kTranslateSql{"select pkg_erro.mensagem_erro(:1) mensagem"};
constexpr QLatin1StringView kRecordSql{"CALL pkg_inconsistencia_contabil.grava_inconsistencia()"};
// One DO block runs both the clearing procedure and the table delete, so a single execSql clears
// everything.
constexpr QLatin1StringView kClearSql(
    "DO $$BEGIN CALL pkg_inconsistencia_contabil.zera_inconsistencia(); "
    "DELETE FROM tarvo_fis.inconsistencia_contabilizacao; END$$");

db::Database *dataBase()
{
    // Null when the data module is not loaded; execute throws on that, and TranslatedMessage
    // throws too, which sends ShowMessage to the raw text.
    return DataModule_Library ? &DataModule_Library->Database1 : nullptr;
}

void execute(const QString &sql)
{
    db::Database *database = dataBase();
    // This throw leaves ProcessarContabilizacao and is shown by Translate as an ordinary message.
    if (!database)
        throw std::runtime_error("the database module is not loaded");
    db::Query q(*database);
    q.setSql(sql);
    q.execSql();
}

bool isSilentAbort(std::exception_ptr error)
{
    try {
        // Rethrowing tests the dynamic type; any other type, including standard exceptions, counts
        // as not silent.
        std::rethrow_exception(error);
    } catch (const library::SilentAbort &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent) : FormBase(parent)
{
    applySpec(kForm);
    framework::style::setBackground(this, Qt::white);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(framework::errorBackground(QSize(479, 209)));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(framework::errorBadge(QSize(48, 49)));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Text, framework::style::navy());
    memoPalette.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPalette);
    Memo1->setFont(framework::style::formFont());

    SpeedButton1 = new framework::ToolbarButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setOnClick([this](QObject *sender) { SpeedButton1Click(sender); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Both Return and Enter trigger Fechar1, but only while Memo1 or one of its children holds the
    // focus.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Memo1->addAction(Fechar1); // Enter closes while the message has the focus
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            library::guarded([this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); }));
    connect(Fechar1, &QAction::triggered, this, library::guarded([this] { SpeedButton1Click(Fechar1); }));
    // The menu opens at the click point, mapped from memo coordinates to screen coordinates.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    framework::place(this, kControls);
    Memo1->setFocus();
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::SpeedButton1Click(QObject *) { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click(QObject *)
{
    // Copies the shown text together with the stored masked raw text under technicalInfo's
    // headers.
    QGuiApplication::clipboard()->setText(framework::technicalInfo(Memo1->toPlainText(), sMensagemTecnica));
}

void TF_Erro::Translate(QObject *Sender, std::exception_ptr E) noexcept
{
    // A null pointer is rejected before isSilentAbort rethrows it; a SilentAbort is a deliberate
    // stop and shows nothing.
    if (!E || isSilentAbort(E))
        return;
    try {
        // Reusing the visible window would overwrite the message on screen, so a stack window with
        // the same parent shows this one and is destroyed on return.
        if (isVisible()) {
            // Already showing a message (a failure while it is open): a window of its own.
            TF_Erro another(parentWidget());
            another.Translate(Sender, E);
            return;
        }
        const QString raw = framework::exceptionMessage(E);
        if (!raw.contains(kAccountingMarker, Qt::CaseSensitive)) {
            ShowMessage(raw);
            return;
        }
        try {
            ProcessarContabilizacao();
        } catch (...) {
            // The posting's list could not be shown: say why rather than nothing.
            ShowMessage(framework::exceptionMessage(std::current_exception()));
        }
    } catch (...) {
        // Nothing may leave the application's handler; the host's process must live on.
        qWarning("the error window could not show an error");
    }
}

void TF_Erro::TranslateException(std::exception_ptr E) noexcept
{
    // When F_Erro is set it handles the error; otherwise a window is built just for this error and
    // destroyed after it shows.
    if (F_Erro) {
        F_Erro->Translate(nullptr, E);
        return;
    }
    try {
        TF_Erro window;
        window.Translate(nullptr, E);
    } catch (...) {
        qWarning("the error window could not be created");
    }
}

QString TF_Erro::TranslatedMessage(const QString &raw) const
{
    db::Database *database = dataBase();
    // Never connect on its own from here: only the host's session may translate.
    if (!database || !database->isConnected())
        throw std::runtime_error("no database session");
    db::Query q(*database);
    q.setSql(kTranslateSql);
    // The raw text is bound as parameter 1 with type text, so quotes in the message cannot change
    // the SQL.
    q.setParam(QStringLiteral("1"), raw, db::ParamType::Text);
    q.open();
    // No row gives an empty string, which ShowMessage puts into the memo as it is.
    if (q.eof())
        return {};
    return q.value(QStringLiteral("mensagem")).toString();
}

void TF_Erro::ShowMessage(const QString &raw)
{
    // Stored before translating, so the copy action has the raw text even when translation fails.
    sMensagemTecnica = framework::withoutSecrets(raw);
    QString shown;
    try {
        // The translated text is masked as well, so neither the shown part nor the technical part
        // of the copied block carries a secret.
        shown = framework::withoutSecrets(TranslatedMessage(raw));
    } catch (...) {
        shown = sMensagemTecnica;
    }
    Memo1->setPlainText(shown);
    Memo1->setFocus();
    showModal();
}

void TF_Erro::ProcessarContabilizacao()
{
    // This call is outside the try: if recording throws, nothing is listed or cleared and the
    // error goes to Translate.
    execute(kRecordSql);
    std::exception_ptr listFailure;
    try {
        // FormReleaser frees the window on every exit from this block, before the list is cleared.
        std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia,
                        framework::FormReleaser<TF_ProcessarContabilizacaoInconsistencia>>
            window(framework::createForm<TF_ProcessarContabilizacaoInconsistencia>(parentWidget()));
        // The constructor already opened the list; this reads it once more before the emptiness
        // check.
        window->reopenList();
        // An empty list shows no window, so for this error the user sees nothing at all.
        if (!window->listIsEmpty())
            window->showModal();
    } catch (...) {
        // Kept rather than rethrown at once, so the clearing below still runs.
        listFailure = std::current_exception();
    }
    // The list is cleared whatever happened to the window.
    execute(kClearSql);
    // After clearing, the window's failure reaches Translate, which shows it as a message.
    if (listFailure)
        std::rethrow_exception(listFailure);
}
