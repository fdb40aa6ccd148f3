// Responses read back into graphs, and malformed ones refused with the element named.
#include "Fixtures.h"

#include "services/Services.h"
#include "soap/Array.h"
#include "soap/ClassType.h"
#include "soap/Error.h"
#include "soap/MessageReader.h"
#include "soap/NamespaceSettings.h"
#include "soap/RemotableObject.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using namespace soaptest;

QByteArray envelope(const QString &body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>") +
            body + QStringLiteral("</s:Body></s:Envelope>"))
        .toUtf8();
}

// An AdicionarCarga response whose payload is `objeto` (children of Objeto).
QByteArray adicionarCarga(const QString &objeto)
{
    // The result's members use prefix `a` and the payload's members prefix `b`, each bound to its
    // own data-contract namespace, while the wrapper uses a default namespace.
    return envelope(QStringLiteral("<AdicionarCargaResponse xmlns=\"%1\"><AdicionarCargaResult xmlns:a=\"%2\">"
                                   "<a:Mensagem>ok</a:Mensagem><a:Objeto xmlns:b=\"%3\">%4</a:Objeto><a:Status>true</a:Status>"
                                   "</AdicionarCargaResult></AdicionarCargaResponse>")
                        .arg(serviceNs(), dc("RUZ.WebService"), dc("Dominio.ObjetosDeValor.WebService.Carga"), objeto));
}

soap::Response read(const char *iface, const char *op, const QByteArray &xml)
{
    // A new reader with default strictness for every call.
    return soap::MessageReader(contracts()).readResponse(QString::fromLatin1(iface), QString::fromLatin1(op), xml);
}

TEST(MessageReader, ReadsAServiceStyleResponse)
{
    // Prefixes and default namespaces as another toolkit writes them; members out of
    // the reader's cursor order are still placed.
    const soap::Response r = read("ICargas", "AdicionarCarga",
                                  adicionarCarga("<b:protocoloIntegracaoPedido>12</b:protocoloIntegracaoPedido>"
                                                 "<b:Destinatario i:nil=\"true\"/>"
                                                 "<b:RastreamentoPedido>R&amp;1</b:RastreamentoPedido>"));
    const soap::RemotableObject *ret = r.result.object();
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret->classType().name(), "RetornoOfProtocolosVQbIXuKl2");
    EXPECT_TRUE(ret->get("Status").toBool());
    // An absent member reads as unspecified.
    EXPECT_FALSE(ret->isSpecified("CodigoMensagem"));
    const soap::RemotableObject *p = ret->object("Objeto");
    EXPECT_EQ(p->classType().name(), "Protocolos4");
    EXPECT_EQ(p->get("protocoloIntegracaoPedido").toInt(), 12);
    EXPECT_EQ(p->get("RastreamentoPedido").toString(), "R&1");
    // `i:nil` marks the member as specified but null, which differs from the absent `Remetente`.
    EXPECT_TRUE(p->isSpecified("Destinatario"));
    EXPECT_TRUE(p->get("Destinatario").isNull());
    EXPECT_FALSE(p->isSpecified("Remetente"));
}

