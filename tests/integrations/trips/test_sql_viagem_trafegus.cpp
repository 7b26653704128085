// The trip header read for the layout-T trip document: the interstate rule,
// the cargo total and the romaneios it refuses.
#include "src/integrations/trips/SQLViagemTrafegus.h"
#include "tests/integrations/IntegracoesFixture.h"

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

class ViagemTrafegusSQL : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        Executa("TRUNCATE korva_ven.romaneio, korva_mat.nota_saida, korva_ven.transportadora");
        Executa("INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, cgc) "
                "VALUES (9, 'TRANSPORTES SUL', 77, '12.345.678/0001-90')");
        Executa("INSERT INTO korva_ven.parametros (codigo_empresa, codigo_pgr_padrao) VALUES (1, 45)");
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, situacao) "
                "VALUES (501, 1, 9, 'A'), (502, 1, 9, NULL), (503, 1, 9, 'C'), (504, 1, 9, 'A'), (505, 1, NULL, 'A'), "
                "(506, 2, 9, 'A')");
        Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, valor_total, uf, uf_dest) "
                "VALUES (1, 501, 1000.25, 'RS', 'RS'), (2, 501, 234.25, 'RS', 'RS'), (3, 501, NULL, 'RS', 'RS'), "
                "(4, 502, 10, 'RS', 'RS'), (5, 502, 20, 'RS', 'SC'), (6, 503, 10, 'RS', 'RS'), "
                "(7, 505, 10, 'RS', 'RS'), (8, 506, 10, 'SP', 'SP')");
    }
};

}  // namespace

TEST_F(ViagemTrafegusSQL, CabecalhoDoRomaneio)
{
    const auto linha = ConsultaViagemTrafegus(501, 1);
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->cabecalho.codigoExterno, "501");
    EXPECT_EQ(linha->cabecalho.tipoTransporte, "1");
    EXPECT_EQ(linha->cabecalho.codigoPgr, "45");
    EXPECT_EQ(linha->cabecalho.documentoTransportador, "12.345.678/0001-90");
    ASSERT_TRUE(linha->cabecalho.valorCarga);
    EXPECT_EQ(linha->cabecalho.valorCarga->ToString(), "1234.50");
    EXPECT_EQ(linha->razaoSocial, "TRANSPORTES SUL");
    EXPECT_EQ(linha->idEntidade, "77");
}

TEST_F(ViagemTrafegusSQL, RegraInterestadualEEmpresa)
{
    struct Caso {
        double romaneio, empresa;
        const char* tipo;  // nullptr: no row
    };
    const Caso casos[] = {
        {502, 1, "2"},      // one invoice to another state
        {503, 1, nullptr},  // cancelled
        {504, 1, nullptr},  // no outgoing invoice
        {505, 1, nullptr},  // no carrier
        {506, 1, nullptr},  // another company
        {506, 0, "1"},      // company 0 accepts any
    };
    for (const Caso& c : casos) {
        const auto linha = ConsultaViagemTrafegus(c.romaneio, c.empresa);
        if (!c.tipo) {
            EXPECT_FALSE(linha) << c.romaneio;
            continue;
        }
        ASSERT_TRUE(linha) << c.romaneio;
        EXPECT_EQ(linha->cabecalho.tipoTransporte, c.tipo) << c.romaneio;
    }
}

TEST_F(ViagemTrafegusSQL, MotoristaComOCpfDaSuaEntidade)
{
    Executa("TRUNCATE korva_ven.entidade, korva_rh.funcionario");
    Executa("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (88, '123.456.789-00')");
    Executa("INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (3, 'JOAO', 88), (4, 'ANA', 89)");
    Executa("UPDATE korva_ven.romaneio SET codigo_motorista = 3 WHERE sequencial_romaneio = 501");
    Executa("UPDATE korva_ven.romaneio SET codigo_motorista = 4 WHERE sequencial_romaneio = 502");

    const auto motoristas = ConsultaMotoristasTrafegus(501, 1);
    ASSERT_EQ(motoristas.size(), 1);
    EXPECT_EQ(motoristas[0].nome, "JOAO");
    EXPECT_EQ(motoristas[0].cpf, "123.456.789-00");
    // An employee without entity goes with an empty tax number; no driver, no row.
    const auto semEntidade = ConsultaMotoristasTrafegus(502, 0);
    ASSERT_EQ(semEntidade.size(), 1);
    EXPECT_TRUE(semEntidade[0].cpf.isEmpty());
    EXPECT_TRUE(ConsultaMotoristasTrafegus(504, 1).isEmpty());
    EXPECT_TRUE(ConsultaMotoristasTrafegus(501, 2).isEmpty());
}

TEST_F(ViagemTrafegusSQL, OrigemEhAEmpresaComAsCoordenadasDoClienteDeMesmoCnpj)
{
    Executa("DELETE FROM korva_fis.empresa WHERE codigo_empresa IN (71, 72)");
    Executa("INSERT INTO korva_fis.empresa (codigo_empresa, nome_fantasia, endereco, cep, numero, bairro, cidade, uf, cgc) "
            "VALUES (71, 'FRIGORIFICO', 'RUA A', '95000-000', '10', 'CENTRO', 'CAXIAS', 'RS', '11.111.111/0001-11'), "
            "(72, 'FILIAL', 'RUA B', '', '', '', 'SAO PAULO', 'SP', '22')");
    Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (601, 71), (602, 72)");
    Executa("INSERT INTO korva_fin.cliente (codigo_cliente, cgc, latitude, longitude) VALUES "
            "(5, '11.111.111/0001-11', '-29.1678', '-51.1794'), (6, '33', '1', '2')");

    const auto origem = ConsultaOrigemEmpresaTrafegus(601, 71);
    ASSERT_TRUE(origem);
    const QStringList campos{origem->descricao, origem->logradouro, origem->cep,    origem->numero,  origem->bairro,
                             origem->cidade,    origem->estado,     origem->latitude, origem->longitude};
    EXPECT_EQ(campos.join("|").toStdString(), "FRIGORIFICO|RUA A|95000-000|10|CENTRO|CAXIAS|RS|-29.1678|-51.1794");
    // Without a client of the company's tax number the coordinates go empty.
    const auto filial = ConsultaOrigemEmpresaTrafegus(602, 0);
    ASSERT_TRUE(filial);
    EXPECT_EQ(filial->cidade, "SAO PAULO");
    EXPECT_TRUE(filial->latitude.isEmpty());
    EXPECT_FALSE(ConsultaOrigemEmpresaTrafegus(602, 71));
}
