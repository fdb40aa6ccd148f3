// ATM cargo-insurance endorsement (ATMWebSvrPortType).
#include "services/U_AverbacaoSeguroATM.h"

#include "services/ContractTables.h"

namespace services::U_AverbacaoSeguroATM {

namespace {

// Each entry is a parameter name and its XML type. The document-sending operations below take the
// same three credentials first and the XML document itself, as a string, last.
constexpr ParamDef paverbaCTe[] = {
    {"usuario", "string"},
    {"senha", "string"},
    {"codatm", "string"},
    {"xmlCTe", "string"},
};
// Same list as averbaCTe, kept as its own array for the averbaCTe20 entry.
constexpr ParamDef paverbaCTe20[] = {
    {"usuario", "string"},
    {"senha", "string"},
    {"codatm", "string"},
    {"xmlCTe", "string"},
};
// Same shape as averbaCTe, with the NF-e document in xmlNFe.
constexpr ParamDef paverbaNFe[] = {
    {"usuario", "string"},
    {"senha", "string"},
    {"codatm", "string"},
    {"xmlNFe", "string"},
};
// Same list as averbaNFe, for the averbaNFe20 entry.
constexpr ParamDef paverbaNFe20[] = {
    {"usuario", "string"},
    {"senha", "string"},
    {"codatm", "string"},
    {"xmlNFe", "string"},
};
// Every field is typed string, including amounts, dates, times and flags, so each value goes out
// as text that the caller formats.
constexpr ParamDef paverbaATM[] = {
    {"usuario", "string"},
    {"senha", "string"},
    {"codatm", "string"},
    {"Serie", "string"},
    {"Numero", "string"},
    {"UFOrigem", "string"},
    {"UFDestino", "string"},
    {"Urbano", "string"},
    {"TipoMercadoria", "string"},
    {"ValorMercadoria", "string"},
    {"Placa", "string"},
    {"CodigoLiberacao", "string"},
    {"CPFMotorista", "string"},
    {"CNPJEmissor", "string"},
    {"OCD", "string"},
    {"IC", "string"},
    {"RI", "string"},
    {"TranspProprio", "string"},
    {"DataEmissao", "string"},
    {"TipoDocto", "string"},
    {"TipoTransporte", "string"},
    {"TipoMovimento", "string"},
    {"TaxaRCFDC", "string"},
    {"PercursoComplementar", "string"},
    {"PercursoComplementarTransporte", "string"},
    {"PercursoComplementarUFOrigem", "string"},
    {"PercursoComplementarUFDestino", "string"},
    {"RGMotorista", "string"},
    {"Ramo", "string"},
    {"Filial", "string"},
    {"Rastreado", "string"},
    {"Escolta", "string"},
    {"Observacoes", "string"},
    {"ValorContainner", "string"},
    {"ValorAcessorios", "string"},
    {"MeiosProprios", "string"},
    {"DataEmbarque", "string"},
    {"ValorFrete", "string"},
    {"ValorDespesas", "string"},
    {"ValorImpostos", "string"},
    {"ValorLucrosEsperados", "string"},
    {"ValorAvarias", "string"},
    {"CodigoDaMercadoria", "string"},
    {"HoraEmbarque", "string"},
    {"CEPOrigem", "string"},
    {"CEPDestino", "string"},
    {"CNPJDDR", "string"},
    {"MercadoriaNova", "string"},
    {"TipoDeViagem", "string"},
};
// Only the three credentials that every operation here starts with.
constexpr ParamDef plistaErros[] = {
    {"usuario", "string"},
    {"senha", "string"},
    {"codatm", "string"},
};
// The mail fields follow the credentials; they are strings like everything else here.
constexpr ParamDef pAddBackMail[] = {
    {"usuario", "string"},
    {"senha", "string"},
    {"codatm", "string"},
    {"aplicacao", "string"},
    {"assunto", "string"},
    {"remetentes", "string"},
    {"destinatarios", "string"},
    {"corpo", "string"},
    {"chave", "string"},
    {"chaveresp", "string"},
};

// Each entry is a name, a parameter list and a return type; every operation here returns a string.
constexpr OperationDef kOperations[] = {
    {"averbaCTe", paverbaCTe, "string"},
    {"averbaCTe20", paverbaCTe20, "string"},
    {"averbaNFe", paverbaNFe, "string"},
    {"averbaNFe20", paverbaNFe20, "string"},
    {"averbaATM", paverbaATM, "string"},
    {"listaErros", plistaErros, "string"},
    {"AddBackMail", pAddBackMail, "string"},
};

// Both namespace slots are fixed to urn:ATMWebSvr and the encoding is ISO-8859-1. The action
// pattern turns averbaCTe into #averbaCTe.
constexpr InterfaceDef kInterfaces[] = {
    {"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", {NamespaceRole::Fixed, "urn:ATMWebSvr"}, "ISO-8859-1",
     {NamespaceRole::Fixed, "urn:ATMWebSvr"}, "#%operationName%", false, OperationDetails::None, kOperations},
};

// Only interfaces are set. With no arrays or classes, every type used is the built-in string.
constexpr ModuleDef kModule{
    .name = "U_AverbacaoSeguroATM",
    .interfaces = kInterfaces,
};

} // namespace

// Returns the same static table on every call; modulesInLoadOrder keeps a pointer to it.
const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::U_AverbacaoSeguroATM
