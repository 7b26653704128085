/*
 * Answers small lookups on the shared connection: fields by key, configuration columns, session
 * facts, sequence numbers and company data. Table and column names enter the SQL text through
 * NomesSql or CitaIdentificador, while keys travel as bound values; Condicao is the exception and
 * goes into the text as given. An empty result or a failure is not treated alike everywhere:
 * depending on the routine it becomes a null, a null pointer, a fallback text or an exception, so
 * check the routine before relying on either.
 */
#include "src/foundation/data/RotinasBanco.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva {

using platform::db::Field;
using platform::db::ParamDirection;
using platform::db::ParamList;
using platform::db::Query;

namespace {

// "SELECT campos FROM tabela WHERE chave = :1 [AND (condicao)]" with :1 bound to Valor.
void PreparaBusca(Query& q, const QString& campos, const NomesSql& Tabela, const NomesSql& Chave,
                  const QString& Condicao, const QVariant& Valor)
{
    q.SQL() << QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + Tabela.Lista()
                   + QStringLiteral(" WHERE ") + Chave.Nome() + QStringLiteral(" = :1");
    // The parentheses keep an OR inside Condicao tied to the key test. Without them, "key = :1 AND
    // a OR b" would also return rows of other keys wherever b holds.
    if (!Condicao.isEmpty())
        q.SQL() << QStringLiteral("AND (") + Condicao + u')';
    q.ParamByName(QStringLiteral("1"))->SetValue(Valor);
}

// First column of the only row a statement returns.
QVariant ValorUnico(const QString& sql)
{
    Query q(&BancoCompartilhado());
    q.SQL() << sql;
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

}  // namespace

// Several matching rows are no error: the first one the server returns is used, and no order is
// imposed, so Chave and Condicao should single out one row.
QVariant RetornaValorCampo(const NomesSql& Tabela, const NomesSql& Campo, const NomesSql& Chave,
                           const QString& Condicao, const QVariant& Valor)
{
    Query q(&BancoCompartilhado());
    PreparaBusca(q, Campo.Lista(), Tabela, Chave, Condicao, Valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

// The caller owns the list. A null pointer means no row was found, which differs from a row whose
// fields are null. With several rows, only the first is read.
std::unique_ptr<ParamList> RetornaValoresCampos(const NomesSql& Tabela, const NomesSql& Campos, const NomesSql& Chave,
                                                const QString& Condicao, const QVariant& Valor)
{
    Query q(&BancoCompartilhado());
    PreparaBusca(q, Campos.Lista(), Tabela, Chave, Condicao, Valor);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto valores = std::make_unique<ParamList>();
    for (int i = 0; i < q.FieldCount(); ++i) {
        const Field* campo = q.Fields(i);
        // The query ends with this function, so each field is carried into the list under its own
        // name, with its data type.
        valores->Add(campo->FieldName(), ParamDirection::InputOutput, campo->DataType())
            ->SetStored(campo->DataType(), campo->Stored());
    }
    return valores;
}

QVariant RetornaConfig(const QString& Campo)
{
    // Trimmed before quoting, because a space inside a quoted identifier counts as part of the
    // name.
    return ValorUnico(QStringLiteral("SELECT ") + CitaIdentificador(Campo.trimmed())
                      + QStringLiteral(" FROM korva.config_korva"));
}

QVariant RetornaEmpresa()
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT pkg_korva.get_empresa() AS empresa");
    q.Open();
    return q.FieldByName("EMPRESA")->AsInteger();
}

QString RetornaUsuario()
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT korva.usuario() AS \"USER\"");
    q.Open();
    return q.FieldByName("USER")->AsString();
}

int RetornaCodigoUsuario()
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT korva.uid() AS codigo_user");
    q.Open();
    return q.FieldByName("CODIGO_USER")->AsInteger();
}

QDateTime RetornaDataServidor()
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT korva.agora() AS \"Data\"");
    q.Open();
    return q.FieldByName("Data")->AsDateTime();
}

