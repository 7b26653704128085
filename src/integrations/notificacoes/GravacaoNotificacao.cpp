/*
 * Stores notifications built in code, with their attachments, in the shared database, and supplies
 * the addresses and query texts needed to compose them. Notificar takes an id, picks the party's
 * attachments, fills the placeholders, then inserts the notification row and after it the
 * attachment rows. Its insert failures go to the caller's callback, while GravarEmailsEntidade
 * swallows its own and the reading functions let errors through. Null values are bound as empty
 * text, except in the numeric columns that go through DefineNumero.
 */
#include "src/integrations/notificacoes/GravacaoNotificacao.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/integrations/notificacoes/RegrasNotificacao.h"

#include <QFile>

namespace korva::integracoes::notificacao {

using platform::db::Query;

namespace {

QString Texto(const QVariant& valor) { return valor.isValid() && !valor.isNull() ? valor.toString() : QString(); }

// Binds a numeric column from a value that may arrive as number or text. Unset, null and empty
// text all become SQL null, because an empty string cannot be converted to a number; other text is
// passed on unchecked, so a malformed number fails only when the statement runs.
void DefineNumero(Query& q, const char* nome, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull() || valor.toString().isEmpty())
        q.ParamByName(QString::fromLatin1(nome))->SetValue(QVariant());
    else
        q.ParamByName(QString::fromLatin1(nome))->SetAsString(valor.toString());
}

// Loads the whole file into memory. A file that cannot be opened raises with its path and the
// system's reason, which Notificar reports as an attachment failure.
QByteArray LeArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, arquivo.errorString()).toStdString());
    return arquivo.readAll();
}

// Expects subject and message with their placeholders already replaced; those still inside n are
// ignored. The row starts with ENVIADO 0, and date and user come from the database session.
void InsereNotificacao(qint64 id, const TNotificacoes& n, const QString& assunto, const QString& mensagem)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA.NOTIFICACAO
    (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO,
     ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID, :PROCESSO, LOCALTIMESTAMP(0), TRIM(korva.usuario()), 'E', :REMETENTE, :DESTINATARIO,
        :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :EMPRESA))SQL"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    DefineNumero(q, "PROCESSO", n.idProcesso);
    q.ParamByName(QStringLiteral("REMETENTE"))->SetAsString(Texto(n.remetente));
    q.ParamByName(QStringLiteral("DESTINATARIO"))->SetAsString(Texto(n.destinatario));
    q.ParamByName(QStringLiteral("ASSUNTO"))->SetAsString(assunto);
    q.ParamByName(QStringLiteral("MENSAGEM"))->SetAsString(mensagem);
    q.ParamByName(QStringLiteral("TABELA"))->SetAsString(Texto(n.tabela));
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(Texto(n.chave));
    DefineNumero(q, "EMPRESA", n.codigoEmpresa);
    q.EndsWithCommit = true;
    q.ExecSQL();
}

