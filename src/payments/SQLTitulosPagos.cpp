/*
 * Builds the PostgreSQL statements that list payments already made and open one of them into its
 * titles, cheques and net total. The functions only return text; the caller binds the named
 * parameters and runs it. A list row from SQLCheque carries either a movement key or an
 * id_pagamento_fatura, with zero in the other. The movement key fits SQLTitulo and SQLSomaLiquido.
 * The id, together with the row's tipo, fits SQLPagamentoFatura, and for kinds T and CD it is a
 * transaction id, which is what SQLChequeMovimento compares.
 */
#include "src/payments/SQLTitulosPagos.h"

namespace korva::pagamento {

namespace {

// The write-off kinds the user may pay with, read once per statement.
const char* const kTipos = R"SQL(WITH tipos AS MATERIALIZED (
    SELECT b.codigo_tipo_baixa, b.descricao, b.tipo FROM korva_fin.tipo_baixa b
     WHERE b.pagar = 1 AND pkg_tipo_baixa.permissao_usuario(b.codigo_tipo_baixa) = 1),
     cfg AS MATERIALIZED (
    SELECT c.moeda_estrangeira1,
           (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = c.moeda_nacional) cifra_nacional,
           (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = c.moeda_estrangeira1) cifra_estrangeira1
      FROM korva.config_korva c LIMIT 1))SQL";

// Appended to a WHERE that already has a condition, in a query that names titulo_pagar t. Company
// 0 compares the column with itself and so admits every company set on a title, while 5 admits
// only company 5. The :local test counts only while :utiliza_empresa_local_cc is 0 or NULL; any
// other value lifts it.
const char* const kFiltroTitulo = R"SQL(
   AND t.codigo_empresa = CASE WHEN CAST(:empresa AS numeric) = 0 THEN t.codigo_empresa ELSE CAST(:empresa AS numeric) END
   AND t.codigo_empresa_local = CASE WHEN coalesce(CAST(:utiliza_empresa_local_cc AS numeric), 0) = 0
                                     THEN CAST(:local AS numeric) ELSE t.codigo_empresa_local END)SQL";

}  // namespace

