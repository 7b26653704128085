/*
 * Drives the settlement detail window the way a cashier would and checks both its widgets and the
 * rows it leaves in the database. SetUp opens a new window on titles 5001 and 5002, and a test
 * then calls validarTitulos before it uses the kinds panel. Amounts typed into that panel are
 * stored at once, switch the page shown beside it and decide whether OK is enabled. The tests
 * share the database, the numbered lists in korva.clausula_in and a set of scripted dialogs, whose
 * answers must be queued before the action that opens them.
 */
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/settlement/AberturasLiquidacao.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/MemoObservacao.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/PainelRecebimentoBanco.h"
#include "src/settlement/PainelRetencao.h"
#include "src/settlement/PainelTiposBaixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QGroupBox>
#include <QStackedWidget>
#include "platform/ui/data/DBGrid.h"

using namespace platform::ui;
using platform::Decimal;

namespace {

// Fixed answers for what the window asks of its origin. Only empresa can change, so a test can
// list all companies while EmpresaLocal stays 1.
class OrigemTipos : public korva::liquidacao::OrigemLiquidacao {
public:
    qint64 EmpresaLocal() const override { return 1; }
    qint64 Empresa() const override { return empresa; }
    qint64 empresa = 1;  // 0: every company was listed
    QDate DataBase() const override { return QDate(2024, 5, 10); }
    Decimal TcValor() const override { return Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return {}; }
};

// The detail window opened on titles 5001 and 5002 (1,000.00 each, not yet due).
class DetalheTiposBaixaTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    // Order matters: the base fixture first, then an empty transaction state, then the title list,
    // and the window last, so that it opens on data already in place.
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        // CASCADE also empties the tables that reference these two, so a test starts without
        // settlement rows from an earlier one.
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE"));
        // Key 2 carries the two titles of the window. The delete comes first so numbers left by
        // another test cannot join them.
        NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (2, 99)"));
        NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 5001), (2, 5002)"));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    }
    void TearDown() override
    {
        // The window goes before the base fixture tears down what it was opened on, and before
        // origem_, which was handed to it.
        janela_.reset();
        TiposBaixaFixture::TearDown();
    }

    OrigemTipos origem_;
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> janela_;
    // Built with the fixture object, so it exists before SetUp creates the window, and TearDown
    // destroys the window before it goes.
    platform::ui::testing::ScriptedDialogs dialogos_;
};

}  // namespace

TEST_F(DetalheTiposBaixaTeste, JanelaListaOsTiposEOkSoNoTotalDosTitulos)
{
    janela_->validarTitulos();
    // A nonzero id shows that validarTitulos opened a transaction; the query further down filters
    // on it.
    ASSERT_NE(janela_->IdTransacao(), 0);
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    ASSERT_NE(painel, nullptr);
    // The window is never shown here, so isVisible() would be false whatever the panel's state.
    // isVisibleTo asks whether it would appear once the window does.
    EXPECT_TRUE(painel->isVisibleTo(janela_.get()));
    // The same six codes that CadaTipoMostraSeuPainel walks through: 1, 2, 3, 4, 8 and 10. Kind 9
    // is barred for these titles.
    EXPECT_EQ(painel->Grade()->Model()->rowCount(), 6);
    EXPECT_FALSE(janela_->B_OK->isEnabled());

    // Procura turns a kind's code into its row in the panel, and gives a negative number when the
    // kind is not offered. The other panel calls take that row, not the code.
    const int dinheiro = painel->Tipos().Procura(1);
    QWidget* moeda = janela_->findChild<QWidget*>(QStringLiteral("Edt_Moeda"));
    ASSERT_NE(moeda, nullptr);
    EXPECT_TRUE(moeda->isEnabled());
    // Amounts are typed with a dot for thousands and a comma for decimals. The titles add up to 2
    // x 1.000,00 = 2.000,00, so this is one cent short and OK must stay off.
    painel->DigitaValor(dinheiro, QStringLiteral("1.999,99"));
    EXPECT_FALSE(janela_->B_OK->isEnabled());
    EXPECT_FALSE(moeda->isEnabled()) << "something came in: the currency stays";
    painel->DigitaValor(dinheiro, QStringLiteral("2.000,00"));
    EXPECT_TRUE(janela_->B_OK->isEnabled());
    // The amount is already in the database although OK was never clicked: typing stores it, and
    // the second entry has replaced 1.999,99.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.transacao_tipo_baixa WHERE id_transacao_liquidacao = %1")
                        .arg(janela_->IdTransacao())),
              QStringLiteral("2000.00"));
    // Zero takes the kind back out: with nothing received the currency opens again, and the total
    // of 0 no longer matches the titles.
    painel->DigitaValor(dinheiro, QStringLiteral("0"));
    EXPECT_TRUE(moeda->isEnabled());
    EXPECT_FALSE(janela_->B_OK->isEnabled());
}

