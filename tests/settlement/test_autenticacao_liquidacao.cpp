// The authentication window where the posting and the cancellation open it,
// the reopening dialog of the cancellation window and the closing summaries,
// through the real windows and the scripted dialog service.
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/NumEdit.h"
#include "platform/ui/data/DateEdit.h"
#include "src/records/settlement/TransacaoLiquidacao.h"
#include "src/settlement/CaixaCancelamento.h"
#include "src/settlement/CancelamentoLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"
#include "src/settlement/ImpressoraAutenticacaoTeste.h"
#include "src/settlement/LinhaAutenticacao.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/RegrasCaixa.h"
#include "src/settlement/U_Cancelamento_Liquidacao_Titulo.h"
#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Caixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Reabertura_Caixa.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace korva::liquidacao;
using platform::Decimal;
using platform::ui::mrNone;
using platform::ui::mrYes;

namespace {

// Fixes what the windows ask of their origin: company 1, rate 1 and one day. The printed lines
// expected below carry that day as 10052024, so changing DataBase breaks those expectations.
class OrigemFixa : public OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// Titles 5001 (1,030.00 with its fine) and 5002 (500.00) in list 2; cash
// account 10 (12345) open with its last authentication number 41; the cash
// register and authentication in use; the user may cancel settlements.
class AutenticacaoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first, because the statements below clear and update tables it has
        // already prepared.
        TituloReceberFixture::SetUp();
        // The '+' row holds number 41, so the first title authenticated in a test gets 42. The
        // texts 'abertura' and 'anterior' mark these two rows as belonging to the setup;
        // LinhasNovas filters on exactly those texts, so both places must change together.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber, korva_fin.transacao_tipo_baixa,
         korva_fin.transacao_recebimento, korva_fin.tipo_baixa, korva_fin.recebimento_fatura,
         korva_fin.movimento_bancario, korva_fin.caixa_financeira, korva_fin.transferencia_bancaria,
         korva_fin.historico_bancario CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Dinheiro', 'D', 1);
INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa,
            sequencial, usuario, data)
     VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 0, 'A', 'abertura', 0, 'POSTGRES', TIMESTAMP '2024-05-10 08:00'),
            (nextval('korva_fin.sq_caixa_financeira'), 10, 10, '+', 'anterior', 41, 'POSTGRES', TIMESTAMP '2024-05-10 08:30');
UPDATE korva.config_korva SET utiliza_caixa_financeira = 1, autentica_documento_liquidacao = 1;
UPDATE korva_rh.funcionario SET cancelar_liquidacao = 1;
)SQL"));
        // The fine of 30 is part of the 1,030.00 expected for this title. With the 500.00 of the
        // next one the settlement adds up to 1,530.00, the amount given to the settlement kind
        // rows.
        GravaTitulo(5001, QStringLiteral("DATE '2024-05-01'"), QStringLiteral("NULL"), QStringLiteral("multa = 30"));
        GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 500"));
        // Both keys are emptied before key 2 is filled, so titles left in the session's lists by
        // an earlier test cannot join this settlement.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
    }

    // Transaction 900 of both titles on account 10, received in cash and
    // settled without the cash register.
    void Liquida900()
    {
        {
            // The inner block commits and ends this transaction before the next statements, which
            // need the row of transaction 900 to exist.
            platform::db::Transaction t(korva::BancoCompartilhado());
            korva::registros::liquidacao::GeraTransacaoLiquidacao(t, {900, 1, 1, QDate(2024, 5, 10)});
            t.Commit();
        }
        // The single cash row covers the net of both titles: 1,030.00 + 500.00 = 1,530.00.
        Executa(QStringLiteral("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, "
                               "id_transacao_liquidacao, codigo_tipo_baixa, valor) VALUES (1, 900, 1, 1530)"));
        PedidoEfetivacao p;
        p.cabecalho = korva::registros::liquidacao::CabecalhoTransacao{900, 10, QDate(2024, 5, 10), 1, Decimal::Parse(u"1")};
        p.empresa = 1;
        p.tipoAtual = QStringLiteral("D");
        // The null argument leaves the cash register out, so no cash row is written and the last
        // number stays 41. That is why the cancellation tests expect 42 and 43 for their '-' rows.
        Efetiva(p, nullptr);
        // The settlement gets a user other than the session's POSTGRES. The cancellation line is
        // expected to show CAIXA01, which tells the settlement's user apart from the one who is
        // cancelling.
        Executa(QStringLiteral("UPDATE korva_fin.transacao_liquidacao SET usuario = 'CAIXA01' WHERE id_transacao_liquidacao = 900"));
    }

    // The rows written after the two of the setup: kind/value/number.
    QString LinhasNovas()
    {
        // Rows are joined in id order, as in "C/0.00/0 +/1030.00/42", so a comparison checks order
        // as well as content. With no new row string_agg yields null and the tests compare with an
        // empty string. A row a test inserts itself with another text, such as 'fechamento', is
        // included.
        return Valor(QStringLiteral("SELECT string_agg(concat_ws('/', tipo, valor, sequencial), ' ' ORDER BY id_caixa_financeira) "
                                    "FROM korva_fin.caixa_financeira WHERE linha_impressa NOT IN ('abertura', 'anterior')"));
    }

    // Authenticates every title once and closes, as the cashier does.
    static void AutenticaTodos(TF_Liquidacao_Titulo_Autenticacao& janela)
    {
        for (;;) {
            janela.B_Autenticar->click();
            // With two titles the first pass finds "Próximo" visible and moves on, and the second
            // finds it hidden and stops. The window must be showing: a child of a hidden window is
            // never visible to Qt, and the loop would end after the first title.
            if (!janela.B_Proximo->isVisible())
                break;
            janela.B_Proximo->click();
        }
        // Closing is part of the work: it prints the totals block and sets the modal result to
        // mrOk.
        janela.B_Fechar->click();
    }

    QString Liquidada900() { return Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 900")); }

    // Answers are queued before the click that opens the dialog, in the order the dialogs appear.
    // Texts() returns the messages shown, so an empty list means the operation raised none.
    platform::ui::testing::ScriptedDialogs dialogos_;
};

