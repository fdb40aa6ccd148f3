// PamCard transactions (WSTransacional).
#include "services/WS_PamCard.h"

#include "services/ContractTables.h"

namespace services::WS_PamCard {

namespace {

// execute has one parameter, arg0, which carries a whole requestTO.
constexpr ParamDef pexecute[] = {
    {"arg0", "requestTO"},
};

constexpr OperationDef kOperations[] = {
    {"execute", pexecute, "responseTO"},
};

// Details as listed: the result element "return" (optional, unqualified) whose items
// are named "fields"; the parameter arg0 unqualified.
constexpr ParamDetailDef kExecuteDetails[] = {
    {"arg0", {}, nullptr, Unq},
    {"return", {}, "fields", Unq},
};

// Only execute has details, and its name here must match its entry in kOperations.
constexpr OperationDetailDef kDetails[] = {
    {"execute", "return", Opt | Unq, kExecuteDetails},
};

// Unlike the data-server modules, the encoding and action pattern are nullptr, the flag is true,
// and the details come from kDetails.
constexpr InterfaceDef kInterfaces[] = {
    {"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", {NamespaceRole::PamCard}, nullptr,
     {}, nullptr, true, OperationDetails::Listed, kOperations, kDetails},
};

constexpr ArrayDef kArrays[] = {
    {"responseTO", "responseTO", {NamespaceRole::PamCard}, "fieldTO"},
};

// fields is typed responseTO, the array of fieldTO from kArrays, so a request carries its
// key/value pairs in the same shape a response returns them.
constexpr MemberDef mrequestTO[] = {
    {"context", "string", Opt | Unq},
    {"fields", "responseTO", Opt | Nil | Unb | Unq, "fields"},
};

constexpr MemberDef mfieldTO[] = {
    {"key", "string", Opt | Unq},
    {"value", "string", Opt | Unq},
};

constexpr ClassDef kClasses[] = {
    {"requestTO", "requestTO", {NamespaceRole::PamCard}, nullptr, mrequestTO},
    {"fieldTO", "fieldTO", {NamespaceRole::PamCard}, nullptr, mfieldTO},
};

// No order is given, so the default type order applies.
constexpr ModuleDef kModule{
    .name = "WS_PamCard",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
};

} // namespace

const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::WS_PamCard
