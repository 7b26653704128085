/*
 * Works out the small decisions of the EPEC dialog as plain functions of their arguments: the
 * progress text and its counter, the new mark of a row, and the accepted invoice origins.
 */
#include "src/edocs/RegrasContingenciaEPEC.h"

#include <QStringList>

#include <algorithm>

namespace korva::edoc::epec {

QString TextoEnviados(int QtdEnvio, int QtdTotal)
{
    return QString::number(QtdEnvio) + QStringLiteral(" / ") + QString::number(QtdTotal);
}

// The inner max turns a negative total into 0. At 4 of 5 the result is 5, and at 5 of 5 it stays
// 5.
int ProximoEnvio(int QtdEnvio, int QtdTotal) { return std::min(QtdEnvio + 1, std::max(QtdTotal, 0)); }

int NovaMarca(int Modo, int Atual)
{
    if (Modo == Inverter)
        return Atual == 1 ? 0 : 1;
    return Modo == Marcar ? 1 : 0;
}

bool RegeraItensDaOrigem(const QString& Origem)
{
    // The match is exact and case-sensitive.
    static const QStringList conhecidas{QStringLiteral("F"),  QStringLiteral("A"),   QStringLiteral("ES"),
                                        QStringLiteral("FE"), QStringLiteral("FEA"), QStringLiteral("FEM"),
                                        QStringLiteral("DS"), QStringLiteral("DE")};
    return conhecidas.contains(Origem);
}

}  // namespace korva::edoc::epec
