-- What a title receivable is worth at a date (the server clock when none is
-- given): its open value (valor_aberto's rule, receipts deducted, written
-- out for the same reason as there) and, once past due, its fine and the
-- daily interest for each day late. Nothing once written off.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN r.data_baixa IS NOT NULL THEN 0
             ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0)
                  - coalesce((SELECT sum(rt.valor_bruto) FROM korva_fin.recebimento_titulo rt
                               WHERE rt.sequencial_titulo_receber = p_sequencial_titulo_receber), 0)
                  - coalesce((SELECT sum(rc.valor_bruto) FROM korva_fin.recebimento_titulo_cheque rc
                               WHERE rc.sequencial_titulo_receber = p_sequencial_titulo_receber), 0)
                  - coalesce((SELECT sum(rf.valor_bruto) FROM korva_fin.recebimento_fatura rf
                               WHERE rf.sequencial_titulo_receber = p_sequencial_titulo_receber), 0)
                  + CASE WHEN r.data_vencimento IS NULL OR r.data_vencimento::date >= p_data::date THEN 0
                         ELSE coalesce(r.multa, 0)
                              + round(coalesce(r.mora_diaria, 0) * (p_data::date - r.data_vencimento::date), 2) END
           END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber, korva.agora())
$$;