TEST(MessageReader, EnumerationPayloadAndElementClassByXsiType)
{
    const soap::Response status = read("IMDFe", "ConsultaStatusMDFePorChaveCTe", envelope(QStringLiteral(
        "<ConsultaStatusMDFePorChaveCTeResponse xmlns=\"%1\"><ConsultaStatusMDFePorChaveCTeResult xmlns:a=\"%2\">"
        "<a:Objeto>Encerrado</a:Objeto></ConsultaStatusMDFePorChaveCTeResult></ConsultaStatusMDFePorChaveCTeResponse>")
        .arg(serviceNs(), dc("RUZ.WebService"))));
    // A bare text payload whose type is an enumeration is read as an Enum value, not a string.
    EXPECT_EQ(status.result.object()->get("Objeto").kind(), soap::Value::Kind::Enum);
    EXPECT_EQ(status.result.object()->get("Objeto").toString(), "Encerrado");

    // The global element's class, named by xsi:type, stands in for its type's class.
    const soap::Response r = read("ICargas", "AdicionarCarga", envelope(QStringLiteral(
        "<AdicionarCargaResponse xmlns=\"%1\"><AdicionarCargaResult xmlns:a=\"%2\">"
        "<a:Objeto xmlns:b=\"%3\" i:type=\"b:Protocolos\"><b:protocoloIntegracaoCarga>3</b:protocoloIntegracaoCarga></a:Objeto>"
        "</AdicionarCargaResult></AdicionarCargaResponse>")
        .arg(serviceNs(), dc("RUZ.WebService"), dc("Dominio.ObjetosDeValor.WebService.Carga"))));
    // The `xsi:type` names `Protocolos`, and the object is created with the registered class
    // `Protocolos4`.
    EXPECT_EQ(r.result.object()->object("Objeto")->classType().name(), "Protocolos4");
}

TEST(MessageReader, EncodedResponseWithOutParameters)
{
    const QByteArray xml = envelope(QStringLiteral(
        "<n:AS_GetRecordsResponse xmlns:n=\"urn:U_SDM-ISDM\" xmlns:d=\"http://www.w3.org/2001/XMLSchema\">"
        "<return i:type=\"d:string\">rows</return><Params i:type=\"d:int\">4</Params>"
        "<OwnerData i:type=\"d:string\">x</OwnerData><RecsOut i:type=\"d:int\">2</RecsOut></n:AS_GetRecordsResponse>"));
    // An encoded RPC response: the `return` element becomes the result, and each other child
    // becomes an out parameter keyed by its local name.
    const soap::Response r = read("ISDM", "AS_GetRecords", xml);
    EXPECT_EQ(r.result.toAny(), QVariant(QStringLiteral("rows")));
    ASSERT_EQ(r.outParams.size(), 3);
    // `Params` is declared with `xsi:type` int and is read back as a variant.
    EXPECT_EQ(r.outParams.find("Params")->toAny(), QVariant(4));
    EXPECT_EQ(r.outParams.find("RecsOut")->toInt(), 2);
}

TEST(MessageReader, FaultBecomesAnException)
{
    try {
        read("ICargas", "AdicionarCarga", envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>Carga inexistente</faultstring>"
                                                   "<detail><e>42</e></detail></s:Fault>"));
        FAIL() << "no fault";
    } catch (const soap::Fault &f) {
        // The fault code keeps its prefix exactly as written.
        EXPECT_EQ(f.code(), "s:Client");
        EXPECT_EQ(f.text(), "Carga inexistente");
        // The detail is kept as text that includes the nested element's content.
        EXPECT_TRUE(f.detail().contains("42"));
    }
}

