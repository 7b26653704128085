-- Item withholding, assets and CIAP, cost rows, trip expenses, lots and
-- import additions: their columns and tables.

SELECT korva.cria_esquema('pkg_item_entrada_bem_ciap');
SELECT korva.cria_esquema('pkg_lote_validade');
SELECT korva.cria_esquema('pkg_conta_corrente_produto');

ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN IF NOT EXISTS controle_patrimonial           numeric(1),
    ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial  varchar(1),
    ADD COLUMN IF NOT EXISTS utiliza_despesa_viagem         numeric(1);

ALTER TABLE korva_fis.filial
    ADD COLUMN IF NOT EXISTS coligada                       numeric(1);

ALTER TABLE korva_fis.localizacao_bem
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric,
    ADD COLUMN IF NOT EXISTS quantidade                     numeric(15,4);

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_localizacao_bem;

ALTER TABLE korva_fis.tipo_imposto
    ADD COLUMN IF NOT EXISTS reinf_retencao_previdenciaria  numeric(1),
    ADD COLUMN IF NOT EXISTS reinf_aliquota_principal       numeric(7,2),
    ADD COLUMN IF NOT EXISTS reinf_aliquota_cprb            numeric(7,2),
    ADD COLUMN IF NOT EXISTS reinf_aliquota_15_anos         numeric(7,2),
    ADD COLUMN IF NOT EXISTS reinf_aliquota_20_anos         numeric(7,2),
    ADD COLUMN IF NOT EXISTS reinf_aliquota_25_anos         numeric(7,2),
    ADD COLUMN IF NOT EXISTS permitir_aliquotas_diversas    numeric(1);

ALTER TABLE korva_ger.empenho
    ADD COLUMN IF NOT EXISTS codigo_conta_contabil          numeric;

ALTER TABLE korva_mat.fornecedor
    ADD COLUMN IF NOT EXISTS previdencia_sobre_receita_bru  numeric(1);

ALTER TABLE korva_mat.item_entrada
    ADD COLUMN IF NOT EXISTS prev_base_calculo              numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_aliquota                  numeric(7,2),
    ADD COLUMN IF NOT EXISTS prev_retencao_principal        numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_retencao_subcontratado    numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_valor_processo_principal  numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_total_principal           numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_base_15_anos              numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_base_20_anos              numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_base_25_anos              numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_aliquota_15_anos          numeric(7,2),
    ADD COLUMN IF NOT EXISTS prev_aliquota_20_anos          numeric(7,2),
    ADD COLUMN IF NOT EXISTS prev_aliquota_25_anos          numeric(7,2),
    ADD COLUMN IF NOT EXISTS prev_retencao_adicional        numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_valor_processo_adicional  numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_total_adicional           numeric(15,2),
    ADD COLUMN IF NOT EXISTS prev_total_geral               numeric(15,2),
    ADD COLUMN IF NOT EXISTS libera_retencao_principal      numeric(1),
    ADD COLUMN IF NOT EXISTS libera_retencao_adicional      numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_bem_inicial             numeric,
    ADD COLUMN IF NOT EXISTS codigo_bem                     numeric,
    ADD COLUMN IF NOT EXISTS id_bem                         numeric,
    ADD COLUMN IF NOT EXISTS descricao_bem                  varchar(200),
    ADD COLUMN IF NOT EXISTS complemento_bem                varchar(2000),
    ADD COLUMN IF NOT EXISTS id_categoria_bem               numeric,
    ADD COLUMN IF NOT EXISTS id_marca_bem                   numeric,
    ADD COLUMN IF NOT EXISTS id_modelo_bem                  numeric,
    ADD COLUMN IF NOT EXISTS numero_serie_bem               varchar(60),
    ADD COLUMN IF NOT EXISTS taxa_depreciacao_bem           numeric(9,4),
    ADD COLUMN IF NOT EXISTS vida_util_bem                  numeric(9,4),
    ADD COLUMN IF NOT EXISTS valor_base_depreciacao_bem     numeric(20,7),
    ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada    numeric(15,2),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem        numeric,
    ADD COLUMN IF NOT EXISTS id_local_bem                   numeric,
    ADD COLUMN IF NOT EXISTS responsavel_bem                varchar(100),
    ADD COLUMN IF NOT EXISTS observacao_local_bem           varchar(500),
    ADD COLUMN IF NOT EXISTS id_agregado                    numeric,
    ADD COLUMN IF NOT EXISTS numero_acdraw                  varchar(20),
    ADD COLUMN IF NOT EXISTS tpvia_transporte_intermediario numeric(2),
    ADD COLUMN IF NOT EXISTS import_valor_adicional_renov   numeric(15,2),
    ADD COLUMN IF NOT EXISTS import_tipo_intermediador      numeric(1),
    ADD COLUMN IF NOT EXISTS import_id_entidade_inter       numeric;

