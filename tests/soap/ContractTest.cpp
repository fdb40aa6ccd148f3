// The fifteen contracts as registered at load: figures per interface, load order, names,
// namespaces, member order and flags, operation details, settings.
#include "Fixtures.h"

#include "services/Services.h"
#include "soap/AliasType.h"
#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/EnumType.h"
#include "soap/NamespaceSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using soap::Flag;
using soap::Flags;
using soaptest::contracts;
using soaptest::dc;

// Built once, on first use, and shared by every test as the reference namespace settings.
const soap::NamespaceSettings &defaults()
{
    static const soap::NamespaceSettings s = soap::NamespaceSettings::defaults();
    return s;
}

// An element class is a class without members of its own that carries its base's XML
// name and namespace.
bool isElementClass(const soap::ClassType &c)
{
    // A class with no base never counts, even with no members. The XML name and namespace must
    // equal its base's.
    return c.base() && c.ownMembers().empty() && c.base()->xmlName() == c.xmlName() &&
           c.base()->namespaceUri() == c.namespaceUri();
}

// Type counts for one module, with classes split into complex types and element classes.
struct Figures
{
    int complexTypes = 0, elementClasses = 0, arrays = 0, enumerations = 0, aliases = 0;
};

// Walks the module's registered types and counts each kind; any other kind is skipped.
Figures figuresOf(const QString &module)
{
    Figures f;
    for (const soap::DataType *t : contracts().types().typesOf(module)) {
        switch (t->kind()) {
        // The cast relies on kind() reporting Class.
        case soap::TypeKind::Class:
            (isElementClass(*static_cast<const soap::ClassType *>(t)) ? f.elementClasses : f.complexTypes)++;
            break;
        case soap::TypeKind::Array: ++f.arrays; break;
        case soap::TypeKind::Enumeration: ++f.enumerations; break;
        case soap::TypeKind::Alias: ++f.aliases; break;
        default: break;
        }
    }
    return f;
}

// For each module, the interfaces must be registered in the listed order with the listed operation
// counts, and the type figures must match. ASSERT_EQ inside the loop leaves the whole test, so
// after a size mismatch later modules go unchecked.
TEST(Contracts, FiguresPerInterface)
{
    struct Case
    {
        const char *module;
        // Interface name and operation count, in registration order.
        std::vector<std::pair<const char *, int>> operations; // per interface
        int complexTypes, elementClasses, arrays, enumerations, aliases;
    };
    // Several modules list as many element classes as complex types, for example 234 and 234 for
    // WSCargas.
    const Case cases[] = {
        {"WSIntegracaoRavex", {{"SiviraFullWebServiceSoap", 27}, {"SiviraFullWebServiceHttpGet", 11}, {"SiviraFullWebServiceHttpPost", 11}}, 31, 4, 16, 0, 0},
        {"WSIntegracaoSafeTrace", {{"LeitorCarnesWS", 1}}, 0, 0, 0, 0, 0},
        {"WS_CEP", {{"ISDMCep", 9}}, 1, 0, 1, 0, 0},
        {"WSCargas", {{"ICargas", 101}}, 234, 234, 89, 91, 0},
        {"WSNFe", {{"INFe", 34}}, 87, 87, 30, 50, 0},
        {"WSCTe", {{"ICTe", 42}}, 119, 119, 49, 62, 0},
        {"WSMDFe", {{"IMDFe", 11}}, 47, 47, 17, 32, 0},
        {"InvoiceCareServices1", {{"InvoiceCareServicesSoap", 2}}, 0, 0, 0, 0, 2},
        {"WS_MDE", {{"ISDM", 9}}, 1, 0, 1, 0, 0},
        {"U_RoterizacaoVisilogWS", {{"VisiLog_Rotas_PRO_WSSoap", 3}}, 0, 0, 0, 0, 0},
        {"ApisulLog", {{"ISMP", 12}}, 44, 44, 19, 0, 0},
        {"WS_PamCard", {{"WSTransacional", 1}}, 2, 0, 1, 0, 0},
        {"U_AverbacaoSeguroATM", {{"ATMWebSvrPortType", 7}}, 0, 0, 0, 0, 0},
    };
    // Total over all modules. Thirteen modules, the first with three interfaces and each other
    // with one, give 15.
    int interfaces = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.module);
        const auto registered = contracts().invocation().interfacesOf(QString::fromLatin1(c.module));
        ASSERT_EQ(registered.size(), c.operations.size());
        for (size_t i = 0; i < registered.size(); ++i) {
            EXPECT_EQ(registered[i]->name(), QString::fromLatin1(c.operations[i].first));
            EXPECT_EQ(int(registered[i]->operations().size()), c.operations[i].second);
        }
        interfaces += int(registered.size());
        const Figures f = figuresOf(QString::fromLatin1(c.module));
        EXPECT_EQ(f.complexTypes, c.complexTypes);
        EXPECT_EQ(f.elementClasses, c.elementClasses);
        EXPECT_EQ(f.arrays, c.arrays);
        EXPECT_EQ(f.enumerations, c.enumerations);
        EXPECT_EQ(f.aliases, c.aliases);
    }
    EXPECT_EQ(interfaces, 15);
}

