// Ravex trip programming: SOAP binding plus the plain HTTP GET and POST bindings.
#include "services/WSIntegracaoRavex.h"

#include "services/ContractTables.h"

namespace services::WSIntegracaoRavex {

namespace {

// Operations of the SOAP binding; every one carries the caller's Login and Senha first.
constexpr ParamDef pSoapsgrImportarProgramacao[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"programacao", "programacao"},
};
// Same five parameters in the same order as sgrImportarProgramacao. In kSoapOperations both
// operations name sgrAdicionarProgramacaoResult as their result, so a change to either list or to
// that result class affects both calls.
constexpr ParamDef pSoapsgrAdicionarProgramacao[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"programacao", "programacao"},
};
// Cancels by code rather than by sending a programacao object. cdProgramacao picks the record, and
// cdMotivoCancelaProg, dsDetalhamentoCancela and dsEmail carry the reason and a contact. IdUnidade
// is an int here but is text in pHttpsgrCancelaProgramacao.
constexpr ParamDef pSoapsgrCancelaProgramacao[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"cdProgramacao", "string"},
    {"cdMotivoCancelaProg", "string"},
    {"dsDetalhamentoCancela", "string"},
    {"dsEmail", "string"},
};
// Shares its parameter list with the import and add operations. Its result is
// sgrEditarProgramacaoResult, whose ReturnDataset member is typed ReturnDataset2 instead of
// ReturnDataset.
constexpr ParamDef pSoapsgrEditarProgramacao[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"programacao", "programacao"},
};
// dtInicial and dtFinal bound a date range and are typed dateTime for SOAP; the HTTP version sends
// both as strings. The result, sgrRetornaReservasClienteResult2, wraps sgrRetornaReservasCliente,
// whose Table member holds Table1 rows.
constexpr ParamDef pSoapsgrRetornaReservasCliente[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"dtInicial", "dateTime"},
    {"dtFinal", "dateTime"},
};
// Only the credentials are sent. The answer is a Retorno2, the same result class that most
// Importar operations return.
constexpr ParamDef pSoapAutenticar[] = {
    {"Login", "string"},
    {"Senha", "string"},
};
// The single payload is a Viagem. ImportarViagemFaturada declares exactly the same parameters and
// result.
constexpr ParamDef pSoapImportarViagem[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Viagem", "Viagem"},
};
// ImportarVendedor, ImportarGerente, ImportarSupervisor and ImportarPromotor all send a Pessoa,
// and only the element name tells them apart. An edit to mPessoa therefore changes all four
// payloads.
constexpr ParamDef pSoapImportarVendedor[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Vendedor", "Pessoa"},
};
// A Pessoa sent under the element name Gerente.
constexpr ParamDef pSoapImportarGerente[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Gerente", "Pessoa"},
};
// A Pessoa sent under the element name Supervisor.
constexpr ParamDef pSoapImportarSupervisor[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Supervisor", "Pessoa"},
};
// A Pessoa sent under the element name Promotor.
constexpr ParamDef pSoapImportarPromotor[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Promotor", "Pessoa"},
};
// Motorista is its own class, not a Pessoa, and carries address, document and licence fields.
constexpr ParamDef pSoapImportarMotorista[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Motorista", "Motorista"},
};
// Texto and Arquivo are plain strings. This is the only operation whose result entry is nullptr,
// in both the SOAP and the HTTP tables.
constexpr ParamDef pSoapGravarLog[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Texto", "string"},
    {"Arquivo", "string"},
};
// Cliente payload. Its Latitude and Longitude are decimals with flag 0, so they are always written
// rather than left out or nil.
constexpr ParamDef pSoapImportarCliente[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Cliente", "Cliente"},
};
// Transportadora payload. Its Unidade and Cooperativa members are booleans that are always
// written.
constexpr ParamDef pSoapImportarTransportadora[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Transportadora", "Transportadora"},
};
// Produto payload. Peso, Cubagem and Valor are nillable decimals, while Status is an
// always-written int.
constexpr ParamDef pSoapImportarProduto[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Produto", "Produto"},
};
// Filters by issuer CNPJ, two boolean switches and a window given in hours. RetornarAnomalias
// takes the same six parameters. The result, ArrayOfRetornoDevolucao2, has the same XML name and
// element type as the ArrayOfRetornoDevolucao entry used by HTTP.
constexpr ParamDef pSoapRetornarViagemDevolucao[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "boolean"},
    {"viagensCanceladas", "boolean"},
    {"periodoHoras", "int"},
};
// The trip is named by both IdViagem and Identificador, together with the unit Cnpj and an
// Anomalia text. CancelarViagemPlanejada takes the same fields except Cnpj.
constexpr ParamDef pSoapCancelarViagem[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"IdViagem", "int"},
    {"Identificador", "string"},
    {"Cnpj", "string"},
    {"Anomalia", "string"},
};
// The only SOAP operation with purely scalar parameters that has no entry in kHttpOperations, so
// it is reachable only through SOAP. TipoRetorno is text, the period is bounded by two dateTime
// values, and the result is ArrayOfIndicadores.
constexpr ParamDef pSoapConsultaIndicadores[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"IdUnidade", "int"},
    {"TipoRetorno", "string"},
    {"CNPJTransportadora", "string"},
    {"InicioPeriodo", "dateTime"},
    {"FimPeriodo", "dateTime"},
};
// Sends a RoteiroViagem, whose Coordenadas array holds CoordenadaRoteiro points.
constexpr ParamDef pSoapImportarRoteiroViagem[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Roteiro", "RoteiroViagem"},
};
// Same parameters as RetornarViagemDevolucao. It differs only in its result, ArrayOfAnomalia2,
// whose Anomalia elements carry their own ItemAnomalia list.
constexpr ParamDef pSoapRetornarAnomalias[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "boolean"},
    {"viagensCanceladas", "boolean"},
    {"periodoHoras", "int"},
};
// The RetornarViagemDevolucao filter without viagensCanceladas, leaving five parameters. The
// result is ArrayOfNotaEntregue2.
constexpr ParamDef pSoapRetornarNFsEntregues[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "boolean"},
    {"periodoHoras", "int"},
};
// Looks a vehicle up by Placa alone. ConsultarPlacaDisponivel has the same parameters, and both
// return StatusVeiculo2.
constexpr ParamDef pSoapRetornarStatusVeiculo[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
// Same parameters and result as RetornarStatusVeiculo; only the operation name differs.
constexpr ParamDef pSoapConsultarPlacaDisponivel[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
// Same parameters and Retorno2 result as ImportarViagem. In this table the operation name is the
// only thing that separates the two.
constexpr ParamDef pSoapImportarViagemFaturada[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Viagem", "Viagem"},
};
// ViagemPlanejada carries its own Entregas list of EntregaPlanejada, separate from the Entrega
// type used by Viagem.
constexpr ParamDef pSoapImportarViagemPlanejada[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"ViagemPlanejada", "ViagemPlanejada"},
};
// Unlike CancelarViagem, there is no Cnpj; the planned trip is named only by IdViagem and
// Identificador.
constexpr ParamDef pSoapCancelarViagemPlanejada[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"IdViagem", "int"},
    {"Identificador", "string"},
    {"Anomalia", "string"},
};

