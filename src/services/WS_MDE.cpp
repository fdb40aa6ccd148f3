// NF-e addressed to a company, on the provider's data server (ISDM).
#include "services/WS_MDE.h"

#include "services/ContractTables.h"

namespace services::WS_MDE {

namespace {

// RPC operations: the data server's seven provider operations first.
constexpr ParamDef pAS_ApplyUpdates[] = {
    {"ProviderName", "string"},
    {"Delta", "anyType"},
    {"MaxErrors", "int"},
    {"OwnerData", "anyType", 0, soap::Direction::InOut},
    {"ErrorCount", "int", 0, soap::Direction::Out},
};
// As in the CEP module, Params and OwnerData travel both ways, and RecsOut only comes back to the
// caller.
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
// XmlArmazenado takes a grupo and a chave and is declared to return unsignedByte, the only
// operation here with that result type.
constexpr ParamDef pXmlArmazenado[] = {
    {"grupo", "string"},
    {"chave", "string"},
};
// ConsultaNotasDestinadas filters by grupo, cnpj and a date range. The dates are typed string
// rather than a date type, so the contract itself fixes no date format, and customwhere is also a
// free string.
constexpr ParamDef pConsultaNotasDestinadas[] = {
    {"grupo", "string"},
    {"cnpj", "string"},
    {"datainicial", "string"},
    {"datafinal", "string"},
    {"limit", "int"},
    {"customwhere", "string"},
};

// Each entry is a name, a parameter table and a result type. The seven AS_ operations match the
// CEP module's, and NFeStructArray must name an entry of kArrays.
constexpr OperationDef kOperations[] = {
    {"AS_ApplyUpdates", pAS_ApplyUpdates, "anyType"},
    {"AS_GetRecords", pAS_GetRecords, "anyType"},
    {"AS_DataRequest", pAS_DataRequest, "anyType"},
    {"AS_GetProviderNames", {}, "anyType"},
    {"AS_GetParams", pAS_GetParams, "anyType"},
    {"AS_RowRequest", pAS_RowRequest, "anyType"},
    {"AS_Execute", pAS_Execute, nullptr},
    {"XmlArmazenado", pXmlArmazenado, "unsignedByte"},
    {"ConsultaNotasDestinadas", pConsultaNotasDestinadas, "NFeStructArray"},
};

// Both namespaces are the fixed urn:U_SDM-ISDM, and OperationDetails::None means no per-operation
// details are listed.
constexpr InterfaceDef kInterfaces[] = {
    {"ISDM", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", {NamespaceRole::Fixed, "urn:U_SDM-ISDM"}, "utf-8",
     {NamespaceRole::Fixed, "urn:U_SDM-ISDM"}, "#%operationName%", false, OperationDetails::None, kOperations},
};

// Members in this order, each always written.
constexpr MemberDef mNFeStruct[] = {
    {"chave", "string", 0},
    {"situacao", "string", 0},
    {"serie", "string", 0},
    {"dtautorizacao", "string", 0},
    {"dtemissao", "string", 0},
    {"dtcancelamento", "string", 0},
    {"docdestinatario", "string", 0},
    {"nomedestinatario", "string", 0},
    {"cnpj", "string", 0},
    {"nnf", "int", 0},
    {"codnf", "int", 0},
    {"xmldestinatario", "string", 0},
    {"eventos", "int", 0},
    {"email", "string", 0},
};

// NFeStruct lives under urn:U_SDM, the same namespace as its array in kArrays. It has fourteen
// members, and nnf, codnf and eventos are the int ones.
constexpr ClassDef kClasses[] = {
    {"NFeStruct", "NFeStruct", {NamespaceRole::Fixed, "urn:U_SDM"}, nullptr, mNFeStruct},
};

constexpr ArrayDef kArrays[] = {
    {"NFeStructArray", "NFeStructArray", {NamespaceRole::Fixed, "urn:U_SDM"}, "NFeStruct"},
};

// Classes are ordered first, as in WS_CEP.
constexpr ModuleDef kModule{
    .name = "WS_MDE",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
    .order = TypeOrder::ClassesFirst,
};

} // namespace

// Hands out the one static table, and the reference stays valid for the life of the program.
const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::WS_MDE