TEST(MessageReader, MalformedResponsesNameTheElementAndLeaveNothingBehind)
{
    // Error paths use local names only, without prefixes.
    const QString objeto = "/Envelope/Body/AdicionarCargaResponse/AdicionarCargaResult/Objeto";
    const QByteArray good = adicionarCarga("<b:protocoloIntegracaoCarga>1</b:protocoloIntegracaoCarga><b:Remetente/>");
    // An empty `element` skips the path check. `iface` and `op` default to `AdicionarCarga`, so
    // only the last three cases name their own operation.
    struct Case { const char *what; QByteArray xml; const char *message; QString element; const char *iface = "ICargas"; const char *op = "AdicionarCarga"; };
    // `truncated` cuts 60 bytes off the end, which leaves the document open inside the result
    // element. That is why its path stops at `AdicionarCargaResult`.
    const Case cases[] = {
        {"unknown element", adicionarCarga("<b:Bogus>1</b:Bogus>"), "unexpected element", objeto + "/Bogus"},
        {"member in another namespace", adicionarCarga("<a:protocoloIntegracaoCarga>1</a:protocoloIntegracaoCarga>"),
         "unexpected element", objeto + "/protocoloIntegracaoCarga"},
        {"wrong type", adicionarCarga("<b:protocoloIntegracaoCarga>abc</b:protocoloIntegracaoCarga>"),
         "'abc' is not a valid int", objeto + "/protocoloIntegracaoCarga"},
        {"element inside a simple value", adicionarCarga("<b:RastreamentoPedido><x/></b:RastreamentoPedido>"),
         "inside a simple value", objeto + "/RastreamentoPedido/x"},
        {"object member of a memberless type holds an unknown element", adicionarCarga("<b:Remetente><b:Nome>x</b:Nome></b:Remetente>"),
         "unexpected element", objeto + "/Remetente/Nome"},
        {"duplicate member", adicionarCarga("<b:RastreamentoPedido>1</b:RastreamentoPedido><b:RastreamentoPedido>2</b:RastreamentoPedido>"),
         "appears twice", objeto + "/RastreamentoPedido"},
        {"truncated", good.left(good.size() - 60), "Premature end of document", "/Envelope/Body/AdicionarCargaResponse/AdicionarCargaResult"},
        {"unrelated xsi:type", adicionarCarga("").replace("<a:Objeto ", "<a:Objeto i:type=\"a:RetornoOfint\" "),
         "is not Protocolos or a class derived from it", objeto},
        {"wrong wrapper", envelope("<Outra xmlns=\"http://tempuri.org/\"/>"), "expected {http://tempuri.org/}AdicionarCargaResponse",
         "/Envelope/Body/Outra"},
        {"not an envelope", QByteArray("<Envelope/>"), "not a SOAP 1.1 envelope", "/Envelope"},
        {"document type declaration", QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b\">]><x/>"),
         "document type declaration", ""},
        {"text in element content", adicionarCarga("loose text"), "unexpected text", objeto},
        {"second body element", QByteArray(good).replace("</s:Body>", "<Extra/></s:Body>"), "second element", "/Envelope/Body/Extra"},
        {"unknown enumeration value", envelope(QStringLiteral(
             "<ConsultaStatusMDFePorChaveCTeResponse xmlns=\"%1\"><ConsultaStatusMDFePorChaveCTeResult xmlns:a=\"%2\">"
             "<a:Objeto>Perdido</a:Objeto></ConsultaStatusMDFePorChaveCTeResult></ConsultaStatusMDFePorChaveCTeResponse>")
             .arg(serviceNs(), dc("RUZ.WebService"))),
         "'Perdido' is not a value of StatusMDFe", "", "IMDFe", "ConsultaStatusMDFePorChaveCTe"},
        {"missing always-written member", envelope(QStringLiteral(
             "<AutenticarResponse xmlns=\"%1\"><AutenticarResult><Mensagem>x</Mensagem></AutenticarResult></AutenticarResponse>")
             .arg(soap::NamespaceSettings::defaults().ravex)), "element Id of Retorno is missing",
         "/Envelope/Body/AutenticarResponse/AutenticarResult", "SiviraFullWebServiceSoap", "Autenticar"},
        {"unsignedByte out of range", envelope(QStringLiteral("<n:XmlArmazenadoResponse xmlns:n=\"urn:U_SDM-ISDM\"><return>300</return></n:XmlArmazenadoResponse>")),
         "'300' is not a valid unsignedByte", "/Envelope/Body/XmlArmazenadoResponse/return", "ISDM", "XmlArmazenado"},
        {"multi-reference value", envelope(QStringLiteral("<n:ConsultaCepResponse xmlns:n=\"urn:U_SDM-ISDMCep\"><return href=\"#id1\"/></n:ConsultaCepResponse>")),
         "href", "/Envelope/Body/ConsultaCepResponse/return", "ISDMCep", "ConsultaCep"},
    };
    // A service that grew is read unless strict reading is asked for.
    const QStringList acceptedWhenLenient = {"unknown element", "member in another namespace",
                                             "object member of a memberless type holds an unknown element"};
    // Every case is tried in both modes, except those listed above, which a lenient reader
    // accepts.
    for (const bool strict : {true, false})
    for (const Case &c : cases) {
        if (!strict && acceptedWhenLenient.contains(QLatin1String(c.what)))
            continue;
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(strict ? "strict" : "lenient");
        // The count of live objects is taken before each read so a partly built graph left alive
        // after an error shows up as a difference.
        const qsizetype live = soap::RemotableObject::liveCount();
        try {
            soap::MessageReader reader(contracts());
            reader.setStrict(strict);
            reader.readResponse(QString::fromLatin1(c.iface), QString::fromLatin1(c.op), c.xml);
            ADD_FAILURE() << "accepted";
        } catch (const soap::Fault &) {
            // A malformed response must be refused as a read error, not turned into a SOAP fault.
            ADD_FAILURE() << "read as a fault";
        } catch (const soap::Error &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
            if (!c.element.isEmpty()) {
                EXPECT_EQ(e.element(), c.element) << e.what();
            }
        }
        EXPECT_EQ(soap::RemotableObject::liveCount(), live);
    }
}

