/*
 * Supports the distribution of an incoming invoice item's cost over accounts, cost objects, assets
 * and service orders. The item and the cost row being edited arrive as data sets, the rest is read
 * from the database on each call, and no state is kept here between calls. TotalCustoItem gives
 * the balance that ValidaSaldoParaAdicionar tests, and ContaContabilDaLinha gives the account data
 * that AplicaContaContabil and ValidaObjetoCustoDaConta work on. The functions named Valida show
 * their own message before returning false, so a caller just stops. The functions named Sql return
 * query text whose named parameters the caller must bind.
 */
#include "src/invoice_items/DistribuicaoCustoItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/RegistroCustosNotaEntrada.h"
#include "src/records/tabela/ComandoRegistro.h"

#include <algorithm>

namespace korva::itens_entrada {

using platform::Decimal;
using platform::Rounding;
using platform::db::DataSet;
using namespace platform::ui;

namespace {

// The field pointer is dereferenced without a test, so the column must exist in the data set;
// DefineSeExiste is the helper for columns that may be absent.
Decimal Dec(const DataSet& d, const char* campo) { return d.FieldByName(QLatin1String(campo))->AsDecimal(); }
QVariant Val(const DataSet& d, const char* campo) { return d.FieldByName(QLatin1String(campo))->Value(); }

// For display columns that some row data sets carry and others do not: FindField's null result
// means the column is skipped, so the same code can fill either kind of row.
void DefineSeExiste(DataSet& d, const char* campo, const QVariant& valor)
{
    if (auto* f = d.FindField(QLatin1String(campo)))
        f->SetValue(valor);
}

void Aviso(const QString& texto) { MessageDlg(texto, mtWarning, {mbOK}); }
void Erro(const QString& texto) { MessageDlg(texto, mtError, {mbOK}); }

}  // namespace

// Finds how much of the item is already in cost rows and how much is left. With VALOR_TOTAL 200,
// freight 10, no accessory expenses, a discount share of 10 and 100 already distributed,
// ADistribuir is 200 + 10 - 10 - 100 = 100.
TotalCusto TotalCustoItem(const DataSet& item)
{
    // The item's own discount is left out of the stored sum and added back from the data set, so
    // an edit not yet saved counts. A new item has no sequence number; the -1 then keeps the <>
    // comparison from becoming null, which would drop the other items from the sum. The outer nvl
    // calls are needed because sum over no rows gives null, not zero.
    const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nvl((SELECT sum(o.valor)
              FROM korva_mat.objeto_custo_item_entrada o
             WHERE o.sequencial_nota_entrada = n.sequencial_nota_entrada
               AND o.codigo_material = :codigo_material), 0) valor_distribuido,
       nvl(n.descontos, 0) descontos,
       nvl(n.total_produtos, 0) + nvl(n.valor_servico, 0) total_nota,
       nvl((SELECT sum(nvl(o.valor_desconto_item, 0))
              FROM korva_mat.item_entrada o
             WHERE o.sequencial_nota_entrada = n.sequencial_nota_entrada
               AND o.sequencial_item_entrada <> nvl(CAST(:sequencial_item_entrada AS numeric), -1)), 0)
         + nvl(CAST(:valor_desconto_item AS numeric), 0) descontos_itens
  FROM korva_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = :sequencial_nota_entrada)SQL"),
                                        {{"codigo_material", Val(item, "CODIGO_MATERIAL")},
                                         {"sequencial_item_entrada", Val(item, "SEQUENCIAL_ITEM_ENTRADA")},
                                         {"valor_desconto_item", item.FieldByName(QStringLiteral("VALOR_DESCONTO_ITEM"))->AsDecimalString()},
                                         {"sequencial_nota_entrada", Val(item, "SEQUENCIAL_NOTA_ENTRADA")}});
    // An invoice that is not in the database gives a default TotalCusto rather than an error.
    if (query->IsEmpty())
        return {};
    TotalCusto t;
    t.ValorDistribuido = query->FieldByName(QStringLiteral("VALOR_DISTRIBUIDO"))->AsDecimal();
    // Without a total there is nothing to compute a balance from: the distributed amount is still
    // returned, and ADistribuir keeps its default.
    if (item.FieldByName(QStringLiteral("VALOR_TOTAL"))->IsNull())
        return t;
    const Decimal descontos = query->FieldByName(QStringLiteral("DESCONTOS"))->AsDecimal();
    const Decimal totalNota = query->FieldByName(QStringLiteral("TOTAL_NOTA"))->AsDecimal();
    // The invoice discount is shared out only while the items' own discounts add up to zero or
    // less. One item with a discount of its own is enough to turn the sharing off for the whole
    // invoice.
    const bool semDescontoItem = query->FieldByName(QStringLiteral("DESCONTOS_ITENS"))->AsDecimal() <= Decimal();
    Decimal valor = Dec(item, "VALOR_TOTAL") + Dec(item, "DESPESAS_ACESSORIAS") + Dec(item, "VALOR_FRETE");
    // The test of totalNota also protects the division below from a zero divisor.
    if (descontos != Decimal() && totalNota != Decimal() && semDescontoItem) {
        // The invoice discount's share of this item, as a percentage of the goods.
        const Decimal percentual = (Dec(item, "VALOR_MERCADORIA") * Decimal(100)).Divide(totalNota, 10, Rounding::HalfAwayFromZero);
        // The percentage keeps ten decimals and the money two, so the rounding to cents happens
        // once, at the end. Goods of 100 in an invoice of 300 give 33.3333333333 percent, and an
        // invoice discount of 10 then takes 3.33 off this item.
        valor -= (descontos * percentual).Divide(Decimal(100), 2, Rounding::HalfAwayFromZero);
    }
    // The item's value is rounded to cents before the distributed sum is taken off, so that a
    // leftover fraction of a cent in the value does not stay behind as a balance.
    t.ADistribuir = valor.Round(2, Rounding::HalfAwayFromZero) - t.ValorDistribuido;
    return t;
}

