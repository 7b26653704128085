/*
 * Prices an incoming item and writes the result to VALOR_UNITARIO of the row being edited.
 * Valor_Unitario follows Vizinha forward to the last complementing invoice, then walks back
 * towards the invoice that started the chain. On the way LeLinha turns a row into a LinhaCusto and
 * CustoLinha turns that into an amount, which is added to a running total. The invoice being
 * edited is priced from the live row and the header values passed in, the others from the
 * database. Amounts are rounded to cents as they are summed, while the final division keeps ten
 * places.
 */
#include "src/records/invoice/CustoMedioItemEntrada.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QSet>

#include <optional>

namespace korva::registros {

using platform::Decimal;
using platform::Rounding;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// Rates and shares are held as percent figures, 18 for 18%, so a product with one is divided by
// this.
const Decimal kCem{100};

// "0.00": halves away from zero.
Decimal R2(const Decimal& v) { return v.Round(2, Rounding::HalfAwayFromZero); }

// Ten places, halves to even, where the rule leaves a value unrounded.
Decimal Div(const Decimal& a, const Decimal& b) { return a.Divide(b, 10, Rounding::HalfEven); }

// A missing or null column reads as 0.
Decimal Dec(const DataSet& d, const char* campo)
{
    const auto* f = d.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? Decimal() : f->AsDecimal();
}

int Int(const DataSet& d, const char* campo)
{
    const auto* f = d.FindField(QLatin1String(campo));
    return f ? f->AsInteger() : 0;
}

// Expects the column to be there; for a column the row may lack, the caller tests FindField first.
void Grava(const DataSet& d, const char* campo, const Decimal& valor)
{
    d.FieldByName(QLatin1String(campo))->SetAsDecimal(valor);
}

// Works on the form's row and on the chain query's row alike because the query gives the header
// columns the same _NOTA aliases. A column the row lacks counts as 0, so a missing
// TOTAL_PRODUTOS_NOTA would bring the share of discount and expenses to nothing.
LinhaCusto LeLinha(const DataSet& d)
{
    LinhaCusto l;
    l.ValorMercadoria = Dec(d, "VALOR_MERCADORIA");
    l.TotalProdutosNota = Dec(d, "TOTAL_PRODUTOS_NOTA");
    l.DescontosNota = Dec(d, "DESCONTOS_NOTA");
    l.DespesasAcessoriasNota = Dec(d, "DESPESAS_ACESSORIAS_NOTA");
    // Freight is the item's own value; the header's FRETE_NOTA takes no part in the row's cost.
    l.ValorFrete = Dec(d, "VALOR_FRETE");
    l.Ipi = Dec(d, "IPI");
    l.ValorIpi = Dec(d, "VALOR_IPI");
    l.Icms = Dec(d, "ICMS");
    l.ReducaoIcms = Dec(d, "REDUCAO_ICMS");
    l.ValorPis = Dec(d, "VALOR_PIS_NFE");
    l.ValorCofins = Dec(d, "VALOR_COFINS_NFE");
    l.ValorIcmsSt = Dec(d, "VALOR_ICMS_ST");
    l.ValorIcmsStRetido = Dec(d, "VALOR_ICMS_ST_RETIDO");
    l.ValorDiferencialAliquota = Dec(d, "VALOR_DIFERENCIAL_ALIQUOTA");
    l.CreditaIpi = Int(d, "CREDITA_IPI");
    l.CreditaIcms = Int(d, "CREDITA_ICMS");
    l.CreditaPis = Int(d, "CREDITA_PIS");
    l.CreditaCofins = Int(d, "CREDITA_COFINS");
    l.CreditaIcmsSt = Int(d, "CREDITA_ICMS_ST");
    return l;
}

// A position in the chain: an invoice and the partner it is looked up by.
struct Posicao {
    // Devolucao tells which code CliFor holds: the supplier's when 0, the client's otherwise. The
    // two must change together.
    QVariant Nota, Empresa, CliFor, Devolucao;
};

// The invoice next to the position: the one complementing it (forward) or
// the one it complements (backward), of the same partner.
std::optional<Posicao> Vizinha(const Posicao& p, bool adiante)
{
    // Invoices are linked by number and series, which different partners can share, hence the
    // condition on the partner. That condition uses the kind of the invoice we stand on, while the
    // selected partner and kind come from the found invoice's own category, ready for the next
    // step. With several matches, the lowest key wins.
    const QString sql = adiante ? QStringLiteral(R"SQL(SELECT ne2.sequencial_nota_entrada, ne2.codigo_empresa,
       CASE WHEN nvl(c.devolucao, 0) = 0 THEN ne2.codigo_fornecedor ELSE ne2.codigo_cliente END cod_cli_for,
       nvl(c.devolucao, 0) devolucao
  FROM korva_mat.nota_entrada ne
  JOIN korva_mat.nota_entrada ne2 ON ne2.nota_complemento = ne.nota_entrada AND ne2.serie_complemento = ne.serie
  LEFT JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne2.sequencial_categoria_entrada
 WHERE ne.sequencial_nota_entrada = :sequencial_nota_entrada AND ne.codigo_empresa = :empresa
   AND CASE WHEN CAST(:devolucao AS numeric) = 0 THEN ne2.codigo_fornecedor ELSE ne2.codigo_cliente END = :cli_for
 ORDER BY ne2.sequencial_nota_entrada)SQL")
                                : QStringLiteral(R"SQL(SELECT ne.sequencial_nota_entrada, ne.codigo_empresa,
       CASE WHEN nvl(c.devolucao, 0) = 0 THEN ne.codigo_fornecedor ELSE ne.codigo_cliente END cod_cli_for,
       nvl(c.devolucao, 0) devolucao
  FROM korva_mat.nota_entrada ne2
  JOIN korva_mat.nota_entrada ne ON ne.nota_entrada = ne2.nota_complemento AND ne.serie = ne2.serie_complemento
  LEFT JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
 WHERE ne2.sequencial_nota_entrada = :sequencial_nota_entrada AND ne2.codigo_empresa = :empresa
   AND CASE WHEN CAST(:devolucao AS numeric) = 0 THEN ne.codigo_fornecedor ELSE ne.codigo_cliente END = :cli_for
 ORDER BY ne.sequencial_nota_entrada)SQL");
    const auto q = korva::sql::Abre(sql, {{"sequencial_nota_entrada", p.Nota},
                                      {"empresa", p.Empresa},
                                      {"devolucao", p.Devolucao},
                                      {"cli_for", p.CliFor}});
    if (q->IsEmpty())
        return std::nullopt;
    return Posicao{q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), q->FieldByName("CODIGO_EMPRESA")->Value(),
                   q->FieldByName("COD_CLI_FOR")->Value(), q->FieldByName("DEVOLUCAO")->Value()};
}

