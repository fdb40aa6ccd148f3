#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace testsupport {

// A file system of a few kilobytes, mounted for one test (tmpfs with a size limit) so
// that writes run out of space. Mounting needs the right to mount (root, or a user
// namespace that allows it): where it is refused, reason() says why and the test skips.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const char *size = "64k")
    {
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no scratch folder");
            return;
        }
        const QByteArray options = QByteArray("size=") + size + ",mode=0777";
        if (::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0)
            m_reason = QStringLiteral("cannot mount a small tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace testsupport
