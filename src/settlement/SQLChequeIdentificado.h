#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/RegrasChequeIdentificado.h"

#include <QDate>
#include <QString>

#include "platform/db/Query.h"

#include <array>
#include <memory>
#include <optional>

// The statements of a cheque that identifies (part of) an unidentified
// credit: its search, its values at the credit's date, its movement on the
// credit's bank movement with the link, and their removal.
namespace korva::liquidacao::credito::sql {

inline const QString kChequeInexistente = QStringLiteral("Cheque Inexistente nesta empresa!");
inline const QString kMoedaChequeDiferente = QStringLiteral("Moeda do Cheque e da Conta Corrente devem ser iguais !");
inline const QString kSemParametrosFinanceiros =
    QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!");

struct ChequeLocalizado {
    qint64 cheque = 0;
    bool mesmaMoeda = true;  // the cheque's currency is the credit's account's
};
// How the cheques tab's search text names a cheque ("&Critério").
enum class CriterioCheque { Chave = 0, Numero = 1, CodigoBarra = 2 };
struct PesquisaCheque {
    CriterioCheque criterio = CriterioCheque::Chave;
    QString texto;
    QString banco, agencia, conta;  // "Numero Cheque" only
};
// An open cheque of a company the login may use: by its key, by its number
// in the bank, agency and account typed, or by its bar code; the first one.
// Every typed value is bound; a key, number or bank that is no number finds
// nothing.
std::optional<ChequeLocalizado> LocalizaCheque(const PesquisaCheque& pesquisa, qint64 credito);

// The cheque lookup of the cheques tab: open cheques in the credit account's
// currency (:credito), with their open and updated values at the credit's
// date; word search on the number.
QString TextoPesquisaChequesCredito();
// What the search edits take of a chosen cheque.
struct ChequeEscolhido {
    QString numero, codigoBarra, banco, agencia, conta;
};
ChequeEscolhido LeChequeEscolhido(qint64 cheque);

struct ChequeNaDataDoCredito {
    ChequeAIdentificar valores;  // open and updated at the credit's date
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2;  // the parameters' defaults
};
// None when the credit's company has no financial parameters.
std::optional<ChequeNaDataDoCredito> LeChequeNaDataDoCredito(qint64 credito, qint64 cheque);

struct ChequeIdentificado {
    qint64 credito = 0, movimento = 0, cheque = 0;
    std::optional<qint64> tipoBaixa;
    QDate data;
    ValoresChequeIdentificado valores;
    std::optional<qint64> contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
    // The link row too (the movement alone when the caller links it).
    bool vinculo = true;
};
// The cheque's movement and its link to the credit, in one transaction. The
// link's key (0 without the link).
qint64 GravaChequeIdentificado(const ChequeIdentificado& c);
// The link and the cheque's movement on the credit's bank movement, together.
bool ExcluiChequeIdentificado(qint64 idCreditoIdentificadoCheque);

// The four ledger account keys of a cheque's movement on a credit.
void AlteraContasChequeIdentificado(qint64 movimento, qint64 cheque, const std::array<std::optional<qint64>, 4>& contas);

// What a new row of the cheques list shows of the cheque, in columns named
// as the list's.
std::unique_ptr<platform::db::Query> ChequeNaLinha(qint64 cheque);

// The latest day the cheque was moved; none without movements.
std::optional<QDate> UltimaDataMovimentoCheque(qint64 cheque);

}  // namespace korva::liquidacao::credito::sql
