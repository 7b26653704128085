// XmlArmazenado of the XML storage service against a fake SOAP service.
#include "tests/integrations/ServidorFalso.h"

#include "src/integrations/ArmazenamentoXml.h"

#include <gtest/gtest.h>

using namespace korva::integracoes;
using namespace teste_integracoes;

namespace {

// Wraps corpo in a SOAP envelope and body, so each case writes just the part that differs, be it a
// response or a Fault.
std::string Resposta(const std::string& corpo)
{
    return R"(<?xml version="1.0"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/">)"
           "<SOAP-ENV:Body>" + corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace

TEST(ArmazenamentoXml, XmlArmazenadoEnviaGrupoEChaveELeOByte)
{
    ServidorFalso servidor;
    std::pair<int, std::string> resposta{200, Resposta(R"(<NS1:XmlArmazenadoResponse xmlns:NS1="urn:U_XRD-IXRD">)"
                                                       R"(<return xsi:type="xsd:unsignedByte">1</return>)"
                                                       "</NS1:XmlArmazenadoResponse>")};
    // The handler captures resposta by reference, so assigning to it later changes the next reply
    // while server and client stay the same.
    servidor.responde = [&](const PedidoRecebido&) { return resposta; };
    auto cliente = GetIXRD(false, QString::fromStdString(servidor.Url() + "/soap/IXRD"));
    EXPECT_EQ(cliente->XmlArmazenado("G1", "3524'01"), 1);
    const std::string corpo = servidor.Recebidos().at(0).corpo;
    EXPECT_NE(corpo.find(R"(<NS1:XmlArmazenado xmlns:NS1="urn:U_XRD-IXRD">)"), std::string::npos);
    // The apostrophe of the key must arrive unchanged in the element text, and grupo must come
    // before chave.
    EXPECT_NE(corpo.find(R"(<grupo xsi:type="xsd:string">G1</grupo><chave xsi:type="xsd:string">3524'01</chave>)"),
              std::string::npos)
        << corpo;

    // Each failure has its own text: a Fault passes on its faultstring even under HTTP 500, 300 is
    // refused because an unsigned byte ends at 255, and a 502 without SOAP reports the status.
    const std::pair<std::pair<int, std::string>, const char*> falhas[] = {
        {{500, Resposta("<SOAP-ENV:Fault><faultcode>S</faultcode><faultstring>Grupo inexistente</faultstring>"
                        "</SOAP-ENV:Fault>")},
         "Grupo inexistente"},
        {{200, Resposta("<NS1:XmlArmazenadoResponse><return>300</return></NS1:XmlArmazenadoResponse>")},
         "Resposta inválida do serviço de armazenamento de XML."},
        {{502, "proxy"}, "Serviço de armazenamento de XML respondeu HTTP 502"},
    };
    for (const auto& [r, texto] : falhas) {
        resposta = r;
        try {
            cliente->XmlArmazenado("G1", "1");
            // Reached just when the call returns without throwing, so a missing error fails the
            // test and shows which case it was.
            ADD_FAILURE() << texto;
        } catch (const std::exception& erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), QString::fromUtf8(texto));
        }
    }
}
