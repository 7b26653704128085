// The saves of receipts by bank, cheques and conversion on a database of
// their own: what each writes, and that a refused write leaves nothing.
#include "platform/db/Transaction.h"
#include "src/receivables/SQLRecebimentoBanco.h"
#include "src/receivables/SQLRecebimentoCheque.h"
#include "src/receivables/SQLRecebimentoConversao.h"
#include "tests/receivables/RecebimentoFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

using namespace korva::recebimento;
using platform::Decimal;

namespace teste_titulo_receber {
namespace {

class GravacaoRecebimento : public RecebimentoFixture {
protected:
    // A valid receipt that tests adjust before saving. The key is left unset, so the save draws
    // one, and the amount is not given here because it is the sum of the work lines.
    MovimentoRecebimento Movimento()
    {
        MovimentoRecebimento m;
        m.conta = 10;
        m.data = QDate(2024, 5, 10);
        // Kept as text but it must read as a number; "5a" is refused in a later test.
        m.historico = QStringLiteral("5");
        m.especie = QStringLiteral("DEP");
        m.documento = QStringLiteral("DIVERSOS");
        m.empresa = 1;
        return m;
    }
    QString Conta(const QString& sql) { return Valor(sql); }
};

TEST_F(GravacaoRecebimento, TresTitulosFazemUmMovimentoETresLinhas)
{
    // The arguments are the title, the net amount, the write-off kind and the gross amount. The
    // next two lines leave out the last two.
    LinhaTrabalho(1, "101.50", 10, "100.00");
    LinhaTrabalho(2, "200.00");
    LinhaTrabalho(3, "50.00");
    const MovimentoGravado g = GravaRecebimentoBanco(Data_Base(), Movimento());

    // The movement takes the net amounts: 101.50 + 200.00 + 50.00 = 351.50, or 35150 cents.
    EXPECT_EQ(g.valor, Decimal::FromCents(35150));
    EXPECT_EQ(g.linhas, 3);
    EXPECT_EQ(Valor("SELECT count(*) || ' ' || sum(valor) || ' ' || min(origem) || ' ' || min(documento)"
                    "  FROM korva_fin.movimento_bancario"),
              QStringLiteral("1 351.50 R DIVERSOS"));
    // All three lines carry the movement's key and kind 10, including the two whose kind was not
    // given.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.recebimento_titulo"
                                   " WHERE sequencial_movimento_bancario = %1 AND data = DATE '2024-05-10'"
                                   "   AND codigo_tipo_baixa = 10")
                        .arg(g.chave)),
              QStringLiteral("3"));
    // Title 1 keeps gross and net apart, so the 1.50 between them can still be seen on its line.
    EXPECT_EQ(Valor("SELECT valor_bruto || '/' || valor_liquido FROM korva_fin.recebimento_titulo"
                    " WHERE sequencial_titulo_receber = 1"),
              QStringLiteral("100.00/101.50"));
    // The work lines get the movement's key as well, which tells settled lines from those still
    // waiting.
    EXPECT_EQ(NaBiblioteca(QStringLiteral("SELECT count(*) FROM korva_fin.work_recebimento WHERE sequencial_movimento_bancario = %1")
                               .arg(g.chave)),
              QStringLiteral("3"));
}

