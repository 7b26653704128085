/*
 * Tests the cash operations of the settlement at three levels: the rules that follow from the cash
 * status, the operation function with the rows it writes and the lines it prints, and the windows
 * above them. The fixture clears the cash tables, and Abre() writes an open cash with a balance of
 * 150.00 and last number 7. Tests build requests with Pedido() and read the newest cash row with
 * Ultima(), while recording or failing printers and a scripted dialog service stand in for the
 * devices. Refusals are mostly proved by row counts: the two rows of Abre() must still be the only
 * ones.
 */
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/settlement/ConexaoSenha.h"
#include "src/settlement/ImpressoraAutenticacaoTeste.h"
#include "src/settlement/LinhaAutenticacao.h"
#include "src/settlement/RegrasCaixa.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Autenticacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Caixa.h"
#include "src/settlement/U_Reabertura_Caixa.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/TestDatabase.h"

#include <unistd.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QAbstractButton>
#include <QPushButton>

using namespace korva::liquidacao;
using platform::Decimal;

namespace {

TEST(RegrasCaixa, OperacoesSeguemASituacao)
{
    // The second argument is the operation selected so far. A closed cash allows only an opening,
    // so a selected closing falls back to it.
    auto fechado = PermitidasPelaSituacao(QStringLiteral("F"), OperacaoCaixa::Fechamento);
    EXPECT_TRUE(fechado.abertura);
    EXPECT_FALSE(fechado.transferencia || fechado.fechamento || fechado.fechamentoParcial);
    EXPECT_EQ(fechado.selecionada, OperacaoCaixa::Abertura);
    // An open cash does not allow the selected opening, so the selection moves to the transfer.
    auto aberto = PermitidasPelaSituacao(QStringLiteral("A"), OperacaoCaixa::Abertura);
    EXPECT_FALSE(aberto.abertura);
    EXPECT_TRUE(aberto.transferencia && aberto.fechamento && aberto.fechamentoParcial);
    EXPECT_EQ(aberto.selecionada, OperacaoCaixa::Transferencia);
    // A selection that the status still permits is kept.
    EXPECT_EQ(PermitidasPelaSituacao(QStringLiteral("A"), OperacaoCaixa::FechamentoParcial).selecionada,
              OperacaoCaixa::FechamentoParcial);
    // A full closing may send the money on, a partial one may not; JanelaDoCaixa sees the same
    // rule in its transfer box.
    EXPECT_TRUE(OfereceTransferencia(OperacaoCaixa::Fechamento));
    EXPECT_FALSE(OfereceTransferencia(OperacaoCaixa::FechamentoParcial));
}

// Account 10 (12345) of company 1 with a receipt kind the user may use on it,
// open with a balance of 150.00 and last number 7.
class OperacoesCaixaTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // CASCADE also empties the tables that refer to these, so the counts in the tests start
        // from zero. History 7 is marked for transfers, and the requests below use it.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.caixa_financeira, korva_fin.transacao_liquidacao, korva_fin.transferencia_bancaria,
         korva_fin.historico_bancario, korva_fin.tipo_baixa CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Dinheiro', 'D', 1);
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, transferencia) VALUES (7, 'Transf', 1);
)SQL"));
        // From here until the scope is released, dialogs are answered and recorded by dialogos_.
        escopo_ = std::make_unique<platform::ui::DialogServiceScope>(dialogos_);
    }
    void TearDown() override
    {
        // The scope ends before the base fixture is taken down, so the scripted service is no
        // longer installed by then.
        escopo_.reset();
        TituloReceberFixture::TearDown();
    }

    void Abre()
    {
        // The '+' row takes its id second and so is the newest. Neither row has a user, so tests
        // of the cash window set one before opening it.
        Executa(QStringLiteral(
            "INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, "
            "linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), 10, 0, 'A', 'x', 0), "
            "(nextval('korva_fin.sq_caixa_financeira'), 10, 150, '+', 'x', 7)"));
    }

    PedidoOperacaoCaixa Pedido(OperacaoCaixa op)
    {
        // A valid request for account 12345 with printing on. No transfer is filled in, so a test
        // that wants one sets `transferir` and `transferencia` itself.
        PedidoOperacaoCaixa p;
        p.operacao = op;
        p.empresa = p.empresaDasContas = 1;
        p.numeroConta = QStringLiteral("12345");
        p.imprime = true;
        p.usuario = QStringLiteral("POSTGRES");
        p.data = QDate(2024, 5, 10);
        return p;
    }

    QString Ultima()
    {
        // The newest row is the one with the highest id. In SQL, || gives null if any part is
        // null, so a missing number would lose the whole text.
        return Valor("SELECT tipo || ' ' || valor || ' ' || sequencial FROM korva_fin.caixa_financeira "
                     "ORDER BY id_caixa_financeira DESC LIMIT 1");
    }

    platform::ui::ScriptedDialogService dialogos_;
    // Declared after dialogos_, so it is destroyed first and does not outlive the service it
    // refers to.
    std::unique_ptr<platform::ui::DialogServiceScope> escopo_;
};

