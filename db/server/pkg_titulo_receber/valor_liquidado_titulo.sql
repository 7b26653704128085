-- What the receipts of a title receivable took, from its row and the sum of
-- its receipt rows (null when it has none): that sum, else the title's own
-- VALOR_RECEBIDO. One expression, computed inline by a list that passes its
-- rows and the sums it read.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_liquidado_titulo(r korva_fin.titulo_receber,
                                                                     p_recebimentos numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(p_recebimentos, r.valor_recebido, 0)
$$;
