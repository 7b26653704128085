/*
 * Turns the item grid into the rows of an incoming invoice. LeItensGravacao reads and sorts the
 * lines, AgrupaItens merges neighbours of one material and remittance, and MontaItemEntrada builds
 * the column list that InsereItemEntrada writes. The grouping compares a line with the first of
 * its run, so it depends on that sort. LeSituacoesItem supplies the tax situations that decide the
 * credits, and a calculated ICMS has to be put into the item before its columns are built. The
 * finished columns also feed ItemComCredito and the CT-e parameters.
 */
#include "src/xml_import/ItensGravacaoImportacao.h"

#include <algorithm>
#include <tuple>

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/RegistroItemEntrada.h"

namespace korva::xml {

using platform::Rounding;

namespace {

// Null becomes zero here, which suits amounts that are summed; Opcional is for columns where a
// null must reach the database as null.
Decimal Numero(platform::db::MemTable& t, const char* campo)
{
    const auto* f = t.FieldByName(QLatin1String(campo));
    return f->IsNull() ? Decimal() : f->AsDecimal();
}

ValorOpcional Opcional(platform::db::MemTable& t, const char* campo)
{
    const auto* f = t.FieldByName(QLatin1String(campo));
    return f->IsNull() ? std::nullopt : ValorOpcional(f->AsDecimal());
}

QString Texto(platform::db::MemTable& t, const char* campo) { return t.FieldByName(QLatin1String(campo))->AsString(); }

// Exact a × b / 100.
Decimal Percentual(const Decimal& base, const Decimal& aliquota)
{
    // Dividing by 100 moves the decimal point two places, so two more decimals than the product
    // hold the whole result and truncation drops nothing. For example 200.00 × 1.65 = 330.0000,
    // which gives 3.30. Rounding is left to whoever uses the value.
    const Decimal produto = base * aliquota;
    return produto.Divide(Decimal(100), produto.Scale() + 2, Rounding::Truncate);
}

// Half-even rounding: 2.345 becomes 2.34 and 2.355 becomes 2.36.
Decimal R2(const Decimal& v) { return v.Round(2, Rounding::HalfEven); }

// Pads on the left, so "50" is looked up as "050"; a code of three or more characters is left as
// it is.
QString TresDigitos(const QString& codigo)
{
    return codigo.size() < 3 ? codigo.rightJustified(3, QLatin1Char('0')) : codigo;
}

// The query must name its columns tipo, st and zero. No row means the code is not registered,
// which MontaItemEntrada treats as taxed, so the empty result must not be replaced by a default
// situation.
std::optional<SituacaoTributaria> LeSituacao(const QString& sql, const QString& codigo)
{
    const auto q = korva::sql::Abre(sql, {{"codigo", codigo}});
    if (q->IsEmpty())
        return std::nullopt;
    SituacaoTributaria s;
    s.tipoTributacao = q->FieldByName(QStringLiteral("TIPO"))->AsInteger();
    s.substituicaoTributaria = q->FieldByName(QStringLiteral("ST"))->AsInteger() == 1;
    s.aliquotaZero = q->FieldByName(QStringLiteral("ZERO"))->AsInteger() == 1;
    return s;
}

// A value holding none of the three types is bound as an empty variant, which is how an absent
// column reaches the insert as null.
void Vincula(platform::db::Param* p, const ValorSql& valor)
{
    if (const auto* texto = std::get_if<QString>(&valor))
        p->SetAsString(*texto);
    else if (const auto* inteiro = std::get_if<qint64>(&valor))
        p->SetAsInteger(*inteiro);
    else if (const auto* decimal = std::get_if<Decimal>(&valor))
        p->SetAsDecimal(*decimal);
    else
        p->SetValue(QVariant());
}

}  // namespace

// Blank text and the listed negative words mean unmarked, whatever their case or surrounding
// spaces; other text marks the line. So " n " is unmarked and "S" is marked.
bool AgrupamentoMarcado(const QString& marca)
{
    const QString m = marca.trimmed().toUpper();
    return !m.isEmpty() && m != QLatin1String("0") && m != QLatin1String("N") && m != QLatin1String("NAO")
        && m != QLatin1String("FALSE");
}

QuantidadeNaoInformada::QuantidadeNaoInformada()
    : platform::Exception(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é "
                                         "necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!"))
{
}

