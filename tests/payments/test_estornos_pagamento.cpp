// Reversing a payment and undoing it, the paid cheque's cancellation and
// swap, the advance warning and the offset detail.
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payments/AbaBaixasEstornadas.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/RegrasEstornoPagamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Delathe_Liquidacao.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Estornar.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Trocar_Cheque.h"
#include "src/records/payables/EstornoPagamento.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

using namespace korva::pagamento;
using platform::Decimal;
using platform::ui::Form;
using platform::ui::ModalResult;
using platform::ui::mrCancel;
using platform::ui::mrNo;
using platform::ui::mrNone;
using platform::ui::mrOk;
using platform::ui::mrYes;
using platform::ui::testing::ScriptedDialogs;

namespace {

// --- Rules without a window ---

TEST(RegrasEstornoPagamento, HistoricoRecusadoPelaPrimeiraMarcaEmOrdem)
{
    // Only the type is given, so every mark keeps its default. Each case made by com() then
    // differs from an accepted credit history in one mark, and a refusal can come from that mark
    // alone.
    const HistoricoEstorno credito{QStringLiteral("C")};
    // A missing historico stands for a code that was not found. An empty recusa means the history
    // is accepted, the convention shared by the refusal rules tested here.
    struct Caso {
        std::optional<HistoricoEstorno> historico;
        QString recusa;
    };
    // Takes a pointer to member and raises that one mark on a copy, so credito stays unmarked for
    // the next row. The optional wrapper matches what the rule receives after a look-up.
    auto com = [&](auto membro, int valor) {
        HistoricoEstorno h = credito;
        h.*membro = valor;
        return std::optional<HistoricoEstorno>(h);
    };
    // The type rows show that a credit is not the only type let through: "M" passes with an empty
    // text while "D" is refused. The mark rows follow, each with its own wording, so a swapped
    // check would show up as the wrong message.
    const Caso casos[] = {
        {std::nullopt, QStringLiteral("Histórico não cadastrado! Por favor Verifique.")},
        {HistoricoEstorno{QStringLiteral("D")}, QStringLiteral("O Histórico só pode ser do tipo Crédito ou Demostrativo! Por favor Verifique.")},
        {HistoricoEstorno{QStringLiteral("M")}, QString()},
        {com(&HistoricoEstorno::gerarMovimentoBancario, 1),
         QStringLiteral("O Histórico não pode estar marcado que \"Gerar Movimento Bancário Correspondente\"! Por favor Verifique.")},
        {com(&HistoricoEstorno::transferencia, 1),
         QStringLiteral("O Histórico não pode ter parametrização de \"Transferência Manual\"! Por favor Verifique.")},
        {com(&HistoricoEstorno::transferenciaAutomatica, 1),
         QStringLiteral("O Histórico não pode ter parametrização de \"Transferência Automática\"! Por favor Verifique.")},
        {com(&HistoricoEstorno::geraMovimentoContrapartida, 1),
         QStringLiteral("O Histórico não pode estar marcado que \"Gera Contra-Partida\"! Por favor Verifique.")},
        {com(&HistoricoEstorno::geraCreditoIndefinido, 1),
         QStringLiteral("O Histórico não pode estar marcado que \"Gera Crédito Indefinido\"! Por favor Verifique.")},
        // Only the value 1 refuses.
        {com(&HistoricoEstorno::transferencia, 2), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaHistoricoEstorno(c.historico), c.recusa) << c.recusa.toStdString();
    // Several marks: the first in the order checked.
    HistoricoEstorno varias = credito;
    // Both marks would refuse on their own. The expected text is the transfer one, so the answer
    // follows the order of the checks and not the order in which marks were set.
    varias.geraCreditoIndefinido = varias.transferencia = 1;
    EXPECT_EQ(RecusaHistoricoEstorno(varias),
              QStringLiteral("O Histórico não pode ter parametrização de \"Transferência Manual\"! Por favor Verifique."));
}

// The rule takes the justification, the new number and the movement's current document, and
// returns the first refusal. Each row keeps the other arguments valid, so the order tested is:
// blank justification, short justification, blank number, text that is no number, same number.
TEST(RegrasEstornoPagamento, TrocaDeChequeConfereJustificativaENumero)
{
    // Exactly 15 characters, the longest length still refused. Adding one more gives 16, the
    // shortest accepted, and the rows below use that form wherever the justification must not be
    // the cause of a refusal.
    const QString quinze = QStringLiteral("123456789012345");
    struct Caso {
        QString justificativa, numero, documento, recusa;
    };
    const QString curta = QStringLiteral("Atenção! A Justificativa precisa ter mais de 15 Caracteres. Verifique!");
    const QString mesmo =
        QStringLiteral("Atenção! O Número Novo do Cheque informado é o mesmo Número do Movimento Atual. Verifique!");
    // Numbers are compared by value: "000123" and "123" match in either position. With the line
    // break counted as two, "1234567\n1234567" has 7 + 2 + 7 = 16 and passes. The last row uses
    // "0" against "-" because a failed conversion that yielded 0 would wrongly make them equal.
    const Caso casos[] = {
        {QStringLiteral("   "), QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("Atenção! Prencher a Justificativa para Trocar o Cheque.")},
        {quinze, QStringLiteral("10"), QStringLiteral("9"), curta},
        {quinze + QLatin1Char('6'), QStringLiteral("10"), QStringLiteral("9"), QString()},
        // Blanks count, and a line break counts as CR LF.
        {QStringLiteral("       cheque  "), QStringLiteral("10"), QStringLiteral("9"), curta},
        {QStringLiteral("1234567\n1234567"), QStringLiteral("10"), QStringLiteral("9"), QString()},
        {quinze + QLatin1Char('6'), QStringLiteral("  "), QStringLiteral("9"),
         QStringLiteral("Atenção! Prencher O Número Novo do Cheque para Trocar o Cheque.")},
        {quinze + QLatin1Char('6'), QStringLiteral("12A"), QStringLiteral("9"),
         QStringLiteral("Atenção! O Número Novo do Cheque não é um numero válido. Verifique!")},
        {quinze + QLatin1Char('6'), QStringLiteral("000123"), QStringLiteral("123"), mesmo},
        {quinze + QLatin1Char('6'), QStringLiteral("123"), QStringLiteral("000123"), mesmo},
        // A document that is no number never equals the new number.
        {quinze + QLatin1Char('6'), QStringLiteral("0"), QStringLiteral("-"), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaTrocaCheque(c.justificativa, c.numero, c.documento), c.recusa)
            << c.justificativa.toStdString() << " / " << c.numero.toStdString();
    // Five characters in memory count as 6, because the lone line feed is counted as two. The text
    // below already holds both characters and must stay at 6 rather than grow to 7.
    EXPECT_EQ(ComprimentoJustificativa(QStringLiteral("ab\ncd")), 6);
    EXPECT_EQ(ComprimentoJustificativa(QStringLiteral("ab\r\ncd")), 6);
    // Surrounding blanks and leading zeros do not take part in the number, which is what lets the
    // swap rule see two spellings of one cheque as equal.
    EXPECT_EQ(NumeroCheque(QStringLiteral(" 000123 ")), 123);
}

TEST(RegrasEstornoPagamento, EspeciePeriodoEPerguntas)
{
    // An absent type means the species code was not found and gets its own message. A species that
    // exists with type "D" is refused below with the other text, so the two causes stay apart.
    EXPECT_EQ(RecusaEspecieEstorno(QStringLiteral("9"), std::nullopt), QStringLiteral("Espécie 9 não cadastrada!"));
    EXPECT_EQ(RecusaEspecieEstorno(QStringLiteral("2"), QStringLiteral("D")),
              QStringLiteral("Espécie 2 não é do tipo \"Crédito\" ou \"Demonstrativo\"!"));
    EXPECT_EQ(RecusaEspecieEstorno(QStringLiteral("3"), QStringLiteral("M")), QString());
    EXPECT_EQ(RecusaPeriodoEstornos(QDate(2024, 6, 2), QDate(2024, 6, 1)),
              QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
    // The same day at both ends is a valid one-day period; only a start after the end is refused.
    EXPECT_EQ(RecusaPeriodoEstornos(QDate(2024, 6, 1), QDate(2024, 6, 1)), QString());
    EXPECT_EQ(PerguntaDesfazerEstorno(4711), QStringLiteral("Deseja desfazer o estorno da baixa para a chave 4711 ?"));
    // The layout is fixed width: two blanks, the name padded to 40 columns (7 letters plus 33
    // blanks here), then the label and the amount aligned to the right. The amount therefore
    // starts further left as it grows.
    EXPECT_EQ(LinhaAvisoAdiantamento(QStringLiteral("Fazenda"), Decimal::Parse(u"1234.5")),
              QStringLiteral("  Fazenda") + QString(33, QLatin1Char(' ')) + QStringLiteral("Saldo: R$     1.234,50"));
}

// --- On the database ---

// Account 7 of company 1, species 1 credit / 2 debit / 3 statement, history
// 10 that may book a reversal and 11 of a debit species.
const char* const kDadosEstorno = R"SQL(
TRUNCATE korva_fin.estorno_pagamento, korva_fin.estorno_pagamento_titulo, korva_fin.pagamento_titulo,
         korva_fin.cheque_cancelado, korva_fin.historico_bancario, korva_fin.especie_movimento CASCADE;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, numero_conta, digito_conta, codigo_indice)
VALUES (7, 1, '12345', '6', 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
    (1, 'Crédito', 'C'), (2, 'Débito', 'D'), (3, 'Demonstrativo', 'M');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie) VALUES
    (10, 'Estorno de pagamento', 1, 1), (11, 'Pagamento', 2, 0), (12, 'Estorno fixo', 3, 0);
)SQL";

// Tests build their state in layers: Movimento creates the bank movement, Pago settles a title on
// it, Estorna reverses through the record layer without a window. Situacao then turns the result
// into one text, so a test can take it before an operation and compare it after to show that
// nothing, or everything, came back.
class EstornoFixture : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        // The base must run first because the script builds on its data. TRUNCATE with CASCADE
        // also empties tables whose foreign keys point at the ones named, so the species and
        // histories inserted by the script are the only ones. Tests rely on that when they use 99
        // or 8 as unknown codes and add 13 and 14 themselves.
        PagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kDadosEstorno));
    }

    // The movement is on account 7 of company 1, dated 2024-06-01, under debit history 11. The
    // species decides how a reversal behaves: "CHE" takes every title of the movement along, while
    // "DEB" reverses just the one asked for.
    void Movimento(qint64 chave, const QString& especie, const QString& documento, const QString& valor,
                   const QString& situacao = QStringLiteral("N"))
    {
        // The key fills %1 first; the call with four texts then fills %2 to %5 in a single pass.
        // The amount goes in without quotes, so it must be a plain SQL number with a decimal
        // point, such as 300.00.
        Executa(QStringLiteral("INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, "
                               "sequencial_conta_corrente, data, especie, documento, valor, situacao, codigo_empresa, "
                               "codigo_historico, codigo_especie_movimento, nominal) VALUES (%1, 7, DATE '2024-06-01', "
                               "'PAG', '%3', %4, '%5', 1, 11, '%2', 'Fazenda Boa Vista')")
                    .arg(chave)
                    .arg(especie, documento, valor, situacao));
    }

    // A paid title: its payment on the movement, the title settled.
    void Pago(qint64 pagamento, qint64 titulo, qint64 movimento, const QString& valor)
    {
        // The title has to exist before the UPDATE, which would otherwise change no row and raise
        // no error. As Titulo runs on each call, tests that pay the same title a second time
        // insert that payment directly instead of calling this again.
        Titulo(titulo);
        // Each arg() call replaces every occurrence of the lowest marker left, so the amount in %2
        // reaches the title's value, its paid value, and the gross and net of the payment alike.
        // Addition and discount are zero, so gross equals net.
        Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET valor = %2, valor_pago = %2, data_baixa = DATE '2024-06-01' "
                               "WHERE sequencial_titulo_pagar = %1;"
                               "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
                               "sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, "
                               "valor_pago, moeda_pagamento, cotacao, codigo_tipo_baixa, usuario) VALUES (%3, %1, %4, "
                               "DATE '2024-06-01', %2, 0, 0, %2, 1, 1, 1, 'POSTGRES')")
                    .arg(titulo)
                    .arg(valor)
                    .arg(pagamento)
                    .arg(movimento));
    }

    // Reverses as the dialog would, under history 10, in a transaction of its own. For a cheque,
    // titulo and pagamento name only one of its titles, yet all are reversed. If the reversal
    // throws, Commit is not reached and the transaction takes the work back. The default date lies
    // two days after the payment.
    void Estorna(qint64 movimento, qint64 titulo, qint64 pagamento, const QDate& data = QDate(2024, 6, 3))
    {
        platform::db::Transaction t(korva::BancoCompartilhado());
        korva::registros::pagar::PedidoEstorno p;
        p.movimento = movimento;
        p.titulo = titulo;
        p.idPagamentoTitulo = pagamento;
        p.data = data;
        p.historico = 10;
        korva::registros::pagar::EstornaPagamento(t, p);
        t.Commit();
    }

    // What the payments and reversals hold now, as one comparable text.
    QString Situacao()
    {
        // Titles 1 and 2 paid on movement 50 read "501:1@50,502:2@50 |
        // 1=100.00/2024-06-01,2=200.00/2024-06-01", followed by the three counts. concat_ws leaves
        // out a null part, so with no payments the first part disappears altogether. Movements are
        // only counted: a test that cares about a document or an amount reads it with its own
        // query.
        return Valor(QStringLiteral(
            "SELECT concat_ws(' | ', "
            "(SELECT string_agg(sequencial_pagamento_titulo || ':' || sequencial_titulo_pagar || '@' || sequencial_movimento_bancario, ',' "
            "   ORDER BY sequencial_pagamento_titulo) FROM korva_fin.pagamento_titulo), "
            "(SELECT string_agg(sequencial_titulo_pagar || '=' || coalesce(valor_pago, 0) || coalesce('/' || data_baixa, ''), ',' "
            "   ORDER BY sequencial_titulo_pagar) FROM korva_fin.titulo_pagar), "
            "'estornos ' || (SELECT count(*) FROM korva_fin.estorno_pagamento), "
            "'movimentos ' || (SELECT count(*) FROM korva_fin.movimento_bancario), "
            "'cancelados ' || (SELECT count(*) FROM korva_fin.cheque_cancelado))"));
    }
};

