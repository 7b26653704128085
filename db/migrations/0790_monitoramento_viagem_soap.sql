-- The layout-"R" monitoring service (SOAP): its endpoint, user, password and
-- cancel code in the sales parameters, and what the trip message reads of
-- invoices, their items, representatives, drivers, sales regions and weighings.
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS web_service_url varchar(250);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS web_service_usuario varchar(100);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS web_service_senha varchar(100);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS codigo_cancelamento varchar(20);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS temperatura_minima numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS temperatura_maxima numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS tipo_monitoramento varchar(20);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,4);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_corpo varchar(2000);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(2000);
ALTER TABLE korva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,6);
ALTER TABLE korva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS peso numeric(15,4);
ALTER TABLE korva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS fone varchar(20);
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS e_mail varchar(150);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS fone varchar(20);
CREATE TABLE IF NOT EXISTS korva_fin.regiao_venda (
    sequencial_regiao_venda  numeric PRIMARY KEY,
    nome                     varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_pec.pesagem (
    id_pesagem  numeric PRIMARY KEY,
    peso_bruto  numeric(15,4)
);
-- The batch summary of a trip item: gross weights and tares of orders and batches.
ALTER TABLE korva_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric(15,4);
ALTER TABLE korva_ven.item_pedido_lote ADD COLUMN IF NOT EXISTS tara_total numeric(15,4);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS tipo_classificacao varchar(5);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS tara_producao numeric(15,4);
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_validade date;
