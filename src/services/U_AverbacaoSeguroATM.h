#pragma once

#include "services/ContractTables.h"

namespace services::U_AverbacaoSeguroATM {

// ATM cargo-insurance endorsement (ATMWebSvrPortType).
const ModuleDef &contract();

} // namespace services::U_AverbacaoSeguroATM
