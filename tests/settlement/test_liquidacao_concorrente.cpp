/*
 * Posts settlements through Efetiva while a second database session competes for the same title or
 * the same cash, then compares the rows left behind with text that SQL builds. The fixture writes
 * transactions straight into the tables; a test then makes one side hold a lock, lets the other
 * run into it, and releases the first. The rival's SQL is prepared before the call that blocks,
 * because Posta does not return until its wait is over. Results are read after Aguarda, when the
 * rival's background statement has ended. The last test uses an injected failure in place of a
 * rival.
 */
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/CaixaEfetivacaoLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"
#include "src/settlement/RegrasCaixa.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <functional>

using namespace korva::liquidacao;
using korva::registros::liquidacao::CabecalhoTransacao;
using korva::test::SessaoConcorrente;

namespace {

// Settlements of titles receivable that two cashiers post at once. A
// settlement transaction is written here as the detail window leaves it
// before "&OK": its title rows and one receipt kind of the titles' total.
class LiquidacaoConcorrenteTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    // The base set-up runs first, then the settlement tables are emptied, so fixed keys such as
    // 801 or 820 can be inserted again by each test. The two receipt kinds are put back here
    // because Transacao refers to them by code: 1 is its default and 2 is the bank kind of the
    // link-row test.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, korva_fin.transacao_tipo_baixa,
         korva_fin.transacao_recebimento, korva_fin.tipo_baixa, korva_fin.recebimento_fatura,
         korva_fin.transacao_baixas_efetuadas, korva_fin.movimento_bancario, korva_fin.caixa_financeira CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Dinheiro', 'D', 1), (2, 'Banco', 'B', 1);
)SQL"));
    }

    // Transaction `id` on `titulo` for `bruto` (net the same), all received by
    // kind `tipo`; not yet settled.
    void Transacao(qint64 id, qint64 titulo, const QString& bruto, int tipo = 1)
    {
        // The receipt kind row gets the transaction's own number as its key, so a test can point
        // at it later, as the receipt row of 820 does. That allows one such row per transaction.
        // Each arg() fills the lowest marker left, so the calls must stay in the order of %1 to
        // %4; the gross fills %3 in three places.
        Executa(QStringLiteral(
                    "INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, "
                    "codigo_empresa_local, data_baixa, codigo_indice, tc_valor, liquidada) VALUES (%1, 'CAIXA01', "
                    "TIMESTAMP '2024-05-10 09:00', 1, 1, DATE '2024-05-10', 1, 1, 0);"
                    "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
                    "sequencial_titulo_receber, valor_bruto, valor_liquido) VALUES (nextval('korva_fin.sq_transacao_titulo_receber'), "
                    "%1, %2, %3, %3);"
                    "INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
                    "codigo_tipo_baixa, valor) VALUES (%1, %1, %4, %3)")
                    .arg(id)
                    .arg(titulo)
                    .arg(bruto)
                    .arg(tipo));
    }

    // Without `conta` the request names no account, and the test posts with no cash object. The
    // settlement date equals the data_baixa that Transacao writes, and is the date Resultado shows
    // for a closed title.
    static PedidoEfetivacao Pedido(qint64 id, std::optional<qint64> conta = std::nullopt)
    {
        PedidoEfetivacao p;
        p.cabecalho = CabecalhoTransacao{id, conta, QDate(2024, 5, 10), 1, platform::Decimal::Parse(u"1")};
        p.empresa = 1;
        p.tipoAtual = QStringLiteral("D");
        return p;
    }

    // The posting of this library's cashier, as its window reports a failure.
    static QString Posta(const PedidoEfetivacao& pedido, CaixaDaEfetivacao* caixa = nullptr)
    {
        // Any standard exception is turned into the message text, so a test compares one string
        // for both outcomes: an empty one means that the posting went through. A null `caixa`
        // posts without a cash step.
        try {
            Efetiva(pedido, caixa);
        } catch (const std::exception& e) {
            return MensagemFalhaEfetivacao(false, QString::fromUtf8(e.what()));
        }
        return {};
    }

    // The rival calls the stored procedure directly, without Efetiva and without the message
    // wrapper of Posta. Its refusal is therefore the bare database text, with no "Problemas ao
    // Executar" in front.
    static std::string Liquidacao(qint64 id)
    {
        return QStringLiteral("CALL pkg_transacao_liquidacao.liquidacao_titulos(%1, 1, 1, NULL)").arg(id).toStdString();
    }

    // Settled transactions, the title's receipts (count and gross), its
    // received value and whether it left the open titles.
    QString Resultado(qint64 titulo)
    {
        // concat_ws leaves out NULL parts. With no settled transaction string_agg gives NULL and
        // the text starts at the receipts, as in "0x0 0.00/aberto"; with transaction 801 settled
        // for 400 it is "801 1x400.00 400.00/aberto". A missing closing date is shown as "aberto".
        return Valor(QStringLiteral(
                         "SELECT concat_ws(' ', (SELECT string_agg(id_transacao_liquidacao::text, ',' ORDER BY id_transacao_liquidacao) "
                         "FROM korva_fin.transacao_liquidacao WHERE liquidada = 1 AND id_transacao_liquidacao IN "
                         "(SELECT id_transacao_liquidacao FROM korva_fin.transacao_titulo_receber WHERE "
                         "sequencial_titulo_receber = %1)), (SELECT count(*) || 'x' || coalesce(sum(valor_bruto), 0) FROM "
                         "korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1), (SELECT valor_recebido || '/' "
                         "|| coalesce(data_baixa::date::text, 'aberto') FROM korva_fin.titulo_receber WHERE "
                         "sequencial_titulo_receber = %1))")
                         .arg(titulo));
    }

    // Backend process of the shared connection, by which the other session can tell that the
    // library is waiting or is the one that blocks.
    int PidBiblioteca() { return korva::test::PidDe(korva::BancoCompartilhado()); }
};

