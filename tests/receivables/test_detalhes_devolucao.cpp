// The return details through the real window, with a double of its opener.
#include "tests/receivables/PedidoDevolucaoFixture.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/receivables/U_AprovacaoTituloPagarDetalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <stdexcept>

using namespace teste_pedido_devolucao;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Title 1000 of agent 200 for order 500 with invoices 12 and 11; two
// returned items with a discount and one without; the commission account:
// two credits and one reversal ('D'); one instruction.
const char* const kDados = R"SQL(
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                      codigo_representante, valor)
     VALUES (1000, 'T1000', 1, 100, 200, 500), (1001, 'T1001', 1, 100, 200, 10);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido)
     VALUES (1, 1000, 500), (2, 1001, 500), (3, 1001, 501);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_cliente, situacao) VALUES (500, 100, 'A'), (501, 100, 'A');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido) VALUES (1, 12, 500), (2, 11, 500);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 'A', 'Picanha'),
    (2, 'B', 'Costela'), (3, 'C', 'Fraldinha');
INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (1, 'Avaria');
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, desconto,
                                   quantidade_devolvida, codigo_motivo_devolucao, tipo_devolucao)
     VALUES (1, 500, 1, 10.50, 2, 1, 'D'), (2, 500, 2, 0, 0, NULL, NULL), (3, 500, 3, 4.25, 1, NULL, 'Q');
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, valor, valor_base,
                                             tipo_liberacao, sequencial_especie_comissao, operacao)
     VALUES (1, 500, 30, 1000, 'C', 1, 'C'), (2, 500, 12, 400, NULL, 1, 'C'), (3, 500, -7, 100, 'D', NULL, NULL);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9, 'Abatimento');
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                        codigo_instrucao_cobranca, data, usuario_criacao, observacao)
     VALUES (1, 1000, 9, DATE '2024-05-09', 'POSTGRES', 'Devolução parcial');
)SQL";

// Each HabilitaTimer argument goes into timer in call order, so a test can compare the whole
// off/on sequence instead of the last state. titulo and falha are plain fields that a test sets
// before it shows the window or calls it.
struct OrigemDupla : OrigemDetalhesDevolucao {
    qint64 titulo = 1000;
    bool falha = false;
    QList<bool> timer;
    qint64 TituloReceber() const override { return titulo; }
    // With falha set, asking for the company throws. This lets a test break AbreTituloReceber
    // partway and look at what it leaves behind.
    QVariant Empresa() const override
    {
        if (falha)
            throw std::runtime_error("empresa indisponível");
        return 1;
    }
    void HabilitaTimer(bool habilita) override { timer << habilita; }
};

// SetUp leaves the window built but not shown, so a test can still change the title, the history
// fields or the order opener. show() or a direct call then makes the window work with them.
class DetalhesDevolucaoTest : public PedidoDevolucaoFixture {
protected:
    void SetUp() override
    {
        PedidoDevolucaoFixture::SetUp();
        Executa(kDados);
        janela_.reset(platform::ui::CreateForm<TF_AprovacaoTituloPagarDetalhe>(nullptr));
        // The window gets a plain pointer to a member of the fixture, so origem_ must outlive it.
        // Declaring origem_ before janela_ and resetting the window first in TearDown both keep
        // that order.
        janela_->origem = &origem_;
    }
    void TearDown() override
    {
        // The window goes before the base teardown, because its queries belong to it and read the
        // data that the base fixture set up.
        janela_.reset();
        PedidoDevolucaoFixture::TearDown();
    }
    OrigemDupla origem_;
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> janela_;
};

