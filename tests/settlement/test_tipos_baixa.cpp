/*
 * Runs the list of settlement kinds of one transaction against a real database and checks both
 * what the list object reports and what the tables hold afterwards. A test opens the list for
 * transaction 900, finds a kind's row by its code, changes the row in memory and posts it, and the
 * post is what calls the storing routine and may add a bank receipt. The outcome is read back by
 * plain SQL or by a second list opened afresh. Kinds are stored one by one, so a test may see one
 * row saved while another stays in edit.
 */
#include "platform/core/Exceptions.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/settlement/TiposBaixaLiquidacao.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"

using namespace korva::liquidacao::tipos;
using platform::Decimal;

namespace {

// Adds a ready transaction and short readers to the fixture. GoogleTest builds a new object for
// each test, so nothing carries over in members; whatever persists does so in the database.
class TiposBaixaTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    // The title count is a parameter because it decides the document of a new bank receipt: with 1
    // the last title's number, T5002, is taken, with 2 the text becomes DIVERSOS. Account 10 with
    // number 12345 is the one a bank kind falls back to when it has no default account of its own.
    TransacaoDosTipos Transacao(int titulos = 2)
    {
        TransacaoDosTipos t;
        t.idTransacaoLiquidacao = 900;
        t.codigoEmpresa = 1;
        t.codigoIndice = 1;
        t.temMoedaEstrangeira1 = true;
        t.numeroContaTransacao = QStringLiteral("12345");
        t.contaTransacao = 10;
        t.quantidadeTitulos = titulos;
        t.numeroUltimoTitulo = QStringLiteral("T5002");
        return t;
    }

    // Joins the codes in the order the list holds them, without sorting, so a comparison with
    // "1,2,3,4,8,10" checks the order of the rows as well as which kinds were let in.
    QString Codigos(const TiposBaixaLiquidacao& tipos)
    {
        QStringList c;
        for (const LinhaTipoBaixa& l : tipos.Linhas())
            c << QString::number(l.codigo);
        return c.join(',');
    }

    // Reads the table itself rather than the list object, so a test can tell a value merely typed
    // from one stored. There is no filter by transaction: a stray row of another one would show up
    // too. Two stored kinds read like "1=100.00,2=10.00", and coalesce is there because string_agg
    // over no rows gives NULL.
    QString Guardado() { return Valor(QStringLiteral("SELECT coalesce(string_agg(codigo_tipo_baixa || '=' || valor, ',' "
                                                     "ORDER BY codigo_tipo_baixa), '') FROM korva_fin.transacao_tipo_baixa")); }

    // Amounts are parsed from text so that no binary floating point value takes part; 1529.99 must
    // differ from 1530.00 by exactly one cent. Latin-1 is enough for digits, sign and point.
    static Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }
};

}  // namespace

TEST_F(TiposBaixaTeste, ListaSoOsTiposQueRecebemPermitidosENaoBarrados)
{
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    // 5 reverses commission, 6 does not receive, 7 is another user's, 9 is
    // barred for the titles' collection kind; 8 is the company's offset kind;
    // 3 is barred only for collection kind 2, which no title has.
    EXPECT_EQ(Codigos(tipos), QStringLiteral("1,2,3,4,8,10"));

    // Each filter gets its own list object, since a second Abre on the same one would keep the
    // earlier filter. This filter differs from the full list by kind 8 alone.
    TiposBaixaLiquidacao semCompensacao;
    semCompensacao.Abre(Transacao(), FiltroTipos::SemCompensacao);
    EXPECT_EQ(Codigos(semCompensacao), QStringLiteral("1,2,3,4,10"));

    TiposBaixaLiquidacao soBanco;
    soBanco.Abre(Transacao(), FiltroTipos::SoBanco);
    EXPECT_EQ(Codigos(soBanco), QStringLiteral("2"));
    // the first filter stays for the life of the list
    soBanco.Abre(Transacao(), FiltroTipos::Todos);
    EXPECT_EQ(Codigos(soBanco), QStringLiteral("2"));
}

