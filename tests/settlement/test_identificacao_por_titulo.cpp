#include "src/settlement/U_Identificacao_Credito_Por_Titulo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/settlement/RegrasIdentificacaoPorTitulo.h"
#include "src/settlement/SQLIdentificacaoPorTitulo.h"
#include "src/settlement/U_Identificacao_Credito.h"
#include "src/settlement/U_Identificacao_Credito_Por_Cheque_Detalhe.h"
#include "src/settlement/U_Identificacao_Credito_Por_Titulo_Detalhe.h"
#include "tests/receivables/TituloReceberFixture.h"
#include "tests/support/SessaoConcorrente.h"
#include "tests/support/FalhaInjetada.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

using namespace korva::liquidacao::credito::portitulo;
using platform::Decimal;
namespace psql = korva::liquidacao::credito::portitulo::sql;

namespace {

// Takes text rather than a double, so amounts such as 39.99 stay exact and can be compared with
// ==.
Decimal D(const char* s) { return Decimal::Parse(QString::fromLatin1(s)); }

// Company 1, account 10 (12345), bank kind 2; credits on 10/05/2024
// (movement 9000 + credit): 1 of 60.00, 2 of 40.00, 3 of 80.00, 4 of
// 1,030.00, 5 of 100.00 with a 20.00 return, 6 reversed; title 700 of
// 1,000.00 due 05/05/2024 (fine 20.00, 2.00 a day: 1,030.00 updated), title
// 701 of 90.00 not due; cheque 55 of 100.00 due 01/05/2024 with interest;
// ledger accounts 900 (a parent) and 901 (its leaf).
const char* const kDados = R"SQL(
TRUNCATE korva_fin.credito_indefinido, korva_fin.credito_identificado, korva_fin.credito_identificado_cheque,
         korva_fin.credito_identificado_devolucao, korva_fin.movimento_bancario, korva_fin.recebimento_titulo,
         korva_fin.cheque_pre, korva_fin.movimento_cheque_pre, korva_fin.tipo_baixa, korva_fis.conta_contabil CASCADE;
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'Banco', 'B', 1);
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES (5, 'Depósito', 'C')
    ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          gera_credito_indefinido, transferencia)
     VALUES (30, 'Recebimento', 5, 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, codigo_empresa, documento)
     SELECT 9000 + n, 10, DATE '2024-05-10', 100, 30, 1, 'DEP' || n FROM generate_series(1, 6) n;
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, sequencial_movimento_bancario, valor,
                                          codigo_tipo_baixa, origem, usuario_estorno)
     VALUES (1, 'I', 9001, 60.00, 2, 'M', NULL), (2, 'I', 9002, 40.00, 2, 'M', NULL),
            (3, 'I', 9003, 80.00, 2, 'M', NULL), (4, 'I', 9004, 1030.00, 2, 'M', NULL),
            (5, 'I', 9005, 100.00, 2, 'M', NULL), (6, 'I', 9006, 10.00, 2, 'M', 'ANA');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor, origem)
     VALUES (9100, 10, DATE '2024-05-10', 20.00, 'R');
INSERT INTO korva_fin.credito_identificado_devolucao VALUES (1, 5, 9100);
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, conta, valor,
                                  data_vencimento, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_barra,
                                  mora_diaria)
     VALUES (55, '000123', 341, '0001', '4321', 100.00, DATE '2024-05-01', 1, 1, 100, 'CMC7LINHA', 1.00),
            (56, '000124', 341, '0001', '4321', 50.00, DATE '2024-05-01', 2, 2, 100, NULL, 0);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa)
     VALUES (900, 1, '3000', 'Receitas', NULL, 1), (901, 1, '3001', 'Juros recebidos', 900, 1);
)SQL";

// Takes the place of the list window the form was opened from. It counts how often the form asks
// for the list to be run again, which the tests use to tell a completed recording from a refused
// one.
struct ListaTeste final : ListaDaIdentificacaoPorTitulo {
    int execucoes = 0;
    std::function<void()> aoExecutar;  // what happens while the list runs
    qint64 EmpresaDaLista() const override { return 1; }
    void ExecutaLista() override
    {
        // Counted before the hook runs, so a nested call made from the hook would show in the
        // count too.
        ++execucoes;
        if (aoExecutar)
            aoExecutar();
    }
};

// Keeps one window open per test, on company 1 with base date 10/05/2024 and the credits of May
// 2024 listed. The helpers work through the window's controls and queries, so the form's own
// handlers run as they do for a user.
class IdentificacaoPorTitulo : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // The rows go in before the form is created and before its query runs, so the window finds
        // them from the start.
        Executa(QString::fromUtf8(kDados));
        // The last argument sets further columns. At the base date this title is 5 days late:
        // 20.00 + 5 x 2.00 = 30.00 of charges.
        GravaTitulo(700, QStringLiteral("DATE '2024-05-05'"), QStringLiteral("NULL"), QStringLiteral("multa = 20, mora_diaria = 2"));
        GravaTitulo(701, QStringLiteral("DATE '2024-06-01'"), QStringLiteral("NULL"), QStringLiteral("valor = 90"));
        janela_.reset(platform::ui::CreateForm<TF_Identificacao_Credito_Por_Titulo>(lista_));
        // Late charges and open values are worked out for this day, so it is fixed here; with the
        // real date the expected amounts would change daily.
        janela_->Data_Base = QDate(2024, 5, 10);
        janela_->DateEdit1->SetDate(QDate(2024, 5, 1));
        janela_->DateEdit2->SetDate(QDate(2024, 5, 31));
        // Looked up by the company key kept in the item's data, not by its position in the combo.
        janela_->Combo_Empresa->setCurrentIndex(janela_->Combo_Empresa->findData(qint64(1)));
        janela_->b_executa->click();
    }
    void TearDown() override
    {
        // The window goes first, since its queries belong to the session that the base fixture
        // takes down.
        janela_.reset();
        TituloReceberFixture::TearDown();
    }

    // Returns the keys in ascending order, whatever order the grid has, so tests of content don't
    // depend on sorting. It leaves the cursor at the end: call VaiPara before anything that acts
    // on the current row.
    std::vector<qint64> Chaves(platform::db::Query& q)
    {
        std::vector<qint64> chaves;
        for (q.First(); !q.Eof(); q.Next())
            chaves.push_back(q.FieldByName("ID_CREDITO_INDEFINIDO")->AsLargeInt());
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }
    // Puts the cursor on the credit and leaves it there for the next click or edit. When the key
    // is missing, FAIL marks the test and leaves this helper, but the calling test carries on.
    void VaiPara(platform::db::Query& q, qint64 chave)
    {
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("ID_CREDITO_INDEFINIDO")->AsLargeInt() == chave)
                return;
        FAIL() << "credit " << chave << " not listed";
    }
    // Chooses those credits, one Adicionar each.
    void Escolhe(std::initializer_list<qint64> chaves)
    {
        for (qint64 chave : chaves) {
            // Searched again for every key, because each Adicionar takes a row out of the upper
            // list and moves the cursor.
            VaiPara(janela_->qryCreditoIndefinido, chave);
            janela_->B_Adicionar->click();
        }
    }
    // Changes how much of a chosen credit is used, as typing in the lower grid would. The limits
    // are checked and the total is refreshed on Post, so a refused value throws from there, with
    // the row still in edit.
    void Usa(qint64 chave, const char* valor)
    {
        VaiPara(janela_->qryCredito, chave);
        janela_->qryCredito.Edit();
        janela_->qryCredito.FieldByName("VALOR_ABERTO")->SetAsDecimal(D(valor));
        janela_->qryCredito.Post();
    }
    void CarregaTitulo(const QString& chave)
    {
        // The tab is part of the input: recording takes the document of the tab in front, so the
        // load brings its own tab forward.
        janela_->PageControl1->setCurrentWidget(janela_->TabTitulo);
        janela_->EdtTitulo->setText(chave);
        janela_->B_BaixarTitulo->click();
    }
    void CarregaCheque(const QString& chave)
    {
        janela_->PageControl1->setCurrentWidget(janela_->TabCheque);
        janela_->EdtCheque->setText(chave);
        janela_->B_BaixarCheque->click();
    }
    // Renders each receipt as credit:gross+accrual-discount=net, ordered by net;
    // 2:35.00+5.00-0.00=40.00 is credit 2 paying 40.00. Movement keys are 9000 plus the credit
    // key, so the subtraction gives the credit back. The join demands a link row to that same
    // credit, so a receipt written without its link would be missing from the text.
    QString Recebimentos()
    {
        return Valor(QStringLiteral(
            "SELECT string_agg(r.sequencial_movimento_bancario - 9000 || ':' || r.valor_bruto || '+' || r.acrescimo1"
            " || '-' || r.desconto1 || '=' || r.valor_liquido, ' ' ORDER BY r.valor_liquido)"
            "  FROM korva_fin.recebimento_titulo r JOIN korva_fin.credito_identificado ci"
            "    ON ci.id_recebimento_titulo = r.sequencial_recebimento_titulo"
            "   AND ci.sequencial_credito_indefinido = r.sequencial_movimento_bancario - 9000"));
    }
    // Counts the whole table. That works as a check of what the test wrote because kDados empties
    // the tables it is used on.
    QString Contagem(const char* tabela) { return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))); }

    platform::ui::testing::ScriptedDialogs dialogos_;
    // Declared before janela_, which is built on it, so that it is also destroyed after the
    // window.
    ListaTeste lista_;
    std::unique_ptr<TF_Identificacao_Credito_Por_Titulo> janela_;
};

