/*
 * Defines the mapping item, counts the items alive, builds the five exported tables from the
 * layouts on the first load(), and releases them on the last unload(). ModuleState owns the tables
 * behind a mutex. The exported pointers only view those tables and are set and cleared together
 * with their owners.
 */
#include "mapping/UDeDadosParaJSON.h"

#include "mapping/TableLayouts_p.h"

#include <atomic>
#include <mutex>

namespace {
// Atomic, so items built and freed on different threads keep the count right.
std::atomic<int> g_liveItems{0};
} // namespace

TDeDadosParaJSON::TDeDadosParaJSON(const QString &ANomeColunaDataSet, const QString &ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet)
    , FNomeColunaAPI(ANomeColunaAPI)
    , FTipoDoCampoJSON(ATipoDoCampoJSon)
{
    ++g_liveItems;
}

TDeDadosParaJSON::~TDeDadosParaJSON() { --g_liveItems; }

void TDeDadosParaJSON::SetNomeColunaDataSet(const QString &value) { FNomeColunaDataSet = value; }
void TDeDadosParaJSON::SetNomeColunaAPI(const QString &value) { FNomeColunaAPI = value; }
void TDeDadosParaJSON::SetTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

int TDeDadosParaJSON::liveCount() { return g_liveItems.load(); }

const mapping::MappingTable *CamposTitulo = nullptr;
const mapping::MappingTable *CamposImpressao = nullptr;
const mapping::MappingTable *CamposCedente = nullptr;
const mapping::MappingTable *CamposConta = nullptr;
const mapping::MappingTable *CamposConvenio = nullptr;

namespace mapping {

namespace {

// The module's own state: the owners behind the exported table variables and the
// load count.
struct ModuleState
{
    std::mutex mutex;
    int loads = 0;
    std::unique_ptr<MappingTable> tables[5];
};

ModuleState &state()
{
    // A function-local static is initialised once even under concurrent first calls, and it does
    // not depend on the static initialisation order of other files.
    static ModuleState s;
    return s;
}

// Must follow the order of built[] in load(), since index i pairs a layout with its exported
// variable.
const MappingTable **tableVariables[5] = {&CamposTitulo, &CamposImpressao, &CamposCedente,
                                          &CamposConta, &CamposConvenio};

std::unique_ptr<MappingTable> build(std::span<const FieldLayout> layout)
{
    auto table = std::make_unique<MappingTable>();
    for (const FieldLayout &f : layout) {
        table->add(QString::fromUtf8(f.key),
                   std::make_unique<TDeDadosParaJSON>(QString::fromUtf8(f.dataSetColumn),
                                                      QString::fromUtf8(f.apiField), f.type));
    }
    return table;
}

} // namespace

void load()
{
    ModuleState &s = state();
    const std::lock_guard lock(s.mutex);
    // Post-increment: the first call sees 0 and builds; a second call sees 1, raises the count to
    // 2 and returns.
    if (s.loads++ > 0)
        return;
    try {
        // Built aside and published together, so a failure leaves no half-filled table.
        std::unique_ptr<MappingTable> built[5] = {
            build(camposTituloLayout()), build(camposImpressaoLayout()),
            build(camposCedenteLayout()), build(camposContaLayout()),
            build(camposConvenioLayout()),
        };
        for (int i = 0; i < 5; ++i) {
            s.tables[i] = std::move(built[i]);
            *tableVariables[i] = s.tables[i].get();
        }
    } catch (...) {
        // Undoing the count lets a later load() try the build again.
        --s.loads;
        throw;
    }
}

void unload()
{
    ModuleState &s = state();
    const std::lock_guard lock(s.mutex);
    // With two loads, the first unload drops the count to 1 and returns; the second reaches 0 and
    // frees the tables.
    if (s.loads == 0 || --s.loads > 0)
        return;
    // Releasing an item cannot fail (destructors do not throw), so every entry of every
    // table goes, in table order.
    for (int i = 0; i < 5; ++i) {
        if (!s.tables[i])
            continue;
        // The exported pointer is cleared before its owner is reset, so it never points at a freed
        // table.
        s.tables[i]->clear();
        *tableVariables[i] = nullptr;
        s.tables[i].reset();
    }
}

} // namespace mapping