// Two titles share one movement that is no cheque, so reversing title 2 must leave payment 501 and
// title 1 alone. The closing comparison also covers the payment's original key and the movement
// count, which goes from one more back to the starting number.
TEST_F(EstornoFixture, EstornoDeUmTituloDoMovimentoLancaContraMovimentoEDesfazerDevolve)
{
    Movimento(50, QStringLiteral("DEB"), QStringLiteral("DOC-1"), QStringLiteral("300.00"));
    Pago(501, 1, 50, QStringLiteral("100.00"));
    Pago(502, 2, 50, QStringLiteral("200.00"));
    const QString antes = Situacao();
    Estorna(50, 2, 502);
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_pagamento_titulo::text, ',') FROM korva_fin.pagamento_titulo"),
              QStringLiteral("501"));
    // A reversed title is open again: its paid value returns to zero and its settlement date is
    // cleared, which the query shows as "-".
    EXPECT_EQ(Valor("SELECT valor_pago || '/' || coalesce(data_baixa::text, '-') FROM korva_fin.titulo_pagar "
                    "WHERE sequencial_titulo_pagar = 2"),
              QStringLiteral("0.00/-"));
    // The counter-movement: the reversed net, on the reversal date, under the
    // history and its species; the reversed movement stays as it was.
    EXPECT_EQ(Valor("SELECT m.valor || ' ' || m.data || ' ' || m.codigo_historico || ' ' || m.codigo_especie_movimento || "
                    "' ' || m.documento FROM korva_fin.estorno_pagamento e JOIN korva_fin.movimento_bancario m "
                    "ON m.sequencial_movimento_bancario = e.sequencial_movimento_gerado WHERE e.sequencial_movimento_estornado = 50"),
              QStringLiteral("200.00 2024-06-03 10 1 DOC-1"));
    EXPECT_EQ(Valor("SELECT valor FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 50"),
              QStringLiteral("300.00"));
    // No filter is needed, as this test makes a single reversal. Undoing is addressed by the
    // reversal's own id, not by the movement or the title.
    const QString id = Valor("SELECT id_estorno_pagamento FROM korva_fin.estorno_pagamento");
    platform::db::Transaction t(korva::BancoCompartilhado());
    korva::registros::pagar::DesfazEstornoPagamento(t, id.toLongLong());
    t.Commit();
    EXPECT_EQ(Situacao(), antes);
}

