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

-- Service orders a direct application's cost row names: industrial
-- maintenance and fleet, and the maintenance order a purchase request was
-- made for.
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS tipo_os_aplicacao_direta varchar(1);
ALTER TABLE korva_mat.solicitacao_compra ADD COLUMN IF NOT EXISTS ano_processo numeric;
ALTER TABLE korva_mat.solicitacao_compra ADD COLUMN IF NOT EXISTS numero_processo numeric;
ALTER TABLE korva_mat.solicitacao_compra ADD COLUMN IF NOT EXISTS sequencial_ordem_servico numeric;

CREATE TABLE IF NOT EXISTS korva_man.ordem_servico (
    numero_ordem_servico  numeric PRIMARY KEY,
    descricao             varchar(255),
    data_abertura         date,
    data_encerramento     date,
    id_objeto_industria   numeric
);

CREATE TABLE IF NOT EXISTS korva_fro.ordem_servico (
    numero_ordem_servico  numeric PRIMARY KEY,
    id_equipamento        numeric NOT NULL,
    data_abertura         date,
    data_encerramento     date
);

CREATE INDEX IF NOT EXISTS ordem_servico_equipamento ON korva_fro.ordem_servico (id_equipamento);

-- Whether the material lookup of an item offers the supplier's own codes.
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS utiliza_material_fornecedor numeric(1);