// Walks the table in its current index order and afterwards returns the cursor to the record it
// was on. The order of the result comes from the sort at the end, not from the grid.
std::vector<ItemGravacao> LeItensGravacao(platform::db::MemTable& t)
{
    std::vector<ItemGravacao> linhas;
    if (t.IsEmpty())
        return linhas;
    const int atual = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
        ItemGravacao l;
        l.idItem = t.FieldByName(QStringLiteral("id_item"))->AsInteger();
        // Trimmed because the material code is the grouping key: a trailing space would split one
        // material into two item rows.
        l.produtoPara = Texto(t, "ProdutoPara").trimmed();
        l.descricaoProdutoPara = Texto(t, "DescricaoProdutoPara");
        l.descricoes << Texto(t, "ProdutoDescricao");
        l.agrupar = AgrupamentoMarcado(Texto(t, "AgruparMaterial"));
        l.sequencialNotaSaida = t.FieldByName(QStringLiteral("SequencialNotaSaida"))->AsLargeInt();
        l.produtoQtde = Numero(t, "ProdutoQtde");
        l.produtoUnitario = Numero(t, "ProdutoUnitario");
        l.produtoValor = Numero(t, "ProdutoValor");
        l.quantidadeConvertida = Numero(t, "QuantidadeConvertida");
        l.quantidadeCompra = Numero(t, "QuantidadeCompra");
        l.fatorConversao = Opcional(t, "FatorConversao");
        l.qtdeCxPc = Opcional(t, "QtdeCxPc");
        l.unidadeMedida = Texto(t, "UnidadeMedida");
        l.unidadeMaterial = Texto(t, "UnidadeMaterial");
        l.unidadeEstoque = Texto(t, "UnidadeEstoque");
        l.codigoAlmoxarifado = Numero(t, "CodigoAlmoxarifado");
        l.aplicacaoDireta = t.FieldByName(QStringLiteral("AplicacaoDireta"))->AsInteger();
        l.cfopPara = Texto(t, "CfopPara");
        l.icmsPara = Texto(t, "IcmsPara");
        l.ipiPara = Texto(t, "IpiPara");
        l.cofinsPara = Texto(t, "CofinsPara");
        l.aliquotaIcms = Numero(t, "AliquotaIcms");
        l.reducaoIcms = Numero(t, "ReducaoIcms");
        l.aliquotaIcmsSt = Numero(t, "AliquotaIcmsST");
        l.aliquotaIpi = Numero(t, "AliquotaIPI");
        l.aliquotaPis = Numero(t, "AliquotaPis");
        l.aliquotaCofins = Numero(t, "AliquotaCofins");
        l.baseCalculoIcms = Numero(t, "BaseCalculoIcms");
        l.valorIcms = Numero(t, "ValorIcms");
        l.baseCalculoIcmsSt = Numero(t, "BaseCalculoIcmsST");
        l.valorIcmsSt = Numero(t, "ValorIcmsST");
        l.baseCalculoIpi = Numero(t, "BaseCalculoIPI");
        l.valorIpi = Numero(t, "ValorIPI");
        l.baseCalculoPis = Numero(t, "BaseCalculoPIS");
        l.valorPis = Numero(t, "ValorPIS");
        l.baseCalculoCofins = Numero(t, "BaseCalculoCofins");
        l.valorCofins = Numero(t, "ValorCofins");
        l.descontoItem = Numero(t, "DescontoItem");
        l.valorFrete = Numero(t, "ValorFrete");
        l.despesasAcessorias = Numero(t, "DespesasAcessorias");
        l.idRegraIcms = Opcional(t, "id_parametro_imp_ent_ICMS");
        l.idRegraIpi = Opcional(t, "id_parametro_imp_ent_IPI");
        l.idRegraPisCofins = Opcional(t, "id_parametro_imp_ent_PISCOFINS");
        l.formatoIcmsStRetido = Opcional(t, "FORMATO_ICMS_ST_RETIDO");
        l.aliquotaIcmsStRetido = Opcional(t, "ALIQUOTA_ICMS_ST_RETIDO");
        l.aliquotaRedIcmsStRetido = Opcional(t, "ALIQUOTA_RED_ICMS_ST_RETIDO");
        l.baseCalculoIcmsStRetido = Numero(t, "BASE_CALCULO_ICMS_ST_RETIDO");
        l.valorIcmsStRetido = Numero(t, "VALOR_ICMS_ST_RETIDO");
        linhas.push_back(std::move(l));
    }
    t.SetRecNo(atual);
    // Rows of one material and remittance stay together, so that each becomes
    // one item row.
    std::stable_sort(linhas.begin(), linhas.end(), [](const ItemGravacao& a, const ItemGravacao& b) {
        // False sorts before true, so within a material and remittance the unmarked lines come
        // first and the marked ones last. AgrupaItens relies on this, as a marked line replaces
        // the quantities gathered before it. The stable sort keeps the table's order among equal
        // lines.
        return std::tie(a.produtoPara, a.sequencialNotaSaida, a.agrupar)
            < std::tie(b.produtoPara, b.sequencialNotaSaida, b.agrupar);
    });
    return linhas;
}

