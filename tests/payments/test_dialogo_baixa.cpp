/*
 * Exercises the settlement dialog TF_Pagamento_Titulo_Novo_Baixa against a real SQL database, with
 * scripts playing the user. A test stores titles, opens the payment window on a payment kind, keys
 * the titles in and presses SpeedButton3. The dialog works on the window's own datasets, so
 * results are read through the window as well as from the tables. Some tests let the window run
 * the dialog modally; others build it through Prepara and call its handlers directly. The last
 * group adds a withholding set-up and a fake receipt printer.
 */
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "tests/payments/TerminalFalso.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "src/printing/api/ImpressaoComprovanteRetencao.h"
#include "src/printing/layouts/ComprovanteRetencaoEmLayout.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "tests/platform/report/PdfText.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "tests/support/FalhaInjetada.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

using platform::ui::testing::ScriptedDialogs;

// Bank 1 agency 1234 with a real account 12345, a dollar account 77777, a
// euro account 88888 and an inactive one 99999, all of company 1; species 1
// debit, 2 statement, 3 credit; history 1 on the debit species, 2 on the
// credit one, 3 creating an unidentified credit.
const char* const kContas = R"SQL(
TRUNCATE korva_fin.tipo_baixa_conta_default, korva_fin.tipo_baixa_conta_corrente, korva_fin.historico_bancario,
         korva_fin.especie_movimento, korva_fin.transacao_pagamento, korva_fis.comprovante_retencao_iva,
         korva_fis.parametro_retencao_iva, korva_fis.layout_nota_fiscal CASCADE;
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES
    (10, 1, 1, '12345', 'Conta Movimento', 'S', 1), (11, 1, 1, '77777', 'Conta Dólar', 'S', 2),
    (12, 1, 1, '88888', 'Conta Euro', 'S', 3), (13, 1, 1, '99999', 'Conta Encerrada', 'N', 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
    (1, 'Débito', 'D'), (2, 'Demonstrativo', 'M'), (3, 'Crédito', 'C');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido) VALUES
    (1, 'Pagamento a fornecedor', 1, 0), (2, 'Depósito', 3, 0), (3, 'Crédito não identificado', 1, 1);
)SQL";

// Due on the base date: no early payment to release, no charges.
const QString kVencimento = QStringLiteral("2024-06-03");

// The window janela_ comes from the base fixture, the dialog is held here. The dialog is built
// over the window and uses its datasets, so a test that starts a second payment resets dialogo_
// first, then deletes janela_ and clears the pointer before it opens another window.
class DialogoBaixaTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        // The script begins with TRUNCATE ... CASCADE, which also empties the tables that refer to
        // the listed ones. Rows a test needs must therefore be inserted after this set-up. The
        // text goes through fromUtf8 because the literal holds accented names.
        Executa(QString::fromUtf8(kContas));
    }

    void TearDown() override
    {
        // The dialog goes before the base tears the window down, since it refers to the window it
        // was created on.
        dialogo_.reset();
        JanelaPagamentoFixture::TearDown();
    }

    // The titles keyed in on kind `tipo`, prepared, and the dialog shown on them.
    TF_Pagamento_Titulo_Novo_Baixa& Prepara(const QString& tipo, std::initializer_list<qint64> chaves)
    {
        auto& janela = Abre(tipo);
        EntregaBaixa entrega;
        // Replacing this hook keeps the window from running the dialog modally. The press only
        // hands over the transaction and the total, and the dialog is then built below, where the
        // test can keep it open and call its handlers one by one.
        janela.AbreDialogoBaixa = [&](const EntregaBaixa& e) { entrega = e; };
        {
            ScriptedDialogs dialogos;
            for (qint64 c : chaves)
                DigitaChave(c);
            janela.SpeedButton3->click();
            // Neither keying the titles nor the press may raise a message; a refusal at this stage
            // would otherwise show up later as a puzzling failure inside the dialog.
            EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
        }
        // A transaction number other than zero shows that the press got as far as the hook.
        EXPECT_NE(entrega.transacao, 0);
        // The start reset the rows' text after its hook; the dialog works on them open.
        if (!janela.Q_Pagamento_Titulo.Active())
            janela.Q_Pagamento_Titulo.Open();
        dialogo_.reset(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(janela, nullptr));
        // Gross and net labels start from the same handed-over text, and both are set before
        // FormShow, so whatever the show recomputes, such as an accepted offset, replaces them
        // afterwards.
        dialogo_->Label9->setText(entrega.Label9);
        dialogo_->lblLiquidoValor->setText(entrega.Label9);
        // The show handler is called directly, so it runs at a known moment and an exception from
        // it reaches the test. A test may call it again to see the effect of a changed
        // configuration.
        dialogo_->FormShow();
        return *dialogo_;
    }

    // Types an account and leaves the field. The value goes into both the dataset and the widget,
    // because no key events are sent that would carry it from one to the other. With comSender
    // false the exit gets a null sender, the variant in which a refusal gives no message.
    void DigitaConta(const QString& numero, bool comSender = true)
    {
        auto& c = janela_->Q_TransacaoPag;
        // Only a header at rest is put in edit; one already in edit or insert keeps its state and
        // the values typed so far.
        if (c.State() == platform::db::DataSetState::Browse)
            c.Edit();
        c.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(numero);
        dialogo_->dbNumeroConta->setText(numero);
        try {
            dialogo_->dbNumeroContaExit(comSender ? dialogo_->dbNumeroConta : nullptr);
        } catch (const platform::EAbort&) {
            // A refusal ends the exit, as in the window.
        }
    }

    // Reads a field of the payment header as text. Tests compare it with an empty string to see
    // that a value was cleared, or ask the field itself through IsNull where null matters.
    QString Cabecalho(const char* campo)
    {
        return janela_->Q_TransacaoPag.FieldByName(QLatin1String(campo))->AsString();
    }

    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa> dialogo_;
};

TEST_F(DialogoBaixaTest, BaixarAbreODialogoModalNaJanelaReal)
{
    Titulo(1, kVencimento);
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    QString total, liquido, legenda;
    // The hook is left alone here, so the press runs the real modal dialog. Texts are copied out
    // inside the lambda, while the dialog is up, and compared after the press has returned.
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        total = d.Label9->text();
        liquido = d.lblLiquidoValor->text();
        legenda = d.windowTitle();
        return platform::ui::mrCancel;
    });
    DigitaChave(1);
    janela.SpeedButton3->click();
    EXPECT_EQ(legenda, QStringLiteral("Pagamento Título"));
    EXPECT_EQ(total, QStringLiteral("1.000,00"));
    EXPECT_EQ(liquido, QStringLiteral("1.000,00"));
}

// "Títulos Selecionados" heads its columns with their captions, never the
// column names, and shows the titles' values under them.
TEST_F(DialogoBaixaTest, TitulosSelecionadosComLegendas)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    auto* modelo = d.Grid_Titulos->model();
    // The captions are read from the model's header data, which is what the grid displays, so a
    // raw column name would show up in this list.
    QStringList titulos;
    for (int i = 0; i < modelo->columnCount(); ++i)
        titulos << modelo->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Espécie", "Título", "Chave", "Título Banco", "Favorecido", "Bruto", "Acréscimos",
                                    "Descontos", "Líquido"}));
    ASSERT_EQ(modelo->rowCount(), 1);
    // Columns count from zero: index 2 is "Chave", the key 1 that was keyed in, and index 8 is
    // "Líquido", the last of the nine captions.
    EXPECT_EQ(modelo->index(0, 2).data().toString(), QStringLiteral("1"));
    EXPECT_FALSE(modelo->index(0, 8).data().toString().isEmpty());
}

TEST_F(DialogoBaixaTest, EncontroDeContasMantemOkDesabilitadoAteCompensarOLiquido)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("5"), {1});
    // isHidden reads the widget's own flag, while isVisible would also depend on whether the
    // dialog itself is on screen.
    EXPECT_FALSE(d.Pn_CompensacaoFinanceira->isHidden());
    EXPECT_EQ(d.lblLiquidoValor->text(), QStringLiteral("1.000,00"));
    // Nothing has been offset yet, so 0,00 stands against a net of 1.000,00 and OK has to stay
    // off.
    EXPECT_EQ(d.lblTotalCompValor->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(d.B_OK->isEnabled());
}

// Supplier 100 is entity 500; customer 7 of the same entity owes 300,00,
// customer 8 of another entity 900,00.
TEST_F(DialogoBaixaTest, OfertaDeCompensacaoComOsRecebiveisDaMesmaEntidade)
{
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.titulo_receber, korva_fin.cliente CASCADE;
UPDATE korva_mat.fornecedor SET id_entidade = 500 WHERE codigo_fornecedor = 100;
UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (7, 'Fazenda Boa Vista', 500),
                                                                             (8, 'Outro Cliente', 501);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor)
VALUES (70, 1, 7, 'R-70', 300), (80, 1, 8, 'R-80', 900);
)SQL"));
    Titulo(1, kVencimento);
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    QString liquido;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        liquido = d.lblLiquidoValor->text();
        return platform::ui::mrCancel;
    });
    // The offer is a message, the dialog a modal form, and each takes its own kind of queued
    // answer. The order of queuing between the two does not matter here: the offer comes up during
    // the show, before the lambda reads the net.
    dialogos->Answer(platform::ui::mrNo);
    DigitaChave(1);
    janela.SpeedButton3->click();
    // The expected description is taken from the database function itself and cut to 40
    // characters, so the test checks how the message is put together and not the function's
    // wording.
    const QString descricao = Valor(QStringLiteral("SELECT substr(korva_fin.descricao_titulo(1), 1, 40)"));
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Identificamos que o Fornecedor 100 - ") + descricao +
                                           QStringLiteral(" possui Títulos a Receber abertos. Deseja compensá-los?")))
        << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // The declined offer leaves the net whole: the 300,00 of receivable 70 is not deducted from
    // 1.000,00.
    EXPECT_EQ(liquido, QStringLiteral("1.000,00"));

    // The other entity's receivable alone offers nothing.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_baixa = DATE '2024-06-01' WHERE sequencial_titulo_receber = 70"));
    delete janela_;
    janela_ = nullptr;
    Titulo(2, kVencimento);
    auto& outra = Abre(QStringLiteral("1"));
    ScriptedDialogs semOferta;
    semOferta->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([](TF_Pagamento_Titulo_Novo_Baixa&) { return platform::ui::mrCancel; });
    DigitaChave(2);
    outra.SpeedButton3->click();
    // Only the offer's text is filtered for, so an unrelated message would not fail this check. No
    // mrNo is queued either, as no question is expected.
    EXPECT_EQ(semOferta->Texts().filter(QStringLiteral("Identificamos")), QStringList());
}