// The bank receipt of three titles writes each of them off; two clerks
// receive the second title by bank at once: the other clerk's receipt holds
// it while this movement is written, which then waits and is refused whole
// (no movement, no line of any title), the title received once.
TEST_F(GravacaoRecebimento, DoisFuncionariosNoMesmoTituloPeloBancoRecebemUmaVez)
{
    LinhaTrabalho(1, "1000.00");
    LinhaTrabalho(2, "1000.00");
    korva::test::SessaoConcorrente outro;
    outro.Executa("BEGIN");
    // This row lock makes a write to title 2 from another session wait until the transaction ends,
    // yet it lets foreign key checks through. It is on title 2, so that title 1 shows whether the
    // refusal also undoes the work on the other title.
    outro.Executa("SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 2 FOR NO KEY UPDATE");
    outro.Executa("INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,"
                  " data, valor_bruto, valor_liquido) VALUES (9001, 2, DATE '2024-05-10', 1000, 1000);"
                  "UPDATE korva_fin.titulo_receber SET valor_recebido = 1000, data_baixa = DATE '2024-05-10'"
                  " WHERE sequencial_titulo_receber = 2");
    // Sets the commit to run once the test's own connection is seen waiting. The save below blocks
    // this thread, so the test could not release the lock itself.
    outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
    // Stays empty if the save goes through, and the comparison below then fails.
    QString recusa;
    try {
        GravaRecebimentoBanco(Data_Base(), Movimento());
    } catch (const std::exception& e) {
        recusa = QString::fromUtf8(e.what());
    }
    // Waits for the other session to finish before the tables are read; an empty text is expected
    // from it.
    EXPECT_EQ(outro.Aguarda(), "");
    // Without this the test could pass with the two receipts simply one after the other, and show
    // nothing about the wait.
    EXPECT_TRUE(outro.ViuBloqueio());
    EXPECT_EQ(recusa, QStringLiteral("Título T2 já liquidado."));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
    // Only the other clerk's line is there, so title 2 was received once and title 1 not at all.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber || ':' || valor_bruto, ' ') FROM korva_fin.recebimento_titulo"),
              QStringLiteral("2:1000.00"));
    EXPECT_EQ(Valor("SELECT coalesce(valor_recebido, 0) || '|' || (data_baixa IS NULL) FROM korva_fin.titulo_receber"
                    " WHERE sequencial_titulo_receber = 1"),
              QStringLiteral("0.00|true"));

    // Alone, the same movement receives title 1 and writes it off.
    Executa("DELETE FROM korva_fin.work_recebimento_dados");
    // Only title 1 goes back into the work lines, since title 2 is settled and would have the
    // whole movement refused again.
    LinhaTrabalho(1, "1000.00");
    GravaRecebimentoBanco(Data_Base(), Movimento());
    EXPECT_EQ(Valor("SELECT valor_recebido || '|' || (data_baixa IS NOT NULL) FROM korva_fin.titulo_receber"
                    " WHERE sequencial_titulo_receber = 1"),
              QStringLiteral("1000.00|true"));
}

TEST_F(GravacaoRecebimento, ChaveSorteadaAoAbrirEAChaveDoMovimento)
{
    LinhaTrabalho(1, "10.00");
    MovimentoRecebimento m = Movimento();
    // A key set beforehand is used as it is for the movement instead of a new one being drawn.
    m.chave = 777;
    m.documento = QStringLiteral("outro texto");
    EXPECT_EQ(GravaRecebimentoBanco(Data_Base(), m).chave, 777);
    EXPECT_EQ(Valor("SELECT documento FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 777"),
              QStringLiteral("outro texto"));
}

TEST_F(GravacaoRecebimento, SoAsLinhasDestaConexaoSaoLiquidadas)
{
    LinhaTrabalho(1, "10.00");
    // A row another connection is settling at the same time.
    Executa("INSERT INTO korva_fin.work_recebimento_dados (pid, sequencial_titulo_receber, valor_liquido)"
            " VALUES (0, 2, 99.00)");
    const MovimentoGravado g = GravaRecebimentoBanco(Data_Base(), Movimento());
    // 1000 cents is this connection's line alone; taking in the 99.00 stored under pid 0 would
    // give 10900.
    EXPECT_EQ(g.valor, Decimal::FromCents(1000));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_fin.recebimento_titulo"),
              QStringLiteral("1"));
    // The other connection's row must also stay without a movement key, or its own save would find
    // it already settled.
    EXPECT_EQ(Valor("SELECT coalesce(sequencial_movimento_bancario::text, '-') FROM korva_fin.work_recebimento_dados"
                    " WHERE pid = 0"),
              QStringLiteral("-"));
}

TEST_F(GravacaoRecebimento, TerceiraLinhaRecusadaNaoDeixaMovimento)
{
    LinhaTrabalho(1, "101.50");
    LinhaTrabalho(2, "200.00");
    LinhaTrabalho(3, "50.00");
    // Failing on the third line means the movement and two lines have been written by then, so the
    // counts of 0 below show a real undo.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_fin.recebimento_titulo", korva::test::NaEnesimaLinha(3));
    EXPECT_ANY_THROW(GravaRecebimentoBanco(Data_Base(), Movimento()));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo"), QStringLiteral("0"));
    // The work lines are kept and lose the movement's key with the rest, so the same receipt can
    // be tried again.
    EXPECT_EQ(NaBiblioteca("SELECT count(*) FROM korva_fin.work_recebimento WHERE sequencial_movimento_bancario IS NULL"),
              QStringLiteral("3"));
}

