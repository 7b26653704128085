// The instructions given to the titles of a goods return, through the real
// window: adding lines, the line dialog, confirming in one transaction, the
// refusals and the check of the full-return total on closing.
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/receivables/SQLInstrucaoDevolucao.h"
#include "src/receivables/TContaCorrente.h"
#include "src/receivables/U_Instrucao_Titulo.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_Instrucao_Titulo_Detalhe.h"
#include "tests/receivables/ContextoDevolucaoDuplo.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/support/FalhaInjetada.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>

using namespace teste_titulo_receber;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using korva::test::FalhaInjetada;

namespace {

// Kinds: 1 rebate (numeric, updates the title's rebate), 2 full return
// (numeric), 3 collection-kind change, 4 extension (date), 5 "ABATIMENTO"
// only another user may use, 6 protest (no complement). Titles 41-43 of order
// 700 (100.00 each; 43 with 30.00 of rebate), 44 of another order. Return 900.
const char* const kDevolucao = R"SQL(
TRUNCATE korva_fin.instrucao_titulo, korva_fin.instrucao_cobranca, korva_fin.instrucao_cobranca_usuario,
         korva_fin.relacionamento_titulo_receber, korva_ven.devolucao_pedido_instrucao CASCADE;
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao, complemento, visivel_titulo_receber, atualiza_titulo) VALUES
    (1, 'Concessão de abatimento', 'A', 'N', 'A', 1, 1, 1),
    (2, 'Devolução integral', NULL, 'N', NULL, 1, 1, 0),
    (3, 'Troca de espécie', 'I', 'C', NULL, 1, 1, 0),
    (4, 'Prorrogação', NULL, 'D', NULL, 1, 1, 0),
    (5, 'ABATIMENTO', 'A', 'N', 'A', 1, 1, 0),
    (6, 'Protesto', NULL, NULL, NULL, 0, 1, 0),
    (7, 'Outra venda sem envio', NULL, 'N', NULL, 1, 1, 0);
INSERT INTO korva_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (5, 'OUTRO');
UPDATE korva_fin.parametros SET codigo_instrucao_integral = 2, codigo_instrucao_parcial = 1,
       instrucao_integral_deposito = 2, instrucao_parcial_deposito = 1, devolucao_outra_venda_s_envio = 7
 WHERE codigo_empresa = 1;
)SQL";