// Refuses another cost row when the balance is exactly zero and something has been distributed.
// Both conditions matter: an item with zero balance and nothing distributed, such as one whose
// value is still zero, may receive its first row.
bool ValidaSaldoParaAdicionar(const TotalCusto& total)
{
    if (total.ADistribuir == Decimal() && total.ValorDistribuido > Decimal()) {
        Aviso(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
        return false;
    }
    return true;
}

// Checks one row's value against what the other rows of the same invoice, material and warehouse
// leave free. The row's own stored value is excluded by its id, so editing a saved row does not
// count it twice; a row without an id uses -1 and all stored rows count as others. The ceiling is
// built from the item's parts, not from TotalCustoItem.
bool ValidaValorLinhaCusto(const DataSet& item, const DataSet& linha)
{
    const auto outras = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nvl(sum(valor), 0)
  FROM korva_mat.objeto_custo_item_entrada
 WHERE codigo_material = :codigo_material
   AND codigo_almoxarifado = :codigo_almoxarifado
   AND sequencial_nota_entrada = :sequencial_nota_entrada
   AND id_objeto_custo_item_entrada <> nvl(CAST(:id AS numeric), -1))SQL"),
                                         {{"codigo_material", Val(item, "CODIGO_MATERIAL")},
                                          {"codigo_almoxarifado", Val(item, "CODIGO_ALMOXARIFADO")},
                                          {"sequencial_nota_entrada", Val(item, "SEQUENCIAL_NOTA_ENTRADA")},
                                          {"id", Val(linha, "ID_OBJETO_CUSTO_ITEM_ENTRADA")}});
    // Goods 100, IPI 5 and freight 10, with 60 in other rows, leave a ceiling of 55: a row of
    // 55.00 passes and one of 55.01 is refused. Both sides are rounded with the same mode, so a
    // row that uses up the exact balance is not rejected over a fraction of a cent.
    const Decimal teto = (Dec(item, "VALOR_MERCADORIA") + Dec(item, "DESPESAS_ACESSORIAS") + Dec(item, "VALOR_IPI")
                          + Dec(item, "VALOR_FRETE") - outras->Fields(0)->AsDecimal() + Dec(item, "VALOR_ICMS_ST"))
                             .Round(2, Rounding::HalfEven);
    if (teto < Dec(linha, "VALOR").Round(2, Rounding::HalfEven)) {
        Aviso(QStringLiteral("Valor maior que saldo a ser Distribuído!!!"));
        return false;
    }
    return true;
}

