/*
 * Prepares the editable list of equipment notes of an invoice and answers which assets may be used
 * in it. Both the choice list and the lookups take assets from the cost objects of the invoice's
 * items, so an asset not posted there is not found.
 */
#include "src/invoice_entry/HistoricoEquipamentoNotaEntrada.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/core/Numeros.h"

namespace korva::nota_entrada {

// The query keeps a pointer to Upd, so Upd must live as long as the query uses it. With cached
// updates, posted rows wait in memory until they are applied.
void PreparaHistoricoEquip(platform::db::Query& Q, platform::db::UpdateSQL& Upd)
{
    // OBSERVACAO is a display copy of exactly 50 characters: a 70-character note is cut, a short
    // or null one is filled with blanks. The statements below store the full OBSERVACOES.
    Q.SQL().SetText(QStringLiteral(R"SQL(SELECT B.DESCRICAO, H.ID_HISTORICO_NOTA_EQUIPAMENTO, H.ID_BEM, H.SEQUENCIAL_NOTA_ENTRADA,
       H.OBSERVACOES, B.CODIGO_BEM, RPAD(NVL(H.OBSERVACOES, ' '), 50) OBSERVACAO
  FROM KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO H
  JOIN KORVA_FIS.BEM B ON B.ID_BEM = H.ID_BEM
 WHERE H.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO)SQL"));
    Upd.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO
  (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES)
VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM, :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES))SQL"));
    // The row is found by its key as it was read, and the invoice key is not among the columns
    // changed, so an edit can't move a note to another invoice.
    Upd.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO
   SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES
 WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO)SQL"));
    Upd.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM KORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO"));
    Q.UpdateObject = &Upd;
    Q.SetCachedUpdates(true);
}

// An asset may appear in several items of the invoice; DISTINCT lists it once.
QString SQLBensDaNota()
{
    return QStringLiteral(R"SQL(SELECT DISTINCT B.CODIGO_BEM "Código", B.DESCRICAO "Descrição", B.ID_BEM "Código Identificador"
  FROM KORVA_FIS.BEM B
  JOIN KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O ON O.ID_BEM = B.ID_BEM
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL");
}

std::optional<BemDaNota> ProcuraBemDaNota(const QVariant& Nota, const QString& CodigoDigitado)
{
    // Text that yields no code is searched as code 0 instead of raising an error.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT B.DESCRICAO, B.CODIGO_BEM, B.ID_BEM
  FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
  JOIN KORVA_FIS.BEM B ON B.ID_BEM = O.ID_BEM
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND B.CODIGO_BEM = :CODIGO
 LIMIT 1)SQL"),
                             {{"NOTA", Nota}, {"CODIGO", ::korva::CodigoDigitado(CodigoDigitado).value_or(0)}});
    if (q->IsEmpty())
        return std::nullopt;
    return BemDaNota{q->FieldByName("ID_BEM")->Value(), q->FieldByName("CODIGO_BEM")->Value(),
                     q->FieldByName("DESCRICAO")->AsString()};
}

bool BemLancadoNaNota(const QVariant& Nota, const QVariant& IdBem)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_BEM = :BEM)SQL"),
                       {{"NOTA", Nota}, {"BEM", IdBem}});
}

}  // namespace korva::nota_entrada
