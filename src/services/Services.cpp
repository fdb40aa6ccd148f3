/*
 * Registers every service contract into a SOAP registry. modulesInLoadOrder() fixes which modules
 * are registered and in what order. registerAll() hands each module to registerModule() and
 * collects one shared list of problems. registerInstallation() first loads the optional schema
 * folder, falls back to no schema when the folder is unusable, and reports the outcome through
 * qWarning. registerAtLoad() runs that once per process against the global registry.
 */
#include "services/Services.h"

#include "services/ApisulLog.h"
#include "services/InvoiceCareServices1.h"
#include "services/Registrar.h"
#include "services/U_AverbacaoSeguroATM.h"
#include "services/U_RoterizacaoVisilogWS.h"
#include "services/WSCTe.h"
#include "services/WSCargas.h"
#include "services/WSIntegracaoRavex.h"
#include "services/WSIntegracaoSafeTrace.h"
#include "services/WSMDFe.h"
#include "services/WSNFe.h"
#include "services/WS_CEP.h"
#include "services/WS_MDE.h"
#include "services/WS_PamCard.h"

#include "soap/NamespaceSettings.h"
#include "soap/Registry.h"
#include "soap/XmlSchema.h"

#include <QtGlobal>

#include <exception>
#include <mutex>
#include <optional>

namespace services {

// contract() returns a reference to a static module table, so the pointers stay valid after this
// vector is gone.
std::vector<const ModuleDef *> modulesInLoadOrder()
{
    return {
        &WSIntegracaoRavex::contract(),
        &WSIntegracaoSafeTrace::contract(),
        &WS_CEP::contract(),
        &WSCargas::contract(),
        &WSNFe::contract(),
        &WSCTe::contract(),
        &WSMDFe::contract(),
        &InvoiceCareServices1::contract(),
        &WS_MDE::contract(),
        &U_RoterizacaoVisilogWS::contract(),
        &ApisulLog::contract(),
        &WS_PamCard::contract(),
        &U_AverbacaoSeguroATM::contract(),
    };
}

QStringList registerAll(soap::Registry &registry, const soap::NamespaceSettings &namespaces,
                        const soap::XmlSchema *schema)
{
    QStringList problems;
    // All modules append to the same list, so a later module's problems follow an earlier
    // module's.
    for (const ModuleDef *m : modulesInLoadOrder())
        registerModule(*m, registry, namespaces, schema, &problems);
    return problems;
}

void registerInstallation(soap::Registry &registry, const soap::NamespaceSettings &settings) noexcept
{
    try {
        // The optional keeps the schema alive until registerAll returns, because registerModule
        // only receives a pointer to it.
        std::optional<soap::XmlSchema> schema;
        if (!settings.schemaFolder.isEmpty()) {
            schema = soap::XmlSchema::fromFolder(settings.schemaFolder);
            // An unusable schema is not partly applied: reset() empties the optional, so nullptr
            // is passed below.
            if (!schema->isUsable()) {
                qWarning("SOAP schema folder %s not used, the contracts stay as they are:\n  %s",
                         qPrintable(settings.schemaFolder), qPrintable(schema->errors().join(QStringLiteral("\n  "))));
                schema.reset();
            }
        }
        // This call gets nullptr when no folder is set or the folder was rejected.
        const QStringList problems = registerAll(registry, settings, schema ? &*schema : nullptr);
        // size() is cast to long long so it matches %lld whatever integer type the Qt version
        // returns.
        if (!problems.isEmpty())
            qWarning("SOAP schema folder %s: %lld types stay as the contracts have them:\n  %s",
                     qPrintable(settings.schemaFolder), static_cast<long long>(problems.size()),
                     qPrintable(problems.join(QStringLiteral("\n  "))));
    } catch (const std::exception &e) {
        // The tables are fixed data, so this means a broken build; the host lives on.
        qWarning("SOAP contracts not registered: %s", e.what());
    }
}

void registerAtLoad() noexcept
{
    static std::once_flag once;
    // The settings are loaded inside the lambda, so NamespaceSettings::load() also runs only once.
    // Concurrent callers wait until the first call finishes.
    std::call_once(once, [] { registerInstallation(soap::Registry::global(), soap::NamespaceSettings::load()); });
}

} // namespace services
