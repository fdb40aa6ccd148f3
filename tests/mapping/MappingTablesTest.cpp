/*
 * Checks the five global field-mapping tables that link dataset columns and API fields to a JSON
 * field type, and the reference-counted `mapping::load` / `mapping::unload` pair that creates and
 * frees them. The `MappingTables` fixture loads before each test and unloads after it, so every
 * `TEST_F` reads live tables. `CamposTitulo` and `CamposImpressao` are keyed by dataset column;
 * the other three are keyed by API field, and their items hold empty names. The lifecycle tests
 * run without the fixture and use `TDeDadosParaJSON::liveCount()` to show that nested loads share
 * one set of tables and that only the matching last unload frees them.
 */
#include "mapping/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <vector>

// The type is pinned to one byte and to the ordinals 0 to 6, in the order tpString up to tpMoney,
// so any code that stores or compares the raw numbers fails to compile if the enum is reordered or
// widened.
static_assert(sizeof(TJSONTipoCampo) == 1);
static_assert(int(TJSONTipoCampo::tpString) == 0 && int(TJSONTipoCampo::tpNumeric) == 1 &&
              int(TJSONTipoCampo::tpInteger) == 2 && int(TJSONTipoCampo::tpBoolean) == 3 &&
              int(TJSONTipoCampo::tpDate) == 4 && int(TJSONTipoCampo::tpDateTime) == 5 &&
              int(TJSONTipoCampo::tpMoney) == 6);

namespace {

using T = TJSONTipoCampo;

// Reads the five global pointers at the moment of the call, so after an unload every entry is
// null.
std::vector<const mapping::MappingTable *> tables()
{
    return {CamposTitulo, CamposImpressao, CamposCedente, CamposConta, CamposConvenio};
}

int aliveTables()
{
    int n = 0;
    // The bool adds 1 for each table that exists, so the result goes from 0 when nothing is loaded
    // to 5 when all are.
    for (const auto *t : tables())
        n += t != nullptr;
    return n;
}

// Every test of this fixture starts with freshly loaded tables and leaves none behind, which the
// `liveCount` checks of the lifecycle tests rely on.
class MappingTables : public ::testing::Test
{
protected:
    void SetUp() override { mapping::load(); }
    void TearDown() override { mapping::unload(); }
};

TEST_F(MappingTables, TituloHas58EntriesOfWhich26HaveAnEmptyKey)
{
    ASSERT_NE(CamposTitulo, nullptr);
    ASSERT_EQ(CamposTitulo->count(), 58);
    int empty = 0;
    for (int i = 0; i < CamposTitulo->count(); ++i) {
        const TDeDadosParaJSON *item = CamposTitulo->item(i);
        // Keyed by dataset column: an empty key means no source column.
        EXPECT_EQ(CamposTitulo->key(i), item->NomeColunaDataSet()) << "entry " << i;
        EXPECT_FALSE(item->NomeColunaAPI().isEmpty()) << "entry " << i;
        // Of the 58 entries, 26 have no source column and 32 can be found by key; the keyless ones
        // are still reached by index.
        empty += CamposTitulo->key(i).isEmpty();
    }
    EXPECT_EQ(empty, 26);
    // Index 25 and the last index, 57, pin the table's order by API name, including entries that
    // have no key.
    EXPECT_EQ(CamposTitulo->item(25)->NomeColunaAPI(), "TituloCodDesconto");
    EXPECT_EQ(CamposTitulo->item(57)->NomeColunaAPI(), "TituloTipoCobranca");
}

TEST_F(MappingTables, ValorIsTheTitleValueAsMoney)
{
    const TDeDadosParaJSON *valor = CamposTitulo->find("VALOR");
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->NomeColunaDataSet(), "VALOR");
    EXPECT_EQ(valor->NomeColunaAPI(), "TituloValor");
    EXPECT_EQ(valor->TipoDoCampoJSON(), T::tpMoney);
    // `indexOf` and `find` must agree: VALUE sits at position 22, and a miss gives -1 from one and
    // null from the other.
    EXPECT_EQ(CamposTitulo->indexOf("VALOR"), 22);
    EXPECT_EQ(CamposTitulo->indexOf("valor"), 22); // keys compare without regard to case
    EXPECT_EQ(CamposTitulo->indexOf("NO_SUCH_COLUMN"), -1);
    EXPECT_EQ(CamposTitulo->find("NO_SUCH_COLUMN"), nullptr);
}

TEST_F(MappingTables, ContaIsAnIntegerBetweenUtilizaVanAndDensidadeDeRemessa)
{
    const int conta = CamposConvenio->indexOf("Conta");
    // Requiring at least 1 keeps `conta - 1` a valid index; the check of `conta + 1` also relies
    // on an entry after Conta.
    ASSERT_GE(conta, 1);
    EXPECT_EQ(CamposConvenio->key(conta - 1), "ConvenioUtilizaVan");
    EXPECT_EQ(CamposConvenio->key(conta + 1), "ConvenioDensidaDeRemessa");
    EXPECT_EQ(CamposConvenio->item(conta)->TipoDoCampoJSON(), T::tpInteger);
}

