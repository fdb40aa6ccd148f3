// Freight platform, transport documents (ICTe): CT-e queries, corrections, payments and endorsements.
#include "services/WSCTe.h"

#include "services/ContractTables.h"

namespace services::WSCTe {

namespace {

// dataContract() turns a dotted name into a namespace reference at compile time. This namespace
// holds only Observacao4 and its array ArrayOfObservacao2, which CTe4 uses for
// ObservacoesContribuinte.
constexpr NamespaceRef kCTe = dataContract("Dominio.ObjetosDeValor.CTe");
// Holds most of the types sent in: CTe3, DadosAverbacao2, TokenCte2, the modal and document
// classes, and their arrays. Its CTe and Observacao are separate types from the WebService.CTe CTe
// and the kCTe Observacao, although the XML names are the same.
constexpr NamespaceRef kEmbarcadorCTe = dataContract("Dominio.ObjetosDeValor.Embarcador.CTe");
// Holds the load-related types ModeloVeicular2, TipoOperacao2, Viagem2, Motorista4, Container2,
// Navio2, Porto2 and others, with their arrays.
constexpr NamespaceRef kEmbarcadorCarga = dataContract("Dominio.ObjetosDeValor.Embarcador.Carga");
// Accounting types CentroResultado3 and ContaContabil2. CentroResultado4 has the same XML name but
// lives under kEmbarcadorFinanceiro, so the namespace keeps the two apart.
constexpr NamespaceRef kEmbarcadorConfiguracaoContabil = dataContract("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
// Holds only RetornoIntegracaoPagamento2, the argument of RetornarIntegracaoPagamento.
constexpr NamespaceRef kEmbarcadorEscrituracao = dataContract("Dominio.ObjetosDeValor.Embarcador.Escrituracao");
// Holds only CentroResultado4, whose element class is CentroResultado2.
constexpr NamespaceRef kEmbarcadorFinanceiro = dataContract("Dominio.ObjetosDeValor.Embarcador.Financeiro");
// Freight types FreteValor2, Componente2 and ComponenteAdicional2, plus ArrayOfComponenteAdicional
// used by FreteValor2.
constexpr NamespaceRef kEmbarcadorFrete = dataContract("Dominio.ObjetosDeValor.Embarcador.Frete");
// Fleet types: Veiculo2, Equipamento2, Marca2, Modelo2 and the tracker classes, with
// ArrayOfVeiculo and ArrayOfEquipamento.
constexpr NamespaceRef kEmbarcadorFrota = dataContract("Dominio.ObjetosDeValor.Embarcador.Frota");
// Holds only ICMS2, which FreteValor2 references.
constexpr NamespaceRef kEmbarcadorICMS = dataContract("Dominio.ObjetosDeValor.Embarcador.ICMS");
// Holds only ISS2, which FreteValor2 references.
constexpr NamespaceRef kEmbarcadorISS = dataContract("Dominio.ObjetosDeValor.Embarcador.ISS");
// Address types Endereco2, EnderecoDadosComplementares2, Pais2 and Regiao2.
constexpr NamespaceRef kEmbarcadorLocalidade = dataContract("Dominio.ObjetosDeValor.Embarcador.Localidade");
// Party types Pessoa2, Empresa2, Banco2, Certificado2, DadosBancarios2 and GrupoPessoa2. Pessoa2
// types the Remetente, Destinatario, Expedidor, Recebedor and Tomador members of both CTe classes.
constexpr NamespaceRef kEmbarcadorPessoas = dataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas");
// Root value-object namespace: Localidade2 (start and end locality of both CTe classes),
// Motorista3 and ArrayOfMotorista2.
constexpr NamespaceRef kObjetosDeValor = dataContract("Dominio.ObjetosDeValor");
// Namespace of the reply wrappers: every PaginacaoOf and RetornoOf class in kClasses is declared
// here.
constexpr NamespaceRef kRUZWebService = dataContract("RUZ.WebService");
// Holds only MesoRegiao2.
constexpr NamespaceRef kWebService = dataContract("Dominio.ObjetosDeValor.WebService");
// Types of the CTe web service itself: CTe4, CCe2, CamposCCe2, CTeFatura2, FaturasCTe2, Titulo2,
// SituacaoCTe2 and their arrays.
constexpr NamespaceRef kWebServiceCTe = dataContract("Dominio.ObjetosDeValor.WebService.CTe");
// Holds only Protocolos2, the protocolo argument of several Buscar and Integrar operations.
constexpr NamespaceRef kWebServiceCarga = dataContract("Dominio.ObjetosDeValor.WebService.Carga");
// Occurrence types Ocorrencia2 (referenced by CTeComplementar3), Pedido2 and ArrayOfPedido.
constexpr NamespaceRef kWebServiceOcorrencia = dataContract("Dominio.ObjetosDeValor.WebService.Ocorrencia");

// Operations of ICTe, in interface order.
constexpr ParamDef pBuscarAverbacaoCTes[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Same parameters as the endorsement query above; only the result differs.
// RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 has Objeto PaginacaoOfCTepIzbOyUQ2, whose Itens is
// ArrayOfCTe with CTe4 elements, next to NumeroTotalDeRegistro.
constexpr ParamDef pBuscarCTes[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// The token-bearing variant puts token third, between tipoDocumentoRetorno and inicio. Parameters
// are positional, so this order cannot be copied from BuscarCTesPorPeriodoTk, which puts token
// last.
constexpr ParamDef pBuscarCTesTk[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"token", "string"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Selects by a load's integer protocol instead of a Protocolos2 object. It returns the same CTe4
// pages as BuscarCTes.
constexpr ParamDef pBuscarCTesPorCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Same shape as the load query, keyed by the occurrence's integer protocol instead.
constexpr ParamDef pBuscarCTesPorOcorrencia[] = {
    {"protocoloIntegracaoOcorrencia", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// The two string keys, boleto number and bank number, come before the common tipoDocumentoRetorno,
// inicio and limite tail.
constexpr ParamDef pBuscarCTesPorBoleto[] = {
    {"nossoNumeroBoleto", "string"},
    {"numeroBanco", "string"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// The dates are strings, not dateTime, so the caller chooses their format. codigoTipoOperacao and
// situacao follow the paging pair.
constexpr ParamDef pBuscarCTesPorPeriodo[] = {
    {"dataInicial", "string"},
    {"dataFinal", "string"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
    {"codigoTipoOperacao", "string"},
    {"situacao", "string"},
};
// Identical to BuscarCTesPorPeriodo, with token added as the eighth and last parameter.
constexpr ParamDef pBuscarCTesPorPeriodoTk[] = {
    {"dataInicial", "string"},
    {"dataFinal", "string"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
    {"codigoTipoOperacao", "string"},
    {"situacao", "string"},
    {"token", "string"},
};
// codificarUTF8 is typed string, not boolean. Each result item is a CTeComplementar3 holding a
// CTe4, an Ocorrencia2 and the complemented CTe's protocol.
constexpr ParamDef pBuscarCTesComplementaresAguardandoIntegracao[] = {
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"codificarUTF8", "string"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Takes only the integer CTe protocol and answers with RetornoOfboolean2, whose Objeto is a plain
// boolean.
constexpr ParamDef pConfirmarIntegracaoCTeComplementar[] = {
    {"protocoloCTe", "int"},
};
// CamposCCe2 wraps one array member, CampoCCe, whose items are member-less CampoCCe2 objects; the
// CTe is identified by its integer protocol.
constexpr ParamDef pGerarCCe[] = {
    {"camposCCe", "CamposCCe2"},
    {"protocoloCTe", "int"},
};
// Sends a whole CCe2 instead. It carries the same CampoCCe array plus the CTe key, the event
// sequence number and the Sefaz return fields.
constexpr ParamDef pEnviarCCe[] = {
    {"cce", "CCe2"},
};
// Single-protocol confirmation, shaped like ConfirmarIntegracaoCTeComplementar.
constexpr ParamDef pConfirmarRecebimentoCancelamentoCTeComplementar[] = {
    {"protocoloCTe", "int"},
};
// Returns one CTe4 wrapped in RetornoOfCTepIzbOyUQ2 rather than a page, so there is no inicio or
// limite.
constexpr ParamDef pBuscarCTePorProtocolo[] = {
    {"protocoloCTe", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
};
// The forecast payment date is a string, followed by a free-text observation.
// ConfirmarPagamentoCTe has the same three parameters.
constexpr ParamDef pInformarPrevisaoPagamentoCTe[] = {
    {"protocoloCTe", "int"},
    {"dataPrevisaoPagamento", "string"},
    {"observacao", "string"},
};
// Same three parameters as the forecast call, carrying the actual payment date.
constexpr ParamDef pConfirmarPagamentoCTe[] = {
    {"protocoloCTe", "int"},
    {"dataPagamento", "string"},
    {"observacao", "string"},
};
// Paging pair only. The reply's Objeto is PaginacaoOfint2, so Itens is an ArrayOfint of protocols
// with item name int.
constexpr ParamDef pBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Unlike the CTe period queries, the paging pair comes first and the two date strings follow it.
// The items are Titulo2.
constexpr ParamDef pBuscarTitulosPorPeriodo[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"dataInicial", "string"},
    {"dataFinal", "string"},
};
// statusCTe is a plain string here, not one of the status types the classes use. The reply is a
// single CTe4.
constexpr ParamDef pBuscarCTeCanceladoPorProtocolo[] = {
    {"protocoloCTe", "int"},
    {"statusCTe", "string"},
};
// Single-protocol confirmation answered with RetornoOfboolean2.
constexpr ParamDef pConfirmarConsultaCTeCancelado[] = {
    {"protocoloCTe", "int"},
};
// These are the first five parameters of BuscarCTesPorPeriodo, in the same order, and the result
// is the same CTe4 page type.
constexpr ParamDef pBuscarOutrosDocsPorPeriodo[] = {
    {"dataInicial", "string"},
    {"dataFinal", "string"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Same parameters as BuscarCTes; the items are CTeFatura2 under item name CTeFatura.
constexpr ParamDef pBuscarFaturaCTes[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// The title is identified by codigoTitulo, not by a CTe protocol. The surcharge and discount are
// decimal, while the payment date stays a string.
constexpr ParamDef pQuitarTituloCTe[] = {
    {"codigoTitulo", "int"},
    {"dataPagamento", "string"},
    {"observacao", "string"},
    {"valorAcrescimo", "decimal"},
    {"valorDesconto", "decimal"},
};
// Single protocol. The reply's Objeto is FaturasCTe2, which nests its own ArrayOfFaturas of
// member-less Faturas2.
constexpr ParamDef pBuscarFaturasCTePorProtocolo[] = {
    {"protocoloCTe", "int"},
};
// Keyed by an NF-e access key string; the reply's Objeto is one DocumentosCTe2.
constexpr ParamDef pBuscarNotaFiscal[] = {
    {"chaveNFe", "string"},
};
// Paging pair only, with integer protocols as results, like the cancelled-CTe protocol query.
constexpr ParamDef pBuscarCTesFaturadosPendenteDeIntegracao[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Single-protocol confirmation answered with RetornoOfboolean2.
constexpr ParamDef pConfirmarIntegracaoCTeFaturado[] = {
    {"protocoloCTe", "int"},
};
// ArrayOfstring is declared in the SerializationArrays namespace with string elements. The reply's
// Objeto is an ArrayOfSituacaoCTe of SituacaoCTe2, each holding a key, a protocol and a
// SituacaoDocumento.
constexpr ParamDef pVerificarSituacaoCTe[] = {
    {"chavesCTe", "ArrayOfstring"},
};
// StreamBody is declared in kArrays as an array of unsignedByte in the MessageStream namespace, so
// the file travels as bytes rather than as a string. The reply's Objeto is a string.
constexpr ParamDef pEnviarArquivoXMLCTe[] = {
    {"arquivo", "StreamBody"},
};
// The replacement value is decimal, while the event date and the taker's CNPJ are strings. Names
// are used exactly as written, including valorCTeSustituicao and observacaoCTeSustituicao.
constexpr ParamDef pAnularCTe[] = {
    {"protocoloCTe", "int"},
    {"dataEventoDesacordo", "string"},
    {"valorCTeSustituicao", "decimal"},
    {"cnpjTomador", "string"},
    {"observacaoCTeAnulacao", "string"},
    {"observacaoCTeSustituicao", "string"},
};
constexpr ParamDef pIntegrarDadosCTesAnteriores[] = {
    {"protocolo", "Protocolos2"},
    {"Ctes", "ArrayOfCTe2"},
};
// Same protocol argument, but the CTes arrive as ArrayOfTokenCte: each TokenCte2 holds a single
// Token string.
constexpr ParamDef pIntegrarCTesAnteriores[] = {
    {"protocolo", "Protocolos2"},
    {"TokensXMLCtes", "ArrayOfTokenCte"},
};
// Keyed by the load protocol, not by a CTe protocol.
constexpr ParamDef pReemitirCTesRejeitados[] = {
    {"protocoloCarga", "int"},
};
// Passes a RetornoIntegracaoPagamento2: a nillable message, a success flag and an integer
// protocol.
constexpr ParamDef pRetornarIntegracaoPagamento[] = {
    {"retornoIntegracaoPagamento", "RetornoIntegracaoPagamento2"},
};
// Returns a CTe3 inside RetornoOfCTe_S2VakUsz2, whereas the protocol lookups return CTe4.
constexpr ParamDef pBuscarCTePorChave[] = {
    {"chaveCTe", "string"},
};
// Sends a CTe3 with three string references: load, booking and OS number. EnviarDadosAverbacao
// ends with the same three strings.
constexpr ParamDef pEnviarCTeAnterior[] = {
    {"cte", "CTe3"},
    {"numeroCarga", "string"},
    {"numeroBooking", "string"},
    {"numeroOS", "string"},
};
// DadosAverbacao2 carries its own CTe3 and the insurer and policy data. The three trailing
// references match those of EnviarCTeAnterior.
constexpr ParamDef pEnviarDadosAverbacao[] = {
    {"dadosAverbacao", "DadosAverbacao2"},
    {"numeroCarga", "string"},
    {"numeroBooking", "string"},
    {"numeroOS", "string"},
};
// The reply's Objeto is an ArrayOfDadosAverbacao of DadosAverbacao2 elements under item name
// DadosAverbacao.
constexpr ParamDef pBuscarDadosAverbacao[] = {
    {"chaveCTe", "string"},
};
// DadosDoMercante2 is four nillable strings: the CTe key, the CE number and two manifest numbers.
constexpr ParamDef pSalvarDadosDoMercante[] = {
    {"dadosDoMercante", "DadosDoMercante2"},
};
// Not the same as IntegrarDadosCTesAnteriores: this one takes DadosCTes2, which bundles an
// ArrayOfCTe2 (item name CTe) with the load protocol.
constexpr ParamDef pIntegrarDadosCTeAnteriores[] = {
    {"dadosCtes", "DadosCTes2"},
};
// RequestAnulacaoGerencial2 holds the CTe key, a reason and the load protocol.
constexpr ParamDef pRealizarAnulacaoGerencial[] = {
    {"requestAnulacao", "RequestAnulacaoGerencial2"},
};
// Sends a CTe3 against an integer load protocol, without the booking and OS references that
// EnviarCTeAnterior takes.
constexpr ParamDef pEnviarCTe[] = {
    {"cte", "CTe3"},
    {"protocoloCarga", "int"},
};

// Each entry is a name, a parameter array and a result type. Every result type names a RetornoOf
// entry in kClasses; for example, ConfirmarPagamentoCTe answers RetornoOfboolean2, whose Objeto is
// a boolean.
constexpr OperationDef kOperations[] = {
    {"BuscarAverbacaoCTes", pBuscarAverbacaoCTes, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2"},
    {"BuscarCTes", pBuscarCTes, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesTk", pBuscarCTesTk, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorCarga", pBuscarCTesPorCarga, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorOcorrencia", pBuscarCTesPorOcorrencia, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorBoleto", pBuscarCTesPorBoleto, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorPeriodo", pBuscarCTesPorPeriodo, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorPeriodoTk", pBuscarCTesPorPeriodoTk, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesComplementaresAguardandoIntegracao", pBuscarCTesComplementaresAguardandoIntegracao, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2"},
    {"ConfirmarIntegracaoCTeComplementar", pConfirmarIntegracaoCTeComplementar, "RetornoOfboolean2"},
    {"GerarCCe", pGerarCCe, "RetornoOfboolean2"},
    {"EnviarCCe", pEnviarCCe, "RetornoOfboolean2"},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", pConfirmarRecebimentoCancelamentoCTeComplementar, "RetornoOfboolean2"},
    {"BuscarCTePorProtocolo", pBuscarCTePorProtocolo, "RetornoOfCTepIzbOyUQ2"},
    {"InformarPrevisaoPagamentoCTe", pInformarPrevisaoPagamentoCTe, "RetornoOfboolean2"},
    {"ConfirmarPagamentoCTe", pConfirmarPagamentoCTe, "RetornoOfboolean2"},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", pBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"BuscarTitulosPorPeriodo", pBuscarTitulosPorPeriodo, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2"},
    {"BuscarCTeCanceladoPorProtocolo", pBuscarCTeCanceladoPorProtocolo, "RetornoOfCTepIzbOyUQ2"},
    {"ConfirmarConsultaCTeCancelado", pConfirmarConsultaCTeCancelado, "RetornoOfboolean2"},
    {"BuscarOutrosDocsPorPeriodo", pBuscarOutrosDocsPorPeriodo, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarFaturaCTes", pBuscarFaturaCTes, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2"},
    {"QuitarTituloCTe", pQuitarTituloCTe, "RetornoOfboolean2"},
    {"BuscarFaturasCTePorProtocolo", pBuscarFaturasCTePorProtocolo, "RetornoOfFaturasCTepIzbOyUQ2"},
    {"BuscarNotaFiscal", pBuscarNotaFiscal, "RetornoOfDocumentosCTepIzbOyUQ2"},
    {"BuscarCTesFaturadosPendenteDeIntegracao", pBuscarCTesFaturadosPendenteDeIntegracao, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"ConfirmarIntegracaoCTeFaturado", pConfirmarIntegracaoCTeFaturado, "RetornoOfboolean2"},
    {"VerificarSituacaoCTe", pVerificarSituacaoCTe, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2"},
    {"EnviarArquivoXMLCTe", pEnviarArquivoXMLCTe, "RetornoOfstring2"},
    {"AnularCTe", pAnularCTe, "RetornoOfboolean2"},
    {"IntegrarDadosCTesAnteriores", pIntegrarDadosCTesAnteriores, "RetornoOfboolean2"},
    {"IntegrarCTesAnteriores", pIntegrarCTesAnteriores, "RetornoOfboolean2"},
    {"ReemitirCTesRejeitados", pReemitirCTesRejeitados, "RetornoOfboolean2"},
    {"RetornarIntegracaoPagamento", pRetornarIntegracaoPagamento, "RetornoOfboolean2"},
    {"BuscarCTePorChave", pBuscarCTePorChave, "RetornoOfCTe_S2VakUsz2"},
    {"EnviarCTeAnterior", pEnviarCTeAnterior, "RetornoOfboolean2"},
    {"EnviarDadosAverbacao", pEnviarDadosAverbacao, "RetornoOfboolean2"},
    {"BuscarDadosAverbacao", pBuscarDadosAverbacao, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2"},
    {"SalvarDadosDoMercante", pSalvarDadosDoMercante, "RetornoOfboolean2"},
    {"IntegrarDadosCTeAnteriores", pIntegrarDadosCTeAnteriores, "RetornoOfboolean2"},
    {"RealizarAnulacaoGerencial", pRealizarAnulacaoGerencial, "RetornoOfboolean2"},
    {"EnviarCTe", pEnviarCTe, "RetornoOfboolean2"},
};

// ICTe uses the service's own namespace role and utf-8. The action pattern prefixes the interface
// name, so BuscarCTes is sent as ICTe/BuscarCTes. OperationDetails is Derived here, where the
// other two interface tables shown use None.
constexpr InterfaceDef kInterfaces[] = {
    {"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", {NamespaceRole::Service}, "utf-8", {NamespaceRole::Service},
     "ICTe/%operationName%", true, OperationDetails::Derived, kOperations},
};

// Array types: name, XML name, namespace, element type.
constexpr ArrayDef kArrays[] = {
    {"ArrayOfObservacao2", "ArrayOfObservacao", kCTe, "Observacao4"},
    {"ArrayOfCTe2", "ArrayOfCTe", kEmbarcadorCTe, "CTe3"},
    {"ArrayOfDadosAverbacao", "ArrayOfDadosAverbacao", kEmbarcadorCTe, "DadosAverbacao2"},
    {"ArrayOfDocumentoAnterior", "ArrayOfDocumentoAnterior", kEmbarcadorCTe, "DocumentoAnterior2"},
    {"ArrayOfDocumentoAnteriorPapel", "ArrayOfDocumentoAnteriorPapel", kEmbarcadorCTe, "DocumentoAnteriorPapel2"},
    {"ArrayOfModalAereoManuseio", "ArrayOfModalAereoManuseio", kEmbarcadorCTe, "ModalAereoManuseio2"},
    {"ArrayOfModalAquaviarioBalsa", "ArrayOfModalAquaviarioBalsa", kEmbarcadorCTe, "ModalAquaviarioBalsa2"},
    {"ArrayOfModalAquaviarioContainer", "ArrayOfModalAquaviarioContainer", kEmbarcadorCTe, "ModalAquaviarioContainer2"},
    {"ArrayOfModalAquaviarioContainerDocumento", "ArrayOfModalAquaviarioContainerDocumento", kEmbarcadorCTe, "ModalAquaviarioContainerDocumento2"},
    {"ArrayOfModalFerroviarioFerrovia", "ArrayOfModalFerroviarioFerrovia", kEmbarcadorCTe, "ModalFerroviarioFerrovia2"},
    {"ArrayOfModalMultimodalContainer", "ArrayOfModalMultimodalContainer", kEmbarcadorCTe, "ModalMultimodalContainer2"},
    {"ArrayOfModalMultimodalContainerDocumento", "ArrayOfModalMultimodalContainerDocumento", kEmbarcadorCTe, "ModalMultimodalContainerDocumento2"},
    {"ArrayOfNFe", "ArrayOfNFe", kEmbarcadorCTe, "NFe2"},
    {"ArrayOfNotaFiscal", "ArrayOfNotaFiscal", kEmbarcadorCTe, "NotaFiscal2"},
    {"ArrayOfObservacao", "ArrayOfObservacao", kEmbarcadorCTe, "Observacao3"},
    {"ArrayOfOutroDocumento", "ArrayOfOutroDocumento", kEmbarcadorCTe, "OutroDocumento2"},
    {"ArrayOfProdutoPerigoso", "ArrayOfProdutoPerigoso", kEmbarcadorCTe, "ProdutoPerigoso2"},
    {"ArrayOfQuantidadeCarga", "ArrayOfQuantidadeCarga", kEmbarcadorCTe, "QuantidadeCarga2"},
    {"ArrayOfSeguro", "ArrayOfSeguro", kEmbarcadorCTe, "Seguro2"},
    {"ArrayOfTokenCte", "ArrayOfTokenCte", kEmbarcadorCTe, "TokenCte2"},
    {"ArrayOfAnexo", "ArrayOfAnexo", kEmbarcadorCarga, "Anexo2"},
    {"ArrayOfContainer", "ArrayOfContainer", kEmbarcadorCarga, "Container2"},
    {"ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, "DivisaoCapacidadeModeloVeicular2"},
    {"ArrayOfModeloVeicular", "ArrayOfModeloVeicular", kEmbarcadorCarga, "ModeloVeicular2"},
    {"ArrayOfMotorista", "ArrayOfMotorista", kEmbarcadorCarga, "Motorista4"},
    {"ArrayOfMotoristaContato", "ArrayOfMotoristaContato", kEmbarcadorCarga, "MotoristaContato2"},
    {"ArrayOfSchedule", "ArrayOfSchedule", kEmbarcadorCarga, "Schedule2"},
    {"ArrayOfTipoOperacao", "ArrayOfTipoOperacao", kEmbarcadorCarga, "TipoOperacao2"},
    {"ArrayOfContaContabil", "ArrayOfContaContabil", kEmbarcadorConfiguracaoContabil, "ContaContabil2"},
    {"ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", kEmbarcadorFrete, "ComponenteAdicional2"},
    {"ArrayOfEquipamento", "ArrayOfEquipamento", kEmbarcadorFrota, "Equipamento2"},
    {"ArrayOfVeiculo", "ArrayOfVeiculo", kEmbarcadorFrota, "Veiculo2"},
    {"ArrayOfDadosBancarios", "ArrayOfDadosBancarios", kEmbarcadorPessoas, "DadosBancarios2"},
    {"ArrayOfCampoCCe", "ArrayOfCampoCCe", kWebServiceCTe, "CampoCCe2"},
    {"ArrayOfCTe", "ArrayOfCTe", kWebServiceCTe, "CTe4"},
    {"ArrayOfCTeAnterior", "ArrayOfCTeAnterior", kWebServiceCTe, "CTeAnterior2"},
    {"ArrayOfCTeAnteriorNota", "ArrayOfCTeAnteriorNota", kWebServiceCTe, "CTeAnteriorNota2"},
    {"ArrayOfCTeAverbacao", "ArrayOfCTeAverbacao", kWebServiceCTe, "CTeAverbacao2"},
    {"ArrayOfCTeComplementar", "ArrayOfCTeComplementar", kWebServiceCTe, "CTeComplementar3"},
    {"ArrayOfCTeFatura", "ArrayOfCTeFatura", kWebServiceCTe, "CTeFatura2"},
    {"ArrayOfDocumentosCTe", "ArrayOfDocumentosCTe", kWebServiceCTe, "DocumentosCTe2"},
    {"ArrayOfFaturas", "ArrayOfFaturas", kWebServiceCTe, "Faturas2"},
    {"ArrayOfSituacaoCTe", "ArrayOfSituacaoCTe", kWebServiceCTe, "SituacaoCTe2"},
    {"ArrayOfTitulo", "ArrayOfTitulo", kWebServiceCTe, "Titulo2"},
    {"ArrayOfPedido", "ArrayOfPedido", kWebServiceOcorrencia, "Pedido2"},
    {"ArrayOfMotorista2", "ArrayOfMotorista", kObjetosDeValor, "Motorista3"},
    {"StreamBody", "StreamBody", {NamespaceRole::MessageStream}, "unsignedByte"},
    {"ArrayOfint", "ArrayOfint", {NamespaceRole::SerializationArrays}, "int"},
    {"ArrayOfstring", "ArrayOfstring", {NamespaceRole::SerializationArrays}, "string"},
};

// Complex types, each followed by its element class. Members in wire order: the
// ordinal order of their names, except the booking types' declaration order.
constexpr MemberDef mCTe3[] = {
    {"CFOP", "int", Opt},
    {"CTeAnulacao", "CTeAnulacao2", Opt | Nil},
    {"CTeComplementar", "CTeComplementar4", Opt | Nil},
    {"CTeSubstituicao", "CTeSubstituicao2", Opt | Nil},
    {"Chave", "string", Opt | Nil},
    {"ChaveCTEReferenciado", "string", Opt | Nil},
    {"ChaveCTeComplementado", "string", Opt | Nil},
    {"Codigo", "int", Opt},
    {"CodigoDuplicado", "int", Opt},
    {"Containers", "ArrayOfModalAquaviarioContainer", Opt | Nil, "ModalAquaviarioContainer"},
    {"DataCancelamento", "dateTime", Opt | Nil},
    {"DataEmissao", "dateTime", Opt},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"DetalhesRetira", "string", Opt | Nil},
    {"DocumentosAnteriores", "ArrayOfDocumentoAnterior", Opt | Nil, "DocumentoAnterior"},
    {"DocumentosAnterioresDePapel", "ArrayOfDocumentoAnteriorPapel", Opt | Nil, "DocumentoAnteriorPapel"},
    {"Duplicata", "Duplicata2", Opt | Nil},
    {"Emitente", "Empresa2", Opt | Nil},
    {"Expedidor", "Pessoa2", Opt | Nil},
    {"IndicadorGlobalizado", "OpcaoSimNao", Opt},
    {"IndicadorIETomador", "IndicadorIE", Opt | Nil},
    {"InformacaoAdicionalContribuinte", "string", Opt | Nil},
    {"InformacaoAdicionalFisco", "string", Opt | Nil},
    {"InformacaoCarga", "InformacaoCarga2", Opt | Nil},
    {"InformacaoModal", "InformacaoModal2", Opt | Nil},
    {"LocalidadeFimPrestacao", "Localidade2", Opt | Nil},
    {"LocalidadeInicioPrestacao", "Localidade2", Opt | Nil},
    {"MensagemRetornoSefaz", "string", Opt | Nil},
    {"ModalAereo", "ModalAereo2", Opt | Nil},
    {"ModalAquaviario", "ModalAquaviario2", Opt | Nil},
    {"ModalDutoviario", "ModalDutoviario2", Opt | Nil},
    {"ModalFerroviario", "ModalFerroviario2", Opt | Nil},
    {"ModalMultimodal", "ModalMultimodal2", Opt | Nil},
    {"ModalRodoviario", "ModalRodoviario2", Opt | Nil},
    {"NFEs", "ArrayOfNFe", Opt | Nil, "NFe"},
    {"NaturezaOP", "string", Opt | Nil},
    {"NotasFiscais", "ArrayOfNotaFiscal", Opt | Nil, "NotaFiscal"},
    {"Numero", "int", Opt},
    {"NumeroPedido", "string", Opt | Nil},
    {"NumeroRomaneio", "string", Opt | Nil},
    {"NumeroViagem", "string", Opt | Nil},
    {"ObservacoesContribuinte", "ArrayOfObservacao", Opt | Nil, "Observacao"},
    {"ObservacoesFisco", "ArrayOfObservacao", Opt | Nil, "Observacao"},
    {"ObservacoesGeral", "Observacao3", Opt | Nil},
    {"OutrosDocumentos", "ArrayOfOutroDocumento", Opt | Nil, "OutroDocumento"},
    {"PesoTotal", "decimal", Opt},
    {"ProdutosPerigosos", "ArrayOfProdutoPerigoso", Opt | Nil, "ProdutoPerigoso"},
    {"Protocolo", "string", Opt | Nil},
    {"ProtocoloCancelamentoInutilizacao", "string", Opt | Nil},
    {"QuantidadesCarga", "ArrayOfQuantidadeCarga", Opt | Nil, "QuantidadeCarga"},
    {"Recebedor", "Pessoa2", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"Retira", "boolean", Opt},
    {"Seguros", "ArrayOfSeguro", Opt | Nil, "Seguro"},
    {"Serie", "string", Opt | Nil},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", Opt},
    {"TipoAmbiente", "TipoAmbiente", Opt},
    {"TipoCTE", "TipoCTE", Opt},
    {"TipoImpressao", "TipoImpressao", Opt},
    {"TipoModal", "TipoModal", Opt},
    {"TipoPagamento", "TipoPagamento", Opt},
    {"TipoServico", "TipoServico", Opt},
    {"TipoTomador", "TipoTomador", Opt},
    {"Tomador", "Pessoa2", Opt | Nil},
    {"ValorFrete", "FreteValor2", Opt | Nil},
    {"Versao", "string", Opt | Nil},
    {"Xml", "string", Opt | Nil},
};

// Endorsement record. tentativasIntegracao sorts last because, in ordinal order, lowercase t
// follows every uppercase letter. Percentual is the only decimal here that is also marked Nil, and
// DataRetorno is a dateTime, unlike the string DataRetorno of the reply wrappers.
constexpr MemberDef mDadosAverbacao2[] = {
    {"Adicional", "decimal", Opt},
    {"ApoliceSeguroAverbacao", "ApoliceSeguro2", Opt | Nil},
    {"Averbacao", "string", Opt | Nil},
    {"CTe", "CTe3", Opt | Nil},
    {"ChaveCTe", "string", Opt | Nil},
    {"ChaveNFe", "string", Opt | Nil},
    {"CodigoIntegracao", "int", Opt},
    {"CodigoRetorno", "string", Opt | Nil},
    {"DataRetorno", "dateTime", Opt | Nil},
    {"Desconto", "decimal", Opt},
    {"Forma", "FormaAverbacaoCTE", Opt},
    {"IOF", "decimal", Opt},
    {"MensagemRetorno", "string", Opt | Nil},
    {"NumeroCarga", "string", Opt | Nil},
    {"NumeroOS", "string", Opt | Nil},
    {"NummeroBooking", "string", Opt | Nil},
    {"Percentual", "decimal", Opt | Nil},
    {"Protocolo", "string", Opt | Nil},
    {"SeguradoraAverbacao", "IntegradoraAverbacao", Opt},
    {"SituacaoFechamento", "SituacaoAverbacaoFechamento", Opt},
    {"Status", "StatusAverbacaoCTe", Opt},
    {"Tipo", "TipoAverbacaoCTe", Opt},
    {"tentativasIntegracao", "int", Opt},
};

// A single nillable Token string; this is the element type of ArrayOfTokenCte used by
// IntegrarCTesAnteriores.
constexpr MemberDef mTokenCte2[] = {
    {"Token", "string", Opt | Nil},
};

// DivisaoCapacidade is an array member, so its fourth field gives the item name
// DivisaoCapacidadeModeloVeicular, which is registered after the class.
constexpr MemberDef mModeloVeicular2[] = {
    {"CodigoAgrupamentoCarga", "string", Opt | Nil},
    {"CodigoIntegracao", "string", Opt | Nil},
    {"CodigoInterno", "int", Opt},
    {"Descricao", "string", Opt | Nil},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", Opt | Nil, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "decimal", Opt},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", Opt},
};

// Both CNPJ lists use the shared ArrayOfstring with item name string. The four multimodal members
// name types that no table in this file declares.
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

// Voyage data referenced by CTeFatura2 and FaturasCTe2. Its dates are strings. Navio2, Porto2 and
// TerminalPorto2 are declared without members, so they get members only when a schema supplies
// them.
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

// Argument of RetornarIntegracaoPagamento: a nillable message, a boolean result and an integer
// protocol, with the names as written.
constexpr MemberDef mRetornoIntegracaoPagamento2[] = {
    {"MensagemRetorno", "string", Opt | Nil},
    {"ProcessadoSucesso", "boolean", Opt},
    {"ProtolocoIntegracao", "int", Opt},
};

// The freight amounts are decimals. ICMS2 and ISS2 each live in their own namespace and are
// declared without members.
constexpr MemberDef mFreteValor2[] = {
    {"ComponentesAdicionais", "ArrayOfComponenteAdicional", Opt | Nil, "ComponenteAdicional"},
    {"FreteFilialEmissora", "decimal", Opt},
    {"FreteProprio", "decimal", Opt},
    {"ICMS", "ICMS2", Opt | Nil},
    {"ISS", "ISS2", Opt | Nil},
    {"ValorAReceberSemImpostoIncluso", "decimal", Opt},
    {"ValorPrestacaoServico", "decimal", Opt},
    {"ValorTotalAReceber", "decimal", Opt},
};

// Just the list of corrected fields: the member, its item name and the XML name of CampoCCe2 are
// all CampoCCe.
constexpr MemberDef mCamposCCe2[] = {
    {"CampoCCe", "ArrayOfCampoCCe", Opt | Nil, "CampoCCe"},
};

// Starts with the same CampoCCe array as CamposCCe2. The Sefaz error code and the event sequence
// number are plain ints, and the two dates are nillable dateTime.
constexpr MemberDef mCCe2[] = {
    {"CampoCCe", "ArrayOfCampoCCe", Opt | Nil, "CampoCCe"},
    {"ChaveCTe", "string", Opt | Nil},
    {"CodigoErroSefaz", "int", Opt},
    {"CodigoIntegrador", "int", Opt},
    {"DataEmissao", "dateTime", Opt | Nil},
    {"DataRetornoSefaz", "dateTime", Opt | Nil},
    {"Log", "string", Opt | Nil},
    {"MensagemRetornoSefaz", "string", Opt | Nil},
    {"NumeroSequencialEvento", "int", Opt},
    {"Protocolo", "string", Opt | Nil},
    {"Status", "StatusCCe", Opt},
};

// The WebService.CTe form of a CTe, carried by the query results. Unlike CTe3, all its dates are
// strings and Serie is an int. ObservacoesContribuinte uses ArrayOfObservacao2 from kCTe, whose
// elements are Observacao4 rather than CTe3's Observacao3.
constexpr MemberDef mCTe4[] = {
    {"Afretamento", "boolean", Opt},
    {"AliquotaCofins", "decimal", Opt},
    {"AliquotaISS", "decimal", Opt},
    {"AliquotaIcmsDestinatario", "decimal", Opt},
    {"AliquotaIcmsPobreza", "decimal", Opt},
    {"AliquotaIcmsRemetente", "decimal", Opt},
    {"AliquotaPis", "decimal", Opt},
    {"CFOP", "int", Opt},
    {"CTeFaturadoExclusivamente", "boolean", Opt},
    {"CentroResultado", "CentroResultado3", Opt | Nil},
    {"CentroResultadoDestinatario", "CentroResultado3", Opt | Nil},
    {"CentroResultadoEscrituracao", "CentroResultado3", Opt | Nil},
    {"Chave", "string", Opt | Nil},
    {"ChaveCTeVinculado", "string", Opt | Nil},
    {"Containeres", "ArrayOfContainer", Opt | Nil, "Container"},
    {"ContasContabeis", "ArrayOfContaContabil", Opt | Nil, "ContaContabil"},
    {"DataAnulacao", "string", Opt | Nil},
    {"DataAutorizacao", "string", Opt | Nil},
    {"DataCancelamento", "string", Opt | Nil},
    {"DataColeta", "string", Opt | Nil},
    {"DataETA", "string", Opt | Nil},
    {"DataEmbarque", "string", Opt | Nil},
    {"DataEmissao", "string", Opt | Nil},
    {"DataEmissaoBoleto", "string", Opt | Nil},
    {"DataEmissaoFatura", "string", Opt | Nil},
    {"DataEmissaoMDFeVinculado", "string", Opt | Nil},
    {"DataEntrega", "string", Opt | Nil},
    {"DataPreviaVencimento", "string", Opt | Nil},
    {"DataPrevisaoEntrega", "string", Opt | Nil},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"DocumentoGlobalizado", "boolean", Opt},
    {"Documentos", "ArrayOfDocumentosCTe", Opt | Nil, "DocumentosCTe"},
    {"DocumentosAnterior", "ArrayOfCTeAnterior", Opt | Nil, "CTeAnterior"},
    {"Expedidor", "Pessoa2", Opt | Nil},
    {"FlagDebitoIcms", "boolean", Opt},
    {"FlagDebitoPisCofins", "boolean", Opt},
    {"FlagIsendoContribuicoes", "boolean", Opt},
    {"FlagIsentoIcms", "boolean", Opt},
    {"FlagIsentoPisCofins", "boolean", Opt},
    {"InticativoRetencaoIss", "boolean", Opt},
    {"ItemServico", "string", Opt | Nil},
    {"LocalidadeFimPrestacao", "Localidade2", Opt | Nil},
    {"LocalidadeInicioPrestacao", "Localidade2", Opt | Nil},
    {"Lotacao", "boolean", Opt},
    {"MensagemRetornoSefaz", "string", Opt | Nil},
    {"Modelo", "string", Opt | Nil},
    {"MotivoCancelamento", "string", Opt | Nil},
    {"Motoristas", "ArrayOfMotorista", Opt | Nil, "Motorista"},
    {"MunicipioColeta", "string", Opt | Nil},
    {"MunicipioEntrega", "string", Opt | Nil},
    {"MunicipioRemetente", "string", Opt | Nil},
    {"NaturezaOperacao", "string", Opt | Nil},
    {"NaturezaServico", "string", Opt | Nil},
    {"Numero", "int", Opt},
    {"NumeroBoleto", "string", Opt | Nil},
    {"NumeroCEFEEDER", "string", Opt | Nil},
    {"NumeroCEMercante", "string", Opt | Nil},
    {"NumeroCTeAnulacao", "string", Opt | Nil},
    {"NumeroCTeComplementar", "string", Opt | Nil},
    {"NumeroCTeDuplicado", "string", Opt | Nil},
    {"NumeroCTeOriginal", "string", Opt | Nil},
    {"NumeroCTeSubstituto", "string", Opt | Nil},
    {"NumeroCarga", "string", Opt | Nil},
    {"NumeroControle", "string", Opt | Nil},
    {"NumeroControleCTeAnulacao", "string", Opt | Nil},
    {"NumeroControleCTeComplementar", "string", Opt | Nil},
    {"NumeroControleCTeDuplicado", "string", Opt | Nil},
    {"NumeroControleCTeOriginal", "string", Opt | Nil},
    {"NumeroControleCTeSubstituto", "string", Opt | Nil},
    {"NumeroMDFeVinculado", "string", Opt | Nil},
    {"NumeroManifesto", "string", Opt | Nil},
    {"NumeroManifestoFEEDER", "string", Opt | Nil},
    {"NumeroManifestoTransbordo", "string", Opt | Nil},
    {"NumeroNFSePrefeitura", "string", Opt | Nil},
    {"NumeroProtocoloANTAQ", "string", Opt | Nil},
    {"NumeroTitulo", "int", Opt},
    {"ObservacoesContribuinte", "ArrayOfObservacao2", Opt | Nil, "Observacao"},
    {"OcorreuSinistroAvaria", "boolean", Opt},
    {"PDF", "string", Opt | Nil},
    {"PDFBoleto", "string", Opt | Nil},
    {"PercentualIcmsDestinatario", "decimal", Opt},
    {"PercentualIcmsRemetente", "decimal", Opt},
    {"Peso", "decimal", Opt},
    {"PesoCubado", "decimal", Opt},
    {"PesoFaturado", "decimal", Opt},
    {"PossuiCTeComplementar", "boolean", Opt},
    {"PrazoPgtoCliente", "string", Opt | Nil},
    {"PrazoPgtoSacado", "string", Opt | Nil},
    {"ProdutoPredominante", "string", Opt | Nil},
    {"Protocolo", "int", Opt},
    {"ProtocoloAutorizacao", "string", Opt | Nil},
    {"ProtocoloCancelamentoInutilizacao", "string", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
    {"ProtocolosDePedidos", "ArrayOfint", Opt | Nil, "int"},
    {"Recebedor", "Pessoa2", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"SFCSacado", "string", Opt | Nil},
    {"Serie", "int", Opt},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", Opt},
    {"StatusMDFeVinculado", "StatusMDFe", Opt},
    {"TipoCTE", "TipoCTE", Opt},
    {"TipoDocumentoFiscal", "string", Opt | Nil},
    {"TipoIcms", "string", Opt | Nil},
    {"TipoModal", "TipoModal", Opt},
    {"TipoOperacao", "TipoOperacao2", Opt | Nil},
    {"TipoServico", "TipoServico", Opt},
    {"TipoTomador", "TipoTomador", Opt},
    {"Tomador", "Pessoa2", Opt | Nil},
    {"TransportadoraEmitente", "Empresa2", Opt | Nil},
    {"ValorBaseIcms", "decimal", Opt},
    {"ValorBaseIcmsDestinatario", "decimal", Opt},
    {"ValorBaseIcmsPobreza", "decimal", Opt},
    {"ValorBaseIcmsRemetente", "decimal", Opt},
    {"ValorFrete", "FreteValor2", Opt | Nil},
    {"ValorIcmsDestinatario", "decimal", Opt},
    {"ValorIcmsPobreza", "decimal", Opt},
    {"ValorIcmsReduzido", "decimal", Opt},
    {"ValorIcmsRemetente", "decimal", Opt},
    {"ValorIss", "decimal", Opt},
    {"ValorReducao", "decimal", Opt},
    {"ValorTaxaFeeder", "decimal", Opt},
    {"ValorTotalMercadoria", "decimal", Opt},
    {"Veiculo", "Veiculo2", Opt | Nil},
    {"VersaoCTE", "string", Opt | Nil},
    {"XML", "string", Opt | Nil},
    {"XMLAutorizacao", "string", Opt | Nil},
    {"XMLCancelamento", "string", Opt | Nil},
};

// Item of the BuscarAverbacaoCTes pages: key, numbers, and the provisional and definitive
// endorsement XML documents as strings.
constexpr MemberDef mCTeAverbacao2[] = {
    {"Chave", "string", Opt | Nil},
    {"Numero", "int", Opt},
    {"NumeroControle", "string", Opt | Nil},
    {"Protocolo", "int", Opt},
    {"XMLAverbacaoDefinitiva", "string", Opt | Nil},
    {"XMLAverbacaoProvisoria", "string", Opt | Nil},
};

// Pairs a CTe4 with its Ocorrencia2 and the complemented CTe's protocol. CTeComplementar4 in
// Embarcador.CTe has the same XML name but is declared without members.
constexpr MemberDef mCTeComplementar3[] = {
    {"CTe", "CTe4", Opt | Nil},
    {"Ocorrencia", "Ocorrencia2", Opt | Nil},
    {"ProtocoloCTeComplementado", "int", Opt},
};

// Most dates appear twice, raw and as a Formatado string; only DataEmissaoFatura is a dateTime.
// SituacaoFatura is one of the few non-class, non-string members also marked Nil.
constexpr MemberDef mCTeFatura2[] = {
    {"Banco", "string", Opt | Nil},
    {"Chave", "string", Opt | Nil},
    {"DataEmissao", "string", Opt | Nil},
    {"DataEmissaoFatura", "dateTime", Opt | Nil},
    {"DataEmissaoFaturaFormatado", "string", Opt | Nil},
    {"DataEmissaoFormatado", "string", Opt | Nil},
    {"DataVencimento", "string", Opt | Nil},
    {"DataVencimentoFormatado", "string", Opt | Nil},
    {"Desconto", "decimal", Opt},
    {"Empresa", "Empresa2", Opt | Nil},
    {"Favorecido", "Pessoa2", Opt | Nil},
    {"Numero", "int", Opt},
    {"NumeroBoleto", "string", Opt | Nil},
    {"NumeroControle", "string", Opt | Nil},
    {"NumeroFaturaAgrupado", "int", Opt},
    {"NumeroFaturaIndividual", "int", Opt},
    {"PDFBoleto", "string", Opt | Nil},
    {"PDFCTe", "string", Opt | Nil},
    {"PDFFatura", "string", Opt | Nil},
    {"Protocolo", "int", Opt},
    {"SituacaoFatura", "SituacaoFatura", Opt | Nil},
    {"ValorAgrupado", "decimal", Opt},
    {"ValorIndividual", "decimal", Opt},
    {"ValorTotal", "decimal", Opt},
    {"Viagem", "Viagem2", Opt | Nil},
};

// ListaCte is an ArrayOfCTe2, so its items, named CTe, are CTe3.
constexpr MemberDef mDadosCTes2[] = {
    {"ListaCte", "ArrayOfCTe2", Opt | Nil, "CTe"},
    {"ProtocoloDaCarga", "int", Opt},
};

// Four nillable strings with no numeric fields, matching the SalvarDadosDoMercante argument.
constexpr MemberDef mDadosDoMercante2[] = {
    {"ChaveCte", "string", Opt | Nil},
    {"NumeroCe", "string", Opt | Nil},
    {"NumeroManifesto", "string", Opt | Nil},
    {"NumeroManifestoTransbordo", "string", Opt | Nil},
};

// Every member is a nillable string, Numero and Serie included.
constexpr MemberDef mDocumentosCTe2[] = {
    {"ChaveNFe", "string", Opt | Nil},
    {"CodigoProduto", "string", Opt | Nil},
    {"Descricao", "string", Opt | Nil},
    {"NCMPredominante", "string", Opt | Nil},
    {"Numero", "string", Opt | Nil},
    {"NumeroCanhoto", "string", Opt | Nil},
    {"NumeroControleCliente", "string", Opt | Nil},
    {"NumeroReferenciaEDI", "string", Opt | Nil},
    {"PINSuframa", "string", Opt | Nil},
    {"Serie", "string", Opt | Nil},
    {"XML", "string", Opt | Nil},
};

// Close to CTeFatura2, but without the grouped-invoice fields, DataEmissaoFatura and
// SituacaoFatura. It adds a nested Faturas array of member-less Faturas2.
constexpr MemberDef mFaturasCTe2[] = {
    {"Banco", "string", Opt | Nil},
    {"Chave", "string", Opt | Nil},
    {"DataEmissao", "string", Opt | Nil},
    {"DataEmissaoFormatado", "string", Opt | Nil},
    {"DataVencimento", "string", Opt | Nil},
    {"DataVencimentoFormatado", "string", Opt | Nil},
    {"Desconto", "decimal", Opt},
    {"Empresa", "Empresa2", Opt | Nil},
    {"Faturas", "ArrayOfFaturas", Opt | Nil, "Faturas"},
    {"Favorecido", "Pessoa2", Opt | Nil},
    {"Numero", "int", Opt},
    {"NumeroBoleto", "string", Opt | Nil},
    {"NumeroControle", "string", Opt | Nil},
    {"NumeroFaturaIndividual", "int", Opt},
    {"PDFBoleto", "string", Opt | Nil},
    {"PDFCTe", "string", Opt | Nil},
    {"Protocolo", "int", Opt},
    {"ValorIndividual", "decimal", Opt},
    {"ValorTotal", "decimal", Opt},
    {"Viagem", "Viagem2", Opt | Nil},
};

// Argument of RealizarAnulacaoGerencial: two nillable strings and the load protocol.
constexpr MemberDef mRequestAnulacaoGerencial2[] = {
    {"ChaveCte", "string", Opt | Nil},
    {"Motivo", "string", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
};

// Element of the ArrayOfSituacaoCTe returned by VerificarSituacaoCTe.
constexpr MemberDef mSituacaoCTe2[] = {
    {"ChaveCTe", "string", Opt | Nil},
    {"ProtocoloCTe", "int", Opt},
    {"SituacaoDocumento", "SituacaoDocumento", Opt},
};

// Each title embeds the CTe4 it belongs to. ValorTitulo is decimal, while both dates are strings.
constexpr MemberDef mTitulo2[] = {
    {"CTe", "CTe4", Opt | Nil},
    {"DataPagamento", "string", Opt | Nil},
    {"DataVencimento", "string", Opt | Nil},
    {"StatusPagamento", "StatusTitulo", Opt},
    {"ValorTitulo", "decimal", Opt},
};

// The two lowercase protocol members close the list because, in ordinal order, lowercase letters
// sort after Remetente's uppercase R.
constexpr MemberDef mProtocolos2[] = {
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"ParametroIdentificacaoCliente", "string", Opt | Nil},
    {"RastreamentoPedido", "string", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"protocoloIntegracaoCarga", "int", Opt},
    {"protocoloIntegracaoPedido", "int", Opt},
};

// Every page class pairs an Itens array with NumeroTotalDeRegistro. Here Itens holds CTeAverbacao2
// under item name CTeAverbacao.
constexpr MemberDef mPaginacaoOfCTeAverbacaopIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeAverbacao", Opt | Nil, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of CTeComplementar3 items.
constexpr MemberDef mPaginacaoOfCTeComplementarpIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeComplementar", Opt | Nil, "CTeComplementar"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of CTeFatura2 items.
constexpr MemberDef mPaginacaoOfCTeFaturapIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeFatura", Opt | Nil, "CTeFatura"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of CTe4 items, through the WebService.CTe ArrayOfCTe.
constexpr MemberDef mPaginacaoOfCTepIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTe", Opt | Nil, "CTe"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of plain ints from ArrayOfint, item name int.
constexpr MemberDef mPaginacaoOfint2[] = {
    {"Itens", "ArrayOfint", Opt | Nil, "int"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of Titulo2 items.
constexpr MemberDef mPaginacaoOfTitulopIzbOyUQ2[] = {
    {"Itens", "ArrayOfTitulo", Opt | Nil, "Titulo"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Every reply wrapper has CodigoMensagem, DataRetorno as a string, Mensagem, Objeto and Status;
// only Objeto's type changes. Here Objeto is an ArrayOfDadosAverbacao with item name
// DadosAverbacao.
constexpr MemberDef mRetornoOfArrayOfDadosAverbacao_S2VakUsz2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfDadosAverbacao", Opt | Nil, "DadosAverbacao"},
    {"Status", "boolean", Opt},
};

// Objeto lists SituacaoCTe2 items under item name SituacaoCTe.
constexpr MemberDef mRetornoOfArrayOfSituacaoCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfSituacaoCTe", Opt | Nil, "SituacaoCTe"},
    {"Status", "boolean", Opt},
};

// Objeto is a boolean and the only Objeto marked Opt without Nil; this is the reply of most update
// and confirmation operations.
constexpr MemberDef mRetornoOfboolean2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "boolean", Opt},
    {"Status", "boolean", Opt},
};

// Objeto is a CTe3, not a CTe4; this is the reply of BuscarCTePorChave.
constexpr MemberDef mRetornoOfCTe_S2VakUsz2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "CTe3", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a single CTe4; this is the reply of BuscarCTePorProtocolo and
// BuscarCTeCanceladoPorProtocolo.
constexpr MemberDef mRetornoOfCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "CTe4", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is one DocumentosCTe2, the reply of BuscarNotaFiscal.
constexpr MemberDef mRetornoOfDocumentosCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "DocumentosCTe2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is one FaturasCTe2, the reply of BuscarFaturasCTePorProtocolo.
constexpr MemberDef mRetornoOfFaturasCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "FaturasCTe2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a page of CTeAverbacao2.
constexpr MemberDef mRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfCTeAverbacaopIzbOyUQ2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a page of CTeComplementar3.
constexpr MemberDef mRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfCTeComplementarpIzbOyUQ2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a page of CTeFatura2.
constexpr MemberDef mRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfCTeFaturapIzbOyUQ2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a page of CTe4; eight query operations in kOperations return this.
constexpr MemberDef mRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfCTepIzbOyUQ2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a page of ints; both protocol-list queries return it.
constexpr MemberDef mRetornoOfPaginacaoOfint51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfint2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a page of Titulo2.
constexpr MemberDef mRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfTitulopIzbOyUQ2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a nillable string; this is the reply of EnviarArquivoXMLCTe.
constexpr MemberDef mRetornoOfstring2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "string", Opt | Nil},
    {"Status", "boolean", Opt},
};

// name, XML name, namespace, base class, members, element class
constexpr ClassDef kClasses[] = {
    {"Observacao4", "Observacao", kCTe, nullptr, {}, "Observacao2"},
    {"ApoliceSeguro2", "ApoliceSeguro", kEmbarcadorCTe, nullptr, {}, "ApoliceSeguro"},
    {"CTe3", "CTe", kEmbarcadorCTe, nullptr, mCTe3, "CTe"},
    {"CTeAnulacao2", "CTeAnulacao", kEmbarcadorCTe, nullptr, {}, "CTeAnulacao"},
    {"CTeComplementar4", "CTeComplementar", kEmbarcadorCTe, nullptr, {}, "CTeComplementar2"},
    {"CTeSubstituicao2", "CTeSubstituicao", kEmbarcadorCTe, nullptr, {}, "CTeSubstituicao"},
    {"DadosAverbacao2", "DadosAverbacao", kEmbarcadorCTe, nullptr, mDadosAverbacao2, "DadosAverbacao"},
    {"DocumentoAnterior2", "DocumentoAnterior", kEmbarcadorCTe, nullptr, {}, "DocumentoAnterior"},
    {"DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", kEmbarcadorCTe, nullptr, {}, "DocumentoAnteriorPapel"},
    {"Duplicata2", "Duplicata", kEmbarcadorCTe, nullptr, {}, "Duplicata"},
    {"InformacaoCarga2", "InformacaoCarga", kEmbarcadorCTe, nullptr, {}, "InformacaoCarga"},
    {"InformacaoModal2", "InformacaoModal", kEmbarcadorCTe, nullptr, {}, "InformacaoModal"},
    {"ModalAereo2", "ModalAereo", kEmbarcadorCTe, nullptr, {}, "ModalAereo"},
    {"ModalAereoManuseio2", "ModalAereoManuseio", kEmbarcadorCTe, nullptr, {}, "ModalAereoManuseio"},
    {"ModalAquaviario2", "ModalAquaviario", kEmbarcadorCTe, nullptr, {}, "ModalAquaviario"},
    {"ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", kEmbarcadorCTe, nullptr, {}, "ModalAquaviarioBalsa"},
    {"ModalAquaviarioContainer2", "ModalAquaviarioContainer", kEmbarcadorCTe, nullptr, {}, "ModalAquaviarioContainer"},
    {"ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento", kEmbarcadorCTe, nullptr, {}, "ModalAquaviarioContainerDocumento"},
    {"ModalDutoviario2", "ModalDutoviario", kEmbarcadorCTe, nullptr, {}, "ModalDutoviario"},
    {"ModalFerroviario2", "ModalFerroviario", kEmbarcadorCTe, nullptr, {}, "ModalFerroviario"},
    {"ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", kEmbarcadorCTe, nullptr, {}, "ModalFerroviarioFerrovia"},
    {"ModalMultimodal2", "ModalMultimodal", kEmbarcadorCTe, nullptr, {}, "ModalMultimodal"},
    {"ModalMultimodalContainer2", "ModalMultimodalContainer", kEmbarcadorCTe, nullptr, {}, "ModalMultimodalContainer"},
    {"ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", kEmbarcadorCTe, nullptr, {}, "ModalMultimodalContainerDocumento"},
    {"ModalRodoviario2", "ModalRodoviario", kEmbarcadorCTe, nullptr, {}, "ModalRodoviario"},
    {"NFe2", "NFe", kEmbarcadorCTe, nullptr, {}, "NFe"},
    {"NotaFiscal2", "NotaFiscal", kEmbarcadorCTe, nullptr, {}, "NotaFiscal"},
    {"Observacao3", "Observacao", kEmbarcadorCTe, nullptr, {}, "Observacao"},
    {"OutroDocumento2", "OutroDocumento", kEmbarcadorCTe, nullptr, {}, "OutroDocumento"},
    {"ProdutoPerigoso2", "ProdutoPerigoso", kEmbarcadorCTe, nullptr, {}, "ProdutoPerigoso"},
    {"QuantidadeCarga2", "QuantidadeCarga", kEmbarcadorCTe, nullptr, {}, "QuantidadeCarga"},
    {"Seguradora2", "Seguradora", kEmbarcadorCTe, nullptr, {}, "Seguradora"},
    {"Seguro2", "Seguro", kEmbarcadorCTe, nullptr, {}, "Seguro"},
    {"TokenCte2", "TokenCte", kEmbarcadorCTe, nullptr, mTokenCte2, "TokenCte"},
    {"UnidadeMedida3", "UnidadeMedida", kEmbarcadorCTe, nullptr, {}, "UnidadeMedida"},
    {"Anexo2", "Anexo", kEmbarcadorCarga, nullptr, {}, "Anexo"},
    {"Container2", "Container", kEmbarcadorCarga, nullptr, {}, "Container"},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, nullptr, {}, "DivisaoCapacidadeModeloVeicular"},
    {"ModeloVeicular2", "ModeloVeicular", kEmbarcadorCarga, nullptr, mModeloVeicular2, "ModeloVeicular"},
    {"Motorista4", "Motorista", kEmbarcadorCarga, nullptr, {}, "Motorista2"},
    {"MotoristaContato2", "MotoristaContato", kEmbarcadorCarga, nullptr, {}, "MotoristaContato"},
    {"Navio2", "Navio", kEmbarcadorCarga, nullptr, {}, "Navio"},
    {"Porto2", "Porto", kEmbarcadorCarga, nullptr, {}, "Porto"},
    {"Schedule2", "Schedule", kEmbarcadorCarga, nullptr, {}, "Schedule"},
    {"TerminalPorto2", "TerminalPorto", kEmbarcadorCarga, nullptr, {}, "TerminalPorto"},
    {"TipoContainer2", "TipoContainer", kEmbarcadorCarga, nullptr, {}, "TipoContainer"},
    {"TipoOperacao2", "TipoOperacao", kEmbarcadorCarga, nullptr, mTipoOperacao2, "TipoOperacao"},
    {"UnidadeDeMedida2", "UnidadeDeMedida", kEmbarcadorCarga, nullptr, {}, "UnidadeDeMedida"},
    {"Viagem2", "Viagem", kEmbarcadorCarga, nullptr, mViagem2, "Viagem"},
    {"CentroResultado3", "CentroResultado", kEmbarcadorConfiguracaoContabil, nullptr, {}, "CentroResultado"},
    {"ContaContabil2", "ContaContabil", kEmbarcadorConfiguracaoContabil, nullptr, {}, "ContaContabil"},
    {"RetornoIntegracaoPagamento2", "RetornoIntegracaoPagamento", kEmbarcadorEscrituracao, nullptr, mRetornoIntegracaoPagamento2, "RetornoIntegracaoPagamento"},
    {"CentroResultado4", "CentroResultado", kEmbarcadorFinanceiro, nullptr, {}, "CentroResultado2"},
    {"Componente2", "Componente", kEmbarcadorFrete, nullptr, {}, "Componente"},
    {"ComponenteAdicional2", "ComponenteAdicional", kEmbarcadorFrete, nullptr, {}, "ComponenteAdicional"},
    {"FreteValor2", "FreteValor", kEmbarcadorFrete, nullptr, mFreteValor2, "FreteValor"},
    {"Equipamento2", "Equipamento", kEmbarcadorFrota, nullptr, {}, "Equipamento"},
    {"Marca2", "Marca", kEmbarcadorFrota, nullptr, {}, "Marca"},
    {"Modelo2", "Modelo", kEmbarcadorFrota, nullptr, {}, "Modelo"},
    {"Proprietario2", "Proprietario", kEmbarcadorFrota, nullptr, {}, "Proprietario"},
    {"SegmentoVeiculo2", "SegmentoVeiculo", kEmbarcadorFrota, nullptr, {}, "SegmentoVeiculo"},
    {"TecnologiaRastreador2", "TecnologiaRastreador", kEmbarcadorFrota, nullptr, {}, "TecnologiaRastreador"},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", kEmbarcadorFrota, nullptr, {}, "TipoComunicacaoRastreador"},
    {"Veiculo2", "Veiculo", kEmbarcadorFrota, nullptr, {}, "Veiculo"},
    {"ICMS2", "ICMS", kEmbarcadorICMS, nullptr, {}, "ICMS"},
    {"ISS2", "ISS", kEmbarcadorISS, nullptr, {}, "ISS"},
    {"Endereco2", "Endereco", kEmbarcadorLocalidade, nullptr, {}, "Endereco"},
    {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", kEmbarcadorLocalidade, nullptr, {}, "EnderecoDadosComplementares"},
    {"Pais2", "Pais", kEmbarcadorLocalidade, nullptr, {}, "Pais"},
    {"Regiao2", "Regiao", kEmbarcadorLocalidade, nullptr, {}, "Regiao"},
    {"Banco2", "Banco", kEmbarcadorPessoas, nullptr, {}, "Banco"},
    {"Certificado2", "Certificado", kEmbarcadorPessoas, nullptr, {}, "Certificado"},
    {"DadosBancarios2", "DadosBancarios", kEmbarcadorPessoas, nullptr, {}, "DadosBancarios"},
    {"Empresa2", "Empresa", kEmbarcadorPessoas, nullptr, {}, "Empresa"},
    {"GrupoPessoa2", "GrupoPessoa", kEmbarcadorPessoas, nullptr, {}, "GrupoPessoa"},
    {"Pessoa2", "Pessoa", kEmbarcadorPessoas, nullptr, {}, "Pessoa"},
    {"CampoCCe2", "CampoCCe", kWebServiceCTe, nullptr, {}, "CampoCCe"},
    {"CamposCCe2", "CamposCCe", kWebServiceCTe, nullptr, mCamposCCe2, "CamposCCe"},
    {"CCe2", "CCe", kWebServiceCTe, nullptr, mCCe2, "CCe"},
    {"CTe4", "CTe", kWebServiceCTe, nullptr, mCTe4, "CTe2"},
    {"CTeAnterior2", "CTeAnterior", kWebServiceCTe, nullptr, {}, "CTeAnterior"},
    {"CTeAnteriorNota2", "CTeAnteriorNota", kWebServiceCTe, nullptr, {}, "CTeAnteriorNota"},
    {"CTeAverbacao2", "CTeAverbacao", kWebServiceCTe, nullptr, mCTeAverbacao2, "CTeAverbacao"},
    {"CTeComplementar3", "CTeComplementar", kWebServiceCTe, nullptr, mCTeComplementar3, "CTeComplementar"},
    {"CTeFatura2", "CTeFatura", kWebServiceCTe, nullptr, mCTeFatura2, "CTeFatura"},
    {"DadosCTes2", "DadosCTes", kWebServiceCTe, nullptr, mDadosCTes2, "DadosCTes"},
    {"DadosDoMercante2", "DadosDoMercante", kWebServiceCTe, nullptr, mDadosDoMercante2, "DadosDoMercante"},
    {"DocumentosCTe2", "DocumentosCTe", kWebServiceCTe, nullptr, mDocumentosCTe2, "DocumentosCTe"},
    {"Faturas2", "Faturas", kWebServiceCTe, nullptr, {}, "Faturas"},
    {"FaturasCTe2", "FaturasCTe", kWebServiceCTe, nullptr, mFaturasCTe2, "FaturasCTe"},
    {"RequestAnulacaoGerencial2", "RequestAnulacaoGerencial", kWebServiceCTe, nullptr, mRequestAnulacaoGerencial2, "RequestAnulacaoGerencial"},
    {"SituacaoCTe2", "SituacaoCTe", kWebServiceCTe, nullptr, mSituacaoCTe2, "SituacaoCTe"},
    {"Titulo2", "Titulo", kWebServiceCTe, nullptr, mTitulo2, "Titulo"},
    {"Protocolos2", "Protocolos", kWebServiceCarga, nullptr, mProtocolos2, "Protocolos"},
    {"Ocorrencia2", "Ocorrencia", kWebServiceOcorrencia, nullptr, {}, "Ocorrencia"},
    {"Pedido2", "Pedido", kWebServiceOcorrencia, nullptr, {}, "Pedido"},
    {"MesoRegiao2", "MesoRegiao", kWebService, nullptr, {}, "MesoRegiao"},
    {"Localidade2", "Localidade", kObjetosDeValor, nullptr, {}, "Localidade"},
    {"Motorista3", "Motorista", kObjetosDeValor, nullptr, {}, "Motorista"},
    {"PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ", kRUZWebService, nullptr, mPaginacaoOfCTeAverbacaopIzbOyUQ2, "PaginacaoOfCTeAverbacaopIzbOyUQ"},
    {"PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ", kRUZWebService, nullptr, mPaginacaoOfCTeComplementarpIzbOyUQ2, "PaginacaoOfCTeComplementarpIzbOyUQ"},
    {"PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ", kRUZWebService, nullptr, mPaginacaoOfCTeFaturapIzbOyUQ2, "PaginacaoOfCTeFaturapIzbOyUQ"},
    {"PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", kRUZWebService, nullptr, mPaginacaoOfCTepIzbOyUQ2, "PaginacaoOfCTepIzbOyUQ"},
    {"PaginacaoOfint2", "PaginacaoOfint", kRUZWebService, nullptr, mPaginacaoOfint2, "PaginacaoOfint"},
    {"PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ", kRUZWebService, nullptr, mPaginacaoOfTitulopIzbOyUQ2, "PaginacaoOfTitulopIzbOyUQ"},
    {"RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", kRUZWebService, nullptr, mRetornoOfArrayOfDadosAverbacao_S2VakUsz2, "RetornoOfArrayOfDadosAverbacao_S2VakUsz"},
    {"RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", kRUZWebService, nullptr, mRetornoOfArrayOfSituacaoCTepIzbOyUQ2, "RetornoOfArrayOfSituacaoCTepIzbOyUQ"},
    {"RetornoOfboolean2", "RetornoOfboolean", kRUZWebService, nullptr, mRetornoOfboolean2, "RetornoOfboolean"},
    {"RetornoOfCTe_S2VakUsz2", "RetornoOfCTe_S2VakUsz", kRUZWebService, nullptr, mRetornoOfCTe_S2VakUsz2, "RetornoOfCTe_S2VakUsz"},
    {"RetornoOfCTepIzbOyUQ2", "RetornoOfCTepIzbOyUQ", kRUZWebService, nullptr, mRetornoOfCTepIzbOyUQ2, "RetornoOfCTepIzbOyUQ"},
    {"RetornoOfDocumentosCTepIzbOyUQ2", "RetornoOfDocumentosCTepIzbOyUQ", kRUZWebService, nullptr, mRetornoOfDocumentosCTepIzbOyUQ2, "RetornoOfDocumentosCTepIzbOyUQ"},
    {"RetornoOfFaturasCTepIzbOyUQ2", "RetornoOfFaturasCTepIzbOyUQ", kRUZWebService, nullptr, mRetornoOfFaturasCTepIzbOyUQ2, "RetornoOfFaturasCTepIzbOyUQ"},
    {"RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU"},
    {"RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU"},
    {"RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU"},
    {"RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"},
    {"RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfint51p1vPsU2, "RetornoOfPaginacaoOfint51p1vPsU"},
    {"RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU"},
    {"RetornoOfstring2", "RetornoOfstring", kRUZWebService, nullptr, mRetornoOfstring2, "RetornoOfstring"},
};

// The module supplies interfaces, arrays and classes. freightEnumerations picks the FreightCTe
// set. Types such as TipoModal, StatusTitulo or TipoDocumentoRetorno are named in these tables but
// not declared by them.
constexpr ModuleDef kModule{
    .name = "WSCTe",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
    .freightEnumerations = FreightCTe,
};

} // namespace

// Returns a reference to the namespace-scope constant, so modulesInLoadOrder can keep the pointer
// for the life of the process.
const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::WSCTe
