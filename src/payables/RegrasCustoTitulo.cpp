/*
 * Checks the cost row of a payable title against the user's cost objects, the accounts, the
 * due-date term and the lock of an entry invoice, and builds the lookups for commitments and cost
 * objects. On saving, the checks run in a fixed sequence; the first failure shows its message and
 * aborts, and the row's cost object may be filled or cleared on the way. The classic regime ties
 * commitments to cost objects through EMPENHO_CONTA, the unified one through linked accounts.
 * FatosConta carries what is known of the account between the steps. The SQL is assembled from
 * shared fragments whose aliases and parameter names their users must match.
 */
#include "src/payables/RegrasCustoTitulo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"

namespace korva::titulo_pagar {

using platform::ui::MsgDlgType;
using platform::ui::mtError;
using platform::ui::mtInformation;
using platform::ui::mtWarning;

namespace {

// Does not return, so the checks can refuse in the middle of their flow and the lines after a
// refusal may rely on the condition being met.
[[noreturn]] void Recusa(const QString& texto, MsgDlgType tipo)
{
    platform::ui::MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

// A text of blanks only counts as empty, like a null.
bool Vazio(const QVariant& valor) { return valor.isNull() || valor.toString().trimmed().isEmpty(); }

// An empty value is bound as 0.
QVariant OuZero(const QVariant& valor) { return Vazio(valor) ? QVariant(0) : valor; }

// Gives "0" for null or blanks and "12" for " 12 ". It therefore yields a text that is not empty,
// which the numeric casts and the comparisons in Mudou rely on.
QString Texto(const QVariant& valor) { return OuZero(valor).toString().trimmed(); }

// Turns the single value of a count(*) query into an int; the callers only compare it with 0.
int Contagem(const QString& sql, sql::Valores valores) { return sql::Valor(sql, valores).toInt(); }

// The connected user's cost objects (of his employee row); active ones only when asked.
const char* const kObjetosUsuario = R"SQL(
  (SELECT ocf.codigo_objeto_custo
     FROM korva_ger.objeto_custo_funcionario ocf
     JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
     JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = ocf.codigo_objeto_custo
    WHERE upper(f.username) = korva.usuario() AND (:so_ativos = 0 OR o.ativo = 1)) u )SQL";

// Replaces the <USUARIO> mark with the subquery, which brings its own alias u: the surrounding SQL
// must refer to u. It also brings :so_ativos, which has to be bound or replaced before the query
// runs.
QString ComObjetosUsuario(const char* sql) { return QString::fromUtf8(sql).replace(QStringLiteral("<USUARIO>"), QString::fromUtf8(kObjetosUsuario).trimmed()); }

// Classic: the user's cost objects (equal to the row's when given) that
// have the commitment for the company.
int EmpenhoDoUsuarioClassico(const TituloDoCusto& titulo, const LinhaCusto& linha, bool doObjeto)
{
    // Inactive cost objects count here, as so_ativos is 0. With do_objeto 0 the last condition is
    // met by every row, so the same query answers both "has the commitment" and "has it through
    // this object".
    return Contagem(ComObjetosUsuario(R"SQL(SELECT count(*)
  FROM <USUARIO>
  JOIN korva_ger.empenho_conta ec ON ec.codigo_objeto_custo = u.codigo_objeto_custo
  JOIN korva_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho
 WHERE ec.codigo_empresa = :empresa AND ec.codigo_empenho = :empenho
   AND (:do_objeto = 0 OR u.codigo_objeto_custo = CAST(:objeto AS numeric)))SQL"),
                    {{"so_ativos", 0},
                     {"empresa", OuZero(titulo.empresa)},
                     {"empenho", Texto(linha.empenho)},
                     {"do_objeto", doObjeto ? 1 : 0},
                     {"objeto", OuZero(linha.objetoCusto)}});
}

// Unified: the user's active cost objects (equal to the row's when given)
// with the accounts linked to them, where an account is either the
// commitment's or none. contaObrigatoria: the object must have an account.
int EmpenhoDoUsuarioUnificado(const LinhaCusto& linha, bool doObjeto, bool contaObrigatoria)
{
    // The outer joins keep an object without accounts as one row of nulls, and coalesce then makes
    // it match any commitment. An account whose code is a different commitment is left out.
    // conta_obrigatoria 1 removes the rows without an account. The company plays no part in this
    // count.
    return Contagem(ComObjetosUsuario(R"SQL(SELECT count(*)
  FROM <USUARIO>
  LEFT JOIN korva_fis.conta_contabil_objeto_custo cco ON cco.codigo_objeto_custo = u.codigo_objeto_custo
  LEFT JOIN korva_fis.conta_contabil cc ON cc.codigo_conta_contabil = cco.codigo_conta_contabil
  LEFT JOIN korva_ger.empenho em ON em.codigo_empenho = cc.conta
 WHERE coalesce(em.codigo_empenho, :empenho) = :empenho
   AND (:conta_obrigatoria = 0 OR cc.codigo_conta_contabil IS NOT NULL)
   AND (:do_objeto = 0 OR u.codigo_objeto_custo = CAST(:objeto AS numeric)))SQL"),
                    {{"so_ativos", 1},
                     {"empenho", Texto(linha.empenho)},
                     {"conta_obrigatoria", contaObrigatoria ? 1 : 0},
                     {"do_objeto", doObjeto ? 1 : 0},
                     {"objeto", OuZero(linha.objetoCusto)}});
}

// A: the commitment and the cost object are the user's.
void VerificaUsuario(const TituloDoCusto& titulo, const LinhaCusto& linha, const PlanoContas& plano, int possuiObjeto)
{
    // possuiObjeto is the number of cost objects linked to the account. Under the unified chart
    // the user's rights matter only when there is a choice: with 3 linked objects and no match the
    // row is refused, with 0 or 1 it passes.
    if (plano.unificadoDetalhe) {
        if (EmpenhoDoUsuarioUnificado(linha, false, false) == 0 && possuiObjeto > 1)
            Recusa(QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"), mtWarning);
    } else if (EmpenhoDoUsuarioClassico(titulo, linha, false) == 0) {
        Recusa(QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"), mtWarning);
    }
    // A row without a cost object is done here: only its commitment had to be the user's.
    if (Vazio(linha.objetoCusto))
        return;
    if (plano.unificadoDetalhe) {
        // Stricter than the first test: the row's own object must be among the user's and have an
        // account, so an object with no linked account no longer matches.
        if (EmpenhoDoUsuarioUnificado(linha, true, true) == 0 && possuiObjeto > 1)
            Recusa(QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para "
                                  "a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"),
                   mtWarning);
    } else if (EmpenhoDoUsuarioClassico(titulo, linha, true) == 0) {
        Recusa(QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"), mtWarning);
    }
}

// B: the commitment is valid for the cost object (0 when the row has none).
void VerificaEmpenhoDoObjeto(const TituloDoCusto& titulo, const LinhaCusto& linha, const PlanoContas& plano,
                             int possuiObjeto)
{
    if (plano.unificadoDetalhe) {
        // Looks for a direct link between the object and an account with the commitment's code.
        // The company is not compared and the user is not considered; VerificaUsuario deals with
        // the user.
        const bool existe = sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fis.conta_contabil_objeto_custo cco
  JOIN korva_fis.conta_contabil cc ON cc.codigo_conta_contabil = cco.codigo_conta_contabil
 WHERE cco.codigo_objeto_custo = :objeto AND cc.conta = :empenho)SQL"),
                                        {{"objeto", OuZero(linha.objetoCusto)}, {"empenho", Texto(linha.empenho)}});
        if (!existe && possuiObjeto > 1)
            Recusa(QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"), mtWarning);
        // Keeps the unified regime away from the EMPENHO_CONTA rule below, which belongs to the
        // classic one.
        return;
    }
    // An empty cost object is bound as 0, so such a row needs an EMPENHO_CONTA entry for object 0.
    // The commitment must also be active and marked as financial.
    const bool existe = sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_ger.empenho_conta ec
  JOIN korva_ger.empenho e ON e.codigo_empenho = ec.codigo_empenho
 WHERE ec.codigo_empenho = :empenho AND ec.codigo_empresa = :empresa AND ec.codigo_objeto_custo = :objeto
   AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1)SQL"),
                                    {{"empenho", Texto(linha.empenho)},
                                     {"empresa", OuZero(titulo.empresa)},
                                     {"objeto", OuZero(linha.objetoCusto)}});
    if (!existe)
        Recusa(QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"), mtWarning);
}

// C: the cost object is the user's, again.
void VerificaObjetoDoUsuario(const TituloDoCusto& titulo, const LinhaCusto& linha, const PlanoContas& plano,
                             int possuiObjeto)
{
    if (Vazio(linha.objetoCusto))
        return;
    // Repeats the test because VerificaUsuario can be skipped by configuration. Under the unified
    // chart it is looser: the object needs no account, and an account with at most one linked
    // object accepts the row whatever the count says.
    const bool permitido = plano.unificadoDetalhe ? EmpenhoDoUsuarioUnificado(linha, true, false) > 0 || possuiObjeto <= 1
                                                  : EmpenhoDoUsuarioClassico(titulo, linha, true) > 0;
    if (!permitido)
        Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
}

// Shared by the check and the lookups so that they accept the same groups. It names the alias g,
// so each query that inserts it must join grupo_empenho as g.
const char* const kGrupoDespesa = "g.tipo IN ('D', 'I')";

// D: the commitment's group is of expenses or non-operating.
void VerificaGrupoEmpenho(const LinhaCusto& linha)
{
    // Applies in both regimes, and an empty commitment is searched as "0".
    const bool valido = sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.codigo_empenho = :empenho AND %1)SQL")
                                        .arg(QLatin1String(kGrupoDespesa)),
                                    {{"empenho", Texto(linha.empenho)}});
    if (!valido)
        Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"),
               mtError);
}