TEST_F(TiposBaixaTeste, CadaTipoGravadoAoPostarEOkSoComTotaisIguais)
{
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    // The titles' total is known as soon as the list opens, before any amount is typed, and with
    // nothing received against it the OK stays off.
    EXPECT_EQ(tipos.TotalTitulos(), D("1530.00"));
    EXPECT_FALSE(tipos.OkHabilitado());

    // Procura turns a kind's code into a position in Linhas(), and AlteraValor and Posta take that
    // position, not the code. The position stays usable across posts, so it is looked up once.
    const int dinheiro = tipos.Procura(1);
    // One cent short of the 1530.00 due: the row must be stored all the same, while the OK stays
    // off because it asks for equal totals and not for a valid row.
    tipos.AlteraValor(dinheiro, D("1529.99"));
    ResultadoPostagem r = tipos.Posta(dinheiro);
    ASSERT_TRUE(r.gravado) << r.erro.value_or(QString()).toStdString();
    EXPECT_EQ(r.lancamento, Lancamento::Novo);
    EXPECT_NE(tipos.Linhas()[dinheiro].idTransacaoTipoBaixa, 0);
    EXPECT_FALSE(tipos.Linhas()[dinheiro].emEdicao);
    EXPECT_EQ(Guardado(), QStringLiteral("1=1529.99"));
    EXPECT_FALSE(tipos.OkHabilitado());
    // The receipt currency is locked from the first stored kind on, and it opens again further
    // down once the last stored row has been removed.
    EXPECT_FALSE(tipos.MoedaRecebimentoEditavel());

    // The row now has a key, so the same call reports a change instead of a new entry, and the
    // table still holds one row for kind 1. With 1530.00 on both sides the OK turns on.
    tipos.AlteraValor(dinheiro, D("1530.00"));
    r = tipos.Posta(dinheiro);
    EXPECT_EQ(r.lancamento, Lancamento::Alterado);
    EXPECT_EQ(Guardado(), QStringLiteral("1=1530.00"));
    EXPECT_TRUE(tipos.OkHabilitado());

    // back to 0: the row is dropped and the key forgotten
    tipos.AlteraValor(dinheiro, Decimal());
    r = tipos.Posta(dinheiro);
    EXPECT_EQ(r.lancamento, Lancamento::Removido);
    EXPECT_EQ(tipos.Linhas()[dinheiro].idTransacaoTipoBaixa, 0);
    EXPECT_EQ(Guardado(), QString());
    EXPECT_TRUE(tipos.MoedaRecebimentoEditavel());

    // a kind that never had a row posted with 0 still calls the routine and keeps no key
    r = tipos.Posta(tipos.Procura(3));
    EXPECT_TRUE(r.gravado);
    EXPECT_EQ(r.lancamento, Lancamento::Nenhum);
    EXPECT_EQ(tipos.Linhas()[tipos.Procura(3)].idTransacaoTipoBaixa, 0);

    // a new list reads what was stored
    tipos.AlteraValor(tipos.Procura(3), D("10.00"));
    tipos.Posta(tipos.Procura(3));
    TiposBaixaLiquidacao relida;
    relida.Abre(Transacao(), FiltroTipos::Todos);
    EXPECT_EQ(relida.Linhas()[relida.Procura(3)].valor, D("10.00"));
    EXPECT_EQ(relida.TotalRecebido(), D("10.00"));
}

TEST_F(TiposBaixaTeste, FalhaAoGravarDeixaALinhaEmEdicaoENadaGravado)
{
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    const int dinheiro = tipos.Procura(1);
    {
        // The refusal lasts as long as this object, hence the inner block: the checks and the
        // second post after the brace run against a table that accepts rows again.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_tipo_baixa"));
        tipos.AlteraValor(dinheiro, D("100.00"));
        const ResultadoPostagem r = tipos.Posta(dinheiro);
        EXPECT_FALSE(r.gravado);
        ASSERT_TRUE(r.erro);
        EXPECT_TRUE(r.erro->contains(QStringLiteral("gravação recusada"))) << r.erro->toStdString();
    }
    // A refused row keeps what was typed and stays in edit, so the user can try again without
    // retyping. Its key remains 0, because a key left behind would make the next post look like a
    // change to a row that was not stored.
    const LinhaTipoBaixa& linha = tipos.Linhas()[dinheiro];
    EXPECT_TRUE(linha.emEdicao);
    EXPECT_EQ(linha.valor, D("100.00"));
    EXPECT_EQ(linha.idTransacaoTipoBaixa, 0);
    EXPECT_EQ(Guardado(), QString());
    // The total received leaves out an amount that is still in edit: the row shows 100.00 while
    // the total is zero.
    EXPECT_EQ(tipos.TotalRecebido(), Decimal());

    // once the failure is gone the same row posts
    EXPECT_TRUE(tipos.Posta(dinheiro).gravado);
    EXPECT_EQ(Guardado(), QStringLiteral("1=100.00"));
}