// Keys are compared as text, so a key held as the number 15 and one held as the text "15" count as
// the same invoice.
QString Chave(const QVariant& nota)
{
    return nota.toString();
}

}  // namespace

Decimal CustoLinha(const LinhaCusto& l)
{
    // An invoice total of 0 gives a share of 0 instead of a division by zero; the row then carries
    // no discount and no expenses.
    const Decimal participacao = l.TotalProdutosNota.IsZero() ? Decimal()
                                                              : Div(l.ValorMercadoria * kCem, l.TotalProdutosNota);
    const Decimal desconto = R2(Div(l.DescontosNota * participacao, kCem));
    const Decimal despesas = R2(Div(l.DespesasAcessoriasNota * participacao, kCem));
    const Decimal frete = R2(l.ValorFrete);
    // The credit is worked out from the rate, while the IPI added below is the stored amount, so
    // the two need not cancel out.
    const Decimal creditoIpi = l.CreditaIpi == 1 ? R2(Div(l.Ipi * l.ValorMercadoria, kCem)) : Decimal();
    const Decimal g = R2(l.ValorMercadoria);
    Decimal creditoIcms;
    if (l.CreditaIcms == 1) {
        const Decimal liquido = g - desconto;
        // With 190.00 after discount and a reduction of 40, the base is 190.00 - 76.00 = 114.00,
        // and a rate of 18 credits 20.52.
        const Decimal base = R2(liquido - Div(liquido * R2(l.ReducaoIcms), kCem));
        // A full reduction leaves no base: the credit is then on the unreduced value.
        creditoIcms = !base.IsZero() ? R2(Div(R2(l.Icms) * base, kCem)) : R2(Div(liquido * R2(l.Icms), kCem));
    }
    const Decimal creditoPis = l.CreditaPis == 1 ? R2(l.ValorPis) : Decimal();
    const Decimal creditoCofins = l.CreditaCofins == 1 ? R2(l.ValorCofins) : Decimal();
    const Decimal st = l.CreditaIcmsSt == 1 ? R2(l.ValorIcmsSt) : Decimal();
    // The withheld ST stands in for the item's own ST and counts when that is zero, so the two are
    // not both added. For ST the flag at 1 adds to the cost, whereas for the other taxes it takes
    // a credit off.
    const Decimal stRetido = l.CreditaIcmsSt == 1 && l.ValorIcmsStRetido > Decimal() && l.ValorIcmsSt.IsZero()
                                 ? R2(l.ValorIcmsStRetido)
                                 : Decimal();
    const Decimal difal = R2(l.ValorDiferencialAliquota);
    return R2(g + R2(l.ValorIpi) - creditoIpi - creditoIcms - creditoPis - creditoCofins - desconto + despesas + frete
              + st + stRetido + difal);
}

