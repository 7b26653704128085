/*
 * Stores the approval report of a title receivable as one row per title, inserting it the first
 * time and overwriting its name and content afterwards.
 */
#include "src/records/receivables/AnexoTituloReceber.h"

#include "platform/db/Query.h"

namespace korva::registros {

void GravaRelatorioAprovacao(platform::db::Database& banco, platform::db::Transaction& /*transacao*/,
                             qint64 sequencialTituloReceber, const QString& nomeRelatorio, const QByteArray& pdf)
{
    // Runs inside the caller's open transaction, on its connection.
    platform::db::Query q(&banco);
    // ON CONFLICT relies on a unique index on the title's key. When the row exists it keeps its
    // own id, and the newly drawn sequence value is simply lost.
    q.SQL() << QStringLiteral(R"SQL(INSERT INTO korva_fin.titulo_receber_anexo
    (id_titulo_receber_anexo, sequencial_titulo_receber, nome_relatorio, relatorio_aprovacao)
VALUES (nextval('korva_fin.sq_titulo_receber_anexo'), :titulo, :nome, :relatorio)
ON CONFLICT (sequencial_titulo_receber)
DO UPDATE SET nome_relatorio = EXCLUDED.nome_relatorio, relatorio_aprovacao = EXCLUDED.relatorio_aprovacao)SQL");
    q.ParamByName(QStringLiteral("titulo"))->SetAsInteger(sequencialTituloReceber);
    q.ParamByName(QStringLiteral("nome"))->SetAsString(nomeRelatorio);
    q.ParamByName(QStringLiteral("relatorio"))->SetAsBytes(pdf);
    q.ExecSQL();
}

}  // namespace korva::registros