// Follows title 1000 to order 500 and checks what the window derives from it: joined invoices,
// decoded codes and the totals of two separate tables, items and commission account.
TEST_F(DetalhesDevolucaoTest, AprovacaoMostraTituloPedidoItensComDescontoEContaCorrente)
{
    janela_->show();
    EXPECT_EQ(janela_->lblPedido->text(), QStringLiteral("500"));
    // The rows were inserted as 12 and then 11, so this text shows that the numbers are sorted and
    // joined with a comma.
    EXPECT_EQ(janela_->lblNotaFiscal->text(), QStringLiteral("11, 12"));
    EXPECT_EQ(janela_->lblTitulo->text(), QStringLiteral("T1000"));
    // The code is padded to eight digits, so 200 becomes 00000200, and the agent's name follows
    // it.
    EXPECT_EQ(janela_->lblAgente->text(), QStringLiteral("00000200 - Agente Sul"));
    EXPECT_EQ(janela_->Q_Instrucao->RecordCount(), 1);
    // The item without discount is left out.
    ASSERT_EQ(janela_->Q_Comissao->RecordCount(), 2);
    // The current row is item 1, whose reason 1 is "Avaria" and whose type 'D' reads "Devolução".
    // Item 3 has a discount but no reason, and it still counts among the two rows, so a missing
    // reason must not drop an item.
    EXPECT_EQ(janela_->Q_Comissao->FieldByName("MOTIVO")->AsString(), QStringLiteral("Avaria"));
    EXPECT_EQ(janela_->Q_Comissao->FieldByName("TIPO_DEVOLUCAO")->AsString(), QStringLiteral("Devolução"));
    // The order's reversal of -7 appears as a column of the item row, although it comes from the
    // commission account and not from the item.
    EXPECT_EQ(janela_->Q_Comissao->FieldByName("DESC_COMISSAO")->AsDecimal(), platform::Decimal::Parse(QStringLiteral("-7")));
    // 10.50 + 4.25 = 14.75, shown with a decimal comma.
    EXPECT_EQ(janela_->lblTotalDesconto->text(), QStringLiteral("14,75"));
    // The reversal counts only in "Extorno Comissão".
    EXPECT_EQ(janela_->lblTotalValorBase->text(), QStringLiteral("1.400,00"));
    // 30 + 12 = 42, and the base above is 1000 + 400 = 1400. The second credit has a null
    // tipo_liberacao, so a plain "different from 'D'" test in SQL would lose it, since comparing
    // with null is not true.
    EXPECT_EQ(janela_->lblComissao->text(), QStringLiteral("42,00"));
    EXPECT_EQ(janela_->lblExtornoComissao->text(), QStringLiteral("-7,00"));
    EXPECT_TRUE(janela_->b_imprime->isEnabled());
    EXPECT_EQ(janela_->PageControl1->currentIndex(), 0);
}

// In history mode the title still comes from the opener, but the order is the one in
// pedido_historico. Both fields must be set before show(), which is when the window uses them.
TEST_F(DetalhesDevolucaoTest, HistoricoUsaOPedidoDaDigitacaoEDesligaPedido)
{
    janela_->titulo_historico = true;
    janela_->pedido_historico = 501;
    janela_->show();
    EXPECT_EQ(janela_->lblTitulo->text(), QStringLiteral("T1000"));
    // Order 501 has no items and no commission rows, so the list is empty and the sum over no rows
    // must read "0,00" instead of a blank.
    EXPECT_EQ(janela_->Q_Comissao->RecordCount(), 0);
    EXPECT_EQ(janela_->lblExtornoComissao->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(janela_->b_imprime->isEnabled());
}

// Title 1001 is tied to orders 500 and 501, so a query that expects a single order gets two and
// PostgreSQL raises an error. The test pins that this reaches the user as an error instead of one
// order being picked.
TEST_F(DetalhesDevolucaoTest, TituloDeDoisPedidosFalhaComErroDoBanco)
{
    origem_.titulo = 1001;
    QStringList erros;
    // The error raised while the window is shown arrives at the application's handler, so the test
    // collects it there instead of using EXPECT_THROW.
    platform::ui::Application::Instance().OnException = [&](QObject*, const std::exception& erro) {
        erros << QString::fromUtf8(erro.what());
    };
    janela_->show();
    // The handler captures the local list by reference, so it must be removed before this test
    // returns; a later error would otherwise write to a dead object.
    platform::ui::Application::Instance().OnException = nullptr;
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("more than one row"))) << erros.first().toStdString();
}

// Replaces the window's order opener with a lambda, so the click is checked by the key it passes
// and no second window opens. The 0 at the start shows whether the callback ran.
TEST_F(DetalhesDevolucaoTest, PedidoDaAprovacaoVaiAoAbridor)
{
    qint64 aberto = 0;
    janela_->AbrePedidoSomenteLeitura = [&](qint64 pedido) { aberto = pedido; };
    janela_->show();
    janela_->b_imprime->click();
    EXPECT_EQ(aberto, 500);
}

