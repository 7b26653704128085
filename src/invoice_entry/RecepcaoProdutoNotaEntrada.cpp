/*
 * Decides which product receptions an incoming invoice may point at. SQLPesquisaRecepcao gives the
 * text of the lookup, and RecepcaoPermitida tests the id already in the header, taking the party
 * from EntidadeDaRecepcao. Both spell out the same conditions in their own SQL, so a condition
 * changed in one has to be changed in the other, or the lookup would offer receptions that the
 * check refuses.
 */
#include "src/invoice_entry/RecepcaoProdutoNotaEntrada.h"

#include "platform/db/DataSet.h"
#include "src/foundation/data/ConsultaSql.h"

using platform::db::DataSetState;

namespace korva::nota_entrada {

QString SQLPesquisaRecepcao()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO "Código Recepção", R.DATA_RECEPCAO "Data",
       R.NUMERO_ROMANEIO "Nº Romaneio"
  FROM KORVA_VEN.RECEPCAO_PRODUTO R
 WHERE R.CODIGO_EMPRESA = :EMPRESA
   AND R.ID_ENTIDADE = :ENTIDADE
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO))SQL");
}

QVariant EntidadeDaRecepcao(platform::db::DataSet& Nota, bool ClienteSemFornecedor)
{
    // A null code converts to 0, so the client is reached only with ClienteSemFornecedor set and
    // no supplier code above 0.
    const QVariant fornecedor = Nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->Value();
    if (!ClienteSemFornecedor || fornecedor.toLongLong() > 0)
        return korva::sql::Valor(
            QStringLiteral("SELECT ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO"),
            {{"CODIGO", fornecedor}});
    return korva::sql::Valor(QStringLiteral("SELECT ID_ENTIDADE FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO"),
                             {{"CODIGO", Nota.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()}});
}

bool RecepcaoPermitida(platform::db::DataSet& Nota, bool ClienteSemFornecedor)
{
    auto* recepcao = Nota.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    if (recepcao->IsNull())
        return true;
    // Compared as text, so a reception chosen where there was none counts as a change: "15"
    // differs from "".
    const bool verificaVinculo =
        Nota.State() == DataSetState::Insert
        || (Nota.State() == DataSetState::Edit && recepcao->AsString() != recepcao->OldValue().toString());
    // VERIFICA_VINCULO = 0 switches off the last test, which would otherwise find the stored
    // invoice's own link and refuse it. A null entity equals nothing in SQL, so a party without
    // one is refused.
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.RECEPCAO_PRODUTO R
 WHERE R.ID_RECEPCAO_PRODUTO = :RECEPCAO
   AND R.CODIGO_EMPRESA = :EMPRESA
   AND R.ID_ENTIDADE = :ENTIDADE
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)
   AND (:VERIFICA_VINCULO = 0
        OR NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                        WHERE N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)))SQL"),
                             {{"RECEPCAO", recepcao->Value()},
                              {"EMPRESA", Nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()},
                              {"ENTIDADE", EntidadeDaRecepcao(Nota, ClienteSemFornecedor)},
                              {"VERIFICA_VINCULO", verificaVinculo ? 1 : 0}})
        .isValid();
}

}  // namespace korva::nota_entrada
