/*
 * Implements ExportFile. The constructor reserves a hidden temporary file next to the target and
 * gives it the permissions the target would get. commit renames that file over the target, and the
 * destructor deletes it if no commit happened. Errors name the file and, when errno is set, add
 * the system's error text.
 */
#include "framework/export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace framework {

namespace {

// Builds a message such as: Cannot replace "/tmp/a.xlsx": Permission denied. An error of 0 leaves
// out the part after the colon.
std::runtime_error failure(const QString &what, const QString &file, int error)
{
    QString text = what + QStringLiteral(" \"") + file + QStringLiteral("\"");
    if (error)
        text += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
    return std::runtime_error(text.toStdString());
}

// What a file created by an ordinary open() would get, not the temporary file's 0600.
QFile::Permissions newFilePermissions(const QString &target)
{
    // An existing target keeps its own permissions through the replacement.
    const QFileInfo existing(target);
    if (existing.exists())
        return existing.permissions();
    // The umask can only be read by setting it, so it is set to 0 and restored at once. Example:
    // mask 022 gives mode 0644, which is read and write for the owner and read for group and
    // others.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFile::Permissions p;
    if (mode & S_IRUSR) p |= QFile::ReadOwner | QFile::ReadUser;
    if (mode & S_IWUSR) p |= QFile::WriteOwner | QFile::WriteUser;
    if (mode & S_IRGRP) p |= QFile::ReadGroup;
    if (mode & S_IWGRP) p |= QFile::WriteGroup;
    if (mode & S_IROTH) p |= QFile::ReadOther;
    if (mode & S_IWOTH) p |= QFile::WriteOther;
    return p;
}

} // namespace

ExportFile::ExportFile(const QString &target) : m_target(QFileInfo(target).absoluteFilePath())
{
    const QFileInfo info(m_target);
    if (info.isDir())
        throw failure(QStringLiteral("Cannot replace the folder"), m_target, EISDIR);
    // Same folder as the target, so the final rename never crosses file systems.
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX.part"));
    // The file must outlive the QTemporaryFile object, which is destroyed when the constructor
    // returns. From then on the destructor or commit decides what happens to it.
    temp.setAutoRemove(false);
    if (!temp.open())
        throw failure(QStringLiteral("Cannot create a file in"), info.absolutePath(), errno);
    m_temp = temp.fileName();
    temp.close();
    QFile::setPermissions(m_temp, newFilePermissions(m_target));
}

ExportFile::~ExportFile()
{
    // Only an uncommitted temporary file is removed; after commit m_temp is empty.
    if (!m_temp.isEmpty())
        QFile::remove(m_temp);
}

void ExportFile::commit()
{
    if (m_temp.isEmpty())
        throw std::logic_error("export file committed twice");
    // On POSIX, std::rename replaces an existing target in one step. If it fails, m_temp is kept,
    // so the destructor still deletes the temporary file.
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        throw failure(QStringLiteral("Cannot replace"), m_target, errno);
    m_temp.clear();
}

} // namespace framework