TEST_F(GravacaoRecebimento, FalhaDentroDaTransacaoDoChamadorDesfazSoOProprioTrabalho)
{
    LinhaTrabalho(1, "10.00");
    // The caller's transaction is already open when the save runs, so the save has to undo its own
    // part without ending this one.
    platform::db::Transaction chamador(Data_Base());
    NaSessao("INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)"
             " VALUES ('OUT', 'Do chamador', 'C')");
    {
        // The block ends the injected failure before the caller commits.
        korva::test::FalhaInjetada falha(Data_Base(), "korva_fin.recebimento_titulo");
        EXPECT_ANY_THROW(GravaRecebimentoBanco(Data_Base(), Movimento()));
    }
    // PostgreSQL refuses further work in a transaction after an error unless it is rolled back to
    // a savepoint. That the caller's row survives this commit shows the failed save was undone on
    // its own.
    chamador.Commit();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = 'OUT'"),
              QStringLiteral("1"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
}

TEST_F(GravacaoRecebimento, HistoricoQueNaoENumeroNadaGrava)
{
    LinhaTrabalho(1, "10.00");
    MovimentoRecebimento m = Movimento();
    // Not a number as a whole, even though it begins with one; it must be refused and not read as
    // 5.
    m.historico = QStringLiteral("5a");
    EXPECT_ANY_THROW(GravaRecebimentoBanco(Data_Base(), m));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario"), QStringLiteral("0"));
}

TEST_F(GravacaoRecebimento, ContaDoTipoDaEmpresaEAtiva)
{
    // Each row is a lookup by account number, write-off kind and company. The last flag says
    // whether the account must belong to the company: 999 is found as 12 only without that rule.
    struct Caso {
        const char* numero;
        qint64 tipo;
        qint64 empresa;
        bool regra;
        qint64 esperada;  // 0: none
    } casos[] = {
        {"12345", 10, 1, true, 10},   // the active one of the two numbered 12345
        {"999", 10, 1, true, 0},      // company 2's
        {"999", 10, 1, false, 12},    // without the company rule
        {"12345", 11, 1, true, 0},    // kind 11 may use 555 only
        {"555", 11, 1, true, 11},
        {" 555 ", 11, 1, true, 11},
        {"000", 10, 1, true, 0},
    };
    for (const auto& c : casos) {
        const auto conta = LeContaRecebimento(QString::fromLatin1(c.numero), c.tipo, c.empresa, c.regra);
        // A lookup that finds nothing gives an empty result, shown as 0 to match the table.
        EXPECT_EQ(conta ? conta->sequencial : 0, c.esperada) << c.numero << " " << c.tipo;
    }
    Executa("INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1)");
    // The new row ties company 1 to company 2 as a branch, so account 999, refused above under the
    // same rule, can now be used.
    EXPECT_EQ(LeContaRecebimento(QStringLiteral("999"), 10, 1, true).value().nomeBanco, QStringLiteral("Itaú"));
}

TEST_F(GravacaoRecebimento, DocumentoRepetidoPorContaEEspecie)
{
    LinhaTrabalho(1, "10.00");
    MovimentoRecebimento m = Movimento();
    m.documento = QStringLiteral("123");
    GravaRecebimentoBanco(Data_Base(), m);
    // The blank after the number is ignored, so "123 " still counts as the document already used.
    // The two lines below change the account and then the number, and either is enough to make it
    // free.
    EXPECT_TRUE(DocumentoJaUsado(10, QStringLiteral("123 "), QStringLiteral("DEP")));
    EXPECT_FALSE(DocumentoJaUsado(11, QStringLiteral("123"), QStringLiteral("DEP")));
    EXPECT_FALSE(DocumentoJaUsado(10, QStringLiteral("124"), QStringLiteral("DEP")));
}

TEST_F(GravacaoRecebimento, PropostaDoTipoEHistorico)
{
    // Kind 11 proposes its account and history and lets neither be changed, in line with the table
    // above, where this kind accepts 555 only.
    const PropostaTipoBaixa p = LePropostaTipoBaixa(11);
    EXPECT_EQ(p.numeroConta, QStringLiteral("555"));
    EXPECT_FALSE(p.alteraConta);
    EXPECT_EQ(p.historico, QStringLiteral("5"));
    EXPECT_FALSE(p.alteraHistorico);
    const auto h = LeHistoricoRecebimento(QStringLiteral(" 5 "));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->especie, QStringLiteral("DEP"));
    EXPECT_TRUE(h->alteraEspecie);
    // A code that cannot be used and an empty one both give no result instead of an error.
    EXPECT_FALSE(LeHistoricoRecebimento(QStringLiteral("6")));
    EXPECT_FALSE(LeHistoricoRecebimento(QString()));
}

