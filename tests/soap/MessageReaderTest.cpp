// Responses read back into graphs, and malformed ones refused with the element named.
#include "Fixtures.h"

#include "soap/ClassType.h"
#include "soap/Error.h"
#include "soap/MessageReader.h"
#include "soap/NamespaceSettings.h"
#include "soap/RemotableObject.h"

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
    return envelope(QStringLiteral("<AdicionarCargaResponse xmlns=\"%1\"><AdicionarCargaResult xmlns:a=\"%2\">"
                                   "<a:Mensagem>ok</a:Mensagem><a:Objeto xmlns:b=\"%3\">%4</a:Objeto><a:Status>true</a:Status>"
                                   "</AdicionarCargaResult></AdicionarCargaResponse>")
                        .arg(serviceNs(), dc("RUZ.WebService"), dc("Dominio.ObjetosDeValor.WebService.Carga"), objeto));
}

soap::Response read(const char *iface, const char *op, const QByteArray &xml)
{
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
    EXPECT_FALSE(ret->isSpecified("CodigoMensagem"));
    const soap::RemotableObject *p = ret->object("Objeto");
    EXPECT_EQ(p->classType().name(), "Protocolos4");
    EXPECT_EQ(p->get("protocoloIntegracaoPedido").toInt(), 12);
    EXPECT_EQ(p->get("RastreamentoPedido").toString(), "R&1");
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
    EXPECT_EQ(status.result.object()->get("Objeto").kind(), soap::Value::Kind::Enum);
    EXPECT_EQ(status.result.object()->get("Objeto").toString(), "Encerrado");

    // The global element's class, named by xsi:type, stands in for its type's class.
    const soap::Response r = read("ICargas", "AdicionarCarga", envelope(QStringLiteral(
        "<AdicionarCargaResponse xmlns=\"%1\"><AdicionarCargaResult xmlns:a=\"%2\">"
        "<a:Objeto xmlns:b=\"%3\" i:type=\"b:Protocolos\"><b:protocoloIntegracaoCarga>3</b:protocoloIntegracaoCarga></a:Objeto>"
        "</AdicionarCargaResult></AdicionarCargaResponse>")
        .arg(serviceNs(), dc("RUZ.WebService"), dc("Dominio.ObjetosDeValor.WebService.Carga"))));
    EXPECT_EQ(r.result.object()->object("Objeto")->classType().name(), "Protocolos4");
}

TEST(MessageReader, EncodedResponseWithOutParameters)
{
    const QByteArray xml = envelope(QStringLiteral(
        "<n:AS_GetRecordsResponse xmlns:n=\"urn:U_SDM-ISDM\" xmlns:d=\"http://www.w3.org/2001/XMLSchema\">"
        "<return i:type=\"d:string\">rows</return><Params i:type=\"d:int\">4</Params>"
        "<OwnerData i:type=\"d:string\">x</OwnerData><RecsOut i:type=\"d:int\">2</RecsOut></n:AS_GetRecordsResponse>"));
    const soap::Response r = read("ISDM", "AS_GetRecords", xml);
    EXPECT_EQ(r.result.toAny(), QVariant(QStringLiteral("rows")));
    ASSERT_EQ(r.outParams.size(), 3);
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
        EXPECT_EQ(f.code(), "s:Client");
        EXPECT_EQ(f.text(), "Carga inexistente");
        EXPECT_TRUE(f.detail().contains("42"));
    }
}

TEST(MessageReader, MalformedResponsesNameTheElementAndLeaveNothingBehind)
{
    const QString objeto = "/Envelope/Body/AdicionarCargaResponse/AdicionarCargaResult/Objeto";
    const QByteArray good = adicionarCarga("<b:protocoloIntegracaoCarga>1</b:protocoloIntegracaoCarga><b:Remetente/>");
    struct Case { const char *what; QByteArray xml; const char *message; QString element; const char *iface = "ICargas"; const char *op = "AdicionarCarga"; };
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
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype live = soap::RemotableObject::liveCount();
        try {
            read(c.iface, c.op, c.xml);
            ADD_FAILURE() << "accepted";
        } catch (const soap::Fault &) {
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

TEST(MessageReader, RefusesNestingDeeperThanAnyContract)
{
    QString deep;
    for (int i = 0; i < 200; ++i)
        deep += "<b:Remetente>";
    EXPECT_THROW(read("ICargas", "AdicionarCarga", adicionarCarga(deep)), soap::Error);
}

} // namespace
