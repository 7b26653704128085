#pragma once

#include <QString>

// When a load's trip goes to a monitoring provider, without database.
namespace korva::edoc::integracoes {

struct SituacaoRomaneio {
    int utilizaMonitoramento = 0;
    int notasPendentes = 0;   // invoices in 'G' or without situation
    int notasAprovadas = 0;   // invoices in 'I'
    QString statusMonitoramento;
};

// Layout T: monitored, nothing pending, and not sent yet ("P" or a status
// that reads as the number 0). A status that is neither "P" nor a number
// raises (it ends the run's trip sends; the send logs it).
bool EnviaTrafegus(const SituacaoRomaneio& r);
// Layout R: monitored, nothing pending, status "P".
bool EnviaMonitoramento(const SituacaoRomaneio& r);
// Layout R cancel: monitored, nothing pending, sent ("A" or "M"), none in 'I'.
bool CancelaMonitoramento(const SituacaoRomaneio& r);

}  // namespace korva::edoc::integracoes
