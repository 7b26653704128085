/*
 * Keeps the rows that tie an incoming invoice to other records: referenced documents, cattle
 * purchase orders, fuel orders, purchase orders and freight invoices. Some functions run one
 * statement at once in the caller's transaction. The two that link an order a colleague may be
 * linking too first lock it, then check it, then write, and refuse by throwing VinculoRecusado.
 * The Prepara functions run nothing; they load SQL into an UpdateSQL, whose OLD_ parameters find
 * the row by the key it had before the edit. Nothing here asks for a commit, so the caller ends
 * the transaction.
 */
#include "src/records/invoice/VinculosNotaEntrada.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

// The row's key comes from the caller, whereas InsereOrdemCompraGadoNota and
// InsereNotaSaidaDoRomaneio draw theirs from a sequence.
void InsereDocumentoReferenciado(platform::db::Transaction& transacao, const DocumentoReferenciadoNota& d)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.nota_entrada_documentos
    (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada,
     chave_acesso, id_nota_fiscal_produtor, tipo, modelo, numero_documento, serie, data_emissao)
VALUES (:id, :sequencial_nota_entrada, :nota_entrada_relacionada, :nota_saida_relacionada, :chave_acesso,
        :id_nota_fiscal_produtor, :tipo, :modelo, :numero_documento, :serie, :data_emissao))SQL"))
        .Inteiro(QStringLiteral("id"), d.idNotaEntradaDocumentos)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), d.sequencialNotaEntrada)
        .Inteiro(QStringLiteral("nota_entrada_relacionada"), d.notaEntradaRelacionada)
        .Inteiro(QStringLiteral("nota_saida_relacionada"), d.notaSaidaRelacionada)
        .Texto(QStringLiteral("chave_acesso"), d.chaveAcesso)
        .Inteiro(QStringLiteral("id_nota_fiscal_produtor"), d.idNotaFiscalProdutor)
        .Texto(QStringLiteral("tipo"), d.tipo)
        .Texto(QStringLiteral("modelo"), d.modelo)
        .Texto(QStringLiteral("numero_documento"), d.numeroDocumento)
        .Texto(QStringLiteral("serie"), d.serie)
        .Data(QStringLiteral("data_emissao"), d.dataEmissao)
        .Executa(transacao);
}

// Inserts without looking at the order or at links already stored. VinculaOrdemCompraGadoNota
// makes those checks under a lock and then calls this.
void InsereOrdemCompraGadoNota(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                               qint64 idOrdemCompraGado)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.nota_entrada_ordem_compra_gado
    (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado)
VALUES (nextval('korva_mat.sq_nota_entrada_ord_comp_gado'), :sequencial_nota_entrada, :id_ordem_compra_gado))SQL"))
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), sequencialNotaEntrada)
        .Inteiro(QStringLiteral("id_ordem_compra_gado"), idOrdemCompraGado)
        .Executa(transacao);
}

namespace {

// A read that must see the rows as they stand under the caller's lock.
void ExigeTransacao(const platform::db::Transaction& transacao)
{
    // Without an open transaction a FOR UPDATE lock would end with its own statement, and the
    // check made after it could be out of date by the time of the write.
    if (!transacao.Active())
        throw platform::Exception(QStringLiteral("Gravação fora de uma transação aberta."));
}

}  // namespace

