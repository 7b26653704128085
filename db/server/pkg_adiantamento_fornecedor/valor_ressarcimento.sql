-- What the supplier already paid back of an advance: its settled
-- reimbursement titles receivable.
CREATE OR REPLACE FUNCTION pkg_adiantamento_fornecedor.valor_ressarcimento(p_id_adiantamento_fornecedor numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(r.valor), 0)
      FROM korva_fin.adiantamento_resarcimento a
      JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = a.sequencial_titulo_receber
     WHERE a.id_adiantamento_fornecedor = p_id_adiantamento_fornecedor
       AND r.data_baixa IS NOT NULL
$$;