TEST_F(MappingTables, ImpressaoHoldsThePrintTypeAsInteger)
{
    ASSERT_EQ(CamposImpressao->count(), 1);
    EXPECT_EQ(CamposImpressao->key(0), "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(CamposImpressao->item(0)->NomeColunaDataSet(), "TIPO_IMPRESSAO_PLUGBOLETO");
    EXPECT_EQ(CamposImpressao->item(0)->NomeColunaAPI(), "TipoImpressao");
    EXPECT_EQ(CamposImpressao->item(0)->TipoDoCampoJSON(), T::tpInteger);
}

// The tables keyed by API field: their size, their ends, the entries that are not text.
struct KeyedByFieldCase
{
    const char *name;
    // Holds the address of the global pointer rather than its value, so the table is read through
    // it when each case is checked.
    const mapping::MappingTable *const *table;
    int count;
    const char *first;
    const char *last;
    std::vector<std::pair<const char *, T>> typed;
};

TEST_F(MappingTables, TablesKeyedByApiField)
{
    const KeyedByFieldCase cases[] = {
        {"CamposCedente", &CamposCedente, 11, "CedenteRazaoSocial", "CedenteEmail", {}},
        {"CamposConta", &CamposConta, 10, "ContaCodigoBanco", "ContaImpressaoAtualizada",
         {{"ContaValidacaoAtiva", T::tpBoolean}, {"ContaImpressaoAtualizada", T::tpBoolean}}},
        {"CamposConvenio", &CamposConvenio, 15, "ConvenioNumero", "ConvenioNossoNumeroBanco",
         {{"ConvenioReiniciarDiariamente", T::tpBoolean},
          {"ConvenioUtilizaVan", T::tpBoolean},
          {"Conta", T::tpInteger},
          {"ConvenioDensidaDeRemessa", T::tpInteger},
          {"ConvenioNossoNumeroBanco", T::tpBoolean}}},
    };
    for (const KeyedByFieldCase &c : cases) {
        SCOPED_TRACE(c.name);
        const mapping::MappingTable *table = *c.table;
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->count(), c.count);
        EXPECT_EQ(table->key(0), c.first);
        EXPECT_EQ(table->key(c.count - 1), c.last);
        std::vector<std::pair<QString, T>> typed;
        for (int i = 0; i < table->count(); ++i) {
            const TDeDadosParaJSON *item = table->item(i);
            // In the tables keyed by API field, both names on the item are empty and the table key
            // is the only name the entry has.
            EXPECT_TRUE(item->NomeColunaDataSet().isEmpty());
            EXPECT_TRUE(item->NomeColunaAPI().isEmpty());
            // Collects the non-text entries in table order, so the comparison below checks both
            // their types and the order in which they appear.
            if (item->TipoDoCampoJSON() != T::tpString)
                typed.emplace_back(table->key(i), item->TipoDoCampoJSON());
        }
        ASSERT_EQ(typed.size(), c.typed.size());
        for (size_t i = 0; i < typed.size(); ++i) {
            EXPECT_EQ(typed[i].first, c.typed[i].first);
            EXPECT_EQ(typed[i].second, c.typed[i].second) << c.typed[i].first;
        }
    }
}

TEST(MappingTablesLifecycle, UnloadAfterLoadLeavesNothingAlive)
{
    // Requires a clean start: this test runs without the fixture, so nothing may be left alive by
    // earlier tests.
    ASSERT_EQ(TDeDadosParaJSON::liveCount(), 0);
    mapping::load();
    EXPECT_EQ(aliveTables(), 5);
    // 58 + 1 + 11 + 10 + 15 = 95 items, one per entry across all five tables.
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 58 + 1 + 11 + 10 + 15);
    mapping::unload();
    EXPECT_EQ(aliveTables(), 0);
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 0);
}

TEST(MappingTablesLifecycle, OnlyTheLastOfNestedUnloadsReleases)
{
    mapping::load();
    const mapping::MappingTable *first = CamposTitulo;
    // A second load reuses the existing tables instead of building new ones, so the pointer and
    // the count of 95 are unchanged.
    mapping::load();
    EXPECT_EQ(CamposTitulo, first);
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 95);
    // The first of the two unloads only cancels the inner load; all five tables and their 58 title
    // entries stay usable.
    mapping::unload();
    EXPECT_EQ(aliveTables(), 5);
    EXPECT_EQ(CamposTitulo->count(), 58);
    mapping::unload();
    EXPECT_EQ(aliveTables(), 0);
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 0);
}

TEST(MappingTablesLifecycle, UnloadWithoutLoadDoesNothing)
{
    // Unloads with nothing loaded must not push the count below zero, or the next load would be
    // released early.
    mapping::unload();
    mapping::unload();
    EXPECT_EQ(aliveTables(), 0);
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 0);
    // The stray unloads were not counted against the next load.
    mapping::load();
    EXPECT_EQ(aliveTables(), 5);
    mapping::unload();
    EXPECT_EQ(aliveTables(), 0);
}

TEST(MappingItem, StoresItsArgumentsInOrderAndSettersReplaceThem)
{
    // The constructor takes the dataset column, the API name and the type, in that order.
    TDeDadosParaJSON item("COLUNA", "Campo", T::tpDate);
    EXPECT_EQ(item.NomeColunaDataSet(), "COLUNA");
    EXPECT_EQ(item.NomeColunaAPI(), "Campo");
    EXPECT_EQ(item.TipoDoCampoJSON(), T::tpDate);
    item.SetNomeColunaDataSet("OUTRA");
    item.SetNomeColunaAPI("OutroCampo");
    item.SetTipoDoCampoJSON(T::tpMoney);
    EXPECT_EQ(item.NomeColunaDataSet(), "OUTRA");
    EXPECT_EQ(item.NomeColunaAPI(), "OutroCampo");
    EXPECT_EQ(item.TipoDoCampoJSON(), T::tpMoney);
}

} // namespace
