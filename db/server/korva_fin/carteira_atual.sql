-- The collection portfolio a title stands in now: that of its collection
-- species; null when it has none.
CREATE OR REPLACE FUNCTION korva_fin.carteira_atual(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT e.codigo_carteira
      FROM korva_fin.titulo_receber r
      JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = r.id_especie_cobranca
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
