/*
 * Decides what the cancellation dialog shows and whether it may go on, working on plain structs
 * that the caller fills in. PaineisAoMostrar computes the first panel state, and on a motive
 * change AplicaMotivo and then AplicaTransferencia update that same state. While a destination is
 * being entered, ValidaPedido and AvaliaPedidoDestino judge the order. On confirmation,
 * ValidaConfirmacao returns the first obstacle it finds, or nothing, and LeDados turns the motive
 * and the edits into the values to use. No state is kept between calls.
 */
#include "src/edocs/RegrasEDocCancelamento.h"

namespace korva::edoc::cancelamento {

QString CodigoMotivo(Motivo motivo)
{
    return motivo == Motivo::Desistencia ? QStringLiteral("D") : QStringLiteral("N");
}

QString MensagemJustificativa() { return QStringLiteral("A justificativa deve conter mais de 15 caracteres!"); }

std::optional<QString> ValidaJustificativa(const QString& justificativa)
{
    if (justificativa.size() < TamanhoMinimoJustificativa)
        return MensagemJustificativa();
    return std::nullopt;
}

Paineis PaineisAoMostrar(const Situacao& s)
{
    Paineis p;
    // Without an open dataset and a billing invoice, the panels keep their false defaults.
    if (s.datasetAberto && s.notaFaturamento) {
        const bool existe = s.qtdComLeitor > 0;
        const bool um = s.qtdComLeitor == 1;
        p.recepcao = s.exigeRecepcao && existe && um;
        p.pedidoDestino = existe && um;
        p.motivo = existe;
        p.grade = s.exigeRecepcao && s.qtdComLeitor > 1;
    }
    // The motive has to be applied first: it settles p.grade, which AplicaTransferencia reads to
    // choose between the button and the grid columns.
    AplicaMotivo(p, s);
    AplicaTransferencia(p, s);
    return p;
}

// Changes the panels in place. Both edits are disabled first, so a motive switch cannot leave the
// other motive's edit enabled, and the early return leaves the visible panels as they were.
void AplicaMotivo(Paineis& p, const Situacao& s)
{
    p.recepcaoHabilitada = false;
    p.pedidoDestinoHabilitado = false;
    if (!s.datasetAberto || !s.notaFaturamento || s.qtdComLeitor <= 0)
        return;
    const bool desistencia = s.motivo == Motivo::Desistencia;
    if (s.qtdComLeitor == 1) {
        if (desistencia) {
            // The reception panel appears for a withdrawal even when no reception is required, but
            // its edit is then disabled.
            p.recepcao = true;
            p.recepcaoHabilitada = s.exigeRecepcao;
        } else {
            p.pedidoDestinoHabilitado = true;
        }
    } else {
        // For several documents, a new billing needs the grid in every case, since each row takes
        // its own destination. A withdrawal needs it only if receptions are required or automatic:
        // 3 documents with both parameters off show no grid until the motive changes to a new
        // billing.
        p.grade = !desistencia || s.exigeRecepcao || s.recepcaoAutomatica;
    }
    p.colunaRecepcao = desistencia;
    p.colunaRecepcaoEditavel = desistencia && !s.recepcaoAutomatica;
    p.colunaPedidoDestino = !desistencia;
}

void AplicaTransferencia(Paineis& p, const Situacao& s)
{
    // A new billing turns on exactly one of the two controls, depending on the grid; a withdrawal
    // turns on neither.
    const bool novo = s.motivo == Motivo::NovoFaturamento;
    p.botaoTransferencia = novo && !p.grade;
    p.colunasTransferencia = novo && p.grade;
}

// The first matching refusal wins, so the order of the tests decides the message. Only the two
// refusals about a dispatched load ask for the typed destination to be cleared.
std::optional<Recusa> AvaliaPedidoDestino(const PedidoDestino& pedido)
{
    if (pedido.total == 0)
        return Recusa{QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui "
                                     "Romaneio ou não está na situação de Aprovado! Por favor, verifique!"),
                      false};
    if (pedido.expedido == 1 && pedido.expedidoPedido > 0)
        return Recusa{QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio "
                                     "Expedido! Por favor, verifique!"),
                      true};
    // Reached with expedido at 1 only when the load's other orders have no batches, so the message
    // can speak of this order's own dispatch.
    if (pedido.expedido == 1 && pedido.expedidoPedidoAtual > 0)
        return Recusa{QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por "
                                     "favor, verifique!"),
                      true};
    const QString composicao = QStringLiteral(
        "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
        "transferência de produtos Expedidos manualmente!");
    if (pedido.itemGrupoProduto)
        return Recusa{composicao + QLatin1Char(' '), false};
    if (pedido.primeiroItemComposicao)
        return Recusa{composicao, false};
    return std::nullopt;
}