// An accepted offer over titles of two suppliers, companies or currencies:
// the warning of the first difference, and the dialog does not open.
TEST_F(DialogoBaixaTest, OfertaAceitaRecusaTitulosDeFornecedorEmpresaOuMoedaDiferentes)
{
    Titulo(1, kVencimento);
    Titulo(2, kVencimento);
    // One difference per case: the column to change on title 2, its new value, and the warning
    // expected for it.
    struct Caso {
        const char* campo;
        int valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"CODIGO", 200, "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!"},
        {"CODIGO_EMPRESA", 2, "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!"},
        {"CODIGO_INDICE", 2, "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.campo);
        // Offsetting is switched off while Prepara runs, so the first FormShow makes no offer. It
        // is switched on afterwards, and the second FormShow below is the one under test.
        Executa(QStringLiteral("UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 0"));
        auto& d = Prepara(QStringLiteral("1"), {1, 2});
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.titulo_receber, korva_fin.cliente CASCADE;
UPDATE korva_mat.fornecedor SET id_entidade = 500 WHERE codigo_fornecedor = 100;
UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (7, 'Fazenda Boa Vista', 500);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor)
VALUES (70, 1, 7, 'R-70', 300);
)SQL"));
        auto& t = janela_->Q_Pagamento_Titulo;
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            // The open rows were read while the parameter was 0, so the flag is set on them by
            // hand; changing the parameter in the database does not alter rows already loaded.
            t.FieldByName(QStringLiteral("UTILIZA_COMPENSACAO_FINANCEIRA"))->SetAsInteger(1);
            // Only title 2 is changed. Title 1 keeps its supplier, company and currency, so the
            // two rows differ in exactly one column per case.
            if (t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsLargeInt() == 2)
                t.FieldByName(QLatin1String(caso.campo))->SetAsInteger(caso.valor);
            t.Post();
        }
        int escolhas = 0;
        // The chooser counts its calls and would accept. A final count of zero shows that the
        // comparison of the titles comes before the choice of receivables.
        d.EscolheCompensacao = [&](TF_Pagamento_Titulo_Novo_Baixa&, const platform::Decimal&) { return ++escolhas > 0; };
        ScriptedDialogs dialogos;
        dialogos->Answer(platform::ui::mrYes);
        EXPECT_THROW(d.FormShow(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().filter(QStringLiteral("Operação")), QStringList{QString::fromUtf8(caso.mensagem)});
        // Besides the abort, the modal result must be mrCancel, so the caller sees a cancelled
        // dialog and not one left without an outcome.
        EXPECT_EQ(d.GetModalResult(), platform::ui::mrCancel);
        EXPECT_EQ(escolhas, 0);
        // Each turn starts again from a new window and dialog, otherwise the altered rows of one
        // case would carry into the next.
        dialogo_.reset();
        delete janela_;
        janela_ = nullptr;
    }
}

TEST_F(DialogoBaixaTest, ModificaGuardaOTetoNoProprioTituloModificado)
{
    Titulo(1, kVencimento);
    Titulo(2, kVencimento, QStringLiteral("valor = 500"));
    auto& d = Prepara(QStringLiteral("1"), {1, 2});
    auto& t = janela_->Q_Pagamento_Titulo;
    // The modification works on the row the dataset stands on, so the cursor is placed on title 2
    // first. Being the second row, it tells a ceiling stored on the modified title from one stored
    // on the first.
    ASSERT_TRUE(t.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 2));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>([&](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& detalhe) {
        t.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(platform::Decimal(400));
        // The gross is written straight into the row, so the recalculation is called by hand
        // before saving; it brings the net to the new 400.
        detalhe.Atualiza_Valor();
        detalhe.B_GravaClick();
        return platform::ui::mrOk;
    });
    d.b_modificaClick();
    // Returns "former net/current net" of one title. It moves the dataset's cursor to that title,
    // and a failed Locate is reported before the values are read.
    auto teto = [&](qint64 chave) {
        EXPECT_TRUE(t.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        return t.FieldByName(QStringLiteral("VALOR_LIQUIDO_OLD"))->AsString() + QLatin1Char('/') +
               t.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->AsString();
    };
    // The first row keeps its own ceiling; the modified one its former net.
    EXPECT_EQ(teto(1), QStringLiteral("1000.00/1000.00"));
    EXPECT_EQ(teto(2), QStringLiteral("500.00/400.00"));
    // 1.000,00 of title 1 plus the reduced 400,00 of title 2.
    EXPECT_EQ(d.Label9->text(), QStringLiteral("1.400,00"));
}

// "&OK" of the real modal dialog: the title is settled from the account and
// leaves the list.
TEST_F(DialogoBaixaTest, OkPagaPeloBancoEOTituloSaiDaLista)
{
    Titulo(1, kVencimento);
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        auto& c = janela.Q_TransacaoPag;
        // The field and its widget are set together, then the exit handler is run, as leaving the
        // field would do. The history comes first and brings the movement species with it, then
        // the account.
        c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
        d.dbHistBanc->setText(QStringLiteral("1"));
        d.dbHistBancExit(d.dbHistBanc);
        c.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(QStringLiteral("12345"));
        d.dbNumeroConta->setText(QStringLiteral("12345"));
        d.dbNumeroContaExit(d.dbNumeroConta);
        // The header comes written off on the base date.
        EXPECT_EQ(c.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime().date(), QDate(2024, 6, 3));
        // The button itself is clicked, so the press counts only if the valid account and history
        // have left it enabled.
        d.B_OK->click();
        return d.GetModalResult();
    });
    // Answers "Confirma baixa do título!", which comes up within the OK press made by the lambda
    // above.
    dialogos->Answer(platform::ui::mrYes);
    DigitaChave(1);
    janela.SpeedButton3->click();
    // The comparison yields a boolean, which this query returns in PostgreSQL's short text form
    // "t".
    EXPECT_EQ(Valor(QStringLiteral("SELECT data_baixa IS NOT NULL FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1")),
              QStringLiteral("t"))
        << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // The list is searched without being reopened by the test, so the window must have refreshed
    // it after the payment.
    EXPECT_FALSE(janela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
}

// "&OK" and "&Cancela" are off while the payment posts: a second press while
// "Confirma baixa do título!" is up reaches nothing (the button is off, and
// the handler itself refuses it), so the title is paid once; the buttons come
// back after.
TEST_F(DialogoBaixaTest, SegundoCliqueDuranteAConfirmacaoNaoPagaDeNovo)
{
    // Emptying the payment tables first lets the later checks ask for an absolute count of 1.
    Executa(QStringLiteral("TRUNCATE korva_fin.pagamento_titulo, korva_fin.transacao_pagar_efetuada CASCADE"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    auto& c = janela_->Q_TransacaoPag;
    c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
    d.dbHistBanc->setText(QStringLiteral("1"));
    d.dbHistBancExit(d.dbHistBanc);
    DigitaConta(QStringLiteral("12345"));
    ScriptedDialogs dialogos;
    bool desligados = false;
    // The callback runs while the confirmation is on screen, that is, in the middle of the first
    // OK press. This is the only moment at which a second press could overlap the first.
    dialogos->Answer(platform::ui::mrYes, [&] {
        desligados = !d.B_OK->isEnabled() && !d.B_Cancela->isEnabled();
        // Qt ignores click() on a disabled button, so this line tests the button and the next one,
        // which calls the handler directly, tests the handler's own refusal.
        d.B_OK->click();
        d.B_OKClick();
        // A cancel that got through here would change the modal result, which is expected to be
        // mrOk below.
        d.B_CancelaClick();
    });
    d.B_OK->click();
    EXPECT_TRUE(desligados);
    // A second pass through the handler would ask again, so a single recorded text means the
    // repeated presses stopped before the confirmation.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Confirma baixa do título!")});
    EXPECT_EQ(d.GetModalResult(), platform::ui::mrOk);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 1")),
              QStringLiteral("1"));
    // The bank movement is counted too: a double payment would show here as a second debit on the
    // account.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario")), QStringLiteral("1"));
    EXPECT_TRUE(d.B_OK->isEnabled());
    EXPECT_TRUE(d.B_Cancela->isEnabled());
}

// "&Baixar" is off while its write-off is prepared and the dialog is open: a
// second press meanwhile prepares no other transaction.
TEST_F(DialogoBaixaTest, BaixarDesligadoEnquantoODialogoEstaAberto)
{
    Titulo(1, kVencimento);
    auto& janela = Abre(QStringLiteral("1"));
    // Taken before the press, so the later check measures growth and does not depend on
    // transactions already stored.
    const QString antes = Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_pagamento"));
    ScriptedDialogs dialogos;
    bool desligado = false;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa&) {
        desligado = !janela.SpeedButton3->isEnabled();
        // As with OK, the click tries the disabled button and the direct call tries the handler
        // behind it. If either got through, a second transaction would be added to the count.
        janela.SpeedButton3->click();
        janela.SpeedButton3Click();
        return platform::ui::mrCancel;
    });
    DigitaChave(1);
    janela.SpeedButton3->click();
    EXPECT_TRUE(desligado);
    // Exactly one transaction is added even though the dialog is cancelled, because the write-off
    // is prepared before the dialog opens.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_pagamento")).toInt(), antes.toInt() + 1);
    // Nothing left in the queue means the dialog really opened and took its scripted answer;
    // otherwise the lambda would not have run at all.
    EXPECT_EQ(dialogos->PendingAnswers(), 0);
}

