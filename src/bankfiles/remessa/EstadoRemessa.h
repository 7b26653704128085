#pragma once

#include "src/bankfiles/remessa/ArquivoRemessa.h"

#include <QString>

// What the remittance generators and the file check share during one run.
// The library has one instance (EstadoRemessa()), since runs follow one
// another on the host's GUI thread.
struct TEstadoRemessa {
    korva::remessa::TArquivoRemessa ArquivoRemessa;
    // Detail records written into the current file (what each layout counts).
    double QuantidadeTitulosGerados = 0;
    // 1: the run was refused or the written file failed its check.
    int ErroRemessa = 0;
    // The run the rejection log rows belong to.
    double IdExecucaoRemessa = 0;
    double SequencialPagamento = 0;
};

TEstadoRemessa& EstadoRemessa();
