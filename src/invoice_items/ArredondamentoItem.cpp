/*
 * Rounds amounts in two ways that part at ties: 2.5 to no places gives 3 through the database and
 * 2 locally.
 */
#include "src/invoice_items/ArredondamentoItem.h"

#include "src/foundation/data/ConsultaSql.h"

#include <cfenv>
#include <cmath>

namespace korva::itens_entrada {

platform::Decimal Redonda(const platform::Decimal& Valor, int CasasDecimais)
{
    // The value travels as text and is cast to numeric, so it never passes through a binary
    // double.
    const auto query = korva::sql::Abre(QStringLiteral("SELECT round(CAST(:valor AS numeric), CAST(:casas_decimais AS integer))"),
                                    {{"valor", Valor.ToString()}, {"casas_decimais", CasasDecimais}});
    return query->Fields(0)->AsDecimal();
}

double RedondaValores(double Valor, int Casas)
{
    const double escala = std::pow(10.0, Casas);
    // nearbyint obeys the current rounding mode, so it is saved, set and put back.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double inteiro = std::nearbyint(Valor * escala);
    std::fesetround(modo);
    return inteiro / escala;
}

}  // namespace korva::itens_entrada
