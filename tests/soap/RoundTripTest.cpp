// Requests and responses of every service written and read back into equal graphs.
#include "Fixtures.h"

#include "soap/MessageReader.h"
#include "soap/MessageWriter.h"
#include "soap/RemotableObject.h"

#include <gtest/gtest.h>

namespace {

using namespace soaptest;

// Runs a round trip for each interface and operation pair in the list. Sample values are built
// from the registered types of every parameter and of the result, written with MessageWriter, read
// back with MessageReader, and compared as whole graphs. Parameters whose direction is not In are
// expected back as out parameters, and those whose direction is not Out go into the request, so
// InOut parameters appear in both. Comparing liveCount before and after shows that writing and
// reading release every object they create.
struct Case
{
    const char *iface;
    const char *op;
};

class RoundTrip : public ::testing::TestWithParam<Case>
{
};

TEST_P(RoundTrip, RequestAndResponseComeBackEqual)
{
    const Case c = GetParam();
    const QString iface = QString::fromLatin1(c.iface), op = QString::fromLatin1(c.op);
    const soap::Registry &r = contracts();
    // A null result means the pair is not registered; ASSERT ends the case there.
    const soap::OperationInfo *info = r.invocation().findOperation(iface, op);
    ASSERT_NE(info, nullptr);
    const qsizetype live = soap::RemotableObject::liveCount();
    {
        soap::ParameterList args, outs;
        for (const soap::ParameterInfo &p : info->params) {
            soap::Value v = sample(*r.types().find(p.type));
            // The clone lets the same sample also be moved into args when the parameter is InOut.
            if (p.direction != soap::Direction::In)
                outs.set(p.name, v.clone());
            if (p.direction != soap::Direction::Out)
                args.set(p.name, std::move(v));
        }
        const soap::Message request = soap::MessageWriter(r).writeRequest(iface, op, args);
        const soap::ParameterList read = soap::MessageReader(r).readRequest(iface, op, request.envelope);
        // On failure, the first 3000 characters of the envelope are printed next to the message.
        EXPECT_TRUE(read == args) << request.envelope.left(3000).toStdString();

        // An operation without a result sends a null Value, which must read back as null.
        const soap::Value result = info->result ? sample(*r.types().find(*info->result)) : soap::Value();
        const soap::Message response = soap::MessageWriter(r).writeResponse(iface, op, result, outs);
        const soap::Response back = soap::MessageReader(r).readResponse(iface, op, response.envelope);
        EXPECT_TRUE(back.result == result) << response.envelope.left(3000).toStdString();
        EXPECT_TRUE(back.outParams == outs) << response.envelope.left(3000).toStdString();
    }
    // Checked after the inner scope has destroyed args, outs and every graph read back.
    EXPECT_EQ(soap::RemotableObject::liveCount(), live);
}

// The name generator joins interface and operation with an underscore, as in
// ICargas_AdicionarCarga, so each case is named in the output.
INSTANTIATE_TEST_SUITE_P(
    EveryService, RoundTrip,
    ::testing::Values(
        Case{"ICargas", "AdicionarCarga"}, Case{"ICargas", "RecebimentoBooking"}, Case{"ICargas", "AgruparCargas"},
        Case{"ICargas", "BuscarCarga"}, Case{"ICargas", "ConsultarAlteracoesPedidosFinalizadas"},
        Case{"ICargas", "AverbarCarga"}, Case{"ICargas", "BuscarListaReciboValePedagio"},
        Case{"INFe", "EnviarImagemCanhoto"}, Case{"INFe", "EnvioNFeColeta"}, Case{"INFe", "BuscarNotasFiscaisVinculadas"},
        Case{"INFe", "EnviarStreamImagemCanhoto"},
        Case{"ICTe", "BuscarCTePorProtocolo"}, Case{"ICTe", "EnviarCTe"}, Case{"ICTe", "QuitarTituloCTe"},
        Case{"IMDFe", "SolicitarEmissaoMDFe"}, Case{"IMDFe", "ConsultaStatusMDFePorChaveCTe"},
        Case{"IMDFe", "AtualizarSituacaoMDFeAquaviario"},
        Case{"SiviraFullWebServiceSoap", "sgrImportarProgramacao"}, Case{"SiviraFullWebServiceSoap", "ImportarViagem"},
        Case{"SiviraFullWebServiceSoap", "sgrRetornaReservasCliente"}, Case{"SiviraFullWebServiceSoap", "GravarLog"},
        Case{"SiviraFullWebServiceHttpGet", "RetornarAnomalias"}, Case{"SiviraFullWebServiceHttpPost", "RetornarStatusVeiculo"},
        Case{"LeitorCarnesWS", "xml"},
        Case{"ISDMCep", "ConsultaCep"}, Case{"ISDMCep", "AS_ApplyUpdates"},
        Case{"ISDM", "AS_GetRecords"}, Case{"ISDM", "ConsultaNotasDestinadas"}, Case{"ISDM", "XmlArmazenado"},
        Case{"InvoiceCareServicesSoap", "ObterDadosNFe"}, Case{"InvoiceCareServicesSoap", "ObterListagemNFe"},
        Case{"VisiLog_Rotas_PRO_WSSoap", "getRotas"},
        Case{"ISMP", "InsereSMP"}, Case{"ISMP", "InserePontoSMP"}, Case{"ISMP", "BuscaSMPPlanoViagem"},
        Case{"ISMP", "ReprogramaSMP"},
        Case{"WSTransacional", "execute"},
        Case{"ATMWebSvrPortType", "averbaATM"}, Case{"ATMWebSvrPortType", "averbaCTe"}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.iface) + "_" + info.param.op; });

} // namespace
