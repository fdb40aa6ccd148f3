/*
 * Checks the plug-in's sync step and how Database1 connects. sync reads the *BDE* rows of
 * tarvo.tarvo_session, in n_value order, into NAME=value params and deletes them. It also sets the
 * language dispatcher and attaches Database1 to the host's libpq handle. Other tests give
 * Database1 its own connection params, to see the steps that run only at connect time: default
 * company, role, DateStyle and the role password from EDP_ROLE_PASSWORD. The last tests call
 * plugin::libExit and plugin::dbSync directly and check the error text returned to the host.
 */
#include "LibraryFixture.h"

#include "db/Query.h"

#include <libpq-fe.h>

namespace {

class LibraryTest : public LibraryFixture
{};

TEST_F(LibraryTest, SyncTakesTheRowsInOrderAndDeletesThem)
{
    // Rows are written out of order to show that n_value, not insertion order, decides the list
    // order. The null value gives "SQLQRYMODE=" with nothing after the sign.
    writeRow(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("3"), 2);
    writeRow(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    writeRow(QStringLiteral("*BDE*SQLQRYMODE"), QString(), 3);
    // This row has order 0 and would come first if it were read, because the marker only counts at
    // the start of the name.
    writeRow(QStringLiteral("X*BDE*LANGUAGE"), QStringLiteral("3"), 0);
    sync();
    db::Database &database = DataModule_Library->Database1;
    EXPECT_EQ(database.params(), (QStringList{QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=3"),
                                              QStringLiteral("SQLQRYMODE=")}));
    EXPECT_TRUE(database.isAttached());
    // Attaching reuses the host's libpq connection rather than opening a second one.
    EXPECT_EQ(database.handle(), host->get());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from tarvo.tarvo_session where name like '*BDE*%'")),
              QStringLiteral("0"));
    // A name holding the marker only after other characters is neither read nor deleted.
    EXPECT_EQ(host->scalar(QStringLiteral("select c_value from tarvo.tarvo_session where name = 'X*BDE*LANGUAGE'")),
              QStringLiteral("3"));
}

TEST_F(LibraryTest, LanguageValues)
{
    // Values 1 to 3 are taken, with surrounding spaces trimmed (" 3 " gives 3). Text, an empty
    // value and the out-of-range 9 all fall back to 1.
    const struct
    {
        QString value;
        int expected;
    } cases[] = {{"2", 2}, {"3", 3}, {"1", 1}, {"x", 1}, {"", 1}, {" 3 ", 3}, {"9", 1}};
    for (const auto &c : cases) {
        sync(); // back to Portuguese: no rows
        writeRow(QStringLiteral("*BDE*LANGUAGE"), c.value, 1);
        sync();
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), c.expected) << c.value.toStdString();
    }
}