// Only payment 601 is named in the call, but a cheque cannot be reversed in part. Both titles must
// appear in the reversal, and the counter-movement carries 100.00 + 200.00 = 300.00.
TEST_F(EstornoFixture, EstornoDeChequeLevaTodosOsTitulosDoCheque)
{
    Movimento(60, QStringLiteral("CHE"), QStringLiteral("123"), QStringLiteral("300.00"));
    Pago(601, 1, 60, QStringLiteral("100.00"));
    Pago(602, 2, 60, QStringLiteral("200.00"));
    Estorna(60, 1, 601);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.pagamento_titulo"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar || ':' || valor_pago, ',' ORDER BY sequencial_titulo_pagar) "
                    "FROM korva_fin.estorno_pagamento_titulo"),
              QStringLiteral("1:100.00,2:200.00"));
    EXPECT_EQ(Valor("SELECT m.valor FROM korva_fin.estorno_pagamento e JOIN korva_fin.movimento_bancario m "
                    "ON m.sequencial_movimento_bancario = e.sequencial_movimento_gerado"),
              QStringLiteral("300.00"));
}

// Two separate reasons block the undo: the counter-movement has been reconciled, or the title has
// been paid again in the meantime. Each is set up alone and the state is compared afterwards, so a
// refusal that had already written something would show.
TEST_F(EstornoFixture, DesfazerRecusaTituloPagoDeNovoEContraMovimentoConciliado)
{
    Movimento(50, QStringLiteral("DEB"), QStringLiteral("DOC-1"), QStringLiteral("100.00"));
    Pago(501, 1, 50, QStringLiteral("100.00"));
    Estorna(50, 1, 501);
    const qint64 id = Valor("SELECT id_estorno_pagamento FROM korva_fin.estorno_pagamento").toLongLong();
    // A refusal throws before Commit, and the transaction is dropped while the exception leaves
    // the lambda. This lets the same call be repeated for both reasons.
    auto desfaz = [&] {
        platform::db::Transaction t(korva::BancoCompartilhado());
        korva::registros::pagar::DesfazEstornoPagamento(t, id);
        t.Commit();
    };
    // Origin 'E' selects the counter-movement that the reversal created, so the reversed movement
    // 50 keeps its own situation.
    Executa("UPDATE korva_fin.movimento_bancario SET situacao = 'C' WHERE origem = 'E'");
    const QString conciliado = Situacao();
    EXPECT_THROW(desfaz(), std::exception);
    EXPECT_EQ(Situacao(), conciliado);
    // Puts the counter-movement back to 'N' first; otherwise the reconciliation would still refuse
    // and the second reason would never be reached. Payment 509 then settles title 1 anew, and
    // restoring 501 would pay it twice.
    Executa("UPDATE korva_fin.movimento_bancario SET situacao = 'N' WHERE origem = 'E';"
            "UPDATE korva_fin.titulo_pagar SET valor_pago = 100 WHERE sequencial_titulo_pagar = 1;"
            "INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
            "sequencial_movimento_bancario, valor_bruto, valor_pago) VALUES (509, 1, 50, 100, 100)");
    const QString pagoDeNovo = Situacao();
    try {
        desfaz();
        ADD_FAILURE() << "o título seria pago duas vezes";
    } catch (const platform::Exception& e) {
        // The text is checked here and not just the exception, so that a refusal for another
        // reason, or a database error, does not pass as this one.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("O título 1 foi pago novamente"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Situacao(), pagoDeNovo);
}

// --- The reversal dialog ---

class DialogoEstornoTest : public EstornoFixture {
protected:
    void SetUp() override
    {
        // Movement 50 is an ordinary debit with two titles and movement 60 a cheque with one. The
        // dialog asks a different question for each, and having two titles on 50 shows that only
        // the chosen one is reversed.
        EstornoFixture::SetUp();
        Movimento(50, QStringLiteral("DEB"), QStringLiteral("DOC-1"), QStringLiteral("300.00"));
        Pago(501, 1, 50, QStringLiteral("100.00"));
        Pago(502, 2, 50, QStringLiteral("200.00"));
        Movimento(60, QStringLiteral("CHE"), QStringLiteral("123"), QStringLiteral("50.00"));
        Pago(601, 3, 60, QStringLiteral("50.00"));
    }

    // Types date and history and presses OK; what the dialog answered.
    static std::function<ModalResult(TF_Pagamento_Titulo_Novo_Estornar&)> Digita(QDate data, double historico,
                                                                                  QString* erro = nullptr)
    {
        // Everything is captured by value because the returned function runs later, when the
        // dialog opens. The erro pointer is copied too, so the string it points at must live until
        // the dialog has closed.
        return [=](TF_Pagamento_Titulo_Novo_Estornar& f) {
            f.cxDateEdit1->SetDate(data);
            f.NumEdit1->SetValue(historico);
            // Without an erro target the exception is passed on, so a test that expects no failure
            // cannot miss one. With a target the message is kept and the dialog is treated as
            // still open.
            try {
                f.B_OKClick();
            } catch (const platform::Exception& e) {
                if (!erro)
                    throw;
                *erro = e.Message();
            }
            // After an accepted OK the dialog has set its own result and mrNone leaves it in
            // place. After a refusal the dialog is still open, and mrCancel closes it. That is why
            // the calling tests read false as "OK was refused".
            return f.GetModalResult() == mrNone ? mrCancel : mrNone;
        };
    }
};

TEST_F(DialogoEstornoTest, MostraOPagamentoEEstornaComAData)
{
    ScriptedDialogs dialogos;
    // The handlers are queued before the call because the call returns only after the dialog has
    // closed. Inside, the amount shown must be 200,00, the value of payment 502, and not the
    // movement's 300,00. The date starts empty, so the user has to enter one.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>([](TF_Pagamento_Titulo_Novo_Estornar& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Estornar Pagamento"));
        EXPECT_EQ(f.DBText1->text(), QStringLiteral("NF-2"));
        EXPECT_EQ(f.DBText2->text(), QStringLiteral("2"));
        EXPECT_EQ(f.DBText3->text(), QStringLiteral("200,00"));
        EXPECT_FALSE(f.cxDateEdit1->Date().isValid());
        return Digita(QDate(2024, 6, 3), 10)(f);
    });
    dialogos->Answer(mrYes);
    EXPECT_TRUE(EstornaPagamentoTitulo(50, 502));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja estornar o pagamento do título ?")});
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar::text, ',') FROM korva_fin.estorno_pagamento_titulo"),
              QStringLiteral("2"));
}

// "&OK" is off while the reversal posts: a second press while its question is
// up reverses nothing more.
TEST_F(DialogoEstornoTest, SegundoCliqueDuranteOEstornoNaoEstornaDeNovo)
{
    ScriptedDialogs dialogos;
    bool desligado = false;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>([&](TF_Pagamento_Titulo_Novo_Estornar& f) {
        // This callback runs while the question is on screen, in the middle of the first OK.
        // click() does nothing on a disabled Qt button, so it checks the button state; calling
        // B_OKClick directly goes past the button and checks that the handler itself refuses a
        // second entry.
        dialogos->Answer(mrYes, [&] {
            desligado = !f.B_OK->isEnabled() && !f.B_Cancela->isEnabled();
            f.B_OK->click();
            f.B_OKClick();
        });
        return Digita(QDate(2024, 6, 3), 10)(f);
    });
    EXPECT_TRUE(EstornaPagamentoTitulo(50, 502));
    EXPECT_TRUE(desligado);
    // A second pass through the handler would have asked its question again, so a single text here
    // is evidence that it stopped before asking.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja estornar o pagamento do título ?")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.estorno_pagamento"), QStringLiteral("1"));
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar::text, ',') FROM korva_fin.estorno_pagamento_titulo"),
              QStringLiteral("2"));
}

