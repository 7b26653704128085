/*
 * Stores a notification and its in-memory files together. Grava opens a transaction on the shared
 * connection, draws the notification's number from a sequence, inserts its row and then one row
 * per attachment carrying that number. The single commit comes last, and the number goes back to
 * the caller.
 */
#include "src/integrations/notificacoes/GravacaoNotificacaoAnexada.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::integracoes::notificacao {

using platform::db::Query;

namespace {

// An unset, null or empty value becomes NULL, since empty text is no number for the column. Zero
// counts as a value: "0" is passed on as it is.
void DefineNumero(Query& q, const QString& nome, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull() || valor.toString().isEmpty())
        q.ParamByName(nome)->SetValue(QVariant());
    else
        q.ParamByName(nome)->SetAsString(valor.toString());
}

}  // namespace

qint64 GravacaoNotificacaoAnexada::Grava(const NotificacaoAGravar& n)
{
    auto& banco = BancoCompartilhado();
    platform::db::Transaction transacao(banco);
    // Drawn ahead of the insert because the attachment rows and the return value need it too; an
    // attachment's own number is drawn inside its insert, as nothing here reads it.
    const qint64 id = RetornaSequencial(QStringLiteral("KORVA.SQ_NOTIFICACAO"));
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA.NOTIFICACAO
    (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO,
     ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID, :PROCESSO,
        CASE WHEN :SOMENTE_DATA = 1 THEN date_trunc('day', korva.agora()) ELSE korva.agora() END,
        TRIM(korva.usuario()), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :EMPRESA))SQL"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    DefineNumero(q, QStringLiteral("PROCESSO"), n.idProcesso);
    // With 1 the creation time is cut to the day, so 15:30 becomes 00:00 of the same day; with 0
    // it keeps the hour.
    q.ParamByName(QStringLiteral("SOMENTE_DATA"))->SetAsInteger(n.somenteData ? 1 : 0);
    q.ParamByName(QStringLiteral("REMETENTE"))->SetAsString(n.remetente);
    q.ParamByName(QStringLiteral("DESTINATARIO"))->SetAsString(n.destinatario);
    q.ParamByName(QStringLiteral("ASSUNTO"))->SetAsString(n.assunto);
    q.ParamByName(QStringLiteral("MENSAGEM"))->SetAsString(n.mensagem);
    q.ParamByName(QStringLiteral("TABELA"))->SetAsString(n.tabela);
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(n.chave);
    DefineNumero(q, QStringLiteral("EMPRESA"), n.codigoEmpresa);
    q.ExecSQL();
    for (const AnexoEmMemoria& anexo : n.anexos) {
        Query a(&banco);
        a.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (nextval('korva.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))SQL"));
        a.ParamByName(QStringLiteral("ID_NOTIFICACAO"))->SetAsInteger(id);
        a.ParamByName(QStringLiteral("ANEXO"))->SetAsBytes(anexo.conteudo);
        a.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(anexo.nomeArquivo);
        a.ExecSQL();
    }
    // An exception in any insert leaves before this line, so the commit is not reached with only
    // some of the attachments inserted.
    transacao.Commit();
    return id;
}

}  // namespace korva::integracoes::notificacao
