#pragma once

#include "platform/core/Decimal.h"
#include "src/records/settlement/RecebimentoBanco.h"
#include "src/settlement/RegrasTipoBaixaLiquidacao.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The statements behind the receipt kinds of a settlement; all values bound.
namespace korva::liquidacao::tipos::sql {

// The kinds list: every receiving kind allowed to the user (or the company's
// offset kind), none barred for the collection kind of a title in list 5,
// each with the transaction's row when it has one. Parameters
// :id_transacao_liquidacao, :codigo_empresa; the marker "/*FILTRO*/" is
// replaced by the window before opening.
QString TextoTiposBaixa();
inline const char* const kMarcadorFiltro = "/*FILTRO*/";

// Net total of the transaction's titles.
platform::Decimal TotalTitulos(qint64 idTransacaoLiquidacao);
// Total received under the transaction's kinds.
platform::Decimal TotalTiposBaixa(qint64 idTransacaoLiquidacao);
// What came in under one kind's cheques or conversion titles, less its change.
platform::Decimal TotalRecebimento(qint64 idTransacaoTipoBaixa, const platform::Decimal& trocoCheque);

// What the server routine stores for one kind of the transaction.
struct LancamentoTipoBaixa {
    qint64 idTransacaoTipoBaixa = 0;
    qint64 idTransacaoLiquidacao = 0;
    qint64 codigoTipoBaixa = 0;
    platform::Decimal valor;
    platform::Decimal trocoCheque;
    QString numeroComprovanteRetencao;
    QDate dataPagamento;  // null date = none
    QString numeroFatura;
};
// Creates, updates or (at amount 0) drops the kind's row, committed at once.
void GeraTransacaoTipoBaixa(const LancamentoTipoBaixa& lancamento);

// The movement species a bank history books under (0 when none).
QString EspecieDoHistorico(qint64 codigoHistorico);

// The kind's bank receipt, stored at once in a unit of work of its own.
void GravaRecebimentoBanco(const registros::liquidacao::RecebimentoBanco& recebimento);
// The kind's bank receipt takes the kind's new amount, stored at once.
void AtualizaValorRecebimentoBanco(qint64 idTransacaoTipoBaixa, const platform::Decimal& valor);

// The cheques received under a kind (:id_transacao_tipo_baixa) with the
// names of their bank, history, cost object, species and issuer.
QString TextoChequesRecebidos();

// One cheque as the kinds' cheque list shows it.
struct ChequeRecebido {
    qint64 idTransacaoRecebimento = 0;
    qint64 codigoBanco = 0;
    QString nomeBanco, codigoAgencia, numeroConta, numeroCheque;
    platform::Decimal valor;
};
std::vector<ChequeRecebido> ChequesRecebidos(qint64 idTransacaoTipoBaixa);

// The conversion titles or promissory notes received under a kind
// (:id_transacao_tipo_baixa) with the names of what they refer to.
QString TextoConversoesRecebidas();

// One conversion title as the kinds' title list shows it.
struct ConversaoRecebida {
    qint64 idTransacaoRecebimento = 0;
    qint64 codigoEmpresa = 0;
    QString numeroTitulo, codigoEspecie;
    QDate vencimento;
    platform::Decimal valor;
};
std::vector<ConversaoRecebida> ConversoesRecebidas(qint64 idTransacaoTipoBaixa);

// The remarks stored on a kind's row (empty without one).
QString ObservacaoTipoBaixa(qint64 idTransacaoTipoBaixa);

// Whether a kind has receipt rows (bank receipt, cheques or conversion titles).
bool TemRecebimentos(qint64 idTransacaoTipoBaixa);

// Whether a title of the transaction is in a currency other than `codigoIndice`.
bool ExisteTituloDeOutraMoeda(qint64 idTransacaoLiquidacao, qint64 codigoIndice);

// The kind's default account for the company among active accounts in the
// transaction's currency; none when there is no such row.
std::optional<Conta> ContaPadrao(qint64 codigoTipoBaixa, qint64 empresa, qint64 codigoIndice);

// The currency of an account (0 when unset or unknown).
qint64 MoedaDaConta(qint64 sequencialContaCorrente);

// The company's receipt history (0 when none).
qint64 HistoricoRecebimentoEmpresa(qint64 empresa);

// The titles payable picked for an offset (list 99), by issue date and key,
// each with what is open on the base date and how many return reports its
// invoice has.
struct TituloPagarSelecionado {
    qint64 sequencialEspecieTitulo = 0;
    qint64 chave = 0;
    QString numero;
    QDate emissao, vencimento;
    QString favorecido;
    platform::Decimal valorAberto;
    int notasDevolucao = 0;
};
std::vector<TituloPagarSelecionado> TitulosPagarSelecionados(const QDate& dataBase);
// The same list as a statement (:DATA_BASE), for the panel's grid.
QString TextoTitulosPagarSelecionados();

// The kinds a transaction in that currency may be received in, by the
// configured currencies.
FiltroTipos FiltroDaMoedaConfigurada(qint64 indiceTitulos);

// The advance warning: a kind of the transaction that asks for it has a row,
// and a client of the transaction's titles has an advance credit neither
// identified nor reversed.
bool ExistemAdiantamentos(qint64 idTransacaoLiquidacao);

// GERA_DOC_SEQUENCIAL_BANCARIO of the configuration is 1.
bool GeraDocSequencialBancario();

}  // namespace korva::liquidacao::tipos::sql
