#pragma once

#include "services/ContractTables.h"

namespace services::WSMDFe {

// Freight platform, cargo manifests (IMDFe): MDF-e queries, closing and waterway manifests.
const ModuleDef &contract();

} // namespace services::WSMDFe