// The += of a bool adds one per name match, among WSCargas's classes that are not element classes.
// The registered name "RetornoOfboolean2" differs from its XML name "RetornoOfboolean", so
// registered names are kept apart while XML names repeat.
TEST(Contracts, FreightServiceUsesTwentyNineEnvelopesAndNinePagedPayloads)
{
    int envelopes = 0, paged = 0;
    for (const soap::DataType *t : contracts().types().typesOf("WSCargas"))
        if (t->kind() == soap::TypeKind::Class && !isElementClass(*static_cast<const soap::ClassType *>(t))) {
            envelopes += t->name().startsWith(QLatin1String("RetornoOf"));
            paged += t->name().startsWith(QLatin1String("PaginacaoOf"));
        }
    EXPECT_EQ(envelopes, 29);
    EXPECT_EQ(paged, 9);
    const soap::ClassType *env = contracts().types().findClass("WSCargas", "RetornoOfboolean2");
    QStringList names;
    for (const soap::MemberInfo &m : env->ownMembers()) {
        names << m.name;
        // Every own member of this envelope must be optional.
        EXPECT_TRUE(m.flags.testFlag(Flag::Optional));
    }
    EXPECT_EQ(names, QStringList({"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
    EXPECT_EQ(env->xmlName(), "RetornoOfboolean");
    EXPECT_EQ(env->namespaceUri(), dc("RUZ.WebService"));
}

// interfaces() keeps load order, the same order as the rows of FiguresPerInterface.
TEST(Contracts, InterfacesRegisterInLoadOrder)
{
    QStringList names;
    for (const soap::InterfaceInfo *i : contracts().invocation().interfaces())
        names << i->name();
    EXPECT_EQ(names, QStringList({"SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
                                  "SiviraFullWebServiceHttpPost", "LeitorCarnesWS", "ISDMCep", "ICargas", "INFe",
                                  "ICTe", "IMDFe", "InvoiceCareServicesSoap", "ISDM", "VisiLog_Rotas_PRO_WSSoap",
                                  "ISMP", "WSTransacional", "ATMWebSvrPortType"}));
}

// Registration order rule: each class's base comes earlier in types(), and an element class
// directly follows the type it names.
TEST(Contracts, ClassesComeAfterTheirBaseAndElementClassesRightAfterTheirType)
{
    const auto all = contracts().types().types();
    // Index of each type in the full list, keyed by pointer.
    std::unordered_map<const soap::DataType *, size_t> position;
    for (size_t i = 0; i < all.size(); ++i)
        position[all[i]] = i;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->kind() != soap::TypeKind::Class)
            continue;
        const auto *c = static_cast<const soap::ClassType *>(all[i]);
        if (!c->base())
            continue;
        EXPECT_LT(position[c->base()], i) << c->qualifiedName().toStdString();
        if (isElementClass(*c)) {
            EXPECT_EQ(all[i - 1], c->base()) << c->qualifiedName().toStdString();
        }
    }
}

// For each interface: namespace, encoding exactly as registered (letter case differs, and one is
// empty), the SOAP action pattern with its %operationName% slot, the Document invoke option, and
// lookup by GUID giving back the same object.
TEST(Contracts, InterfaceProperties)
{
    struct Case { const char *iface; QString ns; const char *encoding; QString action; bool document; };
    // Most interfaces use the default service namespace; several action patterns build on it.
    const QString svc = defaults().service;
    const Case cases[] = {
        {"ICargas", svc, "utf-8", svc + "ICargas/%operationName%", true},
        {"INFe", svc, "utf-8", svc + "INFe/%operationName%", true},
        {"ICTe", svc, "utf-8", svc + "ICTe/%operationName%", true},
        {"IMDFe", svc, "utf-8", svc + "IMDFe/%operationName%", true},
        {"ISMP", svc, "utf-8", svc + "ISMP/%operationName%", true},
        {"SiviraFullWebServiceSoap", defaults().ravex, "utf-8", defaults().ravex + "/%operationName%", true},
        {"SiviraFullWebServiceHttpGet", defaults().ravex, "utf-8", "", false},
        {"SiviraFullWebServiceHttpPost", defaults().ravex, "utf-8", "", false},
        {"LeitorCarnesWS", defaults().safeTrace, "UTF-8", "", true},
        {"ISDMCep", "urn:U_SDM-ISDMCep", "utf-8", "urn:U_SDM-ISDMCep#%operationName%", false},
        {"ISDM", "urn:U_SDM-ISDM", "utf-8", "urn:U_SDM-ISDM#%operationName%", false},
        {"InvoiceCareServicesSoap", svc, "utf-8", svc + "%operationName%", true},
        {"VisiLog_Rotas_PRO_WSSoap", svc, "utf-8", svc + "%operationName%", true},
        {"WSTransacional", defaults().pamCard, "", "", true},
        {"ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", "urn:ATMWebSvr#%operationName%", false},
    };
    const auto &inv = contracts().invocation();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.iface);
        const soap::InterfaceInfo *i = inv.findInterface(QString::fromLatin1(c.iface));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->namespaceUri(), c.ns);
        EXPECT_EQ(i->encoding(), QString::fromLatin1(c.encoding));
        // The interfaces whose names end in HttpGet and HttpPost have no action pattern: empty
        // text.
        EXPECT_EQ(inv.soapActionPattern(i->name()), c.action);
        EXPECT_EQ(inv.invokeOptions(i->name()).testFlag(soap::InvokeOption::Document), c.document);
        // Lookup by GUID must return the same InterfaceInfo as lookup by name.
        EXPECT_EQ(inv.findInterface(i->guid()), i);
    }
    // soapAction fills the pattern's slot: svc + "ICargas/%operationName%" becomes svc +
    // "ICargas/AdicionarCarga".
    EXPECT_EQ(inv.soapAction("ICargas", "AdicionarCarga"), svc + "ICargas/AdicionarCarga");
    // A GUID written out in the test must resolve to ICargas.
    EXPECT_EQ(inv.findInterface(QUuid::fromString(QLatin1String("{84AE44A1-D31A-3469-0250-07F89224BC94}")))->name(), "ICargas");
}