// Locks the order, reads its value and its link to this invoice, and inserts the link only if both
// allow it. The refusal texts say that no order was linked; for a caller linking several in one
// transaction, that holds only if it rolls back the earlier ones.
void VinculaOrdemCompraGadoNota(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                                qint64 idOrdemCompraGado)
{
    ExigeTransacao(transacao);
    // The lock first; the check then reads what a clerk who held it committed.
    platform::db::Query trava(&BancoCompartilhado());
    // A link that does not exist yet cannot be locked, so the order's own row stands in for it and
    // two users linking the same order take turns. For an unknown order nothing is locked, and the
    // next read refuses it.
    trava.SQL().SetText(QStringLiteral(R"SQL(SELECT 1 FROM korva_pec.ordem_compra_gado
 WHERE id_ordem_compra_gado = CAST(:ordem AS numeric)
   FOR UPDATE)SQL"));
    trava.ParamByName(QStringLiteral("ordem"))->SetAsInteger(idOrdemCompraGado);
    // Waits here while another transaction holds the order's row.
    trava.Open();
    platform::db::Query ordem(&BancoCompartilhado());
    // A statement of its own on purpose: under PostgreSQL's usual READ COMMITTED each statement
    // sees what was committed before it began, so EXISTS finds a link stored during the wait. Put
    // into the locking query, it could miss that link.
    ordem.SQL().SetText(QStringLiteral(R"SQL(SELECT O.VALOR_TOTAL,
       EXISTS (SELECT 1 FROM korva_mat.nota_entrada_ordem_compra_gado G
                WHERE G.id_ordem_compra_gado = O.id_ordem_compra_gado
                  AND G.sequencial_nota_entrada = CAST(:nota AS numeric)) AS ligada
  FROM korva_pec.ordem_compra_gado O
 WHERE O.id_ordem_compra_gado = CAST(:ordem AS numeric))SQL"));
    ordem.ParamByName(QStringLiteral("nota"))->SetAsInteger(sequencialNotaEntrada);
    ordem.ParamByName(QStringLiteral("ordem"))->SetAsInteger(idOrdemCompraGado);
    ordem.Open();
    // IsEmpty comes first so that the value is read only when there is a row. The value must be
    // above zero: 0 is refused, 0.01 passes.
    if (ordem.IsEmpty() || !(ordem.FieldByName(QStringLiteral("VALOR_TOTAL"))->AsDecimal() > platform::Decimal()))
        throw VinculoRecusado(QStringLiteral("A Ordem de Compra de Animais %1 não pode mais ser vinculada: ela não "
                                             "existe ou está sem valor. Nenhuma ordem foi vinculada.")
                                  .arg(idOrdemCompraGado));
    // LIGADA is about this invoice only; a link between the order and a different invoice does not
    // refuse it.
    if (ordem.FieldByName(QStringLiteral("LIGADA"))->AsBoolean())
        throw VinculoRecusado(QStringLiteral("A Ordem de Compra de Animais %1 já foi vinculada a esta nota por outro "
                                             "usuário. Nenhuma ordem foi vinculada.")
                                  .arg(idOrdemCompraGado));
    // The lock is still held, so what was just checked still stands when the link is inserted.
    InsereOrdemCompraGadoNota(transacao, sequencialNotaEntrada, idOrdemCompraGado);
}

// Links all rows of the order that are still free for this supplier, not just one, and returns the
// result of the final update. It refuses when no such row is left.
int VinculaOrdemAbastecimento(platform::db::Transaction& transacao, qint64 codigoOrdem, qint64 codigoFornecedor,
                              qint64 sequencialNotaEntrada)
{
    ExigeTransacao(transacao);
    // Every row of the order is locked, so a clerk linking it meanwhile is
    // waited for; the check then reads what that clerk committed.
    platform::db::Query trava(&BancoCompartilhado());
    // Wider than the update below: it also takes rows of other suppliers, cancelled rows and rows
    // already linked, so none of them can change between the count and the update.
    trava.SQL().SetText(QStringLiteral(R"SQL(SELECT 1 FROM korva_fis.cte_viagem_abastecimento
 WHERE codigo_ordem_abastecimento = CAST(:ordem AS numeric)
   FOR UPDATE)SQL"));
    trava.ParamByName(QStringLiteral("ordem"))->SetAsInteger(codigoOrdem);
    trava.Open();
    platform::db::Query linhas(&BancoCompartilhado());
    // Counts what the update will take. If an order has three rows, one cancelled and one already
    // linked, OFERECIDAS is 1.
    linhas.SQL().SetText(QStringLiteral(R"SQL(SELECT count(*) AS oferecidas
  FROM korva_fis.cte_viagem_abastecimento
 WHERE codigo_ordem_abastecimento = CAST(:ordem AS numeric)
   AND codigo_fornecedor = CAST(:fornecedor AS numeric)
   AND data_cancelamento IS NULL
   AND sequencial_nota_entrada IS NULL)SQL"));
    linhas.ParamByName(QStringLiteral("ordem"))->SetAsInteger(codigoOrdem);
    linhas.ParamByName(QStringLiteral("fornecedor"))->SetAsInteger(codigoFornecedor);
    linhas.Open();
    // count(*) gives a row even when nothing matches, so no empty check is needed. A 0 also covers
    // an unknown order or one of another supplier.
    if (linhas.FieldByName(QStringLiteral("OFERECIDAS"))->AsInteger() == 0)
        throw VinculoRecusado(QStringLiteral("A Ordem de Abastecimento %1 já foi vinculada a outra nota ou cancelada "
                                             "por outro usuário. Nenhuma ordem foi vinculada.")
                                  .arg(codigoOrdem));
    // Repeats the conditions of the count so that cancelled rows and rows of other invoices stay
    // as they are. A change to one WHERE must be made in the other, or the check would no longer
    // speak for the update.
    return ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral(R"SQL(UPDATE korva_fis.cte_viagem_abastecimento
   SET sequencial_nota_entrada = :nota
 WHERE codigo_ordem_abastecimento = :ordem
   AND codigo_fornecedor = :fornecedor
   AND data_cancelamento IS NULL
   AND sequencial_nota_entrada IS NULL)SQL"),
                            {{"nota", sequencialNotaEntrada}, {"ordem", codigoOrdem}, {"fornecedor", codigoFornecedor}});
}

// Frees one row by its own id, not the whole order. The invoice is part of the condition, so a row
// that has since been linked to a different invoice keeps that link. Once emptied, the row can be
// taken by VinculaOrdemAbastecimento again, unless it is cancelled.
int DesvinculaOrdemAbastecimento(platform::db::Transaction& transacao, qint64 idCteViagemAbastecimento,
                                 qint64 sequencialNotaEntrada)
{
    return ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral(R"SQL(UPDATE korva_fis.cte_viagem_abastecimento
   SET sequencial_nota_entrada = NULL
 WHERE id_cte_viagem_abastecimento = :id
   AND sequencial_nota_entrada = :nota)SQL"),
                            {{"id", idCteViagemAbastecimento}, {"nota", sequencialNotaEntrada}});
}

// Stores the order's key, year and number just as given, so the caller must pass values of one and
// the same order; the prepared insert further down looks the key up instead.
void InsereOrdemCompraEntregue(platform::db::Transaction& transacao, const OrdemCompraEntregue& e)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.ordem_compra_entregue
    (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (:sequencial_ordem_compra, :sequencial_nota_entrada, :ano_ordem_compra, :numero_ordem_compra))SQL"))
        .Inteiro(QStringLiteral("sequencial_ordem_compra"), e.sequencialOrdemCompra)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), e.sequencialNotaEntrada)
        .Numero(QStringLiteral("ano_ordem_compra"), e.anoOrdemCompra)
        .Numero(QStringLiteral("numero_ordem_compra"), e.numeroOrdemCompra)
        .Executa(transacao);
}

