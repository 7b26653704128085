// The header's checks as the older register runs them, and the numbers its
// save draws under the numbering lock.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/core/DigitosVerificadores.h"
#include "src/foundation/core/EConvertError.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace teste_nota_entrada;
using platform::db::DataSetState;
using platform::ui::testing::ScriptedDialogs;

namespace {

// An NF-e key of supplier 22333444000190 in Mato Grosso, March 2026, model
// 55, series 1, number `numero`, with its check digit.
QString ChaveNFe(int numero)
{
    // The pieces add up to 43 digits (2 + 4 + 14 + 2 + 3 + 9 + 1 + 8). The number is padded with
    // zeros on the left to nine places, so 999 goes in as 000000999; a number of more than nine
    // digits would lengthen the key.
    const QString corpo = QStringLiteral("51") + QStringLiteral("2603") + QStringLiteral("22333444000190")
                          + QStringLiteral("55") + QStringLiteral("001")
                          + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("1")
                          + QStringLiteral("12345678");
    // The check digit is computed over the 43 digits and appended, which gives the 44 digits of a
    // full key.
    return corpo + korva::Modulo11(corpo, 9, false);
}

// Runs one statement on the given connection and returns the first column of the first row. A
// command without rows, a failed statement and an SQL NULL all come back as an empty string, so a
// caller learns of an error only through the value it then compares.
std::string ExecutaEm(PGconn* conexao, const char* sql)
{
    PGresult* resultado = PQexec(conexao, sql);
    std::string valor;
    if (PQresultStatus(resultado) == PGRES_TUPLES_OK && PQntuples(resultado) > 0)
        valor = PQgetvalue(resultado, 0, 0);
    // The text from PQgetvalue lives inside the result, so it has to be copied into `valor` before
    // the result is cleared.
    PQclear(resultado);
    return valor;
}

// The library's session holds the numbering lock (an insert alone would
// also keep another session's LOCK TABLE waiting).
std::string TravaDeNumeracao(PGconn* sessao)
{
    // The count is taken over another connection's view of pg_locks, narrowed to the backend of
    // `sessao`. A plain insert takes RowExclusiveLock, which this mode filter leaves out, so "1"
    // can only come from an explicit lock in EXCLUSIVE mode.
    return korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE granted AND mode = 'ExclusiveLock' AND pid = "
                                   + std::to_string(PQbackendPID(sessao))
                                   + " AND relation = 'korva_mat.nota_entrada'::regclass");
}

class CabecalhoTelaAntigaTest : public CabecalhoFixture {
public:
    // Public so that the lambdas in the case tables can call it through the
    // CabecalhoTelaAntigaTest& they receive; a protected member could not be reached through that
    // type from the class that TEST_F derives.
    platform::db::Field* F(const char* nome) { return Campo(nome); }

protected:
    // The post's outcome: "" when posted, the refusal's texts otherwise.
    QString Posta(ScriptedDialogs& dialogos)
    {
        // Texts shown while the header was being prepared must not count as part of the post's
        // outcome.
        dialogos->ClearShown();
        try {
            // Only EAbort is turned into a text. Other exceptions, such as the EConvertError of a
            // series that is not a number, pass through to the test.
            q_->Post();
        } catch (const platform::EAbort&) {
            return dialogos->Texts().join(QStringLiteral(" | "));
        }
        // An accepted header is dropped again. This helper does not call ApplyUpdates, which is
        // why the tests built on it can end by expecting no saved invoice.
        q_->Cancel();
        return {};
    }

    // A new return of client 200 in category 2, which the company issues itself.
    void NovaDevolucao(int numeroMostrado)
    {
        NovoCabecalhoValido();
        detalhe_.HabilitaFornecedorOuCliente(1);
        // The valid header comes with a supplier, so the supplier fields are emptied before a
        // client takes its place as the partner.
        Campo("CODIGO_FORNECEDOR")->Clear();
        Campo("RAZAO_SOCIAL_FORNECEDOR")->Clear();
        Campo("CODIGO_CLIENTE")->SetAsInteger(200);
        Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(2);
        Campo("IMPRIME_NOTA")->SetAsInteger(1);
        // The number is only what the clerk sees before saving: 42 passed twice ends up stored as
        // 42 and 43.
        Campo("NOTA_ENTRADA")->SetAsInteger(numeroMostrado);
    }
};

