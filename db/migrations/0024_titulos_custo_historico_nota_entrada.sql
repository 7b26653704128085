-- Titles payable, advances and offsets, cost distribution and equipment history of an incoming invoice.
SELECT korva.cria_esquema('pkg_nota_entrada_custo');

CREATE TABLE korva_mat.nota_entrada_custo (
    id_nota_entrada_custo    numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    codigo_empenho           varchar(30),
    codigo_objeto_custo      numeric,
    codigo_conta_contabil    numeric,
    valor                    numeric(15,2),
    origem                   varchar(1) DEFAULT 'M'
);

CREATE SEQUENCE korva_mat.sq_nota_entrada_custo;
CREATE INDEX nota_entrada_custo_nota ON korva_mat.nota_entrada_custo (sequencial_nota_entrada);

CREATE SEQUENCE korva_mat.sq_nota_entrada_compensacao;
CREATE TABLE korva_mat.nota_entrada_compensacao (
    id_nota_entrada_compensacao  numeric PRIMARY KEY DEFAULT nextval('korva_mat.sq_nota_entrada_compensacao'),
    sequencial_nota_entrada      numeric NOT NULL,
    sequencial_titulo_receber    numeric NOT NULL,
    sequencial_titulo_pagar      numeric,
    id_transacao_liquidacao      numeric
);

CREATE INDEX nota_entrada_compensacao_nota ON korva_mat.nota_entrada_compensacao (sequencial_nota_entrada);

CREATE TABLE korva_mat.historico_nota_equipamento (
    id_historico_nota_equipamento  numeric PRIMARY KEY,
    id_bem                         numeric NOT NULL,
    sequencial_nota_entrada        numeric NOT NULL,
    observacoes                    varchar(512)
);

CREATE SEQUENCE korva_mat.sq_historico_nota_equipamento;
CREATE INDEX historico_nota_equipamento_nota ON korva_mat.historico_nota_equipamento (sequencial_nota_entrada);

CREATE TABLE korva_fis.bem (
    id_bem          numeric PRIMARY KEY,
    codigo_bem      numeric,
    descricao       varchar(150),
    codigo_empresa  numeric
);




CREATE TABLE korva_fis.tipo_imposto_titulo (
    codigo_tipo_imposto  numeric NOT NULL,
    codigo_empresa       numeric NOT NULL,
    codigo_fornecedor    numeric,
    dias_vencimento      numeric,
    PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);

ALTER TABLE korva_fis.tipo_imposto
    ADD COLUMN gera_titulo_pagar numeric(1) DEFAULT 0,
    ADD COLUMN considera_valor_financeiro numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.parametros ADD COLUMN utiliza_compensacao_financeira numeric(1) DEFAULT 0;
ALTER TABLE korva_mat.objeto_custo_item_entrada
    ADD COLUMN codigo_empenho varchar(30),
    ADD COLUMN quantidade_os_manutencao numeric(15,4);
ALTER TABLE korva_mat.parametro_materiais
    ADD COLUMN complemento_titulo varchar(10),
    ADD COLUMN sequencial_especie_default numeric;
ALTER TABLE korva_fin.titulo_receber
    ADD COLUMN codigo_empenho varchar(30),
    ADD COLUMN codigo_indice numeric;
ALTER TABLE korva_mat.fornecedor ADD COLUMN codigo_empenho varchar(30);
ALTER TABLE korva.config_korva ADD COLUMN insere_titulo_automatico_nf numeric(1) DEFAULT 0;
CREATE INDEX vencimentos_nota_titulo ON korva_mat.vencimentos_nota (sequencial_titulo_pagar);
CREATE INDEX pagamento_tit_com_adiantamento_adiantamento
    ON korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
