-- The observation texts the e-document window edits, the outgoing item's own
-- id that the EPEC regeneration walks, and the NF-e item stand-ins' schema.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);
ALTER TABLE korva_fis.cte ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(2000);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_saida_produto;
ALTER TABLE korva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric
    DEFAULT nextval('korva_ven.sq_item_saida_produto');
SELECT korva.cria_esquema('pkg_item_nota');
