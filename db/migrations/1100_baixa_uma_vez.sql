-- The cash register's openings and closings are found without walking the
-- day's rows (its state is read under the account's lock at every posting).
CREATE INDEX IF NOT EXISTS caixa_financeira_abertura ON korva_fin.caixa_financeira
    (sequencial_conta_corrente, id_caixa_financeira) WHERE tipo IN ('A', 'F');

-- A settlement's receipts of a bank kind name the movement the kind made, so
-- that cancelling a settlement whose movement is in a reconciled statement is
-- refused; settlements posted before get the link their kind's receipt keeps.
UPDATE korva_fin.transacao_baixas_efetuadas x
   SET sequencial_movimento_bancario = m.movimento
  FROM (SELECT e.id_transacao_baixas_efetuadas AS id, min(r.sequencial_movimento_bancario) AS movimento
          FROM korva_fin.transacao_baixas_efetuadas e
          JOIN korva_fin.recebimento_fatura f ON f.id_recebimento_fatura = e.id_recebimento_fatura
          JOIN korva_fin.transacao_titulo_receber t ON t.id_transacao_titulo_receber = e.id_transacao_titulo_receber
          JOIN korva_fin.transacao_tipo_baixa b ON b.id_transacao_liquidacao = t.id_transacao_liquidacao
                                               AND b.codigo_tipo_baixa = f.codigo_tipo_baixa
          JOIN korva_fin.tipo_baixa k ON k.codigo_tipo_baixa = b.codigo_tipo_baixa AND k.tipo = 'B'
          JOIN korva_fin.transacao_recebimento r ON r.id_transacao_tipo_baixa = b.id_transacao_tipo_baixa
         WHERE e.sequencial_movimento_bancario IS NULL AND r.sequencial_movimento_bancario IS NOT NULL
         GROUP BY e.id_transacao_baixas_efetuadas) m
 WHERE x.id_transacao_baixas_efetuadas = m.id;