// Looks the account up by its code in the company itself or in the company it is a branch of; if
// several match, the lowest codigo_conta_contabil wins. PossuiObjetoCusto is a count of linked
// cost objects, not a flag. ObjetoCustoUnico is filled only when that count is exactly 1, through
// the HAVING clause: an account with two linked objects returns a count of 2 and a null object.
ContaCusto ContaContabilDaLinha(const QVariant& CodigoEmpenho, const QVariant& CodigoEmpresa)
{
    const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nvl(cc.possui_centro_custo, 0) possui_centro_custo,
       (SELECT count(*) FROM korva_fis.conta_contabil_objeto_custo x
         WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) possui_objeto_custo,
       (SELECT min(x.codigo_objeto_custo) FROM korva_fis.conta_contabil_objeto_custo x
         WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil
        HAVING count(*) = 1) codigo_objeto_custo
  FROM korva_fis.conta_contabil cc
 WHERE cc.conta = :codigo_empenho
   AND (cc.codigo_empresa = :codigo_empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                  WHERE f.codigo_empresa_filial = :codigo_empresa))
 ORDER BY cc.codigo_conta_contabil)SQL"),
                                        {{"codigo_empenho", CodigoEmpenho}, {"codigo_empresa", CodigoEmpresa}});
    ContaCusto conta;
    // Encontrada is set only past this point, so callers can tell an unknown account from one
    // without cost centre or objects.
    if (query->IsEmpty())
        return conta;
    conta.Encontrada = true;
    conta.PossuiCentroCusto = query->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsInteger();
    conta.PossuiObjetoCusto = query->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger();
    conta.ObjetoCustoUnico = query->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value();
    if (!conta.ObjetoCustoUnico.isNull())
        conta.DescricaoObjetoCustoUnico = korva::sql::Valor(
            QStringLiteral("SELECT descricao FROM korva_ger.objeto_custo WHERE codigo_objeto_custo = :codigo"),
            {{"codigo", conta.ObjetoCustoUnico}});
    return conta;
}

// Brings the row's cost object in line with the account just chosen. With a cost centre and
// exactly one linked object there is no choice to make, so it is filled in; without a cost centre
// the object is cleared. In the remaining cases, for example a cost centre with three linked
// objects, the row keeps what it has and the user decides.
void AplicaContaContabil(DataSet& linha, const ContaCusto& conta)
{
    if (conta.PossuiCentroCusto == 1 && conta.PossuiObjetoCusto == 1) {
        linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetValue(conta.ObjetoCustoUnico);
        DefineSeExiste(linha, "DESCRICAO_OBJETO_CUSTO", conta.DescricaoObjetoCustoUnico);
    } else if (conta.PossuiCentroCusto == 0) {
        linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
        DefineSeExiste(linha, "DESCRICAO_OBJETO_CUSTO", QVariant());
    }
}

// An account with linked objects accepts just those of them that are active; an account with none
// skips the check. A row without a cost object matches nothing in the query and is refused when
// the account has links. This is more than a test, since it can also change the row.
bool ValidaObjetoCustoDaConta(DataSet& linha, const ContaCusto& conta)
{
    if (conta.PossuiObjetoCusto >= 1) {
        const bool permitido = korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fis.conta_contabil cc
  JOIN korva_fis.conta_contabil_objeto_custo x ON x.codigo_conta_contabil = cc.codigo_conta_contabil
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = x.codigo_objeto_custo AND o.ativo = 1
 WHERE cc.conta = :codigo_empenho
   AND x.codigo_objeto_custo = :codigo_objeto_custo)SQL"),
                                                  {{"codigo_empenho", Val(linha, "CODIGO_EMPENHO")},
                                                   {"codigo_objeto_custo", Val(linha, "CODIGO_OBJETO_CUSTO")}});
        if (!permitido) {
            Erro(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
            return false;
        }
    }
    // An account without cost centre must not leave an object on the row, so it is cleared here
    // even if AplicaContaContabil did not run for this row.
    if (conta.PossuiCentroCusto == 0)
        linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Clear();
    return true;
}

// Returns the code that the account queries receive as :referenciada. They react to 1 and 2; other
// values, including the 0 that a null result converts to, leave the accounts unrestricted by
// referenced invoices.
int NotaReferenciada(const QVariant& SequencialNotaEntrada)
{
    return korva::sql::Valor(QStringLiteral("SELECT pkg_nota_entrada.verificanotareferenciada(:nota)"),
                             {{"nota", SequencialNotaEntrada}})
        .toInt();
}

// The variant with a message, for a code the user has just entered; ContaFinanceiraValida does the
// same check silently.
bool ValidaContaFinanceira(const QVariant& CodigoEmpenho, const DataSet& item, const QVariant& CodigoEmpresa)
{
    const bool valida = ContaFinanceiraValida(CodigoEmpenho, item, CodigoEmpresa);
    if (!valida)
        Erro(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                            "É necessário configurá-la no cadastro de Plano de Contas! "));
    return valida;
}

