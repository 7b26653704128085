/*
 * Builds the SQL with which the financial distribution of an invoice offers and checks
 * commitments, cost objects and ledger accounts. Shared condition texts are pasted into both the
 * lookups and the checks of typed values, so what can be picked and what can be typed follow the
 * same rules. The lookup functions run nothing: they return a statement with its parameter values
 * for the caller to open. The checking functions run theirs at once. The chart mode, unified or
 * separate, selects the condition that applies, and the conditions expect fixed aliases (cc, e, o)
 * in the statement around them.
 */
#include "src/invoice_entry/ConsultasDistribuicaoNota.h"

#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"
#include "src/foundation/core/Numeros.h"

namespace korva::nota_entrada {

namespace {

// The account belongs to the company or to a company it is a branch of, and is a leaf.
const char kContaDaEmpresa[] = R"SQL((cc.codigo_empresa = CAST(:empresa AS numeric)
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                  WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
   AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)SQL";

// The restriction is written as three alternatives, so one text serves every value of
// :referenciada. With 0 the first line is true and every account passes; with 1 or 2 it is false
// and the account must be in the matching list. With 1 and no distribution rows on the referenced
// invoices the list is empty and no account passes. The text names :nota, :empresa and
// :referenciada whatever the value, so a statement that includes it has to supply all three.
const char kRestricaoReferenciada[] = R"SQL((CAST(:referenciada AS integer) NOT IN (1, 2)
        OR (CAST(:referenciada AS integer) = 1
            AND cc.codigo_conta_contabil IN (SELECT nc.codigo_conta_contabil
                                               FROM korva_mat.nota_entrada_documentos d
                                               JOIN korva_mat.nota_entrada_custo nc
                                                 ON nc.sequencial_nota_entrada = d.nota_entrada_relacionada
                                              WHERE d.sequencial_nota_entrada = CAST(:nota AS numeric)))
        OR (CAST(:referenciada AS integer) = 2
            AND cc.codigo_conta_contabil IN (SELECT gc.conta_despesa_estoque
                                               FROM korva_mat.item_entrada i
                                               JOIN korva_mat.material m ON m.codigo_material = i.codigo_material
                                               JOIN korva_mat.grupo_conta_contabil gc
                                                 ON gc.codigo_grupo = m.codigo_grupo
                                                AND gc.codigo_empresa = CAST(:empresa AS numeric)
                                              WHERE i.sequencial_nota_entrada = CAST(:nota AS numeric)))))SQL";

// Active financial commitments of an expense or non-operating group offered
// to the row: unified, being a permitted account; separate, linked for the
// company to one of the user's cost objects.
QString CondicaoEmpenho(bool Unificado)
{
    // In the unified chart a commitment and a ledger account share their number, so the commitment
    // is tied to the account by cc.conta = e.codigo_empenho. In the separate chart the tie runs
    // through the user's cost objects and :empresa is the one parameter named.
    const QString destino =
        Unificado ? QStringLiteral("EXISTS (SELECT 1 FROM korva_fis.conta_contabil cc WHERE cc.conta = e.codigo_empenho "
                                   "AND %1 AND %2)")
                        .arg(QLatin1String(kContaDaEmpresa), QLatin1String(kRestricaoReferenciada))
                  : QStringLiteral(R"SQL(EXISTS (SELECT 1
                  FROM korva_ger.objeto_custo_funcionario ocf
                  JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
                  JOIN korva_ger.empenho_conta ec ON ec.codigo_objeto_custo = ocf.codigo_objeto_custo
                 WHERE upper(f.username) = korva.usuario()
                   AND ec.codigo_empenho = e.codigo_empenho
                   AND ec.codigo_empresa = CAST(:empresa AS numeric)))SQL");
    // The fragment expects the commitment aliased e and contains no WHERE of its own, so it can
    // follow either WHERE or AND.
    return QStringLiteral(R"SQL(e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND EXISTS (SELECT 1 FROM korva_ger.grupo_empenho g
                WHERE g.codigo_grupo_empenho = e.codigo_grupo_empenho AND g.tipo IN ('D', 'I'))
   AND %1)SQL")
        .arg(destino);
}

