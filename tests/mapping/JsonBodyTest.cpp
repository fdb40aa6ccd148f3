/*
 * Tests jsonBody and JsonBodyError without a database, using FakeRow in place of a query result.
 * FakeRow matches names regardless of case, so lower-case names as PostgreSQL reports them still
 * find the table's upper-case source columns. table() builds a MappingTable from (key, column,
 * field, type) tuples for the tests that need only their own entries. The JsonBody fixture loads
 * the predefined tables before each test and unloads them after.
 */
#include "common/Decimal.h"
#include "mapping/JsonBody.h"
#include "mapping/JsonBodyError.h"
#include "mapping/Row.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using T = TJSONTipoCampo;

// A row of named values, as a result hands it out (names as the server reports them).
class FakeRow final : public mapping::Row
{
public:
    FakeRow(std::vector<std::pair<QString, QVariant>> columns) : m_columns(std::move(columns)) {}

    // Linear search, first match wins; -1 when no column has the name.
    int fieldIndex(const QString &name) const override
    {
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (m_columns[i].first.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    // at() throws std::out_of_range for an index fieldIndex never returned.
    bool isNull(int column) const override { return m_columns.at(size_t(column)).second.isNull(); }
    QVariant value(int column) const override { return m_columns.at(size_t(column)).second; }

private:
    std::vector<std::pair<QString, QVariant>> m_columns;
};

QVariant dec(const char *text) { return QVariant::fromValue(common::Decimal::fromString(text)); }

// Each tuple adds an entry under its key that maps the column to the API field with the given
// type.
std::unique_ptr<mapping::MappingTable> table(std::vector<std::tuple<QString, QString, QString, T>> entries)
{
    auto t = std::make_unique<mapping::MappingTable>();
    for (auto &[key, column, field, type] : entries)
        t->add(key, std::make_unique<TDeDadosParaJSON>(column, field, type));
    return t;
}

QJsonObject parsed(const QByteArray &body)
{
    // A parse error fails the test but still returns the object, which is empty then.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << body.toStdString();
    return doc.object();
}

// The member's own text in the body, as the API receives it.
QString rawMember(const QByteArray &body, const QString &field)
{
    // Captures up to the next comma or brace, so it only suits numbers, booleans and strings
    // without commas.
    const QRegularExpression re(QStringLiteral("\"%1\":([^,}]*)").arg(field));
    return re.match(QString::fromUtf8(body)).captured(1);
}

class JsonBody : public ::testing::Test
{
protected:
    void SetUp() override { mapping::load(); }
    void TearDown() override { mapping::unload(); }
};

TEST_F(JsonBody, TitleRowGivesOneMemberPerSourceColumnInTableOrder)
{
    // Lower-case names, as PostgreSQL reports unquoted aliases.
    std::vector<std::pair<QString, QVariant>> columns = {
        {"local_pagamento", QStringLiteral("Pagável em qualquer banco")},
        {"valor", dec("12345678901234.56")},
        {"cnpj_cliente", QStringLiteral("12.345.678/0001-90")},
        {"data_vencimento", QDate(2024, 12, 31)},
        {"desconto", dec("1.50")},
        {"nome_cliente", QVariant(QMetaType::fromType<QString>())}, // null: left out
    };
    // Every other source column of the table, present and null.
    const FakeRow given(columns);
    // given is built before this loop, so fieldIndex sees only the explicit columns. FakeRow
    // copies the vector, so the appended null columns do not reach it.
    for (int i = 0; i < CamposTitulo->count(); ++i) {
        const QString column = CamposTitulo->item(i)->NomeColunaDataSet();
        if (!column.isEmpty() && given.fieldIndex(column) < 0)
            columns.emplace_back(column, QVariant());
    }
    const QByteArray body = mapping::jsonBody(*CamposTitulo, FakeRow(columns));

    const QJsonObject json = parsed(body);
    // Five members: the five non-null explicit columns. The null nome_cliente and every added null
    // column are left out.
    EXPECT_EQ(json.keys().size(), 5) << body.toStdString();
    EXPECT_EQ(json.value("TituloLocalPagamento").toString(), QStringLiteral("Pagável em qualquer banco"));
    EXPECT_EQ(json.value("SacadoCPFCNPJ").toString(), "12.345.678/0001-90");
    EXPECT_EQ(json.value("TituloDataVencimento").toString(), "31/12/2024");
    EXPECT_EQ(json.value("TituloValorDescontoTaxa").toString(), "1.50");
    // TituloValor is written as a JSON number; its exact digits are checked from the raw text.
    EXPECT_TRUE(json.value("TituloValor").isDouble());
    EXPECT_EQ(rawMember(body, "TituloValor"), "12345678901234.56");
    EXPECT_FALSE(json.contains("SacadoNome"));
    EXPECT_FALSE(json.contains("TituloCodDesconto")); // no source column
    // Members follow the table's order.
    EXPECT_LT(body.indexOf("TituloLocalPagamento"), body.indexOf("SacadoCPFCNPJ"));
    EXPECT_LT(body.indexOf("TituloDataVencimento"), body.indexOf("TituloValor"));
}

TEST_F(JsonBody, TablesKeyedByApiFieldReadTheColumnOfTheKey)
{
    // CamposConvenio is keyed by API field, so each row column is named after a key in lower case,
    // null unless set below.
    std::vector<std::pair<QString, QVariant>> columns;
    for (int i = 0; i < CamposConvenio->count(); ++i)
        columns.emplace_back(CamposConvenio->key(i).toLower(), QVariant());
    auto set = [&](const char *name, QVariant v) {
        for (auto &c : columns)
            if (c.first.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                c.second = std::move(v);
    };
    set("ConvenioNumero", QStringLiteral("123456"));
    set("ConvenioUtilizaVan", QStringLiteral("N"));
    set("Conta", QVariant(qlonglong(42)));
    set("ConvenioDensidaDeRemessa", dec("1600"));
    set("ConvenioNossoNumeroBanco", QVariant(true));

    const QByteArray body = mapping::jsonBody(*CamposConvenio, FakeRow(columns));
    // Compared as exact text, which pins member order and formatting: "N" becomes false, the
    // Decimal 1600 a bare number, and null columns give no member.
    EXPECT_EQ(body.toStdString(), "{\"ConvenioNumero\":\"123456\",\"ConvenioUtilizaVan\":false,\"Conta\":42,"
                                  "\"ConvenioDensidaDeRemessa\":1600,\"ConvenioNossoNumeroBanco\":true}");
}

TEST_F(JsonBody, AMissingColumnIsNamed)
{
    // Only tipo_impressao is given, while the table needs TIPO_IMPRESSAO_PLUGBOLETO. The error
    // carries the column, the API field and a message naming the column.
    const FakeRow row({{"tipo_impressao", QVariant(qlonglong(1))}});
    try {
        mapping::jsonBody(*CamposImpressao, row);
        FAIL() << "a row without the column was written";
    } catch (const mapping::JsonBodyError &e) {
        EXPECT_EQ(e.column(), "TIPO_IMPRESSAO_PLUGBOLETO");
        EXPECT_EQ(e.apiField(), "TipoImpressao");
        EXPECT_TRUE(e.message().contains("TIPO_IMPRESSAO_PLUGBOLETO")) << e.what();
    }
}

TEST(JsonBodyOfATable, AValueOfTheWrongTypeNamesColumnFieldAndValue)
{
    const auto t = table({{"QTD", "QTD", "Quantidade", T::tpInteger}});
    try {
        // The Decimal 2.5 does not fit tpInteger; the error names the column, the field and the
        // value.
        mapping::jsonBody(*t, FakeRow({{"qtd", dec("2.5")}}));
        FAIL() << "a fraction was written as an integer";
    } catch (const mapping::JsonBodyError &e) {
        EXPECT_EQ(e.column(), "QTD");
        EXPECT_EQ(e.apiField(), "Quantidade");
        EXPECT_TRUE(e.message().contains("QTD") && e.message().contains("Quantidade") &&
                    e.message().contains("2.5"))
            << e.what();
    }
}

TEST(JsonBodyOfATable, NoMemberGivesAnEmptyObject)
{
    // The entry with an empty column has no source and is skipped. The null value in column a
    // gives no member, so the body is exactly "{}".
    const auto t = table({{"", "", "SemOrigem", T::tpString}, {"A", "A", "Campo", T::tpString}});
    EXPECT_EQ(mapping::jsonBody(*t, FakeRow({{"a", QVariant()}})), "{}");
}

} // namespace