// Runs the same query that supplies the account list, so what the list offers and what is accepted
// stay in step. A caller that already holds the reference code, for instance when testing many
// rows of one invoice, passes it in Referenciada and saves a database call; NotaReferenciada runs
// only when it is empty.
bool ContaFinanceiraValida(const QVariant& CodigoEmpenho, const DataSet& item, const QVariant& CodigoEmpresa,
                           std::optional<int> Referenciada)
{
    const QVariant nota = Val(item, "SEQUENCIAL_NOTA_ENTRADA");
    const bool valida = korva::sql::Existe(SqlContasFinanceiras(),
                                           {{"codigo_empenho", CodigoEmpenho},
                                            {"codigo_empresa", CodigoEmpresa},
                                            {"referenciada", Referenciada ? *Referenciada : NotaReferenciada(nota)},
                                            {"nota", nota},
                                            {"codigo_material", Val(item, "CODIGO_MATERIAL")}});
    return valida;
}

// One text serves two uses: a null :codigo_empenho lists the accounts, a filled one tests a single
// account. Accounts with children are left out, so only the lowest level of the plan can be
// chosen. The "<> 1 OR" and "<> 2 OR" conditions switch filters on: code 1 limits the list to
// accounts in the costs of the related invoices, code 2 to the stock expense account of the
// material's group in the company.
QString SqlContasFinanceiras()
{
    return QStringLiteral(R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Conta Contábil"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
  JOIN korva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho
 WHERE e.ativo = 1
   AND e.tipo_empenho_financeiro = 1
   AND g.tipo IN ('D', 'I')
   AND (CAST(:codigo_empenho AS varchar) IS NULL OR e.codigo_empenho = CAST(:codigo_empenho AS varchar))
   AND (cc.codigo_empresa = :codigo_empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                  WHERE f.codigo_empresa_filial = :codigo_empresa))
   AND NOT EXISTS (SELECT 1 FROM korva_fis.conta_contabil filha
                    WHERE filha.codigo_conta_pai = cc.codigo_conta_contabil)
   AND (CAST(:referenciada AS integer) <> 1
        OR cc.codigo_conta_contabil IN (SELECT c.codigo_conta_contabil
                                          FROM korva_mat.nota_entrada_custo c
                                          JOIN korva_mat.nota_entrada_documentos d
                                            ON d.nota_entrada_relacionada = c.sequencial_nota_entrada
                                         WHERE d.sequencial_nota_entrada = :nota))
   AND (CAST(:referenciada AS integer) <> 2
        OR cc.codigo_conta_contabil IN (SELECT gc.conta_despesa_estoque
                                          FROM korva_mat.grupo_conta_contabil gc
                                          JOIN korva_mat.material m ON m.codigo_grupo = gc.codigo_grupo
                                         WHERE m.codigo_material = :codigo_material
                                           AND gc.codigo_empresa = :codigo_empresa)))SQL");
}

QString SqlContasAplicacaoDireta()
{
    return QStringLiteral(R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Conta Contábil"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
  JOIN korva_mat.material m ON m.codigo_material = :codigo_material
  JOIN korva_mat.grupo gr ON gr.codigo_familia = m.codigo_familia AND gr.codigo_grupo = m.codigo_grupo
 WHERE e.ativo = 1
   AND (CAST(:pesquisa AS integer) = 0 OR g.tipo IN ('D', 'I'))
   AND (CAST(:codigo_empenho AS varchar) IS NULL OR e.codigo_empenho = CAST(:codigo_empenho AS varchar))
   AND ((nvl(gr.permite_todas_contas_consumo, 0) = 0 AND gr.codigo_empenho IS NOT NULL
         AND e.codigo_empenho = gr.codigo_empenho)
        OR (nvl(gr.permite_todas_contas_consumo, 0) = 0 AND gr.codigo_empenho IS NULL
            AND EXISTS (SELECT 1 FROM korva_mat.grupo_objeto_empenho ge
                         WHERE ge.codigo_familia = gr.codigo_familia AND ge.codigo_grupo = gr.codigo_grupo
                           AND ge.codigo_empenho = e.codigo_empenho))
        OR nvl(gr.permite_todas_contas_consumo, 0) = 1)
   AND (CAST(:referenciada AS integer) <> 1
        OR e.codigo_conta_contabil IN (SELECT c.codigo_conta_contabil
                                         FROM korva_mat.nota_entrada_custo c
                                         JOIN korva_mat.nota_entrada_documentos d
                                           ON d.nota_entrada_relacionada = c.sequencial_nota_entrada
                                        WHERE d.sequencial_nota_entrada = :nota))
   AND (CAST(:referenciada AS integer) <> 2
        OR e.codigo_conta_contabil IN (SELECT gc.conta_despesa_estoque
                                         FROM korva_mat.grupo_conta_contabil gc
                                        WHERE gc.codigo_grupo = m.codigo_grupo
                                          AND (gc.codigo_empresa = :codigo_empresa
                                               OR (CAST(:pesquisa AS integer) = 1
                                                   AND gc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                                                              WHERE f.codigo_empresa_filial = :codigo_empresa)))))
 ORDER BY e.descricao)SQL");
}