TEST_F(TiposBaixaTeste, RotinaQueFalhaNaoMudaAChaveDeUmTipoJaGravado)
{
    bool falha = false;
    TiposBaixaLiquidacao tipos([&](const korva::liquidacao::tipos::sql::LancamentoTipoBaixa& l) {
        if (falha)
            throw platform::EDatabaseError(QStringLiteral("rotina indisponível"));
        korva::liquidacao::tipos::sql::GeraTransacaoTipoBaixa(l);
    });
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    const int dinheiro = tipos.Procura(1);
    tipos.AlteraValor(dinheiro, D("50.00"));
    ASSERT_TRUE(tipos.Posta(dinheiro).gravado);
    const qint64 chave = tipos.Linhas()[dinheiro].idTransacaoTipoBaixa;

    falha = true;
    // A post with 0 would remove the row and forget its key, but that may happen only after the
    // routine succeeds. If the key were cleared first, the list would lose hold of a row the table
    // still has, here "1=50.00".
    tipos.AlteraValor(dinheiro, Decimal());
    const ResultadoPostagem r = tipos.Posta(dinheiro);
    EXPECT_EQ(r.erro.value_or(QString()), QStringLiteral("rotina indisponível"));
    EXPECT_EQ(tipos.Linhas()[dinheiro].idTransacaoTipoBaixa, chave);
    EXPECT_TRUE(tipos.Linhas()[dinheiro].emEdicao);
    EXPECT_EQ(Guardado(), QStringLiteral("1=50.00"));
}

TEST_F(TiposBaixaTeste, CancelamentoAoLadoDeTituloDeOutraMoedaVoltaAZero)
{
    // The transaction is in index 1, so moving title 5002 to index 2 leaves one title in the
    // settlement's currency and one in another. One such title is enough for the refusal.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 5002"));
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    // Kinds 4 and 10 both fall under the currency rule, so both go through the same steps.
    for (qint64 codigo : {4, 10}) {
        SCOPED_TRACE(codigo);
        const int linha = tipos.Procura(codigo);
        tipos.AlteraValor(linha, D("100.00"));
        const ResultadoPostagem r = tipos.Posta(linha);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.erro.value_or(QString()),
                  QStringLiteral("Atenção! A moeda do cancelamento deve ser igual a moeda do(s) título(s) selecionado(s)!"));
        // Unlike a failed write, which keeps the typed amount, this refusal puts the row back to
        // zero and still leaves it in edit.
        EXPECT_EQ(tipos.Linhas()[linha].valor, Decimal());
        EXPECT_TRUE(tipos.Linhas()[linha].emEdicao);
    }
    EXPECT_EQ(Guardado(), QString());
    // a bank kind is not checked
    const int banco = tipos.Procura(2);
    tipos.AlteraValor(banco, D("100.00"));
    EXPECT_TRUE(tipos.Posta(banco).gravado);
}

TEST_F(TiposBaixaTeste, NovoBancoTomaDocumentoContaEHistorico)
{
    struct Caso {
        int titulos;
        int sequencial;
        const char* documento;
    };
    // The three cases follow the choice of document: one title gives its number, several give a
    // fixed word, and the sequential setting overrides both with the bank movement's number. That
    // number is not known beforehand, so "*" serves merely as a trace label and is not compared.
    for (const Caso& c : {Caso{1, 0, "T5002"}, Caso{2, 0, "DIVERSOS"}, Caso{2, 1, "*"}}) {
        SCOPED_TRACE(c.documento);
        // A list reads stored rows when it opens, so what the previous pass saved must go first.
        // Otherwise kind 2 would come back with a key and its post would no longer be a new entry.
        Executa(QStringLiteral("DELETE FROM korva_fin.transacao_recebimento; DELETE FROM korva_fin.transacao_tipo_baixa; "
                               "UPDATE korva.config_korva SET gera_doc_sequencial_bancario = %1")
                    .arg(c.sequencial));
        TiposBaixaLiquidacao tipos;
        tipos.Abre(Transacao(c.titulos), FiltroTipos::Todos);
        const int banco = tipos.Procura(2);
        tipos.AlteraValor(banco, D("1530.00"));
        const ResultadoPostagem r = tipos.Posta(banco);
        ASSERT_TRUE(r.gravado);
        EXPECT_TRUE(r.destravaPainel);
        ASSERT_TRUE(r.recebimentoBanco);
        const NovoRecebimentoBanco& b = *r.recebimentoBanco;
        if (c.sequencial) {
            EXPECT_NE(b.sequencialMovimentoBancario, 0);
            EXPECT_EQ(b.documento, QString::number(b.sequencialMovimentoBancario));
        } else {
            EXPECT_EQ(b.documento, QString::fromLatin1(c.documento));
        }
        // The receipt points to the kind's row by the key that the same post has just assigned, so
        // the kind must be stored before its receipt can be.
        EXPECT_EQ(b.idTransacaoTipoBaixa, tipos.Linhas()[banco].idTransacaoTipoBaixa);
        EXPECT_EQ(b.valor, D("1530.00"));
        ASSERT_TRUE(b.conta);
        // Account 13 and history 30 belong to the kind's own default; with that default deleted,
        // another test gets account 10 and history 40 in the same situation.
        EXPECT_EQ(b.conta->sequencial, 13);
        EXPECT_EQ(b.codigoHistorico, 30);
    }
}

