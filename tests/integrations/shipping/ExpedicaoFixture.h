/*
 * Prepares two databases and a library session for tests that move boxes between sales orders. The
 * central database is created once for a test suite and linked to the program's own; before each
 * test both are emptied and filled with the same products and customers but different orders. Test
 * rows are written on separate connections, while Valor and NaSessao use the library's session, so
 * a test reads what the library itself sees. The connection must outlive the library's use of it,
 * which fixes the order of teardown.
 */
#pragma once

#include "platform/core/Clock.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <libpq-fe.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace teste_expedicao {

// The central database of the tests: a second database of the cluster, cloned
// from the same template, reached from the program's database through the
// foreign server "master" (the link MASTER). Made once per program, dropped
// at its end.
class BancoCentral {
public:
    // Derived from the program's own database, so a database named abc gets abc_central.
    static std::string Nome() { return korva::test::DatabaseName() + "_central"; }

    static void Cria()
    {
        const char* modelo = std::getenv("KORVA_TEMPLATE_DB");
        // Clears what an interrupted run may have left; FORCE ends sessions still connected, which
        // would otherwise block the drop.
        Admin("DROP DATABASE IF EXISTS " + Nome() + " WITH (FORCE)");
        // An empty variable counts as unset, and both cases fall back to korva_template.
        Admin("CREATE DATABASE " + Nome() + " TEMPLATE " + std::string(modelo && *modelo ? modelo : "korva_template"));
        // Database settings reach only sessions opened afterwards, so they are made before
        // anything connects through the link.
        Admin("ALTER DATABASE " + Nome() + " SET search_path = \"$user\", public, oracle");
        Admin("ALTER DATABASE " + Nome() + " SET datestyle = 'ISO, DMY'");
        const char* host = std::getenv("KORVA_PGHOST");
        const char* porta = std::getenv("KORVA_PGPORT");
        const char* usuario = std::getenv("KORVA_PGUSER");
        // This runs in the program's database, where the link is used, and not in the central one.
        // The port falls back to 5432 when its variable is unset or empty.
        korva::test::ExecSql("CREATE SERVER master FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host '" + std::string(host)
                             + "', port '" + std::string(porta && *porta ? porta : "5432") + "', dbname '" + Nome()
                             + "')");
        korva::test::ExecSql("CREATE USER MAPPING FOR PUBLIC SERVER master OPTIONS (user '"
                             + std::string(usuario && *usuario ? usuario : "postgres") + "')");
        // Comes last because the server and its user mapping must exist by then.
        korva::test::ExecSql("SELECT korva.liga_banco_central('MASTER')");
    }

    static void Remove()
    {
        // The variable only has to exist, whatever its value; then the central database and the
        // link both stay for inspection.
        if (std::getenv("KORVA_KEEP_TEST_DB"))
            return;
        // CASCADE also takes the user mapping and whatever else depends on the server. The link
        // goes first, then the database it points to.
        korva::test::ExecSql("DROP SERVER IF EXISTS master CASCADE");
        Admin("DROP DATABASE IF EXISTS " + Nome() + " WITH (FORCE)");
    }

    // Runs SQL in the central database on a connection of its own.
    static void Executa(const std::string& sql) { Roda(ConnInfo(), sql); }
    static std::string Valor(const std::string& sql) { return Roda(ConnInfo(), sql); }

private:
    static std::string ConnInfo() { return korva::test::ClusterAdminConnInfo() + " dbname='" + Nome() + "'"; }
    // Connects to the postgres database, since a session can't drop the database it is connected
    // to. Each call passes one statement, because CREATE DATABASE and DROP DATABASE can't run
    // inside a transaction block, and libpq treats several statements in one string as one
    // transaction.
    static void Admin(const std::string& sql) { Roda(korva::test::ClusterAdminConnInfo() + " dbname='postgres'", sql); }

