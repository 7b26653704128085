/*
 * Loads an invoice's cost distribution and decides whether its rows, header codes and item splits
 * can be accepted. The Recusa functions return a message for the user, empty when nothing objects,
 * so a caller stops at the first text that is not empty. LeTotaisDistribuicao supplies the totals
 * RecusaNovaDistribuicao judges, and RegraDaConta supplies the account rule
 * RecusaLinhaDistribuicao applies to a row. Both item split checks compare amounts as text built
 * by TextoValorItemRateio and TextoRateio. No state is kept between calls: the checks that need
 * stored data query it each time, so their answer holds only for what the database contains at
 * that moment.
 */
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"

#include "src/invoice_entry/ConsultasDistribuicaoNota.h"

#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/invoice/RegistroCustosNotaEntrada.h"

#include <QDate>

#include <algorithm>
#include "src/foundation/core/Numeros.h"

using platform::Decimal;

namespace korva::nota_entrada {

namespace {

// Both sides of a split comparison go through this one format, so changing its decimals changes
// which differences count as a divergence, not just how amounts look.
const QString kFormatoRateio = QStringLiteral("##,###,###,##0.00");

// Reads an amount as zero when the column is null or the data set does not have it, so sums and
// comparisons need no null test. A misspelt column name therefore also yields zero instead of an
// error.
Decimal DecimalDe(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsDecimal() : Decimal();
}

// Turns a missing value into an invalid QDate, which the callers test with isValid(). A value that
// carries a time loses it here, so the comparisons below go by whole days.
QDate DataDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    return v.toDate();
}

}  // namespace

// The joins to commitment, cost object and account are outer joins, so a distribution row whose
// codes are empty or unknown still appears, with empty descriptions.
void PreparaDistribuicaoCusto(platform::db::Query& Q, platform::db::UpdateSQL& Upd)
{
    Q.SQL().SetText(QStringLiteral(R"SQL(SELECT C.ID_NOTA_ENTRADA_CUSTO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_EMPENHO,
       C.CODIGO_OBJETO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.VALOR, C.ORIGEM, C.VERSAO_REGISTRO,
       E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA
  FROM KORVA_MAT.NOTA_ENTRADA_CUSTO C
  LEFT JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY C.ID_NOTA_ENTRADA_CUSTO)SQL"));
    registros::PreparaAtualizacaoCustoNota(Upd);
    // The query keeps a pointer to Upd, not a copy, so Upd must outlive the query's use of it.
    Q.UpdateObject = &Upd;
    Q.SetCachedUpdates(true);
}

// An aggregate without GROUP BY gives exactly one row, even for an invoice with no distribution,
// where NVL makes the sum 0. With an invoice total of 1000 and rows of 300 and 450,
// VALOR_DISTRIBUIDO is 750 and A_DISTRIBUIR is 250.
QString SQLTotalCusto()
{
    return QStringLiteral(R"SQL(SELECT NVL(SUM(C.VALOR), 0) VALOR_DISTRIBUIDO,
       (SELECT N.VALOR_TOTAL FROM KORVA_MAT.NOTA_ENTRADA N
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) - NVL(SUM(C.VALOR), 0) A_DISTRIBUIR
  FROM KORVA_MAT.NOTA_ENTRADA_CUSTO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL");
}

TotaisDistribuicao LeTotaisDistribuicao(const QVariant& Nota)
{
    const auto q = sql::Abre(SQLTotalCusto(), {{"SEQUENCIAL_NOTA_ENTRADA", Nota}});
    // If the invoice is not found, its total is null and so is A_DISTRIBUIR, which DecimalDe turns
    // into 0. The order of the two values must follow the member order of TotaisDistribuicao.
    return {DecimalDe(*q, "VALOR_DISTRIBUIDO"), DecimalDe(*q, "A_DISTRIBUIR")};
}

// With both dates present this is the exact opposite of the refusal in RecusaDataSistemaCusto.
// With either one missing it returns false while that function still refuses nothing, so an empty
// refusal there does not mean the distribution is in use.
bool DistribuicaoEmUso(const QVariant& DataSistema, const QVariant& DataEntrada)
{
    const QDate sistema = DataDe(DataSistema);
    const QDate entrada = DataDe(DataEntrada);
    return sistema.isValid() && entrada.isValid() && sistema <= entrada;
}

QString RecusaDataSistemaCusto(const QVariant& DataSistema, const QVariant& DataEntrada)
{
    const QDate sistema = DataDe(DataSistema);
    const QDate entrada = DataDe(DataEntrada);
    // A start date of 10 March refuses an entry on 9 March and lets one on 10 March through. A
    // missing date is no ground for refusal.
    if (sistema.isValid() && entrada.isValid() && sistema > entrada)
        return QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!");
    return {};
}

QString RecusaNovaDistribuicao(const TotaisDistribuicao& Totais)
{
    // The second condition matters for an invoice of total 0 without rows: its remainder is 0 as
    // well, yet nothing was distributed, so the first row is still allowed. With a total of 1000
    // fully distributed, 0 remains and 1000 is distributed, and the new row is refused.
    if (Totais.aDistribuir == Decimal() && Totais.distribuido > Decimal())
        return QStringLiteral("Não há mais Saldo a ser Distribuído!!!");
    return {};
}

// Two signs tie a row to the item split: a split row of the same invoice with the same commitment,
// or the row's own origin mark. The lookup runs first, so when both apply the user is told to
// change the split on the item.
QString RecusaAlteracaoOrigemItem(const QVariant& Nota, const QVariant& CodigoEmpenho, const QString& Origem)
{
    if (sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_EMPENHO = :EMPENHO)SQL"),
                    {{"NOTA", Nota}, {"EMPENHO", CodigoEmpenho}}))
        return QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
                              "distribuição do item. Por favor, altere a distribuição pelo item !");
    if (Origem == u"A")
        return QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
                              "distribuição do item.\rCaso deseje alterá-lo, verifique as configurações de Conta "
                              "Contábil e Objeto de Custo do Material!");
    return {};
}