// Limits the accounts to those tied, in the given company, to a cost object assigned to the
// current user. EXISTS keeps an account to one row even if several of the user's cost objects lead
// to it. Only the stored username is put in upper case, so korva.usuario() must return upper case
// for a match.
QString SqlEmpenhosDoUsuario()
{
    return QStringLiteral(R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Código Empenho"
  FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.ativo = 1
   AND e.tipo_empenho_financeiro = 1
   AND g.tipo IN ('D', 'I')
   AND (CAST(:codigo_empenho AS varchar) IS NULL OR e.codigo_empenho = CAST(:codigo_empenho AS varchar))
   AND EXISTS (SELECT 1
                 FROM korva_ger.empenho_conta ec
                 JOIN korva_ger.objeto_custo_funcionario ocf ON ocf.codigo_objeto_custo = ec.codigo_objeto_custo
                 JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
                WHERE ec.codigo_empenho = e.codigo_empenho
                  AND ec.codigo_empresa = :codigo_empresa
                  AND upper(f.username) = korva.usuario()))SQL");
}

// Two conditions split the work by :plano_contas_unificado. At 0 the object must be linked to the
// account and company in empenho_conta. Otherwise the account's own object links apply, and only
// when :objetos_da_conta is above 1: with 3 the list shrinks to the linked objects, with 0 or 1
// the user's active objects all remain. The user filter holds in both modes.
QString SqlObjetosCustoDoUsuario()
{
    return QStringLiteral(R"SQL(SELECT o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
  FROM korva_ger.objeto_custo o
 WHERE o.ativo = 1
   AND (CAST(:codigo_objeto_custo AS numeric) IS NULL OR o.codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric))
   AND EXISTS (SELECT 1
                 FROM korva_ger.objeto_custo_funcionario ocf
                 JOIN korva_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
                WHERE ocf.codigo_objeto_custo = o.codigo_objeto_custo
                  AND upper(f.username) = korva.usuario())
   AND (CAST(:plano_contas_unificado AS integer) <> 0
        OR EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec
                    WHERE ec.codigo_objeto_custo = o.codigo_objeto_custo
                      AND ec.codigo_empenho = :codigo_empenho
                      AND ec.codigo_empresa = :codigo_empresa))
   AND (CAST(:plano_contas_unificado AS integer) = 0 OR CAST(:objetos_da_conta AS integer) <= 1
        OR EXISTS (SELECT 1
                     FROM korva_fis.conta_contabil cc
                     JOIN korva_fis.conta_contabil_objeto_custo x ON x.codigo_conta_contabil = cc.codigo_conta_contabil
                    WHERE cc.conta = :codigo_empenho
                      AND x.codigo_objeto_custo = o.codigo_objeto_custo)))SQL");
}

// Turns the typed asset code into ID_BEM and then checks it. The id is written to the row before
// the checks, so after a false result the row holds the new id, or null for a blank or unknown
// code, and not the earlier one.
bool ValidaBemDaLinha(DataSet& linha, const QString& CodigoBem)
{
    // Blank text skips the query, so the numeric cast is not given an empty string. An unknown
    // code also ends as null, and both cases get the same warning below.
    const QVariant idBem = CodigoBem.trimmed().isEmpty()
                               ? QVariant()
                               : korva::sql::Valor(QStringLiteral("SELECT id_bem FROM korva_fis.bem "
                                                                  "WHERE codigo_bem = CAST(:codigo AS numeric)"),
                                                   {{"codigo", CodigoBem.trimmed()}});
    linha.FieldByName(QStringLiteral("ID_BEM"))->SetValue(idBem);
    if (idBem.isNull()) {
        Aviso(QStringLiteral("É obrigatório a escolha um patrimônio.!"));
        return false;
    }
    if (korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fis.bem WHERE id_bem = :id AND data_baixa IS NOT NULL"),
                           {{"id", idBem}})) {
        Erro(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."));
        return false;
    }
    // The cost object is optional here, and it is judged by a single asset, the one with the
    // lowest id_bem. The LIMIT sits inside the subquery so that this asset is picked first and its
    // date tested afterwards: if asset 10 is in use and asset 11 is written off, the object
    // passes.
    const QVariant objeto = Val(linha, "CODIGO_OBJETO_CUSTO");
    if (!objeto.isNull()
        && korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM (SELECT data_baixa FROM korva_fis.bem WHERE codigo_objeto_custo = :objeto ORDER BY id_bem LIMIT 1) primeiro
 WHERE data_baixa IS NOT NULL)SQL"),
                              {{"objeto", objeto}})) {
        Erro(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi "
                            "baixado. Por favor verifique."));
        return false;
    }
    return true;
}

