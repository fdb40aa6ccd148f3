// Registers the fifteen contracts into fresh registries and prints key=value figures:
// load time (median of repeated runs and the first, cold one), the heap and resident
// memory the registrations hold, and the cost of one large request written and read.
// Then the same with a schema folder giving eight members to every type the contracts
// leave empty: reading the folder, registering with it, and the memory it adds.
#include "services/Services.h"
#include "soap/Array.h"
#include "soap/ClassType.h"
#include "soap/MessageReader.h"
#include "soap/MessageWriter.h"
#include "soap/NamespaceSettings.h"
#include "soap/Registry.h"
#include "soap/RemotableObject.h"
#include "soap/XmlSchema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Returns the resident set in KiB from the second field of /proc/self/statm, which counts pages;
// with 4096-byte pages a field of 2500 gives 2500 * 4 = 10000 KiB. Returns 0 when the file cannot
// be opened or has fewer than two fields.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

double msSince(const QElapsedTimer &t)
{
    // Nanoseconds turned into fractional milliseconds, so runs shorter than a millisecond still
    // show in the %.3f figures.
    return double(t.nsecsElapsed()) / 1e6;
}

// One schema file per namespace declaring, for every class registered without members,
// a complex type of eight members of the common scalar types. Returns the type count.
int writeSchemaFolder(const soap::Registry &registry, const QString &folder)
{
    // Declarations grouped by namespace URI, each entry one complexType plus its top-level
    // element; every group later becomes one schema file.
    QHash<QString, QStringList> byNamespace;
    QHash<QString, bool> seen;
    for (const soap::DataType *t : registry.types().types()) {
        if (t->kind() != soap::TypeKind::Class || static_cast<const soap::ClassType *>(t)->memberCount() > 0)
            continue;
        // Namespace and name together form the key, so a class listed more than once in the
        // registry's types is declared only once.
        const QString key = t->namespaceUri() + QLatin1Char(' ') + t->xmlName();
        if (seen.contains(key))
            continue;
        seen.insert(key, true);
        byNamespace[t->namespaceUri()] << QStringLiteral(
            "<xs:complexType name=\"%1\"><xs:sequence>"
            "<xs:element minOccurs=\"0\" name=\"Ativo\" type=\"xs:boolean\"/>"
            "<xs:element minOccurs=\"0\" name=\"Codigo\" type=\"xs:int\"/>"
            "<xs:element minOccurs=\"0\" name=\"Data\" type=\"xs:dateTime\"/>"
            "<xs:element minOccurs=\"0\" name=\"Descricao\" nillable=\"true\" type=\"xs:string\"/>"
            "<xs:element minOccurs=\"0\" name=\"Nome\" nillable=\"true\" type=\"xs:string\"/>"
            "<xs:element minOccurs=\"0\" name=\"Numero\" type=\"xs:long\"/>"
            "<xs:element minOccurs=\"0\" name=\"Observacao\" nillable=\"true\" type=\"xs:string\"/>"
            "<xs:element minOccurs=\"0\" name=\"Valor\" type=\"xs:decimal\"/>"
            "</xs:sequence></xs:complexType><xs:element name=\"%1\" nillable=\"true\" type=\"tns:%1\"/>")
            .arg(t->xmlName());
    }
    int file = 0;
    for (auto it = byNamespace.cbegin(); it != byNamespace.cend(); ++it) {
        // Files are numbered schema1.xsd, schema2.xsd and on in the hash's iteration order, so
        // which namespace lands in which file is not fixed.
        QFile f(QStringLiteral("%1/schema%2.xsd").arg(folder).arg(++file));
        // A file that cannot be created makes the whole call report 0 types, even when earlier
        // files were already written.
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><xs:schema "
                               "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\" "
                               "targetNamespace=\"%1\" xmlns:tns=\"%1\">%2</xs:schema>")
                    .arg(it.key(), it.value().join(QString()))
                    .toUtf8());
    }
    // The count is of distinct classes, not of files; one namespace gives one file however many
    // classes it holds.
    return int(seen.size());
}

