-- Delivery receipts: the authorised NF-e 8806 with 14 items (two receipt
-- pages, totals on the second) and its stub line; the company prints the
-- payment receipt on them; duplicates in the library's own report.
UPDATE korva_nfe.nota_fiscal SET especie = 'NFE' WHERE id_nota_fiscal = 8806 AND especie IS NULL;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade,
                                 quantidade, valor_unitario, valor_total)
SELECT 1255000 + g, 8806, g, '10' || lpad(g::text, 2, '0'), 'Corte bovino ' || g, 'KG', 100 + g, 12.50,
       (100 + g) * 12.50
  FROM generate_series(1, 14) AS g
 WHERE EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 8806)
ON CONFLICT (id_item_nota) DO NOTHING;
UPDATE korva_ven.parametros SET imprime_recibo_pgto_entrega = 1 WHERE codigo_empresa = 1;
UPDATE korva.config_korva SET imprime_duplicata = 'PADRAO' WHERE imprime_duplicata IS NULL;
