/*
 * Parses the dispatcher-host command line into HostOptions and supplies the usage text printed for
 * --help or after an error. parse walks the arguments once; options taking a value consume the
 * next argument, numbers must read fully as integers, and any problem throws std::invalid_argument
 * naming the argument. A later repeat of a single-valued option replaces the earlier one, while
 * each --param is appended.
 */
#include "HostOptions.h"

#include <stdexcept>

QString HostOptions::usage()
{
    return QStringLiteral(
        "usage: dispatcher-host --conninfo STR [--company N] [--language N]\n"
        "                       [--param NAME=VALUE]... [--non-modal] [--no-report]\n"
        "                       [--cycles N] [--library PATH]\n"
        "       dispatcher-host --help\n"
        "Plays the ERP host: opens the session named by the libpq conninfo STR, sets the\n"
        "session company N, writes the parameter rows (--language: 1 Portuguese,\n"
        "2 Spanish, 3 English), loads libexportdispatcher.so and opens the report window.\n");
}

HostOptions HostOptions::parse(const QStringList &arguments)
{
    HostOptions o;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // Consumes the next argument by advancing the loop index, so the value is not read again
        // as an option; past the end of the list it throws.
        auto value = [&]() -> QString {
            if (i + 1 >= arguments.size())
                throw std::invalid_argument(("missing value after " + a).toStdString());
            return arguments[++i];
        };
        auto number = [&](const QString &text) {
            bool ok = false;
            // toInt fails on empty text, non-digits or values beyond int, so "--cycles 3x" throws.
            const int n = text.toInt(&ok);
            if (!ok)
                throw std::invalid_argument(("not a number for " + a + ": " + text).toStdString());
            return n;
        };
        if (a == u"--help" || a == u"-h") {
            o.help = true;
            // Returns at once, before the checks after the loop, so --help works without
            // --conninfo.
            return o;
        } else if (a == u"--conninfo")
            o.conninfo = value();
        else if (a == u"--company")
            o.company = number(value());
        else if (a == u"--language")
            o.language = value();
        else if (a == u"--param") {
            const QString p = value();
            // Only the presence of '=' is checked here; the split into name and value happens when
            // the rows are written.
            if (!p.contains(u'='))
                throw std::invalid_argument(("--param wants NAME=VALUE, got " + p).toStdString());
            o.params.append(p);
        } else if (a == u"--non-modal")
            o.modal = false;
        else if (a == u"--no-report")
            o.openReport = false;
        else if (a == u"--cycles")
            o.cycles = number(value());
        else if (a == u"--library")
            o.library = value();
        else
            throw std::invalid_argument(("unknown argument " + a).toStdString());
    }
    // Checked after the loop, so options may come in any order.
    if (o.conninfo.isEmpty())
        throw std::invalid_argument("--conninfo is required");
    if (o.cycles < 1)
        throw std::invalid_argument("--cycles must be at least 1");
    return o;
}
