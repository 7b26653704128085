// The boleto web service against a fake service on 127.0.0.1: registering the
// titles, rendering and storing each one, printing a batch, and the field map
// rendered from real columns.
#include "tests/printing/BoletoFixture.h"
#include "tests/printing/ServicoBoletosFalso.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/api/ServicoBoletosWeb.h"
#include "src/printing/plugboleto/MapeamentoDadosPlugBoleto.h"
#include "src/printing/plugboleto/PlugBoleto.h"
#include "src/printing/plugboleto/RegrasConfiguracaoPlugBoleto.h"
#include "src/printing/plugboleto/U_ConfiguracaoPlugBoleto.h"
#include "tests/support/FalhaInjetada.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

using namespace korva::test;
namespace pb = korva::impressao::plugboleto;
using Json = nlohmann::ordered_json;

namespace {

// What the fake service delivers as a rendered batch. The tests compare stored and written files
// with these bytes; it has no pages, so a PDF viewer could not show it.
const char* const kPdf = "%PDF-1.4\n% boleto de teste\n%%EOF\n";

// Runs the web service code against a fake whose replies each test scripts through
// servico.responde, with settings kept in a folder of the test's own. Set the handler before the
// call under test, because the requests are answered while that call runs.
class ServicoBoletos : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        ASSERT_TRUE(preferencias.isValid());
        // Redirects the user settings for the whole process. It has to come before the first write
        // below, or the test would overwrite the preferences of whoever runs it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias.path());
        // Both addresses lead to the same fake, and the beneficiary's CNPJ is left empty on
        // purpose, so that its header has to be filled from the software house's.
        pb::GravaConfiguracaoPlugBoleto({Url(), Url(), QStringLiteral("11222333000181"),
                                         QStringLiteral("0123456789abcdef0123456789abcdef"), QString()});
        pb::EsperaLotePlugBoleto() = {2000, 5};
        // Subtracting 378 gives 501, 502 and 503 the bank numbers 123, 124 and 125, by which the
        // handlers and the log texts tell the titles apart. The account's kind 'PA' is what a
        // registration is expected to copy to the title.
        Exec(QStringLiteral("UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PA'; "
                            "UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente = 1, numero_titulo_banco = "
                            "(sequencial_titulo_receber - 378)::text"));
    }

    // The register dataset of the titles, as the e-document form's query gives it.
    std::unique_ptr<platform::db::Query> Titulos(const QString& filtro = QStringLiteral("true"))
    {
        // The filter is pasted into the WHERE clause and must use the alias t where a name needs
        // it. The query is handed over already open and owned by the caller, ordered by title so
        // that 501 is sent first. Columns the map knows but this SELECT lacks are part of the
        // test: they must go out as empty strings.
        auto q = std::make_unique<platform::db::Query>(&korva::BancoCompartilhado());
        q->SQL().SetText(QStringLiteral(R"SQL(SELECT t.sequencial_titulo_receber, t.numero_titulo_banco, t.sequencial_conta_corrente AS seq_conta_corrente_default,
       '12345' AS conta_corrente_default, '7' AS digito_conta_corrente_default, t.id_especie_cobranca, '341' AS codigo_banco,
       '01.222.333/0001-81' AS cnpj_cliente, 'Ágata Açougue ágata' AS nome_cliente, t.data_vencimento, t.numero_titulo, t.valor,
       0::numeric AS desconto_abatimento, t.multa AS valor_multa, 5 AS dias_protesto, 'Brasil' AS "SacadoEnderecoPais"
  FROM korva_fin.titulo_receber t
 WHERE )SQL") + filtro + QStringLiteral(" ORDER BY t.sequencial_titulo_receber"));
        q->Open();
        return q;
    }
    // The print dataset: number, value and integration id.
    std::unique_ptr<platform::db::Query> Impressao(const QString& filtro = QStringLiteral("true"))
    {
        // There is no column for the print kind here, so a batch asked for with this dataset
        // carries TipoImpressao 0. A title without integration id still gives a row, with that
        // column NULL.
        auto q = std::make_unique<platform::db::Query>(&korva::BancoCompartilhado());
        q->SQL().SetText(QStringLiteral("SELECT sequencial_titulo_receber, valor, id_integracao_plugboleto FROM korva_fin.titulo_receber WHERE ")
                         + filtro + QStringLiteral(" ORDER BY sequencial_titulo_receber"));
        q->Open();
        return q;
    }
    // Unlike the two datasets above, this query is returned closed, leaving it to the code under
    // test to open it. The text is pasted between single quotes, so it must not contain one
    // itself.
    std::unique_ptr<platform::db::Query> Observacao(const QString& texto)
    {
        auto q = std::make_unique<platform::db::Query>(&korva::BancoCompartilhado());
        q->SQL().SetText(QStringLiteral("SELECT '%1'::text AS observacao_boleto").arg(texto));
        return q;
    }

    // A service that registers, consults as SALVO, renders under protocol P-<id> and delivers a PDF.
    void ServicoQueRenderiza(int esperasAntesDoPdf = 0)
    {
        // Tells the requests apart by path alone and answers whatever it does not know with 404,
        // so a request to an unexpected address makes the run fail. The counter lives in the
        // fixture, which is why the lambda captures this.
        servico.responde = [this, esperasAntesDoPdf](const PedidoBoleto& p) -> ServicoBoletosFalso::Resposta {
            if (p.caminho.starts_with("/api/v1/boletos?")) {
                // Takes what follows the first "=" and cuts it at the commas: "id-501,id-502"
                // gives two SALVO entries, and an empty list gives an empty _dados. The ids are
                // echoed as they stand in the path, without undoing percent encoding.
                const std::string ids = p.caminho.substr(p.caminho.find('=') + 1);
                Json dados = Json::array();
                std::string resto = ids;
                while (!resto.empty()) {
                    const auto virgula = resto.find(',');
                    dados.push_back({{"idintegracao", resto.substr(0, virgula)}, {"situacao", "SALVO"}});
                    resto = virgula == std::string::npos ? std::string() : resto.substr(virgula + 1);
                }
                return {200, Json{{"_dados", dados}}.dump()};
            }
            if (p.caminho == "/api/v1/boletos/impressao/lote")
                return {200, R"({"_status":"sucesso","_dados":{"protocolo":"P-1"}})"};
            if (p.caminho == "/api/v1/boletos/impressao/lote/P-1") {
                // The counter goes up with each fetch and is not reset between batches. With
                // esperasAntesDoPdf at 2, the first two fetches of the test get PROCESSANDO and
                // the third and later ones get the PDF.
                if (esperasAntesDoPdf > buscas_++)
                    return {200, R"({"_dados":{"situacao":"PROCESSANDO"}})"};
                return {200, kPdf, "application/pdf"};
            }
            return {404, "{}"};
        };
    }

    QString Url() const { return QString::fromStdString(servico.Url()); }

    QTemporaryDir preferencias;
    ServicoBoletosFalso servico;
    int buscas_ = 0;
};

