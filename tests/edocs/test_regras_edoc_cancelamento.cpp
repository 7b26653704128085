// The cancellation dialog's rules without its window: the justification, the
// panels by motive, the destination-order answers and the confirmation.
#include "src/edocs/RegrasEDocCancelamento.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korva::edoc::cancelamento;

namespace {

TEST(RegrasEDocCancelamento, JustificativaDe15CaracteresPassaE14NaoPassa)
{
    // The validator returns the message when it refuses and nullopt when it accepts. The limit
    // lies between 14 and 15 characters, and 15 is already accepted.
    EXPECT_EQ(ValidaJustificativa(QString(14, u'x')), MensagemJustificativa());
    EXPECT_EQ(ValidaJustificativa(QString(15, u'x')), std::nullopt);
    EXPECT_EQ(MensagemJustificativa(), QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
}

// One row of the panel table: the situation handed to PaineisAoMostrar and the flags expected
// back. The rows fill it by position.
struct CasoPaineis {
    const char* nome;
    Situacao situacao;
    // The order of these flags is the order of the columns in the rows below. They are all bool,
    // so swapping two of them still compiles and silently changes what each row checks.
    bool motivo, recepcao, recepcaoHabilitada, pedidoDestino, pedidoDestinoHabilitado, grade, botaoTransferencia,
        colunasTransferencia;
};

// The fixture holds no state; it exists to carry the row as the test's parameter.
class PaineisAoMostrarTest : public ::testing::TestWithParam<CasoPaineis> {};

TEST_P(PaineisAoMostrarTest, MostraOsPaineisDoCaso)
{
    const auto& c = GetParam();
    // The rule is a plain function of the situation, so the table can cover the panels without
    // building a window.
    const Paineis p = PaineisAoMostrar(c.situacao);
    // These are EXPECT checks, so one run shows every flag that differs in a row and not just the
    // first.
    EXPECT_EQ(p.motivo, c.motivo);
    EXPECT_EQ(p.recepcao, c.recepcao);
    EXPECT_EQ(p.recepcaoHabilitada, c.recepcaoHabilitada);
    EXPECT_EQ(p.pedidoDestino, c.pedidoDestino);
    EXPECT_EQ(p.pedidoDestinoHabilitado, c.pedidoDestinoHabilitado);
    EXPECT_EQ(p.grade, c.grade);
    EXPECT_EQ(p.botaoTransferencia, c.botaoTransferencia);
    EXPECT_EQ(p.colunasTransferencia, c.colunasTransferencia);
}

// Short names for the two motives, so that the situation in each row stays readable in one glance.
constexpr auto D = Motivo::Desistencia;
constexpr auto N = Motivo::NovoFaturamento;

// The first three rows hide everything, the motive panel included: no document counted, not an
// invoicing note, or a closed dataset. One document gets the reception and destination panels,
// several get the grid. A withdrawal of one document shows both panels but never enables the
// destination. A withdrawal of several shows the grid only when a reception is required or
// automatic, so with three documents and neither flag just the motive remains.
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

// These column flags are not part of the table above, so they are checked here with two documents,
// the case in which the grid is shown.
TEST(RegrasEDocCancelamento, ColunaRecepcaoSoEditavelSemRecepcaoAutomatica)
{
    EXPECT_TRUE(PaineisAoMostrar({true, true, true, false, 2, D}).colunaRecepcaoEditavel);
    // With automatic reception the column stays visible but locked; showing it and letting the
    // user type in it are separate flags.
    const Paineis automatica = PaineisAoMostrar({true, true, true, true, 2, D});
    EXPECT_TRUE(automatica.colunaRecepcao);
    EXPECT_FALSE(automatica.colunaRecepcaoEditavel);
    EXPECT_FALSE(automatica.colunaPedidoDestino);
    // The new invoicing swaps the columns: the destination order takes the place of the reception,
    // even though the situation still says that a reception is required.
    const Paineis novo = PaineisAoMostrar({true, true, true, false, 2, N});
    EXPECT_FALSE(novo.colunaRecepcao);
    EXPECT_TRUE(novo.colunaPedidoDestino);
}

// Several reasons for refusal can hold at once, and the rows fix which one is reported. The second
// row also meets the conditions of the later ones, yet it must give the "Romaneio Expedido" text.
TEST(RegrasEDocCancelamento, AvaliaPedidoDestinoNaOrdemDasRecusas)
{
    struct Caso {
        PedidoDestino pedido;
        const char* inicio;
        // Whether the refusal also asks for the destination field to be emptied. That holds for
        // the two shipping refusals, not for the invalid order nor for the composition notice.
        bool limpa;
    };
    // The fourth row, {1, 0, 4, 4, true, false}, has both shipping counts filled but its second
    // number is 0. The counts are then ignored and the composition notice is what comes back.
    const Caso casos[] = {
        {{0, 0, 0, 0, false, false}, "Não é possível cancelar a Nota porque o Pedido informado não é valido", false},
        {{1, 1, 2, 5, true, true}, "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido",
         true},
        {{1, 1, 0, 3, true, true}, "Não é possível cancelar a Nota porque o Pedido informado possui expedição", true},
        {{1, 0, 4, 4, true, false}, "O Pedido de Destino informado possui itens de Composição", false},
        {{1, 0, 0, 0, false, true}, "O Pedido de Destino informado possui itens de Composição", false},
    };
    // Only the start of each message is compared here; the full texts are in TextosDasRecusas at
    // the end of the file.
    for (const auto& caso : casos) {
        const auto recusa = AvaliaPedidoDestino(caso.pedido);
        // ASSERT, because the lines below dereference the result and an accepted order has nothing
        // to dereference.
        ASSERT_TRUE(recusa) << caso.inicio;
        EXPECT_TRUE(recusa->mensagem.startsWith(QString::fromUtf8(caso.inicio))) << recusa->mensagem.toStdString();
        EXPECT_EQ(recusa->limpaDestino, caso.limpa) << caso.inicio;
    }
    // The group query's message ends in a blank, the first item's not.
    EXPECT_TRUE(AvaliaPedidoDestino({1, 0, 0, 0, true, false})->mensagem.endsWith(QStringLiteral("manualmente! ")));
    EXPECT_TRUE(AvaliaPedidoDestino({1, 0, 0, 0, false, true})->mensagem.endsWith(QStringLiteral("manualmente!")));
    // A valid order with no shipping and no composition items is the one accepted case, reported
    // as nullopt.
    EXPECT_EQ(AvaliaPedidoDestino({1, 0, 0, 0, false, false}), std::nullopt);
}

TEST(RegrasEDocCancelamento, ValidaPedidoRecusaOrigemEPedidoJaExpedido)
{
    // Counts the calls of the query, so the test can tell a refusal that needed the query from one
    // decided before it.
    int consultas = 0;
    // Stands in for the query of shipped items: order 77 has two, any other order none. A result
    // above zero means that the order was already shipped.
    auto expedido = [&consultas](qint64 pedido) {
        ++consultas;
        return pedido == 77 ? 2 : 0;
    };
    // The arguments are the origin order, the destination typed in, the destination already
    // transferred to (0 for none) and the query.
    EXPECT_EQ(ValidaPedido(10, 10, 0, expedido),
              QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
    // Origin and destination being equal is settled first, without a call of the query.
    EXPECT_EQ(consultas, 0);
    EXPECT_EQ(ValidaPedido(10, 77, 0, expedido),
              QStringLiteral(
                  "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"));
    // The destination already transferred to is not asked again.
    EXPECT_EQ(ValidaPedido(10, 77, 77, expedido), std::nullopt);
    // Order 20 is asked and has nothing shipped, so it is accepted.
    EXPECT_EQ(ValidaPedido(10, 20, 0, expedido), std::nullopt);
    // Two calls in all, for 77 with no earlier transfer and for 20. The call with 77 as both
    // destination and earlier transfer added none.
    EXPECT_EQ(consultas, 2);
}

// A confirmation that lacks a single thing, the reception. The motive is left at its default,
// which the tests below show to be a withdrawal already chosen. Each test changes its copy from
// here, so a default changed in Confirmacao shifts what they all start from.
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
    // One character below the limit. The reception is missing too, so this also shows that the
    // justification is looked at first.
    c.justificativa = QString(14, u'a');
    auto impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    // The flag erro is part of the refusal beside the message and the focus; a short justification
    // sets it.
    EXPECT_TRUE(impedimento->erro);

    c = Base();
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    // Besides the message, the refusal says which field the window should put the cursor in.
    EXPECT_EQ(impedimento->foco, Foco::Recepcao);
    EXPECT_TRUE(impedimento->mensagem.startsWith(
        QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física")));
    // The reception arrives as the text of the field, not as a number. Filling it removes the one
    // thing Base leaves open.
    c.recepcao = QStringLiteral("55");
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);

    c = Base();
    c.motivo = Motivo::NovoFaturamento;
    // From here the new invoicing passes three stages: no destination, destination given but
    // expedition not transferred, and transfer done. The panel flag is what brings in the transfer
    // stage.
    c.painelTransferencia = true;
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_EQ(impedimento->foco, Foco::PedidoDestino);
    // The destination alone is not enough; the refusal moves on from the missing field to the
    // pending transfer.
    c.pedidoDestino = QStringLiteral("1203");
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_EQ(impedimento->mensagem, MensagemTransferenciaPendente());
    // With the transfer marked as done the same data confirms.
    c.transferenciaFeita = true;
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);

    c = Base();
    // The reception is still empty in this copy, so getting the motive's message shows that the
    // motive is asked for before the reception.
    c.motivoEscolhido = false;
    EXPECT_EQ(ValidaConfirmacao(c)->mensagem,
              QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"));
}

TEST(RegrasEDocCancelamento, ForaDaCargaSoAJustificativaConta)
{
    // Nothing but the justification is set. Without the invoice, reader and reception flags that
    // Base turns on, no reception, destination or transfer is asked for.
    Confirmacao c;
    c.justificativa = QString(15, u'a');
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);
}

TEST(RegrasEDocCancelamento, GradeDeVariosDocumentos)
{
    Confirmacao c = Base();
    // With the grid in use the rows are judged instead of the single fields, which stay empty
    // through the whole test.
    c.gradeEmUso = true;
    // A row starts with the document number as text, followed by the reception, and 0 means not
    // filled. Document 1001 has reception 70 and 1002 has none.
    c.linhas = {{QStringLiteral("1001"), 70, 0, 0}, {QStringLiteral("1002"), 0, 0, 0}};
    auto impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    // The refusal names the first row that is incomplete: 1001 passes with its reception, so 1002
    // is the one in the text.
    EXPECT_EQ(impedimento->mensagem,
              QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
                             "Física encerrada para Documento Nº 1002,\r e a mesma se encontra sem preenchimento! "
                             "Por favor, verifique!"));
    // Several withdrawn documents with their receptions confirm: no transfer
    // is asked of a withdrawal.
    c.linhas[1].recepcao = 71;
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);

