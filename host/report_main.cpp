// dispatcher-report: the export dispatcher report for batch use and automation. Runs the
// window's own code path without showing it and writes the report as PDF; optionally
// also pictures of the window and of the preview's first page.

#include "Entry.h"
#include "HostConnection.h"
#include "LibraryApplication.h"
#include "QtMessages.h"

#include "framework/kit/FormFactory.h"
#include "framework/preview/U_Preview.h"
#include "library/GlobalRoutines.h"
#include "library/U_Datamodule_Library.h"
#include "reportengine/PageModel.h"
#include "reports/U_VUzuzeRuv.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTextStream>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Settings gathered once by parse(); run() only reads them.
struct Options
{
    QString conninfo;
    int company = 0;
    QString invoice;
    bool shippingDetails = false;
    std::optional<int> language;
    QString pdf;
    QString windowPng;
    QString previewPng;
    bool allowEmpty = false;
    bool help = false;
    QString locale; // number separators; the system's when empty
};

// Exit status when the invoice does not exist in the company (and no --allow-empty).
constexpr int kNoSuchInvoice = 3;

// This is a separate type so that main() answers bad arguments with the usage text and status 2,
// while other exceptions give status 1. Its catch must stay before the std::exception one.
struct UsageError : std::invalid_argument
{
    using std::invalid_argument::invalid_argument;
};

const char *kUsage =
    "usage: dispatcher-report --conninfo STR --company N --invoice NUMBER [--shipping-details]\n"
    "                         [--language N] [--locale NAME] --pdf FILE [--window-png FILE] [--preview-png FILE]\n"
    "                         [--allow-empty]\n"
    "       dispatcher-report --help\n"
    "Writes the export dispatcher report of one invoice as PDF. An invoice that does not\n"
    "exist in the company exits with status 3 and writes nothing, unless --allow-empty\n"
    "asks for the empty document.\n";

// Arguments are read in order, and a repeated option overwrites the earlier value. --help returns
// at once, skipping the remaining arguments and the required-option check.
Options parse(const QStringList &args)
{
    Options o;
    bool haveCompany = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Consumes the next argument by advancing i, so the loop does not read it again. An option
        // given last throws.
        auto value = [&] {
            if (i + 1 >= args.size())
                throw UsageError(("missing value after " + a).toStdString());
            return args[++i];
        };
        auto number = [&](const QString &text) {
            bool ok = false;
            const int n = text.toInt(&ok);
            if (!ok)
                throw UsageError(("not a number for " + a + ": " + text).toStdString());
            return n;
        };
        if (a == u"--help" || a == u"-h") {
            o.help = true;
            return o;
        } else if (a == u"--conninfo")
            o.conninfo = value();
        else if (a == u"--allow-empty")
            o.allowEmpty = true;
        else if (a == u"--company") {
            o.company = number(value());
            haveCompany = true;
        } else if (a == u"--invoice")
            o.invoice = value();
        else if (a == u"--shipping-details")
            o.shippingDetails = true;
        else if (a == u"--language")
            o.language = number(value());
        else if (a == u"--locale")
            o.locale = value();
        else if (a == u"--pdf")
            o.pdf = value();
        else if (a == u"--window-png")
            o.windowPng = value();
        else if (a == u"--preview-png")
            o.previewPng = value();
        else
            throw UsageError(("unknown argument " + a).toStdString());
    }
    // QLocale falls back to the C locale for a name it does not know. Any name other than "C" that
    // comes back as "C" is therefore refused instead of silently formatting numbers the C way.
    if (!o.locale.isEmpty() && QLocale(o.locale).name() == u"C" && o.locale != u"C")
        throw UsageError(("unknown locale " + o.locale).toStdString());
    if (o.conninfo.isEmpty() || !haveCompany || o.invoice.isNull() || o.pdf.isEmpty())
        throw UsageError("--conninfo, --company, --invoice and --pdf are required");
    return o;
}

using host::exec;

void check(const char *failure)
{
    if (failure)
        throw std::runtime_error(failure);
}

// The plug-in loaded in this process for the length of one run.
struct PluginSession
{
    // The plug-in is loaded first, then dbSync hands it the connection that run() has already
    // prepared.
    explicit PluginSession(PGconn *conn)
    {
        plugin::LibraryApplication::load();
        check(plugin::dbSync(conn));
    }
    ~PluginSession()
    {
        plugin::libExit();
        plugin::LibraryApplication::unload();
    }
};