// Each of the 27 entries pairs an operation name with its parameter list and the name of its
// result type. Result names ending in 2, such as Retorno2 or ArrayOfAnomalia2, are kClasses or
// kArrays entries whose XML name drops the suffix, so Retorno2 appears on the wire as Retorno.
// sgrImportarProgramacao and sgrAdicionarProgramacao share one result.
constexpr OperationDef kSoapOperations[] = {
    {"sgrImportarProgramacao", pSoapsgrImportarProgramacao, "sgrAdicionarProgramacaoResult"},
    {"sgrAdicionarProgramacao", pSoapsgrAdicionarProgramacao, "sgrAdicionarProgramacaoResult"},
    {"sgrCancelaProgramacao", pSoapsgrCancelaProgramacao, "sgrCancelaProgramacaoResult2"},
    {"sgrEditarProgramacao", pSoapsgrEditarProgramacao, "sgrEditarProgramacaoResult"},
    {"sgrRetornaReservasCliente", pSoapsgrRetornaReservasCliente, "sgrRetornaReservasClienteResult2"},
    {"Autenticar", pSoapAutenticar, "Retorno2"},
    {"ImportarViagem", pSoapImportarViagem, "Retorno2"},
    {"ImportarVendedor", pSoapImportarVendedor, "Retorno2"},
    {"ImportarGerente", pSoapImportarGerente, "Retorno2"},
    {"ImportarSupervisor", pSoapImportarSupervisor, "Retorno2"},
    {"ImportarPromotor", pSoapImportarPromotor, "Retorno2"},
    {"ImportarMotorista", pSoapImportarMotorista, "Retorno2"},
    {"GravarLog", pSoapGravarLog, nullptr},
    {"ImportarCliente", pSoapImportarCliente, "Retorno2"},
    {"ImportarTransportadora", pSoapImportarTransportadora, "Retorno2"},
    {"ImportarProduto", pSoapImportarProduto, "Retorno2"},
    {"RetornarViagemDevolucao", pSoapRetornarViagemDevolucao, "ArrayOfRetornoDevolucao2"},
    {"CancelarViagem", pSoapCancelarViagem, "Retorno2"},
    {"ConsultaIndicadores", pSoapConsultaIndicadores, "ArrayOfIndicadores"},
    {"ImportarRoteiroViagem", pSoapImportarRoteiroViagem, "Retorno2"},
    {"RetornarAnomalias", pSoapRetornarAnomalias, "ArrayOfAnomalia2"},
    {"RetornarNFsEntregues", pSoapRetornarNFsEntregues, "ArrayOfNotaEntregue2"},
    {"RetornarStatusVeiculo", pSoapRetornarStatusVeiculo, "StatusVeiculo2"},
    {"ConsultarPlacaDisponivel", pSoapConsultarPlacaDisponivel, "StatusVeiculo2"},
    {"ImportarViagemFaturada", pSoapImportarViagemFaturada, "Retorno2"},
    {"ImportarViagemPlanejada", pSoapImportarViagemPlanejada, "Retorno2"},
    {"CancelarViagemPlanejada", pSoapCancelarViagemPlanejada, "Retorno2"},
};