// Bodies go in the workstations' ANSI code page.
Json Corpo(const std::string& bytes, bool excecoes = true)
{
    // The body is widened from Latin-1 to UTF-8 first, because the JSON parser accepts only UTF-8
    // and would refuse a letter such as "ç" sent as a single byte. With excecoes false, a body
    // that does not parse gives a discarded value instead of an exception, which is what the
    // handlers ask for.
    return Json::parse(QString::fromLatin1(QByteArray::fromStdString(bytes)).toUtf8().toStdString(), nullptr, excecoes, false);
}

std::string Registrado(const std::string& id)
{
    // The number of braces matters: the extra pair around the idintegracao entry makes _sucesso an
    // array holding one object. With one pair fewer it would become a plain object.
    return Json{{"_status", "sucesso"}, {"_dados", {{"_sucesso", {{{"idintegracao", id}}}}, {"_falha", Json::array()}}}}.dump();
}

}  // namespace

TEST_F(ServicoBoletos, RegisteringStoresTheIdAndTheAccountsKindOnTheTitle)
{
    int n = 0;
    // Counting the requests gives the first title sent id-1 and the second id-2, so the ids stored
    // on the titles also prove the sending order.
    servico.responde = [&n](const PedidoBoleto&) { return ServicoBoletosFalso::Resposta{200, Registrado("id-" + std::to_string(++n))}; };
    QTextEdit log;
    auto titulos = Titulos(QStringLiteral("t.sequencial_titulo_receber IN (501, 502)"));
    auto observacao = Observacao(QStringLiteral("Pague até o vencimento. Multa de <valor_multa> após. sem ponto"));
    // The observation is given once for the run, yet its <valor_multa> is filled from the title
    // being sent.
    pb::IncluirBoletosPlugBoleto(*titulos, observacao.get(), &log);

    // The request has no field that sets the kind on the title: PA is the account's tipo_remessa
    // from SetUp, stored together with the id.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_integracao_plugboleto || ':' || tipo_remessa, ',' ORDER BY sequencial_titulo_receber) "
                                   "FROM korva_fin.titulo_receber WHERE id_integracao_plugboleto IS NOT NULL")),
              QStringLiteral("id-1:PA,id-2:PA"));
    EXPECT_EQ(log.toPlainText(), QStringLiteral("Boleto com título nosso número 123 foi incluído.\n"
                                                "Boleto com título nosso número 124 foi incluído."));

    const auto pedidos = servico.Recebidos();
    // A fatal check, since the code below reads pedidos[0] without looking at the size again.
    ASSERT_EQ(pedidos.size(), 2u);
    for (const auto& p : pedidos) {
        EXPECT_EQ(p.metodo, "POST");
        EXPECT_EQ(p.caminho, "/api/v1/boletos/lote");
        EXPECT_EQ(p.cabecalhos.at("Content-Type"), "application/json");
        EXPECT_EQ(p.cabecalhos.at("cnpj-sh"), "11222333000181");
        EXPECT_EQ(p.cabecalhos.at("token-sh"), "0123456789abcdef0123456789abcdef");
        // The beneficiary's CNPJ defaults to the software house's.
        EXPECT_EQ(p.cabecalhos.at("cnpj-cedente"), "11222333000181");
        EXPECT_EQ(p.cabecalhos.at("Authorization"), "Basic Og==");
    }
    // One boleto per request, its keys in the map's order and then the instruction lines.
    const Json corpo = Corpo(pedidos[0].corpo);
    ASSERT_TRUE(corpo.is_array());
    ASSERT_EQ(corpo.size(), 1u);
    const Json& boleto = corpo[0];
    // The map has 58 entries, and the observation adds two instruction lines: 58 + 2 = 60. Adding
    // a field to the map changes this number and the 57 expected in the test of the map.
    ASSERT_EQ(boleto.size(), 60u);
    const auto mapa = pb::MapaBoletoPlugBoleto();
    // Json is the ordered kind, which keeps keys as they were written, so the body can be walked
    // in step with the map. After the loop the iterator stands on the first key that does not come
    // from the map.
    auto chave = boleto.begin();
    for (std::size_t i = 0; i < mapa.size(); ++i, ++chave)
        ASSERT_EQ(chave.key(), mapa[i].NomeColunaAPI) << i;
    EXPECT_EQ(chave.key(), "TituloMensagem01");
    // The observation is cut at its full stops, one line for each sentence, and the rest without a
    // stop ("sem ponto") is dropped. Accents are taken off in these lines: "até" goes out as "ate"
    // and "após" as "apos".
    EXPECT_EQ(boleto["TituloMensagem01"], "Pague ate o vencimento.");
    EXPECT_EQ(boleto["TituloMensagem02"], "Multa de 2,00 apos.");
    EXPECT_EQ(boleto["TituloValor"], "1.234,50");
    EXPECT_EQ(boleto["TituloNossoNumero"], "123");
    // In a mapped column the capital "Á" is replaced, while "ç" and the small "á" stay, unlike in
    // the instruction lines. The name in the dataset has all three to show the difference.
    EXPECT_EQ(boleto["SacadoNome"], "Agata Açougue ágata");
    // The SELECT names this column exactly like the service's key, so the value is found under
    // that name.
    EXPECT_EQ(boleto["SacadoEnderecoPais"], "Brasil");
    // The dataset has no such column; the key is sent all the same, with an empty value.
    EXPECT_EQ(boleto["SacadoEnderecoNumero"], "");
    EXPECT_EQ(boleto["TituloDataVencimento"], "15/03/2024");
}

