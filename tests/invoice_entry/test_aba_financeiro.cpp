// The tabs "Fin&anceiro" and "Histórico do Bem" of the incoming-invoice
// detail, their pickers and dialogs.
#include "tests/invoice_entry/DetalheAbertoFixture.h"
#include "tests/support/FalhaInjetada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_entry/AbaFinanceiroNotaEntrada.h"
#include "src/invoice_entry/AbaHistoricoBemNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include <QAction>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Rows that the tests of both tabs start from. The categories differ in one switch apiece: 20 is
// freight, 21 has the cost split by item turned on, 22 asks for the equipment of the items.
// Species 1 is permitted to the user POSTGRES, so title creation works until a test removes that
// row. Offsetting receivables starts switched off, and data_sistema_custo_ne starts null, so tests
// that need either one turn it on themselves. Rule 5 gives the carrier two installments: 30
// percent after 10 days and 70 percent after 40 days.
const char kDadosAba[] = R"SQL(
TRUNCATE korva_fin.titulo_pagar, korva_mat.vencimentos_nota, korva_fin.custo_titulo_pagar, korva_mat.nota_entrada_custo,
         korva_mat.nota_entrada_compensacao, korva_fin.titulo_receber, korva_ven.transportadora,
         korva_ven.transp_parametros_parcelas, korva_ven.transp_parametros_regras, korva_fis.tipo_imposto, korva_fis.tipo_imposto_titulo,
         korva_mat.tributacao_entrada, korva_fin.especie_titulo CASCADE;
TRUNCATE korva_mat.objeto_custo_item_entrada, korva_fis.bem, korva_mat.historico_nota_equipamento, korva_fin.parametros;
UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1, data_sistema_custo_ne = NULL;
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao, frete,
                                              sequencial_especie_titulo, objeto_custo_item_nota_entrada,
                                              informar_equipamento_item)
    VALUES (20, 'Frete', 1, 0, 1, 1, 0, 0), (21, 'Material com rateio', 1, 0, 0, 1, 1, 0),
           (22, 'Manutenção', 1, 0, 0, 1, 0, 1);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie) VALUES (1, 'DUP');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES');
INSERT INTO korva_fin.parametros (codigo_empresa, utiliza_compensacao_financeira) VALUES (1, 0);
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, complemento_titulo, sequencial_especie_default) VALUES (1, 'F', 1);
INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao, criterio_aprovacao_parcelas)
    VALUES (5, '30/70', 'S');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras)
    VALUES (1, 'Transportes Goiás', 13, 5);
INSERT INTO korva_ven.transp_parametros_parcelas VALUES (5, 1, 30, 10), (5, 2, 70, 40);
)SQL";

// The usual course of a test is to store an invoice with plain SQL, queue the dialog answers in a
// ScriptedDialogs, and let Altera open the invoice's detail and run a lambda on it. The lambda
// enters the tab and presses buttons; the outcome is then read from the dialog texts and from the
// tables with Valor. Answers have to be queued before the click that needs them, because the click
// does not return until the dialog it opened is finished. The list window in lista_ outlives one
// Altera call, which matters to tests that loop over cases.
class AbaFinanceiroTest : public DetalheAbertoFixture {
protected:
    // The base class prepares the database first, because the script above relies on rows it does
    // not create. Its UPDATE of config_korva, for example, changes nothing unless a row is already
    // there.
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        Executa(QString::fromUtf8(kDadosAba));
    }

    // Stores the standard invoice and then overwrites columns of its row directly, so a test can
    // reach states without typing them on screen. The assignments are spliced in as SQL text:
    // "valor_total = 1000" with key 780106 becomes SET valor_total = 1000 WHERE
    // sequencial_nota_entrada = 780106. An empty text leaves the invoice as GravaNota wrote it.
    // The key is filled in by a second arg call, so the assignments must not contain a place
    // marker such as %1 themselves.
    void GravaNotaCom(qint64 chave, const QString& atribuicoes)
    {
        GravaNota(chave);
        if (!atribuicoes.isEmpty())
            Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET %1 WHERE sequencial_nota_entrada = %2")
                        .arg(atribuicoes)
                        .arg(chave));
    }

    // Counts by the invoice key held in the title's own row. A title tied to the invoice just by a
    // row in vencimentos_nota, as title 7850 is in the refusal cases, does not enter this count.
    int Titulos(qint64 nota)
    {
        return Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = %1").arg(nota))
            .toInt();
    }

    // Switches page by the control's object name. The switch matters for more than visibility:
    // entering the financial tab can itself write the cost distribution, as a later test checks.
    // Qt signals a page change when the current page really differs, so calling this for the page
    // already shown sets nothing off.
    static void EntraNaAba(TF_Nota_Entrada_Detalhe_Novo& d, const char* aba)
    {
        d.PageControl1->setCurrentWidget(d.Controle(aba));
    }
};

// Runs the add-title button against invoices that must be turned down, one reason per case. A case
// passes when its message was shown, the flow did not get as far as asking for a manual title, and
// no new title reached the table.
TEST_F(AbaFinanceiroTest, AdicionarTituloRecusado)
{
    struct Caso {
        const char* nome;
        const char* nota;        // assignments of the invoice row
        const char* preparo;     // more rows
        QString mensagem;
    };
    // Cases are built so that the refusal named is the one met. Material 501 costs 100 but has no
    // cost split although category 21 requires one. Tax 10 is withheld and is to generate a title,
    // while tipo_imposto_titulo was emptied in SetUp. The title of 150 exceeds the invoice's
    // total. The two species cases differ in the path taken, freight installments for category 20
    // and a manual title otherwise, and their messages end differently, so the texts are not
    // interchangeable.
    const Caso casos[] = {
        {"divergência de rateio", "sequencial_categoria_entrada = 21",
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
         "codigo_almoxarifado, valor_total) VALUES (1, 780100, 501, 1, 100)",
         QStringLiteral("Existem os itens (501) com divergência de rateio de custo. Necessário ajustar antes de adicionar "
                        "os títulos a pagar!")},
        {"imposto retido sem parâmetros", "",
         "INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar) "
         "VALUES (10, 'IRRF', 1, 1); INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, "
         "sequencial_nota_entrada, codigo_tipo_imposto, imposto_creditado) VALUES (1, 780100, 10, 1.5)",
         QStringLiteral("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!"
                        "\rTipo Imposto: \r10-IRRF")},
        {"total zero", "valor_total = 0, total_produtos = 0", "",
         QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!")},
        {"títulos acima do total", "",
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, origem, valor, data_baixa) "
         "VALUES (7850, 100, 'A', 150, DATE '2026-01-01'); INSERT INTO korva_mat.vencimentos_nota VALUES (780100, 7850, 150)",
         QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total "
                        "da nota!")},
        {"espécie não permitida", "sequencial_categoria_entrada = 20, codigo_fornecedor = 103",
         "DELETE FROM korva_fin.especie_titulo_usuario",
         QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!")},
        // A manual title falls back on the company's default species, which the user lacks too.
        {"espécie do título manual não permitida", "", "DELETE FROM korva_fin.especie_titulo_usuario",
         QStringLiteral("Espécie de Título não permitida para o usuário! Verifique!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the key 780100 and fixed row keys, so what the previous case stored has
        // to go before the next insert. The species permission is put back because two of the
        // cases delete it; without this, the order of the cases would decide which refusal
        // appears.
        Executa("TRUNCATE korva_mat.item_entrada, korva_mat.nota_entrada, korva_fin.titulo_pagar, korva_mat.vencimentos_nota, "
                "korva_mat.tributacao_entrada, korva_fis.tipo_imposto, korva_fin.especie_titulo_usuario;"
                "INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES')");
        // The invoice goes in before the extra rows, since these refer to its key, and both go in
        // before the detail is opened, so that the screen loads the finished state.
        GravaNotaCom(780100, QString::fromUtf8(c.nota));
        if (*c.preparo)
            Executa(QString::fromUtf8(c.preparo));
        // Drops the list window left by the previous case, so that Altera works from a newly built
        // one instead of rows loaded before the tables were reset. The pointer must be cleared as
        // well, since the window behind it no longer exists.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        bool manual = false;
        Altera(dialogos, 780100, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EntraNaAba(d, "TabSheetCusto");
            d.AbaFinanceiro->IncluiTituloManual = [&](const platform::Decimal&, const QVariant&, const QVariant&) {
                manual = true;
                return QVariant();
            };
            d.AbaFinanceiro->b_add_vencimento->click();
        });
        EXPECT_TRUE(dialogos->Texts().contains(c.mensagem)) << dialogos->Texts().join(u'|').toStdString();
        EXPECT_FALSE(manual);
        // Titles of origin 'A' are left out because one case inserts such a title itself, the
        // advance of 150. A title created by the button in spite of the refusal would raise the
        // count above zero.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_pagar WHERE origem <> 'A'"), QStringLiteral("0"));
    }
}

// An invoice may name a customer in place of a supplier. A payable title needs a supplier, so for
// such an invoice the button ends in a message and writes nothing.
TEST_F(AbaFinanceiroTest, ClienteQueNaoEFornecedorNaoRecebeTitulo)
{
    // The supplier has to be nulled and not merely accompanied by a customer; with a supplier
    // still in the row the refusal tested here would have nothing to object to.
    GravaNotaCom(780101, QStringLiteral("codigo_fornecedor = NULL, codigo_cliente = 200, sequencial_categoria_entrada = 2"));
    ScriptedDialogs dialogos;
    Altera(dialogos, 780101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        d.AbaFinanceiro->b_add_vencimento->click();
    });
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Atenção! Este cliente não é um fornecedor!")))
        << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Titulos(780101), 0);
}

