#pragma once

#include <QString>

// The statements of the settlement detail window.
namespace korva::liquidacao::sql {

// The header (:id_transacao_liquidacao) with its account, bank, agency and
// currency.
QString TextoTransacaoLiquidacao();

// The transaction's titles (:id_transacao_liquidacao) with the title's data,
// species, ledger accounts and values.
QString TextoTransacaoTituloReceber();

// NVL(SUM(VALOR_LIQUIDO), 0) of the titles as TOTAL.
QString TextoTotalTitulos();

}  // namespace korva::liquidacao::sql