// Where the older register's checks differ from the newer one's, on the
// same header without a detail window on screen.
TEST_F(CabecalhoTelaAntigaTest, ChaveDivergenteEParceiroDeXmlImportadoSaoRecusados)
{
    // Each case spoils one thing in a valid header and states the result in both registers; an
    // empty result means the header was posted.
    struct Caso {
        const char* nome;
        std::function<void(CabecalhoTelaAntigaTest&)> prepara;
        QString telaNova;
        QString telaAntiga;
    };
    const QString divergencia = QStringLiteral(
        "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n   Número inválido\nPor Favor Corrija a "
        "Informação e Tente Novamente!");
    const Caso casos[] = {
        {"ChaveDeOutroNumero",
         [](CabecalhoTelaAntigaTest& t) {
             t.F("ID_MODELO_DOCUMENTO_EFD")->SetAsInteger(1);
             t.F("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
             t.F("CHAVE_ACESSO_NFE")->SetAsString(ChaveNFe(999));
         },
         {},  // the newer register only warns and posts
         divergencia},
        {"ParceiroVazioLogoAposImportar",
         [](CabecalhoTelaAntigaTest& t) {
             // This flag is a global, not a field of the header, so it outlives the round that
             // sets it.
             korva::nota_entrada::NotaImportadaXML = true;
             t.F("CODIGO_FORNECEDOR")->Clear();
         },
         QStringLiteral("Fornecedor inexistente ou inativo!"),
         QStringLiteral("Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada")},
    };
    for (const Caso& c : casos) {
        for (const bool antiga : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (antiga ? " antiga" : " nova"));
            ScriptedDialogs dialogos;
            contexto_.telaAntiga = antiga;
            // Cleared before each round, otherwise the import case run for the newer register
            // would leave the flag set for the next one.
            korva::nota_entrada::NotaImportadaXML = false;
            NovoCabecalhoValido();
            // Runs after the valid header is filled in, since it overwrites some of its fields.
            c.prepara(*this);
            const QString resultado = Posta(dialogos);
            EXPECT_EQ(resultado, antiga ? c.telaAntiga : c.telaNova);
            // An empty result says only that the post went through, so the warning itself is
            // checked separately here.
            if (!antiga && c.telaNova.isEmpty()) {
                EXPECT_EQ(dialogos->Texts(), QStringList{divergencia});
            }
        }
    }
    EXPECT_EQ(NotasGravadas(), 0);
}

TEST_F(CabecalhoTelaAntigaTest, SerieDoProdutorRuralForaDoIntervaloOuQueNaoENumero)
{
    contexto_.telaAntiga = true;
    detalhe_.produtorRural = 1;
    const QString fora = QStringLiteral(
        "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
        "Parametros Comerciais, aba Faturamento!");
    struct Caso {
        const char* serie;
        QString resultado;
    };
    // The four series sit on both sides of each limit: 919 and 970 are refused, 920 and 969 are
    // accepted, so the range includes its ends.
    for (const Caso& c : {Caso{"919", fora}, Caso{"970", fora}, Caso{"920", {}}, Caso{"969", {}}}) {
        SCOPED_TRACE(c.serie);
        ScriptedDialogs dialogos;
        NovoCabecalhoValido();
        Campo("SERIE")->SetAsString(QString::fromLatin1(c.serie));
        EXPECT_EQ(Posta(dialogos), c.resultado);
    }
    ScriptedDialogs dialogos;
    NovoCabecalhoValido();
    Campo("SERIE")->SetAsString("A1");
    try {
        q_->Post();
        FAIL() << "posted";
    } catch (const korva::EConvertError& erro) {
        EXPECT_STREQ(erro.what(), "'A1' não é um número inteiro válido");
    }
    // The failed conversion leaves the record open for insertion, so the clerk could still correct
    // the series.
    EXPECT_EQ(q_->State(), DataSetState::Insert);
    EXPECT_EQ(NotasGravadas(), 0);
}

