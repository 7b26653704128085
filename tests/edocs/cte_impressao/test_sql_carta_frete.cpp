// The letter queries of the freight letter printing, on the database.
#include "src/edocs/cte_impressao/SQLCartaFrete.h"

#include "platform/db/Database.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva::edoc::cte_impressao;

namespace {

// CT-e 1 (series 1, number 12, CIOT) and 2 (number 7) subcontracted; CT-e 3 of the own fleet.
class SQLCartaFreteTest : public ::testing::Test {
protected:
    // Runs before each test. The TRUNCATE clears what an earlier test left, so the tests do not
    // depend on their order and can rely on fixed ids.
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        banco_.SetHandle(conexao_);
        // CT-e 1 has subcontratado_frota_propria 0 and CT-e 2 has NULL, and both must count as
        // subcontracted; only the 1 of CT-e 3 keeps a letter out. CT-e 2 also lacks series and
        // CIOT, to cover the null columns.
        korva::test::ExecSql(R"SQL(
TRUNCATE korva_fis.cte_carta_frete_emissao, korva_fis.cte_carta_frete, korva_fis.cte, korva_ven.parametros CASCADE;
INSERT INTO korva_fis.cte (id_cte, serie, numero_documento, ciot, subcontratado_frota_propria) VALUES
    (1, 1, 12, '123456789012', 0), (2, NULL, 7, NULL, NULL), (3, 1, 30, NULL, 1);
INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte) VALUES (212, 1), (207, 2), (230, 3);
INSERT INTO korva_ven.parametros (codigo_empresa, sequencial_transportadora, retirar_cabecalho_carta_frete)
VALUES (1, 500, 1), (2, 600, 0);
)SQL");
    }
    // The handle is taken from banco_ before PQfinish frees the connection, since banco_ is a
    // member and is destroyed only later; in the other order it would hold a dangling pointer.
    void TearDown() override
    {
        banco_.SetHandle(nullptr);
        PQfinish(conexao_);
    }

    // Owned by the fixture: opened in SetUp and closed in TearDown, while banco_ is just handed
    // the pointer.
    PGconn* conexao_ = nullptr;
    platform::db::Database banco_{QStringLiteral("Data_Base")};
};

TEST_F(SQLCartaFreteTest, CartasSubcontratadasComNumeroECIOT)
{
    const auto cartas = CartasFreteDosCTe(banco_, {1, 2, 3});
    // ASSERT rather than EXPECT, because the lines below index the list and must not run on a
    // shorter one.
    ASSERT_EQ(cartas.size(), 2);  // the own fleet's letter is left out
    // The result does not follow the id list: letter 207 of CT-e 2 comes ahead of letter 212 of
    // CT-e 1.
    EXPECT_EQ(cartas[0].sequencial, 207);
    EXPECT_EQ(cartas[0].numero, 7);
    EXPECT_TRUE(cartas[0].registroCiot.isEmpty());
    EXPECT_EQ(cartas[1].sequencial, 212);
    // Series 1 with number 12 gives 112, while CT-e 2, without a series, keeps its plain 7.
    EXPECT_EQ(cartas[1].numero, 112);
    EXPECT_EQ(cartas[1].registroCiot, QStringLiteral("123456789012"));
    // No ids must give no letters, and so must a list whose only CT-e runs on the own fleet.
    EXPECT_TRUE(CartasFreteDosCTe(banco_, {}).isEmpty());
    EXPECT_TRUE(CartasFreteDosCTe(banco_, {3}).isEmpty());
}