TEST_F(TiposBaixaTeste, NovoBancoGravaSeuRecebimentoQueSegueOValorDoTipo)
{
    // History 30 is set up again with movement kind 5 so that the receipt's expected movement kind
    // is known: it must arrive there by way of the history code.
    Executa(QStringLiteral("DELETE FROM korva_fin.historico_bancario WHERE codigo_historico_bancario = 30; "
                           "DELETE FROM korva_fin.especie_movimento WHERE codigo_especie_movimento = '5'; "
                           "INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) "
                           "VALUES (5, 'Depósito', 'C'); "
                           "INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, "
                           "codigo_especie_movimento) VALUES (30, 'Recebimento', 5)"));
    // concat_ws drops a NULL together with its separator, so an unfilled column would shorten the
    // text and fail the comparison. Two receipts would be joined by a comma, so a match also shows
    // that there is exactly one.
    const QString recebimento = QStringLiteral(
        "SELECT coalesce(string_agg(concat_ws('|', id_transacao_tipo_baixa, sequencial_conta_corrente, "
        "codigo_historico_bancario, codigo_especie_movimento, documento, valor, valor_credito_indefinido), ','), '') "
        "FROM korva_fin.transacao_recebimento");
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(1), FiltroTipos::Todos);
    const int banco = tipos.Procura(2);
    tipos.AlteraValor(banco, D("1530.00"));
    ResultadoPostagem r = tipos.Posta(banco);
    ASSERT_TRUE(r.gravado);
    ASSERT_TRUE(r.recebimentoBanco);
    EXPECT_FALSE(r.erro);
    EXPECT_NE(r.recebimentoBanco->idTransacaoRecebimento, 0);
    const QString chave = QString::number(tipos.Linhas()[banco].idTransacaoTipoBaixa);
    EXPECT_EQ(Valor(recebimento), chave + QStringLiteral("|13|30|5|T5002|1530.00|0.00"));

    // The receipt follows the kind's amount from 1530.00 to 1000.00, while its account, history
    // and document stay as first chosen and no second receipt is added.
    tipos.AlteraValor(banco, D("1000.00"));
    r = tipos.Posta(banco);
    EXPECT_EQ(r.lancamento, Lancamento::Alterado);
    EXPECT_EQ(Valor(recebimento), chave + QStringLiteral("|13|30|5|T5002|1000.00|0.00"));

    // back to 0 the kind and its bank receipt are gone
    tipos.AlteraValor(banco, Decimal());
    EXPECT_TRUE(tipos.Posta(banco).gravado);
    EXPECT_EQ(Valor(recebimento), QString());
}

TEST_F(TiposBaixaTeste, RecebimentoBancoQueFalhaDeixaOTipoGravadoSemRecebimento)
{
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    const int banco = tipos.Procura(2);
    tipos.AlteraValor(banco, D("10.00"));
    // Here the refusal covers the receipt table and stays in force to the end of the test; the
    // checks that follow only read.
    korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_recebimento"));
    // The result can be stored and carry an error at the same time, so a caller has to look at
    // both: the kind's row is kept although its receipt failed.
    const ResultadoPostagem r = tipos.Posta(banco);
    EXPECT_TRUE(r.gravado);  // each kind commits as typed
    ASSERT_TRUE(r.erro);
    EXPECT_TRUE(r.erro->contains(QStringLiteral("gravação recusada"))) << r.erro->toStdString();
    EXPECT_EQ(Guardado(), QStringLiteral("2=10.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_recebimento")), QStringLiteral("0"));
}

