-- The instalment number of a title as three digits: its place among the
-- titles of its invoice (or, without one, of its order) by due date and key;
-- "001" for a title of neither.
CREATE OR REPLACE FUNCTION korva_fin.parcela(p_sequencial_titulo_receber numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    WITH origem AS (
        SELECT r.sequencial_nota_saida, r.sequencial_pedido
          FROM korva_fin.relacionamento_titulo_receber r
         WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
         ORDER BY r.id_relacionamento_titulo_receber
         LIMIT 1),
    irmaos AS (
        SELECT o.sequencial_titulo_receber
          FROM korva_fin.relacionamento_titulo_receber o
          JOIN origem ON o.sequencial_nota_saida = origem.sequencial_nota_saida
        UNION
        SELECT o.sequencial_titulo_receber
          FROM korva_fin.relacionamento_titulo_receber o
          JOIN origem ON origem.sequencial_nota_saida IS NULL AND o.sequencial_nota_saida IS NULL
                     AND o.sequencial_pedido = origem.sequencial_pedido)
    SELECT to_char(coalesce((
        SELECT n.posicao
          FROM (SELECT t.sequencial_titulo_receber,
                       row_number() OVER (ORDER BY t.data_vencimento, t.sequencial_titulo_receber) AS posicao
                  FROM korva_fin.titulo_receber t
                  JOIN irmaos i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber) n
         WHERE n.sequencial_titulo_receber = p_sequencial_titulo_receber), 1), 'FM000')::varchar
$$;