TEST_F(SQLCartaFreteTest, DadosDaCartaPeloCTe)
{
    // The rows are laid out so that a wrong rule shows. Both CT-es have a tomador_id_entidade, so
    // only tomador_papel can lead CT-e 1 to the recipient. The trailer has the lowest vehicle id
    // and the tractor comes twice, so neither id order nor a plain list gives the expected plates.
    // The driver with ordem 1 has the higher id. Only letter 212 gets a subcontracting value.
    korva::test::ExecSql(R"SQL(
TRUNCATE korva_fis.cte_veiculo, korva_fis.cte_motorista, korva_ven.entidade CASCADE;
INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, inscricao_estadual, logradouro, numero_endereco, bairro,
                                municipio, uf, cep) VALUES
    (40, 'Transportes Campo Largo', '11222333000144', '9012345678', 'Rua das Palmeiras', '15', 'Centro', 'Toledo', 'PR',
     '85900000'),
    (41, 'Remetente', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (42, 'Destinatário', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (43, 'Tomador Próprio', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
UPDATE korva_fis.cte SET emitente_id_entidade = 40, remetente_id_entidade = 41, destinatario_id_entidade = 42,
                         tomador_id_entidade = 43, valor_prestacao_servico_total = 1850,
                         tomador_papel = CASE id_cte WHEN 1 THEN 3 ELSE 4 END;
UPDATE korva_fis.cte_carta_frete SET valor_subcontratacao = 1400 WHERE sequencial_carta_frete = 212;
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado) VALUES
    (1, 1, 'REB0A01', '00'), (2, 1, 'CAV1B02', '03'), (3, 1, 'CAV1B02', '03');
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, ordem, nome, cpf) VALUES
    (1, 1, 2, 'Segundo', '2'), (2, 1, 1, 'João Pereira', '12345678901');
)SQL");
    const auto cartas = CartasFreteDosCTe(banco_, {1, 2});
    ASSERT_EQ(cartas.size(), 2);
    // Letter 212 of CT-e 1, second in the list as in the test above.
    const CartaFrete& c = cartas[1];
    EXPECT_EQ(c.emitente, QStringLiteral("Transportes Campo Largo"));
    EXPECT_EQ(c.emitenteCnpj, QStringLiteral("11222333000144"));
    EXPECT_EQ(c.emitenteIe, QStringLiteral("9012345678"));
    // Put together from five columns: street, number, district and city with commas, then the
    // state after a dash.
    EXPECT_EQ(c.emitenteEndereco, QStringLiteral("Rua das Palmeiras, 15, Centro, Toledo - PR"));
    EXPECT_EQ(c.emitenteCep, QStringLiteral("85900000"));
    EXPECT_EQ(c.tomador, QStringLiteral("Destinatário"));  // role 3
    EXPECT_EQ(c.motorista, QStringLiteral("João Pereira"));
    EXPECT_EQ(c.motoristaCpf, QStringLiteral("12345678901"));
    EXPECT_EQ(c.veiculos, QStringLiteral("CAV1B02, REB0A01"));  // once each, the traction vehicle first
    EXPECT_EQ(c.valorFrete, QStringLiteral("1.400,00"));
    EXPECT_EQ(c.valorCte, QStringLiteral("1.850,00"));
    EXPECT_EQ(cartas[0].tomador, QStringLiteral("Tomador Próprio"));  // role 4
    // Letter 207 has neither value nor driver; the texts must stay empty, not turn into "0,00".
    EXPECT_TRUE(cartas[0].valorFrete.isEmpty());
    EXPECT_TRUE(cartas[0].motorista.isEmpty());
}

TEST_F(SQLCartaFreteTest, CTeImpressaPelasEmissoesDeSuasCartas)
{
    // The answer goes from the CT-e through its letters to their emissions. One emission of letter
    // 212 is enough for CT-e 1, and it must not spill over to CT-e 2, whose letter 207 has none.
    EXPECT_FALSE(CTeComCartaImpressa(banco_, 1));
    korva::test::ExecSql("INSERT INTO korva_fis.cte_carta_frete_emissao VALUES (1, 212, 'POSTGRES', now())");
    EXPECT_TRUE(CTeComCartaImpressa(banco_, 1));
    EXPECT_FALSE(CTeComCartaImpressa(banco_, 2));
}

