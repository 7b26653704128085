-- Traceability remittance of load lists: parameters, active customers, the
-- remittance tables and what the traceability data reads of production and
-- slaughter. Columns and tables another change may have added already are
-- skipped.
ALTER TABLE korva_fin.cidade ADD COLUMN IF NOT EXISTS latitude varchar(20);
ALTER TABLE korva_fin.cidade ADD COLUMN IF NOT EXISTS longitude varchar(20);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS sif varchar(20);
ALTER TABLE korva_pcp.item_tabela_pcp ADD COLUMN IF NOT EXISTS sif varchar(20);
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_item_pedido_lote numeric;
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS numero_caixa numeric;
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_pallet_expedicao numeric;
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_producao timestamp(0);
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS data_abate date;
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS codigo_sif varchar(20);
ALTER TABLE korva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric;
CREATE INDEX IF NOT EXISTS lote_entrada_item_pedido_lote ON korva_pcp.lote_entrada (id_item_pedido_lote);
ALTER TABLE korva_pcp.ordem_producao ADD COLUMN IF NOT EXISTS data_abate date;
ALTER TABLE korva_pcp.ordem_producao ADD COLUMN IF NOT EXISTS sif varchar(20);
ALTER TABLE korva_pcp.tabela_pcp ADD COLUMN IF NOT EXISTS id_familia numeric;
ALTER TABLE korva_pec.lote_abate ADD COLUMN IF NOT EXISTS data timestamp(0);
ALTER TABLE korva_pec.lote_abate ADD COLUMN IF NOT EXISTS sequencia numeric;
ALTER TABLE korva_pec.lote_abate ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric;
ALTER TABLE korva_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric;
ALTER TABLE korva_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS numero_nota_fiscal_produtor numeric;
ALTER TABLE korva_pec.ordem_compra_gado ADD COLUMN IF NOT EXISTS id_entidade_proprietario numeric;
ALTER TABLE korva_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS id_lote_entrada numeric;
ALTER TABLE korva_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS data_movimento timestamp(0);
ALTER TABLE korva_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS id_registro_abate numeric;
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS nirf varchar(20);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS numero_car varchar(60);
ALTER TABLE korva_ven.item_recepcao_produto ADD COLUMN IF NOT EXISTS data_abate date;
ALTER TABLE korva_ven.item_recepcao_produto ADD COLUMN IF NOT EXISTS sif varchar(20);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS url_safe_trace varchar(250);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS usuario_safe_trace varchar(100);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS senha_safe_trace varchar(100);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS destinatario_safe_trace varchar(250);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS host_safe_trace varchar(250);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS descricao varchar(250);
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS codigo_barra varchar(20);
CREATE TABLE IF NOT EXISTS korva.unidade (
    id_unidade      numeric PRIMARY KEY,
    codigo_empresa  numeric,
    descricao       varchar(100),
    dblink          varchar(63)
);
CREATE TABLE IF NOT EXISTS korva_pcp.familia (
    id_familia  numeric PRIMARY KEY,
    descricao   varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_pcp.quarteio (
    id_quarteio        numeric PRIMARY KEY,
    id_lote_entrada    numeric,
    id_registro_abate  numeric,
    banda              varchar(2)
);

CREATE INDEX IF NOT EXISTS quarteio_lote ON korva_pcp.quarteio (id_lote_entrada);
CREATE TABLE IF NOT EXISTS korva_pec.carcaca_pesagem (
    id_carcaca_pesagem  numeric PRIMARY KEY,
    id_registro_abate   numeric,
    peso1               numeric(15,3),
    peso2               numeric(15,3)
);

CREATE INDEX IF NOT EXISTS carcaca_pesagem_registro ON korva_pec.carcaca_pesagem (id_registro_abate);
CREATE TABLE IF NOT EXISTS korva_pec.especie_gado (
    id_especie_gado   numeric PRIMARY KEY,
    id_grupo_especie  numeric,
    descricao         varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_pec.grupo_especie (
    id_grupo_especie  numeric PRIMARY KEY,
    descricao         varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_pec.gta (
    id_gta               numeric PRIMARY KEY,
    id_recebimento_gado  numeric,
    numero_gta           numeric
);

CREATE INDEX IF NOT EXISTS gta_recebimento ON korva_pec.gta (id_recebimento_gado);
CREATE TABLE IF NOT EXISTS korva_pec.item_recebimento_gado (
    id_item_recebimento_gado  numeric PRIMARY KEY,
    id_recebimento_gado       numeric,
    id_especie_gado           numeric,
    quantidade                numeric
);

CREATE INDEX IF NOT EXISTS item_recebimento_gado_recebimento ON korva_pec.item_recebimento_gado (id_recebimento_gado);
CREATE TABLE IF NOT EXISTS korva_pec.qualidade_carcaca (
    id_qualidade_carcaca  numeric PRIMARY KEY,
    descricao             varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_pec.registro_abate (
    id_registro_abate     numeric PRIMARY KEY,
    id_lote_abate         numeric,
    codigo_empresa        numeric,
    sequencia_abate       numeric,
    sexo                  varchar(1),
    numero_dentes         numeric,
    id_qualidade_carcaca  numeric
);

CREATE INDEX IF NOT EXISTS registro_abate_lote ON korva_pec.registro_abate (id_lote_abate);
CREATE TABLE IF NOT EXISTS korva_ven.consistencia_item_recepcao (
    id_consistencia_item_recepcao  numeric PRIMARY KEY,
    numero_caixa                   numeric,
    sequencial_pedido              numeric,
    id_item_recepcao_produto       numeric,
    codigo_empresa_origem          numeric
);
-- The table may come from another change with fewer columns.
ALTER TABLE korva_ven.consistencia_item_recepcao ADD COLUMN IF NOT EXISTS numero_caixa numeric;
ALTER TABLE korva_ven.consistencia_item_recepcao ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
ALTER TABLE korva_ven.consistencia_item_recepcao ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric;
ALTER TABLE korva_ven.consistencia_item_recepcao ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric;

CREATE INDEX IF NOT EXISTS consistencia_item_recepcao_caixa ON korva_ven.consistencia_item_recepcao (numero_caixa, sequencial_pedido);
CREATE INDEX IF NOT EXISTS consistencia_item_recepcao_item ON korva_ven.consistencia_item_recepcao (id_item_recepcao_produto);
CREATE TABLE IF NOT EXISTS korva_ven.produto_ean (
    id_produto_ean      numeric PRIMARY KEY,
    sequencial_produto  numeric NOT NULL,
    codigo_empresa      numeric,
    codigo_ean          varchar(20),
    padrao              varchar(2)
);

CREATE INDEX IF NOT EXISTS produto_ean_produto ON korva_ven.produto_ean (sequencial_produto, codigo_empresa);
CREATE TABLE IF NOT EXISTS korva_ven.safetrace (
    id_safetrace         numeric PRIMARY KEY,
    sequencial_romaneio  numeric NOT NULL,
    xml_remessa          text,
    data_geracao         timestamp(0),
    usuario_geracao      varchar(60),
    situacao             varchar(1),
    enviado_manual       numeric(1) DEFAULT 0,
    data_envio           timestamp(0),
    usuario_envio        varchar(60)
);

CREATE INDEX IF NOT EXISTS safetrace_romaneio ON korva_ven.safetrace (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_safetrace;
CREATE TABLE IF NOT EXISTS korva_ven.safetrace_pedido (
    id_safetrace_pedido  numeric PRIMARY KEY,
    sequencial_pedido    varchar(20) NOT NULL,
    xml_remessa          text,
    data_geracao         timestamp(0),
    usuario_geracao      varchar(60),
    situacao             varchar(1),
    enviado_manual       numeric(1) DEFAULT 0
);

CREATE INDEX IF NOT EXISTS safetrace_pedido_pedido ON korva_ven.safetrace_pedido (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_safetrace_pedido;
