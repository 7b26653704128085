// The settlement run through the real receipt dialogs (headless, scripted):
// each road ends with what its dialog stored, and a refusal inside a
// dialog's save leaves nothing of that save.
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/BaixaRecebimento.h"
#include "src/receivables/BaixasLiquidadas.h"
#include "src/receivables/SQLRecebimentoTitulo.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "tests/receivables/RecebimentoFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::ui;
using namespace korva::recebimento;

namespace teste_titulo_receber {
namespace {

// On top of the receipt fixture: kinds 13 (conversion) and 14 (cash), the
// ledger account 3.1 of company 1, the company's receipt history 5, the
// promissory note species.
class BaixaPelosDialogos : public RecebimentoFixture {
protected:
    // The base fixture has to run first: the statements below change rows it is expected to hold,
    // such as company 1. An UPDATE that matches no row raises nothing, so with the order reversed
    // the settings would silently be missing.
    void SetUp() override
    {
        RecebimentoFixture::SetUp();
        // The road tests count whole tables, so cheque_pre has to start empty for "one cheque" to
        // mean the one typed in the test. Ledger key 31 is deleted before its insert so that a row
        // already holding that key cannot make the script fail.
        Executa(R"SQL(
UPDATE korva.config_korva SET gera_doc_sequencial_bancario = 0, utiliza_leitor_cheque = 0;
DELETE FROM korva_pcp.parametro_balanca;
DELETE FROM korva_fin.cheque_pre;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
    (13, 'Conversão', 'V', 1), (14, 'Dinheiro', 'D', 1);
DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil = 31;
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (31, 1, '3.1', 'Juros');
UPDATE korva_fis.empresa SET codigo_historico_recebimento = 5 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (9, 'NPR', 'Nota Promissória');
)SQL");
    }

    // Builds the request for one road. `tipo` and `letra` must describe the same row of
    // tipo_baixa, for instance 13 with "V" or 14 with "D". `atual` is the title the user stands on
    // and `marcados` the ticked ones; the tests of the direct and cheque roads leave the list
    // empty and settle `atual` alone.
    PedidoBaixa Pedido(qint64 tipo, const char* letra, qint64 atual, std::vector<qint64> marcados = {})
    {
        PedidoBaixa p;
        p.codigoTipoBaixa = tipo;
        p.tipo = QString::fromLatin1(letra);
        // The bank dialog is expected to propose this date, and the settled-tab tests search 01/05
        // to 31/05/2024 to find what was stored under it. Moving it out of May would empty those
        // searches.
        p.dataBase = QDate(2024, 5, 10);
        p.atual = atual;
        p.marcados = std::move(marcados);
        p.codigoEmpresaAtual = p.codigoEmpresaLocal = 1;
        return p;
    }
    // Runs the settlement with the real dialogs; `dialogo` acts while the
    // road's dialog is shown and it closes the way the dialog was left.
    // `respostas` queues the answers of what that dialog opens.
    template <class Janela>
    bool Baixa(const PedidoBaixa& p, std::function<void(Janela&)> dialogo, std::function<void()> respostas = {})
    {
        // The handler of the road's dialog is queued before `respostas`, because that dialog is
        // shown first and the windows answered by `respostas` open from inside it. `dialogo` is
        // captured by value, so the queued handler owns its copy.
        dialogos_->AnswerModal<Janela>([dialogo](Janela& j) {
            dialogo(j);
            // A dialog closed by one of its own buttons already carries a modal result, and
            // passing it on lets the settlement see the real outcome. If the script left it open,
            // it is closed as cancelled.
            return j.IsShowingModal() ? mrCancel : j.GetModalResult();
        });
        // Calling an empty std::function throws std::bad_function_call, so the default argument
        // has to be skipped here.
        if (respostas)
            respostas();
        return BaixaRecebimento(reais_).Executa(p);
    }
    // Calls a save expected to be refused inside the dialog.
    template <class Janela>
    static bool Recusa(Janela& j)
    {
        // Calls the slot method directly instead of clicking B_OK, so the exception reaches this
        // catch without crossing Qt's signal delivery. False means the save went through. After a
        // refusal the dialog is still the script's to close, which the callers do with B_Cancela.
        try {
            j.B_OKClick();
        } catch (const std::exception&) {
            return true;
        }
        return false;
    }
    // Queues the answer for one cheque detail window, so it has to run before the cheque dialog's
    // SpeedButton1 is clicked. The amount is not typed: the 1000.00 read back by the cheque tests
    // is what the dialogs themselves proposed for title 1.
    void ChequeDigitado()
    {
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Cheque_Detalhe>([](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
            auto& c = *d.MainTable;
            c.FieldByName("CODIGO_BANCO")->SetAsString(QStringLiteral("341"));
            c.FieldByName("CODIGO_AGENCIA")->SetAsString(QStringLiteral("0001"));
            c.FieldByName("NUMERO_CONTA")->SetAsString(QStringLiteral("123456"));
            c.FieldByName("NUMERO_CHEQUE")->SetAsString(QStringLiteral("000101"));
            c.FieldByName("VENCIMENTO")->SetAsString(QStringLiteral("2024-06-10"));
            d.B_Grava->click();
            return mrNone;
        });
    }
    // Queues the answer for one new-title window of the conversion. Both due dates are typed but
    // no value, so the 2000.00 found later on the new title comes from the two origins of 1000.00,
    // not from this script.
    void NovoTitulo()
    {
        dialogos_->AnswerModal<TF_Recebimento_Titulo_Conversao_Detalhe>([](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
            auto& t = *d.MainTable;
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsString(QStringLiteral("2024-07-10"));
            t.FieldByName("DATA_VENCIMENTO")->SetAsString(QStringLiteral("2024-07-10"));
            d.B_Grava->click();
            return mrNone;
        });
    }
    // Counts the whole table without a filter, so a result of 0 or 1 has a meaning only where the
    // fixture starts the table empty. The name is pasted into the SQL text, which is why callers
    // pass literals.
    int Conta(const char* tabela) { return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))).toInt(); }

    // Google Test builds a new fixture object for each test, so the queue and the recorded texts
    // start empty. Within one test they accumulate, and an expectation on Texts() covers all the
    // messages shown so far.
    platform::ui::testing::ScriptedDialogs dialogos_;
    DialogosRecebimento reais_;
};

