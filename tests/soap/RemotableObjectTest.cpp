// Data objects described by the registry: defaults, specified marks, type checks,
// inheritance and ownership of the graph.
#include "Fixtures.h"

#include "soap/Array.h"
#include "soap/ClassType.h"
#include "soap/Error.h"
#include "soap/RemotableObject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using soaptest::contracts;

// Checks how objects built from the shared contracts registry behave. Every member starts
// unspecified, with a value kind chosen by its declared type. Any assignment marks the member
// specified, and values of the wrong type throw soap::Error. Fitting integers and value names are
// converted, and base-class members are listed first. Owned sub-objects are tracked through
// RemotableObject::liveCount, so a leak shows up as a count that does not return. Each test builds
// fresh objects through make, so tests share no object state; only the live count is global, which
// is why the ownership tests measure from a baseline.
std::unique_ptr<soap::RemotableObject> make(const char *module, const char *cls)
{
    return contracts().types().create(QString::fromLatin1(module), QString::fromLatin1(cls));
}

TEST(RemotableObject, StartsWithNothingSpecifiedAndTypeDefaults)
{
    auto carga = make("WSCargas", "CargaIntegracao2");
    // memberCount covers inherited members as well, so this walks the whole class, not just its
    // own part.
    for (int i = 0; i < carga->classType().memberCount(); ++i)
        EXPECT_FALSE(carga->isSpecified(i)) << carga->classType().member(i).name.toStdString();

    struct Case { const char *module, *cls, *member; soap::Value::Kind kind; };
    // Null marks members whose default is no value at all: nillable scalars and enums, objects and
    // arrays. Non-nillable scalars instead get the zero or first value of their kind.
    const Case cases[] = {
        {"WSCargas", "CargaIntegracao2", "NumeroCarga", soap::Value::Kind::String},
        {"WSCargas", "CargaIntegracao2", "ProtocoloCarga", soap::Value::Kind::Int},
        {"WSCargas", "CargaIntegracao2", "ExecaoCab", soap::Value::Kind::Null},      // boolean?
        {"WSCargas", "CargaIntegracao2", "AntecipacaoICMS", soap::Value::Kind::Boolean},
        {"WSCargas", "CargaIntegracao2", "PesoBruto", soap::Value::Kind::Decimal},   // decimal: 0
        {"WSIntegracaoRavex", "Viagem", "EstimativaInicio", soap::Value::Kind::DateTime}, // year 1
        {"WSCargas", "CargaIntegracao2", "Destinatario", soap::Value::Kind::Null},
        {"WSCargas", "CargaIntegracao2", "Lacres", soap::Value::Kind::Null},
        {"WSCargas", "CargaIntegracao2", "SituacaoCarga", soap::Value::Kind::Enum},  // first value
        {"WSCargas", "CargaIntegracao2", "StatusEXP", soap::Value::Kind::Null},      // nillable enum
        {"WSIntegracaoRavex", "Viagem", "IdCliente", soap::Value::Kind::Null},       // int?
        {"WSIntegracaoRavex", "Viagem", "ViagemPrioritaria", soap::Value::Kind::Int},
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE puts the member name into any failure, since the loop otherwise reports
        // only the shared line.
        SCOPED_TRACE(c.member);
        // A fresh object per case keeps the read of one member independent of the reads before it.
        EXPECT_EQ(make(c.module, c.cls)->get(c.member).kind(), c.kind);
    }
    // The enum default is its first declared value, NaLogistica here; the decimal default is 0 and
    // the dateTime default is 0001-01-01T00:00:00 in UTC.
    EXPECT_EQ(carga->get("SituacaoCarga").toString(), "NaLogistica");
    EXPECT_EQ(carga->get("PesoBruto").toDecimal(), common::Decimal(0));
    EXPECT_EQ(make("WSIntegracaoRavex", "Viagem")->get("EstimativaInicio").toDateTime(),
              QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST(RemotableObject, EveryAssignmentSetsTheMarkEvenOfAnEmptyValue)
{
    struct Case { const char *member; std::function<soap::Value()> value; };
    // Each value is the empty or zero value of its kind, null included, to show that the specified
    // mark is kept apart from content.
    const Case cases[] = {
        {"NumeroCarga", [] { return soap::Value(QString()); }},
        {"ProtocoloCarga", [] { return soap::Value(0); }},
        {"AntecipacaoICMS", [] { return soap::Value(false); }},
        {"Lacres", [] { return soap::Value(contracts().types().createArray("WSCargas", "ArrayOfstring")); }},
        {"Destinatario", [] { return soap::Value(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        auto carga = make("WSCargas", "CargaIntegracao2");
        carga->set(c.member, c.value());
        EXPECT_TRUE(carga->isSpecified(c.member));
        // Only the class's own members are counted. A total of exactly one shows that set marked
        // no other member; for example, setting ProtocoloCarga to 0 leaves NumeroCarga
        // unspecified.
        EXPECT_EQ(std::count_if(carga->classType().ownMembers().begin(), carga->classType().ownMembers().end(),
                                [&](const soap::MemberInfo &m) { return carga->isSpecified(m.index); }), 1);
    }
}

TEST(RemotableObject, RefusesValuesOfAnotherType)
{
    struct Case { const char *member; std::function<soap::Value()> value; const char *message; };
    // Each message is matched as a substring of the error text. 1 << 40 lies beyond the int range.
    // Classes with the same name in different modules, such as the two Pessoa2, are still told
    // apart.
    const Case cases[] = {
        {"ProtocoloCarga", [] { return soap::Value("12"); }, "takes int, not string"},
        {"ProtocoloCarga", [] { return soap::Value(qint64(1) << 40); }, "out of range"},
        {"NumeroCarga", [] { return soap::Value(5); }, "takes string, not int"},
        {"SituacaoCarga", [] { return soap::Value::enumeration("Perdida"); }, "'Perdida' is not a value of WSCargas.SituacaoCarga"},
        {"Destinatario", [] { return soap::Value(make("WSCargas", "Porto2")); }, "takes WSCargas.Pessoa2, not WSCargas.Porto2"},
        {"Destinatario", [] { return soap::Value(make("WSNFe", "Pessoa2")); }, "takes WSCargas.Pessoa2, not WSNFe.Pessoa2"},
        {"Lacres", [] { return soap::Value(contracts().types().createArray("WSCargas", "ArrayOfint")); }, "takes WSCargas.ArrayOfstring"},
        {"NoSuchMember", [] { return soap::Value(1); }, "has no member NoSuchMember"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        auto carga = make("WSCargas", "CargaIntegracao2");
        try {
            carga->set(c.member, c.value());
            // Reaching this line means set returned without throwing, which fails the case.
            ADD_FAILURE() << "accepted";
        } catch (const soap::Error &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message))) << e.what();
        }
    }
}

TEST(RemotableObject, ConvertsIntegersThatFitAndNamesToEnumerations)
{
    auto smp = make("ApisulLog", "SMPModeloIntegracao2");
    // 2024 fits the 16-bit range, so it is stored with kind Short. 70000 exceeds 32767 and is
    // refused below rather than stored.
    smp->set("AnoSMP", 2024);       // short member
    smp->set("IdSMP", 7);           // long member
    EXPECT_EQ(smp->get("AnoSMP").kind(), soap::Value::Kind::Short);
    EXPECT_EQ(smp->get("IdSMP").toLong(), 7);
    EXPECT_THROW(smp->set("AnoSMP", 70000), soap::Error);
    auto carga = make("WSCargas", "CargaIntegracao2");
    // A string given to an enum member is taken as a value name and stored with kind Enum.
    carga->set("SituacaoCarga", "Encerrada");
    EXPECT_EQ(carga->get("SituacaoCarga").kind(), soap::Value::Kind::Enum);
}

TEST(RemotableObject, BaseClassMembersComeFirst)
{
    auto ponto = make("ApisulLog", "SMPPontoReprogramacaoModeloIntegracao2");
    const soap::ClassType &c = ponto->classType();
    // 24 members in all: the list opens with Apelido and ends with StatusPonto.
    ASSERT_EQ(c.memberCount(), 24);
    EXPECT_EQ(c.member(0).name, "Apelido");
    EXPECT_EQ(c.member(23).name, "StatusPonto");

    const soap::ClassType &ret = make("ApisulLog", "RetornoInserePontoSMP2")->classType();
    QStringList names;
    for (int i = 0; i < ret.memberCount(); ++i)
        names << ret.member(i).name;
    // The order follows the inheritance chain, not the alphabet: TransacaoOk comes before
    // MensagensAviso.
    EXPECT_EQ(names, QStringList({"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso"}));
}

TEST(RemotableObject, DestroyingTheRootReleasesTheWholeGraph)
{
    // liveCount is process-wide, so the test checks differences from this baseline rather than
    // absolute values.
    const qsizetype before = soap::RemotableObject::liveCount();
    {
        auto retorno = make("WSCargas", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2");
        soap::Array &cargas = retorno->createArray("Objeto");
        for (int i = 0; i < 3; ++i) {
            soap::RemotableObject &carga = cargas.appendObject();
            carga.createObject("Destinatario");
            carga.createObject("Veiculo");
            soap::Array &notas = carga.createArray("NotasFiscais");
            notas.appendObject();
            notas.appendObject();
        }
        // One root plus five objects per carga (the carga itself, Destinatario, Veiculo and two
        // notas) gives 1 + 3 × 5 = 16. The arrays add nothing to the count.
        EXPECT_EQ(soap::RemotableObject::liveCount() - before, 1 + 3 * 5);
    }
    // Leaving the scope destroys retorno, and the count returning to the baseline shows every
    // nested object went with it.
    EXPECT_EQ(soap::RemotableObject::liveCount(), before);
}

TEST(RemotableObject, AssigningOverAnObjectReleasesTheEarlierOne)
{
    auto carga = make("WSCargas", "CargaIntegracao2");
    const qsizetype before = soap::RemotableObject::liveCount();
    carga->createObject("Destinatario");
    // The second createObject replaces the first Destinatario. A rise of only one shows the
    // replaced object was released.
    carga->createObject("Destinatario");
    EXPECT_EQ(soap::RemotableObject::liveCount(), before + 1);
    // Assigning a null Value releases the remaining object as well.
    carga->set("Destinatario", soap::Value());
    EXPECT_EQ(soap::RemotableObject::liveCount(), before);
}

TEST(RemotableObject, CloneIsDeepAndEqual)
{
    auto carga = make("WSCargas", "CargaIntegracao2");
    carga->set("NumeroCarga", "C-1");
    carga->createArray("Lacres").append("L1");
    auto copy = carga->clone();
    EXPECT_TRUE(copy->equals(*carga));
    // The original keeps its single item afterwards, which shows the array was copied rather than
    // shared.
    copy->array("Lacres")->append("L2");
    EXPECT_FALSE(copy->equals(*carga));
    EXPECT_EQ(carga->array("Lacres")->size(), 1);
}

} // namespace
