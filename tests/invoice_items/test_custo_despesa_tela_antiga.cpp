// The older item form's cost-row dialog and trip-expense picker: the row's
// old value handed back, the accounts limited by the detail's referenced
// mode, a refused field keeping the clerk in it, the unused balance
// computation; expenses written all or nothing, and an expense another clerk
// took meanwhile refused.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Despesa.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_DistribuicaoCusto.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "tests/invoice_items/ItemFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

using DialogoAntigo = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;
using DespesasAntigas = TF_Nota_Entrada_Detalhe_Item_Despesa;

// Runs the tab and the dialog on the same open item, with callbacks that read the fixture's
// members at each call. A test changes the mode, the discount or the product total by assigning a
// member, without binding the dialog again.
class CustoTelaAntigaTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The expected figures rest on these rows: the item is worth 100.00 and row 8750 already
        // holds 40.00 of it, which leaves 60.00. E-87 has cost centres and a link to one cost
        // object, E-88 has neither. The three expenses start without a cost row, which is what
        // leaves them free to be taken.
        Sql(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, descontos,
    total_produtos, valor_servico) VALUES (8710, 1, 8701, 0, 100, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, valor_mercadoria, valor_total) VALUES (8711, 8710, 88, 3, 100.00, 100.00);
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (8720, 'Despesas', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho,
    codigo_conta_contabil) VALUES ('E-87', 'Fretes', 1, 1, 8720, 8730), ('E-88', 'Manutenção', 1, 1, 8720, 8731);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (8740, 'Expedição', 1);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
    VALUES (8730, 1, 'E-87', 'Fretes', 1), (8731, 1, 'E-88', 'Manutenção', 0);
INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (8730, 8740);
INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
    codigo_material, codigo_almoxarifado, codigo_empenho, valor) VALUES (8750, 8710, 88, 3, 'E-88', 40.00);
INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor,
    codigo_conta_contabil, quantidade, despesa_valor) VALUES
    (8761, 1, 8701, 8730, 5, 30.00), (8762, 1, 8701, 8730, 2, 12.00), (8763, 1, 8701, 8730, 1, 5.00)
)SQL"));
        // The text brings its own FROM clause, and the closing comment marker hides anything
        // appended to it on the same line.
        Linha(QStringLiteral("* FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 8711 --"));
        aba_ = std::make_unique<TAbaDistribuicaoCustoItem>(
            fonte_, TAbaDistribuicaoCustoItem::Formulario{[this](const char* campo) { return Cabecalho(campo); },
                                                          [] {}, [](bool) {}, {}});
        aba_->Abre();
        dialogo_.reset(CreateForm<DialogoAntigo>(nullptr));
        // The last two callbacks are what the tests observe and steer: one records the value the
        // dialog hands back, the other supplies the referenced mode.
        dialogo_->Vincula(aba_->DS_Objeto_Custo_Empenho,
                          {[this](const char* campo) { return Cabecalho(campo); }, [this] { return linha_.get(); },
                           [] { return false; }},
                          {[this](const platform::Decimal& valor) { valorAntigo_ = valor; },
                           [this] { return referenciada_; }});
    }

    void TearDown() override
    {
        // The dialog goes before the tab whose data source it is bound to, and both go before the
        // base fixture is torn down.
        dialogo_.reset();
        aba_.reset();
        ItemFixture::TearDown();
    }

    // Answers header lookups from constants and members. Names are compared exactly, in upper
    // case, and one not listed gives an invalid QVariant, so a form that starts reading another
    // header field needs a branch here.
    QVariant Cabecalho(const char* campo) const
    {
        const QString nome = QString::fromLatin1(campo);
        if (nome == u"CODIGO_EMPRESA")
            return 1;
        if (nome == u"CODIGO_FORNECEDOR")
            return 8701;
        if (nome == u"SEQUENCIAL_NOTA_ENTRADA")
            return 8710;
        if (nome == u"DESCONTOS")
            return descontos_;
        if (nome == u"TOTAL_PRODUTOS")
            return totalProdutos_;
        return {};
    }

    // Gives the invoice's cost rows as code=value in id order, leaving out the seeded 8750; a row
    // without a commitment shows "-". With no rows string_agg gives NULL, which the tests compare
    // as an empty string. A row whose value is NULL drops out of the list, because the
    // concatenation becomes NULL too.
    QString Linhas()
    {
        return Valor(QStringLiteral("SELECT string_agg(nvl(codigo_empenho, '-') || '=' || valor, ',' "
                                    "ORDER BY id_objeto_custo_item_entrada) FROM korva_mat.objeto_custo_item_entrada "
                                    "WHERE sequencial_nota_entrada = 8710 AND id_objeto_custo_item_entrada <> 8750"));
    }
    // An expense counts as taken once it points at a cost row. There is no filter on trip or
    // invoice, so what another session has committed shows up here as well.
    QString Marcadas()
    {
        return Valor(QStringLiteral("SELECT string_agg(id_cte_viagem_despesa::text, ',' ORDER BY id_cte_viagem_despesa) "
                                    "FROM korva_fis.cte_viagem_despesa WHERE id_objeto_custo_item_entrada IS NOT NULL"));
    }

    // The picker on the item, the given expenses ticked, "Grava" clicked;
    // the message of a refusal ("" when it wrote).
    QString GravaDespesas(const QList<int>& ticadas)
    {
        std::unique_ptr<DespesasAntigas> picker(CreateForm<DespesasAntigas>(nullptr, *linha_));
        F_Nota_Entrada_Detalhe_Item_Despesa = picker.get();
        picker->Abre(1, 8701);
        return GravaDespesas(*picker, ticadas);
    }
    // Takes a picker that is already open, so a test can let another session change the data
    // between the listing and the click.
    QString GravaDespesas(DespesasAntigas& picker, const QList<int>& ticadas)
    {
        QString erro;
        ScriptedDialogs dialogs;
        // The answer has to be queued before ShowModal, which runs it while the form is up.
        // Capturing locals by reference holds because ShowModal returns before this method does.
        dialogs->AnswerModal<DespesasAntigas>([&](DespesasAntigas& f) {
            for (f.Q_ViagemDespesa.First(); !f.Q_ViagemDespesa.Eof(); f.Q_ViagemDespesa.Next())
                if (ticadas.contains(f.Q_ViagemDespesa.FieldByName(QStringLiteral("ID_CTE_VIAGEM_DESPESA"))->AsInteger())) {
                    f.Q_ViagemDespesa.Edit();
                    f.Q_ViagemDespesa.FieldByName(QStringLiteral("SELECIONADO"))->SetAsInteger(1);
                    f.Q_ViagemDespesa.Post();
                }
            // The handler catches the refusal itself, so the form still closes with a result and
            // the caller gets the text to compare.
            try {
                f.btnGravarClick();
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
            EXPECT_TRUE(f.btnGravar->isEnabled());
            return mrOk;
        });
        picker.ShowModal();
        EXPECT_EQ(picker.objectName(), QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa"));
        return erro;
    }

    std::unique_ptr<TAbaDistribuicaoCustoItem> aba_;
    std::unique_ptr<DialogoAntigo> dialogo_;
    // Starts at a value no test expects, so a callback that was never called cannot pass for
    // 40.00, 60.00 or zero.
    platform::Decimal valorAntigo_ = D("-1");
    int referenciada_ = 0;
    double descontos_ = 0;
    double totalProdutos_ = 100;
};

// Each showing hands the item form the row's value as it was (0 for a row
// without one), and the destination is called an account whatever the chart.
TEST_F(CustoTelaAntigaTest, ShowingHandsTheRowsOldValueBack)
{
    ASSERT_EQ(aba_->Q_Objeto_Custo_Empenho.RecordCount(), 1);
    ScriptedDialogs dialogs;
    const auto fecha = [](DialogoAntigo& f) {
        EXPECT_EQ(f.objectName(), QStringLiteral("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lblEmpenho"))->text(), QStringLiteral("Conta Contábil"));
        f.Cancela();
        f.Close();
        return mrCancel;
    };
    dialogs->AnswerModal<DialogoAntigo>(fecha);
    dialogo_->AlteraRegistro(aba_->Q_Objeto_Custo_Empenho);
    EXPECT_EQ(valorAntigo_, D("40.00"));

    // A new row shows the balance it is offered.
    dialogs->AnswerModal<DialogoAntigo>(fecha);
    dialogo_->NovoRegistro(aba_->Q_Objeto_Custo_Empenho);
    // The item's 100.00 less the 40.00 stored, with no discount in the header.
    EXPECT_EQ(valorAntigo_, D("60.00"));

    Executa(QStringLiteral("UPDATE korva_mat.objeto_custo_item_entrada SET valor = NULL "
                           "WHERE id_objeto_custo_item_entrada = 8750"));
    // The dataset still holds the 40.00 read in SetUp, so the tab has to be opened again to see
    // the NULL.
    aba_->Abre();
    dialogs->AnswerModal<DialogoAntigo>(fecha);
    dialogo_->AlteraRegistro(aba_->Q_Objeto_Custo_Empenho);
    EXPECT_EQ(valorAntigo_, platform::Decimal());
}