// Sets the insert and the update but no delete; ExcluiDocumentoReferenciado removes a document by
// key and version.
void PreparaAtualizacaoDocumentosNota(platform::db::UpdateSQL& atualizacao)
{
    // A related invoice of 0 is stored as NULL, while 812 stays 812. The NP_ columns are filled
    // only for type 'P': a CASE without ELSE gives NULL for other types. Several take parameters
    // named without the prefix, such as NP_SERIE from :SERIE, and the casts give a type to
    // parameters that may arrive empty.
    atualizacao.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS
       (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA,
        ID_NOTA_FISCAL_PRODUTOR, TIPO, ID_RECEBIMENTO_GADO, VALOR_RATEIO, SEQUENCIAL_ROMANEIO, ID_CTE,
        NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE,
        NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO)
VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0),
        NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0), :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :ID_RECEBIMENTO_GADO,
        :VALOR_RATEIO, :SEQUENCIAL_ROMANEIO, :ID_CTE,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS numeric) END,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:ESPECIE AS varchar) END,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) END,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NUMERO_DOCUMENTO AS varchar) END,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:SERIE AS varchar) END,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) END,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_ID_ENTIDADE AS numeric) END,
        CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:DATA_EMISSAO AS date) END))SQL"));
    // TIPO here is the stored column, not a parameter, and is not among the columns set, so a
    // document keeps the type it was inserted with. Rows of other types get their NP_ values
    // written back unchanged. The text ends in "AND " and is complete only with CondicaoVersao(),
    // which must stay last.
    atualizacao.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS
   SET NOTA_ENTRADA_RELACIONADA = NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0),
       NOTA_SAIDA_RELACIONADA = NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0),
       ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO,
       VALOR_RATEIO = :VALOR_RATEIO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, ID_CTE = :ID_CTE,
       NP_MODELO_DOCUMENTO_FISCAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS numeric)
                                         ELSE NP_MODELO_DOCUMENTO_FISCAL END,
       NP_ESPECIE = CASE WHEN TIPO = 'P' THEN CAST(:ESPECIE AS varchar) ELSE NP_ESPECIE END,
       NP_CHAVE_ACESSO = CASE WHEN TIPO = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) ELSE NP_CHAVE_ACESSO END,
       NP_NUMERO_NOTA_FISCAL_PRODUTOR = CASE WHEN TIPO = 'P' THEN CAST(:NUMERO_DOCUMENTO AS varchar)
                                             ELSE NP_NUMERO_NOTA_FISCAL_PRODUTOR END,
       NP_SERIE = CASE WHEN TIPO = 'P' THEN CAST(:SERIE AS varchar) ELSE NP_SERIE END,
       NP_ID_PROPRIEDADE_RURAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric)
                                      ELSE NP_ID_PROPRIEDADE_RURAL END,
       NP_ID_ENTIDADE = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_ENTIDADE AS numeric) ELSE NP_ID_ENTIDADE END,
       NP_DATA_EMISSAO = CASE WHEN TIPO = 'P' THEN CAST(:DATA_EMISSAO AS date) ELSE NP_DATA_EMISSAO END
 WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS
   AND )SQL") + CondicaoVersao());
}