TEST_F(DetalheTiposBaixaTeste, CadaTipoMostraSeuPainel)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    struct Caso {
        qint64 codigo;
        const char* pagina;
    };
    // Kind 1 comes last on purpose of the check: by then another page is showing, so Painel_Vazio
    // must result from a real switch and not from the window's initial state.
    for (const Caso& c : {Caso{2, "Painel_Banco"}, Caso{3, "Painel_Cheque"}, Caso{4, "Painel_Cancelamento"},
                          Caso{10, "Painel_Conversao"}, Caso{8, "Painel_Titulos_Pagar"}, Caso{1, "Painel_Vazio"}}) {
        SCOPED_TRACE(c.pagina);
        painel->Seleciona(painel->Tipos().Procura(c.codigo));
        EXPECT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QString::fromLatin1(c.pagina));
    }
}

// A kind whose write fails must not look stored: the user gets one message, the row stays in edit,
// and OK stays off although the typed amount equals the total.
TEST_F(DetalheTiposBaixaTeste, TipoRecusadoNaJanelaFicaEmEdicaoSemNadaGravado)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int dinheiro = painel->Tipos().Procura(1);
    {
        // The injected failure lasts only for this inner block, so the checks below run with the
        // database working normally.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_tipo_baixa"));
        painel->DigitaValor(dinheiro, QStringLiteral("2.000,00"));
    }
    EXPECT_EQ(dialogos_->Shown().size(), 1u);
    EXPECT_TRUE(painel->Tipos().Linhas()[dinheiro].emEdicao);
    EXPECT_FALSE(janela_->B_OK->isEnabled());
    // The count has no WHERE clause, so it relies on the table being empty when the test starts.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_tipo_baixa")), QStringLiteral("0"));
}

// A kind's page is enabled only while the kind has an amount. The conversion kind's print button
// goes the other way: on without an amount, off once 10,00 is typed.
TEST_F(DetalheTiposBaixaTeste, PainelDoTipoAbreComValorEFechaDeNovoEmZero)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int cheque = painel->Tipos().Procura(3);
    painel->Seleciona(cheque);
    QWidget* pagina = janela_->Paineis_Tipo_Baixa->currentWidget();
    EXPECT_FALSE(pagina->isEnabled());
    // The first cheque of the kind is asked for at once; left without one.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque&) { return platform::ui::mrCancel; });
    // Both answers are queued ahead because DigitaValor opens the dialogs itself and returns only
    // after they close: first the cheque form is cancelled, then this question is answered.
    dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
    painel->DigitaValor(cheque, QStringLiteral("10,00"));
    EXPECT_TRUE(janela_->Paineis_Tipo_Baixa->currentWidget()->isEnabled());
    painel->DigitaValor(cheque, QStringLiteral("0"));
    EXPECT_FALSE(janela_->Paineis_Tipo_Baixa->currentWidget()->isEnabled());

    QWidget* imprime = janela_->findChild<QWidget*>(QStringLiteral("B_Imprime"));
    ASSERT_NE(imprime, nullptr);
    // The second half needs a kind that never had an amount in this test, so the print button is
    // first seen with its page closed.
    const int conversao = painel->Tipos().Procura(10);
    painel->Seleciona(conversao);
    EXPECT_TRUE(imprime->isEnabled()) << "closed panel: the note prints";
    painel->DigitaValor(conversao, QStringLiteral("10,00"));
    EXPECT_FALSE(imprime->isEnabled());
}

