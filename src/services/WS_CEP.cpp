// Postal-code and address lookup on the provider's data server (ISDMCep).
#include "services/WS_CEP.h"

#include "services/ContractTables.h"

namespace services::WS_CEP {

namespace {

// RPC operations: the data server's seven provider operations first.
constexpr ParamDef pAS_ApplyUpdates[] = {
    {"ProviderName", "string"},
    {"Delta", "anyType"},
    {"MaxErrors", "int"},
    {"OwnerData", "anyType", 0, soap::Direction::InOut},
    {"ErrorCount", "int", 0, soap::Direction::Out},
};
// Params and OwnerData are InOut and RecsOut is Out, so the call sends three values back besides
// its result. The other parameters have no direction given.
constexpr ParamDef pAS_GetRecords[] = {
    {"ProviderName", "string"},
    {"Count", "int"},
    {"Options", "int"},
    {"CommandText", "string"},
    {"Params", "anyType", 0, soap::Direction::InOut},
    {"OwnerData", "anyType", 0, soap::Direction::InOut},
    {"RecsOut", "int", 0, soap::Direction::Out},
};
constexpr ParamDef pAS_DataRequest[] = {
    {"ProviderName", "string"},
    {"Data", "anyType"},
};
constexpr ParamDef pAS_GetParams[] = {
    {"ProviderName", "string"},
    {"OwnerData", "anyType", 0, soap::Direction::InOut},
};
constexpr ParamDef pAS_RowRequest[] = {
    {"ProviderName", "string"},
    {"Row", "anyType"},
    {"RequestType", "int"},
    {"OwnerData", "anyType", 0, soap::Direction::InOut},
};
constexpr ParamDef pAS_Execute[] = {
    {"ProviderName", "string"},
    {"CommandText", "string"},
    {"Params", "anyType", 0, soap::Direction::InOut},
    {"OwnerData", "anyType", 0, soap::Direction::InOut},
};
// ConsultaCep and ConsultaEndereco both take pHashAut first and pInfo last. ConsultaEndereco puts
// its search fields and an int limit between them.
constexpr ParamDef pConsultaCep[] = {
    {"pHashAut", "string"},
    {"cep", "string"},
    {"pInfo", "string"},
};
constexpr ParamDef pConsultaEndereco[] = {
    {"pHashAut", "string"},
    {"endereco", "string"},
    {"bairro", "string"},
    {"nome_munic", "string"},
    {"uf", "string"},
    {"limit", "int"},
    {"pInfo", "string"},
};

// Each entry is a name, a parameter table and a result type. AS_Execute is the only one with no
// result type, and AS_GetProviderNames takes no parameters. Both lookups return CepStructArray,
// which must match a name in kArrays.
constexpr OperationDef kOperations[] = {
    {"AS_ApplyUpdates", pAS_ApplyUpdates, "anyType"},
    {"AS_GetRecords", pAS_GetRecords, "anyType"},
    {"AS_DataRequest", pAS_DataRequest, "anyType"},
    {"AS_GetProviderNames", {}, "anyType"},
    {"AS_GetParams", pAS_GetParams, "anyType"},
    {"AS_RowRequest", pAS_RowRequest, "anyType"},
    {"AS_Execute", pAS_Execute, nullptr},
    {"ConsultaCep", pConsultaCep, "CepStructArray"},
    {"ConsultaEndereco", pConsultaEndereco, "CepStructArray"},
};

// One interface holds all nine operations. Both namespaces are the fixed urn:U_SDM-ISDMCep, and
// the action is the pattern #%operationName% rather than a fixed string.
constexpr InterfaceDef kInterfaces[] = {
    {"ISDMCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", {NamespaceRole::Fixed, "urn:U_SDM-ISDMCep"}, "utf-8",
     {NamespaceRole::Fixed, "urn:U_SDM-ISDMCep"}, "#%operationName%", false, OperationDetails::None, kOperations},
};

// Members in this order, each always written.
constexpr MemberDef mCepStruct[] = {
    {"cod_munic", "string", 0},
    {"cep", "string", 0},
    {"endereco", "string", 0},
    {"uf", "string", 0},
    {"nome_munic", "string", 0},
    {"bairro", "string", 0},
};

constexpr ClassDef kClasses[] = {
    {"CepStruct", "CepStruct", {NamespaceRole::Fixed, "urn:ActionWebService"}, nullptr, mCepStruct},
};

// The element name CepStruct must match the class declared in kClasses, and both live under
// urn:ActionWebService.
constexpr ArrayDef kArrays[] = {
    {"CepStructArray", "CepStructArray", {NamespaceRole::Fixed, "urn:ActionWebService"}, "CepStruct"},
};

// ClassesFirst is set here explicitly, while the PamCard module leaves the order at its default.
constexpr ModuleDef kModule{
    .name = "WS_CEP",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
    .order = TypeOrder::ClassesFirst,
};

} // namespace

// Returns the same static table on every call, so callers may keep the reference.
const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::WS_CEP