TEST_F(ServicoBoletos, EveryKindOfRequestCarriesTheContentTypeTheAuthenticationAndTheThreeHeaders)
{
    // Rendered batches come from their own service, and the beneficiary has a CNPJ of its own,
    // so that a header taken from the wrong setting or a request sent to the wrong service shows.
    ServicoBoletosFalso entrega;
    // Overwrites what SetUp stored. From here on, two fakes record separately, so a fetch sent to
    // the registering address would be missing from entrega's list.
    pb::GravaConfiguracaoPlugBoleto({Url(), QString::fromStdString(entrega.Url()), QStringLiteral("11222333000181"),
                                     QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("44555666000172")});
    servico.responde = [](const PedidoBoleto& p) -> ServicoBoletosFalso::Resposta {
        if (p.caminho == "/api/v1/boletos/lote")
            return {200, Registrado("id-1")};
        // The failure consult writes idIntegracao with a small "i" and the ordinary consult writes
        // IdIntegracao. The comparison is case sensitive, and this narrower prefix must be tested
        // before the general one below, which would match both.
        if (p.caminho.starts_with("/api/v1/boletos?idIntegracao="))
            return {200, R"({"_dados":[{"situacao":"FALHA","motivo":"CEP do sacado inválido"}]})"};
        if (p.caminho.starts_with("/api/v1/boletos?"))
            return {200, R"({"_dados":[{"situacao":"SALVO","idintegracao":"id-1"}]})"};
        if (p.caminho == "/api/v1/boletos/impressao/lote") {
            // One path serves both titles, so the body decides: a request naming id-falha gets the
            // failure, the others get protocol P-1.
            if (p.corpo.find("id-falha") != std::string::npos)
                return {200, R"({"_dados":{"situacao":"FALHA"}})"};
            return {200, R"({"_status":"sucesso","_dados":{"protocolo":"P-1"}})"};
        }
        return {404, "{}"};
    };
    entrega.responde = [](const PedidoBoleto& p) -> ServicoBoletosFalso::Resposta {
        if (p.caminho == "/api/v1/boletos/impressao/lote/P-1")
            return {200, kPdf, "application/pdf"};
        return {404, "{}"};
    };

    // Register, render and store, print; then a title whose rendering fails, for the failure consult.
    auto titulos = Titulos(QStringLiteral("t.sequencial_titulo_receber = 501"));
    pb::IncluirBoletosPlugBoleto(*titulos, nullptr, nullptr);
    // Opened after the registration, because the integration id it reads was written by that call.
    auto impressao = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
    pb::SolicitarImpressaoBoletosPlugBoleto(*impressao, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
    pb::ImprimirBoletosPlugBoleto(*impressao, QStringLiteral("Salvar"), nullptr, QString());
    // The id is written straight into the table rather than through a registration, which keeps
    // the number of register requests at one.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-falha' WHERE sequencial_titulo_receber = 502"));
    auto falha = Impressao(QStringLiteral("sequencial_titulo_receber = 502"));
    EXPECT_THROW(pb::SolicitarImpressaoBoletosPlugBoleto(*falha, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString()),
                 platform::EAbort);

    const std::vector<PedidoBoleto> api = servico.Recebidos();
    const std::vector<PedidoBoleto> lotes = entrega.Recebidos();
    // The counts follow from the calls above. Title 501 is consulted, requested and fetched once
    // to be stored and once to be printed; title 502 is consulted and requested, then consulted
    // again for its reason, with nothing to fetch. That makes three rendering requests, and 1 + 2
    // + 1 + 3 + 1 = 8 requests on the first service and 2 on the second.
    const struct {
        const char* tipo;
        const std::vector<PedidoBoleto>* recebidos;
        const char* metodo;
        const char* caminho;
        std::size_t vezes;
    } casos[] = {
        {"register", &api, "POST", "/api/v1/boletos/lote", 1},
        {"consult", &api, "GET", "/api/v1/boletos?IdIntegracao=id-1", 2},
        {"consult of the failing title", &api, "GET", "/api/v1/boletos?IdIntegracao=id-falha", 1},
        {"request rendering", &api, "POST", "/api/v1/boletos/impressao/lote", 3},
        {"failure consult", &api, "GET", "/api/v1/boletos?idIntegracao=id-falha", 1},
        {"fetch a rendered batch", &lotes, "GET", "/api/v1/boletos/impressao/lote/P-1", 2},
    };
    std::size_t conferidos = 0;
    for (const auto& caso : casos) {
        std::size_t vezes = 0;
        // Requests of other kinds are skipped, so the headers are checked under the kind they
        // belong to and a failure names it. Adding up the matches afterwards makes sure that no
        // request slipped past all the cases.
        for (const auto& p : *caso.recebidos) {
            if (p.metodo != caso.metodo || p.caminho != caso.caminho)
                continue;
            ++vezes;
            EXPECT_EQ(p.cabecalhos.at("Content-Type"), "application/json") << caso.tipo;
            EXPECT_EQ(p.cabecalhos.at("Authorization"), "Basic Og==") << caso.tipo;
            EXPECT_EQ(p.cabecalhos.at("cnpj-sh"), "11222333000181") << caso.tipo;
            EXPECT_EQ(p.cabecalhos.at("token-sh"), "0123456789abcdef0123456789abcdef") << caso.tipo;
            EXPECT_EQ(p.cabecalhos.at("cnpj-cedente"), "44555666000172") << caso.tipo;
        }
        EXPECT_EQ(vezes, caso.vezes) << caso.tipo;
        conferidos += vezes;
    }
    // Nothing else reached either service.
    EXPECT_EQ(conferidos, api.size() + lotes.size());
}

TEST_F(ServicoBoletos, RefusedRegistrationsAreToldAndTheNextTitleGoesOn)
{
    // 501: 400; 502: 403; 503: accepted without success entries.
    servico.responde = [](const PedidoBoleto& p) -> ServicoBoletosFalso::Resposta {
        const Json b = Corpo(p.corpo, false)[0];
        // The reply has to depend on the title and not on a request count, since the test is about
        // each title meeting its own refusal.
        const std::string nn = b["TituloNossoNumero"];
        if (nn == "123")
            return {400, R"({"_mensagem":"campos obrigatórios"})"};
        if (nn == "124")
            return {403, "{}"};
        // An HTTP 200 is not enough: with _sucesso empty, the title counts as refused and the
        // errors under _falha are told. The escaped letter keeps the reply plain ASCII and must
        // reach the log as "inválido".
        return {200, R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"CedenteContaNumero":"inv\u00e1lido"}}}]}})"};
    };
    QTextEdit log;
    auto titulos = Titulos();
    pb::IncluirBoletosPlugBoleto(*titulos, nullptr, &log);
    // Of the three refusals, only the 400 also opens a box; the 403 and the reply without success
    // entries are told in the log alone.
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(" Boleto 123 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
                                         "Cedente Convenio Número. Campos Obrigatórios.")});
    // All three titles appear in order, so a refusal does not end the loop over the dataset.
    EXPECT_EQ(log.toPlainText(),
              QStringLiteral("Boleto com o título nosso número 123 não foi incluído. \n"
                             "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. \n"
                             "Boleto com título nosso número 124 não foi incluído.\n"
                             "Número do Banco, Conta e/ou Dígito Verificador Inválidos. \n"
                             "Ocorreu um erro:\"CedenteContaNumero\":\"inválido\""));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE id_integracao_plugboleto IS NOT NULL")), 0);
}

TEST_F(ServicoBoletos, ASuccessWithoutItsIdIsAFailureAndTheTitleKeepsItsId)
{
    // 501 was registered before; the service now answers 200 with a success but no id
    // for it (member missing) and for 502 (empty), and registers 503.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-anterior', tipo_remessa = 'SM' "
                        "WHERE sequencial_titulo_receber = 501"));
    servico.responde = [](const PedidoBoleto& p) -> ServicoBoletosFalso::Resposta {
        const std::string nn = Corpo(p.corpo, false)[0]["TituloNossoNumero"];
        // Two forms of the same gap: here the success entry lacks idintegracao, and for 124 the
        // member is there but empty. Both must be handled like a refusal.
        if (nn == "123")
            return {200, R"({"_dados":{"_sucesso":[{"situacao":"SALVO"}],"_falha":[]}})"};
        if (nn == "124")
            return {200, R"({"_dados":{"_sucesso":[{"idintegracao":""}],"_falha":[]}})"};
        return {200, Registrado("id-503")};
    };
    QTextEdit log;
    auto titulos = Titulos();
    pb::IncluirBoletosPlugBoleto(*titulos, nullptr, &log);

    const QStringList falhas{QStringLiteral("Boleto com título nosso número 123 não foi incluído."),
                             QStringLiteral("O serviço não devolveu a identificação do boleto."),
                             QStringLiteral("Boleto com título nosso número 124 não foi incluído."),
                             QStringLiteral("O serviço não devolveu a identificação do boleto.")};
    QStringList vermelhas, verdes;
    // Each log line is a text block, and its colour is read from its first fragment. Red lines are
    // gathered as failures and lines of any other colour as successes, which keeps the order
    // within each group.
    for (QTextBlock bloco = log.document()->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QColor cor = bloco.begin().fragment().charFormat().foreground().color();
        (cor == QColor(Qt::red) ? vermelhas : verdes) << bloco.text();
    }
    EXPECT_EQ(vermelhas, falhas);
    EXPECT_EQ(verdes, QStringList{QStringLiteral("Boleto com título nosso número 125 foi incluído.")});
    // Title 501 keeps both its earlier id and its kind SM, so the kind is not replaced when no new
    // id came. 502 stays without either, and 503 gets both.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || '=' || coalesce(id_integracao_plugboleto, '-') || ':' "
                                   "|| coalesce(tipo_remessa, '-'), ',' ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber")),
              QStringLiteral("501=id-anterior:SM,502=-:-,503=id-503:PA"));
    EXPECT_TRUE(dialogos->Shown().empty());

    // Without a log the clerk is told in a box.
    auto um = Titulos(QStringLiteral("t.sequencial_titulo_receber = 501"));
    pb::IncluirBoletosPlugBoleto(*um, nullptr, nullptr);
    // Both lines of the failure come in one box, joined by a line break. They are the first two
    // entries of falhas, those of title 501.
    EXPECT_EQ(dialogos->Texts(), QStringList{falhas.mid(0, 2).join(u'\n')});
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_integracao_plugboleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")),
              QStringLiteral("id-anterior"));
}

