-- XML import: the supplier's open advances and the carrier's freight
-- instalments, the interstate exception of the CFOP lookup, the descriptions
-- the tax-situation lookups list and the default PIS/COFINS rates.
SELECT korva.cria_esquema('pkg_adiantamento_fornecedor');

ALTER TABLE korva_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);
ALTER TABLE korva_ven.transportadora ADD COLUMN IF NOT EXISTS id_transp_parametros_regras numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS utiliza_fechamento_fin_frete numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS permitir_transp_interestadual numeric(1);
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric(1);
ALTER TABLE korva_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_fis.situacao_tributaria_ipi ADD COLUMN IF NOT EXISTS descricao varchar(150);
ALTER TABLE korva_fis.situacao_tributaria_pis_cofins
    ADD COLUMN IF NOT EXISTS descricao varchar(150),
    ADD COLUMN IF NOT EXISTS aliquota_pis_nao_cumulativo numeric(7,4),
    ADD COLUMN IF NOT EXISTS aliquota_cofins_nao_cumulativo numeric(7,4),
    ADD COLUMN IF NOT EXISTS aliquota_pis_cumulativo numeric(7,4),
    ADD COLUMN IF NOT EXISTS aliquota_cofins_cumulativo numeric(7,4);

CREATE TABLE IF NOT EXISTS korva_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor  numeric PRIMARY KEY,
    sequencial_titulo_pagar     numeric NOT NULL,
    valor_adiantamento          numeric(15,2),
    data_criacao                date
);
CREATE INDEX IF NOT EXISTS adiantamento_fornecedor_titulo ON korva_fin.adiantamento_fornecedor (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS korva_fin.adiantamento_resarcimento (
    id_adiantamento_fornecedor  numeric NOT NULL REFERENCES korva_fin.adiantamento_fornecedor,
    sequencial_titulo_receber   numeric NOT NULL,
    PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);

CREATE TABLE IF NOT EXISTS korva_ven.transp_parametros_regras (
    id_transp_parametros_regras  numeric PRIMARY KEY,
    descricao                    varchar(100),
    criterio_aprovacao_parcelas  varchar(1) DEFAULT 'T'
);

CREATE TABLE IF NOT EXISTS korva_ven.transp_parametros_parcelas (
    id_transp_parametros_regras  numeric NOT NULL REFERENCES korva_ven.transp_parametros_regras,
    numero                       numeric(3) NOT NULL,
    percentual                   numeric(7,4) NOT NULL,
    dias_vencimento              numeric(4) NOT NULL DEFAULT 0,
    PRIMARY KEY (id_transp_parametros_regras, numero)
);

CREATE TABLE IF NOT EXISTS korva_mat.categoria_excecao_uf_cfop (
    sequencial_categoria_entrada  numeric NOT NULL,
    uf                            varchar(2) NOT NULL,
    PRIMARY KEY (sequencial_categoria_entrada, uf)
);

-- Warehouse and application of an imported item from its purchase orders.
ALTER TABLE korva_mat.ordem_compra ADD COLUMN IF NOT EXISTS direta numeric(1);
CREATE TABLE IF NOT EXISTS korva_mat.solicitacao_compra (
    id_solicitacao_compra  numeric PRIMARY KEY,
    id_item_compra         numeric,
    tipo                   numeric(1),
    codigo_almoxarifado    numeric
);
CREATE INDEX IF NOT EXISTS solicitacao_compra_item ON korva_mat.solicitacao_compra (id_item_compra);

-- Accounts of a material's group and the storage remittances an import returns.
ALTER TABLE korva_mat.material
    ADD COLUMN IF NOT EXISTS codigo_familia numeric,
    ADD COLUMN IF NOT EXISTS codigo_grupo numeric;
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric;
CREATE TABLE IF NOT EXISTS korva_mat.grupo (
    codigo_familia                numeric NOT NULL,
    codigo_grupo                  numeric NOT NULL,
    descricao                     varchar(100),
    codigo_empenho                varchar(30),
    permite_todas_contas_consumo  numeric(1) DEFAULT 0,
    PRIMARY KEY (codigo_familia, codigo_grupo)
);
CREATE TABLE IF NOT EXISTS korva_mat.grupo_objeto_empenho (
    codigo_familia  numeric NOT NULL,
    codigo_grupo    numeric NOT NULL,
    codigo_empenho  varchar(30) NOT NULL,
    PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido (
    sequencial_categoria_pedido  numeric PRIMARY KEY,
    descricao                    varchar(100),
    remessa_armazenagem          numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS korva_ven.item_saida_produto (
    sequencial_nota_saida  numeric NOT NULL,
    sequencial_produto     numeric NOT NULL,
    quantidade             numeric(15,4),
    PRIMARY KEY (sequencial_nota_saida, sequencial_produto)
);