// Needs a quantity above zero and an odometer reading of at least 1, so a reading of 0.5 is
// refused. The material's family is not tested here; the caller decides when the check applies.
bool ValidaFrotas(const DataSet& linha)
{
    if (Dec(linha, "QUANTIDADE_COMBUSTIVEL") <= Decimal() || Dec(linha, "KM_ATUAL") < Decimal(1)) {
        Aviso(QStringLiteral("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual "
                             "são obrigatórios!"));
        return false;
    }
    return true;
}

// The shares are worked out in the database procedure, which receives just the rateio table and
// the item's key. The item data set is only read.
void IncluiDistribuicaoTabelaRateio(const QVariant& IdTabelaRateio, const DataSet& item)
{
    // The rows are made at once.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::sql::Executa(QStringLiteral(R"SQL(CALL pkg_tabela_rateio_item.incluir_distribuicao_entrada(
    CAST(:p_id_tabela_rateio AS numeric), CAST(:p_codigo_almoxarifado AS numeric),
    CAST(:p_codigo_material AS numeric), CAST(:p_sequencial_nota_entrada AS numeric)))SQL"),
                        {{"p_id_tabela_rateio", IdTabelaRateio},
                         {"p_codigo_almoxarifado", Val(item, "CODIGO_ALMOXARIFADO")},
                         {"p_codigo_material", Val(item, "CODIGO_MATERIAL")},
                         {"p_sequencial_nota_entrada", Val(item, "SEQUENCIAL_NOTA_ENTRADA")}});
    // Committing is the last step, so an exception from the call leaves the function before
    // anything is confirmed here.
    transacao.Commit();
}

// Detaches the trip expenses from one cost row without deleting them. A null id matches no
// expense, so calling this for a row that was never saved changes nothing.
void LiberaDespesasDaLinha(const QVariant& IdObjetoCustoItemEntrada)
{
    korva::sql::Executa(QStringLiteral("UPDATE korva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = NULL "
                                       "WHERE id_objeto_custo_item_entrada = :id"),
                        {{"id", IdObjetoCustoItemEntrada}});
}

// Uses the same three-part key as ExcluiCustosItem, so a true result means that function has rows
// to remove.
bool ItemPossuiCustos(const DataSet& item)
{
    return korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_mat.objeto_custo_item_entrada
 WHERE sequencial_nota_entrada = :nota AND codigo_material = :material AND codigo_almoxarifado = :almoxarifado)SQL"),
                              {{"nota", Val(item, "SEQUENCIAL_NOTA_ENTRADA")},
                               {"material", Val(item, "CODIGO_MATERIAL")},
                               {"almoxarifado", Val(item, "CODIGO_ALMOXARIFADO")}});
}

// Removes the item's cost rows as part of a larger operation: the transaction belongs to the
// caller, and no commit is done here.
void ExcluiCustosItem(platform::db::Transaction& transacao, const DataSet& item)
{
    // Expenses turned into these rows become free for another item.
    const korva::sql::Valores chave{{"nota", Val(item, "SEQUENCIAL_NOTA_ENTRADA")},
                                    {"material", Val(item, "CODIGO_MATERIAL")},
                                    {"almoxarifado", Val(item, "CODIGO_ALMOXARIFADO")}};
    // This has to run before the rows are deleted, because the subquery finds the expenses through
    // those very rows. In the reverse order it would match nothing and the links would stay.
    korva::sql::Executa(QStringLiteral(R"SQL(UPDATE korva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = NULL
 WHERE id_objeto_custo_item_entrada IN (
       SELECT id_objeto_custo_item_entrada FROM korva_mat.objeto_custo_item_entrada
        WHERE sequencial_nota_entrada = :nota AND codigo_material = :material AND codigo_almoxarifado = :almoxarifado))SQL"),
                        chave);
    // The registros prefix picks the record layer's function of the same name, not this one. A
    // null key part is passed as 0.
    registros::ExcluiCustosItem(transacao, registros::InteiroDe(Val(item, "SEQUENCIAL_NOTA_ENTRADA")).value_or(0),
                                registros::InteiroDe(Val(item, "CODIGO_MATERIAL")).value_or(0),
                                registros::InteiroDe(Val(item, "CODIGO_ALMOXARIFADO")).value_or(0));
}