// Merges bank movements, single payments and the transactions of kinds T and CD into one list
// through UNION ALL. The branches match by position, so a column added to one must be added at the
// same place in the others, transacao included. With chave set, each row also carries a title's
// key, which splits a movement or transaction into one row per title; each of those rows repeats
// the whole amount, so they must not be summed.
QString SQLCheque(bool chave)
{
    // The comma belongs to the fragment, so an empty string removes the column and its separator
    // together. The two fragments differ only in the alias their branch reads the title from.
    const QString chaveBanco = chave ? QStringLiteral("p.sequencial_titulo_pagar chave, ") : QString();
    const QString chaveFatura = chave ? QStringLiteral("f.sequencial_titulo_pagar chave, ") : QString();
    const QString filtro = QString::fromUtf8(kFiltroTitulo);
    // Needs cfg in the branch's FROM. A title in any currency other than moeda_estrangeira1, or in
    // none, falls to the national cifra. The LIMIT 1 in cfg keeps the CROSS JOIN from multiplying
    // rows, but with no configuration row the payment branches return nothing. Movement rows don't
    // use cfg: they take the cifra of their bank account's currency.
    const QString cifra = QStringLiteral(
        "CASE WHEN t.codigo_indice = cfg.moeda_estrangeira1 THEN cfg.cifra_estrangeira1 ELSE cfg.cifra_nacional END cifra");
    // One transaction's net total, as the transaction and offset rows show it.
    const QString somaTransacao = QStringLiteral(
        "(SELECT sum(f2.valor_liquido) FROM korva_fin.pagamento_fatura f2 WHERE f2.id_pagamento_fatura IN "
        "(SELECT e2.id_pagamento_fatura FROM korva_fin.transacao_pagar_efetuada e2 "
        "WHERE e2.id_transacao_pagamento = e.id_transacao_pagamento))");
    // The join yields a row per payment, and DISTINCT folds those that come out equal. Transaction
    // 500 with payments of 60 and 40 gives two rows of 100, folded into one; with chave, titles 11
    // and 12 keep a row of 100 each. The id is returned as id_pagamento_fatura so that it lines up
    // with the single payments' column. The sum takes in the transaction's payments whatever their
    // date or company, even those the filters leave out.
    auto transacao = [&](const char* tipo) {
        return QStringLiteral(R"SQL(
SELECT DISTINCT 0::numeric sequencial_movimento_bancario, 0::numeric sequencial_conta_corrente, f.data,
       'TIT'::varchar codigo_especie, f.codigo_tipo_baixa, b.descricao descricao_baixa, b.tipo::varchar tipo,
       substr(e.id_transacao_pagamento::text, 1, 10)::varchar documento,
       substr(coalesce(fav.razao_social, fo.razao_social, cl.razao_social), 1, 40)::varchar nominal, NULL::varchar situacao,
       %1 valor, %2 0::numeric sequencial_titulo_pagar, e.id_transacao_pagamento id_pagamento_fatura,
       NULL::varchar conta_corrente, NULL::varchar historico_bancario, %3, f.origem_lancamento::varchar origem_lancamento
  FROM korva_fin.pagamento_fatura f
  JOIN korva_fin.transacao_pagar_efetuada e ON e.id_pagamento_fatura = f.id_pagamento_fatura
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN korva_mat.fornecedor fo ON fo.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = f.codigo_tipo_baixa
 CROSS JOIN cfg
 WHERE b.codigo_tipo_baixa IN (SELECT y.codigo_tipo_baixa FROM tipos y) AND b.tipo = '%4' AND f.origem_lancamento <> 'LTR'
   AND f.data BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)%5)SQL")
            .arg(somaTransacao, chaveFatura, cifra, QLatin1String(tipo), filtro);
    };
    // One row per movement (per title with CHAVE), grouped by its key: the
    // write-off kind shown is its payments' lowest.
    const QString chaveGrupo = chave ? QStringLiteral(", p.sequencial_titulo_pagar") : QString();
    // The multi-argument arg() fills the places in one pass, so a percent sign inside an inserted
    // fragment is not expanded again. The single-payment branch leaves out T and CD because
    // transacao lists those, which would otherwise show twice. Grouping by the movement's key
    // alone relies on it being the table's primary key, since other columns of m are selected
    // without an aggregate. Payment rows have movement 0, so within a date they sort ahead of
    // positive movement keys.
    return QString::fromUtf8(kTipos) + QStringLiteral(R"SQL(
SELECT /*PRG# 3742*/ x.* FROM (
SELECT m.sequencial_movimento_bancario, m.sequencial_conta_corrente, m.data,
       coalesce(m.especie, m.codigo_especie_movimento)::varchar codigo_especie, min(p.codigo_tipo_baixa) codigo_tipo_baixa,
       min(b.descricao)::varchar descricao_baixa, min(b.tipo)::varchar tipo, m.documento::varchar documento,
       m.nominal::varchar nominal, m.situacao::varchar situacao, m.valor, %1 0::numeric sequencial_titulo_pagar,
       0::numeric id_pagamento_fatura, min(c.numero_conta)::varchar conta_corrente, min(h.descricao)::varchar historico_bancario,
       min(i.cifra)::varchar cifra, NULL::varchar origem_lancamento
  FROM korva_fin.movimento_bancario m
  JOIN korva_fin.pagamento_titulo p ON p.sequencial_movimento_bancario = m.sequencial_movimento_bancario
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = p.codigo_tipo_baixa
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN korva_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = c.codigo_indice
 WHERE p.codigo_tipo_baixa IN (SELECT y.codigo_tipo_baixa FROM tipos y WHERE y.tipo <> 'CD')
   AND ((m.documento IS NOT NULL) OR (m.documento <> ' '))
   AND m.data BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)%2
 GROUP BY m.sequencial_movimento_bancario%7
UNION ALL
SELECT 0::numeric, 0::numeric, f.data, 'TIT'::varchar, f.codigo_tipo_baixa, b.descricao, b.tipo::varchar,
       substr(t.numero_titulo, 1, 10)::varchar, substr(coalesce(fav.razao_social, fo.razao_social, cl.razao_social), 1, 40)::varchar,
       NULL::varchar, f.valor_liquido, %3 f.sequencial_titulo_pagar, f.id_pagamento_fatura, NULL::varchar, NULL::varchar,
       %4, f.origem_lancamento::varchar
  FROM korva_fin.pagamento_fatura f
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN korva_mat.fornecedor fo ON fo.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = f.codigo_tipo_baixa
 CROSS JOIN cfg
 WHERE b.codigo_tipo_baixa IN (SELECT y.codigo_tipo_baixa FROM tipos y) AND b.tipo NOT IN ('T', 'CD') AND f.origem_lancamento <> 'LTR'
   AND f.data BETWEEN CAST(:data_inicial AS date) AND CAST(:data_final AS date)%2
UNION ALL %5
UNION ALL %6
) x
ORDER BY x.data, x.sequencial_movimento_bancario, x.id_pagamento_fatura)SQL")
        .arg(chaveBanco, filtro, chaveFatura, cifra, transacao("T"), transacao("CD"), chaveGrupo);
}

// Lists the titles one bank movement paid, with the amounts from the payment row rather than from
// the title.
QString SQLTitulo()
{
    // The kind is left joined and its tipo coalesced so that a payment without a kind stays
    // listed; a bare comparison with CD would be NULL and drop it. Titles whose species the user
    // isn't assigned are left out, a test the list itself doesn't make, so a movement shown there
    // can open with fewer titles or none.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3743*/ p.sequencial_movimento_bancario chave, p.sequencial_movimento_bancario,
       e.codigo_especie, t.numero_titulo, t.numero_titulo_banco, t.sequencial_titulo_pagar, t.codigo_empresa,
       t.codigo_fornecedor, substr(korva_fin.descricao_titulo(t.sequencial_titulo_pagar), 1, 40) descricao,
       p.valor_bruto, p.valor_pago valor_liquido, p.valor_acrescimo acrescimo, p.valor_desconto desconto,
       p.sequencial_pagamento_titulo id_pagamento_titulo
  FROM korva_fin.pagamento_titulo p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = p.codigo_tipo_baixa
 WHERE p.sequencial_movimento_bancario = CAST(:movimento AS numeric)
   AND coalesce(b.tipo, ' ') <> 'CD'
   AND t.sequencial_especie_titulo IN (SELECT u.id_especie_titulo FROM korva_fin.especie_titulo_usuario u
                                        WHERE u.usuario = :usuario)
 ORDER BY t.sequencial_titulo_pagar)SQL");
}