// A settlement the server refuses is rolled back and shown; the dialog stays
// open with the header back in edit, so the clerk's next "&OK" posts it.
TEST_F(DialogoBaixaTest, FalhaNaLiquidacaoDeixaOCabecalhoEmEdicaoEOkSeguintePaga)
{
    Executa(QStringLiteral("TRUNCATE korva_fin.pagamento_titulo, korva_fin.transacao_pagar_efetuada CASCADE"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    auto& c = janela_->Q_TransacaoPag;
    c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
    d.dbHistBanc->setText(QStringLiteral("1"));
    d.dbHistBancExit(d.dbHistBanc);
    DigitaConta(QStringLiteral("12345"));
    ScriptedDialogs dialogos;
    {
        // The failure is tied to this block. It hits the table of payments, so the settlement
        // breaks midway, and it is gone when the block ends, which lets the second OK reach the
        // same table.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.pagamento_titulo"));
        dialogos->Answer(platform::ui::mrYes);
        d.B_OK->click();
        // An assertion and not an expectation, because the next lines index the list. Entry 0 is
        // the confirmation, entry 1 the error shown for the refused settlement.
        ASSERT_EQ(dialogos->Shown().size(), 2u);
        EXPECT_EQ(dialogos->Shown()[1].caption, QStringLiteral(".:: Advertência ::."));
        EXPECT_TRUE(dialogos->Shown()[1].text.contains(falha.Mensagem())) << dialogos->Shown()[1].text.toStdString();
    }
    // mrNone means that the dialog has no outcome yet and so stays open.
    EXPECT_EQ(d.GetModalResult(), platform::ui::mrNone);
    // Edit state matters here: the clerk must be able to correct or confirm again without
    // retyping, and the account number checked next must still be in the header.
    EXPECT_EQ(c.State(), platform::db::DataSetState::Edit);
    EXPECT_EQ(Cabecalho("NUMERO_CONTA"), QStringLiteral("12345"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo")), QStringLiteral("0"));
    EXPECT_TRUE(d.B_OK->isEnabled());

    // Drops the texts of the failed attempt, so that a failure message of the second one lists
    // only its own.
    dialogos->ClearShown();
    dialogos->Answer(platform::ui::mrYes);
    d.B_OK->click();
    EXPECT_EQ(d.GetModalResult(), platform::ui::mrOk) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 1")),
              QStringLiteral("1"));
}

// The confirmation's services reach the payment window: the cheque goes to
// its cheque printer, the title's settling currency to temp_moeda_liquidacao.
TEST_F(DialogoBaixaTest, ServicosDaConfirmacaoImprimemOChequeERegistramAMoedaNaJanela)
{
    Executa(QStringLiteral(R"SQL(UPDATE korva_fin.banco SET digito_impressora_cheque = '01' WHERE codigo_banco = 1;
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor, nominal) VALUES (500, 10, DATE '2024-06-03', 'CHE', '000123', 1234.56, 'Fazenda Boa Vista'))SQL"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    // The fake terminal stands in for the printer's device: its path is given as the port and what
    // the dialog writes there is read back as bytes.
    teste_pagamento::Terminal impressora;
    // The cheque printer is configured on the window and not on the dialog, since the service has
    // to reach it there.
    janela_->vParametrizacaoImpressoraCheque = {QStringLiteral("TSP"), impressora.Caminho()};
    const auto servicos = d.ServicosDaConfirmacao();
    // The service is a call point that may be empty, so it is asserted before it is called.
    ASSERT_TRUE(servicos.imprimeCheque);
    // The argument is the key of the bank movement inserted above, from which payee and value are
    // taken.
    servicos.imprimeCheque(500);
    const QByteArray impresso = impressora.Le();
    EXPECT_TRUE(impresso.contains("\x1bNFazenda Boa Vista$")) << impresso.toStdString();
    // The value 1234.56 goes out as 123456, digits only, without a decimal separator.
    EXPECT_TRUE(impresso.contains("\x1bv123456$")) << impresso.toStdString();

    ASSERT_TRUE(servicos.atualizaMoeda);
    // Title key 1 and currency 2; the query below finds the currency under that key.
    servicos.atualizaMoeda(1, 2);
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT moeda FROM korva_fin.temp_moeda_liquidacao WHERE chave = 1"))
                  .toString(),
              QStringLiteral("2"));
}

// An accepted offer whose chooser put receivable 70 under key 7: "&OK" offsets
// that receivable (the link of the offset is written), key 7 is not lost.
TEST_F(DialogoBaixaTest, OkCompensaOsRecebiveisEscolhidosNaChave7)
{
    Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.titulo_receber, korva_fin.cliente, korva_fin.transacao_receber_pagar CASCADE;
UPDATE korva_mat.fornecedor SET id_entidade = 500 WHERE codigo_fornecedor = 100;
UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (7, 'Fazenda Boa Vista', 500);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor)
VALUES (70, 1, 7, 'R-70', 300);
)SQL"));
    Titulo(1, kVencimento);
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    std::vector<qint64> escolhidos;
    QString liquido;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        // By the time the lambda runs, the offer has been accepted and the chooser has done its
        // work, so the net is already reduced.
        liquido = d.lblLiquidoValor->text();
        // The confirmation data are read before OK, to show that the choice made during the show
        // is still available at this later point.
        escolhidos = d.DadosDaConfirmacao().titulosReceberCompensacao;
        auto& c = janela.Q_TransacaoPag;
        c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
        d.dbHistBanc->setText(QStringLiteral("1"));
        d.dbHistBancExit(d.dbHistBanc);
        c.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(QStringLiteral("12345"));
        d.dbNumeroConta->setText(QStringLiteral("12345"));
        d.dbNumeroContaExit(d.dbNumeroConta);
        d.B_OK->click();
        return d.GetModalResult();
    });
    dialogos->Answer(platform::ui::mrYes);  // offer
    dialogos->Answer(platform::ui::mrYes);  // "Confirma baixa do título!"
    // The receivables chooser, filled as the window fills the dialog's call points.
    janela.ConfiguraDialogoBaixa = [](TF_Pagamento_Titulo_Novo_Baixa& d) {
        d.EscolheCompensacao = [](TF_Pagamento_Titulo_Novo_Baixa&, const platform::Decimal&) {
            // Stands for the clerk's choice: receivable 70 goes under key 7 of the shared list,
            // and returning true says that something was chosen.
            korva::InsereClausulaIn(7, 70);
            return true;
        };
    };
    DigitaChave(1);
    janela.SpeedButton3->click();
    EXPECT_EQ(escolhidos, std::vector<qint64>{70});
    // 1.000,00 of the title less the 300,00 of receivable 70.
    EXPECT_EQ(liquido, QStringLiteral("700,00"));
    // The table was emptied at the start, so the one row is the link written by this offset.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_receber_pagar")), QStringLiteral("1"))
        << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

// Kind 'T': "&OK" asks the received cheques of their call point; the
// settlement with them goes to the call point that continues it.
TEST_F(DialogoBaixaTest, ChequesRecebidosChegamAoOkPeloPontoDeChamada)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("4"), {1});
    ScriptedDialogs dialogos;
    // No call point for the cheques is set yet, and the dialog treats that as no cheque informed.
    d.B_OK->click();
    EXPECT_EQ(dialogos->Texts().filter(QStringLiteral("Cheque")),
              QStringList{QStringLiteral("ATENÇÃO! Nenhum Cheque foi informado. Por favor verifique.")})
        << dialogos->Texts().join(QLatin1Char('|')).toStdString();

    struct Caso {
        platform::Decimal total;
        bool liquida;
    };
    // The title is worth 1.000,00. Two cheques adding up to 900 are refused, and two adding up to
    // 1000 go on to the settlement, so only an exact match is let through.
    for (const Caso& caso : {Caso{platform::Decimal(900), false}, Caso{platform::Decimal(1000), true}}) {
        dialogos->ClearShown();
        int liquidacoes = 0;
        std::size_t titulos = 0;
        // The call points are set again on each turn because they capture that turn's case and
        // counters by reference.
        d.ChequesSelecionados = [&](TF_Pagamento_Titulo_Novo_Baixa&) {
            return korva::pagamento::ChequesRecebidosSelecionados{2, caso.total};
        };
        d.LiquidaChequesRecebidos = [&](TF_Pagamento_Titulo_Novo_Baixa&, korva::pagamento::DadosConfirmacaoBaixa& dados) {
            ++liquidacoes;
            // Copies the number of titles handed over, to show that the settlement receives the
            // title along with the cheques.
            titulos = dados.titulos.size();
        };
        d.B_OK->click();
        // In the refused case the count must stay 0: the comparison of totals comes before the
        // call that settles.
        EXPECT_EQ(liquidacoes, caso.liquida ? 1 : 0);
        if (caso.liquida) {
            EXPECT_EQ(titulos, 1u);
        } else {
            // The refusal quotes both totals, the titles' 1.000,00 and the cheques' 900,00.
            EXPECT_EQ(dialogos->Texts().filter(QStringLiteral("Operação")),
                      QStringList{QStringLiteral("Operação não permitida! O valor líquido total do(s) título(s) R$1.000,00 "
                                                 "não confere com o valor total R$ 900,00 do(s) cheque(s).")});
        }
    }
}

