/*
 * Runs mapping::jsonBody on real query results from a fresh database, so each PostgreSQL column
 * type is converted in the form the server hands it back. The suite creates the database once.
 * Each test opens m_db on it and loads the mapping tables, then unloads and closes in reverse
 * order. rawMember reads a member's text straight from the body, so exact digits and formatting
 * are checked instead of what QJsonDocument keeps after parsing a number as a double.
 */
#include "db/Database.h"
#include "db/Query.h"
#include "mapping/JsonBody.h"
#include "mapping/JsonBodyError.h"
#include "support/TestDatabase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

using T = TJSONTipoCampo;

QString rawMember(const QByteArray &body, const QString &field)
{
    // The value is either a quoted string with backslash escapes, or an unquoted run up to the
    // next comma or brace. For {"f1":"a \"b\"","f2":42}, field f1 captures "a \"b\"" with its
    // quotes, and f2 captures 42. The field name goes into the pattern unescaped; the names used
    // are plain word characters.
    const QRegularExpression re(QStringLiteral("\"%1\":(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}]*)").arg(field));
    return re.match(QString::fromUtf8(body)).captured(1);
}

class JsonBodyFromQuery : public ::testing::Test
{
protected:
    // One database serves the whole suite; its conninfo is kept in a static, split on spaces in
    // each SetUp.
    static void SetUpTestSuite() { s_conninfo = new QString(testsupport::freshDatabase("mapping_tests")); }
    static void TearDownTestSuite()
    {
        delete s_conninfo;
        s_conninfo = nullptr;
    }

    void SetUp() override
    {
        m_db.setParams(s_conninfo->split(QLatin1Char(' ')));
        m_db.open();
        mapping::load();
    }
    void TearDown() override
    {
        mapping::unload();
        m_db.close();
    }

    static QString *s_conninfo;
    db::Database m_db{QStringLiteral("mapping_tests")};
};

QString *JsonBodyFromQuery::s_conninfo = nullptr;

struct ColumnCase
{
    const char *sql; // a literal of the database's own type
    T type;
    const char *json; // the member's text; nullptr when left out
};

TEST_F(JsonBodyFromQuery, EachColumnTypeIsWrittenAsItsFieldType)
{
    // Worked cases: 9007199254740993 (2^53+1) keeps every digit as an integer, and 12.000 becomes
    // 12. Money rounds 2.345 to 2.35 and pads 100 to 100.00. The char 'S' reads as true. A date
    // sent as a string comes out as dd/MM/yyyy. A null, and an empty text sent as money, leave the
    // member out.
    const ColumnCase cases[] = {
        {"'abc'::text", T::tpString, "\"abc\""},
        {"'Ação \"x\"'::varchar(20)", T::tpString, "\"Ação \\\"x\\\"\""},
        {"'  '::char(2)", T::tpString, "\"  \""},
        {"12.50::numeric", T::tpString, "\"12.50\""},
        {"date '2024-03-05'", T::tpString, "\"05/03/2024\""},
        {"42::int4", T::tpInteger, "42"},
        {"9007199254740993::int8", T::tpInteger, "9007199254740993"},
        {"12.000::numeric", T::tpInteger, "12"},
        {"'7'::text", T::tpInteger, "7"},
        {"12345678901234.56::numeric", T::tpNumeric, "12345678901234.56"},
        {"0.1::float8", T::tpNumeric, "0.1"},
        {"-3::int2", T::tpNumeric, "-3"},
        {"12345678901234.56::numeric(16,2)", T::tpMoney, "12345678901234.56"},
        {"12.5::numeric", T::tpMoney, "12.50"},
        {"2.345::numeric", T::tpMoney, "2.35"},
        {"100::int4", T::tpMoney, "100.00"},
        {"true", T::tpBoolean, "true"},
        {"'S'::char(1)", T::tpBoolean, "true"},
        {"'N'::varchar", T::tpBoolean, "false"},
        {"0::int2", T::tpBoolean, "false"},
        {"1::numeric", T::tpBoolean, "true"},
        {"date '2024-03-05'", T::tpDate, "\"2024-03-05\""},
        {"timestamp '2024-03-05 14:07:09'", T::tpDate, "\"2024-03-05\""},
        {"timestamp '2024-03-05 14:07:09'", T::tpDateTime, "\"2024-03-05T14:07:09\""},
        {"timestamp '2024-03-05 14:07:09.25'", T::tpDateTime, "\"2024-03-05T14:07:09.250\""},
        {"timestamptz '2024-03-05 14:07:09-03'", T::tpDateTime, "\"2024-03-05T14:07:09-03:00\""},
        {"null::text", T::tpString, nullptr},
        {"null::numeric", T::tpMoney, nullptr},
        {"null::date", T::tpDate, nullptr},
        {"''::text", T::tpMoney, nullptr},
    };
    mapping::MappingTable table;
    QStringList select;
    // Each case gets its own column C<i> mapped to field f<i>, all in one select, so a single row
    // holds every case.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString column = QStringLiteral("C%1").arg(i);
        table.add(column, std::make_unique<TDeDadosParaJSON>(column, QStringLiteral("f%1").arg(i), cases[i].type));
        select << QStringLiteral("%1 as %2").arg(QString::fromUtf8(cases[i].sql), column);
    }
    // The session zone is fixed so the timestamptz case reads back with a -03:00 offset.
    db::Query zone(m_db);
    zone.setSql(QStringLiteral("set time zone 'America/Sao_Paulo'"));
    zone.execSql();
    db::Query query(m_db);
    query.setSql(QStringLiteral("select ") + select.join(QStringLiteral(", ")));
    query.open();

    const QByteArray body = mapping::jsonBody(table, query);
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    // Stops here if the body did not parse, before the per-field checks.
    ASSERT_FALSE(json.isEmpty()) << body.toStdString();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].sql);
        const QString field = QStringLiteral("f%1").arg(i);
        if (cases[i].json)
            EXPECT_EQ(rawMember(body, field), QString::fromUtf8(cases[i].json));
        else
            EXPECT_FALSE(json.contains(field));
    }
}

