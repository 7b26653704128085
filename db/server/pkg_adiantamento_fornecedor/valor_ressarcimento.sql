-- What the supplier has given back of an advance (0 for none).
CREATE OR REPLACE FUNCTION pkg_adiantamento_fornecedor.valor_ressarcimento(p_id_adiantamento_fornecedor numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT a.valor_ressarcido FROM korva_fin.adiantamento_fornecedor a
                      WHERE a.id_adiantamento_fornecedor = p_id_adiantamento_fornecedor), 0)
$$;
