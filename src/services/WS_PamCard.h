#pragma once

#include "services/ContractTables.h"

namespace services::WS_PamCard {

// PamCard transactions (WSTransacional).
const ModuleDef &contract();

} // namespace services::WS_PamCard