// A sync with no rows empties the params, resets the language to 1 and closes open queries. The
// host's connection stays usable.
TEST_F(LibraryTest, SecondSyncWithoutRowsEmptiesTheListAndClosesOpenQueries)
{
    writeRow(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    sync();
    db::Query companies(DataModule_Library->Database1);
    companies.setSql(QStringLiteral("select 1"));
    companies.open();
    sync();
    EXPECT_TRUE(DataModule_Library->Database1.params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
    EXPECT_FALSE(companies.isActive());
    EXPECT_EQ(PQstatus(host->get()), CONNECTION_OK); // the host's connection stays open
}

// DEFAULT COMPANY=3 is in the params, yet get_empresa stays null and the role is not tarvo_user.
// So attaching skips the steps an own connection runs.
TEST_F(LibraryTest, AttachingNeverRunsTheConnectTimeSteps)
{
    writeRow(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("3"), 1);
    sync();
    db::Query q(DataModule_Library->Database1);
    q.setSql(QStringLiteral("select pkg_tarvo.get_empresa() e, current_user u"));
    q.open();
    EXPECT_TRUE(q.isNull(0));
    EXPECT_NE(q.value(1).toString(), QStringLiteral("tarvo_user"));
}

TEST_F(LibraryTest, OwnConnectionRunsTheConnectTimeSteps)
{
    // Each case closes Database1 and reconnects from the test's conninfo split on spaces, plus an
    // optional DEFAULT COMPANY param. A company of "x", or no company at all, gives 1.
    host->exec(QStringLiteral("call tarvo.define_papel_sem_senha()"));
    const struct
    {
        QString company;
        QString expected;
    } cases[] = {{"3", "3"}, {"x", "1"}, {QString(), "1"}};
    for (const auto &c : cases) {
        db::Database &database = DataModule_Library->Database1;
        database.close();
        QStringList params = conninfo().split(u' ');
        if (!c.company.isNull())
            params.append(QStringLiteral("DEFAULT COMPANY=") + c.company);
        database.setParams(params);
        db::Query q(database);
        q.setSql(QStringLiteral("select pkg_tarvo.get_empresa() e, current_user u, current_setting('DateStyle') s"));
        q.open();
        EXPECT_EQ(q.value(0).toString(), c.expected);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("tarvo_user"));
        EXPECT_TRUE(q.value(2).toString().startsWith(QStringLiteral("ISO")));
        database.close();
    }
    // Removes the role password row so later tests connect as before.
    host->exec(QStringLiteral("delete from tarvo.papel_senha"));
}

TEST_F(LibraryTest, WrongRolePasswordFailsTheConnection)
{
    host->exec(QStringLiteral("call tarvo.define_senha_papel('right')"));
    // The wrong password must make the open throw and leave Database1 disconnected. The same query
    // then opens once the variable holds the right value.
    qputenv("EDP_ROLE_PASSWORD", "wrong");
    db::Database &database = DataModule_Library->Database1;
    database.setParams(conninfo().split(u' '));
    db::Query q(database);
    q.setSql(QStringLiteral("select 1"));
    EXPECT_THROW(q.open(), std::exception);
    EXPECT_FALSE(database.isConnected());
    qputenv("EDP_ROLE_PASSWORD", "right");
    EXPECT_NO_THROW(q.open());
    // The variable is cleared and the stored password deleted so later tests are not affected.
    qunsetenv("EDP_ROLE_PASSWORD");
    database.close();
    host->exec(QStringLiteral("delete from tarvo.papel_senha"));
}

TEST_F(LibraryTest, MalformedRowsNeverCrash)
{
    // A name that is only the marker gives "=orphan". In "*BDE**BDE*PORT" both markers go, leaving
    // "PORT==5432". Values are kept as text, and the unusable LANGUAGE value falls back to 1.
    writeRow(QStringLiteral("*BDE*"), QStringLiteral("orphan"), 1);
    writeRow(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2.5e9"), 2);
    writeRow(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("abc"), 3);
    writeRow(QStringLiteral("*BDE**BDE*PORT"), QStringLiteral("=5432"), 4);
    sync();
    EXPECT_EQ(DataModule_Library->Database1.params(),
              (QStringList{QStringLiteral("=orphan"), QStringLiteral("LANGUAGE=2.5e9"),
                           QStringLiteral("DEFAULT COMPANY=abc"), QStringLiteral("PORT==5432")}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(LibraryTest, LibExitTwiceAndCallsAfterItAreHarmless)
{
    sync();
    // libExit returns nullptr when it succeeds and clears DataModule_Library. Calling it again
    // also returns nullptr.
    EXPECT_EQ(plugin::libExit(), nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(plugin::libExit(), nullptr);
    // After libExit, dbSync returns an error string naming LibExit instead of crashing, and the
    // host's connection stays open.
    const char *failure = plugin::dbSync(host->get());
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(QString::fromUtf8(failure).indexOf(QStringLiteral("LibExit")), -1);
    EXPECT_EQ(PQstatus(host->get()), CONNECTION_OK);
}

TEST_F(LibraryTest, SyncFailureReachesTheHostAsAMessage)
{
    // Renaming the view inside an open transaction makes sync's read fail. The rollback comes
    // before the assertions, so the view is restored even if ASSERT_NE ends the test early.
    host->exec(QStringLiteral("begin; alter view tarvo.tarvo_session rename to tarvo_session_gone"));
    const char *failure = plugin::dbSync(host->get());
    host->exec(QStringLiteral("rollback"));
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(QString::fromUtf8(failure).indexOf(QStringLiteral("tarvo_session")), -1);
}

} // namespace
