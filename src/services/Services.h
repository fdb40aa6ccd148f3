#pragma once

#include "services/ContractTables.h"

#include <vector>

namespace soap {
class Registry;
struct NamespaceSettings;
} // namespace soap

namespace services {

// The thirteen service modules in load order.
std::vector<const ModuleDef *> modulesInLoadOrder();

// Registers the fifteen client contracts into `registry`, module after module in load
// order. Registering twice into the same registries changes nothing.
void registerAll(soap::Registry &registry, const soap::NamespaceSettings &namespaces);

// The library's load step: registers into the process-wide registries
// (soap::Registry::global()) with the installation's namespace settings
// (soap::NamespaceSettings::load()). Runs once per process; never throws.
void registerAtLoad() noexcept;

} // namespace services
