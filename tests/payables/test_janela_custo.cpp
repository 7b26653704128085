// The cost-row window reached from the title detail's cost tab.
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Commitment 7 (expenses) posts to account 3.1.1 for company 1 and cost
// object 3, the user's; commitment 8 exists but the user has no cost object
// for it. Apportionment table 1 splits 2/3 and 1/3 on cost objects 3 and 4.
const char* const kEmpenhos = R"SQL(
TRUNCATE korva_ger.empenho, korva_ger.empenho_conta, korva_ger.objeto_custo_funcionario, korva_ger.grupo_empenho,
         korva_ger.objeto_custo, korva_fis.conta_contabil, korva_ger.tabela_rateio CASCADE;
UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0;
UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1;
INSERT INTO korva_ger.grupo_empenho VALUES (1, 'Despesas', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
    VALUES ('7', 'Manutenção', 1, 1, 1), ('8', 'Viagens', 1, 1, 1);
INSERT INTO korva_ger.objeto_custo VALUES (3, 'Administrativo', 1), (4, 'Abate', 1);
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) VALUES (1, 3);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
    VALUES (50, 1, '3.1.1', 'Despesas gerais');
INSERT INTO korva_ger.empenho_conta VALUES (1, '7', 3, 50);
INSERT INTO korva_ger.tabela_rateio VALUES (1, 'Rateio administrativo');
INSERT INTO korva_ger.tabela_rateio_item VALUES (1, 1, 7, 3, NULL, 66.6667), (2, 1, 7, 4, NULL, 33.3333);
)SQL";

// Every test gets a fresh fixture with the rows of kEmpenhos and a list form of its own. A test
// enters the program through NoDetalhe, which runs the given body while the title detail is open.
// The cost window is answered by a second callback, queued inside that body just before the click
// that opens it.
class JanelaCustoTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        // The cost rows go in after the base fixture's own data and before the list form is
        // created, so whatever the form reads from then on sees commitments 7 and 8 and cost
        // objects 3 and 4.
        Executa(QString::fromUtf8(kEmpenhos));
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, so none of its queries outlives what
        // the base prepared for them.
        delete lista_;
        ComplementosFixture::TearDown();
    }

    // Opens the detail of title `chave` the way the list's change button does. `corpo` runs inside
    // the modal call, so it has finished when this returns and the checks after it read what the
    // session left in the database. The detail is answered with mrCancel each time: a row a test
    // finds stored was stored while `corpo` ran.
    void NoDetalhe(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& corpo)
    {
        auto& q = lista_->Q_TituloPagar;
        // Closed first because a test may call this more than once: the new key and the rows
        // changed in between are read only when the query is opened again.
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
        // The answer has to be queued before the click below, since the click opens the detail and
        // returns only once the modal has ended.
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
            corpo(d);
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    // The typed value reaches the field, then the edit is left.
    static void Digita(DBEdit* edit, const QString& texto)
    {
        // The value goes straight into the field, without key events, so only the exit handler
        // gets to judge it. If that handler aborts, the EAbort leaves through this helper, and the
        // tests wrap the whole call in EXPECT_THROW.
        edit->Field()->SetAsString(texto);
        edit->OnExit();
    }

    // A member, so the texts of every window opened in one test add up in one list, in the order
    // shown; the next test starts with an empty one.
    ScriptedDialogs dialogos_;
    TF_Titulo_Pagar* lista_ = nullptr;
};