TEST_F(IdentificacaoPorTitulo, AdicionarERemoverMovemOsCreditosEntreAsGrades)
{
    // acima is the upper grid, with the credits still available; abaixo is the lower one, with
    // those chosen.
    auto& acima = janela_->qryCreditoIndefinido;
    auto& abaixo = janela_->qryCredito;
    // Pending and unreversed; what is left of 5 counts its return.
    EXPECT_EQ(Chaves(acima), (std::vector<qint64>{1, 2, 3, 4, 5}));
    VaiPara(acima, 5);
    // 100.00 less the 20.00 returned leaves 80.00.
    EXPECT_EQ(acima.FieldByName("VALOR")->AsDecimal(), D("80.00"));

    // No selection: the current row.
    VaiPara(acima, 3);
    janela_->B_Adicionar->click();
    EXPECT_EQ(Chaves(abaixo), (std::vector<qint64>{3}));
    EXPECT_EQ(Chaves(acima), (std::vector<qint64>{1, 2, 4, 5}));
    // The record button follows the lower grid: on while it has a row, off when the last one is
    // removed.
    EXPECT_TRUE(janela_->SpeedButton3->isEnabled());
    // A selection: exactly those rows.
    janela_->grdCreditos->clearSelection();
    // Rows are counted from 0 in the list as it stands, 1, 2, 4, 5, so rows 0 and 2 are credits 1
    // and 4.
    janela_->grdCreditos->SelectRow(0);
    janela_->grdCreditos->SelectRow(2);
    janela_->B_Adicionar->click();
    EXPECT_EQ(Chaves(abaixo), (std::vector<qint64>{1, 3, 4}));
    EXPECT_EQ(Chaves(acima), (std::vector<qint64>{2, 5}));
    // 60.00 + 80.00 + 1,030.00 of credits 1, 3 and 4.
    EXPECT_EQ(janela_->LblTotal->text(), QStringLiteral("1.170,00"));

    // Removing works on the current row of the lower grid, hence the search before each click.
    VaiPara(abaixo, 3);
    janela_->B_Remover->click();
    EXPECT_EQ(Chaves(abaixo), (std::vector<qint64>{1, 4}));
    EXPECT_EQ(Chaves(acima), (std::vector<qint64>{2, 3, 5}));
    VaiPara(abaixo, 1);
    janela_->B_Remover->click();
    VaiPara(abaixo, 4);
    janela_->B_Remover->click();
    EXPECT_TRUE(abaixo.IsEmpty());
    EXPECT_FALSE(janela_->SpeedButton3->isEnabled());
    EXPECT_EQ(Chaves(acima), (std::vector<qint64>{1, 2, 3, 4, 5}));
    // The total returns to zero with the grid empty, and does not keep the value of the last
    // credit removed.
    EXPECT_EQ(janela_->LblTotal->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(dialogos_->Texts().isEmpty());
}

TEST_F(IdentificacaoPorTitulo, TituloDaColunaOrdenaAsGradesEAOrdemFica)
{
    // Unlike Chaves, this keeps the order of the rows, which is what this test is about.
    const auto ordem = [](platform::db::Query& q) {
        std::vector<qint64> chaves;
        for (q.First(); !q.Eof(); q.Next())
            chaves.push_back(q.FieldByName("ID_CREDITO_INDEFINIDO")->AsLargeInt());
        return chaves;
    };
    auto& acima = janela_->qryCreditoIndefinido;
    auto& abaixo = janela_->qryCredito;
    // Calls the grid's title handler directly, so the test doesn't depend on where the header is
    // drawn.
    auto clica = [](platform::ui::DBGrid* grade, int coluna) { grade->OnTitleClick(*grade->Columns()[coluna]); };
    // Stops the test if column 1 is no longer the key, since the orders expected below would then
    // mean nothing.
    ASSERT_EQ(janela_->grdCreditos->Columns()[1]->FieldName(), QStringLiteral("ID_CREDITO_INDEFINIDO"));
    clica(janela_->grdCreditos, 1);
    EXPECT_EQ(ordem(acima), (std::vector<qint64>{1, 2, 3, 4, 5}));
    // A second click on the same column turns the order round.
    clica(janela_->grdCreditos, 1);
    EXPECT_EQ(ordem(acima), (std::vector<qint64>{5, 4, 3, 2, 1}));
    // Adding keeps the order and the exclusion of the chosen credits.
    Escolhe({2, 4, 1});
    // The descending 5, 4, 3, 2, 1 without the chosen 2, 4 and 1.
    EXPECT_EQ(ordem(acima), (std::vector<qint64>{5, 3}));
    // The chosen credits: by remaining value, then by the clicked column.
    EXPECT_EQ(ordem(abaixo), (std::vector<qint64>{2, 1, 4}));
    // By value the order was 40.00, 60.00 and 1,030.00, that is 2, 1, 4; by key it becomes 1, 2,
    // 4.
    clica(janela_->grdEscolhidos, 1);
    EXPECT_EQ(ordem(abaixo), (std::vector<qint64>{1, 2, 4}));
    clica(janela_->grdEscolhidos, 1);
    EXPECT_EQ(ordem(abaixo), (std::vector<qint64>{4, 2, 1}));
    VaiPara(abaixo, 4);
    janela_->B_Remover->click();
    // Both grids were left descending, and the removal reads them again without losing that: 4
    // falls between 5 and 3 above.
    EXPECT_EQ(ordem(abaixo), (std::vector<qint64>{2, 1}));
    EXPECT_EQ(ordem(acima), (std::vector<qint64>{5, 4, 3}));
    // Credits 2 and 1: 40.00 + 60.00.
    EXPECT_EQ(janela_->LblTotal->text(), QStringLiteral("100,00"));
    // Another column starts ascending; the texts still carry the window's tag.
    clica(janela_->grdCreditos, 3);
    // Checks the number of rows and not their order: five credits less the two still chosen.
    EXPECT_EQ(acima.RecordCount(), 3);
    // Sorting rewrites the query text, and the tag must survive that.
    EXPECT_TRUE(acima.SQL().Text().contains(QStringLiteral("/*PRG # 6746*/")));
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
}

TEST_F(IdentificacaoPorTitulo, RemoverComAGradeDeCimaVaziaVoltaAoTextoInicial)
{
    auto& acima = janela_->qryCreditoIndefinido;
    // Looks in the query text for the condition that hides the chosen credits. The text tells the
    // two states apart even when the rows alone would not.
    const auto comExclusao = [&] { return acima.SQL().Text().contains(psql::CondicaoSemEscolhidos()); };
    // With rows above, a removal keeps the exclusion of the credits still chosen.
    Escolhe({1, 2});
    // Credits 3, 4 and 5 are still above, so the list is not empty and the condition stays. Credit
    // 1 comes back while 2, still chosen, remains hidden.
    VaiPara(janela_->qryCredito, 1);
    janela_->B_Remover->click();
    EXPECT_TRUE(comExclusao());
    EXPECT_EQ(Chaves(acima), (std::vector<qint64>{1, 3, 4, 5}));
    // Credit 2 is still below from the first step, so these four empty the upper grid.
    Escolhe({1, 3, 4, 5});
    EXPECT_TRUE(acima.IsEmpty());
    VaiPara(janela_->qryCredito, 3);
    janela_->B_Remover->click();
    // Back to the initial text: the credits still chosen are listed too.
    EXPECT_FALSE(comExclusao());
    EXPECT_EQ(Chaves(acima), (std::vector<qint64>{1, 2, 3, 4, 5}));
    // Nothing but credit 3 left the lower grid; 1, 2, 4 and 5 now stand in both.
    EXPECT_EQ(Chaves(janela_->qryCredito), (std::vector<qint64>{1, 2, 4, 5}));
}

TEST_F(IdentificacaoPorTitulo, SemParametrosFinanceirosNadaCarregaENovaCargaTentaDeNovo)
{
    // Sets the company's row aside in a table of its own, so that the same values can be put back
    // halfway through the test.
    Executa(QStringLiteral("CREATE TABLE parametros_guardados AS"
                           " SELECT * FROM korva_fin.parametros WHERE codigo_empresa = 1;"
                           "DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1"));
    CarregaTitulo(QStringLiteral("701"));
    CarregaCheque(QStringLiteral("55"));
    const QString mensagem = QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!");
    // One message per load, title and cheque, with no second one for either.
    EXPECT_EQ(dialogos_->Texts(), (QStringList{mensagem, mensagem}));
    EXPECT_TRUE(janela_->valoresTitulo.liquido.IsZero());
    EXPECT_TRUE(janela_->valoresCheque.liquido.IsZero());
    // The net label stays blank as well, so the window doesn't show an amount for a document it
    // did not load.
    EXPECT_TRUE(janela_->LabelsTitulo[6]->text().isEmpty());
    // The window stays open while the row returns. The loads below succeed only if the earlier
    // failure was not remembered.
    Executa(QStringLiteral("INSERT INTO korva_fin.parametros SELECT * FROM parametros_guardados;"
                           "DROP TABLE parametros_guardados"));
    dialogos_->ClearShown();
    CarregaTitulo(QStringLiteral("701"));
    CarregaCheque(QStringLiteral("55"));
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    // Title 701 is not due until 01/06/2024, so its net is the plain 90.00.
    EXPECT_EQ(janela_->valoresTitulo.liquido, D("90.00"));
    EXPECT_EQ(janela_->valoresCheque.liquido, D("100.00"));
}

TEST_F(IdentificacaoPorTitulo, SoOIndicadorIgualAUmConta)
{
    // Title 700, 5 days late: fine 20,00 and interest 10,00 (updated 1.030,00).
    // What the flags of accrual 2 leave out goes into accrual 1.
    struct Caso {
        int multa2, mora2;
        const char *acrescimo1, *acrescimo2;
    };
    // In the second case the fine has flag 1 and the interest flag 2: accrual 2 gets the fine of
    // 20.00, and the interest of 10.00 is left to accrual 1. A flag of 2 therefore counts as off,
    // as any test for "not zero" would get wrong.
    for (const Caso c : {Caso{1, 1, "0.00", "30.00"}, Caso{1, 2, "10.00", "20.00"}, Caso{2, 2, "30.00", "0.00"},
                         Caso{2, 1, "20.00", "10.00"}}) {
        SCOPED_TRACE(testing::Message() << c.multa2 << "/" << c.mora2);
        // Takes effect at the next load, with the same window open.
        Executa(QStringLiteral("UPDATE korva_fin.parametros SET rec_acrescimo1_multa = 0, rec_acrescimo1_mora = 0,"
                               " rec_acrescimo2_multa = %1, rec_acrescimo2_mora = %2 WHERE codigo_empresa = 1")
                    .arg(c.multa2)
                    .arg(c.mora2));
        // Loading 701 in between puts other amounts in valoresTitulo, so what is checked below
        // comes from this case's own load of 700.
        CarregaTitulo(QStringLiteral("701"));
        CarregaTitulo(QStringLiteral("700"));
        const auto& v = janela_->valoresTitulo;
        EXPECT_EQ(v.acrescimos.acrescimo1, D(c.acrescimo1));
        EXPECT_EQ(v.acrescimos.acrescimo2, D(c.acrescimo2));
        // The credits must reach the open value with the flags' accruals only.
        EXPECT_EQ(v.liquido, D("1000.00") + D(c.acrescimo2));
    }
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
}

TEST_F(IdentificacaoPorTitulo, ContaDoFiltroInexistenteNaoExecutaAConsulta)
{
    janela_->Edit_Conta->setText(QStringLiteral("999999"));
    // Closed by hand, so that Active() below shows whether b_executa opened it again.
    janela_->qryCreditoIndefinido.Close();
    janela_->b_executa->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Número de Conta Corrente Inválido !")});
    // -1 stands for "no valid account", and the name label shows a dash to match.
    EXPECT_EQ(janela_->sequencial_conta_corrente, -1);
    EXPECT_EQ(janela_->LblNomeConta->text(), QStringLiteral("-"));
    EXPECT_FALSE(janela_->qryCreditoIndefinido.Active());
    janela_->Edit_Conta->setText(QStringLiteral("12345"));
    janela_->b_executa->click();
    // The user types the account number, 12345; the window keeps its key, 10.
    EXPECT_EQ(janela_->sequencial_conta_corrente, 10);
    EXPECT_EQ(Chaves(janela_->qryCreditoIndefinido), (std::vector<qint64>{1, 2, 3, 4, 5}));
}

TEST_F(IdentificacaoPorTitulo, ValorUsadoAcimaDoQueRestaERecusado)
{
    Escolhe({5});
    VaiPara(janela_->qryCredito, 5);
    janela_->qryCredito.Edit();
    // 100.00 is the credit's face value, but 20.00 of it were returned, so the limit is 80.00.
    janela_->qryCredito.FieldByName("VALOR_ABERTO")->SetAsDecimal(D("100.00"));
    // The abort stops the post after the message has been shown. The row remains in edit until
    // Cancel, which must come before Usa starts a new edit.
    EXPECT_THROW(janela_->qryCredito.Post(), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(), QStringList{kValorAcimaDoCredito});
    janela_->qryCredito.Cancel();
    Usa(5, "50.00");
    // Less than what is left is accepted, and the total follows the value used, not the credit's
    // value.
    EXPECT_EQ(janela_->LblTotal->text(), QStringLiteral("50,00"));
}

// A late title with every accrual flag off: the credits must reach its open
// value (G), not its updated value; the late charges the database adds stay
// in accrual 1 and come out of the gross.
TEST_F(IdentificacaoPorTitulo, TituloAtrasadoSemIndicadoresAceitaUmCreditoDoValorAberto)
{
    CarregaTitulo(QStringLiteral("700"));
    EXPECT_EQ(janela_->vTituloEscolhido, 700);
    // The 30.00 of charges show in the accrual label but are not added to the net, because no flag
    // asks for them.
    EXPECT_EQ(janela_->valoresTitulo.liquido, D("1000.00"));
    EXPECT_EQ(janela_->LabelsTitulo[3]->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(janela_->LabelsTitulo[4]->text(), QStringLiteral("30,00"));
    EXPECT_EQ(janela_->LabelsTitulo[6]->text(), QStringLiteral("1.000,00"));
    // Credit 4 enters whole, with 1,030.00, so the sum misses the net by exactly the late charges.
    Escolhe({4});
    janela_->SpeedButton3->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{kSomaTitulo}) << "1,030.00 is not the net";
    EXPECT_EQ(Contagem("korva_fin.recebimento_titulo"), QStringLiteral("0"));
    Usa(4, "1000.00");
    janela_->SpeedButton3->click();
    // Still the one message from the refused attempt: the second press added none.
    EXPECT_EQ(dialogos_->Texts().size(), 1) << dialogos_->Texts().join('|').toStdString();
    // The 1,000.00 received covers the 30.00 of charges first, and 970.00 goes to the gross.
    EXPECT_EQ(Recebimentos(), QStringLiteral("4:970.00+30.00-0.00=1000.00"));
    // Only the gross lowers the open value: 1,000.00 - 970.00 = 30.00.
    EXPECT_EQ(Valor("SELECT pkg_titulo_receber.valor_aberto(700, DATE '2024-05-10')"), "30.00");
    // 30.00 of credit 4 is still to identify.
    EXPECT_EQ(Valor("SELECT coalesce(data_identificacao::text, '-') FROM korva_fin.credito_indefinido"
                    " WHERE sequencial_credito_indefinido = 4"),
              "-");
    // Ready for the next one: nothing loaded, nothing chosen, "&Grava" off.
    EXPECT_EQ(janela_->vTituloEscolhido, 0);
    EXPECT_FALSE(janela_->qryCredito.Active());
    EXPECT_FALSE(janela_->SpeedButton3->isEnabled());
    // Two presses, one run: the refused attempt must not refresh the list.
    EXPECT_EQ(lista_.execucoes, 1);
    // Credit 4 is listed again because 30.00 of its 1,030.00 were not used.
    EXPECT_EQ(Chaves(janela_->qryCreditoIndefinido), (std::vector<qint64>{1, 2, 3, 4, 5}));
}

TEST_F(IdentificacaoPorTitulo, DataDeIdentificacaoContaADevolucaoDoCredito)
{
    // Credit 5: 100.00 with a 20.00 return, so 80.00 are left of it.
    CarregaTitulo(QStringLiteral("701"));
    // Writes the amounts straight into the window, as the detail dialog would leave them, to
    // settle part of the 90.00 title with the 80.00 left of the credit.
    janela_->valoresTitulo.bruto = D("80.00");
    janela_->valoresTitulo.liquido = D("80.00");
    Escolhe({5});
    janela_->SpeedButton3->click();
    EXPECT_EQ(Recebimentos(), QStringLiteral("5:80.00+0.00-0.00=80.00"));
    // The identification date is filled once the credit is used up: 20.00 returned + 80.00
    // received = 100.00. Were the return not counted, 20.00 would seem to be left and the date
    // would stay empty.
    EXPECT_EQ(Valor("SELECT data_identificacao::date FROM korva_fin.credito_indefinido"
                    " WHERE sequencial_credito_indefinido = 5"),
              "2024-05-10");
}

TEST_F(IdentificacaoPorTitulo, LinhaNovaNaGradeDosEscolhidosNaoEntra)
{
    Escolhe({1});
    // Rows get into the lower grid through Adicionar alone; a new row typed there would have no
    // credit behind it.
    EXPECT_THROW(janela_->qryCredito.Append(), platform::EAbort);
    EXPECT_EQ(Chaves(janela_->qryCredito), (std::vector<qint64>{1}));
}

TEST_F(IdentificacaoPorTitulo, AcrescimoDivididoEntreDoisCreditos)
{
    CarregaTitulo(QStringLiteral("701"));
    // What the title dialog would confirm: accrual 1 of 10.00 on 90.00.
    janela_->valoresTitulo.acrescimos.acrescimo1 = D("10.00");
    janela_->valoresTitulo.liquido = D("100.00");
    Escolhe({1, 2});
    janela_->SpeedButton3->click();
    // The accrual is split evenly, 10.00 / 2 = 5.00 each, and not in proportion to the credits.
    // Each gross is the credit less its share, 40.00 - 5.00 and 60.00 - 5.00, and the two add up
    // to the title's 90.00.
    EXPECT_EQ(Recebimentos(), QStringLiteral("2:35.00+5.00-0.00=40.00 1:55.00+5.00-0.00=60.00"));
    // Both credits were used in full, so both are dated.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido WHERE data_identificacao IS NOT NULL"), "2");
}

TEST_F(IdentificacaoPorTitulo, SomaDiferenteDoLiquidoNadaGrava)
{
    CarregaTitulo(QStringLiteral("701"));
    janela_->valoresTitulo.liquido = D("100.00");
    Escolhe({1, 2});
    // 60.00 + 39.99 = 99.99, one cent short of the net: there is no tolerance.
    Usa(2, "39.99");
    janela_->SpeedButton3->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{kSomaTitulo});
    EXPECT_EQ(Contagem("korva_fin.recebimento_titulo"), "0");
    // The button stays on, so the user can correct the values and press again.
    EXPECT_TRUE(janela_->SpeedButton3->isEnabled());

    dialogos_->ClearShown();
    // The same choice is measured against the cheque's net, also 100.00, and refused with the
    // cheque's own message.
    CarregaCheque(QStringLiteral("55"));
    janela_->SpeedButton3->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{kSomaCheque});
    EXPECT_EQ(Contagem("korva_fin.movimento_cheque_pre"), "0");
}

