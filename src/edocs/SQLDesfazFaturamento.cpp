/*
 * Supplies the statements for undoing the billing of one order on a load list. The lock, the check
 * for an invoice in processing and the undo belong in one transaction, in that order, because the
 * row locks end with it.
 */
#include "src/edocs/SQLDesfazFaturamento.h"

namespace korva::edoc::desfaz {

QString SQLDesfazerFaturamento()
{
    return QStringLiteral("CALL pkg_nota_saida.desfazer_faturamento(CAST(:seq_romaneio AS numeric), "
                          "CAST(:sequencial_pedido AS numeric))");
}

QString SQLVerificaControle()
{
    return QStringLiteral("SELECT count(*) FROM korva_ven.controle_icmsst_retido "
                          "WHERE sequencial_nota_saida = CAST(:P_NOTA_SAIDA AS numeric)");
}

QString SQLTravaNotasDoPedido()
{
    // OF N locks the NF-e rows only, leaving nota_saida free; the fixed order makes two sessions
    // take the same locks in the same sequence.
    return QStringLiteral(R"SQL(SELECT N.ID_NOTA_FISCAL
  FROM KORVA_NFE.NOTA_FISCAL N
  JOIN KORVA_MAT.NOTA_SAIDA S ON S.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE S.SEQUENCIAL_ROMANEIO = CAST(:seq_romaneio AS numeric)
   AND S.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric)
 ORDER BY N.ID_NOTA_FISCAL
   FOR UPDATE OF N)SQL");
}

QString SQLNotaEmProcessamentoDoPedido()
{
    return QStringLiteral(R"SQL(SELECT N.NUMERO_DOCUMENTO
  FROM KORVA_NFE.NOTA_FISCAL N
  JOIN KORVA_MAT.NOTA_SAIDA S ON S.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE S.SEQUENCIAL_ROMANEIO = CAST(:seq_romaneio AS numeric)
   AND S.SEQUENCIAL_PEDIDO = CAST(:sequencial_pedido AS numeric)
   AND N.SITUACAO = 'P'
 ORDER BY N.NUMERO_DOCUMENTO
 LIMIT 1)SQL");
}

}  // namespace korva::edoc::desfaz