TEST_F(DialogoEstornoTest, RecusasFicamNoDialogoSemEscrever)
{
    const QString antes = Situacao();
    struct Caso {
        QDate data;
        double historico;
        QString mensagem;
    };
    // Each row has one bad input. Unknown history 99 is stopped when the field is left, with a
    // wording different from the rule's own. For the date, the limits are 01/01/1900 to
    // 31/12/2099: year 1 lies below them, and 2100-01-01 is the first day above.
    const Caso casos[] = {
        // A history of 0 skips the exit's look-up; the check refuses it.
        {QDate(2024, 6, 3), 0, QStringLiteral("Histórico não cadastrado! Por favor Verifique.")},
        {QDate(2024, 6, 3), 99, QStringLiteral("Histórico não cadastrado !")},
        // The history's debit species is refused by the species exit first.
        {QDate(2024, 6, 3), 11, QStringLiteral("Espécie 2 não é do tipo \"Crédito\" ou \"Demonstrativo\"!")},
        // Mended: the date is asked for before the server is called.
        {QDate(), 10, QStringLiteral("Informe a data do estorno! Por favor Verifique.")},
        {QDate(1, 1, 1), 10, QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.")},
        {QDate(2100, 1, 1), 10, QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.")},
    };
    // A fresh script for each row keeps its texts apart from those of the rows before. No yes or
    // no answer is queued, since a refused input must stop before the question.
    for (const Caso& c : casos) {
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>(Digita(c.data, c.historico));
        EXPECT_FALSE(EstornaPagamentoTitulo(50, 501));
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
    }
    EXPECT_EQ(Situacao(), antes);
}

TEST_F(DialogoEstornoTest, ChequePerguntaPelosTitulosDoChequeENaoNaoEstorna)
{
    const QString antes = Situacao();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>(Digita(QDate(2024, 6, 3), 10));
    dialogos->Answer(mrNo);
    // True here means that the dialog accepted the input and closed, not that something was
    // reversed: answering No also closes it. A caller that needs to know whether the payment
    // changed has to look at the data.
    EXPECT_TRUE(EstornaPagamentoTitulo(60, 601));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Este pagamento esta vinculado a um cheque e assim todos Títulos "
                                                            "ligados ao mesmo serão estornados. Deseja estornar os pagamentos?")});
    EXPECT_EQ(Situacao(), antes);
}

TEST_F(DialogoEstornoTest, FalhaDoServidorDesfazTudoEODialogoFicaAberto)
{
    const QString antes = Situacao();
    // The fault hits the table of reversed titles, which is only part of what a reversal writes.
    // The comparison at the end shows that the payments, the titles and the counter-movement were
    // taken back with it. The fault lasts as long as this object.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.estorno_pagamento_titulo"));
    QString erro;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Estornar>(Digita(QDate(2024, 6, 3), 10, &erro));
    dialogos->Answer(mrYes);
    EXPECT_FALSE(EstornaPagamentoTitulo(50, 501));
    EXPECT_TRUE(erro.contains(falha.Mensagem())) << erro.toStdString();
    // The connection is shared, so a transaction left open by the failure would swallow the work
    // of whatever runs next on it.
    EXPECT_FALSE(korva::BancoCompartilhado().InTransaction());
    EXPECT_EQ(Situacao(), antes);
}

// Works on the form without showing it, so the exit handlers are called by hand; setting a value
// does not move the focus. History 12 does not allow its species to be changed, which locks both
// the field and its search button, and history 10 must unlock them again.
TEST_F(DialogoEstornoTest, HistoricoDaEspecieTravadaDesligaAEspecie)
{
    auto* f = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Estornar>(nullptr);
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Estornar> dialogo(f);
    ASSERT_TRUE(f->Carrega(50, 501));
    f->NumEdit1->SetValue(12);
    EXPECT_TRUE(f->NumEdit1Exit());
    EXPECT_EQ(f->lbhistorico->text(), QStringLiteral("Estorno fixo"));
    EXPECT_EQ(f->EdtEspecie->text(), QStringLiteral("3"));
    EXPECT_FALSE(f->EdtEspecie->isEnabled());
    EXPECT_FALSE(f->B_Especie->isEnabled());
    f->NumEdit1->SetValue(10);
    EXPECT_TRUE(f->NumEdit1Exit());
    EXPECT_TRUE(f->EdtEspecie->isEnabled());
    ScriptedDialogs dialogos;
    // The species field checks what is typed on its own, apart from the history: 2 exists but is a
    // debit, 8 does not exist. Both keep the exit from succeeding and give a message each.
    f->EdtEspecie->setText(QStringLiteral("2"));
    EXPECT_FALSE(f->EdtEspecieExit());
    f->EdtEspecie->setText(QStringLiteral("8"));
    EXPECT_FALSE(f->EdtEspecieExit());
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Espécie 2 não é do tipo \"Crédito\" ou \"Demonstrativo\"!"),
                                              QStringLiteral("Espécie 8 não cadastrada!")}));
    // Payment 501 belongs to movement 50. A movement and a payment that do not go together must
    // not load.
    EXPECT_FALSE(f->Carrega(60, 501));
}

TEST_F(DialogoEstornoTest, PesquisaOfereceSoHistoricosQuePodemEstornar)
{
    // Both new histories have a permitted species type, so only their marks can keep them out of
    // the search. History 11 is kept out by its debit species, which leaves 10 and 12.
    Executa("INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento, "
            "transferencia, gera_movimento_contrapartida) VALUES (13, 'Transferência', 1, 1, 0), (14, 'Contrapartida', 3, 0, 1)");
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Estornar> f(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Estornar>(nullptr));
    ASSERT_TRUE(f->Carrega(50, 501));
    QStringList oferecidos;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& pesquisa) {
        // The wildcard asks for everything, so a history missing from the result was held back by
        // the search's own condition and not by the typed text.
        pesquisa.Word_Search->setText(QStringLiteral("%"));
        pesquisa.B_PesquisaClick();
        auto& q = pesquisa.Query;
        for (q.First(); !q.Eof(); q.Next())
            oferecidos << q.Fields(1)->AsString();
        // The loop has left the cursor past the last row. The search hands back the current row on
        // OK, so the cursor must be placed on 12 before returning.
        q.Locate(QStringLiteral("Código"), 12);
        return mrOk;
    });
    f->b_historicoClick();
    // Sorted because the test is about which codes are offered, not about the order in which they
    // come.
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("10"), QStringLiteral("12")}));
    EXPECT_EQ(qint64(f->NumEdit1->Value()), 12);
    EXPECT_EQ(f->lbhistorico->text(), QStringLiteral("Estorno fixo"));
    // Choosing through the search must apply the same species lock as typing the code and leaving
    // the field.
    EXPECT_FALSE(f->EdtEspecie->isEnabled());
}

// --- Cheque cancellation ---

TEST_F(EstornoFixture, JustificativaDoChequeGravaNaTransacaoDoChamador)
{
    Movimento(60, QStringLiteral("CHE"), QStringLiteral("000123"), QStringLiteral("50.00"));
    // The inner function keeps its own copy of the text, because it runs after justifica has
    // returned. As in the reversal dialog, mrCancel closes a form that has refused the input.
    auto justifica = [](const QString& texto) {
        return [texto](TF_Pagamento_Titulo_Novo_Cancelar_Cheque& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Justificativa"));
            f.Memo1->setPlainText(texto);
            f.SpeedButton2Click();
            return f.GetModalResult() == mrNone ? mrCancel : mrNone;
        };
    };
    {
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(justifica(QString()));
        platform::db::Transaction t(korva::BancoCompartilhado());
        // An empty text is refused with a message and the caller receives false. The transaction
        // ends with this block, without a commit.
        EXPECT_FALSE(JustificaCancelamentoCheque(t, 60));
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("ATENÇÃO: É necessário informar a justificativa !")});
    }
    {
        // Recorded inside the caller's work: its rollback takes it back.
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(justifica(QStringLiteral("Cheque rasurado ")));
        platform::db::Transaction t(korva::BancoCompartilhado());
        EXPECT_TRUE(JustificaCancelamentoCheque(t, 60));
        // The row is not committed yet, so this read must use the connection that holds the
        // transaction. The trailing blank typed above is gone from the stored justification, while
        // the cheque number keeps its leading zeros, as it is copied from the movement as text.
        EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT sequencial_conta_corrente || ' ' || numero_cheque || ' ' || valor || "
                                                   "' ' || justificativa FROM korva_fin.cheque_cancelado")).toString(),
                  QStringLiteral("7 000123 50.00 Cheque rasurado"));
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.cheque_cancelado"), QStringLiteral("0"));
    {
        // Blanks pass and are stored empty.
        ScriptedDialogs dialogos;
        // Three blanks are not an empty text, so the check lets them through; trimming then leaves
        // nothing, and the column ends up null, which the query below shows as "<vazia>". The swap
        // rule is different: it refuses a blank justification.
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(justifica(QStringLiteral("   ")));
        platform::db::Transaction t(korva::BancoCompartilhado());
        EXPECT_TRUE(JustificaCancelamentoCheque(t, 60));
        t.Commit();
    }
    EXPECT_EQ(Valor("SELECT coalesce(justificativa, '<vazia>') FROM korva_fin.cheque_cancelado"), QStringLiteral("<vazia>"));
}

