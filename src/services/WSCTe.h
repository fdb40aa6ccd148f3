#pragma once

#include "services/ContractTables.h"

namespace services::WSCTe {

// Freight platform, transport documents (ICTe): CT-e queries, corrections, payments and endorsements.
const ModuleDef &contract();

} // namespace services::WSCTe
