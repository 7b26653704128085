-- The fine of a title receivable at a date: its MULTA once the date is past
-- the due date, nothing before it or once written off.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_multa(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NULL AND r.data_vencimento IS NOT NULL
                     AND r.data_vencimento::date < p_data::date
                THEN coalesce(r.multa, 0) ELSE 0 END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
