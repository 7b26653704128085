-- State of a supplier for the payment windows: 'B' while it is blocked for
-- payments, else its registration state.
CREATE OR REPLACE FUNCTION korva_mat.situacao_fornecedor(p_codigo_fornecedor numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(f.bloqueado, 0) = 1 THEN 'B' ELSE f.situacao END
      FROM korva_mat.fornecedor f
     WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;