// The character that starts the printer's control sequences, kept in a function so expected
// strings can be joined from it.
QString Esc() { return QString(QChar(27)); }

// "&OK" with authentication: the header printed, its 'C' row, then the
// authentication window over the detail, inside the posting's transaction
// (nothing committed while it is open); each title gets the next number.
TEST_F(AutenticacaoTeste, PostagemAbreAJanelaSobreODetalheEAutenticaCadaTituloAntesDoCommit)
{
    // The recording printer is in use while this object lives, so it has to exist before anything
    // prints. Each print becomes one entry of impressos, in order.
    UsaImpressoraGravadora impressora;
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> detalhe(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem));
    // The titles are validated before the id is read; the settlement kind row inserted below has
    // to point to that same transaction.
    detalhe->validarTitulos();
    const qint64 id = detalhe->IdTransacao();
    detalhe->Edt_Numero_Conta->setText(QStringLiteral("12345"));
    // Setting the text from code moves no focus, so the exit handler that takes in the account is
    // called directly.
    detalhe->Edt_Numero_ContaExit();
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
                           "codigo_tipo_baixa, valor) VALUES (nextval('korva_fin.sq_transacao_tipo_baixa'), %1, 1, 1530)")
                .arg(id));
    // The detail window's answer is queued before the authentication window's, because the second
    // one opens from within the first one's OK click.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        // The kind row went straight into the database, behind the window's back, so the button is
        // switched on here. A click on a disabled button does nothing and the test would post
        // nothing.
        f.B_OK->setEnabled(true);
        f.B_OK->click();
        // Hands back the result that the posting itself gave the window, rather than one chosen by
        // the script.
        return f.GetModalResult();
    });
    QString visto;
    // This runs while the OK click is still on the stack, so whatever is read here is the state in
    // the middle of the posting.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Autenticacao>([&](TF_Liquidacao_Titulo_Autenticacao& a) {
        EXPECT_EQ(a.parent(), detalhe.get());
        EXPECT_EQ(a.windowTitle(), QStringLiteral("Autenticação de Documento"));
        EXPECT_EQ(a.L_Valor->text(), QStringLiteral("Valor Liquidado  "));
        EXPECT_EQ(a.NUMERO_TITULO->text(), QStringLiteral("T5001"));
        EXPECT_EQ(a.VALOR_LIQUIDADO->text(), QStringLiteral("1.030,00"));
        // Another connection sees neither the settlement nor the header row yet.
        visto = Valor(QStringLiteral("SELECT concat_ws('/', (SELECT liquidada FROM korva_fin.transacao_liquidacao "
                                     "WHERE id_transacao_liquidacao = %1), (SELECT count(*) FROM korva_fin.caixa_financeira "
                                     "WHERE tipo = 'C'))").arg(id));
        // The window closes itself through "Fechar", so the script has no result of its own to add
        // and returns mrNone.
        AutenticaTodos(a);
        return mrNone;
    });
    detalhe->ShowModal();
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // The first zero is the settled flag and the second the number of 'C' rows, both as seen from
    // outside the open transaction. The next check finds the same rows present once the posting
    // has ended.
    EXPECT_EQ(visto, QStringLiteral("0/0"));
    // The header row carries number 0 and uses up none, so the titles continue from the setup's 41
    // with 42 and 43.
    EXPECT_EQ(LinhasNovas(), QStringLiteral("C/0.00/0 +/1030.00/42 +/500.00/43"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1")
                        .arg(id)),
              QStringLiteral("1"));
    // Reset, the header, one line per title, the totals.
    ASSERT_EQ(impressora.impressos->size(), 5);
    EXPECT_TRUE(impressora.impressos->at(1).contains(QStringLiteral("CAIXA: 12345")));
    // The number has three digits, the user is padded to ten characters ("POSTGRES" and two
    // blanks) and the title is filled with zeros to seven digits, 5001 becoming 0005001. Any
    // change in these widths shifts the rest of the line.
    EXPECT_TRUE(impressora.impressos->at(2).contains(QStringLiteral("042|10052024POSTGRES  000100|0005001      $1030,00+")));
    EXPECT_TRUE(impressora.impressos->at(4).contains(QStringLiteral("RESUMO POR TIPO DE BAIXA")));
}