void InsereAnexo(qint64 idNotificacao, const TAnexo& anexo)
{
    // Read before the query is built, so an unreadable file raises without a statement having been
    // sent.
    const QByteArray conteudo = LeArquivo(Texto(anexo.caminhoArquivo));
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (nextval('korva.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))SQL"));
    q.ParamByName(QStringLiteral("ID_NOTIFICACAO"))->SetAsInteger(idNotificacao);
    q.ParamByName(QStringLiteral("ANEXO"))->SetAsBytes(conteudo);
    q.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(Texto(anexo.nomeArquivo));
    q.ExecSQL();
}

}  // namespace

// False means at least one row failed, not that nothing was written: the remaining notifications
// and attachments are still tried. Sending the same list again would therefore insert the
// successful ones a second time under new ids. An empty list gives true.
bool Notificar(const ListaNotificacoes& lista, const AvisoFalha& aviso)
{
    bool tudoGravado = true;
    for (const auto& [chave, n] : lista) {
        // Taken before the insert because the attachment rows refer to the same id.
        const qint64 id = RetornaSequencial(QStringLiteral("KORVA.SQ_NOTIFICACAO"));
        const TEntidade& entidade = *n->Entidade;
        QList<std::shared_ptr<TAnexo>> anexos;
        for (const auto& [nome, anexo] : n->ListaAnexos)
            if (anexo && AnexoPertence(*anexo, entidade))
                anexos << anexo;
        // Must run before the replacements below, which read the tag's value. Attachments a.pdf
        // and b.xml give "a.pdf; b.xml"; no attachments give an empty text. The tag is shared with
        // the caller's party object, so the caller sees the new value too.
        if (auto lista = entidade.Tag(QStringLiteral("<LISTA_ANEXO>"))) {
            QStringList nomes;
            for (const auto& anexo : anexos)
                nomes << Texto(anexo->nomeArquivo);
            lista->valor = nomes.join(QStringLiteral("; "));
        }
        const QString mensagem = SubstituiVariavelMensagem(entidade.ListaTags, Texto(n->mensagem));
        const QString assunto = SubstituiVariavelMensagem(entidade.ListaTags, Texto(n->assunto));
        try {
            InsereNotificacao(id, *n, assunto, mensagem);
        } catch (const std::exception& erro) {
            tudoGravado = false;
            aviso(QStringLiteral("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(erro.what()));
            // Without its notification row an attachment would have no parent, so this entry's
            // attachments are skipped.
            continue;
        }
        for (const auto& anexo : anexos) {
            try {
                InsereAnexo(id, *anexo);
            } catch (const std::exception& erro) {
                tudoGravado = false;
                aviso(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + QString::fromUtf8(erro.what()));
            }
        }
    }
    return tudoGravado;
}

// Here the notification's chave must hold the party's key, since the addresses are registered
// under it.
void GravarEmailsEntidade(const ListaNotificacoes& lista, double idProcesso)
{
    const QString tipo = TipoEmailRegistro(idProcesso);
    for (const auto& [chave, n] : lista) {
        for (const QString& endereco : EnderecosParaRegistrar(Texto(n->destinatario))) {
            try {
                Query q(&BancoCompartilhado());
                // Inserts only when the party lacks this address under the same type. Case is
                // ignored, and a stored null type counts as 'PE', so an old untyped row blocks a
                // new 'PE' one. The same address under another type is still added.
                q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
SELECT nextval('korva_ven.sq_entidade_email'), CAST(:ID_ENTIDADE AS NUMERIC), CAST(:TIPO AS VARCHAR), LOWER(CAST(:EMAIL AS VARCHAR))
 WHERE NOT EXISTS (SELECT 1 FROM KORVA_VEN.ENTIDADE_EMAIL E
                    WHERE E.ID_ENTIDADE = CAST(:ID_ENTIDADE AS NUMERIC)
                      AND COALESCE(E.TIPO_MAIL, 'PE') = CAST(:TIPO AS VARCHAR)
                      AND LOWER(E.EMAIL) = LOWER(CAST(:EMAIL AS VARCHAR))))SQL"));
                DefineNumero(q, "ID_ENTIDADE", n->chave);
                q.ParamByName(QStringLiteral("TIPO"))->SetAsString(tipo);
                q.ParamByName(QStringLiteral("EMAIL"))->SetAsString(endereco);
                q.EndsWithCommit = true;
                q.ExecSQL();
            } catch (const std::exception&) {
                // An address that cannot be registered does not stop the notifications.
            }
        }
    }
}

// The left join keeps a party without addresses as one row, so nullopt means the party itself was
// not found; a known party without a matching address comes back with an empty email.
std::optional<LinhaDestinatario> LeDestinatario(const QVariant& idEntidade, double idProcesso)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, EM.EMAIL,
       COALESCE(EM.TIPO_MAIL, 'PE') TIPO_MAIL
  FROM KORVA_VEN.ENTIDADE E
  LEFT JOIN KORVA_VEN.ENTIDADE_EMAIL EM ON EM.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY EM.ID_ENTIDADE_EMAIL)SQL"));
    q.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetAsString(Texto(idEntidade));
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const QString tipo = TipoEmailDoProcesso(idProcesso);
    LinhaDestinatario linha;
    // Party columns repeat on every joined row, so the first row is enough.
    linha.idEntidade = q.FieldByName("ID_ENTIDADE")->AsLargeInt();
    linha.codigo = q.FieldByName("CODIGO_ENTIDADE")->Value();
    linha.razaoSocial = q.FieldByName("NOME")->AsString();
    for (q.First(); !q.Eof(); q.Next()) {
        // An empty process type collects no address at all, rather than all of them.
        if (tipo.isEmpty() || q.FieldByName("TIPO_MAIL")->AsString() != tipo)
            continue;
        const QString email = q.FieldByName("EMAIL")->AsString();
        // With type 'FI', rows FI a, PE b, FI c give "a;c". The test for an empty text avoids a
        // leading separator.
        linha.email = linha.email.trimmed().isEmpty() ? email : linha.email + u';' + email;
    }
    return linha;
}

