/*
 * Prepares the receipt row of an IVA withholding and reads what goes with it: the number's mask,
 * the withheld amount and the print layout. AbreComprovante has to run before NovoComprovante,
 * which appends to the dataset it opened and leaves the row unposted for the caller to complete.
 * After saving, ComprovantesParaImprimir pairs the receipt with its layout and
 * MarcaComprovanteImpresso records the printing.
 */
#include "src/payments/RetencaoIva.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/records/payables/ComprovanteRetencao.h"

using platform::Decimal;

namespace korva::pagamento {

// WHERE false still gives the dataset its columns, so the append has fields to fill. The query
// keeps the address of atualizacao, which must therefore outlive the query's use of it.
void AbreComprovante(platform::db::Query& q, platform::db::UpdateSQL& atualizacao, qint64 /*empresa*/)
{
    q.Close();
    q.SetDatabase(&Data_Base());
    // Only this payment's new row is ever edited: no stored row is read.
    q.SQL().SetText(QStringLiteral("SELECT * FROM korva_fis.comprovante_retencao_iva WHERE false"));
    q.SetCachedUpdates(true);
    registros::pagar::PreparaAtualizacaoComprovante(atualizacao);
    q.UpdateObject = &atualizacao;
    q.Open();
}

void NovoComprovante(platform::db::Query& q)
{
    q.Append();
    q.FieldByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA"))
        ->SetAsInteger(RetornaSequencial(QStringLiteral("KORVA_FIS.SQ_COMPROVANTE_RETENCAO_IVA")));
    q.FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("D"));
}

QString MascaraComprovante(qint64 empresaLocal)
{
    return sql::Valor(QStringLiteral("select MASCARA_NUMERO_DOCUMENTO from korva_mat.nota_entrada_parametros p "
                                     "where p.codigo_empresa = :codigo_empresa"),
                      {{"codigo_empresa", empresaLocal}})
        .toString();
}

// A result whose text does not parse as a Decimal counts as 0.
Decimal TotalRetencao(qint64 transacao, const QDate& dataBase)
{
    const QVariant v = sql::Valor(QStringLiteral("select pkg_comprovante_retencao_iva.valor_liquidacao_retencao("
                                                 "CAST(:p_id_transacao AS numeric), CAST(:p_data_base AS date)) Total"),
                                  {{"p_id_transacao", transacao}, {"p_data_base", dataBase}});
    return Decimal::TryParse(v.toString()).value_or(Decimal(0));
}

// A company without a parameter row, or with a null layout, still yields an entry, with layout 0;
// an unknown receipt yields an empty list.
std::vector<ComprovanteImpressao> ComprovantesParaImprimir(qint64 comprovante)
{
    auto q = sql::Abre(QStringLiteral(R"SQL(SELECT C.id_relacionamento_retencao_iva, coalesce(P.id_layout_comprovante_retencao, 0) id_layout
  FROM korva_fis.comprovante_retencao_iva C
  LEFT JOIN korva_fis.parametro_retencao_iva P ON P.codigo_empresa = C.codigo_empresa
 WHERE C.id_relacionamento_retencao_iva = CAST(:id AS numeric))SQL"),
                       {{"id", comprovante}});
    std::vector<ComprovanteImpressao> lista;
    for (q->First(); !q->Eof(); q->Next())
        lista.push_back({q->FieldByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA"))->AsLargeInt(),
                         q->FieldByName(QStringLiteral("ID_LAYOUT"))->AsLargeInt()});
    return lista;
}

// The registros::pagar:: prefix is needed: the bare name would find this same function and recurse
// without end.
void MarcaComprovanteImpresso(qint64 comprovante) { registros::pagar::MarcaComprovanteImpresso(comprovante); }

}  // namespace korva::pagamento