// A point inside the library's posting, after its titles were settled and
// before it commits: what the other cashier does then.
class DuranteAPostagem : public CaixaDaEfetivacao {
public:
    // The action is kept by value, but the lambda passed in captures the test's locals by
    // reference, so the object must not outlive them.
    explicit DuranteAPostagem(std::function<void()> acao) : acao_(std::move(acao)) {}
    void AntesDeLiquidar(platform::db::Transaction&, qint64) override {}
    // Runs on the posting's own thread with its transaction still open. As long as the action has
    // not returned, the posting cannot commit and its locks stay held.
    void DepoisDeLiquidar(platform::db::Transaction&, qint64) override { acao_(); }

private:
    std::function<void()> acao_;
};

}  // namespace

// Each round one 500.00 title is in two transactions: in even rounds the
// other cashier's posting holds its transaction while this library posts, in
// odd rounds the other way round. Either way the title is settled once, with
// one receipt, and the second posting is refused with the title's number.
TEST_F(LiquidacaoConcorrenteTeste, DoisCaixasNoMesmoTituloLiquidamUmaVez)
{
    // One rival session serves all rounds, so each round has to end with its transaction closed;
    // otherwise the next BEGIN would fall inside the old one.
    SessaoConcorrente outro;
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        const qint64 titulo = 6000 + rodada;
        // The keys never meet between rounds: round 3 uses title 6003 with transactions 7006 and
        // 7007, and round 19 ends at 7039.
        const qint64 dele = 7000 + 2 * rodada, meu = dele + 1;
        GravaTitulo(titulo, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        Transacao(dele, titulo, QStringLiteral("500"));
        Transacao(meu, titulo, QStringLiteral("500"));
        const QString jaLiquidado =
            QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \rTítulo T%1 já liquidado.").arg(titulo);
        if (rodada % 2 == 0) {
            // No COMMIT here on purpose: the title stays locked by an open transaction when the
            // library reaches it.
            outro.Executa("BEGIN; " + Liquidacao(dele));
            // Set up before Posta, since this thread is about to block: once the library's session
            // is seen waiting, the rival commits and so frees it.
            outro.AoBloquear(PidBiblioteca(), "COMMIT");
            EXPECT_EQ(Posta(Pedido(meu)), jaLiquidado);
            EXPECT_EQ(outro.Aguarda(), "");
            // The right refusal alone would not prove the overlap, because a rival that had
            // committed early gives the same text. This checks that the wait really took place.
            EXPECT_TRUE(outro.ViuBloqueio()) << "the posting did not wait for the title";
            EXPECT_EQ(Resultado(titulo), QStringLiteral("%1 1x500.00 500.00/2024-05-10").arg(dele));
        } else {
            DuranteAPostagem durante([&] {
                // It has to run in the background. The statement waits for the title that this
                // posting holds, and waiting for it here would stop the posting from ever
                // committing.
                outro.EmSegundoPlano("BEGIN; " + Liquidacao(dele) + "; COMMIT");
                // Returning from the callback lets the posting commit, so the rival must be seen
                // blocked first; otherwise it might start after the commit and the round would
                // test no overlap.
                EXPECT_TRUE(outro.EsperaBloqueadaPor(PidBiblioteca())) << "the other posting did not wait";
            });
            EXPECT_EQ(Posta(Pedido(meu), &durante), QString());
            EXPECT_EQ(QString::fromStdString(outro.Aguarda()), QStringLiteral("Título T%1 já liquidado.").arg(titulo));
            // The rival's call failed inside its BEGIN, which leaves the transaction aborted.
            // PostgreSQL refuses further statements until it is rolled back, and the session is
            // needed for the next round.
            outro.Executa("ROLLBACK");
            EXPECT_EQ(Resultado(titulo), QStringLiteral("%1 1x500.00 500.00/2024-05-10").arg(meu));
        }
    }
}