// Makes one item from each run of lines with equal material and remittance. Amounts are summed,
// identifying fields come from the first line, and rates and codes follow the rules below. The
// input must be sorted as LeItensGravacao leaves it, or one material would yield several items.
ItensAgrupados AgrupaItens(const std::vector<ItemGravacao>& linhas, const RegrasAgrupamento& regras)
{
    ItensAgrupados resultado;
    size_t i = 0;
    while (i < linhas.size()) {
        const ItemGravacao& primeira = linhas[i];
        // A marked line is exempt from this check, since its quantity may be given on another line
        // of the group. The exception leaves before any result is returned.
        if (regras.exigeQuantidade && primeira.quantidadeConvertida.IsZero() && !primeira.agrupar)
            throw QuantidadeNaoInformada();

        ItemGravacao g;
        g.idItem = primeira.idItem;
        g.produtoPara = primeira.produtoPara;
        g.descricaoProdutoPara = primeira.descricaoProdutoPara;
        g.fatorConversao = primeira.fatorConversao;
        g.quantidadeCompra = primeira.quantidadeCompra;
        g.aplicacaoDireta = primeira.aplicacaoDireta;
        g.qtdeCxPc = primeira.qtdeCxPc;
        // The rule ids are kept only while the automatic rules are in force; otherwise they stay
        // empty, whatever the grid holds.
        if (regras.regrasAutomaticas) {
            g.idRegraIcms = primeira.idRegraIcms;
            g.idRegraIpi = primeira.idRegraIpi;
            g.idRegraPisCofins = primeira.idRegraPisCofins;
        }
        // The remittance splits the groups in any case, but its number is carried into the item
        // only when the category points to remittances.
        if (regras.apontamentoRemessa)
            g.sequencialNotaSaida = primeira.sequencialNotaSaida;
        // Rates cannot be summed, so one line has to supply them. For a CT-e it is the first line,
        // taken once before the loop; for other documents each line overwrites the last, leaving
        // the rates of the group's final line.
        auto tomaAliquotas = [&g](const ItemGravacao& l) {
            g.aliquotaIpi = l.aliquotaIpi;
            g.aliquotaPis = l.aliquotaPis;
            g.aliquotaCofins = l.aliquotaCofins;
            g.aliquotaIcms = l.aliquotaIcms;
            g.aliquotaIcmsSt = l.aliquotaIcmsSt;
            g.aliquotaIcmsStRetido = l.aliquotaIcmsStRetido;
            g.aliquotaRedIcmsStRetido = l.aliquotaRedIcmsStRetido;
            g.formatoIcmsStRetido = l.formatoIcmsStRetido;
        };
        if (regras.cte)
            tomaAliquotas(primeira);

        // Moves the outer index itself, so the next group starts where this one stops. The first
        // line matches itself, so each pass consumes at least one line and the outer loop ends.
        // The marking is not part of the key: marked and unmarked lines of a material share an
        // item.
        for (; i < linhas.size() && linhas[i].produtoPara == primeira.produtoPara
               && linhas[i].sequencialNotaSaida == primeira.sequencialNotaSaida;
             ++i) {
            const ItemGravacao& l = linhas[i];
            g.descricoes << l.descricoes;
            g.produtoValor += l.produtoValor;
            g.baseCalculoIcmsSt += l.baseCalculoIcmsSt;
            g.valorIcmsSt += l.valorIcmsSt;
            g.baseCalculoIpi += l.baseCalculoIpi;
            g.valorIpi += l.valorIpi;
            g.baseCalculoPis += l.baseCalculoPis;
            g.baseCalculoCofins += l.baseCalculoCofins;
            g.valorPis += l.valorPis;
            g.valorCofins += l.valorCofins;
            g.baseCalculoIcms += l.baseCalculoIcms;
            g.valorIcms += l.valorIcms;
            g.descontoItem += l.descontoItem;
            g.despesasAcessorias += l.despesasAcessorias;
            g.valorFrete += l.valorFrete;
            g.baseCalculoIcmsStRetido += l.baseCalculoIcmsStRetido;
            g.valorIcmsStRetido += l.valorIcmsStRetido;
            // A marked line states the quantity of the whole group, so it replaces the sum instead
            // of adding to it. Unmarked lines of 10 and 5 give 15; a marked line of 12 after them
            // leaves 12. Its warehouse counts only when positive, so a blank one does not erase
            // the warehouse already found.
            if (l.agrupar) {
                g.produtoQtde = l.produtoQtde;
                g.quantidadeConvertida = l.quantidadeConvertida;
                if (l.codigoAlmoxarifado.Sign() > 0)
                    g.codigoAlmoxarifado = l.codigoAlmoxarifado;
            } else {
                g.produtoQtde += l.produtoQtde;
                g.quantidadeConvertida += l.quantidadeConvertida;
                g.codigoAlmoxarifado = l.codigoAlmoxarifado;
                // Operation and tax codes come from the last unmarked line; marked lines do not
                // change them.
                g.cfopPara = l.cfopPara;
                g.icmsPara = l.icmsPara;
                g.cofinsPara = l.cofinsPara;
                g.ipiPara = l.ipiPara;
            }
            // An empty unit on a marked line means nothing was given there, so the unit already
            // gathered stays. An unmarked line overwrites the units even with empty text.
            if (l.agrupar) {
                if (!l.unidadeMedida.isEmpty())
                    g.unidadeMedida = l.unidadeMedida;
                if (!l.unidadeMaterial.isEmpty())
                    g.unidadeMaterial = l.unidadeMaterial;
                if (!l.unidadeEstoque.isEmpty())
                    g.unidadeEstoque = l.unidadeEstoque;
            } else {
                g.unidadeMedida = l.unidadeMedida;
                g.unidadeMaterial = l.unidadeMaterial;
                g.unidadeEstoque = l.unidadeEstoque;
            }
            if (!regras.cte)
                tomaAliquotas(l);
            g.reducaoIcms = l.reducaoIcms;
        }

        // Recomputed from the totals, since the lines may have had different prices: 100.00 over a
        // quantity of 3 gives 33.3333333333. Without a positive quantity the price is zero, which
        // also avoids dividing by zero.
        g.produtoUnitario = g.produtoQtde.Sign() > 0 ? g.produtoValor.Divide(g.produtoQtde, 10, Rounding::HalfEven) : Decimal();
        // Derived from the summed base only when the lines brought no amount at all, so an amount
        // given by the document is kept.
        if (g.valorPis.IsZero() && g.aliquotaPis.Sign() > 0)
            g.valorPis = Percentual(g.baseCalculoPis, g.aliquotaPis);
        if (g.valorCofins.IsZero() && g.aliquotaCofins.Sign() > 0)
            g.valorCofins = Percentual(g.baseCalculoCofins, g.aliquotaCofins);
        // Outside the automatic rules the format taken with the rates is discarded and depends on
        // the amount alone: 1 when a retained amount exists, null otherwise. Under the rules the
        // line's own format stays.
        if (!regras.regrasAutomaticas)
            g.formatoIcmsStRetido = g.valorIcmsStRetido.Sign() > 0 ? ValorOpcional(Decimal(1)) : std::nullopt;
        // Overwritten by each group, so the result holds the warehouse of the last one.
        resultado.almoxarifado = g.codigoAlmoxarifado;
        resultado.itens.push_back(std::move(g));
    }
    return resultado;
}