TEST_F(DetalhesDevolucaoTest, TituloReceberReligaOTimerDaAprovacaoMesmoNaFalha)
{
    origem_.falha = true;
    // The exception must still reach the caller; turning the timer back on may not swallow it. The
    // expected false, true then shows that the timer was restored on the way out.
    EXPECT_THROW(janela_->AbreTituloReceber(), std::runtime_error);
    EXPECT_EQ(origem_.timer, (QList<bool>{false, true}));
}

TEST_F(DetalhesDevolucaoTest, TituloReceberAbreOTituloDaAprovacaoSomenteLeitura)
{
    using korva::titulo_receber::CampoTitulo;
    // The flags start at the opposite of what is expected, so they fail if the handler below does
    // not run. The list starts empty, which is also its expected value, so it relies on titulo to
    // show that the window was reached.
    QStringList gravaveis;
    bool sairHabilitado = false, novoVisivel = true, gravaVisivel = true, parcelaVisivel = true;
    QString titulo;
    // What the titles list needs of the title.
    Executa("INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R'); "
            "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) "
            "VALUES ('3101', 'Venda de carnes', 1, 1, 1); "
            "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
            "VALUES (1, 'DM', 'Duplicata Mercantil'); "
            "UPDATE korva_fin.titulo_receber SET codigo_empresa_local = 1, codigo_empenho = '3101', "
            "sequencial_especie_titulo = 1, data_emissao = DATE '2024-05-01', data_vencimento = DATE '2024-06-01', "
            "data_vencimento_original = DATE '2024-06-01', origem = 'D', manual = 1, situacao_aprovacao = 'P', "
            "codigo_indice = 1, valor_recebido = 0; "
            "UPDATE korva_rh.funcionario SET alterar_titulo = '1', visualizar_titulo_receber = 1");
    ScriptedDialogs dialogos;
    // The handler runs while the title window is open, and its widgets are read here because the
    // window may be gone once AbreTituloReceber returns. Another kind of form is just cancelled,
    // which leaves titulo empty and fails the test.
    dialogos->AnswerModal([&](platform::ui::Form& janela) -> platform::ui::ModalResult {
        auto* detalhe = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(&janela);
        if (!detalhe)
            return platform::ui::mrCancel;
        titulo = detalhe->MainTable->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
        const std::pair<CampoTitulo, const char*> campos[] = {
            {CampoTitulo::Numero, "Numero"}, {CampoTitulo::Cliente, "Cliente"}, {CampoTitulo::Agente, "Agente"},
            {CampoTitulo::Valor, "Valor"}, {CampoTitulo::Vencimento, "Vencimento"}, {CampoTitulo::Desconto, "Desconto"},
            {CampoTitulo::Empresa, "Empresa"}, {CampoTitulo::Emissao, "Emissao"}};
        // A field counts as writable only if its control exists, is enabled and is not read-only.
        // Disabled and read-only are both accepted ways to lock it, and the names collected tell
        // which field was left open.
        for (const auto& [campo, nome] : campos) {
            QWidget* controle = detalhe->Controle(campo);
            if (controle && controle->isEnabled() && !korva::SomenteLeitura(controle))
                gravaveis << QLatin1String(nome);
        }
        sairHabilitado = detalhe->B_Sair->isEnabled();
        novoVisivel = detalhe->Novo1->isVisible();
        gravaVisivel = detalhe->Grava1->isVisible();
        // isVisibleTo asks whether the button would show if the window did, so the answer does not
        // depend on the window's own state.
        parcelaVisivel = detalhe->b_parcela->isVisibleTo(detalhe);
        return platform::ui::mrCancel;
    });
    janela_->AbreTituloReceber();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(titulo, QStringLiteral("T1000"));
    EXPECT_TRUE(gravaveis.isEmpty()) << gravaveis.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(sairHabilitado);
    EXPECT_FALSE(novoVisivel);
    EXPECT_FALSE(gravaVisivel);
    EXPECT_FALSE(parcelaVisivel);
    // The same off and on sequence as in the failing case, here after the title window closed
    // normally.
    EXPECT_EQ(origem_.timer, (QList<bool>{false, true}));
}

}  // namespace