// A window made before another cashier settled part of the title posts more
// than is open now: refused, with both amounts; searched again, the title
// comes with what is still open and settles it.
TEST_F(LiquidacaoConcorrenteTeste, JanelaAntigaNaoLiquidaMaisQueOAberto)
{
    SessaoConcorrente outro;
    GravaTitulo(6100, QStringLiteral("DATE '2024-06-01'"));
    // Both transactions are written while the title is fully open, so 802 still carries the whole
    // 1,000.00 after 801 has taken 400.00.
    Transacao(801, 6100, QStringLiteral("400"));
    Transacao(802, 6100, QStringLiteral("1000"));
    outro.Executa("BEGIN; " + Liquidacao(801));
    outro.AoBloquear(PidBiblioteca(), "COMMIT");
    // The open amount in the message is 1,000.00 - 400.00 = 600.00, which includes the rival's
    // commit made during the wait.
    EXPECT_EQ(Posta(Pedido(802)),
              QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \rO valor a liquidar do Título T6100 "
                             "(R$ 1.000,00) ultrapassa o valor em aberto (R$ 600,00). Pesquise o título novamente."));
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio());
    EXPECT_EQ(Resultado(6100), QStringLiteral("801 1x400.00 400.00/aberto"));

    // Key 2 is emptied before the insert, so the new search finds title 6100 and no leftover of an
    // earlier one.
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 2"));
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 6100)"));
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        korva::registros::liquidacao::GeraTransacaoLiquidacao(t, {803, 1, 1, QDate(2024, 5, 10)});
        t.Commit();
    }
    // The new row takes the remaining 600.00 as gross and net, with no surcharge or discount, not
    // the title's original value.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor_bruto || '/' || valor_liquido || '/' || acrescimo1 || '/' || desconto1 "
                                   "FROM korva_fin.transacao_titulo_receber WHERE id_transacao_liquidacao = 803")),
              QStringLiteral("600.00/600.00/0.00/0.00"));
    // The receipt kind is written by hand with the same 600.00, so that receipts and titles agree
    // before the posting.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
                           "codigo_tipo_baixa, valor) VALUES (803, 803, 1, 600)"));
    EXPECT_EQ(Posta(Pedido(803)), QString());
    // 400.00 + 600.00 reaches the title's 1,000.00, so it now has a closing date, and both
    // transactions count as settled.
    EXPECT_EQ(Resultado(6100), QStringLiteral("801,803 2x1000.00 1000.00/2024-05-10"));
}

