#include "src/invoice_entry/RecepcaoProdutoNotaEntrada.h"

#include "platform/db/DataSet.h"
#include "src/foundation/data/ConsultaSql.h"

using platform::db::DataSetState;

namespace korva::nota_entrada {

QString SQLPesquisaRecepcao()
{
    return QStringLiteral(R"SQL(SELECT R.ID_RECEPCAO_PRODUTO "Código Recepção", R.DATA_RECEPCAO "Data",
       R.NUMERO_ROMANEIO "Nº Romaneio"
  FROM KORVA_VEN.RECEPCAO_PRODUTO R
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE R.CODIGO_EMPRESA = :EMPRESA
   AND F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO))SQL");
}

bool RecepcaoPermitida(platform::db::DataSet& Nota)
{
    auto* recepcao = Nota.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    if (recepcao->IsNull())
        return true;
    const bool verificaVinculo =
        Nota.State() == DataSetState::Insert
        || (Nota.State() == DataSetState::Edit && recepcao->AsString() != recepcao->OldValue().toString());
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.RECEPCAO_PRODUTO R
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE R.ID_RECEPCAO_PRODUTO = :RECEPCAO
   AND R.CODIGO_EMPRESA = :EMPRESA
   AND F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)
   AND (:VERIFICA_VINCULO = 0
        OR NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                        WHERE N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)))SQL"),
                         {{"RECEPCAO", recepcao->Value()},
                          {"EMPRESA", Nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()},
                          {"FORNECEDOR", Nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value()},
                          {"VERIFICA_VINCULO", verificaVinculo ? 1 : 0}})
        .isValid();
}

}  // namespace korva::nota_entrada