    // After the change of motive the receptions 70 and 71 no longer count. Both rows lack a
    // destination, and the first of them, 1001, is named.
    c.motivo = Motivo::NovoFaturamento;
    impedimento = ValidaConfirmacao(c);
    ASSERT_TRUE(impedimento);
    EXPECT_TRUE(impedimento->mensagem.contains(QStringLiteral("Pedido de Destino para Documento Nº 1001,\r")));
    c.linhas[0].pedidoDestino = 1203;
    c.linhas[1].pedidoDestino = 1204;
    // Both destinations are filled but just one row is finished. One unfinished row is enough to
    // hold the whole confirmation back.
    c.linhas[0].finalizada = 1;
    EXPECT_EQ(ValidaConfirmacao(c)->mensagem, MensagemTransferenciaPendente());
    // With every row finished the confirmation passes.
    c.linhas[1].finalizada = 1;
    EXPECT_EQ(ValidaConfirmacao(c), std::nullopt);
}

TEST(RegrasEDocCancelamento, LeDadosPorMotivo)
{
    // Both fields are filled on purpose: only the one that belongs to the motive is read, and the
    // other comes back as 0, so a text left over in the unused field is not carried into the data.
    const Dados desistencia = LeDados(Motivo::Desistencia, QStringLiteral("55"), QStringLiteral("1203"));
    // The motive leaves as a one-letter code, "D" here and "N" for the new invoicing.
    EXPECT_EQ(desistencia.motivo, QStringLiteral("D"));
    EXPECT_EQ(desistencia.recepcao, 55);
    EXPECT_EQ(desistencia.pedidoDestino, 0);
    const Dados novo = LeDados(Motivo::NovoFaturamento, QStringLiteral("55"), QStringLiteral("1203"));
    EXPECT_EQ(novo.motivo, QStringLiteral("N"));
    EXPECT_EQ(novo.recepcao, 0);
    EXPECT_EQ(novo.pedidoDestino, 1203);
    // An empty field reads as 0, the same value as a field that does not apply.
    EXPECT_EQ(LeDados(Motivo::Desistencia, QString(), QString()).recepcao, 0);
}