ALTER TABLE korva_mat.item_entrada_adicao
    ADD COLUMN IF NOT EXISTS numero_adicao                  varchar(3),
    ADD COLUMN IF NOT EXISTS codigo_fabricante              numeric,
    ADD COLUMN IF NOT EXISTS desconto                       numeric(15,2);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada_adicao;

ALTER TABLE korva_mat.item_entrada_bem
    ADD COLUMN IF NOT EXISTS id_bem                         numeric,
    ADD COLUMN IF NOT EXISTS numero_serie                   varchar(60),
    ADD COLUMN IF NOT EXISTS numero_placa_registro          varchar(30);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada_bem;

ALTER TABLE korva_mat.item_entrada_bem_ciap
    ADD COLUMN IF NOT EXISTS numero_parcela                 numeric,
    ADD COLUMN IF NOT EXISTS valor                          numeric(20,7);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_entrada_bem_ciap;

ALTER TABLE korva_mat.lote_validade
    ADD COLUMN IF NOT EXISTS sequencial_produto             numeric,
    ADD COLUMN IF NOT EXISTS data_validade                  date,
    ADD COLUMN IF NOT EXISTS numero_lote_fabrica            varchar(30),
    ADD COLUMN IF NOT EXISTS documento                      varchar(30),
    ADD COLUMN IF NOT EXISTS referencia                     varchar(30),
    ADD COLUMN IF NOT EXISTS referencia2                    varchar(30),
    ADD COLUMN IF NOT EXISTS id_item_compra                 numeric,
    ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item      numeric;

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_lote_validade;

ALTER TABLE korva_mat.objeto_custo_item_entrada
    ADD COLUMN IF NOT EXISTS quantidade_combustivel         numeric(15,2),
    ADD COLUMN IF NOT EXISTS km_atual                       numeric(15),
    ADD COLUMN IF NOT EXISTS num_os_manutencao_industrial   numeric,
    ADD COLUMN IF NOT EXISTS num_os_frotas                  numeric;

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_objeto_custo_item_entrada;

ALTER TABLE korva_ven.produto
    ADD COLUMN IF NOT EXISTS codigo_unidade_medida          varchar(6),
    ADD COLUMN IF NOT EXISTS quantidade_caixa               numeric(15,4),
    ADD COLUMN IF NOT EXISTS codigo_produto                 varchar(20);

CREATE TABLE korva_fis.reinf_processo (
    id_reinf_processo     numeric PRIMARY KEY,
    numero_processo       varchar(21),
    codigo_tipo_processo  numeric(1),
    codigo_empresa        numeric,
    inicio_validade       date,
    fim_validade          date
);