// Esc in the authentication window, before, between and after the titles,
// does nothing: the window stays until "Fechar", so the posting never
// commits without the titles' rows.
TEST_F(AutenticacaoTeste, EscNaJanelaDeAutenticacaoNadaFazEFecharGravaOsDoisTitulos)
{
    UsaImpressoraGravadora impressora;
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> detalhe(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem));
    detalhe->validarTitulos();
    const qint64 id = detalhe->IdTransacao();
    detalhe->Edt_Numero_Conta->setText(QStringLiteral("12345"));
    detalhe->Edt_Numero_ContaExit();
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
                           "codigo_tipo_baixa, valor) VALUES (nextval('korva_fin.sq_transacao_tipo_baixa'), %1, 1, 1530)")
                .arg(id));
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_OK->setEnabled(true);
        f.B_OK->click();
        return f.GetModalResult();
    });
    QStringList aposEsc;
    // Esc is tried at each stage because the window's state differs: nothing authenticated yet,
    // one title done with another to come, and all done with only "Fechar" left.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Autenticacao>([&](TF_Liquidacao_Titulo_Autenticacao& a) {
        auto esc = [&](const char* momento) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers the key at once and does not take ownership of it, so the event
            // can live on the stack and the next line already sees the effect.
            QApplication::sendEvent(&a, &tecla);
            aposEsc << QStringLiteral("%1:%2").arg(QLatin1String(momento)).arg(a.IsShowingModal() ? "aberta" : "fechada");
        };
        esc("antes");
        a.B_Autenticar->click();
        esc("primeiro");
        a.B_Proximo->click();
        a.B_Autenticar->click();
        esc("segundo");
        // close() takes the same path as the window frame's button, which must be refused just
        // like Esc, even with every title already authenticated.
        a.close();  // the system's close button
        aposEsc << QStringLiteral("fechar do sistema:%1").arg(a.IsShowingModal() ? "aberta" : "fechada");
        a.B_Fechar->click();
        return mrNone;
    });
    detalhe->ShowModal();
    // The stages are joined into one string so that a failure shows at which moment the window
    // closed.
    EXPECT_EQ(aposEsc.join(QStringLiteral(", ")),
              QStringLiteral("antes:aberta, primeiro:aberta, segundo:aberta, fechar do sistema:aberta"));
    // The same rows as in a posting without Esc: the keys neither skipped a title nor used up a
    // number.
    EXPECT_EQ(LinhasNovas(), QStringLiteral("C/0.00/0 +/1030.00/42 +/500.00/43"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = %1")
                        .arg(id)),
              QStringLiteral("1"));
}

// Two cashiers see account 12345 closed and press "Abertura": each round the
// other one's opening is held open while this window presses, and this one
// is refused once it sees the cash open; one opening per round.
TEST_F(AutenticacaoTeste, DuasJanelasAbrindoOMesmoCaixaSoUmaAbre)
{
    // A second database connection plays the other cashier; the window under test keeps using the
    // shared one.
    korva::test::SessaoConcorrente outro;
    UsaImpressoraGravadora impressora;
    OrigemFixa origem;
    const QString aberturas = QStringLiteral("SELECT count(*) FROM korva_fin.caixa_financeira WHERE tipo = 'A'");
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        // A closing row at the start of each round makes the cash closed again, since the round
        // before ended with it open.
        Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, "
                               "valor, tipo, linha_impressa, sequencial, usuario) VALUES "
                               "(nextval('korva_fin.sq_caixa_financeira'), 10, 0, 'F', 'fechamento', 41, 'POSTGRES')"));
        std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(
            platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
        janela->show();
        // The window must have read the cash as closed before the other session starts; otherwise
        // it would not offer the opening at all and there would be no race to test.
        ASSERT_EQ(janela->RadioOperacao->checkedId(), 0);
        // Counted after the closing and before the other session's insert, so the expected
        // increase of one is that session's opening alone.
        const QString antes = Valor(aberturas);
        // The recorder and the dialog list are shared by all rounds and are emptied here, so the
        // checks below speak of this round only.
        impressora.impressos->clear();
        dialogos_->ClearShown();
        // The other session takes the lock of account 10 and inserts its opening without
        // committing. The window therefore has to wait for the lock and cannot yet see the new
        // row.
        outro.Executa("BEGIN; SELECT pkg_caixa_financeira.trava(10); INSERT INTO korva_fin.caixa_financeira "
                      "(id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa, sequencial) VALUES "
                      "(nextval('korva_fin.sq_caixa_financeira'), 10, 0, 'A', 'abertura do outro', 0)");
        // The commit is sent only when the shared connection's backend is seen waiting. This fixes
        // the order without sleeps: the window presses OK, blocks, the other opening is committed,
        // and the window then looks at the cash again.
        outro.AoBloquear(korva::test::PidDe(korva::BancoCompartilhado()), "COMMIT");
        janela->Senha->setText(QStringLiteral("senha"));
        janela->B_OK->click();
        EXPECT_EQ(outro.Aguarda(), "");
        // Without this check the test could pass with the two sessions simply running one after
        // the other, and the locking would go untested.
        EXPECT_TRUE(outro.ViuBloqueio()) << "the window did not wait for the cash";
        EXPECT_EQ(dialogos_->Texts(),
                  QStringList{QStringLiteral("Operação não permitida: o caixa da conta 12345 já está aberto.")});
        // A refusal leaves the modal result unset, so the window stays for the cashier to choose
        // something else.
        EXPECT_EQ(janela->GetModalResult(), mrNone);
        EXPECT_EQ(Valor(aberturas).toInt(), antes.toInt() + 1);
        EXPECT_TRUE(impressora.impressos->isEmpty());
        // The window now offers what an open cash allows.
        EXPECT_FALSE(janela->RadioOperacao->button(0)->isEnabled());
        EXPECT_EQ(janela->RadioOperacao->checkedId(), 1);
    }
}

