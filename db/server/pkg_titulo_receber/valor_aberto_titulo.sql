-- What remains to be received of a title receivable, from its row and the
-- gross its receipts took (valor_aberto's rule): nothing once written off,
-- else its amount less its rebate and that gross. One expression, computed
-- inline by a list that passes its rows and the sums it read.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto_titulo(r korva_fin.titulo_receber, p_recebido_bruto numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL THEN 0.00
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(p_recebido_bruto, 0) END
$$;