// Follows the direct road with kind 14: the gross 1000.00 proposed from title 1 plus the typed
// addition of 5.00 must be stored as a net of 1005.00. The script never writes VALOR_LIQUIDO
// itself.
TEST_F(BaixaPelosDialogos, DiretaPeloDialogoDaLinhaGravaOQueFoiConfirmado)
{
    const bool baixou = Baixa<TF_Recebimento_Titulo_Banco_Detalhe>(Pedido(14, "D", 1), [](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        EXPECT_TRUE(d.DBEdit_Data->isEnabled());
        auto& l = *d.MainTable;
        EXPECT_EQ(l.FieldByName("VALOR_BRUTO")->AsString(), QStringLiteral("1000.00"));
        // The row is put into edit state before its fields are written; B_Grava then confirms
        // these values as if they had been typed.
        l.Edit();
        l.FieldByName("ACRESCIMO1")->SetAsString(QStringLiteral("5.00"));
        l.FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("3.1"));
        l.FieldByName("OBSERVACAO")->SetAsString(QStringLiteral("no caixa"));
        d.B_Grava->click();
    });
    ASSERT_TRUE(baixou);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // The net recomputed by the dialog, the account number stored as its key.
    EXPECT_EQ(Valor("SELECT valor_bruto || '|' || acrescimo1 || '|' || valor_liquido || '|' || conta_acrescimo1 || '|' ||"
                    " observacao || '|' || codigo_tipo_baixa FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = 1"),
              QStringLiteral("1000.00|5.00|1005.00|31|no caixa|14"));
    // The work row the dialog edited is checked too, through NaBiblioteca instead of Valor. It has
    // to agree with the stored receipt on the recomputed net and on the account key, not the typed
    // number 3.1.
    EXPECT_EQ(NaBiblioteca(QStringLiteral("SELECT valor_liquido || '|' || conta_acrescimo1 FROM korva_fin.work_recebimento")),
              QStringLiteral("1005.00|31"));
}

