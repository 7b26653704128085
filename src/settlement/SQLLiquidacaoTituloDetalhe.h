#pragma once

#include "platform/core/Decimal.h"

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

// CODIGO_PAIS of the country of a company (empty without one).
QString CodigoPaisEmpresa(qint64 empresa);

// The gross value a title row holds in the database (0 for a new row).
platform::Decimal ValorBrutoGravado(qint64 idTransacaoTituloReceber);

}  // namespace korva::liquidacao::sql