// Every refusal and notice of the dialog's rules, word for word (the
// dialog's own "Transferência Concluída" is checked through the window).
TEST(RegrasEDocCancelamento, TextosDasRecusas)
{
    // The starting point of each row below: an invoice of the load that requires a reception and
    // does not have one yet.
    Confirmacao base;
    base.justificativa = QStringLiteral("Cliente desistiu da compra");
    base.notaFaturamento = true;
    base.existeLeitor = true;
    base.exigeRecepcao = true;
    // Applies one change to a copy of the base and returns the refusal's text. The copy keeps a
    // row from inheriting what another row set.
    const auto impedimento = [&base](const std::function<void(Confirmacao&)>& muda) {
        Confirmacao c = base;
        muda(c);
        const auto i = ValidaConfirmacao(c);
        // An unexpected acceptance becomes a visible text, so it shows up as a mismatch in its row
        // instead of dereferencing an empty result.
        return i ? i->mensagem : QStringLiteral("(aceita)");
    };
    // The same idea for the destination order: its message, or a marker text when it is accepted.
    const auto recusa = [](PedidoDestino p) {
        const auto r = AvaliaPedidoDestino(p);
        return r ? r->mensagem : QStringLiteral("(aceito)");
    };
    // Every order counts as shipped here. The row with equal origin and destination still gets its
    // own text, because that comparison comes before the query.
    const std::function<int(qint64)> expedido = [](qint64) { return 1; };
    // The texts are produced while the table is being built; the loop at the end just compares
    // them.
    const struct {
        const char* onde;
        QString mostrado, esperado;
    } tabela[] = {
        {"justificativa curta", impedimento([](Confirmacao& c) { c.justificativa = QString(14, u'x'); }),
         QStringLiteral("A justificativa deve conter mais de 15 caracteres!")},
        {"sem motivo", impedimento([](Confirmacao& c) { c.motivoEscolhido = false; }),
         QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!")},
        {"linha sem recepção",
         impedimento([](Confirmacao& c) {
             // The grid flag is what turns the message into the one that names a document. The row
             // "recepção vazia" leaves the base as it is and gets the text for a single document.
             c.gradeEmUso = true;
             c.linhas = {{QStringLiteral("1001"), 0, 0, 0}};
         }),
         QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                        "encerrada para Documento Nº 1001,\r e a mesma se encontra sem preenchimento! Por favor, "
                        "verifique!")},
        {"linha sem pedido de destino",
         impedimento([](Confirmacao& c) {
             // The motive decides what the row is missing: with the same zeros a withdrawal asks
             // for a reception and the new invoicing for a destination order.
             c.motivo = Motivo::NovoFaturamento;
             c.gradeEmUso = true;
             c.linhas = {{QStringLiteral("1002"), 0, 0, 0}};
         }),
         QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
                        "Documento Nº 1002,\r e o mesmo se encontra sem preenchimento! Por favor, verifique!")},
        {"recepção vazia", impedimento([](Confirmacao&) {}),
         QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                        "encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!")},
        {"pedido de destino vazio", impedimento([](Confirmacao& c) { c.motivo = Motivo::NovoFaturamento; }),
         QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o "
                        "mesmo se encontra sem preenchimento! Por favor, verifique!")},
        {"transferência pendente na confirmação",
         impedimento([](Confirmacao& c) {
             c.motivo = Motivo::NovoFaturamento;
             // The destination has to be filled, otherwise the missing destination would be
             // reported before the pending transfer.
             c.pedidoDestino = QStringLiteral("1203");
             c.painelTransferencia = true;
         }),
         QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                        "serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                        "Expedição.")},
        {"transferência incompleta", MensagemTransferenciaIncompleta(),
         QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                        "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                        "Expedição\"")},
        {"recepção aberta na grade", MensagemRecepcaoNaoEncerrada(true, QStringLiteral("1003")),
         QStringLiteral("Documento Nº 1003, não será possível cancelar a Nota porque a Recepção Física informada não "
                        "foi Encerrado! Por favor, verifique!")},
        {"recepção aberta", MensagemRecepcaoNaoEncerrada(false, QStringLiteral("1003")),
         QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                        "favor, verifique!")},
        {"destino igual à origem", ValidaPedido(10, 10, 0, expedido).value_or(QString()),
         QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ")},
        {"destino já expedido", ValidaPedido(10, 11, 0, expedido).value_or(QString()),
         QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, "
                        "verifique!")},
        {"destino inválido", recusa({0, 0, 0, 0, false, false}),
         QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou "
                        "não está na situação de Aprovado! Por favor, verifique!")},
        {"romaneio expedido", recusa({1, 1, 2, 0, false, false}),
         QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, "
                        "verifique!")},
        {"pedido com expedição", recusa({1, 1, 0, 3, false, false}),
         QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, "
                        "verifique!")},
        {"composição (grupo)", recusa({1, 0, 0, 0, true, false}),
         QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                        "transferência de produtos Expedidos manualmente! ")},
        {"composição (primeiro item)", recusa({1, 0, 0, 0, false, true}),
         QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                        "transferência de produtos Expedidos manualmente!")},
    };
    // EXPECT lets the loop go on, so a single run lists each text that changed, with the name of
    // its row.
    for (const auto& t : tabela)
        EXPECT_EQ(t.mostrado, t.esperado) << t.onde;
}

}  // namespace
