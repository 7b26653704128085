-- Referenced documents of incoming invoices and what they point at.
CREATE TABLE korva_mat.nota_entrada_documentos (
    id_nota_entrada_documentos      numeric PRIMARY KEY,
    sequencial_nota_entrada         numeric NOT NULL,
    tipo                            varchar(1),
    nota_entrada_relacionada        numeric,
    nota_saida_relacionada          numeric,
    sequencial_romaneio             numeric,
    id_nota_fiscal_produtor         numeric,
    id_recebimento_gado             numeric,
    id_cte                          numeric,
    valor_rateio                    numeric(15,2),
    np_modelo_documento_fiscal      numeric,
    np_especie                      varchar(10),
    np_chave_acesso                 varchar(44),
    np_numero_nota_fiscal_produtor  varchar(9),
    np_serie                        varchar(5),
    np_id_propriedade_rural         numeric,
    np_id_entidade                  numeric,
    np_data_emissao                 date,
    modelo                          varchar(5),
    numero_documento                varchar(20),
    serie                           varchar(5),
    data_emissao                    date,
    chave_acesso                    varchar(44)
);
CREATE INDEX nota_entrada_documentos_nota ON korva_mat.nota_entrada_documentos (sequencial_nota_entrada);
CREATE INDEX nota_entrada_documentos_saida ON korva_mat.nota_entrada_documentos (nota_saida_relacionada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_documentos;
CREATE TABLE korva_fis.cte (
    id_cte                         numeric PRIMARY KEY,
    numero_documento               numeric,
    serie                          numeric,
    especie                        varchar(10),
    data_emissao                   date,
    valor_prestacao_servico_total  numeric(15,2),
    chave_acesso                   varchar(44),
    situacao                       varchar(1),
    emitente_id_entidade           numeric,
    remetente_id_entidade          numeric,
    destinatario_id_entidade       numeric,
    tomador_id_entidade            numeric,
    expedidor_id_entidade          numeric
);
CREATE TABLE korva_pec.ordem_compra_gado (
    id_ordem_compra_gado  numeric PRIMARY KEY,
    id_entidade           numeric,
    tipo_frete            varchar(1)
);
CREATE TABLE korva_pec.nota_fiscal_produtor (
    id_nota_fiscal_produtor  numeric PRIMARY KEY,
    id_ordem_compra_gado     numeric,
    id_entidade              numeric,
    numero                   numeric,
    serie                    varchar(5),
    especie                  varchar(10),
    data_emissao             date,
    valor_total              numeric(15,2)
);
CREATE TABLE korva_pec.recebimento_gado (
    id_recebimento_gado   numeric PRIMARY KEY,
    id_ordem_compra_gado  numeric,
    data_emissao          date,
    valor_frete           numeric(15,2)
);
CREATE TABLE korva_ven.tipo_entidade (
    id_tipo_entidade      numeric PRIMARY KEY,
    codigo_tipo_entidade  numeric,
    descricao             varchar(100)
);
CREATE TABLE korva_ven.relacionamento_entidade (
    id_entidade       numeric NOT NULL,
    id_tipo_entidade  numeric NOT NULL,
    PRIMARY KEY (id_entidade, id_tipo_entidade)
);
ALTER TABLE korva_ven.entidade ADD COLUMN nome varchar(150);
ALTER TABLE korva_ven.romaneio ADD COLUMN sequencial_romaneio_mestre numeric,
                               ADD COLUMN transbordo_carga numeric(1) DEFAULT 0,
                               ADD COLUMN data_romaneio date,
                               ADD COLUMN placa varchar(10),
                               ADD COLUMN uf varchar(2),
                               ADD COLUMN sequencial_transportadora numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN situacao varchar(1),
                                 ADD COLUMN chave_acesso varchar(44),
                                 ADD COLUMN sequencial_pedido numeric;
ALTER TABLE korva_ven.pedido ADD COLUMN valor_frete_pagar numeric(15,2);
ALTER TABLE korva_ven.parametros ADD COLUMN fechamento_frete_faturamento numeric(1);
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN chave_acesso varchar(44);
ALTER TABLE korva_mat.ordem_compra ADD COLUMN frete numeric(15,2);