ALTER TABLE korva_fis.bem
    ADD COLUMN IF NOT EXISTS sequencial_item_entrada      numeric,
    ADD COLUMN IF NOT EXISTS complemento                  varchar(2000),
    ADD COLUMN IF NOT EXISTS id_categoria                 numeric,
    ADD COLUMN IF NOT EXISTS id_marca_bem                 numeric,
    ADD COLUMN IF NOT EXISTS id_modelo_bem                numeric,
    ADD COLUMN IF NOT EXISTS numero_serie                 varchar(60),
    ADD COLUMN IF NOT EXISTS valor_aquisicao              numeric(20,7),
    ADD COLUMN IF NOT EXISTS valor_base_depreciacao       numeric(20,7),
    ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada  numeric(15,2),
    ADD COLUMN IF NOT EXISTS vida_util                    numeric(9,4),
    ADD COLUMN IF NOT EXISTS taxa_depreciacao             numeric(9,4),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo          numeric,
    ADD COLUMN IF NOT EXISTS id_local                     numeric,
    ADD COLUMN IF NOT EXISTS responsavel                  varchar(100),
    ADD COLUMN IF NOT EXISTS observacao_local             varchar(500),
    ADD COLUMN IF NOT EXISTS valor_base_ciap              numeric(15,3),
    ADD COLUMN IF NOT EXISTS credita_pis                  numeric(1),
    ADD COLUMN IF NOT EXISTS aliquota_pis                 numeric(9,4),
    ADD COLUMN IF NOT EXISTS credita_cofins               numeric(1),
    ADD COLUMN IF NOT EXISTS aliquota_cofins              numeric(9,4),
    ADD COLUMN IF NOT EXISTS numero_parcela_ciap          numeric,
    ADD COLUMN IF NOT EXISTS valor_original_ciap          numeric(15,2),
    ADD COLUMN IF NOT EXISTS id_agregado                  numeric,
    ADD COLUMN IF NOT EXISTS data_baixa                   date;

CREATE INDEX IF NOT EXISTS bem_codigo ON korva_fis.bem (codigo_bem);
CREATE INDEX IF NOT EXISTS bem_item ON korva_fis.bem (sequencial_item_entrada);

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_bem;

CREATE TABLE korva_fis.categoria (
    id_categoria          numeric PRIMARY KEY,
    descricao             varchar(100),
    calcular_depreciacao  numeric(1),
    taxa_depreciacao      numeric(9,4),
    vida_util             numeric(9,4)
);

CREATE TABLE korva_fis.cte_viagem_despesa (
    id_cte_viagem_despesa         numeric PRIMARY KEY,
    id_cte_viagem                 numeric NOT NULL,
    codigo_fornecedor             numeric,
    codigo_conta_contabil         numeric,
    id_bem                        numeric,
    codigo_objeto_custo           numeric,
    quantidade                    numeric(15,2),
    despesa_valor                 numeric(15,2),
    id_objeto_custo_item_entrada  numeric
);

CREATE INDEX cte_viagem_despesa_fornecedor ON korva_fis.cte_viagem_despesa (codigo_fornecedor);

CREATE TABLE korva_fis.reinf_processo_suspensao (
    id_reinf_processo_suspensao  numeric PRIMARY KEY,
    id_reinf_processo            numeric NOT NULL REFERENCES korva_fis.reinf_processo,
    codigo_suspensao             varchar(14),
    codigo_indicativo_suspensao  varchar(2),
    data_decisao                 date
);

CREATE TABLE korva_mat.item_entrada_processo (
    id_item_entrada_processo     numeric PRIMARY KEY,
    sequencial_item_entrada      numeric NOT NULL,
    tipo                         varchar(1) NOT NULL,
    id_reinf_processo_suspensao  numeric,
    valor                        numeric(15,2)
);

CREATE INDEX item_entrada_processo_item ON korva_mat.item_entrada_processo (sequencial_item_entrada, tipo);

CREATE SEQUENCE korva_mat.sq_item_entrada_processo;

CREATE TABLE korva_mat.lote_validade_transferencia (
    id_lote_validade_transferencia  numeric PRIMARY KEY,
    id_lote_validade                numeric NOT NULL,
    sequencial_item_entrada         numeric NOT NULL,
    quantidade                      numeric(15,4)
);

CREATE INDEX lote_validade_transferencia_item ON korva_mat.lote_validade_transferencia (sequencial_item_entrada);

CREATE TABLE korva_mat.grupo_conta_contabil (
    codigo_grupo           numeric NOT NULL,
    codigo_empresa         numeric NOT NULL,
    conta_despesa_estoque  numeric,
    PRIMARY KEY (codigo_grupo, codigo_empresa)
);
