// Freight platform, cargo manifests (IMDFe): MDF-e queries, closing and waterway manifests.
#include "services/WSMDFe.h"

#include "services/ContractTables.h"

namespace services::WSMDFe {

namespace {

// Each dataContract reference is built from a dotted namespace string. The array and class tables
// below use these references as their namespace column, while StreamBody, ArrayOfint and
// ArrayOfstring use NamespaceRole values instead.
constexpr NamespaceRef kEmbarcadorCarga = dataContract("Dominio.ObjetosDeValor.Embarcador.Carga");
// Only CentroResultado2 sits in this namespace.
constexpr NamespaceRef kEmbarcadorFinanceiro = dataContract("Dominio.ObjetosDeValor.Embarcador.Financeiro");
constexpr NamespaceRef kEmbarcadorFrota = dataContract("Dominio.ObjetosDeValor.Embarcador.Frota");
constexpr NamespaceRef kEmbarcadorLocalidade = dataContract("Dominio.ObjetosDeValor.Embarcador.Localidade");
constexpr NamespaceRef kEmbarcadorPessoas = dataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas");
constexpr NamespaceRef kMDFe = dataContract("Dominio.ObjetosDeValor.MDFe");
// Holds Empresa3 and Localidade2, which MDFeAquaviario2 refers to for its emitter, origin and
// destination.
constexpr NamespaceRef kObjetosDeValor = dataContract("Dominio.ObjetosDeValor");
// The paged wrapper and every Retorno reply type live here.
constexpr NamespaceRef kRUZWebService = dataContract("RUZ.WebService");
// Only MesoRegiao2 uses this one.
constexpr NamespaceRef kWebService = dataContract("Dominio.ObjetosDeValor.WebService");
// Holds the MDFe, MDFeAquaviario, MDFeManual and ProtocoloMDFeManual classes plus ArrayOfMDFe, the
// types passed to or returned inside the IMDFe operations.
constexpr NamespaceRef kWebServiceMDFe = dataContract("Dominio.ObjetosDeValor.WebService.MDFe");

// Operations of IMDFe, in interface order.
constexpr ParamDef pBuscarMDFes[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Same parameter list as pBuscarMDFes, kept as a separate array so either operation's list can
// change without touching the other.
constexpr ParamDef pBuscarMDFesPorCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// The two dates travel as plain strings, not dateTime. Like every operation that returns the paged
// wrapper, the list ends with the inicio and limite pair.
constexpr ParamDef pBuscarMDFesPorPeriodo[] = {
    {"dataInicial", "string"},
    {"dataFinal", "string"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// No inicio or limite here: this lookup returns a single MDFe2 inside RetornoOfMDFeUBGeyIFJ2
// rather than a page.
constexpr ParamDef pBuscarMDFePorProtocolo[] = {
    {"protocoloMDFe", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
};
constexpr ParamDef pSolicitarEncerramentoMDFePorChaveCTe[] = {
    {"chaveCTe", "string"},
};
// StreamBody is listed in kArrays as an array of unsignedByte under the MessageStream role, so the
// file goes out as raw bytes rather than a string.
constexpr ParamDef pEnviarArquivoXMLMDFe[] = {
    {"arquivo", "StreamBody"},
};
constexpr ParamDef pConsultaStatusMDFePorChaveCTe[] = {
    {"chaveCTe", "string"},
};
// MDFeManual2 is described by mMDFeManual2 below. Its reply type ProtocoloMDFeManual2 carries one
// int, the same type that BuscarMDFesPorMDFeManual takes as protocoloIntegracaoMDFeManual.
constexpr ParamDef pSolicitarEmissaoMDFe[] = {
    {"mdfeManual", "MDFeManual2"},
};
constexpr ParamDef pBuscarMDFesPorMDFeManual[] = {
    {"protocoloIntegracaoMDFeManual", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// MDFeAquaviario2 nests a whole MDFe2 and a Viagem2, each of which has member tables of its own.
constexpr ParamDef pEnviarMDFeAquaviario[] = {
    {"mdfeAquaviario", "MDFeAquaviario2"},
};
// dataEvento is the only dateTime parameter in the interface. The search dates in
// pBuscarMDFesPorPeriodo are strings, so keep the two forms distinct when editing either list.
constexpr ParamDef pAtualizarSituacaoMDFeAquaviario[] = {
    {"chaveMDFe", "string"},
    {"statusMDFe", "StatusMDFe"},
    {"protocolo", "string"},
    {"dataEvento", "dateTime"},
    {"mensagemRetornoSefaz", "string"},
    {"motivo", "string"},
};

// Eleven operations over six reply types, each reply named in kClasses with its own member table.
// BuscarMDFes, BuscarMDFesPorCarga, BuscarMDFesPorPeriodo and BuscarMDFesPorMDFeManual share the
// paged wrapper. SolicitarEncerramentoMDFePorChaveCTe, EnviarMDFeAquaviario and
// AtualizarSituacaoMDFeAquaviario share RetornoOfboolean2.
constexpr OperationDef kOperations[] = {
    {"BuscarMDFes", pBuscarMDFes, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"BuscarMDFesPorCarga", pBuscarMDFesPorCarga, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"BuscarMDFesPorPeriodo", pBuscarMDFesPorPeriodo, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"BuscarMDFePorProtocolo", pBuscarMDFePorProtocolo, "RetornoOfMDFeUBGeyIFJ2"},
    {"SolicitarEncerramentoMDFePorChaveCTe", pSolicitarEncerramentoMDFePorChaveCTe, "RetornoOfboolean2"},
    {"EnviarArquivoXMLMDFe", pEnviarArquivoXMLMDFe, "RetornoOfstring2"},
    {"ConsultaStatusMDFePorChaveCTe", pConsultaStatusMDFePorChaveCTe, "RetornoOfStatusMDFeCgwIm_SdB2"},
    {"SolicitarEmissaoMDFe", pSolicitarEmissaoMDFe, "RetornoOfProtocoloMDFeManualUBGeyIFJ2"},
    {"BuscarMDFesPorMDFeManual", pBuscarMDFesPorMDFeManual, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {"EnviarMDFeAquaviario", pEnviarMDFeAquaviario, "RetornoOfboolean2"},
    {"AtualizarSituacaoMDFeAquaviario", pAtualizarSituacaoMDFeAquaviario, "RetornoOfboolean2"},
};

// Compared with the SafeTrace interface, this entry fills the second namespace-role list and gives
// an action pattern. One string holding the %operationName% placeholder is given for the whole
// interface instead of one per operation, and OperationDetails::Derived replaces None.
constexpr InterfaceDef kInterfaces[] = {
    {"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", {NamespaceRole::Service}, "utf-8", {NamespaceRole::Service},
     "IMDFe/%operationName%", true, OperationDetails::Derived, kOperations},
};

// Array types: name, XML name, namespace, element type.
constexpr ArrayDef kArrays[] = {
    {"ArrayOfAnexo", "ArrayOfAnexo", kEmbarcadorCarga, "Anexo2"},
    {"ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, "DivisaoCapacidadeModeloVeicular2"},
    {"ArrayOfModeloVeicular", "ArrayOfModeloVeicular", kEmbarcadorCarga, "ModeloVeicular2"},
    {"ArrayOfMotorista", "ArrayOfMotorista", kEmbarcadorCarga, "Motorista2"},
    {"ArrayOfMotoristaContato", "ArrayOfMotoristaContato", kEmbarcadorCarga, "MotoristaContato2"},
    {"ArrayOfSchedule", "ArrayOfSchedule", kEmbarcadorCarga, "Schedule2"},
    {"ArrayOfTerminalPorto", "ArrayOfTerminalPorto", kEmbarcadorCarga, "TerminalPorto2"},
    {"ArrayOfTipoOperacao", "ArrayOfTipoOperacao", kEmbarcadorCarga, "TipoOperacao2"},
    {"ArrayOfEquipamento", "ArrayOfEquipamento", kEmbarcadorFrota, "Equipamento2"},
    {"ArrayOfVeiculo", "ArrayOfVeiculo", kEmbarcadorFrota, "Veiculo2"},
    {"ArrayOfDadosBancarios", "ArrayOfDadosBancarios", kEmbarcadorPessoas, "DadosBancarios2"},
    {"ArrayOfCIOT", "ArrayOfCIOT", kMDFe, "CIOT2"},
    {"ArrayOfValePedagio", "ArrayOfValePedagio", kMDFe, "ValePedagio2"},
    {"ArrayOfMDFe", "ArrayOfMDFe", kWebServiceMDFe, "MDFe2"},
    {"StreamBody", "StreamBody", {NamespaceRole::MessageStream}, "unsignedByte"},
    {"ArrayOfint", "ArrayOfint", {NamespaceRole::SerializationArrays}, "int"},
    {"ArrayOfstring", "ArrayOfstring", {NamespaceRole::SerializationArrays}, "string"},
};

// Complex types, each followed by its element class. Members in wire order: the
// ordinal order of their names, except the booking types' declaration order.
constexpr MemberDef mModeloVeicular2[] = {
    {"CodigoAgrupamentoCarga", "string", Opt | Nil},
    {"CodigoIntegracao", "string", Opt | Nil},
    {"CodigoInterno", "int", Opt},
    {"Descricao", "string", Opt | Nil},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", Opt | Nil, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "decimal", Opt},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", Opt},
};

// Collection members add a fourth field naming each item's element. Here ArrayOfstring items are
// written as string, matching ArrayOfstring's element type in kArrays. In mModeloVeicular2 the
// item name DivisaoCapacidadeModeloVeicular matches that class's element class.
constexpr MemberDef mTipoOperacao2[] = {
    {"Atualizar", "boolean", Opt},
    {"BloquearEmissaoDeEntidadeSemCadastro", "boolean", Opt},
    {"BloquearEmissaoDosDestinatario", "boolean", Opt},
    {"CNPJsDaOperacao", "ArrayOfstring", Opt | Nil, "string"},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", Opt | Nil, "string"},
    {"CodigoIntegracao", "string", Opt | Nil},
    {"Descricao", "string", Opt | Nil},
    {"ModalPropostaMultimodal", "ModalPropostaMultimodal", Opt},
    {"TipoCobrancaMultimodal", "TipoCobrancaMultimodal", Opt},
    {"TipoPropostaMultimodal", "TipoPropostaMultimodal", Opt},
    {"TipoServicoMultimodal", "TipoServicoMultimodal", Opt},
};

// Value-typed members such as int, boolean and DirecaoViagemMultimodal carry Opt alone. Strings,
// nested classes like Navio2 and arrays like ArrayOfSchedule also carry Nil.
constexpr MemberDef mViagem2[] = {
    {"Atualizar", "boolean", Opt},
    {"Codigo", "int", Opt},
    {"CodigoIntegracao", "int", Opt},
    {"DataDeadLine", "string", Opt | Nil},
    {"DataPrevisaoChegadaNavio", "string", Opt | Nil},
    {"DataPrevisaoSaidaNavio", "string", Opt | Nil},
    {"Descricao", "string", Opt | Nil},
    {"Direcao", "DirecaoViagemMultimodal", Opt},
    {"ETAConfirmado", "boolean", Opt},
    {"ETSConfirmado", "boolean", Opt},
    {"InativarCadastro", "boolean", Opt},
    {"Navio", "Navio2", Opt | Nil},
    {"NumeroViagem", "int", Opt},
    {"PortoAtracacao", "Porto2", Opt | Nil},
    {"Schedules", "ArrayOfSchedule", Opt | Nil, "Schedule"},
    {"TerminalAtracacao", "TerminalPorto2", Opt | Nil},
};

// TipoCompraValePedagio appears in neither kClasses nor kArrays. Yet unlike every other such type
// in these tables, for example StatusMDFe or TipoModalMDFe, it is flagged Nil as well as Opt.
constexpr MemberDef mValePedagio2[] = {
    {"CNPJFornecedor", "string", Opt | Nil},
    {"CNPJResponsavel", "string", Opt | Nil},
    {"CodigoAgendamentoPorto", "string", Opt | Nil},
    {"NumeroComprovante", "string", Opt | Nil},
    {"QuantidadeEixos", "int", Opt},
    {"TipoCompra", "TipoCompraValePedagio", Opt | Nil},
    {"ValorValePedagio", "decimal", Opt},
};

// Ordinal ordering shows here. PDF precedes Protocolo because uppercase D (68) sorts before
// lowercase r (114), and XML precedes XMLAutorizacao because a prefix sorts first.
// TransportadoraEmitente uses Empresa4, not the Empresa3 used by MDFeAquaviario2.
constexpr MemberDef mMDFe2[] = {
    {"Chave", "string", Opt | Nil},
    {"ChavesDeCTe", "ArrayOfstring", Opt | Nil, "string"},
    {"DataAutorizacao", "dateTime", Opt},
    {"DataEmissao", "string", Opt | Nil},
    {"Numero", "int", Opt},
    {"PDF", "string", Opt | Nil},
    {"Protocolo", "int", Opt},
    {"ProtocoloAutorizacao", "string", Opt | Nil},
    {"ProtocolosDeCTe", "ArrayOfint", Opt | Nil, "int"},
    {"Serie", "int", Opt},
    {"StatusMDFe", "StatusMDFe", Opt},
    {"TransportadoraEmitente", "Empresa4", Opt | Nil},
    {"UFDestino", "string", Opt | Nil},
    {"UFOrigem", "string", Opt | Nil},
    {"XML", "string", Opt | Nil},
    {"XMLAutorizacao", "string", Opt | Nil},
};

// TerminaisDestino and TerminaisOrigem both use ArrayOfTerminalPorto with item name TerminalPorto,
// which is the element class that TerminalPorto2 declares in kClasses.
constexpr MemberDef mMDFeAquaviario2[] = {
    {"Destino", "Localidade2", Opt | Nil},
    {"MDFe", "MDFe2", Opt | Nil},
    {"Origem", "Localidade2", Opt | Nil},
    {"PortoDesembarque", "Porto2", Opt | Nil},
    {"PortoEmbarque", "Porto2", Opt | Nil},
    {"TerminaisDestino", "ArrayOfTerminalPorto", Opt | Nil, "TerminalPorto"},
    {"TerminaisOrigem", "ArrayOfTerminalPorto", Opt | Nil, "TerminalPorto"},
    {"TipoModalMDFe", "TipoModalMDFe", Opt},
    {"TransportadoraEmitente", "Empresa3", Opt | Nil},
    {"UsarDadosCTe", "boolean", Opt},
    {"UsarSeguroCTe", "boolean", Opt},
    {"Viagem", "Viagem2", Opt | Nil},
};

// All five members are Opt and Nil. ProtocolosDasCargas uses ArrayOfint from the
// SerializationArrays role, the same array type that ProtocolosDeCTe uses in mMDFe2.
constexpr MemberDef mMDFeManual2[] = {
    {"ListaCIOT", "ArrayOfCIOT", Opt | Nil, "CIOT"},
    {"ListaValePedagio", "ArrayOfValePedagio", Opt | Nil, "ValePedagio"},
    {"Motoristas", "ArrayOfMotorista", Opt | Nil, "Motorista"},
    {"ProtocolosDasCargas", "ArrayOfint", Opt | Nil, "int"},
    {"Veiculo", "Veiculo2", Opt | Nil},
};

// A one-member reply holding the int protocol that SolicitarEmissaoMDFe returns inside
// RetornoOfProtocoloMDFeManualUBGeyIFJ2. Unlike every other member name in this file, it begins in
// lowercase.
constexpr MemberDef mProtocoloMDFeManual2[] = {
    {"protocoloMDFeManual", "int", Opt},
};

// The page object carried inside the paged wrapper. Itens holds the MDFe2 entries as ArrayOfMDFe
// with item name MDFe, and NumeroTotalDeRegistro is a separate int.
constexpr MemberDef mPaginacaoOfMDFeUBGeyIFJ2[] = {
    {"Itens", "ArrayOfMDFe", Opt | Nil, "MDFe"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Every Retorno table has the same five members in the same order: CodigoMensagem, DataRetorno,
// Mensagem, Objeto, Status. Only Objeto's type and flags change, here a boolean with Opt alone.
constexpr MemberDef mRetornoOfboolean2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "boolean", Opt},
    {"Status", "boolean", Opt},
};

// Objeto is a nested MDFe2, so it gains Nil.
constexpr MemberDef mRetornoOfMDFeUBGeyIFJ2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "MDFe2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto holds the page class, not ArrayOfMDFe directly, so paged replies nest three levels:
// wrapper, page, then items.
constexpr MemberDef mRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfMDFeUBGeyIFJ2", Opt | Nil},
    {"Status", "boolean", Opt},
};

constexpr MemberDef mRetornoOfProtocoloMDFeManualUBGeyIFJ2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ProtocoloMDFeManual2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is StatusMDFe with Opt alone, the same flags StatusMDFe gets as a member of mMDFe2.
constexpr MemberDef mRetornoOfStatusMDFeCgwIm_SdB2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "StatusMDFe", Opt},
    {"Status", "boolean", Opt},
};

// Objeto is a string and so carries Nil; this is the reply of EnviarArquivoXMLMDFe.
constexpr MemberDef mRetornoOfstring2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "string", Opt | Nil},
    {"Status", "boolean", Opt},
};

// name, XML name, namespace, base class, members, element class
constexpr ClassDef kClasses[] = {
    {"Anexo2", "Anexo", kEmbarcadorCarga, nullptr, {}, "Anexo"},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, nullptr, {}, "DivisaoCapacidadeModeloVeicular"},
    {"ModeloVeicular2", "ModeloVeicular", kEmbarcadorCarga, nullptr, mModeloVeicular2, "ModeloVeicular"},
    {"Motorista2", "Motorista", kEmbarcadorCarga, nullptr, {}, "Motorista"},
    {"MotoristaContato2", "MotoristaContato", kEmbarcadorCarga, nullptr, {}, "MotoristaContato"},
    {"Navio2", "Navio", kEmbarcadorCarga, nullptr, {}, "Navio"},
    {"Porto2", "Porto", kEmbarcadorCarga, nullptr, {}, "Porto"},
    {"Schedule2", "Schedule", kEmbarcadorCarga, nullptr, {}, "Schedule"},
    {"TerminalPorto2", "TerminalPorto", kEmbarcadorCarga, nullptr, {}, "TerminalPorto"},
    {"TipoOperacao2", "TipoOperacao", kEmbarcadorCarga, nullptr, mTipoOperacao2, "TipoOperacao"},
    {"UnidadeDeMedida2", "UnidadeDeMedida", kEmbarcadorCarga, nullptr, {}, "UnidadeDeMedida"},
    {"Viagem2", "Viagem", kEmbarcadorCarga, nullptr, mViagem2, "Viagem"},
    {"CentroResultado2", "CentroResultado", kEmbarcadorFinanceiro, nullptr, {}, "CentroResultado"},
    {"Equipamento2", "Equipamento", kEmbarcadorFrota, nullptr, {}, "Equipamento"},
    {"Marca2", "Marca", kEmbarcadorFrota, nullptr, {}, "Marca"},
    {"Modelo2", "Modelo", kEmbarcadorFrota, nullptr, {}, "Modelo"},
    {"Proprietario2", "Proprietario", kEmbarcadorFrota, nullptr, {}, "Proprietario"},
    {"SegmentoVeiculo2", "SegmentoVeiculo", kEmbarcadorFrota, nullptr, {}, "SegmentoVeiculo"},
    {"TecnologiaRastreador2", "TecnologiaRastreador", kEmbarcadorFrota, nullptr, {}, "TecnologiaRastreador"},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", kEmbarcadorFrota, nullptr, {}, "TipoComunicacaoRastreador"},
    {"Veiculo2", "Veiculo", kEmbarcadorFrota, nullptr, {}, "Veiculo"},
    {"Endereco2", "Endereco", kEmbarcadorLocalidade, nullptr, {}, "Endereco"},
    {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", kEmbarcadorLocalidade, nullptr, {}, "EnderecoDadosComplementares"},
    {"Pais2", "Pais", kEmbarcadorLocalidade, nullptr, {}, "Pais"},
    {"Regiao2", "Regiao", kEmbarcadorLocalidade, nullptr, {}, "Regiao"},
    {"Banco2", "Banco", kEmbarcadorPessoas, nullptr, {}, "Banco"},
    {"Certificado2", "Certificado", kEmbarcadorPessoas, nullptr, {}, "Certificado"},
    {"DadosBancarios2", "DadosBancarios", kEmbarcadorPessoas, nullptr, {}, "DadosBancarios"},
    {"Empresa4", "Empresa", kEmbarcadorPessoas, nullptr, {}, "Empresa2"},
    {"GrupoPessoa2", "GrupoPessoa", kEmbarcadorPessoas, nullptr, {}, "GrupoPessoa"},
    {"Pessoa2", "Pessoa", kEmbarcadorPessoas, nullptr, {}, "Pessoa"},
    {"CIOT2", "CIOT", kMDFe, nullptr, {}, "CIOT"},
    {"ValePedagio2", "ValePedagio", kMDFe, nullptr, mValePedagio2, "ValePedagio"},
    {"MDFe2", "MDFe", kWebServiceMDFe, nullptr, mMDFe2, "MDFe"},
    {"MDFeAquaviario2", "MDFeAquaviario", kWebServiceMDFe, nullptr, mMDFeAquaviario2, "MDFeAquaviario"},
    {"MDFeManual2", "MDFeManual", kWebServiceMDFe, nullptr, mMDFeManual2, "MDFeManual"},
    {"ProtocoloMDFeManual2", "ProtocoloMDFeManual", kWebServiceMDFe, nullptr, mProtocoloMDFeManual2, "ProtocoloMDFeManual"},
    {"MesoRegiao2", "MesoRegiao", kWebService, nullptr, {}, "MesoRegiao"},
    {"Empresa3", "Empresa", kObjetosDeValor, nullptr, {}, "Empresa"},
    {"Localidade2", "Localidade", kObjetosDeValor, nullptr, {}, "Localidade"},
    {"PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", kRUZWebService, nullptr, mPaginacaoOfMDFeUBGeyIFJ2, "PaginacaoOfMDFeUBGeyIFJ"},
    {"RetornoOfboolean2", "RetornoOfboolean", kRUZWebService, nullptr, mRetornoOfboolean2, "RetornoOfboolean"},
    {"RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", kRUZWebService, nullptr, mRetornoOfMDFeUBGeyIFJ2, "RetornoOfMDFeUBGeyIFJ"},
    {"RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU"},
    {"RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ", kRUZWebService, nullptr, mRetornoOfProtocoloMDFeManualUBGeyIFJ2, "RetornoOfProtocoloMDFeManualUBGeyIFJ"},
    {"RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", kRUZWebService, nullptr, mRetornoOfStatusMDFeCgwIm_SdB2, "RetornoOfStatusMDFeCgwIm_SdB"},
    {"RetornoOfstring2", "RetornoOfstring", kRUZWebService, nullptr, mRetornoOfstring2, "RetornoOfstring"},
};

// This module also fills arrays and classes and sets freightEnumerations to FreightMDFe. In
// kClasses every base-class column is nullptr, and each type name is its XML name plus a digit.
// For example, Empresa3 and Empresa4 both map to XML Empresa, but they differ in namespace and in
// element class (Empresa versus Empresa2).
constexpr ModuleDef kModule{
    .name = "WSMDFe",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
    .freightEnumerations = FreightMDFe,
};

} // namespace

const ModuleDef &contract()
{
    // Returns a reference to constant-initialized, namespace-scope data. Callers get the same
    // object on every call, with nothing constructed at call time and no dependence on static
    // initialization order.
    return kModule;
}

} // namespace services::WSMDFe
