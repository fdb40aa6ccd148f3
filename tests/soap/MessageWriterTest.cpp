// Request envelopes written from the registries alone.
#include "Fixtures.h"

#include "services/Registrar.h"
#include "services/WSCargas.h"
#include "soap/Array.h"
#include "soap/Error.h"
#include "soap/MessageWriter.h"
#include "soap/NamespaceSettings.h"
#include "soap/RemotableObject.h"

#include <gtest/gtest.h>

namespace {

using namespace soaptest;

soap::Message write(const char *iface, const char *op, const soap::ParameterList &args)
{
    // Builds a fresh MessageWriter over the shared contracts() registry on each call, so no writer
    // object outlives one request. The interface and operation names pass through Latin-1
    // conversion.
    return soap::MessageWriter(contracts()).writeRequest(QString::fromLatin1(iface), QString::fromLatin1(op), args);
}

// Creates an instance of a registered class through the type registry. The caller receives
// ownership as a unique_ptr and then moves it into a soap::Value.
std::unique_ptr<soap::RemotableObject> make(const char *module, const char *cls)
{
    return contracts().types().create(QString::fromLatin1(module), QString::fromLatin1(cls));
}

// Single-argument parameter list. The value is moved in, so callers hand over objects they no
// longer use.
soap::ParameterList one(const char *name, soap::Value v)
{
    soap::ParameterList args;
    args.set(QString::fromLatin1(name), std::move(v));
    return args;
}

// Document style: the body holds one wrapper named after the operation, in the service namespace.
// The SOAP action is that namespace plus "ICargas/AdicionarCarga". The envelope has no
// encodingStyle attribute, which sets it apart from the encoded RPC case below.
TEST(MessageWriter, DocumentStyleRequestIsOneWrapperNamedAfterTheOperation)
{
    auto carga = make("WSCargas", "CargaIntegracao2");
    const soap::Message m = write("ICargas", "AdicionarCarga", one("cargaIntegracao", soap::Value(std::move(carga))));
    EXPECT_EQ(m.soapAction, serviceNs() + "ICargas/AdicionarCarga");
    // Lowercase "utf-8" here contrasts with the "UTF-8" default expected for WS_PamCard, which
    // registers no encoding.
    EXPECT_EQ(m.contentType, "text/xml; charset=utf-8");
    const QDomDocument doc = parse(m.envelope);
    const QDomElement wrapper = bodyChild(doc);
    EXPECT_EQ(wrapper.localName(), "AdicionarCarga");
    EXPECT_EQ(wrapper.namespaceURI(), serviceNs());
    // Only the one passed argument appears, and the parameter element is qualified with the
    // service namespace, unlike the unqualified PamCard arguments.
    EXPECT_EQ(childNames(wrapper), QStringList{"cargaIntegracao"});
    EXPECT_EQ(child(wrapper, "cargaIntegracao").namespaceURI(), serviceNs());
    // Nothing was assigned, so no optional member is written.
    EXPECT_TRUE(childNames(child(wrapper, "cargaIntegracao")).isEmpty());
    EXPECT_FALSE(doc.documentElement().hasAttributeNS("http://schemas.xmlsoap.org/soap/envelope/", "encodingStyle"));
}

// An optional member is written once it is set, even to an empty string, zero or nil. The expected
// order differs from the order of the set calls, so members are ordered by the class, not by
// assignment.
TEST(MessageWriter, OptionalMembersOnlyWhileSpecified)
{
    auto carga = make("WSCargas", "CargaIntegracao2");
    // An empty QString still counts as specified, so an empty NumeroCarga element is expected.
    carga->set("NumeroCarga", QString());
    carga->set("ProtocoloCarga", 0);
    // A default-constructed Value is nil and must come out as xsi:nil="true".
    carga->set("ExecaoCab", soap::Value()); // nillable boolean, nil
    // createArray makes the member present. One string item follows.
    carga->createArray("Lacres").append("L-1");
    // appendObject adds an item whose members are all unset, yet it is still written as a
    // BlocoCarregamento element.
    carga->createArray("BlocosCarregamento").appendObject();
    const QDomElement c = child(bodyChild(parse(write("ICargas", "AdicionarCarga", one("cargaIntegracao", soap::Value(std::move(carga)))).envelope)),
                                "cargaIntegracao");
    EXPECT_EQ(childNames(c), QStringList({"BlocosCarregamento", "ExecaoCab", "Lacres", "NumeroCarga", "ProtocoloCarga"}));
    EXPECT_EQ(child(c, "NumeroCarga").text(), "");
    // Members take the data-contract namespace built by dc(), not the service namespace of the
    // wrapper.
    EXPECT_EQ(child(c, "NumeroCarga").namespaceURI(), dc("Dominio.ObjetosDeValor.WebService.Carga"));
    EXPECT_EQ(child(c, "ProtocoloCarga").text(), "0");
    EXPECT_EQ(child(c, "ExecaoCab").attributeNS("http://www.w3.org/2001/XMLSchema-instance", "nil"), "true");
    const QDomElement lacre = child(c, "Lacres").firstChildElement();
    // Items of a primitive array are named after their XSD type, here "string", in arraysNs().
    EXPECT_EQ(lacre.localName(), "string");
    EXPECT_EQ(lacre.namespaceURI(), arraysNs());
    EXPECT_EQ(lacre.text(), "L-1");
    const QDomElement bloco = child(c, "BlocosCarregamento").firstChildElement();
    // Object items use their class's XML name and that class's own contract namespace.
    EXPECT_EQ(bloco.localName(), "BlocoCarregamento");
    EXPECT_EQ(bloco.namespaceURI(), dc("Dominio.ObjetosDeValor.Embarcador.Carga"));
}

// Six members set in scrambled order come out in ordinal (code-unit) order. Uppercase names sort
// before lowercase ones, so "Remetente" precedes "protocoloIntegracaoCarga".
TEST(MessageWriter, ProtocolosMembersInOrdinalOrder)
{
    auto p = make("WSCargas", "Protocolos4");
    p->set("protocoloIntegracaoPedido", 2);
    p->set("protocoloIntegracaoCarga", 1);
    // createObject with no further sets still makes the member present, so an empty Remetente
    // element is expected.
    p->createObject("Remetente");
    p->set("RastreamentoPedido", "R");
    p->set("ParametroIdentificacaoCliente", "P");
    p->createObject("Destinatario");
    const QDomElement e = child(bodyChild(parse(write("ICargas", "ConfirmarFrete", one("protocolo", soap::Value(std::move(p)))).envelope)), "protocolo");
    EXPECT_EQ(childNames(e), QStringList({"Destinatario", "ParametroIdentificacaoCliente", "RastreamentoPedido",
                                          "Remetente", "protocoloIntegracaoCarga", "protocoloIntegracaoPedido"}));
}

// Booking2 writes all eight members without any set call, in an order that is neither alphabetical
// nor ordinal. ModeOfTransport gets its default 0 and Status is written nil.
TEST(MessageWriter, NeverAssignedBookingStillWritesItsEightMembers)
{
    const QDomElement b = child(bodyChild(parse(write("ICargas", "RecebimentoBooking",
                                                      one("booking", soap::Value(make("WSCargas", "Booking2")))).envelope)),
                                "booking");
    EXPECT_EQ(childNames(b), QStringList({"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport",
                                          "TypeOfTransport", "Status", "Portage", "Container"}));
    EXPECT_EQ(child(b, "ModeOfTransport").text(), "0");
    EXPECT_EQ(child(b, "Status").attributeNS("http://www.w3.org/2001/XMLSchema-instance", "nil"), "true");
}

// For an array passed as a parameter, the parameter element wraps one "int" element per item, in
// append order, in arraysNs().
TEST(MessageWriter, ArrayParameterItemsInTheirNamespace)
{
    // createArray on the type registry yields a standalone array of the registered ArrayOfint
    // type, not tied to any member.
    auto ids = contracts().types().createArray("WSCargas", "ArrayOfint");
    ids->append(10);
    ids->append(20);
    const QDomElement p = child(bodyChild(parse(write("ICargas", "AgruparCargas", one("ProtocoloCargas", soap::Value(std::move(ids)))).envelope)),
                                "ProtocoloCargas");
    EXPECT_EQ(childNames(p), QStringList({"int", "int"}));
    EXPECT_EQ(p.firstChildElement().namespaceURI(), arraysNs());
    EXPECT_EQ(p.lastChildElement().text(), "20");
}

TEST(MessageWriter, NillParameterAndAbsentArguments)
{
    // A nil string; the int parameter left out goes with its default.
    const QDomElement w = bodyChild(parse(write("ICargas", "EncerrarCarga", one("ObservacaoEncerramento", soap::Value())).envelope));
    // The omitted int parameter is still written, and written first. Parameter order therefore
    // follows the operation, not the argument list.
    EXPECT_EQ(childNames(w), QStringList({"protocoloIntegracaoCarga", "ObservacaoEncerramento"}));
    EXPECT_EQ(child(w, "protocoloIntegracaoCarga").text(), "0");
    EXPECT_EQ(child(w, "ObservacaoEncerramento").attributeNS("http://www.w3.org/2001/XMLSchema-instance", "nil"), "true");
}

// For WS_PamCard, the unbounded "fields" member is written as repeated siblings directly under
// arg0, one per item, with no wrapper element. Every element below the operation wrapper is
// unqualified.
TEST(MessageWriter, UnboundedUnqualifiedFieldsRepeatInsideTheRequest)
{
    auto request = make("WS_PamCard", "requestTO");
    request->set("context", "ctx");
    soap::Array &fields = request->createArray("fields");
    // Three items: keys a, b, c with values v-a, v-b, v-c.
    for (const char *key : {"a", "b", "c"}) {
        soap::RemotableObject &f = fields.appendObject();
        f.set("key", key);
        f.set("value", QStringLiteral("v-") + QLatin1String(key));
    }
    const soap::Message m = write("WSTransacional", "execute", one("arg0", soap::Value(std::move(request))));
    // No SOAP action is registered for this interface, so the action is empty.
    EXPECT_EQ(m.soapAction, "");
    EXPECT_EQ(m.contentType, "text/xml; charset=UTF-8"); // no encoding registered: the default
    const QDomElement wrapper = bodyChild(parse(m.envelope));
    // Only the wrapper carries the PamCard namespace, taken from the default NamespaceSettings.
    EXPECT_EQ(wrapper.namespaceURI(), soap::NamespaceSettings::defaults().pamCard);
    const QDomElement arg0 = child(wrapper, "arg0");
    EXPECT_EQ(arg0.namespaceURI(), "");
    EXPECT_EQ(childNames(arg0), QStringList({"context", "fields", "fields", "fields"}));
    // Walks from the first fields element through its following siblings. All of them are fields,
    // because context comes first.
    for (QDomElement f = child(arg0, "fields"); !f.isNull(); f = f.nextSiblingElement()) {
        EXPECT_EQ(f.namespaceURI(), "");
        EXPECT_EQ(childNames(f), QStringList({"key", "value"}));
        EXPECT_EQ(f.firstChildElement().namespaceURI(), "");
    }
    // The second fields sibling holds key "b", confirming that items keep their append order.
    EXPECT_EQ(child(arg0, "fields").nextSiblingElement().firstChildElement().text(), "b");
}

// In Viagem, value-type members such as IdCliente and ViagemPrioritaria appear without being set,
// as nil and 0 respectively. An optional string like Identificador appears only when assigned.
TEST(MessageWriter, TripProgrammingValueMembersAlwaysWritten)
{
    auto viagem = make("WSIntegracaoRavex", "Viagem");
    viagem->set("Placa", "ABC1D23");
    soap::ParameterList args;
    args.set("Login", "u");
    args.set("Senha", "s");
    args.set("Viagem", soap::Value(std::move(viagem)));
    const soap::Message m = write("SiviraFullWebServiceSoap", "ImportarViagem", args);
    // The SOAP action here is the Ravex namespace, then "/", then the operation name.
    EXPECT_EQ(m.soapAction, soap::NamespaceSettings::defaults().ravex + "/ImportarViagem");
    const QDomElement v = child(bodyChild(parse(m.envelope)), "Viagem");
    const QStringList names = childNames(v);
    EXPECT_TRUE(names.contains("IdCliente"));
    EXPECT_EQ(child(v, "IdCliente").attributeNS("http://www.w3.org/2001/XMLSchema-instance", "nil"), "true");
    EXPECT_EQ(child(v, "ViagemPrioritaria").text(), "0");
    EXPECT_TRUE(names.contains("Placa"));
    EXPECT_FALSE(names.contains("Identificador")); // optional string never assigned
    // Viagem's members are qualified with the Ravex namespace from the defaults.
    EXPECT_EQ(child(v, "Placa").namespaceURI(), soap::NamespaceSettings::defaults().ravex);
}

// RPC/encoded request: the envelope carries the SOAP encoding style and the wrapper is in
// "urn:U_SDM-ISDMCep". Parameters are unqualified and annotated with xsi:type.
TEST(MessageWriter, EncodedRpcRequest)
{
    soap::ParameterList args;
    args.set("pHashAut", "h");
    args.set("cep", "01001-000");
    const soap::Message m = write("ISDMCep", "ConsultaCep", args);
    // This action is formed as namespace, then "#", then the operation name.
    EXPECT_EQ(m.soapAction, "urn:U_SDM-ISDMCep#ConsultaCep");
    const QDomDocument doc = parse(m.envelope);
    EXPECT_EQ(doc.documentElement().attributeNS("http://schemas.xmlsoap.org/soap/envelope/", "encodingStyle"),
              "http://schemas.xmlsoap.org/soap/encoding/");
    const QDomElement w = bodyChild(doc);
    EXPECT_EQ(w.namespaceURI(), "urn:U_SDM-ISDMCep");
    // pInfo is written although it was not passed. Two arguments give three children, in the
    // operation's order.
    EXPECT_EQ(childNames(w), QStringList({"pHashAut", "cep", "pInfo"}));
    const QDomElement cep = child(w, "cep");
    EXPECT_EQ(cep.namespaceURI(), "");
    // Encoded style annotates each parameter with its XSD type as a prefixed name.
    EXPECT_EQ(cep.attributeNS("http://www.w3.org/2001/XMLSchema-instance", "type"), "xsd:string");
}

// The interface is registered with ISO-8859-1. "ã" becomes the single byte 0xE3, while "€"
// (U+20AC), outside Latin-1, becomes a hexadecimal character reference. Parsing the envelope back
// restores the original text.
TEST(MessageWriter, Latin1InterfaceWritesLatin1WithReferencesForTheRest)
{
    soap::ParameterList args;
    args.set("usuario", QString::fromUtf8("João"));
    args.set("senha", QString::fromUtf8("€5"));
    const soap::Message m = write("ATMWebSvrPortType", "listaErros", args);
    EXPECT_EQ(m.contentType, "text/xml; charset=ISO-8859-1");
    // The XML declaration names the encoding so that a parser decodes the bytes as Latin-1.
    EXPECT_TRUE(m.envelope.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(m.envelope.contains("Jo\xe3o"));
    EXPECT_TRUE(m.envelope.contains("&#x20ac;5"));
    EXPECT_EQ(child(bodyChild(parse(m.envelope)), "senha").text(), QString::fromUtf8("€5"));
}

// A QByteArray value is written as base64. The four bytes 0x89 'P' 'N' 'G' give "iVBORw==": one
// full 3-byte group, then one leftover byte padded with two "=".
TEST(MessageWriter, StreamBodyTravelsAsBase64)
{
    const soap::Message m = write("INFe", "EnviarStreamImagemCanhoto", one("imagem", soap::Value(QByteArray("\x89PNG", 4))));
    EXPECT_EQ(child(bodyChild(parse(m.envelope)), "imagem").text(), "iVBORw==");
}

// An enumeration value with non-ASCII text in a utf-8 interface is written as UTF-8 bytes, with ç
// as 0xC3 0xA7.
TEST(MessageWriter, EnumerationValuesInUtf8AsListed)
{
    // A holder class in a fresh registry beside the freight service's own types.
    soap::Registry r;
    // Registers the freight module's contract into the fresh registry, so the TipoContaBanco type
    // exists for Holder's member.
    services::registerModule(services::WSCargas::contract(), r, soap::NamespaceSettings::defaults());
    // Holder has no base and a single member Conta of type WSCargas TipoContaBanco, in namespace
    // "urn:test".
    r.types().RegisterXSClass({"WSCargas", "Holder", {}, {{"Conta", {"WSCargas", "TipoContaBanco"}, {}}}}, "urn:test", "Holder");
    // ITest gets a random GUID and one operation Put, with a single In parameter "holder" and no
    // result.
    soap::InterfaceDescription iface{"WSCargas", "ITest", QUuid::createUuid(),
                                     {{"Put", {{"holder", {"WSCargas", "Holder"}, soap::Direction::In}}, std::nullopt}}};
    r.invocation().RegisterInterface(iface, "urn:test", "utf-8");
    // Selects document style for ITest, matching the one-wrapper form of the other document tests.
    r.invocation().RegisterInvokeOptions("ITest", soap::InvokeOption::Document);
    auto holder = r.types().create("WSCargas", "Holder");
    holder->set("Conta", soap::Value::enumeration(QString::fromUtf8("Poupança")));
    soap::ParameterList args;
    args.set("holder", soap::Value(std::move(holder)));
    const soap::Message m = soap::MessageWriter(r).writeRequest("ITest", "Put", args);
    // The literal is split so that "a" is not absorbed into the \xa7 hex escape.
    EXPECT_TRUE(m.envelope.contains("Poupan\xc3\xa7" "a"));
}

// A trip-programming result whose data set's schema is `document`.
soap::Message writeDataset(const char *document)
{
    // Builds a response, not a request. The data set's schema member carries an XML document, and
    // the refusal cases below show the writer parses it.
    auto result = make("WSIntegracaoRavex", "sgrAdicionarProgramacaoResult");
    // createObject makes ReturnDataset present and returns it, so set applies to the nested
    // object.
    result->createObject("ReturnDataset").set("schema", soap::Value::xml(QString::fromUtf8(document)));
    // The element paths below show the response wrapper is named after the operation plus
    // "Response".
    return soap::MessageWriter(contracts()).writeResponse("SiviraFullWebServiceSoap", "sgrAdicionarProgramacao",
                                                          soap::Value(std::move(result)));
}

// A never-assigned value member or parameter is written with its default, 0 or
// 0001-01-01T00:00:00, unless it is nillable, in which case it is nil. A nillable string left
// unset is written empty, not nil.
TEST(MessageWriter, NeverAssignedValuesAreWrittenWithTheirDefaultUnlessNillable)
{
    const QString xsi = "http://www.w3.org/2001/XMLSchema-instance";
    const QDomElement viagem = child(bodyChild(parse(soap::MessageWriter(contracts()).writeRequest(
        "SiviraFullWebServiceSoap", "ImportarViagem", one("Viagem", soap::Value(make("WSIntegracaoRavex", "Viagem")))).envelope)), "Viagem");
    // The operation is called with no arguments, so each of its parameters falls back to its
    // default.
    const QDomElement faixa = bodyChild(parse(write("ICargas", "CriarFaixaTemperatura", {}).envelope));
    const QDomElement faixaNil = bodyChild(parse(write("ICargas", "AtualizarFaixaTemperatura", {}).envelope));
    auto booking = make("WSCargas", "Booking2");
    // Creating Status and then StatusMaritme makes both present, so StatusMaritme's value members
    // get written.
    booking->createObject("Status").createObject("StatusMaritme");
    const QDomElement status = child(child(child(bodyChild(parse(write("ICargas", "RecebimentoBooking",
        one("booking", soap::Value(std::move(booking)))).envelope)), "booking"), "Status"), "StatusMaritme");

    struct Case { const char *what; QDomElement element; const char *text; bool nil; };
    const Case cases[] = {
        {"dateTime member", child(viagem, "EstimativaInicio"), "0001-01-01T00:00:00", false},
        {"nillable int member", child(viagem, "IdCliente"), "", true},
        {"int member", child(viagem, "ViagemPrioritaria"), "0", false},
        {"decimal parameter", child(faixa, "faixaInicial"), "0", false},
        {"nillable decimal parameter", child(faixaNil, "faixaInicial"), "", true},
        {"dateTime member of a booking", child(status, "StatusDateTime"), "0001-01-01T00:00:00", false},
        {"nillable string of a booking: empty", child(status, "StatusCode"), "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // ASSERT ends the current case if the element is missing, so no text or attribute is read
        // from a null element.
        ASSERT_FALSE(c.element.isNull());
        EXPECT_EQ(c.element.text(), QString::fromLatin1(c.text));
        // Comparing with "true" makes a missing nil attribute count as not nil.
        EXPECT_EQ(c.element.attributeNS(xsi, "nil") == "true", c.nil);
    }
}

// Each case must throw soap::Error. Its message must contain the given text, and element() must be
// the slash path from Envelope to the offending element. That path is empty when the fault lies in
// the call itself: an unknown parameter, a wrong type or an unknown operation.
TEST(MessageWriter, RefusesWhatTheContractCannotCarry)
{
    // The writer is wrapped in std::function so each case builds its input only inside the try
    // block.
    struct Case { const char *what; std::function<soap::Message()> write; const char *message; const char *element; };
    const Case cases[] = {
        {"unknown parameter", [] { return write("ICargas", "EncerrarCarga", one("motivo", "x")); }, "motivo is not a parameter", ""},
        {"wrong parameter type", [] { return write("ICargas", "EncerrarCarga", one("protocoloIntegracaoCarga", "x")); }, "takes int, not string", ""},
        {"control character", [] {
             auto p = make("WSCargas", "Protocolos4");
             // U+0001 is not allowed in XML 1.0 text, and the error names the code point.
             p->set("RastreamentoPedido", QStringLiteral("a\x01"));
             return write("ICargas", "ConfirmarFrete", one("protocolo", soap::Value(std::move(p))));
         }, "U+0001", "/Envelope/Body/ConfirmarFrete/protocolo/RastreamentoPedido"},
        {"unknown operation", [] { return write("ICargas", "Nada", {}); }, "has no operation Nada", ""},
        {"null int member", [] {
             auto p = make("WSCargas", "Protocolos4");
             // An explicit nil on a non-nillable member is refused, whereas a member never set
             // would take its default.
             p->set("protocoloIntegracaoCarga", soap::Value());
             return write("ICargas", "ConfirmarFrete", one("protocolo", soap::Value(std::move(p))));
         }, "not nillable", "/Envelope/Body/ConfirmarFrete/protocolo/protocoloIntegracaoCarga"},
        {"null int parameter", [] { return write("ICargas", "InformarSeparacaoMercadoria", one("protocolo", soap::Value())); },
         "not nillable", "/Envelope/Body/InformarSeparacaoMercadoria/protocolo"},
        {"null decimal parameter", [] { return write("ICargas", "CriarFaixaTemperatura", one("faixaInicial", soap::Value())); },
         "not nillable", "/Envelope/Body/CriarFaixaTemperatura/faixaInicial"},
        {"null dateTime member", [] {
             auto v = make("WSIntegracaoRavex", "Viagem");
             v->set("EstimativaInicio", soap::Value());
             soap::ParameterList args;
             args.set("Viagem", soap::Value(std::move(v)));
             return soap::MessageWriter(contracts()).writeRequest("SiviraFullWebServiceSoap", "ImportarViagem", args);
         }, "not nillable", "/Envelope/Body/ImportarViagem/Viagem/EstimativaInicio"},
        {"null enumeration member", [] {
             auto c = make("WSCargas", "CargaIntegracao2");
             c->set("SituacaoCarga", soap::Value());
             return write("ICargas", "AdicionarCarga", one("cargaIntegracao", soap::Value(std::move(c))));
         }, "not nillable", "/Envelope/Body/AdicionarCarga/cargaIntegracao/SituacaoCarga"},
        {"document with a DTD", [] { return writeDataset("<!DOCTYPE x [<!ENTITY e \"y\">]><x>&e;</x>"); },
         "document type declaration", "/Envelope/Body/sgrAdicionarProgramacaoResponse/sgrAdicionarProgramacaoResult/ReturnDataset"},
        {"malformed document", [] { return writeDataset("<x><y></x>"); },
         "malformed", "/Envelope/Body/sgrAdicionarProgramacaoResponse/sgrAdicionarProgramacaoResult/ReturnDataset"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.write();
            // Reaching this line means nothing was thrown, so the case fails with "written".
            ADD_FAILURE() << "written";
        } catch (const soap::Error &e) {
            // e.what() is streamed so that a mismatch shows the full message.
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
            EXPECT_EQ(e.element(), QString::fromLatin1(c.element));
        }
    }
}

} // namespace
