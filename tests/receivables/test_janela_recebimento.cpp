// The settlement window driven as a user would: a key search, the type
// check, "&Baixar" on the direct road, return mode and the settled tab.
#include "TituloReceberFixture.h"

#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/receivables/SQLRecebimentoTitulo.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "tests/receivables/ContextoDevolucaoDuplo.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace teste_titulo_receber;
using namespace korva::recebimento;
using platform::ui::testing::ScriptedDialogs;

// Each test starts from this state: the TRUNCATE empties the settlement tables, and CASCADE also
// empties the tables that reference them. The three types cover the cases the type check
// separates: 1 is accepted, 5 receives but is of kind A and is refused with a message, and 7 has
// receber = 0 and is refused silently. The UPDATE has no WHERE, so the right to cancel does not
// depend on which employee is logged in; the test of the missing right sets it back to 0.
const char* const kDadosJanela = R"SQL(
TRUNCATE korva_fin.tipo_baixa, korva_fin.tipo_baixa_especie_cobranca, korva_fin.recebimento_titulo,
         korva_fin.movimento_bancario CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
    (1, 'Dinheiro', 'D', 1), (5, 'Adiantamento', 'A', 1), (7, 'Pagar', 'D', 0);
UPDATE korva_rh.funcionario SET cancelar_liquidacao = 1;
)SQL";

// Stands in for the dialogs the window would open while it settles or prints, so a test runs
// without a user. It keeps what it was asked, and the tests read that back afterwards: chamadas
// counts the lines offered for editing, notas holds the conversion numbers in the order they were
// requested.
struct LinhaConfirmada : DialogosRecebimento {
    int chamadas = 0;
    std::vector<qint64> notas;
    // Counts and confirms in one expression: the first call makes chamadas 1, and 1 > 0 answers
    // true. The line itself is left untouched, so the values that get stored are the ones the
    // window proposed.
    bool EditaLinha(LinhaRecebimento&, const EdicaoLinha&) override { return ++chamadas > 0; }
    void NotasConversao(qint64 conversao) override { notas.push_back(conversao); }
};

// Owns one settlement window per test, created but not yet shown, over three titles due on the
// same day. 900 is open and worth 500, 901 is already settled, and 902 is open but belongs to
// local company 2. The tests rely on these differences, so changing one title here shifts the
// expected counts in several of them.
class JanelaRecebimentoTeste : public TituloReceberFixture {
protected:
    // The order matters: the base fixture comes first, then the truncate with its CASCADE, then
    // the titles, so nothing written here is wiped again. The window is created last, over
    // finished data. Anything a test changes in the database before NaJanela is therefore changed
    // after the window was created but before it is shown.
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        Executa(kDadosJanela);
        GravaTitulo(900, "DATE '2024-05-20'", "NULL", "valor = 500");
        GravaTitulo(901, "DATE '2024-05-20'", "DATE '2024-05-02'");
        GravaTitulo(902, "DATE '2024-05-20'", "NULL", "codigo_empresa_local = 2");
        janela_ = platform::ui::CreateForm<TF_Recebimento_Titulo>(nullptr);
        janela_->UsaDialogos(duplos_);
    }
    // The window was created without a parent, so nothing else deletes it. It goes before the base
    // fixture is taken down, and before the member duplos_ that it was given. If SetUp stopped
    // early janela_ is still null, and deleting null does nothing.
    void TearDown() override
    {
        delete janela_;
        TituloReceberFixture::TearDown();
    }

    // Shows the window modally and runs `acao` on it while it is open.
    void NaJanela(const std::function<void(TF_Recebimento_Titulo&)>& acao)
    {
        // The script has to be registered before ShowModal, which does not return until the window
        // closes. acao returns void so that tests may use ASSERT_ inside it: a failed ASSERT_
        // leaves just the action, the wrapper still answers mrCancel and closes the window, and
        // the statements after NaJanela in the test still run.
        dialogos_->AnswerModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& j) {
            acao(j);
            return platform::ui::mrCancel;
        });
        janela_->ShowModal();
    }

    ScriptedDialogs dialogos_;
    LinhaConfirmada duplos_;
    TF_Recebimento_Titulo* janela_ = nullptr;
};