TEST_F(IdentificacaoPorTitulo, FalhaNoSegundoRecebimentoNadaFicaEAEscolhaPermanece)
{
    CarregaTitulo(QStringLiteral("701"));
    janela_->valoresTitulo.acrescimos.acrescimo1 = D("10.00");
    janela_->valoresTitulo.liquido = D("100.00");
    Escolhe({1, 2});
    {
        // Lets the first receipt in and makes the second fail, which shows that the first one is
        // undone too. The failure ends with this block, before the retry.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.recebimento_titulo"),
                                         korva::test::NaEnesimaLinha(2));
        janela_->SpeedButton3->click();
    }
    EXPECT_EQ(Contagem("korva_fin.recebimento_titulo"), "0");
    // The links between credits and receipts go back together with the receipts.
    EXPECT_EQ(Contagem("korva_fin.credito_identificado"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.credito_indefinido WHERE data_identificacao IS NOT NULL"), "0");
    // The choice and the loaded title outlive the failure, so the user can repeat the recording
    // without entering it again.
    EXPECT_EQ(Chaves(janela_->qryCredito), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(janela_->vTituloEscolhido, 701);
    // Tried again without the failure: written once.
    dialogos_->ClearShown();
    janela_->SpeedButton3->click();
    // Two receipts, one for each credit: the failed attempt left nothing that would double them.
    EXPECT_EQ(Contagem("korva_fin.recebimento_titulo"), "2");
}

TEST_F(IdentificacaoPorTitulo, SequenciaDoRecebimentoIlegivelNomeiaASequenciaENadaGrava)
{
    CarregaTitulo(QStringLiteral("701"));
    Escolhe({4});
    Usa(4, "90.00");
    // Renaming makes the sequence impossible to read under the name the recording uses, while
    // keeping its current value.
    Executa(QStringLiteral("ALTER SEQUENCE korva_fin.sq_receb_titulo RENAME TO sq_receb_titulo_fora"));
    janela_->SpeedButton3->click();
    // Put back before any check, because the fixture's rows don't recreate it and later tests need
    // it.
    Executa(QStringLiteral("ALTER SEQUENCE korva_fin.sq_receb_titulo_fora RENAME TO sq_receb_titulo"));
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Sequence KORVA_FIN.SQ_RECEB_TITULO não existe!")});
    EXPECT_EQ(Contagem("korva_fin.recebimento_titulo"), "0");
    EXPECT_EQ(Contagem("korva_fin.credito_identificado"), "0");
    EXPECT_EQ(janela_->vTituloEscolhido, 701);
    // As with any failed recording, title and credits remain in place for another try.
    EXPECT_EQ(Chaves(janela_->qryCredito), (std::vector<qint64>{4}));
}

TEST_F(IdentificacaoPorTitulo, RecebimentoEMovimentoLevamADataEOTipoDeBaixaDoCredito)
{
    // Credits 7 and 8 came in on 15/05/2024 with settlement type 3, not on the base date.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (3, 'Pix', 'B', 1);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, codigo_empresa, documento)
     VALUES (9007, 10, DATE '2024-05-15', 90, 30, 1, 'DEP7'), (9008, 10, DATE '2024-05-15', 100, 30, 1, 'DEP8');
INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, sequencial_movimento_bancario, valor,
                                          codigo_tipo_baixa, origem)
     VALUES (7, 'I', 9007, 90.00, 3, 'M'), (8, 'I', 9008, 100.00, 3, 'M');
)SQL"));
    // The new credits came after the query had run, so it is run again; 15/05/2024 lies within the
    // filter's May.
    janela_->b_executa->click();
    CarregaTitulo(QStringLiteral("701"));
    Escolhe({7});
    // Credit 7 matches the title's 90.00 exactly, and credit 8 below the cheque's 100.00, so no
    // value has to be adjusted.
    janela_->SpeedButton3->click();
    CarregaCheque(QStringLiteral("55"));
    Escolhe({8});
    janela_->SpeedButton3->click();
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    // Key, date and settlement type all come from the credit. The base date, 10/05/2024, or type 2
    // here would mean they were taken from elsewhere.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_movimento_bancario || ':' || data::date || ':' || codigo_tipo_baixa, ' ')"
                    "  FROM korva_fin.recebimento_titulo"),
              "9007:2024-05-15:3");
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_movimento_bancario || ':' || data::date || ':' || codigo_tipo_baixa, ' ')"
                    "  FROM korva_fin.movimento_cheque_pre"),
              "9008:2024-05-15:3");
}

