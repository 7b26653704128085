-- What of an advance title was offset against other titles payable.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valorcompensacaoadiantamento(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(a.valor_pago), 0)
      FROM korva_fin.pagamento_tit_com_adiantamento a
     WHERE a.sequencial_titulo_adiantamento = p_sequencial_titulo_pagar
$$;
