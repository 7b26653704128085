// The wire form of the layout-"R" SOAP service and its client against a
// service answering on 127.0.0.1.
#include "src/integrations/trips/ServicoRavexSoap.h"
#include "tests/integrations/ServidorFalso.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <pugixml.hpp>

using namespace korva::integracoes::viagens::ravexsoap;
using teste_integracoes::ServidorFalso;

namespace {

// The same address is written out in Resposta and in one expected SOAPAction below, so a change
// here has to be made there too.
const QString kNs = QStringLiteral("http://ravex.teste/sivirafull/Service.asmx");

// The returned node is only a handle into doc: the caller keeps doc alive, and a second call with
// the same doc invalidates nodes from the first. pugixml does not resolve namespaces, so the
// prefix is part of the name looked up. A missing step yields a null node instead of an error,
// which is why callers assert on the result.
pugi::xml_node ViagemDoEnvelope(pugi::xml_document& doc, const QByteArray& envelope)
{
    EXPECT_TRUE(doc.load_buffer(envelope.constData(), size_t(envelope.size())));
    return doc.child("soap:Envelope").child("soap:Body").child("ImportarViagem").child("Viagem");
}

// Wraps a result the way the service does: for "CancelarViagem" the nesting is
// CancelarViagemResponse, then CancelarViagemResult. The result text goes in unescaped, so callers
// pass ready XML.
std::string Resposta(const std::string& operacao, const std::string& resultado)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><)" +
           operacao + R"(Response xmlns="http://ravex.teste/sivirafull/Service.asmx"><)" + operacao + "Result>" +
           resultado + "</" + operacao + "Result></" + operacao + "Response></soap:Body></soap:Envelope>";
}

}  // namespace

// Three kinds of field are told apart: optional ones are left out until assigned, nillable ones
// without a value are written with xsi:nil, and plain ones go with their default.
TEST(FioRavexSoap, OpcionaisSoQuandoAtribuidosNilavelSemValorENumeros)
{
    Viagem v;
    v.Identificador = QString("501");
    v.InicioCarregamento.reset();
    v.EstimativaInicio = QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
    // Trailing zeros are dropped on the wire: 12.50 goes as 12.5, and 0.00 as a bare 0 rather than
    // as nil.
    v.Peso = platform::Decimal::Parse(u"12.50");
    v.Valor = platform::Decimal::Parse(u"0.00");
    v.Entregas.Altera();  // assigned, empty
    // Markup characters and an accent in one text: they must be escaped when written, so that the
    // parser gives back exactly the same string.
    v.Observacoes = QString::fromUtf8("carne & osso <congelado> \"frágil\"");

    pugi::xml_document doc;
    pugi::xml_node x = ViagemDoEnvelope(doc, EnvelopeImportarViagem(kNs, "u", "s", v));
    ASSERT_TRUE(x);
    EXPECT_FALSE(x.child("NumeroOrdemCarregamento"));
    EXPECT_FALSE(x.child("Placa"));
    EXPECT_EQ(std::string(x.child_value("Identificador")), "501");
    EXPECT_EQ(QString::fromUtf8(x.child_value("Observacoes")), QString::fromUtf8("carne & osso <congelado> \"frágil\""));
    EXPECT_EQ(std::string(x.child("InicioCarregamento").attribute("xsi:nil").value()), "true");
    EXPECT_EQ(std::string(x.child_value("EstimativaInicio")), "2024-03-01T10:00:00.000Z");
    EXPECT_EQ(std::string(x.child_value("Peso")), "12.5");
    EXPECT_EQ(std::string(x.child_value("Valor")), "0");
    // Cubagem was never touched, yet it is written as nil; being unset does not leave out a
    // nillable field.
    EXPECT_EQ(std::string(x.child("Cubagem").attribute("xsi:nil").value()), "true");
    EXPECT_EQ(std::string(x.child_value("IdCliente")), "0");  // nillable integers travel with their value
    EXPECT_EQ(std::string(x.child_value("PossuiOrdemEspecial")), "false");
    ASSERT_TRUE(x.child("Entregas"));
    // Altera() alone marks the list as assigned, so an empty Entregas element is sent instead of
    // none.
    EXPECT_FALSE(x.child("Entregas").first_child());

    // Assigning even a null QString counts as assigned: the element appears, with empty content.
    // The envelope is parsed into the same doc, so x must be fetched again.
    v.NumeroOrdemCarregamento = QString();
    x = ViagemDoEnvelope(doc, EnvelopeImportarViagem(kNs, "u", "s", v));
    ASSERT_TRUE(x.child("NumeroOrdemCarregamento"));
    EXPECT_EQ(std::string(x.child_value("NumeroOrdemCarregamento")), "");
}

