/*
 * Lays out the body of the FGTS segment W as one fixed-width text, cutting each value it is given
 * to the width of its field.
 */
#include "src/bankfiles/remessa/SegmentoFgts.h"

#include "src/bankfiles/remessa/TextoRemessa.h"
#include "src/foundation/core/Texto.h"

namespace korva::remessa {

QString CorpoSegmentoW(const DadosSegmentoW& dados)
{
    RegistroRemessa r;
    // The widths must add up to 226, which with the caller's 14-character start makes a
    // 240-character record.
    r.N(QStringLiteral("1"), 1)
        .N(QStringLiteral("1"), 1)
        .X(80)
        .X(80)
        .N(QStringLiteral("01"), 2)
        .A(Copia(dados.CodigoReceita, 1, 6), 6)
        .A(Copia(dados.TipoContribuinte, 1, 2), 2)
        .A(Copia(ApenasAlfanumericos(dados.IdContribuinte), 1, 14), 14)
        .A(Copia(dados.IdFgts, 1, 16), 16)
        .N(Copia(dados.NumeroLacre, 1, 9), 9)
        .N(Copia(dados.DigitoLacre, 1, 2), 2)
        .X(1)
        .X(2)
        .X(10);
    return r.Texto();
}

}  // namespace korva::remessa