// An invoice the company issues is numbered by the save under the lock,
// outside production too: a second clerk waits until the first one's save ends.
TEST_F(CabecalhoTelaAntigaTest, NumeroDaNotaPropriaETiradoSobATravaForaDaProducao)
{
    ScriptedDialogs dialogos;
    contexto_.telaAntiga = true;
    contexto_.utilizaNfe = 1;
    contexto_.tipoAmbiente = 2;
    // Outgoing invoice 41 is the highest number in use, so the save must draw 42.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie) "
            "VALUES (1, 41, 1, '1')");
    NovoCabecalhoValido();
    Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(6);
    Campo("IMPRIME_NOTA")->SetAsInteger(1);
    Campo("ORIGEM")->SetAsString("D");

    // PostgreSQL keeps a table lock until the transaction ends. This outer transaction therefore
    // holds the numbering lock past ApplyUpdates, long enough for the second clerk to be seen
    // waiting.
    platform::db::Transaction gravacao(Data_Base());
    q_->Post();
    q_->ApplyUpdates();
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 42);
    EXPECT_EQ(TravaDeNumeracao(conexao_), "1");

    // These two are read while the thread is still running, hence atomic; `numeroSegunda` is a
    // plain string and may be read only after the join.
    std::atomic<int> pidSegunda{0};
    std::atomic<bool> terminou{false};
    std::string numeroSegunda;
    std::thread segunda([&] {
        // The second clerk needs a connection of its own, because a session never waits for locks
        // it holds itself.
        PGconn* conexao = korva::test::Connect();
        pidSegunda = PQbackendPID(conexao);
        ExecutaEm(conexao, "BEGIN");
        ExecutaEm(conexao, "LOCK TABLE korva_mat.nota_saida, korva_mat.nota_entrada IN EXCLUSIVE MODE");
        // Under the default READ COMMITTED isolation this statement sees what was committed while
        // the LOCK waited, so it finds 42 taken and returns 43.
        numeroSegunda = ExecutaEm(conexao, "SELECT korva_mat.gerar_numero_nfe(1, 'NE')");
        ExecutaEm(conexao, "COMMIT");
        terminou = true;
        PQfinish(conexao);
    });
    bool esperando = false;
    // Polls for up to 3000 rounds of 10 ms, about 30 seconds, and stops as soon as an ungranted
    // lock of the second backend appears.
    for (int tentativa = 0; tentativa < 3000 && !esperando; ++tentativa) {
        if (pidSegunda != 0)
            esperando = korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = "
                                                + std::to_string(pidSegunda.load()))
                        != "0";
        if (!esperando)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // These stay EXPECT rather than ASSERT: leaving the test here would destroy a thread that has
    // not been joined, which ends the whole program.
    EXPECT_TRUE(esperando);
    EXPECT_FALSE(terminou);
    // The commit releases the lock and has to come before the join; in the other order the thread
    // would wait for the lock and the test for the thread.
    gravacao.Commit();
    q_->CommitUpdates();
    segunda.join();
    EXPECT_EQ(numeroSegunda, "43");
}

// Two returns the company numbers itself, both shown with the same next
// number: the save reads the number again under the lock, so the second
// gets the one after the first.
TEST_F(CabecalhoTelaAntigaTest, DuasDevolucoesMostradasComOMesmoNumeroGravamDoisNumeros)
{
    ScriptedDialogs dialogos;
    contexto_.telaAntiga = true;
    Executa("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1, utiliza_nfe = 0");
    // Only invoice 41 counts for these returns. Number 90 has another species and 95 another
    // series; taking them in would give 91 or 96 instead of 42.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie) "
            "VALUES (1, 41, 1, '1', 'NF'), (2, 90, 1, '1', 'NFE'), (3, 95, 1, '2', 'NF')");

    NovaDevolucao(42);
    platform::db::Transaction primeira(Data_Base());
    q_->Post();
    q_->ApplyUpdates();
    EXPECT_EQ(Campo("NOTA_ENTRADA")->AsInteger(), 42);
    EXPECT_EQ(Campo("ORIGEM")->AsString(), "D");
    EXPECT_EQ(TravaDeNumeracao(conexao_), "1");
    // Another clerk's save of a return waits on the lock the first holds.
    std::atomic<int> pidSegunda{0};
    std::atomic<bool> terminou{false};
    std::thread segunda([&] {
        PGconn* conexao = korva::test::Connect();
        pidSegunda = PQbackendPID(conexao);
        ExecutaEm(conexao, "BEGIN");
        ExecutaEm(conexao, "LOCK TABLE korva_mat.nota_saida, korva_mat.nota_entrada IN EXCLUSIVE MODE");
        ExecutaEm(conexao, "COMMIT");
        terminou = true;
        PQfinish(conexao);
    });
    bool esperando = false;
    for (int tentativa = 0; tentativa < 3000 && !esperando; ++tentativa) {
        if (pidSegunda != 0)
            esperando = korva::test::QueryValue("SELECT count(*) FROM pg_locks WHERE NOT granted AND pid = "
                                                + std::to_string(pidSegunda.load()))
                        != "0";
        if (!esperando)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(esperando);
    primeira.Commit();
    q_->CommitUpdates();
    segunda.join();
    EXPECT_TRUE(terminou);

    // Shown as 42 again although the first return has already taken that number.
    NovaDevolucao(42);
    regras_->Grava();
    // Using the number as shown would give "42,42" here.
    EXPECT_EQ(Valor("SELECT string_agg(nota_entrada::text, ',' ORDER BY nota_entrada) FROM korva_mat.nota_entrada"),
              "42,43");
}

}  // namespace
