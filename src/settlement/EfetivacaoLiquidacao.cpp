#include "src/settlement/EfetivacaoLiquidacao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/settlement/RelatoriosBaixaCancelamento.h"

namespace korva::liquidacao {

namespace reg = korva::registros::liquidacao;

QString OrigemLancamento(const QString& tipoAtual)
{
    return tipoAtual == QLatin1String("CD") ? QStringLiteral("LTR") : QString();
}

void Efetiva(const PedidoEfetivacao& pedido, CaixaDaEfetivacao* caixa)
{
    const qint64 id = pedido.cabecalho.id;
    platform::db::Transaction transacao(BancoCompartilhado());
    if (pedido.cancelaOrigem)
        pedido.cancelaOrigem(transacao);
    reg::GravaCabecalho(transacao, pedido.cabecalho);
    if (id != 0) {
        reg::ValidaTransacaoLiquidacao(transacao, id);
        if (caixa)
            caixa->AntesDeLiquidar(transacao, id);
        reg::LiquidacaoTitulos(transacao, id, pedido.empresa, OrigemLancamento(pedido.tipoAtual));
        if (caixa)
            caixa->DepoisDeLiquidar(transacao, id);
        // Committed with the rest: a report that cannot be stored undoes the posting.
        GravaRelatoriosBaixaCancelamento(transacao, id, pedido.empresa);
    }
    transacao.Commit();
}

QString MensagemFalhaEfetivacao(bool cancelamento, const QString& erro)
{
    const QString titulo = cancelamento ? QStringLiteral("Problemas ao Executar o Cancelamento da Liquidação dos Títulos! ")
                                        : QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! ");
    return titulo + QChar(u'\r') + erro;
}

}  // namespace korva::liquidacao