// The accounts offered follow the mode the detail read at its last page
// change, not the invoice's documents read again: the invoice does reference
// invoice 8712 (whose cost line is on E-88).
TEST_F(CustoTelaAntigaTest, AccountsFollowTheDetailsReferencedMode)
{
    // Invoice 8712 has its one cost line on account 8731, which is E-88, and document 8714 ties
    // 8710 to it. The link exists in both cases below, so only the mode from the callback can make
    // the offers differ.
    Sql(QStringLiteral(R"SQL(INSERT INTO korva.config_korva (id) VALUES (1) ON CONFLICT (id) DO NOTHING;
UPDATE korva.config_korva SET plano_contas_unificado = 1;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (8712, 1);
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_conta_contabil, valor)
    VALUES (8713, 8712, 8731, 10);
INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo,
    nota_entrada_relacionada) VALUES (8714, 8710, 'E', 8712)
)SQL"));
    std::unique_ptr<TF_PesquisaGlobal2> pesquisa(CreateForm<TF_PesquisaGlobal2>());
    TF_PesquisaGlobal2* const anterior = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = pesquisa.get();
    // The guard is declared after pesquisa, so it puts the old global pointer back before the form
    // is destroyed, also when the test ends early.
    const auto restaura = qScopeGuard([anterior] { F_PesquisaGlobal2 = anterior; });
    const struct {
        int modo;
        QStringList oferecidas;
    } casos[] = {{0, {QStringLiteral("E-87"), QStringLiteral("E-88")}}, {1, {QStringLiteral("E-88")}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        referenciada_ = c.modo;
        QStringList oferecidas;
        ScriptedDialogs dialogs;
        // Two answers are queued because the modals nest: the click inside the first opens the
        // search, which takes the second before the click returns.
        dialogs->AnswerModal<DialogoAntigo>([](DialogoAntigo& f) {
            f.b_empenhoClick();
            f.Cancela();
            f.Close();
            return mrCancel;
        });
        dialogs->AnswerModal<TF_PesquisaGlobal2>([&oferecidas](TF_PesquisaGlobal2& p) {
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidas << p.Query.Fields(1)->AsString();
            return mrCancel;
        });
        dialogo_->NovoRegistro(aba_->Q_Objeto_Custo_Empenho);
        // Only which accounts are offered matters here, so the order of the search is taken out of
        // the comparison.
        oferecidas.sort();
        EXPECT_EQ(oferecidas, c.oferecidas);
    }
}

// An account with cost centres and exactly one cost object fills that cost
// object and locks it; a commitment refused keeps the clerk in the field
// (the exit aborts) and fills no description.
TEST_F(CustoTelaAntigaTest, SingleLinkedCostObjectFillsAndLocksAndARefusalAborts)
{
    Sql(QStringLiteral("INSERT INTO korva.config_korva (id) VALUES (1) ON CONFLICT (id) DO NOTHING;\n"
                       "UPDATE korva.config_korva SET plano_contas_unificado = 1"));
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<DialogoAntigo>([&dialogs](DialogoAntigo& f) {
        auto* linha = f.MainTable;
        // E-87 qualifies because SetUp gives it possui_centro_custo 1 and a single link, to 8740;
        // a second link there would break these checks.
        f.verifica_conta_contabil(QStringLiteral("E-87"));
        EXPECT_EQ(linha->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsInteger(), 8740);
        EXPECT_EQ(linha->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->AsString(), QStringLiteral("Expedição"));
        EXPECT_FALSE(f.b_objeto_custo->isEnabled());
        EXPECT_TRUE(f.DBEdit1->ReadOnly());

        // Keeps the number of texts so far, so that the comparison below covers only what the exit
        // handler shows.
        const auto antes = dialogs->Texts().size();
        linha->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsString(QStringLiteral("X-99"));
        EXPECT_THROW(f.DBEdit2Exit(), platform::EAbort);
        EXPECT_EQ(dialogs->Texts().mid(antes),
                  QStringList{QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou "
                                             "não estar marcada como visível para o módulo financeiro! Verifique o "
                                             "cadastro de Conta Contábil!")});
        EXPECT_TRUE(linha->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))->IsNull());
        f.Cancela();
        f.Close();
        return mrCancel;
    });
    dialogo_->NovoRegistro(aba_->Q_Objeto_Custo_Empenho);
}