TF_PesquisaGlobalCampo::ValoresParametros ValoresDe(const ContextoPesquisaDistribuicao& c)
{
    // The names must match the parameters written in the two account conditions above; renaming
    // one there means renaming it here.
    return {{QStringLiteral("empresa"), c.empresa},
            {QStringLiteral("nota"), c.nota},
            {QStringLiteral("referenciada"), c.referenciada}};
}

// Which objects a lookup keeps: 0 linked for the company to the commitment,
// 1 linked to the account, 2 any.
int ModoObjeto(bool Unificado, const RegraContaObjeto& Conta)
{
    // Example: in the unified chart an account with 3 linked objects gives mode 1 and the lookup
    // keeps those 3. With 1 linked object, or none, the mode is 2 and any object passes. In the
    // separate chart the account is not looked at and the mode is 0.
    return !Unificado ? 0 : Conta.objetosVinculados > 1 ? 1 : 2;
}

// The mode is a parameter rather than a choice between texts, so the lookup and the check of a
// typed object share this one condition on the alias o. All of :modo, :empenho, :empresa and
// :conta have to be supplied, although a given mode reads only part of them.
const char kObjetoDoModo[] = R"SQL(CASE CAST(:modo AS integer)
       WHEN 0 THEN EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec
                            WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo
                              AND ec.codigo_empenho = CAST(:empenho AS varchar)
                              AND ec.codigo_empresa = CAST(:empresa AS numeric))
       WHEN 1 THEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo cco
                            WHERE cco.codigo_objeto_custo = o.codigo_objeto_custo
                              AND cco.codigo_conta_contabil = CAST(:conta AS numeric))
       ELSE true END)SQL";

}  // namespace

int RestricaoNotasReferenciadas(const QVariant& Nota)
{
    // A null result becomes 0 through toInt, and the account condition treats 0 as no limit.
    return sql::Valor(QStringLiteral("SELECT pkg_nota_entrada.verificanotareferenciada(CAST(:nota AS numeric))"),
                      {{"nota", Nota}})
        .toInt();
}

// Hands out the same text the lookups here use, so a statement built elsewhere applies an
// identical restriction.
QString CondicaoContaReferenciada() { return QString::fromLatin1(kRestricaoReferenciada); }

PesquisaDistribuicao PesquisaEmpenhoDistribuicao(const ContextoPesquisaDistribuicao& Contexto)
{
    // The code column is titled as an account in the unified chart, where commitment and account
    // numbers coincide. DISTINCT is applied to description and code together, so two commitments
    // with the same description both stay in the list.
    return {QStringLiteral(R"SQL(SELECT DISTINCT e.descricao AS "Descrição", e.codigo_empenho AS "%1"
  FROM korva_ger.empenho e
 WHERE %2)SQL")
                .arg(Contexto.unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Código Empenho"),
                     CondicaoEmpenho(Contexto.unificado)),
            ValoresDe(Contexto)};
}

bool EmpenhoDistribuicaoPermitido(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho)
{
    // Reuses the lookup's condition for a single commitment, so a typed code passes exactly when
    // the lookup would list it. The code is trimmed first, because surrounding blanks would make
    // the comparison fail.
    const QString sql = QStringLiteral("SELECT 1 FROM korva_ger.empenho e WHERE e.codigo_empenho = :empenho AND %1")
                            .arg(CondicaoEmpenho(Contexto.unificado));
    // The separate chart's condition names neither the invoice nor its
    // referenced documents.
    if (!Contexto.unificado)
        return sql::Existe(sql, {{"empenho", Empenho.toString().trimmed()}, {"empresa", Contexto.empresa}});
    // The unified condition embeds the referenced restriction, hence the invoice and its
    // restriction value are needed here as well.
    return sql::Existe(sql, {{"empenho", Empenho.toString().trimmed()},
                             {"empresa", Contexto.empresa},
                             {"nota", Contexto.nota},
                             {"referenciada", Contexto.referenciada}});
}