TEST_F(SQLCartaFreteTest, OrdensDeAbastecimentoAbertasDasViagens)
{
    // Six orders over three trips, each trip belonging to one CT-e: 10 to CT-e 1, 20 to CT-e 2 and
    // 30 to CT-e 3. Three are there to be left out, each for a reason of its own. Orders 900 and
    // 901 stay although several of their columns, or those of their trip, are null, so missing
    // data must not drop an order.
    korva::test::ExecSql(R"SQL(
TRUNCATE korva_fis.cte_viagem, korva_fis.cte_viagem_abastecimento, korva_fis.categoria_cte, korva_fis.cte_veiculo,
         korva_fis.cte_motorista, korva_ven.entidade, korva_mat.fornecedor, korva_mat.material CASCADE;
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (1, 'Própria', 0), (2, 'Manual', 1);
UPDATE korva_fis.cte SET id_categoria_cte = CASE id_cte WHEN 3 THEN 2 ELSE 1 END, emitente_id_entidade = 40;
INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, fone, logradouro, numero_endereco, bairro, municipio, uf)
VALUES (40, 'Transportes Campo Largo', '11222333000144', '4433221100', 'Rua das Palmeiras', '15', 'Centro', 'Toledo', 'PR');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (70, 'Posto Trevo');
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (80, 'ÓLEO DIESEL S10');
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa) VALUES (50, 1, 'ABC1D23');
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (60, 1, 'João Pereira', '12345678901');
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte, data_emissao) VALUES (10, 1, DATE '2024-05-09'), (20, 2, NULL), (30, 3, NULL);
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem,
        data_cancelamento, sequencial_nota_entrada, codigo_fornecedor, quantidade, completar_tanque, codigo_material,
        id_cte_veiculo, id_cte_motorista, gerente) VALUES
    (1, 903, 10, NULL, NULL, 70, 250.500, 0, 80, 50, 60, 'Carlos Lima'),
    (2, 901, 10, NULL, NULL, 70, NULL, 1, 80, 50, 60, NULL),
    (3, 902, 20, DATE '2024-05-01', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),  -- cancelled
    (4, 904, 20, NULL, 77, NULL, NULL, 0, NULL, NULL, NULL, NULL),                 -- invoiced
    (5, 905, 30, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),               -- manual category
    (6, 900, 20, NULL, NULL, NULL, 40, NULL, NULL, NULL, NULL, NULL);
)SQL");
    const QList<OrdemAbastecimento> ordens = OrdensAbastecimentoDosCTe(banco_, {1, 2, 3});
    QList<qint64> codigos;
    for (const auto& o : ordens)
        codigos << o.codigoOrdem;
    // Ascending by order code, though the rows went in as 903, 901 and last 900.
    EXPECT_EQ(codigos, (QList<qint64>{900, 901, 903}));
    ASSERT_EQ(ordens.size(), 3);
    // Order 903, the one with every related row filled in.
    const OrdemAbastecimento& o = ordens[2];
    EXPECT_EQ(o.data, QStringLiteral("09/05/2024"));
    // The plain CT-e number: series 1 does not go in front here, unlike the 112 of the freight
    // letter.
    EXPECT_EQ(o.numeroCte, QStringLiteral("12"));
    EXPECT_EQ(o.emitente, QStringLiteral("Transportes Campo Largo"));
    EXPECT_EQ(o.emitenteCnpj, QStringLiteral("CNPJ: 11222333000144"));
    EXPECT_EQ(o.emitenteFone, QStringLiteral("Fone: 4433221100"));
    EXPECT_EQ(o.emitenteEndereco, QStringLiteral("Rua das Palmeiras, 15, Centro, Toledo - PR"));
    EXPECT_EQ(o.fornecedor, QStringLiteral("Posto Trevo"));
    EXPECT_EQ(o.placa, QStringLiteral("ABC1D23"));
    EXPECT_EQ(o.motorista, QStringLiteral("Motorista: João Pereira"));
    EXPECT_EQ(o.motoristaCpf, QStringLiteral("CPF: 12345678901"));
    // 250.500 loses its trailing zeros and takes a decimal comma.
    EXPECT_EQ(o.quantidade, QStringLiteral("250,5 LITROS"));
    EXPECT_EQ(o.combustivel, QStringLiteral("ÓLEO DIESEL S10"));
    EXPECT_EQ(o.gerente, QStringLiteral("Carlos Lima"));
    // Order 901 has no quantity but completar_tanque 1, so the phrase takes the place of the
    // litres.
    EXPECT_EQ(ordens[1].quantidade, QStringLiteral("COMPLETAR O TANQUE"));
    // An order without its vehicle, driver, supplier or fuel still prints, with the labels alone.
    EXPECT_EQ(ordens[0].quantidade, QStringLiteral("40 LITROS"));
    EXPECT_EQ(ordens[0].motorista, QStringLiteral("Motorista: "));
    EXPECT_TRUE(ordens[0].placa.isEmpty());
    // Trip 20 has no issue date, which must give an empty text.
    EXPECT_TRUE(ordens[0].data.isEmpty());
    EXPECT_TRUE(OrdensAbastecimentoDosCTe(banco_, {}).isEmpty());
}

TEST_F(SQLCartaFreteTest, RetiradaDoCabecalhoPeloEmitente)
{
    // The argument is matched with sequencial_transportadora, not with the company code: 500 has
    // the flag at 1, 600 has it at 0, and 700 has no row at all, which also means the header
    // stays.
    EXPECT_TRUE(RetiraCabecalhoCartaFrete(banco_, 500));
    EXPECT_FALSE(RetiraCabecalhoCartaFrete(banco_, 600));
    EXPECT_FALSE(RetiraCabecalhoCartaFrete(banco_, 700));
}

}  // namespace
