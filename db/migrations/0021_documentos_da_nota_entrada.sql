-- Documents behind an incoming invoice: cattle purchase orders, refuelling
-- orders of trips, freight links between invoices, the freight letter of a
-- CT-e, export invoices, expense contracts and commission closings.
CREATE TABLE korva_mat.nota_entrada_ordem_compra_gado (
    id_nota_entrada_ord_comp_gado  numeric PRIMARY KEY,
    sequencial_nota_entrada        numeric NOT NULL,
    id_ordem_compra_gado           numeric NOT NULL
);
CREATE INDEX nota_entrada_ordem_compra_gado_nota ON korva_mat.nota_entrada_ordem_compra_gado (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_ord_comp_gado;

ALTER TABLE korva_pec.ordem_compra_gado
    ADD COLUMN id_propriedade_rural numeric,
    ADD COLUMN valor_total numeric(15,2),
    ADD COLUMN data_emissao date;

CREATE TABLE korva_fis.cte_viagem (
    id_cte_viagem  numeric PRIMARY KEY,
    data_emissao   date
);
CREATE TABLE korva_fis.cte_viagem_abastecimento (
    id_cte_viagem_abastecimento  numeric PRIMARY KEY,
    codigo_ordem_abastecimento   numeric,
    id_cte_viagem                numeric REFERENCES korva_fis.cte_viagem,
    codigo_fornecedor            numeric,
    data_cancelamento            date,
    sequencial_nota_entrada      numeric
);
CREATE INDEX cte_viagem_abastecimento_nota ON korva_fis.cte_viagem_abastecimento (sequencial_nota_entrada);

CREATE TABLE korva_mat.frete_nota_entrada (
    sequencial_frete_nota_entrada  numeric PRIMARY KEY,
    sequencial_nota_frete          numeric NOT NULL,
    sequencial_nota_entrada        numeric
);
CREATE INDEX frete_nota_entrada_frete ON korva_mat.frete_nota_entrada (sequencial_nota_frete);
CREATE SEQUENCE korva_mat.sq_frete_nota_entrada;

CREATE TABLE korva_fis.modalidade_frete_nfe (
    codigo_modalidade_frete  numeric PRIMARY KEY,
    descricao                varchar(200)
);
INSERT INTO korva_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES
    (0, 'Contratação do Frete por conta do Remetente (CIF)'),
    (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
    (2, 'Contratação do Frete por conta de Terceiros'),
    (3, 'Transporte Próprio por conta do Remetente'),
    (4, 'Transporte Próprio por conta do Destinatário'),
    (9, 'Sem Ocorrência de Transporte');

CREATE TABLE korva_fis.cte_carta_frete (
    sequencial_carta_frete  numeric PRIMARY KEY,
    id_cte                  numeric,
    valor_subcontratacao    numeric(15,2)
);

ALTER TABLE korva_fis.cte ADD COLUMN codigo_empresa numeric;
ALTER TABLE korva_ven.transportadora
    ADD COLUMN placa_veiculo varchar(10),
    ADD COLUMN uf_placa varchar(2);
ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN tipo_frete varchar(1),
    ADD COLUMN id_modalidade_transporte numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN sequencial_carta_frete numeric;
ALTER TABLE korva_ven.parametros ADD COLUMN versao_xml_nfe varchar(10);

CREATE TABLE korva_ven.ordem_venda (
    id_ordem_venda  numeric PRIMARY KEY,
    descricao       varchar(200),
    codigo_empresa  numeric
);
CREATE TABLE korva_ven.invoice (
    id_invoice      numeric PRIMARY KEY,
    numero_invoice  varchar(30),
    id_ordem_venda  numeric REFERENCES korva_ven.ordem_venda
);
CREATE TABLE korva_mat.nota_entrada_invoice (
    id_nota_entrada_invoice  numeric PRIMARY KEY,
    sequencial_nota_entrada  numeric NOT NULL,
    id_invoice               numeric,
    valor                    numeric(15,2)
);
CREATE INDEX nota_entrada_invoice_nota ON korva_mat.nota_entrada_invoice (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_invoice;

ALTER TABLE korva_fin.representante
    ADD COLUMN id_entidade numeric,
    ADD COLUMN nome_fantasia varchar(100);
CREATE TABLE korva_fin.conta_corrente_agente (
    id_conta_corrente_agente       numeric PRIMARY KEY,
    codigo_representante           numeric,
    valor                          numeric(15,2),
    data_criacao                   timestamp(0),
    id_historico_calculo_comissao  numeric
);
CREATE TABLE korva_fin.especie_comissao (
    sequencial_especie_comissao  numeric PRIMARY KEY,
    descricao                    varchar(100),
    gerar_titulo                 numeric(1)
);
CREATE TABLE korva_ven.conta_corrente_entidade (
    id_conta_corrente_entidade      numeric PRIMARY KEY,
    id_entidade                     numeric,
    sequencial_especie_comissao     numeric,
    sequencial_titulo_pagar         numeric,
    -- 'CG' purchase commission, 'FG' purchase freight.
    tipo                            varchar(2),
    data_criacao                    timestamp(0),
    id_historico_comissao_entidade  numeric,
    origem                          varchar(1),
    valor                           numeric(15,2)
);
ALTER TABLE korva_ven.entidade ADD COLUMN nome_fantasia varchar(100);
ALTER TABLE korva.config_korva
    ADD COLUMN inicio_fechamento_comissao timestamp(0),
    ADD COLUMN ini_fechamento_comissao_compra timestamp(0);

ALTER TABLE korva_mat.item_compra
    ADD COLUMN frete numeric(15,2),
    ADD COLUMN valor_icms_st numeric(15,2),
    ADD COLUMN valor_ipi numeric(15,2),
    ADD COLUMN desconto_valor numeric(15,2),
    ADD COLUMN acrescimo_valor numeric(15,2);
