// Apisul trip-monitoring requests (ISMP).
#include "services/ApisulLog.h"

#include "services/ContractTables.h"

namespace services::ApisulLog {

namespace {

// Namespace references for the data contracts; each array and class below names one of these
// seven. This first one serves the first twelve arrays and the sixteen model classes from
// BaseModeloIntegracao2 to VeiculoModeloIntegracao2.
constexpr NamespaceRef kApisulLogIntegracaoModelo = dataContract("ApisulLog.Integracao.Modelo");
// Used by the six request classes whose names start with Busca, Cancela and Finaliza. These are
// the operation inputs with no base class.
constexpr NamespaceRef kApisulLogIntegracaoModeloChamada = dataContract("ApisulLog.Integracao.Modelo.Chamada");
// Used by eleven of the twelve operation result classes of kOperations. The exception is
// RetornoInserePreSMP2, which sits under the namespace on the last of these lines.
constexpr NamespaceRef kApisulLogIntegracaoModeloRetorno = dataContract("ApisulLog.Integracao.Modelo.Retorno");
// Holds only FiltroBuscaSMPPlanoViagem2 and its array, reached through the single member of
// BuscaSMPPlanoViagemModeloIntegracao2.
constexpr NamespaceRef kApisulLogModeloFiltroSMPPlanoViagem = dataContract("ApisulLog.Modelo.Filtro.SMPPlanoViagem");
// Holds the shared result bases RetornoModelo2 and RetornoMensagemModelo2, plus RetornoMensagem2
// and its array. A result's inherited members and its own members therefore belong to different
// namespaces, as with RetornoBuscaSMP2.
constexpr NamespaceRef kApisulLogModeloRetorno = dataContract("ApisulLog.Modelo.Retorno");
// Holds the PreSMP input class, its five PreSMP element classes and their five arrays. These
// classes still derive from BaseModeloIntegracao2, whose namespace is the first line.
constexpr NamespaceRef kApisulLogNegocioIntegracaoModeloRESTPreSMP = dataContract("ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP");
// Used by RetornoInserePreSMP2 alone.
constexpr NamespaceRef kApisulLogNegocioIntegracaoModeloRetorno = dataContract("ApisulLog.Negocio.Integracao.Modelo.Retorno");

// Operations of ISMP, in interface order; every one takes the caller's token first.
constexpr ParamDef pInsereSMP[] = {
    {"token", "int"},
    {"smp", "SMPModeloIntegracao2"},
};
// The criteria travel as one object, BuscaSMPModeloIntegracao2. Its members AnoSMP, IdSMP and
// NumeroSMP are the same three that RetornoInsereSMP2 and RetornoReprogramaSMP2 return.
constexpr ParamDef pBuscaSMP[] = {
    {"token", "int"},
    {"buscaSMPModeloIntegracao", "BuscaSMPModeloIntegracao2"},
};
// The only operation whose sole parameter is the token, with no criteria object. Its result
// carries an array of SMPResumidaModeloIntegracao2 rows.
constexpr ParamDef pBuscaListaSMP[] = {
    {"token", "int"},
};
// Cancellation carries only the AnoSMP and NumeroSMP pair, the same pair
// FinalizaSMPModeloIntegracao2 holds.
constexpr ParamDef pCancelaSMP[] = {
    {"token", "int"},
    {"cancelaSMPModeloIntegracao", "CancelaSMPModeloIntegracao2"},
};
// The only operation with three parameters, and the only one whose payload is an array type from
// kArrays rather than a class. The long idSMP comes after the points array.
constexpr ParamDef pInserePontoSMP[] = {
    {"token", "int"},
    {"listPontoSMP", "ArrayOfSMPPontoModeloIntegracao"},
    {"idSMP", "long"},
};
// Its result, RetornoFinalizaSMP2, adds just one boolean after the two RetornoModelo2 members.
constexpr ParamDef pFinalizaSMP[] = {
    {"token", "int"},
    {"finalizaSMPModeloIntegracao", "FinalizaSMPModeloIntegracao2"},
};
// BuscaTiposCarga and BuscaTipoCarga differ only in names. Both criteria classes hold one
// TipoCarga string, while their results hold an array of TipoCargaModeloIntegracao2 or a single
// one.
constexpr ParamDef pBuscaTiposCarga[] = {
    {"token", "int"},
    {"buscaTiposCargaModeloIntegracao", "BuscaTiposCargaModeloIntegracao2"},
};
constexpr ParamDef pBuscaTipoCarga[] = {
    {"token", "int"},
    {"buscaTipoCargaModeloIntegracao", "BuscaTipoCargaModeloIntegracao2"},
};
// The criteria object holds an array of FiltroBuscaSMPPlanoViagem2, so one call carries any number
// of AnoSMP and NumeroSMP pairs.
constexpr ParamDef pBuscaSMPPlanoViagem[] = {
    {"token", "int"},
    {"buscaSMPPlanoViagem", "BuscaSMPPlanoViagemModeloIntegracao2"},
};
// Its input derives from BaseModeloIntegracao2 and reuses the SMP point and vehicle arrays, not
// the PreSMP arrays that InserePreSMP uses.
constexpr ParamDef pAtualizaPreSMPCarregamento[] = {
    {"token", "int"},
    {"preSMPModeloIntegracao", "PreSMPCarregamentoModeloIntegracao2"},
};
// Its points are SMPPontoReprogramacaoModeloIntegracao2, so each point carries every member of a
// full SMP point before StatusPonto.
constexpr ParamDef pReprogramaSMP[] = {
    {"token", "int"},
    {"reprogramacaoModeloIntegracao", "ReprogramaSMPModeloIntegracao2"},
};
constexpr ParamDef pInserePreSMP[] = {
    {"token", "int"},
    {"preSMP", "PreSMPModeloIntegracao2"},
};

// Each entry pairs an operation name with its parameter table and the name of its result class.
// Every parameter type and result type named here appears by that exact name in kArrays or
// kClasses, so a rename must be made in both places.
constexpr OperationDef kOperations[] = {
    {"InsereSMP", pInsereSMP, "RetornoInsereSMP2"},
    {"BuscaSMP", pBuscaSMP, "RetornoBuscaSMP2"},
    {"BuscaListaSMP", pBuscaListaSMP, "RetornoBuscaListaSMP2"},
    {"CancelaSMP", pCancelaSMP, "RetornoCancelaSMP2"},
    {"InserePontoSMP", pInserePontoSMP, "RetornoInserePontoSMP2"},
    {"FinalizaSMP", pFinalizaSMP, "RetornoFinalizaSMP2"},
    {"BuscaTiposCarga", pBuscaTiposCarga, "RetornoBuscaTiposCarga2"},
    {"BuscaTipoCarga", pBuscaTipoCarga, "RetornoBuscaTipoCarga2"},
    {"BuscaSMPPlanoViagem", pBuscaSMPPlanoViagem, "RetornoBuscaSMPPlanoViagem2"},
    {"AtualizaPreSMPCarregamento", pAtualizaPreSMPCarregamento, "RetornoAtualizaPreSMPCarregamento2"},
    {"ReprogramaSMP", pReprogramaSMP, "RetornoReprogramaSMP2"},
    {"InserePreSMP", pInserePreSMP, "RetornoInserePreSMP2"},
};

// The single interface, carrying all twelve entries of kOperations. Its text
// "ISMP/%operationName%" holds a placeholder instead of being written out once per operation.
constexpr InterfaceDef kInterfaces[] = {
    {"ISMP", "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}", {NamespaceRole::Service}, "utf-8",
     {NamespaceRole::Service}, "ISMP/%operationName%", true, OperationDetails::Derived, kOperations},
};

// Array types: name, XML name, namespace, element type.
constexpr ArrayDef kArrays[] = {
    {"ArrayOfCoordenada", "ArrayOfCoordenada", kApisulLogIntegracaoModelo, "Coordenada2"},
    {"ArrayOfMotoristaModeloIntegracao", "ArrayOfMotoristaModeloIntegracao", kApisulLogIntegracaoModelo, "MotoristaModeloIntegracao2"},
    {"ArrayOfRastreadorModeloIntegracao", "ArrayOfRastreadorModeloIntegracao", kApisulLogIntegracaoModelo, "RastreadorModeloIntegracao2"},
    {"ArrayOfSMPPlanoViagemModeloIntegracao", "ArrayOfSMPPlanoViagemModeloIntegracao", kApisulLogIntegracaoModelo, "SMPPlanoViagemModeloIntegracao2"},
    {"ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", kApisulLogIntegracaoModelo, "SMPPlanoViagemPontoInteresseModeloIntegracao2"},
    {"ArrayOfSMPPontoCargaModeloIntegracao", "ArrayOfSMPPontoCargaModeloIntegracao", kApisulLogIntegracaoModelo, "SMPPontoCargaModeloIntegracao2"},
    {"ArrayOfSMPPontoDocumentoSMPModeloIntegracao", "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", kApisulLogIntegracaoModelo, "SMPPontoDocumentoSMPModeloIntegracao2"},
    {"ArrayOfSMPPontoModeloIntegracao", "ArrayOfSMPPontoModeloIntegracao", kApisulLogIntegracaoModelo, "SMPPontoModeloIntegracao2"},
    {"ArrayOfSMPPontoReprogramacaoModeloIntegracao", "ArrayOfSMPPontoReprogramacaoModeloIntegracao", kApisulLogIntegracaoModelo, "SMPPontoReprogramacaoModeloIntegracao2"},
    {"ArrayOfSMPResumidaModeloIntegracao", "ArrayOfSMPResumidaModeloIntegracao", kApisulLogIntegracaoModelo, "SMPResumidaModeloIntegracao2"},
    {"ArrayOfTipoCargaModeloIntegracao", "ArrayOfTipoCargaModeloIntegracao", kApisulLogIntegracaoModelo, "TipoCargaModeloIntegracao2"},
    {"ArrayOfVeiculoModeloIntegracao", "ArrayOfVeiculoModeloIntegracao", kApisulLogIntegracaoModelo, "VeiculoModeloIntegracao2"},
    {"ArrayOfFiltroBuscaSMPPlanoViagem", "ArrayOfFiltroBuscaSMPPlanoViagem", kApisulLogModeloFiltroSMPPlanoViagem, "FiltroBuscaSMPPlanoViagem2"},
    {"ArrayOfRetornoMensagem", "ArrayOfRetornoMensagem", kApisulLogModeloRetorno, "RetornoMensagem2"},
    {"ArrayOfPreSMPMotoristaModeloIntegracao", "ArrayOfPreSMPMotoristaModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "PreSMPMotoristaModeloIntegracao2"},
    {"ArrayOfPreSMPPontoCargaModeloIntegracao", "ArrayOfPreSMPPontoCargaModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "PreSMPPontoCargaModeloIntegracao2"},
    {"ArrayOfPreSMPPontoModeloIntegracao", "ArrayOfPreSMPPontoModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "PreSMPPontoModeloIntegracao2"},
    {"ArrayOfPreSMPRastreadorModeloIntegracao", "ArrayOfPreSMPRastreadorModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "PreSMPRastreadorModeloIntegracao2"},
    {"ArrayOfPreSMPVeiculoModeloIntegracao", "ArrayOfPreSMPVeiculoModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "PreSMPVeiculoModeloIntegracao2"},
};

// Complex types, bases first, each followed by its element class. Members in the
// ordinal order of their names; a base class's members come first on the wire.
constexpr MemberDef mCoordenada2[] = {
    {"Latitude", "double", Opt},
    {"Longitude", "double", Opt},
};

// Element class of ArrayOfMotoristaModeloIntegracao, used by both SMPModeloIntegracao2 and
// SMPPlanoViagemModeloIntegracao2. PreSMPMotoristaModeloIntegracao2 keeps only its last five
// members.
constexpr MemberDef mMotoristaModeloIntegracao2[] = {
    {"Ativo", "boolean", Opt},
    {"DataInclusao", "dateTime", Opt | Nil},
    {"IdMotorista", "int", Opt},
    {"IdPais", "int", Opt | Nil},
    {"IdTipoDocumento", "short", Opt},
    {"IdTipoMotorista", "short", Opt},
    {"Nome", "string", Opt | Nil},
    {"NumeroDocumento", "string", Opt | Nil},
    {"Sobrenome", "string", Opt | Nil},
};

// Array-typed members carry a fourth field: the XML name that kClasses gives the array's element
// class. For example, SMPPontoModeloIntegracao is the XML name of SMPPontoModeloIntegracao2. The
// same holds for every array member in these tables.
constexpr MemberDef mPreSMPCarregamentoModeloIntegracao2[] = {
    {"AnoSMP", "short", Opt},
    {"CNPJEmbarcador", "string", Opt | Nil},
    {"CNPJTransportadora", "string", Opt | Nil},
    {"DataInicioCarregamento", "dateTime", Opt},
    {"DocumentoControle", "string", Opt | Nil},
    {"IdTipoOperacao", "short", Opt},
    {"NumeroSMP", "int", Opt},
    {"Pontos", "ArrayOfSMPPontoModeloIntegracao", Opt | Nil, "SMPPontoModeloIntegracao"},
    {"Veiculos", "ArrayOfVeiculoModeloIntegracao", Opt | Nil, "VeiculoModeloIntegracao"},
};

// Element class of ArrayOfRastreadorModeloIntegracao, reached from
// SMPModeloIntegracao2.Rastreadores and from each vehicle's Rastreadores. The PreSMP tracker
// differs only by lacking IdRastreador.
constexpr MemberDef mRastreadorModeloIntegracao2[] = {
    {"EmitenteCNPJ", "string", Opt | Nil},
    {"EquipamentoMovel", "boolean", Opt},
    {"IdFabricante", "int", Opt},
    {"IdRastreador", "int", Opt},
    {"IdTipoComunicacao", "unsignedByte", Opt},
    {"Numero", "string", Opt | Nil},
};

// Its base, BaseModeloIntegracao2, has an empty member table, so nothing precedes these four
// members on the wire.
constexpr MemberDef mReprogramaSMPModeloIntegracao2[] = {
    {"AnoSMP", "short", Opt},
    {"NomeRota", "string", Opt | Nil},
    {"NumeroSMP", "int", Opt},
    {"Pontos", "ArrayOfSMPPontoReprogramacaoModeloIntegracao", Opt | Nil, "SMPPontoReprogramacaoModeloIntegracao"},
};

// Input of InsereSMP and the SMP member of RetornoBuscaSMP2, so an SMP read back has the same
// shape as one sent. Ordinal order puts IdRota before IdSMP before IdTipoOperacao, comparing 'R',
// 'S' and 'T' after the shared "Id" prefix.
constexpr MemberDef mSMPModeloIntegracao2[] = {
    {"AnoSMP", "short", Opt},
    {"CNPJEmbarcador", "string", Opt | Nil},
    {"CNPJTransportadora", "string", Opt | Nil},
    {"DataInicioViagem", "dateTime", Opt},
    {"DocumentoControle", "string", Opt | Nil},
    {"IdEmitenteEmbarcador", "int", Opt},
    {"IdEmitenteTransportadora", "int", Opt},
    {"IdRota", "int", Opt | Nil},
    {"IdSMP", "long", Opt},
    {"IdTipoOperacao", "short", Opt},
    {"Manifesto", "string", Opt | Nil},
    {"Motoristas", "ArrayOfMotoristaModeloIntegracao", Opt | Nil, "MotoristaModeloIntegracao"},
    {"NomeRota", "string", Opt | Nil},
    {"NomeSolicitante", "string", Opt | Nil},
    {"NumeroSMP", "int", Opt},
    {"Observacao", "string", Opt | Nil},
    {"Pontos", "ArrayOfSMPPontoModeloIntegracao", Opt | Nil, "SMPPontoModeloIntegracao"},
    {"Rastreadores", "ArrayOfRastreadorModeloIntegracao", Opt | Nil, "RastreadorModeloIntegracao"},
    {"Status", "string", Opt | Nil},
    {"Veiculos", "ArrayOfVeiculoModeloIntegracao", Opt | Nil, "VeiculoModeloIntegracao"},
};

// Unlike SMPModeloIntegracao2, it has no base class in kClasses, yet it reuses the same motorist,
// point and vehicle arrays. PrevisaoChegada precedes PrevisaoInicio because 'C' sorts before 'I'.
constexpr MemberDef mSMPPlanoViagemModeloIntegracao2[] = {
    {"AnoSMP", "short", Opt},
    {"DescricaoRota", "string", Opt | Nil},
    {"DocumentoControle", "string", Opt | Nil},
    {"Embarcador", "string", Opt | Nil},
    {"LocalizacaoDestino", "string", Opt | Nil},
    {"LocalizacaoOrigem", "string", Opt | Nil},
    {"Motoristas", "ArrayOfMotoristaModeloIntegracao", Opt | Nil, "MotoristaModeloIntegracao"},
    {"NumeroSMP", "int", Opt},
    {"ObservacaoSMP", "string", Opt | Nil},
    {"OrientacoesGerais", "string", Opt | Nil},
    {"Pontos", "ArrayOfSMPPontoModeloIntegracao", Opt | Nil, "SMPPontoModeloIntegracao"},
    {"PontosInteresse", "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", Opt | Nil, "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {"PrevisaoChegada", "dateTime", Opt},
    {"PrevisaoInicio", "dateTime", Opt},
    {"TipoOperacao", "string", Opt | Nil},
    {"Transportador", "string", Opt | Nil},
    {"Veiculos", "ArrayOfVeiculoModeloIntegracao", Opt | Nil, "VeiculoModeloIntegracao"},
};

// Five strings, all flagged Opt and Nil. UF comes last because its 'U' sorts after the 'T' of
// Tipo.
constexpr MemberDef mSMPPlanoViagemPontoInteresseModeloIntegracao2[] = {
    {"Cidade", "string", Opt | Nil},
    {"Endereco", "string", Opt | Nil},
    {"Identificador", "string", Opt | Nil},
    {"Tipo", "string", Opt | Nil},
    {"UF", "string", Opt | Nil},
};

// Element of each point's Cargas array. ValorCarga is decimal and, unlike the strings here, has no
// Nil flag.
constexpr MemberDef mSMPPontoCargaModeloIntegracao2[] = {
    {"CNPJRemetente", "string", Opt | Nil},
    {"IdEmitente", "int", Opt},
    {"IdProjeto", "int", Opt},
    {"IdSMPPonto", "long", Opt},
    {"IdTipoCarga", "int", Opt},
    {"Projeto", "string", Opt | Nil},
    {"TipoCarga", "string", Opt | Nil},
    {"ValorCarga", "decimal", Opt},
};

// ListDocumentoSMP is an array of this same class, so a document can hold documents to any depth.
// The table names its own array type.
constexpr MemberDef mSMPPontoDocumentoSMPModeloIntegracao2[] = {
    {"Documento", "string", Opt | Nil},
    {"IdTipoDocumentoSMP", "unsignedByte", Opt},
    {"ListDocumentoSMP", "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", Opt | Nil, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"Valor", "decimal", Opt},
};

// Ordinal order compares character codes. So CNPJ precedes Cargas because 'N' is below 'a', and
// IdTipoPontoSMP precedes Identificador because 'T' is below 'e'. A case-insensitive sort would
// put both pairs the other way round.
constexpr MemberDef mSMPPontoModeloIntegracao2[] = {
    {"Apelido", "string", Opt | Nil},
    {"ApelidoRota", "string", Opt | Nil},
    {"CEP", "string", Opt | Nil},
    {"CNPJ", "string", Opt | Nil},
    {"Cargas", "ArrayOfSMPPontoCargaModeloIntegracao", Opt | Nil, "SMPPontoCargaModeloIntegracao"},
    {"Cidade", "string", Opt | Nil},
    {"CodigoIBGECidade", "int", Opt | Nil},
    {"Coordenadas", "ArrayOfCoordenada", Opt | Nil, "Coordenada"},
    {"Documentos", "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", Opt | Nil, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"Endereco", "string", Opt | Nil},
    {"Estado", "string", Opt | Nil},
    {"IdPontoGeografico", "int", Opt | Nil},
    {"IdSMPPonto", "long", Opt},
    {"IdTipoPontoSMP", "unsignedByte", Opt},
    {"Identificador", "string", Opt | Nil},
    {"JanelaFinal", "dateTime", Opt | Nil},
    {"JanelaInicial", "dateTime", Opt | Nil},
    {"NomeRota", "string", Opt | Nil},
    {"Pais", "string", Opt | Nil},
    {"PrevisaoChegada", "dateTime", Opt | Nil},
    {"Raio", "int", Opt | Nil},
    {"Telefone", "string", Opt | Nil},
    {"TempoPermanencia", "int", Opt | Nil},
};

// The class derives from SMPPontoModeloIntegracao2, so on the wire all 23 inherited point members
// come before this single StatusPonto.
constexpr MemberDef mSMPPontoReprogramacaoModeloIntegracao2[] = {
    {"StatusPonto", "int", Opt},
};

// Rows of RetornoBuscaListaSMP2.ListaResumidaSMPs. It has no base class, so these seven members
// are all it carries.
constexpr MemberDef mSMPResumidaModeloIntegracao2[] = {
    {"CNPJTransportadora", "string", Opt | Nil},
    {"DataInicioViagem", "dateTime", Opt},
    {"DocumentoControle", "string", Opt | Nil},
    {"Frota", "string", Opt | Nil},
    {"NumeroSMP", "int", Opt},
    {"Placa", "string", Opt | Nil},
    {"Status", "string", Opt | Nil},
};

// Shared by RetornoBuscaTipoCarga2, which holds one of these, and RetornoBuscaTiposCarga2, which
// holds an array of them.
constexpr MemberDef mTipoCargaModeloIntegracao2[] = {
    {"IdTipoCarga", "int", Opt},
    {"TipoCarga", "string", Opt | Nil},
};

// ANTT precedes Altura because 'N' sorts below 'l', and Emblemado precedes EmitenteCNPJ on 'b'
// against 'i'. Autonomo, Emblemado and IdTipoClassificacao lack the Nil flag here but carry it in
// the PreSMP vehicle.
constexpr MemberDef mVeiculoModeloIntegracao2[] = {
    {"ANTT", "string", Opt | Nil},
    {"Altura", "int", Opt | Nil},
    {"AnoFabricacao", "short", Opt | Nil},
    {"AnoModelo", "short", Opt | Nil},
    {"Autonomo", "boolean", Opt},
    {"Capacidade", "int", Opt | Nil},
    {"Chassi", "string", Opt | Nil},
    {"Emblemado", "boolean", Opt},
    {"EmitenteCNPJ", "string", Opt | Nil},
    {"Frota", "string", Opt | Nil},
    {"IdCor", "short", Opt | Nil},
    {"IdPerfil", "short", Opt | Nil},
    {"IdTipoClassificacao", "short", Opt},
    {"IdTipoCombustivel", "short", Opt | Nil},
    {"IdTipoFaturamento", "unsignedByte", Opt | Nil},
    {"IdVeiculo", "int", Opt},
    {"Largura", "int", Opt | Nil},
    {"Marca", "string", Opt | Nil},
    {"Modelo", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"Placa", "string", Opt | Nil},
    {"Profundidade", "int", Opt | Nil},
    {"Rastreadores", "ArrayOfRastreadorModeloIntegracao", Opt | Nil, "RastreadorModeloIntegracao"},
    {"Renavam", "string", Opt | Nil},
    {"TipoVeiculo", "string", Opt | Nil},
    {"VelocidadeMedia", "short", Opt | Nil},
};

// All three members are value types flagged Opt without Nil, the same names and flags as in
// RetornoInsereSMP2.
constexpr MemberDef mBuscaSMPModeloIntegracao2[] = {
    {"AnoSMP", "short", Opt},
    {"IdSMP", "long", Opt},
    {"NumeroSMP", "int", Opt},
};

// One member: the array of FiltroBuscaSMPPlanoViagem2 filters, whose class and array live under
// the Filtro namespace.
constexpr MemberDef mBuscaSMPPlanoViagemModeloIntegracao2[] = {
    {"BuscaSMPPlanoViagem", "ArrayOfFiltroBuscaSMPPlanoViagem", Opt | Nil, "FiltroBuscaSMPPlanoViagem"},
};

// Same single member as the next table. The two request classes differ only in their name and XML
// name.
constexpr MemberDef mBuscaTipoCargaModeloIntegracao2[] = {
    {"TipoCarga", "string", Opt | Nil},
};

constexpr MemberDef mBuscaTiposCargaModeloIntegracao2[] = {
    {"TipoCarga", "string", Opt | Nil},
};

// Same AnoSMP and NumeroSMP pair as in FinalizaSMPModeloIntegracao2, FiltroBuscaSMPPlanoViagem2,
// RetornoAtualizaPreSMPCarregamento2 and RetornoInserePreSMP2. Each class still points at its own
// table.
constexpr MemberDef mCancelaSMPModeloIntegracao2[] = {
    {"AnoSMP", "short", Opt},
    {"NumeroSMP", "int", Opt},
};

constexpr MemberDef mFinalizaSMPModeloIntegracao2[] = {
    {"AnoSMP", "short", Opt},
    {"NumeroSMP", "int", Opt},
};

// Root of every operation result. Each result class derives from this or from
// RetornoMensagemModelo2, so every response starts with MensagensErro and TransacaoOk.
constexpr MemberDef mRetornoModelo2[] = {
    {"MensagensErro", "ArrayOfRetornoMensagem", Opt | Nil, "RetornoMensagem"},
    {"TransacaoOk", "boolean", Opt},
};

// Adds warning and success messages after the two RetornoModelo2 members. The results of
// InsereSMP, InserePontoSMP, ReprogramaSMP, AtualizaPreSMPCarregamento and InserePreSMP derive
// from it, so they carry four inherited members.
constexpr MemberDef mRetornoMensagemModelo2[] = {
    {"MensagensAviso", "ArrayOfRetornoMensagem", Opt | Nil, "RetornoMensagem"},
    {"MensagensSucesso", "ArrayOfRetornoMensagem", Opt | Nil, "RetornoMensagem"},
};

// Derives from RetornoMensagemModelo2, so AnoSMP and NumeroSMP follow its four inherited members.
constexpr MemberDef mRetornoAtualizaPreSMPCarregamento2[] = {
    {"AnoSMP", "short", Opt},
    {"NumeroSMP", "int", Opt},
};

// An array of summary rows after the two RetornoModelo2 members.
constexpr MemberDef mRetornoBuscaListaSMP2[] = {
    {"ListaResumidaSMPs", "ArrayOfSMPResumidaModeloIntegracao", Opt | Nil, "SMPResumidaModeloIntegracao"},
};

// A single SMPModeloIntegracao2, not an array, so this member has no element-name field.
constexpr MemberDef mRetornoBuscaSMP2[] = {
    {"SMP", "SMPModeloIntegracao2", Opt | Nil},
};

// An array of SMPPlanoViagemModeloIntegracao2 after the two RetornoModelo2 members.
constexpr MemberDef mRetornoBuscaSMPPlanoViagem2[] = {
    {"ListaSMPPlanoViagem", "ArrayOfSMPPlanoViagemModeloIntegracao", Opt | Nil, "SMPPlanoViagemModeloIntegracao"},
};

constexpr MemberDef mRetornoBuscaTipoCarga2[] = {
    {"TipoCarga", "TipoCargaModeloIntegracao2", Opt | Nil},
};

constexpr MemberDef mRetornoBuscaTiposCarga2[] = {
    {"TiposCarga", "ArrayOfTipoCargaModeloIntegracao", Opt | Nil, "TipoCargaModeloIntegracao"},
};

// SMPCancelada follows the MensagensErro and TransacaoOk members inherited from RetornoModelo2.
constexpr MemberDef mRetornoCancelaSMP2[] = {
    {"SMPCancelada", "boolean", Opt},
};

// Same shape as RetornoCancelaSMP2, with SMPFinalizada in place of SMPCancelada.
constexpr MemberDef mRetornoFinalizaSMP2[] = {
    {"SMPFinalizada", "boolean", Opt},
};

// Same three members as BuscaSMPModeloIntegracao2, placed after the four RetornoMensagemModelo2
// members.
constexpr MemberDef mRetornoInsereSMP2[] = {
    {"AnoSMP", "short", Opt},
    {"IdSMP", "long", Opt},
    {"NumeroSMP", "int", Opt},
};

// Identical members to RetornoInsereSMP2 and, like it, derived from RetornoMensagemModelo2.
constexpr MemberDef mRetornoReprogramaSMP2[] = {
    {"AnoSMP", "short", Opt},
    {"IdSMP", "long", Opt},
    {"NumeroSMP", "int", Opt},
};

// One entry of the filter array in BuscaSMPPlanoViagemModeloIntegracao2.
constexpr MemberDef mFiltroBuscaSMPPlanoViagem2[] = {
    {"AnoSMP", "short", Opt},
    {"NumeroSMP", "int", Opt},
};

// Element of ArrayOfRetornoMensagem, which backs all three message lists: MensagensErro,
// MensagensAviso and MensagensSucesso.
constexpr MemberDef mRetornoMensagem2[] = {
    {"Codigo", "int", Opt},
    {"Mensagem", "string", Opt | Nil},
};

// Unlike SMPModeloIntegracao2, it has no AnoSMP, NumeroSMP or IdSMP. Each of its four lists uses a
// PreSMP array from the REST.PreSMP namespace.
constexpr MemberDef mPreSMPModeloIntegracao2[] = {
    {"CNPJEmbarcador", "string", Opt | Nil},
    {"CNPJTransportadora", "string", Opt | Nil},
    {"DataInicioViagem", "dateTime", Opt},
    {"DocumentoControle", "string", Opt | Nil},
    {"IdTipoOperacao", "short", Opt},
    {"Motoristas", "ArrayOfPreSMPMotoristaModeloIntegracao", Opt | Nil, "PreSMPMotoristaModeloIntegracao"},
    {"NomeRota", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"Pontos", "ArrayOfPreSMPPontoModeloIntegracao", Opt | Nil, "PreSMPPontoModeloIntegracao"},
    {"Rastreadores", "ArrayOfPreSMPRastreadorModeloIntegracao", Opt | Nil, "PreSMPRastreadorModeloIntegracao"},
    {"Veiculos", "ArrayOfPreSMPVeiculoModeloIntegracao", Opt | Nil, "PreSMPVeiculoModeloIntegracao"},
};

// Derives from BaseModeloIntegracao2 like its SMP counterpart. It drops Ativo, DataInclusao,
// IdMotorista and IdPais.
constexpr MemberDef mPreSMPMotoristaModeloIntegracao2[] = {
    {"IdTipoDocumento", "short", Opt},
    {"IdTipoMotorista", "short", Opt},
    {"Nome", "string", Opt | Nil},
    {"NumeroDocumento", "string", Opt | Nil},
    {"Sobrenome", "string", Opt | Nil},
};

// Keeps four of the eight SMPPontoCargaModeloIntegracao2 members, dropping all four identifiers.
constexpr MemberDef mPreSMPPontoCargaModeloIntegracao2[] = {
    {"CNPJRemetente", "string", Opt | Nil},
    {"Projeto", "string", Opt | Nil},
    {"TipoCarga", "string", Opt | Nil},
    {"ValorCarga", "decimal", Opt},
};

// SMPPontoModeloIntegracao2 without Documentos, IdPontoGeografico and IdSMPPonto, leaving 20
// members. Cargas uses the PreSMP cargo array, while Coordenadas stays on ArrayOfCoordenada.
constexpr MemberDef mPreSMPPontoModeloIntegracao2[] = {
    {"Apelido", "string", Opt | Nil},
    {"ApelidoRota", "string", Opt | Nil},
    {"CEP", "string", Opt | Nil},
    {"CNPJ", "string", Opt | Nil},
    {"Cargas", "ArrayOfPreSMPPontoCargaModeloIntegracao", Opt | Nil, "PreSMPPontoCargaModeloIntegracao"},
    {"Cidade", "string", Opt | Nil},
    {"CodigoIBGECidade", "int", Opt | Nil},
    {"Coordenadas", "ArrayOfCoordenada", Opt | Nil, "Coordenada"},
    {"Endereco", "string", Opt | Nil},
    {"Estado", "string", Opt | Nil},
    {"IdTipoPontoSMP", "unsignedByte", Opt},
    {"Identificador", "string", Opt | Nil},
    {"JanelaFinal", "dateTime", Opt | Nil},
    {"JanelaInicial", "dateTime", Opt | Nil},
    {"NomeRota", "string", Opt | Nil},
    {"Pais", "string", Opt | Nil},
    {"PrevisaoChegada", "dateTime", Opt | Nil},
    {"Raio", "int", Opt | Nil},
    {"Telefone", "string", Opt | Nil},
    {"TempoPermanencia", "int", Opt | Nil},
};

// RastreadorModeloIntegracao2 without IdRastreador. The five members it keeps have the same types
// and flags.
constexpr MemberDef mPreSMPRastreadorModeloIntegracao2[] = {
    {"EmitenteCNPJ", "string", Opt | Nil},
    {"EquipamentoMovel", "boolean", Opt},
    {"IdFabricante", "int", Opt},
    {"IdTipoComunicacao", "unsignedByte", Opt},
    {"Numero", "string", Opt | Nil},
};

// VeiculoModeloIntegracao2 without IdVeiculo, Rastreadores and VelocidadeMedia. Here every one of
// the 23 members carries Nil as well as Opt.
constexpr MemberDef mPreSMPVeiculoModeloIntegracao2[] = {
    {"ANTT", "string", Opt | Nil},
    {"Altura", "int", Opt | Nil},
    {"AnoFabricacao", "short", Opt | Nil},
    {"AnoModelo", "short", Opt | Nil},
    {"Autonomo", "boolean", Opt | Nil},
    {"Capacidade", "int", Opt | Nil},
    {"Chassi", "string", Opt | Nil},
    {"Emblemado", "boolean", Opt | Nil},
    {"EmitenteCNPJ", "string", Opt | Nil},
    {"Frota", "string", Opt | Nil},
    {"IdCor", "short", Opt | Nil},
    {"IdPerfil", "short", Opt | Nil},
    {"IdTipoClassificacao", "short", Opt | Nil},
    {"IdTipoCombustivel", "short", Opt | Nil},
    {"IdTipoFaturamento", "unsignedByte", Opt | Nil},
    {"Largura", "int", Opt | Nil},
    {"Marca", "string", Opt | Nil},
    {"Modelo", "string", Opt | Nil},
    {"Observacao", "string", Opt | Nil},
    {"Placa", "string", Opt | Nil},
    {"Profundidade", "int", Opt | Nil},
    {"Renavam", "string", Opt | Nil},
    {"TipoVeiculo", "string", Opt | Nil},
};

// Result of InserePreSMP: AnoSMP and NumeroSMP after the four RetornoMensagemModelo2 members. It
// lacks the IdSMP that RetornoInsereSMP2 returns.
constexpr MemberDef mRetornoInserePreSMP2[] = {
    {"AnoSMP", "short", Opt},
    {"NumeroSMP", "int", Opt},
};

// name, XML name, namespace, base class, members, element class
constexpr ClassDef kClasses[] = {
    {"BaseModeloIntegracao2", "BaseModeloIntegracao", kApisulLogIntegracaoModelo, nullptr, {}, "BaseModeloIntegracao"},
    {"Coordenada2", "Coordenada", kApisulLogIntegracaoModelo, nullptr, mCoordenada2, "Coordenada"},
    {"MotoristaModeloIntegracao2", "MotoristaModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mMotoristaModeloIntegracao2, "MotoristaModeloIntegracao"},
    {"PreSMPCarregamentoModeloIntegracao2", "PreSMPCarregamentoModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mPreSMPCarregamentoModeloIntegracao2, "PreSMPCarregamentoModeloIntegracao"},
    {"RastreadorModeloIntegracao2", "RastreadorModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mRastreadorModeloIntegracao2, "RastreadorModeloIntegracao"},
    {"ReprogramaSMPModeloIntegracao2", "ReprogramaSMPModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mReprogramaSMPModeloIntegracao2, "ReprogramaSMPModeloIntegracao"},
    {"SMPModeloIntegracao2", "SMPModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mSMPModeloIntegracao2, "SMPModeloIntegracao"},
    {"SMPPlanoViagemModeloIntegracao2", "SMPPlanoViagemModeloIntegracao", kApisulLogIntegracaoModelo, nullptr, mSMPPlanoViagemModeloIntegracao2, "SMPPlanoViagemModeloIntegracao"},
    {"SMPPlanoViagemPontoInteresseModeloIntegracao2", "SMPPlanoViagemPontoInteresseModeloIntegracao", kApisulLogIntegracaoModelo, nullptr, mSMPPlanoViagemPontoInteresseModeloIntegracao2, "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {"SMPPontoCargaModeloIntegracao2", "SMPPontoCargaModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mSMPPontoCargaModeloIntegracao2, "SMPPontoCargaModeloIntegracao"},
    {"SMPPontoDocumentoSMPModeloIntegracao2", "SMPPontoDocumentoSMPModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mSMPPontoDocumentoSMPModeloIntegracao2, "SMPPontoDocumentoSMPModeloIntegracao"},
    {"SMPPontoModeloIntegracao2", "SMPPontoModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mSMPPontoModeloIntegracao2, "SMPPontoModeloIntegracao"},
    {"SMPPontoReprogramacaoModeloIntegracao2", "SMPPontoReprogramacaoModeloIntegracao", kApisulLogIntegracaoModelo, "SMPPontoModeloIntegracao2", mSMPPontoReprogramacaoModeloIntegracao2, "SMPPontoReprogramacaoModeloIntegracao"},
    {"SMPResumidaModeloIntegracao2", "SMPResumidaModeloIntegracao", kApisulLogIntegracaoModelo, nullptr, mSMPResumidaModeloIntegracao2, "SMPResumidaModeloIntegracao"},
    {"TipoCargaModeloIntegracao2", "TipoCargaModeloIntegracao", kApisulLogIntegracaoModelo, nullptr, mTipoCargaModeloIntegracao2, "TipoCargaModeloIntegracao"},
    {"VeiculoModeloIntegracao2", "VeiculoModeloIntegracao", kApisulLogIntegracaoModelo, "BaseModeloIntegracao2", mVeiculoModeloIntegracao2, "VeiculoModeloIntegracao"},
    {"BuscaSMPModeloIntegracao2", "BuscaSMPModeloIntegracao", kApisulLogIntegracaoModeloChamada, nullptr, mBuscaSMPModeloIntegracao2, "BuscaSMPModeloIntegracao"},
    {"BuscaSMPPlanoViagemModeloIntegracao2", "BuscaSMPPlanoViagemModeloIntegracao", kApisulLogIntegracaoModeloChamada, nullptr, mBuscaSMPPlanoViagemModeloIntegracao2, "BuscaSMPPlanoViagemModeloIntegracao"},
    {"BuscaTipoCargaModeloIntegracao2", "BuscaTipoCargaModeloIntegracao", kApisulLogIntegracaoModeloChamada, nullptr, mBuscaTipoCargaModeloIntegracao2, "BuscaTipoCargaModeloIntegracao"},
    {"BuscaTiposCargaModeloIntegracao2", "BuscaTiposCargaModeloIntegracao", kApisulLogIntegracaoModeloChamada, nullptr, mBuscaTiposCargaModeloIntegracao2, "BuscaTiposCargaModeloIntegracao"},
    {"CancelaSMPModeloIntegracao2", "CancelaSMPModeloIntegracao", kApisulLogIntegracaoModeloChamada, nullptr, mCancelaSMPModeloIntegracao2, "CancelaSMPModeloIntegracao"},
    {"FinalizaSMPModeloIntegracao2", "FinalizaSMPModeloIntegracao", kApisulLogIntegracaoModeloChamada, nullptr, mFinalizaSMPModeloIntegracao2, "FinalizaSMPModeloIntegracao"},
    {"RetornoModelo2", "RetornoModelo", kApisulLogModeloRetorno, nullptr, mRetornoModelo2, "RetornoModelo"},
    {"RetornoMensagemModelo2", "RetornoMensagemModelo", kApisulLogModeloRetorno, "RetornoModelo2", mRetornoMensagemModelo2, "RetornoMensagemModelo"},
    {"RetornoAtualizaPreSMPCarregamento2", "RetornoAtualizaPreSMPCarregamento", kApisulLogIntegracaoModeloRetorno, "RetornoMensagemModelo2", mRetornoAtualizaPreSMPCarregamento2, "RetornoAtualizaPreSMPCarregamento"},
    {"RetornoBuscaListaSMP2", "RetornoBuscaListaSMP", kApisulLogIntegracaoModeloRetorno, "RetornoModelo2", mRetornoBuscaListaSMP2, "RetornoBuscaListaSMP"},
    {"RetornoBuscaSMP2", "RetornoBuscaSMP", kApisulLogIntegracaoModeloRetorno, "RetornoModelo2", mRetornoBuscaSMP2, "RetornoBuscaSMP"},
    {"RetornoBuscaSMPPlanoViagem2", "RetornoBuscaSMPPlanoViagem", kApisulLogIntegracaoModeloRetorno, "RetornoModelo2", mRetornoBuscaSMPPlanoViagem2, "RetornoBuscaSMPPlanoViagem"},
    {"RetornoBuscaTipoCarga2", "RetornoBuscaTipoCarga", kApisulLogIntegracaoModeloRetorno, "RetornoModelo2", mRetornoBuscaTipoCarga2, "RetornoBuscaTipoCarga"},
    {"RetornoBuscaTiposCarga2", "RetornoBuscaTiposCarga", kApisulLogIntegracaoModeloRetorno, "RetornoModelo2", mRetornoBuscaTiposCarga2, "RetornoBuscaTiposCarga"},
    {"RetornoCancelaSMP2", "RetornoCancelaSMP", kApisulLogIntegracaoModeloRetorno, "RetornoModelo2", mRetornoCancelaSMP2, "RetornoCancelaSMP"},
    {"RetornoFinalizaSMP2", "RetornoFinalizaSMP", kApisulLogIntegracaoModeloRetorno, "RetornoModelo2", mRetornoFinalizaSMP2, "RetornoFinalizaSMP"},
    {"RetornoInserePontoSMP2", "RetornoInserePontoSMP", kApisulLogIntegracaoModeloRetorno, "RetornoMensagemModelo2", {}, "RetornoInserePontoSMP"},
    {"RetornoInsereSMP2", "RetornoInsereSMP", kApisulLogIntegracaoModeloRetorno, "RetornoMensagemModelo2", mRetornoInsereSMP2, "RetornoInsereSMP"},
    {"RetornoReprogramaSMP2", "RetornoReprogramaSMP", kApisulLogIntegracaoModeloRetorno, "RetornoMensagemModelo2", mRetornoReprogramaSMP2, "RetornoReprogramaSMP"},
    {"FiltroBuscaSMPPlanoViagem2", "FiltroBuscaSMPPlanoViagem", kApisulLogModeloFiltroSMPPlanoViagem, nullptr, mFiltroBuscaSMPPlanoViagem2, "FiltroBuscaSMPPlanoViagem"},
    {"RetornoMensagem2", "RetornoMensagem", kApisulLogModeloRetorno, nullptr, mRetornoMensagem2, "RetornoMensagem"},
    {"PreSMPModeloIntegracao2", "PreSMPModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "BaseModeloIntegracao2", mPreSMPModeloIntegracao2, "PreSMPModeloIntegracao"},
    {"PreSMPMotoristaModeloIntegracao2", "PreSMPMotoristaModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "BaseModeloIntegracao2", mPreSMPMotoristaModeloIntegracao2, "PreSMPMotoristaModeloIntegracao"},
    {"PreSMPPontoCargaModeloIntegracao2", "PreSMPPontoCargaModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "BaseModeloIntegracao2", mPreSMPPontoCargaModeloIntegracao2, "PreSMPPontoCargaModeloIntegracao"},
    {"PreSMPPontoModeloIntegracao2", "PreSMPPontoModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "BaseModeloIntegracao2", mPreSMPPontoModeloIntegracao2, "PreSMPPontoModeloIntegracao"},
    {"PreSMPRastreadorModeloIntegracao2", "PreSMPRastreadorModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "BaseModeloIntegracao2", mPreSMPRastreadorModeloIntegracao2, "PreSMPRastreadorModeloIntegracao"},
    {"PreSMPVeiculoModeloIntegracao2", "PreSMPVeiculoModeloIntegracao", kApisulLogNegocioIntegracaoModeloRESTPreSMP, "BaseModeloIntegracao2", mPreSMPVeiculoModeloIntegracao2, "PreSMPVeiculoModeloIntegracao"},
    {"RetornoInserePreSMP2", "RetornoInserePreSMP", kApisulLogNegocioIntegracaoModeloRetorno, "RetornoMensagemModelo2", mRetornoInserePreSMP2, "RetornoInserePreSMP"},
};

// Gathers the interface, array and class tables under the module name. Members not named in the
// initialiser keep their default values.
constexpr ModuleDef kModule{
    .name = "ApisulLog",
    .interfaces = kInterfaces,
    .arrays = kArrays,
    .classes = kClasses,
};

} // namespace

// Returns the namespace-scope constant, which has static storage. The reference stays valid for
// the life of the program, and every call returns the same object.
const ModuleDef &contract()
{
    return kModule;
}

} // namespace services::ApisulLog