TEST_F(OperacoesCaixaTeste, LinhaDeCadaOperacao)
{
    UsaImpressoraGravadora impressora;
    ImpressoraGravadora saida;
    // Both printers now write to one list, so what goes through `saida` and what goes through the
    // installed printer appear together in printing order.
    saida.impressos = impressora.impressos;
    // No message means the operation was accepted; refusals come back as text.
    EXPECT_EQ(ExecutaOperacaoCaixa(Pedido(OperacaoCaixa::Abertura), saida).mensagem, std::nullopt);
    EXPECT_EQ(Ultima(), QStringLiteral("A 0.00 0"));
    ASSERT_EQ(impressora.impressos->size(), 2);
    EXPECT_EQ(impressora.impressos->at(0), controle::kReset);
    EXPECT_TRUE(impressora.impressos->at(1).contains(QStringLiteral("ABERTURA LOCAL DE CAIXA")));

    // The opening row was written by the operation itself, so only the receipt is added here;
    // Abre() would bring a second opening.
    Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, "
                           "valor, tipo, linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), "
                           "10, 150, '+', 'x', 7)"));
    EXPECT_EQ(ExecutaOperacaoCaixa(Pedido(OperacaoCaixa::FechamentoParcial), saida).mensagem, std::nullopt);
    // A partial closing records the balance of 150.00 with number 0, as the opening does, not with
    // the last number 7.
    EXPECT_EQ(Ultima(), QStringLiteral("P 150.00 0"));

    PedidoOperacaoCaixa envio = Pedido(OperacaoCaixa::Transferencia);
    envio.transferir = true;
    // The final 0 makes this a transfer sent; the next test uses 1 for one received.
    envio.transferencia = {{}, QStringLiteral("999"), 7, QStringLiteral("D"), QStringLiteral("c"), Decimal::Parse(u"50"), 0};
    EXPECT_EQ(ExecutaOperacaoCaixa(envio, saida).mensagem, std::nullopt);
    // The transfer repeats the last number 7 and does not take a new one.
    EXPECT_EQ(Ultima(), QStringLiteral("- 50.00 7"));
    EXPECT_TRUE(impressora.impressos->last().contains(QStringLiteral("$50,00-")));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.transferencia_bancaria"), QStringLiteral("1"));

    // Emptied so that the count of four below covers the closing alone.
    impressora.impressos->clear();
    EXPECT_EQ(ExecutaOperacaoCaixa(Pedido(OperacaoCaixa::Fechamento), saida).mensagem, std::nullopt);
    // 0 + 150 - 50 = 100: the partial closing's row of 150.00 does not enter the balance. The
    // closing carries the last number 7.
    EXPECT_EQ(Ultima(), QStringLiteral("F 100.00 7"));
    // The reset, the line, then each summary in an opening of its own.
    ASSERT_EQ(impressora.impressos->size(), 4);
    EXPECT_TRUE(impressora.impressos->at(2).contains(QStringLiteral("RESUMO POR TIPO DE BAIXA")));
    EXPECT_EQ(impressora.impressos->at(2).count(QStringLiteral("   INEXISTENTE")), 1);  // no settlement kinds
    EXPECT_TRUE(impressora.impressos->at(3).contains(QStringLiteral("RESUMO DE TRANSFERENCIA POR DESTINO")));
    EXPECT_TRUE(impressora.impressos->at(3).contains(QStringLiteral("Transf")));  // the 50.00 sent
}

