#include "src/records/receivables/ConversaoTituloReceber.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::registros {

qint64 InsereConversaoTituloReceber(platform::db::Transaction&, const ConversaoTituloReceber& c)
{
    const qint64 chave = sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_conversao_receber')")).toLongLong();
    sql::Executa(QStringLiteral("INSERT INTO korva_fin.conversao_titulo_receber"
                                " (sequencial_conversao, data, codigo_cliente, usuario, data_criacao)"
                                " VALUES (:chave, :data, :cliente, korva.usuario(), localtimestamp(0))"),
                 {{"chave", chave}, {"data", c.data}, {"cliente", c.codigoCliente}});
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

void ExcluiConversaoTituloReceber(platform::db::Transaction&, qint64 sequencialConversao)
{
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.item_conversao_receber WHERE sequencial_conversao = :chave"),
                 {{"chave", sequencialConversao}});
    sql::Executa(QStringLiteral("DELETE FROM korva_fin.conversao_titulo_receber WHERE sequencial_conversao = :chave"),
                 {{"chave", sequencialConversao}});
}

std::vector<qint64> DestinosDaConversao(qint64 sequencialConversao)
{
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
