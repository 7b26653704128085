-- What was paid of a title payable by a date, in the title's currency: its
-- paid amount, unless it was settled after that date.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_pago(p_sequencial_titulo_pagar numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_pagar.valor_pago_titulo(t, p_data)
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
