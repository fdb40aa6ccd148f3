/*
 * Checks the library's global lookup routines against a live session: company name and logo, a
 * single-value lookup by key, the default company, the server clock and the one-shot reading of
 * session parameters. Every test starts after a sync, so DataModule_Library exists and Database1
 * shares the host's connection. Rows and session settings are written through host and read back
 * by the routine under test through that shared connection. DesktopTimeZone swaps the process TZ
 * variable for a scope, so the clock tests can run under several desktop zones.
 */
#include "LibraryFixture.h"

#include "library/GlobalRoutines.h"
#include "reports/U_VUzuzeRuv.h"

#include <QBuffer>
#include <QImage>
#include <QTimeZone>

#include <ctime>

namespace {

class GlobalRoutinesTest : public LibraryFixture
{
protected:
    // LibraryFixture is built with SyncLater so tests can write parameter rows first; these tests
    // need none, so the sync happens right after the base setup and every routine finds an
    // attached library.
    void SetUp() override
    {
        LibraryFixture::SetUp();
        sync();
    }
};

TEST_F(GlobalRoutinesTest, NomeEmpresaForAllCompaniesNeedsNoDatabase)
{
    // Only the codes 0 and -1 are checked; the connection is still closed afterwards, which shows
    // neither lookup opened it.
    DataModule_Library->Database1.close(); // any query would now fail to connect
    EXPECT_EQ(GetNomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(GetNomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_FALSE(DataModule_Library->Database1.isConnected());
}

TEST_F(GlobalRoutinesTest, NomeEmpresaCapitalisesOnlyAToZ)
{
    host->exec(QStringLiteral("insert into tarvo_fis.empresa (codigo_empresa, razao_social) "
                              "values (901, 'frigorífico são joão ltda')"));
    // Only ASCII letters are upper-cased: í and ã stay as written. An unknown code gives a null
    // QString, not an error.
    EXPECT_EQ(GetNomeEmpresa(901), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    EXPECT_EQ(GetNomeEmpresa(99999), QString());
}

TEST_F(GlobalRoutinesTest, LogoOfTheSessionCompanyOrNone)
{
    // Builds an 8x4 red BMP in memory; its bytes go into the row hex-encoded through decode(...,
    // 'hex').
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // Three companies cover a valid bitmap, a null logo and bytes that are not an image.
    host->exec(QStringLiteral("insert into tarvo_fis.empresa (codigo_empresa, razao_social, logotipo) values "
                              "(902, 'Com logo', decode('%1', 'hex')), (903, 'Sem logo', null), "
                              "(904, 'Logo estragado', 'not a bitmap')")
                   .arg(QString::fromLatin1(bmp.toHex())));
    // GetLogotipoEmpresa takes no code; it follows the session's company, so set_empresa picks the
    // row it reads.
    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(902)"));
    const auto logo = GetLogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(8, 4));
    EXPECT_EQ(QColor(logo->pixel(0, 0)), QColor(Qt::red));

    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(903)"));
    EXPECT_FALSE(GetLogotipoEmpresa().has_value());
    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(904)"));
    EXPECT_FALSE(GetLogotipoEmpresa().has_value());
    // A database failure is swallowed too.
    host->exec(QStringLiteral("begin; alter table tarvo_fis.empresa rename column logotipo to logo_gone"));
    EXPECT_FALSE(GetLogotipoEmpresa().has_value());
    host->exec(QStringLiteral("rollback"));
}

TEST_F(GlobalRoutinesTest, BuscaCodigo)
{
    host->exec(QStringLiteral("insert into tarvo_fis.empresa (codigo_empresa, razao_social) values "
                              "(905, 'Alfa'), (906, '')"));
    // The arguments are table, column returned, key column, extra condition and key value. The
    // extra condition "codigo_empresa > 905" with key 905 gives null, so it narrows the key match
    // instead of replacing it.
    EXPECT_EQ(BuscaCodigo(QStringLiteral("tarvo_fis.empresa"), QStringLiteral("razao_social"),
                          QStringLiteral("codigo_empresa"), QString(), 905)
                  .toString(),
              QStringLiteral("Alfa"));
    EXPECT_TRUE(BuscaCodigo(QStringLiteral("tarvo_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("codigo_empresa"), QStringLiteral("codigo_empresa > 905"), 905)
                    .isNull());
    EXPECT_TRUE(BuscaCodigo(QStringLiteral("tarvo_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("codigo_empresa"), QString(), 99999)
                    .isNull());
    // An empty key binds an empty text.
    const QVariant byName = BuscaCodigo(QStringLiteral("tarvo_fis.empresa"), QStringLiteral("codigo_empresa"),
                                        QStringLiteral("razao_social"), QString(), QString());
    // The key column and returned column are swapped here: the code is looked up by name.
    EXPECT_EQ(byName.toInt(), 906);
    // The key value never becomes SQL.
    EXPECT_TRUE(BuscaCodigo(QStringLiteral("tarvo_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("razao_social"), QString(), QStringLiteral("x' or '1'='1"))
                    .isNull());
}

TEST_F(GlobalRoutinesTest, EmpresaPadraoIsZeroWhenTheSessionHasNone)
{
    // With no company in the session the result is an int 0, not a null or text value.
    EXPECT_EQ(GetEmpresaPadrao().toInt(), 0);
    EXPECT_EQ(GetEmpresaPadrao().metaType(), QMetaType::fromType<int>());
    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(2)"));
    EXPECT_EQ(GetEmpresaPadrao().toInt(), 2);
}

TEST_F(GlobalRoutinesTest, ServerClock)
{
    // Only checks that the server's clock and the desktop's agree within two minutes.
    const QDateTime server = GetDataHoraServidor();
    ASSERT_TRUE(server.isValid());
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 120);
}

// The desktop's time zone for the length of a scope.
class DesktopTimeZone
{
public:
    // m_had records whether TZ was set at all, so an unset variable can be told apart from an
    // empty one. tzset makes the C library re-read TZ at once.
    explicit DesktopTimeZone(const char *zone) : m_saved(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~DesktopTimeZone()
    {
        // A TZ that was unset before is removed again rather than left set to an empty value.
        if (m_had)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_saved;
    bool m_had;
};

TEST_F(GlobalRoutinesTest, ServerClockIsAnInstantWhateverTheTimeZones)
{
    // Every desktop zone is paired with every session zone, 16 runs in all.
    const char *zones[] = {"UTC", "America/Sao_Paulo", "America/Manaus", "Asia/Shanghai"};
    for (const char *desktop : zones) {
        DesktopTimeZone tz(desktop);
        for (const char *session : zones) {
            // This runs on the host's connection, which the library shares, so GetDataHoraServidor
            // sees the session zone.
            host->exec(QStringLiteral("set time zone '%1'").arg(QLatin1String(session)));
            const QDateTime server = GetDataHoraServidor();
            const QDateTime local = QDateTime::currentDateTime();
            ASSERT_TRUE(server.isValid()) << desktop << " " << session;
            // The wall clock is the session's own, the instant is the same.
            EXPECT_EQ(server.offsetFromUtc(), QTimeZone(QByteArray(session)).offsetFromUtc(local))
                << desktop << " " << session;
            EXPECT_LT(qAbs(server.secsTo(local)), 120) << desktop << " " << session;
            // The desktop and session zones differ by up to twelve hours here (Manaus at UTC−4
            // against Shanghai at UTC+8). The check must still pass, because the two clocks show
            // the same instant.
            EXPECT_FALSE(TF_VUzuzeRuv::clockTooFarOff(server, local)) << desktop << " " << session;
            // A desktop clock really four hours off still warns.
            EXPECT_TRUE(TF_VUzuzeRuv::clockTooFarOff(server, local.addSecs(4 * 3600))) << desktop << " " << session;
        }
    }
}

TEST_F(GlobalRoutinesTest, SessionParametersAreReadOnce)
{
    // Rows are taken in n_value order with the marker dropped from the name. The second call gives
    // an empty string because reading deletes the rows.
    writeRow(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    writeRow(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("3"), 2);
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("LANGUAGE=2\nDEFAULT COMPANY=3\n"));
    EXPECT_EQ(LeParametrosSessao(), QString());
}

} // namespace
