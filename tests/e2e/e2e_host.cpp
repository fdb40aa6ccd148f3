// An ERP host of our own for the end-to-end tests: it loads libexportdispatcher.so with
// dlopen exactly as the ERP does (its own PGconn*, the "*BDE*" rows, DBSync,
// Ex_F_VUzuzeRuv, LibExit), drives the plug-in's windows by keys and clicks, finding
// them by object name (host and plug-in share one Qt), and ends the way it is told.
// Prints "ok"/"FAIL" lines; exits with --status when every check passed, 1 otherwise.

#include "Clerk.h"

#include "PluginLibrary.h"
#include "support/TestDatabase.h"

#include <libpq-fe.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using e2e::Clerk;
using testsupport::Connection;

// One stdout stream that both run() and main() use for their summary and exception lines. Clerk
// prints its own ok/FAIL lines through a separate stream, and both streams flush at each Qt::endl.
QTextStream out(stdout);

// Each field is set by one flag in parse(). With no flags the host runs the "clerk" scenario
// against the "e2e" database, but parse() still requires --library.
struct Options
{
    QString scenario = QStringLiteral("clerk");
    QString database = QStringLiteral("e2e");
    QString library;
    int language = 1;
    bool ownApplication = true; // the host has a QApplication of its own
    bool unload = true;         // dlclose before returning from main
    // When true, run() calls LibExit after the scenario. Scenarios that call LibExit themselves
    // clear this flag so it is not called a second time.
    bool libExit = true;
    // Exit code returned when no check failed. Any failed check returns 1 instead, and a bad
    // command line makes main return 2.
    int status = 0;
};

// Reads the visible text of the widget kinds the checks look at. Any other kind, or a null widget,
// gives an empty string, so a missing widget makes a text comparison fail instead of crashing.
QString text(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return {};
}

// The row count of the grid's model, or -1 when the dialog, the grid or its model is missing. In
// each of those cases "rows(dialog) > 1" is false.
int rows(QWidget *dialog)
{
    auto *grid = Clerk::child<QAbstractItemView>(dialog, QStringLiteral("DBGrid1"));
    return grid && grid->model() ? grid->model()->rowCount() : -1;
}

// The box's entries in order. A null box gives an empty list, which never equals kOperators.
QStringList items(QComboBox *box)
{
    QStringList list;
    for (int i = 0; box && i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// The complete operator list in the exact order both guardOperatorList() and search() require. A
// list with a blank or missing entry fails the comparison.
const QStringList kOperators = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                                QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};

// Owns the database session, the loaded plug-in and the Clerk. Members are destroyed in reverse
// order: first the Clerk, then the session, then the plug-in library object.
class Host
{
public:
    explicit Host(const Options &o) : m_options(o) {}

    int run();

private:
    void session();
    void sync();
    void guardOperatorList();
    void clerkDay();
    void failingStatementInHostTransaction();
    void windowLeftOpen();
    void reload();
    // Queued steps must exist before this call, because the call blocks in the plug-in's modal
    // window and only the Clerk's timer acts while it is open.
    void openModal(const QString &what);

    // Steps of the clerk's flow.
    void closeWindow();
    void search(const QString &word, const std::function<void(QWidget *)> &onList);
    void preview(const QString &invoice, const std::function<void(QWidget *)> &onPreview);

    Options m_options;
    host::PluginLibrary m_plugin;
    std::unique_ptr<Connection> m_conn;
    Clerk m_clerk;
};

// Connects to a freshly created database and runs the host's log-in calls. Every scenario
// therefore starts from the same data.
void Host::session()
{
    m_conn = std::make_unique<Connection>(testsupport::freshDatabase(m_options.database));
    // As the ERP host sets its sessions up at log-in.
    m_conn->exec(QStringLiteral("call tarvo.set_nls_parameters()"));
    // Company 1 is the one clerkDay later expects to see selected, as "( 01)".
    m_conn->exec(QStringLiteral("call pkg_tarvo.set_empresa(1)"));
}

// Passes parameters the way the host does: two *BDE* rows, with the language taken from --language
// and default company 1. It then checks three things: DBSync with a null connection must return a
// message, DBSync with the host's connection must return null, and afterwards no *BDE* row may
// remain.
void Host::sync()
{
    m_conn->exec(QStringLiteral("insert into tarvo.tarvo_session (name, c_value, n_value) values "
                                "('*BDE*LANGUAGE', '%1', 1), ('*BDE*DEFAULT COMPANY', '1', 2)")
                     .arg(m_options.language));
    // A null return counts as accepted, so this check demands a non-null, non-empty message.
    const char *refused = m_plugin.dbSync(0, nullptr, 0);
    m_clerk.check(QStringLiteral("DBSync(NULL) is refused with a message"), refused && *refused,
                  QString::fromUtf8(refused ? refused : "(accepted)"));
    const char *failure = m_plugin.dbSync(0, m_conn->get(), 0);
    m_clerk.check(QStringLiteral("DBSync on the host's session"), !failure, QString::fromUtf8(failure ? failure : ""));
    // scalar() yields text, so the count is compared with the string "0".
    m_clerk.check(QStringLiteral("DBSync consumed the parameter rows"),
                  m_conn->scalar(QStringLiteral("select count(*) from tarvo.tarvo_session where name like '*BDE*%'"))
                      == u"0");
}

// Straight after the load step, before any call: the search dialog the load step built
// has its whole operator list (a static initialiser read too early leaves blanks).
void Host::guardOperatorList()
{
    // Walks all widgets, not only visible top-level windows, because the load step builds the
    // dialog without showing it. If no widget has that name, box stays null and the check fails
    // with an empty list.
    QComboBox *box = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == u"F_PesquisaGlobal5")
            box = w->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
    // The detail joins the entries with '|', so a blank entry shows up as two adjacent bars.
    m_clerk.check(QStringLiteral("the loaded search dialog lists every operator before any call"),
                  items(box) == kOperators, items(box).join(u'|'));
}