// Checks run from general to specific: the user's own flag, the approval setting, the user's
// exemption, and only then the invoice's titles. Exclusao changes the wording alone; deleting and
// changing depend on the same flag.
QString RecusaPermissaoDistribuicao(const QVariant& Nota, const QString& Usuario, bool Exclusao)
{
    const auto funcionario = sql::Abre(QStringLiteral(R"SQL(SELECT NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE,
       ALTERAR_DISTRIBUICAO
  FROM KORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(:USUARIO))SQL"),
                                       {{"USUARIO", Usuario}});
    // A user name with no employee row is refused like one whose flag is 0 or null. IsEmpty must
    // be tested first, because without a row there is no value to read.
    if (funcionario->IsEmpty() || funcionario->FieldByName("PERMITE")->AsInteger() == 0)
        return Exclusao ? QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !")
                        : QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !");
    // Titles matter only while the approval setting is 1; with another value the flag checked
    // above is enough.
    if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return {};
    const auto* alterar = funcionario->FieldByName("ALTERAR_DISTRIBUICAO");
    // Null counts as permission here, unlike the first flag, where null refuses. Only an explicit
    // 0 sends the user on to the title check.
    if (alterar->IsNull() || alterar->AsInteger() != 0)
        return {};
    // Any approved or visaed title of the invoice holds its distribution.
    const bool aprovado = sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_FIN.TITULO_PAGAR T
 WHERE (T.SEQUENCIAL_NOTA_ENTRADA = :NOTA
        OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KORVA_MAT.VENCIMENTOS_NOTA V
                                          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA))
   AND T.SITUACAO_APROVACAO IN ('A', 'V')
   AND NVL(T.ORIGEM, ' ') <> 'P')SQL"),
                                      {{"NOTA", Nota}});
    if (!aprovado)
        return {};
    return Exclusao ? QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos "
                                     "Aprovados ou Vistados !")
                    : QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos "
                                     "Aprovados ou Vistados !");
}

