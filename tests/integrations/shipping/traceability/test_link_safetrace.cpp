/*
 * Checks the loading of slaughter data that lies in another unit's database. SetUpTestSuite
 * creates that database once, links it to the test database by postgres_fdw and fills it; SetUp
 * adds, for each test, the local rows that lead to the animal over there, and TearDownTestSuite
 * takes link and database away. The link's name stands in korva.unidade, and the foreign tables
 * are reached through schemas that have it as prefix. The tests cover the combined result, names
 * that are no registered server, and the case of the name.
 */
#include "tests/integrations/shipping/traceability/TextoTeste.h"
#include "src/integrations/shipping/traceability/CargaSafeTrace.h"
#include "tests/integrations/shipping/traceability/RastreabilidadeFixture.h"

#include <cstdlib>
#include <memory>

namespace {

using namespace korva::integracoes::rastreabilidade;
using teste_rastreabilidade::RastreabilidadeFixture;

// Runs SQL on the cluster as the administrator, in the given database.
void NoBanco(const std::string& banco, const std::string& sql)
{
    // PQfinish has to run even for a connection that failed, hence the owning pointer. Such a
    // failure needs no check of its own, since PQexec then gives no good status and the function
    // throws.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao(
        PQconnectdb((korva::test::ClusterAdminConnInfo() + " dbname='" + banco + "'").c_str()), &PQfinish);
    PQsetNoticeProcessor(conexao.get(), [](void*, const char*) {}, nullptr);
    PGresult* resultado = PQexec(conexao.get(), sql.c_str());
    const auto situacao = PQresultStatus(resultado);
    const std::string erro = PQerrorMessage(conexao.get());
    PQclear(resultado);
    if (situacao != PGRES_COMMAND_OK && situacao != PGRES_TUPLES_OK)
        throw std::runtime_error(erro + " em: " + sql);
}

// The other unit's database: a second database of the cluster, cloned from
// the same template, reached through the foreign server "unidade2" whose
// tables sit in the schemas "unidade2_<schema>".
class LinkUnidadeTest : public RastreabilidadeFixture {
protected:
    static std::string Unidade() { return korva::test::DatabaseName() + "_unidade"; }

    static void SetUpTestSuite()
    {
        const char* modelo = std::getenv("KORVA_TEMPLATE_DB");
        // A database can't be created or dropped inside a transaction, and PQexec runs several
        // statements of one string as a single one, so each goes in its own call. FORCE ends
        // sessions still open in an earlier copy.
        NoBanco("postgres", "DROP DATABASE IF EXISTS " + Unidade() + " WITH (FORCE)");
        NoBanco("postgres", "CREATE DATABASE " + Unidade() + " TEMPLATE " + (modelo ? modelo : "korva_template"));
        const char* host = std::getenv("KORVA_PGHOST");
        const char* porta = std::getenv("KORVA_PGPORT");
        const char* usuario = std::getenv("KORVA_PGUSER");
        std::string sql = "CREATE EXTENSION IF NOT EXISTS postgres_fdw;"
                          "CREATE SERVER unidade2 FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host '"
                          + std::string(host ? host : "") + "', port '" + (porta ? porta : "5432") + "', dbname '"
                          + Unidade() + "');"
                          "CREATE USER MAPPING FOR CURRENT_USER SERVER unidade2 OPTIONS (user '"
                          + (usuario ? usuario : "postgres") + "');";
        // IMPORT FOREIGN SCHEMA needs its target schema to exist and the other database to answer,
        // so the clone has to be made before this SQL runs.
        for (const char* esquema : {"korva_pec", "korva_ven", "korva_fin", "korva_fis"})
            sql += std::string("CREATE SCHEMA unidade2_") + esquema + "; IMPORT FOREIGN SCHEMA " + esquema
                   + " FROM SERVER unidade2 INTO unidade2_" + esquema + ";";
        NoBanco(korva::test::DatabaseName(), sql);
        // The animal slaughtered in the other unit.
        NoBanco(Unidade(), R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, sif)
VALUES (2, 'FRIGORIFICO UNIDADE DOIS', '12.345.678/0002-71', 'GO', 'GOIANIA', '2222');
INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'UNIFORME');
INSERT INTO korva_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate, sexo,
  numero_dentes, id_qualidade_carcaca) VALUES (600, 610, 2, 5, 'F', 2, 1);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2) VALUES (1, 600, 110, 109.5);
