/*
 * Checks how the print form opens an exported spreadsheet. PATH points only at shell scripts that
 * append their own name and arguments to a log in the scratch folder. Each test installs the
 * scripts it needs, triggers the opener and reads the log back, polling because the opener runs
 * detached.
 */
#include "ExportFixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

namespace {

// PATH holds only a folder of fake openers that record how they were called.
class Opener : public exporttest::ExportFixture
{
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        // Saved so TearDown can put the real PATH back before the base fixture is torn down.
        m_path = qgetenv("PATH");
        QDir(dir.path()).mkdir(QStringLiteral("bin"));
        qputenv("PATH", QFile::encodeName(path(QStringLiteral("bin"))));
        log = path(QStringLiteral("opened.log"));
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        ExportFixture::TearDown();
    }

    void fakeProgram(const QString &name)
    {
        const QString file = path(QStringLiteral("bin/") + name);
        // The script appends its name and arguments as one line, so the log reads e.g. "localc
        // <folder>/book.xlsx".
        write(file, ("#!/bin/sh\necho \"" + name + " $*\" >> '" + log + "'\n").toUtf8());
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What the detached opener recorded, once it has run. The shell creates the log before
    // it writes the line, so only a finished line counts.
    QString recorded()
    {
        // qWait keeps the event loop running while it waits, up to 20 seconds, so the modal
        // answerer can still act.
        QDeadlineTimer deadline(20000);
        while (!(QFile::exists(log) && contents(log).endsWith('\n')) && !deadline.hasExpired())
            QTest::qWait(20);
        return QString::fromUtf8(contents(log)).trimmed();
    }

    QString log;

private:
    QByteArray m_path;
};

TEST_F(Opener, PrefersCalcThenTheDesktopOpener)
{
    struct Case
    {
        QStringList programs;
        const char *call; // program and arguments, the file after them
    };
    const Case cases[] = {
        {{"localc", "libreoffice", "xdg-open"}, "localc"},
        {{"libreoffice", "xdg-open"}, "libreoffice --calc"},
        {{"xdg-open"}, "xdg-open"},
    };
    const QString sheet = path(QStringLiteral("book.xlsx"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call);
        // Rebuilding bin for each case leaves only that case's programs on PATH, so the recorded
        // call is the first one the form finds.
        QDir(path(QStringLiteral("bin"))).removeRecursively();
        QDir(dir.path()).mkdir(QStringLiteral("bin"));
        // Removed so recorded() waits for this case's line and not the previous case's.
        QFile::remove(log);
        for (const QString &program : c.programs)
            fakeProgram(program);
        form->abrir_planilha(sheet);
        EXPECT_EQ(recorded(), QString::fromLatin1(c.call) + u' ' + sheet);
    }
    // No case may fall back to the warning that is shown when nothing can be started.
    EXPECT_TRUE(answerer->shown.empty());
}

TEST_F(Opener, WithoutAnyOpenerTheUserIsTold)
{
    // bin is empty here, so there is no opener to start.
    form->abrir_planilha(path(QStringLiteral("book.xlsx")));
    ASSERT_EQ(answerer->shown.size(), 1u);
    EXPECT_EQ(answerer->shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer->shown[0].title, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(answerer->shown[0].text, QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                                      "Verifique se algum destes softwares estão instalado!"));
    EXPECT_EQ(answerer->shown[0].buttons, QMessageBox::Ok);
}

TEST_F(Opener, AnsweringYesOpensTheExportedFile)
{
    fakeProgram(QStringLiteral("localc"));
    auto q = query(QStringLiteral("select 1 as a"));
    // Yes answers exportar_excel2's question whether to view the sheet, which then starts localc
    // on the file.
    answerer->answers = {QMessageBox::Yes};
    const QString file = path(QStringLiteral("open.xlsx"));
    form->exportar_excel2(*q, file);
    EXPECT_EQ(recorded(), QStringLiteral("localc ") + file);
}

} // namespace
