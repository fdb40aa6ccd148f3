// Members of the types the contracts leave empty, from schema files of our own
// (tests/soap/schema): registered, written in requests and read back from responses.
#include "Fixtures.h"

#include "services/Services.h"
#include "soap/Array.h"
#include "soap/ClassType.h"
#include "soap/Error.h"
#include "soap/MessageReader.h"
#include "soap/MessageWriter.h"
#include "soap/NamespaceSettings.h"
#include "soap/RemotableObject.h"
#include "soap/XmlSchema.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace soaptest;

// Checks how schema folders fill in the classes that the contracts declare without members. It
// covers which classes gain members, with which types and flags, how requests write them and
// responses read them, and how bad folders and unusable schema types are reported. It also checks
// how an installation's settings file names the folder. withSchema builds one registry from the
// folder under EDP_SOURCE_DIR on first use and keeps it for the whole process; make and the
// message tests all use it, while contracts() serves as the reference built without a schema. The
// remaining tests build their own XmlSchema or temporary folders, so they leave the shared
// registry untouched.
QString schemaFolder()
{
    // If EDP_SOURCE_DIR is unset, the result is /tests/soap/schema under the filesystem root.
    return qEnvironmentVariable("EDP_SOURCE_DIR") + QStringLiteral("/tests/soap/schema");
}

QString pessoasNs() { return dc("Dominio.ObjetosDeValor.Embarcador.Pessoas"); }
QString frotaNs() { return dc("Dominio.ObjetosDeValor.Embarcador.Frota"); }

struct Loaded
{
    // The registry with the schema applied; problems holds the messages returned by registerAll.
    soap::Registry registry;
    QStringList problems;
};

// The contracts registered with our schema folder.
const Loaded &withSchema()
{
    // Allocated on first call and never deleted, so the returned reference stays valid until the
    // process ends.
    static Loaded *loaded = [] {
        auto *l = new Loaded;
        const soap::XmlSchema schema = soap::XmlSchema::fromFolder(schemaFolder());
        // A failure here is reported against whichever test first calls withSchema. Registration
        // still runs with the unusable schema.
        EXPECT_TRUE(schema.isUsable()) << schema.errors().join("; ").toStdString();
        l->problems = services::registerAll(l->registry, soap::NamespaceSettings::defaults(), &schema);
        return l;
    }();
    return *loaded;
}

std::unique_ptr<soap::RemotableObject> make(const char *module, const char *cls)
{
    return withSchema().registry.types().create(QString::fromLatin1(module), QString::fromLatin1(cls));
}

QStringList memberNames(const soap::ClassType &c)
{
    QStringList names;
    for (int i = 0; i < c.memberCount(); ++i)
        names << c.member(i).name;
    return names;
}

// ASSERT_TRUE returns only from this helper, so the calling test goes on and fails in its later
// checks.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray xsd(const QString &targetNamespace, const QString &content)
{
    // %1 fills both targetNamespace and the tns prefix, so tns:Name refers to a type of the same
    // document. Qualified elementFormDefault puts local elements in that namespace too.
    return QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\" "
                          "targetNamespace=\"%1\" xmlns:tns=\"%1\">%2</xs:schema>")
        .arg(targetNamespace, content)
        .toUtf8();
}

