// Freight platform, electronic invoices (INFe): invoices, delivery receipts and occurrence images.
#include "services/WSNFe.h"

#include "services/ContractTables.h"

namespace services::WSNFe {

namespace {

// Data-contract namespace of the Carga group, used by more kArrays and kClasses entries than any
// other, including Averbacao2, ModeloVeicular2, TipoCargaEmbarcador2, TipoOperacao2 and Viagem2.
// Classes that share an XML name, such as Empresa3 and Empresa4, are told apart only by their
// namespace column.
constexpr NamespaceRef kEmbarcadorCarga = dataContract("Dominio.ObjetosDeValor.Embarcador.Carga");
// Used only by the Filial2 class entry, which has an empty member list. No array, member or
// parameter in this module names Filial2.
constexpr NamespaceRef kEmbarcadorFilial = dataContract("Dominio.ObjetosDeValor.Embarcador.Filial");
// Namespace of CentroResultado2 and PlanoDeConta2. Both are declared with empty member lists, and
// no member or parameter list here refers to either.
constexpr NamespaceRef kEmbarcadorFinanceiro = dataContract("Dominio.ObjetosDeValor.Embarcador.Financeiro");
// Holds FreteValor2, the type of Pedido2.ValorFrete. It also holds Componente2,
// ComponenteAdicional2 and ArrayOfComponenteAdicional, which FreteValor2.ComponentesAdicionais
// uses.
constexpr NamespaceRef kEmbarcadorFrete = dataContract("Dominio.ObjetosDeValor.Embarcador.Frete");
// Namespace of the fleet classes from Equipamento2 to Veiculo2 and of ArrayOfEquipamento and
// ArrayOfVeiculo. NotaFiscal4.Veiculo is the only member here that names one of them.
constexpr NamespaceRef kEmbarcadorFrota = dataContract("Dominio.ObjetosDeValor.Embarcador.Frota");
// Used only by ICMS2, which FreteValor2.ICMS refers to.
constexpr NamespaceRef kEmbarcadorICMS = dataContract("Dominio.ObjetosDeValor.Embarcador.ICMS");
// Used only by ISS2, which FreteValor2.ISS refers to; like ICMS2, it has an empty member list.
constexpr NamespaceRef kEmbarcadorISS = dataContract("Dominio.ObjetosDeValor.Embarcador.ISS");
// Namespace of Endereco2, the type of Pedido2.Origem and Pedido2.Destino. It also holds
// EnderecoDadosComplementares2, Pais2 and Regiao2.
constexpr NamespaceRef kEmbarcadorLocalidade = dataContract("Dominio.ObjetosDeValor.Embarcador.Localidade");
// Namespace of the invoice and receipt classes, among them Canhoto2, CanhotoAvulso2,
// CanhotoNotaFiscal2, NotaFiscal4, NotaFiscalChave2 and TokenNF2, and of their arrays. NotaFiscal4
// here and NotaFiscal3 under kWebServiceCarga share the XML name NotaFiscal, so this namespace is
// the column that separates them.
constexpr NamespaceRef kEmbarcadorNFe = dataContract("Dominio.ObjetosDeValor.Embarcador.NFe");
// Holds Produto2 and most of its nested classes, such as FinalidadeProduto2, LinhaSeparacao2,
// MarcaProduto2 and TipoEmbalagem2. EnderecoProduto2, also a Produto2 member type, sits under
// kEmbarcadorProdutos instead.
constexpr NamespaceRef kEmbarcadorPedido = dataContract("Dominio.ObjetosDeValor.Embarcador.Pedido");
// Namespace of Pessoa2, the type of the party members (Destinatario, Emitente, Tomador and
// others), and of Empresa3. Empresa4 under kObjetosDeValor shares the XML name Empresa.
constexpr NamespaceRef kEmbarcadorPessoas = dataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas");
// Used only by EnderecoProduto2, the type of Produto2.EnderecoProduto.
constexpr NamespaceRef kEmbarcadorProdutos = dataContract("Dominio.ObjetosDeValor.Embarcador.Produtos");
// Used only by ValePedagio2, a parameter type of IntegrarNotasFiscaisComAverbacaoeValePedagio.
constexpr NamespaceRef kMDFe = dataContract("Dominio.ObjetosDeValor.MDFe");
// Root namespace, used by Localidade2 and by Empresa4. Empresa4 is the type of
// Pedido2.EmpresaResponsavel and Pedido2.TransportadoraEmitente.
constexpr NamespaceRef kObjetosDeValor = dataContract("Dominio.ObjetosDeValor");
// Namespace of every PaginacaoOf and RetornoOf wrapper class. The C++ name of each wrapper is its
// XML name with a trailing 2.
constexpr NamespaceRef kRUZWebService = dataContract("RUZ.WebService");
// Used only by MesoRegiao2, which no member or parameter in this module refers to.
constexpr NamespaceRef kWebService = dataContract("Dominio.ObjetosDeValor.WebService");
// Namespace of Pedido2, Protocolos4, NotaFiscal3, ArrayOfNotaFiscal2 and ArrayOfProtocolos.
// ArrayOfNotaFiscal2 keeps the XML name ArrayOfNotaFiscal, the same as the kEmbarcadorNFe array,
// and differs from it only in namespace and element class.
constexpr NamespaceRef kWebServiceCarga = dataContract("Dominio.ObjetosDeValor.WebService.Carga");
// Used by DadosNotaFiscal2 and ArrayOfDadosNotaFiscal, the items of the BuscarNotasPorNumeroCarga
// page.
constexpr NamespaceRef kWebServiceNFe = dataContract("Dominio.ObjetosDeValor.WebService.NFe");
// Namespace of Filiais2, Organizacao2 and their arrays. These are reached only through
// Produto2.Filiais and Produto2.Organizacao.
constexpr NamespaceRef kWebServicePedido = dataContract("Dominio.ObjetosDeValor.WebService.Pedido");

// Operations of INFe, in interface order.
constexpr ParamDef pBuscarNotasFiscaisVinculadas[] = {
    {"protocoloCarga", "int"},
    {"protocoloPedido", "int"},
    {"chaveCTe", "string"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Takes the upload as a single StreamBody, which kArrays defines as an unsignedByte array in the
// MessageStream role. This and the other three StreamBody-only operations are exactly the ones
// whose result is RetornoOfstring2.
constexpr ParamDef pEnviarStreamImagemCanhoto[] = {
    {"imagem", "StreamBody"},
};
// Unlike EnviarImagemCanhoto, names the image only by usuario and tokenImagem, with no note key or
// coordinates. The result is RetornoOfboolean2.
constexpr ParamDef pEnviarImagemCanhotoLeituraOCR[] = {
    {"usuario", "int"},
    {"tokenImagem", "string"},
};
// Parameters are not in name order, unlike the member lists below, so the listed order is the only
// order recorded. dataEntregaNotaCliente is the only parameter in the module carrying Nil, the
// flag nillable members use. Both chaveNFe and the numeroNota, serieNota and cnpjCpfEmissor trio
// appear as parameters.
constexpr ParamDef pEnviarImagemCanhoto[] = {
    {"latitude", "string"},
    {"longitude", "string"},
    {"usuario", "int"},
    {"canhoto", "int"},
    {"tokenImagem", "string"},
    {"dataEntregaNotaCliente", "dateTime", Nil},
    {"chaveNFe", "string"},
    {"numeroNota", "int"},
    {"serieNota", "int"},
    {"cnpjCpfEmissor", "string"},
};
// Paged with inicio and limite like the other Buscar queries, plus a string codigoTipoOperacao.
// The page's Itens are Protocolos4 records, the type
// ConfirmarRecebimentoCargaAguardandoNotasFiscais takes as its only parameter.
constexpr ParamDef pBuscarCargasAguardandoNotasFiscais[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"codigoTipoOperacao", "string"},
};
// Takes one Protocolos4, the element type of ArrayOfProtocolos that
// BuscarCargasAguardandoNotasFiscais returns in its Itens.
constexpr ParamDef pConfirmarRecebimentoCargaAguardandoNotasFiscais[] = {
    {"protocolo", "Protocolos4"},
};
// A StreamBody-only upload returning RetornoOfstring2. EnviarXMLNotaFiscal has an identical
// parameter list and result.
constexpr ParamDef pEnviarArquivoXMLNFe[] = {
    {"arquivo", "StreamBody"},
};
// A Protocolos4 plus an ArrayOfTokenNF whose elements are TokenNF2. The second name starts with a
// capital, unlike protocolo, and the mixed casing is kept as written.
constexpr ParamDef pIntegrarNotasFiscais[] = {
    {"protocolo", "Protocolos4"},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF"},
};
// The first two entries match pIntegrarNotasFiscais name for name. It then adds Averbacao2 from
// kEmbarcadorCarga and ValePedagio2 from kMDFe.
constexpr ParamDef pIntegrarNotasFiscaisComAverbacaoeValePedagio[] = {
    {"protocolo", "Protocolos4"},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF"},
    {"Averbacao", "Averbacao2"},
    {"ValePedagio", "ValePedagio2"},
};
// Takes a single TokenNF2 rather than an array. IntegrarNotaFiscal is the only operation whose
// result is RetornoOfint2.
constexpr ParamDef pIntegrarNotaFiscal[] = {
    {"tokenXML", "TokenNF2"},
};
// Identifies the note by an int protocoloNFe.
// ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario uses the same parameter
// name and type.
constexpr ParamDef pInformarCancelamentoNotaFiscal[] = {
    {"protocoloNFe", "int"},
};
// Pairs a Pedido2 from kWebServiceCarga with one TokenNF2; both parameter names start with a
// capital.
constexpr ParamDef pIntegrarNotaFiscalPorPedido[] = {
    {"Pedido", "Pedido2"},
    {"TokenXMLNotaFiscal", "TokenNF2"},
};
// Takes only protocoloCarga, the same int that BuscarNotasFiscaisVinculadas accepts as its first
// parameter.
constexpr ParamDef pSolicitarNotasFiscais[] = {
    {"protocoloCarga", "int"},
};
// Paged by inicio and limite for one int protocoloIntegracaoCarga. It returns the CanhotoAvulso
// page, whose Itens are CanhotoAvulso2 records.
constexpr ParamDef pBuscarCanhotosAvulsos[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Takes only inicio and limite. It returns the same NotaFiscal4 page type as
// BuscarNotasFiscaisVinculadas.
constexpr ParamDef pBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Shares its only parameter, an int protocoloNFe, with pInformarCancelamentoNotaFiscal, and
// returns RetornoOfboolean2.
constexpr ParamDef pConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario[] = {
    {"protocoloNFe", "int"},
};
// Names the note inside a Protocolos4 by a string chaveNFe. pExcluirNotaFiscal differs only in
// taking an int protocoloNotaFiscal instead.
constexpr ParamDef pExcluirNotaFiscalPorChave[] = {
    {"protocolo", "Protocolos4"},
    {"chaveNFe", "string"},
};
// Has the same Protocolos4 first parameter as pExcluirNotaFiscalPorChave, with the note given as
// an int.
constexpr ParamDef pExcluirNotaFiscal[] = {
    {"protocolo", "Protocolos4"},
    {"protocoloNotaFiscal", "int"},
};
// Takes NotaFiscal3 from kWebServiceCarga, not NotaFiscal4, so its fields are the fifteen members
// of mNotaFiscal3.
constexpr ParamDef pRemoverNotaFiscal[] = {
    {"notaFiscal", "NotaFiscal3"},
};
// ArrayOfNotaFiscal here is the kEmbarcadorNFe array of NotaFiscal4, not ArrayOfNotaFiscal2 of
// NotaFiscal3, although both carry the XML name ArrayOfNotaFiscal.
constexpr ParamDef pInformarNotasFiscaisPorNumeroControle[] = {
    {"notasFiscais", "ArrayOfNotaFiscal"},
    {"NumeroControle", "string"},
};
// Takes the same NotaFiscal4 array as pInformarNotasFiscaisPorNumeroControle, without
// NumeroControle.
constexpr ParamDef pInformarDadosContabeisNotaFiscal[] = {
    {"notasFiscais", "ArrayOfNotaFiscal"},
};
// Takes Protocolos4 first, as the Integrar and Excluir operations do, then the NotaFiscal4 array.
constexpr ParamDef pIntegrarDadosNotasFiscais[] = {
    {"protocolo", "Protocolos4"},
    {"notasFiscais", "ArrayOfNotaFiscal"},
};
// A StreamBody-only upload like pEnviarStreamImagemCanhoto, returning RetornoOfstring2.
constexpr ParamDef pEnviarStreamImagemOcorrencia[] = {
    {"imagem", "StreamBody"},
};
// Sends a whole Canhoto2, the class also listed in ArrayOfCanhoto and used for
// NotaFiscal4.Canhoto, including its ImagemCanhotoBase64 string member.
constexpr ParamDef pEnviarDigitalizacaoCanhoto[] = {
    {"canhotoIntegracao", "Canhoto2"},
};
// Like pEnviarImagemCanhotoLeituraOCR, takes usuario and tokenImagem, with an int ocorrencia
// between them.
constexpr ParamDef pEnviarImagemOcorrencia[] = {
    {"usuario", "int"},
    {"ocorrencia", "int"},
    {"tokenImagem", "string"},
};
// Paged with inicio and limite only; the page's Itens are Canhoto2 records.
constexpr ParamDef pBuscarCanhotosNotasFiscaisDigitalizados[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Takes a plain int protocolo, not the Protocolos4 structure that protocolo parameters use in the
// Integrar and Excluir operations. pBuscarCanhoto does the same.
constexpr ParamDef pConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais[] = {
    {"protocolo", "int"},
};
// Takes an int protocolo and returns the CanhotoNotaFiscal wrapper, whose Objeto has only Arquivo
// and Extensao strings.
constexpr ParamDef pBuscarCanhoto[] = {
    {"protocolo", "int"},
};
// Has the same result type as BuscarCanhoto, but selects by a string chaveNFe instead of an int
// protocolo.
constexpr ParamDef pBuscarCanhotoPorChaveNFe[] = {
    {"chaveNFe", "string"},
};
// Takes the int protocoloIntegracaoPedido, named like the Protocolos4 member, plus a string
// reason. It returns RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2.
constexpr ParamDef pSolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", "int"},
    {"motivoDoCancelamento", "string"},
};
// Mixes scalar strings, a decimal taraContainer and two ArrayOfstring lists, which kArrays places
// in the SerializationArrays role with string elements. Pedido2.TaraContainer, by contrast, is an
// int.
constexpr ParamDef pEnvioNFeColeta[] = {
    {"numeroOS", "string"},
    {"numeroContainer", "string"},
    {"taraContainer", "decimal"},
    {"listaLacres", "ArrayOfstring"},
    {"listaChaves", "ArrayOfstring"},
};
// Filters by an ArrayOfstring of cargo numbers and string-typed date bounds. It returns a
// DadosNotaFiscal page yet takes no inicio or limite, unlike the other paged queries.
constexpr ParamDef pBuscarNotasPorNumeroCarga[] = {
    {"numerosCarga", "ArrayOfstring"},
    {"dataCriacaoCargaInicial", "string"},
    {"dataCriacaoCargaFinal", "string"},
    {"codigoIntegracaoFilial", "string"},
    {"destinatario", "string"},
    {"codigoTipoOperacao", "string"},
};
// Identical in parameters and result to pEnviarArquivoXMLNFe.
constexpr ParamDef pEnviarXMLNotaFiscal[] = {
    {"arquivo", "StreamBody"},
};
// A Protocolos4 with an ArrayOfNotaFiscalChave of NotaFiscalChave2 records. Each record carries
// ChaveNFe, NumeroFatura and two members whose types are not kClasses entries.
constexpr ParamDef pVincularNotaFiscal[] = {
    {"protocolo", "Protocolos4"},
    {"listaNotasFiscaisChaves", "ArrayOfNotaFiscalChave"},
};

// Each entry binds an operation name to its parameter array and to the C++ name of its result
// class. Every result name starts with RetornoOf, and RetornoOfboolean2 is shared by most
// operations. Each non-primitive type string in the parameters and results matches a first-column
// name in kArrays or kClasses, such as Protocolos4 or StreamBody, so renaming a table entry means
// renaming the strings that refer to it.
constexpr OperationDef kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", pBuscarNotasFiscaisVinculadas, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2"},
    {"EnviarStreamImagemCanhoto", pEnviarStreamImagemCanhoto, "RetornoOfstring2"},
    {"EnviarImagemCanhotoLeituraOCR", pEnviarImagemCanhotoLeituraOCR, "RetornoOfboolean2"},
    {"EnviarImagemCanhoto", pEnviarImagemCanhoto, "RetornoOfboolean2"},
    {"BuscarCargasAguardandoNotasFiscais", pBuscarCargasAguardandoNotasFiscais, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", pConfirmarRecebimentoCargaAguardandoNotasFiscais, "RetornoOfboolean2"},
    {"EnviarArquivoXMLNFe", pEnviarArquivoXMLNFe, "RetornoOfstring2"},
    {"IntegrarNotasFiscais", pIntegrarNotasFiscais, "RetornoOfboolean2"},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", pIntegrarNotasFiscaisComAverbacaoeValePedagio, "RetornoOfboolean2"},
    {"IntegrarNotaFiscal", pIntegrarNotaFiscal, "RetornoOfint2"},
    {"InformarCancelamentoNotaFiscal", pInformarCancelamentoNotaFiscal, "RetornoOfboolean2"},
    {"IntegrarNotaFiscalPorPedido", pIntegrarNotaFiscalPorPedido, "RetornoOfboolean2"},
    {"SolicitarNotasFiscais", pSolicitarNotasFiscais, "RetornoOfboolean2"},
    {"BuscarCanhotosAvulsos", pBuscarCanhotosAvulsos, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2"},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", pBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2"},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", pConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, "RetornoOfboolean2"},
    {"ExcluirNotaFiscalPorChave", pExcluirNotaFiscalPorChave, "RetornoOfboolean2"},
    {"ExcluirNotaFiscal", pExcluirNotaFiscal, "RetornoOfboolean2"},
    {"RemoverNotaFiscal", pRemoverNotaFiscal, "RetornoOfboolean2"},
    {"InformarNotasFiscaisPorNumeroControle", pInformarNotasFiscaisPorNumeroControle, "RetornoOfboolean2"},
    {"InformarDadosContabeisNotaFiscal", pInformarDadosContabeisNotaFiscal, "RetornoOfboolean2"},
    {"IntegrarDadosNotasFiscais", pIntegrarDadosNotasFiscais, "RetornoOfboolean2"},
    {"EnviarStreamImagemOcorrencia", pEnviarStreamImagemOcorrencia, "RetornoOfstring2"},
    {"EnviarDigitalizacaoCanhoto", pEnviarDigitalizacaoCanhoto, "RetornoOfboolean2"},
    {"EnviarImagemOcorrencia", pEnviarImagemOcorrencia, "RetornoOfboolean2"},
    {"BuscarCanhotosNotasFiscaisDigitalizados", pBuscarCanhotosNotasFiscaisDigitalizados, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2"},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", pConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, "RetornoOfboolean2"},
    {"BuscarCanhoto", pBuscarCanhoto, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2"},
    {"BuscarCanhotoPorChaveNFe", pBuscarCanhotoPorChaveNFe, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2"},
    {"SolicitarCancelamentoDoPedido", pSolicitarCancelamentoDoPedido, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"EnvioNFeColeta", pEnvioNFeColeta, "RetornoOfboolean2"},
    {"BuscarNotasPorNumeroCarga", pBuscarNotasPorNumeroCarga, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2"},
    {"EnviarXMLNotaFiscal", pEnviarXMLNotaFiscal, "RetornoOfstring2"},
    {"VincularNotaFiscal", pVincularNotaFiscal, "RetornoOfboolean2"},
};

// The single INFe interface, carrying kOperations. The action template holds a %operationName%
// placeholder whose counterpart is the name column of kOperations, for example BuscarCanhoto. Both
// namespace-role fields use the Service role, and the encoding is utf-8.
constexpr InterfaceDef kInterfaces[] = {
    {"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", {NamespaceRole::Service}, "utf-8", {NamespaceRole::Service},
     "INFe/%operationName%", true, OperationDetails::Derived, kOperations},
};

// Array types: name, XML name, namespace, element type.
constexpr ArrayDef kArrays[] = {
    {"ArrayOfAnexo", "ArrayOfAnexo", kEmbarcadorCarga, "Anexo2"},
    {"ArrayOfCargaPedidoProduto", "ArrayOfCargaPedidoProduto", kEmbarcadorCarga, "CargaPedidoProduto2"},
    {"ArrayOfContainer", "ArrayOfContainer", kEmbarcadorCarga, "Container2"},
    {"ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, "DivisaoCapacidadeModeloVeicular2"},
    {"ArrayOfModeloVeicular", "ArrayOfModeloVeicular", kEmbarcadorCarga, "ModeloVeicular2"},
    {"ArrayOfMotorista", "ArrayOfMotorista", kEmbarcadorCarga, "Motorista2"},
    {"ArrayOfMotoristaContato", "ArrayOfMotoristaContato", kEmbarcadorCarga, "MotoristaContato2"},
    {"ArrayOfSchedule", "ArrayOfSchedule", kEmbarcadorCarga, "Schedule2"},
    {"ArrayOfTipoOperacao", "ArrayOfTipoOperacao", kEmbarcadorCarga, "TipoOperacao2"},
    {"ArrayOfTransbordo", "ArrayOfTransbordo", kEmbarcadorCarga, "Transbordo2"},
    {"ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", kEmbarcadorFrete, "ComponenteAdicional2"},
    {"ArrayOfEquipamento", "ArrayOfEquipamento", kEmbarcadorFrota, "Equipamento2"},
    {"ArrayOfVeiculo", "ArrayOfVeiculo", kEmbarcadorFrota, "Veiculo2"},
    {"ArrayOfCanhoto", "ArrayOfCanhoto", kEmbarcadorNFe, "Canhoto2"},
    {"ArrayOfCanhotoAvulso", "ArrayOfCanhotoAvulso", kEmbarcadorNFe, "CanhotoAvulso2"},
    {"ArrayOfLote", "ArrayOfLote", kEmbarcadorNFe, "Lote2"},
    {"ArrayOfNotaFiscal", "ArrayOfNotaFiscal", kEmbarcadorNFe, "NotaFiscal4"},
    {"ArrayOfNotaFiscalChave", "ArrayOfNotaFiscalChave", kEmbarcadorNFe, "NotaFiscalChave2"},
    {"ArrayOfTokenNF", "ArrayOfTokenNF", kEmbarcadorNFe, "TokenNF2"},
    {"ArrayOfVolume", "ArrayOfVolume", kEmbarcadorNFe, "Volume2"},
    {"ArrayOfProduto", "ArrayOfProduto", kEmbarcadorPedido, "Produto2"},
    {"ArrayOfProdutoDivisaoCapacidade", "ArrayOfProdutoDivisaoCapacidade", kEmbarcadorPedido, "ProdutoDivisaoCapacidade2"},
    {"ArrayOfDadosBancarios", "ArrayOfDadosBancarios", kEmbarcadorPessoas, "DadosBancarios2"},
    {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", kWebServiceCarga, "NotaFiscal3"},
    {"ArrayOfProtocolos", "ArrayOfProtocolos", kWebServiceCarga, "Protocolos4"},
    {"ArrayOfDadosNotaFiscal", "ArrayOfDadosNotaFiscal", kWebServiceNFe, "DadosNotaFiscal2"},
    {"ArrayOfFiliais", "ArrayOfFiliais", kWebServicePedido, "Filiais2"},
    {"ArrayOfOrganizacao", "ArrayOfOrganizacao", kWebServicePedido, "Organizacao2"},
    {"StreamBody", "StreamBody", {NamespaceRole::MessageStream}, "unsignedByte"},
    {"ArrayOfstring", "ArrayOfstring", {NamespaceRole::SerializationArrays}, "string"},
};

// Complex types, each followed by its element class. Members in wire order: the
// ordinal order of their names, except the booking types' declaration order.
constexpr MemberDef mAverbacao2[] = {
    {"CNPJResponsavel", "string", Opt | Nil},
    {"CNPJSeguradora", "string", Opt | Nil},
    {"NomeSeguradora", "string", Opt | Nil},
    {"NumeroApolice", "string", Opt | Nil},
    {"NumeroAverbacao", "string", Opt | Nil},
};

// Element class of ArrayOfModeloVeicular. The fourth field of an array-typed member names the item
// element and matches the XML name of the array's element class: DivisaoCapacidadeModeloVeicular
// for DivisaoCapacidadeModeloVeicular2. CodigoInterno, QuantidadeExtraExcedenteTolerado and
// TipoModeloVeicular carry Opt without Nil.
constexpr MemberDef mModeloVeicular2[] = {
    {"CodigoAgrupamentoCarga", "string", Opt | Nil},
    {"CodigoIntegracao", "string", Opt | Nil},
    {"CodigoInterno", "int", Opt},
    {"Descricao", "string", Opt | Nil},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", Opt | Nil, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "decimal", Opt},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", Opt},
};

// Type of NotaFiscal4.TipoCarga and Pedido2.TipoCargaEmbarcador. CNPJsDoTipoCargaNoEmbarcador
// sorts before ClasseONU because uppercase N (0x4E) is below lowercase l (0x6C) in ordinal
// comparison.
constexpr MemberDef mTipoCargaEmbarcador2[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "ArrayOfstring", Opt | Nil, "string"},
    {"ClasseONU", "string", Opt | Nil},
    {"CodigoIntegracao", "string", Opt | Nil},
    {"CodigoPSNONU", "string", Opt | Nil},
    {"Descricao", "string", Opt | Nil},
    {"ObservacaoONU", "string", Opt | Nil},
    {"SequenciaONU", "string", Opt | Nil},
};

// Type of Pedido2.TipoOperacao, while NotaFiscal4.TipoOperacao is a plain string. The two CNPJ
// lists are ArrayOfstring with item element string; the booleans and the Multimodal-typed members
// carry Opt only.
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

// Used twice by Pedido2, for Viagem and ViagemLongoCurso. Its dates are strings rather than
// dateTime. CodigoIntegracao is an int here, while ModeloVeicular2, TipoCargaEmbarcador2 and
// TipoOperacao2 declare it as a string.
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

// Type of Pedido2.ValorFrete. ICMS and ISS point to the only classes under kEmbarcadorICMS and
// kEmbarcadorISS, and the decimal amounts carry Opt only.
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

// Shared by EnviarDigitalizacaoCanhoto's parameter, the Itens of
// BuscarCanhotosNotasFiscaisDigitalizados and NotaFiscal4.Canhoto. The image is the
// ImagemCanhotoBase64 string member rather than a StreamBody, and Latitude and Longitude are
// strings, as in pEnviarImagemCanhoto.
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

// Item type of the BuscarCanhotosAvulsos page. PDF is a nillable string, and Numero and
// SituacaoCanhoto carry Opt only.
constexpr MemberDef mCanhotoAvulso2[] = {
    {"DataEmissao", "string", Opt | Nil},
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"Numero", "int", Opt},
    {"PDF", "string", Opt | Nil},
    {"SituacaoCanhoto", "SituacaoCanhoto", Opt},
};

// Payload of BuscarCanhoto and BuscarCanhotoPorChaveNFe: only the Arquivo and Extensao strings,
// both nillable.
constexpr MemberDef mCanhotoNotaFiscal2[] = {
    {"Arquivo", "string", Opt | Nil},
    {"Extensao", "string", Opt | Nil},
};

// Element of the kEmbarcadorNFe ArrayOfNotaFiscal. Ordinal order puts CFOPPredominante before
// Canhoto (F 0x46 below a 0x61), DataEmissao before DataEmissaoDT (prefix first) and ValorST
// before ValorSeguro (T 0x54 below e 0x65). A new member placed by case-insensitive alphabetical
// order can land in the wrong position. ClassificacaoNFe carries Nil, while other members not
// typed by a class, such as ModalidadeFrete, carry Opt only.
constexpr MemberDef mNotaFiscal4[] = {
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
    {"Veiculo", "Veiculo2", Opt | Nil},
    {"Volumes", "ArrayOfVolume", Opt | Nil, "Volume"},
    {"VolumesTotal", "decimal", Opt},
};

// Item of ArrayOfNotaFiscalChave, used by VincularNotaFiscal. Status and TipoNotaFiscalIntegrada
// have types absent from kClasses and carry Opt only.
constexpr MemberDef mNotaFiscalChave2[] = {
    {"ChaveNFe", "string", Opt | Nil},
    {"NumeroFatura", "string", Opt | Nil},
    {"Status", "StatusNfe", Opt},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", Opt},
};

// Used directly by IntegrarNotaFiscal and IntegrarNotaFiscalPorPedido, and through ArrayOfTokenNF
// by the two IntegrarNotasFiscais operations. AverbacaoNF nests the same Averbacao2 that
// IntegrarNotasFiscaisComAverbacaoeValePedagio also takes as a separate parameter.
constexpr MemberDef mTokenNF2[] = {
    {"AverbacaoNF", "Averbacao2", Opt | Nil},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", Opt},
    {"Token", "string", Opt | Nil},
};

// Item of ArrayOfProduto, reached from NotaFiscal4.Produtos, NotaFiscal3.Produtos and
// Pedido2.ProdutosPedido. Ordinal order shows in CSTICMS before Camada (S 0x53 below a 0x61) and
// CodigocEAN after CodigoProduto (c 0x63 above P 0x50). Imuno is the only int here flagged Opt |
// Nil.
constexpr MemberDef mProduto2[] = {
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

// Parameter type of IntegrarNotasFiscaisComAverbacaoeValePedagio, declared under kMDFe. TipoCompra
// carries Nil although its type is not a kClasses entry, while QuantidadeEixos and
// ValorValePedagio carry Opt only.
constexpr MemberDef mValePedagio2[] = {
    {"CNPJFornecedor", "string", Opt | Nil},
    {"CNPJResponsavel", "string", Opt | Nil},
    {"CodigoAgendamentoPorto", "string", Opt | Nil},
    {"NumeroComprovante", "string", Opt | Nil},
    {"QuantidadeEixos", "int", Opt},
    {"TipoCompra", "TipoCompraValePedagio", Opt | Nil},
    {"ValorValePedagio", "decimal", Opt},
};

// Type of RemoverNotaFiscal's parameter and element of ArrayOfNotaFiscal2, which
// Pedido2.NotasFiscais uses. DataEmissao is a dateTime with Opt only, where NotaFiscal4 has a
// nillable string. Volumes is an int rather than NotaFiscal4's ArrayOfVolume.
constexpr MemberDef mNotaFiscal3[] = {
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

// Parameter type of IntegrarNotaFiscalPorPedido. Empresa4 types EmpresaResponsavel and
// TransportadoraEmitente, while Empresa3 types TransportadoraEmitentePedido; the two share the XML
// name Empresa but not the namespace. Produtos uses ArrayOfCargaPedidoProduto and ProdutosPedido
// uses ArrayOfProduto. Apart from string, class and array members, only ExecaoCap and
// TipoServicoCarga carry Nil.
constexpr MemberDef mPedido2[] = {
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
    {"NotasFiscais", "ArrayOfNotaFiscal2", Opt | Nil, "NotaFiscal"},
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

// Used as the protocolo parameter of several Integrar operations, both Excluir operations,
// VincularNotaFiscal and ConfirmarRecebimentoCargaAguardandoNotasFiscais, and as the item of
// ArrayOfProtocolos. The lowercase protocoloIntegracao members come last because ordinal order
// places every ASCII lowercase letter after every uppercase one.
constexpr MemberDef mProtocolos4[] = {
    {"Destinatario", "Pessoa2", Opt | Nil},
    {"ParametroIdentificacaoCliente", "string", Opt | Nil},
    {"RastreamentoPedido", "string", Opt | Nil},
    {"Remetente", "Pessoa2", Opt | Nil},
    {"protocoloIntegracaoCarga", "int", Opt},
    {"protocoloIntegracaoPedido", "int", Opt},
};

// Item of the BuscarNotasPorNumeroCarga page. NumeroCarga is a string, the same element type as
// that operation's numerosCarga filter.
constexpr MemberDef mDadosNotaFiscal2[] = {
    {"Chave", "string", Opt | Nil},
    {"CodigoIntegracaoDestinatario", "string", Opt | Nil},
    {"CodigoIntegracaoEmitente", "string", Opt | Nil},
    {"Numero", "int", Opt},
    {"NumeroCarga", "string", Opt | Nil},
    {"Serie", "string", Opt | Nil},
};

// Page for BuscarCanhotosNotasFiscaisDigitalizados. Every Paginacao class here has the same two
// members, Itens and an int NumeroTotalDeRegistro, and they differ only in Itens' array type and
// item element name.
constexpr MemberDef mPaginacaoOfCanhoto6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfCanhoto", Opt | Nil, "Canhoto"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// The same two-member page shape with CanhotoAvulso items, used as Objeto in the
// BuscarCanhotosAvulsos result.
constexpr MemberDef mPaginacaoOfCanhotoAvulso6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfCanhotoAvulso", Opt | Nil, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of DadosNotaFiscal items for BuscarNotasPorNumeroCarga, the only paged result whose
// operation takes no inicio or limite.
constexpr MemberDef mPaginacaoOfDadosNotaFiscalgj5B5PAD2[] = {
    {"Itens", "ArrayOfDadosNotaFiscal", Opt | Nil, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of NotaFiscal4 items, the only page type shared by two operations:
// BuscarNotasFiscaisVinculadas and BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario.
constexpr MemberDef mPaginacaoOfNotaFiscal6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfNotaFiscal", Opt | Nil, "NotaFiscal"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Page of Protocolos4 items for BuscarCargasAguardandoNotasFiscais.
constexpr MemberDef mPaginacaoOfProtocolosVQbIXuKl2[] = {
    {"Itens", "ArrayOfProtocolos", Opt | Nil, "Protocolos"},
    {"NumeroTotalDeRegistro", "int", Opt},
};

// Result wrapper of most operations. Every RetornoOf class lists CodigoMensagem, DataRetorno,
// Mensagem, Objeto and Status in this ordinal order and differs only in Objeto's type. Boolean,
// int and RetornoSolicitacaoCancelamento payloads carry Opt only, while string and class payloads
// add Nil.
constexpr MemberDef mRetornoOfboolean2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "boolean", Opt},
    {"Status", "boolean", Opt},
};

// Wraps CanhotoNotaFiscal2 for the two BuscarCanhoto operations. Objeto carries Nil, as every
// class-typed Objeto here does.
constexpr MemberDef mRetornoOfCanhotoNotaFiscal6G1AQy_Sx2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "CanhotoNotaFiscal2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Used only by IntegrarNotaFiscal; Objeto is an int with Opt only.
constexpr MemberDef mRetornoOfint2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "int", Opt},
    {"Status", "boolean", Opt},
};

// Result of BuscarCanhotosNotasFiscaisDigitalizados. The nesting runs from this wrapper to the
// Paginacao in Objeto, then to the Canhoto2 array in Itens.
constexpr MemberDef mRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfCanhoto6G1AQy_Sx2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Result of BuscarCanhotosAvulsos, nesting the CanhotoAvulso page in Objeto.
constexpr MemberDef mRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Result of BuscarNotasPorNumeroCarga, nesting the DadosNotaFiscal page in Objeto.
constexpr MemberDef mRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfDadosNotaFiscalgj5B5PAD2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Shared result of the two queries that return NotaFiscal4 pages.
constexpr MemberDef mRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfNotaFiscal6G1AQy_Sx2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Result of BuscarCargasAguardandoNotasFiscais, nesting the Protocolos4 page in Objeto.
constexpr MemberDef mRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", Opt | Nil},
    {"Status", "boolean", Opt},
};

// Result of SolicitarCancelamentoDoPedido. Its Objeto type is not a primitive, a kClasses entry or
// a kArrays entry, and it carries Opt only.
constexpr MemberDef mRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2[] = {
    {"CodigoMensagem", "int", Opt},
    {"DataRetorno", "string", Opt | Nil},
    {"Mensagem", "string", Opt | Nil},
    {"Objeto", "RetornoSolicitacaoCancelamento", Opt},
    {"Status", "boolean", Opt},
};

// Result of the four StreamBody uploads; Objeto is a nillable string.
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
    {"Averbacao2", "Averbacao", kEmbarcadorCarga, nullptr, mAverbacao2, "Averbacao"},
    {"CargaPedidoProduto2", "CargaPedidoProduto", kEmbarcadorCarga, nullptr, {}, "CargaPedidoProduto"},
    {"CentroCusto2", "CentroCusto", kEmbarcadorCarga, nullptr, {}, "CentroCusto"},
    {"Container2", "Container", kEmbarcadorCarga, nullptr, {}, "Container"},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", kEmbarcadorCarga, nullptr, {}, "DivisaoCapacidadeModeloVeicular"},
    {"ModeloVeicular2", "ModeloVeicular", kEmbarcadorCarga, nullptr, mModeloVeicular2, "ModeloVeicular"},
    {"Motorista2", "Motorista", kEmbarcadorCarga, nullptr, {}, "Motorista"},
    {"MotoristaContato2", "MotoristaContato", kEmbarcadorCarga, nullptr, {}, "MotoristaContato"},
    {"Navio2", "Navio", kEmbarcadorCarga, nullptr, {}, "Navio"},
    {"Porto2", "Porto", kEmbarcadorCarga, nullptr, {}, "Porto"},
    {"PropostaComercial2", "PropostaComercial", kEmbarcadorCarga, nullptr, {}, "PropostaComercial"},
    {"Schedule2", "Schedule", kEmbarcadorCarga, nullptr, {}, "Schedule"},
    {"TerminalPorto2", "TerminalPorto", kEmbarcadorCarga, nullptr, {}, "TerminalPorto"},
    {"TipoCargaEmbarcador2", "TipoCargaEmbarcador", kEmbarcadorCarga, nullptr, mTipoCargaEmbarcador2, "TipoCargaEmbarcador"},
    {"TipoContainer2", "TipoContainer", kEmbarcadorCarga, nullptr, {}, "TipoContainer"},
    {"TipoOperacao2", "TipoOperacao", kEmbarcadorCarga, nullptr, mTipoOperacao2, "TipoOperacao"},
    {"Transbordo2", "Transbordo", kEmbarcadorCarga, nullptr, {}, "Transbordo"},
    {"UnidadeDeMedida2", "UnidadeDeMedida", kEmbarcadorCarga, nullptr, {}, "UnidadeDeMedida"},
    {"Viagem2", "Viagem", kEmbarcadorCarga, nullptr, mViagem2, "Viagem"},
    {"Filial2", "Filial", kEmbarcadorFilial, nullptr, {}, "Filial"},
    {"CentroResultado2", "CentroResultado", kEmbarcadorFinanceiro, nullptr, {}, "CentroResultado"},
    {"PlanoDeConta2", "PlanoDeConta", kEmbarcadorFinanceiro, nullptr, {}, "PlanoDeConta"},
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
    {"Canhoto2", "Canhoto", kEmbarcadorNFe, nullptr, mCanhoto2, "Canhoto"},
    {"CanhotoAvulso2", "CanhotoAvulso", kEmbarcadorNFe, nullptr, mCanhotoAvulso2, "CanhotoAvulso"},
    {"CanhotoNotaFiscal2", "CanhotoNotaFiscal", kEmbarcadorNFe, nullptr, mCanhotoNotaFiscal2, "CanhotoNotaFiscal"},
    {"Lote2", "Lote", kEmbarcadorNFe, nullptr, {}, "Lote"},
    {"NotaFiscal4", "NotaFiscal", kEmbarcadorNFe, nullptr, mNotaFiscal4, "NotaFiscal2"},
    {"NotaFiscalChave2", "NotaFiscalChave", kEmbarcadorNFe, nullptr, mNotaFiscalChave2, "NotaFiscalChave"},
    {"NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", kEmbarcadorNFe, nullptr, {}, "NotaFiscalContabilizacao"},
    {"TokenNF2", "TokenNF", kEmbarcadorNFe, nullptr, mTokenNF2, "TokenNF"},
    {"Volume2", "Volume", kEmbarcadorNFe, nullptr, {}, "Volume"},
    {"FinalidadeProduto2", "FinalidadeProduto", kEmbarcadorPedido, nullptr, {}, "FinalidadeProduto"},
    {"LinhaSeparacao2", "LinhaSeparacao", kEmbarcadorPedido, nullptr, {}, "LinhaSeparacao"},
    {"MarcaProduto2", "MarcaProduto", kEmbarcadorPedido, nullptr, {}, "MarcaProduto"},
    {"Produto2", "Produto", kEmbarcadorPedido, nullptr, mProduto2, "Produto"},
    {"ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", kEmbarcadorPedido, nullptr, {}, "ProdutoDivisaoCapacidade"},
    {"TipoEmbalagem2", "TipoEmbalagem", kEmbarcadorPedido, nullptr, {}, "TipoEmbalagem"},
    {"Banco2", "Banco", kEmbarcadorPessoas, nullptr, {}, "Banco"},
    {"Certificado2", "Certificado", kEmbarcadorPessoas, nullptr, {}, "Certificado"},
    {"DadosBancarios2", "DadosBancarios", kEmbarcadorPessoas, nullptr, {}, "DadosBancarios"},
    {"Empresa3", "Empresa", kEmbarcadorPessoas, nullptr, {}, "Empresa"},
    {"GrupoPessoa2", "GrupoPessoa", kEmbarcadorPessoas, nullptr, {}, "GrupoPessoa"},
    {"Pessoa2", "Pessoa", kEmbarcadorPessoas, nullptr, {}, "Pessoa"},
    {"EnderecoProduto2", "EnderecoProduto", kEmbarcadorProdutos, nullptr, {}, "EnderecoProduto"},
    {"ValePedagio2", "ValePedagio", kMDFe, nullptr, mValePedagio2, "ValePedagio"},
    {"NotaFiscal3", "NotaFiscal", kWebServiceCarga, nullptr, mNotaFiscal3, "NotaFiscal"},
    {"Pedido2", "Pedido", kWebServiceCarga, nullptr, mPedido2, "Pedido"},
    {"Protocolos4", "Protocolos", kWebServiceCarga, nullptr, mProtocolos4, "Protocolos"},
    {"DadosNotaFiscal2", "DadosNotaFiscal", kWebServiceNFe, nullptr, mDadosNotaFiscal2, "DadosNotaFiscal"},
    {"Filiais2", "Filiais", kWebServicePedido, nullptr, {}, "Filiais"},
    {"Organizacao2", "Organizacao", kWebServicePedido, nullptr, {}, "Organizacao"},
    {"MesoRegiao2", "MesoRegiao", kWebService, nullptr, {}, "MesoRegiao"},
    {"Empresa4", "Empresa", kObjetosDeValor, nullptr, {}, "Empresa2"},
    {"Localidade2", "Localidade", kObjetosDeValor, nullptr, {}, "Localidade"},
    {"PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx", kRUZWebService, nullptr, mPaginacaoOfCanhoto6G1AQy_Sx2, "PaginacaoOfCanhoto6G1AQy_Sx"},
    {"PaginacaoOfCanhotoAvulso6G1AQy_Sx2", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", kRUZWebService, nullptr, mPaginacaoOfCanhotoAvulso6G1AQy_Sx2, "PaginacaoOfCanhotoAvulso6G1AQy_Sx"},
    {"PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD", kRUZWebService, nullptr, mPaginacaoOfDadosNotaFiscalgj5B5PAD2, "PaginacaoOfDadosNotaFiscalgj5B5PAD"},
    {"PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx", kRUZWebService, nullptr, mPaginacaoOfNotaFiscal6G1AQy_Sx2, "PaginacaoOfNotaFiscal6G1AQy_Sx"},
    {"PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", kRUZWebService, nullptr, mPaginacaoOfProtocolosVQbIXuKl2, "PaginacaoOfProtocolosVQbIXuKl"},
    {"RetornoOfboolean2", "RetornoOfboolean", kRUZWebService, nullptr, mRetornoOfboolean2, "RetornoOfboolean"},
    {"RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", kRUZWebService, nullptr, mRetornoOfCanhotoNotaFiscal6G1AQy_Sx2, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx"},
    {"RetornoOfint2", "RetornoOfint", kRUZWebService, nullptr, mRetornoOfint2, "RetornoOfint"},
    {"RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU"},
    {"RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU"},
    {"RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"},
    {"RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"},
    {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", kRUZWebService, nullptr, mRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"},
    {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kRUZWebService, nullptr, mRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"},
    {"RetornoOfstring2", "RetornoOfstring", kRUZWebService, nullptr, mRetornoOfstring2, "RetornoOfstring"},
};

// Bundles the interface, array and class tables under the module name WSNFe, with
// freightEnumerations set to FreightNFe. Designated initializers must follow the declaration order
// of ModuleDef's members. Any member not named here takes its default member initializer or is
// value-initialized.
constexpr ModuleDef kModule{
    .name = "WSNFe",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
    .freightEnumerations = FreightNFe,
};

} // namespace

// Returns a reference to kModule, a constexpr object with static storage duration, so the
// reference stays valid for the whole program and every call yields the same object. The tables
// have internal linkage in the unnamed namespace, so other files can reach them only through this
// function.
const ModuleDef &contract()
{
    // Nothing is built at call time, since kModule is constant-initialized.
    return kModule;
}

} // namespace services::WSNFe