TEST_F(DetalheTiposBaixaTeste, AvisoDeAdiantamentosApareceESomeComOTipoQueOPede)
{
    // Sets up both things the notice needs: kind 1 flagged to ask for it, and a credit of 10 for
    // the client of title 5001. Older credits are removed so that only this one can count.
    Executa(QStringLiteral(
        "DELETE FROM korva_fin.credito_indefinido;"
        "UPDATE korva_fin.tipo_baixa SET exibir_alerta_adiantamento = 1 WHERE codigo_tipo_baixa = 1;"
        "INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, codigo_cliente, valor) "
        "SELECT 1, 'A', codigo_cliente, 10 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 5001"));
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    // isHidden tells whether the box itself was hidden. isVisible would be false throughout, since
    // the window is not shown.
    EXPECT_TRUE(janela_->GroupBox_Adiantamentos->isHidden());
    // The first cheque of the kind is asked for at once; left without one.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque&) { return platform::ui::mrCancel; });
    dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
    painel->DigitaValor(painel->Tipos().Procura(3), QStringLiteral("5,00"));
    EXPECT_TRUE(janela_->GroupBox_Adiantamentos->isHidden()) << "the cheque kind does not ask for it";
    painel->DigitaValor(painel->Tipos().Procura(1), QStringLiteral("10,00"));
    EXPECT_FALSE(janela_->GroupBox_Adiantamentos->isHidden());
    // The cheque kind still holds its 5,00 here, so the box disappears because the flagged kind
    // went to zero, not because the panel became empty.
    painel->DigitaValor(painel->Tipos().Procura(1), QStringLiteral("0"));
    EXPECT_TRUE(janela_->GroupBox_Adiantamentos->isHidden());
}

// The change field for cheques appears only when the financial cash setting is on, and an amount
// typed there is stored beside the kind's own value.
TEST_F(DetalheTiposBaixaTeste, TrocoDosChequesSoComCaixaEChegaAoTipo)
{
    struct Caso {
        int caixa;
        bool trocoVisivel;
    };
    // The case with the setting on must stay last: the rest of the test goes on with the window
    // left by the loop and needs its change field.
    for (const Caso& c : {Caso{0, false}, Caso{1, true}}) {
        SCOPED_TRACE(c.caixa);
        Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_caixa_financeira = %1").arg(c.caixa));
        // The window is rebuilt after the UPDATE, since the one from SetUp was created under the
        // earlier setting. The new window is built before reset destroys the old one.
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        EXPECT_EQ(!janela_->Lista_Cheques->Troco()->isHidden(), c.trocoVisivel);
    }
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int cheque = painel->Tipos().Procura(3);
    // The first cheque of the kind is asked for at once; left without one.
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque&) { return platform::ui::mrCancel; });
    dialogos_->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
    painel->DigitaValor(cheque, QStringLiteral("120,00"));
    // Forgets the dialogs opened by the cheque entry, so the last check covers only the storing of
    // the change.
    dialogos_->ClearShown();
    painel->Seleciona(cheque);
    ASSERT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QStringLiteral("Painel_Cheque"));
    QLineEdit* troco = janela_->Lista_Cheques->Troco();
    troco->setText(QStringLiteral("20,00"));
    // setText does not emit editingFinished, which Qt sends when the user leaves the field or
    // presses Enter, so the test emits it.
    emit troco->editingFinished();
    // The change is kept apart: the kind keeps its full 120.00 and 20.00 goes to its own column,
    // instead of a net 100.00.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor || '/' || valor_troco_cheque FROM korva_fin.transacao_tipo_baixa "
                                   "WHERE codigo_tipo_baixa = 3")),
              QStringLiteral("120.00/20.00"));
    EXPECT_TRUE(dialogos_->Shown().empty());
}

TEST_F(DetalheTiposBaixaTeste, ComprovanteDeRetencaoDigitadoNaJanelaChegaAoTipo)
{
    // Kind 11 is not among the fixture's kinds, so it is added before validarTitulos, after which
    // the panel must offer it.
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                           "VALUES (11, 'Retenção', 'R', 1)"));
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int retencao = painel->Tipos().Procura(11);
    // Stops here if the kind is missing, because a negative row must not reach DigitaValor.
    ASSERT_GE(retencao, 0);
    painel->DigitaValor(retencao, QStringLiteral("10,00"));
    painel->Seleciona(retencao);
    ASSERT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QStringLiteral("Painel_Retencao"));
    korva::liquidacao::PainelRetencao* voucher = janela_->Painel_Comprovante_Retencao;
    voucher->Comprovante()->setText(QStringLiteral("CR-9"));
    voucher->DataPagamento()->setText(QStringLiteral("03/06/2024"));
    voucher->Fatura()->setText(QStringLiteral("F-1"));
    // One signal, from the last field, is enough: the store that follows writes all three fields,
    // as the query below shows.
    emit voucher->Fatura()->editingFinished();
    // concat_ws leaves out NULL values, so a field that was not stored would shorten the joined
    // text and fail the comparison.
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws('|', numero_comprovante_retencao, to_char(data_pagamento, 'DD/MM/YYYY'), numero_fatura) "
                  "FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 11")),
              QStringLiteral("CR-9|03/06/2024|F-1"));

    // Back on the kind, the panel shows the stored voucher.
    painel->Seleciona(painel->Tipos().Procura(1));
    painel->Seleciona(retencao);
    EXPECT_EQ(voucher->Comprovante()->text(), QStringLiteral("CR-9"));
    EXPECT_EQ(voucher->Fatura()->text(), QStringLiteral("F-1"));
}