// A closing, a partial closing or a transfer of a cash another cashier
// closed since the window read it: refused, nothing written, nothing printed.
TEST_F(AutenticacaoTeste, OperacaoSobreCaixaFechadoNadaGrava)
{
    // The transfer requests built below name history 7, so it has to exist; the refusal then comes
    // from the closed cash and not from a missing history.
    Executa(QStringLiteral("INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, transferencia) "
                           "VALUES (7, 'Sangria', 1)"));
    korva::test::SessaoConcorrente outro;
    UsaImpressoraGravadora impressora;
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    janela->show();
    janela->edCaixaRecebedor->setText(QStringLiteral("12345"));
    janela->edCaixaRecebedorExit();
    // The operation is chosen while the window still sees the cash open. The other session closes
    // it only afterwards, so the window acts on what has become an outdated reading.
    janela->RadioOperacao->button(2)->click();
    outro.Executa("BEGIN; SELECT pkg_caixa_financeira.trava(10); INSERT INTO korva_fin.caixa_financeira "
                  "(id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa, sequencial) VALUES "
                  "(nextval('korva_fin.sq_caixa_financeira'), 10, 10, 'F', 'fechamento do outro', 41)");
    // As in the opening race, the commit waits until the window's connection is blocked on the
    // lock, so the closing lands between the window's reading and its own check.
    outro.AoBloquear(korva::test::PidDe(korva::BancoCompartilhado()), "COMMIT");
    dialogos_->ClearShown();
    janela->Senha->setText(QStringLiteral("senha"));
    janela->B_OK->click();
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio());
    const QString fechado = QStringLiteral("Operação não permitida: o caixa da conta 12345 está fechado.");
    EXPECT_EQ(dialogos_->Texts(), QStringList{fechado});
    EXPECT_EQ(janela->GetModalResult(), mrNone);
    // After the refusal the window has read the cash again and proposes the opening, the operation
    // that fits a closed cash.
    EXPECT_EQ(janela->RadioOperacao->checkedId(), 0);

    // Both counts go into one string, such as "5/0", because a closing with transfer could leave a
    // row in either table. Comparing it before and after covers both.
    const QString escrito = QStringLiteral("SELECT (SELECT count(*) FROM korva_fin.caixa_financeira) || '/' || "
                                           "(SELECT count(*) FROM korva_fin.transferencia_bancaria)");
    const QString antes = Valor(escrito);
    // The second part calls the operation directly, without a window or a rival session. The cash
    // is already closed, so the refusal must come from the operation itself and not from the
    // window's buttons.
    for (OperacaoCaixa operacao : {OperacaoCaixa::Fechamento, OperacaoCaixa::FechamentoParcial, OperacaoCaixa::Transferencia}) {
        SCOPED_TRACE(int(operacao));
        PedidoOperacaoCaixa p;
        p.operacao = operacao;
        p.empresa = 1;
        p.numeroConta = QStringLiteral("12345");
        p.imprime = true;
        // The closing and the transfer ask for money to be moved as well, and the partial closing
        // does not, so the refusal is checked both with and without a transfer.
        p.transferir = operacao != OperacaoCaixa::FechamentoParcial;
        p.transferencia = {{}, QStringLiteral("999"), 7, QStringLiteral("D"), QStringLiteral("c"), Decimal::Parse(u"5"), 0};
        p.usuario = QStringLiteral("POSTGRES");
        p.data = QDate(2024, 5, 10);
        // A new recorder for each operation, so a line printed by one is not counted against
        // another. The outer recorder covers the attempt through the window.
        ImpressoraGravadora direta;
        const ResultadoOperacaoCaixa r = ExecutaOperacaoCaixa(p, direta);
        EXPECT_TRUE(r.recusada);
        EXPECT_EQ(r.mensagem, fechado);
        EXPECT_TRUE(direta.impressos->isEmpty());
    }
    EXPECT_EQ(Valor(escrito), antes);
    EXPECT_TRUE(impressora.impressos->isEmpty());
}

