/*
 * Stores, clears and lists the error messages kept per title. The three functions share no state
 * but the table and the connection from Data_Base; each builds its own query.
 */
#include "src/receivables/InconsistenciasTitulo.h"

#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::titulo_receber {

// Adds a row on each call, even for a repeated message. The key comes from a sequence, and the
// reading below sorts by it to give the messages in the order they were written.
void InsereInconsistencia(qint64 sequencial_titulo_receber, const QString& msg)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO korva_fin.titulo_receb_inconsistencia
            (id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem)
     VALUES (nextval('korva_fin.sq_titulo_receb_inconsistencia'), :sequencial_titulo_receber, :mensagem))SQL"));
    q.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(sequencial_titulo_receber);
    q.ParamByName(QStringLiteral("mensagem"))->SetAsString(msg);
    q.ExecSQL();
}

void ApagaInconsistencias(qint64 sequencial_titulo_receber)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral(
        "DELETE FROM korva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = :sequencial_titulo_receber"));
    q.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(sequencial_titulo_receber);
    q.ExecSQL();
}

QList<InconsistenciaTitulo> InconsistenciasDosTitulos(const QList<qint64>& titulos)
{
    // One query serves all the titles, closed and bound again for each. A title without messages
    // adds nothing, one listed twice has its messages returned twice, and an empty list gives an
    // empty result without running the query.
    QList<InconsistenciaTitulo> r;
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT t.numero_titulo, i.mensagem
  FROM korva_fin.titulo_receb_inconsistencia i
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
 WHERE i.sequencial_titulo_receber = :sequencial_titulo_receber
 ORDER BY i.id_titulo_receb_inconsistencia)SQL"));
    for (const qint64 titulo : titulos) {
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(titulo);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            r.append({q.Fields(0)->AsString().trimmed(), q.Fields(1)->AsString()});
    }
    return r;
}

}  // namespace korva::titulo_receber
