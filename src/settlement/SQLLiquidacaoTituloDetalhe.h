#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/RegrasLiquidacaoTituloDetalhe.h"

#include <QDate>
#include <QString>

#include <optional>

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

// The currencies of the installation (national, the two foreign ones and
// whether foreign-currency accounts settle abroad).
ConfiguracaoMoedas MoedasConfiguradas();

// The account's balance panel: earlier balance, the day's debit and credit.
struct SaldoConta {
    platform::Decimal anterior, debito, credito;
    // The cash register's own balance (0 when the cash register is not in use).
    platform::Decimal caixa;
};
SaldoConta Saldo(qint64 contaCorrente, const QDate& data, bool caixaEmUso);

// A receiving account of the header, as its lookup and its check find it.
struct ContaRecebedora {
    qint64 sequencial = 0;
    QString numero, nome, agencia, banco;
};

// The accounts a header may receive into: active, of the local company (or a
// company it is a branch of) when accounts go by local company, and open to
// some receipt kind permitted to the user and to the account. Columns
// "Conta", "Nome", "Banco", "Agência"; filters the name by :WordSearch and
// takes :uel (1: by local company) and the local company as :empresa.
QString TextoPesquisaContaRecebedora();

// The account of that number under the same conditions (none when absent).
std::optional<ContaRecebedora> ContaRecebedoraPorNumero(const QString& numero, bool utilizaEmpresaLocal,
                                                        qint64 empresaLocal);

// The transaction's receipt kinds that receive with an amount above 0: all
// of them, those of TIPO 'C' or 'P', or those of TIPO 'CD' (offset).
int TiposBaixaComValor(qint64 idTransacao);
int TiposBaixaChequeOuConversaoComValor(qint64 idTransacao);
int TiposBaixaCompensacaoComValor(qint64 idTransacao);

// Whether a cheque or conversion title under the transaction's receipt
// kinds was issued on a day other than `data`.
bool RecebimentoComOutraEmissao(qint64 idTransacao, const QDate& data);

// CODIGO_PAIS of the country of a company (empty without one).
QString CodigoPaisEmpresa(qint64 empresa);

// A ledger account number of a title row as the row's checks see it: its
// code among the accounts of the local company (or of a company it is a
// branch of), whether it is active (active leaf of the current company or of
// one it is a branch of) and whether it is a leaf of the local company's.
struct ContaContabilDaLinha {
    std::optional<qint64> codigo;
    bool ativa = false;
    bool ultimoNivel = false;
};
ContaContabilDaLinha ContaContabil(qint64 conta, qint64 empresaLocal);

// What is open today, above 0, of the titles payable to the suppliers that
// share the client's entity.
platform::Decimal TitulosPagarAbertosDoCliente(qint64 cliente);

// The company's kind for offsets with titles payable of returns; none when
// the company has none.
std::optional<qint64> TipoBaixaCompensacaoDevolucao(qint64 empresa);

// The gross value a title row holds in the database (0 for a new row).
platform::Decimal ValorBrutoGravado(qint64 idTransacaoTituloReceber);

}  // namespace korva::liquidacao::sql