// "Cancelar Integral" with authentication: the window in cancellation mode
// over the cancellation window while the transaction still stands; its '-'
// rows are committed with the reversal.
TEST_F(AutenticacaoTeste, CancelamentoAutenticaOsTitulosAntesDoEstornoNaMesmaTransacao)
{
    // The settlement has to be in place before the window searches for it.
    Liquida900();
    UsaImpressoraGravadora impressora;
    std::unique_ptr<TF_Cancelamento_Liquidacao_Titulo> janela(
        platform::ui::CreateForm<TF_Cancelamento_Liquidacao_Titulo>(nullptr));
    janela->Show();
    // The account is set from code, so its exit handler is called by hand before the search runs.
    janela->E_Caixa->SetValue(12345);
    janela->E_CaixaExit();
    janela->b_executaClick();
    // Checked with ASSERT because a click on a disabled button would do nothing and the failures
    // below would hide the real cause.
    ASSERT_TRUE(janela->b_CancelamentoIntegral->isEnabled());
    // The confirmation comes before the authentication window, so its answer is queued first.
    dialogos_->Answer(mrYes);
    QString durante;
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Autenticacao>([&](TF_Liquidacao_Titulo_Autenticacao& a) {
        EXPECT_EQ(a.parent(), janela.get());
        EXPECT_EQ(a.L_Valor->text(), QStringLiteral("Valor Cancelado :"));
        // This reads through the application's own query function and not the fixture's. An
        // outside connection would report 1 even if the reversal had already been done but not
        // committed, and so could not prove the order.
        durante = korva::sql::Valor(QStringLiteral("SELECT liquidada FROM korva_fin.transacao_liquidacao "
                                                   "WHERE id_transacao_liquidacao = 900")).toString();
        AutenticaTodos(a);
        return mrNone;
    });
    janela->b_CancelamentoIntegral->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Confirma o cancelamento?")});
    EXPECT_EQ(durante, QStringLiteral("1")) << "authenticated before the reversal";
    EXPECT_EQ(LinhasNovas(), QStringLiteral("-/1030.00/42 -/500.00/43"));
    // Both titles are open again, so the reversal went through together with the cash rows.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE data_baixa IS NULL")),
              QStringLiteral("2"));
    // One line per title and the totals block. Unlike the posting, the cancellation prints no
    // reset and no header.
    ASSERT_EQ(impressora.impressos->size(), 3);
    // The line starts with the transaction in seven digits followed directly by the number in
    // three: 0000900 and 042.
    EXPECT_TRUE(impressora.impressos->at(0).contains(QStringLiteral("0000900042|10052024CAIXA01   000100|0005001")));
    EXPECT_TRUE(impressora.impressos->at(0).contains(QStringLiteral("$1030,00-") + Esc() + u'P'));
}

// A reversal refused after the authentication takes the '-' rows with it;
// the cash register's own part, given no window, shows one of its own.
TEST_F(AutenticacaoTeste, EstornoRecusadoDepoisDaAutenticacaoNaoDeixaLinhaDeCaixa)
{
    Liquida900();
    UsaImpressoraGravadora impressora;
    // The configuration is filled in by hand because this test calls the cancellation without its
    // window.
    cancelamento::Configuracao config;
    config.utilizaCaixaFinanceira = true;
    config.autenticaDocumento = true;
    config.empresaLocal = 1;
    cancelamento::LinhaCancelamento linha;
    linha.transacao = 900;
    linha.dataBaixa = QDate(2024, 5, 10);
    cancelamento::CaixaCancelamento caixa(1);
    bool autenticou = false;
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Autenticacao>([&](TF_Liquidacao_Titulo_Autenticacao& a) {
        AutenticaTodos(a);
        // Recorded after "Fechar", so a true value proves the window had finished its work before
        // the reversal failed.
        autenticou = a.GetModalResult() == platform::ui::mrOk;
        return mrNone;
    });
    // The failure is installed only now because Liquida900 writes to this same table and must
    // succeed. From here on, the reversal's change to the titles is what fails.
    korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.titulo_receber"));
    EXPECT_ANY_THROW(cancelamento::CancelaIntegral(linha, false, config, caixa));
    EXPECT_TRUE(autenticou);
    EXPECT_EQ(impressora.impressos->size(), 3) << "printed: paper cannot be taken back";
    // The '-' rows were written before the failure and are gone after it, which shows that they
    // share the reversal's transaction.
    EXPECT_EQ(LinhasNovas(), QString());
    EXPECT_EQ(Liquidada900(), QStringLiteral("1"));
}

// A transaction without titles has nothing to authenticate: the window can
// still be left through "Fechar", and writes no row.
TEST_F(AutenticacaoTeste, SemTitulosAJanelaAindaFecha)
{
    UsaImpressoraGravadora impressora;
    // Here 12345 is passed as the transaction, not as the account; no settlement with that id
    // exists, so the window finds no titles.
    std::unique_ptr<TF_Liquidacao_Titulo_Autenticacao> janela(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Autenticacao>(nullptr, 12345, 1));
    janela->show();
    EXPECT_FALSE(janela->B_Proximo->isVisible());
    ASSERT_TRUE(janela->B_Fechar->isVisible());
    EXPECT_TRUE(janela->B_Fechar->isEnabled());
    // With no title to work on, the click must neither fail nor write a row, as the last check
    // confirms.
    janela->B_Autenticar->click();
    janela->B_Fechar->click();
    EXPECT_EQ(janela->GetModalResult(), platform::ui::mrOk);
    EXPECT_EQ(LinhasNovas(), QString());
}

