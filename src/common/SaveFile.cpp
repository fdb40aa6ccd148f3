#include "common/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace common {

namespace {

constexpr int kMaxLinkHops = 40; // as the kernel's own limit
constexpr char kTempSuffix[] = ".XXXXXX.part";

QString systemCause(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString readLink(const QString &link, int *error)
{
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buffer.data(), buffer.size());
    if (n < 0) {
        *error = errno;
        return {};
    }
    const QString target = QFile::decodeName(buffer.left(n));
    // Relative to the link's folder, and never cleaned: "x/.." through a linked x is
    // not the link's folder.
    return QDir::isAbsolutePath(target) ? target : QFileInfo(link).absolutePath() + QLatin1Char('/') + target;
}

// The hidden temporary name beside the final file, cut so that it fits the folder's
// file-name limit whatever the target's length.
QByteArray tempTemplate(const QString &folder, const QString &name, long nameMax)
{
    const QByteArray suffix = QFile::encodeName(QString::fromLatin1(kTempSuffix));
    const long room = nameMax - 1 - suffix.size();
    QString prefix = name;
    while (!prefix.isEmpty() && QFile::encodeName(prefix).size() > room) {
        prefix.chop(1);
        if (!prefix.isEmpty() && prefix.back().isHighSurrogate())
            prefix.chop(1);
    }
    return QFile::encodeName(folder) + "/." + QFile::encodeName(prefix) + suffix;
}

// Writes to the temporary file's descriptor and remembers the first failed write:
// QFile forgets a write error when a later flush and close succeed, and writers such as
// QPdfWriter close the device themselves and ignore what the writes returned.
class TempFileDevice : public QIODevice
{
public:
    explicit TempFileDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly); }
    ~TempFileDevice() override { drain(); }

    int failure() const { return m_error; }
    qint64 written() const { return m_written; }
    bool drain()
    {
        const char *data = m_buffer.constData();
        qint64 left = m_buffer.size();
        while (left > 0 && !m_error) {
            const ssize_t n = ::write(m_fd, data, size_t(left));
            if (n < 0) {
                if (errno != EINTR)
                    m_error = errno;
                continue;
            }
            data += n;
            left -= n;
            m_written += n;
        }
        m_buffer.clear();
        return !m_error;
    }

    void close() override
    {
        drain();
        QIODevice::close();
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_error)
            return -1;
        m_buffer.append(data, length);
        if (m_buffer.size() >= kChunk && !drain())
            return -1;
        return length;
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    int m_fd;
    int m_error = 0;
    qint64 m_written = 0;
    QByteArray m_buffer;
};

mode_t newFileMode()
{
    const mode_t mask = ::umask(0); // the library runs on one thread
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString SaveFile::failureText(const QString &target, const QString &cause)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(target) + QLatin1Char('\n') + cause;
}

void SaveFile::fail(const QString &cause) const { throw SaveFileError(failureText(m_target, cause)); }

SaveFile::SaveFile(const QString &target) : m_target(target)
{
    if (target.isEmpty())
        fail(systemCause(ENOENT));
    m_final = QFileInfo(target).absoluteFilePath();
    struct stat st;
    bool exists = false;
    for (int hops = 0;; ++hops) {
        if (::lstat(QFile::encodeName(m_final).constData(), &st) != 0) {
            if (errno != ENOENT)
                fail(systemCause(errno));
            break; // a new file, possibly at the end of a dangling link
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        if (hops == kMaxLinkHops)
            fail(systemCause(ELOOP));
        int error = 0;
        m_final = readLink(m_final, &error);
        if (error)
            fail(systemCause(error));
    }
    if (exists) {
        if (S_ISDIR(st.st_mode))
            fail(systemCause(EISDIR));
        if (!S_ISREG(st.st_mode))
            fail(QStringLiteral("O destino não é um arquivo comum."));
        // A file its owner made read-only stays so, also for the super-user.
        if ((st.st_mode & 0222) == 0)
            fail(systemCause(EACCES));
        if (::access(QFile::encodeName(m_final).constData(), W_OK) != 0)
            fail(systemCause(errno));
    }

    const QFileInfo info(m_final);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    errno = 0;
    long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax < 0) {
        if (errno)
            fail(systemCause(errno));
        nameMax = NAME_MAX;
    }
    QByteArray name = tempTemplate(info.absolutePath(), info.fileName(), nameMax);
    const int fd = ::mkostemps(name.data(), 5, O_CLOEXEC);
    if (fd < 0)
        fail(systemCause(errno));
    m_temp = QFile::decodeName(name);
    if (exists) {
        ::fchmod(fd, st.st_mode & 07777);
        if (::geteuid() == 0) // keep the owner of the file replaced; only root can
            (void)!::fchown(fd, st.st_uid, st.st_gid);
    } else {
        ::fchmod(fd, newFileMode());
    }
    m_fd = fd;
    m_device = std::make_unique<TempFileDevice>(fd);
}

SaveFile::~SaveFile()
{
    if (m_temp.isEmpty())
        return;
    m_device.reset();
    ::close(m_fd);
    ::unlink(QFile::encodeName(m_temp).constData());
}

QIODevice *SaveFile::device() const { return m_device.get(); }

void SaveFile::commit()
{
    if (m_temp.isEmpty())
        throw std::logic_error("save file committed twice");
    auto *device = static_cast<TempFileDevice *>(m_device.get());
    if (!device->drain())
        fail(systemCause(device->failure()));
    // Data the file system could not place shows up here at the latest (delayed
    // allocation, quotas, network file systems).
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        fail(systemCause(errno));
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        fail(systemCause(errno));
    if (device->written() > 0 && st.st_size != device->written())
        fail(QStringLiteral("O arquivo gravado está incompleto (%1 de %2 bytes).").arg(st.st_size).arg(device->written()));
    m_device.reset();
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        fail(systemCause(errno));
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_final).constData()) != 0)
        fail(systemCause(errno));
    m_temp.clear();
    // The rename itself reaches the disk with its folder.
    const int dir = ::open(QFile::encodeName(QFileInfo(m_final).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace common
