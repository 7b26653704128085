/*
 * Checks that saving an invoice that needs a number makes a second database session wait for its
 * own number, and that no such lock is held when tipoAmbiente is 2. The first session is the
 * fixture's dataset inside an open transaction; the second is a plain libpq connection on its own
 * thread. They meet at the table lock on nota_saida and nota_entrada, and two atomics tell the
 * test how far the thread has come. The order is fixed: post, start the thread, see it queued,
 * commit, join.
 */
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace teste_nota_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Returns the first column of the first row, or an empty string for a command, an empty result or
// an error. The text is copied before PQclear, which frees the memory PQgetvalue points into.
std::string ExecutaEm(PGconn* conexao, const char* sql)
{
    PGresult* resultado = PQexec(conexao, sql);
    std::string valor;
    if (PQresultStatus(resultado) == PGRES_TUPLES_OK && PQntuples(resultado) > 0)
        valor = PQgetvalue(resultado, 0, 0);
    PQclear(resultado);
    return valor;
}

}  // namespace

// Two sessions numbering an NF-e of the company at once: the second waits on
// the first's lock until it commits, then draws the next number.
class NumeracaoConcorrenteTest : public CabecalhoFixture {};

TEST_F(NumeracaoConcorrenteTest, SegundaSessaoEsperaAPrimeiraEFicaComOProximoNumero)
{
    ScriptedDialogs dialogos;
    // Outgoing invoices count for the numbering too: after 41 the first session draws 42 and the
    // second 43.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie) "
            "VALUES (1, 41, 1, '1')");
    contexto_.utilizaNfe = 1;
    contexto_.tipoAmbiente = 1;
    NovoCabecalhoValido();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(6);
    Campo("IMPRIME_NOTA")->SetAsInteger(1);
    Campo("ORIGEM")->SetAsString("D");
    Campo("NOTA_ENTRADA")->Clear();

    // The first session's save, stopped before its commit.
    platform::db::Transaction gravacao(Data_Base());
    q_->Post();
    q_->ApplyUpdates();
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 42);

    std::atomic<int> pidSegunda{0};
    std::atomic<bool> terminou{false};
    std::string numeroSegunda;
    // The lambda writes to locals by reference, and destroying a joinable thread ends the program.
    // The checks up to join() are therefore EXPECTs: an ASSERT would return early.
    std::thread segunda([&] {
        PGconn* conexao = korva::test::Connect();
        pidSegunda = PQbackendPID(conexao);
        ExecutaEm(conexao, "BEGIN");
        ExecutaEm(conexao, "LOCK TABLE korva_mat.nota_saida, korva_mat.nota_entrada IN EXCLUSIVE MODE");
        // Drawn only once the lock is granted, so the count already includes the first session's
        // committed 42.
        numeroSegunda = ExecutaEm(conexao, "SELECT korva_mat.gerar_numero_nfe(1, 'NE')");
        ExecutaEm(conexao, "COMMIT");
        terminou = true;
        PQfinish(conexao);
    });

    // Wait until the second session is queued on the lock (bounded, so a
    // broken lock fails the test instead of hanging it).
    bool esperando = false;
    // Up to 3000 rounds of 10 ms, about 30 seconds. A pid of 0 means the thread has not connected
    // yet.
    for (int tentativa = 0; tentativa < 3000 && !esperando; ++tentativa) {
        if (pidSegunda != 0)
            esperando = korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = "
                                                + std::to_string(pidSegunda.load()))
                        != "0";
        if (!esperando)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(esperando);
    EXPECT_FALSE(terminou);
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE granted AND mode = 'ExclusiveLock' AND pid = "
                                      + std::to_string(PQbackendPID(conexao_))
                                      + " AND relation = 'korva_mat.nota_entrada'::regclass"),
              "1");

    // The commit releases the table locks and has to come before join(); the other way round the
    // test would wait for a thread that waits for the test.
    gravacao.Commit();
    q_->CommitUpdates();
    segunda.join();
    EXPECT_TRUE(terminou);
    EXPECT_EQ(numeroSegunda, "43");
}

TEST_F(NumeracaoConcorrenteTest, ForaDaProducaoNaoHaTrava)
{
    ScriptedDialogs dialogos;
    contexto_.utilizaNfe = 1;
    contexto_.tipoAmbiente = 2;
    NovoCabecalhoValido();
    Campo("ORIGEM")->SetAsString("D");
    platform::db::Transaction gravacao(Data_Base());
    q_->Post();
    // Asked while the transaction is still open, because a commit would drop the lock and hide it.
    // pg_locks covers the whole server, hence the filter on the current database.
    EXPECT_EQ(korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE mode = 'ExclusiveLock' AND "
                                      "relation = 'korva_mat.nota_entrada'::regclass"
                                      " AND database = (SELECT oid FROM pg_database WHERE datname = current_database())"),
              "0");
}
