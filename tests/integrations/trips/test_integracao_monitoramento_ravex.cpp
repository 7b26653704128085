// Sending and cancelling a load list's trip on the layout-"R" service, on
// the real database against a service answering on 127.0.0.1.
#include "src/integrations/trips/IntegracaoMonitoramentoRavex.h"
#include "src/integrations/trips/SQLViagemRavexSoap.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

#include <QLocale>

#include <pugixml.hpp>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Builds the SOAP envelope the fake service answers with. The operation name goes into both the
// Response and the Result element, so the same helper serves ImportarViagem and CancelarViagem.
// mensagem is joined in without escaping, so it must not contain markup characters such as < or &.
std::string Resposta(const std::string& operacao, int id, const std::string& mensagem)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><)" +
           operacao + R"(Response xmlns="http://r.teste/"><)" + operacao + "Result><Id>" + std::to_string(id) +
           "</Id><Mensagem>" + mensagem + "</Mensagem></" + operacao + "Result></" + operacao +
           "Response></soap:Body></soap:Envelope>";
}

// Seeds one company, one load list (501), three orders and four invoices; each test then changes
// only the rows its case is about. Keys and values differ on purpose from one row to the next, so
// the expected numbers in the tests depend on exactly what is inserted here.
class ViagemRavexSoap : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // CASCADE also empties the tables that hold foreign keys to the listed ones, so the same
        // fixed keys can be inserted again for each test.
        Executa("TRUNCATE korva_ven.romaneio, korva_mat.nota_saida, korva_ven.item_saida_produto, korva_fin.local_entrega, "
                "korva_fin.representante, korva_fin.regiao_venda, korva_pec.pesagem, korva_fin.cep, korva_fin.cidade, "
                "korva_fis.empresa, korva_ven.embalagem CASCADE");
        // Sending needs both utiliza_monitoramento_viagem = 1 and layout 'R'. The URL is plain
        // http, which is accepted here because the host is the local machine; another host is
        // refused in ParametrosFaltandoNaoChamamOServico. 'ANOM9' is what a cancellation must
        // carry as Anomalia.
        Executa(QString("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, "
                        "web_service_url, web_service_usuario, web_service_senha, codigo_cancelamento, "
                        "temperatura_minima, temperatura_maxima, tipo_monitoramento) "
                        "VALUES (1, 1, 'R', '%1', 'usu', 'segredo', 'ANOM9', -18, 4, 'CONGELADO')")
                    .arg(QString::fromStdString(servico.Url() + "/sivirafull/Service.asmx")));
        // The trip's origin is reached through the company's postal code: 89800-000 leads to city
        // 10, whose code 4204202 is expected in CodigoOrigem.
        Executa("INSERT INTO korva_fin.cidade (id_cidade, descricao, codigo_municipio_ibge) VALUES (10, 'CHAPECO', '4204202'), "
                "(11, 'XANXERE', '4219507')");
        Executa("INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('89800-000', 10)");
        Executa("INSERT INTO korva_fis.empresa (codigo_empresa, cgc, cep) VALUES (1, '11222333000181', '89800-000')");
        Executa("INSERT INTO korva_fin.regiao_venda VALUES (3, 'OESTE')");
        // The list starts at 'P', which is also the status expected after a refused or failed
        // send. Those tests therefore look at the XML and protocol columns too, to tell a written
        // refusal from nothing written.
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda, "
                "possui_romaneio_transbordo, placa_veiculo, sequencial_transportadora, status_monitoramento) "
                "VALUES (501, 1, 3, 0, 'ABC1D23', 5, 'P')");
        Executa("INSERT INTO korva_fin.representante (codigo_representante, razao_social, fone, e_mail) "
                "VALUES (7, 'VENDEDOR', '4933', 'v@x.br')");
        // Each client lives in one city and has its delivery place in the other: client 20 is in
        // CHAPECO with place 40 in XANXERE, client 21 the reverse. A city taken from the wrong row
        // would show.
        Executa("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, id_cidade, "
                "latitude, longitude) VALUES (20, 'MERCADO A', '99888777000166', 'RUA A', '10', 'CENTRO', 10, '-27.1', "
                "'-52.6'), (21, 'MERCADO B', '55444333000122', 'RUA B', '5', 'SUL', 11, NULL, NULL)");
        Executa("INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, numero, bairro, id_cidade, "
                "codigo_local) VALUES (40, 20, 'AV DEPOSITO', '100', 'INDUSTRIAL', 11, 'DEP-40'), "
                "(41, 21, 'RUA C', '1', 'NORTE', 10, 'LJ-7')");
        // Two places and a client address: three deliveries.
        Pedido(1, 20, "40", 2, "2024-03-02 08:00");
        // Loading order 1 belongs to order 2, so deliveries come out as orders 2, 1, 3 and not by
        // key. The latest delivery date is on order 3.
        Pedido(2, 21, "41", 1, "2024-03-01 10:00");
        Pedido(3, 20, "NULL", 3, "2024-03-03 09:00");
        Nota(100, 1, "10.04", "1");
        Nota(101, 1, "10.04", "1");
        Nota(102, 2, "5.00", "1");
        Nota(103, 3, "7.30", "2");
        Executa("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILO') "
                "ON CONFLICT DO NOTHING");
        Executa("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
                "VALUES (900, 'P900', 'COSTELA', 'KG')");
        // Only invoice 100 gets an item. Invoice 101 follows it in the same delivery with none,
        // which would expose a list carried over from one invoice to the next.
        Executa("INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, "
                "valor_unitario, peso) VALUES (100, 900, 2, 5.02, 2.5)");
    }
    // local is placed in the SQL without quotes, so "40" becomes a number and "NULL" a real null,
    // meaning delivery at the client's own address. entrega is quoted by the statement itself.
    void Pedido(int seq, int cliente, const char* local, int ordem, const char* entrega)
    {
        Executa(QString("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, id_local_entrega, "
                        "ordem_carregamento, data_entrega, sequencial_romaneio, codigo_representante) "
                        "VALUES (%1, 1, %2, %3, %4, '%5', 501, 7)")
                    .arg(seq).arg(cliente).arg(local).arg(ordem).arg(entrega));
    }
    // %1 appears twice, so the invoice number equals its key: Nota(102, ...) is later found as
    // Numero "102". serie is quoted because the column takes text, which lets a test store 'A1' in
    // it.
    void Nota(int seq, int pedido, const char* valor, const char* serie)
    {
        Executa(QString("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, sequencial_pedido, "
                        "sequencial_romaneio, situacao, valor_total, peso_bruto, peso_liquido, data_saida) "
                        "VALUES (%1, %1, '%2', %3, 501, 'I', %4, 1.25, 1, '2024-03-01 06:00')")
                    .arg(seq).arg(serie).arg(pedido).arg(valor));
    }
    // Sets the answer for every request until it is called again. The lambda copies its arguments,
    // since it runs after this method has returned. Refusals also come with HTTP 200; only the Id
    // in the body tells them from an acceptance.
    void Responde(const std::string& operacao, int id, const std::string& mensagem)
    {
        servico.responde = [=](const PedidoRecebido&) {
            return ServidorFalso::Resposta{200, Resposta(operacao, id, mensagem)};
        };
    }
    QString Status() { return Valor("SELECT status_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 501"); }

    // A member of the fixture, so it exists before SetUp asks for its Url(), and each test starts
    // with an empty list of received requests.
    ServidorFalso servico;
};

}  // namespace

