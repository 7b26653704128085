#pragma once

#include <QString>

// Database routines of the financial library's utility unit. Database errors
// reach the caller.
namespace korva {

// The cheque printer of a workstation; both empty when none is configured.
struct TParametrizacaoImpressoraCheque {
    QString MarcaImpressora;  // "TSP", "BEMATECH", "SCHALTER"
    QString PortaImpressao;   // "COM1"
};

// The workstation's own row wins over the configuration's default, also when
// its brand is empty; among several rows of one workstation the first by
// brand, then port.
TParametrizacaoImpressoraCheque RetornaImpressoraCheque(const QString& EstacaoTrabalho);

// The display number of instalment Parcela of a title receivable, as the
// database formats it.
QString FormataNumeroTituloReceber(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                                   double CodigoEmpresa, double Parcela);

}  // namespace korva
