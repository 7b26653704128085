-- What the layout-"X" monitoring service reads and keeps ids on: client
-- types, fleet types and owners, the client's type and e-mail, the vehicle's
-- type, owner, fleet number and tare, and the orders handed to it.
CREATE TABLE IF NOT EXISTS korva_fin.tipo_cliente (
    sequencial_tipo_cliente  numeric PRIMARY KEY,
    descricao                varchar(100),
    id_integracao_ravex      varchar(60)
);
CREATE TABLE IF NOT EXISTS korva_fro.tipo_frota (
    codigo_tipo          numeric PRIMARY KEY,
    descricao            varchar(100),
    capacidade_m3        numeric(15,4),
    capacidade_kg        numeric(15,4),
    id_integracao_ravex  varchar(60)
);
CREATE TABLE IF NOT EXISTS korva_fro.proprietario (
    codigo_proprietario  numeric PRIMARY KEY,
    descricao            varchar(150),
    cnpj_cpf             varchar(20),
    id_integracao_ravex  varchar(60)
);
CREATE TABLE IF NOT EXISTS korva_ven.pedido_integracao (
    id_pedido_integracao  numeric PRIMARY KEY,
    sequencial_pedido     numeric NOT NULL,
    situacao_pedido       varchar(1),
    situacao_integracao   varchar(1),
    nome_arquivo          varchar(100)
);
CREATE INDEX IF NOT EXISTS pedido_integracao_pedido ON korva_ven.pedido_integracao (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido_integracao;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_tipo_cliente numeric;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS e_mail varchar(150);
ALTER TABLE korva_fro.equipamento ADD COLUMN IF NOT EXISTS codigo_tipo numeric;
ALTER TABLE korva_fro.equipamento ADD COLUMN IF NOT EXISTS codigo_proprietario numeric;
ALTER TABLE korva_fro.equipamento ADD COLUMN IF NOT EXISTS numero_patrimonio varchar(20);
ALTER TABLE korva_fro.equipamento ADD COLUMN IF NOT EXISTS tara_kg numeric(15,4);
-- The product's gross weight, the invoices' volumes and the CT-e's cargo value.
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,4);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(15,4);
ALTER TABLE korva_fis.cte ADD COLUMN IF NOT EXISTS valor_total_carga numeric(15,2);
