#pragma once

#include <QtGlobal>

class QObject;

// "&Imprime" of the incoming-invoice list: an invoice the company issues
// itself (its category prints it) of a company using NF-e becomes the NF-e
// text for the outside emitter, through the e-document interface.
namespace korva::nota_entrada {

bool ImprimeComoNFe(int ImprimeNota, int UtilizaNfe);

// gerarNFe with that one invoice, kind "ES", no forced first number and the
// interactive mode; the window is owned by Dono.
void GeraNFeDaNotaEntrada(QObject* Dono, qint64 SequencialNotaEntrada);

}  // namespace korva::nota_entrada
