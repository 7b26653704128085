#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/RegrasChequeIdentificado.h"

#include <QDate>
#include <QString>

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
// An open cheque of a company the login may use, by its key as typed (bound;
// a key that is no number finds nothing).
std::optional<ChequeLocalizado> LocalizaCheque(const QString& chave, qint64 credito);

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
};
// The cheque's movement and its link to the credit, in one transaction. The link's key.
qint64 GravaChequeIdentificado(const ChequeIdentificado& c);
// The link and the cheque's movement on the credit's bank movement, together.
bool ExcluiChequeIdentificado(qint64 idCreditoIdentificadoCheque);

// The latest day the cheque was moved; none without movements.
std::optional<QDate> UltimaDataMovimentoCheque(qint64 cheque);

}  // namespace korva::liquidacao::credito::sql