TEST_F(TiposBaixaTeste, BancoSemContaPadraoTomaADaTransacaoQuandoAMoedaConfere)
{
    // Without a default account the choice falls to the transaction's own, 10, provided its
    // currency matches the settlement's.
    Executa(QStringLiteral("DELETE FROM korva_fin.tipo_baixa_conta_default"));
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    const int banco = tipos.Procura(2);
    tipos.AlteraValor(banco, D("10.00"));
    ResultadoPostagem r = tipos.Posta(banco);
    // Both the receipt and its account are optional, and both are tested before the lines below
    // dereference them.
    ASSERT_TRUE(r.recebimentoBanco && r.recebimentoBanco->conta);
    EXPECT_EQ(r.recebimentoBanco->conta->sequencial, 10);
    EXPECT_EQ(r.recebimentoBanco->conta->numero, QStringLiteral("12345"));
    EXPECT_EQ(r.recebimentoBanco->codigoHistorico, 40);  // the company's

    // the transaction's account in dollars is not taken for a settlement in reais
    Executa(QStringLiteral("DELETE FROM korva_fin.transacao_recebimento; DELETE FROM korva_fin.transacao_tipo_baixa"));
    TransacaoDosTipos emDolar = Transacao();
    emDolar.contaTransacao = 14;
    TiposBaixaLiquidacao outra;
    outra.Abre(emDolar, FiltroTipos::Todos);
    outra.AlteraValor(outra.Procura(2), D("10.00"));
    r = outra.Posta(outra.Procura(2));
    ASSERT_TRUE(r.recebimentoBanco);
    // The receipt is still offered, but without an account, instead of being refused or given one
    // in the wrong currency.
    EXPECT_FALSE(r.recebimentoBanco->conta);
}

TEST_F(TiposBaixaTeste, TrocoEComprovanteDeRetencaoChegamARotina)
{
    // The new kind goes in before the list is opened, since a list takes its rows at Abre.
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (11, 'Retenção', 'R', 1)"));
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    const int cheque = tipos.Procura(3);
    tipos.AlteraValor(cheque, D("200.00"));
    // Amount and change are set by separate calls and reach the routine together in one post, so
    // neither is stored until Posta.
    tipos.AlteraTroco(cheque, D("15.50"));
    ASSERT_TRUE(tipos.Posta(cheque).gravado);
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor_troco_cheque FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 3")),
              QStringLiteral("15.50"));

    const int retencao = tipos.Procura(11);
    tipos.AlteraValor(retencao, D("30.00"));
    tipos.AlteraRetencao(retencao, QStringLiteral("CR-77"), QDate(2024, 5, 9), QStringLiteral("F-1"));
    const ResultadoPostagem r = tipos.Posta(retencao);
    ASSERT_TRUE(r.gravado);
    EXPECT_TRUE(r.destravaPainel);
    EXPECT_EQ(Valor(QStringLiteral("SELECT numero_comprovante_retencao || ' ' || to_char(data_pagamento, 'DD/MM/YYYY') "
                                   "|| ' ' || numero_fatura FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 11")),
              QStringLiteral("CR-77 09/05/2024 F-1"));

    // no payment date is stored as none
    tipos.AlteraRetencao(retencao, QString(), QDate(), QString());
    ASSERT_TRUE(tipos.Posta(retencao).gravado);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 11 "
                                   "AND data_pagamento IS NULL AND numero_fatura IS NULL")),
              QStringLiteral("1"));
    TiposBaixaLiquidacao relida;
    relida.Abre(Transacao(), FiltroTipos::Todos);
    EXPECT_EQ(relida.Linhas()[relida.Procura(3)].trocoCheque, D("15.50"));
}

