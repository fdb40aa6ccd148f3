#pragma once

#include "services/ContractTables.h"

#include <vector>

#include <QStringList>

namespace soap {
class Registry;
struct NamespaceSettings;
class XmlSchema;
} // namespace soap

namespace services {

// The thirteen service modules in load order.
std::vector<const ModuleDef *> modulesInLoadOrder();

// Registers the fifteen client contracts into `registry`, module after module in load
// order. Registering twice into the same registries changes nothing. With a schema, the
// types the contracts declare without members take theirs from it (registerModule());
// returns why a type could not (empty when every one could, or without a schema).
QStringList registerAll(soap::Registry &registry, const soap::NamespaceSettings &namespaces,
                        const soap::XmlSchema *schema = nullptr);

// Registers with an installation's settings: the contracts, and the schema files of
// the settings' schema folder if one is set. A schema folder that cannot be read, or
// whose files are malformed or contradict each other, is reported once (qWarning) and
// the contracts are registered as they are; the types a usable schema could not give
// members to are reported in one warning too. Never throws.
void registerInstallation(soap::Registry &registry, const soap::NamespaceSettings &settings) noexcept;

// The library's load step: registerInstallation() into the process-wide registries
// (soap::Registry::global()) with soap::NamespaceSettings::load(). Runs once per process.
void registerAtLoad() noexcept;

} // namespace services
