#pragma once

#include "services/ContractTables.h"

namespace services::WS_CEP {

// Postal-code and address lookup on the provider's data server (ISDMCep).
const ModuleDef &contract();

} // namespace services::WS_CEP