// Each successful call uses up a number: nextval is not undone by a rollback, so gaps in the
// sequence are normal. A failed query is rethrown as one message that names the sequence.
qint64 RetornaSequencial(const QString& Sequence)
{
    const QString nome = Sequence.trimmed();
    try {
        Query q(&BancoCompartilhado());
        // The name travels as a value: the server reads it as a sequence name only.
        q.SQL() << QStringLiteral("SELECT nextval(CAST(:sequencia AS regclass)) AS sequencial");
        q.ParamByName(QStringLiteral("sequencia"))->SetAsString(nome);
        q.Open();
        return q.FieldByName("SEQUENCIAL")->AsLargeInt();
    } catch (const std::exception&) {
        throw platform::Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

QString RetornaNomeInstalacao()
{
    // An aggregate without GROUP BY returns one row even from an empty table; its null then
    // becomes an empty string.
    return ValorUnico(QStringLiteral("SELECT upper(min(name)) AS name FROM korva.parameters")).toString();
}

QString RetornaNomeEmpresa(qint64 CodigoEmpresa)
{
    // Zero and negative codes stand for all companies and are answered without a query.
    if (CodigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT razao_social AS nome FROM korva_fis.empresa WHERE codigo_empresa = :empresa");
    q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(CodigoEmpresa);
    q.Open();
    return q.FieldByName("NOME")->AsString().toUpper();
}

QString RetornaRamoAtividade(qint64 CodigoEmpresa)
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT RAMO_ATIVIDADE FROM KORVA_FIS.EMPRESA ")
            << QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ");
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(CodigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName("RAMO_ATIVIDADE")->AsString();
}

// No row, a null column, bytes that are no readable image and a failed query all give a null
// QImage, so callers need only test isNull().
QImage CarregaLogotipoEmpresa()
{
    try {
        Query q(&BancoCompartilhado());
        q.SQL() << QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA")
                << QStringLiteral(" WHERE CODIGO_EMPRESA = pkg_korva.get_empresa()");
        q.Open();
        if (q.IsEmpty() || q.FieldByName("LOGOTIPO")->IsNull())
            return {};
        return QImage::fromData(q.FieldByName("LOGOTIPO")->AsBytes());
    } catch (const std::exception&) {
        return {};
    }
}

QString RetornaMensagemPkg(const QString& Mensagem)
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT pkg_erro.mensagem_pkg(:mensagem) AS mensagem");
    q.ParamByName(QStringLiteral("mensagem"))->SetAsString(Mensagem);
    q.Open();
    const QString texto = q.FieldByName("MENSAGEM")->AsString();
    // A blank answer from the server falls back to the text received, so the caller does not lose
    // the message.
    return texto.trimmed().isEmpty() ? Mensagem : texto;
}

// The resource name must match in full and the integration name only in part, both ignoring case:
// "mail" finds "WebMail". A % or _ inside NomeApi works as a LIKE wildcard. An integration without
// a url does not count as enabled.
bool RecursoIntegracaoHabilitado(const QString& NomeApi, const QString& NomeRecurso)
{
    Query q(&BancoCompartilhado());
    // concat() skips a null name as the original's "||" did: an empty name matches any integration.
    q.SQL() << QStringLiteral("SELECT 1")
            << QStringLiteral("  FROM korva_mat.integracao_api ia")
            << QStringLiteral("  JOIN korva_mat.integracao_recurso ir ON ir.id_integracao_api = ia.id_integracao_api")
            << QStringLiteral(" WHERE upper(ir.nome_recurso) = upper(CAST(:NomeRecurso AS varchar))")
            << QStringLiteral("   AND upper(ia.nome) LIKE concat('%', upper(CAST(:nomeApi AS varchar)), '%')")
            << QStringLiteral("   AND ia.url IS NOT NULL");
    q.ParamByName(QStringLiteral("NomeRecurso"))->SetAsString(NomeRecurso);
    q.ParamByName(QStringLiteral("nomeApi"))->SetAsString(NomeApi);
    q.Open();
    return !q.IsEmpty();
}

// Grants every request: both arguments are ignored and the database is not consulted.
bool TemPermissao(const QString& /*Acao*/, const QString& /*Form*/) { return true; }

}  // namespace korva
