// Freight platform, load integration (ICargas): loads, orders, bookings and cancellations.
#include "services/WSCargas.h"

#include "services/ContractTables.h"

namespace services::WSCargas {

namespace {

// Holds only ArrayOfObservacao2 and Observacao4. kEmbarcadorCTe also defines an XML type named
// Observacao (Observacao3), so the namespace is what keeps the two apart. mCTe4 reaches this one
// through ArrayOfObservacao2, while mCTe3 reaches the other through ArrayOfObservacao.
constexpr NamespaceRef kCTe = dataContract("Dominio.ObjetosDeValor.CTe");
// Namespace of CTe3 and its detail types. CTe3 has the XML name CTe, the same as CTe4 under
// kWebServiceCTe. The two differ on the wire only by namespace, and on the C++ side by the numeric
// suffix of the first column.
constexpr NamespaceRef kEmbarcadorCTe = dataContract("Dominio.ObjetosDeValor.Embarcador.CTe");
// Largest group of shared value types: vehicle models, containers, ports, terminals, trips and
// operation types. Its BlocoCarregamento4 shares the XML name BlocoCarregamento with
// BlocoCarregamento3 under kEmbarcadorCargaMontagemCarga, and ArrayOfBlocoCarregamento2 is the
// array of this one.
constexpr NamespaceRef kEmbarcadorCarga = dataContract("Dominio.ObjetosDeValor.Embarcador.Carga");
// Only ArrayOfBlocoCarregamento and BlocoCarregamento3 are placed here.
// mCargaIntegracao2.BlocosCarregamento does not use this pair but ArrayOfBlocoCarregamento2, whose
// element lives in kEmbarcadorCarga.
constexpr NamespaceRef kEmbarcadorCargaMontagemCarga = dataContract("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga");
// Holds ContaContabil2 and CentroResultado4. kEmbarcadorFinanceiro holds another CentroResultado
// (CentroResultado3). The three CentroResultado members of mCTe4 all point at CentroResultado4,
// the entry under this namespace.
constexpr NamespaceRef kEmbarcadorConfiguracaoContabil = dataContract("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
// Holds Documentacao2, Protocolos3 and their two arrays. Protocolos3 here carries a single long
// Protocolo, not the carga and pedido int pair of Protocolos4 under kWebServiceCarga, although
// both have XML name Protocolos.
constexpr NamespaceRef kEmbarcadorDocumentos = dataContract("Dominio.ObjetosDeValor.Embarcador.Documentos");
// Referenced by one array, ArrayOfDiaSemana. Its element DiaSemana has no kClasses entry.
// mCargaIntegracao2.DiasRestricaoEntrega is the member that reaches it.
constexpr NamespaceRef kEmbarcadorEnumeradores = dataContract("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
// Namespace of Filial4, the Filial used by mCargaIntegracao2, mCargaIntegracaoCompleta2 and
// mCarregamento4. mDocumentoTransporte2 uses Filial3 from kObjetosDeValor instead, which has the
// same XML name Filial.
constexpr NamespaceRef kEmbarcadorFilial = dataContract("Dominio.ObjetosDeValor.Embarcador.Filial");
// Holds Justificativa2, PlanoDeConta2 and CentroResultado3. mEnvioCancelamentoCarga2.Justificativa
// points at the Justificativa2 placed here.
constexpr NamespaceRef kEmbarcadorFinanceiro = dataContract("Dominio.ObjetosDeValor.Embarcador.Financeiro");
// Holds FreteValor2 with its ComponenteAdicional items, plus Componente2 and FreteRota2.
// FreteValor2 is the type behind every ValorFrete member that is a class rather than a decimal: in
// CTe3, CTe4, CargaIntegracao2 and Pedido7.
constexpr NamespaceRef kEmbarcadorFrete = dataContract("Dominio.ObjetosDeValor.Embarcador.Frete");
// Vehicle and fleet types. Veiculo4 here is the Veiculo most members use, including Reboque1 and
// Reboque2. mDocumentoTransporte2.Veiculo uses Veiculo3 from kWebServiceRest instead.
constexpr NamespaceRef kEmbarcadorFrota = dataContract("Dominio.ObjetosDeValor.Embarcador.Frota");
// Holds the single type ICMS2, reached from mFreteValor2.ICMS.
constexpr NamespaceRef kEmbarcadorICMS = dataContract("Dominio.ObjetosDeValor.Embarcador.ICMS");
// Holds the single type ISS2, reached from mFreteValor2.ISS.
constexpr NamespaceRef kEmbarcadorISS = dataContract("Dominio.ObjetosDeValor.Embarcador.ISS");
// Holds Endereco2, EnderecoDadosComplementares2, Pais2 and Regiao2. The Localidade2 type used by
// the prestacao members of mCTe3 and mCTe4 lives in kObjetosDeValor, not here.
constexpr NamespaceRef kEmbarcadorLocalidade = dataContract("Dominio.ObjetosDeValor.Embarcador.Localidade");
// Holds Fronteira2, SubareaCliente2 and ArrayOfSubareaCliente. mCargaIntegracao2.Fronteira points
// at Fronteira2.
constexpr NamespaceRef kEmbarcadorLogistica = dataContract("Dominio.ObjetosDeValor.Embarcador.Logistica");
// Holds NotaFiscal5 with its Canhoto2, Lote2, Volume2 and NotaFiscalContabilizacao2 parts.
// ArrayOfNotaFiscal2 under this namespace is the array that mCargaIntegracao2.NotasFiscais uses.
constexpr NamespaceRef kEmbarcadorNFe = dataContract("Dominio.ObjetosDeValor.Embarcador.NFe");
// Holds Produto3, the product type used by SalvarProduto, ArrayOfProduto and ProdutoPredominante.
// It also holds the freight apportionment types that ConsultarRateioFreteProdutos returns.
constexpr NamespaceRef kEmbarcadorPedido = dataContract("Dominio.ObjetosDeValor.Embarcador.Pedido");
// Holds Pessoa2 and Empresa3, the party types most members point to. Empresa4, with the same XML
// name Empresa, sits in kObjetosDeValor and is named only by mPedido7.
constexpr NamespaceRef kEmbarcadorPessoas = dataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas");
// Holds only EnderecoProduto2, reached from mProduto3.EnderecoProduto.
constexpr NamespaceRef kEmbarcadorProdutos = dataContract("Dominio.ObjetosDeValor.Embarcador.Produtos");
// Holds only PerfilAcesso2.
constexpr NamespaceRef kEmbarcadorUsuarios = dataContract("Dominio.ObjetosDeValor.Embarcador.Usuarios");
// Root namespace: Cliente2, Empresa4, Filial3, Localidade2, Motorista5 and ArrayOfMotorista3.
// Three Motorista entries exist, one per namespace (Motorista4, Motorista5, Motorista6), and each
// has XML name Motorista.
constexpr NamespaceRef kObjetosDeValor = dataContract("Dominio.ObjetosDeValor");
// Namespace of every Paginacao and Retorno wrapper type at the end of kClasses. Each operation's
// return type in kOperations names one of the Retorno wrappers placed here.
constexpr NamespaceRef kRUZWebService = dataContract("RUZ.WebService");
// Holds InformacoesAdicionais2, MesoRegiao2, TipoDT2, TipoPercurso2 and UnidadeNegocio2.
// mDocumentoTransporte2 draws three of them: InformacoesAdicionais, TipoDT and UnidadeNegocio.
constexpr NamespaceRef kWebService = dataContract("Dominio.ObjetosDeValor.WebService");
// Holds CTe4 and its document types. ArrayOfCTe2 under this namespace is what
// mCargaDocumentos2.Conhecimentos uses. mCargaIntegracao2.CTes uses ArrayOfCTe, whose element is
// CTe3.
constexpr NamespaceRef kWebServiceCTe = dataContract("Dominio.ObjetosDeValor.WebService.CTe");
// Namespace of most operation payloads: CargaIntegracao2, Protocolos4, the booking tree, and the
// request types of the Informar and Atualizar operations. It also holds CargaCancelamento4 and
// Carga4.
constexpr NamespaceRef kWebServiceCarga = dataContract("Dominio.ObjetosDeValor.WebService.Carga");
// Holds Agrupador2, the AdicionarAgrupamentoDeCargas payload, with its PedidoAgrupamento and
// Roteirizacao items.
constexpr NamespaceRef kWebServiceCargaAgrupamento = dataContract("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento");
// Holds EnvioCancelamentoCarga2 and CargaCancelamento3. CargaCancelamento4, with the same XML
// name, lives in kWebServiceCarga and is the one wrapped by the two ConsultarDetalhesCancelamento
// operations.
constexpr NamespaceRef kWebServiceCargaCancelamento = dataContract("Dominio.ObjetosDeValor.WebService.CargaCancelamento");
// Holds Carga3, Documento2 and Pedido6. Carga3 is the summary that
// BuscarResumoCargaPorCodigosIntegracao returns through RetornoOfCargapqvO6z3K2.
constexpr NamespaceRef kWebServiceCargaResumo = dataContract("Dominio.ObjetosDeValor.WebService.Carga.Resumo");
// Holds Carregamento4 with its Pedido8 and Produto4 items, the payload of GerarEncaixeRetira.
// Carregamento3 under kEmbarcadorCarga is the separate GerarCarregamento payload.
constexpr NamespaceRef kWebServiceCarregamentoEncaixeRetira = dataContract("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira");
// Holds AtualizacaoStatusEtapa2, the element of the etapas array passed to
// AtualizarStatusPreCarga.
constexpr NamespaceRef kWebServiceGestaoPatio = dataContract("Dominio.ObjetosDeValor.WebService.GestaoPatio");
// Holds AlteracaoPedido2 and RetornoAlteracaoPedido2, plus Filiais2 and Organizacao2, which are
// the items of two mProduto3 arrays.
constexpr NamespaceRef kWebServicePedido = dataContract("Dominio.ObjetosDeValor.WebService.Pedido");
// Holds DocumentoTransporte2 together with the Motorista4 and Veiculo3 it uses.
constexpr NamespaceRef kWebServiceRest = dataContract("Dominio.ObjetosDeValor.WebService.Rest");
// Holds Pedido5 and Stage2. ArrayOfPedido2 under this namespace is the type of
// mDocumentoTransporte2.Pedido.
constexpr NamespaceRef kWebServiceRestUnilever = dataContract("Dominio.ObjetosDeValor.WebService.Rest.Unilever");

// Operations of ICargas, in interface order.
constexpr ParamDef pGerarEncaixeRetira[] = {
    {"carregamentoIntegracao", "Carregamento4"},
};
// Each parameter is a name then a type name. Type names refer to the first column of kClasses or
// kArrays, or to a primitive. Here ArrayOfPostagemCorreios resolves to the kArrays entry under
// kWebServiceCarga, whose element PostagemCorreios2 has three string members.
constexpr ParamDef pAtualizarPLPeObejtoPostalCorreios[] = {
    {"postagensCorreios", "ArrayOfPostagemCorreios"},
};
// Booking2 roots the booking tree of status, portage and container. Its members carry no Opt flag,
// unlike every other member list here. The call returns RetornoOfboolean2.
constexpr ParamDef pRecebimentoBooking[] = {
    {"booking", "Booking2"},
};
// CargaPreCalculoFrete2 carries an int ProtocoloCarga, a string ProtocoloTipoOperacao and the
// per-order DadosPedidos array of CargaPreCalculoFreteDadosPedido2 items.
constexpr ParamDef pSolicitarPreCalculoCarga[] = {
    {"cargaIntegracaoPreCalculo", "CargaPreCalculoFrete2"},
};
// CargaRotaFrete2 carries the route Polilinha string, the int load protocol, TempoViagemMinutos as
// an int and a nillable last-point enumeration.
constexpr ParamDef pInformarRotaCarga[] = {
    {"rotaFrete", "CargaRotaFrete2"},
};
// ValePedagio2 is also the element of ArrayOfValePedagio. The same shape sent here therefore comes
// back in the Itens of BuscarDetalhesValePedagio's paged result.
constexpr ParamDef pIntegrarValePedagioCarga[] = {
    {"integracaoValePedagio", "ValePedagio2"},
};
// DadosTransporte2 holds drivers, the vehicle, two trailers (Reboque1, Reboque2) and the carrier.
// It is keyed by ProtocoloCarga and NumeroCarga together.
constexpr ParamDef pInformarDadosTransporteCarga[] = {
    {"dadosTransporte", "DadosTransporte2"},
};
// EmbarqueContainer2 has three string members only; its DataEmbarque travels as a string, not a
// dateTime.
constexpr ParamDef pInformarEmbarqueContainer[] = {
    {"embarqueContainer", "EmbarqueContainer2"},
};
// Carregamento3 is also the element type of ArrayOfCarregamento, so GerarCarregamento sends the
// shape that the two paged Carregamento queries return. The result is RetornoOfint2, whose Objeto
// is an int.
constexpr ParamDef pGerarCarregamento[] = {
    {"carregamento", "Carregamento3"},
};
// AjusteDatasPedido2 names the order by its int ProtocoloPedido and carries both dates as strings.
constexpr ParamDef pAjustarDatasPedido[] = {
    {"ajusteDatasPedido", "AjusteDatasPedido2"},
};
// RetornoBooking2 is a plain four-member class under kWebServiceCarga, not one of the Retorno
// wrappers. Unlike the booking tree, its members carry Opt.
constexpr ParamDef pCallbackIntegracaoBooking[] = {
    {"retornoBooking", "RetornoBooking2"},
};
// DocumentoTransporte2 is built from kWebServiceRest types (Motorista4, Veiculo3) and the
// kObjetosDeValor Filial3, not the kEmbarcadorCarga ones used by CargaIntegracao2. The call
// returns RetornoOfint2.
constexpr ParamDef pSalvarDocumentoTransporte[] = {
    {"documentoTransporte", "DocumentoTransporte2"},
};
// CargaIntegracaoCompleta2 wraps a list of Pedido7 under a load header. Its
// FecharCargaAutomaticamente carries Opt | Nil, whereas the member of the same name in
// CargaIntegracao2 carries Opt only.
constexpr ParamDef pAdicionarCargaCompleta[] = {
    {"cargaIntegracaoCompleta", "CargaIntegracaoCompleta2"},
};
// EnvioCancelamentoCarga2 lives in kWebServiceCargaCancelamento. It carries the lists of CT-e and
// CT-e endorsements to cancel, alongside the justification and situation values.
constexpr ParamDef pEnviarCancelamentoCarga[] = {
    {"envioCancelamentoCarga", "EnvioCancelamentoCarga2"},
};
// CargaDocumentos2.Conhecimentos uses ArrayOfCTe2, whose element is CTe4 from kWebServiceCTe, so
// the documents sent here are the string-dated CT-e shape.
constexpr ParamDef pEnviarCargaDocumentos[] = {
    {"cargaDocumentos", "CargaDocumentos2"},
};
// Takes the whole Protocolos4 rather than a bare int, so the load and order protocols travel
// together with sender and recipient.
constexpr ParamDef pConfirmarFrete[] = {
    {"protocolo", "Protocolos4"},
};
// Parameters are listed in operation order: int, int, boolean. percentualSeparacao is declared
// int, so a value such as 37.5 has no form in this signature.
constexpr ParamDef pInformarSeparacaoMercadoria[] = {
    {"protocolo", "int"},
    {"percentualSeparacao", "int"},
    {"separacaoMercadoriaConfirmada", "boolean"},
};
// Viagem2 is the same type used by the Viagem and ViagemLongoCurso members of CargaIntegracao2 and
// Pedido7, and by the Viagem member of Documentacao2.
constexpr ParamDef pSalvarNavioViagemDirecao[] = {
    {"viagem", "Viagem2"},
};
// novaQuantidade comes before numeroBooking; the order of entries in each list is the parameter
// order of its operation.
constexpr ParamDef pAlterarQuantidadeContainerBooking[] = {
    {"novaQuantidade", "int"},
    {"numeroBooking", "string"},
};
// This lone parameter carries Nil as a third field. No other parameter in this file has it except
// the two range bounds of AtualizarFaixaTemperatura. The plain BuscarCargasPorTransportador has no
// parameter list at all but returns the same result type.
constexpr ParamDef pBuscarCargasPorTransportadorV2[] = {
    {"naoRetornarCargasComplementares", "boolean", Nil},
};
// Returns RetornoOfstring2, whose Objeto is a nillable string, rather than the boolean result most
// confirmations here use.
constexpr ParamDef pConfirmarIntegracaoCargaTransportador[] = {
    {"protocolo", "int"},
};
// The second name starts with an uppercase letter while the first does not. Names are kept
// character for character as written, and ordinal rules treat case as significant.
constexpr ParamDef pEncerrarCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"ObservacaoEncerramento", "string"},
};
// inicio and limite form the paging pair. The result wraps PaginacaoOfTipoOperacaoYCIsJlsP2, whose
// Itens is ArrayOfTipoOperacao of TipoOperacao2 and whose NumeroTotalDeRegistro is an int.
constexpr ParamDef pBuscaTiposDeOperacao[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Same paging pair. The result items are ModeloVeicular2 through ArrayOfModeloVeicular, the type
// also sent to AtualizarModeloVeicularCarga.
constexpr ParamDef pBuscarModelosVeiculares[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Same paging pair. The items are TipoCargaEmbarcador2 through ArrayOfTipoCargaEmbarcador inside
// PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2.
constexpr ParamDef pBuscarTiposDeCargaEmbarcador[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Looks up by the load number string. It returns RetornoOfProtocolosVQbIXuKl2, whose Objeto is a
// single Protocolos4.
constexpr ParamDef pConsultarCargaAtivaPorNumero[] = {
    {"numeroCarga", "string"},
};
// dadosIntegracao comes first, then the two int protocols. The same CargaIntegracao2 type is also
// the payload of AdicionarCarga, AtualizarCarga and AdicionarPedido.
constexpr ParamDef pAtualizarPedido[] = {
    {"dadosIntegracao", "CargaIntegracao2"},
    {"protocoloCarga", "int"},
    {"protocoloPedido", "int"},
};
// The result is a Protocolos4 wrapped in RetornoOfProtocolosVQbIXuKl2. It carries both
// protocoloIntegracaoCarga and protocoloIntegracaoPedido as ints.
constexpr ParamDef pAdicionarCarga[] = {
    {"cargaIntegracao", "CargaIntegracao2"},
};
// The parameter name starts uppercase, as do ProtocoloCargas and ListaProtocoloCarga in the other
// grouping operations. The result is the int Objeto of RetornoOfint2.
constexpr ParamDef pAdicionarAgrupamentoDeCargas[] = {
    {"Agrupador", "Agrupador2"},
};
// ProtocoloCargas is ArrayOfint, the kArrays entry under NamespaceRole::SerializationArrays with
// int elements. The result is the int in RetornoOfint2.
constexpr ParamDef pAgruparCargas[] = {
    {"ProtocoloCargas", "ArrayOfint"},
};
// CargaIntegracao2 precedes Protocolos4 here, while AdicionarPedido lists the same two types the
// other way round. Each list follows its own operation's parameter order.
constexpr ParamDef pAtualizarCarga[] = {
    {"cargaIntegracao", "CargaIntegracao2"},
    {"protocolo", "Protocolos4"},
};
// Protocolos4 comes first, then FreteValor2 with its ComponentesAdicionais, ICMS2 and ISS2.
constexpr ParamDef pAtualizarValorFrete[] = {
    {"protocolo", "Protocolos4"},
    {"valorFrete", "FreteValor2"},
};
// etapas is ArrayOfAtualizacaoStatusEtapa. Each item holds three strings: Data, Hora and Status.
constexpr ParamDef pAtualizarStatusPreCarga[] = {
    {"protocolo", "Protocolos4"},
    {"etapas", "ArrayOfAtualizacaoStatusEtapa"},
};
// CargaAtualizacaoRolagem2 carries the container, three seal strings, ports, terminals, the
// Transbordo list and the trip, keyed by ProtocoloCarga and NumeroCarga.
constexpr ParamDef pAtualizarRolagemCarga[] = {
    {"cargaAtualizacaoRolagem", "CargaAtualizacaoRolagem2"},
    {"protocolo", "Protocolos4"},
};
// Returns ArrayOfCargaIntegracao inside the wrapper, which is the same CargaIntegracao2 shape that
// AdicionarCarga sends.
constexpr ParamDef pBuscarCarga[] = {
    {"protocolo", "Protocolos4"},
};
// ListaProtocoloCarga is ArrayOfint with int items. The call returns RetornoOfboolean2.
constexpr ParamDef pConfirmarIntegracaoCargasAgrupadas[] = {
    {"ListaProtocoloCarga", "ArrayOfint"},
};
// Returns ArrayOfCargaSituacao. Each CargaSituacao2 holds Mensagem, NumeroCarga, the int
// ProtocoloCarga and a SituacaoCarga value.
constexpr ParamDef pBuscarSituacaoCarga[] = {
    {"protocolo", "Protocolos4"},
};
// The only operation that takes Protocolos3, whose single member is a long Protocolo from
// kEmbarcadorDocumentos, instead of Protocolos4.
constexpr ParamDef pBuscarDocumentacao[] = {
    {"protocolo", "Protocolos3"},
};
// Paging pair. The items are Protocolos3 through ArrayOfProtocolos, so each pending documentation
// entry is identified by a long.
constexpr ParamDef pBuscarDocumentacoesPendentesIntegracao[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Paging pair plus two string filters, the type-of-operation and branch integration codes. The
// items are Protocolos4 through ArrayOfProtocolos2.
constexpr ParamDef pBuscarCargasPendentesIntegracao[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"codigoIntegracaoTipoOperacao", "string"},
    {"codigoIntegracaoFilial", "string"},
};
// Returns the same paged Protocolos4 wrapper as BuscarCargasPendentesIntegracao, but takes only
// the paging pair.
constexpr ParamDef pBuscarCargasRedespachoPendenteIntegracao[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Protocolos4 comes first, then the CargaIntegracao2 carrying the order. The result is
// RetornoOfProtocolosVQbIXuKl2.
constexpr ParamDef pAdicionarPedido[] = {
    {"protocolo", "Protocolos4"},
    {"cargaIntegracao", "CargaIntegracao2"},
};
// Two Protocolos4 values, the original first and the final second.
constexpr ParamDef pTransferirPedidoEntreCargas[] = {
    {"protocoloOriginal", "Protocolos4"},
    {"protocoloFinal", "Protocolos4"},
};
// Takes the order and load protocols together as one Protocolos4 and returns RetornoOfboolean2.
constexpr ParamDef pRemoverPedido[] = {
    {"protocolo", "Protocolos4"},
};
// Same single Protocolos4 shape as RemoverPedido.
constexpr ParamDef pConfirmarIntegracaoCarga[] = {
    {"protocolo", "Protocolos4"},
};
// Takes the bare int, as every parameter named protocoloIntegracaoCarga in this file does, not the
// Protocolos4 structure.
constexpr ParamDef pFecharCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// Seven parameters. The first five identifiers (load protocol, booking code and number, service
// order code and number) repeat unchanged in BloquearCancelamentoCarga and
// InformarSinitroAvariaCarga. Here forma and novoValorMercadoria follow them.
constexpr ParamDef pAverbarCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"codigoBooking", "int"},
    {"numeroBooking", "string"},
    {"codigoOrdemServico", "int"},
    {"numeroOrgemServico", "string"},
    {"forma", "FormaAverbacaoCTE"},
    {"novoValorMercadoria", "decimal"},
};
// The same five leading identifiers as AverbarCarga, without the trailing forma and decimal value.
constexpr ParamDef pBloquearCancelamentoCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"codigoBooking", "int"},
    {"numeroBooking", "string"},
    {"codigoOrdemServico", "int"},
    {"numeroOrgemServico", "string"},
};
// The same five identifiers, followed by a chaveCTe string.
constexpr ParamDef pInformarSinitroAvariaCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"codigoBooking", "int"},
    {"numeroBooking", "string"},
    {"codigoOrdemServico", "int"},
    {"numeroOrgemServico", "string"},
    {"chaveCTe", "string"},
};
// Paging pair. The items are plain ints through PaginacaoOfint2 inside
// RetornoOfPaginacaoOfint51p1vPsU2.
constexpr ParamDef pBuscarCargasAguardandoConfirmacaoCancelamento[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Bare int load protocol; returns RetornoOfboolean2.
constexpr ParamDef pConfirmarRecebimentoCancelamentoCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// Load protocol, reason and requesting ERP user. The result wraps RetornoSolicitacaoCancelamento,
// a value whose Objeto member carries Opt without Nil.
constexpr ParamDef pSolicitarCancelamentoDaCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"motivoDoCancelamento", "string"},
    {"usuarioERPSolicitouCancelamento", "string"},
};
// Same parameter list and same result type as SolicitarCancelamentoDaCarga.
constexpr ParamDef pSolicitarCancelamentoDosDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"motivoDoCancelamento", "string"},
    {"usuarioERPSolicitouCancelamento", "string"},
};
// Keyed by the int order protocol. It has a reason but no user parameter, unlike the two load
// cancellation requests above.
constexpr ParamDef pSolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", "int"},
    {"motivoDoCancelamento", "string"},
};
// Returns CargaCancelamento4 from kWebServiceCarga, whose SituacaoCancelamento is a
// RetornoSolicitacaoCancelamento value.
constexpr ParamDef pConsultarDetalhesCancelamentoDaCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// Same parameter and same CargaCancelamento4 result as ConsultarDetalhesCancelamentoDaCarga.
constexpr ParamDef pConsultarDetalhesCancelamentoDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// Returns ArrayOfRateioFreteProduto. Each item ties a product and NF-e key to ValorRateado and its
// net, ICMS and toll parts, with per-component detail.
constexpr ParamDef pConsultarRateioFreteProdutos[] = {
    {"protocolo", "Protocolos4"},
};
// CodigosIntegracao2 carries the branch code, load number and shipper order number as strings. The
// result is CargaIntegracao2 items.
constexpr ParamDef pBuscarCargaPorCodigosIntegracao[] = {
    {"codigosIntegracao", "CodigosIntegracao2"},
};
// Same lookup type, but it returns the summary Carga3 from kWebServiceCargaResumo instead of
// CargaIntegracao2.
constexpr ParamDef pBuscarResumoCargaPorCodigosIntegracao[] = {
    {"codigosIntegracao", "CodigosIntegracao2"},
};
// Paging pair. The items are Carregamento3 through ArrayOfCarregamento.
constexpr ParamDef pBuscarCarregamentoEmMontagemPendenteIntegracao[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Same paging pair and same RetornoOfPaginacaoOfCarregamento result as
// BuscarCarregamentoEmMontagemPendenteIntegracao.
constexpr ParamDef pBuscarCarregamentosPendentesIntegracao[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Returns CarregamentoPreCarga2, with four members: drivers, number, carrier and vehicle.
constexpr ParamDef pBuscarPreCarga[] = {
    {"protocoloPreCarga", "int"},
};
// Bare int protocol; returns RetornoOfboolean2.
constexpr ParamDef pConfirmarIntegracaoCarregamento[] = {
    {"protocolo", "int"},
};
// Same single int as ConfirmarIntegracaoCarregamento and the same boolean result.
constexpr ParamDef pConfirmarIntegracaoCarregamentoEmMontagem[] = {
    {"protocolo", "int"},
};
// protocolos is ArrayOfProtocolos2, so each item is a Protocolos4 rather than a bare int.
constexpr ParamDef pVincularCargas[] = {
    {"protocolos", "ArrayOfProtocolos2"},
};
// BloquearCargaFilaCarregamento and LiberarCargaFilaCarregamento take the same single int and
// return the same boolean wrapper.
constexpr ParamDef pBloquearCargaFilaCarregamento[] = {
    {"protocolo", "int"},
};
// Mirror of BloquearCargaFilaCarregamento with an identical signature.
constexpr ParamDef pLiberarCargaFilaCarregamento[] = {
    {"protocolo", "int"},
};
// Bare int load protocol; returns RetornoOfboolean2.
constexpr ParamDef pLiberarEmissaoSemNFe[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// emails is one string, not ArrayOfstring, so several addresses would have to share that single
// value.
constexpr ParamDef pSolicitarEnvioEmailDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"emails", "string"},
};
// Bare int protocol; returns RetornoOfboolean2.
constexpr ParamDef pConfirmarImpressaoCarga[] = {
    {"protocolo", "int"},
};
// Bare int protocol; returns RetornoOfboolean2.
constexpr ParamDef pConfirmarIntegracaoCargaComCanhotosDigitalizados[] = {
    {"protocolo", "int"},
};
// Same two parameters as RemoverOutrosNumerosCarga, with the int protocol before the number
// string.
constexpr ParamDef pAlterarNumeroCarga[] = {
    {"protocoloCarga", "int"},
    {"numeroCarga", "string"},
};
// Identical parameter list to AlterarNumeroCarga.
constexpr ParamDef pRemoverOutrosNumerosCarga[] = {
    {"protocoloCarga", "int"},
    {"numeroCarga", "string"},
};
// Bare int order protocol; the recorded result type is RetornoOfboolean2.
constexpr ParamDef pConsultarCargaPedido[] = {
    {"protocoloPedido", "int"},
};
// dataHora travels as a string, not a dateTime.
constexpr ParamDef pInformarInicioViagemCarga[] = {
    {"protocoloCarga", "int"},
    {"dataHora", "string"},
};
// Returns RetornoOfstring2, like ConfirmarIntegracaoCargaTransportador.
constexpr ParamDef pConfirmarIntegracaoCancelamentoTransportador[] = {
    {"protocolo", "int"},
};
// The result is a nillable string Objeto in RetornoOfstring2.
constexpr ParamDef pBuscarDiarioBordo[] = {
    {"protocoloCarga", "int"},
};
// AlteracaoPedido2 holds the order protocol and the fields to change.
// ConsultarAlteracoesPedidosFinalizadas pages RetornoAlteracaoPedido2 items keyed by the same
// ProtocoloIntegracaoPedido int.
constexpr ParamDef pAlterarPedido[] = {
    {"alteracaoPedido", "AlteracaoPedido2"},
};
// ModeloVeicular2 comes first, then Protocolos4.
constexpr ParamDef pAtualizarModeloVeicularCarga[] = {
    {"modeloVeicular", "ModeloVeicular2"},
    {"protocolo", "Protocolos4"},
};
// The result is a single string Objeto.
constexpr ParamDef pBuscarReciboValePedagio[] = {
    {"protocoloCarga", "int"},
};
// Same parameter as BuscarReciboValePedagio, but the result is ArrayOfstring inside
// RetornoOfArrayOfstringuHEDJ7Dj2.
constexpr ParamDef pBuscarListaReciboValePedagio[] = {
    {"protocoloCarga", "int"},
};
// The result is a single string Objeto in RetornoOfstring2.
constexpr ParamDef pBuscarDocumentoCIOT[] = {
    {"protocoloCarga", "int"},
};
// Paging pair. The items are RetornoAlteracaoPedido2 through ArrayOfRetornoAlteracaoPedido.
constexpr ParamDef pConsultarAlteracoesPedidosFinalizadas[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Paging pair. The items are ints through PaginacaoOfint2, the same result type as
// BuscarCargasAguardandoConfirmacaoCancelamento.
constexpr ParamDef pBuscarCargasComCanhotosDigitalizados[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// The range bounds faixaInicial and faixaFinal are decimals with no third field here.
constexpr ParamDef pCriarFaixaTemperatura[] = {
    {"codigoIntegracao", "string"},
    {"descricao", "string"},
    {"faixaInicial", "decimal"},
    {"faixaFinal", "decimal"},
};
// Same four parameters as CriarFaixaTemperatura, but the two bounds carry Nil, which sets them
// apart from the create call's plain decimals.
constexpr ParamDef pAtualizarFaixaTemperatura[] = {
    {"codigoIntegracao", "string"},
    {"descricao", "string"},
    {"faixaInicial", "decimal", Nil},
    {"faixaFinal", "decimal", Nil},
};
// dataHoraInicio is a string. The items are EDINotfis2, each with DataCriacaoEDI, EDI and an int
// ProtocoloCarga.
constexpr ParamDef pBuscarEDINotfisCargas[] = {
    {"dataHoraInicio", "string"},
};
// Returns AgrupamentoCarga2: the grouping load's protocol plus the grouped protocols as
// ArrayOfint.
constexpr ParamDef pBuscarAgrupamentoCarga[] = {
    {"protocoloCarga", "int"},
};
// protocolosIntegracaoPedido is ArrayOfint; the call returns RetornoOfboolean2.
constexpr ParamDef pConfirmarConsultaAlteracoesPedidosFinalizadas[] = {
    {"protocolosIntegracaoPedido", "ArrayOfint"},
};
// Takes only a load protocol, with no paging pair, yet its result is the paged ValePedagio2
// wrapper.
constexpr ParamDef pBuscarDetalhesValePedagio[] = {
    {"protocoloCarga", "int"},
};
// Bare int; returns RetornoOfboolean2.
constexpr ParamDef pConfirmarIntegracaoCargaPedidoDestinado[] = {
    {"protocolo", "int"},
};
// pedidos is ArrayOfPedido, the kWebServiceCarga array whose element is Pedido7. The
// same-XML-named arrays of Pedido5, Pedido6 and Pedido8 are separate entries (ArrayOfPedido2 to
// ArrayOfPedido4).
constexpr ParamDef pDisponibilizarCargaPedidosDestinadoParaSeparacao[] = {
    {"pedidos", "ArrayOfPedido"},
};
// BuscarCargaPorTransportador takes one int and returns one Carga4. The parameterless
// BuscarCargasPorTransportador returns an array of Carga4 instead.
constexpr ParamDef pBuscarCargaPorTransportador[] = {
    {"protocoloCarga", "int"},
};
// Produto3 is the same type as ProdutoPredominante in CargaIntegracao2 and as the ArrayOfProduto
// items.
constexpr ParamDef pSalvarProduto[] = {
    {"produto", "Produto3"},
};
// Three strings; the trip is identified by chaveCTe rather than by a protocol.
constexpr ParamDef pIniciarViagem[] = {
    {"chaveCTe", "string"},
    {"dataInicioViagem", "string"},
    {"nomeEmpurrador", "string"},
};
// Same chaveCTe key as IniciarViagem, with the end date as a string.
constexpr ParamDef pFinalizarViagem[] = {
    {"chaveCTe", "string"},
    {"dataFinalViagem", "string"},
};
// Same chaveCTe key, with the forecast delivery date as a string.
constexpr ParamDef pAtualizarPrevisaoEntrega[] = {
    {"chaveCTe", "string"},
    {"dataPrevisaoEntrega", "string"},
};

// Each entry is a name, a parameter list and a return type name, in interface order. {} stands for
// an operation with no parameters, as for BuscarCargasPorTransportador. Every return type names a
// Retorno wrapper in kClasses. For example, InformarRotaCarga returns RetornoOfboolean2, whose
// boolean Objeto sits beside CodigoMensagem, DataRetorno, Mensagem and Status.
constexpr OperationDef kOperations[] = {
    {"GerarEncaixeRetira", pGerarEncaixeRetira, "RetornoOfArrayOfProtocolosVQbIXuKl2"},
    {"AtualizarPLPeObejtoPostalCorreios", pAtualizarPLPeObejtoPostalCorreios, "RetornoOfboolean2"},
    {"RecebimentoBooking", pRecebimentoBooking, "RetornoOfboolean2"},
    {"SolicitarPreCalculoCarga", pSolicitarPreCalculoCarga, "RetornoOfboolean2"},
    {"InformarRotaCarga", pInformarRotaCarga, "RetornoOfboolean2"},
    {"IntegrarValePedagioCarga", pIntegrarValePedagioCarga, "RetornoOfboolean2"},
    {"InformarDadosTransporteCarga", pInformarDadosTransporteCarga, "RetornoOfboolean2"},
    {"InformarEmbarqueContainer", pInformarEmbarqueContainer, "RetornoOfboolean2"},
    {"GerarCarregamento", pGerarCarregamento, "RetornoOfint2"},
    {"AjustarDatasPedido", pAjustarDatasPedido, "RetornoOfboolean2"},
    {"CallbackIntegracaoBooking", pCallbackIntegracaoBooking, "RetornoOfboolean2"},
    {"SalvarDocumentoTransporte", pSalvarDocumentoTransporte, "RetornoOfint2"},
    {"AdicionarCargaCompleta", pAdicionarCargaCompleta, "RetornoOfint2"},
    {"EnviarCancelamentoCarga", pEnviarCancelamentoCarga, "RetornoOfboolean2"},
    {"EnviarCargaDocumentos", pEnviarCargaDocumentos, "RetornoOfboolean2"},
    {"ConfirmarFrete", pConfirmarFrete, "RetornoOfboolean2"},
    {"InformarSeparacaoMercadoria", pInformarSeparacaoMercadoria, "RetornoOfboolean2"},
    {"SalvarNavioViagemDirecao", pSalvarNavioViagemDirecao, "RetornoOfboolean2"},
    {"AlterarQuantidadeContainerBooking", pAlterarQuantidadeContainerBooking, "RetornoOfboolean2"},
    {"BuscarCargasPorTransportador", {}, "RetornoOfArrayOfCargaVQbIXuKl2"},
    {"BuscarCargasPorTransportadorV2", pBuscarCargasPorTransportadorV2, "RetornoOfArrayOfCargaVQbIXuKl2"},
    {"ConfirmarIntegracaoCargaTransportador", pConfirmarIntegracaoCargaTransportador, "RetornoOfstring2"},
    {"EncerrarCarga", pEncerrarCarga, "RetornoOfboolean2"},
    {"BuscaTiposDeOperacao", pBuscaTiposDeOperacao, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2"},
    {"BuscarModelosVeiculares", pBuscarModelosVeiculares, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2"},
    {"BuscarTiposDeCargaEmbarcador", pBuscarTiposDeCargaEmbarcador, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2"},
    {"ConsultarCargaAtivaPorNumero", pConsultarCargaAtivaPorNumero, "RetornoOfProtocolosVQbIXuKl2"},
    {"AtualizarPedido", pAtualizarPedido, "RetornoOfboolean2"},
    {"AdicionarCarga", pAdicionarCarga, "RetornoOfProtocolosVQbIXuKl2"},
    {"AdicionarAgrupamentoDeCargas", pAdicionarAgrupamentoDeCargas, "RetornoOfint2"},
    {"AgruparCargas", pAgruparCargas, "RetornoOfint2"},
    {"AtualizarCarga", pAtualizarCarga, "RetornoOfboolean2"},
    {"AtualizarValorFrete", pAtualizarValorFrete, "RetornoOfboolean2"},
    {"AtualizarStatusPreCarga", pAtualizarStatusPreCarga, "RetornoOfboolean2"},
    {"AtualizarRolagemCarga", pAtualizarRolagemCarga, "RetornoOfboolean2"},
    {"BuscarCarga", pBuscarCarga, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2"},
    {"BuscarCargasAgrupadasAguardandoIntegracao", {}, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2"},
    {"ConfirmarIntegracaoCargasAgrupadas", pConfirmarIntegracaoCargasAgrupadas, "RetornoOfboolean2"},
    {"BuscarSituacaoCarga", pBuscarSituacaoCarga, "RetornoOfArrayOfCargaSituacaoVQbIXuKl2"},
    {"BuscarDocumentacao", pBuscarDocumentacao, "RetornoOfArrayOfDocumentacaooGuvdyq52"},
    {"BuscarDocumentacoesPendentesIntegracao", pBuscarDocumentacoesPendentesIntegracao, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2"},
    {"BuscarCargasPendentesIntegracao", pBuscarCargasPendentesIntegracao, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {"BuscarCargasRedespachoPendenteIntegracao", pBuscarCargasRedespachoPendenteIntegracao, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {"AdicionarPedido", pAdicionarPedido, "RetornoOfProtocolosVQbIXuKl2"},
    {"TransferirPedidoEntreCargas", pTransferirPedidoEntreCargas, "RetornoOfboolean2"},
    {"RemoverPedido", pRemoverPedido, "RetornoOfboolean2"},
    {"ConfirmarIntegracaoCarga", pConfirmarIntegracaoCarga, "RetornoOfboolean2"},
    {"FecharCarga", pFecharCarga, "RetornoOfboolean2"},
    {"AverbarCarga", pAverbarCarga, "RetornoOfboolean2"},
    {"BloquearCancelamentoCarga", pBloquearCancelamentoCarga, "RetornoOfboolean2"},
    {"InformarSinitroAvariaCarga", pInformarSinitroAvariaCarga, "RetornoOfboolean2"},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", pBuscarCargasAguardandoConfirmacaoCancelamento, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"ConfirmarRecebimentoCancelamentoCarga", pConfirmarRecebimentoCancelamentoCarga, "RetornoOfboolean2"},
    {"SolicitarCancelamentoDaCarga", pSolicitarCancelamentoDaCarga, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"SolicitarCancelamentoDosDocumentosDaCarga", pSolicitarCancelamentoDosDocumentosDaCarga, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"SolicitarCancelamentoDoPedido", pSolicitarCancelamentoDoPedido, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"ConsultarDetalhesCancelamentoDaCarga", pConsultarDetalhesCancelamentoDaCarga, "RetornoOfCargaCancelamentoVQbIXuKl2"},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", pConsultarDetalhesCancelamentoDocumentosDaCarga, "RetornoOfCargaCancelamentoVQbIXuKl2"},
    {"ConsultarRateioFreteProdutos", pConsultarRateioFreteProdutos, "RetornoOfArrayOfRateioFreteProdutoknUzgH842"},
    {"BuscarCargaPorCodigosIntegracao", pBuscarCargaPorCodigosIntegracao, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2"},
    {"BuscarResumoCargaPorCodigosIntegracao", pBuscarResumoCargaPorCodigosIntegracao, "RetornoOfCargapqvO6z3K2"},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", pBuscarCarregamentoEmMontagemPendenteIntegracao, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2"},
    {"BuscarCarregamentosPendentesIntegracao", pBuscarCarregamentosPendentesIntegracao, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2"},
    {"BuscarPreCarga", pBuscarPreCarga, "RetornoOfCarregamentoPreCargaYCIsJlsP2"},
    {"ConfirmarIntegracaoCarregamento", pConfirmarIntegracaoCarregamento, "RetornoOfboolean2"},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", pConfirmarIntegracaoCarregamentoEmMontagem, "RetornoOfboolean2"},
    {"VincularCargas", pVincularCargas, "RetornoOfboolean2"},
    {"BloquearCargaFilaCarregamento", pBloquearCargaFilaCarregamento, "RetornoOfboolean2"},
    {"LiberarCargaFilaCarregamento", pLiberarCargaFilaCarregamento, "RetornoOfboolean2"},
    {"LiberarEmissaoSemNFe", pLiberarEmissaoSemNFe, "RetornoOfboolean2"},
    {"SolicitarEnvioEmailDocumentosDaCarga", pSolicitarEnvioEmailDocumentosDaCarga, "RetornoOfboolean2"},
    {"ConfirmarImpressaoCarga", pConfirmarImpressaoCarga, "RetornoOfboolean2"},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", pConfirmarIntegracaoCargaComCanhotosDigitalizados, "RetornoOfboolean2"},
    {"AlterarNumeroCarga", pAlterarNumeroCarga, "RetornoOfboolean2"},
    {"RemoverOutrosNumerosCarga", pRemoverOutrosNumerosCarga, "RetornoOfboolean2"},
    {"ConsultarCargaPedido", pConsultarCargaPedido, "RetornoOfboolean2"},
    {"InformarInicioViagemCarga", pInformarInicioViagemCarga, "RetornoOfboolean2"},
    {"BuscarCargasCanceladasPorTransportador", {}, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2"},
    {"ConfirmarIntegracaoCancelamentoTransportador", pConfirmarIntegracaoCancelamentoTransportador, "RetornoOfstring2"},
    {"BuscarDiarioBordo", pBuscarDiarioBordo, "RetornoOfstring2"},
    {"AlterarPedido", pAlterarPedido, "RetornoOfboolean2"},
    {"AtualizarModeloVeicularCarga", pAtualizarModeloVeicularCarga, "RetornoOfboolean2"},
    {"BuscarReciboValePedagio", pBuscarReciboValePedagio, "RetornoOfstring2"},
    {"BuscarListaReciboValePedagio", pBuscarListaReciboValePedagio, "RetornoOfArrayOfstringuHEDJ7Dj2"},
    {"BuscarDocumentoCIOT", pBuscarDocumentoCIOT, "RetornoOfstring2"},
    {"ConsultarAlteracoesPedidosFinalizadas", pConsultarAlteracoesPedidosFinalizadas, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2"},
    {"BuscarCargasComCanhotosDigitalizados", pBuscarCargasComCanhotosDigitalizados, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"CriarFaixaTemperatura", pCriarFaixaTemperatura, "RetornoOfboolean2"},
    {"AtualizarFaixaTemperatura", pAtualizarFaixaTemperatura, "RetornoOfboolean2"},
    {"BuscarEDINotfisCargas", pBuscarEDINotfisCargas, "RetornoOfArrayOfEDINotfisYCIsJlsP2"},
    {"BuscarAgrupamentoCarga", pBuscarAgrupamentoCarga, "RetornoOfAgrupamentoCargaYCIsJlsP2"},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", pConfirmarConsultaAlteracoesPedidosFinalizadas, "RetornoOfboolean2"},
    {"BuscarCargaPedidoDestinado", {}, "RetornoOfArrayOfCargaVQbIXuKl2"},
    {"BuscarDetalhesValePedagio", pBuscarDetalhesValePedagio, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2"},
    {"ConfirmarIntegracaoCargaPedidoDestinado", pConfirmarIntegracaoCargaPedidoDestinado, "RetornoOfboolean2"},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", pDisponibilizarCargaPedidosDestinadoParaSeparacao, "RetornoOfboolean2"},
    {"BuscarCargaPorTransportador", pBuscarCargaPorTransportador, "RetornoOfCargaVQbIXuKl2"},
    {"SalvarProduto", pSalvarProduto, "RetornoOfboolean2"},
    {"IniciarViagem", pIniciarViagem, "RetornoOfboolean2"},
    {"FinalizarViagem", pFinalizarViagem, "RetornoOfboolean2"},
    {"AtualizarPrevisaoEntrega", pAtualizarPrevisaoEntrega, "RetornoOfboolean2"},
};

// The single interface entry lists a name, a GUID string, a namespace role, an encoding, a second
// role, a pattern string, a flag, OperationDetails::Derived and kOperations. The pattern carries a
// %operationName% token rather than a fixed name, so this one entry covers every operation in
// kOperations.
constexpr InterfaceDef kInterfaces[] = {
    {"ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", {NamespaceRole::Service}, "utf-8", {NamespaceRole::Service},
     "ICargas/%operationName%", true, OperationDetails::Derived, kOperations},
};

// Array types: name, XML name, namespace, element type.
constexpr ArrayDef kArrays[] = {
    {"ArrayOfObservacao2", "ArrayOfObservacao", kCTe, "Observacao4"},
    {"ArrayOfCTe", "ArrayOfCTe", kEmbarcadorCTe, "CTe3"},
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
    {"ArrayOfNotaFiscal3", "ArrayOfNotaFiscal", kEmbarcadorCTe, "NotaFiscal6"},
    {"ArrayOfObservacao", "ArrayOfObservacao", kEmbarcadorCTe, "Observacao3"},
    {"ArrayOfOutroDocumento", "ArrayOfOutroDocumento", kEmbarcadorCTe, "OutroDocumento2"},
    {"ArrayOfProdutoPerigoso", "ArrayOfProdutoPerigoso", kEmbarcadorCTe, "ProdutoPerigoso2"},
    {"ArrayOfQuantidadeCarga", "ArrayOfQuantidadeCarga", kEmbarcadorCTe, "QuantidadeCarga2"},
    {"ArrayOfSeguro", "ArrayOfSeguro", kEmbarcadorCTe, "Seguro2"},
    {"ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento", kEmbarcadorCargaMontagemCarga, "BlocoCarregamento3"},
    {"ArrayOfAnexo", "ArrayOfAnexo", kEmbarcadorCarga, "Anexo2"},
    {"ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento", kEmbarcadorCarga, "BlocoCarregamento4"},
    {"ArrayOfCargaPedidoProduto", "ArrayOfCargaPedidoProduto", kEmbarcadorCarga, "CargaPedidoProduto2"},
    {"ArrayOfCarregamento", "ArrayOfCarregamento", kEmbarcadorCarga, "Carregamento3"},
    {"ArrayOfContainer", "ArrayOfContainer", kEmbarcadorCarga, "Container2"},
    {"ArrayOfDistribuicao", "ArrayOfDistribuicao", kEmbarcadorCarga, "Distribuicao2"},
    {"ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, "DivisaoCapacidadeModeloVeicular2"},
    {"ArrayOfEDINotfis", "ArrayOfEDINotfis", kEmbarcadorCarga, "EDINotfis2"},
    {"ArrayOfFreteNegociadoAprovador", "ArrayOfFreteNegociadoAprovador", kEmbarcadorCarga, "FreteNegociadoAprovador2"},
    {"ArrayOfModeloVeicular", "ArrayOfModeloVeicular", kEmbarcadorCarga, "ModeloVeicular2"},
    {"ArrayOfMotorista2", "ArrayOfMotorista", kEmbarcadorCarga, "Motorista6"},
    {"ArrayOfMotoristaContato", "ArrayOfMotoristaContato", kEmbarcadorCarga, "MotoristaContato2"},
    {"ArrayOfSchedule", "ArrayOfSchedule", kEmbarcadorCarga, "Schedule2"},
    {"ArrayOfTipoCargaEmbarcador", "ArrayOfTipoCargaEmbarcador", kEmbarcadorCarga, "TipoCargaEmbarcador2"},
    {"ArrayOfTipoOperacao", "ArrayOfTipoOperacao", kEmbarcadorCarga, "TipoOperacao2"},
    {"ArrayOfTransbordo", "ArrayOfTransbordo", kEmbarcadorCarga, "Transbordo2"},
    {"ArrayOfContaContabil", "ArrayOfContaContabil", kEmbarcadorConfiguracaoContabil, "ContaContabil2"},
    {"ArrayOfDocumentacao", "ArrayOfDocumentacao", kEmbarcadorDocumentos, "Documentacao2"},
    {"ArrayOfProtocolos", "ArrayOfProtocolos", kEmbarcadorDocumentos, "Protocolos3"},
    {"ArrayOfDiaSemana", "ArrayOfDiaSemana", kEmbarcadorEnumeradores, "DiaSemana"},
    {"ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", kEmbarcadorFrete, "ComponenteAdicional2"},
    {"ArrayOfEquipamento", "ArrayOfEquipamento", kEmbarcadorFrota, "Equipamento2"},
    {"ArrayOfVeiculo2", "ArrayOfVeiculo", kEmbarcadorFrota, "Veiculo4"},
    {"ArrayOfSubareaCliente", "ArrayOfSubareaCliente", kEmbarcadorLogistica, "SubareaCliente2"},
    {"ArrayOfLote", "ArrayOfLote", kEmbarcadorNFe, "Lote2"},
    {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", kEmbarcadorNFe, "NotaFiscal5"},
    {"ArrayOfVolume", "ArrayOfVolume", kEmbarcadorNFe, "Volume2"},
    {"ArrayOfBlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", kEmbarcadorPedido, "BlocosPedidosCarregamento2"},
    {"ArrayOfProduto", "ArrayOfProduto", kEmbarcadorPedido, "Produto3"},
    {"ArrayOfProdutoDivisaoCapacidade", "ArrayOfProdutoDivisaoCapacidade", kEmbarcadorPedido, "ProdutoDivisaoCapacidade2"},
    {"ArrayOfRateioFreteProduto", "ArrayOfRateioFreteProduto", kEmbarcadorPedido, "RateioFreteProduto2"},
    {"ArrayOfRateioFreteProdutoComponentes", "ArrayOfRateioFreteProdutoComponentes", kEmbarcadorPedido, "RateioFreteProdutoComponentes2"},
    {"ArrayOfDadosBancarios", "ArrayOfDadosBancarios", kEmbarcadorPessoas, "DadosBancarios2"},
    {"ArrayOfCTe2", "ArrayOfCTe", kWebServiceCTe, "CTe4"},
    {"ArrayOfCTeAnterior", "ArrayOfCTeAnterior", kWebServiceCTe, "CTeAnterior2"},
    {"ArrayOfCTeAnteriorNota", "ArrayOfCTeAnteriorNota", kWebServiceCTe, "CTeAnteriorNota2"},
    {"ArrayOfDocumentosCTe", "ArrayOfDocumentosCTe", kWebServiceCTe, "DocumentosCTe2"},
    {"ArrayOfPedidoAgrupamento", "ArrayOfPedidoAgrupamento", kWebServiceCargaAgrupamento, "PedidoAgrupamento2"},
    {"ArrayOfRoteirizacao", "ArrayOfRoteirizacao", kWebServiceCargaAgrupamento, "Roteirizacao2"},
    {"ArrayOfDocumento", "ArrayOfDocumento", kWebServiceCargaResumo, "Documento2"},
    {"ArrayOfPedido3", "ArrayOfPedido", kWebServiceCargaResumo, "Pedido6"},
    {"ArrayOfCargaCancelamento", "ArrayOfCargaCancelamento", kWebServiceCargaCancelamento, "CargaCancelamento3"},
    {"ArrayOfEnvioCancelamentoAverbacaoCTe", "ArrayOfEnvioCancelamentoAverbacaoCTe", kWebServiceCargaCancelamento, "EnvioCancelamentoAverbacaoCTe2"},
    {"ArrayOfEnvioCancelamentoCTe", "ArrayOfEnvioCancelamentoCTe", kWebServiceCargaCancelamento, "EnvioCancelamentoCTe2"},
    {"ArrayOfCarga", "ArrayOfCarga", kWebServiceCarga, "Carga4"},
    {"ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfCargaAgrupadaAguardandoIntegracao", kWebServiceCarga, "CargaAgrupadaAguardandoIntegracao2"},
    {"ArrayOfCargaFilhaAguardandoIntegracao", "ArrayOfCargaFilhaAguardandoIntegracao", kWebServiceCarga, "CargaFilhaAguardandoIntegracao2"},
    {"ArrayOfCargaIntegracao", "ArrayOfCargaIntegracao", kWebServiceCarga, "CargaIntegracao2"},
    {"ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaPreCalculoFreteDadosPedido", kWebServiceCarga, "CargaPreCalculoFreteDadosPedido2"},
    {"ArrayOfCargaSituacao", "ArrayOfCargaSituacao", kWebServiceCarga, "CargaSituacao2"},
    {"ArrayOfNotaFiscal", "ArrayOfNotaFiscal", kWebServiceCarga, "NotaFiscal4"},
    {"ArrayOfPedido", "ArrayOfPedido", kWebServiceCarga, "Pedido7"},
    {"ArrayOfPostagemCorreios", "ArrayOfPostagemCorreios", kWebServiceCarga, "PostagemCorreios2"},
    {"ArrayOfPracaValePedagio", "ArrayOfPracaValePedagio", kWebServiceCarga, "PracaValePedagio2"},
    {"ArrayOfProtocolos2", "ArrayOfProtocolos", kWebServiceCarga, "Protocolos4"},
    {"ArrayOfValePedagio", "ArrayOfValePedagio", kWebServiceCarga, "ValePedagio2"},
    {"ArrayOfPedido4", "ArrayOfPedido", kWebServiceCarregamentoEncaixeRetira, "Pedido8"},
    {"ArrayOfProduto2", "ArrayOfProduto", kWebServiceCarregamentoEncaixeRetira, "Produto4"},
    {"ArrayOfAtualizacaoStatusEtapa", "ArrayOfAtualizacaoStatusEtapa", kWebServiceGestaoPatio, "AtualizacaoStatusEtapa2"},
    {"ArrayOfFiliais", "ArrayOfFiliais", kWebServicePedido, "Filiais2"},
    {"ArrayOfOrganizacao", "ArrayOfOrganizacao", kWebServicePedido, "Organizacao2"},
    {"ArrayOfRetornoAlteracaoPedido", "ArrayOfRetornoAlteracaoPedido", kWebServicePedido, "RetornoAlteracaoPedido2"},
    {"ArrayOfPedido2", "ArrayOfPedido", kWebServiceRestUnilever, "Pedido5"},
    {"ArrayOfStage", "ArrayOfStage", kWebServiceRestUnilever, "Stage2"},
    {"ArrayOfMotorista", "ArrayOfMotorista", kWebServiceRest, "Motorista4"},
    {"ArrayOfVeiculo", "ArrayOfVeiculo", kWebServiceRest, "Veiculo3"},
    {"ArrayOfMotorista3", "ArrayOfMotorista", kObjetosDeValor, "Motorista5"},
    {"ArrayOfanyType", "ArrayOfanyType", {NamespaceRole::SerializationArrays}, "anyType"},
    {"ArrayOfint", "ArrayOfint", {NamespaceRole::SerializationArrays}, "int"},
    {"ArrayOfstring", "ArrayOfstring", {NamespaceRole::SerializationArrays}, "string"},
};

// Complex types, each followed by its element class. Members in wire order: the
// ordinal order of their names, except the booking types' declaration order.
constexpr MemberDef mCTe3[] = {
    {"CFOP", "int", Opt},
    {"CTeAnulacao", "CTeAnulacao2", Opt | Nil},
    {"CTeComplementar", "CTeComplementar2", Opt | Nil},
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
    {"Emitente", "Empresa3", Opt | Nil},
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
    {"NotasFiscais", "ArrayOfNotaFiscal3", Opt | Nil, "NotaFiscal"},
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

// ProtocoloCargaAgrupadora is a plain int with Opt. The grouped protocols are ArrayOfint with item
// element name int, the fourth field used for array members.
constexpr MemberDef mAgrupamentoCarga2[] = {
    {"ProtocoloCargaAgrupadora", "int", Opt},
    {"ProtocoloCargasAgrupadas", "ArrayOfint", Opt | Nil, "int"},
};

// All five members are strings with Opt | Nil. mCargaIntegracao2.Averbacao points here.
constexpr MemberDef mAverbacao2[] = {
    {"CNPJResponsavel", "string", Opt | Nil},
    {"CNPJSeguradora", "string", Opt | Nil},
    {"NomeSeguradora", "string", Opt | Nil},
    {"NumeroApolice", "string", Opt | Nil},
    {"NumeroAverbacao", "string", Opt | Nil},
};

// In ordinal order ProtocoloCarregamento, ProtocoloIntegracaoCarga and ProtocoloPreCarga come
// first. ProtocoloPreCarga precedes ProtocolosPedidos because 'P' (0x50) is below 's' (0x73).
// ProtocoloPreCarga is a string while the other two protocols are ints.
constexpr MemberDef mCarregamento3[] = {
    {"BlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", Opt | Nil, "BlocosPedidosCarregamento"},
    {"CodigoIntegracaoFilial", "string", Opt | Nil},
    {"CodigoIntegracaoTipoCarga", "string", Opt | Nil},
    {"CodigoIntegracaoTipoOperacao", "string", Opt | Nil},
    {"CodigoModeloVeicular", "string", Opt | Nil},
    {"Motorista", "Motorista6", Opt | Nil},
    {"NumeroCarregamento", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"ProtocoloCarregamento", "int", Opt},
    {"ProtocoloIntegracaoCarga", "int", Opt},
    {"ProtocoloPreCarga", "string", Opt | Nil},
    {"ProtocolosPedidos", "ArrayOfint", Opt | Nil, "int"},
    {"Reboque1", "Veiculo4", Opt | Nil},
    {"Veiculo", "Veiculo4", Opt | Nil},
};

// Motoristas uses ArrayOfMotorista2, whose element is Motorista6, with item element name
// Motorista. Veiculo is Veiculo4.
constexpr MemberDef mCarregamentoPreCarga2[] = {
    {"Motoristas", "ArrayOfMotorista2", Opt | Nil, "Motorista"},
    {"NumeroPreCarga", "string", Opt | Nil},
    {"Transportador", "Empresa3", Opt | Nil},
    {"Veiculo", "Veiculo4", Opt | Nil},
};

// The EDI content and its creation date travel as strings; only ProtocoloCarga is an int.
constexpr MemberDef mEDINotfis2[] = {
    {"DataCriacaoEDI", "string", Opt | Nil},
    {"EDI", "string", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
};

// CodigoInterno (int) and QuantidadeExtraExcedenteTolerado (decimal) carry Opt only.
// TipoModeloVeicular holds a TipoModeloVeicularCarga value, which names no kClasses or kArrays
// entry.
constexpr MemberDef mModeloVeicular2[] = {
    {"CodigoAgrupamentoCarga", "string", Opt | Nil},
    {"CodigoIntegracao", "string", Opt | Nil},
    {"CodigoInterno", "int", Opt},
    {"Descricao", "string", Opt | Nil},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", Opt | Nil, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "decimal", Opt},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", Opt},
};

// CNPJsDoTipoCargaNoEmbarcador sorts before ClasseONU because 'N' (0x4E) is below 'l' (0x6C) in
// ordinal comparison. It is ArrayOfstring with item element string.
constexpr MemberDef mTipoCargaEmbarcador2[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "ArrayOfstring", Opt | Nil, "string"},
    {"ClasseONU", "string", Opt | Nil},
    {"CodigoIntegracao", "string", Opt | Nil},
    {"CodigoPSNONU", "string", Opt | Nil},
    {"Descricao", "string", Opt | Nil},
    {"ObservacaoONU", "string", Opt | Nil},
    {"SequenciaONU", "string", Opt | Nil},
};

// Referenced by CargaIntegracao2, Pedido7, CTe4, Carregamento4 and DocumentoTransporte2, and paged
// by BuscaTiposDeOperacao. Booleans and the four multimodal enumerations carry Opt only.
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

// Ship, port, terminal and Schedules are nested objects. Dates are strings, while Codigo,
// CodigoIntegracao and NumeroViagem are ints.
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

// Protocolo here is a long, matching Protocolos3 in the same namespace. Viagem nests the full
// Viagem2.
constexpr MemberDef mDocumentacao2[] = {
    {"CPFOperadorCarga", "string", Opt | Nil},
    {"CargaIMO", "boolean", Opt},
    {"DataGeracao", "string", Opt | Nil},
    {"EmailOperadorCarga", "string", Opt | Nil},
    {"EmailOperadorTrakingDocumentacao", "string", Opt | Nil},
    {"NomeOperadorCarga", "string", Opt | Nil},
    {"PortoDestino", "Porto2", Opt | Nil},
    {"PortoOrigem", "Porto2", Opt | Nil},
    {"Protocolo", "long", Opt},
    {"SituacaoTrackingDocumentacao", "SituacaoTrackingDocumentacao", Opt},
    {"TipoIMO", "TipoIMO", Opt},
    {"TipoTrackingDocumentacao", "TipoTrackingDocumentacao", Opt},
    {"Viagem", "Viagem2", Opt | Nil},
};

// Single long member. ArrayOfProtocolos and the BuscarDocumentacao parameter use this type.
constexpr MemberDef mProtocolos3[] = {
    {"Protocolo", "long", Opt},
};

// The components list and the tax objects are Opt | Nil; the five amounts are decimals with Opt.
// ComponentesAdicionais sorts first as the only name starting with C.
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

// Image data travels as the ImagemCanhotoBase64 string; Latitude and Longitude are strings as
// well. Three enumerations describe the situation and type.
constexpr MemberDef mCanhoto2[] = {
    {"ChaveAcesso", "string", Opt | Nil},
    {"DataEntregaNota", "string", Opt | Nil},
    {"DataEnvioCanhoto", "string", Opt | Nil},
    {"ImagemCanhotoBase64", "string", Opt | Nil},
    {"Latitude", "string", Opt | Nil},
    {"Longitude", "string", Opt | Nil},
    {"NomeImagemCanhoto", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"Protocolo", "int", Opt},
    {"SituacaoCanhoto", "SituacaoCanhoto", Opt},
    {"SituacaoDigitalizacaoCanhoto", "SituacaoDigitalizacaoCanhoto", Opt},
    {"TipoCanhoto", "TipoCanhoto", Opt},
};

// The largest invoice shape, reached from CargaIntegracao2.NotasFiscais through
// ArrayOfNotaFiscal2. Ordinal order puts CFOPPredominante before Canhoto ('F' < 'a') and
// PINSuframa before PesoAferido ('I' < 'e').
constexpr MemberDef mNotaFiscal5[] = {
    {"AliquotaICMS", "decimal", Opt},
    {"BaseCalculoICMS", "decimal", Opt},
    {"BaseCalculoST", "decimal", Opt},
    {"CFOPPredominante", "string", Opt | Nil},
    {"Canhoto", "Canhoto2", Opt | Nil},
    {"Chave", "string", Opt | Nil},
    {"ChaveCTe", "string", Opt | Nil},
    {"ClassificacaoNFe", "ClassificacaoNFe", Opt | Nil},
    {"CodigoIntegracaoCliente", "string", Opt | Nil},
    {"CodigoProduto", "string", Opt | Nil},
    {"Contabilizacao", "NotaFiscalContabilizacao2", Opt | Nil},
    {"Containeres", "ArrayOfContainer", Opt | Nil, "Container"},
    {"Cubagem", "decimal", Opt},
    {"DataEmissao", "string", Opt | Nil},
    {"DataEmissaoDT", "string", Opt | Nil},
    {"DataHoraCriacaoEmbrcador", "string", Opt | Nil},
    {"DataPrevisao", "string", Opt | Nil},
    {"DescricaoMercadoria", "string", Opt | Nil},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"DocumentoRecebidoViaNOTFIS", "boolean", Opt},
    {"Emitente", "Pessoa2", Opt | Nil},
    {"Expedidor", "Pessoa2", Opt | Nil},
    {"GrauRisco", "string", Opt | Nil},
    {"IBGEInicioPrestacao", "string", Opt | Nil},
    {"InformacoesComplementares", "string", Opt | Nil},
    {"KMRota", "decimal", Opt},
    {"MasterBL", "string", Opt | Nil},
    {"MetroCubico", "decimal", Opt},
    {"ModalidadeFrete", "ModalidadePagamentoFrete", Opt},
    {"Modelo", "string", Opt | Nil},
    {"ModeloVeicular", "string", Opt | Nil},
    {"NCMPredominante", "string", Opt | Nil},
    {"NaturezaOP", "string", Opt | Nil},
    {"Numero", "int", Opt},
    {"NumeroCanhoto", "string", Opt | Nil},
    {"NumeroCarregamento", "string", Opt | Nil},
    {"NumeroControleCliente", "string", Opt | Nil},
    {"NumeroDT", "string", Opt | Nil},
    {"NumeroDocumentoEmbarcador", "string", Opt | Nil},
    {"NumeroOutroDocumento", "string", Opt | Nil},
    {"NumeroPedido", "string", Opt | Nil},
    {"NumeroReferenciaEDI", "string", Opt | Nil},
    {"NumeroRomaneio", "string", Opt | Nil},
    {"NumeroSolicitacao", "string", Opt | Nil},
    {"NumeroTransporte", "string", Opt | Nil},
    {"ObsPlaca", "string", Opt | Nil},
    {"ObsTransporte", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"PINSuframa", "string", Opt | Nil},
    {"PesoAferido", "decimal", Opt},
    {"PesoBruto", "decimal", Opt},
    {"PesoLiquido", "decimal", Opt},
    {"PesoMiligrama", "string", Opt | Nil},
    {"Produtos", "ArrayOfProduto", Opt | Nil, "Produto"},
    {"Protocolo", "int", Opt},
    {"QuantidadePallets", "decimal", Opt},
    {"Recebedor", "Pessoa2", Opt | Nil},
    {"Rota", "string", Opt | Nil},
    {"Serie", "string", Opt | Nil},
    {"SituacaoNFeSefaz", "SituacaoNFeSefaz", Opt},
    {"SubRota", "string", Opt | Nil},
    {"TipoCarga", "TipoCargaEmbarcador2", Opt | Nil},
    {"TipoDeCarga", "string", Opt | Nil},
    {"TipoDocumento", "string", Opt | Nil},
    {"TipoOperacao", "string", Opt | Nil},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", Opt},
    {"Tomador", "Pessoa2", Opt | Nil},
    {"Transportador", "Empresa3", Opt | Nil},
    {"Ultimos7DigitosNumeroPedido", "string", Opt | Nil},
    {"Valor", "decimal", Opt},
    {"ValorCOFINS", "decimal", Opt},
    {"ValorComponenteAdValorem", "decimal", Opt},
    {"ValorComponenteAdicionalEntrega", "decimal", Opt},
    {"ValorComponenteDescarga", "decimal", Opt},
    {"ValorComponenteFreteCrossDocking", "decimal", Opt},
    {"ValorComponentePedagio", "decimal", Opt},
    {"ValorDesconto", "decimal", Opt},
    {"ValorFrete", "decimal", Opt},
    {"ValorFreteLiquido", "decimal", Opt},
    {"ValorICMS", "decimal", Opt},
    {"ValorIPI", "decimal", Opt},
    {"ValorImpostoImportacao", "decimal", Opt},
    {"ValorOutros", "decimal", Opt},
    {"ValorPIS", "decimal", Opt},
    {"ValorST", "decimal", Opt},
    {"ValorSeguro", "decimal", Opt},
    {"ValorTotalProdutos", "decimal", Opt},
    {"Veiculo", "Veiculo4", Opt | Nil},
    {"Volumes", "ArrayOfVolume", Opt | Nil, "Volume"},
    {"VolumesTotal", "decimal", Opt},
};

// Ordinal order puts CodigoProduto before CodigocEAN, since 'P' (0x50) is below 'c' (0x63). Imuno
// is the one int member here with Opt | Nil; every other int carries Opt alone.
constexpr MemberDef mProduto3[] = {
    {"Altura", "decimal", Opt},
    {"AlturaCM", "decimal", Opt},
    {"Atualizar", "boolean", Opt},
    {"CSTICMS", "string", Opt | Nil},
    {"Camada", "decimal", Opt},
    {"Canal", "string", Opt | Nil},
    {"CanalDistribuicao", "string", Opt | Nil},
    {"ClasseLogistica", "string", Opt | Nil},
    {"Codigo", "int", Opt},
    {"CodigoDocumentacao", "string", Opt | Nil},
    {"CodigoEAN", "string", Opt | Nil},
    {"CodigoGrupoProduto", "string", Opt | Nil},
    {"CodigoNCM", "string", Opt | Nil},
    {"CodigoNFCI", "string", Opt | Nil},
    {"CodigoOrganizacao", "string", Opt | Nil},
    {"CodigoProduto", "string", Opt | Nil},
    {"CodigocEAN", "string", Opt | Nil},
    {"Comprimento", "decimal", Opt},
    {"ComprimentoCM", "decimal", Opt},
    {"DescricaoGrupoProduto", "string", Opt | Nil},
    {"DescricaoProduto", "string", Opt | Nil},
    {"EnderecoProduto", "EnderecoProduto2", Opt | Nil},
    {"Filiais", "ArrayOfFiliais", Opt | Nil, "Filiais"},
    {"FinalidadeProduto", "FinalidadeProduto2", Opt | Nil},
    {"IdDemanda", "string", Opt | Nil},
    {"Imuno", "int", Opt | Nil},
    {"InativarCadastro", "boolean", Opt},
    {"Largura", "decimal", Opt},
    {"LarguraCM", "decimal", Opt},
    {"Lastro", "decimal", Opt},
    {"LinhaSeparacao", "LinhaSeparacao2", Opt | Nil},
    {"MarcaProduto", "MarcaProduto2", Opt | Nil},
    {"MetroCubito", "decimal", Opt},
    {"Observacao", "string", Opt | Nil},
    {"ObservacaoCarga", "string", Opt | Nil},
    {"Organizacao", "ArrayOfOrganizacao", Opt | Nil, "Organizacao"},
    {"OrigemMercadoria", "string", Opt | Nil},
    {"PalletFechado", "boolean", Opt},
    {"PesoLiquidoUnitario", "decimal", Opt},
    {"PesoTotalEmbalagem", "decimal", Opt},
    {"PesoUnitario", "decimal", Opt},
    {"ProdutoDivisoesCapacidade", "ArrayOfProdutoDivisaoCapacidade", Opt | Nil, "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", "ArrayOfLote", Opt | Nil, "Lote"},
    {"QtdPalet", "decimal", Opt},
    {"Quantidade", "decimal", Opt},
    {"QuantidadeCaixa", "int", Opt},
    {"QuantidadeCaixaPorPallet", "int", Opt},
    {"QuantidadeCaixasVazias", "int", Opt},
    {"QuantidadeCaixasVaziasPlanejadas", "int", Opt},
    {"QuantidadeEmbalagem", "decimal", Opt},
    {"QuantidadePallet", "decimal", Opt},
    {"QuantidadePlanejada", "decimal", Opt},
    {"QuantidadePorCaixa", "int", Opt},
    {"Setor", "string", Opt | Nil},
    {"SetorLogistica", "string", Opt | Nil},
    {"SiglaModalidade", "string", Opt | Nil},
    {"SiglaUnidade", "string", Opt | Nil},
    {"TemperaturaTransporte", "string", Opt | Nil},
    {"TipoEmbalagem", "TipoEmbalagem2", Opt | Nil},
    {"UnidadeMedida", "string", Opt | Nil},
    {"ValorDesconto", "decimal", Opt},
    {"ValorTotal", "decimal", Opt},
    {"ValorUnitario", "decimal", Opt},
};

// ValorRateado and its three parts are decimals. Per-component detail sits in
// ListaRateioComponentes.
constexpr MemberDef mRateioFreteProduto2[] = {
    {"ChaveNFe", "string", Opt | Nil},
    {"CodigoProduto", "string", Opt | Nil},
    {"DescricaoProduto", "string", Opt | Nil},
    {"ListaRateioComponentes", "ArrayOfRateioFreteProdutoComponentes", Opt | Nil, "RateioFreteProdutoComponentes"},
    {"NumeroCarga", "string", Opt | Nil},
    {"NumeroPedido", "string", Opt | Nil},
    {"ValorRateado", "decimal", Opt},
    {"ValorRateadoFreteLiquido", "decimal", Opt},
    {"ValorRateadoICMS", "decimal", Opt},
    {"ValorRateadoValePedagio", "decimal", Opt},
};

// CT-e shape under kWebServiceCTe. Its dates are strings, whereas CTe3 holds DataEmissao as a
// dateTime. Ordinal order places PDFBoleto before PercentualIcmsDestinatario ('D' < 'e') and
// SFCSacado before Serie ('F' < 'e').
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
    {"CentroResultado", "CentroResultado4", Opt | Nil},
    {"CentroResultadoDestinatario", "CentroResultado4", Opt | Nil},
    {"CentroResultadoEscrituracao", "CentroResultado4", Opt | Nil},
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
    {"Motoristas", "ArrayOfMotorista2", Opt | Nil, "Motorista"},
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
    {"TransportadoraEmitente", "Empresa3", Opt | Nil},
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
    {"Veiculo", "Veiculo4", Opt | Nil},
    {"VersaoCTE", "string", Opt | Nil},
    {"XML", "string", Opt | Nil},
    {"XMLAutorizacao", "string", Opt | Nil},
    {"XMLCancelamento", "string", Opt | Nil},
};

// Every member is a string with Opt | Nil, including Numero and Serie.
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

// Transportadora is Empresa3 and Veiculo is Veiculo4. Orders and routing come as two separate
// arrays.
constexpr MemberDef mAgrupador2[] = {
    {"CodigoAgrupador", "string", Opt | Nil},
    {"DataPrevisaoInicioViagem", "string", Opt | Nil},
    {"Pedidos", "ArrayOfPedidoAgrupamento", Opt | Nil, "PedidoAgrupamento"},
    {"Roteirizacao", "ArrayOfRoteirizacao", Opt | Nil, "Roteirizacao"},
    {"TipoViagem", "string", Opt | Nil},
    {"Transportadora", "Empresa3", Opt | Nil},
    {"Veiculo", "Veiculo4", Opt | Nil},
};

// Summary load: number, situation as a string, an int protocol, and Pedido6 items through
// ArrayOfPedido3.
constexpr MemberDef mCarga3[] = {
    {"NumeroCarga", "string", Opt | Nil},
    {"Pedidos", "ArrayOfPedido3", Opt | Nil, "Pedido"},
    {"Protocolo", "int", Opt},
    {"Situacao", "string", Opt | Nil},
};

// DataCancelamento is a dateTime with Opt | Nil here, while CargaCancelamento4 holds it as a
// string.
constexpr MemberDef mCargaCancelamento3[] = {
    {"DataCancelamento", "dateTime", Opt | Nil},
    {"MotivoCancelamento", "string", Opt | Nil},
    {"PossuiDocumentoCancelado", "boolean", Opt},
    {"ProtocoloCancelamento", "int", Opt},
    {"ProtocoloCarga", "int", Opt},
};

// The three enumeration members Situacao, SituacaoCargaNoCancelamento and Tipo carry Opt only; the
// two justification objects are Opt | Nil.
constexpr MemberDef mEnvioCancelamentoCarga2[] = {
    {"AverbacaoCTes", "ArrayOfEnvioCancelamentoAverbacaoCTe", Opt | Nil, "EnvioCancelamentoAverbacaoCTe"},
    {"CTes", "ArrayOfEnvioCancelamentoCTe", Opt | Nil, "EnvioCancelamentoCTe"},
    {"CancelarDocumentosEmitidosNoEmbarcador", "boolean", Opt},
    {"DataCancelamento", "dateTime", Opt | Nil},
    {"DuplicarCarga", "boolean", Opt},
    {"EnviouAverbacoesCTesParaCancelamento", "boolean", Opt},
    {"Justificativa", "Justificativa2", Opt | Nil},
    {"JustificativaCancelamento", "JustificativaCancelamento2", Opt | Nil},
    {"LiberarPedidosParaMontagemCarga", "boolean", Opt},
    {"MotivoCancelamento", "string", Opt | Nil},
    {"OperadorResponsavel", "string", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
    {"Situacao", "SituacaoCancelamentoCarga", Opt},
    {"SituacaoCargaNoCancelamento", "SituacaoCarga", Opt},
    {"Tipo", "TipoCancelamentoCarga", Opt},
    {"Usuario", "string", Opt | Nil},
};

// The order is keyed by the int ProtocoloPedido; both dates are nillable strings.
constexpr MemberDef mAjusteDatasPedido2[] = {
    {"DataPrevisaoEntrega", "string", Opt | Nil},
    {"DataValidade", "string", Opt | Nil},
    {"ProtocoloPedido", "int", Opt},
};

// Root of the booking tree. ModeOfTransport and TypeOfTransport carry flag value 0, while strings
// and nested objects carry Nil. Status precedes Portage and Container as declared, not as sorted.
constexpr MemberDef mBooking2[] = {
    {"ProtocolReferenceIntegration", "string", Nil},
    {"ClientReference", "string", Nil},
    {"Reference", "string", Nil},
    {"ModeOfTransport", "int", 0},
    {"TypeOfTransport", "int", 0},
    {"Status", "BookingStatus2", Nil},
    {"Portage", "BookingPortage2", Nil},
    {"Container", "BookingContainer2", Nil},
};

// The only child is ContainerDetails, Nil and without Opt.
constexpr MemberDef mBookingContainer2[] = {
    {"ContainerDetails", "BookingContainerDetails2", Nil},
};

// Dates carry flag 0 and strings Nil. ContainerAtCY sits between TerminalName and ContainerNumber
// as declared.
constexpr MemberDef mBookingContainerDetails2[] = {
    {"EmptyGate", "dateTime", 0},
    {"TerminalName", "string", Nil},
    {"ContainerAtCY", "dateTime", 0},
    {"ContainerNumber", "string", Nil},
    {"SealNumber", "string", Nil},
    {"EmptyGateInDestination", "dateTime", 0},
};

// Freight, RoutingInformation and CargoDetails, in declared order.
constexpr MemberDef mBookingPortage2[] = {
    {"Freight", "BookingPortageFreight2", Nil},
    {"RoutingInformation", "BookingPortageRoutingInformation2", Nil},
    {"CargoDetails", "BookingPortageCargoDetails2", Nil},
};

// A single int with flag 0.
constexpr MemberDef mBookingPortageCargoDetails2[] = {
    {"TotalNumberOfPackages", "int", 0},
};

// Eighteen members. PortOfLoading is a string here but a dateTime in
// BookingPortageRoutingInformation2. VoyageNo is a string here but an int there.
constexpr MemberDef mBookingPortageFreight2[] = {
    {"BookingDate", "dateTime", 0},
    {"BookingNumber", "int", 0},
    {"Despachante", "string", Nil},
    {"PortOfLoading", "string", Nil},
    {"PortOfLoadingETS", "dateTime", 0},
    {"PortOfDischargeETA", "dateTime", 0},
    {"RevisionOfDeparture", "dateTime", 0},
    {"Departure", "dateTime", 0},
    {"RevisionArrival", "dateTime", 0},
    {"FinalArrival", "dateTime", 0},
    {"GateOutDestination", "dateTime", 0},
    {"ShippingLineSCACCode", "string", Nil},
    {"OceanBLNo", "string", Nil},
    {"VoyageNo", "string", Nil},
    {"VesselName", "string", Nil},
    {"ShipmentMovement", "int", 0},
    {"CargoDeadline", "dateTime", 0},
    {"DraftDeadline", "dateTime", 0},
};

// PortOfLoading and PortOfDischarge are dateTimes. Each is preceded by its own location string
// member, as declared.
constexpr MemberDef mBookingPortageRoutingInformation2[] = {
    {"RoutingCode", "int", 0},
    {"VoyageNo", "int", 0},
    {"VesselName", "string", Nil},
    {"PortOfoadingLocation", "string", Nil},
    {"PortOfLoading", "dateTime", 0},
    {"PortOfDischargLocation", "string", Nil},
    {"PortOfDischarge", "dateTime", 0},
};

// ShipmentStatus is an int, followed by the maritime and air status objects.
constexpr MemberDef mBookingStatus2[] = {
    {"ShipmentStatus", "int", 0},
    {"StatusMaritme", "BookingStatusMaritme2", Nil},
    {"StatusAir", "BookingStatusAir2", Nil},
};

// The same four leading members as BookingStatusMaritme2, without StatusRemarks.
constexpr MemberDef mBookingStatusAir2[] = {
    {"StatusCode", "string", Nil},
    {"StatusDateTime", "dateTime", 0},
    {"UTCTimeDifference", "string", Nil},
    {"StatusLocation", "string", Nil},
};

// The four members shared with BookingStatusAir2, plus StatusRemarks at the end.
constexpr MemberDef mBookingStatusMaritme2[] = {
    {"StatusCode", "string", Nil},
    {"StatusDateTime", "dateTime", 0},
    {"UTCTimeDifference", "string", Nil},
    {"StatusLocation", "string", Nil},
    {"StatusRemarks", "string", Nil},
};

// Element of ArrayOfCarga and Objeto of RetornoOfCargaVQbIXuKl2. Pedidos uses ArrayOfPedido
// (Pedido7) and Motoristas uses ArrayOfMotorista2.
constexpr MemberDef mCarga4[] = {
    {"CargaDePreCarga", "boolean", Opt},
    {"DataCriacaoCarga", "string", Opt | Nil},
    {"DataPrevisaoEntrega", "string", Opt | Nil},
    {"Destino", "string", Opt | Nil},
    {"FilialOrigem", "string", Opt | Nil},
    {"Motoristas", "ArrayOfMotorista2", Opt | Nil, "Motorista"},
    {"NumeroCarga", "string", Opt | Nil},
    {"Origem", "string", Opt | Nil},
    {"Pedidos", "ArrayOfPedido", Opt | Nil, "Pedido"},
    {"Protocolo", "int", Opt},
    {"TipoCarga", "TipoCargaEmbarcador2", Opt | Nil},
    {"Transportador", "Empresa3", Opt | Nil},
    {"Veiculo", "Veiculo4", Opt | Nil},
};

// CargasFilhas items are CargaFilhaAguardandoIntegracao2, which has an empty member list here.
constexpr MemberDef mCargaAgrupadaAguardandoIntegracao2[] = {
    {"CargasFilhas", "ArrayOfCargaFilhaAguardandoIntegracao", Opt | Nil, "CargaFilhaAguardandoIntegracao"},
    {"ProtocoloCarga", "int", Opt},
};

// Lacre1 to Lacre3 are separate strings, not an array; Transbordo is ArrayOfTransbordo.
constexpr MemberDef mCargaAtualizacaoRolagem2[] = {
    {"Container", "Container2", Opt | Nil},
    {"Lacre1", "string", Opt | Nil},
    {"Lacre2", "string", Opt | Nil},
    {"Lacre3", "string", Opt | Nil},
    {"NumeroCarga", "string", Opt | Nil},
    {"PortoDestino", "Porto2", Opt | Nil},
    {"PortoOrigem", "Porto2", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
    {"TerminalPortoDestino", "TerminalPorto2", Opt | Nil},
    {"TerminalPortoOrigem", "TerminalPorto2", Opt | Nil},
    {"Transbordo", "ArrayOfTransbordo", Opt | Nil, "Transbordo"},
    {"Viagem", "Viagem2", Opt | Nil},
};

// Dates are strings. SituacaoCancelamento holds the RetornoSolicitacaoCancelamento type that the
// three SolicitarCancelamento operations return as Objeto.
constexpr MemberDef mCargaCancelamento4[] = {
    {"DataCancelamento", "string", Opt | Nil},
    {"MotivoCancelamento", "string", Opt | Nil},
    {"MotivoRejeicaoCancelamento", "string", Opt | Nil},
    {"SituacaoCancelamento", "RetornoSolicitacaoCancelamento", Opt},
    {"UsuarioERP", "string", Opt | Nil},
    {"UsuarioZuverezazuvev", "string", Opt | Nil},
};

// Totals are decimals. Conhecimentos items use element name CTe, but their type is CTe4.
constexpr MemberDef mCargaDocumentos2[] = {
    {"Conhecimentos", "ArrayOfCTe2", Opt | Nil, "CTe"},
    {"PesoBruto", "decimal", Opt},
    {"PesoLiquido", "decimal", Opt},
    {"ProtocoloCarga", "int", Opt},
    {"ValorFrete", "decimal", Opt},
    {"ValorFreteAPagar", "decimal", Opt},
    {"ValorFreteEmbarcador", "decimal", Opt},
    {"ValorFreteLiquido", "decimal", Opt},
    {"ValorICMS", "decimal", Opt},
};

// Main load and order payload, shared by AdicionarCarga, AtualizarCarga, AtualizarPedido and
// AdicionarPedido, and returned by BuscarCarga. Ordinal order sorts IMOUnidade before
// IdAutorizacao ('M' < 'd') and NumeroOSMae before NumeroOrdem ('S' < 'r'). Enumerations mix
// flags: TipoPagamento has Opt only, TipoPedido Opt | Nil.
constexpr MemberDef mCargaIntegracao2[] = {
    {"AcondicionamentoCarga", "AcondicionamentoCarga", Opt | Nil},
    {"Adicional1", "string", Opt | Nil},
    {"Adicional2", "string", Opt | Nil},
    {"Adicional3", "string", Opt | Nil},
    {"Adicional4", "string", Opt | Nil},
    {"Adicional5", "string", Opt | Nil},
    {"Adicional6", "string", Opt | Nil},
    {"Adicional7", "string", Opt | Nil},
    {"AntecipacaoICMS", "boolean", Opt},
    {"Averbacao", "Averbacao2", Opt | Nil},
    {"BlocosCarregamento", "ArrayOfBlocoCarregamento2", Opt | Nil, "BlocoCarregamento"},
    {"CFOP", "int", Opt},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", Opt | Nil, "string"},
    {"CTes", "ArrayOfCTe", Opt | Nil, "CTe"},
    {"CanalEntrega", "CanalEntrega2", Opt | Nil},
    {"CanalVenda", "CanalVenda2", Opt | Nil},
    {"CargaDePreCarga", "boolean", Opt},
    {"CargaPaletizada", "boolean", Opt},
    {"CargaRefrigeradaPrecisaEnergia", "boolean", Opt},
    {"CentroCusto", "CentroCusto2", Opt | Nil},
    {"ChavesCTes", "ArrayOfstring", Opt | Nil, "string"},
    {"ClienteAdicional", "Pessoa2", Opt | Nil},
    {"ClienteDonoContainer", "Pessoa2", Opt | Nil},
    {"ClientePropostaComercial", "Pessoa2", Opt | Nil},
    {"ClusterRota", "string", Opt | Nil},
    {"CodigoAgrupamento", "string", Opt | Nil},
    {"CodigoAgrupamentoCarregamento", "string", Opt | Nil},
    {"CodigoBooking", "int", Opt},
    {"CodigoIntegracaoRota", "string", Opt | Nil},
    {"CodigoOrdemServico", "int", Opt},
    {"CodigoPedidoCliente", "string", Opt | Nil},
    {"Companhia", "string", Opt | Nil},
    {"CondicaoExpedicao", "string", Opt | Nil},
    {"Container", "Container2", Opt | Nil},
    {"ContainerADefinir", "boolean", Opt},
    {"ContemCargaPerigosa", "boolean", Opt},
    {"ContemCargaRefrigerada", "boolean", Opt},
    {"CubagemTotal", "decimal", Opt},
    {"DadosTransporteMaritimo", "DadosTransporteMaritimo2", Opt | Nil},
    {"DataAgendamento", "string", Opt | Nil},
    {"DataAnulacaoCarga", "string", Opt | Nil},
    {"DataCancelamentoCarga", "string", Opt | Nil},
    {"DataColeta", "string", Opt | Nil},
    {"DataCriacaoCarga", "string", Opt | Nil},
    {"DataCriacaoRemessa", "string", Opt | Nil},
    {"DataCriacaoVenda", "string", Opt | Nil},
    {"DataEstufagem", "string", Opt | Nil},
    {"DataFinalAcerto", "string", Opt | Nil},
    {"DataFinalCarregamento", "string", Opt | Nil},
    {"DataInclusaoBooking", "string", Opt | Nil},
    {"DataInclusaoPCP", "string", Opt | Nil},
    {"DataInicialAcerto", "string", Opt | Nil},
    {"DataInicioCarregamento", "string", Opt | Nil},
    {"DataInicioViagem", "string", Opt | Nil},
    {"DataPrevisaoChegadaDestinatario", "string", Opt | Nil},
    {"DataPrevisaoEntrega", "string", Opt | Nil},
    {"DataPrevisaoInicioViagem", "string", Opt | Nil},
    {"DataSeparacaoMercadoria", "string", Opt | Nil},
    {"DataTerminoCarregamento", "string", Opt | Nil},
    {"DataUltimaLiberacao", "string", Opt | Nil},
    {"DataValidade", "string", Opt | Nil},
    {"DeliveryTerm", "string", Opt | Nil},
    {"Deposito", "Deposito2", Opt | Nil},
    {"DescricaoCarrierNavioViagem", "string", Opt | Nil},
    {"DescricaoRota", "string", Opt | Nil},
    {"DescricaoTipoPropostaFeeder", "string", Opt | Nil},
    {"Despachante", "Despachante2", Opt | Nil},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"Destino", "Endereco2", Opt | Nil},
    {"DetalheEntrega", "TipoDetalhe2", Opt | Nil},
    {"DiasItinerario", "int", Opt},
    {"DiasRestricaoEntrega", "ArrayOfDiaSemana", Opt | Nil, "DiaSemana"},
    {"DiasUteisPrazoTransportador", "int", Opt},
    {"Distancia", "decimal", Opt},
    {"Distribuicoes", "ArrayOfDistribuicao", Opt | Nil, "Distribuicao"},
    {"Doca", "Doca2", Opt | Nil},
    {"ETA", "string", Opt | Nil},
    {"ETS", "string", Opt | Nil},
    {"Embarcador", "Pessoa2", Opt | Nil},
    {"Embarque", "string", Opt | Nil},
    {"EmpresaResponsavel", "EmpresaResponsavel2", Opt | Nil},
    {"EntregaAgendada", "boolean", Opt},
    {"Especie", "Especie2", Opt | Nil},
    {"ExecaoCab", "boolean", Opt | Nil},
    {"Expedidor", "Pessoa2", Opt | Nil},
    {"FaixaTemperatura", "FaixaTemperatura2", Opt | Nil},
    {"FecharCargaAutomaticamente", "boolean", Opt},
    {"Filial", "Filial4", Opt | Nil},
    {"FilialVenda", "Filial4", Opt | Nil},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", Opt | Nil},
    {"FreeDeten", "int", Opt},
    {"FreteNegociado", "FreteNegociado2", Opt | Nil},
    {"FreteRota", "FreteRota2", Opt | Nil},
    {"Fronteira", "Fronteira2", Opt | Nil},
    {"FuncionarioGerente", "Funcionario2", Opt | Nil},
    {"FuncionarioSupervisor", "Funcionario2", Opt | Nil},
    {"FuncionarioVendedor", "Funcionario2", Opt | Nil},
    {"GrupoFreteMaterial", "string", Opt | Nil},
    {"HoraPrevisaoEntrega", "string", Opt | Nil},
    {"HorarioEntrega", "TipoDetalhe2", Opt | Nil},
    {"IDLoteTrizy", "int", Opt},
    {"IDPropostaTrizy", "int", Opt},
    {"IMOClasse", "string", Opt | Nil},
    {"IMOSequencia", "string", Opt | Nil},
    {"IMOUnidade", "string", Opt | Nil},
    {"IdAutorizacao", "string", Opt | Nil},
    {"IdentificacaoAdicional", "string", Opt | Nil},
    {"ImpressoraNumero", "string", Opt | Nil},
    {"InLand", "InLand2", Opt | Nil},
    {"IndicadorPOF", "string", Opt | Nil},
    {"IndicativoColetaEntrega", "IndicativoColetaEntrega", Opt},
    {"KMAsfaltoAteDestino", "decimal", Opt},
    {"KMChaoAteDestino", "decimal", Opt},
    {"Lacres", "ArrayOfstring", Opt | Nil, "string"},
    {"MasterBL", "string", Opt | Nil},
    {"ModeloVeicular", "ModeloVeicular2", Opt | Nil},
    {"Motoristas", "ArrayOfMotorista2", Opt | Nil, "Motorista"},
    {"NaoAtualizarDadosDoPedido", "boolean", Opt},
    {"NaoGlobalizarPedido", "boolean", Opt},
    {"Navio", "string", Opt | Nil},
    {"NavioViagem", "NavioViagem2", Opt | Nil},
    {"NecessarioAjudante", "boolean", Opt},
    {"NecessitaAverbacao", "boolean", Opt},
    {"NotasFiscais", "ArrayOfNotaFiscal2", Opt | Nil, "NotaFiscal"},
    {"NumeroAcerto", "int", Opt},
    {"NumeroAutorizacaoColetaEntrega", "string", Opt | Nil},
    {"NumeroBL", "string", Opt | Nil},
    {"NumeroBooking", "string", Opt | Nil},
    {"NumeroCE", "string", Opt | Nil},
    {"NumeroCIOT", "string", Opt | Nil},
    {"NumeroCarga", "string", Opt | Nil},
    {"NumeroCombis", "decimal", Opt},
    {"NumeroCombisPagas", "decimal", Opt},
    {"NumeroControlePedido", "string", Opt | Nil},
    {"NumeroDIEmbarque", "string", Opt | Nil},
    {"NumeroEXP", "string", Opt | Nil},
    {"NumeroEntregasFinais", "int", Opt},
    {"NumeroLacre1", "string", Opt | Nil},
    {"NumeroLacre2", "string", Opt | Nil},
    {"NumeroLacre3", "string", Opt | Nil},
    {"NumeroOSMae", "string", Opt | Nil},
    {"NumeroOrdem", "string", Opt | Nil},
    {"NumeroOrdemServico", "string", Opt | Nil},
    {"NumeroPager", "string", Opt | Nil},
    {"NumeroPaletes", "int", Opt},
    {"NumeroPaletesFracionado", "decimal", Opt},
    {"NumeroPaletesPagos", "decimal", Opt},
    {"NumeroPedidoCliente", "string", Opt | Nil},
    {"NumeroPedidoDevolucao", "string", Opt | Nil},
    {"NumeroPedidoEmbarcador", "string", Opt | Nil},
    {"NumeroPedidoICT", "string", Opt | Nil},
    {"NumeroPedidoProvisorio", "string", Opt | Nil},
    {"NumeroPedidoTrocaNota", "string", Opt | Nil},
    {"NumeroPreCarga", "string", Opt | Nil},
    {"NumeroRastreioCorreios", "string", Opt | Nil},
    {"NumeroSemiPaletes", "decimal", Opt},
    {"NumeroSemiPaletesPagos", "decimal", Opt},
    {"Observacao", "string", Opt | Nil},
    {"ObservacaoCTe", "string", Opt | Nil},
    {"ObservacaoInterna", "string", Opt | Nil},
    {"ObservacaoLocalEntrega", "string", Opt | Nil},
    {"ObservacaoProposta", "string", Opt | Nil},
    {"ObservacaoTransportador", "string", Opt | Nil},
    {"Onda", "string", Opt | Nil},
    {"OperadorCargaCPF", "string", Opt | Nil},
    {"OperadorCargaEmail", "string", Opt | Nil},
    {"OperadorCargaNome", "string", Opt | Nil},
    {"Ordem", "string", Opt | Nil},
    {"OrdemColeta", "int", Opt},
    {"OrdemColetaProgramada", "int", Opt},
    {"OrdemEntrega", "int", Opt},
    {"Origem", "Endereco2", Opt | Nil},
    {"PagamentoMaritimo", "PagamentoMaritimo", Opt | Nil},
    {"ParametroIdentificacaoCliente", "string", Opt | Nil},
    {"PedidoDeDevolucao", "boolean", Opt},
    {"PedidoDeSVMTerceiro", "boolean", Opt},
    {"PedidoPallet", "boolean", Opt},
    {"PedidoTrocaNota", "boolean", Opt},
    {"PercentualADValorem", "decimal", Opt},
    {"PeriodoEntrega", "TipoDetalhe2", Opt | Nil},
    {"PermiteQuebraPedidoMultiplosCarregamentos", "boolean", Opt},
    {"PesoBruto", "decimal", Opt},
    {"PesoLiquido", "decimal", Opt},
    {"PesoTotalPaletes", "decimal", Opt},
    {"PontoPartida", "Pessoa2", Opt | Nil},
    {"PortoChegada", "string", Opt | Nil},
    {"PortoDestino", "Porto2", Opt | Nil},
    {"PortoOrigem", "Porto2", Opt | Nil},
    {"PortoSaida", "string", Opt | Nil},
    {"PortoViagemDestino", "PortoViagem2", Opt | Nil},
    {"PortoViagemOrigem", "PortoViagem2", Opt | Nil},
    {"PossuiGenset", "boolean", Opt},
    {"PossuiPendenciaRoteirizacao", "boolean", Opt},
    {"PrevisaoEntregaTransportador", "string", Opt | Nil},
    {"ProcessamentoEspecial", "TipoDetalhe2", Opt | Nil},
    {"ProdutoPredominante", "Produto3", Opt | Nil},
    {"ProdutoVolumoso", "boolean", Opt},
    {"Produtos", "ArrayOfProduto", Opt | Nil, "Produto"},
    {"PropostaComercial", "PropostaComercial2", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
    {"ProtocoloCotacao", "long", Opt},
    {"ProtocoloPedido", "int", Opt},
    {"ProvedorOS", "Pessoa2", Opt | Nil},
    {"QuantidadeConhecimentosTaxaDocumentacao", "int", Opt},
    {"QuantidadeContainerBooking", "int", Opt},
    {"QuantidadeTipoContainerReserva", "int", Opt},
    {"QuantidadeVolumes", "int", Opt},
    {"RealizarCobrancaTaxaDocumentacao", "boolean", Opt},
    {"Recebedor", "Pessoa2", Opt | Nil},
    {"RefEXPTransferencia", "string", Opt | Nil},
    {"RegiaoDestino", "Regiao2", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"Reserva", "string", Opt | Nil},
    {"RestricaoEntrega", "string", Opt | Nil},
    {"Resumo", "string", Opt | Nil},
    {"RotaEmbarcador", "string", Opt | Nil},
    {"SenhaAgendamentoEntrega", "string", Opt | Nil},
    {"SituacaoCarga", "SituacaoCarga", Opt},
    {"StatusEXP", "StatusEXP", Opt | Nil},
    {"StatusPedidoEmbarcador", "StatusPedidoEmbarcador", Opt | Nil},
    {"TaraContainer", "int", Opt},
    {"Temperatura", "string", Opt | Nil},
    {"TemperaturaObservacao", "string", Opt | Nil},
    {"TerminalPortoDestino", "TerminalPorto2", Opt | Nil},
    {"TerminalPortoOrigem", "TerminalPorto2", Opt | Nil},
    {"TipoCalculoCargaFracionada", "TipoCalculoCargaFracionada", Opt | Nil},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", Opt | Nil},
    {"TipoContainerReserva", "TipoContainer2", Opt | Nil},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", Opt | Nil},
    {"TipoEmbarque", "string", Opt | Nil},
    {"TipoOperacao", "TipoOperacao2", Opt | Nil},
    {"TipoPagamento", "TipoPagamento", Opt},
    {"TipoPedido", "TipoPedido", Opt | Nil},
    {"TipoProbe", "TipoProbe", Opt | Nil},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", Opt | Nil},
    {"TipoRateioProdutos", "TipoRateioProdutos", Opt},
    {"TipoSeguro", "string", Opt | Nil},
    {"TipoServico", "string", Opt | Nil},
    {"TipoServicoCarga", "TipoServicoCarga", Opt | Nil},
    {"TipoTomador", "TipoTomador", Opt},
    {"Tomador", "Pessoa2", Opt | Nil},
    {"Transbordo", "ArrayOfTransbordo", Opt | Nil, "Transbordo"},
    {"TransportadoraEmitente", "Empresa3", Opt | Nil},
    {"UsarOutroEnderecoDestino", "boolean", Opt},
    {"UsarOutroEnderecoOrigem", "boolean", Opt},
    {"UsuarioCriacaoRemessa", "string", Opt | Nil},
    {"UtilizarTipoTomadorInformado", "boolean", Opt},
    {"ValidarNumeroContainer", "boolean", Opt},
    {"ValorCusteioSVM", "decimal", Opt},
    {"ValorCustoFrete", "decimal", Opt},
    {"ValorDescarga", "decimal", Opt},
    {"ValorFrete", "FreteValor2", Opt | Nil},
    {"ValorFreteCalculado", "boolean", Opt},
    {"ValorFreteCobradoCliente", "decimal", Opt},
    {"ValorFreteFilialEmissora", "FreteValor2", Opt | Nil},
    {"ValorFreteInformativo", "decimal", Opt},
    {"ValorPedagio", "decimal", Opt},
    {"ValorTaxaDocumento", "decimal", Opt},
    {"ValorTaxaFeeder", "decimal", Opt},
    {"ValorTotalPaletes", "decimal", Opt},
    {"ValorTotalPedido", "decimal", Opt},
    {"Veiculo", "Veiculo4", Opt | Nil},
    {"VeiculoDaNota", "Veiculo4", Opt | Nil},
    {"Vendedor", "string", Opt | Nil},
    {"ViaTransporte", "ViaTransporte2", Opt | Nil},
    {"Viagem", "Viagem2", Opt | Nil},
    {"ViagemJaFoiFinalizada", "boolean", Opt},
    {"ViagemLongoCurso", "Viagem2", Opt | Nil},
    {"ZonaTransporte", "TipoDetalhe2", Opt | Nil},
};

// FecharCargaAutomaticamente is a boolean with Opt | Nil here. The order list uses Pedido7 through
// ArrayOfPedido.
constexpr MemberDef mCargaIntegracaoCompleta2[] = {
    {"DataCriacaoCarga", "string", Opt | Nil},
    {"FecharCargaAutomaticamente", "boolean", Opt | Nil},
    {"Filial", "Filial4", Opt | Nil},
    {"NumeroCarga", "string", Opt | Nil},
    {"NumeroPreCarga", "string", Opt | Nil},
    {"Pedidos", "ArrayOfPedido", Opt | Nil, "Pedido"},
};

// ProtocoloTipoOperacao is a string, although the load protocol beside it is an int.
constexpr MemberDef mCargaPreCalculoFrete2[] = {
    {"DadosPedidos", "ArrayOfCargaPreCalculoFreteDadosPedido", Opt | Nil, "CargaPreCalculoFreteDadosPedido"},
    {"ProtocoloCarga", "int", Opt},
    {"ProtocoloTipoOperacao", "string", Opt | Nil},
};

// TipoUltimoPontoRoteirizacao is an enumeration carrying Opt | Nil; the minutes value is an int.
constexpr MemberDef mCargaRotaFrete2[] = {
    {"Polilinha", "string", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
    {"TempoViagemMinutos", "int", Opt},
    {"TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao", Opt | Nil},
};

// The SituacaoCarga enumeration carries Opt only.
constexpr MemberDef mCargaSituacao2[] = {
    {"Mensagem", "string", Opt | Nil},
    {"NumeroCarga", "string", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
    {"SituacaoCarga", "SituacaoCarga", Opt},
};

// Three nillable strings used as lookup keys.
constexpr MemberDef mCodigosIntegracao2[] = {
    {"CodigoIntegracaoFilial", "string", Opt | Nil},
    {"NumeroCarga", "string", Opt | Nil},
    {"NumeroPedidoEmbarcador", "string", Opt | Nil},
};

// Reboque1 and Reboque2 are both Veiculo4, the same type as Veiculo.
constexpr MemberDef mDadosTransporte2[] = {
    {"Motoristas", "ArrayOfMotorista2", Opt | Nil, "Motorista"},
    {"NumeroCarga", "string", Opt | Nil},
    {"ProtocoloCarga", "int", Opt},
    {"Reboque1", "Veiculo4", Opt | Nil},
    {"Reboque2", "Veiculo4", Opt | Nil},
    {"Transportador", "Empresa3", Opt | Nil},
    {"Veiculo", "Veiculo4", Opt | Nil},
};

// Three nillable strings.
constexpr MemberDef mEmbarqueContainer2[] = {
    {"CodigoIntegracaoContainer", "string", Opt | Nil},
    {"DataEmbarque", "string", Opt | Nil},
    {"Descricao", "string", Opt | Nil},
};

// Smaller invoice shape, the element of ArrayOfNotaFiscal used by Pedido7.NotasFiscais.
// DataEmissao is a dateTime with Opt and Volumes is an int, unlike NotaFiscal5's string dates and
// decimal VolumesTotal.
constexpr MemberDef mNotaFiscal4[] = {
    {"Chave", "string", Opt | Nil},
    {"DataEmissao", "dateTime", Opt},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"Emitente", "Pessoa2", Opt | Nil},
    {"Numero", "int", Opt},
    {"Peso", "decimal", Opt},
    {"PossuiCTe", "boolean", Opt},
    {"PossuiNFS", "boolean", Opt},
    {"PossuiNFSManual", "boolean", Opt},
    {"Produtos", "ArrayOfProduto", Opt | Nil, "Produto"},
    {"Serie", "string", Opt | Nil},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", Opt},
    {"Valor", "decimal", Opt},
    {"ValorFrete", "decimal", Opt},
    {"Volumes", "int", Opt},
};

// Two product lists: Produtos uses ArrayOfCargaPedidoProduto, and ProdutosPedido uses
// ArrayOfProduto (Produto3). EmpresaResponsavel and TransportadoraEmitente are Empresa4, while
// TransportadoraEmitentePedido is Empresa3. FormaAverbacaoCTE carries Opt only here but Opt | Nil
// in CargaIntegracao2.
constexpr MemberDef mPedido7[] = {
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", Opt | Nil, "string"},
    {"CargaRefrigeradaPrecisaEnergia", "boolean", Opt},
    {"CentroCusto", "CentroCusto2", Opt | Nil},
    {"CodigoBooking", "int", Opt},
    {"CodigoOrdemServico", "int", Opt},
    {"Container", "Container2", Opt | Nil},
    {"ContainerADefinir", "boolean", Opt},
    {"ContemCargaPerigosa", "boolean", Opt},
    {"ContemCargaRefrigerada", "boolean", Opt},
    {"CubagemTotal", "decimal", Opt},
    {"DataFinalCarregamento", "string", Opt | Nil},
    {"DataInicioCarregamento", "string", Opt | Nil},
    {"DataPrevisaoEntrega", "string", Opt | Nil},
    {"DescricaoCarrierNavioViagem", "string", Opt | Nil},
    {"DescricaoTipoPropostaFeeder", "string", Opt | Nil},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"Destino", "Endereco2", Opt | Nil},
    {"Embarcador", "Pessoa2", Opt | Nil},
    {"EmpresaResponsavel", "Empresa4", Opt | Nil},
    {"ExecaoCap", "boolean", Opt | Nil},
    {"Expedidor", "Pessoa2", Opt | Nil},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", Opt},
    {"NecessitaAverbacao", "boolean", Opt},
    {"NotasFiscais", "ArrayOfNotaFiscal", Opt | Nil, "NotaFiscal"},
    {"NumeroBL", "string", Opt | Nil},
    {"NumeroBooking", "string", Opt | Nil},
    {"NumeroLacre1", "string", Opt | Nil},
    {"NumeroLacre2", "string", Opt | Nil},
    {"NumeroLacre3", "string", Opt | Nil},
    {"NumeroOrdemServico", "string", Opt | Nil},
    {"NumeroPedido", "string", Opt | Nil},
    {"NumeroPedidoEmbarcador", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"ObservacaoLocalEntrega", "string", Opt | Nil},
    {"ObservacaoProposta", "string", Opt | Nil},
    {"Ordem", "string", Opt | Nil},
    {"Origem", "Endereco2", Opt | Nil},
    {"PalletAgrupamento", "string", Opt | Nil},
    {"PedidoCancelado", "boolean", Opt},
    {"PercentualADValorem", "decimal", Opt},
    {"PesoBruto", "decimal", Opt},
    {"PortoDestino", "Porto2", Opt | Nil},
    {"PortoOrigem", "Porto2", Opt | Nil},
    {"PossuiCTe", "boolean", Opt},
    {"PossuiNFS", "boolean", Opt},
    {"PossuiNFSManual", "boolean", Opt},
    {"Produtos", "ArrayOfCargaPedidoProduto", Opt | Nil, "CargaPedidoProduto"},
    {"ProdutosPedido", "ArrayOfProduto", Opt | Nil, "Produto"},
    {"PropostaComercial", "PropostaComercial2", Opt | Nil},
    {"Protocolo", "int", Opt},
    {"ProvedorOS", "Pessoa2", Opt | Nil},
    {"QuantidadeConhecimentosTaxaDocumentacao", "int", Opt},
    {"QuantidadeContainerBooking", "int", Opt},
    {"QuantidadeTipoContainerReserva", "int", Opt},
    {"QuantidadeVolumes", "int", Opt},
    {"RealizarCobrancaTaxaDocumentacao", "boolean", Opt},
    {"Recebedor", "Pessoa2", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"TaraContainer", "int", Opt},
    {"Temperatura", "string", Opt | Nil},
    {"TemperaturaObservacao", "string", Opt | Nil},
    {"TerminalPortoDestino", "TerminalPorto2", Opt | Nil},
    {"TerminalPortoOrigem", "TerminalPorto2", Opt | Nil},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", Opt | Nil},
    {"TipoContainerReserva", "TipoContainer2", Opt | Nil},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", Opt},
    {"TipoOperacao", "TipoOperacao2", Opt | Nil},
    {"TipoPagamento", "TipoPagamento", Opt},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", Opt},
    {"TipoRateio", "TipoEmissaoCTeDocumentos", Opt},
    {"TipoServicoCarga", "TipoServicoCarga", Opt | Nil},
    {"TipoTomador", "TipoTomador", Opt},
    {"Tomador", "Pessoa2", Opt | Nil},
    {"Transbordo", "ArrayOfTransbordo", Opt | Nil, "Transbordo"},
    {"TransportadoraEmitente", "Empresa4", Opt | Nil},
    {"TransportadoraEmitentePedido", "Empresa3", Opt | Nil},
    {"UsarOutroEnderecoDestino", "boolean", Opt},
    {"UsarOutroEnderecoOrigem", "boolean", Opt},
    {"ValidarNumeroContainer", "boolean", Opt},
    {"ValorDescarga", "decimal", Opt},
    {"ValorFrete", "FreteValor2", Opt | Nil},
    {"ValorFreteCalculado", "boolean", Opt},
    {"ValorPedagio", "decimal", Opt},
    {"ValorTaxaDocumento", "decimal", Opt},
    {"ValorTotalPaletes", "decimal", Opt},
    {"Viagem", "Viagem2", Opt | Nil},
    {"ViagemJaFoiFinalizada", "boolean", Opt},
    {"ViagemLongoCurso", "Viagem2", Opt | Nil},
};

// Three nillable strings.
constexpr MemberDef mPostagemCorreios2[] = {
    {"NumeroEtiqueta", "string", Opt | Nil},
    {"NumeroPedidoEmbarcador", "string", Opt | Nil},
    {"PLP", "string", Opt | Nil},
};

// Ordinal order puts the lowercase protocoloIntegracaoCarga and protocoloIntegracaoPedido after
// every uppercase name, because lowercase letters have higher codes than uppercase ones.
constexpr MemberDef mProtocolos4[] = {
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"ParametroIdentificacaoCliente", "string", Opt | Nil},
    {"RastreamentoPedido", "string", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"protocoloIntegracaoCarga", "int", Opt},
    {"protocoloIntegracaoPedido", "int", Opt},
};

// Shares CodigoMensagem, Mensagem and Status with the wrappers, but has ProtocoloReferencia
// instead of Objeto and no DataRetorno.
constexpr MemberDef mRetornoBooking2[] = {
    {"CodigoMensagem", "int", Opt},
    {"Mensagem", "string", Opt | Nil},
    {"ProtocoloReferencia", "string", Opt | Nil},
    {"Status", "boolean", Opt},
};

// TipoIntegradora holds a TipoIntegracao value; the toll plazas come as ArrayOfPracaValePedagio.
constexpr MemberDef mValePedagio2[] = {
    {"CompraComEixosSuspensos", "boolean", Opt},
    {"NumeroValePedagio", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"PracasValePedagio", "ArrayOfPracaValePedagio", Opt | Nil, "PracaValePedagio"},
    {"ProtocoloCarga", "int", Opt},
    {"QuantidadeEixos", "int", Opt},
    {"TipoIntegradora", "TipoIntegracao", Opt},
    {"ValorTotalValePedagio", "decimal", Opt},
};

// DataHoraEncaixe is a string. Pedidos uses ArrayOfPedido4, whose element Pedido8 is in
// kWebServiceCarregamentoEncaixeRetira.
constexpr MemberDef mCarregamento4[] = {
    {"DataHoraEncaixe", "string", Opt | Nil},
    {"Filial", "Filial4", Opt | Nil},
    {"ModeloVeicular", "ModeloVeicular2", Opt | Nil},
    {"Motorista", "Motorista6", Opt | Nil},
    {"Pedidos", "ArrayOfPedido4", Opt | Nil, "Pedido"},
    {"TipoCarga", "TipoCargaEmbarcador2", Opt | Nil},
    {"TipoOperacao", "TipoOperacao2", Opt | Nil},
    {"Transportador", "Empresa3", Opt | Nil},
    {"Veiculo", "Veiculo4", Opt | Nil},
};

// Three strings, with the date and time kept as separate members.
constexpr MemberDef mAtualizacaoStatusEtapa2[] = {
    {"Data", "string", Opt | Nil},
    {"Hora", "string", Opt | Nil},
    {"Status", "string", Opt | Nil},
};

// Only PesoBrutoTotal and ProtocoloIntegracaoPedido carry Opt alone; the rest are strings or
// Pessoa2 with Opt | Nil.
constexpr MemberDef mAlteracaoPedido2[] = {
    {"Companhia", "string", Opt | Nil},
    {"DataPrevisaoEntrega", "string", Opt | Nil},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"ETA", "string", Opt | Nil},
    {"Navio", "string", Opt | Nil},
    {"Ordem", "string", Opt | Nil},
    {"PesoBrutoTotal", "decimal", Opt},
    {"PortoChegada", "string", Opt | Nil},
    {"PortoSaida", "string", Opt | Nil},
    {"ProtocoloIntegracaoPedido", "int", Opt},
    {"Recebedor", "Pessoa2", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"Reserva", "string", Opt | Nil},
    {"Resumo", "string", Opt | Nil},
    {"Temperatura", "string", Opt | Nil},
    {"TipoEmbarque", "string", Opt | Nil},
    {"Vendedor", "string", Opt | Nil},
};

// The Situacao enumeration carries Opt, alongside the rejection reason and the int order protocol.
constexpr MemberDef mRetornoAlteracaoPedido2[] = {
    {"MotivoRejeicao", "string", Opt | Nil},
    {"ProtocoloIntegracaoPedido", "int", Opt},
    {"Situacao", "SituacaoAlteracaoPedido", Opt},
};

// ExternalID1 and ExternalID2 sort before Filial since 'E' < 'F'. Pedido is typed ArrayOfPedido2,
// whose element is Pedido5.
constexpr MemberDef mDocumentoTransporte2[] = {
    {"DataCriacaoCarga", "string", Opt | Nil},
    {"DataInicioCarregamento", "string", Opt | Nil},
    {"DataTerminoCarregamento", "string", Opt | Nil},
    {"DocumentoGlobalizado", "boolean", Opt},
    {"ExternalID1", "string", Opt | Nil},
    {"ExternalID2", "string", Opt | Nil},
    {"Filial", "Filial3", Opt | Nil},
    {"InformacoesAdicionais", "InformacoesAdicionais2", Opt | Nil},
    {"Lacres", "ArrayOfstring", Opt | Nil, "string"},
    {"Motoristas", "ArrayOfMotorista", Opt | Nil, "Motorista"},
    {"NumeroCarga", "string", Opt | Nil},
    {"Pedido", "ArrayOfPedido2", Opt | Nil, "Pedido"},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", Opt | Nil},
    {"TipoDT", "TipoDT2", Opt | Nil},
    {"TipoOperacao", "TipoOperacao2", Opt | Nil},
    {"TransportadoraEmitente", "Empresa3", Opt | Nil},
    {"UnidadeNegocio", "UnidadeNegocio2", Opt | Nil},
    {"Veiculo", "Veiculo3", Opt | Nil},
};

// Every Paginacao type here has exactly these two members, Itens then NumeroTotalDeRegistro. They
// differ only in Itens' array type and item element name.
constexpr MemberDef mPaginacaoOfCarregamentoYCIsJlsP2[] = {
    {"Itens", "ArrayOfCarregamento", Opt | Nil, "Carregamento"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfint with item element int.
constexpr MemberDef mPaginacaoOfint2[] = {
    {"Itens", "ArrayOfint", Opt | Nil, "int"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfModeloVeicular, so each item is ModeloVeicular2.
constexpr MemberDef mPaginacaoOfModeloVeicularYCIsJlsP2[] = {
    {"Itens", "ArrayOfModeloVeicular", Opt | Nil, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfProtocolos, so the items are Protocolos3, each holding a long.
constexpr MemberDef mPaginacaoOfProtocolosoGuvdyq52[] = {
    {"Itens", "ArrayOfProtocolos", Opt | Nil, "Protocolos"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfProtocolos2 (Protocolos4). The item element name Protocolos is the XML name both
// Protocolos types share.
constexpr MemberDef mPaginacaoOfProtocolosVQbIXuKl2[] = {
    {"Itens", "ArrayOfProtocolos2", Opt | Nil, "Protocolos"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfRetornoAlteracaoPedido of RetornoAlteracaoPedido2.
constexpr MemberDef mPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2[] = {
    {"Itens", "ArrayOfRetornoAlteracaoPedido", Opt | Nil, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfTipoCargaEmbarcador of TipoCargaEmbarcador2.
constexpr MemberDef mPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2[] = {
    {"Itens", "ArrayOfTipoCargaEmbarcador", Opt | Nil, "TipoCargaEmbarcador"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfTipoOperacao of TipoOperacao2.
constexpr MemberDef mPaginacaoOfTipoOperacaoYCIsJlsP2[] = {
    {"Itens", "ArrayOfTipoOperacao", Opt | Nil, "TipoOperacao"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Itens is ArrayOfValePedagio of ValePedagio2.
constexpr MemberDef mPaginacaoOfValePedagioVQbIXuKl2[] = {
    {"Itens", "ArrayOfValePedagio", Opt | Nil, "ValePedagio"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Every Retorno wrapper has the same five members in the same order; only the type and flags of
// Objeto change. Here Objeto is AgrupamentoCarga2 with Opt | Nil.
constexpr MemberDef mRetornoOfAgrupamentoCargaYCIsJlsP2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "AgrupamentoCarga2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the grouped-load array with item element CargaAgrupadaAguardandoIntegracao.
constexpr MemberDef mRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfCargaAgrupadaAguardandoIntegracao", Opt | Nil, "CargaAgrupadaAguardandoIntegracao"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfCargaCancelamento, whose element is CargaCancelamento3.
constexpr MemberDef mRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfCargaCancelamento", Opt | Nil, "CargaCancelamento"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfCargaIntegracao with item element CargaIntegracao.
constexpr MemberDef mRetornoOfArrayOfCargaIntegracaoVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfCargaIntegracao", Opt | Nil, "CargaIntegracao"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfCargaSituacao.
constexpr MemberDef mRetornoOfArrayOfCargaSituacaoVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfCargaSituacao", Opt | Nil, "CargaSituacao"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfCarga of Carga4, the result of three operations in kOperations.
constexpr MemberDef mRetornoOfArrayOfCargaVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfCarga", Opt | Nil, "Carga"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfDocumentacao of Documentacao2.
constexpr MemberDef mRetornoOfArrayOfDocumentacaooGuvdyq52[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfDocumentacao", Opt | Nil, "Documentacao"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfEDINotfis of EDINotfis2.
constexpr MemberDef mRetornoOfArrayOfEDINotfisYCIsJlsP2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfEDINotfis", Opt | Nil, "EDINotfis"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfProtocolos2, so each item is a Protocolos4.
constexpr MemberDef mRetornoOfArrayOfProtocolosVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfProtocolos2", Opt | Nil, "Protocolos"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfRateioFreteProduto.
constexpr MemberDef mRetornoOfArrayOfRateioFreteProdutoknUzgH842[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfRateioFreteProduto", Opt | Nil, "RateioFreteProduto"},
    {"Status", "boolean", Opt},
};

// Objeto is ArrayOfstring with item element string.
constexpr MemberDef mRetornoOfArrayOfstringuHEDJ7Dj2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "ArrayOfstring", Opt | Nil, "string"},
    {"Status", "boolean", Opt},
};

// Objeto is a boolean with Opt and no Nil, the value type most operations return.
constexpr MemberDef mRetornoOfboolean2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "boolean", Opt},
    {"Status", "boolean", Opt},
};

// Objeto is CargaCancelamento4 with Opt | Nil.
constexpr MemberDef mRetornoOfCargaCancelamentoVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "CargaCancelamento4", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the summary Carga3 from kWebServiceCargaResumo.
constexpr MemberDef mRetornoOfCargapqvO6z3K2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "Carga3", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a single Carga4, unlike the array wrapper RetornoOfArrayOfCargaVQbIXuKl2.
constexpr MemberDef mRetornoOfCargaVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "Carga4", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is CarregamentoPreCarga2.
constexpr MemberDef mRetornoOfCarregamentoPreCargaYCIsJlsP2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "CarregamentoPreCarga2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is an int with Opt only.
constexpr MemberDef mRetornoOfint2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "int", Opt},
    {"Status", "boolean", Opt},
};

// Objeto is the Carregamento page, PaginacaoOfCarregamentoYCIsJlsP2.
constexpr MemberDef mRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfCarregamentoYCIsJlsP2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is PaginacaoOfint2.
constexpr MemberDef mRetornoOfPaginacaoOfint51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfint2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the ModeloVeicular page.
constexpr MemberDef mRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfModeloVeicularYCIsJlsP2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the page of Protocolos3 items.
constexpr MemberDef mRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfProtocolosoGuvdyq52", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the page of Protocolos4 items.
constexpr MemberDef mRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the RetornoAlteracaoPedido page.
constexpr MemberDef mRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the TipoCargaEmbarcador page.
constexpr MemberDef mRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the TipoOperacao page.
constexpr MemberDef mRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfTipoOperacaoYCIsJlsP2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the ValePedagio page.
constexpr MemberDef mRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfValePedagioVQbIXuKl2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is a single Protocolos4.
constexpr MemberDef mRetornoOfProtocolosVQbIXuKl2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "Protocolos4", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Objeto is the RetornoSolicitacaoCancelamento enumeration with Opt and without Nil.
constexpr MemberDef mRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "RetornoSolicitacaoCancelamento", Opt},
    {"Status", "boolean", Opt},
};

// Objeto is a string with Opt | Nil.
constexpr MemberDef mRetornoOfstring2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "string", Opt | Nil},
    {"Status", "boolean", Opt},
};

// name, XML name, namespace, base class, members, element class
constexpr ClassDef kClasses[] = {
    {"Observacao4", "Observacao", kCTe, nullptr, {}, "Observacao"},
    {"CTe3", "CTe", kEmbarcadorCTe, nullptr, mCTe3, "CTe2"},
    {"CTeAnulacao2", "CTeAnulacao", kEmbarcadorCTe, nullptr, {}, "CTeAnulacao"},
    {"CTeComplementar2", "CTeComplementar", kEmbarcadorCTe, nullptr, {}, "CTeComplementar"},
    {"CTeSubstituicao2", "CTeSubstituicao", kEmbarcadorCTe, nullptr, {}, "CTeSubstituicao"},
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
    {"NotaFiscal6", "NotaFiscal", kEmbarcadorCTe, nullptr, {}, "NotaFiscal3"},
    {"Observacao3", "Observacao", kEmbarcadorCTe, nullptr, {}, "Observacao2"},
    {"OutroDocumento2", "OutroDocumento", kEmbarcadorCTe, nullptr, {}, "OutroDocumento"},
    {"ProdutoPerigoso2", "ProdutoPerigoso", kEmbarcadorCTe, nullptr, {}, "ProdutoPerigoso"},
    {"QuantidadeCarga2", "QuantidadeCarga", kEmbarcadorCTe, nullptr, {}, "QuantidadeCarga"},
    {"Seguro2", "Seguro", kEmbarcadorCTe, nullptr, {}, "Seguro"},
    {"UnidadeMedida3", "UnidadeMedida", kEmbarcadorCTe, nullptr, {}, "UnidadeMedida"},
    {"BlocoCarregamento3", "BlocoCarregamento", kEmbarcadorCargaMontagemCarga, nullptr, {}, "BlocoCarregamento"},
    {"AgrupamentoCarga2", "AgrupamentoCarga", kEmbarcadorCarga, nullptr, mAgrupamentoCarga2, "AgrupamentoCarga"},
    {"Anexo2", "Anexo", kEmbarcadorCarga, nullptr, {}, "Anexo"},
    {"Averbacao2", "Averbacao", kEmbarcadorCarga, nullptr, mAverbacao2, "Averbacao"},
    {"BlocoCarregamento4", "BlocoCarregamento", kEmbarcadorCarga, nullptr, {}, "BlocoCarregamento2"},
    {"CargaPedidoProduto2", "CargaPedidoProduto", kEmbarcadorCarga, nullptr, {}, "CargaPedidoProduto"},
    {"Carregamento3", "Carregamento", kEmbarcadorCarga, nullptr, mCarregamento3, "Carregamento2"},
    {"CarregamentoPreCarga2", "CarregamentoPreCarga", kEmbarcadorCarga, nullptr, mCarregamentoPreCarga2, "CarregamentoPreCarga"},
    {"CentroCusto2", "CentroCusto", kEmbarcadorCarga, nullptr, {}, "CentroCusto"},
    {"Container2", "Container", kEmbarcadorCarga, nullptr, {}, "Container"},
    {"Distribuicao2", "Distribuicao", kEmbarcadorCarga, nullptr, {}, "Distribuicao"},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, nullptr, {}, "DivisaoCapacidadeModeloVeicular"},
    {"Doca2", "Doca", kEmbarcadorCarga, nullptr, {}, "Doca"},
    {"EDINotfis2", "EDINotfis", kEmbarcadorCarga, nullptr, mEDINotfis2, "EDINotfis"},
    {"EmpresaResponsavel2", "EmpresaResponsavel", kEmbarcadorCarga, nullptr, {}, "EmpresaResponsavel"},
    {"FaixaTemperatura2", "FaixaTemperatura", kEmbarcadorCarga, nullptr, {}, "FaixaTemperatura"},
    {"FreteNegociado2", "FreteNegociado", kEmbarcadorCarga, nullptr, {}, "FreteNegociado"},
    {"FreteNegociadoAprovador2", "FreteNegociadoAprovador", kEmbarcadorCarga, nullptr, {}, "FreteNegociadoAprovador"},
    {"Funcionario2", "Funcionario", kEmbarcadorCarga, nullptr, {}, "Funcionario"},
    {"ModeloVeicular2", "ModeloVeicular", kEmbarcadorCarga, nullptr, mModeloVeicular2, "ModeloVeicular"},
    {"Motorista6", "Motorista", kEmbarcadorCarga, nullptr, {}, "Motorista3"},
    {"MotoristaContato2", "MotoristaContato", kEmbarcadorCarga, nullptr, {}, "MotoristaContato"},
    {"Navio2", "Navio", kEmbarcadorCarga, nullptr, {}, "Navio"},
    {"Porto2", "Porto", kEmbarcadorCarga, nullptr, {}, "Porto"},
    {"PropostaComercial2", "PropostaComercial", kEmbarcadorCarga, nullptr, {}, "PropostaComercial"},
    {"Schedule2", "Schedule", kEmbarcadorCarga, nullptr, {}, "Schedule"},
    {"TerminalPorto2", "TerminalPorto", kEmbarcadorCarga, nullptr, {}, "TerminalPorto"},
    {"TipoCargaEmbarcador2", "TipoCargaEmbarcador", kEmbarcadorCarga, nullptr, mTipoCargaEmbarcador2, "TipoCargaEmbarcador"},
    {"TipoContainer2", "TipoContainer", kEmbarcadorCarga, nullptr, {}, "TipoContainer"},
    {"TipoDetalhe2", "TipoDetalhe", kEmbarcadorCarga, nullptr, {}, "TipoDetalhe"},
    {"TipoOperacao2", "TipoOperacao", kEmbarcadorCarga, nullptr, mTipoOperacao2, "TipoOperacao"},
    {"Transbordo2", "Transbordo", kEmbarcadorCarga, nullptr, {}, "Transbordo"},
    {"UnidadeDeMedida2", "UnidadeDeMedida", kEmbarcadorCarga, nullptr, {}, "UnidadeDeMedida"},
    {"Viagem2", "Viagem", kEmbarcadorCarga, nullptr, mViagem2, "Viagem"},
    {"CentroResultado4", "CentroResultado", kEmbarcadorConfiguracaoContabil, nullptr, {}, "CentroResultado2"},
    {"ContaContabil2", "ContaContabil", kEmbarcadorConfiguracaoContabil, nullptr, {}, "ContaContabil"},
    {"Documentacao2", "Documentacao", kEmbarcadorDocumentos, nullptr, mDocumentacao2, "Documentacao"},
    {"Protocolos3", "Protocolos", kEmbarcadorDocumentos, nullptr, mProtocolos3, "Protocolos"},
    {"Filial4", "Filial", kEmbarcadorFilial, nullptr, {}, "Filial2"},
    {"CentroResultado3", "CentroResultado", kEmbarcadorFinanceiro, nullptr, {}, "CentroResultado"},
    {"Justificativa2", "Justificativa", kEmbarcadorFinanceiro, nullptr, {}, "Justificativa"},
    {"PlanoDeConta2", "PlanoDeConta", kEmbarcadorFinanceiro, nullptr, {}, "PlanoDeConta"},
    {"Componente2", "Componente", kEmbarcadorFrete, nullptr, {}, "Componente"},
    {"ComponenteAdicional2", "ComponenteAdicional", kEmbarcadorFrete, nullptr, {}, "ComponenteAdicional"},
    {"FreteRota2", "FreteRota", kEmbarcadorFrete, nullptr, {}, "FreteRota"},
    {"FreteValor2", "FreteValor", kEmbarcadorFrete, nullptr, mFreteValor2, "FreteValor"},
    {"Equipamento2", "Equipamento", kEmbarcadorFrota, nullptr, {}, "Equipamento"},
    {"Marca2", "Marca", kEmbarcadorFrota, nullptr, {}, "Marca"},
    {"Modelo2", "Modelo", kEmbarcadorFrota, nullptr, {}, "Modelo"},
    {"Proprietario2", "Proprietario", kEmbarcadorFrota, nullptr, {}, "Proprietario"},
    {"SegmentoVeiculo2", "SegmentoVeiculo", kEmbarcadorFrota, nullptr, {}, "SegmentoVeiculo"},
    {"TecnologiaRastreador2", "TecnologiaRastreador", kEmbarcadorFrota, nullptr, {}, "TecnologiaRastreador"},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", kEmbarcadorFrota, nullptr, {}, "TipoComunicacaoRastreador"},
    {"Veiculo4", "Veiculo", kEmbarcadorFrota, nullptr, {}, "Veiculo2"},
    {"ICMS2", "ICMS", kEmbarcadorICMS, nullptr, {}, "ICMS"},
    {"ISS2", "ISS", kEmbarcadorISS, nullptr, {}, "ISS"},
    {"Endereco2", "Endereco", kEmbarcadorLocalidade, nullptr, {}, "Endereco"},
    {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", kEmbarcadorLocalidade, nullptr, {}, "EnderecoDadosComplementares"},
    {"Pais2", "Pais", kEmbarcadorLocalidade, nullptr, {}, "Pais"},
    {"Regiao2", "Regiao", kEmbarcadorLocalidade, nullptr, {}, "Regiao"},
    {"Fronteira2", "Fronteira", kEmbarcadorLogistica, nullptr, {}, "Fronteira"},
    {"SubareaCliente2", "SubareaCliente", kEmbarcadorLogistica, nullptr, {}, "SubareaCliente"},
    {"Canhoto2", "Canhoto", kEmbarcadorNFe, nullptr, mCanhoto2, "Canhoto"},
    {"Lote2", "Lote", kEmbarcadorNFe, nullptr, {}, "Lote"},
    {"NotaFiscal5", "NotaFiscal", kEmbarcadorNFe, nullptr, mNotaFiscal5, "NotaFiscal2"},
    {"NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", kEmbarcadorNFe, nullptr, {}, "NotaFiscalContabilizacao"},
    {"Volume2", "Volume", kEmbarcadorNFe, nullptr, {}, "Volume"},
    {"BlocosPedidosCarregamento2", "BlocosPedidosCarregamento", kEmbarcadorPedido, nullptr, {}, "BlocosPedidosCarregamento"},
    {"CanalEntrega2", "CanalEntrega", kEmbarcadorPedido, nullptr, {}, "CanalEntrega"},
    {"CanalVenda2", "CanalVenda", kEmbarcadorPedido, nullptr, {}, "CanalVenda"},
    {"Deposito2", "Deposito", kEmbarcadorPedido, nullptr, {}, "Deposito"},
    {"FinalidadeProduto2", "FinalidadeProduto", kEmbarcadorPedido, nullptr, {}, "FinalidadeProduto"},
    {"LinhaSeparacao2", "LinhaSeparacao", kEmbarcadorPedido, nullptr, {}, "LinhaSeparacao"},
    {"MarcaProduto2", "MarcaProduto", kEmbarcadorPedido, nullptr, {}, "MarcaProduto"},
    {"Produto3", "Produto", kEmbarcadorPedido, nullptr, mProduto3, "Produto"},
    {"ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", kEmbarcadorPedido, nullptr, {}, "ProdutoDivisaoCapacidade"},
    {"RateioFreteProduto2", "RateioFreteProduto", kEmbarcadorPedido, nullptr, mRateioFreteProduto2, "RateioFreteProduto"},
    {"RateioFreteProdutoComponentes2", "RateioFreteProdutoComponentes", kEmbarcadorPedido, nullptr, {}, "RateioFreteProdutoComponentes"},
    {"TipoEmbalagem2", "TipoEmbalagem", kEmbarcadorPedido, nullptr, {}, "TipoEmbalagem"},
    {"Banco2", "Banco", kEmbarcadorPessoas, nullptr, {}, "Banco"},
    {"Certificado2", "Certificado", kEmbarcadorPessoas, nullptr, {}, "Certificado"},
    {"DadosBancarios2", "DadosBancarios", kEmbarcadorPessoas, nullptr, {}, "DadosBancarios"},
    {"Empresa3", "Empresa", kEmbarcadorPessoas, nullptr, {}, "Empresa"},
    {"GrupoPessoa2", "GrupoPessoa", kEmbarcadorPessoas, nullptr, {}, "GrupoPessoa"},
    {"Pessoa2", "Pessoa", kEmbarcadorPessoas, nullptr, {}, "Pessoa"},
    {"EnderecoProduto2", "EnderecoProduto", kEmbarcadorProdutos, nullptr, {}, "EnderecoProduto"},
    {"PerfilAcesso2", "PerfilAcesso", kEmbarcadorUsuarios, nullptr, {}, "PerfilAcesso"},
    {"CTe4", "CTe", kWebServiceCTe, nullptr, mCTe4, "CTe"},
    {"CTeAnterior2", "CTeAnterior", kWebServiceCTe, nullptr, {}, "CTeAnterior"},
    {"CTeAnteriorNota2", "CTeAnteriorNota", kWebServiceCTe, nullptr, {}, "CTeAnteriorNota"},
    {"DocumentosCTe2", "DocumentosCTe", kWebServiceCTe, nullptr, mDocumentosCTe2, "DocumentosCTe"},
    {"Agrupador2", "Agrupador", kWebServiceCargaAgrupamento, nullptr, mAgrupador2, "Agrupador"},
    {"PedidoAgrupamento2", "PedidoAgrupamento", kWebServiceCargaAgrupamento, nullptr, {}, "PedidoAgrupamento"},
    {"Roteirizacao2", "Roteirizacao", kWebServiceCargaAgrupamento, nullptr, {}, "Roteirizacao"},
    {"Carga3", "Carga", kWebServiceCargaResumo, nullptr, mCarga3, "Carga"},
    {"Documento2", "Documento", kWebServiceCargaResumo, nullptr, {}, "Documento"},
    {"Pedido6", "Pedido", kWebServiceCargaResumo, nullptr, {}, "Pedido2"},
    {"CargaCancelamento3", "CargaCancelamento", kWebServiceCargaCancelamento, nullptr, mCargaCancelamento3, "CargaCancelamento"},
    {"EnvioCancelamentoAverbacaoCTe2", "EnvioCancelamentoAverbacaoCTe", kWebServiceCargaCancelamento, nullptr, {}, "EnvioCancelamentoAverbacaoCTe"},
    {"EnvioCancelamentoCarga2", "EnvioCancelamentoCarga", kWebServiceCargaCancelamento, nullptr, mEnvioCancelamentoCarga2, "EnvioCancelamentoCarga"},
    {"EnvioCancelamentoCTe2", "EnvioCancelamentoCTe", kWebServiceCargaCancelamento, nullptr, {}, "EnvioCancelamentoCTe"},
    {"JustificativaCancelamento2", "JustificativaCancelamento", kWebServiceCargaCancelamento, nullptr, {}, "JustificativaCancelamento"},
    {"AjusteDatasPedido2", "AjusteDatasPedido", kWebServiceCarga, nullptr, mAjusteDatasPedido2, "AjusteDatasPedido"},
    {"Booking2", "Booking", kWebServiceCarga, nullptr, mBooking2, "Booking"},
    {"BookingContainer2", "BookingContainer", kWebServiceCarga, nullptr, mBookingContainer2, "BookingContainer"},
    {"BookingContainerDetails2", "BookingContainerDetails", kWebServiceCarga, nullptr, mBookingContainerDetails2, "BookingContainerDetails"},
    {"BookingPortage2", "BookingPortage", kWebServiceCarga, nullptr, mBookingPortage2, "BookingPortage"},
    {"BookingPortageCargoDetails2", "BookingPortageCargoDetails", kWebServiceCarga, nullptr, mBookingPortageCargoDetails2, "BookingPortageCargoDetails"},
    {"BookingPortageFreight2", "BookingPortageFreight", kWebServiceCarga, nullptr, mBookingPortageFreight2, "BookingPortageFreight"},
    {"BookingPortageRoutingInformation2", "BookingPortageRoutingInformation", kWebServiceCarga, nullptr, mBookingPortageRoutingInformation2, "BookingPortageRoutingInformation"},
    {"BookingStatus2", "BookingStatus", kWebServiceCarga, nullptr, mBookingStatus2, "BookingStatus"},
    {"BookingStatusAir2", "BookingStatusAir", kWebServiceCarga, nullptr, mBookingStatusAir2, "BookingStatusAir"},
    {"BookingStatusMaritme2", "BookingStatusMaritme", kWebServiceCarga, nullptr, mBookingStatusMaritme2, "BookingStatusMaritme"},
    {"Carga4", "Carga", kWebServiceCarga, nullptr, mCarga4, "Carga2"},
    {"CargaAgrupadaAguardandoIntegracao2", "CargaAgrupadaAguardandoIntegracao", kWebServiceCarga, nullptr, mCargaAgrupadaAguardandoIntegracao2, "CargaAgrupadaAguardandoIntegracao"},
    {"CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem", kWebServiceCarga, nullptr, mCargaAtualizacaoRolagem2, "CargaAtualizacaoRolagem"},
    {"CargaCancelamento4", "CargaCancelamento", kWebServiceCarga, nullptr, mCargaCancelamento4, "CargaCancelamento2"},
    {"CargaDocumentos2", "CargaDocumentos", kWebServiceCarga, nullptr, mCargaDocumentos2, "CargaDocumentos"},
    {"CargaFilhaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao", kWebServiceCarga, nullptr, {}, "CargaFilhaAguardandoIntegracao"},
    {"CargaIntegracao2", "CargaIntegracao", kWebServiceCarga, nullptr, mCargaIntegracao2, "CargaIntegracao"},
    {"CargaIntegracaoCompleta2", "CargaIntegracaoCompleta", kWebServiceCarga, nullptr, mCargaIntegracaoCompleta2, "CargaIntegracaoCompleta"},
    {"CargaPreCalculoFrete2", "CargaPreCalculoFrete", kWebServiceCarga, nullptr, mCargaPreCalculoFrete2, "CargaPreCalculoFrete"},
    {"CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFreteDadosPedido", kWebServiceCarga, nullptr, {}, "CargaPreCalculoFreteDadosPedido"},
    {"CargaRotaFrete2", "CargaRotaFrete", kWebServiceCarga, nullptr, mCargaRotaFrete2, "CargaRotaFrete"},
    {"CargaSituacao2", "CargaSituacao", kWebServiceCarga, nullptr, mCargaSituacao2, "CargaSituacao"},
    {"CodigosIntegracao2", "CodigosIntegracao", kWebServiceCarga, nullptr, mCodigosIntegracao2, "CodigosIntegracao"},
    {"DadosTransporte2", "DadosTransporte", kWebServiceCarga, nullptr, mDadosTransporte2, "DadosTransporte"},
    {"DadosTransporteMaritimo2", "DadosTransporteMaritimo", kWebServiceCarga, nullptr, {}, "DadosTransporteMaritimo"},
    {"Despachante2", "Despachante", kWebServiceCarga, nullptr, {}, "Despachante"},
    {"EmbarqueContainer2", "EmbarqueContainer", kWebServiceCarga, nullptr, mEmbarqueContainer2, "EmbarqueContainer"},
    {"Especie2", "Especie", kWebServiceCarga, nullptr, {}, "Especie"},
    {"InLand2", "InLand", kWebServiceCarga, nullptr, {}, "InLand"},
    {"NavioViagem2", "NavioViagem", kWebServiceCarga, nullptr, {}, "NavioViagem"},
    {"NotaFiscal4", "NotaFiscal", kWebServiceCarga, nullptr, mNotaFiscal4, "NotaFiscal"},
    {"Pedido7", "Pedido", kWebServiceCarga, nullptr, mPedido7, "Pedido3"},
    {"PortoViagem2", "PortoViagem", kWebServiceCarga, nullptr, {}, "PortoViagem"},
    {"PostagemCorreios2", "PostagemCorreios", kWebServiceCarga, nullptr, mPostagemCorreios2, "PostagemCorreios"},
    {"PracaValePedagio2", "PracaValePedagio", kWebServiceCarga, nullptr, {}, "PracaValePedagio"},
    {"Protocolos4", "Protocolos", kWebServiceCarga, nullptr, mProtocolos4, "Protocolos2"},
    {"RetornoBooking2", "RetornoBooking", kWebServiceCarga, nullptr, mRetornoBooking2, "RetornoBooking"},
    {"ValePedagio2", "ValePedagio", kWebServiceCarga, nullptr, mValePedagio2, "ValePedagio"},
    {"ViaTransporte2", "ViaTransporte", kWebServiceCarga, nullptr, {}, "ViaTransporte"},
    {"Carregamento4", "Carregamento", kWebServiceCarregamentoEncaixeRetira, nullptr, mCarregamento4, "Carregamento"},
    {"Pedido8", "Pedido", kWebServiceCarregamentoEncaixeRetira, nullptr, {}, "Pedido4"},
    {"Produto4", "Produto", kWebServiceCarregamentoEncaixeRetira, nullptr, {}, "Produto2"},
    {"AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa", kWebServiceGestaoPatio, nullptr, mAtualizacaoStatusEtapa2, "AtualizacaoStatusEtapa"},
    {"AlteracaoPedido2", "AlteracaoPedido", kWebServicePedido, nullptr, mAlteracaoPedido2, "AlteracaoPedido"},
    {"Filiais2", "Filiais", kWebServicePedido, nullptr, {}, "Filiais"},
    {"Organizacao2", "Organizacao", kWebServicePedido, nullptr, {}, "Organizacao"},
    {"RetornoAlteracaoPedido2", "RetornoAlteracaoPedido", kWebServicePedido, nullptr, mRetornoAlteracaoPedido2, "RetornoAlteracaoPedido"},
    {"Pedido5", "Pedido", kWebServiceRestUnilever, nullptr, {}, "Pedido"},
    {"Stage2", "Stage", kWebServiceRestUnilever, nullptr, {}, "Stage"},
    {"DocumentoTransporte2", "DocumentoTransporte", kWebServiceRest, nullptr, mDocumentoTransporte2, "DocumentoTransporte"},
    {"Motorista4", "Motorista", kWebServiceRest, nullptr, {}, "Motorista"},
    {"Veiculo3", "Veiculo", kWebServiceRest, nullptr, {}, "Veiculo"},
    {"InformacoesAdicionais2", "InformacoesAdicionais", kWebService, nullptr, {}, "InformacoesAdicionais"},
    {"MesoRegiao2", "MesoRegiao", kWebService, nullptr, {}, "MesoRegiao"},
    {"TipoDT2", "TipoDT", kWebService, nullptr, {}, "TipoDT"},
    {"TipoPercurso2", "TipoPercurso", kWebService, nullptr, {}, "TipoPercurso"},
    {"UnidadeNegocio2", "UnidadeNegocio", kWebService, nullptr, {}, "UnidadeNegocio"},
    {"Cliente2", "Cliente", kObjetosDeValor, nullptr, {}, "Cliente"},
    {"Empresa4", "Empresa", kObjetosDeValor, nullptr, {}, "Empresa2"},
    {"Filial3", "Filial", kObjetosDeValor, nullptr, {}, "Filial"},
    {"Localidade2", "Localidade", kObjetosDeValor, nullptr, {}, "Localidade"},
    {"Motorista5", "Motorista", kObjetosDeValor, nullptr, {}, "Motorista2"},
    {"PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP", kRUZWebService, nullptr, mPaginacaoOfCarregamentoYCIsJlsP2, "PaginacaoOfCarregamentoYCIsJlsP"},
    {"PaginacaoOfint2", "PaginacaoOfint", kRUZWebService, nullptr, mPaginacaoOfint2, "PaginacaoOfint"},
    {"PaginacaoOfModeloVeicularYCIsJlsP2", "PaginacaoOfModeloVeicularYCIsJlsP", kRUZWebService, nullptr, mPaginacaoOfModeloVeicularYCIsJlsP2, "PaginacaoOfModeloVeicularYCIsJlsP"},
    {"PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5", kRUZWebService, nullptr, mPaginacaoOfProtocolosoGuvdyq52, "PaginacaoOfProtocolosoGuvdyq5"},
    {"PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", kRUZWebService, nullptr, mPaginacaoOfProtocolosVQbIXuKl2, "PaginacaoOfProtocolosVQbIXuKl"},
    {"PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", kRUZWebService, nullptr, mPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H"},
    {"PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", kRUZWebService, nullptr, mPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP"},
    {"PaginacaoOfTipoOperacaoYCIsJlsP2", "PaginacaoOfTipoOperacaoYCIsJlsP", kRUZWebService, nullptr, mPaginacaoOfTipoOperacaoYCIsJlsP2, "PaginacaoOfTipoOperacaoYCIsJlsP"},
    {"PaginacaoOfValePedagioVQbIXuKl2", "PaginacaoOfValePedagioVQbIXuKl", kRUZWebService, nullptr, mPaginacaoOfValePedagioVQbIXuKl2, "PaginacaoOfValePedagioVQbIXuKl"},
    {"RetornoOfAgrupamentoCargaYCIsJlsP2", "RetornoOfAgrupamentoCargaYCIsJlsP", kRUZWebService, nullptr, mRetornoOfAgrupamentoCargaYCIsJlsP2, "RetornoOfAgrupamentoCargaYCIsJlsP"},
    {"RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", kRUZWebService, nullptr, mRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl"},
    {"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", kRUZWebService, nullptr, mRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"},
    {"RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", kRUZWebService, nullptr, mRetornoOfArrayOfCargaIntegracaoVQbIXuKl2, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl"},
    {"RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", kRUZWebService, nullptr, mRetornoOfArrayOfCargaSituacaoVQbIXuKl2, "RetornoOfArrayOfCargaSituacaoVQbIXuKl"},
    {"RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfArrayOfCargaVQbIXuKl", kRUZWebService, nullptr, mRetornoOfArrayOfCargaVQbIXuKl2, "RetornoOfArrayOfCargaVQbIXuKl"},
    {"RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfArrayOfDocumentacaooGuvdyq5", kRUZWebService, nullptr, mRetornoOfArrayOfDocumentacaooGuvdyq52, "RetornoOfArrayOfDocumentacaooGuvdyq5"},
    {"RetornoOfArrayOfEDINotfisYCIsJlsP2", "RetornoOfArrayOfEDINotfisYCIsJlsP", kRUZWebService, nullptr, mRetornoOfArrayOfEDINotfisYCIsJlsP2, "RetornoOfArrayOfEDINotfisYCIsJlsP"},
    {"RetornoOfArrayOfProtocolosVQbIXuKl2", "RetornoOfArrayOfProtocolosVQbIXuKl", kRUZWebService, nullptr, mRetornoOfArrayOfProtocolosVQbIXuKl2, "RetornoOfArrayOfProtocolosVQbIXuKl"},
    {"RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84", kRUZWebService, nullptr, mRetornoOfArrayOfRateioFreteProdutoknUzgH842, "RetornoOfArrayOfRateioFreteProdutoknUzgH84"},
    {"RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfstringuHEDJ7Dj", kRUZWebService, nullptr, mRetornoOfArrayOfstringuHEDJ7Dj2, "RetornoOfArrayOfstringuHEDJ7Dj"},
    {"RetornoOfboolean2", "RetornoOfboolean", kRUZWebService, nullptr, mRetornoOfboolean2, "RetornoOfboolean"},
    {"RetornoOfCargaCancelamentoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl", kRUZWebService, nullptr, mRetornoOfCargaCancelamentoVQbIXuKl2, "RetornoOfCargaCancelamentoVQbIXuKl"},
    {"RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K", kRUZWebService, nullptr, mRetornoOfCargapqvO6z3K2, "RetornoOfCargapqvO6z3K"},
    {"RetornoOfCargaVQbIXuKl2", "RetornoOfCargaVQbIXuKl", kRUZWebService, nullptr, mRetornoOfCargaVQbIXuKl2, "RetornoOfCargaVQbIXuKl"},
    {"RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfCarregamentoPreCargaYCIsJlsP", kRUZWebService, nullptr, mRetornoOfCarregamentoPreCargaYCIsJlsP2, "RetornoOfCarregamentoPreCargaYCIsJlsP"},
    {"RetornoOfint2", "RetornoOfint", kRUZWebService, nullptr, mRetornoOfint2, "RetornoOfint"},
    {"RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU"},
    {"RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfint51p1vPsU2, "RetornoOfPaginacaoOfint51p1vPsU"},
    {"RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU"},
    {"RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU"},
    {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {"RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU"},
    {"RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU"},
    {"RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU"},
    {"RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU"},
    {"RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl", kRUZWebService, nullptr, mRetornoOfProtocolosVQbIXuKl2, "RetornoOfProtocolosVQbIXuKl"},
    {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kRUZWebService, nullptr, mRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {"RetornoOfstring2", "RetornoOfstring", kRUZWebService, nullptr, mRetornoOfstring2, "RetornoOfstring"},
};

// Ties the tables together under the name WSCargas. Enumeration types named by members, such as
// SituacaoCarga or TipoTomador, have no entry in kClasses or kArrays; freightEnumerations is the
// field that points beyond these tables. No entry in kClasses names a base class.
constexpr ModuleDef kModule{
    .name = "WSCargas",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
    .freightEnumerations = FreightCargas,
};

} // namespace

// Returns a reference to kModule, which has static storage duration, so the reference stays valid
// for the whole program and every call yields the same object.
const ModuleDef &contract()
{
    // No work happens at call time; every table behind kModule is constexpr and fixed when the
    // program is built.
    return kModule;
}

} // namespace services::WSCargas