TEST(MessageReader, ElementsUnknownToTheContractAreKeptAndLoggedOncePerTypeAndName)
{
    // Fresh registries, so that no other test has logged these names already.
    soap::Registry registry;
    services::registerAll(registry, soap::NamespaceSettings::defaults());
    const soap::MessageReader reader(registry);
    const QByteArray grown = envelope(QStringLiteral(
        "<AtualizarPrevisaoEntregaResponse xmlns=\"%1\"><AtualizarPrevisaoEntregaResult xmlns:a=\"%2\">"
        "<a:Mensagem>ok</a:Mensagem><a:Novo a:versao=\"2\"><a:Parte>1</a:Parte></a:Novo><a:Objeto>true</a:Objeto>"
        "<a:Status>true</a:Status></AtualizarPrevisaoEntregaResult><Extra>x</Extra></AtualizarPrevisaoEntregaResponse>")
        .arg(serviceNs(), dc("RUZ.WebService")));
    WarningLog log;
    // Two reads of the same response must still give one warning per unknown name, as checked
    // after the loop.
    for (int i = 0; i < 2; ++i) {
        const soap::Response r = reader.readResponse("ICargas", "AtualizarPrevisaoEntrega", grown);
        const soap::RemotableObject *ret = r.result.object();
        ASSERT_NE(ret, nullptr);
        EXPECT_TRUE(ret->get("Objeto").toBool());
        EXPECT_TRUE(ret->get("Status").toBool());
        // `Extra` sits beside the result, not inside it, so it is logged but not kept on the
        // result object.
        ASSERT_EQ(ret->unknownElements().size(), 1);
        // Stands alone: its namespaces declared on it.
        QDomDocument novo;
        // Parsing the stored string on its own proves the prefix `a` is declared on the kept
        // element itself.
        ASSERT_TRUE(novo.setContent(ret->unknownElements().first(), true));
        EXPECT_EQ(novo.documentElement().localName(), "Novo");
        EXPECT_EQ(novo.documentElement().namespaceURI(), dc("RUZ.WebService"));
        EXPECT_EQ(novo.documentElement().attributeNS(dc("RUZ.WebService"), "versao"), "2");
        EXPECT_EQ(novo.documentElement().text(), "1");
        // A clone carries the kept elements along unchanged.
        EXPECT_EQ(ret->clone()->unknownElements(), ret->unknownElements());
    }
    EXPECT_EQ(log.count("Novo"), 1);
    EXPECT_EQ(log.count("Extra"), 1);

    // Members of a type the contracts leave empty, and an object of a type they do not know.
    const soap::Response r = reader.readResponse("ICargas", "AdicionarCarga", envelope(QStringLiteral(
        "<AdicionarCargaResponse xmlns=\"%1\"><AdicionarCargaResult xmlns:a=\"%2\">"
        "<a:Objeto xmlns:b=\"%3\" i:type=\"b:ProtocolosNovos\"><b:Remetente><b:Nome>N</b:Nome><b:CPFCNPJ>1</b:CPFCNPJ></b:Remetente>"
        "<b:protocoloIntegracaoCarga>5</b:protocoloIntegracaoCarga><b:Lote>9</b:Lote></a:Objeto>"
        "</AdicionarCargaResult></AdicionarCargaResponse>")
        .arg(serviceNs(), dc("RUZ.WebService"), dc("Dominio.ObjetosDeValor.WebService.Carga"))));
    const soap::RemotableObject *p = r.result.object()->object("Objeto");
    // The unknown `ProtocolosNovos` falls back to the member's declared class.
    EXPECT_EQ(p->classType().name(), "Protocolos4");
    EXPECT_EQ(p->get("protocoloIntegracaoCarga").toInt(), 5);
    ASSERT_EQ(p->unknownElements().size(), 1);
    EXPECT_TRUE(p->unknownElements().first().contains("Lote"));
    // `Remetente`'s type has no members here, so both of its children are kept as unknown, in
    // document order.
    ASSERT_EQ(p->object("Remetente")->unknownElements().size(), 2);
    EXPECT_TRUE(p->object("Remetente")->unknownElements().at(1).contains(">1</"));
    EXPECT_EQ(log.count("CPFCNPJ"), 1);
}

