/*
 * Answers fiscal and banking questions, each with one query on the shared connection. Arguments
 * are bound as parameters, and many are cast in the SQL so that the server sees the type it
 * compares with or the function expects. Most functions turn a missing row into a plain answer
 * such as Null, 0 or false. The list of nature types takes a longer way: it is first split into
 * codes, and then each code gets a parameter of its own.
 */
#include "src/foundation/data/VerificacoesFiscais.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QStringList>

namespace korva {

namespace {

using platform::db::Query;

// "'DE','FE'" -> DE, FE. Codes may also come unquoted; '' inside quotes is a quote.
QStringList CodigosDaLista(const QString& lista)
{
    // Reads the list one character at a time, with entreAspas telling whether it is inside quotes.
    // temCodigo records that a code has begun, which an empty atual cannot show: '' between commas
    // gives an empty code, while two commas in a row give none.
    QStringList codigos;
    QString atual;
    bool entreAspas = false;
    bool temCodigo = false;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QChar c = lista[i];
        if (entreAspas) {
            // Inside quotes a doubled quote is one character of the code, so 'D''E' reads D'E. The
            // extra step of i skips the second quote, which would otherwise end the code.
            if (c == u'\'' && i + 1 < lista.size() && lista[i + 1] == u'\'') {
                atual += c;
                ++i;
            } else if (c == u'\'') {
                entreAspas = false;
            } else {
                atual += c;
            }
        } else if (c == u'\'') {
            entreAspas = true;
            temCodigo = true;
        } else if (c == u',') {
            // A comma ends a code only outside quotes; inside them it belongs to the code.
            if (temCodigo)
                codigos << atual;
            atual.clear();
            // Spaces outside quotes are dropped, so "DE, FE" and "DE,FE" give the same codes,
            // while spaces inside quotes are kept.
            temCodigo = false;
        } else if (!c.isSpace()) {
            atual += c;
            temCodigo = true;
        }
    }
    // A list that ends inside quotes is refused, since its last code may be cut short.
    if (entreAspas)
        throw platform::Exception(QStringLiteral("Lista de tipos de natureza inválida: %1").arg(lista));
    if (temCodigo)
        codigos << atual;
    return codigos;
}

}  // namespace

QVariant RetornaOperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto)
{
    const QStringList codigos = CodigosDaLista(TiposNatureza);
    // Without codes the SQL would read "in ()", which the server rejects, so the answer is Null
    // and no query runs.
    if (codigos.isEmpty())
        return {};
    // Only these generated names enter the SQL: two codes give ":tipo_natureza_0,
    // :tipo_natureza_1". The loop that binds the values must use the same numbering.
    QStringList parametros;
    for (qsizetype i = 0; i < codigos.size(); ++i)
        parametros << QStringLiteral(":tipo_natureza_%1").arg(i);

    Query q(&BancoCompartilhado());
    // The CASE chooses the column on the server, and both choices share one alias, so the read
    // below is the same for a zero and a non-zero tax.
    q.SQL() << QStringLiteral(" SELECT CASE WHEN CAST(:p_valorImposto AS numeric) = 0 THEN o.operacao_st_dief_sem"
                              " ELSE o.operacao_st_dief END AS operacao_st_dief")
            << QStringLiteral(" FROM korva_mat.natureza_operacao o WHERE o.tipo_natureza in (%1)")
                   .arg(parametros.join(QStringLiteral(", ")))
            << QStringLiteral(" AND o.codigo_natureza_operacao = CAST(:p_codigo_natureza AS numeric)");
    q.ParamByName(QStringLiteral("p_valorImposto"))->SetAsFloat(ValorImposto);
    q.ParamByName(QStringLiteral("p_codigo_natureza"))->SetAsFloat(CodigoNatureza);
    for (qsizetype i = 0; i < codigos.size(); ++i)
        q.ParamByName(QStringLiteral("tipo_natureza_%1").arg(i))->SetAsString(codigos[i]);
    q.Open();
    if (q.IsEmpty())
        return {};
    return q.FieldByName("operacao_st_dief")->Value();
}