// Calls GerarXMLViagem directly, so the filled structure is checked field by field without any
// request being made.
TEST_F(ViagemRavexSoap, ViagemComTresEntregasNaOrdemDeCarregamento)
{
    ravexsoap::Viagem v;
    GerarXMLViagem(v, 501);
    EXPECT_EQ(v.Identificador.Valor(), "501");
    EXPECT_EQ(v.CodigoOrigem.Valor(), "4204202");
    EXPECT_EQ(v.Destino.Valor(), "OESTE");
    EXPECT_EQ(v.TemperaturaMinima, -18);
    // Fatal on purpose: the lines below index three deliveries, and going on with fewer would read
    // past the end.
    ASSERT_EQ(v.Entregas.Valor().size(), 3u);
    const auto& e = v.Entregas.Valor();
    EXPECT_EQ(e[0].Sequencia, 1);
    EXPECT_EQ(e[0].Codigo.Valor(), "LJ-7");  // the place's own code, not its key
    EXPECT_EQ(e[1].Codigo.Valor(), "DEP-40");
    EXPECT_EQ(e[1].Endereco.Valor(), "AV DEPOSITO 100");
    EXPECT_EQ(e[1].Cidade.Valor(), "XANXERE");
    EXPECT_EQ(e[2].Codigo.Valor(), "99888777000166");  // the client's own address
    // Order 3 has no delivery place, so client 20's own row supplies the address, the coordinates
    // and, as the code, its cgc.
    EXPECT_EQ(e[2].Latitude->ToString(), "-27.1");
    // Each invoice in one delivery only.
    EXPECT_EQ(e[0].NotasFiscais.Valor().size(), 1u);
    ASSERT_EQ(e[1].NotasFiscais.Valor().size(), 2u);
    EXPECT_EQ(e[2].NotasFiscais.Valor().size(), 1u);
    // The sum is rounded to one decimal after adding: 10.04 + 10.04 = 20.08, sent as 20.1.
    // Rounding each invoice first would give 10.0 + 10.0 = 20.
    EXPECT_EQ(e[1].Valor->Normalized().ToString(), "20.1");  // 10.04 + 10.04
    EXPECT_EQ(v.Valor->Normalized().ToString(), "32.4");     // 32.38 over the trip
    EXPECT_EQ(e[1].NotasFiscais.Valor()[0].Itens.Valor().size(), 1u);
    EXPECT_TRUE(e[1].NotasFiscais.Valor()[1].Itens.Valor().empty());  // not the previous invoice's
    // The unit goes out by its description: the product holds 'KG', which is looked up in
    // unidade_medida and becomes 'QUILO'.
    EXPECT_EQ(e[1].NotasFiscais.Valor()[0].Itens.Valor()[0].Descricao.Valor(), "COSTELA");
    EXPECT_EQ(e[1].NotasFiscais.Valor()[0].Itens.Valor()[0].Unidade.Valor(), "QUILO");
    // The latest delivery date over the trip, in every delivery.
    for (const auto& entrega : e)
        EXPECT_EQ(*entrega.EstimativaInicio, QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
}

// A delivery whose invoices the invoice query does not yield (on another
// load list, or an order with no representative) has an empty list, not
// the previous delivery's, and weighs and costs nothing.
TEST_F(ViagemRavexSoap, EntregaSemLinhaDeNotaTemListaVazia)
{
    // Both changes leave order 1 on load list 501, so its delivery still exists, but take invoices
    // 100 and 101 out of the result.
    for (const char* desfaz : {"UPDATE korva_mat.nota_saida SET sequencial_romaneio = 999 WHERE sequencial_pedido = 1",
                               "UPDATE korva_ven.pedido SET codigo_representante = NULL WHERE sequencial_pedido = 1"}) {
        SCOPED_TRACE(desfaz);
        // The change lives in a transaction so the second pass starts again from the seeded rows.
        // ROLLBACK comes before the checks because a failing ASSERT leaves the test at once and
        // would otherwise leave the transaction open.
        Executa("BEGIN");
        Executa(desfaz);
        ravexsoap::Viagem v;
        GerarXMLViagem(v, 501);
        Executa("ROLLBACK");
        ASSERT_EQ(v.Entregas.Valor().size(), 3u);
        const auto& e = v.Entregas.Valor();
        EXPECT_EQ(e[1].Codigo.Valor(), "DEP-40");
        // An assigned empty list is not the same as an unassigned one: here the list must be
        // present and hold nothing.
        EXPECT_TRUE(e[1].NotasFiscais.Atribuido());
        EXPECT_TRUE(e[1].NotasFiscais.Valor().empty());
        EXPECT_EQ(e[1].Valor->Normalized().ToString(), "0");
        EXPECT_EQ(e[1].Peso->Normalized().ToString(), "0");
        ASSERT_EQ(e[0].NotasFiscais.Valor().size(), 1u);
        // The deliveries before and after the empty one keep their own invoices, so the gap shifts
        // nothing.
        EXPECT_EQ(e[0].NotasFiscais.Valor()[0].Numero.Valor(), "102");
        ASSERT_EQ(e[2].NotasFiscais.Valor().size(), 1u);
        EXPECT_EQ(e[2].NotasFiscais.Valor()[0].Numero.Valor(), "103");
        EXPECT_EQ(v.Valor->Normalized().ToString(), "12.3");  // 5.00 + 7.30
    }
}

// A load list the trip query cannot place (no sales region, or the
// company's postal code in no city) sends a trip with nothing filled.
TEST_F(ViagemRavexSoap, RomaneioSemLinhaDeViagemNaoPreencheNada)
{
    // Each change points a key at a row that does not exist: region 99, or city 77 for the postal
    // code.
    for (const char* desfaz : {"UPDATE korva_ven.romaneio SET sequencial_regiao_venda = 99",
                               "UPDATE korva_fin.cep SET codigo_cidade = 77"}) {
        SCOPED_TRACE(desfaz);
        Executa("BEGIN");
        Executa(desfaz);
        ravexsoap::Viagem v;
        GerarXMLViagem(v, 501);
        Executa("ROLLBACK");
        // Nothing is assigned at all, unlike a delivery without invoices, whose list is assigned
        // and empty.
        EXPECT_FALSE(v.Identificador.Atribuido());
        EXPECT_FALSE(v.Entregas.Atribuido());
    }
}

// List 501 becomes a master and 502 its transshipment. Order 2 moves to 502 while orders 1 and 3
// stay directly on 501; generating 501 must then yield order 2's delivery alone.
TEST_F(ViagemRavexSoap, RomaneioMestreDeTransbordoMandaSoOsTransbordados)
{
    // Has no WHERE, so it must run before 502 is inserted; otherwise 502 would be marked as a
    // master too.
    Executa("UPDATE korva_ven.romaneio SET possui_romaneio_transbordo = 1");
    Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, transbordo_carga) "
            "VALUES (502, 1, 501, 1)");
    Executa("UPDATE korva_ven.pedido SET sequencial_romaneio = 502 WHERE sequencial_pedido = 2");
    Executa("UPDATE korva_mat.nota_saida SET sequencial_romaneio = 502 WHERE sequencial_pedido = 2");
    ravexsoap::Viagem v;
    GerarXMLViagem(v, 501);
    ASSERT_EQ(v.Entregas.Valor().size(), 1u);
    EXPECT_EQ(v.Entregas.Valor()[0].Codigo.Valor(), "LJ-7");
}