TEST_F(JsonBodyFromQuery, TitleRowFromStoredValues)
{
    db::Query setup(m_db);
    // The column names match CamposTitulo's source columns. The quoted "SacadoEnderecoPais" keeps
    // its mixed case.
    setup.setSql(QStringLiteral(
        "create temporary table titulo_teste (local_pagamento text, valor numeric(16,2), cnpj_cliente varchar(18),"
        " data_vencimento date, numero_titulo int8, aceite_cobranca char(1), \"SacadoEnderecoPais\" text)"));
    setup.execSql();
    setup.setSql(QStringLiteral("insert into titulo_teste values (:local, :valor, :cnpj, :venc, :numero, :aceite, :pais)"));
    setup.setParam("local", QStringLiteral("Pagável em qualquer banco"));
    // Values are bound as typed parameters, so the columns hold numeric, date and int8 values
    // rather than text.
    setup.setParam("valor", QStringLiteral("12345678901234.56"), db::ParamType::Decimal);
    setup.setParam("cnpj", QStringLiteral("12.345.678/0001-90"));
    setup.setParam("venc", QStringLiteral("2024-12-31"), db::ParamType::Date);
    setup.setParam("numero", 981, db::ParamType::Integer);
    setup.setParam("aceite", QStringLiteral("N"));
    setup.setParam("pais", QVariant());
    setup.execSql();

    // The other source columns of the table, present and null.
    QStringList select{QStringLiteral("t.*")};
    // Adds a null column for every other CamposTitulo source column. Entries with no source
    // column, and the ones already stored, are skipped so no name is selected twice.
    for (int i = 0; i < CamposTitulo->count(); ++i) {
        const QString column = CamposTitulo->item(i)->NomeColunaDataSet();
        static const QStringList stored = {"LOCAL_PAGAMENTO", "VALOR", "CNPJ_CLIENTE", "DATA_VENCIMENTO",
                                           "NUMERO_TITULO", "ACEITE_COBRANCA", "SacadoEnderecoPais"};
        if (!column.isEmpty() && !stored.contains(column))
            select << QStringLiteral("null::text as %1").arg(column);
    }
    db::Query query(m_db);
    query.setSql(QStringLiteral("select %1 from titulo_teste t").arg(select.join(QStringLiteral(", "))));
    query.open();

    const QByteArray body = mapping::jsonBody(*CamposTitulo, query);
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    const std::map<QString, QString> expected = {
        {"TituloLocalPagamento", QStringLiteral("Pagável em qualquer banco")},
        {"SacadoCPFCNPJ", "12.345.678/0001-90"},
        {"TituloDataVencimento", "31/12/2024"},
        {"TituloNumeroDocumento", "981"},
        {"TituloAceite", "N"},
    };
    // The one extra member is TituloValor; it is compared by its raw text below, so its digits
    // never pass through a double. The null SacadoEnderecoPais gives no member.
    EXPECT_EQ(json.size(), int(expected.size()) + 1) << body.toStdString();
    for (const auto &[field, text] : expected)
        EXPECT_EQ(json.value(field).toString(), text) << field.toStdString();
    EXPECT_EQ(rawMember(body, "TituloValor"), "12345678901234.56");
}

TEST_F(JsonBodyFromQuery, AQueryWithoutTheColumnOrWithoutARowIsRefused)
{
    db::Query query(m_db);
    query.setSql(QStringLiteral("select 1 as tipo_impressao"));
    query.open();
    try {
        // The query has tipo_impressao but not the column the table needs; the error must name the
        // missing column.
        mapping::jsonBody(*CamposImpressao, query);
        ADD_FAILURE() << "a row without the column was written";
    } catch (const mapping::JsonBodyError &e) {
        EXPECT_EQ(e.column(), "TIPO_IMPRESSAO_PLUGBOLETO") << e.what();
    }

    query.close();
    // The right column with no row is refused too.
    query.setSql(QStringLiteral("select 1 as tipo_impressao_plugboleto where false"));
    query.open();
    EXPECT_THROW(mapping::jsonBody(*CamposImpressao, query), mapping::JsonBodyError);
}

} // namespace