// Each test starts from four titles, seven instruction kinds and a visible window already set for
// return 900 of order 700. The helpers drive the window's own handlers and read results back as
// one space-joined string, so a wrong, surplus or absent row shows up in a single comparison.
class InstrucaoDevolucaoTest : public TituloReceberFixture {
protected:
    // The order matters: the base fixture comes first, then the kinds and parameters, then the
    // titles and their order links, and the window last. The script truncates the link table, so
    // links inserted before it would be lost.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(kDevolucao);
        for (qint64 chave : {41, 42, 43, 44}) {
            // Only title 43 starts with a rebate, 30.00. It lets a test tell a rebate that is
            // added to from one that is overwritten.
            GravaTitulo(chave, "DATE '2024-06-01'", QStringLiteral("NULL"),
                        QStringLiteral("valor = 100.00, abatimento = %1").arg(chave == 43 ? "30.00" : "0"));
            // The title's key doubles as the key of its link row. Title 44 goes to order 701, so
            // it must stay out of every list the window makes for order 700.
            Executa(QStringLiteral("INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
                                   " sequencial_titulo_receber, sequencial_pedido) VALUES (%1, %1, %2)")
                        .arg(chave)
                        .arg(chave == 44 ? 701 : 700));
        }
        // Created without a parent, so nothing else owns the window and TearDown has to delete it.
        janela_ = CreateForm<TF_Instrucao_Titulo>(nullptr);
        // As the wizard opens it for a partial return of order 700.
        janela_->devolucao = true;
        janela_->contextoDevolucao.sequencialPedido = 700;
        janela_->contextoDevolucao.idDevolucaoPedido = 900;
        // This total is what the line dialog proposes as complement for a partial return, hence
        // the 25.50 expected in several tests.
        janela_->contextoDevolucao.totalGeral = platform::Decimal::Parse(QStringLiteral("25.50"));
        // The parameter has to be set before the query opens. The window is shown only after that,
        // with its return context already filled in, because showing it also makes it read the
        // company's parameters.
        janela_->Q_Titulo.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(700);
        janela_->Q_Titulo.Open();
        janela_->show();
    }

    void TearDown() override
    {
        // The window goes before the base fixture is torn down, while what its queries rely on is
        // still there. If SetUp stopped before creating it, the pointer is still null and the
        // delete does nothing.
        delete janela_;
        TituloReceberFixture::TearDown();
    }

    // Types an instruction code and leaves the field. Setting the text from code does not raise
    // the leaving event, so the exit handler, which looks the kind up and adjusts the other
    // fields, is called by hand.
    void Instrucao(const QString& codigo)
    {
        janela_->Edit_Instrucao->setText(codigo);
        janela_->Edit_InstrucaoExit();
    }

    void SelecionaTodos() { janela_->b_seleciona->click(); }

    // The line dialog confirmed with that complement and observation.
    void ConfirmaDialogo(ScriptedDialogs& dialogos, const QString& complemento, const QString& observacao)
    {
        // The answer is queued here and runs later, when the modal dialog opens inside the click
        // on the add button. It must therefore be registered before that click, and the lambda
        // captures by value because this function has returned by then.
        dialogos->AnswerModal<TF_Instrucao_Titulo_Detalhe>([=](TF_Instrucao_Titulo_Detalhe& d) {
            d.DBEdit1->setText(complemento);
            d.DBMemo1->setPlainText(observacao);
            d.B_OKClick();
            // The result is the one the OK handler set, not a fixed mrOk. A complement the dialog
            // refuses leaves mrNone there, so a refusal is not hidden by the helper.
            return d.GetModalResult();
        });
    }

    // Lists the pending lines, not yet written, as title:complement:observation, for example
    // "41:10:.". The walk moves the dataset's cursor to the last line, so a test that reads the
    // current line afterwards reads that one.
    QString Linhas()
    {
        QStringList linhas;
        auto& q = janela_->Q_Instrucao;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + QLatin1Char(':') +
                          q.FieldByName("COMPLEMENTO")->AsString() + QLatin1Char(':') +
                          q.FieldByName("OBSERVACAO")->AsString();
        return linhas.join(QLatin1Char(' '));
    }

    // Lists the stored instructions as title:kind:complement:return. The left join keeps
    // instructions that belong to no return and shows "-" for them: "41:2:40:900" came from return
    // 900, "42:2:60.00:-" did not. With no rows the result is an empty string.
    QString Gravadas()
    {
        return Valor("SELECT coalesce(string_agg(i.sequencial_titulo_receber || ':' || i.codigo_instrucao_cobranca || ':'"
                     " || i.complemento || ':' || coalesce(d.id_devolucao_pedido::text, '-'), ' '"
                     " ORDER BY i.sequencial_titulo_receber), '') FROM korva_fin.instrucao_titulo i"
                     " LEFT JOIN korva_ven.devolucao_pedido_instrucao d"
                     " ON d.sequencial_instrucao_receber = i.sequencial_instrucao_receber");
    }

    // List 5 belongs to the window's session.
    QString Lista5()
    {
        // With no rows string_agg yields NULL, which becomes an empty string here, so an empty
        // list compares equal to QString().
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ' ' ORDER BY numero) FROM korva.clausula_in"
                                                " WHERE chave = 5"))
            .toString();
    }

    // Gives the keys of the titles still offered, in the order shown. It leaves the cursor at the
    // end of the list, so call First() before adding a line for the current title if title 41 is
    // meant.
    QString TitulosListados()
    {
        QStringList chaves;
        auto& q = janela_->Q_Titulo;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("Chave")->AsString();
        return chaves.join(QLatin1Char(' '));
    }

    // Owned by the fixture: created in SetUp, deleted in TearDown. Tests may close or hide it but
    // must not delete it.
    TF_Instrucao_Titulo* janela_ = nullptr;
};

// What the clerk reads: the grids' captions (never column names, the lines'
// keys hidden) and the total with its thousands.
TEST_F(InstrucaoDevolucaoTest, GradesComLegendasETotalComMilhar)
{
    Executa("UPDATE korva_fin.titulo_receber SET valor = 1991.23 WHERE sequencial_titulo_receber = 41");
    // The list was opened in SetUp with the old value of 100.00. Only reopening it brings in
    // 1991.23, a value large enough to need the thousands separator.
    janela_->Q_Titulo.Close();
    janela_->Q_Titulo.Open();
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("1"));
    // Row 0 is title 41, the one whose value was just changed, so the label must show that value
    // alone.
    janela_->DBGrid1->SelectRow(0);
    ConfirmaDialogo(dialogos, QStringLiteral("12.50"), QStringLiteral("devolução parcial"));
    janela_->b_adiciona->click();
    EXPECT_EQ(janela_->Label6->text(), QStringLiteral("1.991,23"));
    const auto titulos = [](platform::ui::DBGrid* grade) {
        QStringList t;
        for (int i = 0; i < grade->model()->columnCount(); ++i)
            t << grade->model()->headerData(i, Qt::Horizontal).toString();
        return t;
    };
    EXPECT_EQ(titulos(janela_->DBGrid2),
              (QStringList{"Título", "Nosso Número", "Vencimento", "Valor", "Favorecido", "Data", "Usuário",
                           "Complemento", "Instrução", "Observação"}));
    const QStringList doTitulo = titulos(janela_->DBGrid1);
    for (const QString& legenda : {QStringLiteral("Nosso Número"), QStringLiteral("Abatimento"), QStringLiteral("Valor Aberto")})
        EXPECT_TRUE(doTitulo.contains(legenda)) << doTitulo.join(u'|').toStdString();
    // A caption equal to its own upper-case form is taken for a raw column name. An empty caption
    // fails here as well, since it also equals its upper-case form.
    for (const QString& t : doTitulo)
        EXPECT_NE(t, t.toUpper()) << "a column name for a caption: " << t.toStdString();
}

