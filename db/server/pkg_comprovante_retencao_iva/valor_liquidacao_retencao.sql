-- Stand-in: the IVA a payment transaction withholds at a date: the sum of
-- its work rows' titles' withholdings, each rounded to cents.
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.valor_liquidacao_retencao(
    p_id_transacao numeric, p_data_base date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(round(pkg_comprovante_retencao_iva.valor_retencao_titulo(
                                  t.sequencial_titulo_pagar, p_data_base, t.id_transacao_pagamento, 1), 2)), 0)
      FROM korva_fin.temp_transacao_titulo_pagar t
     WHERE t.id_transacao_pagamento = p_id_transacao
$$;
