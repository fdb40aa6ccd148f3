#pragma once

#include "services/ContractTables.h"

namespace services::WS_MDE {

// NF-e addressed to a company, on the provider's data server (ISDM).
const ModuleDef &contract();

} // namespace services::WS_MDE
