// The two registries on their own: first registration wins, look-ups, the lock.
#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/Error.h"
#include "soap/Registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using soap::Flag;

// A class with one member A, or an element class (no members) when it has a base.
soap::ClassDescription cls(const char *name, const char *base = "")
{
    // Everything is in module "M". With no base, one optional int member "A" is added; with a
    // base, the class declares no members of its own.
    soap::ClassDescription d{QStringLiteral("M"), QString::fromLatin1(name), QString::fromLatin1(base), {}};
    if (!*base)
        d.members.push_back({QStringLiteral("A"), {QString(), QStringLiteral("int")}, Flag::Optional});
    return d;
}

soap::InterfaceDescription iface(const char *name, const char *guid)
{
    // The single operation "Op" takes a string parameter "p" and has no result.
    soap::OperationInfo op{QStringLiteral("Op"), {{QStringLiteral("p"), {QString(), QStringLiteral("string")}}}, std::nullopt};
    return {QStringLiteral("M"), QString::fromLatin1(name), QUuid::fromString(QLatin1String(guid)), {op}};
}

// Each case registers something once, then again with other data: the second call
// reports false and the first registration stays in force.
struct Repeat
{
    const char *what;
    // registerIt receives attempt 1 or 2 so that the second call can pass different data. It
    // returns whether the registration took effect.
    std::function<bool(soap::Registry &, int attempt)> registerIt;
    // observe reads back what the first attempt should have left in force.
    std::function<QString(const soap::Registry &)> observe;
    const char *expected;
};

TEST(Registry, FirstRegistrationWins)
{
    const char *guid = "{11111111-2222-3333-4444-555555555555}";
    const Repeat cases[] = {
        {"class", [](soap::Registry &r, int n) { return r.types().RegisterXSClass(cls("C"), QStringLiteral("urn:%1").arg(n), QStringLiteral("C")); },
         [](const soap::Registry &r) { return r.types().findClass("M", "C")->namespaceUri(); }, "urn:1"},
        {"array", [](soap::Registry &r, int n) { return r.types().RegisterXSInfo(soap::ArrayDescription{"M", "A", {{}, n == 1 ? "int" : "string"}}, "urn:a", "A"); },
         [](const soap::Registry &r) { return static_cast<const soap::ArrayType *>(r.types().find("M", "A"))->elementType().name; }, "int"},
        {"item name", [](soap::Registry &r, int n) {
             // Prerequisites are registered only on attempt 1, so attempt 2 repeats just the
             // registration under test.
             if (n == 1) r.types().RegisterXSClass(cls("C"), "urn:c", "C");
             return r.types().RegisterExternalPropName({"M", "C"}, "A", n == 1 ? "first" : "second"); },
         [](const soap::Registry &r) { const auto *c = r.types().findClass("M", "C"); return r.types().itemName(*c, c->member(0)); }, "first"},
        {"interface", [guid](soap::Registry &r, int n) { return r.invocation().RegisterInterface(iface("I", guid), QStringLiteral("urn:%1").arg(n), "utf-8"); },
         [](const soap::Registry &r) { return r.invocation().findInterface(QStringLiteral("I"))->namespaceUri(); }, "urn:1"},
        {"SOAP action", [guid](soap::Registry &r, int n) {
             if (n == 1) r.invocation().RegisterInterface(iface("I", guid), "urn:i", "utf-8");
             // "%operationName%" in the template is replaced on look-up: "a1#%operationName%"
             // yields "a1#Op" for Op.
             return r.invocation().RegisterDefaultSOAPAction("I", QStringLiteral("a%1#%operationName%").arg(n)); },
         [](const soap::Registry &r) { return r.invocation().soapAction("I", "Op"); }, "a1#Op"},
        {"method info", [guid](soap::Registry &r, int n) {
             if (n == 1) r.invocation().RegisterInterface(iface("I", guid), "urn:i", "utf-8");
             return r.invocation().RegisterMethodInfo("I", "Op", {}, QStringLiteral("R%1").arg(n), Flag::Optional); },
         [](const soap::Registry &r) { return r.invocation().methodInfo("I", "Op")->resultName; }, "R1"},
        {"param info", [guid](soap::Registry &r, int n) {
             if (n == 1) r.invocation().RegisterInterface(iface("I", guid), "urn:i", "utf-8");
             return r.invocation().RegisterParamInfo("I", "Op", "p", {}, QStringLiteral("urn:%1").arg(n), {}, Flag::Nillable); },
         [](const soap::Registry &r) { return r.invocation().paramInfo("I", "Op", "p")->namespaceUri; }, "urn:1"},
    };
    for (const Repeat &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh registry so that earlier cases cannot affect it.
        soap::Registry r;
        EXPECT_TRUE(c.registerIt(r, 1));
        EXPECT_FALSE(c.registerIt(r, 2));
        EXPECT_EQ(c.observe(r), QString::fromLatin1(c.expected));
    }
}