void savePng(QWidget &widget, const QString &file)
{
    // grab() paints the widget into a pixmap even off screen. A file that cannot be written
    // becomes an error with exit status 1.
    if (!widget.grab().save(file, "PNG"))
        throw std::runtime_error(("cannot write " + file).toStdString());
}

int run(const Options &o, QTextStream &out, QTextStream &err)
{
    if (!o.locale.isEmpty())
        QLocale::setDefault(QLocale(o.locale));
    // The company and language settings below must be on the connection before PluginSession syncs
    // the plug-in with it.
    const host::Connection conn = host::connect(o.conninfo);
    // As the host does: the session company (the logo's) and the parameter rows.
    exec(conn.get(), "call pkg_tarvo.set_empresa($1)", {QByteArray::number(o.company)});
    if (o.language)
        exec(conn.get(), "insert into tarvo.tarvo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', $1, 1)",
             {QByteArray::number(*o.language)});

    // Declared after the connection and before the window. On return the window is released first,
    // then the plug-in is unloaded, then the connection closes.
    PluginSession session(conn.get());
    std::unique_ptr<TF_VUzuzeRuv, framework::FormReleaser<TF_VUzuzeRuv>> window(
        framework::createForm<TF_VUzuzeRuv>(nullptr));
    // Runs the form's show handler with the form as sender while the window stays hidden. The
    // company, invoice and check box are set only after it.
    window->FormShow(window.get());
    if (!window->selectCompany(o.company))
        throw std::runtime_error(QStringLiteral("company %1 is not among the companies this user may see")
                                     .arg(o.company)
                                     .toStdString());
    window->EdtInvoice->setText(o.invoice);
    window->CheckBox1->setChecked(o.shippingDetails);

    window->PrepareReport();
    // Checked before any output, so a missing invoice leaves no PDF behind.
    if (window->Q_Invoice.isEmpty() && !o.allowEmpty) {
        err << "dispatcher-report: no invoice " << o.invoice << " in company " << o.company << " ("
            << GetNomeEmpresa(o.company) << "); nothing written (--allow-empty writes the empty report)\n";
        return kNoSuchInvoice;
    }

    // Times only the PDF writing. nsecsElapsed() / 1e9 gives seconds, e.g. 1500000000 ns prints
    // 1.5.
    QElapsedTimer timer;
    timer.start();
    window->SaveAsPdf(o.pdf);
    out << "pdf=" << o.pdf << "\n"
        << "seconds=" << timer.nsecsElapsed() / 1e9 << "\n";

    if (!o.windowPng.isEmpty()) {
        // Showing the window and draining the event queue lets it be laid out and painted before
        // the grab. On the offscreen platform nothing appears on screen.
        window->show();
        QApplication::processEvents();
        savePng(*window, o.windowPng);
        out << "window_png=" << o.windowPng << "\n";
    }
    if (!o.previewPng.isEmpty()) {
        // Parented to the report window and destroyed at the end of this block. The fixed size
        // sets the picture's size. Events are processed once to show the preview and again after
        // finishGeneration, so the first page is painted before the grab.
        TF_Preview preview(window.get());
        preview.resize(1100, 900);
        preview.attach(window->Relatorio);
        preview.show();
        QApplication::processEvents();
        preview.finishGeneration();
        QApplication::processEvents();
        savePng(preview, o.previewPng);
        out << "preview_png=" << o.previewPng << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout), err(stderr);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    try {
        // Arguments are parsed before QApplication exists, so --help and usage errors need no
        // display platform.
        const Options options = parse(args);
        if (options.help) {
            out << kUsage;
            return 0;
        }
        // Nothing is shown: the pictures are grabbed off screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        host::quietenPlatformNotes();
        // Created only after QT_QPA_PLATFORM is settled, because the platform is chosen when
        // QApplication is constructed. It is destroyed before either catch block runs.
        QApplication app(argc, argv);
        return run(options, out, err);
    } catch (const UsageError &e) {
        err << "dispatcher-report: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception &e) {
        err << "dispatcher-report: " << e.what() << "\n";
        return 1;
    }
}