// Advance mode: "&OK" compares the advances' total of its call point with the titles.
TEST_F(DialogoBaixaTest, TotalDosAdiantamentosChegaAoOkPeloPontoDeChamada)
{
    Titulo(1, kVencimento);
    Titulo(9, kVencimento, QStringLiteral("origem = 'A'"));  // the supplier's advance
    auto& d = Prepara(QStringLiteral("3"), {1});
    // Kind 3 alone is asserted to have put the dialog in advance mode; without it the checks below
    // would say nothing about advances.
    ASSERT_TRUE(d.ModoAdiantamento());
    const QString recusa = QStringLiteral(
        "ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por favor verifique.");
    ScriptedDialogs dialogos;
    // With no call point to supply the advances' total, it does not equal the title's 1.000,00 and
    // OK is refused.
    d.B_OK->click();
    EXPECT_TRUE(dialogos->Texts().contains(recusa)) << dialogos->Texts().join(QLatin1Char('|')).toStdString();

    int pedidos = 0;
    d.TotalAdiantamentos = [&](TF_Pagamento_Titulo_Novo_Baixa&) {
        ++pedidos;
        // The same amount as the title, so the comparison holds. Only the absence of this one
        // refusal is checked, together with the fact that the total was asked for once.
        return platform::Decimal(1000);
    };
    dialogos->ClearShown();
    d.B_OK->click();  // a later check may refuse, the advances one does not
    EXPECT_EQ(pedidos, 1);
    EXPECT_FALSE(dialogos->Texts().contains(recusa)) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

// Advance mode takes only histories of a statement species ('M', or none):
// a debit history passes its check but brings no species, and the species
// stays locked; a statement history brings its own.
TEST_F(DialogoBaixaTest, HistoricoNoModoAdiantamentoSoTrazEspecieDemonstrativo)
{
    // History 4 sits on species 2, the statement species, and permits changing the species; that
    // permission is why the field is expected to be open once it is chosen.
    Executa(QStringLiteral("INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, "
                           "codigo_especie_movimento, gera_credito_indefinido, permite_alterar_especie) VALUES "
                           "(4, 'Compensação de adiantamento', 2, 0, 1)"));
    Titulo(1, kVencimento);
    Titulo(9, kVencimento, QStringLiteral("origem = 'A'"));
    auto& d = Prepara(QStringLiteral("3"), {1});
    ASSERT_TRUE(d.ModoAdiantamento());
    // Enters a history and leaves its field. The header is put in edit only when it is at rest, so
    // the second call works whatever state the first one left.
    auto historico = [&](const QString& codigo) {
        auto& c = janela_->Q_TransacaoPag;
        if (c.State() == platform::db::DataSetState::Browse)
            c.Edit();
        c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(codigo);
        d.dbHistBanc->setText(codigo);
        d.dbHistBancExit(d.dbHistBanc);
    };
    ScriptedDialogs dialogos;
    historico(QStringLiteral("4"));
    EXPECT_EQ(Cabecalho("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("2"));
    EXPECT_EQ(d.dbLbDescHistBanc->text(), QStringLiteral("Compensação de adiantamento"));
    EXPECT_FALSE(d.dbEspMov->ReadOnly());
    EXPECT_TRUE(d.b_especie->isEnabled());

    // History 1 comes right after a good one on purpose: the species and description that history
    // 4 brought must be cleared and the field locked again, not left over from before.
    historico(QStringLiteral("1"));
    // The debit history is not refused with a message; it just brings nothing along.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Cabecalho("CODIGO_ESPECIE_MOVIMENTO"), QString());
    EXPECT_EQ(Cabecalho("DESCRICAO_HISTORICO"), QString());
    EXPECT_TRUE(d.dbLbDescHistBanc->text().isEmpty());
    EXPECT_TRUE(d.dbEspMov->ReadOnly());
    EXPECT_FALSE(d.b_especie->isEnabled());
}

// Advance mode: document, dates, payee and the cheque panels hidden, the
// advances group in their place; the lookups offer statement species and
// the histories of such a species or of none.
TEST_F(DialogoBaixaTest, ModoAdiantamentoEscondeCamposEPesquisaDemonstrativos)
{
    // With the base data this gives five histories: 4 on a statement species, 5 on none, and 1, 2
    // and 3 on debit or credit species.
    Executa(QStringLiteral("INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, "
                           "codigo_especie_movimento, gera_credito_indefinido) VALUES "
                           "(4, 'Compensação de adiantamento', 2, 0), (5, 'Sem espécie', NULL, 0)"));
    Titulo(1, kVencimento);
    Titulo(9, kVencimento, QStringLiteral("origem = 'A'"));
    ScriptedDialogs dialogos;  // the history and species exits of the show say nothing
    auto& d = Prepara(QStringLiteral("3"), {1});
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(d.gbAdiantamentos->isHidden());
    EXPECT_EQ(d.gbAdiantamentos->size(), QSize(892, 140));
    // The casts give the braced list a single element type, as the widgets are of different
    // classes and the loop needs one pointer type.
    for (QWidget* w : {static_cast<QWidget*>(d.dbDocumento), static_cast<QWidget*>(d.dbdDataBaixa),
                       static_cast<QWidget*>(d.dbNominal), static_cast<QWidget*>(d.PanelChequePre),
                       static_cast<QWidget*>(d.PanelRecibo), static_cast<QWidget*>(d.pnlQtdeValorCheque)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    QStringList especies, historicos;
    // Two lookups are queued and taken in order, so this first lambda must belong to the species
    // and the second to the histories, matching the calls below.
    dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            especies << p.Query.Fields(0)->AsString();
        return platform::ui::mrCancel;
    });
    dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            historicos << p.Query.Fields(1)->AsString();
        return platform::ui::mrCancel;
    });
    // Enabled by hand, so that a species lock left by the show does not decide whether the lookup
    // opens.
    d.b_especie->setEnabled(true);
    d.b_especieClick();
    d.b_historicoClick();
    EXPECT_EQ(especies, QStringList{QStringLiteral("2")});
    // Sorted because the test is about which histories are offered, not about their order.
    historicos.sort();
    EXPECT_EQ(historicos, (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
}

// A due date left or picked re-splits the own cheques, only while their list shows.
TEST_F(DialogoBaixaTest, VencimentoAlteradoValidaOsChequesSoComAListaVisivel)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    int validacoes = 0;
    d.ValidaCheques = [&](TF_Pagamento_Titulo_Novo_Baixa&) { ++validacoes; };
    // Both handlers are plain call points, so the assertion stops the test before an unset one is
    // called.
    ASSERT_TRUE(d.dbdVencimento->OnExit && d.dbdVencimento->OnCloseUp);
    d.grpCheques->setVisible(false);
    d.dbdVencimento->OnExit();
    // With the list hidden, leaving the date field must not touch the cheques.
    EXPECT_EQ(validacoes, 0);
    d.grpCheques->setVisible(true);
    d.dbdVencimento->OnExit();
    d.dbdVencimento->OnCloseUp();
    // One call for leaving the field and one for closing the calendar, both made with the list
    // showing.
    EXPECT_EQ(validacoes, 2);
}

// The suppliers of the payment (by CNPJ, their branches and head office
// too) with an open advance balance: one line each; none, no panel.
TEST_F(DialogoBaixaTest, SaldosDeAdiantamentoDosFornecedoresDoPagamento)
{
    Titulo(1, kVencimento);
    {
        auto& d = Prepara(QStringLiteral("1"), {1});
        // First pass with no advance stored at all: the panel stays hidden and its text empty. The
        // window and dialog are then dropped, so that the next Prepara loads the new advances.
        EXPECT_TRUE(d.pnlAdiantamentosFornecedor->isHidden());
        EXPECT_TRUE(d.richAdiantamentos->toPlainText().isEmpty());
        dialogo_.reset();
        delete janela_;
        janela_ = nullptr;
    }
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES
    (200, '  Filial Boa Vista  ', '22333444000271', '22333444000190'), (300, 'Outro Fornecedor', '99888777000166', NULL);
INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) VALUES (1, 9, 200);
)SQL"));
    Titulo(9, kVencimento, QStringLiteral("origem = 'A'"));                                   // 1.000,00 - 200,00
    // Supplier 200 is no supplier of the keyed title. It comes in through its head office number,
    // and the large value also checks the thousands separators in 1.234.567,89.
    Titulo(10, kVencimento, QStringLiteral("origem = 'A', codigo_fornecedor = 200, valor = 1234567.89"));
    Titulo(11, kVencimento, QStringLiteral("origem = 'A', codigo_fornecedor = 300"));         // not in the payment
    // An advance worth nothing has no open balance, so it must not add a line to the text.
    Titulo(12, kVencimento, QStringLiteral("origem = 'A', codigo_fornecedor = 200, valor = 0"));
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_FALSE(d.pnlAdiantamentosFornecedor->isHidden());
    // The names are trimmed and then padded to 60 characters, which lines the balances up in a
    // column: the second supplier is stored with spaces on both sides and still starts at the same
    // place.
    EXPECT_EQ(d.richAdiantamentos->toPlainText(),
              QStringLiteral("     ") + QStringLiteral("Fazenda Boa Vista").leftJustified(60) + QStringLiteral("Saldo: R$ 800,00\n") +
                  QStringLiteral("     ") + QStringLiteral("Filial Boa Vista").leftJustified(60) +
                  QStringLiteral("Saldo: R$ 1.234.567,89"));
}

TEST_F(DialogoBaixaTest, DireitoDeAlterarAContaVemDoPadraoDoTipo)
{
    Titulo(1, kVencimento);
    {
        // First pass without a default row for this payment type: nothing restricts the account,
        // so the field and its lookup are both open.
        auto& d = Prepara(QStringLiteral("1"), {1});
        EXPECT_FALSE(d.dbNumeroConta->ReadOnly()) << "no default row: editable";
        EXPECT_TRUE(d.b_conta->isEnabled());
        dialogo_.reset();
        delete janela_;
        janela_ = nullptr;
    }
    // Type 1 now has default account 10 with both permissions at 0. One of them governs the
    // account and the other the history, and each is expected to lock the field as well as its
    // lookup button.
    Executa(QStringLiteral("INSERT INTO korva_fin.tipo_baixa_conta_default "
                           "(codigo_tipo_baixa, sequencial_conta_corrente, permite_alterar_conta, permite_alterar_historico) "
                           "VALUES (1, 10, 0, 0)"));
    // The rights are read when the dialog shows, which is why a new window and dialog are prepared
    // after the row is stored.
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_TRUE(d.dbNumeroConta->ReadOnly());
    EXPECT_FALSE(d.b_conta->isEnabled());
    EXPECT_TRUE(d.dbHistBanc->ReadOnly());
    EXPECT_FALSE(d.b_historico->isEnabled());
}