TEST_F(TiposBaixaTeste, TitulosPagarEscolhidosComValorAbertoNaDataBase)
{
    // The rows are chosen so that order and key disagree: 72 was issued on 01/05 and 71 on 02/05,
    // so sorting by key would fail the test. Two return reports share entry note 555, which
    // belongs to title 71.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.titulo_pagar, korva_mat.fornecedor, korva_ven.boletim_ocorrencia_dev CASCADE;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (300, 'Fazenda Boa Vista');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor,
                                    sequencial_especie_titulo, valor, data_emissao, data_vencimento, data_baixa,
                                    sequencial_nota_entrada) VALUES
    (71, 'P-71', 1, 300, 1, 400.00, DATE '2024-05-02', DATE '2024-06-02', NULL, 555),
    (72, 'P-72', 1, 300, 1, 250.00, DATE '2024-05-01', DATE '2024-06-01', DATE '2024-05-05', NULL),
    (73, 'P-73', 1, 300, 1, 999.00, DATE '2024-05-01', DATE '2024-06-01', NULL, NULL);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada) VALUES (1, 555), (2, 555);
)SQL"));
    // The chosen titles travel through list 99 in the database instead of as arguments. It is
    // emptied first so that earlier picks cannot add to the two expected titles.
    korva::LimpaClausulaIn(99);
    korva::InsereClausulaIn(99, 71);
    korva::InsereClausulaIn(99, 72);
    const auto titulos = korva::liquidacao::tipos::sql::TitulosPagarSelecionados(QDate(2024, 5, 10));
    ASSERT_EQ(titulos.size(), 2u);  // 73 was not picked
    EXPECT_EQ(titulos[0].chave, 72);  // the earlier issue first
    // Open value depends on the date passed in: 72 was settled on 05/05, before 10/05, so nothing
    // of its 250.00 is open, yet the title is still listed because it was picked.
    EXPECT_EQ(titulos[0].valorAberto, Decimal());  // settled before the base date
    EXPECT_EQ(titulos[1].chave, 71);
    EXPECT_EQ(titulos[1].valorAberto, D("400.00"));
    EXPECT_EQ(titulos[1].favorecido, QStringLiteral("Fazenda Boa Vista"));
    EXPECT_EQ(titulos[1].notasDevolucao, 2);
    EXPECT_EQ(titulos[0].notasDevolucao, 0);
}

TEST_F(TiposBaixaTeste, ChequesDoTipoETotalRecebidoMenosOTroco)
{
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    const int cheque = tipos.Procura(3);
    tipos.AlteraValor(cheque, D("300.00"));
    tipos.AlteraTroco(cheque, D("20.00"));
    ASSERT_TRUE(tipos.Posta(cheque).gravado);
    const qint64 id = tipos.Linhas()[cheque].idTransacaoTipoBaixa;
    // The cheques are inserted with key 2 ahead of key 1, so the check below shows that the
    // listing orders by key. The single arg fills both uses of %1, which ties both cheques to the
    // same kind.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
                           "codigo_banco, codigo_agencia, numero_conta, numero_cheque, valor) VALUES "
                           "(2, %1, 341, '0001', '12345', '000777', 200.00), (1, %1, 999, '9', '9', '000778', 120.00)")
                .arg(id));
    namespace s = korva::liquidacao::tipos::sql;
    const auto cheques = s::ChequesRecebidos(id);
    ASSERT_EQ(cheques.size(), 2u);
    EXPECT_EQ(cheques[0].idTransacaoRecebimento, 1);
    EXPECT_EQ(cheques[0].nomeBanco, QString());  // unknown bank, still listed
    EXPECT_EQ(cheques[1].nomeBanco, QStringLiteral("Itaú"));
    EXPECT_EQ(cheques[1].numeroCheque, QStringLiteral("000777"));
    // The cheques add up to 200.00 + 120.00 = 320.00, and less the change of 20.00 that gives the
    // 300.00 typed for the kind. A key of 0, a kind not stored yet, yields zero and an empty list.
    EXPECT_EQ(s::TotalRecebimento(id, D("20.00")), D("300.00"));
    EXPECT_EQ(s::TotalRecebimento(0, D("0")), Decimal());
    EXPECT_TRUE(s::ChequesRecebidos(0).empty());

    // back to 0: the kind and its cheques go
    tipos.AlteraValor(cheque, Decimal());
    ASSERT_TRUE(tipos.Posta(cheque).gravado);
    EXPECT_TRUE(s::ChequesRecebidos(id).empty());
}

