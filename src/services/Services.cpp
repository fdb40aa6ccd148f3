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

#include <QtGlobal>

#include <exception>
#include <mutex>

namespace services {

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

void registerAll(soap::Registry &registry, const soap::NamespaceSettings &namespaces)
{
    for (const ModuleDef *m : modulesInLoadOrder())
        registerModule(*m, registry, namespaces);
}

void registerAtLoad() noexcept
{
    static std::once_flag once;
    std::call_once(once, [] {
        try {
            registerAll(soap::Registry::global(), soap::NamespaceSettings::load());
        } catch (const std::exception &e) {
            // The tables are fixed data, so this means a broken build; the host lives on.
            qWarning("SOAP contracts not registered: %s", e.what());
        }
    });
}

} // namespace services