// E: the due date keeps the minimum term of the collection place or of the
// commitment, unless it was released for the title.
void VerificaPrazoMinimo(const TituloDoCusto& titulo, const LinhaCusto& linha)
{
    int minimo = 0;
    qint64 prazo = 0;
    // The company here is the collection place (empresaLocal), not the title's own company; an
    // empty place is searched as 0.
    const QVariant minimoEmpresa = sql::Valor(
        QStringLiteral("SELECT coalesce(dias_minimo_vencimento, 0) FROM korva_fin.parametros WHERE codigo_empresa = :empresa"),
        {{"empresa", OuZero(titulo.empresaLocal)}});
    if (minimoEmpresa.isValid()) {
        minimo = minimoEmpresa.toInt();
        // The term is counted only when the place has a parameter row and both dates are valid.
        // Otherwise it stays 0 and is below any positive minimum.
        if (titulo.emissao.isValid() && titulo.vencimento.isValid())
            prazo = titulo.emissao.daysTo(titulo.vencimento);
    }
    // Settlement lifts only the minimum of the collection place. It must come before the
    // commitment's minimum is read, which applies to settled titles too.
    if (titulo.liquidado)
        minimo = 0;
    // -1 stands for "no minimum for this commitment", because 0 is a real value that waives the
    // term. The company is taken from the stored title, so a title without a sequence number is
    // searched as 0.
    const int minimoEmpenho = sql::Valor(QStringLiteral(R"SQL(SELECT coalesce(min(pe.dias_minimo_vencimento), -1)
  FROM korva_fin.parametros_empenho pe
 WHERE pe.codigo_empenho = :empenho
   AND pe.id_parametro IN (SELECT p.id_parametro
                             FROM korva_fin.parametros p
                             JOIN korva_fin.titulo_pagar t ON t.codigo_empresa = p.codigo_empresa
                            WHERE t.sequencial_titulo_pagar = :titulo))SQL"),
                                         {{"empenho", Texto(linha.empenho)}, {"titulo", OuZero(titulo.sequencial)}})
                                  .toInt();
    // The commitment's minimum replaces the place's even when it is lower. With 10 for the place
    // and 3 for the commitment, a title issued on the 1st and due on the 5th has a term of 4 and
    // passes.
    if (minimoEmpenho >= 0)
        minimo = minimoEmpenho;
    // A term equal to the minimum is accepted: 5 days satisfy a minimum of 5.
    if (minimo <= 0 || prazo >= minimo)
        return;
    // The release is asked for only after the term has failed; a result other than 0 lets the
    // title through.
    const int liberado = VerificaLiberacaoVencimento(OuZero(titulo.empresa).toDouble(), OuZero(titulo.fornecedor).toDouble(),
                                                     titulo.numero, RetornaUsuario().trimmed().toUpper(),
                                                     titulo.vencimento.startOfDay());
    if (liberado == 0)
        Recusa(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo), mtInformation);
}

