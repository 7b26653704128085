#include "src/invoice_entry/DetalheCabecalho.h"

namespace korva::nota_entrada {

QString DetalheCabecalhoAusente::CampoParceiro() const
{
    return devolucao_ == 1 ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR");
}

QString DetalheCabecalhoAusente::LegendaParceiro() const
{
    return devolucao_ == 1 ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
}

}  // namespace korva::nota_entrada
