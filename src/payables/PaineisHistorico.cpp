/*
 * Decides which currency rows a title's payment history shows, how they are labelled, and which
 * statements supply their amounts. LeMoedasDoHistorico reads the symbols and flags from the
 * database into one struct, and MontaPaineisHistorico turns that struct into labels and visibility
 * without touching the database. The same subquery text picks the payment currencies for
 * LeMoedasDoHistorico and for SQLConfigKorvaHistorico, so labels and statement rank them alike.
 * The two currency codes selected by the latter carry the names of the parameters
 * SQLResumoHistorico expects.
 */
#include "src/payables/PaineisHistorico.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_pagar {

namespace {

QString Entre(const QString& cifra) { return QStringLiteral(" (") + cifra + QStringLiteral(") "); }

// The title's payments in a currency other than the national one, by movement:
// the first and second such currency.
const char* const kMoedasPagamento = R"SQL(
       (SELECT p.moeda_pagamento FROM korva_fin.pagamento_titulo p
         WHERE p.sequencial_titulo_pagar = :sequencial AND p.moeda_pagamento IS DISTINCT FROM c.moeda_nacional
         ORDER BY p.sequencial_movimento_bancario LIMIT 1) AS moeda_internacional1,
       (SELECT p.moeda_pagamento FROM korva_fin.pagamento_titulo p
         WHERE p.sequencial_titulo_pagar = :sequencial AND p.moeda_pagamento IS DISTINCT FROM c.moeda_nacional
         ORDER BY p.sequencial_movimento_bancario LIMIT 1 OFFSET 1) AS moeda_internacional2)SQL";

}  // namespace

PaineisHistorico MontaPaineisHistorico(const MoedasDoHistorico& m)
{
    PaineisHistorico p;
    p.tituloNacional = QStringLiteral("Moeda Nacional") + Entre(m.cifraNacional);
    p.tituloEstrangeiro = m.cifraTitulo;
    p.mostraEstrangeiro = m.tituloEstrangeiro;
    const QString liquidado = QStringLiteral("Liquidado");
    if (!m.temLinha) {
        // The second row's flag is false by default, so both rows are hidden here and "Em Aberto"
        // lands on row 3.
        p.mostraLiquidado1 = false;
    } else if (m.contaMoedaInternacional == 0 && m.cifraEstrangeira.isEmpty() && m.cifraPagamento1.isEmpty()) {
        p.mostraLiquidado1 = p.mostraLiquidado2 = false;
    } else if (m.contaMoedaInternacional != 1 && m.cifraPagamento1.isEmpty()) {
        // No foreign payment exists yet, so the row is labelled with the configured foreign
        // currency; the second row stays hidden.
        p.rotuloLiquidado1 = liquidado + Entre(m.cifraEstrangeira);
        p.mostraLiquidado1 = true;
    } else {
        // Reached when a foreign payment has a symbol or the international-account flag is 1. A
        // title in "US$" paid in "EUR" reads "US$ (EUR) ", and each settled row shows only if its
        // payment symbol exists.
        p.tituloEstrangeiro += Entre(m.cifraPagamento1);
        p.rotuloLiquidado1 = liquidado + Entre(m.cifraPagamento1);
        p.rotuloLiquidado2 = liquidado + Entre(m.cifraPagamento2);
        p.mostraLiquidado1 = !m.cifraPagamento1.isEmpty();
        p.mostraLiquidado2 = !m.cifraPagamento2.isEmpty();
    }
    // Both rows shown gives 5, only the first gives 5 - 0 - 1 = 4, none gives 3.
    p.linhaEmAberto = 5 - (p.mostraLiquidado1 ? 0 : 1) - (p.mostraLiquidado2 ? 0 : 1);
    return p;
}

