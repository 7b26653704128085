// The rules of a payment receipt.
#include "tests/payables/ComplementosFixture.h"

#include "src/payables/ReciboPagar.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payables/RelatorioReciboPagar.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "tests/platform/report/PdfText.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace korva::titulo_pagar;

TEST(ReciboPagar, LayoutPelaConfiguracao)
{
    // Just C and D ask for a payment date. An empty or unknown setting falls back to layout A
    // without an error.
    const struct {
        const char* configuracao;
        LayoutRecibo layout;
        bool perguntaData;
    } casos[] = {{"LAYOUT_B", LayoutRecibo::B, false}, {"LAYOUT_C", LayoutRecibo::C, true},
                 {"LAYOUT_D", LayoutRecibo::D, true},  {"LAYOUT_E", LayoutRecibo::E, false},
                 {"LAYOUT_F", LayoutRecibo::F, false}, {"", LayoutRecibo::A, false},
                 {"LAYOUT_Z", LayoutRecibo::A, false}};
    for (const auto& caso : casos) {
        const EscolhaRecibo escolha = EscolheLayoutRecibo(QLatin1String(caso.configuracao));
        EXPECT_EQ(escolha.layout, caso.layout) << caso.configuracao;
        EXPECT_EQ(escolha.perguntaData, caso.perguntaData) << caso.configuracao;
    }
}

TEST(ReciboPagar, FraseDoPrimeiroPagamentoEFechamentoDoLayoutF)
{
    const QDate dia(2024, 5, 10);
    // The wording depends on the number of payments and on whether the settlement date equals the
    // payment date. One payment settled that day is "total", a later one settled that day is
    // "final", and a different or missing settlement date makes it "parcial". With no payments the
    // sentence is empty.
    const struct {
        int qtd;
        QDate baixa;
        const char* frase;
    } casos[] = {{1, dia, "referente ao pagamento total do(s):"},
                 {1, dia.addDays(1), "referente ao pagamento parcial do(s):"},
                 {1, QDate(), "referente ao pagamento parcial do(s):"},
                 {2, dia, "referente ao pagamento final do(s):"},
                 {3, QDate(), "referente ao pagamento parcial do(s):"},
                 {0, dia, ""}};
    for (const auto& caso : casos)
        EXPECT_EQ(FraseReferenteRecibo(caso.qtd, caso.baixa, dia), QString::fromUtf8(caso.frase)) << caso.qtd;
    EXPECT_EQ(FechamentoLayoutF(true), QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e "
                                                      "irrevogável quitação, nada mais tendo a receber. "));
    EXPECT_EQ(FechamentoLayoutF(false), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
    // One thousand is written "mil", without "um", and no "e" joins it to the hundreds.
    EXPECT_EQ(ValorPorExtenso(platform::Decimal::Parse(QStringLiteral("1250.40"))),
              QStringLiteral("mil duzentos e cinquenta reais e quarenta centavos"));
}

class UltimoPagamentoTest : public teste_titulo_pagar::ComplementosFixture {};

// Only settlements of titles payable of kinds B, C and D count.
TEST_F(UltimoPagamentoTest, MaiorDataEntrePagamentosECompensacoes)
{
    // Title 60 has four settlements. The one of 09/05 is of kind X, and the one of 08/05 has kind
    // B but a type whose third column is 0, so both are left out. Of the remaining two, the
    // invoice settlement of 04/05 is later than the direct payment of 02/05, which shows that both
    // tables are searched.
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.pagamento_titulo, korva_fin.pagamento_fatura, korva_fin.tipo_baixa CASCADE;
INSERT INTO korva_fin.tipo_baixa VALUES (1, 'Banco', 1, 'B'), (2, 'Fatura', 1, 'D'), (3, 'Outra', 1, 'X'),
                                        (4, 'Receber', 0, 'B');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento,
                                        codigo_tipo_baixa) VALUES
    (1, 60, DATE '2024-05-02', 1), (2, 60, DATE '2024-05-09', 3), (3, 60, DATE '2024-05-08', 4);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa) VALUES
    (1, 60, DATE '2024-05-04', 2);
)SQL"));
    EXPECT_EQ(UltimoPagamento(60), QDate(2024, 5, 4));
    // A title without settlements gives no value at all, not an invalid date.
    EXPECT_EQ(UltimoPagamento(61), std::nullopt);
}

}  // namespace

