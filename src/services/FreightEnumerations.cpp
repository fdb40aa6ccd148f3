// Enumerations of the freight platform. An enumeration of one XML name and namespace
// has the same values, in the same order, in every module that registers it; each
// module registers its own copy, selected here by its bit.
#include "services/FreightEnumerations.h"

namespace services {

namespace {

// Namespace of the data-contract base URI followed by "Dominio.Enumeradores". An enumeration is
// identified by its XML name and namespace, so moving a row between these three namespaces makes
// it a different enumeration on the wire, even with the same values.
constexpr NamespaceRef kDominioEnumeradores = dataContract("Dominio.Enumeradores");
// Namespace of most rows in the table. A row here and a row under kDominioEnumeradores may share
// an XML name and still be two separate enumerations.
constexpr NamespaceRef kEmbarcadorEnumeradores = dataContract("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
// Used by one row only, OrgaoEmissorRG.
constexpr NamespaceRef kEnumerador = dataContract("Dominio.ObjetosDeValor.Enumerador");

// Each array holds wire names in declaration order. A row points at its array, and every module
// selected by the row's mask registers that same array, so the modules cannot drift apart in
// values or order. This one is selected for Cargas only.
constexpr const char *vAcondicionamentoCarga[] = {
    "NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros",
};
// Nine values. The row's mask is Cargas | NFe (0x1 | 0x2 = 0x3), so both of those modules register
// their own copy from this one array.
constexpr const char *vClassificacaoNFe[] = {
    "Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos", "GrandesVolumes",
    "MateriaPrima", "Retira", "VM",
};
// Seven values starting at Domingo. The row selects only the Cargas module.
constexpr const char *vDiaSemana[] = {
    "Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado",
};
// The row's mask is Cargas | NFe | CTe | MDFe, which is 0xF, so each of the four modules registers
// this enumeration.
constexpr const char *vDirecaoViagemMultimodal[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste",
};
// Also selected by mask 0xF, so it is registered in all four modules. Inserting a value in the
// middle would shift the position of every later name in each of them.
constexpr const char *vEscolaridade[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao",
    "Mestrado", "Doutorado",
};
// Registered by all four modules. "Outros" comes first here, unlike several arrays below where it
// comes last.
constexpr const char *vEstadoCivil[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo",
};
// Two values. The mask Cargas | CTe is 0x5, so NFe (0x2) and MDFe (0x8) do not register it.
constexpr const char *vFerroviaResponsavel[] = {
    "FerroviaOrigem", "FerroviaDestino",
};
// The only row in this stretch under kDominioEnumeradores; its mask Cargas | NFe | CTe (0x7)
// leaves out MDFe.
constexpr const char *vFormaAverbacaoCTE[] = {
    "Definitiva", "Provisoria",
};
// The same three names as the last three of vPagamentoMaritimo. They are kept as separate arrays
// because PagamentoMaritimo puts NaoDefinido first, which shifts every position by one.
constexpr const char *vFretePrepaid[] = {
    "Collect", "Prepaid", "PrepaidAbroad",
};
// Registered by all four modules.
constexpr const char *vIndicadorIE[] = {
    "ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte",
};
// Selected for Cargas only. The first value, NaoInformado, is the "not given" entry.
constexpr const char *vIndicativoColetaEntrega[] = {
    "NaoInformado", "Coleta", "Entrega",
};
// Sixteen codes, Im01 to Im15 and then Im99, in that order. The row selects Cargas and CTe.
constexpr const char *vInformacaoManuseio[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08", "Im09", "Im10", "Im11",
    "Im12", "Im13", "Im14", "Im15", "Im99",
};
// Selected for CTe only, under kDominioEnumeradores. vSeguradoraAverbacao differs from it only in
// its second name and sits in the other namespace, so the two are unrelated enumerations.
constexpr const char *vIntegradoraAverbacao[] = {
    "NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig",
};
// Like vTipoPagamento with NaoDefinido added at the end. The two are separate enumerations because
// they differ in both values and namespace.
constexpr const char *vModalidadePagamentoFrete[] = {
    "Pago", "A_Pagar", "Outros", "NaoDefinido",
};
// Five values, registered by all four modules.
constexpr const char *vModalPropostaMultimodal[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto",
};
// Two values, selected for Cargas and CTe (0x5).
constexpr const char *vModeloNotaFiscal[] = {
    "NFModelo01Avulsa", "Produtor",
};
// Registered by all four modules.
constexpr const char *vModoCompraValePedagioTarget[] = {
    "CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais",
};
// The only value order in this file where Nao precedes Sim. Its row under kDominioEnumeradores
// selects Cargas and CTe.
constexpr const char *vOpcaoSimNao[] = {
    "Nao", "Sim", "Todos",
};
// Seventeen issuer codes, read by the single row that uses kEnumerador. Its mask 0xF makes every
// module register it.
constexpr const char *vOrgaoEmissorRG[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX",
    "SJS", "SJ", "SPTC", "SECC", "SEJUSP",
};
// Selected for Cargas only. It repeats vFretePrepaid's names after a leading NaoDefinido; see that
// array for why the two stay separate.
constexpr const char *vPagamentoMaritimo[] = {
    "NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad",
};
// The wire names mix lower-case and capitalized spellings, and each is sent exactly as written.
// Registered by all four modules.
constexpr const char *vParametroRateioFormula[] = {
    "todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe",
    "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume",
};
// Registered by all four modules.
constexpr const char *vRegimeTributario[] = {
    "NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido",
};
// Selected for CTe only (0x4).
constexpr const char *vResponsavelSeguro[] = {
    "Transportador", "Embarcador",
};
// Four values, selected for Cargas and NFe.
constexpr const char *vRetornoSolicitacaoCancelamento[] = {
    "Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao",
};
// Selected for CTe only, under kEmbarcadorEnumeradores. Compare vIntegradoraAverbacao.
constexpr const char *vSeguradoraAverbacao[] = {
    "NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig",
};
// Selected for Cargas only.
constexpr const char *vSituacaoAlteracaoPedido[] = {
    "AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada",
};
// Selected for CTe only.
constexpr const char *vSituacaoAverbacaoFechamento[] = {
    "Todas", "EmAberto", "EmFechamento", "Finalizada",
};
// Fourteen values. The row selects Cargas only, so the other modules never see this enumeration.
constexpr const char *vSituacaoCancelamentoCarga[] = {
    "AgConfirmacao", "EmCancelamento", "Cancelada", "RejeicaoCancelamento", "Anulada",
    "Reprovada", "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe", "AgCancelamentoCTe",
    "AgCancelamentoAverbacaoCTe", "AgIntegracao", "FinalizandoCancelamento",
    "AgAprovacaoSolicitacao", "SolicitacaoReprovada",
};
// Nine values, registered by Cargas and NFe.
constexpr const char *vSituacaoCanhoto[] = {
    "Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado",
    "EntregueMotorista", "EnviadoCliente", "RecebidoCliente", "Cancelado",
};
// Seventeen values, selected for Cargas only. Todas and PermiteCTeManual sit after the status
// names, so adding a status before them shifts their positions.
constexpr const char *vSituacaoCarga[] = {
    "NaLogistica", "Nova", "CalculoFrete", "AgTransportador", "AgNFe", "PendeciaDocumentos",
    "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte", "LiberadoPagamento",
    "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo", "Anulada", "Todas",
    "PermiteCTeManual",
};
// Eighteen values, selected for Cargas and CTe. vSituacaoNFeSefaz begins with the same three names
// but is its own enumeration with its own length.
constexpr const char *vSituacaoCTeSefaz[] = {
    "Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada",
    "EmDigitacao", "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura",
    "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao",
    "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente",
};
// Selected for Cargas and NFe. Each name is matched exactly as spelled here.
constexpr const char *vSituacaoDigitalizacaoCanhoto[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada",
    "Cancelada",
};
// Selected for CTe only.
constexpr const char *vSituacaoDocumento[] = {
    "NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente",
};
// Nine values, selected for CTe only.
constexpr const char *vSituacaoFatura[] = {
    "EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento",
    "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada",
};
// Nine values, selected for Cargas and NFe. Each name is matched exactly as spelled here.
constexpr const char *vSituacaoFilial[] = {
    "SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra", "PrecoPadraoEstimado",
    "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado",
    "DesativadoCriadoComErro",
};
// Three values, registered by Cargas and NFe (0x3).
constexpr const char *vSituacaoNFeSefaz[] = {
    "Autorizada", "Cancelada", "Denegada",
};
// Selected for Cargas only.
constexpr const char *vSituacaoRetornoFreteRota[] = {
    "Todos", "FreteValido", "TabelaNaoEncontrada", "NaoEncontrouTipoCarga",
    "NaoEncontrouModeloVeicularCarga", "MaisQueUmaTabelaParaRota",
};
// Selected for Cargas only.
constexpr const char *vSituacaoTrackingDocumentacao[] = {
    "Todos", "SemRegistros", "TodosRegistros",
};
constexpr const char *vStatusAverbacaoCTe[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao",
    "Todos",
};
// Selected for CTe only, under kDominioEnumeradores.
constexpr const char *vStatusCCe[] = {
    "EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao",
};
// Selected for Cargas only.
constexpr const char *vStatusEXP[] = {
    "NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada", "PEParcialGerado",
    "EXPEXPParcialDistrib", "Distrib", "PVGerado",
};
// Thirteen values, registered by Cargas, CTe and MDFe. The mask 0xD leaves out NFe.
constexpr const char *vStatusMDFe[] = {
    "Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado",
    "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia",
    "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado",
};
// Two values, selected for NFe only (0x2).
constexpr const char *vStatusNfe[] = {
    "Autorizado", "Cancelado",
};
// Selected for Cargas only.
constexpr const char *vStatusPedidoEmbarcador[] = {
    "Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba",
    "AguardandoSalesForce", "Liberado", "Encerrado",
};
// Selected for CTe only.
constexpr const char *vStatusTitulo[] = {
    "Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado",
};
// Selected for Cargas and CTe, under kDominioEnumeradores.
constexpr const char *vTipoAmbiente[] = {
    "Nenhum", "Producao", "Homologacao",
};
// Three values, selected for Cargas only.
constexpr const char *vTipoArea[] = {
    "Raio", "Poligono", "Ponto",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoAverbacaoCTe[] = {
    "Autorizacao", "Cancelamento",
};
// Selected for Cargas only.
constexpr const char *vTipoCalculoCargaFracionada[] = {
    "Nenhum", "Tonelada", "MetroCubito",
};
// Selected for CTe only, under kDominioEnumeradores.
constexpr const char *vTipoCampoCCe[] = {
    "Texto", "Inteiro", "Decimal", "Selecao", "Data",
};
// Selected for Cargas only.
constexpr const char *vTipoCancelamentoCarga[] = {
    "Cancelamento", "Anulacao",
};
// Selected for Cargas and NFe.
constexpr const char *vTipoCanhoto[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe",
};
constexpr const char *vTipoCarroceria[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario",
    "Sider", "Todos",
};
// Registered by all four modules.
constexpr const char *vTipoCobrancaMultimodal[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal",
    "CTEAquaviario",
};
// Nine values, selected for Cargas only.
constexpr const char *vTipoComercial[] = {
    "NaoComercial", "Vendedor", "Gerente", "Supervisor", "GerenteNacional", "GerenteRede",
    "GerenteArea", "Promotor", "SupervisorDanone",
};
// Thirteen values, most of them upper case; each is sent exactly as written. The mask Cargas | NFe
// | CTe (0x7) leaves out MDFe.
constexpr const char *vTipoComponenteFrete[] = {
    "TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM",
    "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE",
};
// Its row under kDominioEnumeradores selects NFe and MDFe (0xA). This mask does not include
// Cargas.
constexpr const char *vTipoCompraValePedagio[] = {
    "Nenhum", "Cartao", "Tag", "Cupom",
};
// The third name contains a non-ASCII letter, so the bytes sent come from the compiler's execution
// character set. Registered by all four modules.
constexpr const char *vTipoContaBanco[] = {
    "Nenhum", "Corrente", "Poupança", "Salario",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoCTE[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoDocumentoAnulacao[] = {
    "NFe", "CTe", "CTouNF",
};
// Selected for Cargas and NFe.
constexpr const char *vTipoDocumentoAverbacao[] = {
    "Conhecimento", "OrdemServico",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoDocumentoCTe[] = {
    "NFe", "NF", "Outros",
};
// Its mask CTe | MDFe (0xC) is one of the rows that does not include Cargas.
constexpr const char *vTipoDocumentoRetorno[] = {
    "Nenhum", "PDF", "XML", "Todos",
};
// The longest list in this stretch, registered by all four modules. One name contains a non-ASCII
// letter, whose bytes depend on the execution character set.
constexpr const char *vTipoEmbarcacao[] = {
    "Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto",
    "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque",
    "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste",
    "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa",
    "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp",
    "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros",
    "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv",
    "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl",
    "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv",
};
// Six values, registered by all four modules.
constexpr const char *vTipoEmissaoCTeDocumentos[] = {
    "NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos",
};
// Two values, registered by all four modules.
constexpr const char *vTipoFavorecidoCIOT[] = {
    "Transportador", "Motorista",
};
// Selected for Cargas and NFe.
constexpr const char *vTipoFilial[] = {
    "Filial", "Matriz", "Agencia",
};
// Selected for Cargas only.
constexpr const char *vTipoIMO[] = {
    "Todos", "ApenasIMO", "TodosDocumentos",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoImpressao[] = {
    "Retrato", "Paisagem",
};
// The mask Cargas | NFe | MDFe (0xB) leaves out CTe.
constexpr const char *vTipoInclusaoPedagioBaseCalculoICMS[] = {
    "UsarPadrao", "SempreIncluir", "NuncaIncluir",
};
// Long list selected for Cargas only. Because positions follow this order, a new name appended at
// the end leaves every existing position unchanged, while an insertion shifts all later ones.
constexpr const char *vTipoIntegracao[] = {
    "NaoInformada", "NaoPossuiIntegracao", "Avior", "FTP", "Email", "Avon", "Natura",
    "OpenTech", "AngelLira", "SemParar", "BrasilRisk", "Buonny", "NOX", "Carrefour",
    "GoldenService", "GPA", "CIOT", "BuonnyRNTRC", "Ortec", "APIGoogle", "RarurIvudozovozCIOT",
    "Magalog", "MundialRisk", "DiariaMotoristaProprio", "Piracanjuba", "OnixSat", "Trafegus",
    "Marfrig", "Minerva", "Sascar", "Logiun", "InteliPost", "GPAMDFe", "Target", "Raster",
    "GPAEscrituracaoCTe", "RarurIvudozovoz", "MagalogMDFe", "Omnilink", "Autotrac",
    "UnileverFourKites", "Digibee", "Sighra", "Telerisco", "Krona", "CargoX",
    "BrasilRiskGestao", "PH", "Infolog", "Ravex", "SmartTracking", "MagalogEscrituracao",
    "Riachuelo", "Boticario", "MercadoLivre", "Repom", "MixTelematics", "SaintGobain", "Toledo",
    "A52", "Intercement", "Adagio", "PagBem", "Trizy", "ANTT", "Qbit", "AX", "Sefaz",
    "Positron", "Ultragaz", "GVSAT", "Kaboo", "SAD", "Correios", "SystemSat", "Getrak",
    "Michelin", "KuehneNagel", "Dansales", "DBTrans", "Emillenium", "DTe", "MicDta", "VTEX",
    "TelhaNorte", "Vtrack", "QualP", "CadastrosMulti", "Totvs", "Gadle", "Cobasi", "A2",
    "Pamcard", "Onetrust", "MarfrigOrdemEmbarque", "InforDoc", "Sintegra", "Isis", "Magalu",
    "GSW", "DPA", "DPACiot", "CTASmart", "Havan", "Frota162", "Dexco", "Spytruck", "Intercab",
    "Link", "RastreamentoCSX", "Traffilog", "Protheus", "Unilever", "NSTech", "Simonetti",
    "Marisa", "Deca",
};
// Seven values, selected for Cargas and CTe. vTipoModalMDFe reuses three of these names but is its
// own enumeration.
constexpr const char *vTipoModal[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal",
};
// Selected for MDFe only (0x8). Each name's position here differs from the same name's position in
// vTipoModal.
constexpr const char *vTipoModalMDFe[] = {
    "Todos", "Rodoviario", "Aquaviario",
};
// Registered by all four modules.
constexpr const char *vTipoModeloVeicularCarga[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao",
};
// Registered by all four modules.
constexpr const char *vTipoMotorista[] = {
    "Todos", "Proprio", "Terceiro",
};
// Selected for NFe only.
constexpr const char *vTipoNotaFiscalIntegrada[] = {
    "Faturamento", "RemessaPallet",
};
// Selected for Cargas and NFe.
constexpr const char *vTipoOperacaoNotaFiscal[] = {
    "Entrada", "Saida",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoOutroDocumento[] = {
    "Declaracao", "Dutoviario", "Outros",
};
// The row under kDominioEnumeradores selects Cargas, NFe and CTe.
constexpr const char *vTipoPagamento[] = {
    "Pago", "A_Pagar", "Outros",
};
// Registered by all four modules.
constexpr const char *vTipoPagamentoCIOT[] = {
    "SemPgto", "Cartao", "Deposito", "Transferencia",
};
// Eighteen values, registered by all four modules.
constexpr const char *vTipoParentesco[] = {
    "Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho",
    "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo",
};
// Selected for Cargas only.
constexpr const char *vTipoPedido[] = {
    "Entrega", "Coleta", "Reentrega",
};
// Two values, under kDominioEnumeradores, registered by all four modules.
constexpr const char *vTipoPessoa[] = {
    "Fisica", "Juridica",
};
// Selected for Cargas only.
constexpr const char *vTipoProbe[] = {
    "NaoDefinido", "Probe", "Termografo",
};
// Registered by Cargas, NFe and CTe under kDominioEnumeradores.
constexpr const char *vTipoPropostaFeeder[] = {
    "Mercosul", "Alianca", "HSBR", "Outros",
};
// Nine values, registered by all four modules. Each name is matched exactly as spelled here.
constexpr const char *vTipoPropostaMultimodal[] = {
    "Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
};
// Registered by Cargas, NFe and CTe.
constexpr const char *vTipoPropriedadeContainer[] = {
    "Nenhum", "Proprio", "Soc",
};
// Registered by all four modules.
constexpr const char *vTipoPropriedadeVeiculo[] = {
    "Proprio", "Terceiros",
};
// Registered by all four modules under kDominioEnumeradores.
constexpr const char *vTipoProprietarioVeiculo[] = {
    "TACAgregado", "TACIndependente", "Outros",
};
// Selected for Cargas only.
constexpr const char *vTipoRateioProdutos[] = {
    "Nenhum", "Peso", "Valor",
};
// Registered by all four modules.
constexpr const char *vTipoRodado[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoSeguro[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
};
// Eight values, selected for Cargas and CTe under kDominioEnumeradores.
constexpr const char *vTipoServico[] = {
    "Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal",
    "TransporteDePessoas", "TransporteDeValores", "ExcessoDeBagagem",
};
// Nine values, selected for Cargas and NFe.
constexpr const char *vTipoServicoCarga[] = {
    "Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario",
    "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado",
};
// Seven values, registered by all four modules.
constexpr const char *vTipoServicoMultimodal[] = {
    "Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario",
    "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho",
};
// Selected for Cargas only.
constexpr const char *vTipoTipoSubareaCliente[] = {
    "Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento",
};
// Registered by Cargas, NFe and CTe.
constexpr const char *vTipoTomador[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario",
    "Outros",
};
// Selected for Cargas only.
constexpr const char *vTipoTrackingDocumentacao[] = {
    "Todos", "Cabotagem", "Feeder",
};
// Selected for Cargas and CTe.
constexpr const char *vTipoTrafego[] = {
    "Proprio", "Mutuo", "Rodoferroviario", "Rodoviario",
};
// Selected for Cargas only.
constexpr const char *vTipoUltimoPontoRoteirizacao[] = {
    "Todos", "Retornando", "AteOrigem", "PontoMaisDistante",
};
// Two values, registered by all four modules.
constexpr const char *vTipoVeiculo[] = {
    "Tracao", "Reboque",
};
// Selected for Cargas and CTe.
constexpr const char *vUnidadeDeMedidaCTeAereo[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades",
};
// Read by two rows, UnidadeMedida2 and UnidadeMedida. They share the XML name UnidadeMedida and
// the namespace kDominioEnumeradores, so the shared-values rule holds because both point here.
// Their masks, Cargas | CTe (0x5) and NFe | MDFe (0xA), do not overlap, so each module registers
// exactly one of the two.
constexpr const char *vUnidadeMedida[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
};
// Selected for Cargas and NFe.
constexpr const char *vUsoMaterial[] = {
    "Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado",
};
// Selected for Cargas only.
constexpr const char *vVazio[] = {
    "Todos", "Ida", "Volta",
};

// Short local names for the module bits, used only in the table's mask column. A row is selected
// for a module when that module's bit is set in the row's mask. For example, a mask of 0x5 (Cargas
// | CTe) selects Cargas and CTe, but not MDFe (0x8).
constexpr unsigned Cargas = FreightCargas, NFe = FreightNFe, CTe = FreightCTe, MDFe = FreightMDFe;

// name, XML name, namespace, modules, values
constexpr FreightEnumDef kEnumerations[] = {
    {"AcondicionamentoCarga", "AcondicionamentoCarga", kEmbarcadorEnumeradores, Cargas, vAcondicionamentoCarga},
    {"ClassificacaoNFe", "ClassificacaoNFe", kEmbarcadorEnumeradores, Cargas | NFe, vClassificacaoNFe},
    {"DiaSemana", "DiaSemana", kEmbarcadorEnumeradores, Cargas, vDiaSemana},
    {"DirecaoViagemMultimodal", "DirecaoViagemMultimodal", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vDirecaoViagemMultimodal},
    {"Escolaridade", "Escolaridade", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vEscolaridade},
    {"EstadoCivil", "EstadoCivil", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vEstadoCivil},
    {"FerroviaResponsavel", "FerroviaResponsavel", kEmbarcadorEnumeradores, Cargas | CTe, vFerroviaResponsavel},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", kDominioEnumeradores, Cargas | NFe | CTe, vFormaAverbacaoCTE},
    {"FretePrepaid", "FretePrepaid", kEmbarcadorEnumeradores, Cargas, vFretePrepaid},
    {"IndicadorIE", "IndicadorIE", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vIndicadorIE},
    {"IndicativoColetaEntrega", "IndicativoColetaEntrega", kEmbarcadorEnumeradores, Cargas, vIndicativoColetaEntrega},
    {"InformacaoManuseio", "InformacaoManuseio", kEmbarcadorEnumeradores, Cargas | CTe, vInformacaoManuseio},
    {"IntegradoraAverbacao", "IntegradoraAverbacao", kDominioEnumeradores, CTe, vIntegradoraAverbacao},
    {"ModalidadePagamentoFrete", "ModalidadePagamentoFrete", kEmbarcadorEnumeradores, Cargas | NFe, vModalidadePagamentoFrete},
    {"ModalPropostaMultimodal", "ModalPropostaMultimodal", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vModalPropostaMultimodal},
    {"ModeloNotaFiscal", "ModeloNotaFiscal", kEmbarcadorEnumeradores, Cargas | CTe, vModeloNotaFiscal},
    {"ModoCompraValePedagioTarget", "ModoCompraValePedagioTarget", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vModoCompraValePedagioTarget},
    {"OpcaoSimNao", "OpcaoSimNao", kDominioEnumeradores, Cargas | CTe, vOpcaoSimNao},
    {"OrgaoEmissorRG", "OrgaoEmissorRG", kEnumerador, Cargas | NFe | CTe | MDFe, vOrgaoEmissorRG},
    {"PagamentoMaritimo", "PagamentoMaritimo", kEmbarcadorEnumeradores, Cargas, vPagamentoMaritimo},
    {"ParametroRateioFormula", "ParametroRateioFormula", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vParametroRateioFormula},
    {"RegimeTributario", "RegimeTributario", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vRegimeTributario},
    {"ResponsavelSeguro", "ResponsavelSeguro", kEmbarcadorEnumeradores, CTe, vResponsavelSeguro},
    {"RetornoSolicitacaoCancelamento", "RetornoSolicitacaoCancelamento", kEmbarcadorEnumeradores, Cargas | NFe, vRetornoSolicitacaoCancelamento},
    {"SeguradoraAverbacao", "SeguradoraAverbacao", kEmbarcadorEnumeradores, CTe, vSeguradoraAverbacao},
    {"SituacaoAlteracaoPedido", "SituacaoAlteracaoPedido", kEmbarcadorEnumeradores, Cargas, vSituacaoAlteracaoPedido},
    {"SituacaoAverbacaoFechamento", "SituacaoAverbacaoFechamento", kEmbarcadorEnumeradores, CTe, vSituacaoAverbacaoFechamento},
    {"SituacaoCancelamentoCarga", "SituacaoCancelamentoCarga", kEmbarcadorEnumeradores, Cargas, vSituacaoCancelamentoCarga},
    {"SituacaoCanhoto", "SituacaoCanhoto", kEmbarcadorEnumeradores, Cargas | NFe, vSituacaoCanhoto},
    {"SituacaoCarga", "SituacaoCarga", kEmbarcadorEnumeradores, Cargas, vSituacaoCarga},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", kEmbarcadorEnumeradores, Cargas | CTe, vSituacaoCTeSefaz},
    {"SituacaoDigitalizacaoCanhoto", "SituacaoDigitalizacaoCanhoto", kEmbarcadorEnumeradores, Cargas | NFe, vSituacaoDigitalizacaoCanhoto},
    {"SituacaoDocumento", "SituacaoDocumento", kEmbarcadorEnumeradores, CTe, vSituacaoDocumento},
    {"SituacaoFatura", "SituacaoFatura", kEmbarcadorEnumeradores, CTe, vSituacaoFatura},
    {"SituacaoFilial", "SituacaoFilial", kEmbarcadorEnumeradores, Cargas | NFe, vSituacaoFilial},
    {"SituacaoNFeSefaz", "SituacaoNFeSefaz", kEmbarcadorEnumeradores, Cargas | NFe, vSituacaoNFeSefaz},
    {"SituacaoRetornoFreteRota", "SituacaoRetornoFreteRota", kEmbarcadorEnumeradores, Cargas, vSituacaoRetornoFreteRota},
    {"SituacaoTrackingDocumentacao", "SituacaoTrackingDocumentacao", kEmbarcadorEnumeradores, Cargas, vSituacaoTrackingDocumentacao},
    {"StatusAverbacaoCTe", "StatusAverbacaoCTe", kDominioEnumeradores, Cargas | CTe, vStatusAverbacaoCTe},
    {"StatusCCe", "StatusCCe", kDominioEnumeradores, CTe, vStatusCCe},
    {"StatusEXP", "StatusEXP", kEmbarcadorEnumeradores, Cargas, vStatusEXP},
    {"StatusMDFe", "StatusMDFe", kDominioEnumeradores, Cargas | CTe | MDFe, vStatusMDFe},
    {"StatusNfe", "StatusNfe", kEmbarcadorEnumeradores, NFe, vStatusNfe},
    {"StatusPedidoEmbarcador", "StatusPedidoEmbarcador", kEmbarcadorEnumeradores, Cargas, vStatusPedidoEmbarcador},
    {"StatusTitulo", "StatusTitulo", kEmbarcadorEnumeradores, CTe, vStatusTitulo},
    {"TipoAmbiente", "TipoAmbiente", kDominioEnumeradores, Cargas | CTe, vTipoAmbiente},
    {"TipoArea", "TipoArea", kEmbarcadorEnumeradores, Cargas, vTipoArea},
    {"TipoAverbacaoCTe", "TipoAverbacaoCTe", kDominioEnumeradores, Cargas | CTe, vTipoAverbacaoCTe},
    {"TipoCalculoCargaFracionada", "TipoCalculoCargaFracionada", kEmbarcadorEnumeradores, Cargas, vTipoCalculoCargaFracionada},
    {"TipoCampoCCe", "TipoCampoCCe", kDominioEnumeradores, CTe, vTipoCampoCCe},
    {"TipoCancelamentoCarga", "TipoCancelamentoCarga", kEmbarcadorEnumeradores, Cargas, vTipoCancelamentoCarga},
    {"TipoCanhoto", "TipoCanhoto", kEmbarcadorEnumeradores, Cargas | NFe, vTipoCanhoto},
    {"TipoCarroceria", "TipoCarroceria", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoCarroceria},
    {"TipoCobrancaMultimodal", "TipoCobrancaMultimodal", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoCobrancaMultimodal},
    {"TipoComercial", "TipoComercial", kEmbarcadorEnumeradores, Cargas, vTipoComercial},
    {"TipoComponenteFrete", "TipoComponenteFrete", kEmbarcadorEnumeradores, Cargas | NFe | CTe, vTipoComponenteFrete},
    {"TipoCompraValePedagio", "TipoCompraValePedagio", kDominioEnumeradores, NFe | MDFe, vTipoCompraValePedagio},
    {"TipoContaBanco", "TipoContaBanco", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoContaBanco},
    {"TipoCTE", "TipoCTE", kDominioEnumeradores, Cargas | CTe, vTipoCTE},
    {"TipoDocumentoAnulacao", "TipoDocumentoAnulacao", kDominioEnumeradores, Cargas | CTe, vTipoDocumentoAnulacao},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", kDominioEnumeradores, Cargas | NFe, vTipoDocumentoAverbacao},
    {"TipoDocumentoCTe", "TipoDocumentoCTe", kDominioEnumeradores, Cargas | CTe, vTipoDocumentoCTe},
    {"TipoDocumentoRetorno", "TipoDocumentoRetorno", kEmbarcadorEnumeradores, CTe | MDFe, vTipoDocumentoRetorno},
    {"TipoEmbarcacao", "TipoEmbarcacao", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoEmbarcacao},
    {"TipoEmissaoCTeDocumentos", "TipoEmissaoCTeDocumentos", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoEmissaoCTeDocumentos},
    {"TipoFavorecidoCIOT", "TipoFavorecidoCIOT", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoFavorecidoCIOT},
    {"TipoFilial", "TipoFilial", kEmbarcadorEnumeradores, Cargas | NFe, vTipoFilial},
    {"TipoIMO", "TipoIMO", kEmbarcadorEnumeradores, Cargas, vTipoIMO},
    {"TipoImpressao", "TipoImpressao", kDominioEnumeradores, Cargas | CTe, vTipoImpressao},
    {"TipoInclusaoPedagioBaseCalculoICMS", "TipoInclusaoPedagioBaseCalculoICMS", kEmbarcadorEnumeradores, Cargas | NFe | MDFe, vTipoInclusaoPedagioBaseCalculoICMS},
    {"TipoIntegracao", "TipoIntegracao", kEmbarcadorEnumeradores, Cargas, vTipoIntegracao},
    {"TipoModal", "TipoModal", kEmbarcadorEnumeradores, Cargas | CTe, vTipoModal},
    {"TipoModalMDFe", "TipoModalMDFe", kEmbarcadorEnumeradores, MDFe, vTipoModalMDFe},
    {"TipoModeloVeicularCarga", "TipoModeloVeicularCarga", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoModeloVeicularCarga},
    {"TipoMotorista", "TipoMotorista", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoMotorista},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", kEmbarcadorEnumeradores, NFe, vTipoNotaFiscalIntegrada},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", kEmbarcadorEnumeradores, Cargas | NFe, vTipoOperacaoNotaFiscal},
    {"TipoOutroDocumento", "TipoOutroDocumento", kEmbarcadorEnumeradores, Cargas | CTe, vTipoOutroDocumento},
    {"TipoPagamento", "TipoPagamento", kDominioEnumeradores, Cargas | NFe | CTe, vTipoPagamento},
    {"TipoPagamentoCIOT", "TipoPagamentoCIOT", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoPagamentoCIOT},
    {"TipoParentesco", "TipoParentesco", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoParentesco},
    {"TipoPedido", "TipoPedido", kEmbarcadorEnumeradores, Cargas, vTipoPedido},
    {"TipoPessoa", "TipoPessoa", kDominioEnumeradores, Cargas | NFe | CTe | MDFe, vTipoPessoa},
    {"TipoProbe", "TipoProbe", kEmbarcadorEnumeradores, Cargas, vTipoProbe},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", kDominioEnumeradores, Cargas | NFe | CTe, vTipoPropostaFeeder},
    {"TipoPropostaMultimodal", "TipoPropostaMultimodal", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoPropostaMultimodal},
    {"TipoPropriedadeContainer", "TipoPropriedadeContainer", kEmbarcadorEnumeradores, Cargas | NFe | CTe, vTipoPropriedadeContainer},
    {"TipoPropriedadeVeiculo", "TipoPropriedadeVeiculo", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoPropriedadeVeiculo},
    {"TipoProprietarioVeiculo", "TipoProprietarioVeiculo", kDominioEnumeradores, Cargas | NFe | CTe | MDFe, vTipoProprietarioVeiculo},
    {"TipoRateioProdutos", "TipoRateioProdutos", kDominioEnumeradores, Cargas, vTipoRateioProdutos},
    {"TipoRodado", "TipoRodado", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoRodado},
    {"TipoSeguro", "TipoSeguro", kDominioEnumeradores, Cargas | CTe, vTipoSeguro},
    {"TipoServico", "TipoServico", kDominioEnumeradores, Cargas | CTe, vTipoServico},
    {"TipoServicoCarga", "TipoServicoCarga", kEmbarcadorEnumeradores, Cargas | NFe, vTipoServicoCarga},
    {"TipoServicoMultimodal", "TipoServicoMultimodal", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoServicoMultimodal},
    {"TipoTipoSubareaCliente", "TipoTipoSubareaCliente", kEmbarcadorEnumeradores, Cargas, vTipoTipoSubareaCliente},
    {"TipoTomador", "TipoTomador", kDominioEnumeradores, Cargas | NFe | CTe, vTipoTomador},
    {"TipoTrackingDocumentacao", "TipoTrackingDocumentacao", kEmbarcadorEnumeradores, Cargas, vTipoTrackingDocumentacao},
    {"TipoTrafego", "TipoTrafego", kEmbarcadorEnumeradores, Cargas | CTe, vTipoTrafego},
    {"TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao", kEmbarcadorEnumeradores, Cargas, vTipoUltimoPontoRoteirizacao},
    {"TipoVeiculo", "TipoVeiculo", kEmbarcadorEnumeradores, Cargas | NFe | CTe | MDFe, vTipoVeiculo},
    {"UnidadeDeMedidaCTeAereo", "UnidadeDeMedidaCTeAereo", kEmbarcadorEnumeradores, Cargas | CTe, vUnidadeDeMedidaCTeAereo},
    {"UnidadeMedida2", "UnidadeMedida", kDominioEnumeradores, Cargas | CTe, vUnidadeMedida},
    {"UnidadeMedida", "UnidadeMedida", kDominioEnumeradores, NFe | MDFe, vUnidadeMedida},
    {"UsoMaterial", "UsoMaterial", kEmbarcadorEnumeradores, Cargas | NFe, vUsoMaterial},
    {"Vazio", "Vazio", kEmbarcadorEnumeradores, Cargas, vVazio},
};

} // namespace

// Hands out the whole table, rows in the order written. Each module picks its rows by its own bit,
// so the table is shared and never copied per module.
std::span<const FreightEnumDef> freightEnumerations()
{
    // The array converts to a span over storage that lives for the whole program, so callers may
    // keep the span and the value pointers it reaches.
    return kEnumerations;
}

} // namespace services