// paramInfo gives an empty optional for a parameter no rule registers. Registered ones carry
// flags, a namespace and an array item name, and in every row here no external name.
TEST(Contracts, OperationDetailsFollowTheRules)
{
    struct Case
    {
        const char *iface, *op, *param;
        bool registered;
        Flags flags;
        QString ns;
        const char *item;
    };
    // An empty flag set, for rows whose parameter carries no flags.
    const Flags none;
    const Case cases[] = {
        {"ICargas", "AgruparCargas", "ProtocoloCargas", true, Flag::Nillable, soaptest::arraysNs(), "int"},
        {"ICargas", "EncerrarCarga", "protocoloIntegracaoCarga", false, none, {}, ""},
        {"ICargas", "EncerrarCarga", "ObservacaoEncerramento", true, Flag::Nillable, {}, ""},
        {"ICargas", "AverbarCarga", "forma", true, none, dc("Dominio.Enumeradores"), ""},
        {"ICargas", "AverbarCarga", "novoValorMercadoria", false, none, {}, ""},
        {"ICargas", "AtualizarFaixaTemperatura", "faixaInicial", true, Flag::Nillable, {}, ""},
        {"ICargas", "AtualizarFaixaTemperatura", "faixaFinal", true, Flag::Nillable, {}, ""},
        {"ICargas", "CriarFaixaTemperatura", "faixaInicial", false, none, {}, ""},
        {"ICargas", "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", true, Flag::Nillable, {}, ""},
        {"ICargas", "AdicionarCarga", "cargaIntegracao", true, Flag::Nillable, dc("Dominio.ObjetosDeValor.WebService.Carga"), ""},
        {"ICargas", "AdicionarCarga", "AdicionarCargaResult", true, Flag::Nillable, dc("RUZ.WebService"), ""},
        {"ICargas", "VincularCargas", "protocolos", true, Flag::Nillable, dc("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos"},
        {"INFe", "EnviarStreamImagemCanhoto", "imagem", true, none, defaults().messageStream, ""},
        {"INFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", true, Flag::Nillable, {}, ""},
        {"INFe", "EnviarImagemCanhoto", "usuario", false, none, {}, ""},
        {"INFe", "EnviarImagemCanhoto", "serieNota", false, none, {}, ""},
        {"INFe", "EnvioNFeColeta", "taraContainer", false, none, {}, ""},
        {"INFe", "EnvioNFeColeta", "listaLacres", true, Flag::Nillable, soaptest::arraysNs(), "string"},
        {"INFe", "EnvioNFeColeta", "listaChaves", true, Flag::Nillable, soaptest::arraysNs(), "string"},
        {"INFe", "IntegrarNotasFiscaisComAverbacaoeValePedagio", "Averbacao", true, Flag::Nillable, dc("Dominio.ObjetosDeValor.Embarcador.Carga"), ""},
        {"INFe", "IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", true, Flag::Nillable, dc("Dominio.ObjetosDeValor.MDFe"), ""},
        {"ICTe", "QuitarTituloCTe", "valorAcrescimo", false, none, {}, ""},
        {"ICTe", "QuitarTituloCTe", "valorDesconto", false, none, {}, ""},
        {"ICTe", "BuscarCTes", "tipoDocumentoRetorno", true, none, dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), ""},
        {"ICTe", "EnviarArquivoXMLCTe", "arquivo", true, none, defaults().messageStream, ""},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe", true, none, dc("Dominio.Enumeradores"), ""},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", false, none, {}, ""},
        {"ISMP", "InserePontoSMP", "listPontoSMP", true, Flag::Nillable, dc("ApisulLog.Integracao.Modelo"), "SMPPontoModeloIntegracao"},
        {"ISMP", "InserePontoSMP", "idSMP", false, none, {}, ""},
        {"ISMP", "InserePontoSMP", "token", false, none, {}, ""},
        {"ISMP", "InserePontoSMP", "InserePontoSMPResult", true, Flag::Nillable, dc("ApisulLog.Integracao.Modelo.Retorno"), ""},
        {"ISMP", "InserePreSMP", "InserePreSMPResult", true, Flag::Nillable, dc("ApisulLog.Negocio.Integracao.Modelo.Retorno"), ""},
        {"WSTransacional", "execute", "arg0", true, Flag::Unqualified, {}, ""},
        {"WSTransacional", "execute", "return", true, Flag::Unqualified, {}, "fields"},
        {"SiviraFullWebServiceSoap", "sgrImportarProgramacao", "programacao", false, none, {}, ""},
    };
    const auto &inv = contracts().invocation();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.param);
        const auto p = inv.paramInfo(QString::fromLatin1(c.iface), QString::fromLatin1(c.op), QString::fromLatin1(c.param));
        // ASSERT stops the whole test when a parameter's presence differs.
        ASSERT_EQ(p.has_value(), c.registered);
        if (!p)
            continue;
        EXPECT_EQ(p->flags, c.flags);
        EXPECT_EQ(p->namespaceUri, c.ns);
        EXPECT_EQ(p->itemName, QString::fromLatin1(c.item));
        EXPECT_TRUE(p->externalName.isEmpty());
    }
}