// The direct road from end to end: a key lists the title, a type enables the button, and one click
// settles it. Setting text from code does not leave the field, so the tests call the exit handlers
// themselves.
TEST_F(JanelaRecebimentoTeste, ChaveTipoEBaixarGravamORecebimento)
{
    NaJanela([&](TF_Recebimento_Titulo& j) {
        EXPECT_EQ(j.Caption(), QStringLiteral("Liquidação de Títulos"));
        EXPECT_FALSE(j.B_Baixar->isEnabled());
        j.E_Chave->setText(QStringLiteral("900"));
        j.E_ChaveExit();
        ASSERT_EQ(j.Pendentes().size(), 1u);
        EXPECT_EQ(j.G_Pendentes->item(0, 8)->text(), QStringLiteral("500,00"));
        j.Edit3->setText(QStringLiteral("1"));
        j.Edit3Exit();
        EXPECT_EQ(j.L_DescricaoTipo->text(), QStringLiteral("Dinheiro"));
        ASSERT_TRUE(j.B_Baixar->isEnabled());
        // The recorder is attached after the type check has already enabled the button, so its
        // list begins with the first change caused by the click.
        EstadosDoBotao baixar(j.B_Baixar);
        j.B_Baixar->click();
        // The type's check ran again (off, on), then the run: off while it worked.
        EXPECT_EQ(baixar.estados, (QList<bool>{false, true, false, true}));
        EXPECT_EQ(duplos_.chamadas, 1);
        EXPECT_TRUE(j.Pendentes().empty());  // the settled title left the list
    });
    // Read once the window is closed, over the fixture's own session, so the value is found only
    // if the receipt was committed. The 500.00 is the full value of title 900, as the double
    // confirmed the line unchanged.
    EXPECT_EQ(Valor("SELECT valor_liquido FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = 900"),
              QStringLiteral("500.00"));
}

TEST_F(JanelaRecebimentoTeste, DuasChavesListamAmbasETrocarOCriterioEsquece)
{
    GravaTitulo(903, "DATE '2024-05-25'");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        // 903 is entered twice on purpose: three entries must give two rows, because a title
        // already in the list is not added again. 903 also comes first although it falls due
        // later, the 25th against the 20th, so the order checked below cannot be the order of
        // entry.
        for (const char* chave : {"903", "900", "903"}) {
            j.E_Chave->setText(QString::fromLatin1(chave));
            j.E_ChaveExit();
        }
        ASSERT_EQ(j.Pendentes().size(), 2u);
        EXPECT_EQ(j.Pendentes()[0].sequencialTituloReceber, 900);  // by due date
        // Changing the criterion empties the list, and changing back does not restore it. That is
        // why entering 903 afterwards gives one row and not two.
        j.CB_Criterio->setCurrentIndex(1);
        EXPECT_TRUE(j.Pendentes().empty());
        j.CB_Criterio->setCurrentIndex(0);
        j.E_Chave->setText(QStringLiteral("903"));
        j.E_ChaveExit();
        EXPECT_EQ(j.Pendentes().size(), 1u);
    });
}

TEST_F(JanelaRecebimentoTeste, DetalhesMostraOTituloAtualSomenteLeitura)
{
    NaJanela([&](TF_Recebimento_Titulo& j) {
        EXPECT_FALSE(j.B_Detalhes->isEnabled());
        j.E_Chave->setText(QStringLiteral("900"));
        j.E_ChaveExit();
        ASSERT_TRUE(j.B_Detalhes->isEnabled());
        // Counts the runs of the script. Without it the test would pass even if the button opened
        // nothing, since the expectations inside the script would simply never be evaluated.
        int mostrados = 0;
        dialogos_->AnswerModal<TF_Titulo_Receber_Novo>([&](TF_Titulo_Receber_Novo& lista) {
            ++mostrados;
            EXPECT_EQ(lista.Q_Titulo_Receber.RecordCount(), 1);
            EXPECT_EQ(lista.Q_Titulo_Receber.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), 900);
            EXPECT_TRUE(lista.SomenteLeitura);
            return platform::ui::mrCancel;
        });
        j.B_Detalhes->click();
        EXPECT_EQ(mostrados, 1);
        // On the settled tab the button is off although title 900 is still in the pending list:
        // its state depends on the open tab as well as on the current title.
        j.PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(j.B_Detalhes->isEnabled());
    });
}