// F: the cost object and the account under the unified chart.
void VerificaContaContabil(const TituloDoCusto& titulo, LinhaCusto& linha, FatosConta& fatos)
{
    // fatos refers to the caller's facts when it gave any, so this read refreshes them for the
    // caller too. The earlier checks have already used the previous count.
    fatos = LeFatosConta(linha.empenho, titulo.empresa);
    // May fill in the only linked object or clear the row's object, so it has to run before the
    // link is tested.
    AplicaFatosConta(fatos, linha);
    if (fatos.possuiObjetoCusto >= 1) {
        // An account with linked objects demands one of them, and an active one; an empty object
        // is refused without a query.
        const bool ligado = !Vazio(linha.objetoCusto) && sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ 1
  FROM korva_fis.conta_contabil_objeto_custo cco
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = cco.codigo_objeto_custo
 WHERE cco.codigo_conta_contabil = :conta AND cco.codigo_objeto_custo = :objeto AND o.ativo = 1)SQL"),
                                                                       {{"conta", fatos.codigoContaContabil},
                                                                        {"objeto", linha.objetoCusto}});
        if (!ligado)
            Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                   mtError);
    }
    if (fatos.possuiCentroCusto == 0)
        linha.objetoCusto = QVariant();
    if (Vazio(linha.empenho))
        return;
    // Here the commitment's code and the account's code are the same text, which is what joins the
    // two tables. The account must have no children and belong to the title's company or to one
    // the company is a branch of.
    const bool valida = sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
  JOIN korva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho
 WHERE e.codigo_empenho = :empenho AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND %1
   AND (cc.codigo_empresa = :empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
   AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)SQL")
                                        .arg(QLatin1String(kGrupoDespesa)),
                                    {{"empenho", Texto(linha.empenho)}, {"empresa", OuZero(titulo.empresa)}});
    if (!valida)
        Recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                              "cadastro de Plano de Contas! "),
               mtError);
}

