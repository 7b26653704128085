// The receipt of a settlement of titles receivable.
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/settlement/ReciboLiquidacao.h"
#include "src/settlement/RelatorioReciboLiquidacao.h"
#include "src/settlement/U_LiquidacaoTitulo_ImprimeRecibo.h"
#include "tests/platform/report/PdfText.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace korva::liquidacao::recibo;
using platform::Decimal;

// An empty name falls back to layout A, and so does the exact text LAYOUT_A. Every other name
// tried here selects B, and because the comparison is case-sensitive, even layout_a in lower case
// ends up as B.
TEST(ReciboLiquidacao, LayoutPeloNomeConfigurado)
{
    EXPECT_EQ(EscolheLayout(QString()), LayoutRecibo::A);
    EXPECT_EQ(EscolheLayout(QStringLiteral("LAYOUT_A")), LayoutRecibo::A);
    EXPECT_EQ(EscolheLayout(QStringLiteral("LAYOUT_B")), LayoutRecibo::B);
    EXPECT_EQ(EscolheLayout(QStringLiteral("layout_a")), LayoutRecibo::B);
}

TEST(ReciboLiquidacao, ValoresPagadorELocal)
{
    const struct {
        const char* valor;
        const char* figura;
        const char* extenso;
    } casos[] = {{"1234.50", "R$1.234,50", "mil duzentos e trinta e quatro reais e cinquenta centavos"},
                 {"0.01", "R$0,01", "um centavo"},
                 {"1000000", "R$1.000.000,00", "um milhão de reais"}};
    for (const auto& caso : casos) {
        // The amounts are plain digits, so Latin-1 is enough here. The words further down hold
        // accented letters, as in "milhão", and must be read as UTF-8.
        const Decimal valor = Decimal::Parse(QString::fromLatin1(caso.valor));
        // A dot groups the thousands and a comma starts the cents, with no space after the
        // currency sign: 1234.50 becomes R$1.234,50.
        EXPECT_EQ(ValorEmReais(valor), QLatin1String(caso.figura));
        // The words are always followed by a space and a run of asterisks, which is part of the
        // returned text and not added by the layout.
        EXPECT_EQ(ValorPorExtenso(valor), QString::fromUtf8(caso.extenso) + QStringLiteral(" ************************"));
    }
    // The flag decides, not the text: with it off the typed name is ignored even when filled in.
    // With it on the typed name wins even when empty, so there is no fallback to the client's
    // name.
    EXPECT_EQ(NomePagador({false, QStringLiteral("João")}, QStringLiteral("SILVA")), QStringLiteral("SILVA"));
    EXPECT_EQ(NomePagador({true, QString()}, QStringLiteral("SILVA")), QString());
    EXPECT_EQ(NomePagador({true, QStringLiteral("João")}, QStringLiteral("SILVA")), QStringLiteral("João"));
    // The double spaces are part of the result. The PDF tests further down expect single spaces
    // only because Imprime collapses them.
    EXPECT_EQ(PagadorLayoutB(QStringLiteral("X")), QStringLiteral("X    a  importância  líquida  de  R$"));
    EXPECT_EQ(LocalEData(QStringLiteral("Goiânia"), QDate(2024, 5, 10)), QStringLiteral("Goiânia, 10  de  maio  de  2024"));
}

// Transaction 900, settled on 10/05/2024: client 100 paid T5001 (1,000.00 +
// 5.00 by bank) and T5002 (200.00 + 29.50 by cheque 000123; a conversion
// and a receipt of the day before do not count); client 102 paid T5003
// (300.00 less 10.00 by invoice receipt). T5004 of the transaction (client 100) has
// no receipt that day.
const char* const kRecibo = R"SQL(
TRUNCATE korva_fin.recebimento_titulo, korva_fin.recebimento_titulo_cheque, korva_fin.recebimento_fatura,
         korva_fin.cheque_pre, korva_fin.link_recebimento_cheque, korva_fin.relacionamento_titulo_receber,
         korva_fin.transacao_titulo_receber, korva_fin.tipo_baixa, korva_mat.nota_saida, korva_ven.pedido CASCADE;
