/*
 * Builds proposed cost rows from an order split, a Multi CT-e account or a freight category. Each
 * generator copies the identity of an item through LinhaDoItem and then adds account, cost object
 * and value. The generators touch no database: LeCategoriaFreteCusto and LeItensNotaReferenciada
 * read beforehand what RateioFrete receives as plain values. A missing account or cost object does
 * not suppress a row; it stays unset, so the value is still proposed.
 */
#include "src/xml_import/RateioCustoImportacao.h"

#include "platform/db/Query.h"
#include "src/xml_import/DistribuicaoCustoImportacao.h"

namespace korva::xml {

using platform::Decimal;

namespace {

// Ties go to the even cent: 10.125 becomes 10.12 and 10.135 becomes 10.14.
Decimal Centavos(const Decimal& valor) { return valor.Round(2, platform::Rounding::HalfEven); }

// A row of the item, with nothing charged yet.
LinhaCustoImportacao LinhaDoItem(const ItemRateioCusto& item)
{
    LinhaCustoImportacao linha;
    linha.idItem = item.idItem;
    linha.produtoPara = item.produtoPara;
    linha.codigoAlmoxarifado = item.codigoAlmoxarifado;
    return linha;
}

// An absent, zero or negative code becomes an empty text, so a cost row never carries "0" as its
// cost object.
QString CodigoObjeto(const std::optional<Decimal>& codigo)
{
    return codigo && codigo->Sign() > 0 ? codigo->ToString() : QString();
}

// Keeps a database null apart from a stored zero.
std::optional<Decimal> Numero(const platform::db::Field* campo)
{
    return campo->IsNull() ? std::nullopt : std::optional<Decimal>(campo->AsDecimal());
}

}  // namespace

// Each split entry yields its own row, even when two share an account; an item without entries
// yields none. ValorRateado computes the value from the entry's split and the item's values, and
// no further rounding happens here.
std::vector<LinhaCustoImportacao> RateioOrdemCompraItem(const ItemRateioCusto& item,
                                                        const std::vector<RateioOrdemCompra>& rateios, bool versaoNova)
{
    std::vector<LinhaCustoImportacao> linhas;
    for (const RateioOrdemCompra& r : rateios) {
        LinhaCustoImportacao linha = LinhaDoItem(item);
        // The commitment code arrives as text, so surrounding blanks are trimmed before it is
        // parsed.
        linha.codigoContaContabil = Decimal::TryParse(r.codigoEmpenho.trimmed());
        linha.contaContabil = r.descricaoEmpenho;
        linha.codigoObjetoCusto = CodigoObjeto(r.codigoObjetoCusto);
        linha.objetoCusto = r.descricaoObjetoCusto;
        linha.valor = ValorRateado(r.rateio, item.valores, versaoNova);
        linhas.push_back(linha);
    }
    return linhas;
}

// Only the first item is read: with items of 100.00 and 50.00 the single row is worth 100.00.
std::vector<LinhaCustoImportacao> RateioMultiCte(const std::vector<ItemRateioCusto>& itens,
                                                 const ParametroMultiCte& parametro)
{
    if (itens.empty())
        return {};
    LinhaCustoImportacao linha = LinhaDoItem(itens.front());
    // A parameter without an account leaves the row without one, which posts.
    if (parametro.conta > 0)
        linha.codigoContaContabil = Decimal(parametro.conta);
    linha.contaContabil = parametro.descricaoConta;
    if (parametro.objetoCusto > 0)
        linha.codigoObjetoCusto = QString::number(parametro.objetoCusto);
    linha.objetoCusto = parametro.descricaoObjetoCusto;
    linha.valor = Centavos(itens.front().valores.produto);
    return {linha};
}

std::vector<LinhaCustoImportacao> RateioFrete(const std::vector<ItemRateioCusto>& itens,
                                              const CategoriaFreteCusto& categoria,
                                              const std::vector<ItemNotaReferenciada>& referenciados)
{
    if (!categoria.frete || itens.empty())
        return {};
    // Sums the net values unrounded, so cents are settled once: 100.004 + 50.003 gives 150.007 and
    // a single row of 150.01, whereas rounding each item first would give 150.00.
    Decimal total;
    for (const ItemRateioCusto& item : itens)
        total = total + item.produtoValorLiquido;
    const QString objeto = CodigoObjeto(categoria.objetoCustoFrete);
    std::vector<LinhaCustoImportacao> linhas;
    if (categoria.contaDocumentoReferenciado) {
        std::vector<Decimal> valores;
        for (const ItemNotaReferenciada& r : referenciados)
            valores.push_back(r.valor);
        // The shares must come back in the order of the values and be no more than them, because
        // index i below picks the account of the same referenced item.
        const std::vector<Decimal> partes = RateiaFreteProporcional(valores, total);
        for (size_t i = 0; i < partes.size(); ++i) {
            LinhaCustoImportacao linha = LinhaDoItem(itens.front());
            // A referenced item without an account still gets its row, so its share of the freight
            // is not lost.
            linha.codigoContaContabil = referenciados[i].conta;
            linha.codigoObjetoCusto = objeto;
            linha.valor = partes[i];
            linhas.push_back(linha);
        }
        return linhas;
    }
    LinhaCustoImportacao linha = LinhaDoItem(itens.front());
    // Without a positive category account the row keeps its account unset but still carries the
    // whole total.
    if (categoria.empenhoFrete && categoria.empenhoFrete->Sign() > 0)
        linha.codigoContaContabil = categoria.empenhoFrete;
    linha.codigoObjetoCusto = objeto;
    linha.valor = Centavos(total);
    linhas.push_back(linha);
    return linhas;
}

// An unknown category gives no value, which differs from a known one whose flags are off.
std::optional<CategoriaFreteCusto> LeCategoriaFreteCusto(platform::db::Database& banco, qint64 categoria)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT FRETE, OBTER_CONTA_DOC_REFERENCIADO, EMPENHO_FRETE, OBJETO_CUSTO_FRETE
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"));
    q.ParamByName(QStringLiteral("CATEGORIA"))->SetAsInteger(categoria);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    CategoriaFreteCusto c;
    // Only the value 1 marks freight, while the referenced-account flag below is on for any value
    // other than 0.
    c.frete = q.FieldByName(QStringLiteral("FRETE"))->AsInteger() == 1;
    c.contaDocumentoReferenciado = q.FieldByName(QStringLiteral("OBTER_CONTA_DOC_REFERENCIADO"))->AsInteger() != 0;
    c.empenhoFrete = Numero(q.FieldByName(QStringLiteral("EMPENHO_FRETE")));
    c.objetoCustoFrete = Numero(q.FieldByName(QStringLiteral("OBJETO_CUSTO_FRETE")));
    return c;
}

std::vector<ItemNotaReferenciada> LeItensNotaReferenciada(platform::db::Database& banco, qint64 sequencialNota,
                                                          qint64 codigoEmpresa)
{
    // The group's stock account is a key of the chart; the cost row takes
    // that account's code.
    platform::db::Query q(&banco);
    // The left joins keep an item whose material, group or account is missing, so its value still
    // weighs in the proportional split. The join to the invoice restricts it to the given company;
    // another company's invoice gives an empty list.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CC.CONTA, I.VALOR_TOTAL
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  LEFT JOIN KORVA_MAT.GRUPO_CONTA_CONTABIL G ON G.CODIGO_EMPRESA = N.CODIGO_EMPRESA
                                           AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA
                                           AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = G.CONTA_ESTOQUE
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(sequencialNota);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    std::vector<ItemNotaReferenciada> itens;
    for (q.First(); !q.Eof(); q.Next()) {
        ItemNotaReferenciada item;
        // Columns are read by position, so 0 and 1 must follow the select list.
        item.conta = Decimal::TryParse(q.Fields(0)->AsString().trimmed());
        item.valor = q.Fields(1)->AsDecimal();
        itens.push_back(item);
    }
    return itens;
}

}  // namespace korva::xml