// Operations of the HTTP GET and POST bindings (the same eleven; every parameter text).
constexpr ParamDef pHttpsgrCancelaProgramacao[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "string"},
    {"cdProgramacao", "string"},
    {"cdMotivoCancelaProg", "string"},
    {"dsDetalhamentoCancela", "string"},
    {"dsEmail", "string"},
};
// Same fields as the SOAP version, but every parameter is declared string. This includes IdUnidade
// and the two range dates, which SOAP types as int and dateTime.
constexpr ParamDef pHttpsgrRetornaReservasCliente[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "string"},
    {"dtInicial", "string"},
    {"dtFinal", "string"},
};
// Same two credentials as SOAP. The result is named Retorno, which is both the XML name and the
// element class of Retorno2 in kClasses.
constexpr ParamDef pHttpAutenticar[] = {
    {"Login", "string"},
    {"Senha", "string"},
};
// Identical to pSoapGravarLog, because every field there is already a string. The result is
// nullptr here too.
constexpr ParamDef pHttpGravarLog[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Texto", "string"},
    {"Arquivo", "string"},
};
// viagemFechadas, viagensCanceladas and periodoHoras are boolean and int under SOAP but text here.
// The result names the unsuffixed ArrayOfRetornoDevolucao entry of kArrays.
constexpr ParamDef pHttpRetornarViagemDevolucao[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "string"},
    {"viagensCanceladas", "string"},
    {"periodoHoras", "string"},
};
// IdViagem is an int under SOAP but text here; the other fields keep the SOAP order.
constexpr ParamDef pHttpCancelarViagem[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"IdViagem", "string"},
    {"Identificador", "string"},
    {"Cnpj", "string"},
    {"Anomalia", "string"},
};
// Same six text fields as pHttpRetornarViagemDevolucao. The result, ArrayOfAnomalia, is listed in
// kArrays with the same XML name and element type as ArrayOfAnomalia2.
constexpr ParamDef pHttpRetornarAnomalias[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "string"},
    {"viagensCanceladas", "string"},
    {"periodoHoras", "string"},
};
// Five text fields with the same order as the SOAP list, which has no viagensCanceladas.
constexpr ParamDef pHttpRetornarNFsEntregues[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "string"},
    {"periodoHoras", "string"},
};
// Placa is already a string under SOAP, so this list matches its SOAP counterpart field for field.
constexpr ParamDef pHttpRetornarStatusVeiculo[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
// Matches pSoapConsultarPlacaDisponivel field for field, for the same reason.
constexpr ParamDef pHttpConsultarPlacaDisponivel[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
// IdViagem becomes text, and there is no Cnpj field, as in the SOAP list.
constexpr ParamDef pHttpCancelarViagemPlanejada[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"IdViagem", "string"},
    {"Identificador", "string"},
    {"Anomalia", "string"},
};

// The GET and POST interfaces in kInterfaces both point at this one array, so an edit here changes
// both bindings. Operations with a complex-type parameter are absent, and so is
// ConsultaIndicadores, which leaves 11 entries. Result names use the unsuffixed forms. The ArrayOf
// names are separate kArrays entries, while Retorno, StatusVeiculo and the two sgr result names
// appear in kClasses as the element class of their suffixed counterparts.
constexpr OperationDef kHttpOperations[] = {
    {"sgrCancelaProgramacao", pHttpsgrCancelaProgramacao, "sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasCliente", pHttpsgrRetornaReservasCliente, "sgrRetornaReservasClienteResult"},
    {"Autenticar", pHttpAutenticar, "Retorno"},
    {"GravarLog", pHttpGravarLog, nullptr},
    {"RetornarViagemDevolucao", pHttpRetornarViagemDevolucao, "ArrayOfRetornoDevolucao"},
    {"CancelarViagem", pHttpCancelarViagem, "Retorno"},
    {"RetornarAnomalias", pHttpRetornarAnomalias, "ArrayOfAnomalia"},
    {"RetornarNFsEntregues", pHttpRetornarNFsEntregues, "ArrayOfNotaEntregue"},
    {"RetornarStatusVeiculo", pHttpRetornarStatusVeiculo, "StatusVeiculo"},
    {"ConsultarPlacaDisponivel", pHttpConsultarPlacaDisponivel, "StatusVeiculo"},
    {"CancelarViagemPlanejada", pHttpCancelarViagemPlanejada, "Retorno"},
};

// No operation details are registered for these interfaces.
constexpr InterfaceDef kInterfaces[] = {
    {"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", {NamespaceRole::Ravex}, "utf-8",
     {NamespaceRole::Ravex}, "/%operationName%", true, OperationDetails::None, kSoapOperations},
    {"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", {NamespaceRole::Ravex}, "utf-8",
     {}, nullptr, false, OperationDetails::None, kHttpOperations},
    {"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", {NamespaceRole::Ravex}, "utf-8",
     {}, nullptr, false, OperationDetails::None, kHttpOperations},
};

// Array types: name, XML name, namespace, element type.
constexpr ArrayDef kArrays[] = {
    {"ArrayOfEntrega", "ArrayOfEntrega", {NamespaceRole::Ravex}, "Entrega"},
    {"ArrayOfTable1", "ArrayOfTable1", {NamespaceRole::Ravex}, "Table1"},
    {"ArrayOfDestinatarioProgramacao", "ArrayOfDestinatarioProgramacao", {NamespaceRole::Ravex}, "DestinatarioProgramacao"},
    {"ArrayOfAnomalia2", "ArrayOfAnomalia", {NamespaceRole::Ravex}, "Anomalia"},
    {"ArrayOfAnomalia", "ArrayOfAnomalia", {NamespaceRole::Ravex}, "Anomalia"},
    {"ArrayOfItemAnomalia", "ArrayOfItemAnomalia", {NamespaceRole::Ravex}, "ItemAnomalia"},
    {"ArrayOfCoordenadaRoteiro", "ArrayOfCoordenadaRoteiro", {NamespaceRole::Ravex}, "CoordenadaRoteiro"},
    {"ArrayOfEntregaPlanejada", "ArrayOfEntregaPlanejada", {NamespaceRole::Ravex}, "EntregaPlanejada"},
    {"ArrayOfNotaEntregue2", "ArrayOfNotaEntregue", {NamespaceRole::Ravex}, "NotaEntregue"},
    {"ArrayOfNotaEntregue", "ArrayOfNotaEntregue", {NamespaceRole::Ravex}, "NotaEntregue"},
    {"ArrayOfIndicadores", "ArrayOfIndicadores", {NamespaceRole::Ravex}, "Indicadores"},
    {"ArrayOfNotaFiscal", "ArrayOfNotaFiscal", {NamespaceRole::Ravex}, "NotaFiscal"},
    {"ArrayOfItem", "ArrayOfItem", {NamespaceRole::Ravex}, "Item"},
    {"ArrayOfItemDevolucao", "ArrayOfItemDevolucao", {NamespaceRole::Ravex}, "ItemDevolucao"},
    {"ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao", {NamespaceRole::Ravex}, "RetornoDevolucao"},
    {"ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao", {NamespaceRole::Ravex}, "RetornoDevolucao"},
};

// Complex types in the member order of the service's schema. String, object and array
// members are optional; value members are always written, nillable where marked.
constexpr MemberDef msgrRetornaReservasClienteResult2[] = {
    {"sgrRetornaReservasCliente", "sgrRetornaReservasCliente", Opt},
};

// One optional member, schema, of type xml with the Opt and Ref flags. ReturnDataset2 is identical
// and shares the XML name ReturnDataset. The add and import result uses this class, and the edit
// result uses ReturnDataset2.
constexpr MemberDef mReturnDataset[] = {
    {"schema", "xml", Opt | Ref},
};

// Referenced only from msgrEditarProgramacaoResult; its member list matches mReturnDataset.
constexpr MemberDef mReturnDataset2[] = {
    {"schema", "xml", Opt | Ref},
};

// Middle level of the reservation result: sgrRetornaReservasClienteResult2 holds
// sgrRetornaReservasCliente, which holds Table as an ArrayOfTable1. The fourth field, Table1,
// matches the element type kArrays gives for ArrayOfTable1.
constexpr MemberDef msgrRetornaReservasCliente[] = {
    {"Table", "ArrayOfTable1", Opt, "Table1"},
};

// ReturnID is an int with flag 0, so it is always written and never nil. The description string
// and the dataset are optional.
constexpr MemberDef msgrAdicionarProgramacaoResult[] = {
    {"ReturnID", "int", 0},
    {"ReturnDescription", "string", Opt},
    {"ReturnDataset", "ReturnDataset", Opt},
};

// Its wire name is Retorno. Id is always written, while Mensagem and Identificador may be absent.
constexpr MemberDef mRetorno2[] = {
    {"Id", "int", 0},
    {"Mensagem", "string", Opt},
    {"Identificador", "string", Opt},
};

// One reservation row. Every string column is optional. DTINCL, DTPREVORIG, DTPREVCHEGADA and
// DTULTPOS are dateTime values with flag 0, so they are always present and cannot be nil.
constexpr MemberDef mTable1[] = {
    {"CDMONIT", "string", Opt},
    {"CDPROGRAMACAO", "string", Opt},
    {"NRPLACA", "string", Opt},
    {"CARRETA1", "string", Opt},
    {"NRCPFMOT", "string", Opt},
    {"DSMOT", "string", Opt},
    {"FLSITUACAO", "string", Opt},
    {"DSFLSITUACAO", "string", Opt},
    {"CDCIDORIG", "string", Opt},
    {"DSNOMECIDORIG", "string", Opt},
    {"CDCIDDEST", "string", Opt},
    {"DSNOMECIDDEST", "string", Opt},
    {"NRCONTROLEPROGRAMACAO1", "string", Opt},
    {"NRCONTROLEPROGRAMACAO2", "string", Opt},
    {"NRCONTROLEPROGRAMACAO3", "string", Opt},
    {"NRCONTROLEPROGRAMACAO4", "string", Opt},
    {"NRCONTROLEPROGRAMACAO6", "string", Opt},
    {"DTINCL", "dateTime", 0},
    {"CARACTERISTICAVEICULO", "string", Opt},
    {"DSNOMEDESTINATARIO", "string", Opt},
    {"DTPREVORIG", "dateTime", 0},
    {"DTPREVCHEGADA", "dateTime", 0},
    {"DTULTPOS", "dateTime", 0},
    {"PROGRAMADORINCLUSAO", "string", Opt},
};

// Codigo is an always-written int and Mensagem is optional. The wire name is
// sgrCancelaProgramacaoResult.
constexpr MemberDef msgrCancelaProgramacaoResult2[] = {
    {"Codigo", "int", 0},
    {"Mensagem", "string", Opt},
};

// Same shape as msgrAdicionarProgramacaoResult, except that ReturnDataset is typed ReturnDataset2.
constexpr MemberDef msgrEditarProgramacaoResult[] = {
    {"ReturnID", "int", 0},
    {"ReturnDescription", "string", Opt},
    {"ReturnDataset", "ReturnDataset2", Opt},
};

// vlPeso is the only nillable member, and the three dates have flag 0, so they are always written.
// destinatarios is an array of DestinatarioProgramacao, with that element name given as the fourth
// field.
constexpr MemberDef mprogramacao[] = {
    {"nrProgramacao", "string", Opt},
    {"cdProduto", "string", Opt},
    {"vlPeso", "decimal", Nil},
    {"cdTipoCarga", "string", Opt},
    {"nrCGCCPFLocalCarregamento", "string", Opt},
    {"dtPrevIniCarreg", "dateTime", 0},
    {"dtPrevFimCarreg", "dateTime", 0},
    {"dtConfirmacao", "dateTime", 0},
    {"destinatarios", "ArrayOfDestinatarioProgramacao", Opt, "DestinatarioProgramacao"},
};

// vlProdutoDestinatario may be nil and dtPrevChegada is always written. flTrocaNota is carried as
// text, not as a boolean.
constexpr MemberDef mDestinatarioProgramacao[] = {
    {"nrCGCCPFLocalDescarga", "string", Opt},
    {"dsCliDestino", "string", Opt},
    {"cdCidDestino", "string", Opt},
    {"dtPrevChegada", "dateTime", 0},
    {"cdProdutoDestinatario", "string", Opt},
    {"vlProdutoDestinatario", "decimal", Nil},
    {"nrControleProgramacao1", "string", Opt},
    {"Observacao", "string", Opt},
    {"flTrocaNota", "string", Opt},
};

// Most ids and measures are nillable: IdCliente through IdTransportadora, both temperatures, Peso,
// Valor and Cubagem. ViagemPrioritaria, QtdCaixas and PossuiOrdemEspecial are always written. The
// two estimate dates are always written, while the loading and pre-cooling times may be nil.
// Entregas gives no element name, unlike destinatarios in mprogramacao.
constexpr MemberDef mViagem[] = {
    {"Identificador", "string", Opt},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
    {"IdCliente", "int", Nil},
    {"IdEmbarcador", "int", Nil},
    {"IdUnidade", "int", Nil},
    {"CNPJUnidade", "string", Opt},
    {"IdCooperativa", "int", Nil},
    {"IdTransportadora", "int", Nil},
    {"CodigoOrigem", "string", Opt},
    {"Origem", "string", Opt},
    {"CodigoDestino", "string", Opt},
    {"Destino", "string", Opt},
    {"TemperaturaMinima", "int", Nil},
    {"TemperaturaMaxima", "int", Nil},
    {"Produto", "string", Opt},
    {"Observacoes", "string", Opt},
    {"Motorista", "string", Opt},
    {"Placa", "string", Opt},
    {"FoneMotorista", "string", Opt},
    {"Tipo", "string", Opt},
    {"Peso", "decimal", Nil},
    {"Valor", "decimal", Nil},
    {"Cubagem", "decimal", Nil},
    {"ViagemPrioritaria", "int", 0},
    {"Entregas", "ArrayOfEntrega", Opt},
    {"NumeroOrdemCarregamento", "string", Opt},
    {"QtdCaixas", "int", 0},
    {"PossuiOrdemEspecial", "boolean", 0},
    {"InicioCarregamento", "dateTime", Nil},
    {"FimCarregamento", "dateTime", Nil},
    {"InicioPreFrio", "dateTime", Nil},
};

// Element of the RetornarAnomalias result. Every int, including IdViagem, and the boolean
// DevolucaoContabil are always written. ItensDevolvidos lists ItemAnomalia entries.
constexpr MemberDef mAnomalia[] = {
    {"TipoRetorno", "int", 0},
    {"SenhaControle", "string", Opt},
    {"CodigoMotivo", "string", Opt},
    {"Motivo", "string", Opt},
    {"IdSetor", "int", 0},
    {"Setor", "string", Opt},
    {"IdArea", "int", 0},
    {"Area", "string", Opt},
    {"Observacao", "string", Opt},
    {"IdUsuario", "int", 0},
    {"IdOperador", "int", 0},
    {"LoginUsuario", "string", Opt},
    {"Operador", "string", Opt},
    {"NumeroViagem", "string", Opt},
    {"CNPJUnidade", "string", Opt},
    {"NumeroNF", "string", Opt},
    {"SerieNF", "string", Opt},
    {"Placa", "string", Opt},
    {"IdViagem", "int", 0},
    {"DevolucaoContabil", "boolean", 0},
    {"ItensDevolvidos", "ArrayOfItemAnomalia", Opt, "ItemAnomalia"},
};

// All three members are values with flag 0, so every point always carries Latitude, Longitude and
// the int ordinal; no member is optional.
constexpr MemberDef mCoordenadaRoteiro[] = {
    {"Latitude", "decimal", 0},
    {"Longitude", "decimal", 0},
    {"Orderm", "int", 0},
};

// Every indicator is an always-written decimal; only Motivo may be absent.
constexpr MemberDef mIndicadores[] = {
    {"TripId", "int", 0},
    {"EfetividadeNF", "decimal", 0},
    {"Devolucao", "decimal", 0},
    {"Reentrega", "decimal", 0},
    {"ViagensAprovadasFrio", "decimal", 0},
    {"Homologacao", "decimal", 0},
    {"Largada", "decimal", 0},
    {"Motivo", "string", Opt},
};

// Identificador and Placa name the trip, and Coordenadas holds CoordenadaRoteiro points with the
// element name given.
constexpr MemberDef mRoteiroViagem[] = {
    {"Identificador", "string", Opt},
    {"Placa", "string", Opt},
    {"Coordenadas", "ArrayOfCoordenadaRoteiro", Opt, "CoordenadaRoteiro"},
    {"Observacoes", "string", Opt},
};

// Unlike Viagem, the totals from PesoTotal to ValorTotal and both counts are always written. Only
// DataConfirmacao, IdEmbarcador, IdUnidade, IdCooperativa and IdTransportadora are nillable.
constexpr MemberDef mViagemPlanejada[] = {
    {"Id", "int", 0},
    {"Identificador", "string", Opt},
    {"DataCriacao", "dateTime", 0},
    {"DataEstimada", "dateTime", 0},
    {"CodigoRota", "string", Opt},
    {"IdVeiculo", "int", 0},
    {"PesoTotal", "decimal", 0},
    {"PesoLiquidoTotal", "decimal", 0},
    {"CubagemTotal", "decimal", 0},
    {"ValorTotal", "decimal", 0},
    {"QtdCaixas", "int", 0},
    {"QtdEntregas", "int", 0},
    {"DataConfirmacao", "dateTime", Nil},
    {"Observacoes", "string", Opt},
    {"IdEmbarcador", "int", Nil},
    {"IdUnidade", "int", Nil},
    {"IdCooperativa", "int", Nil},
    {"IdTransportadora", "int", Nil},
    {"Status", "int", 0},
    {"Placa", "string", Opt},
    {"CNPJUnidade", "string", Opt},
    {"OrdemEmbarque", "string", Opt},
    {"Doca", "string", Opt},
    {"Entregas", "ArrayOfEntregaPlanejada", Opt, "EntregaPlanejada"},
};

// No member is nillable: every int, decimal and dateTime has flag 0. Only CodigoCliente and
// Observacoes may be absent.
constexpr MemberDef mEntregaPlanejada[] = {
    {"Id", "int", 0},
    {"DataCriacao", "dateTime", 0},
    {"CodigoCliente", "string", Opt},
    {"IdReferencia", "int", 0},
    {"PesoTotal", "decimal", 0},
    {"PesoLiquidoTotal", "decimal", 0},
    {"CubagemTotal", "decimal", 0},
    {"ValorTotal", "decimal", 0},
    {"QtdCaixas", "int", 0},
    {"Sequencia", "int", 0},
    {"Observacoes", "string", Opt},
    {"Status", "int", 0},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
};

// Its wire name is StatusVeiculo. CodigoStatus is always written, while the Placa and Status text
// may be absent.
constexpr MemberDef mStatusVeiculo2[] = {
    {"Placa", "string", Opt},
    {"Status", "string", Opt},
    {"CodigoStatus", "int", 0},
};

// Nested in Anomalia. The quantity and two weight decimals may be nil, while IdSetor and IdArea
// are always written.
constexpr MemberDef mItemAnomalia[] = {
    {"Codigo", "string", Opt},
    {"QtdeDevolvida", "decimal", Nil},
    {"PesoBrutoDevolvido", "decimal", Nil},
    {"PesoLiquidoDevolvido", "decimal", Nil},
    {"NFDevolucao", "string", Opt},
    {"SerieNFDevolucao", "string", Opt},
    {"CodigoMotivo", "string", Opt},
    {"Motivo", "string", Opt},
    {"IdSetor", "int", 0},
    {"Setor", "string", Opt},
    {"IdArea", "int", 0},
    {"Area", "string", Opt},
};

// Element of the RetornarNFsEntregues result. Serie is an always-written int here, while
// NotaFiscal declares its Serie as nillable. EntregaManual is always written.
constexpr MemberDef mNotaEntregue[] = {
    {"Identificador", "string", Opt},
    {"IdViagem", "int", 0},
    {"Placa", "string", Opt},
    {"NotaFiscal", "string", Opt},
    {"Serie", "int", 0},
    {"InicioEntrega", "dateTime", 0},
    {"ConclusaoEntrega", "dateTime", 0},
    {"EntregaManual", "boolean", 0},
    {"IdOperador", "int", 0},
    {"Operador", "string", Opt},
};

// Shared by the four Importar operations for sales roles; every member is an optional string.
constexpr MemberDef mPessoa[] = {
    {"Cargo", "string", Opt},
    {"Celular", "string", Opt},
    {"Codigo", "string", Opt},
    {"Email", "string", Opt},
    {"Fone", "string", Opt},
    {"Nome", "string", Opt},
};

// The five admission, dismissal and licence dates are nillable, while Ativo and TempoServico are
// always written.
constexpr MemberDef mMotorista[] = {
    {"Apelido", "string", Opt},
    {"Nome", "string", Opt},
    {"Endereco", "string", Opt},
    {"Complemento", "string", Opt},
    {"Cep", "string", Opt},
    {"Cidade", "string", Opt},
    {"Estado", "string", Opt},
    {"RG", "string", Opt},
    {"CPF", "string", Opt},
    {"CNH", "string", Opt},
    {"Categoria", "string", Opt},
    {"TelefoneCasa", "string", Opt},
    {"Celular", "string", Opt},
    {"Email", "string", Opt},
    {"DataAdmissao", "dateTime", Nil},
    {"DataDemissao", "dateTime", Nil},
    {"Ativo", "boolean", 0},
    {"LicencaMotoristaVencimento", "dateTime", Nil},
    {"DataLicenca", "dateTime", Nil},
    {"NomePai", "string", Opt},
    {"NomeMae", "string", Opt},
    {"TempoServico", "int", 0},
    {"DataValidadeCNH", "dateTime", Nil},
    {"TelefoneTrabalho", "string", Opt},
};

// Sequencia is an unsignedByte, so an item position must fit in 0 to 255. ValidoAte and
// FabricadoEm are the only nillable members.
constexpr MemberDef mItem[] = {
    {"Sequencia", "unsignedByte", 0},
    {"Codigo", "string", Opt},
    {"Descricao", "string", Opt},
    {"Unidade", "string", Opt},
    {"Quantidade", "decimal", 0},
    {"ValorUnitario", "decimal", 0},
    {"PesoUnitario", "decimal", 0},
    {"PesoTotalBruto", "decimal", 0},
    {"PesoTotalLiquido", "decimal", 0},
    {"PesoLiquidoUnitario", "decimal", 0},
    {"CubagemUnitaria", "decimal", 0},
    {"Lote", "string", Opt},
    {"ValidoAte", "dateTime", Nil},
    {"FabricadoEm", "dateTime", Nil},
    {"DiasValidade", "int", 0},
};

// Sequencia is a short, so it ranges from -32768 to 32767. The coordinates, Peso, Cubagem, Valor
// and TempoEntrega may be nil, and the four receiving windows are strings. NotasFiscais gives no
// element name.
constexpr MemberDef mEntrega[] = {
    {"Sequencia", "short", 0},
    {"Codigo", "string", Opt},
    {"Referencia", "string", Opt},
    {"Latitude", "decimal", Nil},
    {"Longitude", "decimal", Nil},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
    {"Peso", "decimal", Nil},
    {"Cubagem", "decimal", Nil},
    {"Valor", "decimal", Nil},
    {"Endereco", "string", Opt},
    {"Bairro", "string", Opt},
    {"Cidade", "string", Opt},
    {"TipoCliente", "string", Opt},
    {"NotasFiscais", "ArrayOfNotaFiscal", Opt},
    {"QtdCaixas", "int", 0},
    {"TempoEntrega", "int", Nil},
    {"IniRecebManha", "string", Opt},
    {"FimRecebManha", "string", Opt},
    {"IniRecebTarde", "string", Opt},
    {"FimRecebTarde", "string", Opt},
};

// The sales-role Id fields are strings here, unlike the int ids on Viagem. Serie,
// DivisaoEmpresarial, NumeroPedido and the four measure decimals may be nil. Itens lists Item
// entries with no element name given.
constexpr MemberDef mNotaFiscal[] = {
    {"Sequencia", "short", 0},
    {"Numero", "string", Opt},
    {"Serie", "int", Nil},
    {"TipoOperacao", "string", Opt},
    {"Referencia", "string", Opt},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
    {"Peso", "decimal", Nil},
    {"PesoLiquido", "decimal", Nil},
    {"Cubagem", "decimal", Nil},
    {"Valor", "decimal", Nil},
    {"Observacoes", "string", Opt},
    {"CodigoVendedor", "string", Opt},
    {"CodigoPromotor", "string", Opt},
    {"CodigoSupervisor", "string", Opt},
    {"CodigoGerente", "string", Opt},
    {"IdVendedor", "string", Opt},
    {"NomeVendedor", "string", Opt},
    {"FoneVendedor", "string", Opt},
    {"EmailVendedor", "string", Opt},
    {"NomeSupervisor", "string", Opt},
    {"FoneSupervisor", "string", Opt},
    {"EmailSupervisor", "string", Opt},
    {"IdPromotor", "string", Opt},
    {"NomePromotor", "string", Opt},
    {"FonePromotor", "string", Opt},
    {"EmailPromotor", "string", Opt},
    {"IdGerente", "string", Opt},
    {"NomeGerente", "string", Opt},
    {"FoneGerente", "string", Opt},
    {"EmailGerente", "string", Opt},
    {"Itens", "ArrayOfItem", Opt},
    {"DivisaoEmpresarial", "int", Nil},
    {"NumeroOrdem", "string", Opt},
    {"QtdCaixas", "int", 0},
    {"OrdemEspecial", "boolean", 0},
    {"NumeroPedido", "int", Nil},
};

// Shares its leading fields with Anomalia but has no sector, area or operator data.
// ItensDevolvidos holds ItemDevolucao entries.
constexpr MemberDef mRetornoDevolucao[] = {
    {"TipoRetorno", "int", 0},
    {"SenhaControle", "string", Opt},
    {"CodigoMotivo", "string", Opt},
    {"Motivo", "string", Opt},
    {"NumeroViagem", "string", Opt},
    {"CNPJUnidade", "string", Opt},
    {"NumeroNF", "string", Opt},
    {"Placa", "string", Opt},
    {"IdViagem", "int", 0},
    {"ItensDevolvidos", "ArrayOfItemDevolucao", Opt, "ItemDevolucao"},
};

// All five decimals are nillable, and the two NF strings are optional.
constexpr MemberDef mItemDevolucao[] = {
    {"Codigo", "string", Opt},
    {"QtdeDevolvida", "decimal", Nil},
    {"ValorDevolvido", "decimal", Nil},
    {"PesoBrutoDevolvido", "decimal", Nil},
    {"PesoLiquidoDevolvido", "decimal", Nil},
    {"CubagemDevolida", "decimal", Nil},
    {"NFDevolucao", "string", Opt},
    {"SerieNFDevolucao", "string", Opt},
};

// Latitude and Longitude are always written, unlike the nillable coordinates on Entrega.
constexpr MemberDef mCliente[] = {
    {"Latitude", "decimal", 0},
    {"Longitude", "decimal", 0},
    {"Nome", "string", Opt},
    {"Cidade", "string", Opt},
    {"Codigo", "string", Opt},
    {"Endereco", "string", Opt},
    {"Email", "string", Opt},
    {"Telefone", "string", Opt},
    {"Cep", "string", Opt},
    {"Bairro", "string", Opt},
};

// Every text field is optional; only the two booleans are always written.
constexpr MemberDef mTransportadora[] = {
    {"Nome", "string", Opt},
    {"NomeFantasia", "string", Opt},
    {"CNPJ", "string", Opt},
    {"Endereco", "string", Opt},
    {"Complemento", "string", Opt},
    {"CEP", "string", Opt},
    {"Cidade", "string", Opt},
    {"Estado", "string", Opt},
    {"Fone", "string", Opt},
    {"Fax", "string", Opt},
    {"Celular", "string", Opt},
    {"Fone2", "string", Opt},
    {"Email", "string", Opt},
    {"Skype", "string", Opt},
    {"Email2", "string", Opt},
    {"EmailsPanico", "string", Opt},
    {"Observacoes", "string", Opt},
    {"Website", "string", Opt},
    {"Unidade", "boolean", 0},
    {"Cooperativa", "boolean", 0},
};

// The three measures may be nil, and Status is an always-written int.
constexpr MemberDef mProduto[] = {
    {"Codigo", "string", Opt},
    {"Descricao", "string", Opt},
    {"Peso", "decimal", Nil},
    {"Cubagem", "decimal", Nil},
    {"Valor", "decimal", Nil},
    {"Unidade", "string", Opt},
    {"Status", "int", 0},
};

// name, XML name, namespace, base class, members, element class
constexpr ClassDef kClasses[] = {
    {"sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult", {NamespaceRole::Ravex}, nullptr, msgrRetornaReservasClienteResult2, "sgrRetornaReservasClienteResult"},
    {"ReturnDataset", "ReturnDataset", {NamespaceRole::Ravex}, nullptr, mReturnDataset, nullptr},
    {"ReturnDataset2", "ReturnDataset", {NamespaceRole::Ravex}, nullptr, mReturnDataset2, nullptr},
    {"sgrRetornaReservasCliente", "sgrRetornaReservasCliente", {NamespaceRole::Ravex}, nullptr, msgrRetornaReservasCliente, nullptr},
    {"sgrAdicionarProgramacaoResult", "sgrAdicionarProgramacaoResult", {NamespaceRole::Ravex}, nullptr, msgrAdicionarProgramacaoResult, nullptr},
    {"Retorno2", "Retorno", {NamespaceRole::Ravex}, nullptr, mRetorno2, "Retorno"},
    {"Table1", "Table1", {NamespaceRole::Ravex}, nullptr, mTable1, nullptr},
    {"sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult", {NamespaceRole::Ravex}, nullptr, msgrCancelaProgramacaoResult2, "sgrCancelaProgramacaoResult"},
    {"sgrEditarProgramacaoResult", "sgrEditarProgramacaoResult", {NamespaceRole::Ravex}, nullptr, msgrEditarProgramacaoResult, nullptr},
    {"programacao", "programacao", {NamespaceRole::Ravex}, nullptr, mprogramacao, nullptr},
    {"DestinatarioProgramacao", "DestinatarioProgramacao", {NamespaceRole::Ravex}, nullptr, mDestinatarioProgramacao, nullptr},
    {"Viagem", "Viagem", {NamespaceRole::Ravex}, nullptr, mViagem, nullptr},
    {"Anomalia", "Anomalia", {NamespaceRole::Ravex}, nullptr, mAnomalia, nullptr},
    {"CoordenadaRoteiro", "CoordenadaRoteiro", {NamespaceRole::Ravex}, nullptr, mCoordenadaRoteiro, nullptr},
    {"Indicadores", "Indicadores", {NamespaceRole::Ravex}, nullptr, mIndicadores, nullptr},
    {"RoteiroViagem", "RoteiroViagem", {NamespaceRole::Ravex}, nullptr, mRoteiroViagem, nullptr},
    {"ViagemPlanejada", "ViagemPlanejada", {NamespaceRole::Ravex}, nullptr, mViagemPlanejada, nullptr},
    {"EntregaPlanejada", "EntregaPlanejada", {NamespaceRole::Ravex}, nullptr, mEntregaPlanejada, nullptr},
    {"StatusVeiculo2", "StatusVeiculo", {NamespaceRole::Ravex}, nullptr, mStatusVeiculo2, "StatusVeiculo"},
    {"ItemAnomalia", "ItemAnomalia", {NamespaceRole::Ravex}, nullptr, mItemAnomalia, nullptr},
    {"NotaEntregue", "NotaEntregue", {NamespaceRole::Ravex}, nullptr, mNotaEntregue, nullptr},
    {"Pessoa", "Pessoa", {NamespaceRole::Ravex}, nullptr, mPessoa, nullptr},
    {"Motorista", "Motorista", {NamespaceRole::Ravex}, nullptr, mMotorista, nullptr},
    {"Item", "Item", {NamespaceRole::Ravex}, nullptr, mItem, nullptr},
    {"Entrega", "Entrega", {NamespaceRole::Ravex}, nullptr, mEntrega, nullptr},
    {"NotaFiscal", "NotaFiscal", {NamespaceRole::Ravex}, nullptr, mNotaFiscal, nullptr},
    {"RetornoDevolucao", "RetornoDevolucao", {NamespaceRole::Ravex}, nullptr, mRetornoDevolucao, nullptr},
    {"ItemDevolucao", "ItemDevolucao", {NamespaceRole::Ravex}, nullptr, mItemDevolucao, nullptr},
    {"Cliente", "Cliente", {NamespaceRole::Ravex}, nullptr, mCliente, nullptr},
    {"Transportadora", "Transportadora", {NamespaceRole::Ravex}, nullptr, mTransportadora, nullptr},
    {"Produto", "Produto", {NamespaceRole::Ravex}, nullptr, mProduto, nullptr},
};

// Gathers the interface, array and class tables under the name WSIntegracaoRavex. Members not
// named in this designated initializer take the defaults from ModuleDef's declaration.
constexpr ModuleDef kModule{
    .name = "WSIntegracaoRavex",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
};

} // namespace

// Returns a reference to kModule, which has static storage, so the reference stays valid for the
// whole program and nothing is built per call. The anonymous namespace gives every table internal
// linkage, so this function is the only way other files reach them.
const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::WSIntegracaoRavex
