#include "src/records/payables/TransacaoPagamento.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::pagar {

namespace {

QString Momento(const QDateTime& momento) { return momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

qint64 ProximaTransacaoPagamento()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_pagamento')"), {}).toLongLong();
}

void GeraTransacaoPagamento(platform::db::Transaction& transacao, const CabecalhoTransacaoPagamento& c)
{
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_pagamento.gera_transacao_pagamento(CAST(:id AS numeric), "
                           "CAST(:empresa AS numeric), CAST(:local AS numeric), CAST(:data_base AS timestamp), "
                           "CAST(:tipo AS numeric))"))
        .Inteiro(QStringLiteral("id"), c.id)
        .Inteiro(QStringLiteral("empresa"), c.empresa)
        .Inteiro(QStringLiteral("local"), c.empresaLocal)
        .Texto(QStringLiteral("data_base"), Momento(c.dataBase))
        .Texto(QStringLiteral("tipo"), c.tipoBaixa.trimmed())
        .Executa(transacao);
}

qint64 InsereLinhaTrabalho(platform::db::Transaction& transacao, const LinhaTransacaoTitulo& l)
{
    const qint64 id = l.id != 0
                          ? l.id
                          : sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_titulo_pagar')"), {}).toLongLong();
    auto conta = [](const platform::Decimal& valor, const std::optional<qint64>& c) {
        return valor.IsZero() ? std::nullopt : c;
    };
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_fin.temp_transacao_titulo_pagar (
       id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2,
       conta_desconto1, conta_desconto2, data, moeda_pagamento, valor_cotacao, valor_aberto, valor_bruto2,
       numero_recibo, observacao)
VALUES (:id, :transacao, :titulo, :tipo, :bruto, :liquido, :acrescimo1, :acrescimo2, :desconto1, :desconto2,
        :conta_acrescimo1, :conta_acrescimo2, :conta_desconto1, :conta_desconto2, CAST(:data AS timestamp),
        coalesce(CAST(:moeda AS numeric), 1), coalesce(CAST(:cotacao AS numeric), 1), :aberto, :bruto2, :recibo,
        :observacao))SQL"))
        .Inteiro(QStringLiteral("id"), id)
        .Inteiro(QStringLiteral("transacao"), l.transacao)
        .Inteiro(QStringLiteral("titulo"), l.titulo)
        .Inteiro(QStringLiteral("tipo"), l.tipoBaixa)
        .Numero(QStringLiteral("bruto"), l.valorBruto)
        .Numero(QStringLiteral("liquido"), l.valorLiquido)
        .Numero(QStringLiteral("acrescimo1"), l.acrescimo1)
        .Numero(QStringLiteral("acrescimo2"), l.acrescimo2)
        .Numero(QStringLiteral("desconto1"), l.desconto1)
        .Numero(QStringLiteral("desconto2"), l.desconto2)
        .Inteiro(QStringLiteral("conta_acrescimo1"), conta(l.acrescimo1, l.contaAcrescimo1))
        .Inteiro(QStringLiteral("conta_acrescimo2"), conta(l.acrescimo2, l.contaAcrescimo2))
        .Inteiro(QStringLiteral("conta_desconto1"), conta(l.desconto1, l.contaDesconto1))
        .Inteiro(QStringLiteral("conta_desconto2"), conta(l.desconto2, l.contaDesconto2))
        .Texto(QStringLiteral("data"), l.data.isValid() ? Momento(l.data) : QString())
        .Inteiro(QStringLiteral("moeda"), l.moedaPagamento)
        .Numero(QStringLiteral("cotacao"), l.valorCotacao)
        .Numero(QStringLiteral("aberto"), l.valorAberto)
        .Numero(QStringLiteral("bruto2"), l.valorBruto2)
        .Inteiro(QStringLiteral("recibo"), l.numeroRecibo)
        .Texto(QStringLiteral("observacao"), l.observacao)
        .Executa(transacao);
    return id;
}

int CopiaLinhasParaTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento)
{
    return ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral(R"SQL(INSERT INTO korva_fin.transacao_titulo_pagar (
       id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2,
       conta_desconto1, conta_desconto2, data, moeda_pagamento, valor_cotacao, valor_aberto, valor_bruto2,
       numero_recibo, observacao)
SELECT id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,
       CASE WHEN acrescimo1 = 0 THEN NULL ELSE conta_acrescimo1 END,
       CASE WHEN acrescimo2 = 0 THEN NULL ELSE conta_acrescimo2 END,
       CASE WHEN desconto1 = 0 THEN NULL ELSE conta_desconto1 END,
       CASE WHEN desconto2 = 0 THEN NULL ELSE conta_desconto2 END,
       data, coalesce(moeda_pagamento, 1), coalesce(valor_cotacao, 1), valor_aberto, valor_bruto2,
       numero_recibo, observacao
  FROM korva_fin.temp_transacao_titulo_pagar
 WHERE id_transacao_pagamento = :transacao
 ORDER BY id_transacao_titulo_pagar)SQL"),
                             {{"transacao", idTransacaoPagamento}});
}

}  // namespace korva::registros::pagar
