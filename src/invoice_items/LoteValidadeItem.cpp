/*
 * Lists, totals and checks the lots of an incoming item against the quantity on the invoice. The
 * list and the total are built on the same inner query, kLotesDoItem, so a change to which lots
 * count reaches both. ChecaLoteValidade judges one lot from its row, whereas
 * ValidaTotalLoteAposGravar and FechaLotesValidade read the total from the database, so a lot has
 * to be stored before they can count it. The first allows a total below the item's quantity and
 * the second demands equality.
 */
#include "src/invoice_items/LoteValidadeItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::itens_entrada {

using platform::Decimal;
using namespace platform::ui;

namespace {

// The item's lots with the quantity each counts for it: own lots not
// transferred to the same item, and the transfers to it.
const char* const kLotesDoItem = R"SQL(
SELECT l.id_lote_validade, l.sequencial_item_entrada, l.sequencial_produto, l.quantidade
  FROM korva_mat.lote_validade l
 WHERE l.sequencial_item_entrada = :sequencial_item_entrada
   AND NOT EXISTS (SELECT 1 FROM korva_mat.lote_validade_transferencia t
                    WHERE t.id_lote_validade = l.id_lote_validade
                      AND t.sequencial_item_entrada = l.sequencial_item_entrada)
UNION ALL
SELECT l.id_lote_validade, nvl(l.sequencial_item_entrada, t.sequencial_item_entrada), l.sequencial_produto, t.quantidade
  FROM korva_mat.lote_validade_transferencia t
  JOIN korva_mat.lote_validade l ON l.id_lote_validade = t.id_lote_validade
 WHERE t.sequencial_item_entrada = :sequencial_item_entrada)SQL";

}  // namespace

QString SqlLotesValidade()
{
    // Item and quantity come from q and the remaining lot columns from the table: for a
    // transferred lot q holds the transferred quantity, not the lot's own. The left joins keep a
    // lot in the list even when its product or unit is not found.
    return QStringLiteral(R"SQL(SELECT p.codigo_produto, p.descricao_faturamento descricao, u.descricao descricao_unidade_medida,
       l.id_lote_validade, q.sequencial_item_entrada, l.sequencial_produto, q.quantidade, l.data_validade,
       l.numero_lote_fabrica, l.documento, l.referencia, l.id_item_compra, l.id_devolucao_cliente_item,
       l.etiqueta_impressa, l.referencia2
  FROM ()SQL") + QLatin1String(kLotesDoItem) + QStringLiteral(R"SQL() q
  JOIN korva_mat.lote_validade l ON l.id_lote_validade = q.id_lote_validade
  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
 ORDER BY l.id_lote_validade)SQL");
}

Decimal TotalLoteValidade(const QVariant& SequencialItemEntrada)
{
    // A lot of 10 that belongs to the item and has a transfer of 4 to that same item counts as 4,
    // not 14: the first branch of the inner query leaves it out and the second adds the transfer.
    // Quantities are converted before they are summed, since lots may be in different packings. An
    // item without lots gives 0 through nvl, not null.
    const auto query = korva::sql::Abre(
        QStringLiteral("SELECT nvl(sum(pkg_conta_corrente_produto.quantidade_convertida(q.sequencial_produto, "
                       "q.quantidade)), 0) total FROM (")
            + QLatin1String(kLotesDoItem) + QStringLiteral(") q"),
        {{"sequencial_item_entrada", SequencialItemEntrada}});
    return query->Fields(0)->AsDecimal();
}

RecusaLote ChecaLoteValidade(const platform::db::DataSet& lote, bool ClickAdiciona)
{
    const auto campo = [&lote](const char* nome) { return lote.FieldByName(QLatin1String(nome)); };
    // A row just added has these columns still to be filled, so they are checked only when
    // ClickAdiciona is false. The first failure decides both the message and the column to focus.
    if (!ClickAdiciona) {
        if (campo("QUANTIDADE")->AsDecimal() <= Decimal())
            return {QStringLiteral("Quantidade do Lote não pode ser zero! "), ColunaLote::Quantidade};
        if (campo("DATA_VALIDADE")->IsNull())
            return {QStringLiteral("Data de Validade não pode ser nula! "), ColunaLote::Validade};
        if (campo("NUMERO_LOTE_FABRICA")->IsNull())
            return {QStringLiteral("Número do Lote não pode ser nulo! "), ColunaLote::LoteFabrica};
        // Comes after the null test on the same column, so a missing date gets its own message.
        // The comparison uses the server's date, not the workstation's, and a date equal to it is
        // refused too.
        if (campo("DATA_VALIDADE")->AsDateTime() <= korva::RetornaDataServidor())
            return {QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"), ColunaLote::Validade};
    }
    if (campo("SEQUENCIAL_ITEM_ENTRADA")->IsNull())
        return {QStringLiteral("Sequencial Item Entrada não pode ser nulo !"), ColunaLote::Nenhuma};
    return {};
}

bool GeraLotesPadrao(const QVariant& SequencialItemEntrada, const QVariant& CodigoMaterial)
{
    // Looks only at lots whose own item link is this one; lots that reached the item by transfer
    // do not stop the default ones from being made.
    if (korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_mat.lote_validade WHERE sequencial_item_entrada = :item"),
                           {{"item", SequencialItemEntrada}}))
        return false;
    // The lots are made at once.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::sql::Executa(QStringLiteral("CALL pkg_lote_validade.gera_lote_validade(CAST(:sequencial_item AS numeric), "
                                       "CAST(:codigo_material AS numeric))"),
                        {{"sequencial_item", SequencialItemEntrada}, {"codigo_material", CodigoMaterial}});
    transacao.Commit();
    return true;
}

bool ValidaTotalLoteAposGravar(const QVariant& SequencialItemEntrada, const Decimal& QuantidadeUnd)
{
    // With an item quantity of 10, a total of 8 or 10 passes and 12 is refused. Falling short is
    // accepted at this stage because further lots may follow. QuantidadeUnd has to be in the
    // material's unit, as the total is.
    if (QuantidadeUnd < TotalLoteValidade(SequencialItemEntrada)) {
        MessageDlg(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"), mtError, {mbOK});
        return false;
    }
    return true;
}

bool FechaLotesValidade(platform::db::Transaction&, const QVariant& SequencialItemEntrada, const Decimal& QuantidadeUnd)
{
    if (TotalLoteValidade(SequencialItemEntrada) != QuantidadeUnd) {
        MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), mtError, {mbOK});
        return false;
    }
    // Runs only once the totals agree, so a refused close leaves the rows of quantity 0 in place.
    // It removes the item's own lots and leaves the transfer table alone.
    korva::sql::Executa(QStringLiteral("DELETE FROM korva_mat.lote_validade "
                                       "WHERE sequencial_item_entrada = :item AND quantidade = 0"),
                        {{"item", SequencialItemEntrada}});
    return true;
}

}  // namespace korva::itens_entrada
