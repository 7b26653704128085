-- The instalment number of a title as three digits: its place among the
-- titles of its invoice (or, without one, of its order) by due date and key;
-- "001" for a title of neither.
CREATE OR REPLACE FUNCTION korva_fin.parcela(p_sequencial_titulo_receber numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT to_char(coalesce((
        SELECT n.posicao
          FROM (SELECT t.sequencial_titulo_receber,
                       row_number() OVER (ORDER BY t.data_vencimento, t.sequencial_titulo_receber) AS posicao
                  FROM korva_fin.relacionamento_titulo_receber r
                  JOIN korva_fin.relacionamento_titulo_receber o
                    ON (r.sequencial_nota_saida IS NOT NULL AND o.sequencial_nota_saida = r.sequencial_nota_saida)
                    OR (r.sequencial_nota_saida IS NULL AND r.sequencial_pedido IS NOT NULL
                        AND o.sequencial_pedido = r.sequencial_pedido AND o.sequencial_nota_saida IS NULL)
                  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = o.sequencial_titulo_receber
                 WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
                   AND r.id_relacionamento_titulo_receber = (
                       SELECT min(x.id_relacionamento_titulo_receber)
                         FROM korva_fin.relacionamento_titulo_receber x
                        WHERE x.sequencial_titulo_receber = p_sequencial_titulo_receber)) n
         WHERE n.sequencial_titulo_receber = p_sequencial_titulo_receber), 1), 'FM000')::varchar
$$;