TEST_F(JanelaRecebimentoTeste, LocalEEmpresaRestringemAPesquisa)
{
    NaJanela([&](TF_Recebimento_Titulo& j) {
        EXPECT_EQ(j.CB_Local->currentText(), QStringLiteral("( 01) Frigorífico Teste Ltda"));
        EXPECT_EQ(j.CB_Empresa->currentData().toLongLong(), 0);
        // Title 902 belongs to local company 2.
        j.E_Chave->setText(QStringLiteral("902"));
        j.E_ChaveExit();
        EXPECT_TRUE(j.Pendentes().empty());
        // The change handler is called by hand after the selection. It moves the company to 2
        // along with the local company, but title 902 is of company 1, so the company has to be
        // set back before the search can find it. Both filters apply together.
        j.CB_Local->setCurrentIndex(j.CB_Local->findData(2));
        j.CB_LocalChange();
        EXPECT_EQ(j.CB_Empresa->currentData().toLongLong(), 2);
        j.CB_Empresa->setCurrentIndex(j.CB_Empresa->findData(1));  // the title's company is 1
        j.E_Chave->setText(QStringLiteral("902"));
        j.E_ChaveExit();
        ASSERT_EQ(j.Pendentes().size(), 1u);
    });
}

// F3 in the customer code opens the look-up; the chosen customer is named and
// F9 lists that customer's open titles.
TEST_F(JanelaRecebimentoTeste, ClientePelaPesquisaEF9Lista)
{
    NaJanela([&](TF_Recebimento_Titulo& j) {
        j.CB_Criterio->setCurrentIndex(2);
        EXPECT_FALSE(j.E_Chave->isVisible());
        // The look-up opens inside the handling of F3, so its answer must be scripted before the
        // key is sent. sendEvent delivers at once and returns after the look-up has closed, which
        // is why code and name can be checked on the next lines.
        dialogos_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            EXPECT_TRUE(f.Query.Locate(QStringLiteral("Código"), 100));
            return platform::ui::mrOk;
        });
        j.E_Codigo->setFocus();
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(j.E_Codigo, &f3);
        EXPECT_EQ(j.E_Codigo->text(), QStringLiteral("100"));
        EXPECT_EQ(j.L_Nome->text(), QStringLiteral("SILVA CARNES LTDA"));
        QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        // F9 goes to the form itself and not to the code field, so the form has to handle the key
        // on its own.
        QCoreApplication::sendEvent(&j, &f9);
        EXPECT_EQ(j.Pendentes().size(), 1u);  // 900; 901 is settled, 902 of another local company
    });
}

