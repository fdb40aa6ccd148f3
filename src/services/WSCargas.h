#pragma once

#include "services/ContractTables.h"

namespace services::WSCargas {

// Freight platform, load integration (ICargas): loads, orders, bookings and cancellations.
const ModuleDef &contract();

} // namespace services::WSCargas