// The IPI and ICMS codes are padded to three digits before the lookup, while the PIS/COFINS code
// is used as given. The constant columns give the three queries the same shape for LeSituacao.
SituacoesItem LeSituacoesItem(const QString& ipiPara, const QString& icmsPara, const QString& pisCofinsPara)
{
    SituacoesItem s;
    s.ipi = LeSituacao(QStringLiteral("SELECT codigo_tipo_tributacao AS tipo, 0 AS st, 0 AS zero "
                                      "FROM korva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = :codigo"),
                       TresDigitos(ipiPara));
    s.icms = LeSituacao(QStringLiteral("SELECT codigo_tipo_tributacao AS tipo, coalesce(substituicao_tributaria, 0) AS st, "
                                       "0 AS zero FROM korva_fis.situacao_tributaria "
                                       "WHERE codigo_situacao_tributaria = :codigo"),
                        TresDigitos(icmsPara));
    s.pisCofins = LeSituacao(QStringLiteral("SELECT codigo_tipo_tributacao AS tipo, 0 AS st, "
                                            "coalesce(tributado_aliquota_zero, 0) AS zero "
                                            "FROM korva_fis.situacao_tributaria_pis_cofins "
                                            "WHERE codigo_situacao_tributaria = :codigo"),
                             pisCofinsPara);
    return s;
}

