-- What a title receivable is worth today: its open value and, once past due
-- (server clock), its fine and the daily interest for each day late.
-- Nothing once written off. The open value is valor_aberto's rule, written out.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN r.data_baixa IS NOT NULL THEN 0
             WHEN r.data_vencimento IS NULL OR r.data_vencimento::date >= korva.agora()::date
               THEN coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.desconto, 0)
             ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.desconto, 0)
                  + coalesce(r.multa, 0)
                  + round(coalesce(r.mora_diaria, 0) * (korva.agora()::date - r.data_vencimento::date), 2)
           END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