TEST_F(JanelaRecebimentoTeste, PesquisasQueNaoAchamAvisam)
{
    // Each row gives a criterion, a text that matches no eligible title, and the exact message.
    // The wording differs by criterion, down to the blank before the exclamation mark, so the
    // texts must not be merged. 901 fails because it is settled and 902 because of its local
    // company; the last row shows that text which is not a number ends in the ordinary not-found
    // message.
    const struct {
        int criterio;
        const char* texto;
        QString mensagem;
    } casos[] = {
        {0, "901", QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !")},
        {0, "902", QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !")},
        {1, "T901", QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!")},
        {4, "sem", QStringLiteral("Título receber inexistente nesta empresa!")},
        {0, "1; DROP TABLE x", QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !")},
    };
    NaJanela([&](TF_Recebimento_Titulo& j) {
        for (const auto& c : casos) {
            // Texts() accumulates over the loop. Without clearing it, the second case would see
            // two messages and the comparison with a list of one would fail.
            dialogos_->ClearShown();
            j.CB_Criterio->setCurrentIndex(c.criterio);
            j.E_Chave->setText(QString::fromLatin1(c.texto));
            j.E_ChaveExit();
            EXPECT_EQ(dialogos_->Texts(), QStringList{c.mensagem}) << c.texto;
            EXPECT_TRUE(j.Pendentes().empty()) << c.texto;
        }
    });
}

// The look-up offers the receiving types of the six roads only (not 5 of kind
// A, not 7 that does not receive); the chosen code runs the type check.
TEST_F(JanelaRecebimentoTeste, PesquisaDoTipoOfereceSoAsSeisLetras)
{
    NaJanela([&](TF_Recebimento_Titulo& j) {
        dialogos_->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            // The look-up is searched again with % so that its text filter excludes nothing. If
            // one record is still all there is, types 5 and 7 were left out by the query's own
            // conditions and not by the search word. Answering mrOk then picks that single record.
            p.Query.Close();
            p.Query.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
            p.Query.Open();
            EXPECT_EQ(p.Query.RecordCount(), 1);
            EXPECT_EQ(p.Query.FieldByName(QStringLiteral("Tipo"))->AsString(), QStringLiteral("A Vista"));
            return platform::ui::mrOk;
        });
        j.b_tipo_baixa->click();
        EXPECT_EQ(j.Edit3->text(), QStringLiteral("1"));
        EXPECT_EQ(j.L_DescricaoTipo->text(), QStringLiteral("Dinheiro"));
        EXPECT_TRUE(j.B_Baixar->isEnabled());
    });
}

TEST_F(JanelaRecebimentoTeste, TipoRecusadoDesligaBaixar)
{
    NaJanela([&](TF_Recebimento_Titulo& j) {
        // Three codes are refused without a word: 7 does not receive, 99 does not exist and 0
        // stands for no type. Code 5 below is the contrast: it exists and receives, but its kind
        // is not one the window settles, and that does give a message.
        for (const char* codigo : {"7", "99", "0"}) {
            dialogos_->ClearShown();
            j.Edit3->setText(QString::fromLatin1(codigo));
            j.Edit3Exit();
            EXPECT_FALSE(j.B_Baixar->isEnabled()) << codigo;
            EXPECT_TRUE(dialogos_->Texts().isEmpty()) << codigo;
        }
        j.Edit3->setText(QStringLiteral("5"));
        j.Edit3Exit();
        EXPECT_FALSE(j.B_Baixar->isEnabled());
        EXPECT_EQ(dialogos_->Texts(), QStringList{MensagemTipoInvalido()});
    });
}

TEST_F(JanelaRecebimentoTeste, ModoDevolucaoListaOClienteEJuntaATransacao)
{
    // Return mode is entered before the window is shown. The customer is then fixed, so the list
    // is already filled when the script starts, and the criterion can no longer be changed.
    janela_->EntraModoDevolucao(100, QStringLiteral("SILVA CARNES LTDA"), true);
    // Plays the part of the wizard, which holds a transaction open around the window. It must
    // begin before the settlement, so that the window joins it and does not commit on its own.
    platform::db::Transaction doAssistente(Data_Base());
    NaJanela([&](TF_Recebimento_Titulo& j) {
        // Both open titles of the customer, of any local company.
        ASSERT_EQ(j.Pendentes().size(), 2u);
        EXPECT_FALSE(j.CB_Criterio->isEnabled());
        // No title is marked here, so the current row decides which one is settled. The type's
        // exit handler is not called either: the settle handler checks the type itself.
        j.G_Pendentes->setCurrentCell(1, 1);
        EXPECT_EQ(j.Pendentes()[1].sequencialTituloReceber, 902);
        j.Edit3->setText(QStringLiteral("1"));
        j.B_BaixarClick();
    });
    // Parameters of the title's local company 2 were found; the zero receipt
    // waits on the wizard's transaction.
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT valor_bruto || '|' || valor_liquido FROM korva_fin.recebimento_fatura "
                                               "WHERE sequencial_titulo_receber = 902"))
                  .toString(),
              QStringLiteral("0.00|0.00"));
    // The receipt was visible to the query above because that one reads inside the open
    // transaction. If the window had committed by itself, this rollback would not remove the row
    // and the count would be 1.
    doAssistente.Rollback();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_fatura"), QStringLiteral("0"));
}

TEST_F(JanelaRecebimentoTeste, PassoDeBaixaDoAssistenteAbreAJanelaNoClienteEGuardaORecebimentoAoFechar)
{
    // A full return of customer 100; the goods-return window hands the
    // window's own pending text.
    teste_devolucao::ContextoDevolucao contexto;
    contexto.codigo_cliente = 100;
    contexto.tipo = 1;
    contexto.extensao = 1;
    contexto.sqlTituloAberto = sql_recebimento::SQLPendentes();
    std::unique_ptr<TF_DevolucaoMercadoriaAssistente> assistente(
        platform::ui::CreateForm<TF_DevolucaoMercadoriaAssistente>(contexto, nullptr));
    // The wizard creates its own settlement window, so janela_ from the fixture plays no part
    // here. For the same reason the dialog double has to be handed over inside the script, before
    // the settlement asks for a line. The script returns a value, so it can use EXPECT_ but not
    // ASSERT_.
    dialogos_->AnswerModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& j) {
        EXPECT_TRUE(j.devolucao);
        EXPECT_TRUE(j.devolucao_integral);
        EXPECT_EQ(j.E_Codigo->text(), QStringLiteral("100"));
        EXPECT_EQ(j.L_Nome->text(), Valor("SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = 100"));
        EXPECT_FALSE(j.CB_Criterio->isEnabled());
        EXPECT_FALSE(j.E_Codigo->isEnabled());
        EXPECT_EQ(j.sql_pendentes_devolucao, contexto.sqlTituloAberto);
        // Both open titles of the customer, of any local company.
        EXPECT_EQ(j.Pendentes().size(), 2u);
        j.UsaDialogos(duplos_);
        j.G_Pendentes->setCurrentCell(1, 1);
        j.Edit3->setText(QStringLiteral("1"));
        j.B_BaixarClick();
        // Still inside the step's transaction: another session sees nothing.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_fatura"), QStringLiteral("0"));
        return platform::ui::mrCancel;
    });
    // Returns after the scripted window has closed. The receipt that the other session could not
    // see a moment ago is now visible to it, so closing the window commits the step, even though
    // the window answered mrCancel.
    assistente->B_BaixaTituloClick();
    EXPECT_EQ(duplos_.chamadas, 1);
    EXPECT_EQ(Valor("SELECT valor_bruto || '|' || valor_liquido FROM korva_fin.recebimento_fatura "
                    "WHERE sequencial_titulo_receber = 902"),
              QStringLiteral("0.00|0.00"));
    // With the receipt stored, the wizard may go on from this step but not back, which would leave
    // a committed receipt behind an earlier step.
    EXPECT_TRUE(assistente->Avancar[3]->isEnabled());
    EXPECT_FALSE(assistente->Voltar[3]->isEnabled());
}