// P4, P2 and P3 are three types, although two of them share "Protocolos" in urn:carga.
// findByXmlName returns every match for a namespace and name pair in registration order, and an
// empty list for an unknown namespace.
TEST(Registry, SameXmlNameInTwoNamespacesIsTwoTypes)
{
    soap::Registry r;
    r.types().RegisterXSClass(cls("P4"), "urn:carga", "P4", "Protocolos");
    // P2 is built with base P4, so it declares no members of its own.
    r.types().RegisterXSClass(cls("P2", "P4"), "urn:carga", "P2", "Protocolos");
    r.types().RegisterXSClass(cls("P3"), "urn:documentos", "P3", "Protocolos");
    const auto carga = r.types().findByXmlName("urn:carga", "Protocolos");
    ASSERT_EQ(carga.size(), 2u);
    EXPECT_EQ(carga[0]->name(), "P4"); // registration order
    EXPECT_EQ(carga[1]->name(), "P2");
    const auto docs = r.types().findByXmlName("urn:documentos", "Protocolos");
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0]->name(), "P3");
    EXPECT_TRUE(r.types().findByXmlName("urn:other", "Protocolos").empty());
}

// A derived class's member list starts with its base's members. Each member keeps its declaring
// class, so A reports Base's namespace, urn:b.
TEST(Registry, DerivedClassListsBaseMembersFirst)
{
    soap::Registry r;
    r.types().RegisterXSClass(cls("Base"), "urn:b", "Base");
    // Derived adds one string member B with no flags.
    soap::ClassDescription d{"M", "Derived", "Base", {{"B", {{}, "string"}, {}}}};
    r.types().RegisterXSClass(d, "urn:d", "Derived");
    const soap::ClassType *c = r.types().findClass("M", "Derived");
    ASSERT_EQ(c->memberCount(), 2);
    EXPECT_EQ(c->member(0).name, "A");
    EXPECT_EQ(c->member(0).declaringClass->namespaceUri(), "urn:b");
    EXPECT_EQ(c->member(1).name, "B");
}

// A registration that refers to a missing base, class, member, interface or operation throws
// soap::Error rather than returning false.
TEST(Registry, RejectsWhatTheTablesCannotMean)
{
    soap::Registry r;
    EXPECT_THROW(r.types().RegisterXSClass(cls("D", "Missing"), "urn:x", "D"), soap::Error);
    EXPECT_THROW(r.types().RegisterExternalPropName({"M", "Missing"}, "A", "x"), soap::Error);
    r.types().RegisterXSClass(cls("C"), "urn:c", "C");
    EXPECT_THROW(r.types().RegisterExternalPropName({"M", "C"}, "NoSuchMember", "x"), soap::Error);
    EXPECT_THROW(r.invocation().RegisterMethodInfo("NoSuchInterface", "Op", {}, "R", {}), soap::Error);
    r.invocation().RegisterInterface(iface("I", "{11111111-2222-3333-4444-555555555555}"), "urn:i", "utf-8");
    EXPECT_THROW(r.invocation().RegisterParamInfo("I", "NoSuchOp", "p", {}, {}, {}, {}), soap::Error);
}

// Eight threads register the same 200 class names, each thread under its own namespace. Afterwards
// exactly 200 types exist, and each XML name has one entry, so the losing duplicates leave no
// second record.
TEST(Registry, ConcurrentRegistrationsKeepOneRecordEach)
{
    soap::Registry r;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&r, t] {
            for (int i = 0; i < 200; ++i) {
                const QString name = QStringLiteral("C%1").arg(i);
                r.types().RegisterXSClass({"M", name, {}, {}}, QStringLiteral("urn:%1").arg(t), name);
                // The look-up between registrations has reads interleaved with other threads'
                // writes.
                r.types().findClass("M", name);
            }
        });
    for (auto &t : threads)
        t.join();
    // The 8 × 200 = 1600 registration attempts must reduce to 200 records.
    EXPECT_EQ(r.types().types().size(), 200u);
    // Which thread won is not known, so the namespace is read back from the class before searching
    // by XML name.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(r.types().findByXmlName(r.types().findClass("M", QStringLiteral("C%1").arg(i))->namespaceUri(),
                                          QStringLiteral("C%1").arg(i)).size(), 1u);
}

} // namespace