INSERT INTO korva_pec.lote_abate (id_lote_abate, data, sequencia, id_ordem_compra_gado) VALUES (610, '2026-11-25 04:00:00', 9, 620);
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (620, 630);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_entidade)
VALUES (630, 'SITIO GOIANO', '74000-000', 640);
INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (640, 'ANA CRIADORA', '111.222.333-44');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('74000-000', 7);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (7, 'GOIANIA', 'GO');
)SQL");
    }

    static void TearDownTestSuite()
    {
        // CREATE SERVER and CREATE SCHEMA above fail if their names exist, so anything left behind
        // would stop the next run on this database. The extension may stay, and CASCADE takes the
        // user mapping along with the server.
        NoBanco(korva::test::DatabaseName(),
                "DROP SCHEMA IF EXISTS unidade2_korva_pec, unidade2_korva_ven, unidade2_korva_fin, unidade2_korva_fis "
                "CASCADE; DROP SERVER IF EXISTS unidade2 CASCADE");
        // A session that has read foreign tables keeps its postgres_fdw connection open, which
        // would block the drop without FORCE.
        NoBanco("postgres", "DROP DATABASE IF EXISTS " + Unidade() + " WITH (FORCE)");
    }

    void SetUp() override
    {
        // The basic rows come first, as the new ones refer to production order 310 and item 3100.
        // Batch 8400 has reception item 9000, whose check row names company 2 as the origin, and
        // korva.unidade gives UNIDADE2 as that company's link. Animal 600 exists only in the other
        // database.
        RastreabilidadeFixture::SetUp();
        // A batch received from unit 2 was quartered here from its animal 600.
        Executa(R"SQL(INSERT INTO korva.unidade (id_unidade, codigo_empresa, dblink) VALUES (1, 2, 'UNIDADE2');
INSERT INTO korva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido,
  id_item_recepcao_produto, codigo_empresa_origem) VALUES (1, 999, 1, 9000, 2);
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, codigo_sif, id_item_recepcao_produto)
VALUES (8400, 3100, '2222', 9000);
INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento,
  id_registro_abate) VALUES (322, 310, 8400, '2026-12-01 06:30:00', 600);
INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (3, 8400, 600, '2'))SQL");
    }
};

TEST_F(LinkUnidadeTest, EntradaAbatidaEmOutraUnidadeVemPeloLink)
{
    const pedido p = GeraDadosSafeTrace(500, 77).pedidos.at(0);
    ASSERT_EQ(p.entradas.size(), 2u);
    const entrada& daqui = p.entradas[0];
    const entrada& deLa = p.entradas[1];  // ordered by weighing
    EXPECT_EQ(daqui.loteDesossa, "320");
    EXPECT_EQ(daqui.razaosocialFrigorifico, "FRIGORIFICO TESTE LTDA");
    EXPECT_EQ(deLa.loteDesossa, "322");
    EXPECT_EQ(deLa.numeroPedido, "300");
    EXPECT_EQ(deLa.razaosocialFrigorifico, "FRIGORIFICO UNIDADE DOIS");
    EXPECT_EQ(deLa.cnpjFrigorifico, 12345678000271);
    EXPECT_EQ(deLa.sifFrigorifico, "2222");
    EXPECT_EQ(deLa.sexo, "F");
    // Band 2 takes the second weight, 109.5, from the other unit, while weighing 322 and
    // production table 300 are local.
    EXPECT_EQ(deLa.pesoCarcacaQuente, "109.500");
    EXPECT_EQ(deLa.dataAbate, "2026-11-25 04:00:00 UTC");
    EXPECT_EQ(deLa.nomePropriedade, "SITIO GOIANO");
    EXPECT_EQ(deLa.razaoSocialPropriedade, "ANA CRIADORA");
    EXPECT_EQ(deLa.municipioPropriedade, "GOIANIA");
    EXPECT_EQ(deLa.sifDesossa, "2222");
}

TEST_F(LinkUnidadeTest, NomeQueNaoEServidorRegistradoEErroDeDados)
{
    // The second name has a closing double quote and SQL behind it. Both have to be treated as
    // plain names and come back whole in the message; the count at the end shows that the orders
    // are still there.
    for (const char* nome : {"NAO_EXISTE", "unidade2_korva_pec\"; DROP TABLE korva_ven.pedido; --"}) {
        // Doubling the single quotes lets the name reach the column unchanged.
        Executa(QStringLiteral("UPDATE korva.unidade SET dblink = '%1'").arg(QString::fromUtf8(nome).replace("'", "''")));
        try {
            GeraDadosSafeTrace(500, 77);
            ADD_FAILURE() << nome;
        } catch (const std::exception& erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()),
                      QString::fromUtf8("Erro na geração dos dados de Integração Safe Trace: O link de banco de dados "
                                        "\"%1\" não é um servidor registrado neste banco.")
                          .arg(QString::fromUtf8(nome)));
        }
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.pedido"), "2");
}

TEST_F(LinkUnidadeTest, ONomeDoLinkValeEmQualquerCaixa)
{
    // The server is registered in lower case while SetUp stores UNIDADE2, so the prefix has to
    // come out in lower case however the name is written.
    EXPECT_EQ(PrefixoDoLink(QStringLiteral("Unidade2")), "unidade2_");
}

}  // namespace