// A transfer received: a '+' row with the last number, its line's amount
// ending in "+"; with the print switch off the same row and nothing printed.
TEST_F(OperacoesCaixaTeste, TransferenciaRecebidaTerminaEmMaisComOuSemImpressao)
{
    Abre();
    for (const bool imprime : {true, false}) {
        SCOPED_TRACE(imprime ? "com impressao" : "sem impressao");
        // A new recorder for each pass, so the pass without printing starts from an empty list.
        ImpressoraGravadora saida;
        PedidoOperacaoCaixa recebe = Pedido(OperacaoCaixa::Transferencia);
        recebe.imprime = imprime;
        recebe.transferir = true;
        recebe.transferencia = {{}, QStringLiteral("999"), 7, QStringLiteral("D"), QStringLiteral("c"),
                                Decimal::Parse(u"50"), 1};
        EXPECT_EQ(ExecutaOperacaoCaixa(recebe, saida).mensagem, std::nullopt);
        EXPECT_EQ(Ultima(), QStringLiteral("+ 50.00 7"));
        const QString linha = Valor("SELECT linha_impressa FROM korva_fin.caixa_financeira "
                                    "ORDER BY id_caixa_financeira DESC LIMIT 1");
        // The block's end follows the sign directly, so the "+" is the last character of the
        // amount and nothing comes between them.
        EXPECT_TRUE(linha.contains(QStringLiteral("        $50,00+") + controle::kFimBloco)) << linha.toStdString();
        if (imprime) {
            // The reset comes first and the line second; the printed line must equal the stored
            // one exactly.
            ASSERT_EQ(saida.impressos->size(), 2);
            EXPECT_EQ(saida.impressos->at(1), linha);
        } else {
            EXPECT_TRUE(saida.impressos->isEmpty());
        }
    }
    // One transfer for each pass: printing off skips the paper, not the records.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.transferencia_bancaria"), QStringLiteral("2"));
}

TEST_F(OperacoesCaixaTeste, ContaInvalidaOuImpressoraFechadaNadaGrava)
{
    ImpressoraComFalha falha;
    ImpressoraGravadora ok;
    PedidoOperacaoCaixa semConta = Pedido(OperacaoCaixa::Abertura);
    semConta.numeroConta = QStringLiteral("0");
    // The printer works here, so the refusal comes from account "0" alone.
    EXPECT_EQ(ExecutaOperacaoCaixa(semConta, ok).mensagem, kContaCaixaInvalida);
    Abre();
    PedidoOperacaoCaixa envio = Pedido(OperacaoCaixa::Transferencia);
    envio.transferir = true;
    envio.transferencia = {{}, QStringLiteral("999"), 7, QStringLiteral("D"), QStringLiteral("c"), Decimal::Parse(u"50"), 0};
    // The request is valid and would be written; the printer failure alone stops both the cash row
    // and the transfer.
    EXPECT_EQ(ExecutaOperacaoCaixa(envio, falha).mensagem, kErroComunicacaoImpressora);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.caixa_financeira"), QStringLiteral("2"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.transferencia_bancaria"), QStringLiteral("0"));
    // A transfer the server refuses takes the row with it.
    envio.transferencia.numeroContaDestino = QStringLiteral("nenhuma");
    EXPECT_ANY_THROW(ExecutaOperacaoCaixa(envio, ok));
    // Still the two rows of Abre(): the cash row and the transfer are written together or not at
    // all.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.caixa_financeira"), QStringLiteral("2"));
}

