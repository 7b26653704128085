// "Envia" on layout T through the real window and database against a fake
// service: the trip document goes out built from the load list's rows, and
// every request carries the installation's application code.
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"
#include "tests/integrations/IntegracoesFixture.h"
#include "tests/integrations/ServidorFalso.h"

#include <QSettings>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

using namespace teste_integracoes;

namespace {

// Prepares load list 501 of company 1 with the rows its trip document is built from, and registers
// the fake service as API 7. The API row, its resources and the company's parameters are tied
// together by that 7. SetUp stops short of FormShow, which the case calls itself.
class JanelaViagemTrafegus : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        // The user's settings are redirected to a temporary folder, so the case neither reads nor
        // changes real preferences. This must come before the first QSettings object, since
        // setPath has no effect on objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta_.path());
        // The blank and the line break around 321 are there for the header check. The temporary
        // object writes the value out when it is destroyed, at the end of this statement.
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
            .setValue(QStringLiteral("Trafegus/CodigoAplicacao"), QStringLiteral(" 321\r\n"));

        Executa("TRUNCATE korva_ven.romaneio, korva_fro.equipamento, korva_mat.nota_saida, korva_ven.transportadora");
        Executa("INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, "
                "codigo_pgr_padrao) VALUES (1, 'T', 7, 45)");
        // The address comes from the running fake service, so it has to be filled in at run time.
        Executa(QString("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "VALUES (7, 'TRAFEGUS', '%1', 'usu', 'senha')")
                    .arg(QString::fromStdString(servidor.Url())));
        const char* recursos[] = {"Authenticate",  "BuscarVeiculo",  "BuscarMotorista",
                                  "BuscarTransportador", "InserirViagem", "AtualizarViagem"};
        // Ids follow the order of the names, from 69 for Authenticate to 74 for AtualizarViagem.
        // Paths take the form "/InserirViagem/", and only AtualizarViagem ends in the ":id_viagem"
        // placeholder.
        int id = 69;
        for (const char* r : recursos)
            Executa(QString("INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                            "nome_recurso, stored_procedure) VALUES (%1, 7, '%2', '/%2/%3')")
                        .arg(id++)
                        .arg(r, QString(r) == "AtualizarViagem" ? ":id_viagem" : ""));
        Executa("INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc) "
                "VALUES (9, 'TRANSPORTES SUL', '12345678000190')");
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, uf_placa) "
                "VALUES (12, 1, 'ABC1D23', 'RS')");
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, "
                "sequencial_transportadora, polyline_roteirizador) VALUES (501, 1, 12, 9, 'p~l')");
        // Deleted first, so that client 61 is the one with the address checked below, whatever the
        // base fixture had put there.
        Executa("DELETE FROM korva_fin.cliente WHERE codigo_cliente = 61");
        Executa("INSERT INTO korva_fin.cliente (codigo_cliente, nome_fantazia, endereco, numero, uf) "
                "VALUES (61, 'MERCADO', 'RUA X', '10', 'RS')");
        Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
                "ordem_carregamento) VALUES (1100, 1, 501, 61, 1)");
        Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, valor_total, uf, "
                "uf_dest) "
                "VALUES (1, 501, 1234.50, 'RS', 'RS')");
        servidor.responde = [](const PedidoRecebido& p) {
            // Matched by prefix because the registered path goes on after the name with a slash.
            // Requests other than this one, the authentication included, get the same "C1" reply.
            if (p.caminho.rfind("/InserirViagem", 0) == 0)
                return ServidorFalso::Resposta{200, R"({"cod_viagem":"7001"})"};
            return ServidorFalso::Resposta{200, R"({"codigo":"C1"})"};
        };
        janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        janela->vCodigoEmpresa = 1;
        janela->vSequencialRomaneio = 501;
    }
    void TearDown() override
    {
        janela.reset();
        IntegracoesFixture::TearDown();
    }

    // Holds the redirected settings and is removed from disk together with the fixture.
    QTemporaryDir pasta_;
    ServidorFalso servidor;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela;
};

}  // namespace

TEST_F(JanelaViagemTrafegus, EnviaLevaODocumentoDoRomaneioEOCodigoDaAplicacao)
{
    janela->FormShow();
    janela->btn_EnviaClick();

    const auto recebidos = servidor.Recebidos();
    // Without this check an empty list would pass the loop below with no header looked at.
    ASSERT_FALSE(recebidos.empty()) << janela->TextoMemo().toStdString();
    // The setting's blanks and line break stay out of the header.
    for (const auto& p : recebidos) {
        const auto cabecalho = p.cabecalhos.find("X-App-Trafegus");
        // Has to be an ASSERT: the next line reads through the iterator, which must not be the
        // end.
        ASSERT_NE(cabecalho, p.cabecalhos.end()) << p.caminho;
        EXPECT_EQ(cabecalho->second, "321") << p.caminho;
    }
    const auto insercao = std::find_if(recebidos.begin(), recebidos.end(), [](const PedidoRecebido& p) {
        return p.caminho.rfind("/InserirViagem", 0) == 0;
    });
    ASSERT_NE(insercao, recebidos.end()) << janela->TextoMemo().toStdString();
    // "viagem" is an array, and the load list is its first entry. Its number and value go as
    // strings, 1234.50 becoming "1234.5".
    const auto viagem = nlohmann::json::parse(insercao->corpo)["viagem"][0];
    EXPECT_EQ(viagem["viag_codigo_externo"], "501");
    EXPECT_EQ(viagem["viag_valor_carga"], "1234.5");
    EXPECT_EQ(viagem["veiculos"][0]["placa"], "ABC1D23");
    EXPECT_EQ(viagem["coordenadas"], "p~l");
    // The stop joins street and number with a comma, while the destination's field carries the
    // street alone.
    EXPECT_EQ(viagem["locais"][0]["logradouro"], "RUA X,10");
    EXPECT_EQ(viagem["destino"]["logradouro"], "RUA X");
    EXPECT_TRUE(janela->vViagemFaturada());
}