// Account 10 (12345) with its cash register: the posting reads the cash's
// state under its lock. A closing another cashier holds open comes first,
// and the posting on the now closed cash is refused with nothing written;
// on an open cash the numbers follow the last one taken under the lock.
TEST_F(LiquidacaoConcorrenteTeste, CaixaFechadoRecusaAPostagemENumerosSeguemOUltimo)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, "
                           "tipo, linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 0, "
                           "'A', 'abertura', 0)"));
    GravaTitulo(6200, QStringLiteral("DATE '2024-06-01'"));
    GravaTitulo(6201, QStringLiteral("DATE '2024-06-01'"));
    Transacao(810, 6200, QStringLiteral("1000"));
    // Type and number of each cash row in order of insertion: an opening numbered 0 followed by a
    // closing numbered 0 reads "A0 F0".
    const QString linhas = QStringLiteral("SELECT string_agg(tipo || sequencial, ' ' ORDER BY id_caixa_financeira) "
                                          "FROM korva_fin.caixa_financeira");

    SessaoConcorrente outro;
    // The rival takes the cash lock first and then adds the closing row without committing. The
    // library cannot see that row yet; it can only learn of it by waiting for the lock and reading
    // afterwards.
    outro.Executa("BEGIN; SELECT pkg_caixa_financeira.trava(10); INSERT INTO korva_fin.caixa_financeira "
                  "(id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa, sequencial) VALUES "
                  "(nextval('korva_fin.sq_caixa_financeira'), 10, 0, 'F', 'fechamento', 0)");
    outro.AoBloquear(PidBiblioteca(), "COMMIT");
    // The same object serves the refused posting and the later accepted one, so the state of the
    // cash has to be read anew at each posting.
    CaixaEfetivacaoLiquidacao caixa(10, false, 1, 1);
    EXPECT_EQ(Posta(Pedido(810, 10), &caixa),
              QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \r") + MensagemCaixaFechado(QStringLiteral("12345")));
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the posting did not wait for the cash";
    // The expectation above builds its text with this same function, so the wording is pinned here
    // separately.
    EXPECT_EQ(MensagemCaixaFechado(QStringLiteral("12345")),
              QStringLiteral("Operação não permitida: o caixa da conta 12345 está fechado."));
    EXPECT_EQ(Valor(linhas), QStringLiteral("A0 F0"));
    EXPECT_EQ(Resultado(6200), QStringLiteral("0x0 0.00/aberto"));

    // Open again; another posting holds number 4: these two titles take 5 and 6.
    Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, "
                           "tipo, linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 0, "
                           "'A', 'abertura', 3)"));
    // Title 6201 joins transaction 810, and the receipt kind goes up to 2,000.00 to match the two
    // titles of 1,000.00.
    Executa(QStringLiteral("UPDATE korva_fin.transacao_titulo_receber SET valor_bruto = 1000, valor_liquido = 1000 "
                           "WHERE id_transacao_liquidacao = 810;"
                           "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, "
                           "id_transacao_liquidacao, sequencial_titulo_receber, valor_bruto, valor_liquido) VALUES "
                           "(nextval('korva_fin.sq_transacao_titulo_receber'), 810, 6201, 1000, 1000);"
                           "UPDATE korva_fin.transacao_tipo_baixa SET valor = 2000 WHERE id_transacao_liquidacao = 810"));
    // Number 4 is taken under the lock but not committed. A posting that read the last number
    // before waiting would see 3 and hand out 4 a second time.
    outro.Executa("BEGIN; SELECT pkg_caixa_financeira.trava(10); INSERT INTO korva_fin.caixa_financeira "
                  "(id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa, sequencial) VALUES "
                  "(nextval('korva_fin.sq_caixa_financeira'), 10, 1, '+', 'outro', 4)");
    outro.AoBloquear(PidBiblioteca(), "COMMIT");
    EXPECT_EQ(Posta(Pedido(810, 10), &caixa), QString());
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio());
    // After the rival's +4 the posting adds C0, +5 and +6: its two title rows go on from 4, not
    // from the 3 of the reopening.
    EXPECT_EQ(Valor(linhas), QStringLiteral("A0 F0 A3 +4 C0 +5 +6"));
}

