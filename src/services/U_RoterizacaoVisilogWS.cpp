// VisiLog route planning (VisiLog_Rotas_PRO_WSSoap).
#include "services/U_RoterizacaoVisilogWS.h"

#include "services/ContractTables.h"

namespace services::U_RoterizacaoVisilogWS {

namespace {

constexpr ParamDef pgetRotas[] = {
    {"SeacAut", "string"},
    {"Lote", "string"},
    {"status", "string"},
    {"codRota", "string"},
    {"date", "string"},
};
constexpr ParamDef pdeletePedidosLote[] = {
    {"SeacAut", "string"},
    {"Lote", "string"},
    {"Justificativa", "string"},
};
// Like getRotas, but with a dateI–dateF range in place of the single date.
constexpr ParamDef pgetRotasPer[] = {
    {"SeacAut", "string"},
    {"Lote", "string"},
    {"status", "string"},
    {"codRota", "string"},
    {"dateI", "string"},
    {"dateF", "string"},
};

constexpr OperationDef kOperations[] = {
    {"getRotas", pgetRotas, "string"},
    {"deletePedidosLote", pdeletePedidosLote, "string"},
    {"getRotasPer", pgetRotasPer, "string"},
};

// Uses the service's own namespace role and utf-8. The action is the bare operation name, so
// getRotas is sent as getRotas.
constexpr InterfaceDef kInterfaces[] = {
    {"VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}", {NamespaceRole::Service}, "utf-8",
     {NamespaceRole::Service}, "%operationName%", true, OperationDetails::None, kOperations},
};

// No arrays or classes are declared, since every parameter and result is a string.
constexpr ModuleDef kModule{
    .name = "U_RoterizacaoVisilogWS",
    .interfaces = kInterfaces,
};

} // namespace

const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::U_RoterizacaoVisilogWS
