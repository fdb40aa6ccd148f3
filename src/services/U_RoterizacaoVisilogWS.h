#pragma once

#include "services/ContractTables.h"

namespace services::U_RoterizacaoVisilogWS {

// VisiLog route planning (VisiLog_Rotas_PRO_WSSoap).
const ModuleDef &contract();

} // namespace services::U_RoterizacaoVisilogWS