const QString kMensagemTrava = QStringLiteral(
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
    "necessário ajustar a Distribuição Financeira da Nota!");

// Null, blanks and 0 are the same value here, as are " 12" and "12", so only a real change of
// commitment or cost object meets the lock.
bool Mudou(const QVariant& anterior, const QVariant& atual) { return Texto(anterior) != Texto(atual); }

}  // namespace

FatosConta LeFatosConta(const QVariant& empenho, const QVariant& empresa)
{
    // An account of the parent company also serves a branch. If several match, the lowest account
    // code is taken. min() gives the linked object itself when the count is 1; with more than one
    // it is merely the lowest, so AplicaFatosConta uses it only for a count of 1.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT cc.codigo_conta_contabil, coalesce(cc.possui_centro_custo, 0),
       (SELECT count(*) FROM korva_fis.conta_contabil_objeto_custo cco
         WHERE cco.codigo_conta_contabil = cc.codigo_conta_contabil),
       (SELECT min(cco.codigo_objeto_custo) FROM korva_fis.conta_contabil_objeto_custo cco
         WHERE cco.codigo_conta_contabil = cc.codigo_conta_contabil)
  FROM korva_fis.conta_contabil cc
 WHERE cc.conta = :empenho
   AND (cc.codigo_empresa = :empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
 ORDER BY cc.codigo_conta_contabil
 LIMIT 1)SQL"),
                             {{"empenho", Texto(empenho)}, {"empresa", OuZero(empresa)}});
    // No account: the caller gets a FatosConta with its default values.
    if (q->IsEmpty())
        return {};
    return {q->Fields(0)->Value(), q->Fields(1)->AsInteger(), q->Fields(2)->AsInteger(), q->Fields(3)->Value()};
}

void AplicaFatosConta(const FatosConta& fatos, LinhaCusto& linha)
{
    // With a cost centre and one linked object, the row gets that object. With a cost centre and 3
    // objects, the row keeps what the user chose. Without a cost centre the object is cleared.
    if (fatos.possuiCentroCusto == 1 && fatos.possuiObjetoCusto == 1)
        linha.objetoCusto = fatos.objetoUnico;
    else if (fatos.possuiCentroCusto == 0)
        linha.objetoCusto = QVariant();
}

bool DistribuicaoTravadaPelaNota(const TituloDoCusto& titulo)
{
    // Only titles of origin 'M' that point to an entry invoice can be locked; the others are
    // answered without a query.
    if (Vazio(titulo.notaEntrada) || titulo.origem != QLatin1String("M"))
        return false;
    // The invoice locks the title from the configured start date on, that day included. An invoice
    // without an entry date, or a configuration without a start date, locks nothing.
    return sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ 1
  FROM korva_mat.nota_entrada n, korva.config_korva c
 WHERE n.sequencial_nota_entrada = :nota AND n.origem = 'M' AND n.data_entrada IS NOT NULL
   AND c.data_sistema_custo_ne IS NOT NULL AND c.data_sistema_custo_ne <= n.data_entrada)SQL"),
                       {{"nota", titulo.notaEntrada}});
}