TEST_F(DialogoBaixaTest, ContaInvalidaDesabilitaOkEEmSilencioSemSender)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    ScriptedDialogs dialogos;
    // The null sender comes first, while no message has been shown: the same wrong account is
    // refused without a word.
    DigitaConta(QStringLiteral("00000"), false);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    DigitaConta(QStringLiteral("00000"));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Número de Conta Corrente Inválido !")});
    EXPECT_FALSE(d.B_OK->isEnabled());
    // The key of the account must be null, so that no payment can go out on an account that the
    // displayed number does not match.
    EXPECT_TRUE(janela_->Q_TransacaoPag.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->IsNull());

    dialogos->ClearShown();
    DigitaConta(QStringLiteral("99999"));
    // Account 99999 exists but is inactive, and it gets a message different from that of an
    // unknown number.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Esta conta não está ativa !")});
    EXPECT_FALSE(d.B_OK->isEnabled());

    // A valid account gives the OK back and fills the bank and agency.
    dialogos->ClearShown();
    auto& c = janela_->Q_TransacaoPag;
    c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
    d.dbHistBanc->setText(QStringLiteral("1"));
    DigitaConta(QStringLiteral("12345"));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(d.B_OK->isEnabled());
    // Key 10 belongs to number 12345: the clerk types the number, and the header stores the key
    // along with it.
    EXPECT_EQ(Cabecalho("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("10"));
    EXPECT_EQ(d.Label16->text(), QStringLiteral("1"));
    EXPECT_EQ(d.Label17->text(), QStringLiteral("1234"));
    EXPECT_EQ(d.Label22->text(), QStringLiteral("Banco do Brasil"));
    EXPECT_EQ(d.Label11->text(), QStringLiteral("Centro"));
}

TEST_F(DialogoBaixaTest, ContaDeTerceiraMoedaRecusadaParaTituloNacional)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    ScriptedDialogs dialogos;
    // Account 88888 is kept in currency 3, neither the title's currency nor the dollar, and it is
    // refused even though the account itself is active.
    DigitaConta(QStringLiteral("88888"));
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("A moeda cadastrada nesta conta não pode ser utilizada para pagamento !")});
    EXPECT_FALSE(d.B_OK->isEnabled());
    // The refusal must come before any recalculation, so the total still reads as it did when the
    // dialog opened.
    EXPECT_EQ(d.Label9->text(), QStringLiteral("1.000,00"));
}

TEST_F(DialogoBaixaTest, ContaEmDolarRecalculaOsTitulosACincoReais)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    ScriptedDialogs dialogos;
    janela_->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
    d.dbHistBanc->setText(QStringLiteral("1"));
    DigitaConta(QStringLiteral("77777"));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // At five reais to the dollar, 1.000,00 / 5 = 200,00.
    EXPECT_EQ(d.Label9->text(), QStringLiteral("200,00"));
    EXPECT_EQ(d.lblLiquidoValor->text(), QStringLiteral("200,00"));
    // The date in the caption is the base date, 3 June 2024: with no closed exchange contract the
    // day's rate applies, and the rate field stays open to typing.
    EXPECT_EQ(d.Label18->text(), QStringLiteral("Valor Câmbio(03/06/2024)"));
    EXPECT_TRUE(d.dbTcValor->isEnabled());
    // The window takes over the account's currency, 2, as the one in which the payment is being
    // made.
    EXPECT_EQ(janela_->indice_conta_default, 2);
    // The recomputed row is stored, in dollars.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT concat_ws(';', valor_bruto, valor_liquido, moeda_pagamento) "
                                               "FROM korva_fin.temp_transacao_titulo_pagar"))
                  .toString(),
              QStringLiteral("200.00;200.00;2"));
    EXPECT_EQ(d.DBText1->text(), QStringLiteral("Dólar"));
}

// A typed rate recomputes only the titles of a currency the configuration
// does not know (euro here): the rate is their quotation, their paying
// currency stays; the others are skipped and stay out of the total.
TEST_F(DialogoBaixaTest, TaxaDigitadaRecalculaSoAsMoedasNaoConfiguradas)
{
    // Types a rate in the header and leaves the field, putting the header in edit first if it is
    // at rest.
    auto taxa = [&](TF_Pagamento_Titulo_Novo_Baixa& d, int valor) {
        auto& c = janela_->Q_TransacaoPag;
        if (c.State() == platform::db::DataSetState::Browse)
            c.Edit();
        c.FieldByName(QStringLiteral("TC_VALOR"))->SetAsInteger(valor);
        d.dbTcValorExit();
    };
    // Gives the stored rows as one string, "net;rate;currency" per title, joined by "|" in title
    // order. The currency goes through coalesce because concat_ws skips nulls, which would leave
    // that position out.
    auto linhas = [] {
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(concat_ws(';', valor_liquido, valor_cotacao, "
                                                "coalesce(moeda_pagamento, 0)), '|' ORDER BY sequencial_titulo_pagar) "
                                                "FROM korva_fin.temp_transacao_titulo_pagar"))
            .toString();
    };
    Titulo(1, kVencimento, QStringLiteral("codigo_indice = 3, valor = 100"));
    Titulo(2, kVencimento, QStringLiteral("codigo_indice = 3, valor = 50"));
    {
        auto& d = Prepara(QStringLiteral("1"), {1, 2});
        const QString antes = linhas();
        // Takes the third part of the first row, the paying currency before the rate is typed, so
        // that the check below can require it unchanged.
        const QString moedaAntes = antes.section(u'|', 0, 0).section(u';', 2, 2);
        ScriptedDialogs dialogos;
        taxa(d, 6);
        // 100 x 6 = 600 and 50 x 6 = 300, with 6 stored as the quotation. Both places marked %1
        // get the former currency, since arg replaces every occurrence of the marker.
        EXPECT_EQ(linhas(), QStringLiteral("600.00;6.000000;%1|300.00;6.000000;%1").arg(moedaAntes)) << antes.toStdString();
        // 600,00 + 300,00.
        EXPECT_EQ(d.Label9->text(), QStringLiteral("900,00"));
        EXPECT_EQ(d.lblLiquidoValor->text(), QStringLiteral("900,00"));
        dialogo_.reset();
        delete janela_;
        janela_ = nullptr;
    }
    // Clears the first payment's transaction before title 3 starts its own.
    Executa(QStringLiteral("TRUNCATE korva_fin.transacao_pagamento CASCADE"));
    Titulo(3, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {3});
    const QString antes = linhas();
    taxa(d, 6);
    EXPECT_EQ(linhas(), antes) << "a national title is not recomputed";
    // The total adds up only recomputed titles. Here the single title is skipped, so the label
    // shows 0,00 although the stored row is unchanged.
    EXPECT_EQ(d.Label9->text(), QStringLiteral("0,00"));
}

// Two accounts share a number: the one picked in the lookup is kept while
// the number is not retyped; an empty account clears its captions silently;
// F3 in each code field opens its lookup.
TEST_F(DialogoBaixaTest, ContaDeNumeroRepetidoContaVaziaEF3)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                           "codigo_empresa, numero_conta, nome, ativa, codigo_indice) VALUES "
                           "(15, 1, 1, '55555', 'Conta A', 'S', 1), (16, 1, 1, '55555', 'Conta B', 'S', 1)"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    ScriptedDialogs dialogos;
    janela_->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
    d.dbHistBanc->setText(QStringLiteral("1"));

    // With no pick to go by, the number 55555 matches keys 15 and 16 and the lower key is taken.
    DigitaConta(QStringLiteral("55555"));
    EXPECT_EQ(Cabecalho("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("15")) << "no pick: the first by key";
    // These two values stand for having picked Conta B in the lookup: the key chosen and the
    // number that came with it. As long as the typed number equals that one, the exit keeps key
    // 16.
    d.v_sequencialConta = 16;
    d.new_value = QStringLiteral("55555");
    DigitaConta(QStringLiteral("55555"));
    EXPECT_EQ(Cabecalho("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("16"));
    EXPECT_EQ(d.dbLbNomeConta->text(), QStringLiteral("Conta B"));
    DigitaConta(QStringLiteral("12345"));
    // Dropping the pick matters because a stale key 16 could otherwise be applied to a number it
    // does not belong to.
    EXPECT_TRUE(d.v_sequencialConta.isNull() || !d.v_sequencialConta.isValid()) << "another number drops the pick";
    EXPECT_EQ(Cabecalho("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("10"));
    // Shows that the captions are filled at this point, so that finding them empty after the next
    // step means something.
    EXPECT_FALSE(d.Label16->text().isEmpty());

    // An empty number is no error: no message, and the captions of the former account go away so
    // that they cannot be read as belonging to the payment.
    DigitaConta(QString());
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(d.dbLbNomeConta->text().isEmpty());
    for (QLabel* l : {d.Label16, d.Label17, d.Label22, d.Label11})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();

    // History 1 locks the species: its F3 opens nothing.
    ASSERT_FALSE(d.b_especie->isEnabled());
    int pesquisas = 0;
    // Two answers for three key presses: the account and the history open their lookups, the
    // locked species opens none.
    for (int i = 0; i < 2; ++i)
        dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2&) {
            ++pesquisas;
            return platform::ui::mrCancel;
        });
    for (QWidget* campo : {static_cast<QWidget*>(d.dbNumeroConta), static_cast<QWidget*>(d.dbHistBanc),
                           static_cast<QWidget*>(d.dbEspMov)}) {
        // A real key event is sent to each field, so the test covers the key handling on the
        // widget and not only the lookup method.
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(campo, &f3);
    }
    EXPECT_EQ(pesquisas, 2);
}

TEST_F(DialogoBaixaTest, FalhaAoGravarORecalculoNaoGravaNada)
{
    Titulo(1, kVencimento);
    Titulo(2, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1, 2});
    ScriptedDialogs dialogos;
    janela_->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
    d.dbHistBanc->setText(QStringLiteral("1"));
    {
        // The second row refused: the first one must not stay recomputed.
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(),
                                         QStringLiteral("korva_fin.temp_transacao_titulo_pagar_dados"),
                                         korva::test::NaEnesimaLinha(2));
        auto& c = janela_->Q_TransacaoPag;
        c.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(QStringLiteral("77777"));
        d.dbNumeroConta->setText(QStringLiteral("77777"));
        // The handler is called directly and not through DigitaConta, so the exception is caught
        // right here, while the injected failure is still in force.
        EXPECT_THROW(d.dbNumeroContaExit(d.dbNumeroConta), platform::Exception);
    }
    // Both rows keep 1000.00 in currency 1. A recomputed first row would read 200.00 in currency
    // 2.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(valor_liquido || '/' || coalesce(moeda_pagamento, 0), ';' "
                                               "ORDER BY sequencial_titulo_pagar) FROM korva_fin.temp_transacao_titulo_pagar"))
                  .toString(),
              QStringLiteral("1000.00/1;1000.00/1"));
    EXPECT_EQ(d.Label9->text(), QStringLiteral("2.000,00"));
    auto& t = janela_->Q_Pagamento_Titulo;
    // The rows in memory are checked as well as the stored ones: the screen must not show dollar
    // values that the database never took.
    for (t.First(); !t.Eof(); t.Next())
        EXPECT_EQ(t.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->AsString(), QStringLiteral("1000.00"));
}