// "Fechar" with the printer off: the error, and the window stays with its
// totals block still to print; once the printer answers it prints and closes.
TEST_F(AutenticacaoTeste, FecharSemImpressoraNaoPerdeOBlocoDeTotais)
{
    Liquida900();
    // Held by pointer so that it can be taken away in the middle of the test, which a plain local
    // variable would not allow.
    auto impressora = std::make_unique<UsaImpressoraGravadora>();
    std::unique_ptr<TF_Liquidacao_Titulo_Autenticacao> janela(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Autenticacao>(nullptr, 900, 1));
    janela->show();
    // The titles are authenticated step by step because AutenticaTodos would also press "Fechar",
    // the step under test.
    janela->B_Autenticar->click();
    janela->B_Proximo->click();
    janela->B_Autenticar->click();
    ASSERT_TRUE(janela->B_Fechar->isVisible());
    const QString autenticado = LinhasNovas();
    // The recorder is removed before the failing printer is installed, so the two replacements
    // follow each other and do not overlap.
    impressora.reset();
    {
        UsaImpressoraComFalha desligada;
        janela->B_Fechar->click();
    }
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Erro na comunicação com a impressora!")});
    EXPECT_EQ(janela->GetModalResult(), platform::ui::mrNone);
    EXPECT_TRUE(janela->B_Fechar->isEnabled());
    // The failed closing must not touch the rows already written, since the numbers 42 and 43 are
    // on paper.
    EXPECT_EQ(LinhasNovas(), autenticado);

    UsaImpressoraGravadora ligada;
    janela->B_Fechar->click();
    EXPECT_EQ(janela->GetModalResult(), platform::ui::mrOk);
    // Exactly one entry: the second attempt prints the totals block alone and does not repeat the
    // title lines.
    ASSERT_EQ(ligada.impressos->size(), 1);
    EXPECT_TRUE(ligada.impressos->at(0).contains(QStringLiteral("RESUMO POR TIPO DE BAIXA")));
    // The total is the sum of both titles, 1,030.00 + 500.00; printing only after the retry has
    // lost none of it.
    EXPECT_TRUE(ligada.impressos->at(0).contains(QStringLiteral("$1530,00"))) << ligada.impressos->at(0).toStdString();
}

// "Reabertura de Caixa": shown only with the cash register in use, enabled
// only for a user who may cancel; it opens the reopening dialog over the
// window.
TEST_F(AutenticacaoTeste, BotaoDeReaberturaAbreODialogoSobreAJanela)
{
    // The last case shows that the two settings act separately: without the cash register the
    // button is hidden, yet it still counts as enabled because the user may cancel.
    struct Caso {
        int caixa, direito;
        bool visivel, habilitado;
    } casos[] = {{1, 1, true, true}, {1, 0, true, false}, {0, 1, false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "caixa " << c.caixa << " direito " << c.direito);
        Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = %1; "
                               "UPDATE korva_rh.funcionario SET cancelar_liquidacao = %2")
                    .arg(c.caixa)
                    .arg(c.direito));
        // Each case creates its window after the update, so the window starts from the settings of
        // that case.
        std::unique_ptr<TF_Cancelamento_Liquidacao_Titulo> janela(
            platform::ui::CreateForm<TF_Cancelamento_Liquidacao_Titulo>(nullptr));
        janela->Show();
        EXPECT_EQ(janela->b_reabertura_caixa->isVisible(), c.visivel);
        EXPECT_EQ(janela->b_reabertura_caixa->isEnabled(), c.habilitado);
        EXPECT_EQ(janela->b_reabertura_caixa->text(), QStringLiteral("Reabertura de Caixa"));
    }
    // The last case left the cash register off, which would hide the button, so both settings are
    // put back before the dialog is tried.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = 1; "
                           "UPDATE korva_rh.funcionario SET cancelar_liquidacao = 1"));
    std::unique_ptr<TF_Cancelamento_Liquidacao_Titulo> janela(
        platform::ui::CreateForm<TF_Cancelamento_Liquidacao_Titulo>(nullptr));
    janela->Show();
    dialogos_->AnswerModal<TF_Reabertura_Caixa>([&](TF_Reabertura_Caixa& r) {
        EXPECT_EQ(r.parent(), janela.get());
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Reabertura de Caixa"));
        r.edTransacao->setText(QStringLiteral("900"));
        r.B_OK->click();
        return mrNone;
    });
    janela->b_reabertura_caixa->click();
    // The script fills in the transaction but no password, so OK ends in the invalid password
    // message. This is enough to show that the dialog is connected without reopening anything.
    EXPECT_EQ(dialogos_->Texts(), QStringList{kSenhaInvalida});
}

// The cash window end to end: the user's cash closed, "Abertura" proposed;
// a password the server accepts (the test cluster trusts its login, so any
// typed one opens the second connection) writes the opening row and prints
// its line.
TEST_F(AutenticacaoTeste, JanelaDoCaixaComSenhaAbreOCaixaEImprimeALinha)
{
    // This closing is later than the setup's rows of 08:00 and 08:30, so it decides the state of
    // the cash. Its text is not one of the setup's two, so it shows up in LinhasNovas as
    // F/10.00/41.
    Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, "
                           "tipo, linha_impressa, sequencial, usuario, data) VALUES (nextval('korva_fin.sq_caixa_financeira'), "
                           "10, 10, 'F', 'fechamento', 41, 'POSTGRES', TIMESTAMP '2024-05-10 09:00')"));
    UsaImpressoraGravadora impressora;
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    janela->show();
    EXPECT_EQ(janela->edCaixaRecebedor->text(), QStringLiteral("12345"));
    EXPECT_EQ(janela->RadioOperacao->checkedId(), 0);
    EXPECT_FALSE(janela->RadioOperacao->button(1)->isEnabled());
    janela->Senha->setText(QStringLiteral("Senha-Do-Caixa"));
    janela->B_OK->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    EXPECT_EQ(janela->GetModalResult(), platform::ui::mrOk);
    // The opening starts the new period with amount 0.00 and number 0, although the closing before
    // it stands at 41.
    EXPECT_EQ(LinhasNovas(), QStringLiteral("F/10.00/41 A/0.00/0"));
    ASSERT_EQ(impressora.impressos->size(), 2);
    EXPECT_EQ(impressora.impressos->at(0), controle::kReset);
    EXPECT_TRUE(impressora.impressos->at(1).contains(QStringLiteral("**** ABERTURA LOCAL DE CAIXA ****")));
}