TEST_F(OperacoesCaixaTeste, ReaberturaDaTransacao)
{
    EXPECT_EQ(ReabreCaixaDaTransacao(QStringLiteral("345")), kTransacaoNaoEncontrada);
    // An unknown number gets a message, but a text that is not a number throws.
    EXPECT_ANY_THROW(ReabreCaixaDaTransacao(QStringLiteral("34x")));
    Abre();
    // The transaction names account 10, and that is the link to the cash to be reopened.
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, "
                           "sequencial_conta_corrente, data) VALUES (345, 1, 10, DATE '2024-05-10')"));
    // The latest status is the opening written by Abre(), so there is nothing to reopen.
    EXPECT_EQ(ReabreCaixaDaTransacao(QStringLiteral("345")), kCaixaNaoFechado);
    Executa(QStringLiteral("INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, "
                           "valor, tipo, linha_impressa, sequencial) VALUES (nextval('korva_fin.sq_caixa_financeira'), "
                           "10, 150, 'F', 'x', 7)"));
    EXPECT_EQ(ReabreCaixaDaTransacao(QStringLiteral("345")), kCaixaReaberto);
    // Reopening carries over the closing's 150.00 and number 7, whereas a first opening writes
    // 0.00 and 0.
    EXPECT_EQ(Ultima(), QStringLiteral("A 150.00 7"));

    // Through the window: an empty password is refused and nothing reopens.
    std::unique_ptr<TF_Reabertura_Caixa> janela(platform::ui::CreateForm<TF_Reabertura_Caixa>(nullptr));
    janela->edTransacao->setText(QStringLiteral("345"));
    // The password field was left empty, so the handler stops at the password and the last dialog
    // says so.
    janela->B_OKClick();
    EXPECT_EQ(dialogos_.Texts().last(), kSenhaInvalida);
}

// Settlement 345 of titles 5001 and 5002 on account 10, after number 7.
TEST_F(OperacoesCaixaTeste, JanelaDeAutenticacao)
{
    Abre();
    GravaTitulo(5001, QStringLiteral("DATE '2024-06-01'"));
    GravaTitulo(5002, QStringLiteral("DATE '2024-06-01'"));
    // The date and user of the transaction appear on the printed line, and the two amounts differ
    // so that each title can be recognised in its cash row.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, sequencial_conta_corrente, data, usuario)
     VALUES (345, 1, 10, DATE '2024-03-05', 'CAIXA01');
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
            sequencial_titulo_receber, valor_liquidado) VALUES (1, 345, 5001, 1234.5), (2, 345, 5002, 10);
)SQL"));
    std::unique_ptr<TF_Liquidacao_Titulo_Autenticacao> janela;
    {
        // The failing printer is in force only inside this block; the window outlives it and
        // prints to the recorder afterwards.
        UsaImpressoraComFalha falha;
        janela.reset(platform::ui::CreateForm<TF_Liquidacao_Titulo_Autenticacao>(nullptr, 345, 1));
        // The checks below use isVisible(), which is false for any child of a window not yet
        // shown.
        janela->show();
        // Two titles: on the first the window offers the next one, and closing appears only on the
        // last.
        EXPECT_TRUE(janela->B_Proximo->isVisible());
        EXPECT_FALSE(janela->B_Fechar->isVisible());
        janela->B_Autenticar->click();
        EXPECT_EQ(dialogos_.Texts().last(), kErroComunicacaoImpressora);
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.caixa_financeira"), QStringLiteral("2"));
        // After the failed print no row was written and the next title stays locked, so a title
        // cannot be passed over without its authentication.
        EXPECT_FALSE(janela->B_Proximo->isEnabled());
    }
    UsaImpressoraGravadora impressora;
    // The first click authenticates the title and the second repeats it.
    janela->B_Autenticar->click();
    janela->B_Autenticar->click();
    // The first row is '+' with the new number 8, the one after 7. The repeat is '*' with the same
    // number and amount, so it uses up no number.
    EXPECT_EQ(Valor("SELECT string_agg(tipo || sequencial || ':' || valor, ' ' ORDER BY id_caixa_financeira) "
                    "FROM korva_fin.caixa_financeira WHERE tipo IN ('+', '*') AND sequencial = 8"),
              QStringLiteral("+8:1234.50 *8:1234.50"));
    ASSERT_EQ(impressora.impressos->size(), 2);
    // A repeat is marked on paper by a "*" just before the block's end.
    EXPECT_TRUE(impressora.impressos->at(1).endsWith(QStringLiteral("*") + controle::kFimBloco + u'\n'));
    // mid(1) drops the first zero, so the text searched for is "008|05032024CAIXA01" with three
    // spaces: the end of the number, the date as day, month and year, and the user filled up to
    // ten characters.
    EXPECT_TRUE(impressora.impressos->at(0).contains(QStringLiteral("0008|05032024CAIXA01   ") .mid(1)));
    janela->B_Proximo->click();
    EXPECT_FALSE(janela->B_Proximo->isVisible());
    EXPECT_TRUE(janela->B_Fechar->isVisible());
    // The last title has to be authenticated before the window can be closed.
    EXPECT_FALSE(janela->B_Fechar->isEnabled());
    janela->B_Autenticar->click();
    // The number is 9 although three lines have been printed, because the repeat stayed on 8.
    EXPECT_EQ(Ultima(), QStringLiteral("+ 10.00 9"));
    janela->B_Fechar->click();
    // Closing the window prints the summary by settlement kind as the last item.
    EXPECT_TRUE(impressora.impressos->last().contains(QStringLiteral("RESUMO POR TIPO DE BAIXA")));
}