TEST_F(JanelaRecebimentoTeste, AbaLiquidadosListaECancela)
{
    // One bank movement of 351.50 settles two titles: 301.50 for 900 and 50 for 901. The tab must
    // show it as a single settlement with two detail rows.
    Executa(R"SQL(
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, documento, valor, codigo_empresa)
     VALUES (70, 10, DATE '2024-05-10', 'DIVERSOS', 351.50, 1);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'Banco', 'B', 1);
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,
                                          data, codigo_tipo_baixa, valor_bruto, valor_liquido) VALUES
    (1, 900, 70, DATE '2024-05-10', 2, 301.50, 301.50), (2, 901, 70, DATE '2024-05-10', 2, 50, 50);
UPDATE korva_fin.titulo_receber SET valor_recebido = 1 WHERE sequencial_titulo_receber IN (900, 901);
)SQL");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        j.E_LiqInicial->setText(QStringLiteral("01/05/2024"));
        j.E_LiqFinal->setText(QStringLiteral("31/05/2024"));
        // Entering the tab with a period already filled in runs the search by itself, so no click
        // on the search button is needed before the list is checked.
        j.PageControl1->setCurrentIndex(1);
        ASSERT_EQ(j.Baixas().size(), 1u);
        EXPECT_EQ(j.CB_LiqTipo->currentText(), QStringLiteral("<Todos>"));
        // Another type lists nothing; entering the tab again goes back to every type.
        j.CB_LiqTipo->setCurrentIndex(j.CB_LiqTipo->findData(qint64(1)));
        j.B_PesquisaClick();
        EXPECT_TRUE(j.Baixas().empty());
        j.PageControl1->setCurrentIndex(0);
        j.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(j.CB_LiqTipo->currentData().toLongLong(), 0);
        j.B_PesquisaClick();
        ASSERT_EQ(j.Baixas().size(), 1u);
        EXPECT_EQ(j.L_ValorTotal->text(), QStringLiteral("351,50"));
        EXPECT_EQ(j.G_Detalhes->rowCount(), 2);
        EXPECT_TRUE(j.B_CancelarBaixa->isEnabled());
        // Cancels one title of the movement and not the whole settlement. Row 0 is title 900, so
        // 351.50 less 301.50 leaves 50,00 and one detail row.
        j.G_Detalhes->setCurrentCell(0, 0);
        j.B_CancelarTitulo->click();
        EXPECT_EQ(j.G_Detalhes->rowCount(), 1);
        EXPECT_EQ(j.L_ValorTotal->text(), QStringLiteral("50,00"));
    });
}

TEST_F(JanelaRecebimentoTeste, SemDireitoDeCancelarNenhumCancelamento)
{
    // The window was created in SetUp while the right was still granted. That permite_cancelar is
    // false below shows that the right is read later than creation, by the time the window is
    // open.
    Executa(R"SQL(
UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0;
INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
                                          valor_bruto, valor_liquido) VALUES (5, 900, 1, DATE '2024-05-09', 10, 10);
)SQL");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        EXPECT_FALSE(j.permite_cancelar);
        j.E_LiqInicial->setText(QStringLiteral("01/05/2024"));
        j.E_LiqFinal->setText(QStringLiteral("31/05/2024"));
        j.B_PesquisaClick();
        ASSERT_EQ(j.Baixas().size(), 1u);
        EXPECT_EQ(j.G_Baixas->item(0, 2)->text(), QStringLiteral("T I T"));
        EXPECT_FALSE(j.B_CancelarBaixa->isEnabled());
        EXPECT_FALSE(j.B_CancelarTitulo->isEnabled());
        EXPECT_TRUE(j.B_Modifica->isEnabled());
        // Calls the handler directly, since a click on a disabled button does nothing in Qt. The
        // row counted afterwards is still there, so the handler refuses on its own and does not
        // rely on the button being off.
        j.B_CancelarBaixaClick();
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_fatura"), QStringLiteral("1"));
}

