-- What settlements may still take of a title receivable: nothing once written
-- off, else its amount less rebate, discount and the gross of the settlement
-- receipts already written for it. A settlement writes the title off when
-- this reaches 0.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_a_liquidar(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL THEN 0
                ELSE coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - coalesce(r.desconto, 0)
                     - (SELECT coalesce(sum(f.valor_bruto), 0) FROM korva_fin.recebimento_fatura f
                         WHERE f.sequencial_titulo_receber = r.sequencial_titulo_receber) END
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