PesquisaDistribuicao PesquisaObjetoDistribuicao(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho,
                                                const RegraContaObjeto& Conta)
{
    // DISTINCT matters because the rows start from the links between employees and objects: two
    // links to the same object would otherwise list it twice. A missing account key is sent as 0
    // so that the cast receives a number; the value is read in mode 1 alone.
    return {QStringLiteral(R"SQL(SELECT DISTINCT o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
  FROM korva_ger.objeto_custo_funcionario ocf
  JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = ocf.codigo_objeto_custo
 WHERE upper(f.username) = korva.usuario() AND o.ativo = 1
   AND %1)SQL")
                .arg(QLatin1String(kObjetoDoModo)),
            {{QStringLiteral("modo"), ModoObjeto(Contexto.unificado, Conta)},
             {QStringLiteral("empenho"), Empenho.toString().trimmed()},
             {QStringLiteral("empresa"), Contexto.empresa},
             {QStringLiteral("conta"), Conta.codigoContaContabil.isNull() ? QVariant(0) : Conta.codigoContaContabil}}};
}

ObjetoDistribuicao ConfereObjetoDistribuicao(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho,
                                             const RegraContaObjeto& Conta, const QVariant& Objeto)
{
    // Text that is not a readable code gives no value here. The query is then skipped and the null
    // result is refused below with the same message as an unknown object.
    const std::optional<qint64> codigo = CodigoDigitado(Objeto.toString());
    // The active flag is selected instead of being filtered on, unlike in the lookup. An inactive
    // object is therefore still found and can be refused with its own message.
    const auto q = codigo ? sql::Abre(QStringLiteral(R"SQL(SELECT o.ativo, o.descricao
  FROM korva_ger.objeto_custo_funcionario ocf
  JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = ocf.codigo_objeto_custo
 WHERE upper(f.username) = korva.usuario() AND o.codigo_objeto_custo = CAST(:objeto AS numeric)
   AND %1
 LIMIT 1)SQL")
                                                 .arg(QLatin1String(kObjetoDoModo)),
                                             {{"objeto", *codigo},
                                              {"modo", ModoObjeto(Contexto.unificado, Conta)},
                                              {"empenho", Empenho.toString().trimmed()},
                                              {"empresa", Contexto.empresa},
                                              {"conta", Conta.codigoContaContabil.isNull() ? QVariant(0)
                                                                                           : Conta.codigoContaContabil}})
                          : nullptr;
    // The null test has to come first, since there is no query to ask when the code could not be
    // read.
    if (!q || q->IsEmpty())
        return {QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), {}};
    if (q->FieldByName("ATIVO")->AsInteger() == 0)
        return {QStringLiteral("Objeto de Custo não esta Ativo!!"), {}};
    // An empty refusal is the sign of success; the description travels with it.
    return {{}, q->FieldByName("DESCRICAO")->Value()};
}

QVariant ContaDoEmpenho(const ContextoPesquisaDistribuicao& Contexto, const QVariant& Empenho, const QVariant& Objeto)
{
    // An unreadable object is bound as null. The comparison with it then matches no row, which
    // switches off the account linked by company and object but leaves the other two sources
    // working.
    const std::optional<qint64> objeto = CodigoDigitado(Objeto.toString());
    // The three sources are joined by OR and ranked by the ORDER BY: an account numbered as the
    // commitment gets 1, any other gets 0 and comes first. Example: commitment 500 with its own
    // account numbered 310 returns 310 even if an account 500 exists. The linked accounts count
    // only while the commitment has no account of its own. The restriction filters all sources, so
    // when the own account is not allowed the one numbered as the commitment can still be
    // returned. Ties go to the lowest key.
    return sql::Valor(QStringLiteral(R"SQL(SELECT cc.conta
  FROM korva_fis.conta_contabil cc
 WHERE (cc.codigo_conta_contabil = (SELECT e.codigo_conta_contabil FROM korva_ger.empenho e
                                     WHERE e.codigo_empenho = :empenho)
        OR cc.codigo_conta_contabil IN (SELECT ec.codigo_conta_contabil
                                          FROM korva_ger.empenho_conta ec
                                          JOIN korva_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho
                                         WHERE e.codigo_conta_contabil IS NULL AND ec.codigo_empenho = :empenho
                                           AND ec.codigo_empresa = CAST(:empresa AS numeric)
                                           AND ec.codigo_objeto_custo = CAST(:objeto AS numeric))
        OR cc.conta = :empenho)
   AND %1
 ORDER BY CASE WHEN cc.conta = :empenho THEN 1 ELSE 0 END, cc.codigo_conta_contabil
 LIMIT 1)SQL")
                          .arg(QLatin1String(kRestricaoReferenciada)),
                      {{"empenho", Empenho.toString().trimmed()},
                       {"empresa", Contexto.empresa},
                       {"objeto", objeto ? QVariant(*objeto) : QVariant()},
                       {"nota", Contexto.nota},
                       {"referenciada", Contexto.referenciada}});
}

