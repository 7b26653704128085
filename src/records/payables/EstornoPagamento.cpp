/*
 * Reverses a payment of a title payable, or undoes such a reversal, by handing the work to one
 * server routine per function. Nothing is computed or checked here, and neither function commits:
 * both run on the transaction the caller passes in, so the outcome stands or falls with it.
 */
#include "src/records/payables/EstornoPagamento.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::pagar {

void EstornaPagamento(platform::db::Transaction& transacao, const PedidoEstorno& p)
{
    // Values are bound by name, so the chain below may be reordered, but the CALL passes its
    // arguments by position. The species goes out as given, even when empty.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(CALL pkg_titulo_pagar.estornar_pagamento(
    CAST(:sequencial_movimento AS numeric), CAST(:sequencial_titulo_pagar AS numeric), CAST(:valor AS numeric),
    CAST(:data AS date), CAST(:codigo_historico AS numeric), CAST(:id_pagamento_titulo AS numeric),
    CAST(:codigo_especie_movimento AS varchar)))SQL"))
        .Inteiro(QStringLiteral("sequencial_movimento"), p.movimento)
        .Inteiro(QStringLiteral("sequencial_titulo_pagar"), p.titulo)
        .Numero(QStringLiteral("valor"), p.valor)
        .Data(QStringLiteral("data"), p.data)
        .Inteiro(QStringLiteral("codigo_historico"), p.historico)
        .Inteiro(QStringLiteral("id_pagamento_titulo"), p.idPagamentoTitulo)
        .Texto(QStringLiteral("codigo_especie_movimento"), p.especie)
        .Executa(transacao);
}

// The key is that of the reversal, not the payment row named in PedidoEstorno::idPagamentoTitulo.
void DesfazEstornoPagamento(platform::db::Transaction& transacao, qint64 idEstornoPagamento)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("CALL pkg_titulo_pagar.desfazer_estorno_pagamento(CAST(:p_id_estorno_pagamento AS numeric))"),
                     {{"p_id_estorno_pagamento", idEstornoPagamento}});
}

}  // namespace korva::registros::pagar
