#pragma once

#include "services/ContractTables.h"

namespace services::WSIntegracaoRavex {

// Ravex trip programming: SOAP binding plus the plain HTTP GET and POST bindings.
const ModuleDef &contract();

} // namespace services::WSIntegracaoRavex
