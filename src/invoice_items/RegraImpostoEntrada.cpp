/*
 * Decides whether automatic entry tax rules apply to an invoice and finds the best fitting rule
 * for ICMS, IPI and PIS/COFINS. The three lookups do not call UsaRegraImpostoAutomatico, so that
 * question has to be asked separately. Each one ranks its candidates in an inner SELECT through a
 * CASE column, prioridade, and the outer SELECT keeps the lowest rank. PrimeiraRegra runs the SQL
 * and returns the row as an array, so the column order of a SELECT is the layout of its result.
 */
#include "src/invoice_items/RegraImpostoEntrada.h"

#include "src/foundation/data/ConsultaSql.h"

#include <exception>

namespace korva::itens_entrada {

namespace {

// The first row without its last column (the tier), or the "no rule" array.
// A failing lookup reads as no rule: the callers then ask the user.
TRetornaRegra PrimeiraRegra(const QString& sql, korva::sql::Valores valores)
{
    // The try also covers reading the values, so a failure halfway drops what was collected
    // instead of returning a short array.
    try {
        const auto query = korva::sql::Abre(sql, valores);
        // No rule is an array holding a single 0, in the place where a found rule has its key.
        if (query->IsEmpty())
            return {0};
        TRetornaRegra regra;
        // The last column is cut whatever it is, so prioridade must stay last in each SELECT: the
        // IPI query gives 15 columns and 14 values come back.
        const int colunas = query->FieldCount() - 1;
        regra.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            regra << query->Fields(i)->Value();
        return regra;
    } catch (const std::exception&) {
        return {0};
    }
}

// A rule's validity on the entry day (its dates taken as whole days).
constexpr char kVigente[] = "(r.data_inicial IS NULL OR CAST(r.data_inicial AS date) <= CAST(:data_entrada AS date))\n"
                            "   AND (r.data_final IS NULL OR CAST(r.data_final AS date) >= CAST(:data_entrada AS date))";

}  // namespace

bool ImpostoEntradaAutomaticoAtivo()
{
    // Any start date counts as on, even a future one; comparing it with the entry day is left to
    // UsaRegraImpostoAutomatico.
    return korva::sql::Valor(QStringLiteral("SELECT CASE WHEN inicio_imposto_entrada_auto IS NOT NULL THEN 1 ELSE 0 END "
                                        "FROM korva.config_korva"))
               .toInt()
           == 1;
}

QVariant InicioImpostoEntradaAutomatico()
{
    const auto query = korva::sql::Abre(QStringLiteral("SELECT inicio_imposto_entrada_auto FROM korva.config_korva"));
    if (query->IsEmpty())
        return {};
    const QVariant data = query->Fields(0)->Value();
    // An empty column gives a null QVariant just as a missing row does; toDate drops any time of
    // day.
    return data.isNull() ? QVariant() : QVariant(data.toDate());
}

bool UsaRegraImpostoAutomatico(const QVariant& SequencialCategoriaEntrada, const QDate& DataEntrada)
{
    const QVariant devolucao = korva::sql::Valor(
        QStringLiteral("SELECT nvl(devolucao, 0) FROM korva_mat.categoria_nota_entrada "
                       "WHERE sequencial_categoria_entrada = :categoria"),
        {{"categoria", SequencialCategoriaEntrada}});
    // The start date below is read only once the rules are known to have one; a return category
    // skips the configuration queries.
    if (devolucao.toInt() != 0 || !ImpostoEntradaAutomaticoAtivo())
        return false;
    const QDate inicio = InicioImpostoEntradaAutomatico().toDate();
    // The start day itself counts: with a start on 10 March, an entry on 10 March gives true and
    // one on 9 March false. An invalid entry date sorts before valid ones in Qt and gives false
    // too.
    return !(DataEntrada < inicio);
}

TRetornaRegra RetornaRegraICMS(int Categoria, const QString& UfOrigem, const QString& UfDestino, int Natureza,
                               int Enquadramento, int IdClassificacaoFiscal, const QDate& DataEntrada)
{
    // For nature 2, framing 1 and NCM 50, a rule with nature 2, framing 1 and no NCM ranks 2 and
    // beats one with nature 2, NCM 50 and no framing, which ranks 3. A rule for nature 3 fits no
    // branch, so its prioridade is NULL and the outer WHERE drops it. The array has 28 values,
    // with aliquota at position 10 counted from 0.
    return PrimeiraRegra(QStringLiteral(R"SQL(SELECT * FROM (
SELECT r.id_parametro_imp_ent_icms, r.sequencial_categoria_entrada, r.uf_origem, r.uf_destino,
       r.natureza_estabelecimento, r.enquadramento_estabelecimento, r.data_inicial, r.data_final,
       r.codigo_natureza_operacao, r.codigo_situacao_tributaria, r.aliquota, r.aliquota_reducao,
       r.perc_st_interno, r.perc_st_mva, r.perc_st_reducao, r.aliquota_diferimento,
       r.usuario_criacao, r.data_criacao, r.usuario_alteracao, r.data_alteracao, r.id_classificacao_fiscal,
       r.aliquota_diferencial, r.credita_icms, r.credita_icms_st, r.credita_diferencial_aliquota,
       r.formato_icms_st_retido, r.aliquota_origem, r.aliquota_icms_interno,
       CASE WHEN r.natureza_estabelecimento = :natureza AND r.enquadramento_estabelecimento = :enquadramento
                 AND r.id_classificacao_fiscal = :ncm THEN 1
            WHEN r.natureza_estabelecimento = :natureza AND r.enquadramento_estabelecimento = :enquadramento
                 AND nvl(r.id_classificacao_fiscal, 0) = 0 THEN 2
            WHEN r.natureza_estabelecimento = :natureza AND nvl(r.enquadramento_estabelecimento, 0) = 0
                 AND r.id_classificacao_fiscal = :ncm THEN 3
            WHEN nvl(r.natureza_estabelecimento, 0) = 0 AND r.enquadramento_estabelecimento = :enquadramento
                 AND r.id_classificacao_fiscal = :ncm THEN 4
            WHEN r.natureza_estabelecimento = :natureza AND nvl(r.enquadramento_estabelecimento, 0) = 0
                 AND nvl(r.id_classificacao_fiscal, 0) = 0 THEN 5
            WHEN nvl(r.natureza_estabelecimento, 0) = 0 AND nvl(r.enquadramento_estabelecimento, 0) = 0
                 AND r.id_classificacao_fiscal = :ncm THEN 6
            WHEN nvl(r.natureza_estabelecimento, 0) = 0 AND r.enquadramento_estabelecimento = :enquadramento
                 AND nvl(r.id_classificacao_fiscal, 0) = 0 THEN 7
            WHEN nvl(r.natureza_estabelecimento, 0) = 0 AND nvl(r.enquadramento_estabelecimento, 0) = 0
                 AND nvl(r.id_classificacao_fiscal, 0) = 0 THEN 8
       END prioridade
  FROM korva_fis.parametro_imp_ent_icms r
 WHERE r.sequencial_categoria_entrada = :categoria
   AND r.uf_origem = :uf_origem
   AND r.uf_destino = :uf_destino
   AND )SQL") + QLatin1String(kVigente) + QStringLiteral(R"SQL(
) regras
 WHERE prioridade IS NOT NULL
 ORDER BY prioridade, id_parametro_imp_ent_icms
 LIMIT 1)SQL"),
                         {{"categoria", Categoria},
                          {"uf_origem", UfOrigem},
                          {"uf_destino", UfDestino},
                          {"natureza", Natureza},
                          {"enquadramento", Enquadramento},
                          {"ncm", IdClassificacaoFiscal},
                          {"data_entrada", DataEntrada}});
}

