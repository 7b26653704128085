/*
 * Computes the amounts and weights of an incoming invoice and puts them in its header dataset.
 * Values travel in small structs: one function reads the header or sums the items in the database,
 * another sets the header's fields, and nothing here posts the record. The items' sums go into
 * fields that the total is built from, so the total has to be applied after them to take them in.
 */
#include "src/invoice_entry/TotaisNotaEntrada.h"

#include "platform/db/DataSet.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

Decimal Valor(const DataSet& d, const char* campo)
{
    const auto* f = d.FieldByName(campo);
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

// A header already in Insert or Edit keeps its state, so a new record goes on being an insert.
void PoeEmEdicao(DataSet& d)
{
    if (d.State() != DataSetState::Edit && d.State() != DataSetState::Insert)
        d.Edit();
}

}  // namespace

Decimal CalculaValorTotal(const ValoresNota& v)
{
    // For example, products 1000.00, discounts 50.00, freight 30.00, other expenses 10.00, IPI
    // 100.00, ICMS-ST 20.00 and no services give 1110.00.
    return v.totalProdutos - v.descontos + v.frete + v.despesasAcessorias + v.valorIpi + v.substituicaoIcms
           + v.valorServico;
}

ValoresNota LeValoresNota(const DataSet& cabecalho)
{
    // The values are matched to ValoresNota by position and all share one type, so a changed order
    // would still compile and give a wrong total.
    return {Valor(cabecalho, "TOTAL_PRODUTOS"),  Valor(cabecalho, "DESCONTOS"), Valor(cabecalho, "FRETE"),
            Valor(cabecalho, "DESPESAS_ACESSORIAS"), Valor(cabecalho, "VALOR_IPI"),
            Valor(cabecalho, "SUBSTITUICAO_ICMS"), Valor(cabecalho, "VALOR_SERVICO")};
}

void AplicaValorTotal(DataSet& cabecalho, bool importacaoCat108)
{
    if (importacaoCat108)
        return;
    // Computed before the header is touched: a failure leaves the total as it was.
    const Decimal total = CalculaValorTotal(LeValoresNota(cabecalho));
    PoeEmEdicao(cabecalho);
    cabecalho.FieldByName("VALOR_TOTAL")->SetAsDecimal(total);
}

SomasItens SomaItens(const QVariant& sequencialNotaEntrada)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #1754*/ nvl(SUM(t.valor_icms_st),0) valor_total_icms_st,
       nvl(SUM(t.valor_frete),0) valor_frete,
       nvl(SUM(t.valor_imposto_importacao),0) valor_imposto_importacao
  FROM korva_mat.item_entrada t
 WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada)SQL"),
                                {{"sequencial_nota_entrada", sequencialNotaEntrada}});
    // A SUM without GROUP BY returns one row even for an invoice without items, and NVL makes it
    // 0, so the fields are read without an IsEmpty check.
    return {q->FieldByName("VALOR_TOTAL_ICMS_ST")->AsDecimal(), q->FieldByName("VALOR_FRETE")->AsDecimal(),
            q->FieldByName("VALOR_IMPOSTO_IMPORTACAO")->AsDecimal()};
}

// Two of these fields, ICMS-ST and freight, are terms of CalculaValorTotal; the import tax is not.
// VALOR_TOTAL is not set here.
void AplicaSomasItens(DataSet& cabecalho, const SomasItens& somas)
{
    PoeEmEdicao(cabecalho);
    cabecalho.FieldByName("SUBSTITUICAO_ICMS")->SetAsDecimal(somas.icmsSt);
    cabecalho.FieldByName("FRETE")->SetAsDecimal(somas.frete);
    cabecalho.FieldByName("VALOR_IMPOSTO_IMPORTACAO")->SetAsDecimal(somas.impostoImportacao);
}

PesosNota PesoNota(const QVariant& sequencialNotaEntrada)
{
    // An item of 25 in KG has a net weight of 25. With another unit and
    // APURACAO_QUANTIDADE_EXPEDIDA = 0, 10 boxes of a product weighing 2.5 also give 25; a null
    // box count falls back to the quantity.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NVL(SUM(x.liquido), 0) PESO_LIQUIDO_NOTA,
       NVL(SUM(x.liquido + x.tara), 0) PESO_BRUTO_NOTA
  FROM (SELECT CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN NVL(I.QUANTIDADE, 0)
                    WHEN P.APURACAO_QUANTIDADE_EXPEDIDA = 0
                         THEN NVL(NVL(I.QUANTIDADE_CAIXA, I.QUANTIDADE), 0) * NVL(P.PESO_LIQUIDO, 0)
                    ELSE NVL(I.QUANTIDADE, 0) END liquido,
               NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(EM.PESO, 0)
               + NVL(P.EMBALAGEM_COLETIVA, 0) tara
          FROM KORVA_MAT.ITEM_ENTRADA I
          JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
          LEFT JOIN KORVA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = P.ID_EMBALAGEM
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada) x)SQL"),
                                {{"sequencial_nota_entrada", sequencialNotaEntrada}});
    // PesosNota takes the gross weight first, although the query selects the net weight first.
    return {q->FieldByName("PESO_BRUTO_NOTA")->AsDecimal(), q->FieldByName("PESO_LIQUIDO_NOTA")->AsDecimal()};
}

void AplicaPesoNota(DataSet& cabecalho, const PesosNota& pesos)
{
    // Unlike the other two setters, this one does not call PoeEmEdicao, so the header's state is
    // up to the caller.
    cabecalho.FieldByName("PESO_BRUTO")->SetAsDecimal(pesos.bruto);
    cabecalho.FieldByName("PESO_LIQUIDO")->SetAsDecimal(pesos.liquido);
}

}  // namespace korva::nota_entrada