// Covers input that is a number but not a whole one. The conversion has to fail with the
// Portuguese wording before a single cost row is written.
TEST_F(AbaFinanceiroTest, TabelaDeRateioDigitadaQueNaoEInteiraEDitaEmPortugues)
{
    GravaNotaCom(780105, QStringLiteral("codigo_fornecedor = 103"));
    ScriptedDialogs dialogos;
    Altera(dialogos, 780105, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        aba.Edit2->setText(QStringLiteral("1,5"));
        try {
            // The handler is called directly so that its exception travels into this try block.
            // ADD_FAILURE covers the other outcome: a call that returns normally would otherwise
            // slip past the check in the catch branch and the test would pass without having
            // tested anything.
            aba.SpeedButton3Click();
            ADD_FAILURE() << "a table that is no whole number was applied";
        } catch (const platform::EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'1,5' não é um número inteiro válido"));
        }
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 780105"),
              QStringLiteral("0"));
}

// An apportionment table is applied only when the clerk confirms the
// question naming it; the undistributed amount is then spread over the
// table's shares and the grid shows the new rows.
TEST_F(AbaFinanceiroTest, TabelaDeRateioConfirmadaIncluiADistribuicaoEReabreAGrade)
{
    // With a total of 1000 and no cost rows yet, the whole 1000 is undistributed. The shares of
    // table 781 make that 600 for commitment 41 (60 percent) and 400 for commitment 42 (40
    // percent).
    GravaNotaCom(780106, QStringLiteral("codigo_fornecedor = 103, valor_total = 1000"));
    // The items are deleted before the table that owns them and inserted after it, which keeps the
    // order valid where the item refers to its table. Deleting first also lets the fixed keys 781,
    // 7811 and 7812 be inserted again if they were left in the database.
    Executa("DELETE FROM korva_ger.tabela_rateio_item WHERE id_tabela_rateio = 781;"
            "DELETE FROM korva_ger.tabela_rateio WHERE id_tabela_rateio = 781;"
            "INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (781, 'Rateio administrativo');"
            "INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, "
            "percentual) VALUES (7811, 781, 41, 60), (7812, 781, 42, 40)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 780106, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        aba.Edit2->setText(QStringLiteral("781"));
        // Leaving the edit looks the table up and puts its name in Label39. The question asked by
        // the button contains that same name, so the exit has to run before the button, as it
        // would for a user moving from the field to the button.
        aba.Edit2Exit();
        EXPECT_EQ(aba.Label39->text(), QStringLiteral("Rateio administrativo"));
        // The distribution may not be open yet at this point. A closed dataset counts as zero
        // rows, and the same rule is used after the refusal so that the two numbers can be
        // compared.
        const int antes = aba.Q_DistribuicaoCusto.Active() ? aba.Q_DistribuicaoCusto.RecordCount() : 0;

        // Clears what was shown so far, so the equality below proves that the button asked one
        // question and showed nothing else.
        dialogos->ClearShown();
        dialogos->Answer(platform::ui::mrNo);
        aba.SpeedButton3Click();
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"Deseja incluir a Distribuição Financeira com base na Tabela Rateio administrativo?"});
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 780106"),
                  QStringLiteral("0"));
        EXPECT_EQ(aba.Q_DistribuicaoCusto.Active() ? aba.Q_DistribuicaoCusto.RecordCount() : 0, antes);

        // Same table and same button as before; the answer is the sole difference. This shows that
        // the earlier No left the tab in a state from which the table can still be applied.
        dialogos->Answer(platform::ui::mrYes);
        aba.SpeedButton3Click();
        // Inside a lambda an ASSERT leaves the lambda and not the test. If the dataset were
        // closed, the row count would be skipped, but the check of the stored rows after Altera
        // would still run.
        ASSERT_TRUE(aba.Q_DistribuicaoCusto.Active());
        EXPECT_EQ(aba.Q_DistribuicaoCusto.RecordCount(), 2);
    });
    // The rows are joined into one string ordered by commitment, so one comparison covers the
    // number of rows, the amounts and the origin. Origin 'M' is the one that the screen lets the
    // user change later, unlike 'A', which marks rows derived from the items.
    EXPECT_EQ(Valor("SELECT string_agg(codigo_empenho || ' ' || valor || ' ' || origem, '; ' ORDER BY codigo_empenho) "
                    "FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 780106"),
              QStringLiteral("41 600.00 M; 42 400.00 M"));
}

// For a freight invoice the button creates the carrier's installments without asking for a manual
// title. The installments belong together: removing one removes the set. Neither step raises a
// question, which the empty list of texts confirms, while deleting a manual title does ask for
// confirmation.
TEST_F(AbaFinanceiroTest, ParcelasDaTransportadoraPeloBotaoEExclusaoDeUmaApagaTodas)
{
    // The odd cent shows how the split rounds. 30 percent of 1000.01 is 300.003 and is stored as
    // 300.00; the second installment takes 700.01, so the two still add up to 1000.01.
    GravaNotaCom(780102, QStringLiteral("sequencial_categoria_entrada = 20, codigo_fornecedor = 103, valor_total = 1000.01, "
                                        "total_produtos = 1000.01"));
    ScriptedDialogs dialogos;
    Altera(dialogos, 780102, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        aba.b_add_vencimento->click();
        ASSERT_EQ(aba.Q_Titulo_Pagar.RecordCount(), 2);
        // Both due dates count from 1 March 2026: 10 days later is 11 March and 40 days later is
        // 10 April.
        EXPECT_EQ(Valor("SELECT string_agg(valor || ' ' || to_char(data_vencimento, 'DD/MM/YYYY'), '; ' ORDER BY "
                        "data_vencimento) FROM korva_fin.titulo_pagar"),
                  QStringLiteral("300.00 11/03/2026; 700.01 10/04/2026"));
        // Puts the cursor on the first installment and reloads the titles before looking at the
        // delete button, whose state depends on the title that is current.
        aba.Q_Titulo_Pagar.First();
        aba.AbreTitulos();
        ASSERT_TRUE(aba.b_exclui_vencimento->isEnabled());
        aba.b_exclui_vencimento->click();
        EXPECT_TRUE(aba.Q_Titulo_Pagar.IsEmpty());
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Titulos(780102), 0);
}

// The amount offered for a manual title is what remains of the invoice after the tax withheld at
// source. When the tax takes the whole amount there is nothing left to pay, and the step that asks
// for the title must not be reached at all.
TEST_F(AbaFinanceiroTest, TituloManualLevaORestanteMenosORetidoENadaQuandoORetidoCobreTudo)
{
    // Tax 12 is withheld but does not generate a title of its own. It therefore lowers the amount
    // due without running into the refusal about missing title parameters, which applies to a tax
    // that generates one.
    Executa("INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar) "
            "VALUES (12, 'ISS', 1, 0)");
    struct Caso {
        const char* retido;
        const char* valor;  // nullptr: no title
    } casos[] = {{"20", "80"}, {"100", nullptr}};
    for (const Caso& c : casos) {
        // Both cases use the same invoice and tax row keys, so the earlier rows are removed first.
        // The tax row is deleted ahead of the invoice it points to.
        Executa("DELETE FROM korva_mat.tributacao_entrada; DELETE FROM korva_mat.nota_entrada");
        GravaNotaCom(780103, QStringLiteral("total_produtos = 100"));
        Executa(QStringLiteral("INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, "
                               "sequencial_nota_entrada, codigo_tipo_imposto, imposto_creditado) VALUES (1, 780103, 12, %1)")
                    .arg(QLatin1String(c.retido)));
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        QString pedido;
        Altera(dialogos, 780103, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EntraNaAba(d, "TabSheetCusto");
            d.AbaFinanceiro->IncluiTituloManual = [&](const platform::Decimal& valor, const QVariant& favorecido,
                                                      const QVariant&) {
                // Amount and payee are recorded in one text. For an invoice of 100 with 20
                // withheld it reads "80.00/100", where the part after the slash is supplier code
                // 100, not an amount. If the function is not called, the text stays empty, which
                // is what the second case expects.
                pedido = valor.ToString() + u'/' + favorecido.toString();
                return QVariant();
            };
            d.AbaFinanceiro->b_add_vencimento->click();
        });
        EXPECT_EQ(pedido, c.valor ? QString::fromUtf8(c.valor) + QStringLiteral(".00/100") : QString()) << c.retido;
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
    }
}