TEST(Schema, GivesMembersToTheTypesTheContractsLeaveEmptyAndNoOthers)
{
    const Loaded &l = withSchema();
    EXPECT_TRUE(l.problems.isEmpty()) << l.problems.join("\n").toStdString();
    const QStringList pessoa = {"AtualizarEnderecoPessoa", "CPFCNPJ", "Codigo", "DadosBancarios", "DataCadastro",
                                "Endereco", "Identificador", "RazaoSocial", "ValorLimite"};
    const QStringList veiculo = {"Capacidade", "Placa", "Proprietario", "Reboques", "Tara"};
    const QStringList empresa = {"CNPJ", "RazaoSocial", "Veiculo"};
    struct Case { const char *module, *cls; QStringList members; };
    // Pessoa2 gets the same nine members in all four modules. WSMDFe.Empresa3 and
    // WSCargas.Veiculo3 stay empty because their XML type lies in another namespace.
    const Case cases[] = {
        {"WSCargas", "Pessoa2", pessoa}, {"WSNFe", "Pessoa2", pessoa}, {"WSCTe", "Pessoa2", pessoa}, {"WSMDFe", "Pessoa2", pessoa},
        {"WSCargas", "Pessoa", pessoa}, // the element's class inherits them
        {"WSCargas", "Veiculo4", veiculo}, {"WSCargas", "Veiculo2", veiculo}, {"WSNFe", "Veiculo2", veiculo},
        {"WSCargas", "Empresa3", empresa}, {"WSNFe", "Empresa3", empresa},
        {"WSMDFe", "Empresa3", {}}, // there a type of another namespace
        {"WSCargas", "Proprietario2", {}}, // not in the schema: stays empty
        // Members of the contract are never replaced by the schema's.
        {"WSCargas", "Protocolos4", memberNames(*contracts().types().findClass("WSCargas", "Protocolos4"))},
        {"WSCargas", "Veiculo3", {}}, // the same XML name in another namespace
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.module) + "." + c.cls);
        const soap::ClassType *cls = l.registry.types().findClass(c.module, c.cls);
        // ASSERT stops this case before memberNames would dereference a null class.
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(memberNames(*cls), c.members);
    }
    // Pessoa reaches the nine members only through inheritance; it owns none of them.
    EXPECT_TRUE(l.registry.types().findClass("WSCargas", "Pessoa")->ownMembers().empty());
    // The contracts registry was built without a schema, so its Protocolos4 holds only the
    // contract's own members.
    EXPECT_FALSE(memberNames(*contracts().types().findClass("WSCargas", "Protocolos4")).contains("Outro"));

    // Types, flags and item names as the schema declares them, mapped to the module's types.
    const soap::ClassType &p = *l.registry.types().findClass("WSCargas", "Pessoa2");
    const soap::ClassType &e = *l.registry.types().findClass("WSCargas", "Empresa3");
    using F = soap::Flag;
    struct Member { const soap::ClassType &cls; const char *name; soap::TypeRef type; soap::Flags flags; };
    // Built-in XSD types carry an empty module, as in {{}, "int"}. Complex types map to the
    // module's class, so Endereco becomes WSCargas.Endereco2. Flags follow each element's
    // declaration; the repeated Veiculo of Empresa3 is Unbounded and held as ArrayOfVeiculo2.
    const Member members[] = {
        {p, "AtualizarEnderecoPessoa", {{}, "boolean"}, F::Optional},
        {p, "Codigo", {{}, "int"}, F::Optional | F::Nillable},
        {p, "DadosBancarios", {"WSCargas", "ArrayOfDadosBancarios"}, F::Optional | F::Nillable},
        {p, "DataCadastro", {{}, "dateTime"}, F::Optional},
        {p, "Endereco", {"WSCargas", "Endereco2"}, F::Optional | F::Nillable},
        {p, "Identificador", {{}, "string"}, F::Optional},
        {p, "ValorLimite", {{}, "decimal"}, F::Optional},
        {e, "Veiculo", {"WSCargas", "ArrayOfVeiculo2"}, F::Optional | F::Unbounded},
    };
    for (const Member &m : members) {
        SCOPED_TRACE(m.name);
        const soap::MemberInfo &info = m.cls.member(m.cls.indexOf(QLatin1String(m.name)));
        EXPECT_EQ(info.type, m.type);
        EXPECT_EQ(info.flags, m.flags);
    }
    // Items of the unbounded member take the element's own name, Veiculo, not a name derived from
    // the array type.
    EXPECT_EQ(l.registry.types().itemName(e, e.member(e.indexOf(u"Veiculo"))), "Veiculo");
}