// --- Cheque swap ---

class TrocaChequeTest : public EstornoFixture {
protected:
    void SetUp() override
    {
        EstornoFixture::SetUp();
        // No payment is attached, because a swap only concerns the movement and its number.
        Movimento(60, QStringLiteral("CHE"), QStringLiteral("123"), QStringLiteral("50.00"));
    }

    // Both pointers are used when the dialog runs, so the list and the string must outlive the
    // modal call. The list must always be given; without an erro target a failure is passed on to
    // the test.
    static std::function<ModalResult(TF_Pagamento_Titulo_Novo_Trocar_Cheque&)> Troca(QString motivo, QString numero,
                                                                                       QList<qint64>* impressos,
                                                                                       QString* erro = nullptr)
    {
        return [=](TF_Pagamento_Titulo_Novo_Trocar_Cheque& f) {
            EXPECT_EQ(f.B_OK->text(), QStringLiteral("&Imprime"));
            EXPECT_TRUE(f.mMotivo->toPlainText().isEmpty());
            // Replaces the printing step with a record of the movement keys, so the test needs no
            // printer and can tell a printed cheque from one that was merely swapped.
            f.ImprimeCheque = [impressos](qint64 m) { impressos->append(m); };
            f.mMotivo->setPlainText(motivo);
            f.eNumeroCheque->setText(numero);
            try {
                f.B_OKClick();
            } catch (const platform::Exception& e) {
                if (!erro)
                    throw;
                *erro = e.Message();
            }
            return f.GetModalResult() == mrNone ? mrCancel : mrNone;
        };
    }
};

TEST_F(TrocaChequeTest, TrocaGuardaONumeroAntigoEImprimeONovo)
{
    QList<qint64> impressos;
    ScriptedDialogs dialogos;
    // The number is typed with leading zeros and stored as "124". The cancelled cheque keeps the
    // old number, amount and justification, while the movement keeps its key and takes the new
    // number. Printing receives that key, 60, and not a cheque number.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(
        Troca(QStringLiteral("Cheque extraviado no correio"), QStringLiteral("000124"), &impressos));
    dialogos->Answer(mrYes);
    EXPECT_TRUE(TrocaChequeDoMovimento(60));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja imprimir o Cheque?")});
    EXPECT_EQ(Valor("SELECT documento FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 60"),
              QStringLiteral("124"));
    EXPECT_EQ(Valor("SELECT numero_cheque || ' ' || valor || ' ' || justificativa FROM korva_fin.cheque_cancelado"),
              QStringLiteral("123 50.00 Cheque extraviado no correio"));
    EXPECT_EQ(impressos, QList<qint64>{60});
}

TEST_F(TrocaChequeTest, RecusasNaoEscrevem)
{
    const QString antes = Situacao();
    QList<qint64> impressos;
    struct Caso {
        QString motivo, numero, mensagem;
    };
    // One row for each kind of refusal that reaches the dialog: 15 characters, one short of
    // enough, and the current number 123 written with leading zeros.
    const Caso casos[] = {
        {QStringLiteral("123456789012345"), QStringLiteral("124"),
         QStringLiteral("Atenção! A Justificativa precisa ter mais de 15 Caracteres. Verifique!")},
        {QStringLiteral("Cheque extraviado no correio"), QStringLiteral("000123"),
         QStringLiteral("Atenção! O Número Novo do Cheque informado é o mesmo Número do Movimento Atual. Verifique!")},
    };
    for (const Caso& c : casos) {
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(Troca(c.motivo, c.numero, &impressos));
        EXPECT_FALSE(TrocaChequeDoMovimento(60));
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
    }
    // A reconciled movement is refused before the dialog opens, so the block below queues no
    // answer for a dialog and expects just the message.
    Executa("UPDATE korva_fin.movimento_bancario SET data_conciliacao = DATE '2024-06-02' WHERE sequencial_movimento_bancario = 60");
    const QString conciliado = Situacao();
    {
        ScriptedDialogs dialogos;
        EXPECT_FALSE(TrocaChequeDoMovimento(60));
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Não é possível fazer a troca do Cheque pois o "
                                                                "movimento já está conciliado! Verifique!")});
    }
    EXPECT_EQ(Situacao(), conciliado);
    EXPECT_TRUE(impressos.isEmpty());
    // Removes the reconciliation again so the final state can be compared with the one from the
    // start.
    Executa("UPDATE korva_fin.movimento_bancario SET data_conciliacao = NULL");
    EXPECT_EQ(Situacao(), antes);
}

TEST_F(TrocaChequeTest, FalhaDesfazATrocaEMovimentoZeroNaoMudaNada)
{
    const QString antes = Situacao();
    QList<qint64> impressos;
    {
        // The new number is written to this table, so the swap fails there. The comparison after
        // the block includes the count of cancelled cheques, which shows that the old number is
        // not recorded as cancelled when the movement could not be changed.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.movimento_bancario"));
        QString erro;
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(
            Troca(QStringLiteral("Cheque extraviado no correio"), QStringLiteral("124"), &impressos, &erro));
        EXPECT_FALSE(TrocaChequeDoMovimento(60));
        EXPECT_TRUE(erro.contains(falha.Mensagem())) << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(QStringLiteral("\r\rOperação cancelada!"))) << erro.toStdString();
    }
    EXPECT_EQ(Situacao(), antes);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(
        Troca(QStringLiteral("Cheque extraviado no correio"), QStringLiteral("124"), &impressos));
    // Movement 0 does not exist. The dialog opens and accepts the input, but the result is false,
    // with no exception, no print question and nothing written. Troca gets no erro target here, so
    // an exception would fail the test.
    EXPECT_FALSE(TrocaChequeDoMovimento(0));
    EXPECT_EQ(Situacao(), antes);
    EXPECT_TRUE(impressos.isEmpty());
}

