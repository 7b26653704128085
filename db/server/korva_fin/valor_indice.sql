-- Rate of a currency index on a date: the latest rate on or before it; the
-- national currency without rates is 1; null when nothing is known.
CREATE OR REPLACE FUNCTION korva_fin.valor_indice(p_codigo_indice numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT v.valor
           FROM korva_fin.indice_valor v
          WHERE v.codigo_indice = p_codigo_indice
            AND v.data <= p_data
          ORDER BY v.data DESC
          LIMIT 1),
        (SELECT 1 FROM korva.config_korva c WHERE c.moeda_nacional = p_codigo_indice))
$$;
