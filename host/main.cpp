// dispatcher-host: plays the ERP host. Opens the database session, sets the session
// company, writes the "*BDE*" parameter rows, loads the plug-in and calls its exports
// in the order the host must: DBSync, Ex_F_VUzuzeRuv, LibExit; then unloads it.

#include "HostConnection.h"
#include "HostOptions.h"
#include "PluginLibrary.h"
#include "QtMessages.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>
#include <stdexcept>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

using host::exec;

// A non-null text returned by an export counts as failure and becomes a runtime_error such as
// "DBSync failed: ...".
void check(const char *failure, const char *step)
{
    if (failure)
        throw std::runtime_error(std::string(step) + " failed: " + failure);
}

QString defaultLibrary()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // Looks in the installed layout first (../lib), then next to the executable, returning the
    // canonical path of the first that exists.
    for (const QString &candidate : {dir + QStringLiteral("/../lib/libexportdispatcher.so"),
                                     dir + QStringLiteral("/libexportdispatcher.so")})
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    // A bare name, so dlopen searches the usual library path.
    return QStringLiteral("libexportdispatcher.so");
}

void writeRows(PGconn *c, const HostOptions &o)
{
    // n_value carries each row's position, counted from 1, with LANGUAGE first when given.
    int order = 0;
    auto row = [&](const QString &name, const QString &value) {
        exec(c, "insert into tarvo.tarvo_session (name, c_value, n_value) values ($1, $2, $3)",
             {("*BDE*" + name).toUtf8(), value.toUtf8(), QByteArray::number(++order)});
    };
    if (o.language)
        row(QStringLiteral("LANGUAGE"), *o.language);
    for (const QString &p : o.params)
        row(p.section(u'=', 0, 0), p.section(u'=', 1));
}

int run(const HostOptions &o)
{
    const host::Connection conn = host::connect(o.conninfo);
    if (o.company)
        exec(conn.get(), "call pkg_tarvo.set_empresa($1)", {QByteArray::number(*o.company)});

    const QString path = o.library.isEmpty() ? defaultLibrary() : o.library;
    for (int cycle = 0; cycle < o.cycles; ++cycle) {
        // Rows are written every cycle, before the plug-in loads, so each DBSync is handed the
        // same rows.
        writeRows(conn.get(), o);
        // A new library object each cycle: it loads here and unloads when it leaves scope at the
        // end of the iteration, after LibExit.
        host::PluginLibrary lib(path);
        check(lib.dbSync(0, conn.get(), 0), "DBSync");
        if (cycle == 0) {
            // Only the first cycle reports what DBSync left behind: the parameter rows still
            // present and the session company.
            const host::Result left = exec(conn.get(), "select count(*) from tarvo.tarvo_session where name like '*BDE*%'");
            const host::Result company = exec(conn.get(), "select pkg_tarvo.get_empresa()");
            out << "plug-in: " << path << "\n"
                << "handed over: language=" << o.language.value_or(QStringLiteral("(none)"))
                << " params=" << (o.params.isEmpty() ? QStringLiteral("(none)") : o.params.join(u','))
                << "\n"
                << "after DBSync: session company=" << PQgetvalue(company.get(), 0, 0)
                << " parameter rows left=" << PQgetvalue(left.get(), 0, 0) << "\n";
            out.flush();
        }
        if (o.openReport) {
            check(lib.openReport(0, o.modal), "Ex_F_VUzuzeRuv");
            // A non-modal window needs the event loop here; it runs only when the plug-in left a
            // top-level window, since otherwise exec would wait with nothing to close.
            if (!o.modal && QApplication::topLevelWidgets().size() > 0)
                QApplication::exec();
        }
        check(lib.libExit(), "LibExit");
    }
    if (o.cycles > 1)
        out << "cycles=" << o.cycles << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The arguments are read before the application object: --help needs no display.
    QStringList args;
    // Starts at argv[1], leaving out the program name as parse expects.
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    try {
        const HostOptions options = HostOptions::parse(args);
        if (options.help) {
            out << HostOptions::usage();
            return 0;
        }
        // Installed before QApplication, as its header requires.
        host::quietenPlatformNotes();
        QApplication app(argc, argv);
        return run(options);
    } catch (const std::invalid_argument &e) {
        // invalid_argument is caught before the general handler because it also derives from
        // std::exception; option errors exit with 2 and the usage, anything else with 1.
        err << "dispatcher-host: " << e.what() << "\n" << HostOptions::usage();
        return 2;
    } catch (const std::exception &e) {
        err << "dispatcher-host: " << e.what() << "\n";
        return 1;
    }
}