    // Returns the first column of the first row of the last statement, or an empty string when
    // there is no row or the value is NULL. Several statements in one string succeed or fail
    // together.
    static std::string Roda(const std::string& conninfo, const std::string& sql)
    {
        PGconn* c = PQconnectdb(conninfo.c_str());
        if (PQstatus(c) != CONNECTION_OK) {
            // The message belongs to the connection, so it is copied before PQfinish frees it. A
            // failed connection still has to be finished.
            const std::string erro = PQerrorMessage(c);
            PQfinish(c);
            throw std::runtime_error(erro);
        }
        // Silences notices, such as the one DROP ... IF EXISTS gives when there is nothing to
        // drop.
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
        PGresult* r = PQexec(c, sql.c_str());
        const auto estado = PQresultStatus(r);
        std::string valor;
        if (estado == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
            valor = PQgetvalue(r, 0, 0);
        // Everything needed from the result and the connection is copied first, so both are
        // released before the throw below.
        const std::string erro = PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
            throw std::runtime_error(erro + " in: " + sql);
        return valor;
    }
};

// Library attached to a connection of the test's own, over two sales orders
// with boxes and their neighbours (rows set up in both databases).
class ExpedicaoFixture : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of a suite, ahead of SetUp, so the central
    // database exists when each test fills it.
    static void SetUpTestSuite() { BancoCentral::Cria(); }
    static void TearDownTestSuite() { BancoCentral::Remove(); }

    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        frame::LibInit();
        // From here on the library's statements run on this connection, so NaSessao and Valor work
        // only after this line.
        Data_Base().SetHandle(conexao_);
        NaSessao("CALL korva.set_nls_parameters()");
        // There is no CASCADE, so Postgres refuses the statement if a table outside the list has a
        // foreign key to one inside it. A new table that references one of these has to join the
        // list.
        const char* tabelas = "TRUNCATE korva_fin.cliente, korva_ven.categoria_pedido, korva_ven.produto, "
                              "korva_ven.composicao, korva_ven.grupo_produto, korva_mat.material, korva_ven.pedido, "
                              "korva_ven.item_pedido, korva_ven.item_pedido_lote, korva_ven.controle_etiqueta, "
                              "korva_ven.consistencia_item_recepcao, korva_pcp.lote_entrada, korva_pcp.item_tabela_pcp";
        korva::test::ExecSql(tabelas);
        BancoCentral::Executa(tabelas);
        // Composite products come in three forms here: 16 has romaneio_composicao set, 17 uses
        // material 70 with composicao_virtual set, and 12 and 13 have rows in composicao. Product
        // 18 is the one with a similar product, 19.
        const std::string comum = R"SQL(
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Açougue Boa Carne'), (2, 'Mercado Central');
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada)
VALUES (1, 'Venda com consistência', 1), (2, 'Venda', 0);
INSERT INTO korva_mat.material (codigo_material, nome, composicao_virtual) VALUES (70, 'Kit virtual', 1), (71, 'Carne', 0);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao, codigo_material) VALUES
 (10, '1010', 'PICANHA BOVINA', 0, 71), (11, '1011', 'ALCATRA BOVINA', 0, 71), (12, '1012', 'KIT ALCATRA', 0, 71),
 (13, '1013', 'CAIXA MISTA', 0, 71), (14, '1014', 'MAMINHA BOVINA', 0, 71), (15, '1015', 'FRALDINHA', 0, 71),
 (16, '1016', 'KIT CHURRASCO', 1, 71), (17, '1017', 'KIT VIRTUAL', 0, 70), (18, '1018', 'CONTRAFILE', 0, 71),
 (19, '1019', 'CONTRAFILE SIMILAR', 0, 71);
