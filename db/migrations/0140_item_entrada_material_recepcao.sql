-- An item's material named by its export description on a returned export,
-- the warehouse each reception item was put away in, and the fuels of a
-- company's fleet.

ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS descricao_exportacao varchar(200);

ALTER TABLE korva_ven.item_recepcao_produto ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric;

CREATE TABLE IF NOT EXISTS korva_ven.container_produto (
    id_container_produto  numeric PRIMARY KEY,
    sequencial_pedido     numeric NOT NULL,
    sequencial_produto    numeric NOT NULL,
    numero_container      varchar(20)
);

CREATE INDEX IF NOT EXISTS container_produto_pedido ON korva_ven.container_produto (sequencial_pedido, sequencial_produto);

-- The fleet settings naming each company's fuel group and family.
SELECT korva.cria_esquema('korva_fro');

CREATE TABLE IF NOT EXISTS korva_fro.parametro_empresa (
    codigo_empresa              numeric PRIMARY KEY,
    codigo_grupo_combustivel    numeric,
    codigo_familia_combustivel  numeric
);

-- IVA defaults of a material and the IVA clause and box of an item.
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS iva_codigo_cfop numeric;
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS iva_rubro varchar(3);
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS iva_inciso varchar(10);
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS iva_caixa varchar(10);
ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS iva_aliquota numeric(7,2);
ALTER TABLE korva_mat.item_entrada ADD COLUMN IF NOT EXISTS iva_inciso varchar(10);
ALTER TABLE korva_mat.item_entrada ADD COLUMN IF NOT EXISTS iva_caixa varchar(10);

-- Vehicles of the fleet and industrial objects of maintenance, the assets a
-- cost row may name.
SELECT korva.cria_esquema('korva_man');

CREATE TABLE IF NOT EXISTS korva_fro.equipamento (
    id_equipamento  numeric PRIMARY KEY,
    id_bem          numeric NOT NULL,
    placa           varchar(10),
    ativo_inativo   varchar(1) DEFAULT 'A'
);

CREATE INDEX IF NOT EXISTS equipamento_bem ON korva_fro.equipamento (id_bem);

CREATE TABLE IF NOT EXISTS korva_man.objeto_industria (
    id_objeto_industria  numeric PRIMARY KEY,
    id_bem               numeric NOT NULL,
    descricao            varchar(150)
);

CREATE INDEX IF NOT EXISTS objeto_industria_bem ON korva_man.objeto_industria (id_bem);