// Covers two ways of ending without a receipt. Leaving by B_Sair makes the settlement return
// false; a refused insert makes it throw, after the dialog itself was confirmed. Both must leave
// recebimento_fatura empty.
TEST_F(BaixaPelosDialogos, DiretaSaidaSemConfirmarOuRecebimentoRecusadoNadaGrava)
{
    // Left by "&Sair" with nothing changed.
    EXPECT_FALSE(Baixa<TF_Recebimento_Titulo_Banco_Detalhe>(Pedido(14, "D", 1),
                                                            [](TF_Recebimento_Titulo_Banco_Detalhe& d) { d.B_Sair->click(); }));
    EXPECT_EQ(Conta("korva_fin.recebimento_fatura"), 0);

    // From here to the end of the test a write to recebimento_fatura fails. The failure is created
    // after the first half, so the zero count above is owed to B_Sair alone.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.recebimento_fatura"));
    EXPECT_THROW(Baixa<TF_Recebimento_Titulo_Banco_Detalhe>(Pedido(14, "D", 1),
                                                            [](TF_Recebimento_Titulo_Banco_Detalhe& d) {
                                                                d.MainTable->Edit();
                                                                d.MainTable->FieldByName("OBSERVACAO")->SetAsString(QStringLiteral("x"));
                                                                d.B_Grava->click();
                                                            }),
                 std::exception);
    EXPECT_EQ(Conta("korva_fin.recebimento_fatura"), 0);
    EXPECT_EQ(Valor("SELECT valor_recebido FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1"),
              QStringLiteral("0.00"));
    // The confirmed values went with the refused receipt: the work row keeps the defaults.
    EXPECT_EQ(NaBiblioteca(QStringLiteral("SELECT coalesce(observacao, '-') FROM korva_fin.work_recebimento")), QStringLiteral("-"));
    // Checks that the failed road closed its transaction. One left open would take in the
    // statements that follow on the same connection, and whatever they wrote would hang on a later
    // commit.
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(BaixaPelosDialogos, BancoGravaUmMovimentoComOsTitulosMarcados)
{
    const bool baixou = Baixa<TF_Recebimento_Titulo_Banco>(Pedido(10, "B", 1, {1, 2}), [](TF_Recebimento_Titulo_Banco& j) {
        EXPECT_EQ(j.Edit_Documento->text(), QStringLiteral("DIVERSOS"));
        EXPECT_EQ(j.Edit_Data->Date(), QDate(2024, 5, 10));
        // History 5 is what SetUp wrote on company 1, so this shows that the proposal is read from
        // the company's row.
        EXPECT_EQ(j.Edit_Historico->text(), QStringLiteral("5"));
        EXPECT_EQ(j.Label_Moeda->text(), QStringLiteral("Real"));
        EXPECT_EQ(j.Label_Total->text(), QStringLiteral("2.000,00"));
        j.B_OK->click();
    });
    ASSERT_TRUE(baixou);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // min() is used just to read the single row next to count(*): with a count of 1, each minimum
    // is that row's own value.
    EXPECT_EQ(Valor("SELECT count(*) || '|' || min(valor) || '|' || min(documento) || '|' || min(codigo_historico)"
                    " FROM korva_fin.movimento_bancario"),
              QStringLiteral("1|2000.00|DIVERSOS|5"));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber || ':' || valor_liquido, ',' ORDER BY sequencial_titulo_receber)"
                    " FROM korva_fin.recebimento_titulo"),
              QStringLiteral("1:1000.00,2:1000.00"));
}