TEST_F(IdentificacaoPorTitulo, GravaSemDocumentoOuDepoisDeGravarERecusado)
{
    Escolhe({1});
    janela_->SpeedButton3->click();
    // A chosen credit is enough to turn the button on, so the missing document has to be caught by
    // the recording itself.
    EXPECT_EQ(dialogos_->Texts(), QStringList{kSemDocumento});
    EXPECT_EQ(Contagem("korva_fin.recebimento_titulo"), "0");
}

TEST_F(IdentificacaoPorTitulo, ChequeGravaMovimentosTipoUmSemRecebimento)
{
    CarregaCheque(QStringLiteral("55"));
    EXPECT_EQ(janela_->vChequeEscolhido, 55);
    EXPECT_EQ(janela_->valoresCheque.liquido, D("100.00"));
    // Credit 1 whole (60.00), credit 3 in part (40.00 of 80.00).
    Escolhe({1, 3});
    // 60.00 + 40.00 reaches the cheque's 100.00.
    Usa(3, "40.00");
    janela_->SpeedButton3->click();
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    EXPECT_EQ(Contagem("korva_fin.recebimento_titulo"), "0");
    // One movement per credit, of type 1, each with the amount used of it.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_movimento_bancario - 9000 || ':' || tipo || ':' || valor_liquido, ' '"
                    " ORDER BY sequencial_movimento_bancario) FROM korva_fin.movimento_cheque_pre"
                    " WHERE sequencial_cheque_pre = 55"),
              "1:1:60.00 3:1:40.00");
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_credito_indefinido::text, ',' ORDER BY 1)"
                    "  FROM korva_fin.credito_identificado_cheque"),
              "1,3");
    // Credit 1 was used up and gets the base date; credit 3 still has 40.00 to identify and shows
    // the dash.
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_credito_indefinido || ':' || coalesce(data_identificacao::date::text, '-'),"
                    " ' ' ORDER BY 1) FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido IN (1, 3)"),
              "1:2024-05-10 3:-");
}

