-- What remains to be paid of a title payable on a date: nothing once it was
-- settled by then, else its amount less what was paid.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_pagar.valor_aberto_titulo(t, p_data)
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- The same in the title's own currency whatever p_moeda_nacional says (the
-- titles keep their amounts in their own currency), in one read of the title.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric, p_data date,
                                                         p_moeda_nacional numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_pagar.valor_aberto_titulo(t, p_data)
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