// Through the window's own modal dialog, which stands on the title in the list.
TEST_F(DialogoBaixaTest, ContratoDeCambioFechadoMostraATaxaFixa)
{
    // The title carries its own closed exchange rate and date, which are to win over the day's
    // rate used for the same account in the earlier dollar test.
    Titulo(1, kVencimento,
           QStringLiteral("valor_fechamento_cambio = 5.25, data_fechamento_cambio = DATE '2024-05-15'"));
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    QString legenda, taxa;
    bool taxaEditavel = true;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa>([&](TF_Pagamento_Titulo_Novo_Baixa& d) {
        auto& c = janela.Q_TransacaoPag;
        c.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
        d.dbHistBanc->setText(QStringLiteral("1"));
        c.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(QStringLiteral("77777"));
        d.dbNumeroConta->setText(QStringLiteral("77777"));
        d.dbNumeroContaExit(d.dbNumeroConta);
        legenda = d.Label18->text();
        // A contracted rate is fixed, so the field that holds it is closed to typing, unlike with
        // the day's rate.
        taxaEditavel = d.dbTcValor->isEnabled();
        taxa = c.FieldByName(QStringLiteral("TC_VALOR"))->AsString();
        return platform::ui::mrCancel;
    });
    DigitaChave(1);
    janela.SpeedButton3->click();
    EXPECT_EQ(legenda, QStringLiteral("Fechamento Câmbio(15/05/2024)"));
    EXPECT_FALSE(taxaEditavel);
    // Only the first four characters are compared, because the field may carry more decimals than
    // the two written here.
    EXPECT_EQ(taxa.left(4), QStringLiteral("5.25"));
}

