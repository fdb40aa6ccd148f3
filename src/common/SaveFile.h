#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

class QIODevice;

namespace common {

// A failed save; the message names the target (never the temporary file) and the cause.
class SaveFileError : public std::runtime_error
{
public:
    explicit SaveFileError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A file written under a short hidden name in its target's folder and renamed over the
// target only when commit() has checked it complete (every write and the flush to disk
// succeeded), so a failed save leaves the target as it was. A symbolic link is followed:
// the file it names is replaced and the link stays. A target that exists but is not a
// regular file, or is read-only, is refused. Without a commit the temporary file is
// removed. Every failure throws SaveFileError.
//
// Write either through device() or, for writers that want a file name, to tempPath().
class SaveFile
{
public:
    explicit SaveFile(const QString &target);
    ~SaveFile();
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    QString target() const { return m_target; }     // as given, for messages
    QString finalPath() const { return m_final; }   // the file replaced (links followed)
    QString tempPath() const { return m_temp; }     // empty after commit
    // Open for writing on tempPath(); a writer may close it, the file stays open.
    QIODevice *device() const;

    void commit();

    // The message of a failed save of target, with its cause.
    static QString failureText(const QString &target, const QString &cause);

private:
    [[noreturn]] void fail(const QString &cause) const;

    QString m_target;
    QString m_final;
    QString m_temp;
    int m_fd = -1;
    std::unique_ptr<QIODevice> m_device;
};

} // namespace common