TEST_F(GravacaoRecebimento, UmTituloTresChequesTresLigacoes)
{
    LinhaTrabalho(1, "300.00", 12);
    // The result counts receipts, not cheques: one title paid with three cheques is one receipt
    // row, and the cheques hang on it through three link rows.
    EXPECT_EQ(GravaRecebimentoCheques(Data_Base(), {501, 502, 503}), 1);
    EXPECT_EQ(Valor("SELECT count(*) || ' ' || sum(valor_liquido) || ' ' || min(data)"
                    "  FROM korva_fin.recebimento_titulo_cheque WHERE codigo_tipo_baixa = 12"),
              QStringLiteral("1 300.00 2024-05-10"));
    EXPECT_EQ(Valor("SELECT string_agg(l.sequencial_cheque_pre::text, ',' ORDER BY l.sequencial_cheque_pre)"
                    "  FROM korva_fin.link_recebimento_cheque l"
                    "  JOIN korva_fin.recebimento_titulo_cheque r USING (sequencial_recebimento_cheque)"),
              QStringLiteral("501,502,503"));
}

TEST_F(GravacaoRecebimento, DoisTitulosUmChequeELigacaoRecusadaNadaDeixa)
{
    LinhaTrabalho(1, "100.00", 12);
    LinhaTrabalho(2, "50.00", 12);
    {
        // Two titles with one cheque make two links. The second is refused, after the first
        // title's receipt and link have been written, and these must go as well.
        korva::test::FalhaInjetada falha(Data_Base(), "korva_fin.link_recebimento_cheque", korva::test::NaEnesimaLinha(2));
        EXPECT_ANY_THROW(GravaRecebimentoCheques(Data_Base(), {501}));
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo_cheque"), QStringLiteral("0"));
    // With the injected failure gone, the same work lines are saved in full, which also shows that
    // the failed try did not use them up.
    EXPECT_EQ(GravaRecebimentoCheques(Data_Base(), {501}), 2);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = 501"),
              QStringLiteral("2"));
}

TEST_F(GravacaoRecebimento, ConversaoUmItemPorOrigemEDestino)
{
    LinhaTrabalho(1, "1000.00");
    LinhaTrabalho(2, "530.00");
    // Counts different customers, not titles: titles 1 and 2 belong to the same one.
    EXPECT_EQ(ClientesDosTitulos(), 1);
    const qint64 chave = GravaConversao(Data_Base(), QDate(2024, 5, 10), 100, {9001, 9002});
    EXPECT_EQ(Valor(QStringLiteral("SELECT codigo_cliente || ' ' || data FROM korva_fin.conversao_titulo_receber"
                                   " WHERE sequencial_conversao = %1")
                        .arg(chave)),
              QStringLiteral("100 2024-05-10"));
    // An item holds either an origin or a destination, and the coalesce shows the missing side as
    // 0. Two titles turned into two make four items, origins first, and no origin is paired with a
    // destination.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(coalesce(sequencial_titulo_origem, 0) || '>' ||"
                                   " coalesce(sequencial_titulo_destino, 0), ',' ORDER BY sequencial_item_conversao)"
                                   "  FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = %1")
                        .arg(chave)),
              QStringLiteral("1>0,2>0,0>9001,0>9002"));
    LinhaTrabalho(4, "10.00");
    // Title 4 belongs to another customer, so the count rises to 2.
    EXPECT_EQ(ClientesDosTitulos(), 2);
}

TEST_F(GravacaoRecebimento, ConversaoComItemRecusadoNaoDeixaCabecalho)
{
    LinhaTrabalho(1, "1000.00");
    // The first item is origin 1 and the second is destination 9001. The refusal therefore comes
    // after the header and one item are written, and the header must not remain.
    korva::test::FalhaInjetada falha(Data_Base(), "korva_fin.item_conversao_receber", korva::test::NaEnesimaLinha(2));
    EXPECT_ANY_THROW(GravaConversao(Data_Base(), QDate(2024, 5, 10), 100, {9001}));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.conversao_titulo_receber"), QStringLiteral("0"));
}

}  // namespace
}  // namespace teste_titulo_receber