// Looks the commitment code up as an account number, in the company itself or in the company that
// FILIAL links it to. If several accounts match, the one with the lowest key decides, because only
// the first row of the ordered result is read.
RegraContaObjeto RegraDaConta(const QVariant& CodigoEmpenho, const QVariant& Empresa)
{
    RegraContaObjeto r;
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT CC.CODIGO_CONTA_CONTABIL, CC.CONTA, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO
  FROM KORVA_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = :EMPENHO
   AND (CC.CODIGO_EMPRESA = :EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY CC.CODIGO_CONTA_CONTABIL)SQL"),
                             {{"EMPENHO", CodigoEmpenho.toString()}, {"EMPRESA", Empresa}});
    // Without a match the defaults stay, and possuiCentroCusto 0 then looks like an account that
    // takes no cost object. Callers must test encontrada before trusting that 0.
    if (q->IsEmpty())
        return r;
    r.encontrada = true;
    r.possuiCentroCusto = q->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger();
    r.objetosVinculados = q->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger();
    r.codigoContaContabil = q->FieldByName("CODIGO_CONTA_CONTABIL")->Value();
    // MIN returns some code for any number of links, so it identifies the object only when the
    // count is exactly 1. The description is looked up in that case alone.
    if (r.objetosVinculados == 1) {
        r.objetoUnico = q->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
        r.descricaoObjetoUnico =
            sql::Valor(QStringLiteral("SELECT DESCRICAO FROM KORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO"),
                       {{"OBJETO", r.objetoUnico}})
                .toString();
    }
    // Cost centre flag 1 with one linked object locks the field and imposes that object; flag 1
    // with none or with three leaves the choice open. Flag 0 locks the field whatever is linked.
    if (r.possuiCentroCusto == 1 && r.objetosVinculados == 1) {
        r.objetoTravado = true;
        r.objetoImposto = r.objetoUnico;
    } else if (r.possuiCentroCusto == 0) {
        r.objetoTravado = true;
        // This stores a null value inside the optional, which means the object is to be cleared.
        // An empty optional, as in the open case, means the object is left as it is, so the two
        // must not be merged.
        r.objetoImposto = QVariant();
    }
    return r;
}

namespace {

// Unified chart: the row's object is an active one of the user and its
// commitment is a permitted leaf account of the company.
bool ObjetoDoUsuarioNaConta(const QVariant& Nota, const QVariant& Empenho, const QVariant& Objeto, const QVariant& Empresa,
                            const QString& Usuario)
{
    // The text in %1 comes from CondicaoContaReferenciada. NOTA and REFERENCIADA are not named in
    // the SQL written here, so they are bound for that inserted condition and must stay in step
    // with it.
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF
  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO
  JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO
  JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = :EMPENHO
  JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO
  LEFT JOIN KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         ON X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
 WHERE UPPER(F.USERNAME) = UPPER(:USUARIO) AND OCF.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1
   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
   AND (CC.CODIGO_EMPRESA = :EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F2.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F2 WHERE F2.CODIGO_EMPRESA_FILIAL = :EMPRESA))
   AND %1)SQL").arg(CondicaoContaReferenciada()),
                       {{"USUARIO", Usuario}, {"OBJETO", Objeto}, {"EMPENHO", Empenho.toString()}, {"EMPRESA", Empresa},
                        {"NOTA", Nota}, {"REFERENCIADA", RestricaoNotasReferenciadas(Nota)}});
}

}  // namespace