TRetornaRegra RetornaRegraIPI(int Categoria, int IdClassificacaoFiscal, int IdEntidade, const QDate& DataEntrada)
{
    // The rule's entity matters only for tier 1. For NCM 50 and entity 7, rules with (50, 7), (50,
    // NULL) and (NULL, 7) rank 1, 2 and 3. In the array aliquota is at position 6 counted from 0.
    return PrimeiraRegra(QStringLiteral(R"SQL(SELECT * FROM (
SELECT r.id_parametro_imp_ent_ipi, r.sequencial_categoria_entrada, r.id_entidade, r.data_inicial, r.data_final,
       r.codigo_situacao_tributaria, r.aliquota, r.usuario_criacao, r.data_criacao, r.usuario_alteracao,
       r.data_alteracao, r.id_classificacao_fiscal, r.credita_ipi, r.debita_ipi,
       CASE WHEN r.id_classificacao_fiscal = :ncm AND r.id_entidade = :entidade THEN 1
            WHEN r.id_classificacao_fiscal = :ncm THEN 2
            WHEN nvl(r.id_classificacao_fiscal, 0) = 0 THEN 3
       END prioridade
  FROM korva_fis.parametro_imp_ent_ipi r
 WHERE r.sequencial_categoria_entrada = :categoria
   AND )SQL") + QLatin1String(kVigente) + QStringLiteral(R"SQL(
) regras
 WHERE prioridade IS NOT NULL
 ORDER BY prioridade, id_parametro_imp_ent_ipi
 LIMIT 1)SQL"),
                         {{"categoria", Categoria},
                          {"ncm", IdClassificacaoFiscal},
                          {"entidade", IdEntidade},
                          {"data_entrada", DataEntrada}});
}

