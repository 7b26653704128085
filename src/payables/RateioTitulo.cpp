/*
 * Compares a title's value with the sum of its stored cost rows and fills those rows from an
 * apportionment table. The checks read stored rows only, so cost changes not yet written are not
 * counted. DivergenciaRateio returns text for the caller to show and refuses nothing itself.
 */
#include "src/payables/RateioTitulo.h"

#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::titulo_pagar {

using platform::Decimal;

Decimal TotalRateio(const QVariant& sequencialTituloPagar)
{
    // The sum without grouping yields one row even when no cost row matches, and coalesce makes it
    // 0, so Parse gets a number.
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
    // Species whose flag is not 1, or is empty, need no distribution.
    if (obrigatorio.toInt() != 1)
        return std::nullopt;

    // Both sides are compared as the text the user reads, that is to cents.
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    // A sum of 100.004 and a value of 100.00 format alike and so agree.
    const QString rateio = FormatFloat(mascara, TotalRateio(titulo.sequencialTituloPagar));
    const QString valor = FormatFloat(mascara, titulo.valor);
    if (rateio == valor)
        return std::nullopt;
    return QStringLiteral("O total do rateio custo ( %1 ) não confere com o \nvalor do título ( %2 ) !").arg(rateio, valor);
}

std::optional<TotaisRateio> TotaisDoRateio(const QVariant& sequencialTituloPagar)
{
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ sum(c.valor) AS valor_distribuido,
       t.valor - sum(c.valor) AS a_distribuir
  FROM korva_fin.titulo_pagar t
  JOIN korva_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE t.sequencial_titulo_pagar = :chave
 GROUP BY t.valor)SQL"),
                             {{"chave", sequencialTituloPagar}});
    // The inner join yields no row for a title without costs.
    if (q->IsEmpty())
        return std::nullopt;
    // The remainder goes negative when too much is distributed: costs of 60 and 50 on a title of
    // 100 give 110 and -10.
    return TotaisRateio{q->Fields(0)->AsDecimal(), q->Fields(1)->AsDecimal()};
}

void IncluiTabelaRateio(const QVariant& idTabelaRateio, const QVariant& sequencialTituloPagar)
{
    // The routine's block ends with a commit of the connection.
    platform::db::Query q(&Data_Base());
    // Because of that commit, a later rollback by the caller can't undo the new rows, and changes
    // pending on the same connection become permanent with them.
    q.EndsWithCommit = true;
    q.SQL().SetText(QStringLiteral("CALL pkg_tabela_rateio_item.incluir_custo_titulo_pagar(CAST(:p_id_tabela_rateio AS "
                                   "numeric), CAST(:p_sequencial_titulo_pagar AS numeric))"));
    q.ParamByName(QStringLiteral("p_id_tabela_rateio"))->SetValue(idTabelaRateio);
    q.ParamByName(QStringLiteral("p_sequencial_titulo_pagar"))->SetValue(sequencialTituloPagar);
    q.ExecSQL();
}

}  // namespace korva::titulo_pagar