TEST(Schema, RequestCarriesTheMembersElementByElement)
{
    auto protocolo = make("WSCargas", "Protocolos4");
    soap::RemotableObject &pessoa = protocolo->createObject("Destinatario");
    pessoa.set("CPFCNPJ", "12345678000199");
    pessoa.set("Codigo", 7);
    pessoa.set("DataCadastro", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
    // A null Value still marks RazaoSocial specified, so it is written with xsi:nil="true" instead
    // of being left out.
    pessoa.set("RazaoSocial", soap::Value()); // nillable
    pessoa.set("ValorLimite", common::Decimal::fromString("1500.25"));
    // The empty Endereco object is still written, as an element with no children.
    pessoa.createObject("Endereco");
    soap::ParameterList args;
    args.set("protocolo", soap::Value(std::move(protocolo)));
    const QDomElement d = child(child(bodyChild(parse(soap::MessageWriter(withSchema().registry)
                                                          .writeRequest("ICargas", "ConfirmarFrete", args).envelope)),
                                      "protocolo"),
                                "Destinatario");
    // Elements follow the class's member order, not the order of the set calls. Unset members,
    // such as Identificador, are left out.
    EXPECT_EQ(childNames(d), QStringList({"CPFCNPJ", "Codigo", "DataCadastro", "Endereco", "RazaoSocial", "ValorLimite"}));
    for (QDomElement m = d.firstChildElement(); !m.isNull(); m = m.nextSiblingElement())
        EXPECT_EQ(m.namespaceURI(), pessoasNs()) << m.localName().toStdString();
    EXPECT_EQ(child(d, "CPFCNPJ").text(), "12345678000199");
    EXPECT_EQ(child(d, "Codigo").text(), "7");
    // The UTC value is written with a Z suffix.
    EXPECT_EQ(child(d, "DataCadastro").text(), "2026-03-04T05:06:07Z");
    EXPECT_EQ(child(d, "RazaoSocial").attributeNS("http://www.w3.org/2001/XMLSchema-instance", "nil"), "true");
    // The decimal is written with the same digits it was parsed from.
    EXPECT_EQ(child(d, "ValorLimite").text(), "1500.25");

    // A vehicle with a trailer, and the items of an unbounded member in place.
    auto carregamento = make("WSCargas", "Carregamento3");
    soap::RemotableObject &v = carregamento->createObject("Veiculo");
    v.set("Placa", "ABC1D23");
    v.set("Tara", common::Decimal::fromString("8000.5"));
    // appendObject creates the item with the array's item class and returns it, so the trailer is
    // filled in place.
    v.createArray("Reboques").appendObject().set("Placa", "REB0001");
    soap::ParameterList carga;
    carga.set("carregamento", soap::Value(std::move(carregamento)));
    const QDomElement ve = child(child(bodyChild(parse(soap::MessageWriter(withSchema().registry)
                                                           .writeRequest("ICargas", "GerarCarregamento", carga).envelope)),
                                       "carregamento"),
                                 "Veiculo");
    // Reboques is written as one element that wraps its items.
    EXPECT_EQ(childNames(ve), QStringList({"Placa", "Reboques", "Tara"}));
    EXPECT_EQ(child(ve, "Placa").namespaceURI(), frotaNs());
    EXPECT_EQ(child(ve, "Tara").text(), "8000.5");
    const QDomElement reboque = child(ve, "Reboques").firstChildElement();
    EXPECT_EQ(reboque.localName(), "Veiculo");
    EXPECT_EQ(reboque.namespaceURI(), frotaNs());
    // The trailer carries only the member that was set.
    EXPECT_EQ(childNames(reboque), QStringList({"Placa"}));
}

TEST(Schema, ResponseIsReadBackMemberByMember)
{
    // As the service writes it: members of the schema, read strictly.
    const QByteArray xml = QStringLiteral(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<s:Body><AdicionarCargaResponse xmlns=\"%1\"><AdicionarCargaResult xmlns:a=\"%2\"><a:Objeto xmlns:b=\"%3\">"
        "<b:Destinatario xmlns:p=\"%4\"><p:AtualizarEnderecoPessoa>true</p:AtualizarEnderecoPessoa><p:CPFCNPJ>111</p:CPFCNPJ>"
        "<p:Codigo i:nil=\"true\"/><p:DataCadastro>2025-12-31T23:59:58</p:DataCadastro><p:Endereco/>"
        "<p:Identificador>6f1c2b1e-0000-4000-8000-000000000001</p:Identificador><p:ValorLimite>0.10</p:ValorLimite>"
        "</b:Destinatario></a:Objeto></AdicionarCargaResult></AdicionarCargaResponse></s:Body></s:Envelope>")
        .arg(serviceNs(), dc("RUZ.WebService"), dc("Dominio.ObjetosDeValor.WebService.Carga"), pessoasNs())
        .toUtf8();
    soap::MessageReader reader(withSchema().registry);
    reader.setStrict(true);
    const soap::Response r = reader.readResponse("ICargas", "AdicionarCarga", xml);
    const soap::RemotableObject &d = *r.result.object()->object("Objeto")->object("Destinatario");
    EXPECT_TRUE(d.get("AtualizarEnderecoPessoa").toBool());
    EXPECT_EQ(d.get("CPFCNPJ").toString(), "111");
    // An element with i:nil="true" gives a specified member holding null, while the absent
    // RazaoSocial stays unspecified.
    EXPECT_TRUE(d.isSpecified("Codigo"));
    EXPECT_TRUE(d.get("Codigo").isNull());
    // The value has no zone suffix, so only the date is compared.
    EXPECT_EQ(d.get("DataCadastro").toDateTime().date(), QDate(2025, 12, 31));
    // The empty p:Endereco element still yields an object, of the class that the member's schema
    // type maps to.
    EXPECT_EQ(d.object("Endereco")->classType().name(), "Endereco2");
    EXPECT_EQ(d.get("Identificador").toString(), "6f1c2b1e-0000-4000-8000-000000000001");
    // 0.10 compares equal to the decimal parsed from the same text.
    EXPECT_EQ(d.get("ValorLimite").toDecimal(), common::Decimal::fromString("0.10"));
    EXPECT_FALSE(d.isSpecified("RazaoSocial"));
    // An empty unknownElements list shows every element of the response matched a schema member.
    EXPECT_TRUE(d.unknownElements().isEmpty());

    // A carrier with its vehicles, written by the service side and read back whole.
    auto ret = make("WSCargas", "RetornoOfCarregamentoPreCargaYCIsJlsP2");
    soap::RemotableObject &pre = ret->createObject("Objeto");
    soap::RemotableObject &empresa = pre.createObject("Transportador");
    empresa.set("CNPJ", "99");
    soap::Array &veiculos = empresa.createArray("Veiculo");
    veiculos.appendObject().set("Placa", "AAA0001");
    veiculos.appendObject().set("Capacidade", 30);
    // Proprietario2 has no members, so it travels as an empty object.
    pre.createObject("Veiculo").set("Proprietario", soap::Value(make("WSCargas", "Proprietario2")));
    const soap::Value sent(std::move(ret));
    // Only a result is passed, because this response has no out parameters.
    const soap::Message m = soap::MessageWriter(withSchema().registry).writeResponse("ICargas", "BuscarPreCarga", sent);
    const QDomElement t = child(child(child(bodyChild(parse(m.envelope)), "BuscarPreCargaResult"), "Objeto"), "Transportador");
    // The unbounded Veiculo repeats its element once per item directly under Transportador, with
    // no wrapper element.
    EXPECT_EQ(childNames(t), QStringList({"CNPJ", "Veiculo", "Veiculo"}));
    const soap::Response back = reader.readResponse("ICargas", "BuscarPreCarga", m.envelope);
    // Equality of the whole graph also covers the member-less Proprietario2.
    EXPECT_TRUE(back.result == sent);
    const soap::RemotableObject &e = *back.result.object()->object("Objeto")->object("Transportador");
    ASSERT_EQ(e.array("Veiculo")->size(), 2);
    EXPECT_EQ(e.array("Veiculo")->at(0).object()->get("Placa").toString(), "AAA0001");
    EXPECT_EQ(e.array("Veiculo")->at(1).object()->get("Capacidade").toInt(), 30);
}

TEST(Schema, UnusableFoldersAreReportedAndLeaveTheContractsAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    QDir(root).mkpath("malformed");
    // An unclosed element makes the document not well-formed; the error names the file.
    writeFile(root + "/malformed/a.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:complexType name=\"P\">");
    QDir(root).mkpath("contradicting");
    // a.xsd and b.wsdl both declare Pessoa in the Pessoas namespace, but with different types for
    // Nome. b.wsdl embeds its schema inside other elements, so .wsdl files are searched for
    // schemas too.
    writeFile(root + "/contradicting/a.xsd", xsd(pessoasNs(), "<xs:complexType name=\"Pessoa\"><xs:sequence>"
                                                          "<xs:element name=\"Nome\" type=\"xs:string\"/></xs:sequence></xs:complexType>"));
    writeFile(root + "/contradicting/b.wsdl", "<d xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><t>" +
                                                  xsd(pessoasNs(), "<xs:complexType name=\"Pessoa\"><xs:sequence>"
                                                                   "<xs:element name=\"Nome\" type=\"xs:int\"/></xs:sequence></xs:complexType>") +
                                                  "</t></d>");
    QDir(root).mkpath("empty");
    // The folder holds only a .txt file, and such a folder is refused.
    writeFile(root + "/empty/readme.txt", "no schema here");
    QDir(root).mkpath("dtd");
    // A document type declaration is refused even though the schema itself is empty.
    writeFile(root + "/dtd/a.xsd", "<!DOCTYPE x [<!ENTITY e \"y\">]><xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");

    struct Case { const char *folder; const char *message; };
    const Case cases[] = {
        {"malformed", "a.xsd"},
        {"contradicting", "declared differently"},
        {"empty", "no .xsd or .wsdl"},
        {"missing", "no such folder"},
        {"dtd", "document type declaration"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        const soap::XmlSchema schema = soap::XmlSchema::fromFolder(root + "/" + QLatin1String(c.folder));
        EXPECT_FALSE(schema.isUsable());
        // Each folder yields exactly one error.
        ASSERT_EQ(schema.errors().size(), 1);
        EXPECT_TRUE(schema.errors().first().contains(QLatin1String(c.message))) << schema.errors().first().toStdString();
    }
}

TEST(Schema, TypesTheSchemaCannotGiveMembersToStayEmptyAndAreNamed)
{
    soap::XmlSchema schema;
    // Each document is valid on its own, so the problems only show when the schema is applied to
    // the registry.
    schema.addDocument(xsd(pessoasNs(),
                           // A member of a type no module registers.
                           "<xs:complexType name=\"Pessoa\"><xs:sequence><xs:element name=\"Nome\" type=\"xs:string\"/>"
                           "<xs:element name=\"Cargo\" type=\"tns:Cargo\"/></xs:sequence></xs:complexType>"
                           // A choice, which a class cannot hold.
                           "<xs:complexType name=\"Empresa\"><xs:choice><xs:element name=\"CNPJ\" type=\"xs:string\"/>"
                           "<xs:element name=\"CPF\" type=\"xs:string\"/></xs:choice></xs:complexType>"),
                       "pessoas.xsd");
    schema.addDocument(xsd(frotaNs(),
                           // A base the contract does not give it.
                           "<xs:complexType name=\"Veiculo\"><xs:complexContent><xs:extension base=\"tns:Marca\"><xs:sequence>"
                           "<xs:element name=\"Placa\" type=\"xs:string\"/></xs:sequence></xs:extension></xs:complexContent></xs:complexType>"
                           // Usable: still applied.
                           "<xs:complexType name=\"Marca\"><xs:sequence><xs:element name=\"Nome\" type=\"xs:string\"/></xs:sequence></xs:complexType>"),
                       "frota.xsd");
    ASSERT_TRUE(schema.isUsable());
    soap::Registry registry;
    const QStringList problems = services::registerAll(registry, soap::NamespaceSettings::defaults(), &schema);
    const auto named = [&](const QString &text) {
        return std::count_if(problems.begin(), problems.end(), [&](const QString &p) { return p.contains(text); });
    };
    // Each problem is prefixed with module.class and gives the reason after it.
    EXPECT_EQ(named("WSCargas.Pessoa2: element Cargo is of type"), 1);
    EXPECT_EQ(named("WSCargas.Empresa3: its schema type uses choice"), 1);
    EXPECT_EQ(named("WSCargas.Veiculo4: its schema type extends"), 1);
    // Pessoa2 is declared in four modules, so its problem appears four times.
    EXPECT_EQ(named("Pessoa2:"), 4); // one per module declaring it
    // A class with any problem gets no members at all, rather than a partial list.
    for (const char *cls : {"Pessoa2", "Empresa3", "Veiculo4"})
        EXPECT_EQ(registry.types().findClass("WSCargas", cls)->memberCount(), 0) << cls;
    // Marca is still applied even though Veiculo4, which extends it, is refused.
    EXPECT_EQ(memberNames(*registry.types().findClass("WSCargas", "Marca2")), QStringList{"Nome"});
    // Without a schema nothing is reported.
    soap::Registry plain;
    // registerAll without a schema argument returns no problems.
    EXPECT_TRUE(services::registerAll(plain, soap::NamespaceSettings::defaults()).isEmpty());
}

TEST(Schema, TheInstallationsSettingsNameTheFolderAndProblemsAreReportedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("xsd");
    // Gives the good settings file a copy of the real schema folder, at the relative path xsd.
    for (const QString &name : QDir(schemaFolder()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(schemaFolder() + "/" + name, dir.path() + "/xsd/" + name));
    QDir(dir.path()).mkpath("partial");
    // partial holds only a Pessoa whose member has an unregistered type, so applying it leaves
    // Pessoa2 empty.
    writeFile(dir.path() + "/partial/p.xsd", xsd(pessoasNs(), "<xs:complexType name=\"Pessoa\"><xs:sequence>"
                                                            "<xs:element name=\"Cargo\" type=\"tns:Cargo\"/></xs:sequence></xs:complexType>"));
    const auto settingsWith = [&](const char *name, const QByteArray &folder) {
        const QString ini = dir.path() + "/" + QLatin1String(name) + ".ini";
        // Folder takes either a relative or an absolute path. The next check shows that a relative
        // path resolves against the directory of the ini file.
        writeFile(ini, "[Namespaces]\nService=http://tempuri.org/\n\n[Schema]\nFolder=" + folder + "\n");
        return ini;
    };
    const QString good = settingsWith("good", "xsd");
    EXPECT_EQ(soap::NamespaceSettings::fromFile(good).schemaFolder, dir.path() + "/xsd");
    EXPECT_TRUE(soap::NamespaceSettings::defaults().schemaFolder.isEmpty());
    // load reads the file named by EDP_SOAP_NAMESPACES. The variable is cleared right after, so
    // later tests see the defaults.
    qputenv("EDP_SOAP_NAMESPACES", good.toLocal8Bit());
    EXPECT_EQ(soap::NamespaceSettings::load().schemaFolder, dir.path() + "/xsd");
    qunsetenv("EDP_SOAP_NAMESPACES");

    struct Case { const char *what; QString ini; int members; const char *warning; };
    const Case cases[] = {
        {"usable folder", good, 9, nullptr},
        {"missing folder", settingsWith("missing", "nowhere"), 0, "not used, the contracts stay as they are"},
        {"a type the schema cannot give members to", settingsWith("partial", dir.path().toUtf8() + "/partial"), 0,
         "4 types stay as the contracts have them"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WarningLog log;
        soap::Registry registry;
        services::registerInstallation(registry, soap::NamespaceSettings::fromFile(c.ini));
        // Whatever the folder, all 15 interfaces and as many types as the contracts registry are
        // registered; a schema problem only leaves members out.
        EXPECT_EQ(registry.invocation().interfaces().size(), 15u);
        EXPECT_EQ(registry.types().types().size(), contracts().types().types().size());
        // 9 is the number of members Pessoa2 gets from the usable folder.
        EXPECT_EQ(registry.types().findClass("WSCargas", "Pessoa2")->memberCount(), c.members);
        // An outcome with a problem logs exactly one SOAP warning; a usable folder logs none.
        EXPECT_EQ(log.count("SOAP"), c.warning ? 1 : 0);
        if (c.warning) {
            EXPECT_EQ(log.count(QLatin1String(c.warning)), 1);
        }
    }
}

} // namespace