// A title created for a withheld tax carries the key of the tax row, and that makes the
// difference: it may be opened for changes but not removed from here. An ordinary title of the
// same invoice may be removed, provided the user has the right to see it and confirms.
TEST_F(AbaFinanceiroTest, TituloDeImpostoRetidoSeModificaMasNaoSeExclui)
{
    GravaNota(780104);
    // Title 7860 points to tax row 1 and title 7861 has null there; otherwise they are alike in
    // kind. Their amounts, 10 and 90, give the 100,00 expected in the footer. The employee is
    // stored under both spellings of the user name, so the right to see titles is found whichever
    // spelling the lookup uses.
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, "
            "codigo_fornecedor, origem, valor, sequencial_nota_entrada, sequencial_tributacao_entrada, data_emissao, "
            "data_vencimento, data_vencimento_original, sequencial_especie_titulo, codigo_indice, usuario_criacao, "
            "situacao_aprovacao, tipo_desconto) VALUES "
            "(7860, 'I1', 1, 1, 100, 'M', 10, 780104, 1, DATE '2026-03-01', DATE '2026-03-20', DATE '2026-03-20', 1, 1, "
            "'POSTGRES', 'N', 'P'), "
            "(7861, 'T1', 1, 1, 100, 'M', 90, 780104, NULL, DATE '2026-03-01', DATE '2026-03-25', DATE '2026-03-25', 1, 1, "
            "'POSTGRES', 'N', 'P');"
            "INSERT INTO korva_rh.funcionario (username, visualizar_titulo_pagar, codigo_funcionario) "
            "VALUES ('POSTGRES', 1, 1), ('postgres', 1, 2)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 780104, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        // The grid's footer sums the titles.
        EXPECT_EQ(aba.grd_Titulos->Footer().Text(aba.grd_Titulos->Columns().ColumnByFieldName("VALOR_TITULO")->Index()),
                  QStringLiteral("100,00"));
        // The buttons follow the current title, so the row has to be located before their state is
        // read.
        ASSERT_TRUE(aba.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", 7860));
        EXPECT_TRUE(aba.b_modifica_vencimento->isEnabled());
        EXPECT_FALSE(aba.b_exclui_vencimento->isEnabled());
        // Qt ignores click() on a disabled button, so this must neither delete the title nor raise
        // a question. The count of two titles further down would reveal a deletion.
        aba.b_exclui_vencimento->click();
        // Modifying opens the titles window on that title.
        QVariant aberto;
        // The callback runs while the titles window is open and notes which title it shows. Cancel
        // closes the window again without saving, so the title stays as it was inserted.
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
            aberto = t.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
            return platform::ui::mrCancel;
        });
        aba.b_modifica_vencimento->click();
        EXPECT_EQ(aberto.toInt(), 7860) << dialogos->Texts().join(u'|').toStdString();
        EXPECT_EQ(aba.flag, QStringLiteral("Modifica"));
        ASSERT_TRUE(aba.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", 7861));
        EXPECT_TRUE(aba.b_exclui_vencimento->isEnabled());
        // A title the user does not see in the titles list is not deleted.
        Executa("UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 0;"
                "UPDATE korva_fin.titulo_pagar SET usuario_criacao = 'OUTRO'");
        // Now the button is enabled but the user may not see the titles and did not create them.
        // Both facts have to be changed together, because the title was inserted with this user as
        // its creator. The click ends in a message and both titles remain.
        aba.b_exclui_vencimento->click();
        EXPECT_EQ(Titulos(780104), 2);
        // Nor opened to be modified.
        aberto = QVariant();
        // The variable was cleared just before, so a valid value after this click could come only
        // from a titles window that opened in spite of the missing right.
        aba.b_modifica_vencimento->click();
        EXPECT_FALSE(aberto.isValid());
        Executa("UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1");
        // With the right restored, the ordinary title is located again, which makes sure that the
        // confirmed deletion falls on 7861 and not on the tax title.
        ASSERT_TRUE(aba.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", 7861));
        dialogos->Answer(platform::ui::mrYes);
        aba.b_exclui_vencimento->click();
    });
    // Only the end of the dialog list is compared: refusal to delete, refusal to change, then the
    // confirmation. Their order follows the three clicks above, and the earlier part of the list
    // is left open.
    EXPECT_EQ(dialogos->Texts().mid(dialogos->Texts().size() - 3),
              (QStringList{QStringLiteral("Usuário não possui direitos para excluir este vencimento !"),
                           QStringLiteral("Usuário não possui direitos para alterar este vencimento !"),
                           QStringLiteral("Deseja excluir registro?")}));
    EXPECT_EQ(Titulos(780104), 1);
}

// A title whose cost rows cannot be deleted stays, with its cost rows, and
// the list shows it again.
TEST_F(AbaFinanceiroTest, ExclusaoDeTituloQueFalhaNosCustosNaoApagaNada)
{
    // The title of 100 has two cost rows, 60 and 40. Removing it means deleting from two tables,
    // and the fault is placed on the second of them to show that the two deletions stand or fall
    // together.
    GravaNota(780116);
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, "
            "codigo_fornecedor, origem, valor, sequencial_nota_entrada, data_emissao, data_vencimento, "
            "data_vencimento_original, sequencial_especie_titulo, codigo_indice, usuario_criacao, situacao_aprovacao, "
            "tipo_desconto) VALUES (7880, 'M1', 1, 1, 100, 'M', 100, 780116, DATE '2026-03-01', DATE '2026-03-20', "
            "DATE '2026-03-20', 1, 1, 'POSTGRES', 'N', 'P');"
            "INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, "
            "valor) VALUES (78801, 7880, 1, 60), (78802, 7880, 2, 40);"
            "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 7816;"
            "INSERT INTO korva_rh.funcionario (username, visualizar_titulo_pagar, codigo_funcionario) "
            "VALUES ('POSTGRES', 1, 7816);"
            "UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE upper(username) = upper(session_user)");
    // Gives titles and cost rows as one text. "1/2" is the untouched state and "0/0" would be a
    // complete deletion; anything else, such as "0/2" or "1/0", would mean that half the work was
    // kept.
    const auto guardado = [this] {
        return Valor("SELECT (SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 7880) || '/' || "
                     "(SELECT count(*) FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 7880)");
    };
    ScriptedDialogs dialogos;
    QString recusa;
    int linhas = -1;
    Altera(dialogos, 780116, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        ASSERT_TRUE(aba.b_exclui_vencimento->isEnabled());
        {
            // The injected failure lasts as long as this object, so the inner block confines it to
            // the one deletion. Its message is copied out while the object exists, because it is
            // needed after Altera to find the text among the dialogs.
            korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.custo_titulo_pagar"));
            recusa = falha.Mensagem();
            dialogos->Answer(platform::ui::mrYes);
            aba.b_exclui_vencimento->click();
        }
        linhas = aba.Q_Titulo_Pagar.RecordCount();
        // The row must not be left marked as deleted in the dataset's pending updates. If it were,
        // the screen would disagree with the table, and a later save could send the same deletion
        // again.
        EXPECT_FALSE(aba.Q_Titulo_Pagar.UpdatesPending());
        EXPECT_TRUE(aba.b_exclui_vencimento->isEnabled());
    });
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(guardado(), QStringLiteral("1/2"));
    bool mostrada = false;
    // The message is searched for inside the texts and not compared whole, so wording placed
    // around it does not matter.
    for (const QString& texto : dialogos->Texts())
        mostrada = mostrada || texto.contains(recusa);
    EXPECT_TRUE(mostrada) << dialogos->Texts().join(u'|').toStdString();
}

// Advances and contract titles exist independently of the invoice, so the delete button merely
// detaches them. An advance (origin 'A') asks first and a contract title (origin 'T') does not. In
// both cases the title row stays in titulo_pagar.
TEST_F(AbaFinanceiroTest, AdiantamentoSoSeDesvinculaConfirmadoEContratoSemPergunta)
{
    GravaNota(780111);
    // The titles are inserted free and then attached by setting their invoice key. The test
    // inserts nothing into vencimentos_nota, yet it relies on each title having one row there
    // afterwards; the first check of vinculos confirms this before the screen is opened.
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, "
            "origem, valor, data_vencimento, data_baixa) VALUES "
            "(7871, 'AD1', 1, 100, 'A', 30, DATE '2026-03-10', DATE '2026-02-01'), "
            "(7872, 'CT1', 1, 100, 'T', 20, DATE '2026-03-15', NULL);"
            "UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 780111 "
            "WHERE sequencial_titulo_pagar IN (7871, 7872)");
    // Describes each title as key, invoice and number of link rows. "7871:780111:1" is attached
    // and "7871:-:0" is free. Looking at both places shows a detachment that cleared the column
    // but left the link row, or the reverse.
    auto vinculos = [this] {
        return Valor("SELECT string_agg(t.sequencial_titulo_pagar || ':' || coalesce(t.sequencial_nota_entrada::text, '-') "
                     "|| ':' || (SELECT count(*) FROM korva_mat.vencimentos_nota v "
                     "WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar), ' ' ORDER BY t.sequencial_titulo_pagar) "
                     "FROM korva_fin.titulo_pagar t");
    };
    ASSERT_EQ(vinculos(), QStringLiteral("7871:780111:1 7872:780111:1"));
    ScriptedDialogs dialogos;
    Altera(dialogos, 780111, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        ASSERT_TRUE(aba.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", 7871));
        dialogos->Answer(platform::ui::mrNo);
        // Called directly because answering No ends the handler with EAbort, which the test wants
        // to catch here. The links must be unchanged and the button still usable afterwards.
        EXPECT_THROW(aba.b_exclui_vencimentoClick(), platform::EAbort);
        EXPECT_EQ(vinculos(), QStringLiteral("7871:780111:1 7872:780111:1"));
        EXPECT_TRUE(aba.b_exclui_vencimento->isEnabled());
        ASSERT_TRUE(aba.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", 7871));
        dialogos->Answer(platform::ui::mrYes);
        aba.b_exclui_vencimento->click();
        EXPECT_EQ(vinculos(), QStringLiteral("7871:-:0 7872:780111:1"));
        ASSERT_TRUE(aba.Q_Titulo_Pagar.Locate("SEQUENCIAL_TITULO_PAGAR", 7872));
        // No answer is queued for the contract title. A question at this point would also appear
        // in the list of texts, which is required to hold exactly the two questions about the
        // advance.
        aba.b_exclui_vencimento->click();
        EXPECT_EQ(aba.Q_Titulo_Pagar.RecordCount(), 0);
    });
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"),
                                              QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?")}));
    // The titles themselves stay, free for other invoices.
    EXPECT_EQ(vinculos(), QStringLiteral("7871:-:0 7872:-:0"));
}