void VerificaExclusaoCusto(const TituloDoCusto& titulo)
{
    // Deleting is refused whatever the row contains, while saving is refused only for a new or
    // changed row.
    if (DistribuicaoTravadaPelaNota(titulo))
        Recusa(kMensagemTrava, mtError);
}

QVariant VerificaCustoAntesDeGravar(const TituloDoCusto& titulo, LinhaCusto& linha, const PlanoContas& plano)
{
    FatosConta semFatos;
    // Without facts from the caller a local set takes their place, and what VerificaContaContabil
    // reads into it is gone when the function returns.
    FatosConta& fatos = plano.fatos ? *plano.fatos : semFatos;
    // METODO_C skips only the user check; the row's cost object is still tested against the user
    // in VerificaObjetoDoUsuario.
    if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C"))
        VerificaUsuario(titulo, linha, plano, fatos.possuiObjetoCusto);
    VerificaEmpenhoDoObjeto(titulo, linha, plano, fatos.possuiObjetoCusto);
    VerificaObjetoDoUsuario(titulo, linha, plano, fatos.possuiObjetoCusto);
    VerificaGrupoEmpenho(linha);
    VerificaPrazoMinimo(titulo, linha);
    // Two switches are in play: unificadoJanela decides whether this step runs, while
    // unificadoDetalhe chooses the queries of the earlier checks.
    if (plano.unificadoJanela)
        VerificaContaContabil(titulo, linha, fatos);
    // Comes after the account step because that step may change the cost object: the comparison
    // must see the object that is going to be saved. An unchanged row of a locked title passes.
    if (DistribuicaoTravadaPelaNota(titulo)
        && (linha.nova || Mudou(linha.empenhoAnterior, linha.empenho) || Mudou(linha.objetoAnterior, linha.objetoCusto)))
        Recusa(kMensagemTrava, mtError);
    if (Vazio(linha.codigoHistorico))
        return {};
    bool numero = false;
    const qlonglong codigo = linha.codigoHistorico.toString().trimmed().toLongLong(&numero);
    // A history code that is no whole number gives an empty result with no message, just like a
    // blank one.
    if (!numero)
        return {};
    return RetornaValorCampo(QStringLiteral("KORVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                             QStringLiteral("CODIGO_HISTORICO"), {}, codigo);
}

// A cost object `u` of the user is allowed for the row, by :modo.
const char* const kObjetoPermitido = R"SQL(CASE CAST(:modo AS integer)
       WHEN 0 THEN EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec
                            WHERE ec.codigo_objeto_custo = u.codigo_objeto_custo
                              AND ec.codigo_empenho = CAST(:empenho AS varchar)
                              AND ec.codigo_empresa = CAST(:empresa AS numeric))
       WHEN 1 THEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo cco
                            WHERE cco.codigo_objeto_custo = u.codigo_objeto_custo
                              AND cco.codigo_conta_contabil = CAST(:conta AS numeric))
       ELSE true END)SQL";

// The commitments the user may type: unified, codes of leaf accounts of the
// company or of one it is a branch of; classic, with the company's
// EMPENHO_CONTA row for one of the user's cost objects.
static QString DestinoEmpenho(bool unificado)
{
    // Both forms are conditions on an outer query that must name the commitment e and supply
    // :empresa. The classic form also carries :so_ativos, through the user's subquery.
    return unificado ? QStringLiteral(R"SQL(EXISTS (SELECT 1 FROM korva_fis.conta_contabil cc
                WHERE cc.conta = e.codigo_empenho
                  AND (cc.codigo_empresa = :empresa
                       OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                 WHERE f.codigo_empresa_filial = :empresa))
                  AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0))SQL")
                     : ComObjetosUsuario(R"SQL(EXISTS (SELECT 1 FROM <USUARIO>
                 JOIN korva_ger.empenho_conta ec ON ec.codigo_objeto_custo = u.codigo_objeto_custo
                WHERE ec.codigo_empenho = e.codigo_empenho AND ec.codigo_empresa = :empresa))SQL");
}

int ModoObjetoCusto(bool unificado, const FatosConta& fatos)
{
    // 0 is the classic link through EMPENHO_CONTA, 1 the link to the account, 2 no restriction
    // beyond the user's own objects. Under the unified chart 3 linked objects give 1, while 0 or 1
    // give 2.
    return !unificado ? 0 : fatos.possuiObjetoCusto > 1 ? 1 : 2;
}

