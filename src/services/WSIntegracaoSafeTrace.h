#pragma once

#include "services/ContractTables.h"

namespace services::WSIntegracaoSafeTrace {

// SafeTrace meat-traceability reader (LeitorCarnesWS).
const ModuleDef &contract();

} // namespace services::WSIntegracaoSafeTrace
