-- The cattle and packaging bought on a meat-packing plant's day go into stock
-- (the receiving pens, the packaging store): their items carry quantities and
-- unit values the clerk types. Freight moves no stock.
UPDATE korva_mat.categoria_nota_entrada
   SET estoque = 1
 WHERE sequencial_categoria_entrada IN (1, 2) AND estoque IS DISTINCT FROM 1;
