-- Stand-in: the box quantities of transfer orders that depend on an incoming
-- invoice belong to the production side, which this installation does not carry.
CREATE OR REPLACE FUNCTION pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE sql AS $$
    SELECT NULL::void
$$;