TRetornaRegra RetornaRegraPISCOFINS(int Categoria, int IdClassificacaoFiscal, int Enquadramento, int IdEntidade,
                                    const QDate& DataEntrada)
{
    // CASE takes the first branch that holds, so the order is essential: tier 4 tests the NCM
    // alone and would swallow tiers 1 to 3 if it came earlier. Because of nvl, a rule without
    // framing equals a framing of 0 and can then reach tier 1 or 2. The PIS and COFINS rates are
    // at positions 9 and 10 counted from 0.
    return PrimeiraRegra(QStringLiteral(R"SQL(SELECT * FROM (
SELECT r.id_parametro_imp_ent_piscofins, r.sequencial_categoria_entrada, r.enquadramento_estabelecimento,
       r.id_entidade, r.data_inicial, r.data_final, r.codigo_base_credito, r.codigo_tipo_credito,
       r.codigo_situacao_tributaria, r.aliquota_pis, r.aliquota_cofins, r.credito_presumido,
       r.usuario_criacao, r.data_criacao, r.usuario_alteracao, r.data_alteracao, r.id_classificacao_fiscal,
       r.credita_pis, r.credita_cofins,
       CASE WHEN r.id_classificacao_fiscal = :ncm AND nvl(r.enquadramento_estabelecimento, 0) = :enquadramento
                 AND nvl(r.id_entidade, 0) = :entidade THEN 1
            WHEN r.id_classificacao_fiscal = :ncm AND nvl(r.enquadramento_estabelecimento, 0) = :enquadramento
                 AND nvl(r.id_entidade, 0) = 0 THEN 2
            WHEN r.id_classificacao_fiscal = :ncm AND nvl(r.enquadramento_estabelecimento, 0) = 0
                 AND r.id_entidade = :entidade THEN 3
            WHEN r.id_classificacao_fiscal = :ncm THEN 4
            WHEN nvl(r.id_classificacao_fiscal, 0) = 0 THEN 5
       END prioridade
  FROM korva_fis.parametro_imp_ent_piscofins r
 WHERE r.sequencial_categoria_entrada = :categoria
   AND )SQL") + QLatin1String(kVigente) + QStringLiteral(R"SQL(
) regras
 WHERE prioridade IS NOT NULL
 ORDER BY prioridade, id_parametro_imp_ent_piscofins
 LIMIT 1)SQL"),
                         {{"categoria", Categoria},
                          {"ncm", IdClassificacaoFiscal},
                          {"enquadramento", Enquadramento},
                          {"entidade", IdEntidade},
                          {"data_entrada", DataEntrada}});
}

}  // namespace korva::itens_entrada