MoedasDoHistorico LeMoedasDoHistorico(const QVariant& chave, const QVariant& indice)
{
    // LATERAL lets the inserted subqueries refer to c.moeda_nacional. IS DISTINCT FROM treats null
    // as a comparable value, so a null indice against a set national currency counts as foreign.
    const auto q = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ coalesce(c.conta_moeda_internacional, 0),
       (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = c.moeda_nacional),
       (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = c.moeda_estrangeira1),
       (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = m.moeda_internacional1),
       (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = m.moeda_internacional2),
       CAST(:indice AS numeric) IS DISTINCT FROM c.moeda_nacional,
       (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = CAST(:indice AS numeric))
  FROM korva.config_korva c
  CROSS JOIN LATERAL (SELECT %1) m)SQL")
                                 .arg(QString::fromUtf8(kMoedasPagamento)),
                             {{"sequencial", chave}, {"indice", indice}});
    MoedasDoHistorico m;
    if (q->IsEmpty()) {
        m.temLinha = false;
        return m;
    }
    // Fields are read by position, so the select list above and these indexes must change
    // together.
    m.contaMoedaInternacional = q->Fields(0)->AsInteger();
    m.cifraNacional = q->Fields(1)->AsString();
    m.cifraEstrangeira = q->Fields(2)->AsString();
    m.cifraPagamento1 = q->Fields(3)->AsString();
    m.cifraPagamento2 = q->Fields(4)->AsString();
    m.tituloEstrangeiro = q->Fields(5)->AsBoolean();
    m.cifraTitulo = q->Fields(6)->AsString();
    return m;
}

QString SQLConfigKorvaHistorico()
{
    return QStringLiteral("SELECT /*PRG #4044*/ coalesce(c.conta_moeda_internacional, 0) AS conta_moeda_internacional,%1\n"
                          "  FROM korva.config_korva c")
        .arg(QString::fromUtf8(kMoedasPagamento));
}

QString SQLResumoHistorico()
{
    // The LEFT JOIN ON true keeps the configuration row for a title without payments, giving zeros
    // instead of no row. UNION ALL keeps two payments of equal currency and amount, which UNION
    // would merge; invoice payments count in the title's own currency. Without an international
    // account, a non-zero sum in the configured foreign currency takes the first column, and the
    // second leaves that currency out: with 100 paid in it as second payment currency, the columns
    // give 100 and 0, not 100 twice.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/
       coalesce(sum(v.valor) FILTER (WHERE v.moeda = c.moeda_nacional), 0) AS valor_liquidado_n,
       CASE WHEN coalesce(c.conta_moeda_internacional, 0) = 0
                 AND coalesce(sum(v.valor) FILTER (WHERE v.moeda = c.moeda_estrangeira1), 0) <> 0
            THEN coalesce(sum(v.valor) FILTER (WHERE v.moeda = c.moeda_estrangeira1), 0)
            ELSE coalesce(sum(v.valor) FILTER (WHERE v.moeda = CAST(:moeda_internacional1 AS numeric)), 0)
       END AS valor_liquidado1_e,
       CASE WHEN coalesce(c.conta_moeda_internacional, 0) = 0
            THEN coalesce(sum(v.valor) FILTER (WHERE v.moeda = CAST(:moeda_internacional2 AS numeric)
                                                 AND v.moeda IS DISTINCT FROM c.moeda_estrangeira1), 0)
            ELSE coalesce(sum(v.valor) FILTER (WHERE v.moeda = CAST(:moeda_internacional2 AS numeric)), 0)
       END AS valor_liquidado2_e
  FROM korva.config_korva c
  LEFT JOIN (SELECT p.moeda_pagamento AS moeda, p.valor_pago AS valor
               FROM korva_fin.pagamento_titulo p
              WHERE p.sequencial_titulo_pagar = :sequencial
             UNION ALL
             SELECT t.codigo_indice, f.valor_pago
               FROM korva_fin.pagamento_fatura f
               JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
              WHERE f.sequencial_titulo_pagar = :sequencial) v ON true
 GROUP BY c.moeda_nacional, c.moeda_estrangeira1, c.conta_moeda_internacional)SQL");
}

}  // namespace korva::titulo_pagar