// Title 44 belongs to another order and must not be listed. One dialog answer serves all three
// selected titles, and each gets the same complement and observation.
TEST_F(InstrucaoDevolucaoTest, ThreeTitlesGetEqualLinesFromOneDialogAndTheLabelShowsTheirSum)
{
    ScriptedDialogs dialogos;
    EXPECT_EQ(TitulosListados(), QStringLiteral("41 42 43"));
    Instrucao(QStringLiteral("1"));
    EXPECT_EQ(janela_->Lb_Instrucao->text(), QStringLiteral("Concessão de abatimento"));
    // Kind 1 changes a rebate, not the collection kind, so the field for the collection kind stays
    // locked.
    EXPECT_FALSE(janela_->Edit_Especie->isEnabled());
    SelecionaTodos();
    ConfirmaDialogo(dialogos, QStringLiteral("12.50"), QStringLiteral("devolução parcial"));
    janela_->b_adiciona->click();
    // A single answer was queued for three titles. Zero pending shows that it was used.
    EXPECT_EQ(dialogos->PendingAnswers(), 0) << "the dialog is shown once";
    EXPECT_EQ(Linhas(), QStringLiteral("41:12.50:devolução parcial 42:12.50:devolução parcial 43:12.50:devolução parcial"));
    // The label adds up the titles' values, 3 x 100.00. It does not subtract title 43's rebate of
    // 30.00, which would give 270,00, nor add up the complements of 12.50.
    EXPECT_EQ(janela_->Label6->text(), QStringLiteral("300,00"));
    EXPECT_TRUE(janela_->b_confirmar->isEnabled());
    EXPECT_TRUE(janela_->b_remove->isEnabled());
}

// With no row selected the add button works on the current title. The dialog must already hold the
// return's total when it opens, and cancelling must leave no half-made line behind, neither in the
// grid nor in the sum.
TEST_F(InstrucaoDevolucaoTest, OneTitleIsProposedTheReturnsComplementAndCancelKeepsNoLine)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("1"));
    dialogos->AnswerModal<TF_Instrucao_Titulo_Detalhe>([](TF_Instrucao_Titulo_Detalhe& d) {
        EXPECT_EQ(d.DBEdit1->text(), QStringLiteral("25.50")) << "a partial return proposes the returned total";
        return mrCancel;
    });
    janela_->b_adiciona->click();
    EXPECT_EQ(Linhas(), QString());
    EXPECT_FALSE(janela_->b_confirmar->isEnabled());
    EXPECT_EQ(janela_->Label6->text(), QStringLiteral("0,00"));
}

// Checks everything one confirmation has to change together: the instructions, their links to
// return 900, list 5 and the titles' rebates. It then checks that the window has gone back to
// having nothing to add or confirm.
TEST_F(InstrucaoDevolucaoTest, ConfirmingWritesEveryLineItsLinkAndListFiveAndTheTitlesLeaveTheList)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("1"));
    SelecionaTodos();
    ConfirmaDialogo(dialogos, QStringLiteral("10"), QStringLiteral("."));
    janela_->b_adiciona->click();
    // The recorder has to be in place before the click, since it notes each change of the button's
    // enabled state while the handler runs.
    EstadosDoBotao confirmar(janela_->b_confirmar);
    janela_->b_confirmar->click();
    // Off while the lines were written, then off for good: nothing is pending.
    EXPECT_EQ(confirmar.estados, (QList<bool>{false, true, false}));
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Operação confirmada !"));
    EXPECT_EQ(Gravadas(), QStringLiteral("41:1:10:900 42:1:10:900 43:1:10:900"));
    EXPECT_EQ(Lista5(), QStringLiteral("41 42 43"));
    // Title 43 started with 30.00 of rebate, and the complement of 10 is added to it: 30.00 + 10 =
    // 40.00. Overwriting would leave 10.00.
    EXPECT_EQ(Valor("SELECT abatimento FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 43"),
              QStringLiteral("40.00"))
        << "a rebate kind updates its title";
    // All three titles of the order now have an instruction, so the list is empty, and that is
    // also why the add button goes off below.
    EXPECT_EQ(TitulosListados(), QString());
    EXPECT_EQ(Linhas(), QString());
    EXPECT_FALSE(janela_->b_confirmar->isEnabled());
    EXPECT_FALSE(janela_->b_adiciona->isEnabled());
    EXPECT_EQ(janela_->Label6->text(), QStringLiteral("0,00"));
}