// The transfers of a total closing: those of this cash period that a
// transfer row of the cash matches by date and value, per history and
// destination; a transfer without its row, or before the opening, is left out.
TEST_F(AutenticacaoTeste, ResumoDeTransferenciasPorDestinoSoDoPeriodoComLinhaNoCaixa)
{
    // Transfers 1 and 2 each have a '-' row of the same time and value and share history and
    // destination: 20 + 15 = 35. Transfer 3 has no such row. Transfer 4 has the value of an
    // existing row, 20, but is dated the day before the opening of 10 May 08:00.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, transferencia)
     VALUES (7, 'Sangria', 1), (8, 'Suprimento', 1);
INSERT INTO korva_fin.transferencia_bancaria (id_transferencia_bancaria, sequencial_conta_origem, sequencial_conta_destino,
            codigo_historico_bancario, valor, tipo, data)
     VALUES (1, 10, 13, 7, 20, 0, TIMESTAMP '2024-05-10 09:00'),
            (2, 10, 13, 7, 15, 0, TIMESTAMP '2024-05-10 09:10'),
            (3, 10, 12, 8, 99, 0, TIMESTAMP '2024-05-10 09:20'),
            (4, 10, 13, 8, 20, 0, TIMESTAMP '2024-05-09 09:00');
INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa,
            sequencial, usuario, data)
     VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 20, '-', '**** TRANSFERENCIA DE CAIXA ****', 41, 'POSTGRES',
             TIMESTAMP '2024-05-10 09:00'),
            (nextval('korva_fin.sq_caixa_financeira'), 10, 15, '-', '**** TRANSFERENCIA DE CAIXA ****', 41, 'POSTGRES',
             TIMESTAMP '2024-05-10 09:10');
)SQL"));
    ImpressoraGravadora impressora;
    PedidoOperacaoCaixa p;
    p.operacao = OperacaoCaixa::Fechamento;
    p.empresa = p.empresaDasContas = 1;
    p.numeroConta = QStringLiteral("12345");
    p.imprime = true;
    p.usuario = QStringLiteral("POSTGRES");
    p.data = QDate(2024, 5, 10);
    // No message means the closing was accepted; the prints are examined only after that.
    EXPECT_EQ(ExecutaOperacaoCaixa(p, impressora).mensagem, std::nullopt);
    ASSERT_EQ(impressora.impressos->size(), 4);
    const QString parte = impressora.impressos->at(3);
    ASSERT_TRUE(parte.contains(QStringLiteral("RESUMO DE TRANSFERENCIA POR DESTINO")));
    // The name appears once although two transfers carry it, so they were added up into one line.
    EXPECT_EQ(parte.count(QStringLiteral("Sangria")), 1);
    // The expected line is built with the same function the summary uses; the description takes 30
    // characters and 12 blanks follow, so the test depends on these widths but not on the amount's
    // format.
    EXPECT_TRUE(parte.contains(LinhaResumo(QStringLiteral("Sangria").leftJustified(30) + QString(12, u' '),
                                           Decimal::Parse(u"35"))));
    EXPECT_FALSE(parte.contains(QStringLiteral("Suprimento")));
    // The grand total equals the single group, so neither 99 nor the earlier 20 slipped into the
    // sum without a line of its own.
    EXPECT_TRUE(parte.contains(LinhaResumoTotal(Decimal::Parse(u"35"))));
}

}  // namespace

// With the print switch off the cash window's operation writes its row and
// prints nothing, "Espaço" included.
TEST_F(AutenticacaoTeste, JanelaDoCaixaSemChaveDeImpressaoGravaENadaImprime)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET autentica_documento_liquidacao = 0; "
                           "INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, "
                           "tipo, linha_impressa, sequencial, usuario, data) VALUES (nextval('korva_fin.sq_caixa_financeira'), "
                           "10, 10, 'F', 'fechamento', 41, 'POSTGRES', TIMESTAMP '2024-05-10 09:00')"));
    UsaImpressoraGravadora impressora;
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    janela->show();
    // Without the authentication printer the paper feed is off.
    EXPECT_FALSE(janela->SpeedButton1->isEnabled());
    // The click on the disabled button is made on purpose: the empty recorder at the end shows
    // that it sent nothing to the printer.
    janela->SpeedButton1->click();
    janela->Senha->setText(QStringLiteral("senha"));
    janela->B_OK->click();
    EXPECT_EQ(janela->GetModalResult(), platform::ui::mrOk);
    EXPECT_EQ(LinhasNovas(), QStringLiteral("F/10.00/41 A/0.00/0"));
    // The setup has an opening row of its own with the text 'abertura', which is excluded here.
    // The new row keeps the full line even though it was not printed.
    EXPECT_TRUE(Valor(QStringLiteral("SELECT linha_impressa FROM korva_fin.caixa_financeira WHERE tipo = 'A' "
                                     "AND linha_impressa <> 'abertura'"))
                    .contains(QStringLiteral("**** ABERTURA LOCAL DE CAIXA ****")));
    EXPECT_TRUE(impressora.impressos->isEmpty());
}

