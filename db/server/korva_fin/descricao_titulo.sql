-- Payee text of a title payable: the payee supplier's name, else the
-- supplier's, else the customer's.
CREATE OR REPLACE FUNCTION korva_fin.descricao_titulo(p_sequencial_titulo_pagar numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce(fav.razao_social, f.razao_social, c.razao_social)
      FROM korva_fin.titulo_pagar t
      LEFT JOIN korva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
      LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
      LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