// Runs the checks in a fixed order and returns the first refusal, so the order decides which
// message a row with several problems gets. The permission, group and typed account checks come
// first; those after the Unificado test apply only when the chart of accounts serves as commitment
// list.
QString RecusaLinhaDistribuicao(const platform::db::DataSet& Linha, const QVariant& Empresa, const QString& Usuario,
                                bool Unificado, QVariant* CodigoContaContabil)
{
    const QVariant Nota = Linha.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value();
    const QVariant empenho = Linha.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Value();
    const QVariant objeto = Linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value();
    const bool temEmpenho = !empenho.isNull() && !empenho.toString().isEmpty();
    const bool temObjeto = !objeto.isNull() && !objeto.toString().isEmpty();
    // The pair is checked only when both codes are filled; a row with just one of them passes this
    // step. Here the pair must be registered for the company and the object assigned to the user.
    if (temEmpenho && temObjeto && !Unificado) {
        const bool permitido = sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF
  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO
  JOIN KORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = OF.CODIGO_OBJETO_CUSTO
 WHERE UPPER(F.USERNAME) = UPPER(:USUARIO) AND OF.CODIGO_OBJETO_CUSTO = :OBJETO
   AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)SQL"),
                                           {{"USUARIO", Usuario}, {"OBJETO", objeto}, {"EMPENHO", empenho.toString()},
                                            {"EMPRESA", Empresa}});
        if (!permitido)
            return QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!");
    }
    if (temEmpenho && temObjeto && Unificado && !ObjetoDoUsuarioNaConta(Nota, empenho, objeto, Empresa, Usuario)) {
        // Only an invoice whose header account spreads over several objects insists on the pair.
        const QVariant empenhoCabecalho = sql::Valor(
            QStringLiteral("SELECT CODIGO_EMPENHO FROM KORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
            {{"NOTA", Nota}});
        // A failed pair is therefore tolerated when the header has no commitment, or when its
        // account links to at most one object.
        if (!empenhoCabecalho.isNull() && RegraDaConta(empenhoCabecalho, Empresa).objetosVinculados > 1)
            return QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!");
    }
    // This applies in both modes, since it does not look at Unificado. A commitment that does not
    // exist, or has no group, finds no row and gets the same refusal.
    if (temEmpenho
        && !sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM KORVA_GER.EMPENHO E
  JOIN KORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I'))SQL"),
                        {{"EMPENHO", empenho.toString()}}))
        return QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
    // The data set may come without a CONTA column, hence FindField and the null test. A missing,
    // empty or blank account skips the check and leaves CodigoContaContabil untouched.
    const auto* campoConta = Linha.FindField(QStringLiteral("CONTA"));
    const QString contaDigitada = campoConta ? campoConta->AsString().trimmed() : QString();
    if (!contaDigitada.isEmpty()) {
        // The company's account (or its head office's) of that number; the lowest key when several.
        const auto conta = sql::Abre(QStringLiteral(R"SQL(SELECT CC.CODIGO_CONTA_CONTABIL,
       PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS
  FROM KORVA_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = :CONTA
   AND (CC.CODIGO_EMPRESA = :EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY CC.CODIGO_CONTA_CONTABIL
 LIMIT 1)SQL"),
                                     {{"CONTA", contaDigitada}, {"EMPRESA", Empresa}});
        if (conta->IsEmpty())
            return QStringLiteral("Conta Contábil inválida !");
        if (conta->FieldByName(QStringLiteral("FILHOS"))->AsInteger() != 0)
            return QStringLiteral("Conta Contábil não é do último nível !");
        // The key is handed over before the remaining checks have run, so a later refusal can
        // still follow. The caller should use it only when the returned text is empty.
        if (CodigoContaContabil)
            *CodigoContaContabil = conta->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))->Value();
    }
    // Without a unified chart, or without a commitment, there is no account rule left to apply.
    if (!Unificado || !temEmpenho)
        return {};
    const RegraContaObjeto conta = RegraDaConta(empenho, Empresa);
    // Once an account has linked objects, the row must name one of them and it must be active. A
    // row without an object is refused too, because temObjeto false makes vinculado false without
    // running the query.
    if (conta.objetosVinculados > 0) {
        const bool vinculado = temObjeto && sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
  JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO
 WHERE X.CODIGO_CONTA_CONTABIL = :CONTA AND X.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1)SQL"),
                                                        {{"CONTA", conta.codigoContaContabil}, {"OBJETO", objeto}});
        if (!vinculado)
            return QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    }
    // Testing encontrada keeps an unknown account, whose flag is 0 only by default, from being
    // reported as one that takes no object. Such an account is left for the validity check below.
    if (conta.encontrada && conta.possuiCentroCusto == 0 && temObjeto)
        return QStringLiteral("Objeto de Custo não Permitido! A Conta Contábil ") + empenho.toString()
               + QStringLiteral(" não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !");
    // The last test asks for an active commitment enabled for finance whose account has no child
    // accounts and belongs to the company or to the one FILIAL links it to. NOTA and REFERENCIADA
    // again serve the condition inserted at %1.
    const bool contaValida = sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_GER.EMPENHO E
  JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
   AND (CC.CODIGO_EMPRESA = :EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
   AND %1)SQL").arg(CondicaoContaReferenciada()),
                                         {{"EMPENHO", empenho.toString()}, {"EMPRESA", Empresa}, {"NOTA", Nota},
                                          {"REFERENCIADA", RestricaoNotasReferenciadas(Nota)}});
    if (!contaValida)
        return QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! ");
    return {};
}