// The first line is accepted by the database before the second one fails, so this shows that the
// whole confirmation is one transaction: the row, the link, the list and the rebate of title 41
// must all be undone.
TEST_F(InstrucaoDevolucaoTest, AFailureAtTheSecondLineWritesNothingAndKeepsThePendingLines)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("1"));
    SelecionaTodos();
    ConfirmaDialogo(dialogos, QStringLiteral("10"), QStringLiteral("."));
    janela_->b_adiciona->click();
    {
        // The failure strikes at the second row written to the table and lasts only as long as
        // this block. Once the object is destroyed the same confirmation can succeed, which the
        // end of the test relies on.
        FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.instrucao_titulo"), korva::test::NaEnesimaLinha(2));
        // The handler is called directly, not through click(), so that the exception reaches the
        // test without passing through Qt's signal delivery.
        EXPECT_THROW(janela_->b_confirmarClick(), std::exception);
    }
    EXPECT_EQ(Gravadas(), QString());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.devolucao_pedido_instrucao"), QStringLiteral("0"));
    EXPECT_EQ(Lista5(), QString());
    // The rebate had to go back to 0.00 as well. If the title's update were committed apart from
    // the instructions, a retry would add the 10 a second time.
    EXPECT_EQ(Valor("SELECT abatimento FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 41"),
              QStringLiteral("0.00"));
    // The pending lines and the title list are what the clerk needs to try again, so a failed
    // confirmation must clear neither.
    EXPECT_EQ(Linhas(), QStringLiteral("41:10:. 42:10:. 43:10:."));
    EXPECT_EQ(TitulosListados(), QStringLiteral("41 42 43"));
    // The same lines go through once the cause is gone.
    janela_->b_confirmarClick();
    EXPECT_EQ(Gravadas(), QStringLiteral("41:1:10:900 42:1:10:900 43:1:10:900"));
}

TEST_F(InstrucaoDevolucaoTest, RemoveTakesOnlyTheCurrentLine)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("1"));
    SelecionaTodos();
    ConfirmaDialogo(dialogos, QStringLiteral("10"), QStringLiteral("."));
    janela_->b_adiciona->click();
    // Record numbers start at 1, so this is the line of title 42. It has to be set explicitly
    // because adding does not promise which line ends up current.
    janela_->Q_Instrucao.SetRecNo(2);
    janela_->b_remove->click();
    EXPECT_EQ(Linhas(), QStringLiteral("41:10:. 43:10:."));
    // Two titles of 100.00 remain, so the sum is computed again after the removal.
    EXPECT_EQ(janela_->Label6->text(), QStringLiteral("200,00"));
    // Linhas() has just moved the lines' cursor to the last one, title 43, and the title list must
    // have moved along with it.
    EXPECT_EQ(janela_->Q_Titulo.FieldByName("Chave")->AsString(), janela_->Q_Instrucao.FieldByName(
                                                                       "SEQUENCIAL_TITULO_RECEBER")->AsString())
        << "the titles follow the line that became current";
}