// Joins active fleet equipment with industrial objects, which have no active filter here. The
// plate is a null cast to varchar in the second half so that both halves of the UNION have
// matching column types.
QString SqlBensEquipamento()
{
    return QStringLiteral(R"SQL(SELECT * FROM (
SELECT substr(b.descricao, 1, 40) AS "Descrição", b.codigo_bem AS "Código", e.placa AS "Placa"
  FROM korva_fis.bem b
  JOIN korva_fro.equipamento e ON e.id_bem = b.id_bem
 WHERE e.ativo_inativo = 'A'
UNION
SELECT substr(b.descricao, 1, 40), b.codigo_bem, CAST(NULL AS varchar)
  FROM korva_fis.bem b
  JOIN korva_man.objeto_industria o ON o.id_bem = b.id_bem) bens
 ORDER BY 1)SQL");
}

// Finds an asset by code within the company's group, but only if it is fleet equipment or an
// industrial object. Inactive assets are returned too, with Ativo false, so a caller can tell "not
// found" from "inactive". The same code may exist in several companies of the group, so active
// ones sort first and then the lowest id: between id 7 inactive and id 9 active, 9 is returned.
BemEquipamento LocalizaBemEquipamento(const QVariant& CodigoBem, const QVariant& CodigoEmpresa)
{
    // The company's group: itself, its branches, the company it is a branch
    // of and that company's other branches. Industrial objects count as active.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT b.id_bem, b.descricao, b.codigo_objeto_custo,
       CASE WHEN EXISTS (SELECT 1 FROM korva_fro.equipamento e WHERE e.id_bem = b.id_bem AND e.ativo_inativo = 'A')
              OR EXISTS (SELECT 1 FROM korva_man.objeto_industria o WHERE o.id_bem = b.id_bem) THEN 1 ELSE 0 END ativo
  FROM korva_fis.bem b
 WHERE b.codigo_bem = CAST(:codigo AS numeric)
   AND (EXISTS (SELECT 1 FROM korva_fro.equipamento e WHERE e.id_bem = b.id_bem)
        OR EXISTS (SELECT 1 FROM korva_man.objeto_industria o WHERE o.id_bem = b.id_bem))
   AND (b.codigo_empresa = :empresa
        OR b.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM korva_fis.filial f WHERE f.codigo_empresa = :empresa)
        OR b.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa)
        OR b.codigo_empresa IN (SELECT irma.codigo_empresa_filial
                                  FROM korva_fis.filial f
                                  JOIN korva_fis.filial irma ON irma.codigo_empresa = f.codigo_empresa
                                 WHERE f.codigo_empresa_filial = :empresa))
 ORDER BY ativo DESC, b.id_bem
 LIMIT 1)SQL"),
                                    {{"codigo", CodigoBem}, {"empresa", CodigoEmpresa}});
    BemEquipamento bem;
    if (q->IsEmpty())
        return bem;
    bem.Achado = true;
    bem.Ativo = q->FieldByName(QStringLiteral("ATIVO"))->AsInteger() == 1;
    bem.IdBem = q->FieldByName(QStringLiteral("ID_BEM"))->Value();
    bem.Descricao = q->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    bem.CodigoObjetoCusto = q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value();
    return bem;
}

// Follows the invoice to its purchase orders, and from these to the purchase requests by process
// year and number, where the service order is recorded. Several orders or requests can lead to the
// same service order, hence DISTINCT. The list is empty when no request names one.
QList<QVariant> OrdensServicoDaNota(const QVariant& SequencialNotaEntrada)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT DISTINCT s.sequencial_ordem_servico
  FROM korva_mat.ordem_compra_entregue oe
  JOIN korva_mat.ordem_compra oc ON oc.sequencial_ordem_compra = oe.sequencial_ordem_compra
  JOIN korva_mat.solicitacao_compra s ON s.ano_processo = oc.ano_processo AND s.numero_processo = oc.numero_processo
 WHERE oe.sequencial_nota_entrada = :nota
   AND s.sequencial_ordem_servico IS NOT NULL
 ORDER BY 1)SQL"),
                                    {{"nota", SequencialNotaEntrada}});
    QList<QVariant> ordens;
    for (q->First(); !q->Eof(); q->Next())
        ordens.append(q->Fields(0)->Value());
    return ordens;
}

