-- What settlements may still take of each of the titles receivable given:
-- nothing once written off, else its amount less its rebate and the gross
-- its receipts already took (RECEBIDO: bank lines, cheque receipts and
-- direct receipts, as valor_aberto deducts them); a settlement writes the
-- title off when this reaches 0. The receipts are read once for all the
-- titles and joined to them by key, so a statement over a whole settlement
-- costs the same whatever plan the session cached for it while the day's
-- receipts were still few.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valores_a_liquidar(p_titulos numeric[])
RETURNS TABLE (sequencial_titulo_receber numeric, aberto numeric, recebido numeric)
LANGUAGE sql STABLE AS $$
    WITH chaves AS (SELECT DISTINCT c.titulo FROM unnest(p_titulos) AS c(titulo)),
         recebidos AS (SELECT x.titulo, sum(x.valor_bruto) AS bruto
                         FROM (SELECT f.sequencial_titulo_receber AS titulo, f.valor_bruto
                                 FROM korva_fin.recebimento_fatura f JOIN chaves c ON c.titulo = f.sequencial_titulo_receber
                               UNION ALL
                               SELECT t.sequencial_titulo_receber, t.valor_bruto
                                 FROM korva_fin.recebimento_titulo t JOIN chaves c ON c.titulo = t.sequencial_titulo_receber
                               UNION ALL
                               SELECT q.sequencial_titulo_receber, q.valor_bruto
                                 FROM korva_fin.recebimento_titulo_cheque q
                                 JOIN chaves c ON c.titulo = q.sequencial_titulo_receber) x
                        GROUP BY x.titulo)
    SELECT r.sequencial_titulo_receber,
           CASE WHEN r.data_baixa IS NOT NULL THEN 0
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(f.bruto, 0) END,
           coalesce(f.bruto, 0)
      FROM chaves c
      JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = c.titulo
      LEFT JOIN recebidos f ON f.titulo = r.sequencial_titulo_receber
$$;