TEST_F(ViagemRavexSoap, EnvioAceitoGravaCopiasEStatusA)
{
    Responde("ImportarViagem", 77, "Viagem importada");
    // A default-constructed QLocale takes the application's default, so comparing one from before
    // the call with one from after shows whether sending replaced that default.
    const QLocale antes;
    const ResultadoViagemRavex r = EnviaViagemRavex(true, 501, 1);
    EXPECT_EQ(r.IdRetorno, 77);
    EXPECT_EQ(r.Mensagem, "77 - Viagem importada");
    EXPECT_EQ(QLocale(), antes);  // no application-wide separator changed
    EXPECT_EQ(Status(), "A");
    EXPECT_EQ(Valor("SELECT protocolo_envio_moni FROM korva_ven.romaneio"), "77");
    const QString envio = Valor("SELECT xml_envio_monitoramento FROM korva_ven.romaneio");
    // The stored copy and the one handed back to the caller are the same text, both with the
    // password blanked.
    EXPECT_EQ(envio, r.XmlEnvio);
    // An empty element may be written in either form; both mean the same in XML.
    EXPECT_TRUE(envio.contains("<Senha />") || envio.contains("<Senha></Senha>")) << envio.toStdString();
    EXPECT_FALSE(envio.contains("segredo"));
    EXPECT_TRUE(Valor("SELECT xml_retorno_monitoramento FROM korva_ven.romaneio").contains("ImportarViagemResponse"));
    // The wire carried the password.
    ASSERT_EQ(servico.Recebidos().size(), 1u);
    EXPECT_NE(servico.Recebidos()[0].corpo.find("<Senha>segredo</Senha>"), std::string::npos);
}