TEST_F(ServicoBoletos, A400WithoutLogShowsTheReplyThenTheWarning)
{
    servico.responde = [](const PedidoBoleto&) { return ServicoBoletosFalso::Resposta{400, R"({"erro":"CedenteContaNumero"})"}; };
    auto titulos = Titulos(QStringLiteral("t.sequencial_titulo_receber = 501"));
    // Without a log there are two boxes: the service's raw reply first, then the same warning that
    // is shown when a log is present.
    pb::IncluirBoletosPlugBoleto(*titulos, nullptr, nullptr);
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral(R"({"erro":"CedenteContaNumero"})"),
                           QStringLiteral(" Boleto 123 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
                                          "Cedente Convenio Número. Campos Obrigatórios.")}));
}

TEST_F(ServicoBoletos, AnAccountWithoutKindLeavesTheTitlesKindEmpty)
{
    Exec(QStringLiteral("UPDATE korva_fin.conta_corrente SET tipo_remessa = NULL"));
    servico.responde = [](const PedidoBoleto&) { return ServicoBoletosFalso::Resposta{200, Registrado("77")}; };
    auto titulos = Titulos(QStringLiteral("t.sequencial_titulo_receber = 501"));
    pb::IncluirBoletosPlugBoleto(*titulos, nullptr, nullptr);
    // The coalesce is needed because || with a NULL would turn the whole text, id included, into
    // NULL. The id is stored even though the account has no kind to copy.
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_integracao_plugboleto || ':' || coalesce(tipo_remessa, '') FROM korva_fin.titulo_receber "
                                   "WHERE sequencial_titulo_receber = 501")),
              QStringLiteral("77:"));
}

TEST_F(ServicoBoletos, RenderingStoresOnceForTheEDocumentAndEachTimeForTheTitlesScreen)
{
    // 503 is left without an id on purpose: it is in the dataset below but must end up with no
    // stored rendering.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-' || sequencial_titulo_receber "
                        "WHERE sequencial_titulo_receber IN (501, 502)"));
    // The two waiting replies fall on the first fetches, so a rendering that is not ready at once
    // has to be asked for again until the PDF comes.
    ServicoQueRenderiza(2);
    auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber IN (501, 502, 503)"));
    pb::SolicitarImpressaoBoletosPlugBoleto(*titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    // The same call again. For E-DOC a title that already has its rendering is left alone, so the
    // list below still shows one row for each title.
    pb::SolicitarImpressaoBoletosPlugBoleto(*titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    // The file name is built from the date and the integration id, so id-501 gives
    // pb_20-02-2024_id-501.pdf. Origin A marks what the E-DOC call stored; the titles screen's
    // rows further down carry M.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || origem || ':' || nome_arquivo || ':' || valor_boleto, ',' "
                                   "ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("501:A:pb_20-02-2024_id-501.pdf:1234.50,502:A:pb_20-02-2024_id-502.pdf:1234.50"));
    // LIMIT 1 without an order is enough, as both rows hold the same bytes from the fake.
    EXPECT_EQ(Valor(QStringLiteral("SELECT convert_from(boleto_impresso, 'LATIN1') FROM korva_fin.titulo_receber_boleto LIMIT 1")),
              QString::fromLatin1(kPdf));

    auto um = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
    // For TITULOS_RECEBER each call stores a new row, so two calls give two. The DISTINCT in the
    // check then shows that both carry the justification given.
    for (int i = 0; i < 2; ++i)
        pb::SolicitarImpressaoBoletosPlugBoleto(*um, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QStringLiteral("2ª via"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || ':' || string_agg(DISTINCT justificativa, ',') FROM korva_fin.titulo_receber_boleto "
                                   "WHERE origem = 'M'")),
              QStringLiteral("2:2ª via"));
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(ServicoBoletos, AFailedBoletoShowsItsReasonAndStopsTheRoad)
{
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-501' WHERE sequencial_titulo_receber = 501"));
    servico.responde = [](const PedidoBoleto& p) -> ServicoBoletosFalso::Resposta {
        // Answers the consult made after the failure, the one with the small "i"; the reason in it
        // must reach the clerk. The first consult still says SALVO, so the failure comes from the
        // rendering request alone.
        if (p.caminho.starts_with("/api/v1/boletos?idIntegracao="))
            return {200, R"({"_dados":[{"situacao":"FALHA","motivo":"CEP do sacado inválido"}]})"};
        if (p.caminho.starts_with("/api/v1/boletos?"))
            return {200, R"({"_dados":[{"situacao":"SALVO","idintegracao":"id-501"}]})"};
        return {200, R"({"_dados":{"situacao":"FALHA"}})"};
    };
    auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
    // EAbort ends the run after the boxes have already told the clerk what happened, so the caller
    // has nothing more to show.
    EXPECT_THROW(pb::SolicitarImpressaoBoletosPlugBoleto(*titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString()),
                 platform::EAbort);
    // The order counts: the general warning appears first, and the service's own reason follows
    // from the second consult.
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                                              QStringLiteral("CEP do sacado inválido")}));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
}

TEST_F(ServicoBoletos, AFailedStoreIsShownAndTheNextTitleIsStored)
{
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-' || sequencial_titulo_receber"));
    ServicoQueRenderiza();
    auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber IN (501, 502)"));
    {
        // Makes the insert for title 501 fail for as long as this object lives. The block ends
        // before the table is read, so the rest of the test runs without the injected failure.
        FalhaInjetada falha(banco, QStringLiteral("korva_fin.titulo_receber_boleto"), QStringLiteral("NEW.sequencial_titulo_receber = 501"));
        pb::SolicitarImpressaoBoletosPlugBoleto(*titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
        // A fatal check, because the next line takes the first text of the list.
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts().first().contains(falha.Mensagem())) << dialogos->Texts().first().toStdString();
    }
    // Only 502 is there: the failed insert was shown and did not take the next title's row with
    // it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("502"));
}