ContaDistribuicao ContaAtivaDistribuicao(const ContextoPesquisaDistribuicao& Contexto, const QString& Conta)
{
    // The same account number may exist in the company and in the company it is a branch of; the
    // ordering makes the lowest key win, so repeated calls agree.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT cc.codigo_conta_contabil, cc.descricao
  FROM korva_fis.conta_contabil cc
 WHERE cc.conta = :conta AND cc.ativa = 1 AND %1
 ORDER BY cc.codigo_conta_contabil
 LIMIT 1)SQL")
                                 .arg(QLatin1String(kContaDaEmpresa)),
                             {{"conta", Conta.trimmed()}, {"empresa", Contexto.empresa}});
    if (q->IsEmpty())
        return {};
    return {q->FieldByName("CODIGO_CONTA_CONTABIL")->Value(), q->FieldByName("DESCRICAO")->Value()};
}

PesquisaDistribuicao PesquisaContaDistribuicao(const ContextoPesquisaDistribuicao& Contexto)
{
    // Both conditions are inserted by one call of arg, which fills %1 and %2 in a single pass. The
    // result is sorted by classification, so the list follows the order of the chart.
    return {QStringLiteral(R"SQL(SELECT cc.conta AS "Conta", cc.classificacao AS "Classificação", cc.descricao AS "Descrição"
  FROM korva_fis.conta_contabil cc
 WHERE cc.ativa = 1 AND %1 AND %2
 ORDER BY cc.classificacao)SQL")
                .arg(QLatin1String(kContaDaEmpresa), QLatin1String(kRestricaoReferenciada)),
            ValoresDe(Contexto)};
}

PesquisaDistribuicao PesquisaEmpenhoCabecalho(const QVariant& Empresa, bool Unificado)
{
    // One statement serves both charts: with :unificado at 0 the first alternative is true and the
    // account test has no effect. The company is bound in both cases because the text names it in
    // both.
    return {QStringLiteral(R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Código"
  FROM korva_ger.empenho e
 WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND (CAST(:unificado AS integer) = 0
        OR EXISTS (SELECT 1 FROM korva_fis.conta_contabil cc WHERE cc.conta = e.codigo_empenho AND %1))
 ORDER BY e.descricao)SQL")
                .arg(QLatin1String(kContaDaEmpresa)),
            {{QStringLiteral("empresa"), Empresa}, {QStringLiteral("unificado"), Unificado ? 1 : 0}}};
}

PesquisaDistribuicao PesquisaObjetoCabecalho(bool Unificado, const RegraContaObjeto& Conta)
{
    // The threshold is the one ModoObjeto uses: 2 linked objects narrow the list to those 2, while
    // a single one leaves all active objects on offer. The user's own links play no part in this
    // list.
    const bool daConta = Unificado && Conta.objetosVinculados > 1;
    return {QStringLiteral(R"SQL(SELECT o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
  FROM korva_ger.objeto_custo o
 WHERE o.ativo = 1
   AND (CAST(:da_conta AS integer) = 0
        OR EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo cco
                    WHERE cco.codigo_objeto_custo = o.codigo_objeto_custo
                      AND cco.codigo_conta_contabil = CAST(:conta AS numeric)))
 ORDER BY o.descricao)SQL"),
            {{QStringLiteral("da_conta"), daConta ? 1 : 0},
             {QStringLiteral("conta"), Conta.codigoContaContabil.isNull() ? QVariant(0) : Conta.codigoContaContabil}}};
}

}  // namespace korva::nota_entrada
