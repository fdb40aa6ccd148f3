/*
 * Holds the contents of the five bank-slip mapping tables as constant data, exposed as spans in
 * entry order for load() to build MappingTables from; that order is the member order jsonBody
 * writes. In the title and print tables the key repeats the dataset column, so a row must carry
 * columns of exactly those names, such as SacadoEnderecoPais, or jsonBody throws. Title entries
 * with an empty key and column are never written. The other three tables leave both names empty,
 * so the key serves as both.
 */
#include "mapping/TableLayouts_p.h"

namespace mapping {

namespace {

constexpr auto S = TJSONTipoCampo::tpString;
constexpr auto I = TJSONTipoCampo::tpInteger;
// B is used in the account and agreement tables, where it accepts only bool, 0 or 1, or the yes/no
// words; a double such as 1.0 is refused.
constexpr auto B = TJSONTipoCampo::tpBoolean;
// M is used only by VALOR in the title table, so that amount goes out rounded to two places. Every
// other title field is S and passes through toText, so a date column becomes dd/MM/yyyy text.
constexpr auto M = TJSONTipoCampo::tpMoney;

// Keyed by dataset column; an empty key means the API field has no source column.
constexpr FieldLayout kTitulo[] = {
    {"LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", S},
    {"CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", S},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", S},
    {"ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", S},
    {"CODIGO_BANCO", "CODIGO_BANCO", "CedenteContaCodigoBanco", S},
    {"CNPJ_CLIENTE", "CNPJ_CLIENTE", "SacadoCPFCNPJ", S},
    {"EMAIL_FINANCEIRO", "EMAIL_FINANCEIRO", "SacadoEmail", S},
    {"ENDERECO_NUMERO_PLUGBOLETO", "ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", S},
    {"BAIRRO", "BAIRRO", "SacadoEnderecoBairro", S},
    {"CEP", "CEP", "SacadoEnderecoCep", S},
    {"CIDADE", "CIDADE", "SacadoEnderecoCidade", S},
    {"COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", S},
    {"ENDERECO", "ENDERECO", "SacadoEnderecoLogradouro", S},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", S},
    {"UF", "UF", "SacadoEnderecoUf", S},
    {"NOME_CLIENTE", "NOME_CLIENTE", "SacadoNome", S},
    {"SacadoTelefone", "SacadoTelefone", "SacadoTelefone", S},
    {"SacadoCelular", "SacadoCelular", "SacadoCelular", S},
    {"DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", S},
    {"DATA_VENCIMENTO", "DATA_VENCIMENTO", "TituloDataVencimento", S},
    {"NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO", "TituloNossoNumero", S},
    {"NUMERO_TITULO", "NUMERO_TITULO", "TituloNumeroDocumento", S},
    {"VALOR", "VALOR", "TituloValor", M},
    {"ACEITE_COBRANCA", "ACEITE_COBRANCA", "TituloAceite", S},
    {"TituloDocEspecie", "TituloDocEspecie", "TituloDocEspecie", S},
    {"", "", "TituloCodDesconto", S},
    {"DATA_DESCONTO", "DATA_DESCONTO", "TituloDataDesconto", S},
    {"DESCONTO", "DESCONTO", "TituloValorDescontoTaxa", S},
    {"", "", "TituloCodDesconto2", S},
    {"", "", "TituloDataDesconto2", S},
    {"", "", "TituloValorDescontoTaxa2", S},
    {"", "", "TituloCodigoJuros", S},
    {"", "", "TituloDataJuros", S},
    {"", "", "TituloValorJuros", S},
    {"TituloCodigoMulta", "TituloCodigoMulta", "TituloCodigoMulta", S},
    {"TituloDataMulta", "TituloDataMulta", "TituloDataMulta", S},
    {"MULTA", "MULTA", "TituloValorMultaTaxa", S},
    {"TituloCodProtesto", "TituloCodProtesto", "TituloCodProtesto", S},
    {"DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", S},
    {"", "", "TituloCodBaixaDevolucao", S},
    {"", "", "TituloPrazoBaixa", S},
    {"", "", "TituloSacadorAvalista", S},
    {"", "", "TituloSacadorAvalistaEndereco", S},
    {"", "", "TituloSacadorAvalistaCidade", S},
    {"", "", "TituloSacadorAvalistaCEP", S},
    {"", "", "TituloSacadorAvalistaUF", S},
    {"", "", "TituloInscricaoSacadorAvalista", S},
    {"", "", "TituloEmissaoBoleto", S},
    {"", "", "TituloCategoria", S},
    {"", "", "TituloPostagemBoleto", S},
    {"", "", "TituloCodEmissaoBloqueto", S},
    {"", "", "TituloOutrosAcrescimos", S},
    {"", "", "TituloInformacoesAdicionais", S},
    {"", "", "TituloInstrucoes", S},
    {"", "", "TituloParcela", S},
    {"", "", "TituloVariacaoCarteira", S},
    {"", "", "TituloCodigoReferencia", S},
    {"", "", "TituloTipoCobranca", S},
};

// Its one entry is written as an integer, so a print-type value with a fraction is refused by
// jsonValue.
constexpr FieldLayout kImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", I},
};

// Keyed by API field; the items carry only the type.
constexpr FieldLayout kCedente[] = {
    {"CedenteRazaoSocial", "", "", S},
    {"CedenteNomeFantasia", "", "", S},
    {"CedenteCPFCNPJ", "", "", S},
    {"CedenteEnderecoLogradouro", "", "", S},
    {"CedenteEnderecoNumero", "", "", S},
    {"CedenteEnderecoComplemento", "", "", S},
    {"CedenteEnderecoBairro", "", "", S},
    {"CedenteEnderecoCEP", "", "", S},
    {"CedenteEnderecoCidadeIBGE", "", "", S},
    {"CedenteTelefone", "", "", S},
    {"CedenteEmail", "", "", S},
};

// Keyed by API field, like the beneficiary table. With both names empty, jsonBody reads the column
// named by the key, ignoring case, and writes a member of that same name.
constexpr FieldLayout kConta[] = {
    {"ContaCodigoBanco", "", "", S},
    {"ContaAgencia", "", "", S},
    {"ContaAgenciaDV", "", "", S},
    {"ContaNumero", "", "", S},
    {"ContaNumeroDV", "", "", S},
    {"ContaTipo", "", "", S},
    {"ContaCodigoBeneficiario", "", "", S},
    {"ContaCodigoEmpresa", "", "", S},
    {"ContaValidacaoAtiva", "", "", B},
    {"ContaImpressaoAtualizada", "", "", B},
};

// The API credential entries are field names only; their values never live here.
constexpr FieldLayout kConvenio[] = {
    {"ConvenioNumero", "", "", S},
    {"ConvenioDescricao", "", "", S},
    {"ConvenioCarteira", "", "", S},
    {"ConvenioEspecie", "", "", S},
    {"ConvenioPadraoCNAB", "", "", S},
    {"ConvenioReiniciarDiariamente", "", "", B},
    {"ConvenioNumeroRemessa", "", "", S},
    {"ConvenioUtilizaVan", "", "", B},
    {"Conta", "", "", I},
    {"ConvenioDensidaDeRemessa", "", "", I},
    {"ConvenioApiId", "", "", S},
    {"ConvenioApiKey", "", "", S},
    {"ConvenioApiSecret", "", "", S},
    {"ConvenioEstacao", "", "", S},
    {"ConvenioNossoNumeroBanco", "", "", B},
};

} // namespace

// Each span views a constexpr array with static storage, so it stays valid for the whole program.
std::span<const FieldLayout> camposTituloLayout() { return kTitulo; }
std::span<const FieldLayout> camposImpressaoLayout() { return kImpressao; }
std::span<const FieldLayout> camposCedenteLayout() { return kCedente; }
std::span<const FieldLayout> camposContaLayout() { return kConta; }
std::span<const FieldLayout> camposConvenioLayout() { return kConvenio; }

} // namespace mapping