// Fixed answers in place of the selection window: local company 1, also the chosen one, and a rate
// of 1. The all-companies stub below changes just the chosen company.
class OrigemCaixa : public OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return 1; }
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// Through the real window: a user without any opening or closing is told the
// account is invalid; an open cash offers the other operations, and a
// transfer unlocks its group; an empty password writes nothing.
TEST_F(OperacoesCaixaTeste, JanelaDoCaixa)
{
    OrigemCaixa origem;
    {
        // This window opens before there are any cash rows, so no account is found for the user.
        // It is destroyed at the end of the block, before the second one is created.
        std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
        janela->show();
        EXPECT_EQ(janela->edCaixaRecebedor->text(), QStringLiteral("0"));
        EXPECT_EQ(dialogos_.Texts().last(), kContaCaixaInvalida);
        EXPECT_FALSE(janela->B_OK->isEnabled());
    }
    Abre();
    // The window finds the account through the user's own cash rows, and Abre() leaves the user
    // blank.
    Executa(QStringLiteral("UPDATE korva_fin.caixa_financeira SET usuario = 'POSTGRES'"));
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    janela->show();
    EXPECT_EQ(janela->edCaixaRecebedor->text(), QStringLiteral("12345"));
    EXPECT_EQ(janela->L_Saldo->text(), QStringLiteral("150,00"));
    // The buttons follow the order opening, transfer, closing, partial closing, as 0 to 3. The
    // opening is disabled because the cash is open, and the selection stands on 1.
    EXPECT_FALSE(janela->RadioOperacao->button(0)->isEnabled());
    EXPECT_EQ(janela->RadioOperacao->checkedId(), 1);
    EXPECT_TRUE(janela->cbTransferir->isChecked());
    EXPECT_FALSE(janela->edValor->isReadOnly());
    janela->edConta->setText(QStringLiteral("33100x"));
    // Setting the text does not make the field lose focus, so the exit handler that looks up the
    // name is called directly.
    janela->edContaExit();
    // An unknown account clears the name, so no name is shown for an account that was not found.
    EXPECT_EQ(janela->L_Conta->text(), QString());
    janela->edConta->setText(QStringLiteral("12345"));
    janela->edContaExit();
    EXPECT_EQ(janela->L_Conta->text(), QStringLiteral("Itaú Movimento"));
    janela->edHistorico->setText(QStringLiteral("7"));
    janela->edHistoricoExit();
    EXPECT_EQ(janela->L_Historico->text(), QStringLiteral("Transf"));
    janela->RadioOperacao->button(2)->click();
    // A full closing moves the whole balance, so the amount is filled with 150,00 and locked,
    // where a plain transfer leaves it to be typed.
    EXPECT_TRUE(janela->edValor->isReadOnly());
    EXPECT_EQ(janela->edValor->text(), QStringLiteral("150,00"));
    janela->RadioOperacao->button(3)->click();
    // A partial closing offers no transfer: the box is disabled and the transfer's fields are
    // locked.
    EXPECT_FALSE(janela->cbTransferir->isEnabled());
    EXPECT_TRUE(janela->edConta->isReadOnly());
    janela->B_OKClick();
    EXPECT_EQ(dialogos_.Texts().last(), kSenhaInvalida);
    // Only the two rows of Abre() remain, so the password is checked before anything is written.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.caixa_financeira"), QStringLiteral("2"));
}

