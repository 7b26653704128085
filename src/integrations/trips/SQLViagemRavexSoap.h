#pragma once

#include "src/integrations/trips/MensagensRavexSoap.h"

#include <QString>

// What the layout-"R" monitoring service is sent of a load list: read from
// the database on the shared connection.
namespace korva::integracoes::viagens {

struct ParametrosRavexSoap {
    bool ativo = false;  // monitoring on, layout "R"
    QString url, usuario, senha, codigoCancelamento;
};

// The company's sales parameters; no row reads as monitoring off.
ParametrosRavexSoap LeParametrosRavexSoap(double codigoEmpresa);

// Fills the trip of the load list (and of its transshipped loads); without a
// trip row the trip keeps no field filled. Raises for a column that is not of
// its field's type (an invoice series that is no whole number).
void GerarXMLViagem(ravexsoap::Viagem& viagem, double sequencialRomaneio);

}  // namespace korva::integracoes::viagens
