/*
 * Tests SaveFile, which takes bytes through its device() and changes the target only when commit()
 * runs, against real files in temporary folders. The small helpers read, write and list files with
 * QFile and QDir, and save() runs the whole write-then-commit sequence for one target. The cases
 * cover where the bytes land when links and long names are involved, which targets are refused and
 * with what message, that dropping the object without a commit changes nothing, which permission
 * bits the result gets, and failure on a nearly full file system. Most checks also list the
 * folder, so a leftover temporary file cannot go unnoticed.
 */
#include "common/SaveFile.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {

using common::SaveFile;
using common::SaveFileError;

// Returns a marker text instead of failing when the file cannot be opened, so a missing file shows
// up as an ordinary mismatch in EXPECT_EQ.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// ASSERT_TRUE inside a void helper only returns from the helper when it fails; the calling test
// keeps running.
void put(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Hidden and system entries are included so that a dot-named temporary file or a pipe would still
// appear; sorting by name makes two lists comparable with EXPECT_EQ.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A SaveFileError thrown by either the constructor or commit reaches the caller, which is how the
// refusal tests observe it.
void save(const QString &target, const QByteArray &bytes)
{
    SaveFile file(target);
    file.device()->write(bytes);
    file.commit();
}

// Builds the expected cause the way the C library describes an errno value, in the local 8-bit
// encoding, so expectations follow the running locale.
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Each test gets its own temporary folder, removed with the fixture; path() resolves a name inside
// it.
class SaveFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Where the bytes land: links are followed and stay links, names of any length work.
TEST_F(SaveFileTest, ReplacesTheFileALinkNamesAndKeepsTheLink)
{
    struct Case
    {
        const char *what;
        std::function<void(const QString &)> prepare; // in the scratch folder
        QString target;                               // relative
        QString written;                              // where the bytes must be
        QStringList links;                            // still links afterwards
    };
    // With the .pdf suffix longName has 249 characters; longest has 255, the usual per-name limit
    // on Linux file systems.
    const QString longName = QString(245, u'n') + QStringLiteral(".pdf");
    const QString longest = QString(255, u'l');
    // Each ç takes 2 bytes in UTF-8, so 127 of them plus x make 255 bytes but only 128 characters,
    // which checks a limit counted in bytes.
    const QString wide = QString(127, QChar(0x00E7)) + u'x'; // 255 bytes in UTF-8
    // In the dangling case the link is made before its folder exists, so the file it names appears
    // only on save; in the two-level case inner.pdf is relative to folder a, so the bytes must
    // land in a/real.pdf.
    const Case cases[] = {
        {"plain new file", {}, QStringLiteral("new.pdf"), QStringLiteral("new.pdf"), {}},
        {"existing file", [](const QString &d) { put(d + "/old.pdf", "old"); }, QStringLiteral("old.pdf"),
         QStringLiteral("old.pdf"), {}},
        {"link to a file", [](const QString &d) {
             put(d + "/real.pdf", "old");
             QFile::link(QStringLiteral("real.pdf"), d + "/link.pdf");
         },
         QStringLiteral("link.pdf"), QStringLiteral("real.pdf"), {QStringLiteral("link.pdf")}},
        {"dangling link", [](const QString &d) { QFile::link(QStringLiteral("sub/later.pdf"), d + "/dangling.pdf"); QDir(d).mkdir("sub"); },
         QStringLiteral("dangling.pdf"), QStringLiteral("sub/later.pdf"), {QStringLiteral("dangling.pdf")}},
        {"link to a link in another folder", [](const QString &d) {
             QDir(d).mkdir("a");
             put(d + "/a/real.pdf", "old");
             QFile::link(QStringLiteral("real.pdf"), d + "/a/inner.pdf");
             QFile::link(QStringLiteral("a/inner.pdf"), d + "/outer.pdf");
         },
         QStringLiteral("outer.pdf"), QStringLiteral("a/real.pdf"),
         {QStringLiteral("outer.pdf"), QStringLiteral("a/inner.pdf")}},
        {"245-character name", {}, longName, longName, {}},
        {"255-character name", {}, longest, longest, {}},
        {"255-byte name in UTF-8", {}, wide, wide, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scratch folder per case keeps the files and links of one case out of the next.
        QTemporaryDir scratch;
        if (c.prepare)
            c.prepare(scratch.path());
        ASSERT_NO_THROW(save(scratch.filePath(c.target), "complete"));
        EXPECT_EQ(contents(scratch.filePath(c.written)), QByteArray("complete"));
        for (const QString &link : c.links)
            EXPECT_TRUE(QFileInfo(scratch.filePath(link)).isSymLink()) << link.toStdString();
        // After a successful commit no entry ending in .part may remain.
        for (const QString &name : entries(scratch.path()))
            EXPECT_FALSE(name.endsWith(QStringLiteral(".part"))) << name.toStdString();
    }
}

// Targets that are no file to replace are refused before anything is written; the
// message names the target as given and the cause, never the temporary file.
TEST_F(SaveFileTest, RefusesWhatIsNotARegularWritableFile)
{
    // A named pipe exists but is not a regular file, so it must be refused with the library's own
    // cause rather than an errno text.
    ASSERT_EQ(::mkfifo(path("pipe").toLocal8Bit().constData(), 0644), 0);
    QFile::link(QStringLiteral("/dev/null"), path("null"));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    put(path("readonly.pdf"), "kept");
    // With no write bit left, opening for writing fails with EACCES, both directly and through the
    // to-readonly link.
    QFile::setPermissions(path("readonly.pdf"), QFile::ReadOwner | QFile::ReadGroup);
    QFile::link(QStringLiteral("readonly.pdf"), path("to-readonly"));
    // A link that names itself makes path resolution fail with ELOOP.
    QFile::link(QStringLiteral("loop"), path("loop"));

    const struct
    {
        const char *name;
        QString cause;
    } cases[] = {
        {"pipe", QStringLiteral("O destino não é um arquivo comum.")},
        {"null", QStringLiteral("O destino não é um arquivo comum.")},
        {"folder", systemText(EISDIR)},
        {"readonly.pdf", systemText(EACCES)},
        {"to-readonly", systemText(EACCES)},
        {"loop", systemText(ELOOP)},
        {"missing/x.pdf", systemText(ENOENT)},
    };
    // Snapshot taken after setup; the listing must be the same after every refusal, proving that
    // no temporary file was created or left behind.
    const QStringList before = entries(dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // missing/x.pdf lies in a folder that does not exist, which gives ENOENT.
        const QString target = path(QString::fromLatin1(c.name));
        try {
            save(target, "new");
            ADD_FAILURE() << "saved";
        } catch (const SaveFileError &e) {
            // The first line names the target exactly as passed in, even for a link such as
            // to-readonly, and the second line gives the cause.
            EXPECT_EQ(e.message(),
                      QStringLiteral("Não foi possível gravar o arquivo \"%1\".\n%2").arg(target, c.cause));
        }
    }
    EXPECT_EQ(entries(dir.path()), before);
    EXPECT_EQ(contents(path("readonly.pdf")), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo(path("pipe")).exists());
    EXPECT_TRUE(QFileInfo(path("null")).isSymLink());
}

// The SaveFile is destroyed at the closing brace without commit, so the old contents stay and the
// folder holds only the original file.
TEST_F(SaveFileTest, WithoutCommitNothingChanges)
{
    put(path("old.pdf"), "old");
    {
        SaveFile file(path("old.pdf"));
        file.device()->write("half");
    }
    EXPECT_EQ(contents(path("old.pdf")), QByteArray("old"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("old.pdf")});
}

// The 0640 mode of a replaced file must survive the replacement, while a new file gets 0666 with
// the process umask bits removed.
TEST_F(SaveFileTest, KeepsTheModeOfTheFileReplacedAndGivesNewFilesTheUsualOne)
{
    put(path("shared.pdf"), "old");
    ASSERT_EQ(::chmod(path("shared.pdf").toLocal8Bit().constData(), 0640), 0);
    save(path("shared.pdf"), "new");
    save(path("fresh.pdf"), "new");
    struct stat st;
    ASSERT_EQ(::stat(path("shared.pdf").toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The umask can only be read by setting it, so it is set to 0 and restored at once; with a
    // umask of 022 the expected mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(::stat(path("fresh.pdf").toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

// On a full disk every way of writing fails in commit at the latest; the target keeps
// its old contents and no temporary file stays behind.
TEST_F(SaveFileTest, AFullDiskFailsAndLeavesTheTargetAsItWas)
{
    // The 64k file system is far smaller than the 256 KiB written below; where it cannot be
    // mounted, the test is skipped and reports why.
    testsupport::SmallFileSystem disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString target = disk.filePath(QStringLiteral("report.pdf"));
    const QString link = path("report-link.pdf");
    put(target, "old");
    // The link lives in the ordinary temporary folder but points onto the small disk, so the write
    // must follow it there.
    QFile::link(target, link);
    const QByteArray big(256 * 1024, 'x');

    const struct
    {
        const char *how;
        QString name;
        std::function<void(SaveFile &)> write;
    } cases[] = {
        {"through the device", target, [&](SaveFile &f) { f.device()->write(big); }},
        {"in small writes", target, [&](SaveFile &f) {
             // 1024 writes of 256 bytes add up to the same 256 KiB as the single large write.
             for (int i = 0; i < 1024; ++i)
                 f.device()->write(big.constData(), 256);
         }},
        {"through a link", link, [&](SaveFile &f) { f.device()->write(big); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        try {
            SaveFile file(c.name);
            c.write(file);
            file.commit();
            ADD_FAILURE() << "committed";
        } catch (const SaveFileError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Não foi possível gravar o arquivo \"%1\".\n%2").arg(c.name, systemText(ENOSPC)));
        }
        // After each case the target still holds its old bytes, and its folder lists only
        // report.pdf.
        EXPECT_EQ(contents(target), QByteArray("old"));
        EXPECT_EQ(entries(QFileInfo(target).absolutePath()), QStringList{QStringLiteral("report.pdf")});
    }
}

} // namespace