// The bank page works differently from the withholding page: its receipt is written when another
// kind is selected, not when a field is finished.
TEST_F(DetalheTiposBaixaTeste, SairDoBancoGravaORecebimentoDigitadoNoPainel)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int banco = painel->Tipos().Procura(2);
    painel->DigitaValor(banco, QStringLiteral("10,00"));
    painel->Seleciona(banco);
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << "staying on the kind stores nothing";
    korva::liquidacao::PainelRecebimentoBanco* recebimento = janela_->Painel_Recebimento_Banco;
    ASSERT_EQ(janela_->Paineis_Tipo_Baixa->currentWidget()->objectName(), QStringLiteral("Painel_Banco"));
    ASSERT_FALSE(recebimento->Travado()) << "the new kind B has its receipt";
    // Reaches the receipt through its kind, because the test does not know the ids the window
    // generated.
    const QString documento = QStringLiteral(
        "SELECT r.documento FROM korva_fin.transacao_recebimento r JOIN korva_fin.transacao_tipo_baixa t "
        "ON t.id_transacao_tipo_baixa = r.id_transacao_tipo_baixa WHERE t.codigo_tipo_baixa = 2");
    // The receipt already exists with a document of its own. The test remembers that text instead
    // of assuming it, and uses it below to show that nothing was overwritten.
    const QString gravado = Valor(documento);
    EXPECT_EQ(recebimento->Documento()->text(), gravado);

    recebimento->Documento()->setText(QStringLiteral("DOC-7"));
    // Selecting the kind that is already current does not count as leaving it, so DOC-7 must stay
    // in the panel only.
    painel->Seleciona(banco);
    EXPECT_EQ(Valor(documento), gravado) << "stored only when the kind is left";
    painel->Seleciona(painel->Tipos().Procura(1));
    EXPECT_EQ(Valor(documento), QStringLiteral("DOC-7"));
    EXPECT_TRUE(dialogos_->Texts().isEmpty());

    // Back on the kind, the stored document shows; a refused write keeps the old one.
    painel->Seleciona(banco);
    EXPECT_EQ(recebimento->Documento()->text(), QStringLiteral("DOC-7"));
    recebimento->Documento()->setText(QStringLiteral("DOC-8"));
    {
        // The failure is in force exactly while the kind is left, which is the moment DOC-8 would
        // be written.
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_recebimento"));
        painel->Seleciona(painel->Tipos().Procura(1));
    }
    EXPECT_EQ(Valor(documento), QStringLiteral("DOC-7"));
    // No text had appeared up to the earlier check, so this single one belongs to the refused
    // write.
    EXPECT_EQ(dialogos_->Texts().size(), 1);
}

// The window fills list 5 with its own titles (whatever was there before),
// so a kind barred for their collection kind is not offered.
TEST_F(DetalheTiposBaixaTeste, ListaCincoComOsTitulosDaTransacaoBarraOTipoDaEspecie)
{
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 5"));
    // 7777 is not a title of this transaction. If the window added to the list instead of
    // replacing it, the number would show up in the result below.
    NaSessao(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (5, 7777)"));
    janela_->validarTitulos();
    // The cast drops any decimals from numero and ORDER BY fixes the sequence, so the joined text
    // can be compared as a whole.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::bigint::text, ',' ORDER BY numero) "
                                               "FROM korva.clausula_in WHERE chave = 5"),
                                {})
                  .toString(),
              QStringLiteral("5001,5002"));
    const auto& tipos = janela_->Painel_Tipos_Baixa->Tipos();
    EXPECT_LT(tipos.Procura(9), 0) << "barred for collection kind 1";
    EXPECT_GE(tipos.Procura(2), 0);

    // The titles now differ: 5001 keeps collection kind 1, which bars kind 9, and 5002 has 2,
    // which bars kind 3. Both must be missing, so one title is enough to bar a kind.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 2 WHERE sequencial_titulo_receber = 5002"));
    janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
    // Emptied after the new window exists, so the barring below can only come from what
    // validarTitulos puts in the list.
    NaSessao(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 5"));
    janela_->validarTitulos();
    EXPECT_LT(janela_->Painel_Tipos_Baixa->Tipos().Procura(3), 0) << "one title of kind 2 bars the cheque";
    EXPECT_LT(janela_->Painel_Tipos_Baixa->Tipos().Procura(9), 0);
}