// "A&diciona": the window proposes what is left, names the commitment and
// the account the cost object posts to, and stores the row.
TEST_F(JanelaCustoTest, AdicionaLinhaPelaJanela)
{
    // 300 with 120 already distributed leaves 180, the amount the window must propose for the new
    // row and show as what is left.
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("120")});
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            EXPECT_EQ(c.DBEdit1->text(), QStringLiteral("180,00"));
            EXPECT_EQ(c.DBText12->text(), QStringLiteral("180,00"));
            EXPECT_EQ(c.Label3->text(), QStringLiteral("Empenho"));
            // The commitment comes before the cost object because the account hangs on the pair:
            // for company 1, commitment 7 and object 3 the fixture has account 50, whose number
            // and name L_Conta_Contabil shows as "3.1.1 - Despesas gerais".
            Digita(c.DBEdit3, QStringLiteral("7"));
            Digita(c.DBEdit2, QStringLiteral("3"));
            EXPECT_EQ(c.DBText2->text(), QStringLiteral("(7) Manutenção"));
            EXPECT_EQ(c.DBText1->text(), QStringLiteral("Administrativo"));
            EXPECT_EQ(c.L_Conta_Contabil->text(), QStringLiteral("3.1.1 - Despesas gerais"));
            c.B_GravaClick();
            return mrOk;
        });
        d.findChild<QPushButton*>(QStringLiteral("b_adiciona"))->click();
        // Read while the detail is still open: 300 - 120 - 180 = 0, so the label must have been
        // worked out again after the window stored its row. The dialog texts are printed on
        // failure because a refusal there is the likely cause.
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblADistribuir"))->text(), QStringLiteral("0,00"))
            << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    });
    // The larger amount comes first, so the new row of 180 precedes the old one of 120. The
    // coalesce turns a row without a cost object into "-", where a null would drop the whole row
    // out of string_agg.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(valor::numeric(15,2)::text || '/' || codigo_empenho || '/' || "
                                   "coalesce(codigo_objeto_custo::text, '-'), ' ' ORDER BY valor DESC) "
                                   "FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 10")),
              QStringLiteral("180.00/7/3 120.00/7/3"));
}

// A commitment or cost object the user may not type is refused when the edit
// is left; an empty commitment is refused at the save.
TEST_F(JanelaCustoTest, SaidasRecusamEmpenhoEObjetoNaoPermitidos)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            // Saved with nothing typed: the row has no commitment yet, which is the first refusal
            // in the list of texts below.
            EXPECT_THROW(c.B_GravaClick(), platform::EAbort);
            EXPECT_THROW(Digita(c.DBEdit3, QStringLiteral("8")), platform::EAbort);
            Digita(c.DBEdit3, QStringLiteral("7"));
            // Object 4 exists and is active, but neither the user's cost objects nor the accounts
            // of commitment 7 name it. Commitment 7 had to be accepted just before, since the
            // object is judged against the commitment of the row.
            EXPECT_THROW(Digita(c.DBEdit2, QStringLiteral("4")), platform::EAbort);
            // Answers the question about saving changed data that comes when the window is
            // cancelled: commitment 7 stayed in the row, so there is something to lose. It must be
            // queued before the callback returns.
            dialogos_->Answer(mrNo);
            return mrCancel;
        });
        d.findChild<QPushButton*>(QStringLiteral("b_adiciona"))->click();
    });
    // The whole list is compared, so the order of the three refusals and the closing question
    // counts, and any further message would fail the test.
    EXPECT_EQ(dialogos_->Texts(),
              (QStringList{QStringLiteral("Cadastre um empenho válido!"),
                           QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, "
                                          "pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro "
                                          "de empenho!"),
                           QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                          "usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no "
                                          "cadastro de empenho!"),
                           QStringLiteral("Dados alterados. Deseja gravar o registro?")}))
        << dialogos_->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(CustosDe(10), QString());
}

// Deleting the last row warns that the whole value is left to distribute.
TEST_F(JanelaCustoTest, ExcluirUltimaLinhaAvisaOQueFalta)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("300")});
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Only the question needs an answer; the warning that follows is just shown. Its amount is
        // the title's full 300, because the row deleted was the only one.
        dialogos_->Answer(mrYes);
        d.findChild<QPushButton*>(QStringLiteral("b_exclui"))->click();
    });
    EXPECT_EQ(dialogos_->Texts(), (QStringList{QStringLiteral("Deseja excluir registro?"),
                                               QStringLiteral("Atenção! Faltam 300 a serem distribuídos na apuração "
                                                              "dos custos!!!")}));
    EXPECT_EQ(CustosDe(10), QString());
}