TEST_F(DialogoBaixaTest, HistoricoEEspecieRecusados)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    // History 2 fails because its species is a credit one. History 3 is on a debit species, so it
    // passes that check and fails only for creating an unidentified credit. An empty code finds no
    // history.
    struct Caso {
        const char* historico;
        const char* mensagem;
    } casos[] = {
        {"2", "ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie de tipo 'Débito' ou "
              "\"Demonstrativo\". Por favor verifique!"},
        {"3", "ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. Por favor verifique!"},
        {"", "Histórico Inexistente !"},
    };
    for (const Caso& c : casos) {
        // A new script per turn keeps the recorded texts to the one message of that case.
        ScriptedDialogs dialogos;
        janela_->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))
            ->SetAsString(QString::fromUtf8(c.historico));
        d.dbHistBanc->setText(QString::fromUtf8(c.historico));
        try {
            d.dbHistBancExit(d.dbHistBanc);
        } catch (const platform::EAbort&) {
        }
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.historico;
    }
    // A good history fills its description and its species.
    ScriptedDialogs dialogos;
    janela_->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsString(QStringLiteral("1"));
    d.dbHistBanc->setText(QStringLiteral("1"));
    d.dbHistBancExit(d.dbHistBanc);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Cabecalho("DESCRICAO_HISTORICO"), QStringLiteral("Pagamento a fornecedor"));
    EXPECT_EQ(Cabecalho("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("1"));
}

TEST_F(DialogoBaixaTest, DocumentoEmBrancoVoltaAoTraco)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    // A new header starts with a dash as its document, which is the value the refused blank must
    // go back to.
    EXPECT_EQ(Cabecalho("DOCUMENTO"), QStringLiteral("-"));
    ScriptedDialogs dialogos;
    d.dbDocumento->setText(QString());
    // The abort keeps the exit from going through, and the header is restored before it is thrown,
    // so the field is never left blank.
    EXPECT_THROW(d.dbDocumentoExit(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Documento não pode ficar em branco!")});
    EXPECT_EQ(Cabecalho("DOCUMENTO"), QStringLiteral("-"));
}

// The show's edit rights: the write-off date only where the configuration
// allows it, the header locked for an operation other than "N"; the cheque
// reader for every kind but 'T', its set-up failure swallowed.
TEST_F(DialogoBaixaTest, DireitosDoCabecalhoELeitorNaAbertura)
{
    // Null settings are used on purpose: neither permission may be taken as granted when the
    // configuration says nothing.
    Executa(QStringLiteral("UPDATE korva.config_korva SET permite_alterar_data_baixa = NULL, utiliza_leitor_cheque = NULL"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_FALSE(d.dbdDataBaixa->isEnabled()) << "empty: the date stays as the start set it";
    EXPECT_TRUE(d.B_Porta->isHidden());
    EXPECT_TRUE(d.ComLed1->isHidden());

    Executa(QStringLiteral("UPDATE korva.config_korva SET permite_alterar_data_baixa = 1, utiliza_leitor_cheque = 1"));
    int leitores = 0;
    // The reader's set-up counts its call and then fails, as a busy port would. FormShow must
    // still finish, since a missing reader is no reason to block the payment.
    d.ConfiguraLeitor = [&](TF_Pagamento_Titulo_Novo_Baixa&) {
        ++leitores;
        throw platform::Exception(QStringLiteral("porta ocupada"));
    };
    // The show reads the configuration again, so the new settings take effect on the same dialog.
    d.FormShow();
    EXPECT_TRUE(d.dbdDataBaixa->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(d.B_Porta), static_cast<QWidget*>(d.b_CodBarManual), static_cast<QWidget*>(d.ComLed1)})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(leitores, 1);

    // The configuration still permits changing the date, yet the operation overrides it: the date
    // is among the widgets that must now be disabled.
    d.operacao = QStringLiteral("A");
    d.FormShow();
    for (QWidget* w : {static_cast<QWidget*>(d.dbNumeroConta), static_cast<QWidget*>(d.dbEspMov),
                       static_cast<QWidget*>(d.dbdDataBaixa), static_cast<QWidget*>(d.b_especie),
                       static_cast<QWidget*>(d.b_exclui), static_cast<QWidget*>(d.dbdVencimento),
                       static_cast<QWidget*>(d.b_conta)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    dialogo_.reset();
    delete janela_;
    janela_ = nullptr;

    Titulo(2, kVencimento);
    // The reader is still switched on in the configuration, so only the payment kind can be hiding
    // its widgets here.
    auto& cheques = Prepara(QStringLiteral("4"), {2});
    EXPECT_TRUE(cheques.B_Porta->isHidden());
    EXPECT_TRUE(cheques.ComLed1->isHidden());
}

// The species asks for a due date or not; unticking either box clears its
// field; the fractional group belongs to the cheque species alone.
TEST_F(DialogoBaixaTest, CaixasDeVencimentoEReciboLimpamSeusCampos)
{
    // Species 1 now asks for a due date, species 4 leaves the setting at its default, and the
    // company gets a limit of 500 for the fractional group.
    Executa(QStringLiteral("UPDATE korva_fin.especie_movimento SET solicita_vencimento = 1 WHERE codigo_especie_movimento = '1'; "
                           "INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) "
                           "VALUES (4, 'Transferência', 'D'); "
                           "UPDATE korva_fin.parametros SET valor_limite_cobranca = 500 WHERE codigo_empresa = 1"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    auto& c = janela_->Q_TransacaoPag;
    // Changes the species as leaving its field would, with the header put in edit first when
    // needed.
    auto especie = [&](int codigo) {
        if (c.State() == platform::db::DataSetState::Browse)
            c.Edit();
        c.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))->SetAsString(QString::number(codigo));
        d.dbEspMovExit(d.dbEspMov);
    };
    const QDateTime dia(QDate(2024, 6, 20), QTime(0, 0));
    int validacoes = 0;
    d.ValidaCheques = [&](TF_Pagamento_Titulo_Novo_Baixa&) { ++validacoes; };

    especie(1);
    EXPECT_FALSE(d.PanelChequePre->isHidden());
    // click() toggles the box and fires its handler, as the user's press does. The first click
    // ticks it and shows the date, the second unticks it.
    d.CbDtVencimento->click();
    EXPECT_FALSE(d.dbdVencimento->isHidden());
    c.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(dia);
    // The cheque list is shown before the date is dropped, because the cheques are only split
    // again while it is on screen.
    d.grpCheques->setVisible(true);
    d.CbDtVencimento->click();
    EXPECT_TRUE(d.dbdVencimento->isHidden());
    EXPECT_TRUE(c.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->IsNull());
    EXPECT_EQ(validacoes, 1) << "cheque mode re-splits without the due date";
    d.grpCheques->setVisible(false);

    // A species that asks no due date hides the panel and drops the date.
    c.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(dia);
    especie(4);
    EXPECT_TRUE(d.PanelChequePre->isHidden());
    EXPECT_FALSE(d.CbDtVencimento->isChecked());
    EXPECT_TRUE(c.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->IsNull());

    // Unticked first, so the following click is certain to tick the box whatever state the show
    // left it in.
    d.CheckNumRecibo->setChecked(false);
    d.CheckNumRecibo->click();
    EXPECT_FALSE(d.dbNumeroRecibo->isHidden());
    c.FieldByName(QStringLiteral("NUMERO_RECIBO"))->SetAsInteger(55);
    d.CheckNumRecibo->click();
    EXPECT_TRUE(d.dbNumeroRecibo->isHidden());
    EXPECT_TRUE(c.FieldByName(QStringLiteral("NUMERO_RECIBO"))->IsNull());

    // The company has a limit, but the species is no cheque: no group, no limit.
    EXPECT_TRUE(d.liquidacao_cheque_fracionada);
    // A limit is placed in the header by hand to show that the refused tick resets it to 0 and
    // does not simply leave it alone.
    c.FieldByName(QStringLiteral("VALOR_LIMITE_COBRANCA"))->SetAsInteger(300);
    d.cbLiqChequeFracionada->setChecked(false);
    d.cbLiqChequeFracionada->click();
    EXPECT_TRUE(d.gbLiqChequeFracionada->isHidden());
    EXPECT_FALSE(d.cbLiqChequeFracionada->isChecked());
    EXPECT_EQ(c.FieldByName(QStringLiteral("VALOR_LIMITE_COBRANCA"))->AsString(), QStringLiteral("0"));
}

// The three lookups: what each offers, and a pick runs the field's exit;
// closing without a pick changes nothing.
TEST_F(DialogoBaixaTest, PesquisasDeContaEspecieEHistorico)
{
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES (14, 1, 2, '44444', 'Conta da Filial', 'S', 1);
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido) VALUES (5, 'Sem espécie', NULL, 0);
)SQL"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    ScriptedDialogs dialogos;
    // Lists the column `coluna` of every row offered and picks the row whose `campo` is `escolha`.
    auto pesquisa = [&](int coluna, const QString& campo, const QVariant& escolha) {
        // Shared ownership, because the lambda runs only when a lookup opens, after this helper
        // has returned. The caller holds the same list and reads it then.
        auto oferecidos = std::make_shared<QStringList>();
        dialogos->AnswerModal<TF_PesquisaGlobal2>([=](TF_PesquisaGlobal2& p) {
            auto& q = p.Query;
            for (q.First(); !q.Eof(); q.Next())
                *oferecidos << q.Fields(coluna)->AsString();
            // An invalid choice stands for closing the lookup without a pick.
            if (!escolha.isValid())
                return platform::ui::mrCancel;
            // Placing the query on the wanted row before answering OK is how the pick is made: the
            // dialog takes the row the query stands on.
            EXPECT_TRUE(q.Locate(campo, escolha));
            return platform::ui::mrOk;
        });
        return oferecidos;
    };

    // Active accounts only; every company while the local company does not rule.
    auto contas = pesquisa(0, QStringLiteral("Id"), 10);
    // The earlier key 13 belongs to the inactive account, so finding 10 afterwards shows that the
    // pick replaced it.
    d.v_sequencialConta = 13;
    d.b_contaClick();
    // Inactive 99999 is missing, and 44444 of company 2 is there. The comparison is in list order,
    // not sorted.
    EXPECT_EQ(*contas, (QStringList{QStringLiteral("12345"), QStringLiteral("77777"), QStringLiteral("88888"),
                                    QStringLiteral("44444")}));
    EXPECT_EQ(Cabecalho("NUMERO_CONTA"), QStringLiteral("12345"));
    EXPECT_EQ(d.v_sequencialConta.toString(), QStringLiteral("10"));
    EXPECT_EQ(Cabecalho("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("10"));
    EXPECT_EQ(d.dbLbNomeConta->text(), QStringLiteral("Conta Movimento"));

    // With the local company ruling, account 44444 of company 2 must leave the list.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_empresa_local = 1"));
    contas = pesquisa(0, QString(), QVariant());
    d.b_contaClick();
    EXPECT_FALSE(contas->contains(QStringLiteral("44444"))) << contas->join(u',').toStdString();
    EXPECT_EQ(Cabecalho("NUMERO_CONTA"), QStringLiteral("12345")) << "no pick: unchanged";

    auto especies = pesquisa(0, QStringLiteral("Espécie"), 1);
    d.b_especieClick();
    EXPECT_EQ(*especies, QStringList{QStringLiteral("1")}) << "debit species only";
    EXPECT_EQ(Cabecalho("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("1"));

    auto historicos = pesquisa(1, QStringLiteral("Código"), 1);
    d.b_historicoClick();
    // History 2 is a credit one, 3 creates an unidentified credit and 5 has no species, which
    // leaves 1. Outside advance mode a history without species is not offered.
    EXPECT_EQ(*historicos, QStringList{QStringLiteral("1")}) << "debit histories that create no credit";
    EXPECT_EQ(Cabecalho("CODIGO_HISTORICO_BANCARIO"), QStringLiteral("1"));
    EXPECT_EQ(d.dbLbDescHistBanc->text(), QStringLiteral("Pagamento a fornecedor"));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DialogoBaixaTest, LeitorDeChequeAchaAContaPeloBancoEAgencia)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    ScriptedDialogs dialogos;
    // This packet and the next differ only in the agency, 9999 against 1234. The account number is
    // the same in both, so the first one fails because the agency is part of the search.
    d.ComDataPacket1Packet(QStringLiteral("0019999000012345"));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Conta Corrente não encontrada.")});
    dialogos->ClearShown();
    d.ComDataPacket1Packet(QStringLiteral("0011234000012345"));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // The account arrives padded with zeros and still ends up in the header as 12345.
    EXPECT_EQ(Cabecalho("NUMERO_CONTA"), QStringLiteral("12345"));
    dialogos->ClearShown();
    // A packet too short to hold bank, agency and account gets the reading error, a message other
    // than that of an account not found.
    d.ComDataPacket1Packet(QStringLiteral("X"));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Erro na leitura do cheque!")});
}

// Country 5860: the withholding receipt.
class ImpressoraFalsa : public korva::impressao::ImpressaoComprovanteRetencao {
public:
    void SetCustomForm(const QString& nome, int l, int a) override { formulario = QStringLiteral("%1 %2x%3").arg(nome).arg(l).arg(a); }
    void Imprime(qint64 layout, qint64 comprovante) override { impressos.push_back({layout, comprovante}); }
    QString formulario;
    std::vector<std::pair<qint64, qint64>> impressos;
};

// Adds the withholding set-up to the dialog fixture: the country that uses receipts, a rate of 10%
// for company 1 and layout 7 for the receipt. Receipts go to the fake printer unless a test
// registers the real printing again.
class RetencaoTest : public DialogoBaixaTest {
protected:
    void SetUp() override
    {
        DialogoBaixaTest::SetUp();
        Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = 5860; "
                               "INSERT INTO korva_fis.parametro_retencao_iva (codigo_empresa, percentual_retencao, "
                               "id_layout_comprovante_retencao) VALUES (1, 10, 7)"));
        // The registration is a pointer shared by the whole program. The one found here is kept,
        // both to be put back and for the tests that print for real.
        registrada_ = korva::impressao::registro::impressaoComprovanteRetencao;
        korva::impressao::RegistraImpressaoComprovanteRetencao(&impressora_);
    }
    void TearDown() override
    {
        // The fake is a member of this fixture and dies with it, so the registry must stop
        // pointing to it before then.
        korva::impressao::RegistraImpressaoComprovanteRetencao(registrada_);
        // The application printer and the remembered forms are also shared state, and are reset so
        // that the next test does not inherit them.
        korva::impressao::DefineImpressoraDaAplicacao({});
        korva::impressao::EsqueceFormularios();
        DialogoBaixaTest::TearDown();
    }

    // The receipt row as the confirmation stores it.
    qint64 GravaComprovante(TF_Pagamento_Titulo_Novo_Baixa& d)
    {
        auto& q = d.Q_ComprovanteRetencao;
        q.FieldByName(QStringLiteral("NUMERO_COMPROVANTE_RETENCAO"))->SetAsString(QStringLiteral("001-001-0000123"));
        q.FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO"))->SetAsInteger(janela_->seqTransacaoPag);
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        const qint64 id = q.FieldByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA"))->AsLargeInt();
        // This dataset is not given the company here, so it is filled in by SQL on the row just
        // stored.
        Executa(QStringLiteral("UPDATE korva_fis.comprovante_retencao_iva SET codigo_empresa = 1 "
                               "WHERE id_relacionamento_retencao_iva = %1").arg(id));
        return id;
    }

    ImpressoraFalsa impressora_;
    korva::impressao::ImpressaoComprovanteRetencao* registrada_ = nullptr;
};

TEST_F(RetencaoTest, TituloComRetencaoAbreOComprovanteEmDigitacao)
{
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_EQ(d.existe_retencao, 1);
    EXPECT_FALSE(d.pnlComprovanteRetencao->isHidden());
    // 10% of the title's 1.000,00.
    EXPECT_EQ(d.lblTotalRetencao->text(), QStringLiteral("100,00"));
    EXPECT_EQ(d.Q_ComprovanteRetencao.FieldByName(QStringLiteral("SITUACAO"))->AsString(), QStringLiteral("D"));
    // The receipt has its key from the moment it opens, before anything is stored.
    EXPECT_FALSE(d.Q_ComprovanteRetencao.FieldByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA"))->IsNull());

    const qint64 id = GravaComprovante(d);
    d.ImprimeComprovanteRetencao();
    EXPECT_EQ(impressora_.formulario, QStringLiteral("Custom 18x18"));
    ASSERT_EQ(impressora_.impressos.size(), 1u);
    // Layout 7 comes from the withholding parameters and the second number is the key of the
    // stored receipt.
    EXPECT_EQ(impressora_.impressos[0], std::make_pair(qint64(7), id));
    // The status goes from "D", checked above, to "I" with a print date. Joined to text, the
    // boolean reads "true" and not "t".
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao || ';' || (data_impresso IS NOT NULL) FROM "
                                   "korva_fis.comprovante_retencao_iva")),
              QStringLiteral("I;true"));
}

// What the libraries register: the receipt on the layout stored for it, on
// an 18 x 18 cm page of the layouts' printer, then marked printed.
TEST_F(RetencaoTest, ComprovanteSaiDoLayoutGravadoNumaPaginaDe18cm)
{
    // Puts back the printing that was registered before SetUp replaced it with the fake. The cast
    // gives access to the output file, which the general interface is not used for.
    korva::impressao::RegistraImpressaoComprovanteRetencao(registrada_);
    auto* real = dynamic_cast<korva::impressao::ComprovanteRetencaoNosLayouts*>(registrada_);
    ASSERT_NE(real, nullptr) << "the printing libraries register no receipt printing";
    Executa(QStringLiteral(R"SQL(INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout)
VALUES (7, 'COMPROVANTE IVA', convert_to($T$<report-template version="1">
 <page width="210" height="297" margin-left="5" margin-top="5" margin-right="5" margin-bottom="5"/>
 <band kind="detail" height="10" pipeline="RBpp_Imprime_Comprovante_Retencao">
  <text left="0" top="0">COMPROVANTE</text>
  <field left="40" top="0" name="NUMERO_COMPROVANTE_RETENCAO"/>
  <field left="100" top="0" name="RAZAO_SOCIAL"/>
 </band>
</report-template>$T$, 'UTF8')))SQL"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    const qint64 id = GravaComprovante(d);
    // The receipt prints the supplier's name through this key; without it there would be no name
    // for the expected text.
    Executa(QStringLiteral("UPDATE korva_fis.comprovante_retencao_iva SET codigo_fornecedor = 100 "
                           "WHERE id_relacionamento_retencao_iva = %1").arg(id));

    // The folder and the file in it are deleted when the test ends.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("comprovante.pdf"));
    real->DefineArquivoDeSaida(arquivo);
    korva::impressao::DefineImpressoraDaAplicacao([] { return QStringLiteral("MATRICIAL"); });
    d.ImprimeComprovanteRetencao();
    // The printing object outlives this test, so its output file is cleared; a later receipt would
    // otherwise go to a path that no longer exists.
    real->DefineArquivoDeSaida({});

    // 180 mm / 25.4 x 72 = 510.2 points, reported as 510.
    EXPECT_EQ(korva::test::PdfPageSize(arquivo), QStringLiteral("510 x 510"));  // 180 mm, not the drawn A4
    EXPECT_EQ(korva::test::PdfToText(arquivo).simplified(),
              QStringLiteral("COMPROVANTE 001-001-0000123 Fazenda Boa Vista"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fis.comprovante_retencao_iva")), QStringLiteral("I"));
}

// A layout named by the parameters but never drawn: its reason, nothing marked.
TEST_F(RetencaoTest, LayoutNuncaDesenhadoNaoMarcaOComprovante)
{
    korva::impressao::RegistraImpressaoComprovanteRetencao(registrada_);
    // The layout row exists, with a description for the message, but has no drawing stored.
    Executa(QStringLiteral("INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) "
                           "VALUES (7, 'COMPROVANTE IVA')"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    GravaComprovante(d);
    // Caught by hand so that the text can be compared; ADD_FAILURE covers the case in which
    // nothing is thrown.
    try {
        d.ImprimeComprovanteRetencao();
        ADD_FAILURE() << "printed on a layout never drawn";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("O layout COMPROVANTE IVA ainda não foi desenhado. Abra-o no Gerador de Relatórios."));
    }
    // The receipt is marked only after it has been printed, so a failed printing must leave it at
    // "D" and able to be printed later.
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fis.comprovante_retencao_iva")), QStringLiteral("D"));
}

TEST_F(RetencaoTest, SemLayoutNadaEImpressoNemMarcado)
{
    // Zero stands for no layout chosen. It is set before the dialog is prepared, so it is already
    // in force when the receipt opens.
    Executa(QStringLiteral("UPDATE korva_fis.parametro_retencao_iva SET id_layout_comprovante_retencao = 0"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    GravaComprovante(d);
    ScriptedDialogs dialogos;
    EXPECT_THROW(d.ImprimeComprovanteRetencao(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Layout não informado no cadastro de parametros de retenção IVA! Por favor, verifique!")});
    // The refusal comes before the printer is called, and the status stays as it was.
    EXPECT_TRUE(impressora_.impressos.empty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao FROM korva_fis.comprovante_retencao_iva")), QStringLiteral("D"));
}

// The company's receipt mask shapes the number typed; without one it is free.
TEST_F(RetencaoTest, MascaraDaEmpresaFormaONumeroDoComprovante)
{
    Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada_parametros; "
                           "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento) "
                           "VALUES (1, '999-999-9999999;1;_')"));
    Titulo(1, kVencimento);
    {
        auto& d = Prepara(QStringLiteral("1"), {1});
        d.dbComprovanteRetencao->setFocus();
        // Typing into a masked field starts at the cursor, so it is placed at the first position.
        d.dbComprovanteRetencao->setCursorPosition(0);
        // The mask has 3 + 3 + 7 digit places. The x fits none of them and is dropped, and the
        // remaining 13 digits fall around the dashes that the mask supplies.
        QTest::keyClicks(d.dbComprovanteRetencao, QStringLiteral("001x0010000123"));
        EXPECT_EQ(d.dbComprovanteRetencao->displayText(), QStringLiteral("001-001-0000123"));
        dialogo_.reset();
        delete janela_;
        janela_ = nullptr;
    }
    Executa(QStringLiteral("TRUNCATE korva_fin.transacao_pagamento CASCADE; DELETE FROM korva_mat.nota_entrada_parametros"));
    Titulo(2, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {2});
    // Without a mask row for the company the field has no input mask, and letters are accepted as
    // typed.
    EXPECT_TRUE(d.dbComprovanteRetencao->inputMask().isEmpty());
    QTest::keyClicks(d.dbComprovanteRetencao, QStringLiteral("A-12"));
    EXPECT_EQ(d.dbComprovanteRetencao->text(), QStringLiteral("A-12"));
}

// Deleting a title shows the withheld total again, without it.
TEST_F(RetencaoTest, ExcluirUmTituloMostraDeNovoOTotalRetido)
{
    Titulo(1, kVencimento);
    Titulo(2, kVencimento, QStringLiteral("valor = 500"));
    auto& d = Prepara(QStringLiteral("1"), {1, 2});
    // Kept to show that the label really changed: with two titles it must differ from the total of
    // the one that remains.
    const QString antes = d.lblTotalRetencao->text();
    auto& t = janela_->Q_Pagamento_Titulo;
    // The exclusion removes the row the dataset stands on, here the title of 500.
    ASSERT_TRUE(t.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 2));
    ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrYes);
    d.b_excluiClick();
    EXPECT_EQ(d.Label9->text(), QStringLiteral("1.000,00")) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // 10% of the 1.000,00 that remains, the share of title 2 being gone.
    EXPECT_EQ(d.lblTotalRetencao->text(), QStringLiteral("100,00")) << "before: " << antes.toStdString();
    EXPECT_NE(antes, d.lblTotalRetencao->text());
}

// Modifying a title shows the withheld total again.
TEST_F(RetencaoTest, ModificarUmTituloMostraDeNovoOTotalRetido)
{
    // Deleted first, so that the insert does not meet a row with the same key already stored.
    Executa(QStringLiteral("DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil = 9101; "
                           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
                           "ativa) VALUES (9101, 1, '9101', 'IVA retido', 1)"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    const QString total = d.lblTotalRetencao->text();
    ASSERT_FALSE(total.isEmpty());
    // Emptied by hand, so that finding the total again below proves that the modification wrote it
    // and did not just leave it there.
    d.lblTotalRetencao->clear();
    ScriptedDialogs dialogos;
    auto& t = janela_->Q_Pagamento_Titulo;
    dialogos->AnswerModal<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>([&](TF_Pagamento_Titulo_Novo_Baixa_Detalhe& detalhe) {
        t.FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsDecimal(platform::Decimal(900));
        t.FieldByName(QStringLiteral("CONTA_CD1"))->SetAsString(QStringLiteral("9101"));  // the withholding's account
        detalhe.Atualiza_Valor();
        detalhe.B_GravaClick();
        return platform::ui::mrOk;
    });
    try {
        d.b_modificaClick();
    } catch (const platform::EAbort&) {
        // An abort carries no text of its own, so the messages shown before it are printed to
        // explain the failure.
        ADD_FAILURE() << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(d.lblTotalRetencao->text(), total) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RetencaoTest, OutroPaisNaoAbreComprovante)
{
    // Everything else stays as in the other withholding tests, including the 10% parameter, so the
    // country code alone decides here.
    Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = 1058"));
    Titulo(1, kVencimento);
    auto& d = Prepara(QStringLiteral("1"), {1});
    EXPECT_EQ(d.existe_retencao, 0);
    EXPECT_TRUE(d.pnlComprovanteRetencao->isHidden());
    // The receipt's query is not even opened: the panel is not merely hidden over a row waiting to
    // be stored.
    EXPECT_FALSE(d.Q_ComprovanteRetencao.Active());
}

}  // namespace