// A failure at the receipts' link rows undoes the whole posting (receipts,
// the bank movement, the cash rows); the retry posts each of them once.
TEST_F(LiquidacaoConcorrenteTeste, FalhaNoVinculoNaoDeixaNadaEANovaTentativaPostaUmaVez)
{
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, "
        "linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 0, 'A', 'abertura', 0)"));
    GravaTitulo(6300, QStringLiteral("DATE '2024-06-01'"));
    GravaTitulo(6301, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
    // Kind 2 is the bank kind, so this posting also makes a bank movement, which the rollback has
    // to cover.
    Transacao(820, 6300, QStringLiteral("1000"), 2);
    // The second title brings the total to 1,000.00 + 500.00 = 1,500.00, and both the kind and its
    // receipt row carry that sum. The receipt row refers to kind row 820, the key that Transacao
    // gave it.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
        "sequencial_titulo_receber, valor_bruto, valor_liquido) VALUES (nextval('korva_fin.sq_transacao_titulo_receber'), "
        "820, 6301, 500, 500);"
        "UPDATE korva_fin.transacao_tipo_baixa SET valor = 1500 WHERE id_transacao_liquidacao = 820;"
        "INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
        "sequencial_conta_corrente, codigo_historico_bancario, documento, valor) VALUES (820, 820, 10, 5, 'LIQ820', 1500)"));
    // Reads, in order: the settled flag, receipts, link rows, bank movements, cash rows, and the
    // closing date of the two titles.
    const QString estado = QStringLiteral(
        "SELECT concat_ws(' ', (SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 820), "
        "(SELECT count(*) FROM korva_fin.recebimento_fatura), (SELECT count(*) FROM korva_fin.transacao_baixas_efetuadas), "
        "(SELECT count(*) FROM korva_fin.movimento_bancario), (SELECT count(*) FROM korva_fin.caixa_financeira), "
        "(SELECT string_agg(coalesce(data_baixa::date::text, 'aberto'), ',' ORDER BY sequencial_titulo_receber) "
        "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (6300, 6301)))");
    CaixaEfetivacaoLiquidacao caixa(10, false, 1, 1);
    {
        // The failure strikes at the second link row, when one has already been written, so the
        // check covers a half-finished step. The block ends the object's life before the retry,
        // which must run without it.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.transacao_baixas_efetuadas"),
                                         korva::test::NaEnesimaLinha(2));
        EXPECT_TRUE(Posta(Pedido(820, 10), &caixa).contains(falha.Mensagem()));
    }
    // The one cash row left is the opening inserted at the start of this test.
    EXPECT_EQ(Valor(estado), QStringLiteral("0 0 0 0 1 aberto,aberto"));
    EXPECT_EQ(Posta(Pedido(820, 10), &caixa), QString());
    // Two receipts and two link rows for the two titles, one movement for the single bank receipt,
    // and three cash rows added to the opening.
    EXPECT_EQ(Valor(estado), QStringLiteral("1 2 2 1 4 2024-05-10,2024-05-10"));
    // Each receipt names the movement its bank kind made.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_baixas_efetuadas x JOIN "
                                   "korva_fin.movimento_bancario m USING (sequencial_movimento_bancario) "
                                   "WHERE m.documento = 'LIQ820' AND m.valor = 1500")),
              QStringLiteral("2"));
    // A third attempt meets the settled flag and is refused; the state read after it shows that
    // nothing was posted twice.
    EXPECT_EQ(Posta(Pedido(820, 10), &caixa),
              QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! \rTransação de liquidação 820 já liquidada."));
    EXPECT_EQ(Valor(estado), QStringLiteral("1 2 2 1 4 2024-05-10,2024-05-10"));
}