// --- the receipt layouts -------------------------------------------------------------------

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Supplier 100: title R-70 (1000.00, settled on 10/05 by a payment of 980.00)
// and R-72 (300.00, open, 100.00 paid on 08/05 by payment transaction 5);
// supplier 104: R-71 (500.00, open, 200.00 paid on 10/05).
const char* const kRecibos = R"SQL(
TRUNCATE korva_fin.pagamento_titulo, korva_fin.pagamento_fatura, korva_fin.estorno_pagamento,
         korva_fin.estorno_pagamento_titulo, korva_fin.movimento_bancario, korva_fin.tipo_baixa, korva_fin.agencia,
         korva_fin.conta_corrente, korva_fin.transacao_pagar_efetuada CASCADE;
UPDATE korva_fis.empresa SET cidade = 'Goiânia', uf = 'GO', fone = '6233334444', cgc = '11222333000181',
       tipo_pessoa = 'J', inscricao_estadual = '104556677', endereco = 'Av. Anhanguera', numero = '500'
 WHERE codigo_empresa = 1;
UPDATE korva_mat.fornecedor SET cidade = 'Rio Verde', tipo_pessoa = 'J', endereco = 'Rodovia GO-174',
       numero = 'km 12' WHERE codigo_fornecedor IN (100, 104);
INSERT INTO korva_fin.tipo_baixa VALUES (1, 'Pagamento bancário', 1, 'B');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) VALUES (1, 341, '0123', '4');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
    VALUES (1, 1, 1, '55555');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor) VALUES
    (1, 1, DATE '2024-05-10', 'TED', '111', 980), (2, 1, DATE '2024-05-10', 'TED', '222', 200),
    (3, 1, DATE '2024-05-08', 'TED', '333', 100);
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago,
    moeda_pagamento, codigo_tipo_baixa, observacao, data_criacao) VALUES
    (1, 70, 1, DATE '2024-05-10', 1000, 0, 20, 980, 1, 1, 'Pago com desconto', TIMESTAMP '2024-05-10 09:00'),
    (2, 71, 2, DATE '2024-05-10', 200, 0, 0, 200, 1, 1, NULL, TIMESTAMP '2024-05-10 09:30'),
    (3, 72, 3, DATE '2024-05-08', 100, 0, 0, 100, 1, 1, NULL, TIMESTAMP '2024-05-08 09:00');
INSERT INTO korva_fin.transacao_pagar_efetuada VALUES (5, 72, 3, NULL);
)SQL";

// Sets up three titles of two suppliers with their payments, and turns a printed receipt into
// plain text that a test can search. Tests reach the printing code in two ways: ImprimeRecibo
// follows the configured layout and may ask for the date, while the dialog's Imprime is given the
// layout directly.
class ReciboTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the titles, because the payments in kRecibos
        // refer to keys 70, 71 and 72.
        ComplementosFixture::SetUp();
        Titulo(70, QStringLiteral("R-70"), QStringLiteral("1000"), QStringLiteral("data_baixa = DATE '2024-05-10'"));
        Titulo(71, QStringLiteral("R-71"), QStringLiteral("500"), QStringLiteral("codigo_fornecedor = 104"));
        Titulo(72, QStringLiteral("R-72"), QStringLiteral("300"));
        // The script holds accented text such as Goiânia, so it is read as UTF-8.
        Executa(QString::fromUtf8(kRecibos));
        // The caller's list lives in the library's own session.
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 70), (0, 71), (0, 72)"));
    }

    // Changes the setting in every row of the configuration table. Call it before the dialog
    // prints, since the setting chooses the layout and whether the date is asked.
    void Leiaute(const char* valor)
    {
        Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_recibo_pagar = '%1'").arg(QLatin1String(valor)));
    }

    // The text of the receipt the dialog prints (whitespace runs made one blank).
    QString Imprime(const std::function<void(TF_Titulo_Pagar_DataPagamento&)>& corpo, int* paginas = nullptr)
    {
        // The folder and the PDF are deleted when this method returns, so the text and page count
        // are taken before that.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("recibo.pdf"));
        // The answer must be registered before corpo runs, because the preview opens inside it.
        // The handler exports the document the viewer holds and then closes the preview with
        // mrCancel, so nothing waits for a user.
        dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& f) {
            if (auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document()))
                relatorio->ExportPdf(pdf);
            return mrCancel;
        });
        std::unique_ptr<TF_Titulo_Pagar_DataPagamento> dialogo(CreateForm<TF_Titulo_Pagar_DataPagamento>(nullptr));
        dialogo->AbreEmpresas(1, 1);
        corpo(*dialogo);
        // No PDF means that no preview with a report was opened. The result is then empty and
        // paginas keeps the value the caller gave it.
        if (!QFile::exists(pdf))
            return {};
        if (paginas)
            *paginas = korva::test::PdfPageCount(pdf);
        // Ligatures read back as their letters.
        return korva::test::PdfToText(pdf)
            .replace(QChar(0xFB01), QStringLiteral("fi"))
            .replace(QChar(0xFB02), QStringLiteral("fl"))
            .simplified();
    }

    // Created with the fixture and alive for the whole test, so answers can be registered before a
    // form opens and the messages of several dialogs gather in one list.
    ScriptedDialogs dialogos_;
};