TEST_F(TiposBaixaTeste, TitulosDeConversaoDoTipo)
{
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    const int conversao = tipos.Procura(10);
    tipos.AlteraValor(conversao, D("500.00"));
    ASSERT_TRUE(tipos.Posta(conversao).gravado);
    const qint64 id = tipos.Linhas()[conversao].idTransacaoTipoBaixa;
    // A converted title is kept as a receipt row of the kind. Its species is stored as the number
    // 2 and comes back as the code DP, so the reader has to look it up.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
                           "codigo_empresa, numero_titulo, sequencial_especie_titulo, data_vencimento, valor, "
                           "codigo_representante) VALUES (5, %1, 1, 'CV-1', 2, DATE '2024-07-01', 500.00, 200)")
                .arg(id));
    const auto titulos = korva::liquidacao::tipos::sql::ConversoesRecebidas(id);
    ASSERT_EQ(titulos.size(), 1u);
    EXPECT_EQ(titulos[0].numeroTitulo, QStringLiteral("CV-1"));
    EXPECT_EQ(titulos[0].codigoEspecie, QStringLiteral("DP"));
    EXPECT_EQ(titulos[0].vencimento, QDate(2024, 7, 1));
    EXPECT_EQ(titulos[0].valor, D("500.00"));
    // The one row is the one inserted above: posting a conversion adds no receipt by itself, as a
    // new bank kind does.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_recebimento")), QStringLiteral("1"));
    EXPECT_TRUE(korva::liquidacao::tipos::sql::ConversoesRecebidas(0).empty());
}

// A negative amount or change, or a payment date the system cannot hold, is
// refused as typed: nothing stored, the row stays in edit; the server
// routine refuses them too.
TEST_F(TiposBaixaTeste, ValorNegativoOuDataForaDoIntervaloNadaGrava)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (11, 'Retenção', 'R', 1)"));
    TiposBaixaLiquidacao tipos;
    tipos.Abre(Transacao(), FiltroTipos::Todos);
    struct Caso {
        const char* nome;
        qint64 tipo;
        const char* valor;
        const char* troco;
        QDate pagamento;
        const char* mensagem;
    } casos[] = {
        {"negative amount", 1, "-0.01", "0", {}, "O valor do tipo de baixa não pode ser negativo!"},
        {"negative change", 3, "200.00", "-1.00", {}, "O valor do troco não pode ser negativo!"},
        {"year 1", 11, "30.00", "0", QDate(1, 1, 1), "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."},
        {"year 9999", 11, "30.00", "0", QDate(9999, 12, 31),
         "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."},
        {"day before 1900", 11, "30.00", "0", QDate(1899, 12, 31),
         "Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int linha = tipos.Procura(c.tipo);
        tipos.AlteraValor(linha, D(c.valor));
        tipos.AlteraTroco(linha, D(c.troco));
        tipos.AlteraRetencao(linha, QString(), c.pagamento, QString());
        const ResultadoPostagem r = tipos.Posta(linha);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.erro.value_or(QString()), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(tipos.Linhas()[linha].emEdicao);
        EXPECT_EQ(Guardado(), QString());
        // The refused row stays in edit with its bad values, and three cases share kind 11, so it
        // is cleared before the next case. It is not posted again here, which keeps the table
        // empty for the next check.
        tipos.AlteraValor(linha, Decimal());
        tipos.AlteraTroco(linha, Decimal());
        tipos.AlteraRetencao(linha, QString(), QDate(), QString());
    }
    // The edges pass.
    const int retencao = tipos.Procura(11);
    // Both limits are inclusive. The first date creates the row of kind 11 and the second changes
    // it, so the check holds for new and stored rows alike.
    for (const QDate& data : {QDate(1900, 1, 1), QDate(2099, 12, 31)}) {
        tipos.AlteraValor(retencao, D("30.00"));
        tipos.AlteraRetencao(retencao, QString(), data, QString());
        EXPECT_TRUE(tipos.Posta(retencao).gravado) << data.toString(Qt::ISODate).toStdString();
    }
    // The routine holds to the same, whoever calls it.
    for (const char* chamada : {"CALL pkg_transacao_liquidacao.gera_transacao_tipo_baixa(0, 900, 1, -5, 0, NULL, NULL, NULL)",
                                "CALL pkg_transacao_liquidacao.gera_transacao_tipo_baixa(0, 900, 11, 5, 0, NULL, "
                                "TIMESTAMP '9999-12-31 00:00', NULL)"}) {
        EXPECT_ANY_THROW(Executa(QString::fromLatin1(chamada))) << chamada;
    }
    // Counts kind 1 alone, because the accepted edge dates have left a row for kind 11.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 1")),
              QStringLiteral("0"));
}
