#pragma once

#include "services/ContractTables.h"

namespace services {

// One enumeration of the freight platform and the modules (FreightModule bits) that
// register their own copy of it.
struct FreightEnumDef
{
    const char *name;
    const char *xmlName;
    NamespaceRef ns;
    unsigned modules;
    std::span<const char *const> values; // wire names, in declaration order
};

std::span<const FreightEnumDef> freightEnumerations();

} // namespace services