QString MensagemMesmoPedido()
{
    return QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ");
}

std::optional<QString> ValidaPedido(qint64 origem, qint64 destino, qint64 destinoAnterior,
                                    const std::function<int(qint64)>& expedidoPedidoAtual)
{
    // Tested before the comparison with the previous destination, so the origin order is refused
    // even when the edit did not change.
    if (destino == origem)
        return MensagemMesmoPedido();
    // An unchanged destination skips the callback: origin 10, destination 20 and previous 20 pass
    // without a read, while previous 30 makes it read order 20.
    if (destino != destinoAnterior && expedidoPedidoAtual(destino) > 0)
        return QStringLiteral(
            "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!");
    return std::nullopt;
}

QString MensagemRecepcaoNaoEncerrada(bool gradeEmUso, const QString& documento)
{
    const QString texto = QStringLiteral(
        "não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, "
        "verifique!");
    // The document number is used only for the grid, where the user has to find the row concerned.
    if (gradeEmUso)
        return QStringLiteral("Documento Nº ") + documento + QStringLiteral(", ") + texto;
    return QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                          "favor, verifique!");
}

QString MensagemTransferenciaPendente()
{
    return QStringLiteral(
        "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
        "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");
}

QString MensagemTransferenciaIncompleta()
{
    return QStringLiteral(
        "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
        "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"");
}

// The checks run from the general to the specific and stop at the first failure: justification,
// motive, required fields, then the transfer. Only the justification failure is flagged as an
// error.
std::optional<Impedimento> ValidaConfirmacao(const Confirmacao& c)
{
    if (auto mensagem = ValidaJustificativa(c.justificativa))
        return Impedimento{*mensagem, Foco::Nenhum, true};
    // Documents that are not billing invoices need nothing beyond the justification.
    if (!c.notaFaturamento)
        return std::nullopt;
    if (!c.motivoEscolhido)
        return Impedimento{
            QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"), Foco::Nenhum, false};
    const bool desistencia = c.motivo == Motivo::Desistencia;
    if (c.gradeEmUso) {
        // Rows are checked in order, and the message names the first incomplete one. A number of
        // zero or less counts as not filled in.
        for (const auto& linha : c.linhas) {
            if (desistencia && c.exigeRecepcao && linha.recepcao <= 0)
                return Impedimento{
                    QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                   "Recepção Física encerrada para Documento Nº ") +
                        linha.documento +
                        QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                    Foco::Nenhum, false};
            if (!desistencia && linha.pedidoDestino <= 0)
                return Impedimento{
                    QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de "
                                   "Destino para Documento Nº ") +
                        linha.documento +
                        QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"),
                    Foco::Nenhum, false};
        }
    } else if (desistencia && c.existeLeitor && c.exigeRecepcao && c.recepcao.trimmed().isEmpty()) {
        // For a single document the reception is required only if it has reader items and the
        // parameter demands it. The focus then goes to the empty edit.
        return Impedimento{QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                          "Recepção Física encerrada e a mesma se encontra sem preenchimento! Por "
                                          "favor, verifique!"),
                           Foco::Recepcao, false};
    } else if (!desistencia && c.pedidoDestino.trimmed().isEmpty()) {
        return Impedimento{QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma "
                                          "Pedido de Destino e o mesmo se encontra sem preenchimento! Por favor, "
                                          "verifique!"),
                           Foco::PedidoDestino, false};
    }
    if (desistencia)
        return std::nullopt;
    // Starts true, so nothing is demanded when neither the check box panel nor the grid is in use.
    // The panel takes precedence over the grid; in the grid, rows with finalizada 1, 1 and 0 block
    // the confirmation.
    bool concluida = true;
    if (c.painelTransferencia)
        concluida = c.transferenciaFeita;
    else if (c.gradeEmUso)
        for (const auto& linha : c.linhas)
            concluida = concluida && linha.finalizada == 1;
    if (!concluida)
        return Impedimento{MensagemTransferenciaPendente(), Foco::Nenhum, false};
    return std::nullopt;
}

qint64 NumeroDigitado(const QString& texto)
{
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    // Text that is not a whole number, or does not fit in 64 bits, also gives 0; " 123 " gives
    // 123.
    return ok ? numero : 0;
}

Dados LeDados(Motivo motivo, const QString& recepcao, const QString& pedidoDestino)
{
    const bool desistencia = motivo == Motivo::Desistencia;
    // The field that does not belong to the motive becomes 0 even if its edit still holds a
    // number.
    return Dados{CodigoMotivo(motivo), desistencia ? NumeroDigitado(recepcao) : 0,
                 desistencia ? 0 : NumeroDigitado(pedidoDestino)};
}

}  // namespace korva::edoc::cancelamento