double median(std::vector<double> v)
{
    // Sorts its own copy; for the 31 runs used here v[15] is the middle value, and an even count
    // would take the upper of the two middle ones.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main()
{
    const soap::NamespaceSettings settings = soap::NamespaceSettings::defaults();

    // Cold: the first registration of the process, kept alive to measure what it holds.
    const size_t heapBefore = mallinfo2().uordblks;
    const long rssBefore = residentKb();
    QElapsedTimer timer;
    timer.start();
    // Held in kept so its allocations still count when heapAfter and rssAfter are read; the same
    // registry later serves the request and the schema folder.
    auto kept = std::make_unique<soap::Registry>();
    services::registerAll(*kept, settings);
    const double first = msSince(timer);
    const size_t heapAfter = mallinfo2().uordblks;
    const long rssAfter = residentKb();

    // Warm: median of registrations into new registries.
    constexpr int runs = 31;
    std::vector<double> times;
    // Each iteration builds and destroys a registry, but only registerAll is timed, so
    // construction and teardown stay out of the figures.
    for (int i = 0; i < runs; ++i) {
        soap::Registry r;
        timer.restart();
        services::registerAll(r, settings);
        times.push_back(msSince(timer));
    }
    // Sorted once, so times[times.size() / 2] below is the median (times[15] of 31) and
    // times.front() the fastest run.
    std::sort(times.begin(), times.end());

    // One large request: 50 loads with their invoices and products, written then read.
    auto envelope = kept->types().create("WSCargas", "CargaIntegracaoCompleta2");
    envelope->set("NumeroCarga", "C-1");
    soap::Array &pedidos = envelope->createArray("Pedidos");
    // 50 orders with 4 invoices each, 200 invoice objects in all, under one envelope.
    for (int i = 0; i < 50; ++i) {
        soap::RemotableObject &p = pedidos.appendObject();
        p.set("NumeroPedidoEmbarcador", QStringLiteral("P-%1").arg(i));
        p.set("PesoBruto", common::Decimal::fromString("1234.567"));
        p.set("Protocolo", i);
        soap::Array &notas = p.createArray("NotasFiscais");
        for (int n = 0; n < 4; ++n) {
            soap::RemotableObject &nf = notas.appendObject();
            // The key is "3524" followed by n padded with zeros to 40 digits, 44 characters in
            // all; for n = 3 that is 39 zeros and then 3.
            nf.set("Chave", QStringLiteral("3524%1").arg(n, 40, 10, QLatin1Char('0')));
            nf.set("Valor", common::Decimal::fromString("99.90"));
            nf.set("Numero", n);
        }
    }
    soap::ParameterList args;
    // The envelope is moved into the argument value, so from here only args holds it.
    args.set("cargaIntegracaoCompleta", soap::Value(std::move(envelope)));
    const soap::MessageWriter writer(*kept);
    const soap::MessageReader reader(*kept);
    timer.restart();
    // Writing and reading are each timed over a single message, with no repeats, unlike the load
    // figures.
    const soap::Message msg = writer.writeRequest("ICargas", "AdicionarCargaCompleta", args);
    const double writeMs = msSince(timer);
    timer.restart();
    // Reads back the envelope text just written, against the same registry; the result is compared
    // with args below.
    const soap::ParameterList back = reader.readRequest("ICargas", "AdicionarCargaCompleta", msg.envelope);
    const double readMs = msSince(timer);

    std::printf("interfaces=%zu\n", kept->invocation().interfaces().size());
    std::printf("types=%zu\n", kept->types().types().size());
    std::printf("load_ms=%.3f\n", times[times.size() / 2]);
    std::printf("load_ms_min=%.3f\n", times.front());
    std::printf("load_ms_first=%.3f\n", first);
    // Heap growth across the cold registration, from glibc's count of bytes in use, in KiB.
    std::printf("memory_kb=%zu\n", (heapAfter - heapBefore) / 1024);
    std::printf("rss_kb=%ld\n", rssAfter - rssBefore);
    std::printf("request_bytes=%lld\n", static_cast<long long>(msg.envelope.size()));
    std::printf("request_write_ms=%.3f\n", writeMs);
    std::printf("request_read_ms=%.3f\n", readMs);
    // 1 when the parameters read back compare equal to those written.
    std::printf("request_round_trip_equal=%d\n", back == args ? 1 : 0);

    // With a schema folder.
    QTemporaryDir dir;
    // Built from the kept registry's member-less classes, so the folder supplies exactly the types
    // this registration leaves empty.
    const int schemaTypes = writeSchemaFolder(*kept, dir.path());
    std::vector<double> readTimes, schemaLoadTimes;
    size_t schemaHeap = 0;
    QStringList problems;
    // Each run times reading the folder and then a registration that uses it, into a fresh
    // registry.
    for (int i = 0; i < runs; ++i) {
        timer.restart();
        const soap::XmlSchema schema = soap::XmlSchema::fromFolder(dir.path());
        readTimes.push_back(msSince(timer));
        // Taken after the schema is read, so schemaHeap counts what the registration with the
        // schema allocates, not the schema object itself.
        const size_t before = mallinfo2().uordblks;
        soap::Registry r;
        timer.restart();
        // Overwritten each run, so the problems printed are those of the last run.
        problems = services::registerAll(r, settings, &schema);
        schemaLoadTimes.push_back(msSince(timer));
        // Only the last run's heap growth is kept.
        schemaHeap = mallinfo2().uordblks - before;
    }
    size_t plainHeap = 0;
    {
        // The registration without a schema is measured again at this late point in the process,
        // so the two memory figures are taken under the same conditions rather than against the
        // cold first one.
        const size_t before = mallinfo2().uordblks;
        soap::Registry r;
        services::registerAll(r, settings);
        plainHeap = mallinfo2().uordblks - before;
    }
    std::printf("schema_types=%d\n", schemaTypes);
    std::printf("schema_problems=%lld\n", static_cast<long long>(problems.size()));
    for (const QString &p : problems)
        std::printf("schema_problem=%s\n", qPrintable(p));
    // Median of the 31 folder reads.
    std::printf("schema_read_ms=%.3f\n", median(readTimes));
    std::printf("load_with_schema_ms=%.3f\n", median(schemaLoadTimes));
    std::printf("memory_with_schema_kb=%zu\n", schemaHeap / 1024);
    std::printf("memory_without_schema_kb=%zu\n", plainHeap / 1024);
    return 0;
}
