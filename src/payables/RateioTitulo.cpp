#include "src/payables/RateioTitulo.h"

#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::titulo_pagar {

using platform::Decimal;

Decimal TotalRateio(const QVariant& sequencialTituloPagar)
{
    const QVariant total = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ coalesce(sum(valor), 0)
  FROM korva_fin.custo_titulo_pagar
 WHERE sequencial_titulo_pagar = :sequencial)SQL"),
                                      {{"sequencial", sequencialTituloPagar}});
    return Decimal::Parse(total.toString());
}

std::optional<QString> DivergenciaRateio(const TituloEmRateio& titulo)
{
    if (!titulo.emEdicao || titulo.valor.IsZero())
        return std::nullopt;
    const QVariant obrigatorio =
        RetornaValorCampo(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"), QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"),
                          QStringLiteral("CODIGO_ESPECIE"), {}, titulo.codigoEspecie);
    if (obrigatorio.toInt() != 1)
        return std::nullopt;

    // Both sides are compared as the text the user reads, that is to cents.
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    const QString rateio = FormatFloat(mascara, TotalRateio(titulo.sequencialTituloPagar));
    const QString valor = FormatFloat(mascara, titulo.valor);
    if (rateio == valor)
        return std::nullopt;
    return QStringLiteral("O total do rateio custo ( %1 ) não confere com o \nvalor do título ( %2 ) !").arg(rateio, valor);
}

}  // namespace korva::titulo_pagar
