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

}  // namespace korva::edoc::desfaz
