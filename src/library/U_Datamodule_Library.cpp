#include "library/U_Datamodule_Library.h"

#include "db/Query.h"
#include "library/FormatSettings.h"
#include "library/IniTranslator.h"
#include "library/RoleProof.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

#include <dlfcn.h>

TDataModule_Library *DataModule_Library = nullptr;

namespace {

// The driver parameters the host's session had in the original installation; DBSync
// replaces them with the host's own.
constexpr const char *kInitialParams[] = {
    "NET PROTOCOL=TNS", "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8", "LANGDRIVER=BLLT1PT0",
    "SQLQRYMODE=SERVER", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT", "SCHEMA CACHE TIME=-1",
    "MAX ROWS=-1", "BATCH COUNT=200", "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=",
    "ENABLE BCD=FALSE", "ENABLE INTEGERS=FALSE", "LIST SYNONYMS=NONE", "ROWSET SIZE=20",
    "BLOBS TO CACHE=6144", "BLOB SIZE=8192", "DEFAULT COMPANY=1",
};

QString executableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// The translation file: beside the host's executable, else the one of an installation
// (in its data directory, found from the library's own place).
QString translationFile()
{
    const QString beside = executableDir() + QStringLiteral("/traducaodevexpress.ini");
#ifdef EDP_LIBDIR_TO_DATADIR
    Dl_info info{};
    if (!QFileInfo::exists(beside) && dladdr(reinterpret_cast<const void *>(&translationFile), &info) && info.dli_fname) {
        const QString installed = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
            + QStringLiteral("/" EDP_LIBDIR_TO_DATADIR "/traducaodevexpress.ini");
        if (QFileInfo::exists(installed))
            return QDir::cleanPath(installed);
    }
#endif
    return beside;
}

} // namespace

TDataModule_Library::TDataModule_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main.setParent(this);
    QStringList initial;
    for (const char *line : kInitialParams)
        initial.append(QString::fromLatin1(line));
    Database1.setParams(initial);
    Database1.setAfterConnect([this](db::Database &) { Database1AfterConnect(); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Queries of the windows may still hold rows; they are closed with the database.
    Database1.close();
    siLangDispatcher_Main.setParent(nullptr);
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = translationFile();
    if (!QFileInfo::exists(path))
        return;
    try {
        auto *translator = new library::IniTranslator(path, 1, this);
        if (QCoreApplication::instance())
            QCoreApplication::installTranslator(translator);
        m_localizerActive = true;
    } catch (const std::exception &e) {
        // The error window is not the handler yet at load: a plain message says it.
        const QString text = QString::fromUtf8(e.what());
        if (QGuiApplication::platformName() != QLatin1String("offscreen") && QCoreApplication::instance())
            QMessageBox::critical(nullptr, QStringLiteral("Erro"), text);
        else
            qWarning().noquote() << text;
    }
}

QString TDataModule_Library::rolePassword()
{
    const QByteArray fromEnvironment = qgetenv("EDP_ROLE_PASSWORD");
    if (!fromEnvironment.isNull())
        return QString::fromUtf8(fromEnvironment);
    const QString file = qEnvironmentVariable(
        "EDP_SETTINGS",
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/exportdispatcher/exportdispatcher.conf"));
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("database/role_password")).toString();
}

void TDataModule_Library::Database1AfterConnect()
{
    db::Query q(Database1);
    // The password never travels: the role is enabled with a proof that answers a
    // one-time challenge of the database, so statement logging cannot record it.
    q.setSql(QStringLiteral("select sal, desafio from tarvo.desafio_papel()"));
    q.open();
    const QString proof = library::RoleProof::answer(rolePassword(), q.value(0).toString(), q.value(1).toString());
    q.close();
    q.setSql(QStringLiteral("CALL tarvo.habilita_papel(:prova)"));
    q.setParam(QStringLiteral("prova"), proof);
    q.execSql();

    q.setSql(QStringLiteral("CALL tarvo.set_nls_parameters()"));
    q.execSql();

    double company = 1;
    if (!library::parseNumber(Database1.paramValue(QStringLiteral("DEFAULT COMPANY")), &company))
        company = 1;
    q.setSql(QStringLiteral("CALL pkg_tarvo.set_empresa(:empresa)"));
    q.setParam(QStringLiteral("empresa"), company, db::ParamType::Float);
    q.execSql();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    db::Query q(Database1);
    q.setSql(QStringLiteral("CALL pkg_tarvo.set_empresa(:empresa)"));
    q.setParam(QStringLiteral("empresa"), codigo_empresa, db::ParamType::Float);
    q.execSql();
}
