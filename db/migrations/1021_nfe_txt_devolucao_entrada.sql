-- What the NF-e text of a return of purchased goods reads of the return:
-- the supplier, carrier, freight, volumes and plate, and each item's unit
-- and unit value.
ALTER TABLE korva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;
ALTER TABLE korva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE korva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS tipo_frete varchar(1);
ALTER TABLE korva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(15,4);
ALTER TABLE korva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS especie_volumes varchar(30);
ALTER TABLE korva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10);
ALTER TABLE korva_mat.nota_devolucao ADD COLUMN IF NOT EXISTS uf_placa varchar(2);
ALTER TABLE korva_mat.item_nota_devolucao ADD COLUMN IF NOT EXISTS unidade varchar(6);
ALTER TABLE korva_mat.item_nota_devolucao ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6);
