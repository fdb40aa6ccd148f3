#pragma once

#include <QString>

namespace framework {

// A file written beside its target under a temporary name and moved over the target
// only when commit() says it is complete, so a failed write never leaves a truncated
// file under the target's name (nor destroys an existing one). Without a commit the
// temporary file is removed. Failures throw std::runtime_error naming the file.
class ExportFile
{
public:
    explicit ExportFile(const QString &target);
    ~ExportFile();
    ExportFile(const ExportFile &) = delete;
    ExportFile &operator=(const ExportFile &) = delete;

    QString target() const { return m_target; }
    QString tempPath() const { return m_temp; } // empty after commit

    // Replaces the target with the temporary file in one rename.
    void commit();

private:
    QString m_target;
    QString m_temp;
};

} // namespace framework