// Take an invoice with 10 units costing 100.00, complemented by a second one costing 20.00. The
// walk goes forward to the second, adds 20.00, steps back, adds 100.00 and divides by the first
// one's 10 units: 12.
CustoMedio Valor_Unitario(DataSet& item, const NotaCusto& nota, const std::function<void()>& RecalculaDifal)
{
    // A row that is not being edited or inserted comes back untouched, with the same value before
    // and after.
    CustoMedio custo{Dec(item, "VALOR_UNITARIO"), Dec(item, "VALOR_UNITARIO")};
    if (item.State() != DataSetState::Edit && item.State() != DataSetState::Insert)
        return custo;

    // An invoice without a key yet has no category looked up and is treated as a normal purchase,
    // partnered by its supplier.
    const bool temNota = !nota.SequencialNotaEntrada.isNull() && nota.SequencialNotaEntrada.toDouble() != 0;
    const QVariant devolucao = temNota ? korva::sql::Valor(QStringLiteral("SELECT nvl(devolucao, 0) FROM korva_mat.categoria_nota_entrada "
                                                                      "WHERE sequencial_categoria_entrada = :categoria"),
                                                       {{"categoria", nota.Categoria}})
                                       : QVariant(0);
    const int dev = devolucao.toInt();
    Posicao pos{nota.SequencialNotaEntrada, nota.CodigoEmpresa, dev != 0 ? nota.CodigoCliente : nota.CodigoFornecedor,
                dev};

    // Forward to the newest complement; an invoice already seen ends the walk.
    QSet<QString> vistas{Chave(pos.Nota)};
    // The starting invoice is already in the set, so links running A, B, A stop at B.
    while (auto proxima = Vizinha(pos, true)) {
        if (vistas.contains(Chave(proxima->Nota)))
            break;
        vistas.insert(Chave(proxima->Nota));
        pos = *proxima;
    }

    // Backward, summing each invoice's cost of the material once.
    Decimal total;
    // Replaced at each invoice that holds the material, not summed, so the oldest one's quantity
    // remains at the end.
    Decimal quantidade;
    // A set of its own is needed: the forward walk has already put these invoices in `vistas`, and
    // sharing it would end the way back at its first step.
    QSet<QString> custeadas;
    for (;;) {
        custeadas.insert(Chave(pos.Nota));
        // The edited invoice may differ from what is stored, so its values come from the form's
        // row and from `nota`.
        if (Chave(pos.Nota) != Chave(nota.SequencialNotaEntrada)) {
            const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT i.*, n.codigo_indice, n.data_emissao, n.codigo_empresa,
       n.total_produtos total_produtos_nota, n.descontos descontos_nota,
       n.despesas_acessorias despesas_acessorias_nota, n.frete frete_nota
  FROM korva_mat.item_entrada i
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
 WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada AND i.codigo_material = :codigo_material
 ORDER BY i.sequencial_item_entrada)SQL"),
                                        {{"sequencial_nota_entrada", pos.Nota},
                                         {"codigo_material", item.FieldByName("CODIGO_MATERIAL")->Value()}});
            // An invoice without this material adds nothing and leaves the quantity as it was.
            if (!q->IsEmpty()) {
                if (RecalculaDifal)
                    RecalculaDifal();
                total = R2(total + CustoLinha(LeLinha(*q)));
                quantidade = Dec(*q, "QUANTIDADE_UND");
            }
        } else {
            // The header values go into the row before RecalculaDifal runs, so a calculation that
            // reads them from there finds the current ones. Columns the data set lacks are passed
            // over.
            for (const auto& [campo, valor] : {std::pair{"TOTAL_PRODUTOS_NOTA", nota.TotalProdutos},
                                              std::pair{"DESCONTOS_NOTA", nota.Descontos},
                                              std::pair{"DESPESAS_ACESSORIAS_NOTA", nota.DespesasAcessorias},
                                              std::pair{"FRETE_NOTA", nota.Frete}})
                if (item.FindField(QLatin1String(campo)))
                    Grava(item, campo, valor);
            if (auto* empresa = item.FindField(QStringLiteral("CODIGO_EMPRESA")))
                empresa->SetValue(nota.CodigoEmpresa);
            if (RecalculaDifal)
                RecalculaDifal();
            // Read after RecalculaDifal, since the DIFAL it refreshes is part of the cost. The
            // header totals are set again from `nota` because the row may have no columns for
            // them.
            LinhaCusto linha = LeLinha(item);
            linha.TotalProdutosNota = nota.TotalProdutos;
            linha.DescontosNota = nota.Descontos;
            linha.DespesasAcessoriasNota = nota.DespesasAcessorias;
            total = R2(total + CustoLinha(linha));
            quantidade = Dec(item, "QUANTIDADE_UND");
        }
        const auto origem = Vizinha(pos, false);
        if (!origem || custeadas.contains(Chave(origem->Nota)))
            break;
        pos = *origem;
    }
    // Avoids a division by zero; the unit cost is then the whole total.
    if (quantidade.IsZero())
        quantidade = Decimal(1);
    // Not rounded to cents: 120.00 over 7 units gives 17.1428571429.
    custo.Depois = Div(total, quantidade);
    Grava(item, "VALOR_UNITARIO", custo.Depois);
    return custo;
}

}  // namespace korva::registros
