/*
 * Writes an audit row when the configuration, the session user and a flag set from outside all
 * allow it. GravaLogAuditoria makes these checks, reading the first two from the database, and
 * InsereLinhaAuditoria then opens a second connection for the one insert.
 */
#include "src/foundation/data/LogAuditoria.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"


namespace korva {

using platform::db::Database;
using platform::db::Query;

namespace {

bool janelaListaCriada = false;

void InsereLinhaAuditoria(const QString& Log, const QString& Acao, const QString& Form)
{
    Database& compartilhado = BancoCompartilhado();
    if (!compartilhado.Connected())
        return;
    // A local object: each audit row opens its own session, used for this insert alone.
    Database auditoria(QStringLiteral("Data_Base_Auditoria"));
    AbreConexaoPropria(auditoria);
    // Outside a transaction the statement commits on its own.
    Query q(&auditoria);
    q.SQL() << QStringLiteral("insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)")
            << QStringLiteral("    values (korva.usuario(), korva.agora(), :form, :action, :log ) ");
    q.ParamByName(QStringLiteral("form"))->SetAsString(Form);
    q.ParamByName(QStringLiteral("action"))->SetAsString(Acao);
    q.ParamByName(QStringLiteral("log"))->SetAsString(Log);
    q.ExecSQL();
}

}  // namespace

bool JanelaListaCriada() { return janelaListaCriada; }

void DefineJanelaListaCriada(bool criada) { janelaListaCriada = criada; }

void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& Form)
{
    const QVariant ativa = RetornaConfig(QStringLiteral("ativa_log_auditoria"));
    // The switch is inverted: 0 turns the audit on, while null or any other number leaves it off.
    if (ativa.isNull() || ativa.toDouble() != 0)
        return;
    if (RetornaUsuario() == QLatin1String("KORVA") || !janelaListaCriada)
        return;
    // Only the write is covered. The configuration and user lookups above run outside the try, so
    // their failures reach the caller.
    try {
        InsereLinhaAuditoria(Log, Acao, Form);
    } catch (const std::exception&) {
        // The audit never stops the action it records.
    }
}

}  // namespace korva
