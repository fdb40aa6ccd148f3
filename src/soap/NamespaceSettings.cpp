/*
 * Builds the namespace settings by starting from built-in defaults and overlaying values from an
 * INI file. installedFilePath() picks that file: the environment variable first, then a file
 * beside the shared library holding this code, then the installation's data directory. load() ties
 * the two together, and defaults are the result wherever no path or readable file is found.
 */
#include "soap/NamespaceSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <dlfcn.h>

namespace soap {

NamespaceSettings NamespaceSettings::defaults()
{
    // The values follow the struct's member declaration order, so reordering the fields would hand
    // each default to a different member.
    return {
        QStringLiteral("http://tempuri.org/"),
        QStringLiteral("http://schemas.datacontract.org/2004/07/"),
        QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"),
        QStringLiteral("http://schemas.microsoft.com/Message"),
        QStringLiteral("http://localhost/sivirafull/Service.asmx"),
        QStringLiteral("http://tempuri.org/"),
        QStringLiteral("http://localhost/pamcard/"),
        QString(),
    };
}

NamespaceSettings NamespaceSettings::fromFile(const QString &path)
{
    NamespaceSettings s = defaults();
    // A missing or unreadable path returns the defaults untouched.
    if (!QFileInfo(path).isReadable())
        return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Namespaces"));
    // A trimmed, non-empty key overrides the current value, while a blank or absent key keeps the
    // default.
    const auto read = [&ini](const char *key, QString &value, bool slash) {
        const QString v = ini.value(QLatin1String(key)).toString().trimmed();
        if (!v.isEmpty())
            value = v;
        // The slash check runs after any override, so it also covers a default; a value read as
        // abc becomes abc/.
        if (slash && !value.endsWith(QLatin1Char('/')))
            value += QLatin1Char('/');
    };
    read("Service", s.service, true);
    read("DataContractBase", s.dataContractBase, true);
    read("SerializationArrays", s.serializationArrays, false);
    read("MessageStream", s.messageStream, false);
    read("Ravex", s.ravex, false);
    read("SafeTrace", s.safeTrace, true);
    read("PamCard", s.pamCard, false);
    ini.endGroup();
    // This runs after endGroup(), so the key names section [Schema]; absoluteFilePath() keeps an
    // absolute folder as it is and resolves a relative one against the settings file's directory.
    const QString folder = ini.value(QStringLiteral("Schema/Folder")).toString().trimmed();
    if (!folder.isEmpty())
        s.schemaFolder = QFileInfo(path).absoluteDir().absoluteFilePath(folder);
    return s;
}

QString NamespaceSettings::installedFilePath()
{
    // A set variable wins even if its file does not exist; fromFile() then yields the defaults.
    const QString fromEnv = qEnvironmentVariable("EDP_SOAP_NAMESPACES");
    if (!fromEnv.isEmpty())
        return fromEnv;
    Dl_info info{};
    // dladdr on this function's own address gives the file of the shared object containing it;
    // failure yields an empty path, so load() uses the defaults.
    if (!dladdr(reinterpret_cast<const void *>(&NamespaceSettings::installedFilePath), &info) || !info.dli_fname)
        return {};
    // Beside the library (a build tree), else in the data directory of an installation.
    const QString libraryDir = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    const QString beside = libraryDir + QStringLiteral("/soap-namespaces.ini");
#ifdef EDP_LIBDIR_TO_DATADIR
    // The macro is a string literal joined at compile time, a path relative to the library
    // directory.
    const QString installed = libraryDir + QStringLiteral("/" EDP_LIBDIR_TO_DATADIR "/soap-namespaces.ini");
    // The installed copy is used only when no file sits beside the library; cleanPath() folds the
    // relative steps.
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
#endif
    // The path is returned even when no file exists there.
    return beside;
}

NamespaceSettings NamespaceSettings::load()
{
    const QString path = installedFilePath();
    return path.isEmpty() ? defaults() : fromFile(path);
}

} // namespace soap
