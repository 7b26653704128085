/*
 * Supplies the SQL text for boleto work, from finding invoices and their titles to asking for a
 * bank number; nothing is executed here. The caller binds the named parameters, and the queries
 * that read korva.clausula_in need its rows for key 12 or 13 filled in beforehand, or they return
 * nothing.
 */
#include "src/edocs/SQLBoletosWS.h"

namespace korva::edoc::boletos_ws {

QString SQLNotasPlugBoleto()
{
    return QStringLiteral(R"SQL(SELECT s.id_nota_fiscal, s.sequencial_nota_saida
  FROM korva_mat.nota_saida s
  LEFT JOIN korva_ven.romaneio r ON r.sequencial_romaneio = s.sequencial_romaneio
 WHERE s.sequencial_romaneio IN (SELECT numero FROM korva.clausula_in WHERE chave = 13)
    OR r.sequencial_romaneio_mestre IN (SELECT numero FROM korva.clausula_in WHERE chave = 13)
 ORDER BY s.sequencial_nota_saida)SQL");
}

QString SQLNotaSaidaPlugBoleto()
{
    // A title can be tied to the invoice through the relationship table or directly; UNION returns
    // it once even when both links exist.
    return QStringLiteral(R"SQL(SELECT DISTINCT x.sequencial_titulo_receber
  FROM (SELECT r.sequencial_titulo_receber
          FROM korva_fin.relacionamento_titulo_receber r
          JOIN korva_mat.nota_saida s ON s.sequencial_nota_saida = r.sequencial_nota_saida
         WHERE s.id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric)
        UNION
        SELECT t.sequencial_titulo_receber
          FROM korva_fin.titulo_receber t
          JOIN korva_mat.nota_saida s ON s.sequencial_nota_saida = t.sequencial_nota_saida
         WHERE s.id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric)) x
 ORDER BY 1)SQL");
}

QString SQLObsBancos()
{
    // The account is optional: without a matching row the CASE falls to the bank's text. An
    // account that uses its own text keeps it even when that is null.
    return QStringLiteral(R"SQL(SELECT CASE WHEN c.utiliza_observacao_boleto = 1 THEN c.observacao_boleto ELSE b.observacao_boleto END
           AS observacao_boleto
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric)
 WHERE b.codigo_banco = CAST(:BANCO AS numeric))SQL");
}

QString SQLSolicitaPlugBoleto()
{
    // The title's own account comes first, then its bank's; with neither, the print kind is 0.
    return QStringLiteral(R"SQL(SELECT tr.sequencial_titulo_receber, tr.valor, tr.id_integracao_plugboleto,
       coalesce(c.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto
  FROM korva_fin.titulo_receber tr
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = tr.codigo_banco
  LEFT JOIN korva_fin.conta_corrente c
         ON c.sequencial_conta_corrente = coalesce(tr.sequencial_conta_corrente, b.sequencial_conta_corrente)
 WHERE tr.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 12)
 ORDER BY tr.sequencial_titulo_receber)SQL");
}

QString SQLTipoRemessaConta()
{
    return QStringLiteral("SELECT tipo_remessa FROM korva_fin.conta_corrente "
                          "WHERE sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric)");
}

QString SQLGeraNossoNumero()
{
    return QStringLiteral("CALL pkg_titulo_receber.geranossonumero(CAST(:p_sequencial_titulo_receber AS numeric))");
}

QString OrdemParametrosPlugBoleto()
{
    // Opens with a line break so it can be appended directly; the statement before it must expose
    // both columns under the alias T.
    return QStringLiteral("\n ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
}

}  // namespace korva::edoc::boletos_ws