// B, E and F write out in words what they print in figures: what the payee
// was paid (1080.00 to supplier 100, 200.00 to 104), never the titles' total.
TEST_F(ReciboTest, LeiautesBEFEscrevemPorExtensoOValorPago)
{
    // proprio is a text expected in that layout, which shows that the requested one was really
    // printed and not another that shares the common lines.
    const struct {
        LayoutRecibo layout;
        const char* proprio;
    } casos[] = {{LayoutRecibo::B, "Emissão(ões):"}, {LayoutRecibo::E, "Vencimento(s): 10/06/2024"},
                 {LayoutRecibo::F, "Através das formas de Pagamento:"}};
    for (const auto& caso : casos) {
        // Starts at 0 in each round, so a round that prints nothing fails the page check instead
        // of passing on the previous count.
        int paginas = 0;
        const QString texto = Imprime([&](TF_Titulo_Pagar_DataPagamento& d) { d.Imprime(caso.layout); }, &paginas);
        for (const char* esperado : {"R$ 1.080,00", "(mil e oitenta reais)", "R$ 200,00", "(duzentos reais)",
                                     "Frigorífico Teste Ltda", "R-70, R-72", "Fazenda Boa Vista", caso.proprio})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << int(caso.layout) << " " << esperado << "\n"
                                                                     << texto.toStdString();
        // The two titles of supplier 100 add up to 1300.00, but just 980.00 + 100.00 = 1080.00 was
        // paid.
        EXPECT_FALSE(texto.contains(QStringLiteral("mil e trezentos"))) << int(caso.layout);
        // One receipt row per page: supplier 100 settled and open, supplier 104 open.
        EXPECT_EQ(paginas, 3) << int(caso.layout);
    }
}

// F closes with the full quittance only for settled titles, and lists the payment lines.
TEST_F(ReciboTest, LeiauteFFechamentoPelaLiquidacao)
{
    const QString texto = Imprime([](TF_Titulo_Pagar_DataPagamento& d) { d.Imprime(LayoutRecibo::F); });
    const QString completo = QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                            "quitação, nada mais tendo a receber.");
    // Two copies per receipt row: one settled row, two open ones.
    EXPECT_EQ(texto.count(completo), 2) << texto.toStdString();
    // The full sentence has a comma after "recibo", so this search for a full stop does not count
    // it too. Three rows with two copies each make six closings: 2 full and 4 short.
    EXPECT_EQ(texto.count(QStringLiteral("Por ser verdade, firmo o presente recibo. ")), 4) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Documento: (TED) 333"))) << texto.toStdString();
    // The amount shown is what was paid, 980.00, not the gross 1000.00 before the discount of
    // 20.00.
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor : 980,00"))) << texto.toStdString();
}