TEST_F(IdentificacaoPorTitulo, CadaAbaGravaOsSeusValores)
{
    CarregaTitulo(QStringLiteral("701"));
    CarregaCheque(QStringLiteral("55"));
    // The cheque was loaded last and its tab is in front. Going back to the title's tab decides
    // what gets recorded, and neither load wipes the other's values.
    janela_->PageControl1->setCurrentWidget(janela_->TabTitulo);
    Escolhe({4});
    Usa(4, "90.00");
    janela_->SpeedButton3->click();
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    // The title's 90.00 was recorded, although a cheque of 100.00 was loaded as well.
    EXPECT_EQ(Recebimentos(), QStringLiteral("4:90.00+0.00-0.00=90.00"));
}

TEST_F(IdentificacaoPorTitulo, ChavesQueNaoSaoNumeroNaoEncontramNada)
{
    // A key that is not a number must end in the usual message, not in a database error from the
    // conversion.
    CarregaTitulo(QStringLiteral("7x"));
    CarregaCheque(QStringLiteral("abc"));
    CarregaCheque(QStringLiteral("56"));  // another company's cheque
    EXPECT_EQ(dialogos_->Texts(), (QStringList{QStringLiteral("Título não encontrado."),
                                               QStringLiteral("Cheque Inexistente nesta empresa!"),
                                               QStringLiteral("Cheque Inexistente nesta empresa!")}));
    EXPECT_EQ(janela_->vTituloEscolhido, 0);
    EXPECT_EQ(janela_->vChequeEscolhido, 0);
    // A cheque that was not found also has its key cleared from the edit.
    EXPECT_TRUE(janela_->EdtCheque->text().isEmpty());
    // By number: the bank, agency and account edits must match.
    janela_->ComboCriterioCheque->setCurrentIndex(1);
    janela_->EdtCheque->setText(QStringLiteral("000123"));
    janela_->B_BaixarCheque->click();
    // The number exists, but bank, agency and account are still blank, so nothing matches. This is
    // the fourth message.
    EXPECT_EQ(janela_->vChequeEscolhido, 0);
    // The number is read as a number ("123" is cheque "000123"); a cheque
    // numbered with letters on the same account does not get in the way.
    Executa(QStringLiteral("INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco,"
                           " codigo_agencia, conta, valor, data_vencimento, codigo_empresa, codigo_empresa_local)"
                           " VALUES (57, 'X12', 341, '0001', '4321', 10.00, DATE '2024-05-01', 1, 1)"));
    janela_->EdtCheque->setText(QStringLiteral("123"));
    janela_->EdtBanco->setText(QStringLiteral("341"));
    janela_->EdtAgencia->setText(QStringLiteral("0001"));
    janela_->EdtContaCheque->setText(QStringLiteral("4321"));
    janela_->B_BaixarCheque->click();
    EXPECT_EQ(janela_->vChequeEscolhido, 55);
    // The three messages from the start and the one for the blank bank data; the successful search
    // adds none.
    EXPECT_EQ(dialogos_->Texts().size(), 4) << dialogos_->Texts().join('|').toStdString();
}