// Requires a service order, then its executed quantity, then that the order belongs to the
// invoice's purchases. The cheap checks on the row come first, so the database is read only when
// both fields are filled.
bool ValidaManutencaoIndustrial(const DataSet& linha, const QVariant& SequencialNotaEntrada)
{
    const Decimal ordem = Dec(linha, "NUM_OS_MANUTENCAO_INDUSTRIAL");
    if (ordem == Decimal()) {
        Aviso(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição "
                             "financeira do item!"));
        return false;
    }
    if (Dec(linha, "QUANTIDADE_OS_MANUTENCAO") == Decimal()) {
        Aviso(QStringLiteral("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço "
                             "na distribuição financeira do item!"));
        return false;
    }
    // Orders of the invoice's purchase orders bind the row; none binds nothing.
    const QList<QVariant> ordens = OrdensServicoDaNota(SequencialNotaEntrada);
    // The list holds variants and the row a Decimal, so each entry is parsed and the comparison is
    // numeric rather than by text.
    const bool consta = std::any_of(ordens.begin(), ordens.end(), [&ordem](const QVariant& o) {
        return Decimal::Parse(o.toString()) == ordem;
    });
    // If the invoice leads to orders 15 and 18, a row with order 20 is refused; if it leads to
    // none, order 20 is accepted.
    if (!ordens.isEmpty() && !consta) {
        Aviso(QStringLiteral("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição "
                             "financeira do item que esteja relacionado com as Orden(s) de Compra(s) informado(s) na "
                             "Nota de Entrada!"));
        return false;
    }
    return true;
}

// An order counts as open while it has no closing date. The newest come first, and the order
// number settles ties between equal opening dates. There are no parameters to bind.
QString SqlOrdensManutencaoAbertas()
{
    return QStringLiteral(R"SQL(SELECT o.numero_ordem_servico AS "Ordem Serviço", o.descricao AS "Descrição",
       o.data_abertura AS "Data Abertura"
  FROM korva_man.ordem_servico o
  LEFT JOIN korva_man.objeto_industria i ON i.id_objeto_industria = o.id_objeto_industria
 WHERE o.data_encerramento IS NULL
 ORDER BY o.data_abertura DESC, o.numero_ordem_servico DESC)SQL");
}

// Closed orders are found as well, unlike in SqlOrdensManutencaoAbertas, so a row that points to
// an order closed since then still gets its description. The text is cut at 255 characters.
QVariant DescricaoOrdemManutencao(const QVariant& NumeroOrdem)
{
    return korva::sql::Valor(QStringLiteral("SELECT substr(descricao, 1, 255) FROM korva_man.ordem_servico "
                                            "WHERE numero_ordem_servico = :ordem"),
                             {{"ordem", NumeroOrdem}});
}

// Fleet orders point to the equipment and not to the asset, so the asset code in :codigo_bem is
// reached through the equipment. Without a code the comparison is null and the list is empty.
QString SqlOrdensFrotasAbertas()
{
    return QStringLiteral(R"SQL(SELECT o.numero_ordem_servico AS "Ordem Serviço", o.data_abertura AS "Data Abertura"
  FROM korva_fro.ordem_servico o
  JOIN korva_fro.equipamento e ON e.id_equipamento = o.id_equipamento
  JOIN korva_fis.bem b ON b.id_bem = e.id_bem
 WHERE o.data_encerramento IS NULL
   AND b.codigo_bem = CAST(:codigo_bem AS numeric)
 ORDER BY o.data_abertura DESC, o.numero_ordem_servico DESC)SQL");
}

// Repeats the conditions of SqlOrdensFrotasAbertas for one typed order number, so a closed order
// or one of another asset gives no date. A filled result therefore also confirms that the order
// fits the asset. The date comes back as text, for example 05/03/2024 for 5 March 2024.
QVariant AberturaOrdemFrotas(const QVariant& NumeroOrdem, const QVariant& CodigoBem)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT to_char(o.data_abertura, 'DD/MM/YYYY')
  FROM korva_fro.ordem_servico o
  JOIN korva_fro.equipamento e ON e.id_equipamento = o.id_equipamento
  JOIN korva_fis.bem b ON b.id_bem = e.id_bem
 WHERE o.numero_ordem_servico = :ordem
   AND o.data_encerramento IS NULL
   AND b.codigo_bem = CAST(:codigo_bem AS numeric))SQL"),
                             {{"ordem", NumeroOrdem}, {"codigo_bem", CodigoBem}});
}

}  // namespace korva::itens_entrada
