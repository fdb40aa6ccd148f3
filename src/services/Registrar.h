#pragma once

#include "services/ContractTables.h"

namespace soap {
class Registry;
struct NamespaceSettings;
} // namespace soap

namespace services {

// Registers one module's contract in the runtime's order: each interface (interface,
// SOAP action pattern, invoke options), then the operation details, then the data
// types: array types, enumerations and aliases before classes (or classes first where
// the module says so), each class followed by the item names of its array members and
// by its element class.
void registerModule(const ModuleDef &module, soap::Registry &registry, const soap::NamespaceSettings &namespaces);

} // namespace services