TEST_F(ServicoBoletos, ABatchIsPrintedFromTheFolderGiven)
{
    // 503 keeps a NULL id and must be left out of the batch, although Impressao() below reads all
    // three titles.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-' || sequencial_titulo_receber, "
                        "tipo_remessa = 'PA' WHERE sequencial_titulo_receber <> 503"));
    // One waiting reply means that the fetch is sent more than once. That is why the check below
    // takes the last request instead of a fixed position.
    ServicoQueRenderiza(1);
    QTemporaryDir pasta;
    auto titulos = Impressao();
    // The folder is given with its final slash, and the returned path is that folder followed by
    // the batch's file name. The caller gets the path back because the same file is what goes to
    // the printer.
    const QString caminho = pb::ImprimirBoletosPlugBoleto(*titulos, QStringLiteral("Print"), nullptr, pasta.path() + u'/');
    EXPECT_EQ(caminho, pasta.path() + QStringLiteral("/MARVESSAPlugBoleto.pdf"));
    EXPECT_EQ(shell.impressos, QStringList{caminho});
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray(kPdf));

    const auto pedidos = servico.Recebidos();
    ASSERT_GE(pedidos.size(), 3u);
    // One consult covers the whole batch, with the ids joined by commas in the dataset's order.
    EXPECT_EQ(pedidos[0].caminho, "/api/v1/boletos?IdIntegracao=id-501,id-502");
    EXPECT_EQ(pedidos[1].caminho, "/api/v1/boletos/impressao/lote");
    // No print kind column: 0.
    EXPECT_EQ(Corpo(pedidos[1].corpo), (Json{{"TipoImpressao", 0}, {"Boletos", {"id-501", "id-502"}}}));
    EXPECT_EQ(pedidos.back().caminho, "/api/v1/boletos/impressao/lote/P-1");
}

TEST_F(ServicoBoletos, NoIdsAskForAnEmptyBatchAndNumericIdsGoAsNumbers)
{
    auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
    // An empty list has to come out as an empty array; leaving the Boletos key out would be a
    // different request.
    const QString vazio = pb::MontaJSONImpressaoPlugBoleto(*titulos, pb::MapaImpressaoPlugBoleto(), {});
    EXPECT_EQ(vazio, QStringLiteral(R"({"TipoImpressao":0,"Boletos":[]})"));
    // The first id carries quotation marks of its own. They are taken off, and since only digits
    // remain it goes out as the number 42, while "abc" stays a string.
    const QString misto = pb::MontaJSONImpressaoPlugBoleto(*titulos, pb::MapaImpressaoPlugBoleto(),
                                                           {QStringLiteral("\"42\""), QStringLiteral("abc")});
    EXPECT_EQ(misto, QStringLiteral(R"({"TipoImpressao":0,"Boletos":[42,"abc"]})"));

    ServicoQueRenderiza();
    QTextEdit log;
    pb::ImprimirBoletosPlugBoleto(*titulos, QStringLiteral("Salvar"), &log, QString());
    // The consult is sent even with no ids, so the query string ends at the "=". The run then
    // closes with a line in the log instead of an exception.
    EXPECT_EQ(servico.Recebidos().front().caminho, "/api/v1/boletos?IdIntegracao=");
    EXPECT_EQ(log.toPlainText(), QStringLiteral("Não foi possível solicitar os Boletos"));
    // Any other action only keeps the file.
    EXPECT_TRUE(shell.impressos.isEmpty() && shell.abertos.isEmpty());
}

TEST_F(ServicoBoletos, EveryHttpFailureOfThePrintRoadIsWarnedAsWritten)
{
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-501' WHERE sequencial_titulo_receber = 501"));
    const QString aviso = QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
    // Which request fails and how: the consult, the rendering request, the fetch of the batch.
    const struct {
        const char* caminho;
        int status;
    } casos[] = {{"/api/v1/boletos?", 404}, {"/api/v1/boletos/impressao/lote", 404}, {"/api/v1/boletos/impressao/lote", 403},
                 {"/api/v1/boletos/impressao/lote/P-1", 404}, {"/api/v1/boletos/impressao/lote/P-1", 500}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.caminho) + " " + std::to_string(caso.status));
        dialogos->ClearShown();
        ServicoQueRenderiza();
        // The capture takes a copy of the handler that ServicoQueRenderiza just installed, before
        // this assignment replaces it. Calling servico.responde from inside would instead call
        // this same lambda without end.
        servico.responde = [&caso, inner = servico.responde](const PedidoBoleto& p) {
            // A path ending in "?" is compared as a prefix, because the ids follow it. The others
            // must match whole: taken as a prefix, ".../impressao/lote" would also catch
            // ".../impressao/lote/P-1" and fail the wrong request.
            const bool falha = std::string_view(caso.caminho).ends_with('?') ? p.caminho.starts_with(caso.caminho) : p.caminho == caso.caminho;
            return falha ? ServicoBoletosFalso::Resposta{caso.status, "{}"} : inner(p);
        };
        auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
        // The same outcome for each step and status: one box with the general warning, then
        // EAbort. Nothing may reach the desktop, which is checked once after the loop.
        EXPECT_THROW(pb::ImprimirBoletosPlugBoleto(*titulos, QStringLiteral("Open"), nullptr, QString()), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{aviso});
    }
    EXPECT_TRUE(shell.abertos.isEmpty());
}

TEST_F(ServicoBoletos, OtherFailuresOfThePrintRoadReachTheCaller)
{
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-501' WHERE sequencial_titulo_receber = 501"));
    auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
    // Turns the outcome of a run into text, so that each case is one comparison. EAbort has its
    // own handler ahead of the general one, to tell a silent stop from a failure that carries a
    // message.
    auto falhaDoCaminho = [&](const QString& acao) -> QString {
        try {
            pb::ImprimirBoletosPlugBoleto(*titulos, acao, nullptr, QString());
        } catch (const platform::EAbort&) {
            return QStringLiteral("aborted silently");
        } catch (const platform::Exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("accepted");
    };

    // A reply that is not JSON: its address and text, no box.
    servico.responde = [](const PedidoBoleto& p) -> ServicoBoletosFalso::Resposta {
        // The consult succeeds, so the HTML page arrives as the answer to the rendering request,
        // with status 200 and a content type that is not JSON.
        if (p.caminho.starts_with("/api/v1/boletos?"))
            return {200, R"({"_dados":[{"situacao":"SALVO","idintegracao":"id-501"}]})"};
        return {200, "<html>manutenção</html>", "text/html"};
    };
    EXPECT_TRUE(falhaDoCaminho(QStringLiteral("Open")).contains(QStringLiteral("não é JSON")));
    EXPECT_TRUE(dialogos->Shown().empty());

    // The desktop that will not open or print the batch.
    class ShellQueRecusa : public korva::ShellArquivos {
    public:
        bool Abre(const QString&) override { return false; }
        bool Imprime(const QString&) override { return false; }
    } recusa;
    // Puts the refusing desktop in place until the end of the test. recusa is declared before it
    // and so outlives the scope that refers to it.
    korva::ShellScope escopo(recusa);
    ServicoQueRenderiza();
    // A refused print is a failure that reaches the caller with the file's path in it. A refused
    // opening, below, is accepted and ends in a box instead.
    const QString texto = falhaDoCaminho(QStringLiteral("Print"));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Não foi possível abrir o arquivo de boletos: "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("MARVESSAPlugBoleto.pdf"))) << texto.toStdString();
    EXPECT_TRUE(dialogos->Shown().empty());
    // Opened without a desktop program (and a PDF the preview cannot read):
    // the clerk is told where the batch was written.
    EXPECT_EQ(falhaDoCaminho(QStringLiteral("Open")), QStringLiteral("accepted"));
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().first().startsWith(QStringLiteral("Não há programa para abrir arquivos PDF nesta máquina.")));
    EXPECT_TRUE(dialogos->Texts().first().contains(QStringLiteral("MARVESSAPlugBoleto.pdf")));
}