// Two rules of the distribution: a new row proposes what is still undistributed, and a row of
// origin 'A', which comes from the items, can be neither deleted nor changed here.
TEST_F(AbaFinanceiroTest, NovaDistribuicaoPropoeOSaldoEOrigemItemNaoSeAltera)
{
    // Of the total of 1000, the stored row covers 600, so the new row must propose 400.
    GravaNotaCom(780105, QStringLiteral("valor_total = 1000"));
    Executa("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "valor, origem) VALUES (9001, 780105, '4.1', 600, 'A')");
    ScriptedDialogs dialogos;
    Altera(dialogos, 780105, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        QString proposto;
        // The callback returns a modal result, so an ASSERT, which needs a function returning
        // void, would not compile in it. The proposed value is therefore copied out and checked
        // after the dialog closes. The No queued inside turns down the question about saving the
        // new row.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            proposto = dlg.MainTable->FieldByName("VALOR")->AsDecimal().ToString();
            dialogos->Answer(platform::ui::mrNo);
            return platform::ui::mrCancel;
        });
        // The footer shows the amount in the user's format with a comma, while ToString of a
        // Decimal uses a point. That is why the two checks here write their amounts differently.
        EXPECT_EQ(aba.grd_Custo->Footer().Text(aba.grd_Custo->Columns().ColumnByFieldName("VALOR")->Index()),
                  QStringLiteral("600,00"));
        aba.b_AdicionaCusto->click();
        EXPECT_EQ(proposto, QStringLiteral("400.00"));
        // Reloads the stored rows so that the current row is 9001 again and not the abandoned new
        // one. The delete button is then disabled, while the modify button stays usable and
        // explains the refusal in a message.
        aba.AbreDistribuicao();
        EXPECT_FALSE(aba.b_ExcluiCusto->isEnabled());
        aba.b_ModificaCusto->click();
    });
    EXPECT_TRUE(dialogos->Texts().last().startsWith(
        QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.")))
        << dialogos->Texts().join(u'|').toStdString();
}

TEST_F(AbaFinanceiroTest, ModificarDistribuicaoComCabecalhoQueNaoGravaDescartaOCabecalhoEAbreALinha)
{
    // Opening a distribution row first saves a header that is being edited. Here that save is made
    // to fail: the message must be shown and the typed header text dropped, and the row must open
    // all the same.
    GravaNotaCom(780112, QStringLiteral("valor_total = 1000"));
    // The row has origin 'M' and the session's user gets the right over distributions, so neither
    // the origin nor a missing right can be what stops the modification.
    Executa("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "valor, origem) VALUES (9002, 780112, '4.1', 600, 'M');"
            "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 7812;"
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, username) VALUES (7812, upper(session_user));"
            "UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE upper(username) = upper(session_user)");
    ScriptedDialogs dialogos;
    QString recusa;
    QVariant valorAberto;
    Altera(dialogos, 780112, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& c = d.CabecalhoNota();
        // Depending on how the detail opened, the header may already be in edit mode. Edit is
        // called just when it is not, and the change below then leaves something that needs
        // saving.
        if (c.State() != platform::db::DataSetState::Edit)
            c.Edit();
        c.FieldByName("OBSERVACOES")->SetValue(QStringLiteral("não gravada"));
        // Declared in the lambda's own scope, so the failure is still in force when the button is
        // clicked and ends when the lambda returns.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.nota_entrada"));
        recusa = falha.Mensagem();
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            valorAberto = dlg.MainTable->FieldByName("VALOR")->AsDecimal().ToString();
            return platform::ui::mrCancel;
        });
        ASSERT_TRUE(d.AbaFinanceiro->b_ModificaCusto->isEnabled());
        d.AbaFinanceiro->b_ModificaCusto->click();
        // The header is in edit mode again but its observation is null: the typed text was
        // discarded, not kept for another attempt. The query at the end finds the column still
        // null in the table too.
        EXPECT_EQ(c.State(), platform::db::DataSetState::Edit) << dialogos->Texts().join(u'|').toStdString();
        EXPECT_TRUE(c.FieldByName("OBSERVACOES")->IsNull());
    });
    // The row opened anyway, after the refusal was shown.
    EXPECT_EQ(valorAberto.toString(), QStringLiteral("600.00"));
    bool mostrada = false;
    for (const QString& texto : dialogos->Texts())
        mostrada = mostrada || texto.contains(recusa);
    EXPECT_TRUE(mostrada) << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(Valor("SELECT nvl(observacoes, '-') FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 780112"),
              QStringLiteral("-"));
}

// Separate chart: the commitment's account for the typed object fills the
// row's account; an object not linked to the commitment, or a typed account
// that is inactive, is refused.
TEST_F(AbaFinanceiroTest, DialogoDaDistribuicaoSeparadaPreencheAContaPeloObjeto)
{
    GravaNotaCom(780111, QStringLiteral("valor_total = 50"));
    // Commitment E9 has an account for object 7890 and none for 7891. The user is allowed both
    // objects, so the refusal of 7891 is due to the missing link and not to a missing permission.
    // Account 7891 exists but is inactive, which prepares the second refusal.
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 0;"
            "DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil IN (7890, 7891);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) "
            "VALUES (7890, 1, '7.9.1', 'Manutenção', 1), (7891, 1, '7.9.2', 'Inativa', 0);"
            "DELETE FROM korva_ger.empenho WHERE codigo_empenho = 'E9';"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
            "VALUES ('E9', 'Manutenção', 1, 1);"
            "DELETE FROM korva_ger.objeto_custo WHERE codigo_objeto_custo IN (7890, 7891);"
            "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) "
            "VALUES (7890, 'Abate', 1), (7891, 'Desossa', 1);"
            "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 7890;"
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, username) VALUES (7890, upper(session_user));"
            "DELETE FROM korva_ger.objeto_custo_funcionario WHERE codigo_funcionario = 7890;"
            "INSERT INTO korva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) "
            "VALUES (7890, 7890), (7890, 7891);"
            "DELETE FROM korva_ger.empenho_conta WHERE codigo_empenho = 'E9';"
            "INSERT INTO korva_ger.empenho_conta (codigo_empresa, codigo_empenho, codigo_objeto_custo, "
            "codigo_conta_contabil) VALUES (1, 'E9', 7890, 7890)");
    ScriptedDialogs dialogos;
    // The dialog's dataset can be read while its callback runs. The values are copied here and
    // compared once the detail has closed.
    QVariant conta, chaveConta, descricaoObjeto;
    Altera(dialogos, 780111, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            auto& linha = *dlg.MainTable;
            // The separate chart names the commitment and shows the account row.
            EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblEmpenho"))->text(), QStringLiteral("Empenho"));
            // isVisibleTo asks whether the panel would be shown if the dialog were, so the answer
            // does not depend on the dialog being on screen during the test.
            EXPECT_TRUE(dlg.findChild<QWidget*>(QStringLiteral("Panel1"))->isVisibleTo(&dlg));
            linha.FieldByName("CODIGO_EMPENHO")->SetValue(QStringLiteral("E9"));
            linha.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(7891);
            // Assigning the field does not validate it; leaving the edit does. The refused object
            // is tried first, and the accepted one then shows that the row recovers from the
            // refusal and takes account 7.9.1.
            EXPECT_THROW(dlg.DBEdit1Exit(), platform::EAbort);
            linha.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(7890);
            dlg.DBEdit1Exit();
            conta = linha.FieldByName("CONTA")->Value();
            chaveConta = linha.FieldByName("CODIGO_CONTA_CONTABIL")->Value();
            descricaoObjeto = linha.FieldByName("DESCRICAO_OBJETO_CUSTO")->Value();
            linha.FieldByName("CONTA")->SetValue(QStringLiteral("7.9.2"));
            // The account can also be typed over. Its own exit check has to refuse the inactive
            // 7.9.2 even though the row held a valid account a moment before.
            EXPECT_THROW(dlg.DBEdit3Exit(), platform::EAbort);
            dialogos->Answer(platform::ui::mrNo);
            return platform::ui::mrCancel;
        });
        d.AbaFinanceiro->b_AdicionaCusto->click();
    });
    EXPECT_EQ(conta.toString(), QStringLiteral("7.9.1"));
    EXPECT_EQ(chaveConta.toInt(), 7890);
    EXPECT_EQ(descricaoObjeto.toString(), QStringLiteral("Abate"));
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!")))
        << dialogos->Texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Conta contábil não cadastrada ou inativa!")));
}

