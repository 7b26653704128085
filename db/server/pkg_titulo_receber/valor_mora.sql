-- The late interest of a title receivable at a date: the daily interest for
-- each day past the due date, at cents; nothing before it or once written off.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_mora(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NULL AND r.data_vencimento IS NOT NULL
                     AND r.data_vencimento::date < p_data::date
                THEN round(coalesce(r.mora_diaria, 0) * (p_data::date - r.data_vencimento::date), 2) ELSE 0 END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