// The link's own key is found by its old value and is not among the columns set, so an edit can
// move the link to another order or invoice but does not renumber it.
void PreparaAtualizacaoOrdensGadoNota(platform::db::UpdateSQL& atualizacao)
{
    atualizacao.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
       (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO))SQL"));
    atualizacao.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO)SQL"));
    atualizacao.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO"));
}

void PreparaAtualizacaoOrdensCompraEntregues(platform::db::UpdateSQL& atualizacao)
{
    // The link is stored by its three key columns; the order's sequential key
    // comes from the order itself.
    atualizacao.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.ORDEM_COMPRA_ENTREGUE
       (SEQUENCIAL_ORDEM_COMPRA, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
SELECT O.SEQUENCIAL_ORDEM_COMPRA, :SEQUENCIAL_NOTA_ENTRADA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
  FROM KORVA_MAT.ORDEM_COMPRA O
 WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA)SQL"));
    // Old and new values meet in one statement. Changing order 10 of 2023 to 12 finds the link by
    // OLD_NUMERO_ORDEM_COMPRA 10, writes 12 and fetches the sequential key of order 12, so the
    // three order columns stay in step. If no order has the new year and number, the subquery
    // gives NULL.
    atualizacao.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.ORDEM_COMPRA_ENTREGUE
   SET SEQUENCIAL_ORDEM_COMPRA = (SELECT O.SEQUENCIAL_ORDEM_COMPRA
                                    FROM KORVA_MAT.ORDEM_COMPRA O
                                   WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
                                     AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA),
       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA,
       NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
   AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)SQL"));
    // Uses the old values too, so a link whose year or number was edited but not saved is still
    // found.
    atualizacao.DeleteSQL.SetText(QStringLiteral(R"SQL(DELETE FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
   AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)SQL"));
}

// Each row joins two invoices, the freight's and the one it belongs to. An edit may change either
// side, while the row's own key stays.
void PreparaAtualizacaoFretesNota(platform::db::UpdateSQL& atualizacao)
{
    atualizacao.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.FRETE_NOTA_ENTRADA
       (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)
VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA))SQL"));
    atualizacao.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE KORVA_MAT.FRETE_NOTA_ENTRADA
   SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA)SQL"));
    atualizacao.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM KORVA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA"));
}

// Always type 'S' with no related incoming invoice; the shipment number may be missing. As the
// outgoing invoice is filled in, ApagaDocumentosSemNotaSaida passes over the row.
void InsereNotaSaidaDoRomaneio(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                               qint64 sequencialNotaSaida, std::optional<qint64> sequencialRomaneio)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.nota_entrada_documentos
    (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada, tipo,
     sequencial_romaneio)
VALUES (nextval('korva_mat.sq_nota_entrada_documentos'), :nota, NULL, :saida, 'S', :romaneio))SQL"))
        .Inteiro(QStringLiteral("nota"), sequencialNotaEntrada)
        .Inteiro(QStringLiteral("saida"), sequencialNotaSaida)
        .Inteiro(QStringLiteral("romaneio"), sequencialRomaneio)
        .Executa(transacao);
}

// NULL and 0 both count as no outgoing invoice. The IS NULL test is needed because NULL <> 'I' is
// not true in SQL, and rows without a type would otherwise stay. So a row with 0 and type 'P'
// goes, one with 812 and 'S' stays, and one with NULL and 'I' stays.
void ApagaDocumentosSemNotaSaida(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao, QStringLiteral(R"SQL(DELETE FROM korva_mat.nota_entrada_documentos
 WHERE sequencial_nota_entrada = :nota
   AND coalesce(nota_saida_relacionada, 0) = 0
   AND (tipo IS NULL OR tipo <> 'I'))SQL"),
                     {{"nota", sequencialNotaEntrada}});
}

// versaoLida is the version the caller saw when it read the row. It is bound as
// OLD_VERSAO_REGISTRO for the condition that CondicaoVersao() adds after the trailing "AND ", so
// the key alone is not enough to delete.
void ExcluiDocumentoReferenciado(platform::db::Transaction& transacao, qint64 idNotaEntradaDocumentos,
                                 qint64 versaoLida)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("DELETE FROM korva_mat.nota_entrada_documentos "
                                    "WHERE id_nota_entrada_documentos = :OLD_ID AND ")
                         + CondicaoVersao(),
                     {{"OLD_ID", idNotaEntradaDocumentos}, {"OLD_VERSAO_REGISTRO", versaoLida}});
}

}  // namespace korva::registros
