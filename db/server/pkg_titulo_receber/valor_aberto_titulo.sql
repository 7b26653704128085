-- What remains to be received of a title receivable, from its row: nothing
-- once written off, else its amount less rebate and discount. One
-- expression, computed inline by a list that passes its rows.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto_titulo(r korva_fin.titulo_receber)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL THEN 0
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.desconto, 0) END
$$;