// Column names are compared without regard to case and the first match wins. A missing column
// returns an empty value, the same as one stored as null.
ValorSql ValorColuna(const ColunasSql& colunas, const QString& coluna)
{
    for (const auto& [nome, valor] : colunas)
        if (nome.compare(coluna, Qt::CaseInsensitive) == 0)
            return valor;
    return {};
}

// Besides returning the columns, this changes the item: missing bases are filled in and the IPI,
// PIS and COFINS amounts may be recalculated. A caller that reads the item afterwards sees the new
// values. The columns receive copies, so a change to the item after its column was added does not
// reach the row.
ColunasSql MontaItemEntrada(ItemGravacao& w, const SituacoesItem& situacoes, const ContextoItemEntrada& c)
{
    const bool v3 = c.versao == VersaoImportacao::V3;
    ColunasSql col;
    auto poe = [&col](const char* nome, ValorSql valor) { col.emplace_back(QString::fromLatin1(nome), std::move(valor)); };
    auto opcional = [](const ValorOpcional& v) { return v ? ValorSql(*v) : ValorSql(); };
    const Decimal zero;

    // Every tax base of a CT-e is the document's total; an NF-e row without a
    // base takes its goods less discount plus expenses and freight.
    auto base = [&](Decimal& soma) {
        // The CT-e total is returned without touching the item, so its own base fields keep what
        // the lines gave.
        if (c.cte)
            return c.totalDocumento;
        // Works on the item through the reference, so the base found is kept there too. Goods of
        // 100.00 less a discount of 10.00 plus expenses of 5.00 and freight of 8.00 give 103.00.
        // Each part is rounded before the sum, so the base is exact to the cent.
        if (soma.IsZero())
            soma = R2(w.produtoValor) - R2(w.descontoItem) + R2(w.despesasAcessorias) + R2(w.valorFrete);
        return soma;
    };

    poe("SEQUENCIAL_ITEM_ENTRADA", c.sequencialItem);
    poe("SEQUENCIAL_NOTA_ENTRADA", c.sequencialNota);
    poe("CODIGO_MATERIAL", w.produtoPara);
    poe("CODIGO_ALMOXARIFADO", w.codigoAlmoxarifado);
    poe("APLICACAO_DIRETA", static_cast<qint64>(w.aplicacaoDireta));
    poe("CODIGO_UNIDADE_MEDIDA", w.unidadeMaterial);
    poe("UNIDADE_ENTRADA", w.unidadeEstoque);

    // V3 writes all three quantities as zero when nothing was converted. The older versions write
    // the quantities as they stand and take QUANTIDADE_UND from the context.
    const bool convertida = w.quantidadeConvertida.Sign() > 0;
    if (v3) {
        poe("QUANTIDADE", convertida ? w.quantidadeConvertida : zero);
        poe("QUANTIDADE_UND", convertida ? w.quantidadeConvertida : zero);
        poe("QUANTIDADE_CONVERSAO", convertida ? w.produtoQtde : zero);
    } else {
        poe("QUANTIDADE", w.quantidadeConvertida);
        poe("QUANTIDADE_UND", c.quantidadeUnidade);
        poe("QUANTIDADE_CONVERSAO", w.produtoQtde);
    }
    // The price is per converted unit and before the discount: goods of 100.00 over 3 units give
    // 33.3333333. With no converted quantity the whole goods value stands as the price, which also
    // avoids a division by zero.
    poe("VALOR_UNITARIO", convertida ? w.produtoValor.Divide(w.quantidadeConvertida, 7, Rounding::HalfAwayFromZero)
                                     : w.produtoValor);
    poe("VALOR_UNITARIO_ITEM", w.produtoUnitario);
    const Decimal mercadoria = w.produtoValor - w.descontoItem;
    poe("VALOR_MERCADORIA", mercadoria);
    poe("VALOR_DESCONTO_ITEM", w.descontoItem);
    for (const char* nome : {"PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
                             "PERCENTUAL_DESCONTO_ITEM", "ACRESCIMO_NOTA", "DESCONTO_NOTA"})
        poe(nome, zero);
    poe("VALOR_FRETE", w.valorFrete);
    poe("DESPESAS_ACESSORIAS", w.despesasAcessorias);
    poe("CODIGO_NATUREZA_OPERACAO", w.cfopPara);
    poe("CODIGO_SITUACAO_TRIBUTARIA", w.icmsPara);
    poe("SITUACAO_TRIBUTARIA_ICMS", w.icmsPara);
    poe("SITUACAO_TRIBUTARIA_IPI", w.ipiPara);
    poe("SITUACAO_TRIBUTARIA_PIS", w.cofinsPara);
    poe("SITUACAO_TRIBUTARIA_COFINS", w.cofinsPara);
    poe("IPI", w.aliquotaIpi);

    // IPI: a situation registered as not taxed gives no credit and no base.
    const Decimal valorIpi = w.valorIpi;
    // An unregistered situation counts as taxed, so a code missing from the table does not take
    // the credit away. The same reading is used for ICMS and PIS/COFINS below.
    const bool ipiTributado = !situacoes.ipi || situacoes.ipi->tipoTributacao == 1;
    const Decimal aliquotaIpiNfe = ipiTributado ? w.aliquotaIpi : zero;
    const Decimal baseIpi = ipiTributado ? base(w.baseCalculoIpi) : zero;
    // The recalculated amount goes to VALOR_IPI_NFE, while VALOR_IPI keeps the amount copied
    // beforehand. A base of 200.00 at 5 gives 10. At rate zero the item's amount is left
    // unchanged.
    if (aliquotaIpiNfe.Sign() > 0)
        w.valorIpi = Percentual(baseIpi, aliquotaIpiNfe);
    poe("VALOR_IPI", valorIpi);
    poe("CREDITA_IPI", qint64(ipiTributado ? 1 : 0));
    poe("ALIQUOTA_IPI_NFE", aliquotaIpiNfe);
    poe("BASE_CALCULO_IPI", baseIpi);
    poe("VALOR_IPI_NFE", w.valorIpi);
    // V3 adds the IPI brought by the lines, not the recalculated one: goods of 90.00 net of
    // discount with 9.00 of IPI give 99.00. The older versions write the net goods value alone.
    poe("VALOR_TOTAL", v3 && valorIpi.Sign() > 0 ? mercadoria + valorIpi : mercadoria);

    // ICMS is not recalculated here: the amount comes from the lines or from TomaIcmsCalculado. An
    // untaxed situation zeroes the rate and the amount, yet the base is still written.
    const bool icmsTributado = !situacoes.icms || situacoes.icms->tipoTributacao == 1;
    poe("ICMS", icmsTributado ? w.aliquotaIcms : zero);
    poe("ALIQUOTA_ICMS_NFE", icmsTributado ? w.aliquotaIcms : zero);
    poe("VALOR_ICMS_NFE", icmsTributado ? w.valorIcms : zero);
    poe("CREDITA_ICMS", qint64(icmsTributado ? 1 : 0));
    // Unlike the other credits, this one needs a registered situation with tax substitution; an
    // unknown code gives no credit.
    poe("CREDITA_ICMS_ST", qint64(situacoes.icms && situacoes.icms->substituicaoTributaria ? 1 : 0));
    poe("BASE_CALCULO_ICMS", base(w.baseCalculoIcms));
    poe("REDUCAO_ICMS", w.reducaoIcms);
    poe("ALIQUOTA_REDUCAO_ICMS_ST", w.reducaoIcms);
    poe("BASE_CALCULO_ICMS_ST", w.baseCalculoIcmsSt);
    poe("ALIQUOTA_ICMS_ST", w.aliquotaIcmsSt);
    poe("VALOR_ICMS_ST", w.valorIcmsSt);

    // PIS/COFINS: credited unless registered as not taxed or taxed at rate zero.
    const bool pisCofins =
        !situacoes.pisCofins || (situacoes.pisCofins->tipoTributacao == 1 && !situacoes.pisCofins->aliquotaZero);
    const Decimal aliquotaPis = pisCofins ? w.aliquotaPis : zero;
    const Decimal aliquotaCofins = pisCofins ? w.aliquotaCofins : zero;
    // The bases are found and written even when no credit is taken; only the rates, amounts and
    // credit flags go to zero.
    const Decimal basePis = base(w.baseCalculoPis);
    const Decimal baseCofins = base(w.baseCalculoCofins);
    if (aliquotaPis.Sign() > 0)
        w.valorPis = Percentual(basePis, aliquotaPis);
    if (aliquotaCofins.Sign() > 0)
        w.valorCofins = Percentual(baseCofins, aliquotaCofins);
    poe("ALIQUOTA_PIS", aliquotaPis);
    poe("ALIQUOTA_PERCENTUAL_PIS", aliquotaPis);
    poe("ALIQUOTA_COFINS", aliquotaCofins);
    poe("ALIQUOTA_PERCENTUAL_COFINS", aliquotaCofins);
    poe("VALOR_PIS_NFE", pisCofins ? w.valorPis : zero);
    poe("VALOR_COFINS_NFE", pisCofins ? w.valorCofins : zero);
    poe("CREDITA_PIS", qint64(pisCofins ? 1 : 0));
    poe("CREDITA_COFINS", qint64(pisCofins ? 1 : 0));
    poe("BASE_CALCULO_PIS", basePis);
    poe("BASE_CALCULO_COFINS", baseCofins);

    for (const char* nome : {"CREDITO_PRESUMIDO_PIS_COFINS", "BASE_CALCULO_ISS", "ALIQUOTA_ISS", "VALOR_ISS",
                             "TRIBUTACAO_ALTERADA_MANUAL", "NUMERO_PARCELA_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM",
                             "DESPESAS_ADUANEIRAS", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "IOF"})
        poe(nome, zero);
    // These five flags are 0 under the automatic rules and 1 otherwise, the same value for the
    // whole row.
    const qint64 liberado = c.regrasAutomaticas ? 0 : 1;
    for (const char* nome : {"LIBERADO_VALOR_ICMS_NFE", "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_PIS_NFE",
                             "LIBERADO_VALOR_COFINS_NFE", "LIBERADO_VALOR_ISS"})
        poe(nome, liberado);
    poe("ID_PARAMETRO_IMP_ENT_ICMS", c.regrasAutomaticas ? opcional(w.idRegraIcms) : ValorSql());
    poe("ID_PARAMETRO_IMP_ENT_IPI", c.regrasAutomaticas ? opcional(w.idRegraIpi) : ValorSql());
    poe("ID_PARAMETRO_IMP_ENT_PISCOFINS", c.regrasAutomaticas ? opcional(w.idRegraPisCofins) : ValorSql());
    // These columns are listed for V3 alone. A remittance number of 0 means none and is written as
    // null, as it is when the category does not point to remittances.
    if (v3) {
        poe("SEQUENCIAL_NOTA_SAIDA",
            c.apontamentoRemessa && w.sequencialNotaSaida != 0 ? ValorSql(w.sequencialNotaSaida) : ValorSql());
        poe("QUANTIDADE_CAIXA", opcional(w.qtdeCxPc));
        poe("BASE_CALCULO_ICMS_ST_RETIDO", w.baseCalculoIcmsStRetido);
        poe("ALIQUOTA_ICMS_ST_RETIDO", opcional(w.aliquotaIcmsStRetido));
        poe("ALIQUOTA_RED_ICMS_ST_RETIDO", opcional(w.aliquotaRedIcmsStRetido));
        poe("FORMATO_ICMS_ST_RETIDO", opcional(w.formatoIcmsStRetido));
        poe("VALOR_ICMS_ST_RETIDO", w.valorIcmsStRetido);
    } else {
        // V3 leaves this column out of the list; for that version InsereItemEntrada sets
        // destaqueIpiDoMaterial instead.
        poe("DESTACA_IPI_BASE_CALCULO_ICMS", qint64(0));
    }
    return col;
}