TEST_F(ServicoBoletos, ServiceIdsBecomePlainFileNamesAndEncodedQueries)
{
    // The id has characters that mean something in a path ("/", "..") and in a query string ("&",
    // "="), so a missing conversion would show in one of the two checks.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = '../../x&y=1' WHERE sequencial_titulo_receber = 501"));
    ServicoQueRenderiza();
    // Only the consult is answered differently here: the general handler would echo the id still
    // encoded, so this reply leaves idintegracao out. The rendering request and the fetch go on to
    // the copied handler.
    servico.responde = [inner = servico.responde](const PedidoBoleto& p) {
        if (p.caminho.starts_with("/api/v1/boletos?"))
            return ServicoBoletosFalso::Resposta{200, R"({"_dados":[{"situacao":"SALVO"}]})"};
        return inner(p);
    };
    auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
    pb::SolicitarImpressaoBoletosPlugBoleto(*titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
    // Each "/" becomes %2F, "&" becomes %26 and "=" becomes %3D, while the dots stay. Left as they
    // were, "&y=1" would be read as a second parameter.
    EXPECT_EQ(servico.Recebidos().front().caminho, "/api/v1/boletos?IdIntegracao=..%2F..%2Fx%26y%3D1");
    const QString nome = Valor(QStringLiteral("SELECT nome_arquivo FROM korva_fin.titulo_receber_boleto"));
    // The id is part of the stored file name; a slash left in it would turn the name into a path.
    EXPECT_FALSE(nome.contains(u'/')) << nome.toStdString();
    EXPECT_TRUE(nome.startsWith(QStringLiteral("pb_20-02-2024_"))) << nome.toStdString();
}

TEST_F(ServicoBoletos, MissingSettingsAreNamed)
{
    // The beneficiary's CNPJ is normally filled from the software house's, but that one is missing
    // too, so both are named.
    pb::GravaConfiguracaoPlugBoleto({Url(), QString(), QString(), QStringLiteral("abc"), QString()});
    auto titulos = Titulos(QStringLiteral("t.sequencial_titulo_receber = 501"));
    try {
        pb::IncluirBoletosPlugBoleto(*titulos, nullptr, nullptr);
        FAIL() << "accepted";
    } catch (const platform::Exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.contains(QStringLiteral("EnderecoImpressaoPlugBoleto, CnpjSoftwareHousePlugBoleto, CnpjCedentePlugBoleto")))
            << e.what();
    }
    // The settings are checked before the first request goes out.
    EXPECT_TRUE(servico.Recebidos().empty());
    // The token makes the file its owner's only.
    const QString arquivo = QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias")).fileName();
    // The mask keeps the read and write bits of group and others; the result has to be empty,
    // whatever the owner's bits are.
    EXPECT_EQ(QFile::permissions(arquivo) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(ServicoBoletos, APlainHttpAddressOffThisMachineIsRefusedBeforeTheTokenGoes)
{
    servico.responde = [](const PedidoBoleto&) { return ServicoBoletosFalso::Resposta{200, Registrado("id-1")}; };
    const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
    // The accepted case must stay last. The fake's list of requests grows over the whole test, and
    // the refused cases check that it is still empty. The third case has no scheme at all and is
    // refused with the same text as plain http.
    const struct {
        QString api, impressao;
        const char* recusa;  // the setting named, or none
    } casos[] = {
        {QStringLiteral("http://boletos.exemplo.com.br"), Url(), "EnderecoApiPlugBoleto"},
        {Url(), QStringLiteral("http://impressao.exemplo.com.br/"), "EnderecoImpressaoPlugBoleto"},
        {QStringLiteral("boletos.exemplo.com.br"), Url(), "EnderecoApiPlugBoleto"},
        {Url(), Url(), nullptr},  // the fake on 127.0.0.1 over http
    };
    for (const auto& caso : casos) {
        pb::GravaConfiguracaoPlugBoleto({caso.api, caso.impressao, QStringLiteral("11222333000181"), token, QString()});
        auto titulos = Titulos(QStringLiteral("t.sequencial_titulo_receber = 501"));
        QString erro;
        try {
            pb::IncluirBoletosPlugBoleto(*titulos, nullptr, nullptr);
        } catch (const platform::Exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // A null recusa marks the accepted case: no error and exactly one request, the
        // registration.
        if (!caso.recusa) {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(servico.Recebidos().size(), 1u);
            continue;
        }
        // The text names the setting at fault, so a wrong printing address is not reported as a
        // wrong API address, although both are checked in the same run.
        EXPECT_EQ(erro, QStringLiteral("O endereço do serviço de boletos (%1) usa http:// e levaria o token sem "
                                       "criptografia. Informe um endereço https://.")
                            .arg(QLatin1String(caso.recusa)));
        EXPECT_TRUE(servico.Recebidos().empty());
        // Each NULL becomes one dash, so "--" means that neither the id nor the kind was written.
        EXPECT_EQ(Valor(QStringLiteral("SELECT coalesce(id_integracao_plugboleto, '-') || coalesce(tipo_remessa, '-') "
                                       "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")),
                  QStringLiteral("--"));
    }
    // An https address passes the check (the request then fails to connect, nothing else).
    pb::GravaConfiguracaoPlugBoleto({QStringLiteral("https://127.0.0.1:1"), QStringLiteral("https://127.0.0.1:1"),
                                     QStringLiteral("11222333000181"), token, QString()});
    EXPECT_EQ(pb::CriaHTTPPlugBoleto().configuracao.EnderecoApiPlugBoleto, QStringLiteral("https://127.0.0.1:1"));
}

TEST_F(ServicoBoletos, TheMapRendersColumnsByTheirKind)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    // One literal column for each kind of value: money, text, date and integer. The expected
    // results can then be read off the SELECT, without any table.
    q.SQL().SetText(QStringLiteral("SELECT 1234.5::numeric AS valor, 'Ágata ágata Ação' AS nome_cliente, DATE '2024-12-25' AS data_emissao, "
                                   "7::integer AS tipo_impressao_plugboleto"));
    q.Open();
    Json objeto = Json::object();
    pb::PreencheObjeto(objeto, pb::MapaBoletoPlugBoleto(), q);
    EXPECT_EQ(objeto["TituloValor"], "1.234,50");
    EXPECT_EQ(objeto["SacadoNome"], "Agata ágata Ação");
    EXPECT_EQ(objeto["TituloDataEmissao"], "25/12/2024");
    // No column feeds this key, so it is present and empty.
    EXPECT_EQ(objeto["TituloCodDesconto"], "");
    Json impressao = Json::object();
    pb::PreencheObjeto(impressao, pb::MapaImpressaoPlugBoleto(), q);
    // The integer stays a JSON number, while the money and the date above are sent as formatted
    // strings. The comparison covers the whole object, so a further key would make it fail too.
    EXPECT_EQ(impressao, (Json{{"TipoImpressao", 7}}));

    // A value held as text leaves the money key out.
    platform::db::Query texto(&korva::BancoCompartilhado());
    // The column exists but is text, which is not the same as a missing one: a missing column
    // gives an empty string, this one leaves TituloValor out.
    texto.SQL().SetText(QStringLiteral("SELECT '1234.5'::text AS valor"));
    texto.Open();
    Json semValor = Json::object();
    pb::PreencheObjeto(semValor, pb::MapaBoletoPlugBoleto(), texto);
    EXPECT_FALSE(semValor.contains("TituloValor"));
    // All the other keys are still written although the query has no columns for them: 58 entries
    // less the one left out is 57.
    EXPECT_EQ(semValor.size(), 57u);
}

TEST_F(ServicoBoletos, TheEDocumentRoadRegistersRendersStoresOnceAndPrintsTheBatch)
{
    // The account's own observation, bound to each title as it goes out.
    Exec(QStringLiteral("UPDATE korva_fin.conta_corrente SET utiliza_observacao_boleto = 1, tipo_impressao_plugboleto = 2, "
                        "observacao_boleto = 'NF <numero nota>. Multa de <valor_multa>.'"));
    ListaNota();
    int n = 0;
    // A lambda called on the spot: it lets ServicoQueRenderiza install its handler and returns a
    // copy. The handler set next answers registrations itself and passes the rest to that copy.
    const auto renderiza = [this] {
        ServicoQueRenderiza();
        return servico.responde;
    }();
    servico.responde = [&n, renderiza](const PedidoBoleto& p) {
        if (p.caminho == "/api/v1/boletos/lote")
            return ServicoBoletosFalso::Resposta{200, Registrado("id-" + std::to_string(++n))};
        return renderiza(p);
    };
    QTextEdit log;
    // Takes just the log; the titles come from the notes listed by ListaNota, not from a dataset
    // built by the test.
    korva::impressao::ServicoBoletosWebRegistrado().IncluirEImprimirBoletosNotas(&log);

    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || id_integracao_plugboleto || ':' || tipo_remessa, ',' "
                                   "ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber")),
              QStringLiteral("501:id-1:PA,502:id-2:PA,503:id-3:PA"));
    // Origin A, as for the E-DOC call tested above, with one row for each title.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || origem, ',' ORDER BY sequencial_titulo_receber) "
                                   "FROM korva_fin.titulo_receber_boleto")),
              QStringLiteral("501:A,502:A,503:A"));
    // One printed file for three titles: they leave as a single batch and not one by one.
    ASSERT_EQ(shell.impressos.size(), 1);
    EXPECT_EQ(QFileInfo(shell.impressos.first()).fileName(), QStringLiteral("MARVESSAPlugBoleto.pdf"));
    // The lines of the inclusion come last in the log, so the rendering and printing that follow
    // add nothing to it when they succeed.
    EXPECT_TRUE(log.toPlainText().endsWith(QStringLiteral("Boleto com título nosso número 125 foi incluído."))) << log.toPlainText().toStdString();

    const auto pedidos = servico.Recebidos();
    const Json primeiro = Corpo(pedidos.front().corpo)[0];
    EXPECT_EQ(primeiro["TituloMensagem01"], "NF 5120.");
    // The fine arrives here as an amount: 2% of 1.234,50 is 24,69. The dataset built by Titulos()
    // passes the multa column itself, which is why the first test expects 2,00.
    EXPECT_EQ(primeiro["TituloMensagem02"], "Multa de 24,69.");
    EXPECT_EQ(primeiro["SacadoEnderecoPais"], "Brasil");
    EXPECT_EQ(primeiro["TituloNumeroDocumento"], "5120/1");
    EXPECT_EQ(primeiro["TituloValor"], "1.234,50");
    // The batch request carries the account's print kind.
    const auto lote = std::find_if(pedidos.rbegin(), pedidos.rend(), [](const PedidoBoleto& p) { return p.caminho == "/api/v1/boletos/impressao/lote"; });
    ASSERT_NE(lote, pedidos.rend());
    EXPECT_EQ(Corpo(lote->corpo), (Json{{"TipoImpressao", 2}, {"Boletos", {"id-1", "id-2", "id-3"}}}));

    // Sent again: every title keeps its one stored rendering.
    korva::impressao::ServicoBoletosWebRegistrado().IncluirEImprimirBoletosNotas(nullptr);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 3);
}