// Kind 5 is granted only to user OUTRO, while the test runs as POSTGRES. The check is made both on
// leaving the field and again on adding, so a code left in the field after the first refusal still
// cannot produce a line. Hence the same message twice.
TEST_F(InstrucaoDevolucaoTest, AKindTheUserMayNotUseIsRefusedTypedAndAdded)
{
    ScriptedDialogs dialogos;
    const QString recusa = QStringLiteral("Operação não permitida! Usuário: \"POSTGRES\", não tem permissão na "
                                          "instrução de cobrança: \"ABATIMENTO\".  Por favor, verifique");
    janela_->Edit_Instrucao->setText(QStringLiteral("5"));
    EXPECT_THROW(janela_->Edit_InstrucaoExit(), platform::EAbort);
    EXPECT_THROW(janela_->b_adicionaClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), (QStringList{recusa, recusa}));
    // No kind has code 99, so this takes the other path: an unknown code gets its own message
    // instead of the one about permission.
    janela_->Edit_Instrucao->setText(QStringLiteral("99"));
    EXPECT_THROW(janela_->Edit_InstrucaoExit(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Instrução cobrança inválida !"));
    EXPECT_EQ(Linhas(), QString());
}

// Follows the account through its cases in order: none given, a number that two accounts share,
// and one from another bank. The window stays the same throughout, so each step starts from the
// fields the previous one left.
TEST_F(InstrucaoDevolucaoTest, AKindChangeToACollectionKindNeedsAnAccountOfItsBank)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("3"));
    ASSERT_TRUE(janela_->Edit_Especie->isEnabled());
    janela_->Edit_Especie->setText(QStringLiteral("1"));  // "CO" of Itaú
    janela_->Edit_EspecieExit();
    EXPECT_EQ(janela_->Lb_Especie->text(), QStringLiteral("Cobrança Itaú"));
    ASSERT_TRUE(janela_->pnlContaCorrente->isVisible());
    janela_->EdtEmpresaLocal->setText(QStringLiteral("1"));
    janela_->EdtEmpresaLocalExit();
    janela_->b_adiciona->click();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Conta Corrente não Informada!\rPreenchimento obrigatório para "
                                                       "Instruções de alteração de Espécie de Cobrança."));
    EXPECT_EQ(Linhas(), QString());
    // An account number two accounts share opens the look-up over those two.
    janela_->EdtContaCorrente->setText(QStringLiteral("777"));
    // No line dialog is scripted in this test. The only window expected during the add is the
    // account look-up, which opens because 777 alone does not identify an account.
    dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
        EXPECT_EQ(p.Query.RecordCount(), 2);
        // Locate makes account 14 the current record, and accepting the look-up takes the current
        // record as the choice.
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Chave"), 14));
        return mrOk;
    });
    janela_->b_adiciona->click();
    EXPECT_EQ(janela_->lblDescricaoContaCorrente->text(), QStringLiteral("Itaú Sete B"));
    EXPECT_EQ(janela_->lblDescricaoBanco->text(), QStringLiteral("341 - Itaú"));
    // For this kind the complement is the code of the new collection kind, 1, and the observation
    // is filled in as ".". The earlier attempt without an account added nothing, so there is a
    // single line.
    EXPECT_EQ(Linhas(), QStringLiteral("41:1:."));
    EXPECT_EQ(janela_->Q_Instrucao.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsString(), QStringLiteral("14"));
    // An account of another bank is refused.
    janela_->EdtContaCorrente->setText(QStringLiteral("555"));
    EXPECT_FALSE(janela_->SelecionaContaCorrente(false));
    EXPECT_EQ(dialogos->Texts().last(),
              QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
}

TEST_F(InstrucaoDevolucaoTest, ACollectionKindOfAnotherSaleReturnBringsItsInstruction)
{
    ScriptedDialogs dialogos;
    // Must be set before the collection kind's exit runs, since the exit uses the type of return
    // to choose the instruction.
    janela_->contextoDevolucao.tipoDevolucao = 8;
    Instrucao(QStringLiteral("3"));
    janela_->Edit_Especie->setText(QStringLiteral("2"));
    janela_->Edit_EspecieExit();
    // Leaving the collection kind replaced the typed 3 with 7, the code the company's parameters
    // hold in devolucao_outra_venda_s_envio. The description must change with it.
    EXPECT_EQ(janela_->Edit_Instrucao->text(), QStringLiteral("7"));
    EXPECT_EQ(janela_->Lb_Instrucao->text(), QStringLiteral("Outra venda sem envio"));
    EXPECT_FALSE(janela_->pnlContaCorrente->isVisible());
    janela_->Edit_Especie->clear();
    EXPECT_THROW(janela_->Edit_EspecieExit(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("É necessário selecionar uma Espécie Cobrança!"));
}

// Kind 1 takes a number and kind 4 a date. In both cases a refused value leaves the modal result
// at mrNone, which keeps the dialog open so that the value can be corrected.
TEST_F(InstrucaoDevolucaoTest, TheLineDialogChecksNumbersAndDates)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("1"));
    dialogos->AnswerModal<TF_Instrucao_Titulo_Detalhe>([](TF_Instrucao_Titulo_Detalhe& d) {
        d.DBEdit1->setText(QStringLiteral("-5"));
        d.B_OKClick();
        EXPECT_EQ(d.GetModalResult(), mrNone) << "a negative value keeps the dialog open";
        // The dialog would stay open after the refusal, so it is cancelled here and no line comes
        // from the first half of the test.
        return mrCancel;
    });
    janela_->b_adiciona->click();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Não são permitidos valores negativos!"));
    Instrucao(QStringLiteral("4"));
    dialogos->AnswerModal<TF_Instrucao_Titulo_Detalhe>([](TF_Instrucao_Titulo_Detalhe& d) {
        // February has no 31st day: the text has the right shape but is no date. The same dialog
        // then accepts 10/06/2024, so a refusal does not spoil the next attempt.
        d.DBEdit1->setText(QStringLiteral("31/02/2024"));
        d.B_OKClick();
        EXPECT_EQ(d.GetModalResult(), mrNone);
        d.DBEdit1->setText(QStringLiteral("10/06/2024"));
        d.B_OKClick();
        return d.GetModalResult();
    });
    janela_->b_adiciona->click();
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Data inválida. Por favor, verifique!"));
    // Only the extension left a line. Its observation is empty because the memo was never filled
    // in.
    EXPECT_EQ(Linhas(), QStringLiteral("41:10/06/2024:"));
}