korva::DadosICMSItemEntrada IcmsDaRegraAutomatica(const ItemGravacao& w, const SituacoesItem& situacoes,
                                                  const ContextoItemEntrada& c)
{
    // Only fills the input of the calculation. The result comes back through TomaIcmsCalculado,
    // and the amounts pass through double on the way, which is why they are rounded there.
    korva::DadosICMSItemEntrada d;
    d.Aliquota = w.aliquotaIcms.ToDouble();
    d.PercentualReducao = w.reducaoIcms.ToDouble();
    // Under the rules the mapping leaves the base to be computed; a base the
    // row carries is kept.
    d.BaseCalculo = w.baseCalculoIcms.ToDouble();
    // The item's discount is off its goods value once; the row is its own
    // invoice, so its expenses are wholly its share.
    const Decimal mercadoria = w.produtoValor - w.descontoItem;
    d.ValorMercadoria = mercadoria.ToDouble();
    d.TotalProdutosNota = mercadoria.ToDouble();
    d.DespesasAcessoriasNota = w.despesasAcessorias.ToDouble();
    d.ValorFrete = w.valorFrete.ToDouble();
    // An unregistered situation is taxed, as the credit decision takes it.
    d.TipoTributacao = situacoes.icms ? situacoes.icms->tipoTributacao : 1;
    d.CalculaValor = 1;
    d.SequencialNotaEntrada = static_cast<double>(c.sequencialNota);
    d.SequencialItemEntrada = static_cast<double>(c.sequencialItem);
    return d;
}