// The apportionment table replaces the rows; the shares add up to the value.
TEST_F(JanelaCustoTest, TabelaDeRateioSubstituiAsLinhas)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("100"));
    Custos(10, {QStringLiteral("100")});
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The id is set without leaving the edit, so the button has to find table 1 and its name
        // by itself; the question it asks does carry the name.
        d.findChild<QLineEdit*>(QStringLiteral("edtTabelaRateio"))->setText(QStringLiteral("1"));
        dialogos_->Answer(mrYes);
        d.findChild<QPushButton*>(QStringLiteral("btnAplicaTabela"))->click();
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar.RecordCount(), 2);
    });
    EXPECT_TRUE(dialogos_->Texts().contains(
        QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela Rateio administrativo?")));
    // 66.6667% of 100 rounds to 66.67 and 33.3333% to 33.33, together exactly 100. The old row of
    // 100 is gone, or it would show up here as a third amount.
    EXPECT_EQ(CustosDe(10), QStringLiteral("66.67 33.33"));
}

// The lookups offer only what the user may type; a choice fills the row
// and runs the edit's exit.
TEST_F(JanelaCustoTest, PesquisasOferecemSoOPermitido)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            // Each lookup is queued right before the button that opens it. Answering mrOk takes
            // the current row, and as the list holds a single row the choice is certain:
            // commitment 7 here, cost object 3 in the next lookup.
            dialogos_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
                // Commitment 8 has no cost object of the user.
                EXPECT_EQ(p.Query.RecordCount(), 1);
                return mrOk;
            });
            c.b_empenho->click();
            EXPECT_EQ(c.DBText2->text(), QStringLiteral("(7) Manutenção"));
            dialogos_->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
                // Cost object 4 is not the user's.
                EXPECT_EQ(p.Query.RecordCount(), 1);
                return mrOk;
            });
            c.b_objeto->click();
            EXPECT_EQ(c.L_Conta_Contabil->text(), QStringLiteral("3.1.1 - Despesas gerais"));
            // The two choices changed the new row, so cancelling the window asks whether to save;
            // No throws the row away.
            dialogos_->Answer(mrNo);
            return mrCancel;
        });
        d.findChild<QPushButton*>(QStringLiteral("b_adiciona"))->click();
    });
}

// A title of an incoming invoice asks the invoice's routine for its rows once
// the configuration's start date is reached; before it, nothing is asked.
TEST_F(JanelaCustoTest, TituloDaNotaPedeORateioDaNota)
{
    // The invoice's routine belongs to the invoice's cost distribution; this
    // one only records the call. The real one is put back at the end, for
    // the tests of the program that follow.
    struct Devolve {
        ~Devolve()
        {
            korva::test::ExecSql("DROP PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(numeric, numeric, date, "
                                 "numeric); ALTER PROCEDURE pkg_nota_entrada_custo.guardada_gera_custo_titulo_pagar("
                                 "numeric, numeric, date, numeric) RENAME TO gera_custo_titulo_pagar");
        }
    };
    Executa(QStringLiteral("ALTER PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(numeric, numeric, date, numeric) "
                           "RENAME TO guardada_gera_custo_titulo_pagar"));
    // Declared only after the rename went through: with nothing put aside, its destructor would
    // drop the real procedure.
    Devolve devolve;
    // Stores a row of a fixed 300 and writes its arguments into `observacao`: the invoice key, the
    // due date and the amount. The checks below read the call back from that text, for example "55
    // 2024-06-10 300.00".
    Executa(QStringLiteral(R"SQL(
CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
                                                                          p_sequencial_titulo_pagar numeric,
                                                                          p_vencimento date, p_valor numeric)
LANGUAGE sql AS $$
    INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              valor, observacao)
    VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, 7, 300,
            p_sequencial_nota_entrada || ' ' || p_vencimento || ' ' || p_valor)
