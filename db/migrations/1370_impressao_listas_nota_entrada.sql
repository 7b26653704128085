-- Printing from the incoming-invoice lists: the company's invoice number
-- sequence and the stock ledger the numbering at print time writes, the
-- configured print routines and fiscal post, the rural property of the
-- cooperative clients, the materials receipt's buyers and approval levels,
-- and what the transit guides and sanitary certificates read.
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida_sequencia (
    codigo_empresa  numeric NOT NULL,
    serie           varchar(5) NOT NULL,
    sequencia_nota  numeric NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo_empresa, serie)
);

CREATE TABLE IF NOT EXISTS korva_mat.conta_corrente_estoque (
    id_conta_corrente_estoque  numeric PRIMARY KEY,
    sequencial_material        numeric NOT NULL,
    codigo_material            numeric,
    codigo_empresa             numeric,
    data_movimento             timestamp(0),
    quantidade                 numeric(15,4),
    documento                  numeric
);
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_material ON korva_mat.conta_corrente_estoque (sequencial_material);

CREATE TABLE IF NOT EXISTS korva_mat.usuario_alcada (
    sequencial_alcada  numeric NOT NULL,
    usuario            varchar(60) NOT NULL,
    PRIMARY KEY (sequencial_alcada, usuario)
);

CREATE TABLE IF NOT EXISTS korva_mat.usuario_alcada_especial (
    sequencial_alcada_especial  numeric NOT NULL,
    usuario                     varchar(60) NOT NULL,
    PRIMARY KEY (sequencial_alcada_especial, usuario)
);

ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS bairro varchar(60);
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS imprime_nota_entrada varchar(60);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS imprime_guia_transito varchar(60);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS imprime_certificado_inspecao varchar(60);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS codigo_posto_fiscal varchar(20);
ALTER TABLE korva_mat.item_compra ADD COLUMN IF NOT EXISTS usuario varchar(60);
ALTER TABLE korva_mat.item_entrada ADD COLUMN IF NOT EXISTS quantidade_conferida numeric(15,4);
ALTER TABLE korva_mat.ordem_compra ADD COLUMN IF NOT EXISTS sequencial_alcada numeric;
ALTER TABLE korva_mat.ordem_compra ADD COLUMN IF NOT EXISTS sequencial_alcada_especial numeric;
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS comestivel numeric(1);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS descricao_certificado varchar(200);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS especie_volume varchar(30);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS serie_certificado varchar(5);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS graus_certificado numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS vias_certificado numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS informar_numero_sif numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS estabelecimento_origem varchar(100);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS marca varchar(60);
ALTER TABLE korva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS peso numeric(15,4);
-- The single-invoice report reads each material's average cost from its entries.
CREATE INDEX IF NOT EXISTS item_entrada_material ON korva_mat.item_entrada (codigo_material);