void TomaIcmsCalculado(ItemGravacao& w, const korva::DadosICMSItemEntrada& icms)
{
    // The base and the amount are rounded to cents to remove the noise of binary fractions; the
    // rate and the reduction are kept unrounded. This must run before MontaItemEntrada, which
    // copies these fields into the row. A base that is still zero is then filled in there for an
    // NF-e.
    w.aliquotaIcms = Decimal::FromDouble(icms.Aliquota);
    w.reducaoIcms = Decimal::FromDouble(icms.PercentualReducao);
    w.baseCalculoIcms = R2(Decimal::FromDouble(icms.BaseCalculo));
    w.valorIcms = R2(Decimal::FromDouble(icms.ValorICMS));
}

bool ItemComCredito(const ColunasSql& colunas)
{
    // Reads the flags from the finished columns, so the answer matches what is stored. They count
    // only as 64-bit integers equal to 1, the type MontaItemEntrada gives them; an absent column
    // counts as no credit.
    for (const char* nome : {"CREDITA_IPI", "CREDITA_ICMS", "CREDITA_ICMS_ST", "CREDITA_PIS", "CREDITA_COFINS"}) {
        const ValorSql v = ValorColuna(colunas, QString::fromLatin1(nome));
        if (const auto* i = std::get_if<qint64>(&v); i && *i == 1)
            return true;
    }
    return false;
}

