-- What of an advance title has already paid other titles payable directly.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valorcompensacaoadiantamento(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(p.valor_pago), 0)
      FROM korva_fin.pagamento_tit_com_adiantamento p
     WHERE p.sequencial_titulo_adiantamento = p_sequencial_titulo_pagar
$$;
