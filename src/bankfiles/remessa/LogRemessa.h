#pragma once

#include <QString>

struct TEstadoRemessa;

// The rejection log KORVA_FIN.LOG_REMESSA_PAGFOR. Every run writes its rows
// under a run key of its own and reads only those, so that a run neither
// touches another user's rows nor is stopped by rows an old run left.

// Starts the log of a new run of the payment: takes a new run key.
void IniciaLogRemessa(TEstadoRemessa& Estado, double SequencialPagamento);

// One refusal of the current run, committed at once together with anything
// else pending on the shared connection. Database errors reach the caller.
void GravaLogRemessaPagfor(const TEstadoRemessa& Estado, const QString& Mensagem, double SequencialTituloPagar,
                           double CodigoFornecedor);

// Whether the current run has refused anything.
bool LogRemessaPossuiRejeicoes(const TEstadoRemessa& Estado, const QString& Programa);
