/*
 * Supplies the query behind the retained ICMS-ST format combo and copies the retained value into
 * the item's ST value for the formats that call for it.
 */
#include "src/invoice_items/FormatoIcmsStRetido.h"

#include "platform/db/DataSet.h"

namespace korva::itens_entrada {

QString SqlFormatosIcmsStRetido()
{
    // ORDEM is 0 for the empty entry and 1 for the rest, so its place does not depend on how NULL
    // sorts.
    return QStringLiteral(R"SQL(SELECT CODIGO, DESCRICAO
  FROM (SELECT 0 ORDEM, CAST(NULL AS numeric(1)) CODIGO, CAST('' AS varchar(80)) DESCRICAO
        UNION ALL
        SELECT 1, F.CODIGO, F.DESCRICAO FROM KORVA_FIS.VW_FORMATO_ICMS_ST_RETIDO F) L
 ORDER BY ORDEM, CODIGO)SQL");
}

void CopiaIcmsStRetido(platform::db::DataSet& item)
{
    const auto* formato = item.FieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    if (formato->IsNull())
        return;
    // Format 2 with 35.00 retained makes VALOR_ICMS_ST 35.00; format 3 leaves it as it was.
    const int codigo = formato->AsInteger();
    if (codigo == 1 || codigo == 2)
        item.FieldByName(QStringLiteral("VALOR_ICMS_ST"))
            ->SetAsDecimal(item.FieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO"))->AsDecimal());
}

}  // namespace korva::itens_entrada