// Separate chart: leaving the commitment refuses one that is unknown,
// inactive, not financial, of a group other than expenses or non-operating,
// or not posted for the user's objects; the save refuses a row whose
// commitment is outside those groups, and writes one within them.
TEST_F(AbaFinanceiroTest, EmpenhoDaDistribuicaoSeparadaRecusadoNaSaidaENaGravacao)
{
    GravaNotaCom(780114, QStringLiteral("valor_total = 50"));
    // Each commitment that must fail breaks one condition: G3 belongs to a revenue group, G4 is
    // inactive, G5 is not financial, and G6 has no account row for the user's object. G1
    // (expenses) and G2 (non-operating) meet them all, and ZZ, tried below, does not exist.
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 0;"
            "DELETE FROM korva_ger.grupo_empenho WHERE codigo_grupo_empenho IN (791, 792, 793);"
            "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES "
            "(791, 'Despesas', 'D'), (792, 'Não operacionais', 'I'), (793, 'Receitas', 'R');"
            "DELETE FROM korva_ger.empenho WHERE codigo_empenho IN ('G1', 'G2', 'G3', 'G4', 'G5', 'G6');"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
            "codigo_grupo_empenho) VALUES ('G1', 'Manutenção', 1, 1, 791), ('G2', 'Multas', 1, 1, 792), "
            "('G3', 'Vendas', 1, 1, 793), ('G4', 'Desativado', 0, 1, 791), ('G5', 'Não financeiro', 1, 0, 791), "
            "('G6', 'Sem conta do usuário', 1, 1, 791);"
            "DELETE FROM korva_ger.objeto_custo WHERE codigo_objeto_custo = 7910;"
            "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (7910, 'Abate', 1);"
            "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 7910;"
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, username) VALUES (7910, upper(session_user));"
            "DELETE FROM korva_ger.objeto_custo_funcionario WHERE codigo_funcionario = 7910;"
            "INSERT INTO korva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) VALUES (7910, 7910);"
            "DELETE FROM korva_ger.empenho_conta WHERE codigo_empenho IN ('G1', 'G2', 'G3', 'G4', 'G5', 'G6');"
            "INSERT INTO korva_ger.empenho_conta (codigo_empresa, codigo_empenho, codigo_objeto_custo) VALUES "
            "(1, 'G1', 7910), (1, 'G2', 7910), (1, 'G3', 7910), (1, 'G4', 7910), (1, 'G5', 7910)");
    // One text serves all refusals on leaving the field. The other text belongs to the save, so
    // which of the two appears tells where a commitment was stopped.
    const QString naoCadastrado = QStringLiteral(
        "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser "
        "um empenho financeiro! Verifique no cadastro de empenho!");
    const QString grupo =
        QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
    ScriptedDialogs dialogos;
    Altera(dialogos, 780114, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            auto& linha = *dlg.MainTable;
            for (const char* empenho : {"ZZ", "G3", "G4", "G5", "G6"}) {
                SCOPED_TRACE(empenho);
                linha.FieldByName("CODIGO_EMPENHO")->SetValue(QString::fromLatin1(empenho));
                dialogos->ClearShown();
                EXPECT_THROW(dlg.DBEdit2Exit(), platform::EAbort);
                EXPECT_EQ(dialogos->Texts(), QStringList{naoCadastrado});
            }
            for (const char* empenho : {"G1", "G2"}) {
                SCOPED_TRACE(empenho);
                linha.FieldByName("CODIGO_EMPENHO")->SetValue(QString::fromLatin1(empenho));
                dialogos->ClearShown();
                dlg.DBEdit2Exit();
                EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
            }
            // G2 was the last one accepted, so its description is the one in the row. The refusals
            // before it have left nothing behind.
            EXPECT_EQ(linha.FieldByName("DESCRICAO_EMPENHO")->AsString(), QStringLiteral("Multas"));

            // A commitment of the revenue group reaching the row's post
            // without its exit is refused there.
            linha.FieldByName("CODIGO_EMPENHO")->SetValue(QStringLiteral("G3"));
            dialogos->ClearShown();
            // The field was set without running its exit, so the post is the last place to stop a
            // commitment of the wrong group. The exception's type is left open; what counts is the
            // message about the group and that no row was written.
            EXPECT_ANY_THROW(linha.Post());
            EXPECT_TRUE(dialogos->Texts().contains(grupo)) << dialogos->Texts().join(u'|').toStdString();
            EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 780114"),
                      QStringLiteral("0"));

            linha.FieldByName("CODIGO_EMPENHO")->SetValue(QStringLiteral("G1"));
            dialogos->ClearShown();
            // Saves through the dialog's own button once a permitted commitment is in place. The
            // value is not typed here: the 50.00 found afterwards is the invoice's whole
            // undistributed total, proposed by the new row.
            dlg.B_GravaClick();
            EXPECT_FALSE(dialogos->Texts().contains(grupo)) << dialogos->Texts().join(u'|').toStdString();
            return platform::ui::mrNone;
        });
        d.AbaFinanceiro->b_AdicionaCusto->click();
    });
    EXPECT_EQ(Valor("SELECT string_agg(codigo_empenho || ' ' || valor, '; ') FROM korva_mat.nota_entrada_custo "
                    "WHERE sequencial_nota_entrada = 780114"),
              QStringLiteral("G1 50.00"));
}

// The dialog of a closed invoice shows its row without letting it change;
// the next invoice's dialog gets its controls and buttons back, and with
// them whatever an earlier row's account locked.
TEST_F(AbaFinanceiroTest, DialogoDaDistribuicaoFechadaSoMostraEAProximaVoltaAEditar)
{
    GravaNotaCom(780113, QStringLiteral("valor_total = 300, situacao = 'F'"));
    GravaNotaCom(780114, QStringLiteral("valor_total = 200"));
    // Account 7803 is set not to take a cost object, which locks the object on row 9021, while
    // 7801 takes one. The amounts also feed the labels: row 9020 covers its invoice's whole 300
    // and leaves 0,00, and row 9021 covers 50 of 200 and leaves 150,00.
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 1;"
            "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 7813;"
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, username, permite_excluir_distrib_fin) "
            "VALUES (7813, upper(session_user), 1);"
            "UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE upper(username) = upper(session_user);"
            "DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil IN (7801, 7803);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "possui_centro_custo, ativa) VALUES (7801, 1, '7.8.1', 'Fretes', 1, 1), (7803, 1, '7.8.3', 'Tarifas', 0, 1);"
            "INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "codigo_conta_contabil, valor, origem) VALUES (9020, 780113, '7.8.1', 7801, 300, 'M'), "
            "(9021, 780114, '7.8.3', 7803, 50, 'M')");
    ScriptedDialogs dialogos;
    // A snapshot of what the dialog allows and shows. One is taken per opening, so three openings
    // can be compared after the dialogs are gone.
    struct Estado {
        bool destino = false, valor = false, grava = false, novo = false, objeto = false;
        QString distribuido, aDistribuir;
    };
    const auto le = [](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
        Estado e;
        e.destino = dlg.findChild<QWidget*>(QStringLiteral("grpDestino"))->isEnabled();
        e.valor = dlg.findChild<QWidget*>(QStringLiteral("pnValor"))->isEnabled();
        e.grava = dlg.B_Grava->isEnabled();
        e.novo = dlg.B_Novo->isEnabled();
        e.objeto = dlg.DBEdit1->isEnabled();
        e.distribuido = dlg.findChild<QLabel*>(QStringLiteral("lblDistribuidoValor"))->text();
        e.aDistribuir = dlg.findChild<QLabel*>(QStringLiteral("lblADistribuirValor"))->text();
        return e;
    };
    Estado fechada, aberta, nova;
    Altera(dialogos, 780113, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            fechada = le(dlg);
            return platform::ui::mrCancel;
        });
        // The modify button must be enabled for the closed invoice as well, since it is the way to
        // look at the row. The locking happens inside the dialog.
        ASSERT_TRUE(d.AbaFinanceiro->b_ModificaCusto->isEnabled());
        d.AbaFinanceiro->b_ModificaCusto->click();
    });
    Altera(dialogos, 780114, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        // The account takes no cost object: the object is locked for this row...
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            aberta = le(dlg);
            return platform::ui::mrCancel;
        });
        // This opening follows the locked one of the closed invoice. It must give back the
        // controls and the save button, and lock nothing but the cost object.
        aba.b_ModificaCusto->click();
        // ...and free again for a new one.
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            nova = le(dlg);
            dialogos->Answer(platform::ui::mrNo);
            return platform::ui::mrCancel;
        });
        aba.b_AdicionaCusto->click();
    });
    EXPECT_FALSE(fechada.destino);
    EXPECT_FALSE(fechada.valor);
    EXPECT_FALSE(fechada.grava);
    EXPECT_FALSE(fechada.novo);
    EXPECT_EQ(fechada.distribuido, QStringLiteral("300,00"));
    EXPECT_EQ(fechada.aDistribuir, QStringLiteral("0,00"));
    EXPECT_TRUE(aberta.destino);
    EXPECT_TRUE(aberta.valor);
    EXPECT_TRUE(aberta.grava);
    EXPECT_FALSE(aberta.objeto);
    EXPECT_EQ(aberta.aDistribuir, QStringLiteral("150,00"));
    EXPECT_TRUE(nova.objeto);
    EXPECT_TRUE(nova.grava);
    EXPECT_EQ(Valor("SELECT valor FROM korva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 9020"),
              QStringLiteral("300.00"));
}