TEST_F(IdentificacaoPorTitulo, SairDaPesquisaCarregaEPassaOFocoAEmpresa)
{
    janela_->Show();
    QApplication::setActiveWindow(janela_.get());
    // Focus events depend on an active window, so the test stops here if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    // Enters the edit, types and leaves it for the grid. Moving the focus away is what starts the
    // search, with no button pressed.
    auto sai = [&](QLineEdit* edit, const char* texto) {
        edit->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(edit->hasFocus());
        edit->setText(QString::fromLatin1(texto));
        janela_->grdCreditos->setFocus(Qt::TabFocusReason);
    };
    sai(janela_->EdtTitulo, "701");
    EXPECT_EQ(janela_->vTituloEscolhido, 701);
    // The grid was given the focus, but a successful search sends it on to the company combo.
    EXPECT_TRUE(janela_->Combo_Empresa->hasFocus());
    // Not found: told once, the focus stays in the edit.
    sai(janela_->EdtTitulo, "999");
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Título não encontrado.")});
    EXPECT_TRUE(janela_->EdtTitulo->hasFocus());
    // "&Baixar" from the edit searches once.
    dialogos_->ClearShown();
    // click() does not move the focus, so the edit's exit must not add a second search or message
    // to the button's.
    janela_->B_BaixarTitulo->click();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Título não encontrado.")});

    dialogos_->ClearShown();
    // Changing tabs takes the focus from this edit. If it still held 999, leaving it would search
    // again and show the message once more.
    janela_->EdtTitulo->clear();
    janela_->PageControl1->setCurrentWidget(janela_->TabCheque);
    sai(janela_->EdtCheque, "55");
    EXPECT_EQ(janela_->vChequeEscolhido, 55);
    EXPECT_TRUE(janela_->Combo_Empresa->hasFocus());
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
}

TEST_F(IdentificacaoPorTitulo, DialogoDoTituloRecusaBrutoAcimaDoAbertoDoDia)
{
    // States the limit that the two cases below stand on either side of.
    EXPECT_EQ(Valor("SELECT pkg_titulo_receber.valor_aberto(701, DATE '2024-05-10')"), "90.00");
    struct Caso {
        const char* bruto;
        bool recusado;
    };
    // One cent above the open value is refused, and the exact value is accepted.
    for (const Caso c : {Caso{"90.01", true}, Caso{"90.00", false}}) {
        dialogos_->ClearShown();
        janela_->EdtTitulo->setText(QStringLiteral("701"));
        dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Titulo_Detalhe>(
            [&](TF_Identificacao_Credito_Por_Titulo_Detalhe& f) {
                f.MainTable->FieldByName("VALOR_BRUTO")->SetAsDecimal(D(c.bruto));
                // The handler is called directly, so its abort arrives here. Caught, it lets the
                // test close the dialog, as a user would after a refusal.
                try {
                    f.B_GravaClick();
                } catch (const platform::EAbort&) {
                    f.Close();  // refused: the dialog stayed open
                }
                return platform::ui::mrCancel;
            });
        janela_->B_DetalhesTitulo->click();
        if (c.recusado) {
            EXPECT_EQ(dialogos_->Texts(),
                      QStringList{QStringLiteral("O valor bruto não pode ser maior que o valor em aberto do título.")});
            // The refused gross does not reach the window, which keeps the value it had loaded.
            EXPECT_EQ(janela_->valoresTitulo.bruto, D("90.00"));
        } else {
            EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
            EXPECT_EQ(janela_->valoresTitulo.liquido, D("90.00"));
        }
    }
}

