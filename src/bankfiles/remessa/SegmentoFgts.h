#pragma once

#include <QString>

namespace korva::remessa {

// What the FGTS segment W of a CNAB 240 file carries of an item.
struct DadosSegmentoW {
    QString CodigoReceita;
    QString TipoContribuinte;
    QString IdContribuinte;
    QString IdFgts;
    QString NumeroLacre;
    QString DigitoLacre;
};

// Positions 15-240 of segment W as banks 001, 237 and 356 write it; the
// caller puts its own detail start in front.
QString CorpoSegmentoW(const DadosSegmentoW& dados);

}  // namespace korva::remessa