DELETE FROM korva_fin.transacao_liquidacao;
UPDATE korva.config_korva SET imprime_recibo_receber = 1, layout_recibo = NULL;
UPDATE korva_fis.empresa SET cidade = 'Goiânia', uf = 'GO', cgc = '11222333000181', inscricao_estadual = '104556677',
       endereco = 'Av. Anhanguera', numero = '500', cep = '74000-000', fax = '6233335555'
 WHERE codigo_empresa = 1;
UPDATE korva_fin.titulo_receber SET codigo_cliente = 102 WHERE sequencial_titulo_receber = 5003;
UPDATE korva_fin.titulo_receber SET valor = 500, observacao = 'Parcela de maio' WHERE sequencial_titulo_receber = 5002;
UPDATE korva_fin.titulo_receber SET valor = 300 WHERE sequencial_titulo_receber = 5003;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
    (1, 'Banco', 'B', 1), (2, 'Cheque', 'C', 1), (3, 'Conversão', 'V', 1), (4, 'Dinheiro', 'D', 1);
INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, codigo_empresa, codigo_empresa_local,
                                            codigo_indice, data_baixa) VALUES (900, 1, 1, 1, DATE '2024-05-10');
INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                sequencial_titulo_receber) VALUES
    (1, 900, 5001), (2, 900, 5002), (3, 900, 5003), (4, 900, 5004);
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data,
    codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido) VALUES
    (1, 5001, DATE '2024-05-10', 1, 1000, 3, 2, NULL, NULL, 1005),
    (2, 5002, DATE '2024-05-09', 1, 50, 0, 0, 0, 0, 50);
INSERT INTO korva_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, data,
    codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido) VALUES
    (7, 5002, DATE '2024-05-10', 2, 200, 29.50, 0, 0, 0, 229.50);
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  data_vencimento) VALUES (1, '000123', 341, '0001', '4455', 229.50, DATE '2024-06-10');
INSERT INTO korva_fin.link_recebimento_cheque (sequencial_recebimento_cheque, sequencial_cheque_pre) VALUES (7, 1);
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data, codigo_tipo_baixa,
    valor_bruto, acrescimo1, desconto1, desconto2, valor_liquido) VALUES
    (1, 5003, TIMESTAMP '2024-05-10 15:30', 4, 300, 0, 6, 4, 290),
    (2, 5002, DATE '2024-05-10', 3, 70, 0, 0, 0, 70);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida) VALUES (1, 4521), (2, 4522);
INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido) VALUES (1, 'P-77');
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
    sequencial_nota_saida, sequencial_pedido) VALUES (1, 5001, 1, 1), (2, 5002, 1, NULL), (3, 5002, 2, NULL);
)SQL";

using platform::ui::mrCancel;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;

// Fixture for the tests that need stored data. Each test gets the titles and the transaction of
// kRecibo in the database, plus its own queue of scripted dialog answers.
class ReciboLiquidacaoTest : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture prepares first, then the titles are written, and
        // kRecibo comes last. Its UPDATEs pick titles 5002 and 5003 by number and would silently
        // change nothing if those rows were not there yet.
        TituloReceberFixture::SetUp();
        for (qint64 titulo : {5001, 5002, 5003, 5004})
            GravaTitulo(titulo, QStringLiteral("DATE '2024-06-01'"));
        Executa(QString::fromUtf8(kRecibo));
    }

    // Answers the recipient dialog; the preview's report read back as text.
    QString Imprime(std::function<platform::ui::ModalResult(TF_LiquidacaoTitulo_ImprimeRecibo&)> resposta,
                    int* paginas = nullptr)
    {
        // A new folder for each call, so a PDF left by an earlier call can't be taken for this
        // one's. It is deleted when the function returns, which is why the text is read before
        // that.
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("recibo.pdf"));
        // Both answers are queued before the print call, because the dialogs open inside it and
        // block until they are answered.
        dialogos_->AnswerModal<TF_LiquidacaoTitulo_ImprimeRecibo>(std::move(resposta));
        // The export happens while the preview is open, as that is when the viewer holds the
        // report. The lambda captures by reference, which works because it runs during the print
        // call below, while pdf is still alive.
        dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& f) {
            // If the viewer holds no document, or one of another type, the cast gives null, no
            // file is written and Imprime returns an empty text.
            if (auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document()))
                relatorio->ExportPdf(pdf);
            return mrCancel;
        });
        korva::liquidacao::ImprimeReciboLiquidacao(900, QDate(2024, 5, 10));
        // Without a PDF the page count is left untouched. Callers therefore start it at 0, so that
        // a missing preview fails their count.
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

    // Lives as long as the fixture object, which the test framework creates anew for each test, so
    // answers left unused don't reach the next one.
    ScriptedDialogs dialogos_;
};