// Compares the complete sequence of element names, so a field moved, added or dropped in the
// writer shows up here.
TEST(FioRavexSoap, OrdemDosCamposListasEHoraLocalEmUtc)
{
    Viagem v;
    Entrega e;
    e.Sequencia = 2;
    NotaFiscal n;
    Item i;
    i.Sequencia = 255;
    n.Itens.Altera().push_back(i);
    e.NotasFiscais.Altera().push_back(n);
    v.Entregas.Altera().push_back(e);
    // The second delivery stays bare, to show that its unassigned NotasFiscais is left out
    // although the first delivery has one.
    v.Entregas.Altera().push_back(Entrega{});
    // A database value is local time: the wire says the same instant in UTC.
    const QDateTime local(QDate(2024, 3, 1), QTime(10, 0), QTimeZone(-3 * 3600));
    // The offset is three hours behind UTC, so 10:00 local must be written as 13:00 with the Z
    // suffix.
    v.EstimativaFim = local;

    pugi::xml_document doc;
    pugi::xml_node x = ViagemDoEnvelope(doc, EnvelopeImportarViagem(kNs, "u", "s", v));
    EXPECT_EQ(std::string(x.child_value("EstimativaFim")), "2024-03-01T13:00:00.000Z");
    std::vector<std::string> nomes;
    for (pugi::xml_node c : x.children())
        nomes.push_back(c.name());
    // Besides the two assigned fields, EstimativaFim and Entregas, these are the elements that a
    // default Viagem still writes. Optional texts such as Placa are absent because nothing
    // assigned them.
    const std::vector<std::string> esperados = {
        "EstimativaInicio", "EstimativaFim", "IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa",
        "IdTransportadora", "TemperaturaMinima", "TemperaturaMaxima", "Peso", "Valor", "Cubagem",
        "ViagemPrioritaria", "Entregas", "QtdCaixas", "PossuiOrdemEspecial", "InicioCarregamento",
        "FimCarregamento", "InicioPreFrio"};
    EXPECT_EQ(nomes, esperados);
    pugi::xml_node entregas = x.child("Entregas");
    ASSERT_EQ(std::distance(entregas.children("Entrega").begin(), entregas.children("Entrega").end()), 2);
    EXPECT_EQ(std::string(entregas.first_child().child_value("Sequencia")), "2");
    EXPECT_FALSE(entregas.last_child().child("NotasFiscais"));  // never assigned
    // Walks down to the innermost list, proving that each level is nested inside its parent; the
    // sequence must come out as the digits 255.
    EXPECT_EQ(std::string(entregas.first_child()
                              .child("NotasFiscais")
                              .child("NotaFiscal")
                              .child("Itens")
                              .child("Item")
                              .child_value("Sequencia")),
              "255");
}

// Checks both directions of one call: the request as the server received it, and the Id and
// Mensagem parsed from the reply.
TEST(FioRavexSoap, ClienteMandaAcaoEnvelopeELeIdEMensagem)
{
    ServidorFalso servico;
    servico.responde = [](const teste_integracoes::PedidoRecebido&) {
        return ServidorFalso::Resposta{
            200, Resposta("ImportarViagem", "<Id>77</Id><Mensagem>Viagem importada</Mensagem>")};
    };
    Viagem v;
    // Accented letters show that the body travels as UTF-8 and survives the round trip.
    v.Placa = QString::fromUtf8("AÇÚ1234");
    const Retorno2 r = ClienteRavexSoap(QString::fromStdString(servico.Url() + "/sivirafull/Service.asmx"), kNs)
                           .ImportarViagem("usuario", "senha", v);
    EXPECT_EQ(r.Id, 77);
    EXPECT_EQ(r.Mensagem.Valor(), "Viagem importada");
    const auto recebidos = servico.Recebidos();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].caminho, "/sivirafull/Service.asmx");
    // SOAPAction is the namespace, a slash and the operation name, with the double quotes as part
    // of the header value.
    EXPECT_EQ(recebidos[0].cabecalhos.find("SOAPAction")->second,
              "\"http://ravex.teste/sivirafull/Service.asmx/ImportarViagem\"");
    // Only the media type is looked for, so parameters such as a charset may follow it.
    EXPECT_NE(recebidos[0].cabecalhos.find("Content-Type")->second.find("text/xml"), std::string::npos);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(recebidos[0].corpo.c_str()));
    pugi::xml_node op = doc.child("soap:Envelope").child("soap:Body").child("ImportarViagem");
    EXPECT_EQ(std::string(op.attribute("xmlns").value()), kNs.toStdString());
    EXPECT_EQ(std::string(op.child_value("Login")), "usuario");
    EXPECT_EQ(std::string(op.child_value("Senha")), "senha");
    EXPECT_EQ(QString::fromUtf8(op.child("Viagem").child_value("Placa")), QString::fromUtf8("AÇÚ1234"));
}