// "Espaço": the printer reset (ESC @ and ESC "y0"), then ESC "P", 19 blanks,
// "#" and a line feed, each in its own opening; a printer that cannot be
// reached gives its error.
TEST_F(AutenticacaoTeste, EspacoReiniciaAImpressoraEAvancaOPapel)
{
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    janela->show();
    dialogos_->ClearShown();
    EXPECT_TRUE(janela->SpeedButton1->isEnabled());
    {
        // The block limits the working printer to the first click; the failing one below is
        // installed after it has gone.
        UsaImpressoraGravadora impressora;
        janela->SpeedButton1->click();
        // The whole list is compared, so an extra print or a reset and feed merged into one entry
        // would also fail.
        EXPECT_EQ(*impressora.impressos,
                  (QStringList{Esc() + QStringLiteral("@") + Esc() + QStringLiteral("y0"),
                               Esc() + QStringLiteral("P") + QString(19, u' ') + QStringLiteral("#\n")}));
    }
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
    UsaImpressoraComFalha desligada;
    janela->SpeedButton1->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Erro na comunicação com a impressora!")});
}

// "&OK" waits while its posting runs: from inside the authentication window
// the posting shows, "&OK" is off and neither a click nor its handler posts
// again; one settlement, one header row and one row per title.
TEST_F(AutenticacaoTeste, SegundoOKDuranteAPostagemNadaPosta)
{
    UsaImpressoraGravadora impressora;
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> detalhe(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem));
    detalhe->validarTitulos();
    const qint64 id = detalhe->IdTransacao();
    detalhe->Edt_Numero_Conta->setText(QStringLiteral("12345"));
    detalhe->Edt_Numero_ContaExit();
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, "
                           "codigo_tipo_baixa, valor) VALUES (nextval('korva_fin.sq_transacao_tipo_baixa'), %1, 1, 1530)")
                .arg(id));
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe>([](TF_Liquidacao_Titulo_Detalhe& f) {
        f.B_OK->setEnabled(true);
        f.B_OK->click();
        return f.GetModalResult();
    });
    QStringList durante;
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Autenticacao>([&](TF_Liquidacao_Titulo_Autenticacao& a) {
        durante << QStringLiteral("ok:%1 cancela:%2").arg(detalhe->B_OK->isEnabled()).arg(detalhe->B_Cancela->isEnabled());
        // The click is stopped by the disabled button, while the direct call to the handler gets
        // past it. The second therefore tests that the handler itself refuses to run twice.
        detalhe->B_OK->click();
        detalhe->B_OKClick();
        AutenticaTodos(a);
        return mrNone;
    });
    detalhe->ShowModal();
    EXPECT_EQ(durante, QStringList{QStringLiteral("ok:0 cancela:0")});
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // All scripted answers were used, so both windows really opened.
    EXPECT_TRUE(dialogos_->PendingAnswerNames().isEmpty());
    EXPECT_EQ(LinhasNovas(), QStringLiteral("C/0.00/0 +/1030.00/42 +/500.00/43"));
    // One receipt per title. A second posting would show here as further rows, even if the cash
    // rows looked right.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.recebimento_fatura")), QStringLiteral("2"));
}

// The cash window's OK waits while its operation runs: the printer's reset,
// the first thing the operation does, presses OK again; nothing more opens.
TEST_F(AutenticacaoTeste, SegundoOKDuranteAOperacaoDoCaixaNadaGrava)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, "
                           "tipo, linha_impressa, sequencial, usuario, data) VALUES (nextval('korva_fin.sq_caixa_financeira'), "
                           "10, 10, 'F', 'fechamento', 41, 'POSTGRES', TIMESTAMP '2024-05-10 09:00')"));
    OrigemFixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    QStringList durante;
    // This printer calls back into the test at each print, the one moment when code can run in the
    // middle of the operation. The wait after a reset is empty, so the test does not pause.
    struct ImpressoraQueClica : ImpressoraAutenticacao {
        std::function<void()> aoImprimir;
        void Imprime(const QString&) override { aoImprimir(); }
        void AguardaReset() override {}
    };
    // The function given here makes a new printer for each request. It refers to janela and
    // durante, which are local to this test, so it must be withdrawn before they go out of scope.
    DefineImpressoraAutenticacao([&] {
        auto impressora = std::make_unique<ImpressoraQueClica>();
        impressora->aoImprimir = [&] {
            durante << QStringLiteral("ok:%1").arg(janela->B_OK->isEnabled());
            // As with the posting, the click tests the disabled button and the direct call tests
            // the handler's own guard. Were the guard to fail, the operation would print again and
            // come back into this same function.
            janela->B_OK->click();
            janela->B_OKClick();
        };
        return impressora;
    });
    janela->show();
    ASSERT_EQ(janela->RadioOperacao->checkedId(), 0);
    janela->Senha->setText(QStringLiteral("Senha-Do-Caixa"));
    janela->B_OK->click();
    // Withdraws the printer function once the operation is over, so no later test calls into
    // variables that no longer exist.
    DefineImpressoraAutenticacao({});
    EXPECT_EQ(durante, (QStringList{QStringLiteral("ok:0"), QStringLiteral("ok:0")})) << "reset, then the line";
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // The inserted closing and a single opening: four further attempts, two in each print, added
    // nothing.
    EXPECT_EQ(LinhasNovas(), QStringLiteral("F/10.00/41 A/0.00/0"));
}