// Unified chart: a stored row keeps the cost object it was saved with until
// its account (the commitment) is changed; the new account then forces its
// one object and the account number.
TEST_F(AbaFinanceiroTest, ContaUnificadaSoImpoeOObjetoQuandoOEmpenhoMuda)
{
    GravaNotaCom(780115, QStringLiteral("valor_total = 200"));
    // The stored rows are chosen to tell keeping from forcing. Account 7801 is linked to object
    // 7801 alone, yet row 9030 holds object 7802, so a dialog that forced the object on opening
    // would visibly change it. Account 7802 is linked to both objects, so row 9031 starts with a
    // free choice.
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 1;"
            "DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 7815;"
            "INSERT INTO korva_rh.funcionario (codigo_funcionario, username, permite_excluir_distrib_fin) "
            "VALUES (7815, upper(session_user), 1);"
            "UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE upper(username) = upper(session_user);"
            "DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil IN (7801, 7802);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "possui_centro_custo, ativa) VALUES (7801, 1, '7.8.1', 'Fretes', 1, 1), (7802, 1, '7.8.2', 'Insumos', 1, 1);"
            "DELETE FROM korva_ger.objeto_custo WHERE codigo_objeto_custo IN (7801, 7802);"
            "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) "
            "VALUES (7801, 'Abate', 1), (7802, 'Desossa', 1);"
            "DELETE FROM korva_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil IN (7801, 7802);"
            "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (7801, 7801), (7802, 7801), (7802, 7802);"
            "DELETE FROM korva_ger.grupo_empenho WHERE codigo_grupo_empenho = 78;"
            "INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (78, 'Despesas', 'D');"
            "DELETE FROM korva_ger.empenho WHERE codigo_empenho IN ('7.8.1', '7.8.2');"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, "
            "codigo_grupo_empenho) VALUES ('7.8.1', 'Fretes', 1, 1, 78), ('7.8.2', 'Insumos', 1, 1, 78);"
            "INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "codigo_objeto_custo, codigo_conta_contabil, valor, origem) VALUES "
            "(9030, 780115, '7.8.1', 7802, 7801, 60, 'M'), (9031, 780115, '7.8.2', 7802, 7802, 40, 'M')");
    ScriptedDialogs dialogos;
    QVariant objetoGuardado, objetoTrocado, contaTrocada;
    bool travadoGuardado = false, travadoTrocado = false;
    Altera(dialogos, 780115, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        auto& aba = *d.AbaFinanceiro;
        ASSERT_TRUE(aba.Q_DistribuicaoCusto.Locate("ID_NOTA_ENTRADA_CUSTO", 9030));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            // Opening row 9030 must show object 7802 as stored, although its account admits
            // another one. The object's edit is locked nevertheless, because the account leaves
            // nothing to choose.
            objetoGuardado = dlg.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
            travadoGuardado = !dlg.DBEdit1->isEnabled();
            return platform::ui::mrCancel;
        });
        aba.b_ModificaCusto->click();
        ASSERT_TRUE(aba.Q_DistribuicaoCusto.Locate("ID_NOTA_ENTRADA_CUSTO", 9031));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Custo_Novo>([&](TF_Nota_Entrada_Detalhe_Custo_Novo& dlg) {
            auto& linha = *dlg.MainTable;
            // Entry, new value and exit run in the order that a user's visit to the field
            // produces, so the exit handler works with the state that the entry handler prepared.
            // Changing 7.8.2 to 7.8.1 must replace object 7802 by 7801, set the account number and
            // lock the object.
            dlg.DBEdit2->OnEnter();
            linha.FieldByName("CODIGO_EMPENHO")->SetValue(QStringLiteral("7.8.1"));
            dlg.DBEdit2Exit();
            objetoTrocado = linha.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
            contaTrocada = linha.FieldByName("CONTA")->Value();
            travadoTrocado = !dlg.DBEdit1->isEnabled();
            dialogos->Answer(platform::ui::mrNo);
            return platform::ui::mrCancel;
        });
        aba.b_ModificaCusto->click();
    });
    EXPECT_EQ(objetoGuardado.toInt(), 7802);
    EXPECT_TRUE(travadoGuardado);
    EXPECT_EQ(objetoTrocado.toInt(), 7801);
    EXPECT_EQ(contaTrocada.toString(), QStringLiteral("7.8.1"));
    EXPECT_TRUE(travadoTrocado);
    // Nothing was saved: both rows are as stored.
    EXPECT_EQ(Valor("SELECT string_agg(codigo_empenho || ':' || codigo_objeto_custo, ' ' ORDER BY id_nota_entrada_custo) "
                    "FROM korva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 780115"),
              QStringLiteral("7.8.1:7802 7.8.2:7802"));
}

// --- pickers ------------------------------------------------------------------------------------------

TEST_F(AbaFinanceiroTest, SelecionarTodosMarcaSoOsTitulosMostrados)
{
    GravaNota(780106);
    // The first three receivables carry a commitment and add up to 60. The fourth, of 40, has
    // none; if it were offered, both the row count and the footer would show it.
    Executa("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo) VALUES ('9.1', 'Vendas', 1) "
            "ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, "
            "valor, data_vencimento, codigo_empenho) VALUES (71, 1, 200, 'R1', 10, DATE '2026-04-01', '9.1'), "
            "(72, 1, 200, 'R2', 20, DATE '2026-04-02', '9.1'), (73, 1, 200, 'R3', 30, DATE '2026-04-03', '9.1'), "
            "(74, 1, 200, 'R4', 40, DATE '2026-04-04', NULL)");
    auto* picker = platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
    picker->Abre(780106, 200, 1, 0);
    // A receivable without a commitment is never offered.
    ASSERT_EQ(picker->Q_Titulo_Compensacao.RecordCount(), 3);
    ScriptedDialogs dialogos;
    // Adding with nothing ticked is refused with EAbort. The picker stays usable afterwards, as
    // the remaining steps show.
    EXPECT_THROW(picker->btnAdicionaClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não há Títulos selecionados!")});
    const int valor = picker->view_Titulo->Columns().ColumnByFieldName("VALOR_ABERTO")->Index();
    EXPECT_EQ(picker->view_Titulo->Footer().Text(valor), QStringLiteral("60,00"));
    // The filter hides receivable 71, worth 10, and leaves 20 and 30, hence the footer of 50,00.
    picker->Q_Titulo_Compensacao.SetFilter(QStringLiteral("VALOR_ABERTO > 15"));
    picker->Q_Titulo_Compensacao.SetFiltered(true);
    // The footer sums the rows shown.
    EXPECT_EQ(picker->view_Titulo->Footer().Text(valor), QStringLiteral("50,00"));
    picker->b_MarcarTodos->click();
    picker->Q_Titulo_Compensacao.SetFiltered(false);
    // With the filter off, receivable 71 must turn out unticked: marking all passed over the row
    // that was hidden at the time.
    picker->Q_Titulo_Compensacao.Locate("SEQUENCIAL_TITULO_RECEBER", 71);
    EXPECT_EQ(picker->Q_Titulo_Compensacao.FieldByName("SELECIONADO")->AsInteger(), 0);
    // Without the filter, inverting ticks 71 and clears 72 and 73. The second inversion, with the
    // filter on, ticks 72 and 73 again but does not reach 71, which stays ticked while hidden. The
    // rows stored in the end are 72 and 73, so adding takes the ticked rows that are shown and
    // leaves a hidden one out.
    picker->b_InverterSelecao->click();
    picker->Q_Titulo_Compensacao.SetFiltered(true);
    picker->b_InverterSelecao->click();  // 72 and 73 are checked again
    picker->btnAdicionaClick();
    EXPECT_TRUE(picker->InseriuCompensacao);
    delete picker;
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY sequencial_titulo_receber) "
                    "FROM korva_mat.nota_entrada_compensacao"),
              QStringLiteral("72,73"));
    // Offset against this invoice, a receivable is not offered to it again, but is to another invoice;
    // a currency other than the receivables' offers none of them.
    struct Caso {
        qint64 nota;
        int moeda;
        int linhas;
    } casos[] = {{780106, 0, 1}, {780107, 0, 3}, {780107, 99, 0}};
    // Invoice 780106 has used 72 and 73 and is offered 71 alone. For 780107 all three are free
    // again, because an offset counts against the invoice it was made for. Currency 0 lets these
    // receivables through, while 99 matches none.
    for (const Caso& c : casos) {
        auto* outro = platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
        outro->Abre(c.nota, 200, 1, c.moeda);
        EXPECT_EQ(outro->Q_Titulo_Compensacao.RecordCount(), c.linhas) << c.nota << '/' << c.moeda;
        delete outro;
    }
}

// One receivable is ticked in its own check box, posted at once; the other
// columns cannot be typed in. The row carries its species and collection company.
TEST_F(AbaFinanceiroTest, TituloMarcadoNaGradeEOUnicoCompensado)
{
    GravaNota(780108);
    Executa("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo) VALUES ('9.1', 'Vendas', 1) "
            "ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie) VALUES (2, 'BOL');"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
            "codigo_cliente, numero_titulo, valor, data_vencimento, codigo_empenho, sequencial_especie_titulo, "
            "id_especie_cobranca) VALUES (81, 1, 3, 200, 'R1', 10, DATE '2026-04-01', '9.1', 2, 1), "
            "(82, 1, 3, 200, 'R2', 20, DATE '2026-04-02', '9.1', 2, 1)");
    auto* picker = platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
    picker->Abre(780108, 200, 1, 0);
    ASSERT_EQ(picker->Q_Titulo_Compensacao.RecordCount(), 2);
    auto& q = picker->Q_Titulo_Compensacao;
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), QStringLiteral("BOL"));
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 3);
    auto* modelo = picker->view_Titulo->model();
    // Finds the cell by field name instead of by a fixed column number, so the checks do not
    // depend on the order of the grid's columns.
    const auto celula = [&](int linha, const char* campo) {
        return modelo->index(linha, picker->view_Titulo->Columns().ColumnByFieldName(QLatin1String(campo))->Index());
    };
    EXPECT_FALSE(modelo->flags(celula(0, "NUMERO_TITULO")) & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo->flags(celula(0, "VALOR_ABERTO")) & Qt::ItemIsEditable);
    ASSERT_TRUE(modelo->flags(celula(1, "SELECIONADO")) & Qt::ItemIsUserCheckable);
    // Sets the check state through the model, as ticking the box in the grid does. The dataset
    // must follow to that row and be back in browse state afterwards: a tick left unposted could
    // be missed when the chosen rows are collected.
    ASSERT_TRUE(modelo->setData(celula(1, "SELECIONADO"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(q.State(), platform::db::DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger(), 82);
    EXPECT_EQ(q.FieldByName("SELECIONADO")->AsInteger(), 1);
    EXPECT_EQ(modelo->data(celula(1, "SELECIONADO"), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(modelo->data(celula(0, "SELECIONADO"), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    picker->btnAdicionaClick();
    EXPECT_TRUE(picker->InseriuCompensacao);
    delete picker;
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_receber::text, ',') FROM korva_mat.nota_entrada_compensacao "
                    "WHERE sequencial_nota_entrada = 780108"),
              QStringLiteral("82"));
}

// The chosen advances are handled one after another. An unsettled one stops the run with EAbort,
// and what was already linked before it is kept, not undone.
TEST_F(AbaFinanceiroTest, AdiantamentoNaoLiquidadoERecusadoEOsAnterioresFicamVinculados)
{
    GravaNotaCom(780107, QStringLiteral("valor_total = 5000"));
    // AD-1 has a settlement date and AD-2 has none. AD-1 also falls due earlier, and it has to be
    // handled first for the result below to come about.
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, "
            "origem, valor, data_vencimento, data_baixa) VALUES "
            "(7870, 1, 100, 'AD-1', 'A', 100, DATE '2026-01-10', DATE '2026-01-10'), "
            "(7871, 1, 100, 'AD-2', 'A', 200, DATE '2026-01-20', NULL)");
    auto* picker = platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr);
    picker->Abre(780107, QStringLiteral("22333444000190"), 1);
    ASSERT_EQ(picker->Q_Titulo_Adiantamento.RecordCount(), 2);
    ScriptedDialogs dialogos;
    // The first attempt is made with no row selected and must give the message about selecting
    // titles. The second, with both rows selected, gets as far as AD-2 and names it in the
    // message.
    EXPECT_THROW(picker->SpeedButton1Click(), platform::EAbort);
    picker->DBGrid1->selectAll();
    EXPECT_THROW(picker->SpeedButton1Click(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"),
                           QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (AD-2) "
                                          "para poder inclui-lo nos Vencimentos desta Nota!")}));
    delete picker;
    // The link of AD-1, with its full 100.00 as the amount paid, exists although the call ended in
    // an exception.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_titulo_pagar || '=' || valor_pago, ',') FROM korva_mat.vencimentos_nota"),
              QStringLiteral("7870=100.00"));
}

