-- Closing, reopening and conference of incoming invoices.
SELECT korva.cria_esquema('pkg_mde');
SELECT korva.cria_esquema('pkg_rpl');

ALTER TABLE korva.config_korva
    ADD COLUMN valida_situacao_ne_fechamento  numeric(1),
    ADD COLUMN versao_controle_estoque        numeric(1);
ALTER TABLE korva_mat.nota_entrada_parametros ADD COLUMN forma_baixar_divergencia numeric(1) DEFAULT 0;
ALTER TABLE korva_mat.parametro_materiais ADD COLUMN permite_baixar_divergencia_ne numeric(1);
ALTER TABLE korva_mat.material ADD COLUMN tolerancia_recepcao numeric(7,2);
ALTER TABLE korva_mat.conta_corrente_estoque_ajuste ADD COLUMN operacao varchar(1);
ALTER TABLE korva_nfe.historico_manifesto ADD COLUMN retorno varchar(4000);
CREATE SEQUENCE korva_nfe.sq_historico_manifesto;

CREATE TABLE korva_mat.nota_entrada_divergencia (
    id_nota_entrada_divergencia  numeric PRIMARY KEY,
    sequencial_nota_entrada      numeric NOT NULL,
    descricao                    varchar(4000),
    valor_a                      numeric(20,4),
    valor_b                      numeric(20,4),
    tipo                         varchar(1),
    tipo_divergencia             varchar(2),
    situacao                     varchar(1) DEFAULT 'P'
);
CREATE INDEX nota_entrada_divergencia_nota ON korva_mat.nota_entrada_divergencia (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_divergencia;

CREATE TABLE korva_mat.aprovacao_divergencia_workflow (
    id_aprovacao_diverg_workflow  numeric PRIMARY KEY,
    sequencial_nota_entrada       numeric NOT NULL,
    data                          timestamp(0),
    usuario                       varchar(60),
    situacao                      varchar(1),
    justificativa                 varchar(4000)
);
CREATE INDEX aprovacao_diverg_workflow_nota
    ON korva_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada, id_aprovacao_diverg_workflow);
CREATE SEQUENCE korva_mat.sq_aprovacao_diverg_workflow;

CREATE TABLE korva_mat.item_ordem_compra (
    sequencial_item_ordem_compra  numeric PRIMARY KEY,
    sequencial_ordem_compra       numeric NOT NULL,
    codigo_material               numeric NOT NULL,
    quantidade                    numeric(15,4),
    quantidade_entregue           numeric(15,4) DEFAULT 0,
    valor_unitario                numeric(20,7)
);
CREATE INDEX item_ordem_compra_ordem ON korva_mat.item_ordem_compra (sequencial_ordem_compra);

CREATE TABLE korva_mat.parametro_materiais_usuario_cp (
    codigo_empresa  numeric NOT NULL,
    usuario         varchar(60) NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);

CREATE TABLE korva_ven.item_recepcao_produto (
    id_item_recepcao_produto  numeric PRIMARY KEY,
    id_recepcao_produto       numeric NOT NULL,
    codigo_material           numeric NOT NULL,
    quantidade                numeric(15,4),
    peso                      numeric(15,4)
);
CREATE INDEX item_recepcao_produto_recepcao ON korva_ven.item_recepcao_produto (id_recepcao_produto);

ALTER TABLE korva_mat.nota_entrada ADD COLUMN data_criacao timestamp(0) DEFAULT LOCALTIMESTAMP(0);
CREATE TABLE korva_pcp.inventario (
    id_inventario      numeric PRIMARY KEY,
    codigo_empresa     numeric,
    situacao           numeric(1),
    data_base_estoque  timestamp(0),
    data_fim_contagem  timestamp(0)
);

CREATE TABLE korva_pcp.inventario_produto (
    id_inventario    numeric NOT NULL,
    codigo_material  numeric NOT NULL,
    PRIMARY KEY (id_inventario, codigo_material)
);

CREATE TABLE korva_pcp.parametros (
    codigo_empresa                numeric PRIMARY KEY,
    -- 1: inventories are dated by their stock base date, else by the end of the count.
    utiliza_data_base_inventario  numeric(1) DEFAULT 0
);

CREATE TABLE korva_fis.apuracao_icms (
    id_apuracao_icms  numeric PRIMARY KEY,
    codigo_empresa    numeric,
    data_inicial      date,
    data_final        date,
    data_fechamento   date
);

CREATE TABLE korva_fis.apuracao_pis_cofins (
    id_apuracao_pis_cofins  numeric PRIMARY KEY,
    codigo_empresa          numeric,
    data_inicial            date,
    data_final              date,
    data_fechamento         date
);

ALTER TABLE korva_fin.parametros
    ADD COLUMN aprova_titulo_fechamento_nota  numeric(1) DEFAULT 0,
    ADD COLUMN permite_aprovacao_criador      numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.especie_titulo ADD COLUMN necessita_aprovacao numeric(1);

ALTER TABLE korva_mat.nota_saida ADD COLUMN id_nota_fiscal numeric;
ALTER TABLE korva_ven.recepcao_produto
    ADD COLUMN data_fim_processo    timestamp(0),
    ADD COLUMN usuario_fim_processo varchar(60);

ALTER TABLE korva_mat.nota_devolucao ADD COLUMN sequencial_nota_saida numeric;

CREATE TABLE korva_mat.entrada_nota_devolucao (
    sequencial_nota_entrada    numeric NOT NULL,
    sequencial_nota_devolucao  numeric NOT NULL,
    PRIMARY KEY (sequencial_nota_entrada, sequencial_nota_devolucao)
);

-- The divergence console's resolutions.
CREATE TABLE korva_mat.ocorrencias_compras (
    id_ocorrencias_compras   numeric PRIMARY KEY,
    descricao                varchar(200),
    necessita_justificativa  numeric(1),
    necessita_aprovacao      numeric(1),
    operacao                 varchar(1)
);

CREATE TABLE korva_mat.nota_entrada_ocorrencia (
    id_nota_entrada_ocorrencia  numeric PRIMARY KEY,
    situacao                    varchar(1)
);

CREATE TABLE korva_mat.nota_entrada_ocorr_item (
    id_nota_entrada_ocorr_item    numeric PRIMARY KEY,
    id_nota_entrada_ocorrencia    numeric NOT NULL,
    id_nota_entrada_divergencia   numeric NOT NULL,
    -- 'NO' invoice against order, 'NF' invoice against physical reception.
    tipo_divergencia              varchar(2),
    id_ocorrencias_compras        numeric,
    justificativa                 varchar(4000),
    necessita_devolucao_integral  numeric(1),
    necessita_ajustes             numeric(1),
    necessita_complemento         numeric(1),
    necessita_devolucao_parcial   numeric(1),
    aceita_entrega_parcial        numeric(1),
    -- 'P' pending, 'N' awaiting approval, 'A' approved, 'R' rejected.
    situacao                      varchar(1),
    usuario_criacao               varchar(60),
    data_criacao                  timestamp(0),
    usuario_aprovacao             varchar(60),
    data_aprovacao                timestamp(0)
);

CREATE INDEX nota_entrada_ocorr_item_divergencia ON korva_mat.nota_entrada_ocorr_item (id_nota_entrada_divergencia);