// The kinds are those of the local company even when every company was
// listed, and follow the currency of the last title, not the transaction's.
TEST_F(DetalheTiposBaixaTeste, TiposDaEmpresaLocalENaMoedaDoUltimoTitulo)
{
    // Changed after SetUp opened the window but before validarTitulos, whose kinds are checked
    // next.
    origem_.empresa = 0;
    janela_->validarTitulos();
    EXPECT_GE(janela_->Painel_Tipos_Baixa->Tipos().Procura(8), 0) << "the local company's offset kind";

    // With 1 as national currency, 2 as the first foreign one and no second, a title in currency 3
    // matches none of them.
    Executa(QStringLiteral("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (3, 'Guarani') "
                           "ON CONFLICT DO NOTHING;"
                           "UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 2, "
                           "moeda_estrangeira2 = NULL, conta_moeda_internacional = 0"));
    struct Caso {
        const char* nome;
        qint64 indice5001, indice5002;
        bool soBanco;
    };
    // The first two cases mirror each other: currencies 1 then 3 leave out kinds 1 and 3, while 3
    // then 1 offers them. A rule that looked at the first title, or at either one, would fail one
    // of the two.
    for (const Caso& c : {Caso{"last title in a currency none of the three", 1, 3, true},
                          Caso{"last title in reais", 3, 1, false}, Caso{"both in the first foreign one", 2, 2, false}}) {
        SCOPED_TRACE(c.nome);
        // Each case starts without a transaction from the previous one, and the currencies are set
        // before the new window is created.
        Executa(QStringLiteral("TRUNCATE korva_fin.transacao_liquidacao, korva_fin.transacao_titulo_receber CASCADE;"
                               "UPDATE korva_fin.titulo_receber SET codigo_indice = %1 WHERE sequencial_titulo_receber = 5001;"
                               "UPDATE korva_fin.titulo_receber SET codigo_indice = %2 WHERE sequencial_titulo_receber = 5002")
                    .arg(c.indice5001)
                    .arg(c.indice5002));
        janela_.reset(CreateForm<TF_Liquidacao_Titulo_Detalhe>(nullptr, origem_));
        janela_->validarTitulos();
        const auto& tipos = janela_->Painel_Tipos_Baixa->Tipos();
        EXPECT_GE(tipos.Procura(2), 0);
        // Procura is negative for a kind not offered, so the comparison covers both outcomes:
        // absent when soBanco is true, present when it is false.
        EXPECT_EQ(tipos.Procura(1) < 0, c.soBanco);
        EXPECT_EQ(tipos.Procura(3) < 0, c.soBanco);
    }
}

// A cancellation amount refused for the titles' currency puts the cashier on
// the settlement currency, the thing to change.
TEST_F(DetalheTiposBaixaTeste, MoedaRecusadaPoeOFocoNaMoedaDoRecebimento)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 2;"
                           "UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 5002"));
    janela_->validarTitulos();
    // Keyboard focus needs a shown and active window, unlike the other checks here; processEvents
    // lets the activation take effect before focus is set.
    janela_->show();
    QApplication::setActiveWindow(janela_.get());
    QApplication::processEvents();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int cancelamento = painel->Tipos().Procura(4);
    ASSERT_GE(cancelamento, 0);
    // Starts the focus on the grid, so finding it on Edt_Moeda afterwards proves that the refusal
    // moved it.
    painel->Grade()->setFocus();
    painel->DigitaValor(cancelamento, QStringLiteral("10,00"));
    QApplication::processEvents();
    // value(0) gives an empty string when no dialog appeared, so the test fails on the comparison
    // instead of reading past the end.
    EXPECT_EQ(dialogos_->Texts().value(0), korva::liquidacao::tipos::MensagemMoedaDiferente());
    QWidget* moeda = janela_->findChild<QWidget*>(QStringLiteral("Edt_Moeda"));
    EXPECT_EQ(QApplication::focusWidget(), moeda);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_tipo_baixa")), QStringLiteral("0"));
}