// Clicking a column title sorts by that column, smallest value first. The two advances are made to
// disagree: AD-1 has the earlier number and date but the higher amount, so the first row shows
// which column decided the order.
TEST_F(AbaFinanceiroTest, TituloDaColunaOrdenaOsAdiantamentos)
{
    GravaNotaCom(780109, QStringLiteral("valor_total = 5000"));
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, "
            "origem, valor, data_vencimento, data_baixa) VALUES "
            "(7872, 1, 100, 'AD-1', 'A', 300, DATE '2026-01-10', DATE '2026-01-10'), "
            "(7873, 1, 100, 'AD-2', 'A', 200, DATE '2026-01-20', DATE '2026-01-20')");
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> picker(
        platform::ui::CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr));
    picker->Abre(780109, QStringLiteral("22333444000190"), 1);
    auto& q = picker->Q_Titulo_Adiantamento;
    auto primeiro = [&] {
        q.First();
        return q.FieldByName("NUMERO_TITULO")->AsString();
    };
    // Both amount columns put AD-2 (200) ahead of AD-1 (300), while number and date put AD-1
    // first. Clicking an amount, then the number, the date and an amount again makes the first row
    // change in both directions.
    for (const auto& [campo, esperado] : {std::pair{"VALOR", "AD-2"}, std::pair{"NUMERO_TITULO", "AD-1"},
                                          std::pair{"DATA_VENCIMENTO", "AD-1"}, std::pair{"VALOR_ABERTO", "AD-2"}}) {
        picker->DBGrid1->OnTitleClick(*picker->DBGrid1->Columns().ColumnByFieldName(QLatin1String(campo)));
        EXPECT_EQ(primeiro(), QLatin1String(esperado)) << campo;
        // The supplier and company parameters stay bound after reordering.
        EXPECT_EQ(q.RecordCount(), 2) << campo;
    }
}

// Unified chart: the header's commitment lookup offers the commitments that
// are accounts of the invoice's company, and the pick goes through the
// edit's exit check.
TEST_F(AbaFinanceiroTest, LupaDoEmpenhoDoCabecalhoOfereceContasDaEmpresa)
{
    GravaNotaCom(780110, QStringLiteral("valor_total = 10"));
    // The two accounts and commitments are alike except for the company, 1 and 2. If 7.2 is
    // missing from the lookup, the company is the reason and not an inactive or non-financial
    // commitment.
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 1;"
            "DELETE FROM korva_fis.conta_contabil WHERE codigo_conta_contabil IN (7880, 7881);"
            "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
            "possui_centro_custo) VALUES (7880, 1, '7.1', 'Conta da empresa', 1), (7881, 2, '7.2', 'Conta de outra', 1);"
            "DELETE FROM korva_ger.empenho WHERE codigo_empenho IN ('7.1', '7.2');"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) "
            "VALUES ('7.1', 'Conta da empresa', 1, 1), ('7.2', 'Conta de outra', 1, 1)");
    ScriptedDialogs dialogos;
    QStringList oferecidos;
    QString escolhido;
    Altera(dialogos, 780110, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
            // The lookup's rows are collected before one is picked. The code is in the second
            // column, since Fields counts from zero.
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                oferecidos << p.Query.Fields(1)->AsString();
            EXPECT_TRUE(p.Query.Locate(QStringLiteral("Código"), QStringLiteral("7.1")));
            return platform::ui::mrOk;
        });
        QToolButton* lupa = nullptr;
        // The search goes through the detail's children at every depth and may find buttons of the
        // same name in other windows that it owns. Comparing window() keeps the one that sits on
        // the detail itself.
        for (auto* b : d.findChildren<QToolButton*>(QStringLiteral("b_empenho")))
            if (b->window() == &d)
                lupa = b;
        ASSERT_NE(lupa, nullptr);
        lupa->click();
        // The choice is read from the list window's dataset, which also serves as the header of
        // the open detail. Cancel then drops the change, so the detail can close without a pending
        // edit.
        escolhido = Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPENHO")->AsString();
        Lista().Q_Nota_Entrada.Cancel();
    });
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("7.1"))) << oferecidos.join(u',').toStdString();
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("7.2")));
    EXPECT_EQ(escolhido, QStringLiteral("7.1"));
    // The seed script does not set this switch, so it is put back here and not left to SetUp.
    Executa("UPDATE korva.config_korva SET plano_contas_unificado = 0");
}

// --- equipment history -----------------------------------------------------------------------------------

TEST_F(AbaFinanceiroTest, HistoricoDoBemRecusaBemForaDaNotaEMostra40DepoisDeAdicionarE50AoReabrir)
{
    // Category 22 is the one that asks for equipment. A history entry may name just an asset that
    // the invoice is charged for: asset 1 (code 10) has such a row and asset 2 (code 20) has none.
    GravaNotaCom(780108, QStringLiteral("sequencial_categoria_entrada = 22"));
    Executa("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (1, 10, 'Caldeira'), (2, 20, 'Serra');"
            "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "id_bem, valor) VALUES (1, 780108, 1, 10)");
    const QString nota = QStringLiteral("Troca de válvulas e revisão geral da caldeira de vapor 12345");
    // The checks below cut the note at 40 and at 50 characters. They prove something only if the
    // note is longer than both, hence the check of its length.
    ASSERT_EQ(nota.size(), 60);
    ScriptedDialogs dialogos;
    Altera(dialogos, 780108, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetEquipamento");
        auto& aba = *d.AbaHistoricoBem;
        using Dialogo = TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
        dialogos->AnswerModal<Dialogo>([&](Dialogo& dlg) {
            // An existing asset that is not on the invoice and an empty code are refused alike,
            // with the same message, which is why that message is counted twice at the end.
            for (const char* codigo : {"20", ""}) {
                dlg.DBEdit1->setText(QString::fromUtf8(codigo));
                EXPECT_THROW(dlg.DBEdit1Exit(), platform::EAbort) << codigo;
            }
            dlg.DBEdit1->setText(QStringLiteral("10"));
            dlg.DBEdit1Exit();
            dlg.DBMemo1->setPlainText(nota);
            dlg.B_GravaClick();
            return platform::ui::mrOk;
        });
        aba.b_AdicionaHistorico->click();
        ASSERT_EQ(aba.Q_HistoricoEquip.RecordCount(), 1);
        // The row shown right after adding holds the first 40 characters, while opening the list
        // again reads 50. In both cases the table keeps the full note, as the last check shows, so
        // the cut affects the display and not the stored text.
        EXPECT_EQ(aba.Q_HistoricoEquip.FieldByName("OBSERVACAO")->AsString(), nota.left(40));
        aba.Abre();
        EXPECT_EQ(aba.Q_HistoricoEquip.FieldByName("OBSERVACAO")->AsString(), nota.left(50));
    });
    EXPECT_EQ(dialogos->Texts().count(QStringLiteral("Bem Inválido! Não existe lançamento para o mesmo nesta nota !")), 2);
    EXPECT_EQ(Valor("SELECT id_bem || ' ' || observacoes FROM korva_mat.historico_nota_equipamento"),
              QStringLiteral("1 ") + nota);
}

TEST_F(AbaFinanceiroTest, HistoricoDeBemQueSaiuDosItensNaoSeGravaEAExclusaoPergunta)
{
    GravaNotaCom(780109, QStringLiteral("sequencial_categoria_entrada = 22"));
    // The history row is stored without any item row that charges the asset. This is the state of
    // an invoice whose item was changed after the history was written.
    Executa("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (1, 10, 'Caldeira');"
            "INSERT INTO korva_mat.historico_nota_equipamento (id_historico_nota_equipamento, id_bem, "
            "sequencial_nota_entrada, observacoes) VALUES (1, 1, 780109, 'Antiga')");
    // The asset is no longer charged by any item of the invoice.
    ScriptedDialogs dialogos;
    Altera(dialogos, 780109, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetEquipamento");
        auto& aba = *d.AbaHistoricoBem;
        ASSERT_EQ(aba.Q_HistoricoEquip.RecordCount(), 1);
        using Dialogo = TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
        dialogos->AnswerModal<Dialogo>([&](Dialogo& dlg) {
            dlg.DBMemo1->setPlainText(QStringLiteral("Nova"));
            dlg.MainTable->FieldByName("OBSERVACOES")->SetAsString(QStringLiteral("Nova"));
            // Posted as it stands, the row is refused before it reaches the table.
            EXPECT_THROW(dlg.MainTable->Post(), platform::EAbort);
            // The refused post leaves the row in edit mode. It is cancelled so that the dialog can
            // close without trying to save it again.
            dlg.MainTable->Cancel();
            return platform::ui::mrCancel;
        });
        aba.b_ModificaHist->click();
        dialogos->Answer(platform::ui::mrNo);
        // Deleting asks in both attempts. After No the entry still has its old text, which also
        // shows that the refused change did not get through; after Yes it is gone, although the
        // asset no longer belongs to the invoice.
        aba.b_ExcluiHistorico->click();
        EXPECT_EQ(Valor("SELECT observacoes FROM korva_mat.historico_nota_equipamento"), QStringLiteral("Antiga"));
        dialogos->Answer(platform::ui::mrYes);
        aba.b_ExcluiHistorico->click();
    });
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !")))
        << dialogos->Texts().join(u'|').toStdString();
    EXPECT_EQ(dialogos->Texts().count(QStringLiteral("Deseja excluir registro?")), 2);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.historico_nota_equipamento"), QStringLiteral("0"));
}

}  // namespace

