#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
}

// A payment of titles payable being prepared: the transaction header
// (korva_fin.transacao_pagamento, made by the server), one work row per title
// in the session's korva_fin.temp_transacao_titulo_pagar, and the posted rows
// of korva_fin.transacao_titulo_pagar.
namespace korva::registros::pagar {

struct CabecalhoTransacaoPagamento {
    qint64 id = 0;
    qint64 empresa = 0;
    qint64 empresaLocal = 0;
    QDateTime dataBase;
    QString tipoBaixa;
};

// The next key of korva_fin.sq_transacao_pagamento.
qint64 ProximaTransacaoPagamento();

// The header made by the server routine; its refusal raises its message.
void GeraTransacaoPagamento(platform::db::Transaction& transacao, const CabecalhoTransacaoPagamento& cabecalho);

// The values a title is paid with. An account of a zero amount is stored as
// null; an empty paying currency or rate as 1.
struct LinhaTransacaoTitulo {
    qint64 id = 0;  // 0: taken from korva_fin.sq_transacao_titulo_pagar
    qint64 transacao = 0;
    qint64 titulo = 0;
    std::optional<qint64> tipoBaixa;
    platform::Decimal valorBruto, valorLiquido, acrescimo1, acrescimo2, desconto1, desconto2;
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    QDateTime data;
    std::optional<qint64> moedaPagamento;
    std::optional<platform::Decimal> valorCotacao;
    platform::Decimal valorAberto, valorBruto2;
    std::optional<qint64> numeroRecibo;
    QString observacao;
};

// Writes the session's work row; its key.
qint64 InsereLinhaTrabalho(platform::db::Transaction& transacao, const LinhaTransacaoTitulo& linha);

// Copies the work rows of a payment transaction into the posted rows.
int CopiaLinhasParaTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento);

}  // namespace korva::registros::pagar