// Each lookup of the cash window puts the chosen row's value where its field
// takes it: the cash account's and the destination's number, the history's
// code (never its description, which is no number).
TEST_F(OperacoesCaixaTeste, PesquisasDaJanelaPoemOValorEscolhidoNoCampo)
{
    Abre();
    Executa(QStringLiteral("UPDATE korva_fin.caixa_financeira SET usuario = 'POSTGRES'"));
    OrigemCaixa origem;
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    janela->show();
    QStringList colunas;
    // Queues an answer for the next lookup, which must then be opened by a click. It searches for
    // every row, moves to the one where `coluna` holds `valor` and accepts it.
    auto escolhe = [this, &colunas](const char* coluna, const QVariant& valor) {
        dialogos_.AnswerModal<TF_PesquisaGlobal>([coluna, valor, &colunas](TF_PesquisaGlobal& p) {
            if (platform::db::Param* palavra = p.Query.Params().FindParam(QStringLiteral("wordsearch"))) {
                // Closed first, so that the reopening below runs with the new search word.
                p.Query.Close();
                palavra->SetAsString(QStringLiteral("%"));
            }
            if (!p.Query.Active())
                p.Query.Open();
            EXPECT_TRUE(p.Query.Locate(QString::fromUtf8(coluna), valor)) << coluna;
            // Replaced at each lookup, so after the loop it holds the columns of the last case.
            colunas = QStringList();
            for (int i = 0; i < p.Query.FieldCount(); ++i)
                colunas << p.Query.Fields(i)->FieldName();
            return platform::ui::mrOk;
        });
    };
    // Each case pairs the click that opens a lookup with the row to pick and with the field and
    // label that must show it.
    struct Caso {
        const char* nome;
        std::function<void()> pesquisa;
        const char* coluna;
        QVariant escolhido;
        QLineEdit* campo;
        QLabel* rotulo;
        QString texto, nome_;
    } casos[] = {
        {"destino", [&] { janela->b_conta->click(); }, "Conta", QStringLiteral("555"), janela->edConta, janela->L_Conta,
         QStringLiteral("555"), QStringLiteral("Parceiro Cobrança")},
        {"histórico", [&] { janela->b_historico->click(); }, "Código", 7, janela->edHistorico, janela->L_Historico,
         QStringLiteral("7"), QStringLiteral("Transf")},
        {"caixa", [&] { janela->edCaixaRecebedor->setText(QString()); janela->b_caixa->click(); }, "Conta",
         QStringLiteral("12345"), janela->edCaixaRecebedor, janela->L_Caixa, QStringLiteral("12345"),
         QStringLiteral("Itaú Movimento")},
    };
    for (const Caso& c : casos) {
        // The answer has to be queued before the click, since the lookup is modal and the click
        // returns only after it closes.
        escolhe(c.coluna, c.escolhido);
        c.pesquisa();
        // No answer left over proves that the click really opened the lookup.
        EXPECT_TRUE(dialogos_.PendingAnswerNames().isEmpty()) << c.nome;
        EXPECT_EQ(c.campo->text(), c.texto) << c.nome;
        EXPECT_EQ(c.rotulo->text(), c.nome_) << c.nome;
    }
    // This relies on the cash account being the last case in the table; a case added after it
    // would leave its own columns here.
    EXPECT_EQ(colunas, (QStringList{QStringLiteral("Conta"), QStringLiteral("Nome"), QStringLiteral("Agência"),
                                    QStringLiteral("Banco")}))
        << "the cash accounts' columns";
    EXPECT_TRUE(janela->B_OK->isEnabled());
    // The cash case blanks the field first, so the account, its balance and the enabled OK button
    // all come from the choice.
    EXPECT_EQ(janela->L_Saldo->text(), QStringLiteral("150,00"));
}

