// SafeTrace meat-traceability reader (LeitorCarnesWS).
#include "services/WSIntegracaoSafeTrace.h"

#include "services/ContractTables.h"

namespace services::WSIntegracaoSafeTrace {

namespace {

constexpr ParamDef pxml[] = {
    {"xml", "string"},
    {"codigoEmpresa", "string"},
    {"senha", "string"},
};

// The single operation is named xml, like its first parameter, and takes and returns plain strings
// only, so this module needs no array or class tables.
constexpr OperationDef kOperations[] = {
    {"xml", pxml, "string"},
};

constexpr InterfaceDef kInterfaces[] = {
    {"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", {NamespaceRole::SafeTrace}, "UTF-8",
     {}, nullptr, true, OperationDetails::None, kOperations},
};

// Only name and interfaces are set; the other ModuleDef members keep their default initializers
// from the designated-initializer rules.
constexpr ModuleDef kModule{
    .name = "WSIntegracaoSafeTrace",
    .interfaces = kInterfaces,
};

} // namespace

const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::WSIntegracaoSafeTrace