TEST(FioRavexSoap, CancelamentoLevaOsParametrosNaOrdem)
{
    ServidorFalso servico;
    servico.responde = [](const teste_integracoes::PedidoRecebido&) {
        // An Id of 0 with a message is an ordinary reply: the client returns it and does not
        // throw.
        return ServidorFalso::Resposta{200, Resposta("CancelarViagem", "<Id>0</Id><Mensagem>Nao</Mensagem>")};
    };
    const Retorno2 r = ClienteRavexSoap(QString::fromStdString(servico.Url()), kNs)
                           .CancelarViagem("u", "s", 77, "501", "", "ANOM");
    EXPECT_EQ(r.Id, 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(servico.Recebidos()[0].corpo.c_str()));
    std::vector<std::string> filhos;
    // Joining name and value into one text per child lets a single comparison check order, names
    // and contents.
    for (pugi::xml_node c : doc.child("soap:Envelope").child("soap:Body").child("CancelarViagem").children())
        filhos.push_back(std::string(c.name()) + "=" + c.child_value());
    // The empty Cnpj is still sent as an element; leaving it out would make this list one entry
    // shorter.
    EXPECT_EQ(filhos, (std::vector<std::string>{"Login=u", "Senha=s", "IdViagem=77", "Identificador=501", "Cnpj=",
                                                "Anomalia=ANOM"}));
    EXPECT_EQ(servico.Recebidos()[0].cabecalhos.find("SOAPAction")->second, "\"" + kNs.toStdString() + "/CancelarViagem\"");
}

namespace {

// Zero or a negative count gives an empty text.
std::string Repete(const std::string& pedaco, int vezes)
{
    std::string texto;
    for (int i = 0; i < vezes; ++i)
        texto += pedaco;
    return texto;
}

}  // namespace

TEST(FioRavexSoap, CorpoAchadoDepoisDeUmRamoProfundo)
{
    // The envelope's Body after a branch 50,000 levels deep: the walk climbs back out of it.
    ServidorFalso servico;
    // Body sits under a plain r element rather than an Envelope, so the client has to find it by
    // searching the tree, not by a fixed path.
    const std::string resposta =
        "<r>" + Repete("<a>", 50000) + Repete("</a>", 50000)
        + R"(<soap:Body xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><ImportarViagemResponse>)"
          R"(<ImportarViagemResult><Id>41</Id><Mensagem>ok</Mensagem></ImportarViagemResult></ImportarViagemResponse>)"
          R"(</soap:Body></r>)";
    servico.responde = [&](const teste_integracoes::PedidoRecebido&) { return ServidorFalso::Resposta{200, resposta}; };
    const Retorno2 r = ClienteRavexSoap(QString::fromStdString(servico.Url()), kNs).ImportarViagem("u", "s", Viagem{});
    EXPECT_EQ(r.Id, 41);
    EXPECT_EQ(r.Mensagem.Valor(), "ok");
}

// Each kind of failure arrives as FalhaSoap, with a text that depends on how far the reading got:
// the fault's own text, a missing result, an unreadable body, or the HTTP status when the body is
// empty.
TEST(FioRavexSoap, FalhasDaChamadaLevantamComOTexto)
{
    ServidorFalso servico;
    const std::pair<ServidorFalso::Resposta, std::string> casos[] = {
        {{500, R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>Login inválido</faultstring></soap:Fault></soap:Body></soap:Envelope>)"},
         "Login inválido"},
        {{200, R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><ImportarViagemResponse/></soap:Body></soap:Envelope>)"},
         "A resposta do webservice não trouxe o resultado."},
        {{200, "não é xml"}, "A resposta do webservice não pôde ser lida."},
        {{503, ""}, "HTTP 503"},
        // 50,000 levels (350 KB), closed or not: read without recursion, no Body.
        {{200, Repete("<a>", 50000) + Repete("</a>", 50000)}, "A resposta do webservice não pôde ser lida."},
        {{200, Repete("<a>", 50000)}, "A resposta do webservice não pôde ser lida."},
    };
    for (const auto& [resposta, texto] : casos) {
        // The reply is copied into the lambda under a new name, because a structured binding
        // cannot be captured directly before C++20.
        servico.responde = [r = resposta](const teste_integracoes::PedidoRecebido&) { return r; };
        try {
            ClienteRavexSoap(QString::fromStdString(servico.Url()), kNs).ImportarViagem("u", "s", Viagem{});
            // Reached only when the call returned normally; the expected text tells which case
            // failed to throw.
            ADD_FAILURE() << texto;
        } catch (const FalhaSoap& e) {
            EXPECT_EQ(std::string(e.what()), texto);
        }
    }
    // Nobody listening.
    EXPECT_THROW(ClienteRavexSoap("http://127.0.0.1:1", kNs).ImportarViagem("u", "s", Viagem{}), FalhaSoap);
}