// An encoded envelope: SOAP encoding and schema prefixes declared on it.
QByteArray encoded(const QString &body)
{
    // Prefixes are declared on the Envelope, so the referenced fragments appended after the call
    // element can use them.
    return (QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:d=\"http://www.w3.org/2001/XMLSchema\" "
                           "xmlns:e=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:n=\"urn:U_SDM-ISDMCep\" xmlns:w=\"urn:ActionWebService\"><s:Body>") +
            body + QStringLiteral("</s:Body></s:Envelope>"))
        .toUtf8();
}

QString cepStruct(const char *id, const char *cep)
{
    // Some members carry `xsi:type` and others do not, so both forms get read.
    return QStringLiteral("<w:CepStruct id=\"%1\" i:type=\"w:CepStruct\"><cod_munic i:type=\"d:string\">3550308</cod_munic>"
                          "<cep i:type=\"d:string\">%2</cep><endereco>Rua A</endereco><uf>SP</uf><nome_munic>S</nome_munic>"
                          "<bairro>Centro</bairro></w:CepStruct>").arg(QLatin1String(id), QLatin1String(cep));
}

TEST(MessageReader, EncodedValuesByReferenceAreReadInPlace)
{
    // The array and its items after the call's element; one item referred to twice.
    const QByteArray xml = encoded(
        "<n:ConsultaCepResponse><return href=\"#1\"/></n:ConsultaCepResponse>"
        "<e:Array id=\"1\" e:arrayType=\"w:CepStruct[3]\"><item href=\"#2\"/><item href=\"#3\"/><item href=\"#2\"/></e:Array>" +
        cepStruct("2", "01001-000") + cepStruct("3", "20010-000"));
    // References are resolved in both modes.
    for (const bool strict : {false, true}) {
        soap::MessageReader reader(contracts());
        reader.setStrict(strict);
        const soap::Response r = reader.readResponse("ISDMCep", "ConsultaCep", xml);
        const soap::Array *items = r.result.array();
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->size(), 3);
        EXPECT_EQ(items->at(0).object()->get("cep").toString(), "01001-000");
        EXPECT_EQ(items->at(1).object()->get("cep").toString(), "20010-000");
        EXPECT_EQ(items->at(1).object()->get("bairro").toString(), "Centro");
        // Items 0 and 2 refer to the same element; they compare equal as values but are distinct
        // objects.
        EXPECT_TRUE(items->at(0) == items->at(2));
        EXPECT_NE(items->at(0).object(), items->at(2).object()); // each use owns its copy
    }
}

