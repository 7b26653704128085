-- Sending NF-e to the manager: the text's tables, the new invoice columns,
-- the checks' tables and the batch numbers.
ALTER TABLE korva_nfe.nota_fiscal
    ADD COLUMN arquivo_tx2      text,
    ADD COLUMN arquivo_nfe      text,
    ADD COLUMN usuario_transmissao varchar(60),
    ADD COLUMN justificativa_contingencia varchar(256),
    ADD COLUMN data_hora_contingencia timestamp(0),
    ADD COLUMN natureza_operacao varchar(60),
    ADD COLUMN finalidade_emissao numeric(1),
    ADD COLUMN indicador_presenca numeric(1),
    ADD COLUMN ind_intermediador numeric(1),
    ADD COLUMN id_entidade_destino numeric,
    ADD COLUMN sequencial_transportadora numeric,
    ADD COLUMN modalidade_frete numeric(1),
    ADD COLUMN categoria        numeric,
    ADD COLUMN id_modelo_documento_efd numeric,
    ADD COLUMN forma_pgto_sefaz varchar(2),
    ADD COLUMN desc_meio_pagamento_sefaz varchar(60),
    ADD COLUMN informacoes_complementares text,
    ADD COLUMN obs_cont_campo   varchar(20),
    ADD COLUMN obs_cont_texto   varchar(60),
    ADD COLUMN uf_embarque      varchar(2),
    ADD COLUMN local_embarque   varchar(60);
ALTER TABLE korva_ven.parametros ADD COLUMN tipo_pessoa varchar(1), ADD COLUMN nao_enviar_transp_op_intermun numeric(1);
ALTER TABLE korva_mat.categoria_nota_entrada ADD COLUMN tipo_movimentacao_cancelamento numeric;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN cnpj_intermediador varchar(14), ADD COLUMN identificacao_perfil varchar(60);
ALTER TABLE korva_nfe.parametros ADD COLUMN versao_xml varchar(10);
ALTER TABLE korva_mat.nota_saida ADD COLUMN sequencial_pedido_faturado numeric;
CREATE SEQUENCE korva_nfe.sq_numero_lote;

CREATE TABLE korva_nfe.item_nota (
    id_item_nota          numeric PRIMARY KEY,
    id_nota_fiscal        numeric NOT NULL,
    numero_item           numeric(3) NOT NULL,
    sequencial_produto    numeric,
    codigo_produto        varchar(60),
    descricao             varchar(120),
    ncm                   varchar(8),
    cfop                  varchar(4),
    unidade               varchar(6),
    quantidade            numeric(15,4),
    valor_unitario        numeric(21,10),
    valor_total           numeric(15,2),
    unidade_tributavel    varchar(6),
    quantidade_tributavel numeric(15,4),
    valor_unitario_tributavel numeric(21,10),
    origem                numeric(1),
    cst_icms              varchar(3),
    base_icms             numeric(15,2),
    aliquota_icms         numeric(7,4),
    valor_icms            numeric(15,2),
    percentual_diferimento numeric(7,4),
    cst_pis               varchar(2),
    cst_cofins            varchar(2)
);
CREATE INDEX item_nota_nota ON korva_nfe.item_nota (id_nota_fiscal, numero_item);

CREATE TABLE korva_nfe.nota_fiscal_autoriza_xml (
    id_nota_fiscal  numeric NOT NULL,
    id_entidade     numeric NOT NULL,
    PRIMARY KEY (id_nota_fiscal, id_entidade)
);

CREATE TABLE korva_nfe.nota_fiscal_referencia (
    id_nota_fiscal      numeric NOT NULL,
    sequencia           numeric(3) NOT NULL,
    chave_referenciada  varchar(44) NOT NULL,
    PRIMARY KEY (id_nota_fiscal, sequencia)
);

CREATE TABLE korva_nfe.nota_fiscal_fatura (
    id_nota_fiscal  numeric PRIMARY KEY,
    numero_fatura   varchar(60),
    valor_original  numeric(15,2),
    valor_desconto  numeric(15,2),
    valor_liquido   numeric(15,2)
);

CREATE TABLE korva_nfe.nota_fiscal_duplicata (
    id_nota_fiscal   numeric NOT NULL,
    numero           varchar(60) NOT NULL,
    data_vencimento  date,
    valor            numeric(15,2),
    PRIMARY KEY (id_nota_fiscal, numero)
);

CREATE TABLE korva_nfe.item_nota_di (
    id_item_nota_di     numeric PRIMARY KEY,
    id_item_nota        numeric NOT NULL,
    numero_di           varchar(15),
    data_di             date,
    local_desembaraco   varchar(60),
    uf_desembaraco      varchar(2),
    data_desembaraco    date,
    via_transporte      numeric(2),
    intermediacao       numeric(1),
    codigo_exportador   varchar(60)
);

CREATE TABLE korva_nfe.item_nota_adicao (
    id_item_nota_di    numeric NOT NULL,
    numero_adicao      numeric(3) NOT NULL,
    sequencial         numeric(3) NOT NULL,
    codigo_fabricante  varchar(60),
    PRIMARY KEY (id_item_nota_di, numero_adicao, sequencial)
);

CREATE TABLE korva_nfe.item_nota_exportacao (
    id_item_nota     numeric NOT NULL,
    sequencia        numeric(3) NOT NULL,
    numero_drawback  varchar(20),
    numero_re        varchar(12),
    chave_nfe        varchar(44),
    quantidade       numeric(15,4),
    PRIMARY KEY (id_item_nota, sequencia)
);

CREATE TABLE korva_ven.produto_origem_combustivel (
    sequencial_produto     numeric NOT NULL,
    sequencia              numeric(3) NOT NULL,
    indicador_exportacao   numeric(1),
    codigo_uf_origem       varchar(2),
    percentual_origem_uf   numeric(7,4),
    PRIMARY KEY (sequencial_produto, sequencia)
);

ALTER TABLE korva_ven.historico_transacao_cartao ADD COLUMN cnpj_credenciadora varchar(14);

CREATE TABLE korva_ven.controle_icmsst_retido (
    id_controle_icmsst_retido  numeric PRIMARY KEY,
    sequencial_nota_entrada    numeric,
    sequencial_nota_saida      numeric,
    codigo_material            numeric,
    unidades_utilizadas        numeric(15,4),
    unidades_disponiveis       numeric(15,4)
);

CREATE TABLE korva_fis.controle_data_faturamento (
    data_faturamento  date NOT NULL,
    codigo_empresa    numeric NOT NULL,
    situacao          varchar(1),
    PRIMARY KEY (data_faturamento, codigo_empresa)
);

CREATE TABLE korva_pec.parametro_ordem_compra_gado (
    codigo_empresa              numeric PRIMARY KEY,
    informar_guia_recolhimento  numeric(1)
);

CREATE TABLE korva_pec.ordem_compra_guia_rec_icms (
    id_ordem_compra_gado  numeric NOT NULL,
    numero_guia           varchar(30) NOT NULL,
    PRIMARY KEY (id_ordem_compra_gado, numero_guia)
);

CREATE TABLE korva_pdv.nota_tecnica_vigencia (
    codigo_tecnico    varchar(10) NOT NULL,
    versao            numeric(5,2) NOT NULL,
    modelo_documento  varchar(2) NOT NULL,
    ambiente          varchar(1) NOT NULL,
    codigo_empresa    numeric,
    data_vigencia     timestamp(0) NOT NULL
);