$$;)SQL"));
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"), QStringLiteral("sequencial_nota_entrada = 55"));
    // The title falls due on 2024-06-10, already past this start date, and still nothing is asked:
    // the date compared is not the due date. Moving the start to 2024-05-01 is enough to bring the
    // title in.
    Executa(QStringLiteral("UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '2024-06-01'"));
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) { d.GeraCustoTituloPagar(); });
    EXPECT_EQ(CustosDe(10), QString());

    Executa(QStringLiteral("UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '2024-05-01'"));
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.GeraCustoTituloPagar();
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar.RecordCount(), 1);
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT observacao FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 10")),
              QStringLiteral("55 2024-06-10 300.00"));

    // Entering the cost tab of a title without rows asks the invoice too.
    Executa(QStringLiteral("DELETE FROM korva_fin.custo_titulo_pagar"));
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        // The tabs are switched as a user would, without calling GeraCustoTituloPagar: the change
        // of page has to trigger the request by itself.
        auto* abas = d.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        abas->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("TabSheet2")));
        EXPECT_EQ(d.Q_Custo_Titulo_Pagar.RecordCount(), 1);
    });
    // Leaving a changed value stores it and asks the invoice with it.
    Executa(QStringLiteral("DELETE FROM korva_fin.custo_titulo_pagar"));
    // A row of 300 exists beforehand, so what triggers the request this time is the changed amount
    // and not an empty list of costs.
    Custos(10, {QStringLiteral("300")});
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        F_Titulo_Pagar->Q_TituloPagar.FieldByName("VALOR")->SetAsInteger(450);
        d.DBEdit7->OnExit();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 10")),
              QStringLiteral("450.00"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT max(observacao) FROM korva_fin.custo_titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = 10 AND observacao LIKE '55 %'")),
              QStringLiteral("55 2024-06-10 450"));
}

// The cost tab lists its rows by cost object with their descriptions and
// amounts; its pop-up menu runs the tab's buttons.
TEST_F(JanelaCustoTest, GradeDeCustosPorObjetoComMenu)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    // Inserted with object 4 first, so finding object 3 on the first row shows the query sorts by
    // cost object and not by key.
    Executa(QStringLiteral("INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                           "codigo_empenho, codigo_objeto_custo, valor) VALUES (20, 10, 7, 4, 1234.5), (21, 10, 7, 3, 200)"));
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto* grade = d.findChild<DBGrid*>(QStringLiteral("GridCusto"));
        QStringList colunas;
        for (int i = 0; i < grade->Columns().Count(); ++i)
            colunas << grade->Columns().Items(i)->FieldName() + u'=' + grade->Columns().Items(i)->Title().Caption();
        EXPECT_EQ(colunas, (QStringList{QStringLiteral("VALOR=Valor"),
                                        QStringLiteral("DESCRICAO_OBJETO_CUSTO=Objeto Custo"),
                                        QStringLiteral("DESCRICAO_EMPENHO=Empenho")}));
        auto& custo = d.Q_Custo_Titulo_Pagar;
        custo.First();
        EXPECT_EQ(custo.FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), QStringLiteral("(3) Administrativo"));
        custo.Last();
        EXPECT_EQ(DisplayText(*custo.FieldByName("VALOR")), QStringLiteral("1.234,50"));

        QAction* exclui = nullptr;
        // The menu items are actions attached to the grid, found by their caption including the
        // ampersand of the shortcut letter.
        for (QAction* acao : grade->actions())
            if (acao->text() == QLatin1String("&Exclui"))
                exclui = acao;
        ASSERT_NE(exclui, nullptr);
        // No answer is queued while the button is disabled: the item must not get as far as the
        // delete question.
        d.findChild<QPushButton*>(QStringLiteral("b_exclui"))->setEnabled(false);
        exclui->trigger();
        EXPECT_EQ(custo.RecordCount(), 2) << "a disabled button's item does nothing";
        d.findChild<QPushButton*>(QStringLiteral("b_exclui"))->setEnabled(true);
        dialogos_->Answer(mrYes);
        // The cursor is still on the last row, object 4 with 1234.50, so that row is deleted and
        // the 200 of object 3 is what remains.
        exclui->trigger();
    });
    EXPECT_EQ(CustosDe(10), QStringLiteral("200"));
}

// The apportionment table's id names its table on leaving the edit; its
// lookup puts the chosen id there.
TEST_F(JanelaCustoTest, TabelaDeRateioPelaPesquisaMostraADescricao)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("100"));
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        auto* id = d.findChild<QLineEdit*>(QStringLiteral("edtTabelaRateio"));
        auto* descricao = d.findChild<QLabel*>(QStringLiteral("lblTabelaRateio"));
        // No table has id 9: leaving the edit empties the name and shows nothing else that would
        // need an answer.
        id->setText(QStringLiteral("9"));
        d.edtTabelaRateioExit();
        EXPECT_EQ(descricao->text(), QString());
        id->clear();
        dialogos_->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
            EXPECT_EQ(p.Query.RecordCount(), 1);
            return mrOk;
        });
        // The lookup has to run the edit's exit as well as fill in the id, otherwise the label
        // would stay empty here.
        d.findChild<QToolButton*>(QStringLiteral("btnTabelaRateio"))->click();
        EXPECT_EQ(id->text(), QStringLiteral("1"));
        EXPECT_EQ(descricao->text(), QStringLiteral("Rateio administrativo"));
    });
}

