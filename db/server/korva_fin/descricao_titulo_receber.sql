-- What a title receivable is about, as its lists show it: the customer's
-- name (empty without a customer).
CREATE OR REPLACE FUNCTION korva_fin.descricao_titulo_receber(p_sequencial_titulo_receber numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce(c.razao_social, '')
      FROM korva_fin.titulo_receber t
      LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
