-- Ids the layout-"X" monitoring service gives the records it keeps copies of:
-- clients, their states and cities, delivery places, products, orders and
-- their items, vehicles, NF-e and their items.
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS id_uf_ravex varchar(60);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(60);
ALTER TABLE korva_fin.local_entrega ADD COLUMN IF NOT EXISTS id_uf_ravex varchar(60);
ALTER TABLE korva_fin.local_entrega ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(60);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);
ALTER TABLE korva_ven.item_pedido ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(60);
ALTER TABLE korva_nfe.item_nota ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(60);
ALTER TABLE korva_fro.equipamento ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(60);