TEST_F(BaixaPelosDialogos, BancoComLinhaRecusadaNaoGravaMovimentoNemLinhas)
{
    // The failure waits for the second line, so the first is already written when the save is
    // refused. Zero rows in both tables therefore proves that the earlier writes of the save were
    // undone, not merely that nothing was attempted.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.recebimento_titulo"), korva::test::NaEnesimaLinha(2));
    bool recusou = false;
    Baixa<TF_Recebimento_Titulo_Banco>(Pedido(10, "B", 1, {1, 2}), [&recusou](TF_Recebimento_Titulo_Banco& j) {
        recusou = Recusa(j);
        j.B_Cancela->click();
    });
    // Without this check the zero counts would also pass if the dialog had never tried to save.
    EXPECT_TRUE(recusou);
    EXPECT_EQ(Conta("korva_fin.movimento_bancario"), 0);
    EXPECT_EQ(Conta("korva_fin.recebimento_titulo"), 0);
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(BaixaPelosDialogos, ChequesGravamORecebimentoEAsLigacoes)
{
    // Gives company 1 a cheque species of its own, key 7. The stored cheque must carry that key,
    // as the last value of the expected "1|1000.00|100|10|0|7".
    Executa("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (7, 'CHQ', 'Cheque');"
            "UPDATE korva_fin.parametros SET sequencial_especie_cheque = 7 WHERE codigo_empresa = 1");
    const bool baixou = Baixa<TF_Recebimento_Titulo_Cheque>(
        Pedido(12, "C", 1),
        [](TF_Recebimento_Titulo_Cheque& j) {
            EXPECT_EQ(j.Edit3->text(), QStringLiteral("12345"));
            // Opens the cheque detail window, which is answered by the handler ChequeDigitado
            // queued. B_OK comes after it, because the receipt is made from the cheques already in
            // the dialog.
            j.SpeedButton1->click();
            j.B_OK->click();
        },
        [this] { ChequeDigitado(); });
    ASSERT_TRUE(baixou);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    // The deposit account of the dialog (12345, key 10), no collection number.
    // The deposit account of the dialog (12345, key 10), no collection number, the company's cheque species.
    EXPECT_EQ(Valor("SELECT count(*) || '|' || min(valor) || '|' || min(codigo_cliente) || '|' || min(sequencial_conta_corrente)"
                    " || '|' || min(numero_cobranca) || '|' || min(sequencial_especie_titulo) FROM korva_fin.cheque_pre"),
              QStringLiteral("1|1000.00|100|10|0|7"));
    // The inner join makes one query prove two rows: a receipt stored without its link to a cheque
    // would drop out and the count would be 0.
    EXPECT_EQ(Valor("SELECT count(*) || '|' || min(r.valor_liquido) FROM korva_fin.recebimento_titulo_cheque r"
                    "  JOIN korva_fin.link_recebimento_cheque l USING (sequencial_recebimento_cheque)"
                    " WHERE r.sequencial_titulo_receber = 1"),
              QStringLiteral("1|1000.00"));
}

TEST_F(BaixaPelosDialogos, ChequesComLigacaoRecusadaNaoGravamRecebimento)
{
    // The link row is the one refused, so the receipt it would have joined to the cheque must
    // disappear with it.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.link_recebimento_cheque"));
    bool recusou = false;
    Baixa<TF_Recebimento_Titulo_Cheque>(
        Pedido(12, "C", 1),
        [&recusou](TF_Recebimento_Titulo_Cheque& j) {
            j.SpeedButton1->click();
            recusou = Recusa(j);
            // This click is more than a way out of the window. The typed cheque was stored before
            // the refused save, and the cancel is what removes it, as the last count expects.
            j.B_Cancela->click();
        },
        [this] { ChequeDigitado(); });
    EXPECT_TRUE(recusou);
    EXPECT_EQ(Conta("korva_fin.recebimento_titulo_cheque"), 0);
    EXPECT_EQ(Conta("korva_fin.link_recebimento_cheque"), 0);
    EXPECT_EQ(Conta("korva_fin.cheque_pre"), 0);  // the cancel took its stored cheque away
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(BaixaPelosDialogos, ConversaoGravaANovaNotaEOsItens)
{
    qint64 conversao = 0;
    const bool baixou = Baixa<TF_Recebimento_Titulo_Conversao>(
        Pedido(13, "V", 1, {1, 2}),
        [&conversao](TF_Recebimento_Titulo_Conversao& j) {
            EXPECT_EQ(j.lbCliente->text(), QStringLiteral("100 - SILVA CARNES LTDA"));
            j.b_adiciona->click();
            j.B_OK->click();
            // The key is copied while the dialog object still exists; after Baixa returns there is
            // no window left to ask.
            conversao = j.Conversao;
        },
        [this] { NovoTitulo(); });
    ASSERT_TRUE(baixou);
    EXPECT_EQ(dialogos_->Texts(), QStringList());
    ASSERT_GT(conversao, 0);
    // Titles with keys above 5000 are the ones created during the test. Exactly one is expected,
    // worth the two origins: 1000.00 + 1000.00 = 2000.00, for the same customer 100.
    EXPECT_EQ(Valor("SELECT count(*) || '|' || sum(valor) || '|' || min(codigo_cliente) FROM korva_fin.titulo_receber"
                    " WHERE sequencial_titulo_receber > 5000"),
              QStringLiteral("1|2000.00|100"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(DISTINCT sequencial_titulo_origem) || '/' || count(DISTINCT sequencial_titulo_destino)"
                                   "  FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = %1")
                        .arg(conversao)),
              QStringLiteral("2/1"));
    // The origins are received by the conversion (a receipt of its kind each)
    // and leave the open titles: only the new title is owed.
    EXPECT_EQ(Valor("SELECT string_agg(r.sequencial_titulo_receber || ':' || f.codigo_tipo_baixa || ':' || f.valor_bruto || ':'"
                    " || (r.data_baixa IS NOT NULL), ' ' ORDER BY r.sequencial_titulo_receber)"
                    "  FROM korva_fin.titulo_receber r JOIN korva_fin.recebimento_fatura f"
                    "    ON f.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE r.sequencial_titulo_receber IN (1, 2)"),
              QStringLiteral("1:13:1000.00:true 2:13:1000.00:true"));
}

TEST_F(BaixaPelosDialogos, ConversaoComItemRecusadoNaoGravaNada)
{
    // With the second item refused, one item is already written when the save fails. The header,
    // that first item and the new title must all be gone afterwards.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.item_conversao_receber"), korva::test::NaEnesimaLinha(2));
    bool recusou = false;
    Baixa<TF_Recebimento_Titulo_Conversao>(
        Pedido(13, "V", 1, {1, 2}),
        [&recusou](TF_Recebimento_Titulo_Conversao& j) {
            j.b_adiciona->click();
            recusou = Recusa(j);
            j.B_Cancela->click();
        },
        [this] { NovoTitulo(); });
    EXPECT_TRUE(recusou);
    EXPECT_EQ(Conta("korva_fin.conversao_titulo_receber"), 0);
    EXPECT_EQ(Conta("korva_fin.item_conversao_receber"), 0);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000"), QStringLiteral("0"));
    EXPECT_FALSE(Data_Base().InTransaction());
}

// The settled tab over what the real dialogs stored: a cheque receipt's
// accounts change through the line dialog (amounts read-only); a conversion
// is listed, and its cancellation removes it whole or not at all.
TEST_F(BaixaPelosDialogos, ModificaDoRecebimentoPorChequeGravaSoAsContas)
{
    // Repeats the cheque road just to have a stored receipt to change. It is an ASSERT because the
    // key and list reads below depend on that receipt.
    ASSERT_TRUE(Baixa<TF_Recebimento_Titulo_Cheque>(
        Pedido(12, "C", 1), [](TF_Recebimento_Titulo_Cheque& j) { j.SpeedButton1->click(); j.B_OK->click(); },
        [this] { ChequeDigitado(); }));
    const qint64 chave = Valor("SELECT sequencial_recebimento_cheque FROM korva_fin.recebimento_titulo_cheque").toLongLong();
    const auto baixas = sql_recebimento::Baixas(QDate(2024, 5, 1), QDate(2024, 5, 31), 0, 1, 0);
    // The size is asserted before the index is used: with an empty list, baixas[0] would be
    // undefined behaviour instead of a failed test.
    ASSERT_EQ(baixas.size(), 1u);
    const auto detalhes = sql_recebimento::DetalhesDaBaixa(baixas[0]);
    ASSERT_EQ(detalhes.size(), 1u);
    EXPECT_EQ(detalhes[0].chaveRecebimento, chave);

    dialogos_->AnswerModal<TF_Recebimento_Titulo_Banco_Detalhe>([](TF_Recebimento_Titulo_Banco_Detalhe& d) {
        EXPECT_FALSE(d.DBEdit_Valor_Bruto->isEnabled());
        EXPECT_FALSE(d.DBEdit_Data->isEnabled());
        d.MainTable->Edit();
        d.MainTable->FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("3.1"));
        // Writing through the field goes around the disabled edit box, so the row really holds
        // 1.00 when B_Grava is clicked. The stored gross staying at 1000.00 shows that the save
        // leaves amounts out, whatever the screen allows.
        d.MainTable->FieldByName("VALOR_BRUTO")->SetAsString(QStringLiteral("1.00"));  // not stored
        d.B_Grava->click();
        return mrNone;
    });
    // The key comes from recebimento_titulo_cheque, and EspecieBaixa::Cheque has to go with it so
    // that the change lands on a receipt of that kind.
    EXPECT_TRUE(BaixasLiquidadas().ModificaContas(reais_, EspecieBaixa::Cheque, chave, 1, false));
    EXPECT_EQ(Valor("SELECT conta_acrescimo1 || '|' || valor_bruto FROM korva_fin.recebimento_titulo_cheque"),
              QStringLiteral("31|1000.00"));
}