TEST_F(IdentificacaoPorTitulo, AcrescimoDoDialogoDoTituloChegaAosRecebimentosComASuaConta)
{
    // Opens accrual 1 to the user, its account as well as its value; the dialog takes both from
    // the company's parameters.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET rec_acrescimo1_permite_conta = 1,"
                           " rec_acrescimo1_permite_valor = 1 WHERE codigo_empresa = 1"));
    janela_->EdtTitulo->setText(QStringLiteral("701"));
    // Starts as "?" so that the isEmpty check below fails if the dialog's handler never runs.
    QString sugestao = QStringLiteral("?");
    dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Titulo_Detalhe>([&](TF_Identificacao_Credito_Por_Titulo_Detalhe& f) {
        f.MainTable->FieldByName("ACRESCIMO1")->SetAsDecimal(D("10.00"));
        f.MainTable->FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("3001"));
        // Values set on the fields skip the edits' exit handlers, so the net is recalculated by
        // hand: 90.00 + 10.00 = 100.00.
        f.Atualiza_Valor();
        // Kept: the title's suggestion row stays empty in either mode.
        f.RB_Liquido->click();
        sugestao = f.Lbl_Sugerido->text() + f.Lbl_Valor_Sugerido->text();
        f.RB_Bruto->click();
        f.B_GravaClick();
        return platform::ui::mrCancel;
    });
    janela_->B_DetalhesTitulo->click();
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    EXPECT_TRUE(sugestao.isEmpty());
    EXPECT_EQ(janela_->valoresTitulo.liquido, D("100.00"));
    // The user types account 3001; what is carried on to the receipts is its key, 901, with index
    // 0 for accrual 1.
    EXPECT_EQ(janela_->valoresTitulo.contas[0], 901);
    EXPECT_EQ(janela_->LabelsTitulo[4]->text(), QStringLiteral("10,00"));
    Escolhe({1, 2});
    janela_->SpeedButton3->click();
    EXPECT_EQ(Recebimentos(), QStringLiteral("2:35.00+5.00-0.00=40.00 1:55.00+5.00-0.00=60.00"));
    // DISTINCT gives a single key because both receipts carry the same account.
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT conta_acrescimo1::text, ',') FROM korva_fin.recebimento_titulo"), "901");
}

TEST_F(IdentificacaoPorTitulo, DialogosMostramOsValoresComDuasCasas)
{
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET rec_acrescimo1_permite_valor = 1 WHERE codigo_empresa = 1"));
    // Types "5" in accrual 1 and leaves the edit, as the user does.
    const auto digita = [](platform::ui::DBEdit* e) {
        // Selects the old amount so that the typed digit replaces it and is not added to it.
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("5"));
        // The two decimals are applied on leaving the edit. The event is sent directly, which
        // avoids depending on real window focus.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &saida);
        return e->text();
    };
    // Read inside the dialogs and compared after they close; both are used again for the cheque.
    QString bruto, acrescimo;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Titulo_Detalhe>([&](TF_Identificacao_Credito_Por_Titulo_Detalhe& f) {
        bruto = f.DBEdit_Bruto->text();
        acrescimo = digita(f.DBEdit_Valores[0]);
        // The field holds the typed value itself, so the format changes the display and not the
        // amount.
        EXPECT_EQ(f.MainTable->FieldByName("ACRESCIMO1")->AsDecimal(), D("5.00"));
        // Leaves without saving, so the 5.00 typed here is not carried into the window.
        f.B_SairClick();
        return platform::ui::mrCancel;
    });
    janela_->EdtTitulo->setText(QStringLiteral("700"));
    janela_->B_DetalhesTitulo->click();
    EXPECT_EQ(bruto, QStringLiteral("1.000,00"));
    EXPECT_EQ(acrescimo, QStringLiteral("5,00"));

    dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Cheque_Detalhe>([&](TF_Identificacao_Credito_Por_Cheque_Detalhe& f) {
        bruto = f.DBEdit_Bruto->text();
        acrescimo = digita(f.DBEdit_Valores[0]);
        f.B_SairClick();
        return platform::ui::mrCancel;
    });
    janela_->PageControl1->setCurrentWidget(janela_->TabCheque);
    janela_->EdtCheque->setText(QStringLiteral("55"));
    janela_->B_DetalhesCheque->click();
    EXPECT_EQ(bruto, QStringLiteral("100,00"));
    EXPECT_EQ(acrescimo, QStringLiteral("5,00"));
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
}

TEST_F(IdentificacaoPorTitulo, DialogoDoTituloRecusaContaInexistenteNomeandoA)
{
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET rec_acrescimo1_permite_conta = 1,"
                           " rec_acrescimo1_permite_valor = 1 WHERE codigo_empresa = 1"));
    janela_->EdtTitulo->setText(QStringLiteral("701"));
    dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Titulo_Detalhe>([&](TF_Identificacao_Credito_Por_Titulo_Detalhe& f) {
        f.MainTable->FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("X99"));
        // The exit handler is called with index 0, accrual 1. The abort keeps the user on the
        // account, and the message names what was typed.
        EXPECT_THROW(f.ContaTituloExit(0), platform::EAbort);
        f.MainTable->FieldByName("CONTA_CA1")->SetAsString(QStringLiteral("3001"));
        f.ContaTituloExit(0);
        // An account that exists brings its description along.
        EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_CONTA_CA1")->AsString(), QStringLiteral("Juros recebidos"));
        f.Close();
        return platform::ui::mrCancel;
    });
    janela_->B_DetalhesTitulo->click();
    // A single message: the valid account added none.
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("A conta contábil X99 não existe nesta empresa !")});
}

TEST_F(IdentificacaoPorTitulo, DialogoDoChequeContasEValores)
{
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET rec_acrescimo1_permite_conta = 1,"
                           " rec_acrescimo1_permite_valor = 1 WHERE codigo_empresa = 1"));
    // An empty mensagem marks the case that must be accepted.
    struct Caso {
        const char* acrescimo;
        const char* conta;
        QString mensagem;
    };
    // One cent is already enough to require an account. 3000 is the parent of 3001, so it is not
    // of the last level and can't be used; 3001 is a leaf and passes. The accepted case comes last
    // because the refused ones check that accrual 1 is still zero.
    const Caso casos[] = {
        {"0.01", "", QStringLiteral("Falta Conta Acréscimo 1 !")},
        {"0.01", "3000", QStringLiteral("A conta acréscimo 1 não é do último nível !")},
        {"5.00", "3001", QString()},
    };
    for (const auto& c : casos) {
        dialogos_->ClearShown();
        janela_->PageControl1->setCurrentWidget(janela_->TabCheque);
        janela_->EdtCheque->setText(QStringLiteral("55"));
        dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Cheque_Detalhe>(
            [&](TF_Identificacao_Credito_Por_Cheque_Detalhe& f) {
                auto& linha = *f.MainTable;
                linha.FieldByName("ACRESCIMO1")->SetAsDecimal(D(c.acrescimo));
                // The empty text stands for an account left blank.
                linha.FieldByName("CONTA_CA1")->SetAsString(QString::fromLatin1(c.conta));
                try {
                    f.B_GravaClick();
                } catch (const platform::EAbort&) {
                    f.Close();  // refused: the dialog stayed open
                }
                return platform::ui::mrCancel;
            });
        janela_->B_DetalhesCheque->click();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
            EXPECT_EQ(janela_->valoresCheque.acrescimos.acrescimo1, D("5.00"));
            // The cheque's 100.00 plus the accepted 5.00.
            EXPECT_EQ(janela_->valoresCheque.liquido, D("105.00"));
            EXPECT_EQ(janela_->valoresCheque.contas[0], 901);
            EXPECT_EQ(janela_->LabelsCheque[6]->text(), QStringLiteral("105,00"));
        } else {
            EXPECT_EQ(dialogos_->Texts(), QStringList{c.mensagem});
            // After a refusal the accrual entered in the dialog must not show up in the window's
            // values.
            EXPECT_TRUE(janela_->valoresCheque.acrescimos.acrescimo1.IsZero());
        }
    }
}