// Unificado only changes the wording, since the same commitment row is read in both modes. The
// active flag is tested first, so a code that is both inactive and not enabled for finance is
// reported as inactive.
QString RecusaEmpenhoCabecalho(const QString& Codigo, bool Unificado)
{
    if (Codigo.trimmed().isEmpty())
        return {};
    const auto q = sql::Abre(QStringLiteral("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM KORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                             {{"CODIGO", Codigo.trimmed()}});
    if (q->IsEmpty())
        return {};
    if (q->FieldByName("ATIVO")->AsInteger() == 0)
        return Unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!");
    if (q->FieldByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0)
        return Unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                         : QStringLiteral("Empenho não ativado para Financeiro!!");
    return {};
}

QString RecusaObjetoCustoCabecalho(const QString& Codigo)
{
    if (Codigo.trimmed().isEmpty())
        return {};
    // Text that yields no code skips the query and ends up as a null value, just like a code
    // without a row or with a null flag read as 0. These cases share the one refusal below.
    const std::optional<qint64> codigo = CodigoDigitado(Codigo);
    const QVariant ativo = codigo ? sql::Valor(QStringLiteral("SELECT NVL(ATIVO, 0) FROM KORVA_GER.OBJETO_CUSTO "
                                                              "WHERE CODIGO_OBJETO_CUSTO = :CODIGO"),
                                               {{"CODIGO", *codigo}})
                                  : QVariant();
    if (ativo.isNull() || ativo.toInt() == 0)
        return QStringLiteral("Objeto de Custo não esta Ativo!!");
    return {};
}

int AlturaGrupoCusto(const MedidasGrupoCusto& m)
{
    const int altura = m.linhas > 0 ? m.cabecalhoGrade + m.painelInferior + m.painelSuperior + m.linhaGrupo
                                          + std::min(m.linhas, 10) * m.linhaDados - 2
                                    : m.alturaAba / (m.compensadosVisiveis ? 3 : 2);
    return std::max(altura, 115);
}

// --- item split -------------------------------------------------------------------

QString TextoRateio(const Decimal& Valor) { return FormatFloat(kFormatoRateio, Valor); }

// For a total of 100, discount 10, freight 5, expenses 3, withheld ST 4 and no ST of its own, the
// amount is 98 with the header discount, and 102 when ComST is also set. If the item has ST of its
// own, the withheld part is left out.
QString TextoValorItemRateio(const ItemRateio& Item, bool DescontoNoCabecalho, bool ComST)
{
    if (Item.valorTotal == Decimal())
        return {};
    Decimal valor = Item.valorTotal;
    if (DescontoNoCabecalho)
        valor -= Item.descontoNota;
    valor += Item.valorFrete + Item.despesasAcessorias;
    if (ComST && Item.valorIcmsSt <= Decimal())
        valor += Item.valorIcmsStRetido;
    return TextoRateio(valor);
}

namespace {

// The split is summed by invoice, material and warehouse, the key VerificaRateioDoItem also uses.
// The category is an outer join with NVL, so an invoice without a category still contributes its
// items marked for direct application.
const char kItensRateio[] = R"SQL(SELECT I.CODIGO_MATERIAL, I.VALOR_TOTAL, I.DESCONTO_NOTA, I.VALOR_FRETE,
       I.DESPESAS_ACESSORIAS, I.VALOR_ICMS_ST_RETIDO, I.VALOR_ICMS_ST,
       (SELECT NVL(SUM(O.VALOR), 0) FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
         WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
           AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
           AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO) RATEIO
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND (NVL(C.OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) = 1 OR NVL(I.APLICACAO_DIRETA, 0) = 1)
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)SQL";

ItemRateio ItemDe(const platform::db::DataSet& q)
{
    ItemRateio i;
    i.codigoMaterial = q.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString();
    i.valorTotal = DecimalDe(q, "VALOR_TOTAL");
    i.descontoNota = DecimalDe(q, "DESCONTO_NOTA");
    i.valorFrete = DecimalDe(q, "VALOR_FRETE");
    i.despesasAcessorias = DecimalDe(q, "DESPESAS_ACESSORIAS");
    i.valorIcmsStRetido = DecimalDe(q, "VALOR_ICMS_ST_RETIDO");
    i.valorIcmsSt = DecimalDe(q, "VALOR_ICMS_ST");
    i.rateio = DecimalDe(q, "RATEIO");
    return i;
}

}  // namespace

QStringList ItensDivergentesRateio(const QVariant& Nota, bool DescontoNoCabecalho)
{
    QStringList materiais;
    const auto q = sql::Abre(QString::fromUtf8(kItensRateio), {{"NOTA", Nota}});
    for (; !q->Eof(); q->Next()) {
        const ItemRateio item = ItemDe(*q);
        // Comparing formatted texts instead of decimals keeps differences beyond the displayed
        // decimals from counting. Withheld ST stays out of this comparison, because ComST is
        // false.
        if (TextoValorItemRateio(item, DescontoNoCabecalho, false) != TextoRateio(item.rateio))
            materiais << item.codigoMaterial;
    }
    return materiais;
}

// The codes are joined without spaces, so materials 10 and 25 appear as (10,25).
QString MensagemDivergenciaRateio(const QStringList& Materiais)
{
    if (Materiais.isEmpty())
        return {};
    return QStringLiteral("Existem os itens (") + Materiais.join(u',')
           + QStringLiteral(") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a "
                            "pagar!");
}

// Has three kinds of outcome: accepted, accepted with a warning in aviso, and refused with aceito
// false. Callers must look at aceito and at the texts separately, because a warning does not block
// and one refusal carries no text.
ResultadoRateioItem VerificaRateioDoItem(const platform::db::DataSet& Item, const ContextoRateioItem& Contexto)
{
    ResultadoRateioItem r;
    const auto rateio = sql::Abre(QStringLiteral(R"SQL(SELECT NVL(SUM(O.VALOR), 0) TOTAL,
       NVL(SUM(NVL(O.QUANTIDADE_OS_MANUTENCAO, 0)), 0) QUANTIDADE, COUNT(*) LINHAS
  FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND O.CODIGO_MATERIAL = :MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :ALMOXARIFADO)SQL"),
                                  {{"NOTA", Item.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value()},
                                   {"MATERIAL", Item.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value()},
                                   {"ALMOXARIFADO", Item.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->Value()}});
    const Decimal total = DecimalDe(*rateio, "TOTAL");
    const Decimal quantidade = DecimalDe(*rateio, "QUANTIDADE");
    // Goods of value zero, or null, end the check here and are always accepted. LINHAS tells an
    // item without split rows, which passes silently, from one whose rows exist, which gets the
    // warning even if they add up to 0.
    if (DecimalDe(Item, "VALOR_MERCADORIA") == Decimal()) {
        if (rateio->FieldByName(QStringLiteral("LINHAS"))->AsInteger() > 0)
            r.aviso = QStringLiteral("O total do rateio custo ( ") + TextoRateio(total)
                      + QStringLiteral(" ) não confere com o \r\nvalor da nota ( 0,00 ) !");
        return r;
    }
    ItemRateio item;
    item.valorTotal = DecimalDe(Item, "VALOR_TOTAL");
    item.descontoNota = DecimalDe(Item, "DESCONTO_NOTA");
    item.valorFrete = DecimalDe(Item, "VALOR_FRETE");
    item.despesasAcessorias = DecimalDe(Item, "DESPESAS_ACESSORIAS");
    item.valorIcmsStRetido = DecimalDe(Item, "VALOR_ICMS_ST_RETIDO");
    item.valorIcmsSt = DecimalDe(Item, "VALOR_ICMS_ST");
    const QString a = TextoValorItemRateio(item, Contexto.descontoNoCabecalho, true);
    const QString b = TextoRateio(total);
    if (a != b) {
        // A mismatch refuses the item only while the XML dialog is on screen and the invoice was
        // not imported from XML; that refusal sets neither text. In the other cases the item is
        // accepted with a warning, and the service order quantity below is not checked.
        if (!Contexto.dialogoXmlNaTela || Contexto.notaImportadaXml) {
            r.aviso = QStringLiteral("O total do rateio custo ( ") + b + QStringLiteral(" ) não confere com o \r\nvalor da nota ( ")
                      + a + QStringLiteral(" ) !");
            return r;
        }
        r.aceito = false;
        return r;
    }
    const Decimal conversao = DecimalDe(Item, "QUANTIDADE_CONVERSAO");
    // The quantities are compared as decimals and must match exactly, but only when the setting is
    // 1 and the status is not F. With 12 converted units on the item and 10 on its service orders,
    // the item is refused and both figures are shown.
    if (conversao == quantidade || Contexto.exigeOsAplicacaoDireta != 1 || Contexto.situacao == u"F")
        return r;
    r.aceito = false;
    r.erro = QStringLiteral("A quantidade ( ") + FloatToStr(quantidade.ToDouble())
             + QStringLiteral(" ) da ordem de serviço na distribuição não confere com a \r\nquantidade do item ( ")
             + FloatToStr(conversao.ToDouble()) + QStringLiteral(" ) ! Por Favor verifique!");
    return r;
}

}  // namespace korva::nota_entrada