// One row per title and source received on the date; the client's total
// over its rows; the open value as it stood the day before.
TEST_F(ReciboLiquidacaoTest, LinhasDoLayoutA)
{
    // Builds the report directly, without dialogs or preview, so that the rows can be checked
    // before any layout is applied. The empty last argument leaves the payer at its default.
    RelatorioReciboLiquidacao recibo(LayoutRecibo::A, 900, QDate(2024, 5, 10), {});
    // A reference to the report's own dataset, so recibo has to outlive it.
    auto& q = recibo.Linhas();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList campos;
        // Each row is flattened into one text in this field order. An empty field still leaves its
        // separator, as NF_PED does for T5003, which has no invoice or order linked.
        for (const char* campo : {"CLIENTE", "NUMERO_TITULO", "NF_PED", "VALOR_ABERTO", "VALOR_BRUTO_PAGO", "ACRESCIMO",
                                  "DESCONTO", "VALOR_LIQUIDO", "VALOR_RECIBO", "VALOR_RECIBO_CLIENTE"})
            campos << q.FieldByName(QLatin1String(campo))->AsString();
        linhas << campos.join(QLatin1Char('|'));
    }
    // T5002 was 500.00 and 50.00 came in the day before, so 450.00 was open; its two invoices turn
    // into DIVERSOS. T5001 adds surcharges 3 and 2 to reach 1005.00, and 1005.00 + 229.50 gives
    // the client 1234.50. T5003 has discounts 6 + 4 and a net of 290.00, yet its receipt value is
    // 300.00: the discount is not taken off there. The row order is checked as well.
    const QStringList esperadas{
        QStringLiteral("100|T5002|DIVERSOS|450.00|200.00|29.50|0.00|229.50|229.50|1234.50"),
        QStringLiteral("100|T5001|4521 / P-77|1000.00|1000.00|5.00|0|1005.00|1005.00|1234.50"),
        QStringLiteral("102|T5003||300.00|300.00|0.00|10.00|290.00|300.00|300.00")};
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(), esperadas.join(QLatin1Char('\n')).toStdString());
    // Must stop the test on failure, since the next check reads the current cheque record. The
    // single cheque is reached through the link from receipt 7 to cheque 1.
    ASSERT_EQ(recibo.Cheques().RecordCount(), 1);
    EXPECT_EQ(recibo.Cheques().FieldByName("CHEQUE")->AsString(),
              QStringLiteral("000123 -  Bco. Itaú - Ag. 0001 - Vencimento 10/06/2024"));
}

TEST_F(ReciboLiquidacaoTest, SemConfiguracaoNaoPerguntaNada)
{
    // Only the value 1 turns the receipt on. Zero, null and an unexpected 2 all end the call
    // before the recipient dialog.
    for (const char* valor : {"0", "NULL", "2"}) {
        // The value goes into the statement without quotes, so that NULL is stored as a real null
        // and not as text.
        Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_recibo_receber = %1").arg(QLatin1String(valor)));
        // No answer is scripted: a dialog would fail the test.
        korva::liquidacao::ImprimeReciboLiquidacao(900, QDate(2024, 5, 10));
    }
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
}