// Clicking a column title changes the query's ordering and reads the list again. Title 41, which
// the confirmation took out, must not come back through that.
TEST_F(InstrucaoDevolucaoTest, SortingAfterAConfirmationKeepsTheInstructedTitlesOut)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("6"));  // no complement: the field locked, the return's proposal in it
    dialogos->AnswerModal<TF_Instrucao_Titulo_Detalhe>([](TF_Instrucao_Titulo_Detalhe& d) {
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_EQ(d.DBEdit1->text(), QStringLiteral("25.50"));
        d.B_OKClick();
        return d.GetModalResult();
    });
    janela_->b_adiciona->click();  // title 41, the current one
    janela_->b_confirmar->click();
    EXPECT_EQ(TitulosListados(), QStringLiteral("42 43"));
    janela_->DBGrid1TitleClick(QStringLiteral("Chave"));
    EXPECT_EQ(TitulosListados(), QStringLiteral("42 43"));
    janela_->DBGrid1TitleClick(QStringLiteral("Favorecido"));
    EXPECT_EQ(TitulosListados(), QStringLiteral("42 43")) << "one ordering at a time, over the same titles";
    // The second click has to replace the first ordering. Adding another clause after it would
    // make the count 2.
    EXPECT_EQ(janela_->Q_Titulo.SQL().Text().count(QStringLiteral("ORDER BY \"")), 1);
}

TEST_F(InstrucaoDevolucaoTest, TheInstructionLookUpOffersOnlyCodesUpToTheCompanysLimit)
{
    ScriptedDialogs dialogos;
    // With the limit at 4, codes 5 to 7 fall outside the look-up although they exist in the table.
    Executa("UPDATE korva_fin.parametros SET codigo_instrucao_cobranca = 4 WHERE codigo_empresa = 1");
    janela_->hide();
    janela_->show();  // the parameters are read when the window is shown
    dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
        EXPECT_FALSE(p.Query.Locate(QStringLiteral("Código"), 5)) << "above the limit, and not the user's";
        EXPECT_FALSE(p.Query.Locate(QStringLiteral("Código"), 6)) << "above the limit";
        // This Locate must come last: it leaves kind 3 as the current record, and that is the one
        // returned on mrOk.
        EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), 3));
        return mrOk;
    });
    janela_->b_instrucao->click();
    EXPECT_EQ(janela_->Edit_Instrucao->text(), QStringLiteral("3"));
    EXPECT_TRUE(janela_->Edit_Especie->isEnabled()) << "the chosen kind's exit ran";
    // Another kind locks and clears the collection kind again.
    janela_->Edit_Especie->setText(QStringLiteral("2"));
    // Kind 1 does not change the collection kind, so the 2 typed just before would be meaningless
    // and must be cleared as well as locked.
    Instrucao(QStringLiteral("1"));
    EXPECT_FALSE(janela_->Edit_Especie->isEnabled());
    EXPECT_EQ(janela_->Edit_Especie->text(), QString());
}

// The complement is already known from the collection kind field, so nothing has to be asked, even
// for three titles. No answer is scripted, and the empty list of texts shows that no message
// appeared either.
TEST_F(InstrucaoDevolucaoTest, AKindChangeOnSeveralTitlesNeedsNoDialog)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("3"));
    janela_->Edit_Especie->setText(QStringLiteral("2"));
    janela_->Edit_EspecieExit();
    Instrucao(QStringLiteral("3"));  // the return brought its own code in; the change is wanted here
    // Typed again without running its exit, because that exit is what replaces the instruction
    // code, and code 3 must still be in the field when the lines are added.
    janela_->Edit_Especie->setText(QStringLiteral("2"));
    SelecionaTodos();
    janela_->b_adiciona->click();
    EXPECT_EQ(Linhas(), QStringLiteral("41:2:. 42:2:. 43:2:."));
    // Linhas() left the last line current, so this looks at title 43: the line carries the
    // collection kind in its own field besides the complement.
    EXPECT_EQ(janela_->Q_Instrucao.FieldByName("ID_ESPECIE_COBRANCA")->AsString(), QStringLiteral("2"));
    EXPECT_EQ(dialogos->Texts(), QStringList());
}

// Calls the database routine directly, without the window. Repeating the same pair must be
// harmless and leave one row, while a null return key must raise an error instead of storing a
// link to nothing.
TEST_F(InstrucaoDevolucaoTest, TheReturnLinkRoutineRefusesAMissingKeyAndKeepsOneLinkPerPair)
{
    Executa("CALL pkg_devolucao_pedido.relaciona_instrucao(900, 77); CALL pkg_devolucao_pedido.relaciona_instrucao(900, 77)");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = 900"),
              QStringLiteral("1"));
    EXPECT_THROW(Executa("CALL pkg_devolucao_pedido.relaciona_instrucao(NULL, 78)"), std::exception);
}

