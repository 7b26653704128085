/*
 * Works out a title's term in days and the minimum it is held to. The collection place's
 * parameters give the first minimum, and the commitments on the stored cost rows may then override
 * it.
 */
#include "src/payables/PrazoMinimoTitulo.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_pagar {

namespace {

// Null or blank keys become 0, so the queries get a number to compare.
QVariant OuZero(const QVariant& valor)
{
    return valor.isNull() || valor.toString().trimmed().isEmpty() ? QVariant(0) : valor;
}

}  // namespace

PrazoTitulo PrazoDoTitulo(const QVariant& chave, const QVariant& empresa, const QVariant& empresaLocal,
                          const QDate& emissao, const QDate& vencimento)
{
    PrazoTitulo p;
    const QVariant minimoLocal = sql::Valor(
        QStringLiteral("SELECT /*PRG #4044*/ coalesce(dias_minimo_vencimento, 0) FROM korva_fin.parametros "
                       "WHERE codigo_empresa = :empresa"),
        {{"empresa", OuZero(empresaLocal)}});
    // Without parameters of the collection place there is neither a minimum nor a term.
    if (minimoLocal.isValid()) {
        p.minimo = minimoLocal.toInt();
        // With either date missing the term stays 0, which falls below any positive minimum.
        if (emissao.isValid() && vencimento.isValid())
            p.prazo = emissao.daysTo(vencimento);
    }
    const int minimoEmpenho = sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ coalesce(min(pe.dias_minimo_vencimento), -1)
  FROM korva_fin.parametros_empenho pe
 WHERE pe.codigo_empenho IN (SELECT trim(c.codigo_empenho::text) FROM korva_fin.custo_titulo_pagar c
                              WHERE c.sequencial_titulo_pagar = :titulo)
   AND pe.id_parametro IN (SELECT pa.id_parametro FROM korva_fin.parametros pa WHERE pa.codigo_empresa = :empresa))SQL"),
                                         {{"titulo", OuZero(chave)}, {"empresa", OuZero(empresa)}})
                                  .toInt();
    // -1 means no commitment set a minimum, so 0 is a real answer that lifts the collection
    // place's one. Commitments of 5 and 7 days replace 10 by 5.
    if (minimoEmpenho >= 0)
        p.minimo = minimoEmpenho;
    return p;
}

}  // namespace korva::titulo_pagar
