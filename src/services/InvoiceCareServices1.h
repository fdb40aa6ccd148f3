#pragma once

#include "services/ContractTables.h"

namespace services::InvoiceCareServices1 {

// InvoiceCare NF-e data retrieval (InvoiceCareServicesSoap).
const ModuleDef &contract();

} // namespace services::InvoiceCareServices1
