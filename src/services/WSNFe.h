#pragma once

#include "services/ContractTables.h"

namespace services::WSNFe {

// Freight platform, electronic invoices (INFe): invoices, delivery receipts and occurrence images.
const ModuleDef &contract();

} // namespace services::WSNFe