// A full return of order 700 whose returned total is 120.00.
class FechamentoDevolucaoTest : public InstrucaoDevolucaoTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, because it creates the window whose context is changed here
        // and empties the instruction table that receives the row below.
        InstrucaoDevolucaoTest::SetUp();
        auto& d = janela_->contextoDevolucao;
        d.integral = true;
        d.codigoInstrucaoIntegral = 2;
        // The closing check compares this amount with the sum of the instructions of the
        // full-return kind on the order's titles. The earlier instruction of 60.00 on title 42
        // counts in that sum but has no link to the return.
        d.totalDesconto = platform::Decimal::Parse(QStringLiteral("120.00"));
        // An instruction of the same kind the title had before the return.
        Executa("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                " codigo_instrucao_cobranca, complemento) VALUES (1, 42, 2, '60.00')");
    }
};

// The sum is 40 + 60.00 = 100.00 against 120.00, so closing asks. Answering no undoes this
// return's instructions and keeps the window open for another try; what title 42 had before must
// survive, since it is not the return's to remove.
TEST_F(FechamentoDevolucaoTest, NoRemovesOnlyTheReturnsInstructionsAndKeepsTheWindowOpen)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("2"));
    ConfirmaDialogo(dialogos, QStringLiteral("40"), QStringLiteral("."));
    janela_->b_adiciona->click();
    janela_->b_confirmar->click();
    ASSERT_EQ(Gravadas(), QStringLiteral("41:2:40:900 42:2:60.00:-"));
    dialogos->Answer(mrNo);
    janela_->Close();
    EXPECT_EQ(dialogos->Texts().last(),
              QStringLiteral("Valor da Instrução (R$ 100,00) não confere com o Valor Total da Devolução (R$ 120,00). "
                             "Deseja Continuar!"));
    EXPECT_TRUE(janela_->isVisible());
    EXPECT_EQ(Gravadas(), QStringLiteral("42:2:60.00:-"));
    EXPECT_EQ(TitulosListados(), QStringLiteral("41 42 43")) << "the freed title can be instructed again";
    // After the removal only 60.00 is left, still not 120.00, so the second close asks again and
    // needs an answer of its own. Yes closes in spite of the difference.
    dialogos->Answer(mrYes);
    janela_->Close();
    EXPECT_FALSE(janela_->isVisible());
}

// The earlier 60.00 and the new 60 make 120. Of the extra rows "." adds nothing, while "1.000,00"
// adds 1000 and "-1000" takes it away again. Were the Brazilian form not understood, the sum would
// be -880 and the window would ask.
TEST_F(FechamentoDevolucaoTest, AMatchingTotalClosesWithoutAsking)
{
    ScriptedDialogs dialogos;
    // Complements of the kind that are no number count nothing; one typed the Brazilian way counts.
    Executa("INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
            " codigo_instrucao_cobranca, complemento) VALUES (2, 43, 2, '.'), (3, 43, 2, '1.000,00'),"
            " (4, 43, 2, '-1000')");
    Instrucao(QStringLiteral("2"));
    ConfirmaDialogo(dialogos, QStringLiteral("60"), QStringLiteral("."));
    janela_->b_adiciona->click();
    janela_->b_confirmar->click();
    janela_->Close();
    EXPECT_FALSE(janela_->isVisible());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Operação confirmada !")});
}

// Three lines of 10 and the earlier 60.00 make 90.00, not 120.00, so closing asks and the answer
// no starts the removal. The second row fails, and the first must be restored along with the links
// and list 5.
TEST_F(FechamentoDevolucaoTest, AFailedRemovalRemovesNothingAndTheWindowStays)
{
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("2"));
    SelecionaTodos();
    ConfirmaDialogo(dialogos, QStringLiteral("10"), QStringLiteral("."));
    janela_->b_adiciona->click();
    janela_->b_confirmar->click();
    const QString antes = Gravadas();
    ASSERT_EQ(antes, QStringLiteral("41:2:10:900 42:2:10:900 42:2:60.00:- 43:2:10:900"));
    dialogos->Answer(mrNo);
    {
        FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.instrucao_titulo"), korva::test::NaEnesimaLinha(2));
        // The removal runs inside Close(), so its exception comes out here, and the window must
        // not have closed on the way.
        EXPECT_THROW(janela_->Close(), std::exception);
    }
    EXPECT_TRUE(janela_->isVisible());
    EXPECT_EQ(Gravadas(), antes);
    EXPECT_EQ(Lista5(), QStringLiteral("41 42 43"));
}