TEST_F(ServicoBoletos, SettingsTypedInTheirWindowLetTheNextRunPass)
{
    // Takes away what SetUp stored, so the first run meets a machine that was never set up.
    QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias")).remove(QStringLiteral("PlugBoleto"));
    // The same open dataset serves the refused run here and the successful one at the end, so a
    // refusal must leave it usable.
    auto titulos = Titulos(QStringLiteral("t.sequencial_titulo_receber = 501"));
    EXPECT_THROW(pb::IncluirBoletosPlugBoleto(*titulos, nullptr, nullptr), platform::Exception);
    EXPECT_TRUE(servico.Recebidos().empty());

    // Queued before ShowModal, as the function runs while the window is open. It returns mrNone so
    // that the window's own button decides the result, which is why ShowModal gives mrOk after the
    // second click.
    dialogos->AnswerModal<TF_ConfiguracaoPlugBoleto>([this](TF_ConfiguracaoPlugBoleto& j) {
        EXPECT_TRUE(j.Edit_EnderecoApi->text().isEmpty());
        EXPECT_EQ(j.Edit_TokenSoftwareHouse->echoMode(), QLineEdit::Password);
        j.Edit_EnderecoApi->setText(Url() + u'/');
        j.Edit_EnderecoImpressao->setText(Url());
        j.Edit_CnpjSoftwareHouse->setText(QStringLiteral("11.222.333/0001-81"));
        // Right in length but in capitals: the token has to be in small hexadecimal letters, and
        // it is refused instead of being converted.
        j.Edit_TokenSoftwareHouse->setText(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
        // Refused: the window stays open and nothing is stored.
        j.SpeedButton2Click();
        EXPECT_TRUE(j.IsShowingModal());
        // Read from the settings themselves, since the window staying open does not prove that
        // nothing was written.
        EXPECT_FALSE(QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias")).contains(QStringLiteral("PlugBoleto/EnderecoApiPlugBoleto")));
        j.Edit_TokenSoftwareHouse->setText(QStringLiteral("0123456789abcdef0123456789abcdef"));
        j.SpeedButton2Click();
        return platform::ui::mrNone;
    });
    std::unique_ptr<TF_ConfiguracaoPlugBoleto> janela(platform::ui::CreateForm<TF_ConfiguracaoPlugBoleto>(nullptr));
    EXPECT_EQ(janela->ShowModal(), platform::ui::mrOk);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("O token da software house deve ter 32 dígitos hexadecimais minúsculos.")});

    // What is stored is the plain form: the API address without its final "/" and the CNPJ without
    // marks. The empty beneficiary's CNPJ stays empty here and is filled in only when the headers
    // are built, as the last check of the request shows.
    const pb::ConfiguracaoPlugBoleto gravada = pb::LeConfiguracaoArmazenadaPlugBoleto();
    EXPECT_EQ(gravada.EnderecoApiPlugBoleto, Url());
    EXPECT_EQ(gravada.CnpjSoftwareHousePlugBoleto, QStringLiteral("11222333000181"));
    EXPECT_TRUE(gravada.CnpjCedentePlugBoleto.isEmpty());

    servico.responde = [](const PedidoBoleto&) { return ServicoBoletosFalso::Resposta{200, Registrado("id-9")}; };
    pb::IncluirBoletosPlugBoleto(*titulos, nullptr, nullptr);
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_integracao_plugboleto FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501")),
              QStringLiteral("id-9"));
    ASSERT_EQ(servico.Recebidos().size(), 1u);
    EXPECT_EQ(servico.Recebidos()[0].cabecalhos.at("token-sh"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(servico.Recebidos()[0].cabecalhos.at("cnpj-cedente"), "11222333000181");

    // Opened again, it shows what is stored.
    dialogos->AnswerModal<TF_ConfiguracaoPlugBoleto>([this](TF_ConfiguracaoPlugBoleto& j) {
        EXPECT_EQ(j.Edit_EnderecoApi->text(), Url());
        EXPECT_EQ(j.Edit_TokenSoftwareHouse->text(), QStringLiteral("0123456789abcdef0123456789abcdef"));
        return platform::ui::mrCancel;
    });
    // A new window, so the values it shows can only come from the stored settings.
    std::unique_ptr<TF_ConfiguracaoPlugBoleto> outra(platform::ui::CreateForm<TF_ConfiguracaoPlugBoleto>(nullptr));
    EXPECT_EQ(outra->ShowModal(), platform::ui::mrCancel);
}

TEST(RegrasConfiguracaoPlugBoleto, EachSettingIsCheckedAgainstWhatTheServiceExpects)
{
    const pb::ConfiguracaoPlugBoleto boa{QStringLiteral("https://api.exemplo.com.br"), QStringLiteral("http://127.0.0.1:8080"),
                                         QStringLiteral("11222333000181"), QStringLiteral("0123456789abcdef0123456789abcdef"),
                                         QString()};
    EXPECT_FALSE(pb::RecusaConfiguracaoPlugBoleto(boa));
    using C = pb::CampoConfiguracao;
    const struct {
        // A pointer to member lets the table say which field to change. As all the other fields
        // stay valid, the refusal must name the spoiled one.
        QString pb::ConfiguracaoPlugBoleto::* campo;
        const char* valor;
        C recusado;
    } casos[] = {
        {&pb::ConfiguracaoPlugBoleto::EnderecoApiPlugBoleto, "", C::EnderecoApi},
        {&pb::ConfiguracaoPlugBoleto::EnderecoApiPlugBoleto, "api.exemplo.com.br", C::EnderecoApi},
        {&pb::ConfiguracaoPlugBoleto::EnderecoApiPlugBoleto, "ftp://api.exemplo.com.br", C::EnderecoApi},
        {&pb::ConfiguracaoPlugBoleto::EnderecoApiPlugBoleto, "https://api.exemplo.com.br/api/v1", C::EnderecoApi},
        {&pb::ConfiguracaoPlugBoleto::EnderecoImpressaoPlugBoleto, "https://", C::EnderecoImpressao},
        {&pb::ConfiguracaoPlugBoleto::CnpjSoftwareHousePlugBoleto, "11222333000180", C::CnpjSoftwareHouse},
        {&pb::ConfiguracaoPlugBoleto::CnpjSoftwareHousePlugBoleto, "1122233300018", C::CnpjSoftwareHouse},
        {&pb::ConfiguracaoPlugBoleto::TokenSoftwareHousePlugBoleto, "0123456789abcdef0123456789abcde", C::TokenSoftwareHouse},
        {&pb::ConfiguracaoPlugBoleto::TokenSoftwareHousePlugBoleto, "0123456789abcdef0123456789abcdeg", C::TokenSoftwareHouse},
        {&pb::ConfiguracaoPlugBoleto::CnpjCedentePlugBoleto, "44.555.666/0001-00", C::CnpjCedente},
    };
    for (const auto& caso : casos) {
        pb::ConfiguracaoPlugBoleto c = boa;
        c.*caso.campo = QString::fromUtf8(caso.valor);
        // The value passes through ConfiguracaoDigitada first, as typed input. The last case
        // therefore loses its marks and becomes 44555666000100, and is refused for its check
        // digits and not for its punctuation. The two token cases are one digit short and one
        // letter outside a to f.
        const auto recusa = pb::RecusaConfiguracaoPlugBoleto(pb::ConfiguracaoDigitada(c));
        ASSERT_TRUE(recusa) << caso.valor;
        EXPECT_EQ(recusa->campo, caso.recusado) << caso.valor;
    }
    // Marks and a final "/" are taken off as typed.
    pb::ConfiguracaoPlugBoleto digitada = boa;
    // Spaces on both sides and the final "/" go together; the refusal rule would otherwise see an
    // address with a path.
    digitada.EnderecoApiPlugBoleto = QStringLiteral(" https://api.exemplo.com.br/ ");
    digitada.CnpjCedentePlugBoleto = QStringLiteral("11.222.333/0001-81");
    const pb::ConfiguracaoPlugBoleto plana = pb::ConfiguracaoDigitada(digitada);
    EXPECT_EQ(plana.EnderecoApiPlugBoleto, QStringLiteral("https://api.exemplo.com.br"));
    EXPECT_EQ(plana.CnpjCedentePlugBoleto, QStringLiteral("11222333000181"));
    EXPECT_FALSE(pb::RecusaConfiguracaoPlugBoleto(plana));
}

TEST_F(ServicoBoletos, AReplyNestedPast64LevelsIsRefusedWithItsText)
{
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'id-501' WHERE sequencial_titulo_receber = 501"));
    // Opens 100000 objects and closes none, so the text is also incomplete JSON. The message
    // expected below speaks of levels, which means that the limit stops the reading before the
    // missing end is found, and well before the depth could exhaust the stack.
    std::string profunda;
    for (int i = 0; i < 100000; ++i)
        profunda += "{\"a\":";
    servico.responde = [&](const PedidoBoleto&) -> ServicoBoletosFalso::Resposta { return {200, profunda}; };
    auto titulos = Impressao(QStringLiteral("sequencial_titulo_receber = 501"));
    // Not an HTTP failure: it reaches the caller with its own text.
    try {
        pb::ImprimirBoletosPlugBoleto(*titulos, QStringLiteral("Open"), nullptr, QString());
        // ADD_FAILURE does not leave the test, so the checks after the block run as well and show
        // how far the run went.
        ADD_FAILURE() << "a reply past 64 levels was read";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), QString::fromUtf8("A resposta do serviço tem mais de 64 níveis e não foi lida."));
    }
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(servico.Recebidos().size(), 1u);  // the consult only
    EXPECT_TRUE(shell.abertos.isEmpty());
}
