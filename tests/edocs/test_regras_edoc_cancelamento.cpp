// The cancellation dialog's rules without its window: the justification, the
// panels by motive, the destination-order answers and the confirmation.
#include "src/edocs/RegrasEDocCancelamento.h"

#include <gtest/gtest.h>

using namespace korva::edoc::cancelamento;

namespace {

TEST(RegrasEDocCancelamento, JustificativaDe15CaracteresPassaE14NaoPassa)
{
    EXPECT_EQ(ValidaJustificativa(QString(14, u'x')), MensagemJustificativa());
    EXPECT_EQ(ValidaJustificativa(QString(15, u'x')), std::nullopt);
    EXPECT_EQ(MensagemJustificativa(), QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
}

struct CasoPaineis {
    const char* nome;
    Situacao situacao;
    bool motivo, recepcao, recepcaoHabilitada, pedidoDestino, pedidoDestinoHabilitado, grade, botaoTransferencia,
        colunasTransferencia;
};

class PaineisAoMostrarTest : public ::testing::TestWithParam<CasoPaineis> {};

TEST_P(PaineisAoMostrarTest, MostraOsPaineisDoCaso)
{
    const auto& c = GetParam();
    const Paineis p = PaineisAoMostrar(c.situacao);
    EXPECT_EQ(p.motivo, c.motivo);
    EXPECT_EQ(p.recepcao, c.recepcao);
    EXPECT_EQ(p.recepcaoHabilitada, c.recepcaoHabilitada);
    EXPECT_EQ(p.pedidoDestino, c.pedidoDestino);
    EXPECT_EQ(p.pedidoDestinoHabilitado, c.pedidoDestinoHabilitado);
    EXPECT_EQ(p.grade, c.grade);
    EXPECT_EQ(p.botaoTransferencia, c.botaoTransferencia);
    EXPECT_EQ(p.colunasTransferencia, c.colunasTransferencia);
}

constexpr auto D = Motivo::Desistencia;
constexpr auto N = Motivo::NovoFaturamento;

INSTANTIATE_TEST_SUITE_P(
    Casos, PaineisAoMostrarTest,
    ::testing::Values(
        //                                aberto fat  exige auto qtd motivo
        CasoPaineis{"SemLeitor", {true, true, true, false, 0, D}, false, false, false, false, false, false, false, false},
        CasoPaineis{"ForaDaCarga", {true, false, true, false, 1, D}, false, false, false, false, false, false, false,
                    false},
        CasoPaineis{"DatasetFechado", {false, true, true, false, 1, D}, false, false, false, false, false, false,
                    false, false},
        CasoPaineis{"UmDocumentoDesistenciaComRecepcao", {true, true, true, false, 1, D}, true, true, true, true,
                    false, false, false, false},
        CasoPaineis{"UmDocumentoDesistenciaSemExigir", {true, true, false, false, 1, D}, true, true, false, true,
                    false, false, false, false},
        CasoPaineis{"UmDocumentoNovoFaturamento", {true, true, false, false, 1, N}, true, false, false, true, true,
                    false, true, false},
        CasoPaineis{"VariosDesistenciaExigindo", {true, true, true, false, 3, D}, true, false, false, false, false,
                    true, false, false},
        CasoPaineis{"VariosDesistenciaSemExigirNemAutomatica", {true, true, false, false, 3, D}, true, false, false,
                    false, false, false, false, false},
        CasoPaineis{"VariosDesistenciaAutomatica", {true, true, false, true, 3, D}, true, false, false, false, false,
                    true, false, false},
        CasoPaineis{"VariosNovoFaturamento", {true, true, false, false, 2, N}, true, false, false, false, false, true,
                    false, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RegrasEDocCancelamento, ColunaRecepcaoSoEditavelSemRecepcaoAutomatica)
{
    EXPECT_TRUE(PaineisAoMostrar({true, true, true, false, 2, D}).colunaRecepcaoEditavel);
    const Paineis automatica = PaineisAoMostrar({true, true, true, true, 2, D});
    EXPECT_TRUE(automatica.colunaRecepcao);
    EXPECT_FALSE(automatica.colunaRecepcaoEditavel);
    EXPECT_FALSE(automatica.colunaPedidoDestino);
    const Paineis novo = PaineisAoMostrar({true, true, true, false, 2, N});
    EXPECT_FALSE(novo.colunaRecepcao);
    EXPECT_TRUE(novo.colunaPedidoDestino);
}

TEST(RegrasEDocCancelamento, AvaliaPedidoDestinoNaOrdemDasRecusas)
{
    struct Caso {
        PedidoDestino pedido;
        const char* inicio;
        bool limpa;
    };
    const Caso casos[] = {
        {{0, 0, 0, 0, false, false}, "Não é possível cancelar a Nota porque o Pedido informado não é valido", false},
        {{1, 1, 2, 5, true, true}, "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido",
         true},
        {{1, 1, 0, 3, true, true}, "Não é possível cancelar a Nota porque o Pedido informado possui expedição", true},
        {{1, 0, 4, 4, true, false}, "O Pedido de Destino informado possui itens de Composição", false},
        {{1, 0, 0, 0, false, true}, "O Pedido de Destino informado possui itens de Composição", false},
    };
    for (const auto& caso : casos) {
        const auto recusa = AvaliaPedidoDestino(caso.pedido);
        ASSERT_TRUE(recusa) << caso.inicio;
        EXPECT_TRUE(recusa->mensagem.startsWith(QString::fromUtf8(caso.inicio))) << recusa->mensagem.toStdString();
        EXPECT_EQ(recusa->limpaDestino, caso.limpa) << caso.inicio;
    }
    // The group query's message ends in a blank, the first item's not.
    EXPECT_TRUE(AvaliaPedidoDestino({1, 0, 0, 0, true, false})->mensagem.endsWith(QStringLiteral("manualmente! ")));
    EXPECT_TRUE(AvaliaPedidoDestino({1, 0, 0, 0, false, true})->mensagem.endsWith(QStringLiteral("manualmente!")));
    EXPECT_EQ(AvaliaPedidoDestino({1, 0, 0, 0, false, false}), std::nullopt);
}

TEST(RegrasEDocCancelamento, ValidaPedidoRecusaOrigemEPedidoJaExpedido)
{
    int consultas = 0;
    auto expedido = [&consultas](qint64 pedido) {
        ++consultas;
        return pedido == 77 ? 2 : 0;
    };
    EXPECT_EQ(ValidaPedido(10, 10, 0, expedido),
              QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
    EXPECT_EQ(consultas, 0);
    EXPECT_EQ(ValidaPedido(10, 77, 0, expedido),
              QStringLiteral(
                  "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"));
    // The destination already transferred to is not asked again.
    EXPECT_EQ(ValidaPedido(10, 77, 77, expedido), std::nullopt);
    EXPECT_EQ(ValidaPedido(10, 20, 0, expedido), std::nullopt);
    EXPECT_EQ(consultas, 2);
}

Confirmacao Base()
{
    Confirmacao c;
    c.justificativa = QStringLiteral("Cliente desistiu da compra");
    c.notaFaturamento = true;
    c.existeLeitor = true;
    c.exigeRecepcao = true;
    return c;
}

TEST(RegrasEDocCancelamento, ConfirmacaoDeUmDocumento)
{
    Confirmacao c = Base();
    c.justificativa = QString(14, u'a');
    auto impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_TRUE(impedimento->erro);

    c = Base();
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_EQ(impedimento->foco, Foco::Recepcao);
    EXPECT_TRUE(impedimento->mensagem.startsWith(
        QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física")));
    c.recepcao = QStringLiteral("55");
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);

    c = Base();
    c.motivo = Motivo::NovoFaturamento;
    c.painelTransferencia = true;
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_EQ(impedimento->foco, Foco::PedidoDestino);
    c.pedidoDestino = QStringLiteral("1203");
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_EQ(impedimento->mensagem, MensagemTransferenciaPendente());
    c.transferenciaFeita = true;
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);

    c = Base();
    c.motivoEscolhido = false;
    EXPECT_EQ(ValidaConfirmacao(c)->mensagem,
              QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"));
}

TEST(RegrasEDocCancelamento, ForaDaCargaSoAJustificativaConta)
{
    Confirmacao c;
    c.justificativa = QString(15, u'a');
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);
}

TEST(RegrasEDocCancelamento, GradeDeVariosDocumentos)
{
    Confirmacao c = Base();
    c.gradeEmUso = true;
    c.linhas = {{QStringLiteral("1001"), 70, 0, 0}, {QStringLiteral("1002"), 0, 0, 0}};
    auto impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_EQ(impedimento->mensagem,
              QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
                             "Física encerrada para Documento Nº 1002,\r e a mesma se encontra sem preenchimento! "
                             "Por favor, verifique!"));
    // Several withdrawn documents with their receptions confirm: no transfer
    // is asked of a withdrawal.
    c.linhas[1].recepcao = 71;
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);

    c.motivo = Motivo::NovoFaturamento;
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_TRUE(impedimento->mensagem.contains(QStringLiteral("Pedido de Destino para Documento Nº 1001,\r")));
    c.linhas[0].pedidoDestino = 1203;
    c.linhas[1].pedidoDestino = 1204;
    c.linhas[0].finalizada = 1;
    EXPECT_EQ(ValidaConfirmacao(c)->mensagem, MensagemTransferenciaPendente());
    c.linhas[1].finalizada = 1;
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);
}

TEST(RegrasEDocCancelamento, LeDadosPorMotivo)
{
    const Dados desistencia = LeDados(Motivo::Desistencia, QStringLiteral("55"), QStringLiteral("1203"));
    EXPECT_EQ(desistencia.motivo, QStringLiteral("D"));
    EXPECT_EQ(desistencia.recepcao, 55);
    EXPECT_EQ(desistencia.pedidoDestino, 0);
    const Dados novo = LeDados(Motivo::NovoFaturamento, QStringLiteral("55"), QStringLiteral("1203"));
    EXPECT_EQ(novo.motivo, QStringLiteral("N"));
    EXPECT_EQ(novo.recepcao, 0);
    EXPECT_EQ(novo.pedidoDestino, 1203);
    EXPECT_EQ(LeDados(Motivo::Desistencia, QString(), QString()).recepcao, 0);
}

}  // namespace