TEST_F(BaixaPelosDialogos, ConversaoGravadaApareceNosLiquidadosECancelaInteira)
{
    ASSERT_TRUE(Baixa<TF_Recebimento_Titulo_Conversao>(
        Pedido(13, "V", 1, {1, 2}), [](TF_Recebimento_Titulo_Conversao& j) { j.b_adiciona->click(); j.B_OK->click(); },
        [this] { NovoTitulo(); }));
    const auto baixas = sql_recebimento::Baixas(QDate(2024, 5, 1), QDate(2024, 5, 31), 0, 1, 0);
    ASSERT_EQ(baixas.size(), 1u);
    const auto& b = baixas[0];
    EXPECT_EQ(b.historico, QStringLiteral("CONVERSÃO DE TÍTULOS"));
    EXPECT_EQ(b.valor, platform::Decimal::FromCents(200000));  // the destination titles' sum
    // The settled line is identified by the four keys of its list row together. EspecieDaBaixa
    // works out from them that this is a conversion, and the same key is reused for the three
    // cancellations below.
    const BaixaLiquidada chave{b.sequencialRecebimentoFatura, b.titulo, b.movimentoBancario, b.chequePre};
    ASSERT_EQ(EspecieDaBaixa(chave), EspecieBaixa::Conversao);
    EXPECT_EQ(b.documento, Valor("SELECT sequencial_conversao FROM korva_fin.conversao_titulo_receber"));

    {
        // The braces limit the injected failure to this one cancellation. It ends with the block,
        // so the later attempts meet the database's normal behaviour.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.conversao_titulo_receber"));
        // A cancellation asks for confirmation, so a Yes is queued before each of the three
        // attempts, including the two that are expected to be refused.
        dialogos_->Answer(mrYes);
        EXPECT_THROW(BaixasLiquidadas().Cancela(chave, true), std::exception);
    }
    EXPECT_EQ(Conta("korva_fin.item_conversao_receber"), 3);  // the refused header kept its items

    // While the new title has been received the conversion stays whole.
    const QString novo = Valor("SELECT sequencial_titulo_receber FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 5000");
    // Gives the new title a receipt under the fixed key 900, so that the same row can be removed
    // again before the last attempt.
    Executa(QStringLiteral("INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data, "
                           "valor_bruto, valor_liquido) VALUES (900, %1, DATE '2024-05-11', 100, 100)")
                .arg(novo));
    dialogos_->Answer(mrYes);
    // The text stays empty if nothing is thrown, so the comparison below fails both for a missing
    // refusal and for a different message. The expected message names the title by its number, not
    // by its key.
    QString recusa;
    try {
        BaixasLiquidadas().Cancela(chave, true);
    } catch (const std::exception& e) {
        recusa = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(recusa, QStringLiteral("Título de conversão %1 já recebido: desfaça o recebimento antes do cancelamento.")
                          .arg(Valor(QStringLiteral("SELECT numero_titulo FROM korva_fin.titulo_receber "
                                                    "WHERE sequencial_titulo_receber = %1").arg(novo))));
    EXPECT_EQ(Conta("korva_fin.item_conversao_receber"), 3);
    // Removing the receipt takes away the reason for the refusal. The next cancellation must then
    // succeed with the same key and the same answer.
    Executa("DELETE FROM korva_fin.recebimento_fatura WHERE id_recebimento_fatura = 900");

    dialogos_->Answer(mrYes);
    EXPECT_TRUE(BaixasLiquidadas().Cancela(chave, true));
    EXPECT_EQ(Conta("korva_fin.conversao_titulo_receber"), 0);
    EXPECT_EQ(Conta("korva_fin.item_conversao_receber"), 0);
    // The origins are open again and the new title is gone.
    EXPECT_EQ(Valor("SELECT count(*) FILTER (WHERE data_baixa IS NULL) || '|' || count(*) FILTER (WHERE sequencial_titulo_receber > 5000)"
                    "  FROM korva_fin.titulo_receber"),
              QStringLiteral("%1|0").arg(Valor("SELECT count(*) FROM korva_fin.titulo_receber")));
    // The two receipts of kind 13 that settled the origins have to go with the conversion. Receipt
    // 900 was already deleted above, so it does not count here.
    EXPECT_EQ(Conta("korva_fin.recebimento_fatura"), 0);
}

}  // namespace
}  // namespace teste_titulo_receber
