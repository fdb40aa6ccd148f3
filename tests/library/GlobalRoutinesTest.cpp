#include "LibraryFixture.h"

#include "library/GlobalRoutines.h"

#include <QBuffer>
#include <QImage>

namespace {

class GlobalRoutinesTest : public LibraryFixture
{
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        sync();
    }
};

TEST_F(GlobalRoutinesTest, NomeEmpresaForAllCompaniesNeedsNoDatabase)
{
    DataModule_Library->Database1.close(); // any query would now fail to connect
    EXPECT_EQ(GetNomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(GetNomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_FALSE(DataModule_Library->Database1.isConnected());
}

TEST_F(GlobalRoutinesTest, NomeEmpresaCapitalisesOnlyAToZ)
{
    host->exec(QStringLiteral("insert into tarvo_fis.empresa (codigo_empresa, razao_social) "
                              "values (901, 'frigorífico são joão ltda')"));
    EXPECT_EQ(GetNomeEmpresa(901), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    EXPECT_EQ(GetNomeEmpresa(99999), QString());
}

TEST_F(GlobalRoutinesTest, LogoOfTheSessionCompanyOrNone)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    host->exec(QStringLiteral("insert into tarvo_fis.empresa (codigo_empresa, razao_social, logotipo) values "
                              "(902, 'Com logo', decode('%1', 'hex')), (903, 'Sem logo', null), "
                              "(904, 'Logo estragado', 'not a bitmap')")
                   .arg(QString::fromLatin1(bmp.toHex())));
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
    EXPECT_EQ(byName.toInt(), 906);
    // The key value never becomes SQL.
    EXPECT_TRUE(BuscaCodigo(QStringLiteral("tarvo_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("razao_social"), QString(), QStringLiteral("x' or '1'='1"))
                    .isNull());
}

TEST_F(GlobalRoutinesTest, EmpresaPadraoIsZeroWhenTheSessionHasNone)
{
    EXPECT_EQ(GetEmpresaPadrao().toInt(), 0);
    EXPECT_EQ(GetEmpresaPadrao().metaType(), QMetaType::fromType<int>());
    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(2)"));
    EXPECT_EQ(GetEmpresaPadrao().toInt(), 2);
}

TEST_F(GlobalRoutinesTest, ServerClock)
{
    const QDateTime server = GetDataHoraServidor();
    ASSERT_TRUE(server.isValid());
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(GlobalRoutinesTest, SessionParametersAreReadOnce)
{
    writeRow(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    writeRow(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("3"), 2);
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("LANGUAGE=2\nDEFAULT COMPANY=3\n"));
    EXPECT_EQ(LeParametrosSessao(), QString());
}

} // namespace
