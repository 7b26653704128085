-- What settlements may still take of each of the titles receivable given:
-- nothing once written off, else its amount less rebate, discount and the
-- gross of the settlement receipts already written for it (RECEBIDO); a
-- settlement writes the title off when this reaches 0. The receipts are
-- read once for all the titles and joined to them by key, so a statement
-- over a whole settlement costs the same whatever plan the session cached
-- for it while the day's receipts were still few.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valores_a_liquidar(p_titulos numeric[])
RETURNS TABLE (sequencial_titulo_receber numeric, aberto numeric, recebido numeric)
LANGUAGE sql STABLE AS $$
    WITH chaves AS (SELECT DISTINCT c.titulo FROM unnest(p_titulos) AS c(titulo)),
         recebidos AS (SELECT x.sequencial_titulo_receber, sum(x.valor_bruto) AS bruto
                         FROM korva_fin.recebimento_fatura x
                         JOIN chaves c ON c.titulo = x.sequencial_titulo_receber
                        GROUP BY x.sequencial_titulo_receber)
    SELECT r.sequencial_titulo_receber,
           CASE WHEN r.data_baixa IS NOT NULL THEN 0
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.desconto, 0)
                     - coalesce(f.bruto, 0) END,
           coalesce(f.bruto, 0)
      FROM chaves c
      JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = c.titulo
      LEFT JOIN recebidos f ON f.sequencial_titulo_receber = r.sequencial_titulo_receber
$$;