// C asks the date, proposing the title's latest payment; the first payment
// of each payee on that date chooses the sentence and the amount.
TEST_F(ReciboTest, LeiauteCPerguntaADataEEscolheAFrase)
{
    Leiaute("LAYOUT_C");
    QDate proposta;
    // ImprimeRecibo shows its own dialog to ask for the date. The handler notes the proposed date
    // and accepts it unchanged, so the receipt is made for 10/05.
    dialogos_->AnswerModal<TF_Titulo_Pagar_DataPagamento>([&](TF_Titulo_Pagar_DataPagamento& d) {
        proposta = d.data_pagamento->Date();
        return mrOk;
    });
    const QString texto = Imprime([](TF_Titulo_Pagar_DataPagamento& d) { EXPECT_TRUE(d.ImprimeRecibo(70)); });
    EXPECT_EQ(proposta, QDate(2024, 5, 10));
    // R-70 has one payment and was settled that same day, hence "total" with 980.00. R-71 has one
    // payment and no settlement date, hence "parcial" with 200.00.
    for (const char* esperado :
         {"referente ao pagamento total do(s):", "referente ao pagamento parcial do(s):", "(novecentos e oitenta reais)",
          "(duzentos reais)", "Através das formas de pagamento:", "Pagamento bancário Nº 111 do Banco 341 - Itaú",
          "Título No. R-70: Pago com desconto"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // R-72 was not paid on that date.
    EXPECT_FALSE(texto.contains(QStringLiteral("R-72")));
}

TEST_F(ReciboTest, LeiauteDSemPagamentoOuCanceladoNaoImprime)
{
    Leiaute("LAYOUT_D");
    // Takes away the sole payment of R-72, so there is no date to propose. ImprimeRecibo then
    // shows the message and returns false without opening the date question, for which no answer
    // is registered here.
    Executa(QStringLiteral("DELETE FROM korva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 72"));
    {
        std::unique_ptr<TF_Titulo_Pagar_DataPagamento> dialogo(CreateForm<TF_Titulo_Pagar_DataPagamento>(nullptr));
        EXPECT_FALSE(dialogo->ImprimeRecibo(72));
    }
    EXPECT_EQ(dialogos_->Texts(), QStringList{kSemPagamentoNaData});

    // Cancelling the date prints nothing (no preview is scripted).
    dialogos_->AnswerModal<TF_Titulo_Pagar_DataPagamento>([](TF_Titulo_Pagar_DataPagamento&) { return mrCancel; });
    // R-70 does have a payment, so this time the date is asked and the false comes from the
    // cancelled dialog.
    std::unique_ptr<TF_Titulo_Pagar_DataPagamento> dialogo(CreateForm<TF_Titulo_Pagar_DataPagamento>(nullptr));
    EXPECT_FALSE(dialogo->ImprimeRecibo(70));
}

TEST_F(ReciboTest, DataVaziaNaoFechaODialogo)
{
    std::unique_ptr<TF_Titulo_Pagar_DataPagamento> dialogo(CreateForm<TF_Titulo_Pagar_DataPagamento>(nullptr));
    dialogo->data_pagamento->clear();
    // The handler is called directly, without showing the form. An empty date aborts it with a
    // message; once a date is set, the same handler ends with mrOk.
    EXPECT_THROW(dialogo->B_OKClick(), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Informe uma data válida !")});
    dialogo->data_pagamento->SetDate(QDate(2024, 5, 10));
    dialogo->B_OKClick();
    EXPECT_EQ(dialogo->GetModalResult(), mrOk);
}

// In transaction mode a receipt row is printed per title, each with the net
// value of its transaction row, and only the current transactions' payments count.
TEST_F(ReciboTest, ModoTransacaoContaSoOsPagamentosDaTransacao)
{
    // List 12 holds the payment transaction, 5, which covers just the payment of R-72. List 99
    // holds the id of the temporary transaction row, 1, which also belongs to R-72.
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (12, 5), (99, 1)"));
    NaSessao(QStringLiteral("INSERT INTO korva_fin.temp_transacao_titulo_pagar (id_transacao_titulo_pagar, sequencial_titulo_pagar, valor_liquido) VALUES (1, 72, 100), (2, 70, 980)"));
    ParametrosRecibo parametros;
    parametros.layout = LayoutRecibo::B;
    // Switches the report to transaction mode, where the lists 12 and 99 filled above take effect.
    parametros.listaValorLiquidado = QStringLiteral("S");
    RelatorioReciboPagar recibo(parametros);
    auto& linhas = recibo.Linhas();
    QStringList vistos;
    // Each entry is title:net value:title value:amount on the receipt. R-71 shows 0 because its
    // 200.00 is outside transaction 5. R-70 has no net value of its own, yet shows 100.00: the
    // amount is summed per payee, and that is what supplier 100 received in the transaction.
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        vistos << QStringLiteral("%1:%2:%3:%4")
                      .arg(linhas.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString(),
                           linhas.FieldByName("VALOR_LIQUIDO")->AsString(),
                           linhas.FieldByName("VALOR_TITULO")->AsString(),
                           recibo.TextosDaLinha().valor.ToString());
    }
    // Row 70's transaction row is not in list 99; 72's payment is the transaction's.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("71:::0"), QStringLiteral("72:100.00:100.00:100.00"),
                                   QStringLiteral("70:::100.00")}));
}