// The timer starts before the blocking call so that the queued steps run inside the plug-in's
// modal loop. finished() reports whether the step queue is empty once the call has returned.
void Host::openModal(const QString &what)
{
    m_clerk.start();
    // The true argument opens the window modally, unlike the false in windowLeftOpen(). This call
    // therefore returns only once the report window closes.
    const char *failure = m_plugin.openReport(0, true);
    m_clerk.check(what, !failure, QString::fromUtf8(failure ? failure : ""));
    m_clerk.check(QStringLiteral("every step of the clerk ran"), m_clerk.finished());
}

// Queued last in each modal scenario. Clicking B_Sair closes the report window, which lets
// openReport return.
void Host::closeWindow()
{
    m_clerk.step(
        QStringLiteral("Sair closes the report window"), [] { return Clerk::window(QStringLiteral("F_VUzuzeRuv")); },
        [] { QTest::mouseClick(Clerk::child<QToolButton>(Clerk::window(QStringLiteral("F_VUzuzeRuv")), QStringLiteral("B_Sair")), Qt::LeftButton); });
}

// F3 in the invoice box, the word typed, Enter: onList gets the dialog when it still
// shows (several rows) or null when it closed itself (one row).
void Host::search(const QString &word, const std::function<void(QWidget *)> &onList)
{
    // Step one waits for the report window, then presses F3 in the invoice box, which is what
    // opens the search dialog.
    m_clerk.step(QStringLiteral("F3 in the invoice box"), [] { return Clerk::window(QStringLiteral("F_VUzuzeRuv")); }, [] {
        auto *edit = Clerk::child<QLineEdit>(Clerk::window(QStringLiteral("F_VUzuzeRuv")), QStringLiteral("EdtInvoice"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F3);
    });
    // Step two checks the operator box before typing, then types the word and presses Enter in the
    // search field.
    m_clerk.step(
        QStringLiteral("the search dialog opens with \"Iniciado\" and every operator"),
        [] { return Clerk::window(QStringLiteral("F_PesquisaGlobal5")); },
        [this, word] {
            QWidget *dialog = Clerk::window(QStringLiteral("F_PesquisaGlobal5"));
            auto *box = Clerk::child<QComboBox>(dialog, QStringLiteral("ComboBox2"));
            m_clerk.check(QStringLiteral("operator box shows \"Iniciado\""), box && box->currentText() == u"Iniciado",
                          box ? box->currentText() : QStringLiteral("(none)"));
            m_clerk.check(QStringLiteral("operator list is complete"), items(box) == kOperators, items(box).join(u'|'));
            auto *edit = Clerk::child<QLineEdit>(dialog, QStringLiteral("Word_Search"));
            edit->setFocus();
            QTest::keyClicks(edit, word);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    // Ready in any of three cases: the dialog closed itself (one row), it shows more than one row,
    // or an error window appeared. A dialog still showing zero or one row keeps the step waiting
    // until its timeout.
    m_clerk.step(
        QStringLiteral("the search for \"") + word + QStringLiteral("\" ends"),
        [] {
            QWidget *dialog = Clerk::window(QStringLiteral("F_PesquisaGlobal5"));
            return !dialog || rows(dialog) > 1 || Clerk::window(QStringLiteral("F_Erro"));
        },
        [this, onList] {
            QWidget *error = Clerk::window(QStringLiteral("F_Erro"));
            m_clerk.check(QStringLiteral("no error window"), !error,
                          error ? text(Clerk::child<QWidget>(error, QStringLiteral("Memo1"))) : QString());
            // Return in the error memo dismisses the error window before onList runs.
            if (error)
                QTest::keyClick(Clerk::child<QWidget>(error, QStringLiteral("Memo1")), Qt::Key_Return);
            // Passes null when the dialog has already closed.
            onList(Clerk::window(QStringLiteral("F_PesquisaGlobal5")));
        });
}

// Waits for the report window with no search dialog over it, enters the invoice and clicks
// Visualiza. onPreview then receives the preview window and is expected to close it.
void Host::preview(const QString &invoice, const std::function<void(QWidget *)> &onPreview)
{
    m_clerk.step(QStringLiteral("Visualiza for invoice ") + invoice,
                 [] { return Clerk::window(QStringLiteral("F_VUzuzeRuv")) && !Clerk::window(QStringLiteral("F_PesquisaGlobal5")); },
                 [invoice] {
                     QWidget *w = Clerk::window(QStringLiteral("F_VUzuzeRuv"));
                     auto *edit = Clerk::child<QLineEdit>(w, QStringLiteral("EdtInvoice"));
                     // Selecting first makes the typed number replace the previous invoice instead
                     // of being appended to it.
                     edit->selectAll();
                     QTest::keyClicks(edit, invoice);
                     QTest::mouseClick(Clerk::child<QToolButton>(w, QStringLiteral("B_Visualiza")), Qt::LeftButton);
                 });
    m_clerk.step(QStringLiteral("the preview of ") + invoice + QStringLiteral(" opens"),
                 [] { return Clerk::window(QStringLiteral("F_Preview")); },
                 [onPreview] { onPreview(Clerk::window(QStringLiteral("F_Preview"))); });
}

void Host::clerkDay()
{
    // Must run before sync(), so the dialog is checked before any call into the plug-in.
    guardOperatorList();
    sync();
    const int language = m_options.language;
    m_clerk.step(QStringLiteral("the report window opens in the session's language"),
                 [] { return Clerk::window(QStringLiteral("F_VUzuzeRuv")); }, [this, language] {
                     QWidget *w = Clerk::window(QStringLiteral("F_VUzuzeRuv"));
                     const QString caption = text(Clerk::child<QToolButton>(w, QStringLiteral("B_Visualiza")));
                     // Language 2 expects "&Ver" and 3 expects "&View". Every other value,
                     // including the default 1, expects "&Visualiza".
                     const QString wanted = language == 2 ? QStringLiteral("&Ver")
                                          : language == 3 ? QStringLiteral("&View")
                                                          : QStringLiteral("&Visualiza");
                     m_clerk.check(QStringLiteral("Visualiza's caption in language %1").arg(language), caption == wanted, caption);
                     auto *company = Clerk::child<QComboBox>(w, QStringLiteral("DBLookupComboBox1"));
                     m_clerk.check(QStringLiteral("the session's company is selected"),
                                   company && company->currentText().startsWith(u"( 01)"),
                                   company ? company->currentText() : QString());
                 });
    // The default search: several invoices start with 2400.
    search(QStringLiteral("2400"), [this](QWidget *dialog) {
        m_clerk.check(QStringLiteral("several rows keep the list open"), dialog && rows(dialog) > 1,
                      QString::number(dialog ? rows(dialog) : 0));
        if (!dialog)
            return;
        auto *grid = Clerk::child<QAbstractItemView>(dialog, QStringLiteral("DBGrid1"));
        grid->setFocus();
        // Down moves the grid's current row from the first row to the second before OK is clicked.
        // The next step only requires the chosen invoice to start with 2400.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::mouseClick(Clerk::child<QToolButton>(dialog, QStringLiteral("B_OK")), Qt::LeftButton);
    });
    m_clerk.step(QStringLiteral("OK fills the invoice box with the second row"),
                 [] { return !Clerk::window(QStringLiteral("F_PesquisaGlobal5")); }, [this] {
                     const QString chosen = text(Clerk::child<QLineEdit>(Clerk::window(QStringLiteral("F_VUzuzeRuv")),
                                                                          QStringLiteral("EdtInvoice")));
                     m_clerk.check(QStringLiteral("the chosen invoice is in the box"), chosen.startsWith(u"2400"), chosen);
                 });
    // One row: the dialog closes by itself.
    search(QStringLiteral("24003"), [this](QWidget *dialog) {
        // dialog is null here when the word 24003 matches exactly one invoice.
        m_clerk.check(QStringLiteral("one row closes the dialog"), !dialog);
        const QString chosen =
            text(Clerk::child<QLineEdit>(Clerk::window(QStringLiteral("F_VUzuzeRuv")), QStringLiteral("EdtInvoice")));
        m_clerk.check(QStringLiteral("and fills the box"), chosen == u"24003", chosen);
    });
    // Preview and paging: 24004 runs to several pages.
    preview(QStringLiteral("24004"), [this](QWidget *p) {
        auto *page = Clerk::child<QLineEdit>(p, QStringLiteral("NumEdit1"));
        m_clerk.check(QStringLiteral("the preview starts on page 1"), text(page) == u"1", text(page));
        // The next step waits until the page box no longer reads 1.
        QTest::mouseClick(Clerk::child<QToolButton>(p, QStringLiteral("SpeedButton6")), Qt::LeftButton);
    });
    m_clerk.step(QStringLiteral("last page"), [] {
        return text(Clerk::child<QLineEdit>(Clerk::window(QStringLiteral("F_Preview")), QStringLiteral("NumEdit1"))) != u"1";
    }, [this] {
        QWidget *p = Clerk::window(QStringLiteral("F_Preview"));
        const QString last = text(Clerk::child<QLineEdit>(p, QStringLiteral("NumEdit1")));
        m_clerk.check(QStringLiteral("paging reaches a later page"), last.toInt() > 1, last);
        // The page box is read straight after this click, so the page must already have changed
        // when the click returns. For example, a last page of 3 must read 2 here.
        QTest::mouseClick(Clerk::child<QToolButton>(p, QStringLiteral("SpeedButton4")), Qt::LeftButton);
        const QString before = text(Clerk::child<QLineEdit>(p, QStringLiteral("NumEdit1")));
        m_clerk.check(QStringLiteral("the previous page"), before.toInt() == last.toInt() - 1, before);
        // Closing the preview lets the later Imprime step become ready, since that step waits for
        // the preview window to be gone.
        QTest::mouseClick(Clerk::child<QToolButton>(p, QStringLiteral("B_Sair")), Qt::LeftButton);
    });
    // A number that does not exist: the empty report, no error.
    preview(QStringLiteral("99999"), [this](QWidget *p) {
        m_clerk.check(QStringLiteral("a missing invoice previews the empty report"), p != nullptr);
        // The step runs only once F_Preview is visible, so p is non-null here. Escape closes the
        // empty preview.
        QTest::keyClick(p, Qt::Key_Escape);
    });
    // Printing with no printer installed: the window says so and offers a PDF instead.
    m_clerk.step(QStringLiteral("Imprime with no printer"),
                 [] { return Clerk::window(QStringLiteral("F_VUzuzeRuv")) && !Clerk::window(QStringLiteral("F_Preview")); },
                 [] {
                     QWidget *w = Clerk::window(QStringLiteral("F_VUzuzeRuv"));
                     auto *edit = Clerk::child<QLineEdit>(w, QStringLiteral("EdtInvoice"));
                     edit->selectAll();
                     QTest::keyClicks(edit, QStringLiteral("24001"));
                     QTest::mouseClick(Clerk::child<QToolButton>(w, QStringLiteral("B_Imprime")), Qt::LeftButton);
                 });
    // Ready as soon as any message box is the active modal widget. Clicking No declines the
    // offered PDF and returns control to the report window.
    m_clerk.step(QStringLiteral("the question names the missing printer"),
                 [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, [this] {
                     auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                     const QString message = box->text();
                     m_clerk.check(QStringLiteral("no-printer message"), message.contains(u"impressora"), message);
                     box->button(QMessageBox::No)->click();
                 });
    closeWindow();
    // Everything queued above runs inside this call.
    openModal(QStringLiteral("Ex_F_VUzuzeRuv modal returns when the clerk closes the window"));
}

// The host's transaction block is open when a statement of the library fails: only that
// statement is undone, the error window translates, and the host's work commits.
void Host::failingStatementInHostTransaction()
{
    // Runs DBSync before the block opens, so the parameter rows and their consumption are not part
    // of the host's transaction.
    sync();
    m_conn->exec(QStringLiteral("begin"));
    m_conn->exec(QStringLiteral("insert into tarvo.tarvo_session (name, c_value, n_value) values ('HOST WORK', 'kept', 99)"));
    // The date update of invoice 24001's containers now breaks a rule of the database.
    m_conn->exec(QStringLiteral("alter table tarvo_ven.container add constraint ck_e2e_sem_producao "
                                "check (data_producao is null) not valid"));
    m_clerk.step(QStringLiteral("Visualiza for 24001 inside the host's transaction"),
                 [] { return Clerk::window(QStringLiteral("F_VUzuzeRuv")); }, [] {
                     QWidget *w = Clerk::window(QStringLiteral("F_VUzuzeRuv"));
                     QTest::keyClicks(Clerk::child<QLineEdit>(w, QStringLiteral("EdtInvoice")), QStringLiteral("24001"));
                     QTest::mouseClick(Clerk::child<QToolButton>(w, QStringLiteral("B_Visualiza")), Qt::LeftButton);
                 });
    m_clerk.step(QStringLiteral("the error window opens"), [] { return Clerk::window(QStringLiteral("F_Erro")); }, [this] {
        QWidget *e = Clerk::window(QStringLiteral("F_Erro"));
        const QString message = text(Clerk::child<QWidget>(e, QStringLiteral("Memo1")));
        // Compared word for word with the translated text, so an untranslated database message
        // fails this check.
        m_clerk.check(QStringLiteral("the database's error is shown translated"),
                      message == u"Valor inválido para um dos campos.", message);
        QTest::mouseClick(Clerk::child<QAbstractButton>(e, QStringLiteral("SpeedButton1")), Qt::LeftButton);
    });
    m_clerk.step(QStringLiteral("the host's block is still usable"),
                 [] { return !Clerk::window(QStringLiteral("F_Erro")) && !Clerk::window(QStringLiteral("F_Preview")); },
                 [this] {
                     // PQTRANS_INTRANS is an idle session inside a usable block, whereas an
                     // aborted block would report PQTRANS_INERROR. The detail shows the numeric
                     // status.
                     m_clerk.check(QStringLiteral("host's transaction not aborted"),
                                   PQtransactionStatus(m_conn->get()) == PQTRANS_INTRANS,
                                   QString::number(PQtransactionStatus(m_conn->get())));
                 });
    closeWindow();
    openModal(QStringLiteral("the report window ran inside the host's transaction"));
    // The constraint is dropped inside the same block before commit, so it never persists. Only
    // the host's insert remains to be checked.
    m_conn->exec(QStringLiteral("alter table tarvo_ven.container drop constraint ck_e2e_sem_producao"));
    m_conn->exec(QStringLiteral("commit"));
    m_clerk.check(QStringLiteral("the host's insert is committed"),
                  m_conn->scalar(QStringLiteral("select c_value from tarvo.tarvo_session where name = 'HOST WORK'")) == u"kept");
}

// A non-modal window still open when the host calls LibExit: LibExit closes it.
void Host::windowLeftOpen()
{
    sync();
    // The false argument opens the window non-modally, so the call returns with the window still
    // shown and no Clerk steps are needed.
    const char *failure = m_plugin.openReport(0, false);
    m_clerk.check(QStringLiteral("non-modal window opens"), !failure && Clerk::window(QStringLiteral("F_VUzuzeRuv")));
    if (m_options.libExit) {
        failure = m_plugin.libExit();
        m_clerk.check(QStringLiteral("LibExit with a window open"), !failure);
        m_clerk.check(QStringLiteral("LibExit closed the window"), !Clerk::window(QStringLiteral("F_VUzuzeRuv")));
        // Stops run() from calling LibExit a second time. With --no-libexit this block is skipped
        // and the window stays open.
        m_options.libExit = false; // done
        const char *after = m_plugin.openReport(0, false);
        // After LibExit, a call must return a non-empty message rather than null.
        m_clerk.check(QStringLiteral("a call after LibExit is refused politely"), after && *after);
    }
}

// Load, use, unload and load again in one process.
void Host::reload()
{
    // Round 1 uses the library run() loaded and unloads it at the end. Round 2 loads it again and
    // repeats the operator-list check before any call. Each round queues its steps, runs them with
    // openModal and calls LibExit.
    for (int round = 1; round <= 2; ++round) {
        if (round == 2) {
            m_plugin.load(m_options.library);
            guardOperatorList();
        }
        sync();
        preview(QStringLiteral("24002"), [](QWidget *p) { QTest::keyClick(p, Qt::Key_Escape); });
        closeWindow();
        openModal(QStringLiteral("round %1: the report window with a preview").arg(round));
        m_clerk.check(QStringLiteral("round %1: LibExit").arg(round), !m_plugin.libExit());
        if (round == 1)
            m_plugin.unload();
    }
    // Each round already called LibExit, so run() skips it. run() still unloads or keeps the
    // library as --keep-loaded says.
    m_options.libExit = false;
}

int Host::run()
{
    session();
    m_plugin.load(m_options.library);
    static const std::map<QString, void (Host::*)()> scenarios = {
        {QStringLiteral("clerk"), &Host::clerkDay},
        {QStringLiteral("transaction"), &Host::failingStatementInHostTransaction},
        {QStringLiteral("left-open"), &Host::windowLeftOpen},
        {QStringLiteral("reload"), &Host::reload},
    };
    const auto it = scenarios.find(m_options.scenario);
    // An unknown name throws; main then prints a FAIL line and returns 1.
    if (it == scenarios.end())
        throw std::invalid_argument("unknown scenario");
    (this->*it->second)();
    if (m_options.libExit)
        m_clerk.check(QStringLiteral("LibExit"), !m_plugin.libExit());
    // keepLoaded() is chosen when --keep-loaded is given.
    if (m_options.unload)
        m_plugin.unload();
    else
        m_plugin.keepLoaded();
    out << m_clerk.passed() << " checks passed, " << m_clerk.failures().size() << " failed" << Qt::endl;
    // For example, --status 3 with no failed check returns 3.
    return m_clerk.failures().isEmpty() ? m_options.status : 1;
}

Options parse(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Consumes the next argument by advancing i, so a flag and its value count as one option.
        // A flag given last with no value throws.
        auto value = [&] {
            if (i + 1 >= argc)
                throw std::invalid_argument("missing value");
            return QString::fromLocal8Bit(argv[++i]);
        };
        if (a == u"--scenario")
            o.scenario = value();
        else if (a == u"--database")
            o.database = value();
        else if (a == u"--library")
            o.library = value();
        else if (a == u"--language")
            o.language = value().toInt();
        else if (a == u"--no-application")
            o.ownApplication = false;
        else if (a == u"--keep-loaded")
            o.unload = false;
        else if (a == u"--no-libexit")
            o.libExit = false;
        else if (a == u"--status")
            o.status = value().toInt();
        else
            throw std::invalid_argument(("unknown argument " + a).toStdString());
    }
    if (o.library.isEmpty())
        throw std::invalid_argument("--library is required");
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "e2e_host: " << e.what() << "\n";
        // Command-line errors return 2, distinct from the 1 for failed checks.
        return 2;
    }
    // A host without Qt of its own leaves the application object to the plug-in.
    std::optional<QApplication> app;
    // argc is passed by reference and outlives the application object, as QApplication requires.
    if (options.ownApplication)
        app.emplace(argc, argv);
    try {
        // The temporary Host, with its Clerk timer, is destroyed at the end of this statement,
        // before app is destroyed.
        return Host(options).run();
    } catch (const std::exception &e) {
        out << "FAIL " << e.what() << Qt::endl;
        return 1;
    }
}