// What is left: header discount 10 on products 200 (5 %) takes 5.00 off the
// item's 100.00; the stored row (40.00) and the value make the result.
TEST_F(CustoTelaAntigaTest, TotalsTakeTheDiscountShareAndTheStoredRows)
{
    // The result is the stored 40.00 plus valor, and distribuido is the base less that sum: 95.00
    // - 52.50 = 42.50. In the last case 40.00 + 60.00 = 100.00 passes the base of 95.00, and the
    // remainder comes back negative instead of stopping at zero.
    const struct {
        double descontos, valor, resultado, distribuido;
    } casos[] = {
        {10, 12.50, 52.50, 42.50},  // base 95.00
        {0, 12.50, 52.50, 47.50},   // no discount: base 100.00
        {10, 60.00, 100.00, -5.00}, // more than the base
    };
    ScriptedDialogs dialogs;
    dialogs->AnswerModal<DialogoAntigo>([&](DialogoAntigo& f) {
        // Set while the dialog is open, which works because the header callback reads the member
        // at each call. With the default of 100, a discount of 10 would be 10 % instead of 5 %.
        totalProdutos_ = 200;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.descontos);
            SCOPED_TRACE(c.valor);
            descontos_ = c.descontos;
            double distribuido = 0;
            EXPECT_DOUBLE_EQ(f.CalculaTotais(c.valor, distribuido), c.resultado);
            EXPECT_DOUBLE_EQ(distribuido, c.distribuido);
        }
        f.Cancela();
        f.Close();
        return mrCancel;
    });
    // The dialog is open on row 8750 itself, and its 40.00 still counts as a stored row in the
    // expected totals.
    dialogo_->AlteraRegistro(aba_->Q_Objeto_Custo_Empenho);
}

// Two of three expenses ticked: two rows and two marks; a refusal on the
// second row leaves neither row nor mark.
TEST_F(CustoTelaAntigaTest, TickedExpensesWrittenAllOrNothing)
{
    using korva::test::FalhaInjetada;
    // The refused pass has to come first: it leaves nothing behind, so the second can write the
    // same two expenses. The other way round they would already be linked.
    for (const bool falha : {true, false}) {
        SCOPED_TRACE(falha);
        std::unique_ptr<FalhaInjetada> recusa;
        if (falha)
            recusa = std::make_unique<FalhaInjetada>(korva::BancoCompartilhado(),
                                                     QStringLiteral("korva_mat.objeto_custo_item_entrada"),
                                                     korva::test::NaEnesimaLinha(2));
        // 8762 stays unticked, so its 12.00 must not appear in the rows, nor its id in the marks.
        const QString erro = GravaDespesas({8761, 8763});
        if (falha) {
            EXPECT_TRUE(erro.contains(recusa->Mensagem())) << erro.toStdString();
            EXPECT_EQ(Linhas(), QString());
            EXPECT_EQ(Marcadas(), QString());
        } else {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(Linhas(), QStringLiteral("E-87=30.00,E-87=5.00"));
            EXPECT_EQ(Marcadas(), QStringLiteral("8761,8763"));
            // The two checks above would also pass with the links crossed. Joining on the link and
            // on equal values shows that 8761 points at the 30.00 row and 8763 at the 5.00 row.
            EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fis.cte_viagem_despesa d "
                                           "JOIN korva_mat.objeto_custo_item_entrada o "
                                           "ON o.id_objeto_custo_item_entrada = d.id_objeto_custo_item_entrada "
                                           "AND o.valor = d.despesa_valor")),
                      QStringLiteral("2"));
        }
    }
}