TEST_F(ReciboLiquidacaoTest, DialogoCanceladoNaoImprime)
{
    // Calls the print function directly and not through Imprime, which would also queue an answer
    // for a preview that must not open here.
    dialogos_->AnswerModal<TF_LiquidacaoTitulo_ImprimeRecibo>([](TF_LiquidacaoTitulo_ImprimeRecibo&) { return mrCancel; });
    // No preview is scripted.
    korva::liquidacao::ImprimeReciboLiquidacao(900, QDate(2024, 5, 10));
}

// Two clients, two pages, each with its own total in figures and words.
TEST_F(ReciboLiquidacaoTest, LayoutAUmaPaginaPorCliente)
{
    int paginas = 0;
    // Confirms without touching the dialog, so its default choice applies and each page names its
    // own client.
    const QString texto = Imprime([](TF_LiquidacaoTitulo_ImprimeRecibo&) { return mrOk; }, &paginas);
    EXPECT_EQ(paginas, 2) << texto.toStdString();
    // The expected texts use single spaces because Imprime collapses every run of blanks. Client
    // 100 shows 1.234,50 (1005.00 + 229.50) and client 102 shows 300,00, the value before its
    // discount.
    for (const char* esperado :
         {"Recebemos de SILVA CARNES LTDA", "R$1.234,50",
          "mil duzentos e trinta e quatro reais e cinquenta centavos ************************",
          "Recebemos de MERCADO DA SILVA", "R$300,00", "trezentos reais ************************", "4521 / P-77",
          "DIVERSOS", "Goiânia, 10 de maio de 2024", "Conforme Cheque(s) nº(s):",
          "000123 - Bco. Itaú - Ag. 0001 - Vencimento 10/06/2024",
          "ESTE RECIBO TERÁ QUITAÇÃO PLENA SOMENTE APÓS QUITAÇÃO POSITIVA DO(S) CHEQUE(S) ACIMA."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // T5004 belongs to the transaction but received nothing on that date, so layout A leaves it
    // out. Layout B does list it.
    EXPECT_FALSE(texto.contains(QStringLiteral("T5004")));
}

TEST_F(ReciboLiquidacaoTest, OutroNomeiaOTextoMesmoVazio)
{
    const struct {
        const char* outro;
        const char* esperado;
    } casos[] = {{"José Pereira", "Recebemos de José Pereira a importância de"},
                 {"", "Recebemos de a importância de"}};
    // Each pass prints the whole receipt again, and Imprime queues two new answers each time.
    for (const auto& caso : casos) {
        const QString texto = Imprime([&](TF_LiquidacaoTitulo_ImprimeRecibo& d) {
            // The option has to be chosen before the name is typed: the field is hidden until
            // then, and choosing the client again clears it.
            d.adrckOutro->setChecked(true);
            // Asks whether the field would show within the dialog, which holds even if the dialog
            // itself is not on screen.
            EXPECT_TRUE(d.edtOutro->isVisibleTo(&d));
            d.edtOutro->setText(QString::fromUtf8(caso.outro));
            return mrOk;
        });
        // With an empty name two blanks meet in the sentence and are collapsed to one, which gives
        // "Recebemos de a importância de".
        EXPECT_TRUE(texto.contains(QString::fromUtf8(caso.esperado))) << caso.outro << "\n" << texto.toStdString();
        // Guards the empty case above all: a name left blank on purpose must not be replaced by
        // the client's.
        EXPECT_FALSE(texto.contains(QStringLiteral("Recebemos de SILVA"))) << caso.outro;
    }
}

// Any other layout name prints B: a receipt per client and observation,
// twice per page, each with the first observation of the transaction.
TEST_F(ReciboLiquidacaoTest, LayoutBDuasViasComAPrimeiraObservacao)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET layout_recibo = 'LAYOUT_B'"));
    int paginas = 0;
    const QString texto = Imprime([](TF_LiquidacaoTitulo_ImprimeRecibo&) { return mrOk; }, &paginas);
    // Client 100 has two observations (T5001 none, T5002 one); client 102 one.
    EXPECT_EQ(paginas, 3) << texto.toStdString();
    // Three receipts, one on each page: two for client 100 and one for client 102. Each page
    // carries both copies, so each copy label is found three times.
    EXPECT_EQ(texto.count(QStringLiteral("1ª Via")), 3);
    EXPECT_EQ(texto.count(QStringLiteral("2ª Via")), 3);
    // Only T5002 has this observation, yet it appears on all 3 receipts in both copies, 3 x 2 = 6.
    EXPECT_EQ(texto.count(QStringLiteral("Parcela de maio")), 6) << texto.toStdString();
    // Layout B lists T5004 although it received nothing that day, with one date for each title. It
    // writes the month in capitals with no space after the comma, and for client 102 it states the
    // net 290.00 where layout A states 300.00.
    for (const char* esperado :
         {"Eu, Frigorífico Teste Ltda , DECLARO para os devidos fins de direito, ter recebido da firma",
          "SILVA CARNES LTDA a importância líquida de R$", "T5001, T5002, T5004", "01/05/2024, 01/05/2024, 01/05/2024",
          "Goiânia,10 de MAIO de 2024", "duzentos e noventa reais ************************"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// A layout that cannot be read prints layout A.
TEST_F(ReciboLiquidacaoTest, FalhaAoLerOLayoutImprimeA)
{
    // B is configured first so that the fallback shows: if the name could still be read, B would
    // be printed.
    Executa(QStringLiteral("UPDATE korva.config_korva SET layout_recibo = 'LAYOUT_B'"));
    Executa(QStringLiteral("ALTER TABLE korva.config_korva RENAME COLUMN layout_recibo TO layout_recibo_antigo"));
    // Puts the column back when the test ends, whichever way it leaves the scope. Without it the
    // next SetUp would fail, since kRecibo writes to layout_recibo.
    struct Restaura {
        ~Restaura()
        {
            korva::test::ExecSql("ALTER TABLE korva.config_korva RENAME COLUMN layout_recibo_antigo TO layout_recibo");
        }
    } restaura;
    const QString texto = Imprime([](TF_LiquidacaoTitulo_ImprimeRecibo&) { return mrOk; });
    EXPECT_TRUE(texto.contains(QStringLiteral("Recebemos de SILVA CARNES LTDA"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("1ª Via")));
}

TEST_F(ReciboLiquidacaoTest, DialogoClienteOuOutro)
{
    // Created without a parent, so the pointer here is its only owner.
    std::unique_ptr<TF_LiquidacaoTitulo_ImprimeRecibo> d(
        platform::ui::CreateForm<TF_LiquidacaoTitulo_ImprimeRecibo>(nullptr));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimir o Recibo em nome do..."));
    EXPECT_TRUE(d->adrckCliente->isChecked());
    EXPECT_FALSE(d->edtOutro->isVisibleTo(d.get()));
    d->adrckOutro->setChecked(true);
    EXPECT_TRUE(d->edtOutro->isVisibleTo(d.get()));
    d->edtOutro->setText(QStringLiteral("Fulano"));
    // Going back to the client both hides the field and empties it, so a name typed earlier can't
    // return when the other option is chosen again.
    d->adrckCliente->setChecked(true);
    EXPECT_FALSE(d->edtOutro->isVisibleTo(d.get()));
    EXPECT_TRUE(d->edtOutro->text().isEmpty());

    d->adrckOutro->setChecked(true);
    d->edtOutro->setText(QStringLiteral("Fulano"));
    // Cancelling also resets the form: the client is selected again and the typed name is dropped,
    // so Pagador no longer reports another payer.
    d->B_CancelaClick();
    EXPECT_EQ(d->GetModalResult(), mrCancel);
    EXPECT_TRUE(d->adrckCliente->isChecked());
    EXPECT_TRUE(d->edtOutro->text().isEmpty());
    EXPECT_FALSE(d->Pagador().outro);
    // The same form can be confirmed after a cancel, and the new result replaces the old one.
    d->B_OKClick();
    EXPECT_EQ(d->GetModalResult(), mrOk);
}

}  // namespace