// Another clerk, holding the account's cheque numbering, gives the new number
// to another cheque of the account, or swaps this very cheque: this swap
// waits for him and is refused, nothing written; no number goes to two
// cheques.
TEST_F(TrocaChequeTest, DuasTrocasNaMesmaContaNuncaDaoUmNumeroDuasVezes)
{
    korva::test::SessaoConcorrente outro;
    // Identifies the server process behind the shared connection, which the other session needs in
    // order to see when that connection is waiting for a lock.
    const int pid = korva::test::PidDe(korva::BancoCompartilhado());
    const std::string trava = "BEGIN; SELECT korva_fin.trava_numeracao_cheques(7); ";
    // The other session's change is still uncommitted when the dialog opens, so this swap starts
    // out from document 123 in both cases. Only after the wait can it find that 124 is taken, or
    // that its own cheque now holds 130. The numbering therefore has to be checked again once the
    // lock is held.
    const struct {
        const char* nome;
        std::string dele;
        QString recusa;
    } casos[] = {
        {"outro cheque com o numero",
         trava + "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, "
                 "codigo_especie_movimento, documento, valor) VALUES (61, 7, DATE '2024-06-01', 'CHE', '124', 10)",
         QStringLiteral("O número de cheque 124 já existe na conta 12345!")},
        {"o mesmo cheque trocado",
         trava + "UPDATE korva_fin.movimento_bancario SET documento = '130' WHERE sequencial_movimento_bancario = 60",
         QStringLiteral("O cheque 123 da conta 12345 já foi trocado por outro usuário. O cheque não foi trocado.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Brings back the starting point for each case, since what the other session commits stays
        // in the database.
        Executa("DELETE FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 61;"
                "UPDATE korva_fin.movimento_bancario SET documento = '123' WHERE sequencial_movimento_bancario = 60");
        // The order matters: the other session must hold the lock before the swap begins, and its
        // COMMIT must be arranged beforehand to run when the swap blocks. The swap call does not
        // return while it waits, so this test could not release the lock itself after that point.
        outro.Executa(c.dele);
        outro.AoBloquear(pid, "COMMIT");
        QList<qint64> impressos;
        QString erro;
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(
            Troca(QStringLiteral("Cheque extraviado no correio"), QStringLiteral("124"), &impressos, &erro));
        EXPECT_FALSE(TrocaChequeDoMovimento(60));
        EXPECT_EQ(outro.Aguarda(), "");
        EXPECT_TRUE(outro.ViuBloqueio()) << "the swap did not wait for the account's numbering";
        // The refusal arrives as an exception with the cancellation line added, the same ending as
        // for a server failure. The account is named without its check digit.
        EXPECT_EQ(erro, c.recusa + QStringLiteral("\r\rOperação cancelada!"));
        EXPECT_TRUE(impressos.isEmpty());
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.cheque_cancelado"), QStringLiteral("0"));
        // With another cheque holding the number, the count is 1, the other session's movement 61.
        // In the second case nobody holds 124, as the cheque went to 130. The expected value is
        // picked by the case's name, so both spellings of that name must stay the same.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.movimento_bancario WHERE sequencial_conta_corrente = 7 "
                        "AND codigo_especie_movimento = 'CHE' AND documento = '124'"),
                  QStringLiteral("%1").arg(QLatin1String(c.nome) == QLatin1String("outro cheque com o numero") ? 1 : 0));
    }
}

// "&Imprime" is off while the swap runs: a second press while the print
// question is up swaps nothing more; the button comes back after.
TEST_F(TrocaChequeTest, ImprimeDesligadoEnquantoATrocaRoda)
{
    QList<qint64> impressos;
    bool desligado = false, religado = false;
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Trocar_Cheque>([&](TF_Pagamento_Titulo_Novo_Trocar_Cheque& f) {
        f.ImprimeCheque = [&](qint64 m) { impressos.append(m); };
        f.mMotivo->setPlainText(QStringLiteral("Cheque extraviado no correio"));
        f.eNumeroCheque->setText(QStringLiteral("124"));
        // Runs while the print question is up. The disabled button ignores click(), and the direct
        // call checks the handler's own guard. A second swap would show as another question,
        // another cancelled cheque or another print.
        dialogos->Answer(mrYes, [&] {
            desligado = !f.B_OK->isEnabled() && !f.B_Cancela->isEnabled();
            f.B_OK->click();
            f.B_OKClick();
        });
        f.B_OK->click();
        // Read after click() has returned, when the whole swap is over, so it shows the state left
        // behind and not the one during the work.
        religado = f.B_OK->isEnabled();
        return platform::ui::mrNone;
    });
    EXPECT_TRUE(TrocaChequeDoMovimento(60));
    EXPECT_TRUE(desligado);
    EXPECT_TRUE(religado);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja imprimir o Cheque?")});
    EXPECT_EQ(impressos, QList<qint64>{60});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.cheque_cancelado"), QStringLiteral("1"));
    EXPECT_EQ(Valor("SELECT documento FROM korva_fin.movimento_bancario WHERE sequencial_movimento_bancario = 60"),
              QStringLiteral("124"));
}

// --- Advance warning and offset detail ---

TEST_F(EstornoFixture, AvisoDeAdiantamentoListaOsSaldosEDecideOPrazo)
{
    // Nothing open for the suppliers: no notice at all.
    {
        // Runs before any advance exists. The result must be true, so that paying goes on when
        // there is nothing to warn about, and no dialog of any kind may have been shown.
        ScriptedDialogs dialogos;
        EXPECT_TRUE(AvisaSaldoAdiantamento());
        EXPECT_TRUE(dialogos->Shown().empty());
    }
    // An open title of origin 'A' is what counts as an advance. Its whole value, 1234.5, is
    // expected as the balance in the line shown below.
    Titulo(900, QStringLiteral("2024-06-10"), QStringLiteral("origem = 'A', valor = 1234.5"));
    korva::InsereClausulaIn(9, QStringLiteral("22333444000190"));
    // Both answers see the same line, so the notice only reads the balances and uses nothing up.
    // Its result is simply which button was pressed: true to go on, false to leave.
    for (const bool prossegue : {true, false}) {
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>(
            [prossegue](TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento& f) {
                EXPECT_EQ(f.Caption(), QStringLiteral(".: Atenção :."));
                EXPECT_EQ(f.richAdiantamentos->toPlainText(),
                          LinhaAvisoAdiantamento(QStringLiteral("Fazenda Boa Vista"), Decimal::Parse(u"1234.50")));
                if (prossegue)
                    f.btnProsseguir->click();
                else
                    f.B_Sair->click();
                return mrNone;
            });
        EXPECT_EQ(AvisaSaldoAdiantamento(), prossegue);
    }
}

// The rows form a chain around settlement 70. On the paying side it leads to payment transaction
// 40, then title 1 and its invoice payment 41. On the receiving side it leads to 71, which holds
// receivable 800, and on to 72 and receipt 81. The detail is opened with 40 and must find both
// sides from there.
TEST_F(EstornoFixture, DetalheDaCompensacaoMostraPagosERecebiveis)
{
    Titulo(1);
    Executa(R"SQL(
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (300, 'Açougue Central');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
                                      data_emissao, codigo_indice, sequencial_especie_titulo)
VALUES (800, 1, 300, 'R-800', 700, DATE '2024-05-01', 1, 1);
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, liquidada, origem_lancamento) VALUES (70, 1, 'LTP');
INSERT INTO korva_fin.transacao_receber_pagar (id_transacao_liquidacao, id_transacao_pagamento) VALUES (70, 40);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, valor_liquido) VALUES (41, 1, 600);
INSERT INTO korva_fin.transacao_pagar_efetuada (id_transacao_pagamento, sequencial_titulo_pagar, id_pagamento_fatura)
VALUES (40, 1, 41);
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_liquido) VALUES (81, 800, 600);
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, sequencial_titulo_receber, valor_bruto)
VALUES (71, 70, 800, 700);
INSERT INTO korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_transacao_titulo_receber, id_recebimento_fatura)
VALUES (72, 71, 81);
)SQL");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Delathe_Liquidacao>([](TF_Pagamento_Titulo_Novo_Delathe_Liquidacao& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)"));
        // One row on each side, so the joins must not repeat a title. The amounts are kept apart
        // on purpose: the payable shows the net 600 of its invoice payment, while the receivable
        // shows 700, its full value, and not the 600 received.
        EXPECT_EQ(f.Q_Detalhe.RecordCount(), 1);
        EXPECT_EQ(f.Q_Detalhe.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt(), 1);
        EXPECT_EQ(f.Q_Detalhe.FieldByName("VALOR_LIQUIDO")->DisplayFormat, QStringLiteral(",0.00"));
        EXPECT_EQ(f.Q_Detalhe.FieldByName("VALOR_LIQUIDO")->AsDecimal(), Decimal::Parse(u"600.00"));
        EXPECT_EQ(f.Q_Detalhe.FieldByName("FAVORECIDO")->AsString(), QStringLiteral("Fazenda Boa Vista"));
        EXPECT_EQ(f.Q_Titulo_Compensacao.RecordCount(), 1);
        EXPECT_EQ(f.Q_Titulo_Compensacao.FieldByName("FAVORECIDO")->AsString(), QStringLiteral("Açougue Central"));
        EXPECT_EQ(f.Q_Titulo_Compensacao.FieldByName("VALOR")->DisplayFormat, QStringLiteral(",0.00"));
        EXPECT_EQ(f.Q_Titulo_Compensacao.FieldByName("VALOR")->AsDecimal(), Decimal::Parse(u"700.00"));
        f.B_Sair->click();
        return mrNone;
    });
    MostraDetalheLiquidacao(40);
}