// Lists the titles behind a payment row of the list, reading :id_pagamento_fatura according to
// :tipo.
QString SQLPagamentoFatura()
{
    // With :tipo T and id 500, the payments linked to transaction 500 are returned; with a kind
    // other than T and CD, only payment 500 itself. A NULL :tipo makes both sides unknown and
    // returns nothing. The chave column is the payment's own id, so for a transaction it differs
    // from the id bound. Each surcharge and discount is coalesced before adding: 5 and NULL give
    // 5, not NULL.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3744*/ f.id_pagamento_fatura chave, e.codigo_especie, t.numero_titulo,
       t.numero_titulo_banco, t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_fornecedor,
       substr(korva_fin.descricao_titulo(t.sequencial_titulo_pagar), 1, 40) descricao, f.valor_bruto, f.valor_liquido,
       coalesce(f.acrescimo1, 0) + coalesce(f.acrescimo2, 0) acrescimo, coalesce(f.desconto1, 0) + coalesce(f.desconto2, 0) desconto
  FROM korva_fin.pagamento_fatura f
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE ((:tipo NOT IN ('T', 'CD') AND f.id_pagamento_fatura = CAST(:id_pagamento_fatura AS numeric))
        OR (:tipo IN ('T', 'CD') AND f.id_pagamento_fatura IN
            (SELECT x.id_pagamento_fatura FROM korva_fin.transacao_pagar_efetuada x
              WHERE x.id_transacao_pagamento = CAST(:id_pagamento_fatura AS numeric))))
   AND korva.permissao_empresa(t.codigo_empresa) = 1
   AND t.sequencial_especie_titulo IN (SELECT u.id_especie_titulo FROM korva_fin.especie_titulo_usuario u
                                        WHERE u.usuario = :usuario)
 ORDER BY t.sequencial_titulo_pagar)SQL");
}

// Lists the cheques settled within one payment transaction, so the id bound must be a
// transaction's, as rows of kinds T and CD carry it.
QString SQLChequeMovimento()
{
    // EXISTS asks for at least one posted payment without repeating the cheques once per payment,
    // as a join would. The CD test sits in the join condition, so a cheque of that kind is still
    // listed, only with an empty descricao_baixa; moved to the WHERE, it would drop the cheque.
    // The company permission is checked on the cheque's company, not on a title's.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3745*/ c.sequencial_cheque_pre, c.codigo_banco, c.codigo_agencia, c.conta,
       c.numero_cheque, c.data_vencimento, c.valor, l.valor_baixado valor_liquido, cl.razao_social razao_social_cliente,
       b.descricao descricao_baixa
  FROM korva_fin.transacao_liquidacao_cheque q
  JOIN korva_fin.transacao_liquidacao_cheque_pre l ON l.id_transacao_liquidacao_cheque = q.id_transacao_liquidacao_cheque
  JOIN korva_fin.cheque_pre c ON c.sequencial_cheque_pre = l.sequencial_cheque_pre
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
  LEFT JOIN korva_fin.tipo_baixa b ON b.codigo_tipo_baixa = c.codigo_tipo_baixa AND b.tipo <> 'CD'
 WHERE q.id_transacao_pagamento = CAST(:id_pagamento_fatura AS numeric)
   AND EXISTS (SELECT 1 FROM korva_fin.transacao_pagar_efetuada e WHERE e.id_transacao_pagamento = q.id_transacao_pagamento)
   AND korva.permissao_empresa(c.codigo_empresa) = 1
 ORDER BY c.sequencial_cheque_pre, c.codigo_banco)SQL");
}

// Counts and totals the amounts paid under one movement, adding the rows of reversals that point
// to it as the reversed movement.
QString SQLSomaLiquido()
{
    // UNION ALL matters here: two titles of 100 and a reversal row of 50 give contador 3 and valor
    // 250, while UNION would merge the equal amounts into 150. It returns one row even when
    // nothing matches, with 0 in both columns. No species or kind filter applies, so the total can
    // exceed the sum of what SQLTitulo lists for the same movement.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3746*/ count(*) contador, coalesce(sum(v.valor_liquido), 0) valor FROM (
    SELECT p.valor_pago valor_liquido FROM korva_fin.pagamento_titulo p
     WHERE p.sequencial_movimento_bancario = CAST(:movimento_bancario AS numeric)
    UNION ALL
    SELECT et.valor_pago FROM korva_fin.estorno_pagamento_titulo et
      JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = et.id_estorno_pagamento
     WHERE ep.sequencial_movimento_estornado = CAST(:movimento_bancario AS numeric)) v)SQL");
}

}  // namespace korva::pagamento
