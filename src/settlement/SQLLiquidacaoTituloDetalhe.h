#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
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

// The installation's settings the window reads when it opens (0 when unset).
struct ConfiguracaoDetalhe {
    int utilizaEmpresaLocal = 0;
    int geraDocSequencialBancario = 0;
    int utilizaCaixaFinanceira = 0;
    bool autenticaDocumentoLiquidacao = false;
    bool permiteAlterarDataBaixa = false;
};
ConfiguracaoDetalhe LeConfiguracao();

// The account's balance panel: earlier balance, the day's debit and credit.
struct SaldoConta {
    platform::Decimal anterior, debito, credito;
};
SaldoConta Saldo(qint64 contaCorrente, const QDate& data);

// CODIGO_PAIS of the country of a company (empty without one).
QString CodigoPaisEmpresa(qint64 empresa);

// The gross value a title row holds in the database (0 for a new row).
platform::Decimal ValorBrutoGravado(qint64 idTransacaoTituloReceber);

}  // namespace korva::liquidacao::sql
