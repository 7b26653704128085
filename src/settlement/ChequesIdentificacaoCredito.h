#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/SQLChequeIdentificado.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// The "Cheques" tab of the credit identification: the search of a cheque and
// its quick identification ("&Baixar"). Each refusal is told to the user;
// nothing is written then.
namespace korva::liquidacao::credito {

// The open cheque the search names; none after its refusal was told
// ("Cheque Inexistente nesta empresa!", or another currency than the
// credit's account).
std::optional<qint64> LocalizaChequeDoCredito(const sql::PesquisaCheque& pesquisa, qint64 credito);

struct CreditoDoCheque {
    qint64 credito = 0, movimento = 0;
    std::optional<qint64> tipoBaixa;
    QDate dataCredito, dataIdentificacao;
    // The credit's ceiling with the cheque's net added: true when refused (told).
    std::function<bool(const platform::Decimal&)> ultrapassaCredito;
};

// The cheque taken at the credit's date, with interest when the settlement
// type charges it, moved on the identification date (asked again while it is
// before the cheque's last movement) and linked to the credit in one
// transaction. False when refused.
bool IdentificaChequeRapido(qint64 cheque, const CreditoDoCheque& c, QObject* dono);

}  // namespace korva::liquidacao::credito