bool BoletoHomologado(double SequencialContaCorrente, double IdEspecieCobranca)
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT hb.versao_patch, nvl(hb.homologado, 0) AS homologado, hb.chave_boleto")
            << QStringLiteral("  FROM korva_fin.homologacao_boleto hb")
            << QStringLiteral(" WHERE hb.id_especie_cobranca = CAST(:id_especie_cobranca AS numeric)")
            << QStringLiteral("   AND hb.sequencial_conta_corrente = CAST(:sequencial_conta_corrente AS numeric)");
    q.ParamByName(QStringLiteral("id_especie_cobranca"))->SetAsFloat(IdEspecieCobranca);
    q.ParamByName(QStringLiteral("sequencial_conta_corrente"))->SetAsFloat(SequencialContaCorrente);
    q.Open();
    return !q.IsEmpty();
}

bool PermiteManifestoCTe()
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("Select nvl(cte_permitir_faturar,1) cte_permitir_faturar")
            << QStringLiteral("  from korva_rh.funcionario")
            << QStringLiteral(" where username = TRIM(korva.usuario()) ");
    q.Open();
    // A null column counts as 1 and therefore as permission, but a user without an employee row is
    // refused. Any value other than 0 permits.
    return !q.IsEmpty() && q.FieldByName("cte_permitir_faturar")->AsFloat() != 0;
}

int EntidadeAtiva(qint64 IdEntidade)
{
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral(" select ativa ") << QStringLiteral("   from korva_ven.entidade ")
            << QStringLiteral("  where id_entidade = CAST(:id_entidade AS numeric) ");
    q.ParamByName(QStringLiteral("id_entidade"))->SetAsInteger(IdEntidade);
    q.Open();
    // A caller cannot tell a missing entity from one whose column holds 0.
    return q.IsEmpty() ? 0 : q.FieldByName("ativa")->AsInteger();
}

int VerificaLiberacaoVencimento(double CodigoEmpresa, double CodigoFornecedor, const QString& NumeroTitulo,
                                const QString& UsuarioLiberado, const QDateTime& DataVencimento)
{
    Query q(&BancoCompartilhado());
    // Selecting from dual gives one row, so the answer is read without a test for an empty result.
    // The casts let the server match the function by its argument types.
    q.SQL() << QStringLiteral("SELECT pkg_titulo_pagar.liberacaovencimentopagar(")
            << QStringLiteral("         CAST(:codigo_empresa AS numeric), CAST(:codigo_fornecedor AS numeric),")
            << QStringLiteral("         CAST(:numero_titulo AS varchar), CAST(:usuario_liberado AS varchar),")
            << QStringLiteral("         CAST(:data_vencimento AS timestamp)) AS liberacao")
            << QStringLiteral("  FROM dual");
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(CodigoEmpresa);
    q.ParamByName(QStringLiteral("codigo_fornecedor"))->SetAsFloat(CodigoFornecedor);
    q.ParamByName(QStringLiteral("numero_titulo"))->SetAsString(NumeroTitulo);
    q.ParamByName(QStringLiteral("usuario_liberado"))->SetAsString(UsuarioLiberado);
    q.ParamByName(QStringLiteral("data_vencimento"))->SetAsDateTime(DataVencimento);
    q.Open();
    return q.FieldByName("liberacao")->AsInteger();
}

int DiferimentoDaSituacao(const QString& CodigoSituacao, int Diferimento)
{
    // Only -1 asks for a lookup; any other flag comes back unchanged. With an empty code there is
    // nothing to look up, so the -1 itself is returned.
    if (Diferimento != -1 || CodigoSituacao.isEmpty())
        return Diferimento;
    Query q(&BancoCompartilhado());
    q.SQL() << QStringLiteral("SELECT diferimento FROM Korva_fis.Situacao_Tributaria")
            << QStringLiteral(" WHERE codigo_situacao_tributaria = :1");
    // The parameter's name is the digit in ":1", so it is bound by name like the others.
    q.ParamByName(QStringLiteral("1"))->SetAsString(CodigoSituacao);
    q.Open();
    // An unknown tax situation gives 0, which leaves the deferral field disabled.
    return q.IsEmpty() ? 0 : q.FieldByName("diferimento")->AsInteger();
}

}  // namespace korva
