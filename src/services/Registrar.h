#pragma once

#include "services/ContractTables.h"

#include <QStringList>

namespace soap {
class Registry;
struct NamespaceSettings;
class XmlSchema;
} // namespace soap

namespace services {

// Registers one module's contract in the runtime's order: each interface (interface,
// SOAP action pattern, invoke options), then the operation details, then the data
// types: array types, enumerations and aliases before classes (or classes first where
// the module says so), each class followed by the item names of its array members and
// by its element class.
//
// With a schema, a class the module declares without members takes those of the
// schema's complex type of the same XML name and namespace, its element types mapped to
// the module's types; a class whose schema type cannot be mapped stays without members
// and the reason is added to `problems`.
void registerModule(const ModuleDef &module, soap::Registry &registry, const soap::NamespaceSettings &namespaces,
                    const soap::XmlSchema *schema = nullptr, QStringList *problems = nullptr);

} // namespace services