-- 13 holds 12, which holds 11: an ALCATRA box goes two levels down.
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade)
VALUES (1, 12, 11, 1), (2, 13, 12, 1);
INSERT INTO korva_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido) VALUES (1, 18, 19);
)SQL";
        korva::test::ExecSql(comum);
        // The same keys on both sides let a box keep its product when it changes database.
        BancoCentral::Executa(comum);
        // Order 100 has three boxes. Order 200 can take 5001 on item 2001 and 5002 on item 2002,
        // but has no item for product 14 of box 5003. Orders 300 and 400 differ from the rest in
        // situacao, C and F. The sequences are moved past the fixed ids, so the next generated box
        // id is 1001.
        Executa(R"SQL(
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, codigo_empresa, situacao,
                              sequencial_categoria_pedido) VALUES
 (100, '100', 1, 1, 'A', 1), (200, '200', 2, 1, 'A', 2), (300, '300', 2, 1, 'C', 2), (400, '400', 1, 1, 'F', 2),
 (500, '500', 1, 1, 'A', 2), (600, '600', 2, 1, 'A', 2), (700, '700', 1, 1, 'A', 2), (800, '800', 2, 1, 'A', 2),
 (710, '710', 1, 1, 'A', 2), (720, '720', 1, 1, 'A', 2);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
 (1001, 100, 10), (1002, 100, 11), (1003, 100, 14), (2001, 200, 10), (2002, 200, 13),
 (5001, 500, 10), (5002, 500, 11), (6001, 600, 10), (6002, 600, 12),
 (7001, 700, 16), (7101, 710, 17), (7201, 720, 18), (8001, 800, 10);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
   quantidade, peso, data_producao, sequencial_conta_corrente, id_item_recepcao_produto, id_item_saida_produto,
   conta_corrente_cancelada, data_devolucao, liberado) VALUES
 (1, 1001, 10, 5001, 1, 20.5, DATE '2026-12-01', 77, 78, 79, 80, TIMESTAMP '2026-12-10 08:00', 0),
 (2, 1002, 11, 5002, 1, 18.25, DATE '2026-12-01', NULL, NULL, NULL, NULL, NULL, 0),
 (3, 1003, 14, 5003, 1, 15, DATE '2026-12-01', NULL, NULL, NULL, NULL, NULL, 0),
 (51, 5001, 10, 6051, 2, 30, DATE '2026-12-02', NULL, NULL, NULL, NULL, NULL, 0),
 (52, 5002, 11, 6052, 1, 12, DATE '2026-12-02', NULL, NULL, NULL, NULL, NULL, 0),
 (81, 8001, 10, 6081, 1, 10, DATE '2026-12-02', NULL, NULL, NULL, NULL, NULL, 0);
INSERT INTO korva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido)
VALUES (1, 5001, 100), (2, 5002, 100), (3, 5003, 100);
SELECT setval('korva_ven.sq_item_pedido_lote', 1000);
SELECT setval('korva_ven.sq_consistencia_item_recepcao', 100);
)SQL");
        // Orders 900 and 910 exist only here, so entering either one exercises the link; 900
        // starts without boxes. The box sequence starts far above the local one, so generated ids
        // of the two databases don't meet in a test.
        BancoCentral::Executa(R"SQL(
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, codigo_cliente, codigo_empresa, situacao,
                              sequencial_categoria_pedido) VALUES (900, '900', 2, 1, 'A', 2), (910, '910', 1, 1, 'A', 2);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
VALUES (9001, 900, 10), (9002, 900, 11), (9101, 910, 10);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
   quantidade, peso, data_producao, liberado) VALUES (91, 9101, 10, 6091, 1, 11, DATE '2026-12-03', 0);
SELECT setval('korva_ven.sq_item_pedido_lote', 50000);
)SQL");
    }

    void TearDown() override
    {
        // The library lets go first, because it still holds the connection that PQfinish closes.
        frame::LibExit();
        // Undoes a clock a test may have pinned, so the next test doesn't inherit its time.
        platform::Clock::Unpin();
        PQfinish(conexao_);
    }

    // Goes around the library's session, so a test can change a row as another user would while
    // the window is open.
    void Executa(const QString& sql) { korva::test::ExecSql(sql.toStdString()); }
    void NaSessao(const QString& sql) { Data_Base().Execute(sql); }
    // First column of the first row on the library's session ("" when none).
    QString Valor(const QString& sql)
    {
        const auto resultado = Data_Base().Execute(sql);
        if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
            return {};
        return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
    }
    // The item a local box hangs on ("" when the box is gone).
    QString ItemDaCaixa(int lote)
    {
        // Looks in the local database only, so a box moved to a central order also gives an empty
        // string.
        return Valor(QStringLiteral("SELECT sequencial_item_pedido FROM korva_ven.item_pedido_lote"
                                    " WHERE id_item_pedido_lote = %1").arg(lote));
    }
    QString ControleEtiquetas()
    {
        // Gives one entry per control row as box:origin>destination, ordered by box, such as
        // 5001:100>200,5002:100>200. With no rows string_agg yields NULL, which Valor turns into
        // an empty string.
        return Valor(QStringLiteral("SELECT string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' ||"
                                    " sequencial_pedido_destino, ',' ORDER BY numero_caixa, id_controle_etiqueta)"
                                    " FROM korva_ven.controle_etiqueta"));
    }

private:
    PGconn* conexao_ = nullptr;
};

}  // namespace teste_expedicao
