/*
 * Posts a settlement in one database transaction and stores its reports in a second. The first
 * writes the header, has the transaction validated and settles the titles, with the cash register
 * called just before and just after the settlement. A failure there reaches the caller as an
 * exception, while a failure in the reports comes back as a text to show.
 */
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

std::optional<QString> Efetiva(const PedidoEfetivacao& pedido, CaixaDaEfetivacao* caixa)
{
    const qint64 id = pedido.cabecalho.id;
    {
        // The inner block ends this transaction before the reports open theirs. An exception
        // leaves the block before Commit, so the header and the undone original go back together
        // with the titles.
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
        }
        transacao.Commit();
    }
    // With id 0 no title was settled, so there is nothing to report.
    if (id == 0)
        return std::nullopt;
    // The settlement stands whatever happens to its reports: they are stored
    // after it, and a report that cannot be made or stored is only told.
    try {
        platform::db::Transaction relatorios(BancoCompartilhado());
        GravaRelatoriosBaixaCancelamento(relatorios, id, pedido.empresa);
        relatorios.Commit();
    } catch (const std::exception& e) {
        return MensagemFalhaRelatorios(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

QString MensagemFalhaRelatorios(const QString& erro)
{
    return QStringLiteral("A liquidação foi efetuada, mas os relatórios das baixas por cancelamento não foram "
                          "gravados! ")
           + QChar(u'\r') + erro;
}

// Only the first sentence depends on the mode; the error text follows after a carriage return.
QString MensagemFalhaEfetivacao(bool cancelamento, const QString& erro)
{
    const QString titulo = cancelamento ? QStringLiteral("Problemas ao Executar o Cancelamento da Liquidação dos Títulos! ")
                                        : QStringLiteral("Problemas ao Executar a Liquidação dos Títulos! ");
    return titulo + QChar(u'\r') + erro;
}

}  // namespace korva::liquidacao
