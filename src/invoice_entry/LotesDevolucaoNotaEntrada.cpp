/*
 * Collects an invoice's return batches into a shared id list, then sets or clears the finish date
 * and user of those rows. Reading fills both the list and a vector: the vector only decides
 * whether an update is needed, while the UPDATE statements take their ids from the list. Finishing
 * therefore depends on an earlier listing for the same invoice, whereas clearing does its own.
 */
#include "src/invoice_entry/LotesDevolucaoNotaEntrada.h"

#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

namespace {

// The UPDATE statements below spell this number out as CHAVE = 80, so both must change together.
constexpr int kListaLotes = 80;

}  // namespace

std::vector<TLotesDevolucao::Guardado> TLotesDevolucao::Le(const QVariant& SequencialNota)
{
    // The bulletins reach their batches through the outgoing invoices of their sales orders.
    const auto lotes = korva::sql::Abre(QStringLiteral(R"SQL(SELECT DISTINCT L.ID_LOTE_DEVOLUCAO,
       TO_CHAR(L.DATA_FIM_PROCESSO, 'YYYY-MM-DD HH24:MI:SS') DATA_FIM_PROCESSO, L.USUARIO_FIM_PROCESSO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.LOTE_DEVOLUCAO L ON L.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                                 AND L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
 ORDER BY L.ID_LOTE_DEVOLUCAO)SQL"),
                                   {{"CHAVE", SequencialNota}});
    // Runs even when the query found no batch, so that ids listed for an earlier invoice do not
    // remain.
    LimpaClausulaIn(kListaLotes);
    std::vector<Guardado> lidos;
    for (lotes->First(); !lotes->Eof(); lotes->Next()) {
        const QVariant id = lotes->FieldByName("ID_LOTE_DEVOLUCAO")->Value();
        InsereClausulaIn(kListaLotes, id);
        lidos.push_back({id, lotes->FieldByName("DATA_FIM_PROCESSO")->Value(),
                         lotes->FieldByName("USUARIO_FIM_PROCESSO")->Value()});
    }
    return lidos;
}

void TLotesDevolucao::Lista(const QVariant& SequencialNota)
{
    guardados_ = Le(SequencialNota);
}

void TLotesDevolucao::Finaliza()
{
    // Without an earlier Lista this is empty and nothing is updated. A Limpa in between refills
    // list 80, and the update would follow that list.
    if (guardados_.empty())
        return;
    korva::sql::Executa(QStringLiteral(R"SQL(UPDATE KORVA_VEN.LOTE_DEVOLUCAO
   SET DATA_FIM_PROCESSO = korva.agora(), USUARIO_FIM_PROCESSO = korva.usuario()
 WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 80))SQL"));
}

void TLotesDevolucao::Limpa(const QVariant& SequencialNota)
{
    if (Le(SequencialNota).empty())
        return;
    korva::sql::Executa(QStringLiteral(R"SQL(UPDATE KORVA_VEN.LOTE_DEVOLUCAO
   SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL
 WHERE ID_LOTE_DEVOLUCAO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 80))SQL"));
}

}  // namespace korva::nota_entrada
