-- Nature of operation of an incoming invoice: its first item's (in the order
-- the items were written); null without items.
CREATE OR REPLACE FUNCTION korva_mat.f_natureza_operacao(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT codigo_natureza_operacao FROM korva_mat.item_entrada
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
     ORDER BY sequencial_item_entrada
     LIMIT 1
$$;
