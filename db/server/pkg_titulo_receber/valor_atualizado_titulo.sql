-- What a title receivable is worth at a moment, from its row and the gross
-- its receipts took (valor_atualizado's rule): its open value and, once past
-- due, its fine and the daily interest for each day late; nothing once
-- written off. One expression, computed inline by a list that passes its rows.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado_titulo(r korva_fin.titulo_receber, p_data timestamp,
                                                                      p_recebido_bruto numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
             WHEN r.data_baixa IS NOT NULL THEN 0
             WHEN r.data_vencimento IS NULL OR r.data_vencimento::date >= p_data::date
               THEN pkg_titulo_receber.valor_aberto_titulo(r, p_recebido_bruto)
             ELSE pkg_titulo_receber.valor_aberto_titulo(r, p_recebido_bruto)
                  + coalesce(r.multa, 0)
                  + round(coalesce(r.mora_diaria, 0) * (p_data::date - r.data_vencimento::date), 2)
           END
$$;