// A class that holds another of its kind, in an encoded service of our own.
const soap::Registry &linkedRecords()
{
    // Built once and never freed, like `contracts()`. The class `No` refers to itself through the
    // nillable `proximo`, which allows chains and cycles.
    static soap::Registry *r = [] {
        auto *reg = new soap::Registry;
        reg->types().RegisterXSClass({"Teste", "No", {}, {{"valor", {{}, "int"}, {}}, {"proximo", {"Teste", "No"}, soap::Flag::Nillable}}},
                                     "urn:teste", "No");
        // A fresh UUID on each run is enough because only the interface and operation names are
        // used for lookup.
        reg->invocation().RegisterInterface({"Teste", "IListas", QUuid::createUuid(), {{"Ler", {}, soap::TypeRef{"Teste", "No"}}}},
                                            "urn:teste", "utf-8");
        return reg;
    }();
    return *r;
}

QByteArray chain(const QString &references)
{
    // The result is always a reference to `n1`. Its targets are appended after the response
    // element inside the Body.
    return QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                          "<t:LerResponse xmlns:t=\"urn:teste\"><return href=\"#n1\"/></t:LerResponse>%1</s:Body></s:Envelope>")
        .arg(references)
        .toUtf8();
}

QString node(int id, int value, const QString &next)
{
    // `next` is pasted in as raw attribute text, so it can be an `href` or a locally declared nil.
    return QStringLiteral("<No id=\"n%1\"><valor>%2</valor><proximo %3/></No>").arg(id).arg(value).arg(next);
}

TEST(MessageReader, ReferencesFormingACycleOrTooDeepAChainAreRefused)
{
    const soap::MessageReader reader(linkedRecords());
    // The last node is ended by `nil`, using a prefix declared on that element alone.
    const soap::Response ok = reader.readResponse("IListas", "Ler", chain(node(1, 10, "href=\"#n2\"") + node(2, 20, "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" x:nil=\"true\"")));
    EXPECT_EQ(ok.result.object()->get("valor").toInt(), 10);
    EXPECT_EQ(ok.result.object()->object("proximo")->get("valor").toInt(), 20);

    QString longChain;
    // One hundred nodes, the last pointing at a missing `n101`. The case expects the depth
    // refusal, so the depth limit must be reached before that dangling reference.
    for (int i = 1; i <= 100; ++i)
        longChain += node(i, i, QStringLiteral("href=\"#n%1\"").arg(i + 1));
    struct Case { const char *what; QByteArray xml; const char *message; };
    const Case cases[] = {
        {"cycle", chain(node(1, 1, "href=\"#n2\"") + node(2, 2, "href=\"#n1\"")), "refers back"},
        {"itself", chain(node(1, 1, "href=\"#n1\"")), "refers back"},
        {"deep chain", chain(longChain), "deeper than"},
        {"missing target", chain(node(1, 1, "href=\"#n9\"")), "names no element"},
        {"outside the message", chain(node(1, 1, "href=\"http://example.org/n\"")), "not to an element of this message"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype live = soap::RemotableObject::liveCount();
        try {
            reader.readResponse("IListas", "Ler", c.xml);
            ADD_FAILURE() << "accepted";
        } catch (const soap::Error &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
        }
        // A refusal must not leave any objects from the partly resolved chain alive.
        EXPECT_EQ(soap::RemotableObject::liveCount(), live);
    }
    // Document messages carry no references.
    EXPECT_THROW(read("ICargas", "AdicionarCarga", adicionarCarga("<b:Remetente href=\"#1\"/>")), soap::Error);
}

TEST(MessageReader, RefusesNestingDeeperThanAnyContract)
{
    QString deep;
    // The 200 opening tags are never closed, so the test only checks that some `soap::Error` is
    // thrown.
    for (int i = 0; i < 200; ++i)
        deep += "<b:Remetente>";
    EXPECT_THROW(read("ICargas", "AdicionarCarga", adicionarCarga(deep)), soap::Error);
}

} // namespace