TEST_F(IdentificacaoPorTitulo, SairDoDialogoDevolveOsValoresAnteriores)
{
    janela_->PageControl1->setCurrentWidget(janela_->TabCheque);
    janela_->EdtCheque->setText(QStringLiteral("55"));
    dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Cheque_Detalhe>([&](TF_Identificacao_Credito_Por_Cheque_Detalhe& f) {
        // Changes the row that the dialog and the window work on, so leaving has to undo it and
        // not merely close.
        f.MainTable->FieldByName("VALOR_BRUTO")->SetAsDecimal(D("10.00"));
        f.B_SairClick();
        return platform::ui::mrCancel;
    });
    janela_->B_DetalhesCheque->click();
    // The row, the amounts kept for recording and the label are checked one by one, since each
    // could keep the 10.00 by itself.
    EXPECT_EQ(janela_->Q_Cheque_Selecionado.FieldByName("VALOR_BRUTO")->AsDecimal(), D("100.00"));
    EXPECT_EQ(janela_->valoresCheque.bruto, D("100.00"));
    EXPECT_EQ(janela_->LabelsCheque[3]->text(), QStringLiteral("100,00"));
}

TEST_F(IdentificacaoPorTitulo, ABotaoDaListaAbreAJanelaNoFiltroDaLista)
{
    // Closes the fixture's window, because here the list's button has to create one itself. The
    // reset in TearDown then finds nothing to do.
    janela_.reset();
    // The real list window, in place of ListaTeste, so the filter is passed on by the code in use.
    std::unique_ptr<TF_Identificacao_Credito> lista(platform::ui::CreateForm<TF_Identificacao_Credito>());
    lista->DateEdit1->SetDate(QDate(2024, 5, 1));
    lista->DateEdit2->SetDate(QDate(2024, 5, 31));
    // The account is given by number; the window opened from here must hold its key, 10.
    lista->Edit2->setText(QStringLiteral("12345"));
    std::vector<qint64> listados;
    dialogos_->AnswerModal<TF_Identificacao_Credito_Por_Titulo>([&](TF_Identificacao_Credito_Por_Titulo& f) {
        auto& q = f.qryCreditoIndefinido;
        for (q.First(); !q.Eof(); q.Next())
            listados.push_back(q.FieldByName("ID_CREDITO_INDEFINIDO")->AsLargeInt());
        EXPECT_EQ(f.sequencial_conta_corrente, 10);
        // The company reaches the combo as the selected key, without the test choosing it.
        EXPECT_EQ(f.Combo_Empresa->currentData().toLongLong(), 1);
        return platform::ui::mrCancel;
    });
    EXPECT_TRUE(lista->btnPorTitulo->isEnabled());
    lista->btnPorTitulo->click();
    std::sort(listados.begin(), listados.end());
    EXPECT_EQ(listados, (std::vector<qint64>{1, 2, 3, 4, 5}));
}

}  // namespace

// "&Grava" waits while its recording runs: the list window it runs once the
// rows are written presses "&Grava" again, which records nothing more.
TEST_F(IdentificacaoPorTitulo, SegundoGravaDuranteAGravacaoNadaGrava)
{
    CarregaTitulo(QStringLiteral("701"));
    Escolhe({5});
    Usa(5, "80.00");
    QStringList durante;
    // Runs from ExecutaLista, in the middle of the first press, when the receipt is already
    // written.
    lista_.aoExecutar = [&] {
        durante << QStringLiteral("grava:%1").arg(janela_->SpeedButton3->isEnabled());
        janela_->SpeedButton3->click();
        // click() does nothing on a disabled button, so the method is also called directly: it
        // must refuse a second entry by itself.
        janela_->SpeedButton3Click();
    };
    janela_->valoresTitulo.liquido = D("80.00");
    janela_->SpeedButton3->click();
    // "grava:0" says the button was off during the run. The single entry says the nested calls did
    // not run the list again.
    EXPECT_EQ(durante, QStringList{QStringLiteral("grava:0")});
    EXPECT_TRUE(dialogos_->Texts().isEmpty()) << dialogos_->Texts().join('|').toStdString();
    EXPECT_EQ(Recebimentos(), QStringLiteral("5:80.00+0.00-0.00=80.00"));
    EXPECT_EQ(lista_.execucoes, 1);
}

TEST_F(IdentificacaoPorTitulo, ValorUsadoNegativoERecusado)
{
    Escolhe({5});
    VaiPara(janela_->qryCredito, 5);
    janela_->qryCredito.Edit();
    janela_->qryCredito.FieldByName("VALOR_ABERTO")->SetAsDecimal(D("-1.00"));
    EXPECT_THROW(janela_->qryCredito.Post(), platform::EAbort);
    // A negative value has a message of its own, apart from the one for using more than is left.
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("O valor usado do crédito não pode ser negativo!")});
    janela_->qryCredito.Cancel();
    // After Cancel the total is back to the 80.00 left of credit 5, with nothing of the -1.00 in
    // it.
    EXPECT_EQ(janela_->LblTotal->text(), QStringLiteral("80,00"));
}

// Two clerks on one credit: the other session spends 50.00 of credit 5 on
// title 700 and holds its transaction while "&Grava" here uses the 80.00 it
// had left on title 701. Here waits, reads again and is refused; nothing of
// this recording is written.
TEST_F(IdentificacaoPorTitulo, DoisCaixasNoMesmoCreditoSoUmGrava)
{
    CarregaTitulo(QStringLiteral("701"));
    Escolhe({5});
    Usa(5, "80.00");
    janela_->valoresTitulo.liquido = D("80.00");
    korva::test::SessaoConcorrente outro;
    // The other session locks the credit's row, then writes its receipt and link, and leaves all
    // of it uncommitted. Movement 9005 belongs to credit 5.
    outro.Executa("BEGIN; SELECT 1 FROM korva_fin.credito_indefinido WHERE sequencial_credito_indefinido = 5 FOR UPDATE;"
                  "INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,"
                  " sequencial_movimento_bancario, data, valor_bruto, valor_liquido) VALUES (99001, 700, 9005,"
                  " DATE '2024-05-10', 50, 50);"
                  "INSERT INTO korva_fin.credito_identificado VALUES (99001, 5, 99001)");
    // Arranged before the click, which blocks this thread while it waits. The COMMIT is sent once
    // this session is seen waiting; arranged afterwards, it would never be reached.
    outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
    janela_->SpeedButton3->click();
    // An empty result means the other session finished without an error, so the refusal below
    // comes from the amounts.
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the recording did not wait for the other clerk";
    // With the other receipt in, the credit would carry 20.00 returned + 50.00 + 80.00 = 150.00,
    // against a value of 100.00.
    EXPECT_TRUE(dialogos_->Texts().join('|').contains(QStringLiteral(
        "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do crédito!")))
        << dialogos_->Texts().join('|').toStdString();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = 701"), "0");
    // As with other refusals, the list window is not run again.
    EXPECT_EQ(lista_.execucoes, 0);
}