// An Id of 0 is an answer, not a failure: it is returned as 0 rather than -1, and both XML copies
// are kept, while the status stays 'P' and the protocol is cleared.
TEST_F(ViagemRavexSoap, EnvioRecusadoGravaPComAsCopias)
{
    // An old protocol is planted so that clearing it can be seen; the seeded row has none.
    Executa("UPDATE korva_ven.romaneio SET protocolo_envio_moni = 5");
    Responde("ImportarViagem", 0, "Placa inexistente");
    const ResultadoViagemRavex r = EnviaViagemRavex(true, 501, 1);
    EXPECT_EQ(r.IdRetorno, 0);
    EXPECT_EQ(r.Mensagem, "0 - Placa inexistente");
    EXPECT_EQ(Status(), "P");
    EXPECT_EQ(Valor("SELECT protocolo_envio_moni FROM korva_ven.romaneio"), "");
    EXPECT_FALSE(Valor("SELECT xml_envio_monitoramento FROM korva_ven.romaneio").isEmpty());
    EXPECT_FALSE(Valor("SELECT xml_retorno_monitoramento FROM korva_ven.romaneio").isEmpty());
}

// A SOAP fault carries no Id, so the result is -1 and the faultstring follows the fixed prefix in
// the message. Unlike a refusal, not even the sent XML is stored.
TEST_F(ViagemRavexSoap, FalhaSoapNaoGravaNada)
{
    // Set directly because Responde answers with status 200 and a Result element, and a fault has
    // neither.
    servico.responde = [](const PedidoRecebido&) {
        return ServidorFalso::Resposta{
            500, R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>Servidor fora</faultstring></soap:Fault></soap:Body></soap:Envelope>)"};
    };
    const ResultadoViagemRavex r = EnviaViagemRavex(true, 501, 1);
    EXPECT_EQ(r.IdRetorno, -1);
    EXPECT_EQ(r.Mensagem, "Falha no envio do XML. Erro: Servidor fora");
    EXPECT_EQ(Status(), "P");
    EXPECT_EQ(Valor("SELECT xml_envio_monitoramento FROM korva_ven.romaneio"), "");
}

