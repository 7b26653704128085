-- What remains to be received of a title receivable: nothing once written
-- off, else its amount less rebate and discount.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL THEN 0
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.desconto, 0) END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