TEST_F(JanelaRecebimentoTeste, ConversaoNosLiquidadosImprimeENaoModifica)
{
    GravaTitulo(905, "DATE '2024-06-20'");  // the conversion's new title, still open
    // A conversion replaces one title by another: item 1 names the origin 900 with its settlement
    // type, item 2 names the destination 905. The conversion is dated 10 May, inside the period
    // searched below.
    Executa(R"SQL(
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'Conversão', 'V', 1);
INSERT INTO korva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) VALUES (40, DATE '2024-05-10', 100);
INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem, tipo_baixa)
     VALUES (1, 40, 900, 4);
INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_destino)
     VALUES (2, 40, 905);
)SQL");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        j.E_LiqInicial->setText(QStringLiteral("01/05/2024"));
        j.E_LiqFinal->setText(QStringLiteral("31/05/2024"));
        j.PageControl1->setCurrentIndex(1);
        ASSERT_EQ(j.Baixas().size(), 1u);
        EXPECT_EQ(j.G_Baixas->item(0, 4)->text(), QStringLiteral("CONVERSÃO DE TÍTULOS"));
        // The origin title is worth 500, so this total is not taken from it.
        EXPECT_EQ(j.L_ValorTotal->text(), QStringLiteral("1.000,00"));
        // isHidden tells whether the button itself was hidden, whereas isVisible would also depend
        // on its parents being shown.
        EXPECT_FALSE(j.B_Imprime->isHidden());
        EXPECT_FALSE(j.B_Modifica->isEnabled());
        j.B_Imprime->click();
        EXPECT_EQ(duplos_.notas, std::vector<qint64>{40});
        // The cancellation asks for confirmation, so the answer must be waiting before the click.
        dialogos_->Answer(platform::ui::mrYes);
        j.B_CancelarBaixa->click();
        EXPECT_TRUE(j.Baixas().empty());
        EXPECT_TRUE(j.B_Imprime->isHidden());
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.item_conversao_receber"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 905"),
              QStringLiteral("0"));  // the new title goes with its conversion
}

TEST_F(JanelaRecebimentoTeste, TituloDaColunaOrdenaEMarcadosFicamEmBranco)
{
    GravaTitulo(903, "DATE '2024-05-25'", "NULL", "valor = 100");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        for (const char* chave : {"900", "903"}) {
            j.E_Chave->setText(QString::fromLatin1(chave));
            j.E_ChaveExit();
        }
        ASSERT_EQ(j.Pendentes().size(), 2u);
        ASSERT_EQ(j.Pendentes()[0].sequencialTituloReceber, 900);  // by due date
        j.MarcaPendente(0, true);
        EXPECT_EQ(j.G_Pendentes->item(0, 4)->foreground().color(), QColor(Qt::white));
        EXPECT_NE(j.G_Pendentes->item(1, 4)->foreground().color(), QColor(Qt::white));
        // The open value: 100,00 before 500,00 (as amounts); the mark follows its title.
        Q_EMIT j.G_Pendentes->horizontalHeader()->sectionClicked(8);
        EXPECT_EQ(j.Pendentes()[0].sequencialTituloReceber, 903);
        EXPECT_EQ(j.G_Pendentes->item(0, 8)->text(), QStringLiteral("100,00"));
        EXPECT_FALSE(j.Marcado(0));
        EXPECT_TRUE(j.Marcado(1));
        EXPECT_EQ(j.G_Pendentes->item(1, 4)->foreground().color(), QColor(Qt::white));
        j.MarcaPendente(1, false);
        EXPECT_NE(j.G_Pendentes->item(1, 4)->foreground().color(), QColor(Qt::white));
    });
}

TEST_F(JanelaRecebimentoTeste, BaixarRecusadoGuardaAsMarcas)
{
    NaJanela([&](TF_Recebimento_Titulo& j) {
        j.E_Chave->setText(QStringLiteral("900"));
        j.E_ChaveExit();
        j.MarcaPendente(0, true);
        // An empty field counts as type 0. Leaving the field with 0 is silent, but trying to
        // settle with it gives a message. The button is off in this state, so the handler is
        // called directly.
        j.Edit3->clear();
        j.B_BaixarClick();  // type 0: refused
        EXPECT_TRUE(j.Marcado(0));
    });
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Tipo de baixa inválida !")});
}