// The series is turned into an integer while the trip is being built. 'A1' stops it there, so the
// error reaches the caller with the same prefix as a sending failure, but no request has left.
TEST_F(ViagemRavexSoap, SerieQueNaoEInteiraFalhaAntesDoPedido)
{
    Executa("UPDATE korva_mat.nota_saida SET serie = 'A1' WHERE sequencial_nota_saida = 102");
    const ResultadoViagemRavex r = EnviaViagemRavex(true, 501, 1);
    EXPECT_EQ(r.IdRetorno, -1);
    EXPECT_EQ(r.Mensagem, "Falha no envio do XML. Erro: 'A1' não é um valor inteiro válido");
    EXPECT_TRUE(servico.Recebidos().empty());
}

// The service accepts with Id 77 and then the database refuses the update. The message must carry
// both the database error and 77, because the trip now exists on the service while the load list
// has no trace of it.
TEST_F(ViagemRavexSoap, FalhaAoGravarEnvioAceitoDeixaORomaneioEResponde1Negativo)
{
    // Despite its name this is an ordinary function and not an object of the session's temporary
    // schema, so it has to be dropped explicitly.
    Executa("CREATE OR REPLACE FUNCTION pg_temp_falha() RETURNS trigger LANGUAGE plpgsql AS "
            "$$BEGIN RAISE EXCEPTION 'gravacao recusada'; END$$");
    Executa("CREATE TRIGGER falha_romaneio BEFORE UPDATE ON korva_ven.romaneio FOR EACH ROW EXECUTE FUNCTION pg_temp_falha()");
    Responde("ImportarViagem", 77, "ok");
    const ResultadoViagemRavex r = EnviaViagemRavex(true, 501, 1);
    // Dropped before the checks so the trigger cannot outlive the test. The trigger goes first,
    // since the function cannot be dropped while a trigger depends on it.
    Executa("DROP TRIGGER falha_romaneio ON korva_ven.romaneio");
    Executa("DROP FUNCTION pg_temp_falha()");
    EXPECT_EQ(r.IdRetorno, -1);
    EXPECT_TRUE(r.Mensagem.startsWith("Falha no envio do XML. Erro: ")) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.contains("gravacao recusada")) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.contains("77")) << r.Mensagem.toStdString();
    EXPECT_EQ(Status(), "P");
    EXPECT_EQ(Valor("SELECT xml_envio_monitoramento FROM korva_ven.romaneio"), "");
}

