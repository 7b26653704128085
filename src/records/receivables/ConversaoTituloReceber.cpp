/*
 * Records the conversion of titles receivable into others, and undoes it. Recording writes one
 * header and an item row for each origin and destination title. Undoing first refuses if a
 * destination has been received, then removes the origins' receipts, the conversion's rows and
 * finally the destination titles. The steps read the item rows to find their titles, so their
 * order matters.
 */
#include "src/records/receivables/ConversaoTituloReceber.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/receivables/RecebimentoFatura.h"

namespace korva::registros {

qint64 InsereConversaoTituloReceber(platform::db::Transaction&, const ConversaoTituloReceber& c)
{
    // Drawn first because the header and all its items carry it.
    const qint64 chave = sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_conversao_receber')")).toLongLong();
    sql::Executa(QStringLiteral("INSERT INTO korva_fin.conversao_titulo_receber"
                                " (sequencial_conversao, data, codigo_cliente, usuario, data_criacao)"
                                " VALUES (:chave, :data, :cliente, korva.usuario(), localtimestamp(0))"),
                 {{"chave", chave}, {"data", c.data}, {"cliente", c.codigoCliente}});
    // Each item row fills either the origin or the destination column and leaves the other out.
    // Two origins and three destinations give five rows under one key.
    const auto item = [chave](const char* coluna, qint64 titulo) {
        sql::Executa(QStringLiteral("INSERT INTO korva_fin.item_conversao_receber"
                                    " (sequencial_item_conversao, sequencial_conversao, %1)"
                                    " VALUES (nextval('korva_fin.sq_item_conversao_receber'), :chave, :titulo)")
                         .arg(QLatin1String(coluna)),
                     {{"chave", chave}, {"titulo", titulo}});
    };
    for (qint64 t : c.origens)
        item("sequencial_titulo_origem", t);
    for (qint64 t : c.destinos)
        item("sequencial_titulo_destino", t);
    return chave;
}

void ExcluiConversaoTituloReceber(platform::db::Transaction& transacao, qint64 sequencialConversao)
{
    // The coalesce falls back to the key, so a null result can only mean that no destination
    // matches. A title without a settlement date is still refused if something has been received
    // on it. Nothing has been deleted at this point.
    const QVariant recebido = sql::Valor(QStringLiteral(R"SQL(SELECT coalesce(d.numero_titulo, d.sequencial_titulo_receber::text)
  FROM korva_fin.item_conversao_receber i
  JOIN korva_fin.titulo_receber d ON d.sequencial_titulo_receber = i.sequencial_titulo_destino
 WHERE i.sequencial_conversao = :chave
   AND (d.data_baixa IS NOT NULL OR pkg_titulo_receber.recebido_bruto(d.sequencial_titulo_receber) > 0)
 ORDER BY d.sequencial_titulo_receber LIMIT 1)SQL"),
                                         {{"chave", sequencialConversao}});
    if (!recebido.isNull())
        throw platform::Exception(QStringLiteral("Título de conversão %1 já recebido: desfaça o recebimento antes do "
                                                 "cancelamento.")
                                      .arg(recebido.toString()));
    // The origins' receipts of this conversion: a conversion type's, on its day.
    const auto recebimentos = sql::Abre(QStringLiteral(R"SQL(SELECT DISTINCT rf.id_recebimento_fatura
  FROM korva_fin.conversao_titulo_receber c
  JOIN korva_fin.item_conversao_receber i ON i.sequencial_conversao = c.sequencial_conversao
  JOIN korva_fin.recebimento_fatura rf ON rf.sequencial_titulo_receber = i.sequencial_titulo_origem
                                      AND rf.data = c.data
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = rf.codigo_tipo_baixa AND tb.tipo = 'V'
 WHERE c.sequencial_conversao = :chave
 ORDER BY 1)SQL"),
                                        {{"chave", sequencialConversao}});
    // Must run before the item rows go, since the query reaches the receipts through them.
    // DISTINCT keeps a receipt from being deleted twice.
    for (recebimentos->First(); !recebimentos->Eof(); recebimentos->Next())
        ExcluiRecebimentoFatura(transacao, recebimentos->Fields(0)->AsLargeInt());
    // Read now, because the next statement deletes the rows that name these titles and the list
    // would come back empty.
    const std::vector<qint64> destinos = DestinosDaConversao(sequencialConversao);
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = :chave"),
                 {{"chave", sequencialConversao}});
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.conversao_titulo_receber WHERE sequencial_conversao = :chave"),
                 {{"chave", sequencialConversao}});
    // The titles go last, once no item row of this conversion names them.
    for (qint64 destino : destinos)
        sql::Executa(QStringLiteral("DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :titulo"),
                     {{"titulo", destino}});
}

std::vector<qint64> DestinosDaConversao(qint64 sequencialConversao)
{
    // Origin rows have no destination, hence the null filter; a conversion without destinations
    // gives an empty list.
    const auto q = sql::Abre(QStringLiteral("SELECT i.sequencial_titulo_destino FROM korva_fin.item_conversao_receber i"
                                            " WHERE i.sequencial_conversao = :chave AND i.sequencial_titulo_destino IS NOT NULL"
                                            " ORDER BY i.sequencial_titulo_destino"),
                             {{"chave", sequencialConversao}});
    std::vector<qint64> destinos;
    for (q->First(); !q->Eof(); q->Next())
        destinos.push_back(q->Fields(0)->AsLargeInt());
    return destinos;
}

}  // namespace korva::registros