// The cash password proves the login of the shared connection, as typed: a
// role named with capitals whose password has capitals gets in with exactly
// that password and with no other spelling of it.
TEST_F(OperacoesCaixaTeste, SenhaComMaiusculasProvaOUsuarioComoDigitada)
{
    // Roles belong to the whole server and not to one database, so the process id keeps runs at
    // the same time from creating the same name.
    const std::string papel = "Caixa_Mista_" + std::to_string(getpid());
    // The double quotes keep the capitals; without them PostgreSQL would fold the name to lower
    // case.
    Executa(QString::fromStdString("CREATE ROLE \"" + papel + "\" LOGIN PASSWORD 'Senha-Do-Caixa' IN ROLE korva_user"));
    PGconn* doCaixa = PQconnectdb(korva::test::ConnInfoFor(papel, "Senha-Do-Caixa").c_str());
    ASSERT_EQ(PQstatus(doCaixa), CONNECTION_OK) << PQerrorMessage(doCaixa);
    // The shared connection now belongs to the new role, and ConexaoSenha proves the password
    // against that login.
    Data_Base().SetHandle(doCaixa);
    struct Caso {
        const char* senha;
        bool entra;
    } casos[] = {{"Senha-Do-Caixa", true}, {"senha-do-caixa", false}, {"SENHA-DO-CAIXA", false}, {"", false}};
    for (const Caso& c : casos) {
        // A new object for each spelling, so a password accepted before cannot make the next one
        // pass.
        ConexaoSenha conexao;
        EXPECT_EQ(conexao.Conecta(QString::fromLatin1(c.senha)), c.entra) << c.senha;
        EXPECT_EQ(conexao.Conectada(), c.entra) << c.senha;
    }
    // The fixture's own connection goes back before the role's is closed; otherwise Data_Base()
    // would be left holding a finished connection.
    Data_Base().SetHandle(conexao_);
    PQfinish(doCaixa);
    // Dropped by the fixture's connection, because the role would otherwise remain on the server
    // after the test.
    Executa(QString::fromStdString("DROP ROLE \"" + papel + "\""));
}

class OrigemTodasAsEmpresas : public OrigemCaixa {
public:
    qint64 Empresa() const override { return 0; }
};

// With accounts kept per company (and its branches), "<Todas>" (company 0)
// stands for the local company: the cash window opens on the user's account
// without a refusal, and a cash operation finds it too.
TEST_F(OperacoesCaixaTeste, TodasAsEmpresasProcuraAsContasDaEmpresaLocal)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_empresa_local = 1"));
    Abre();
    Executa(QStringLiteral("UPDATE korva_fin.caixa_financeira SET usuario = 'POSTGRES'"));
    OrigemTodasAsEmpresas origem;
    // Company 0 is resolved to the local company 1 for finding accounts, while Empresa() itself
    // still answers 0.
    EXPECT_EQ(origem.EmpresaDasContas(), 1);
    std::unique_ptr<TF_Liquidacao_Titulo_Caixa> janela(platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(nullptr, origem));
    janela->show();
    EXPECT_EQ(janela->edCaixaRecebedor->text(), QStringLiteral("12345"));
    // An empty list shows that the invalid account message, which JanelaDoCaixa gets for a user
    // without rows, did not appear.
    EXPECT_TRUE(dialogos_.Texts().isEmpty());
    EXPECT_TRUE(janela->B_OK->isEnabled());
    EXPECT_EQ(janela->L_Caixa->text(), QStringLiteral("Itaú Movimento"));

    ImpressoraGravadora impressora;
    PedidoOperacaoCaixa p = Pedido(OperacaoCaixa::FechamentoParcial);
    p.empresa = 0;
    // The request carries both companies: 0 as chosen, which goes on the printed line, and 1 for
    // finding the account.
    p.empresaDasContas = origem.EmpresaDasContas();
    p.utilizaEmpresaLocal = true;
    EXPECT_EQ(ExecutaOperacaoCaixa(p, impressora).mensagem, std::nullopt);
    EXPECT_EQ(Ultima(), QStringLiteral("P 150.00 0"));
    // The printed line keeps the company chosen: all of them.
    EXPECT_TRUE(impressora.impressos->last().contains(QStringLiteral("\x1b\x0f") + QStringLiteral("00")));

    // Another company's accounts stay out.
    p.empresaDasContas = 2;
    // Nothing but the accounts' company changed since the accepted request, and account 12345
    // belongs to company 1, so looking in company 2 finds none.
    EXPECT_EQ(ExecutaOperacaoCaixa(p, impressora).mensagem, std::optional<QString>(kContaCaixaInvalida));
}

}  // namespace