// A row made from an apportionment keeps its commitment and cost object; any
// other row opens with both free.
TEST_F(JanelaCustoTest, LinhaDeRateioTravaEmpenhoEObjeto)
{
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("300")});
    for (const char* origem : {"A", "M"}) {
        SCOPED_TRACE(origem);
        Executa(QStringLiteral("UPDATE korva_fin.custo_titulo_pagar SET origem = '%1'").arg(QLatin1String(origem)));
        // Only origin "A" locks the row. The amount stays open in both rounds, and the account is
        // named as soon as the window opens, without leaving any edit.
        const bool livre = QLatin1String(origem) != QLatin1String("A");
        NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
            dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
                EXPECT_EQ(c.DBEdit3->isEnabled(), livre);
                EXPECT_EQ(c.b_empenho->isEnabled(), livre);
                EXPECT_EQ(c.DBEdit2->isEnabled(), livre);
                EXPECT_EQ(c.b_objeto->isEnabled(), livre);
                EXPECT_TRUE(c.DBEdit1->isEnabled());
                EXPECT_EQ(c.L_Conta_Contabil->text(), QStringLiteral("3.1.1 - Despesas gerais"));
                // Opening the window put the row in edit; cancelling that here lets the window and
                // the detail close without a question about saving.
                d.Q_Custo_Titulo_Pagar.Cancel();
                return mrCancel;
            });
            d.findChild<QPushButton*>(QStringLiteral("b_modifica"))->click();
        });
    }
}

// Another clerk changed the cost row while this window had the title open:
// the change made in the cost window and the delete are each refused naming
// who; the other clerk's row stays as that clerk left it.
TEST_F(JanelaCustoTest, LinhaAlteradaPorOutroUsuarioNaoEGravadaNemExcluida)
{
    const QString alterado =
        QStringLiteral("O registro foi alterado por outro usuário. Feche e abra novamente. Alterado por: POSTGRES.");
    Titulo(10, QStringLiteral("C-1"), QStringLiteral("300"));
    Custos(10, {QStringLiteral("300")});
    NoDetalhe(10, [&](TF_Titulo_Pagar_Detalhe& d) {
        // Plays the other clerk: the detail has already loaded the row, so from here on its copy
        // is older than the one in the database.
        Executa(QStringLiteral("UPDATE korva_fin.custo_titulo_pagar SET observacao = 'de B' "
                               "WHERE sequencial_titulo_pagar = 10"));
        dialogos_->AnswerModal<TF_Titulo_Pagar_Detalhe_Custo>([&](TF_Titulo_Pagar_Detalhe_Custo& c) {
            Digita(c.DBEdit1, QStringLiteral("250"));
            QString recusa;
            // Caught by hand because the text matters: it names who changed the row. The typed 250
            // must survive the refusal in the field, so the user does not lose the entry.
            try {
                c.B_GravaClick();
            } catch (const std::exception& erro) {
                recusa = QString::fromUtf8(erro.what());
            }
            EXPECT_EQ(recusa, alterado);
            EXPECT_EQ(c.DBEdit1->Field()->AsString(), QStringLiteral("250"));
            d.Q_Custo_Titulo_Pagar.Cancel();
            return mrCancel;
        });
        d.findChild<QPushButton*>(QStringLiteral("b_modifica"))->click();

        dialogos_->Answer(mrYes);  // "Deseja excluir registro?"
        // Here the refusal comes up as a message, because the delete runs in the button's click
        // handler; B_GravaClick above was called directly and its exception reached the test.
        d.findChild<QPushButton*>(QStringLiteral("b_exclui"))->click();
        EXPECT_TRUE(dialogos_->Texts().contains(alterado)) << dialogos_->Texts().join(u'|').toStdString();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(valor || '/' || observacao, ' ') FROM korva_fin.custo_titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = 10")),
              QStringLiteral("300/de B"));
}

}  // namespace