// The process's default sender comes first, then the current user's own addresses in key order.
// The list can be empty or hold the same address twice, as UNION ALL keeps duplicates. Only
// USERNAME is upper-cased, so the match relies on korva.usuario() returning upper case.
QStringList Remetentes(double idProcesso)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT REMETENTE_DEFAULT FROM (
  SELECT P.REMETENTE_DEFAULT, 1 ORDEM, 0 ID
    FROM KORVA.PROCESSO_NOTIFICACAO P
   WHERE P.ID_PROCESSO_NOTIFICACAO = :PROCESSO
  UNION ALL
  SELECT EM.EMAIL, 2, EM.ID_ENTIDADE_EMAIL
    FROM KORVA_VEN.ENTIDADE_EMAIL EM
    JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = EM.ID_ENTIDADE
   WHERE UPPER(TRIM(F.USERNAME)) = TRIM(korva.usuario())) R
 WHERE REMETENTE_DEFAULT IS NOT NULL
 ORDER BY ORDEM, ID)SQL"));
    q.ParamByName(QStringLiteral("PROCESSO"))->SetAsFloat(idProcesso);
    q.Open();
    QStringList remetentes;
    for (q.First(); !q.Eof(); q.Next())
        remetentes << q.FieldByName("REMETENTE_DEFAULT")->AsString();
    return remetentes;
}

// The caller binds :PROCESSO. The quoted aliases are the result's column names, accents included.
QString SQLAutoTexto()
{
    return QStringLiteral(R"SQL(SELECT ID_AUTO_TEXTO "Código", ASSUNTO "Assunto", MENSAGEM "Mensagem"
  FROM KORVA.AUTO_TEXTO
 WHERE ID_PROCESSO_NOTIFICACAO = :PROCESSO)SQL");
}

// :TIPO excludes rather than selects: 'FI' lists every address except the 'FI' ones, and null
// lists them all. Untyped addresses count as 'PE', and a code outside the CASE list falls under
// its last label.
QString SQLEmailsEntidade()
{
    return QStringLiteral(R"SQL(SELECT EMAIL "Email",
       CASE COALESCE(TIPO_MAIL, 'PE') WHEN 'FI' THEN 'Financeiro' WHEN 'FA' THEN 'Faturamento'
            WHEN 'CO' THEN 'Comercial' WHEN 'EX' THEN 'Exportação' WHEN 'PE' THEN 'Pessoal'
            WHEN 'CP' THEN 'Compras' ELSE 'Transferencia de Arquivos' END "Tipo de Email"
  FROM KORVA_VEN.ENTIDADE_EMAIL
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND (CAST(:TIPO AS VARCHAR) IS NULL OR COALESCE(TIPO_MAIL, 'PE') <> CAST(:TIPO AS VARCHAR)))SQL");
}

}  // namespace korva::integracoes::notificacao