TEST_F(JanelaRecebimentoTeste, ChaveEntraAoSairOuComInsertEMesSoComCodigo)
{
    GravaTitulo(903, "DATE '2024-05-25'");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        EXPECT_TRUE(j.L_Mes->isHidden());
        j.E_Chave->setText(QStringLiteral("900"));
        QKeyEvent insere(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
        // Insert takes the key without leaving the field and empties it for the next one. The
        // focus event further down takes the second key the other way, and both add to the same
        // list.
        QCoreApplication::sendEvent(j.E_Chave, &insere);
        EXPECT_EQ(j.Pendentes().size(), 1u);
        EXPECT_TRUE(j.E_Chave->text().isEmpty());
        j.E_Chave->setText(QStringLiteral("903"));
        QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(j.E_Chave, &sai);
        EXPECT_EQ(j.Pendentes().size(), 2u);
        QCoreApplication::sendEvent(j.E_Chave, &sai);  // empty: nothing, no message
        EXPECT_EQ(dialogos_->Texts(), QStringList());
        j.CB_Criterio->setCurrentIndex(int(korva::recebimento::sql_recebimento::Criterio::Cliente));
        EXPECT_FALSE(j.L_Mes->isHidden());
        j.CB_Criterio->setCurrentIndex(int(korva::recebimento::sql_recebimento::Criterio::Periodo));
        EXPECT_TRUE(j.L_Mes->isHidden());
    });
}

TEST_F(JanelaRecebimentoTeste, TipoDeUmTituloGuardaUmaMarcaSo)
{
    GravaTitulo(903, "DATE '2024-05-25'");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        for (const char* chave : {"900", "903"}) {
            j.E_Chave->setText(QString::fromLatin1(chave));
            j.E_ChaveExit();
        }
        j.MarcaPendente(0, true);
        j.MarcaPendente(1, true);
        // The current row must be set before the type is checked. Type 1 settles one title at a
        // time, so the check keeps just the current row's mark: of the marks on rows 0 and 1, row
        // 1 stays. From then on marking another row moves the mark instead of adding one.
        j.G_Pendentes->setCurrentCell(1, 1);
        j.Edit3->setText(QStringLiteral("1"));  // D
        j.Edit3Exit();
        EXPECT_FALSE(j.Marcado(0));
        EXPECT_TRUE(j.Marcado(1));
        j.MarcaPendente(0, true);
        EXPECT_TRUE(j.Marcado(0));
        EXPECT_FALSE(j.Marcado(1));
    });
}

TEST_F(JanelaRecebimentoTeste, DataBaseMudadaRecalculaIgualNaoReconsulta)
{
    // Overdue, with a fine and daily interest, so that its updated value depends on the base date.
    GravaTitulo(905, "DATE '2024-05-01'", "NULL", "multa = 25, mora_diaria = 1");
    NaJanela([&](TF_Recebimento_Titulo& j) {
        j.E_Chave->setText(QStringLiteral("905"));
        j.E_ChaveExit();
        ASSERT_EQ(j.Pendentes().size(), 1u);
        const QString em10 = j.G_Pendentes->item(0, 9)->text();
        // Unchanged date: the list is not read again (a change made meanwhile stays unseen).
        Executa("UPDATE korva_fin.titulo_receber SET valor = 2000 WHERE sequencial_titulo_receber = 905");
        j.E_DataBaseExit();
        EXPECT_EQ(j.G_Pendentes->item(0, 9)->text(), em10);
        // Puts the value back before the date changes, so the difference found below comes from
        // the later date and not from the doubled amount.
        Executa("UPDATE korva_fin.titulo_receber SET valor = 1000 WHERE sequencial_titulo_receber = 905");
        j.E_DataBase->setText(QStringLiteral("20/05/2024"));
        j.E_DataBaseExit();
        ASSERT_EQ(j.Pendentes().size(), 1u);
        EXPECT_GT(j.Pendentes()[0].valorAtualizado, korva::recebimento::sql_recebimento::LinhaPendente().valorAtualizado);
        EXPECT_NE(j.G_Pendentes->item(0, 9)->text(), em10);  // ten more days of interest
    });
}

