#pragma once

#include "services/ContractTables.h"

namespace services::ApisulLog {

// Apisul trip-monitoring requests (ISMP).
const ModuleDef &contract();

} // namespace services::ApisulLog