// Another clerk takes expense 8764 into a row of his while this picker lists
// it: the write waits for him, then refuses, and nothing of it stands. (The
// fixture's rows are not committed, so the other clerk's expense is his own.)
TEST_F(CustoTelaAntigaTest, ExpenseAnotherClerkTookMeanwhileIsRefused)
{
    korva::test::SessaoConcorrente outro;
    // The second session commits its rows, so they have to be deleted here. The ROLLBACK first
    // ends a transaction that a failed check may have left open, and the expense goes before the
    // cost row it points at.
    const auto limpa = qScopeGuard([&outro] {
        outro.Tenta("ROLLBACK");
        outro.Executa("DELETE FROM korva_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 8764;"
                      "DELETE FROM korva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 8790");
    });
    outro.Executa("INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, "
                  "codigo_conta_contabil, quantidade, despesa_valor) VALUES (8764, 2, 8701, 8730, 3, 12.00)");
    std::unique_ptr<DespesasAntigas> picker(CreateForm<DespesasAntigas>(nullptr, *linha_));
    picker->Abre(1, 8701);
    ASSERT_EQ(picker->Q_ViagemDespesa.RecordCount(), 4);
    // The transaction stays open, so this session holds the lock on 8764 while the picker still
    // lists the expense as free.
    outro.Executa("BEGIN; INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                  "sequencial_nota_entrada, codigo_material, codigo_almoxarifado, valor) VALUES (8790, 8710, 88, 3, 12);"
                  "UPDATE korva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = 8790 "
                  "WHERE id_cte_viagem_despesa = 8764");
    // Armed before the write, so that the COMMIT goes out once the fixture's session is blocked.
    // Without it the write would wait on a lock that nobody releases.
    outro.AoBloquear(korva::test::PidDe(korva::BancoCompartilhado()), "COMMIT");
    const QString erro = GravaDespesas(*picker, {8761, 8764});
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the write did not wait for the other clerk's expense";
    EXPECT_EQ(erro, QStringLiteral("A despesa de viagem 8764 já foi distribuída por outro usuário. Nenhuma despesa foi "
                                   "gravada."));
    // The row without an account is the other session's 8790. Expense 8761 was ticked and free
    // too, but it gets neither row nor mark because the whole write is refused.
    EXPECT_EQ(Linhas(), QStringLiteral("-=12.00"));
    EXPECT_EQ(Marcadas(), QStringLiteral("8764"));
}

// A cost row another clerk changed since this form read it: the save waits
// for him, then refuses, and the row keeps his value.
TEST_F(CustoTelaAntigaTest, CostRowAnotherClerkChangedIsRefused)
{
    korva::test::SessaoConcorrente outro;
    const auto limpa = qScopeGuard([&outro] {
        outro.Tenta("ROLLBACK");
        outro.Executa("DELETE FROM korva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 8791");
    });
    outro.Executa("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                  "sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho, valor) "
                  "VALUES (8791, 8710, 88, 3, 'E-87', 20.00)");
    // Opened again after 8791 was committed, so the dataset holds 20.00 as the value it read; the
    // save later finds that value changed.
    aba_->Abre();
    auto& linhas = aba_->Q_Objeto_Custo_Empenho;
    ASSERT_TRUE(linhas.Locate(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), 8791));
    outro.Executa("BEGIN; UPDATE korva_mat.objeto_custo_item_entrada SET valor = 25.00 "
                  "WHERE id_objeto_custo_item_entrada = 8791");
    outro.AoBloquear(korva::test::PidDe(korva::BancoCompartilhado()), "COMMIT");
    linhas.Edit();
    linhas.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("30"));
    // Post keeps the 30 in the dataset; ApplyUpdates below is what sends it to the database.
    linhas.Post();
    QString erro;
    try {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        linhas.ApplyUpdates();
        transacao.Commit();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the save did not wait for the other clerk's row";
    EXPECT_TRUE(erro.contains(QStringLiteral("O registro foi alterado por outro usuário"))) << erro.toStdString();
    // 20.00 here would mean the other clerk's change was lost, and 30.00 that this save overwrote
    // it.
    EXPECT_EQ(Valor(QStringLiteral("SELECT valor FROM korva_mat.objeto_custo_item_entrada "
                                   "WHERE id_objeto_custo_item_entrada = 8791")),
              QStringLiteral("25.00"));
}

}  // namespace
