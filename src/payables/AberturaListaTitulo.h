#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <QStringList>

// What an open of the titles-payable list shows: the criterion blocks that
// the status boxes, the key, the company, the electronic-payment return and
// the user's own rights switch on. Every open runs it, whoever opens the list.
namespace korva::titulo_pagar {

struct ParametrosAbertura {
    // 'S' or 'N' of the status boxes "Abertos", "Liquidados", "Vencidos".
    QString aberto;
    QString liquidado;
    QString vencido;
    // One title; 0: none (the status boxes choose).
    qint64 chave = 0;
    // One company; 0: all.
    qint64 empresa = 0;
    // 1: only titles waiting for an electronic-payment return.
    int retornoPagfor = 0;
    // The user sees only the titles he created.
    bool somenteProprios = false;
};

QStringList BlocosDaAbertura(const ParametrosAbertura& parametros);

// A user without an employee row, or whose row does not let him see every
// title payable, sees only his own.
bool SomenteTitulosProprios(const QString& usuario);

// Before the list query opens: switches every block off, sets HOJE to the
// server's date and USUARIO to the current user, then switches on the
// blocks of the query's own parameters.
void PreparaAbertura(platform::db::Query& Q_TituloPagar);

}  // namespace korva::titulo_pagar
