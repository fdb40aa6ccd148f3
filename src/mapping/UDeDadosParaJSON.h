#pragma once

#include "mapping/MappingTable.h"

#include <QString>

#include <cstdint>

// JSON type of a bank-slip API field; the ordinals are fixed.
enum class TJSONTipoCampo : std::uint8_t {
    tpString = 0,
    tpNumeric = 1,
    tpInteger = 2,
    tpBoolean = 3,
    tpDate = 4,
    tpDateTime = 5,
    tpMoney = 6,
};

// One entry of a mapping table: which dataset column feeds which API field, and how
// its value is written. Owned by the table that holds it.
class TDeDadosParaJSON
{
public:
    TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);
    ~TDeDadosParaJSON();
    TDeDadosParaJSON(const TDeDadosParaJSON &) = delete;
    TDeDadosParaJSON &operator=(const TDeDadosParaJSON &) = delete;

    // Empty when the API field has no source column.
    const QString &NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const QString &NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }

    void SetNomeColunaDataSet(const QString &value);
    void SetNomeColunaAPI(const QString &value);
    void SetTipoDoCampoJSON(TJSONTipoCampo value);

    // Items alive in the process, so releasing the tables can be verified.
    static int liveCount();

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// The bank-slip mapping tables, owned by this module; null outside load()..unload().
// Title, payer and beneficiary account fields, keyed by dataset column.
extern const mapping::MappingTable *CamposTitulo;
// Print settings, keyed by dataset column.
extern const mapping::MappingTable *CamposImpressao;
// Beneficiary, bank account and bank agreement fields, keyed by API field; their items
// carry only the type.
extern const mapping::MappingTable *CamposCedente;
extern const mapping::MappingTable *CamposConta;
extern const mapping::MappingTable *CamposConvenio;

namespace mapping {

// The module's load and unload steps, called by the plug-in's own. Counted: only the
// first load builds the tables and only the matching last unload releases them; an
// unload without a load does nothing. Safe to call from any thread.
void load();
void unload();

} // namespace mapping