TEST_F(JanelaRecebimentoTeste, PesquisasPorPeriodoClienteRepresentanteEBanco)
{
    GravaTitulo(903, "DATE '2024-06-25'", "NULL", "codigo_representante = 200");
    Executa("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '555' WHERE sequencial_titulo_receber = 901");
    using korva::recebimento::sql_recebimento::Criterio;
    NaJanela([&](TF_Recebimento_Titulo& j) {
        // Gives the listed titles in list order. It reads the window at each call, so the same
        // function serves after every search.
        const auto chaves = [&j] {
            std::vector<qint64> c;
            for (const auto& p : j.Pendentes())
                c.push_back(p.sequencialTituloReceber);
            return c;
        };
        j.CB_Criterio->setCurrentIndex(int(Criterio::Periodo));
        // The dates are reversed on purpose. The search stops with the message, clears the start
        // date and lists nothing, so the start date has to be typed again before the next attempt.
        j.E_DataInicial->setText(QStringLiteral("30/06/2024"));
        j.E_DataFinal->setText(QStringLiteral("01/05/2024"));
        j.b_executaClick();
        EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Data Inicial não pode ser maior que Data Final !")});
        EXPECT_TRUE(j.E_DataInicial->text().trimmed().isEmpty());
        EXPECT_TRUE(j.Pendentes().empty());
        j.E_DataInicial->setText(QStringLiteral("01/06/2024"));
        j.E_DataFinal->setText(QStringLiteral("30/06/2024"));
        j.b_executaClick();
        EXPECT_EQ(chaves(), std::vector<qint64>{903});

        j.CB_Criterio->setCurrentIndex(int(Criterio::Cliente));
        j.E_Codigo->setText(QStringLiteral("0"));
        j.b_executaClick();
        EXPECT_TRUE(j.Pendentes().empty());  // code 0 runs nothing
        j.E_Codigo->setText(QStringLiteral("100"));
        j.E_Mes->setText(QStringLiteral("0"));
        j.b_executaClick();
        EXPECT_EQ(chaves(), (std::vector<qint64>{900, 903}));  // every month
        // The month filters by due date: 903 falls due on 25 June and stays, while 900 falls due
        // in May and drops out. Month 0 above applies no such filter.
        j.E_Mes->setText(QStringLiteral("6"));
        j.b_executaClick();
        EXPECT_EQ(chaves(), std::vector<qint64>{903});

        j.CB_Criterio->setCurrentIndex(int(Criterio::Representante));
        j.E_Codigo->setText(QStringLiteral("200"));
        j.E_Mes->setText(QStringLiteral("0"));
        j.b_executaClick();
        EXPECT_EQ(chaves(), std::vector<qint64>{903});

        // A settled title is found by its bank number (no message) but not listed as pending.
        dialogos_->ClearShown();
        // The same criterion gives a not-found message when no title has the number. Here 901 does
        // have it, so the search succeeds silently, and the list stays empty because the title is
        // settled.
        j.CB_Criterio->setCurrentIndex(int(Criterio::CodigoBarras));
        j.E_Chave->setText(QStringLiteral("555"));
        j.E_ChaveExit();
        EXPECT_EQ(dialogos_->Texts(), QStringList());
        EXPECT_TRUE(j.Pendentes().empty());
    });
}

TEST_F(JanelaRecebimentoTeste, AbaLiquidadosTomaOPeriodoDaPesquisaPorPeriodo)
{
    Executa("INSERT INTO korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,"
            " data, valor_bruto, valor_liquido) VALUES (5, 900, 1, DATE '2024-05-09', 10, 10)");
    using korva::recebimento::sql_recebimento::Criterio;
    NaJanela([&](TF_Recebimento_Titulo& j) {
        // Another criterion: the empty period stays empty and nothing is listed.
        j.PageControl1->setCurrentIndex(1);
        EXPECT_TRUE(j.E_LiqInicial->text().trimmed().isEmpty());
        EXPECT_TRUE(j.Baixas().empty());
        // The period is copied on entering the settled tab, so the test has to leave it and come
        // back. This time the criterion is the period one: its two dates are taken over and the
        // search runs at once, finding the receipt of 9 May.
        j.PageControl1->setCurrentIndex(0);
        j.CB_Criterio->setCurrentIndex(int(Criterio::Periodo));
        j.E_DataInicial->setText(QStringLiteral("01/05/2024"));
        j.E_DataFinal->setText(QStringLiteral("31/05/2024"));
        j.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(j.E_LiqInicial->text(), QStringLiteral("01/05/2024"));
        EXPECT_EQ(j.E_LiqFinal->text(), QStringLiteral("31/05/2024"));
        EXPECT_EQ(j.Baixas().size(), 1u);
        EXPECT_FALSE(j.B_Detalhes->isEnabled());
    });
}

}  // namespace