// The wizard's rebate step (page 1) opens this window on the returned order
// with the partial-return code and its caption, the search locked.
TEST_F(InstrucaoDevolucaoTest, TheWizardsInstructionStepOpensThisWindowAndItsConfirmationIsWritten)
{
    teste_devolucao::ContextoDevolucao contexto;
    contexto.sequencial_pedido = 700;
    contexto.id_devolucao_pedido = 900;
    contexto.sqlTitulos.clear();  // the window's own list of the order's titles
    contexto.parametros.Edit();
    // The partial-return code is put into the wizard's parameters before the wizard is created. It
    // is where the 1 expected in the window's instruction field comes from.
    contexto.parametros.FieldByName("codigo_instrucao_parcial")->SetAsFloat(1);
    contexto.parametros.Post();
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(
        CreateForm<TF_DevolucaoMercadoriaAssistente>(contexto, nullptr));
    ScriptedDialogs dialogos;
    // Two modal answers are nested here: this one runs the instruction window, and its add button
    // opens the line dialog answered by the next one. Both must be queued before InstrucaoClick,
    // which does not return until the window is done.
    dialogos->AnswerModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& j) {
        EXPECT_TRUE(j.devolucao);
        EXPECT_EQ(j.contextoDevolucao.idDevolucaoPedido, 900);
        EXPECT_EQ(j.contextoDevolucao.sequencialPedido, 700);
        QStringList chaves;
        for (j.Q_Titulo.First(); !j.Q_Titulo.Eof(); j.Q_Titulo.Next())
            chaves << j.Q_Titulo.FieldByName("Chave")->AsString();
        EXPECT_EQ(chaves.join(QLatin1Char(' ')), QStringLiteral("41 42 43"));
        EXPECT_EQ(j.Edit_Instrucao->text(), QStringLiteral("1"));
        EXPECT_EQ(j.Lb_Instrucao->text(), QStringLiteral("Concessão de abatimento"));
        // The window was opened for one known order, so searching for other titles and selecting
        // several are both locked.
        for (QWidget* w : std::initializer_list<QWidget*>{j.ComboBox1, j.ComboBox2, j.B_Pesquisa, j.b_seleciona})
            EXPECT_FALSE(w->isEnabled());
        // Reading the keys left the cursor at the end. Going back to the first record makes the
        // new line belong to title 41.
        j.Q_Titulo.First();
        j.Edit_InstrucaoExit();
        j.b_adiciona->click();
        j.b_confirmar->click();
        // The window ends with mrCancel although its lines were confirmed. The wizard must go by
        // what was written, and still enable the way forward and lock the way back.
        return mrCancel;
    });
    ConfirmaDialogo(dialogos, QStringLiteral("10"), QStringLiteral("."));
    assistente->InstrucaoClick(1);
    EXPECT_EQ(Gravadas(), QStringLiteral("41:1:10:900"));
    EXPECT_TRUE(assistente->Avancar[1]->isEnabled());
    EXPECT_FALSE(assistente->Voltar[1]->isEnabled());
}

// A full-return kind whose complement the kind fixes still gets the
// return's proposal, and the closing check counts it.
TEST_F(FechamentoDevolucaoTest, AFixedComplementKindGetsTheProposalAndTheTotalMatches)
{
    // Kind 8 has complement type V, unlike the numeric kinds of the common script, and is added
    // only for this test.
    Executa("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_complemento, complemento,"
            " visivel_titulo_receber, atualiza_titulo) VALUES (8, 'Devolução pelo valor', 'V', 1, 1, 0)");
    auto& d = janela_->contextoDevolucao;
    // Once 8 is the full-return code, the earlier 60.00 of kind 2 no longer counts. The sum is
    // 100.00 against a total of 100.00; counting every kind would give 160.00 and bring up the
    // question.
    d.codigoInstrucaoIntegral = 8;
    d.totalDesconto = platform::Decimal::Parse(QStringLiteral("100.00"));
    d.totalDesconto2 = platform::Decimal::Parse(QStringLiteral("100.00"));
    ScriptedDialogs dialogos;
    Instrucao(QStringLiteral("8"));
    dialogos->AnswerModal<TF_Instrucao_Titulo_Detalhe>([](TF_Instrucao_Titulo_Detalhe& dialogo) {
        // The dialog is confirmed without typing anything, so the stored 100.00 can only be the
        // proposal.
        EXPECT_EQ(dialogo.DBEdit1->text(), QStringLiteral("100.00"));
        dialogo.B_OKClick();
        return dialogo.GetModalResult();
    });
    janela_->b_adiciona->click();  // title 41, open 100.00
    janela_->b_confirmar->click();
    EXPECT_EQ(Gravadas(), QStringLiteral("41:8:100.00:900 42:2:60.00:-"));
    janela_->Close();
    EXPECT_FALSE(janela_->isVisible());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Operação confirmada !")});
}

// Needs neither window nor database. Clearing must reset the key to 0 and empty the number, so
// that no data of a previously chosen account remains after a failed search.
TEST(ContaCorrenteSelecionada, AnUnknownAccountClearsEveryField)
{
    TContaCorrente conta;
    conta.sequencialContaCorrente = 5;
    conta.numeroConta = QStringLiteral("1");
    conta.limpaDados();
    EXPECT_EQ(conta.getSequencialContaCorrente(), 0);
    EXPECT_TRUE(conta.numeroConta.isEmpty());
}

}  // namespace