// The notice as the real window's "&Baixar" shows it.
TEST_F(EstornoFixture, BaixarComAdiantamentoAbertoAvisaEParaOuProssegue)
{
    // The notice is an option of the company and has to be switched on for company 1. The payment
    // work tables are emptied so that no title chosen earlier takes part.
    Executa("UPDATE korva_fin.parametros SET emite_aviso_saldo_adiantamento = 1 WHERE codigo_empresa = 1;"
            "TRUNCATE korva_fin.transacao_pagamento, korva_fin.temp_transacao_titulo_pagar_dados");
    Titulo(1, QStringLiteral("2024-05-20"));
    Titulo(900, QStringLiteral("2024-06-10"), QStringLiteral("origem = 'A', valor = 300"));
    std::unique_ptr<TF_Pagamento_Titulo_Novo> janela(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr));
    // The window is also reached through this global, which is set by hand here. It is cleared at
    // the end of the test, before the owning pointer destroys the window, so it does not point at
    // a deleted form.
    F_Pagamento_Titulo_Novo = janela.get();
    janela->Show();
    janela->Edit2->setText(QStringLiteral("1"));
    janela->Edit2Exit();
    int entregas = 0;
    // Replaces the settlement dialog with a counter. Reaching it means that the window went past
    // the notice.
    janela->AbreDialogoBaixa = [&](const EntregaBaixa&) { ++entregas; };
    // Leaving comes first because the counter is not reset: it must be 0 after the stop and 1
    // after going on. In the reverse order the second check would find 1 where it expects 0.
    for (const bool prossegue : {false, true}) {
        janela->Edit1->SetValue(1);
        janela->Edit1Exit();
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>(
            [prossegue](TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento& f) {
                EXPECT_TRUE(f.richAdiantamentos->toPlainText().contains(QStringLiteral("Saldo: R$       300,00")));
                (prossegue ? f.btnProsseguir : f.B_Sair)->click();
                return mrNone;
            });
        // Leaving the notice ends the handler with EAbort instead of a normal return, so nothing
        // after the notice is run. The notice is a form of its own and adds no message text in
        // either case.
        if (prossegue)
            janela->SpeedButton3Click();
        else
            EXPECT_THROW(janela->SpeedButton3Click(), platform::EAbort);
        EXPECT_EQ(entregas, prossegue ? 1 : 0);
        EXPECT_EQ(dialogos->Texts(), QStringList{});
    }
    F_Pagamento_Titulo_Novo = nullptr;
}

// --- Tab "Baixas Estornadas" of the real window ---

class AbaEstornosTest : public EstornoFixture {
protected:
    void TearDown() override
    {
        // The window goes before the base clears up, while what it depends on is still there.
        // Deleting null is harmless, which covers a test that ended before Abre.
        delete janela_;
        EstornoFixture::TearDown();
    }

    // The user's right is written before the window is created, so it is in place whenever the
    // window reads it. Call it once in a test: a second call would overwrite janela_ and leave the
    // first window without an owner. The period is set to June 2024, but no search is run.
    TAbaBaixasEstornadas& Abre(int permiteCancelar)
    {
        Executa(QStringLiteral("TRUNCATE korva_rh.funcionario CASCADE;"
                               "INSERT INTO korva_rh.funcionario (username, cancelar_liquidacao) VALUES ('POSTGRES', %1)")
                    .arg(permiteCancelar));
        janela_ = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        F_Pagamento_Titulo_Novo = janela_;
        janela_->Show();
        auto& aba = *janela_->BaixasEstornadas;
        aba.Edt_DataInicial->SetDate(QDate(2024, 6, 1));
        aba.Edt_DataFinal->SetDate(QDate(2024, 6, 30));
        return aba;
    }

    // Walks the real result set, so the cursor moves. It is put back on the first row at the end
    // because the tests go on to read fields and undo from the current row.
    static QStringList Listados(TAbaBaixasEstornadas& aba)
    {
        QStringList linhas;
        for (aba.Qr_Estorno.First(); !aba.Qr_Estorno.Eof(); aba.Qr_Estorno.Next())
            linhas << aba.Qr_Estorno.FieldByName("DOCUMENTO")->AsString() + QLatin1Char(' ') +
                          aba.Qr_Estorno.FieldByName("DATA")->AsString();
        aba.Qr_Estorno.First();
        return linhas;
    }

    // Null until Abre creates the window; owned by this fixture and deleted in TearDown.
    TF_Pagamento_Titulo_Novo* janela_ = nullptr;
};

TEST_F(AbaEstornosTest, ListaAUltimaReversaoDoTituloENaoOsPagosDeNovo)
{
    // Title 1 reversed twice in June (paid again in between on movement 51);
    // title 2 reversed and paid again; title 3 reversed in May.
    Movimento(50, QStringLiteral("DEB"), QStringLiteral("A"), QStringLiteral("100.00"));
    Movimento(51, QStringLiteral("DEB"), QStringLiteral("B"), QStringLiteral("100.00"));
    Movimento(52, QStringLiteral("DEB"), QStringLiteral("C"), QStringLiteral("100.00"));
    Movimento(53, QStringLiteral("DEB"), QStringLiteral("D"), QStringLiteral("100.00"));
    Pago(501, 1, 50, QStringLiteral("100.00"));
    Estorna(50, 1, 501, QDate(2024, 6, 2));
    // Inserted directly because title 1 already exists. This second payment on movement 51 gives
    // the title a newer reversal, dated 4 June.
    Executa("INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
            "sequencial_movimento_bancario, valor_bruto, valor_pago, cotacao) VALUES (511, 1, 51, 100, 100, 1)");
    Estorna(51, 1, 511, QDate(2024, 6, 4));
    Pago(521, 2, 52, QStringLiteral("100.00"));
    Estorna(52, 2, 521, QDate(2024, 6, 2));
    Executa("INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
            "sequencial_movimento_bancario, valor_bruto, valor_pago) VALUES (522, 2, 52, 100, 100)");
    Pago(531, 3, 53, QStringLiteral("100.00"));
    Estorna(53, 3, 531, QDate(2024, 5, 20));

    auto& aba = Abre(1);
    aba.SpB_BaixasEstornadasClick();
    // Only B remains. A is an older reversal of the same title, C belongs to title 2, which has
    // payment 522 again, and D was reversed on 20 May, outside the period.
    EXPECT_EQ(Listados(aba), QStringList{QStringLiteral("B 04/06/2024")});
    EXPECT_TRUE(aba.SpdB_DesfazerBaixa->isEnabled());
    EXPECT_EQ(aba.Qr_TitulosEstornos.RecordCount(), 1);
    EXPECT_EQ(aba.Qr_TitulosEstornos.FieldByName("VALOR_LIQUIDO")->DisplayFormat, QStringLiteral(",0.00"));
        EXPECT_EQ(aba.Qr_TitulosEstornos.FieldByName("VALOR_LIQUIDO")->AsDecimal(), Decimal::Parse(u"100.00"));
    EXPECT_EQ(aba.Qr_Estorno.FieldByName("CONTA_CORRENTE")->AsString(), QStringLiteral("12345-6"));
    // A refused period keeps the list as it was.
    {
        ScriptedDialogs dialogos;
        // 1 July lies after the end date of 30 June. The refusal must come before the lists are
        // touched, since the rows already shown are expected again below.
        aba.Edt_DataInicial->SetDate(QDate(2024, 7, 1));
        aba.SpB_BaixasEstornadasClick();
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Data Inicial não pode ser maior que Data Final !")});
    }
    EXPECT_EQ(Listados(aba), QStringList{QStringLiteral("B 04/06/2024")});
    EXPECT_EQ(aba.Qr_TitulosEstornos.RecordCount(), 1);
    // Makes the period valid again, so the empty result that follows comes from the company and
    // not from the dates.
    aba.Edt_DataInicial->SetDate(QDate(2024, 6, 1));

    // Another company: nothing; an empty result turns the undo off.
    janela_->DBLookupComboBox2->setCurrentIndex(janela_->DBLookupComboBox2->findText(QStringLiteral("(02) Frigorífico Oriental SA")));
    // Setting the index in code does not count as the user closing the list, so the handler is
    // called by hand.
    janela_->DBLookupComboBox2CloseUp();
    aba.SpB_BaixasEstornadasClick();
    EXPECT_TRUE(Listados(aba).isEmpty());
    EXPECT_FALSE(aba.SpdB_DesfazerBaixa->isEnabled());
    // With no reversal to belong to, the titles' query is closed instead of keeping the rows of
    // the last search.
    EXPECT_FALSE(aba.Qr_TitulosEstornos.Active());
}