// Copies the columns by name into the record's row and leaves the insert to the record layer,
// inside the caller's transaction. The version must be the one the columns were built for, as it
// decides a flag that goes with them.
void InsereItemEntrada(platform::db::Transaction& transacao, const ColunasSql& colunas, VersaoImportacao versao)
{
    registros::LinhaItemEntrada linha;
    for (const auto& [nome, valor] : colunas)
        registros::DefineColuna(linha, nome, valor);
    registros::ColunasDoCadastro doCadastro;
    doCadastro.creditoDaNatureza = true;
    doCadastro.destaqueIpiDoMaterial = versao == VersaoImportacao::V3;
    registros::InsereItemEntrada(transacao, linha, doCadastro);
}

// Remembers how a CT-e category maps a description, taking the values from an item's finished
// columns. The first mapping learned stays: when the description is already there for the
// category, nothing is updated.
void GravaParametroCte(qint64 categoria, const QString& descricao, const ColunasSql& colunas)
{
    const QString descricaoMaiuscula = descricao.toUpper();
    // Read as the mapping reads it, so a stored "Frete" is not learned again as "FRETE".
    if (korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_mat.parametro_import_xml_cte "
                                          "WHERE sequencial_categoria_entrada = :categoria "
                                          "AND upper(material_descricao_de) = :descricao"),
                           {{"categoria", categoria}, {"descricao", descricaoMaiuscula}}))
        return;
    platform::db::Query q(&korva::BancoCompartilhado());
    // The parameters from CODIGO_MATERIAL on bear the names of the item columns, so the loop below
    // can bind them by name; renaming one means changing both places. The material is cast because
    // the item columns hold it as text.
    q.SQL().SetText(QStringLiteral(
        "INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, "
        "material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, "
        "cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (nextval('korva_mat.sq_parametro_import_xml_cte'), "
        ":categoria, :descricao, CAST(:CODIGO_MATERIAL AS numeric), :CODIGO_UNIDADE_MEDIDA, :CODIGO_SITUACAO_TRIBUTARIA, "
        ":ALIQUOTA_ICMS_NFE, :SITUACAO_TRIBUTARIA_IPI, :ALIQUOTA_IPI_NFE, :SITUACAO_TRIBUTARIA_PIS, :ALIQUOTA_PIS, "
        ":ALIQUOTA_COFINS)"));
    q.ParamByName(QStringLiteral("categoria"))->SetAsInteger(categoria);
    q.ParamByName(QStringLiteral("descricao"))->SetAsString(descricaoMaiuscula);
    // The rates are those left after the credit decision, so an untaxed situation is learned with
    // rate zero. A column absent from the list is bound as null.
    for (const char* nome : {"CODIGO_MATERIAL", "CODIGO_UNIDADE_MEDIDA", "CODIGO_SITUACAO_TRIBUTARIA", "ALIQUOTA_ICMS_NFE",
                             "SITUACAO_TRIBUTARIA_IPI", "ALIQUOTA_IPI_NFE", "SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PIS",
                             "ALIQUOTA_COFINS"})
        Vincula(q.ParamByName(QString::fromLatin1(nome)), ValorColuna(colunas, QString::fromLatin1(nome)));
    q.ExecSQL();
}

}  // namespace korva::xml