QString SQLPesquisaEmpenho(bool unificado)
{
    // The three pieces go in with one arg() call, so text inside them is not scanned for further
    // marks. so_ativos is fixed at 1, which leaves :empresa as the parameter to bind when the
    // lookup runs.
    return QStringLiteral(R"SQL(SELECT DISTINCT /*PRG #4046*/ e.descricao AS "Descrição", e.codigo_empenho AS "%1"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND %2 AND %3)SQL")
        .arg(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Código Empenho"),
             QLatin1String(kGrupoDespesa), DestinoEmpenho(unificado))
        .replace(QStringLiteral(":so_ativos"), QStringLiteral("1"));
}

QString SQLPesquisaObjetoCusto()
{
    // <OBJETO_PERMITIDO> brings :modo, :empenho, :empresa and :conta, which remain to be bound.
    // :modo must come from ModoObjetoCusto for the list to agree with ObjetoCustoPermitido.
    return ComObjetosUsuario(R"SQL(SELECT DISTINCT /*PRG #4046*/ o.descricao AS "Descrição",
       o.codigo_objeto_custo AS "Código"
  FROM <USUARIO>
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = u.codigo_objeto_custo
 WHERE <OBJETO_PERMITIDO>)SQL")
        .replace(QStringLiteral("<OBJETO_PERMITIDO>"), QString::fromUtf8(kObjetoPermitido))
        .replace(QStringLiteral(":so_ativos"), QStringLiteral("1"));
}

bool EmpenhoPermitido(const QVariant& empenho, const QVariant& empresa, bool unificado)
{
    const QString destino = DestinoEmpenho(unificado);
    // Applies the conditions of SQLPesquisaEmpenho to one typed code. Change the two together, or
    // the lookup will offer codes that are refused here.
    return sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG #4046*/ 1
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.codigo_empenho = :empenho AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND %1 AND %2)SQL")
                           .arg(QLatin1String(kGrupoDespesa), destino),
                       {{"empenho", Texto(empenho)}, {"empresa", OuZero(empresa)}, {"so_ativos", 1}});
}

bool ObjetoCustoPermitido(const QVariant& objeto, const QVariant& empenho, const QVariant& empresa, bool unificado,
                          const FatosConta& fatos)
{
    // The typed object must be among the user's active ones and pass the same CASE as the lookup.
    // With mode 2 the second condition is simply true, so only the user's list decides.
    return sql::Existe(ComObjetosUsuario(R"SQL(SELECT /*PRG #4046*/ 1 FROM <USUARIO>
 WHERE u.codigo_objeto_custo = CAST(:objeto AS numeric) AND <OBJETO_PERMITIDO>)SQL")
                           .replace(QStringLiteral("<OBJETO_PERMITIDO>"), QString::fromUtf8(kObjetoPermitido)),
                       {{"so_ativos", 1},
                        {"objeto", OuZero(objeto)},
                        {"modo", ModoObjetoCusto(unificado, fatos)},
                        {"empenho", Texto(empenho)},
                        {"empresa", OuZero(empresa)},
                        {"conta", OuZero(fatos.codigoContaContabil)}});
}

QString ContaDoObjetoCusto(const QVariant& empenho, const QVariant& empresa, const QVariant& objeto,
                           bool soComEmpenhoConta)
{
    // The database function finds the account code for the three values, and the result reads like
    // "1234 - Fretes". With soComEmpenhoConta the account is given only if EMPENHO_CONTA has
    // exactly this commitment, company and object. An empty commitment is sent as "0", which the
    // numeric cast accepts.
    return sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #4046*/ c.conta || ' - ' || c.descricao
  FROM korva_fis.conta_contabil c
 WHERE c.conta = korva_fin.procura_conta_empenho(CAST(:empenho AS numeric), CAST(:empresa AS numeric),
                                                 CAST(:objeto AS numeric))
   AND (:so_empenho_conta = 0
        OR EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec
                    WHERE ec.codigo_empenho = CAST(:empenho AS varchar) AND ec.codigo_empresa = CAST(:empresa AS numeric)
                      AND ec.codigo_objeto_custo = CAST(:objeto AS numeric)))
 ORDER BY c.codigo_conta_contabil
 LIMIT 1)SQL"),
                      {{"empenho", Texto(empenho)},
                       {"empresa", OuZero(empresa)},
                       {"objeto", OuZero(objeto)},
                       {"so_empenho_conta", soComEmpenhoConta ? 1 : 0}})
        .toString();
}

}  // namespace korva::titulo_pagar
