// InvoiceCare NF-e data retrieval (InvoiceCareServicesSoap).
#include "services/InvoiceCareServices1.h"

#include "services/ContractTables.h"

namespace services::InvoiceCareServices1 {

namespace {

// Parameters of ObterDadosNFe in call order, each a wire name and a type name; "string" resolves
// to a scalar when the registrar builds type references.
constexpr ParamDef pObterDadosNFe[] = {
    {"userName", "string"},
    {"Password", "string"},
    {"chaveNFe", "string"},
};
constexpr ParamDef pObterListagemNFe[] = {
    {"userName", "string"},
    {"Password", "string"},
    {"tipoNfe", "int"},
    {"PeriodoMesAno", "string"},
};

// Each result type named here must be registered by this module, which the aliases below do.
constexpr OperationDef kOperations[] = {
    {"ObterDadosNFe", pObterDadosNFe, "ObterDadosNFeResult"},
    {"ObterListagemNFe", pObterListagemNFe, "ObterListagemNFeResult"},
};

// The action base and suffix give a default SOAP action of the service namespace followed by
// "%operationName%"; true asks for document style, and OperationDetails::None skips per-operation
// detail registration.
constexpr InterfaceDef kInterfaces[] = {
    {"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", {NamespaceRole::Service}, "utf-8",
     {NamespaceRole::Service}, "%operationName%", true, OperationDetails::None, kOperations},
};

// The two result types are strings registered under their own names.
constexpr AliasDef kAliases[] = {
    {"ObterDadosNFeResult", {NamespaceRole::Service}, "string"},
    {"ObterListagemNFeResult", {NamespaceRole::Service}, "string"},
};

// Fields left out stay empty or zero, so only the interface and the two aliases get registered.
constexpr ModuleDef kModule{
    .name = "InvoiceCareServices1",
    .interfaces = kInterfaces,
    .aliases = kAliases,
};

} // namespace

const ModuleDef &contract()
{
    // The table has static storage, so the returned reference stays valid for the whole program.
    return kModule;
}

} // namespace services::InvoiceCareServices1