// Any other configuration prints layout A: one receipt per title, no payment check.
TEST_F(ReciboTest, LeiauteAUmReciboPorTitulo)
{
    Leiaute("");
    // Just title 72 is passed, but the receipts follow the caller's list of three titles. No date
    // answer is registered, because layout A does not ask for one.
    const QString texto = Imprime([](TF_Titulo_Pagar_DataPagamento& d) { EXPECT_TRUE(d.ImprimeRecibo(72)); });
    // The heading may be printed with blanks between its letters, so they are removed from a copy
    // before counting.
    EXPECT_EQ(QString(texto).remove(QLatin1Char(' ')).count(QStringLiteral("RECIBO")), 3) << texto.toStdString();
    // The amounts in words are the values of the titles, 1000, 500 and 300, and not what was paid
    // on them.
    for (const char* esperado : {"Recebemos de FRIGORÍFICO TESTE LTDA", "(mil reais)", "(quinhentos reais)",
                                 "(trezentos reais)", "GOIÂNIA, 10 de JUNHO de 2024", "22.333.444/0001-90"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// Six payments on the date: C lists the first four in each copy, D every one.
TEST_F(ReciboTest, LeiauteCListaQuatroPagamentosEDTodos)
{
    // Adds five payments of 1.00 to R-70 on the same date, numbered 11 to 15 with a bank movement
    // each. They were created from 10:01 to 10:05, after the 980.00 of 09:00, so that one stays
    // first.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor)
SELECT 10 + n, 1, DATE '2024-05-10', 'TED', 'X' || n, 1 FROM generate_series(1, 5) n;
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, data_pagamento, valor_pago, moeda_pagamento, codigo_tipo_baixa, data_criacao)
SELECT 10 + n, 70, 10 + n, DATE '2024-05-10', 1, 1, 1, TIMESTAMP '2024-05-10 10:00' + n * INTERVAL '1 minute'
  FROM generate_series(1, 5) n;)SQL"));
    const QString pagamento = QStringLiteral("Pagamento bancário Nº ");
    const struct {
        LayoutRecibo layout;
        const char* configuracao;
        // C prints two copies, each with four of the six payments of R-70 and the one of R-71: 2 x
        // 4 + 2 x 1 = 10. D prints a single list with them all: 6 + 1 = 7.
        int linhas;
    } casos[] = {{LayoutRecibo::C, "LAYOUT_C", 2 * 4 + 2 * 1}, {LayoutRecibo::D, "LAYOUT_D", 6 + 1}};
    for (const auto& caso : casos) {
        // The configured layout keeps to the titles paid on the date.
        Leiaute(caso.configuracao);
        const QString texto = Imprime([&](TF_Titulo_Pagar_DataPagamento& d) {
            // Imprime is called without the date question, so the date the receipt is filtered by
            // has to be set here.
            d.data_pagamento->SetDate(QDate(2024, 5, 10));
            d.Imprime(caso.layout);
        });
        EXPECT_EQ(texto.count(pagamento), caso.linhas) << int(caso.layout) << "\n" << texto.toStdString();
        // Several payments of a title name their amounts; the second one settled it.
        EXPECT_TRUE(texto.contains(QStringLiteral("R$980,00"))) << int(caso.layout);
        // With its single payment R-70 was worded as "total"; further payments on the settlement
        // date turn that into "final".
        EXPECT_TRUE(texto.contains(QStringLiteral("referente ao pagamento final do(s):"))) << int(caso.layout);
    }
}

}  // namespace
