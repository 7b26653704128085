-- The open value of a title receivable at its gain-or-loss index on a date.
CREATE OR REPLACE FUNCTION korva_fin.valor_titulo_lucro_perda(p_sequencial_titulo_receber numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT round(pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber)
                 * coalesce(korva_fin.valor_indice(r.codigo_indice_lucro_perda, p_data), 1), 2)
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