TEST_F(AbaEstornosTest, TodasAsEmpresasListaOsTitulosDaEmpresaDoMovimento)
{
    // Both movements of company 1; the title reversed from 51 is company 2's.
    Movimento(50, QStringLiteral("DEB"), QStringLiteral("A"), QStringLiteral("100.00"));
    Movimento(51, QStringLiteral("DEB"), QStringLiteral("B"), QStringLiteral("100.00"));
    Pago(501, 1, 50, QStringLiteral("100.00"));
    Pago(511, 2, 51, QStringLiteral("100.00"));
    // Makes title 2 differ in company from the movement that paid it, the only difference between
    // the two reversals that matters here.
    Executa("UPDATE korva_fin.titulo_pagar SET codigo_empresa = 2 WHERE sequencial_titulo_pagar = 2");
    Estorna(50, 1, 501);
    Estorna(51, 2, 511);
    auto& aba = Abre(1);
    auto* empresas = janela_->DBLookupComboBox2;
    // With one company chosen, the title's company decides: "(02)" finds B although its movement
    // is company 1's. With "(0)" for all companies, a title is listed only when its company
    // matches that of the movement, so B is missing there.
    const struct {
        const char* empresa;
        QStringList listados;
    } casos[] = {
        {"(0)", {QStringLiteral("A 03/06/2024")}},
        {"(01)", {QStringLiteral("A 03/06/2024")}},
        {"(02)", {QStringLiteral("B 03/06/2024")}},
    };
    for (const auto& c : casos) {
        // The closing parenthesis belongs to the searched text, so "(0)" does not match "(01)".
        // findText gives -1 when nothing matches, which the check below catches before it is used
        // as an index.
        const int indice = empresas->findText(QLatin1String(c.empresa), Qt::MatchStartsWith);
        ASSERT_GE(indice, 0) << c.empresa;
        empresas->setCurrentIndex(indice);
        janela_->DBLookupComboBox2CloseUp();
        aba.SpB_BaixasEstornadasClick();
        EXPECT_EQ(Listados(aba), c.listados) << c.empresa;
    }
}

TEST_F(AbaEstornosTest, RodapeDosTitulosContaAsChavesESomaOsValores)
{
    Movimento(60, QStringLiteral("CHE"), QStringLiteral("123"), QStringLiteral("1200.75"));
    Pago(601, 1, 60, QStringLiteral("1000.50"));
    Pago(602, 2, 60, QStringLiteral("200.25"));
    Executa("UPDATE korva_fin.titulo_pagar SET id_integracao_contabil = 77 WHERE sequencial_titulo_pagar = 1");
    Estorna(60, 1, 601);
    // Addition and discount are changed on the reversed row alone, leaving its net as it was. The
    // footer must add up each stored column: the net stays 1000.50 + 200.25 = 1200.75, where
    // working it out from the other columns would give 1208.25.
    Executa("UPDATE korva_fin.estorno_pagamento_titulo SET valor_acrescimo = 10, valor_desconto = 2.5 "
            "WHERE sequencial_titulo_pagar = 2");
    auto& aba = Abre(1);
    aba.SpB_BaixasEstornadasClick();
    ASSERT_EQ(aba.Qr_TitulosEstornos.RecordCount(), 2);
    // The title's accounting link travels with its reversed row.
    ASSERT_TRUE(aba.Qr_TitulosEstornos.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    EXPECT_EQ(aba.Qr_TitulosEstornos.FieldByName("ID_INTEGRACAO_CONTABIL")->AsLargeInt(), 77);
    // Kept as a reference, so the check after the second search reads the same footer and sees
    // whether it followed the new result.
    auto& rodape = aba.View_TitulosEstornos->Footer();
    EXPECT_EQ(rodape.Count(), 2);
    EXPECT_EQ(rodape.Sum(QStringLiteral("VALOR_LIQUIDO")), Decimal::Parse(u"1200.75"));
    // Columns: Chave, Espécie, Título, Razão Social, Bruto, Acréscimo, Desconto, Líquido.
    const QStringList esperado{QStringLiteral("2"), QString(), QString(), QString(), QStringLiteral("1.200,75"),
                               QStringLiteral("10,00"), QStringLiteral("2,50"), QStringLiteral("1.200,75")};
    QStringList mostrado;
    // The key column shows the number of rows, the text columns stay empty and the value columns
    // show formatted sums.
    for (int coluna = 0; coluna < esperado.size(); ++coluna)
        mostrado << rodape.Text(coluna);
    EXPECT_EQ(mostrado, esperado);
    // Another search with nothing found clears the footer's rows.
    aba.Edt_DataInicial->SetDate(QDate(2024, 1, 1));
    aba.Edt_DataFinal->SetDate(QDate(2024, 1, 31));
    aba.SpB_BaixasEstornadasClick();
    EXPECT_EQ(rodape.Count(), 0);
}

TEST_F(AbaEstornosTest, DesfazerPerguntaPelaChaveEDevolveOPagamento)
{
    Movimento(50, QStringLiteral("DEB"), QStringLiteral("A"), QStringLiteral("100.00"));
    Pago(501, 1, 50, QStringLiteral("100.00"));
    const QString pago = Situacao();
    Estorna(50, 1, 501);
    const QString estornado = Situacao();
    auto& aba = Abre(1);
    aba.SpB_BaixasEstornadasClick();
    // The question names the movement key of the listed row, so the expected text is built from
    // the list and not from the reversal's id.
    const qint64 chave = aba.Qr_Estorno.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsLargeInt();
    const QString pergunta = QStringLiteral("Deseja desfazer o estorno da baixa para a chave %1 ?").arg(chave);
    {
        ScriptedDialogs dialogos;
        dialogos->Answer(mrNo);
        aba.SpdB_DesfazerBaixa->click();
        EXPECT_EQ(dialogos->Texts(), QStringList{pergunta});
    }
    EXPECT_EQ(Situacao(), estornado);
    {
        // Undoing has to put the payment back into this table, so the fault strikes during the
        // restoring work. The state compared after the block must still be the reversed one.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.pagamento_titulo"));
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        try {
            // The handler is called directly so that its exception reaches this catch; Qt does not
            // support exceptions passing through its signals. The caught message must hold both
            // the window's own introduction and the server's text.
            aba.SpdB_DesfazerBaixaClick();
            ADD_FAILURE() << "a falha não chegou";
        } catch (const platform::Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu o erro no processo de desfazer o estorno\r")));
            EXPECT_TRUE(e.Message().contains(falha.Mensagem()));
        }
    }
    EXPECT_EQ(Situacao(), estornado);
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    aba.SpdB_DesfazerBaixa->click();
    EXPECT_EQ(Situacao(), pago);
    // No new search is made by the test: the undo refreshes the list itself, and with nothing left
    // in it the button goes off.
    EXPECT_TRUE(Listados(aba).isEmpty());
    EXPECT_FALSE(aba.SpdB_DesfazerBaixa->isEnabled());
}

TEST_F(AbaEstornosTest, SemDireitoDeCancelarNaoDesfaz)
{
    Movimento(50, QStringLiteral("DEB"), QStringLiteral("A"), QStringLiteral("100.00"));
    Pago(501, 1, 50, QStringLiteral("100.00"));
    Estorna(50, 1, 501);
    const QString estornado = Situacao();
    // Without the right, the search still lists reversals; only undoing is closed.
    auto& aba = Abre(0);
    aba.SpB_BaixasEstornadasClick();
    EXPECT_EQ(Listados(aba).size(), 1);
    EXPECT_FALSE(aba.SpdB_DesfazerBaixa->isEnabled());
    ScriptedDialogs dialogos;
    // Goes past the disabled button to check that the handler tests the right itself. The refusal
    // is the only text, so the question about the key was not asked.
    aba.SpdB_DesfazerBaixaClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Usuário sem permissão para desfazer o estorno da baixa!")});
    EXPECT_EQ(Situacao(), estornado);
}

}  // namespace