// paramInfos lists every registered parameter of an operation in order, the result element
// included, so AverbarCarga holds exactly four. An operation with nothing registered gives an
// empty list.
TEST(Contracts, OnlyTheRegistrationsTheRulesCallFor)
{
    struct Case { const char *iface, *op; QStringList params; };
    const Case cases[] = {
        {"ICargas", "EncerrarCarga", {"ObservacaoEncerramento", "EncerrarCargaResult"}},
        {"ICargas", "AverbarCarga", {"numeroBooking", "numeroOrgemServico", "forma", "AverbarCargaResult"}},
        {"ICargas", "BuscarCargasPorTransportador", {"BuscarCargasPorTransportadorResult"}},
        {"WSTransacional", "execute", {"arg0", "return"}},
        {"ISDMCep", "ConsultaCep", {}},
        {"SiviraFullWebServiceSoap", "Autenticar", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        QStringList names;
        for (const soap::ParamInfo &p : contracts().invocation().paramInfos(QString::fromLatin1(c.iface), QString::fromLatin1(c.op)))
            names << p.name;
        EXPECT_EQ(names, c.params);
    }
}

// methodInfo is present only when the result element is registered. Its flags add Optional to what
// the result parameter carries: AdicionarCargaResult is Nillable as a parameter and Optional |
// Nillable as a result.
TEST(Contracts, ResultElements)
{
    struct Case { const char *iface, *op; bool registered; const char *name; Flags flags; };
    const Case cases[] = {
        {"ICargas", "AdicionarCarga", true, "AdicionarCargaResult", Flag::Optional | Flag::Nillable},
        {"ICargas", "GerarEncaixeRetira", true, "GerarEncaixeRetiraResult", Flag::Optional | Flag::Nillable},
        {"ISMP", "BuscaListaSMP", true, "BuscaListaSMPResult", Flag::Optional | Flag::Nillable},
        {"WSTransacional", "execute", true, "return", Flag::Optional | Flag::Unqualified},
        {"SiviraFullWebServiceSoap", "Autenticar", false, "", {}},
        {"ISDM", "XmlArmazenado", false, "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        const auto m = contracts().invocation().methodInfo(QString::fromLatin1(c.iface), QString::fromLatin1(c.op));
        ASSERT_EQ(m.has_value(), c.registered);
        if (m) {
            EXPECT_EQ(m->resultName, QString::fromLatin1(c.name));
            EXPECT_EQ(m->resultFlags, c.flags);
        }
    }
    // GravarLog returns nothing, so its operation has no result at all.
    const soap::OperationInfo *gravar = contracts().invocation().findOperation("SiviraFullWebServiceSoap", "GravarLog");
    EXPECT_FALSE(gravar->result.has_value());
    const soap::OperationInfo *records = contracts().invocation().findOperation("ISDM", "AS_GetRecords");
    // Directions are read by position in the parameter list: index 4 is in-out and index 6 is out
    // only.
    EXPECT_EQ(records->params[4].direction, soap::Direction::InOut);
    EXPECT_EQ(records->params[6].direction, soap::Direction::Out);
}

// Types sharing an XML name get numbered registered names and are told apart by namespace and
// base. Protocolos2 is the element class of Protocolos4, and Protocolos of Protocolos3. The same
// registered name can exist in two modules, as UnidadeMedida2 in WSCargas and WSCTe.
TEST(Contracts, TypeNamesXmlNamesAndNamespaces)
{
    struct Case { const char *module, *name, *xml; QString ns; const char *base; };
    const Case cases[] = {
        {"WSCargas", "Protocolos4", "Protocolos", dc("Dominio.ObjetosDeValor.WebService.Carga"), ""},
        {"WSCargas", "Protocolos2", "Protocolos", dc("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos4"},
        {"WSCargas", "Protocolos3", "Protocolos", dc("Dominio.ObjetosDeValor.Embarcador.Documentos"), ""},
        {"WSCargas", "Protocolos", "Protocolos", dc("Dominio.ObjetosDeValor.Embarcador.Documentos"), "Protocolos3"},
        {"WSCargas", "Pedido7", "Pedido", dc("Dominio.ObjetosDeValor.WebService.Carga"), ""},
        {"WSCargas", "Pedido3", "Pedido", dc("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido7"},
        {"WSCargas", "ArrayOfPedido2", "ArrayOfPedido", dc("Dominio.ObjetosDeValor.WebService.Rest.Unilever"), ""},
        {"WSCargas", "ArrayOfint", "ArrayOfint", soaptest::arraysNs(), ""},
        {"WSCargas", "UnidadeMedida2", "UnidadeMedida", dc("Dominio.Enumeradores"), ""},
        {"WSCTe", "UnidadeMedida2", "UnidadeMedida", dc("Dominio.Enumeradores"), ""},
        {"WSNFe", "UnidadeMedida", "UnidadeMedida", dc("Dominio.Enumeradores"), ""},
        {"WSMDFe", "UnidadeMedida", "UnidadeMedida", dc("Dominio.Enumeradores"), ""},
        {"WSCTe", "CTe4", "CTe", dc("Dominio.ObjetosDeValor.WebService.CTe"), ""},
        {"WSCTe", "CTe3", "CTe", dc("Dominio.ObjetosDeValor.Embarcador.CTe"), ""},
        {"WSNFe", "StreamBody", "StreamBody", defaults().messageStream, ""},
        {"InvoiceCareServices1", "ObterDadosNFeResult", "ObterDadosNFeResult", defaults().service, ""},
        {"WS_CEP", "CepStruct", "CepStruct", "urn:ActionWebService", ""},
        {"WS_MDE", "NFeStructArray", "NFeStructArray", "urn:U_SDM", ""},
        {"WSIntegracaoRavex", "sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult", defaults().ravex, "sgrRetornaReservasClienteResult2"},
        {"WSIntegracaoRavex", "ReturnDataset2", "ReturnDataset", defaults().ravex, ""},
        {"WSIntegracaoRavex", "ArrayOfAnomalia2", "ArrayOfAnomalia", defaults().ravex, ""},
        {"ApisulLog", "RetornoInsereSMP2", "RetornoInsereSMP", dc("ApisulLog.Integracao.Modelo.Retorno"), "RetornoMensagemModelo2"},
        {"WS_PamCard", "responseTO", "responseTO", defaults().pamCard, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.module) + "." + c.name);
        const soap::DataType *t = contracts().types().find(QString::fromLatin1(c.module), QString::fromLatin1(c.name));
        ASSERT_NE(t, nullptr);
        // Lookup by registered name must give back that same name.
        EXPECT_EQ(t->registeredName(), QString::fromLatin1(c.name));
        EXPECT_EQ(t->xmlName(), QString::fromLatin1(c.xml));
        EXPECT_EQ(t->namespaceUri(), c.ns);
        // The base is checked only for classes, and empty text means no base.
        if (t->kind() == soap::TypeKind::Class) {
            const soap::ClassType *base = static_cast<const soap::ClassType *>(t)->base();
            EXPECT_EQ(base ? base->name() : QString(), QString::fromLatin1(c.base));
        }
    }
    // An alias over string, and an array whose items are unsignedByte.
    EXPECT_EQ(static_cast<const soap::AliasType *>(contracts().types().find("InvoiceCareServices1", "ObterDadosNFeResult"))->baseType().name, "string");
    EXPECT_EQ(static_cast<const soap::ArrayType *>(contracts().types().find("WSNFe", "StreamBody"))->elementType().name, "unsignedByte");
}

TEST(Contracts, EnumerationValuesAsWritten)
{
    struct Case { const char *module, *name; int index; QString value; int count; };
    const Case cases[] = {
        {"WSCargas", "TipoContaBanco", 2, QString::fromUtf8("Poupança"), 4},
        {"WSMDFe", "TipoEmbarcacao", 50, QString::fromUtf8("LançamentoDeLinhas"), 56},
        {"WSNFe", "TipoComponenteFrete", 0, "TODOS", 13},
        {"WSCTe", "TipoComponenteFrete", 8, "ValorKM", 13},
        {"WSCargas", "ParametroRateioFormula", 0, "todos", 12},
        {"WSCargas", "ParametroRateioFormula", 4, "ValorMercadoria", 12},
        {"WSCargas", "TipoIntegracao", 0, "NaoInformada", 117},
        {"WSCargas", "UnidadeMedida2", 6, "M3_ST", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto *e = static_cast<const soap::EnumType *>(contracts().types().find(QString::fromLatin1(c.module), QString::fromLatin1(c.name)));
        ASSERT_NE(e, nullptr);
        // QStringList::value gives an empty string past the end, so a missing index fails the
        // comparison instead of crashing.
        EXPECT_EQ(e->values().value(c.index), c.value);
        EXPECT_EQ(e->values().size(), c.count);
    }
    // find gives nullptr for a name not registered in that module.
    EXPECT_EQ(contracts().types().find("WSNFe", "UnidadeMedida2"), nullptr);
    EXPECT_EQ(contracts().types().find("WSMDFe", "IntegradoraAverbacao"), nullptr); // CTe only
}

// Own members must be in strictly increasing case-sensitive order outside the listed booking
// types, which keep their declared order. Upper case sorts before lower case: "Remetente" precedes
// "protocoloIntegracaoCarga". "ETA" precedes "Embarcador" because 'T' sorts before 'm', and
// "IDLoteTrizy" precedes "IdAutorizacao" because 'D' sorts before 'd'.
TEST(Contracts, MembersInOrdinalOrderExceptTheBookingTypes)
{
    const QStringList booking = {"Booking2", "BookingStatus2", "BookingStatusMaritme2", "BookingStatusAir2",
                                 "BookingPortage2", "BookingPortageFreight2", "BookingPortageRoutingInformation2",
                                 "BookingPortageCargoDetails2", "BookingContainer2", "BookingContainerDetails2"};
    for (const char *module : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe", "ApisulLog"})
        for (const soap::DataType *t : contracts().types().typesOf(QString::fromLatin1(module))) {
            if (t->kind() != soap::TypeKind::Class || booking.contains(t->name()))
                continue;
            const auto &own = static_cast<const soap::ClassType *>(t)->ownMembers();
            // Neighbours are compared pairwise. Strictly less also rules out repeated member
            // names.
            for (size_t i = 1; i < own.size(); ++i)
                EXPECT_LT(QString::compare(own[i - 1].name, own[i].name, Qt::CaseSensitive), 0)
                    << t->qualifiedName().toStdString() << " " << own[i].name.toStdString();
        }

    const soap::ClassType *carga = contracts().types().findClass("WSCargas", "CargaIntegracao2");
    ASSERT_EQ(carga->memberCount(), 269);
    EXPECT_LT(carga->indexOf(u"ETA"), carga->indexOf(u"Embarcador"));
    EXPECT_LT(carga->indexOf(u"IDLoteTrizy"), carga->indexOf(u"IdAutorizacao"));

    // Own member names of one class, in stored order.
    const auto names = [](const char *module, const char *cls) {
        QStringList n;
        for (const soap::MemberInfo &m : contracts().types().findClass(QString::fromLatin1(module), QString::fromLatin1(cls))->ownMembers())
            n << m.name;
        return n;
    };
    EXPECT_EQ(names("WSCargas", "Protocolos4"),
              QStringList({"Destinatario", "ParametroIdentificacaoCliente", "RastreamentoPedido", "Remetente",
                           "protocoloIntegracaoCarga", "protocoloIntegracaoPedido"}));
    EXPECT_EQ(names("WSCargas", "Booking2"),
              QStringList({"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport",
                           "TypeOfTransport", "Status", "Portage", "Container"}));
    // Shared vocabulary: the invoice service's Pedido2 is the freight service's Pedido7.
    EXPECT_EQ(names("WSNFe", "Pedido2"), names("WSCargas", "Pedido7"));
    // The shared Pedido class has 88 own members.
    EXPECT_EQ(names("WSNFe", "Pedido2").size(), 88);
}

// Per member: its flags, and the item name itemName reports for array members, empty for the
// others.
TEST(Contracts, MemberFlagsAndItemNames)
{
    struct Case { const char *module, *cls, *member; Flags flags; const char *item; };
    const Case cases[] = {
        {"WSCargas", "CargaIntegracao2", "ExecaoCab", Flag::Optional | Flag::Nillable, ""},
        {"WSCargas", "CargaIntegracao2", "AntecipacaoICMS", Flag::Optional, ""},
        {"WSCargas", "CargaIntegracao2", "NumeroCarga", Flag::Optional | Flag::Nillable, ""},
        {"WSCargas", "CargaIntegracao2", "Lacres", Flag::Optional | Flag::Nillable, "string"},
        {"WSCargas", "CargaIntegracao2", "BlocosCarregamento", Flag::Optional | Flag::Nillable, "BlocoCarregamento"},
        {"WSCargas", "CargaIntegracao2", "DiasRestricaoEntrega", Flag::Optional | Flag::Nillable, "DiaSemana"},
        {"WSCargas", "Booking2", "ModeOfTransport", {}, ""},
        {"WSCargas", "Booking2", "Status", Flag::Nillable, ""},
        {"WSIntegracaoRavex", "Viagem", "IdCliente", Flag::Nillable, ""},
        {"WSIntegracaoRavex", "Viagem", "ViagemPrioritaria", {}, ""},
        {"WSIntegracaoRavex", "Viagem", "Identificador", Flag::Optional, ""},
        {"WSIntegracaoRavex", "Viagem", "Entregas", Flag::Optional, ""},
        {"WSIntegracaoRavex", "sgrRetornaReservasCliente", "Table", Flag::Optional, "Table1"},
        {"WSIntegracaoRavex", "ReturnDataset", "schema", Flag::Optional | Flag::Reference, ""},
        {"ApisulLog", "VeiculoModeloIntegracao2", "Autonomo", Flag::Optional, ""},
        {"ApisulLog", "PreSMPVeiculoModeloIntegracao2", "Autonomo", Flag::Optional | Flag::Nillable, ""},
        {"ApisulLog", "RetornoModelo2", "MensagensErro", Flag::Optional | Flag::Nillable, "RetornoMensagem"},
        {"WS_PamCard", "requestTO", "fields", Flag::Optional | Flag::Nillable | Flag::Unbounded | Flag::Unqualified, "fields"},
        {"WS_PamCard", "fieldTO", "key", Flag::Optional | Flag::Unqualified, ""},
        {"WS_CEP", "CepStruct", "cep", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.member);
        const soap::ClassType *cls = contracts().types().findClass(QString::fromLatin1(c.module), QString::fromLatin1(c.cls));
        ASSERT_NE(cls, nullptr);
        // indexOf is negative for a member the class lacks, and ASSERT_GE then stops the test.
        const int i = cls->indexOf(QLatin1String(c.member));
        ASSERT_GE(i, 0);
        EXPECT_EQ(cls->member(i).flags, c.flags);
        EXPECT_EQ(contracts().types().itemName(*cls, cls->member(i)), QString::fromLatin1(c.item));
    }
}

// A second registerAll on the same Registry adds no type, no interface and no repeated parameter:
// AverbarCarga keeps the four listed in OnlyTheRegistrationsTheRulesCallFor.
TEST(Contracts, RegisteringTwiceChangesNothing)
{
    soap::Registry r;
    services::registerAll(r, defaults());
    const size_t types = r.types().types().size();
    const size_t interfaces = r.invocation().interfaces().size();
    services::registerAll(r, defaults());
    EXPECT_EQ(r.types().types().size(), types);
    EXPECT_EQ(r.invocation().interfaces().size(), interfaces);
    EXPECT_EQ(r.invocation().paramInfos("ICargas", "AverbarCarga").size(), 4u);
}

// The settings file uses a Namespaces group. fromFile reads the keys present and keeps the
// defaults for the rest. A Registry built from these settings carries them into interface
// namespaces, SOAP actions and data-contract namespaces.
TEST(Contracts, NamespacesComeFromTheInstallationSettings)
{
    // The temporary directory and its file are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("soap-namespaces.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Namespaces]\nService=http://freight.example/ws\nDataContractBase=http://contracts.example/2004/07\n"
            "Ravex=http://ravex.example/sivirafull/Service.asmx\n");
    f.close();

    const soap::NamespaceSettings s = soap::NamespaceSettings::fromFile(path);
    EXPECT_EQ(s.service, "http://freight.example/ws/"); // the slash the role requires
    EXPECT_EQ(s.serializationArrays, defaults().serializationArrays); // key left out
    soap::Registry r;
    services::registerAll(r, s);
    EXPECT_EQ(r.invocation().findInterface("ICargas")->namespaceUri(), "http://freight.example/ws/");
    EXPECT_EQ(r.invocation().soapAction("ISMP", "InsereSMP"), "http://freight.example/ws/ISMP/InsereSMP");
    // The data-contract namespace is the DataContractBase value, a slash, then the contract path.
    EXPECT_EQ(r.types().find("WSCargas", "Protocolos4")->namespaceUri(),
              "http://contracts.example/2004/07/Dominio.ObjetosDeValor.WebService.Carga");
    EXPECT_EQ(r.invocation().soapActionPattern("SiviraFullWebServiceSoap"), "http://ravex.example/sivirafull/Service.asmx/%operationName%");

    // load() reads the file named by this environment variable, and falls back to the defaults
    // when that file is missing.
    qputenv("EDP_SOAP_NAMESPACES", path.toLocal8Bit());
    EXPECT_EQ(soap::NamespaceSettings::load().service, "http://freight.example/ws/");
    qputenv("EDP_SOAP_NAMESPACES", dir.filePath("missing.ini").toLocal8Bit());
    EXPECT_EQ(soap::NamespaceSettings::load().service, defaults().service);
    // Cleared so that later tests calling load() get the defaults.
    qunsetenv("EDP_SOAP_NAMESPACES");
}

// registerAtLoad fills the process-wide Registry. A second call adds nothing, and the result holds
// the 15 interfaces and as many types as contracts().
TEST(Contracts, LoadStepFillsTheProcessRegistriesOnce)
{
    services::registerAtLoad();
    const size_t types = soap::Registry::global().types().types().size();
    services::registerAtLoad();
    EXPECT_EQ(soap::Registry::global().invocation().interfaces().size(), 15u);
    EXPECT_EQ(soap::Registry::global().types().types().size(), types);
    EXPECT_EQ(types, contracts().types().types().size());
}

} // namespace