TEST_F(ViagemRavexSoap, ParametrosFaltandoNaoChamamOServico)
{
    // Each pair is a SET fragment and the message it must lead to. Another layout or monitoring
    // switched off gives -1 with an empty message; a missing or unacceptable value gives -1 with a
    // text naming it.
    const std::pair<const char*, QString> casos[] = {
        {"layout_integracao = 'X'", ""},
        {"utiliza_monitoramento_viagem = 0", ""},
        {"web_service_url = ''", "URL do webservice não está parametrizado!"},
        {"web_service_usuario = NULL", "O Usuário do webservice não está parametrizado!"},
        {"web_service_senha = ''", "A Senha do webservice não está parametrizado!"},
        {"web_service_url = 'http://monitoramento.exemplo.com.br/ws'",
         "O endereço do webservice de monitoramento (WEB_SERVICE_URL dos parâmetros de vendas) usa http:// e levaria "
         "usuário e senha sem criptografia. Informe um endereço https://."},
    };
    for (const auto& [mudanca, mensagem] : casos) {
        // Every parameter is put back in each pass, so one case's change does not carry over into
        // the next.
        Executa("UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', "
                "web_service_url = 'http://127.0.0.1:1/x', web_service_usuario = 'u', web_service_senha = 's'");
        Executa(QString("UPDATE korva_ven.parametros SET %1").arg(mudanca));
        const ResultadoViagemRavex envio = EnviaViagemRavex(true, 501, 1);
        EXPECT_EQ(envio.IdRetorno, -1) << mudanca;
        EXPECT_EQ(envio.Mensagem, mensagem) << mudanca;
        // Cancelling must answer exactly as sending does for the same parameters.
        const ResultadoViagemRavex cancela = CancelaViagemRavex(77, "501", "", true, 1);
        EXPECT_EQ(cancela.IdRetorno, -1) << mudanca;
        EXPECT_EQ(cancela.Mensagem, mensagem) << mudanca;
    }
    EXPECT_TRUE(servico.Recebidos().empty());
    EXPECT_EQ(EnviaViagemRavex(true, 501, 2).Mensagem, "");  // a company without parameters
}

