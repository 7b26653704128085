-- What remains to be received of a title receivable: nothing once written
-- off, else its amount less its rebate and the gross its receipts took.
-- DESCONTO is the early-payment discount as a percentage, granted by a
-- receipt made up to DATA_DESCONTO: it is no amount to deduct here.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL THEN 0.00
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0)
                     - pkg_titulo_receber.recebido_bruto(r.sequencial_titulo_receber) END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- What was still open at the end of a day: nothing when written off by
-- then, else its amount less rebate and the gross of its receipts dated up
-- to that day.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL AND r.data_baixa::date <= p_data THEN 0.00
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0)
                     - pkg_titulo_receber.recebido_bruto(r.sequencial_titulo_receber, p_data) END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
