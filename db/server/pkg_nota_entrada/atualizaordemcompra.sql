-- Stand-in: the delivered quantities of the orders an invoice received are
-- kept by the purchasing side, which this installation does not carry.
CREATE OR REPLACE FUNCTION pkg_nota_entrada.atualizaordemcompra(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
    SELECT NULL::void
$$;