namespace {

// Goes through the real titles window instead of replacing the manual step as the earlier tests
// do. The receivables are picked before the title exists, so they must be tied to it once it has
// been saved.
TEST_F(AbaFinanceiroTest, TituloManualNaJanelaDeTitulosLevaAsCompensacoesEscolhidas)
{
    GravaNotaCom(780110, QStringLiteral("total_produtos = 100"));
    // Turns offsetting on and gives party 100, the invoice's supplier, a receivable of 30 of its
    // own. Without an open receivable there would be nothing to ask about.
    Executa("UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1;"
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo) VALUES ('9.1', 'Vendas', 1) "
            "ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, "
            "valor, data_vencimento, codigo_empenho, codigo_indice) VALUES (81, 1, 100, 'R1', 30, DATE '2026-04-01', '9.1', 1)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 780110, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        // The answers follow the course of the button: Yes to using the receivables, then the
        // picker, then the titles window.
        dialogos->Answer(platform::ui::mrYes);
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>([&](TF_Nota_Entrada_Detalhe_Titulos_Compensacao& p) {
            p.b_MarcarTodos->click();
            p.btnAdiciona->click();
            return platform::ui::mrOk;
        });
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
            // The title opens with the invoice's full 100; the receivable of 30 that was just
            // picked does not lower it.
            EXPECT_EQ(t.MainTable->FieldByName("VALOR")->AsDecimal(), platform::Decimal(100));
            EXPECT_EQ(t.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 780110);
            t.MainTable->FieldByName("DATA_VENCIMENTO")->SetValue(QDate(2026, 4, 10));
            t.MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetValue(QDate(2026, 4, 10));
            t.B_GravaClick();
            return platform::ui::mrOk;
        });
        d.AbaFinanceiro->b_add_vencimento->click();
        EXPECT_EQ(d.AbaFinanceiro->Q_Titulo_Pagar.RecordCount(), 1) << dialogos->Texts().join(u'|').toStdString();
    });
    EXPECT_EQ(dialogos->Texts().first(), QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"))
        << dialogos->Texts().join(u'|').toStdString();
    // The title number ends in the F that the seed gives as complemento_titulo for company 1, and
    // the origin is 'M', as for a title entered by hand.
    EXPECT_EQ(Valor("SELECT valor || ' ' || origem || ' ' || numero_titulo FROM korva_fin.titulo_pagar "
                    "WHERE sequencial_nota_entrada = 780110"),
              QStringLiteral("100.00 M 780110F"));
    // The join finds receivable 81 only if its offset row received the key of the new title.
    EXPECT_EQ(Valor("SELECT c.sequencial_titulo_receber FROM korva_mat.nota_entrada_compensacao c "
                    "JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar"),
              QStringLiteral("81"));
}

// Entering the tab is enough to build the distribution from the cost split of the items, but only
// once the date in data_sistema_custo_ne has been reached. The items of 60 and 40 share commitment
// and cost object and so become one row of 100.00 with origin 'A'.
TEST_F(AbaFinanceiroTest, EntrarNoFinanceiroGeraADistribuicaoDoRateioDosItensSoComOCustoEmUso)
{
    GravaNotaCom(780111, QStringLiteral("valor_total = 100"));
    Executa("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor) VALUES "
            "(1, 780111, 501, 1, '4.1', 7, 60), (2, 780111, 502, 1, '4.1', 7, 40)");
    // The dates lie on either side of the limit: with 2 March the invoice is too early, with 1
    // March it is just in. The case that must write nothing comes first, since the query reads the
    // whole table and would otherwise find rows of the other case.
    for (const char* data : {"2026-03-02", "2026-03-01"}) {
        Executa(QStringLiteral("UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '%1'").arg(QLatin1String(data)));
        // The setting was changed in the table, so the windows of the previous round are dropped
        // and the next ones start under the new date.
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        bool visivel = false;
        Altera(dialogos, 780111, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EntraNaAba(d, "TabSheetCusto");
            visivel = d.AbaFinanceiro->GrCusto->isVisibleTo(d.AbaFinanceiro);
        });
        const bool emUso = QLatin1String(data) == QLatin1String("2026-03-01");
        EXPECT_EQ(visivel, emUso) << data;
        // With no rows string_agg yields null, which the empty QString() stands for.
        EXPECT_EQ(Valor("SELECT string_agg(codigo_empenho || ' ' || codigo_objeto_custo || ' ' || valor || ' ' || origem, '; ') "
                        "FROM korva_mat.nota_entrada_custo"),
                  emUso ? QStringLiteral("4.1 7 100.00 A") : QString())
            << data;
    }
}

// A new invoice has not been saved, so titles cannot be added to it while the cost distribution is
// in use: the three title buttons are disabled, though the grid itself stays usable. Without the
// cost date the buttons are enabled and the distribution is hidden.
TEST_F(AbaFinanceiroTest, NotaNovaComADataDoCustoMostraADistribuicaoSemComandosDeTitulos)
{
    struct Caso {
        const char* data;  // Data_Sistema_Custo_NE
        bool distribuicao;
    };
    // A new invoice follows the date alone: one far after any entry date still shows it.
    const Caso casos[] = {{"NULL", false}, {"DATE '2026-01-01'", true}, {"DATE '2099-12-31'", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        Executa(QStringLiteral("UPDATE korva.config_korva SET data_sistema_custo_ne = %1").arg(QLatin1String(c.data)));
        delete lista_;
        lista_ = nullptr;
        ScriptedDialogs dialogos;
        auto& lista = Lista();
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
            auto& aba = *d.AbaFinanceiro;
            EXPECT_EQ(aba.GrCusto->isVisibleTo(&aba), c.distribuicao);
            for (QToolButton* b : {aba.b_add_vencimento, aba.b_modifica_vencimento, aba.b_exclui_vencimento})
                EXPECT_EQ(b->isEnabled(), !c.distribuicao) << b->objectName().toStdString();
            EXPECT_TRUE(aba.grd_Titulos->isEnabled());
            if (c.distribuicao) {
                // The grid's menu items act only through their buttons: nothing opens.
                for (QAction* item : aba.grd_Titulos->actions())
                    item->trigger();
                EXPECT_TRUE(dialogos->Texts().isEmpty());
            }
            dialogos->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
            return platform::ui::mrCancel;
        });
        // This click opens the detail, so the callback queued above runs inside it. The call
        // returns after the callback has cancelled the window.
        lista.B_NovoClick();
    }
}

}  // namespace

// With automatic titles turned on, the button writes the title straight away and then opens it.
// The title takes the supplier's commitment, while its cost row takes the commitment of a purchase
// order delivered with the invoice.
TEST_F(AbaFinanceiroTest, TituloGravadoDeUmaVezLevaOEmpenhoDoFornecedorEOCustoDaOrdemEAbreOTitulo)
{
    // Order 78 is listed first among the deliveries but has no commitment, so the search has to go
    // on to order 77, which carries 32. The supplier's commitment is 31, so the result shows which
    // source was used where. Cost object 7 comes from the company.
    Executa("UPDATE korva.config_korva SET insere_titulo_automatico_nf = 1, data_sistema_custo_ne = DATE '2026-01-01';"
            "UPDATE korva_mat.fornecedor SET codigo_empenho = '31' WHERE codigo_fornecedor = 100;"
            "UPDATE korva_fis.empresa SET codigo_objeto_custo = 7 WHERE codigo_empresa = 1;"
            "INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao, valor_total, "
            "codigo_indice, codigo_empenho) VALUES (77, 1, DATE '2026-02-01', 40, 1, '32'), "
            "(78, 1, DATE '2026-02-01', 60, 1, NULL);"
            "INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada) "
            "VALUES (78, 780120), (77, 780120);"
            "INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
            "codigo_objeto_custo, valor) VALUES (1, 780120, '31', 7, 100)");
    GravaNotaCom(780120, QStringLiteral("total_produtos = 100"));
    ScriptedDialogs dialogos;
    bool aberto = false;
    Altera(dialogos, 780120, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EntraNaAba(d, "TabSheetCusto");
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
            aberto = true;
            // The title already carries the invoice's key when its window opens. The No and the
            // Cancel that follow discard changes made in the window, not the title, which the
            // query after Altera still finds.
            EXPECT_EQ(t.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 780120);
            dialogos->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
            return platform::ui::mrCancel;
        });
        // On this saved invoice the button is enabled although the cost date is in force, in
        // contrast to the new invoice of the previous test.
        ASSERT_TRUE(d.AbaFinanceiro->b_add_vencimento->isEnabled());
        d.AbaFinanceiro->b_add_vencimento->click();
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(Valor("SELECT valor || ' ' || codigo_empenho FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = 780120"),
              QStringLiteral("100.00 31"))
        << dialogos->Texts().join(u'|').toStdString();
    // The first order carrying a commitment: 40 of the invoice's 100, of a title of 100.
    EXPECT_EQ(Valor("SELECT c.codigo_objeto_custo || ' ' || c.codigo_empenho || ' ' || c.valor "
                    "FROM korva_fin.custo_titulo_pagar c JOIN korva_fin.titulo_pagar t "
                    "ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar WHERE t.sequencial_nota_entrada = 780120"),
              QStringLiteral("7 32 40.00"));
}