// Two cancellations of the same trip: Id 0 is a refusal and leaves 'A', then Id 9 is an acceptance
// and writes 'C' with the cancellation date.
TEST_F(ViagemRavexSoap, CancelamentoAceitoGravaCRecusadoDeixaA)
{
    Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 77");
    Responde("CancelarViagem", 0, "Viagem em andamento");
    ResultadoViagemRavex r = CancelaViagemRavex(77, "501", "", true, 1);
    EXPECT_EQ(r.IdRetorno, 0);
    EXPECT_EQ(r.Mensagem, "0 - Viagem em andamento");
    EXPECT_EQ(Status(), "A");
    // A cancellation hands back only the answer; XmlEnvio stays empty.
    EXPECT_TRUE(r.XmlEnvio.isEmpty());
    EXPECT_TRUE(r.XmlRetorno.contains("CancelarViagemResponse"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(servico.Recebidos()[0].corpo.c_str()));
    // 'ANOM9' is not passed by the call: it comes from codigo_cancelamento. pugixml matches names
    // with their prefix as written, and a missing node yields an empty text, so a wrong path fails
    // the comparison instead of crashing.
    EXPECT_EQ(std::string(doc.child("soap:Envelope").child("soap:Body").child("CancelarViagem").child_value("Anomalia")),
              "ANOM9");

    Responde("CancelarViagem", 9, "Cancelada");
    r = CancelaViagemRavex(77, "501", "", true, 1);
    EXPECT_EQ(r.Mensagem, "9 - Cancelada");
    EXPECT_EQ(Status(), "C");
    EXPECT_NE(Valor("SELECT data_cancelamento_moni FROM korva_ven.romaneio"), "");
}

// The sequence is the item's position modulo 256: the 255th item gets 255, the 256th gets 0 and
// the 300th gets 300 - 256 = 44.
TEST_F(ViagemRavexSoap, SequenciaDoItemTemUmByteEVoltaAZeroDepoisDe255)
{
    Executa("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) "
            "SELECT 1000 + g, 'P' || g, 'PRODUTO' FROM generate_series(1, 300) g");
    // Invoice 102 has no item in the seeded data and belongs to the first delivery, so exactly
    // these 300 items are found at the indexes used below.
    Executa("INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade) "
            "SELECT 102, 1000 + g, 1 FROM generate_series(1, 300) g");
    ravexsoap::Viagem v;
    GerarXMLViagem(v, 501);
    const auto& itens = v.Entregas.Valor()[0].NotasFiscais.Valor()[0].Itens.Valor();
    ASSERT_EQ(itens.size(), 300u);
    EXPECT_EQ(itens[0].Sequencia, 1);
    EXPECT_EQ(itens[254].Sequencia, 255);
    EXPECT_EQ(itens[255].Sequencia, 0);
    EXPECT_EQ(itens[299].Sequencia, 44);
}

// Three sources for an item's gross weight, one per order item below: the batches plus their tare,
// the net weight plus computed packaging, or the weight recorded at shipping.
TEST_F(ViagemRavexSoap, PesoBrutoDoItemPelosLotesDoPedidoOuPelaExpedicao)
{
    Executa("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, embalagem_individual, "
            "quantidade_embalagem, tara_producao, id_embalagem) VALUES (901, 'P901', 'PICANHA', 0.1, 2, 0.3, 5)");
    Executa("INSERT INTO korva_ven.embalagem (id_embalagem, peso) VALUES (5, 0.5)");
    // Invoice 100 already holds product 900, so 901 becomes its second item.
    Executa("INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade) "
            "VALUES (100, 901, 1), (102, 900, 1), (103, 900, 1)");
    Executa("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "modo_embarque, quantidade_peso, quantidade_peso_bruto, quantidade_faturar) VALUES "
            "(1, 1, 900, 'P', 20, 0, 4), "    // batches weigh 10, tare 1.5
            "(2, 1, 901, 'P', 20, 0, 4), "    // no batch: 20 + (0.1 x 2 + 0.5 + 0.3) x 4 = 24
            "(3, 2, 900, 'B', 20, 7, 4)");    // shipped by gross weight: 7
    // Weights 6 + 4 = 10 and tares 1 + 0.5 = 1.5 give the 11.5 expected for the first item.
    Executa("INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, tara_total) "
            "VALUES (1, 1, 6, 1), (2, 1, 4, 0.5)");
    // The earlier production date is on one batch and the earlier expiry on the other. The item
    // takes the minimum of each separately: 15 January from the second, 1 June from the first.
    Executa("INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, id_item_pedido_lote, data_producao, data_validade) "
            "VALUES (1, 1, 1, '2024-02-01 00:00', '2024-06-01'), (2, 1, 2, '2024-01-15 00:00', '2024-07-01')");
    ravexsoap::Viagem v;
    GerarXMLViagem(v, 501);
    const auto& e = v.Entregas.Valor();
    const auto& itensNota100 = e[1].NotasFiscais.Valor()[0].Itens.Valor();
    ASSERT_EQ(itensNota100.size(), 2u);
    EXPECT_EQ(itensNota100[0].PesoTotalBruto.Normalized().ToString(), "11.5");
    EXPECT_EQ(*itensNota100[0].FabricadoEm, QDateTime(QDate(2024, 1, 15), QTime(0, 0)));
    EXPECT_EQ(*itensNota100[0].ValidoAte, QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    EXPECT_EQ(itensNota100[1].PesoTotalBruto.Normalized().ToString(), "24");
    // Without a batch the date is still assigned, with this fixed value, so readers must not take
    // its presence as proof of a real expiry date.
    EXPECT_EQ(itensNota100[1].ValidoAte->date(), QDate(1899, 12, 30));  // no batch
    // The same product weighs 11.5 in order 1 and 7 here, so the weight is looked up by order as
    // well as by product.
    EXPECT_EQ(e[0].NotasFiscais.Valor()[0].Itens.Valor()[0].PesoTotalBruto.Normalized().ToString(), "7");
}

// The cancelling counterpart of the refused write: the service answers 9, the update fails, and
// the caller gets -1 with the status still 'A'. The message prefix is the one used for sending.
TEST_F(ViagemRavexSoap, FalhaAoGravarCancelamentoAceitoNaoEDadaComoSucesso)
{
    // Must run before the trigger is created, which would refuse this update as well.
    Executa("UPDATE korva_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 77");
    Executa("CREATE OR REPLACE FUNCTION pg_temp_falha() RETURNS trigger LANGUAGE plpgsql AS "
            "$$BEGIN RAISE EXCEPTION 'gravacao recusada'; END$$");
    Executa("CREATE TRIGGER falha_romaneio BEFORE UPDATE ON korva_ven.romaneio FOR EACH ROW EXECUTE FUNCTION pg_temp_falha()");
    Responde("CancelarViagem", 9, "Cancelada");
    const ResultadoViagemRavex r = CancelaViagemRavex(77, "501", "", true, 1);
    Executa("DROP TRIGGER falha_romaneio ON korva_ven.romaneio");
    Executa("DROP FUNCTION pg_temp_falha()");
    EXPECT_EQ(r.IdRetorno, -1);
    EXPECT_TRUE(r.Mensagem.startsWith("Falha no envio do XML. Erro: ")) << r.Mensagem.toStdString();
    EXPECT_EQ(Status(), "A");
}