// The remarks of a cancellation kind: typed in upper case up to 512
// characters, open only once the kind has its row, stored when left; a
// failed store keeps what was stored before.
TEST_F(DetalheTiposBaixaTeste, ObservacaoDoCancelamentoEmMaiusculasGravadaAoSair)
{
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int cancelamento = painel->Tipos().Procura(4);
    painel->Seleciona(cancelamento);
    auto* pagina = qobject_cast<QGroupBox*>(janela_->Paineis_Tipo_Baixa->currentWidget());
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->title(), QStringLiteral(" Detalhes do Cancelamento - Observações"));
    korva::liquidacao::MemoObservacao* memo = janela_->mmObservacao;
    EXPECT_FALSE(memo->isEnabled()) << "no row yet to keep the remarks";

    painel->DigitaValor(cancelamento, QStringLiteral("10,00"));
    ASSERT_TRUE(memo->isEnabled());
    // 10 + 600 = 610 characters, so the last 98 must be cut. The limit and the upper case have to
    // hold for text set by code as well, not just for typed keys.
    memo->setPlainText(QStringLiteral("devolvido ") + QString(600, QLatin1Char('x')));
    EXPECT_EQ(memo->toPlainText().size(), 512);
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("DEVOLVIDO XX")));
    // Calls the exit handler directly, so the remarks are stored without moving real focus in a
    // window that is not shown.
    memo->OnExit();
    const QString observacao = QStringLiteral("SELECT observacao FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 4");
    EXPECT_EQ(Valor(observacao), memo->toPlainText());

    memo->setPlainText(QStringLiteral("outra"));
    {
        korva::test::FalhaInjetada recusa(Data_Base(), QStringLiteral("korva_fin.transacao_tipo_baixa"));
        // The memo holds the new text when this store fails, so the database and the screen differ
        // until the kind is selected again.
        memo->OnExit();
    }
    EXPECT_EQ(dialogos_->Texts().size(), 1);
    EXPECT_TRUE(Valor(observacao).startsWith(QStringLiteral("DEVOLVIDO"))) << "nothing written";

    // Back on the kind the stored remarks show.
    painel->Seleciona(painel->Tipos().Procura(1));
    painel->Seleciona(cancelamento);
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("DEVOLVIDO")));
}

// "Im&prime" hands the current conversion receipt to the promissory note.
TEST_F(DetalheTiposBaixaTeste, ImprimeNotaPromissoriaDoRecebimentoAtual)
{
    std::vector<std::pair<qint64, qint64>> impressas;
    // The window does not print by itself: it calls whatever function is registered here, with the
    // receipt and title ids. The test registers one that only records them.
    korva::liquidacao::RegistraNotaPromissoria(
        [&](QObject*, qint64 recebimento, qint64 titulo) { impressas.emplace_back(recebimento, titulo); });
    janela_->validarTitulos();
    korva::liquidacao::PainelTiposBaixa* painel = janela_->Painel_Tipos_Baixa;
    const int conversao = painel->Tipos().Procura(10);
    painel->Seleciona(conversao);
    EXPECT_EQ(janela_->B_Imprime->toolTip(), QStringLiteral("Imprime Nota Promissória"));
    ASSERT_TRUE(janela_->B_Imprime->isEnabled());
    janela_->B_Imprime->click();
    ASSERT_EQ(impressas.size(), 1u);
    EXPECT_EQ(impressas[0], std::make_pair(qint64(0), qint64(0))) << "no receipt: the note has nothing to show";

    // The amount must come first: it creates the kind's row, from which the INSERT below takes its
    // id.
    painel->DigitaValor(conversao, QStringLiteral("10,00"));
    Executa(QStringLiteral("INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, "
                           "sequencial_titulo_receber, valor) SELECT 77, id_transacao_tipo_baixa, 5001, 10 "
                           "FROM korva_fin.transacao_tipo_baixa WHERE codigo_tipo_baixa = 10"));
    // The receipt was inserted behind the window's back; leaving the kind and coming back makes
    // the window pick it up.
    painel->Seleciona(painel->Tipos().Procura(1));
    painel->Seleciona(conversao);
    // Calls the handler itself, which runs whatever the button's state; click() does nothing on a
    // disabled button, and an amount on this kind can disable it.
    janela_->B_ImprimeClick();
    ASSERT_EQ(impressas.size(), 2u);
    EXPECT_EQ(impressas[1], std::make_pair(qint64(77), qint64(5001)));

    // An empty function removes the registration. It also drops the lambda, which refers to the
    // local impressas and must not be called after this test ends.
    korva::liquidacao::RegistraNotaPromissoria({});
    EXPECT_THROW(janela_->B_ImprimeClick(), std::exception) << "not installed: said, not silently skipped";
}
