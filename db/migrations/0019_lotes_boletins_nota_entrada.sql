-- Return batches and occurrence bulletins of incoming invoices, approval
-- levels of titles, the reception lookup and the payment protocol's payee.
ALTER TABLE korva_ven.boletim_ocorrencia_dev
    ADD COLUMN IF NOT EXISTS data                           date,
    ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric,
    ADD COLUMN IF NOT EXISTS codigo_cliente                 numeric,
    ADD COLUMN IF NOT EXISTS sequencial_nota_saida          numeric,
    ADD COLUMN IF NOT EXISTS gera_recepcao_fisica           numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS opcao_devolucao                varchar(1),
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric,
    ADD COLUMN IF NOT EXISTS nota_entrada                   numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda  numeric;
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota ON korva_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS korva_ven.boletim_ocorrencia_dev_item (
    id_boletim_ocorrencia_dev_item  numeric PRIMARY KEY,
    id_boletim_ocorrencia_dev       numeric NOT NULL,
    sequencial_produto              numeric,
    codigo_unidade_medida           varchar(5),
    peso                            numeric(15,4),
    quantidade                      numeric(15,4),
    valor_unitario                  numeric(15,6)
);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_boletim
    ON korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);

CREATE TABLE IF NOT EXISTS korva_ven.motivo_devolucao_venda (
    codigo_motivo_devolucao_venda  numeric PRIMARY KEY,
    descricao                      varchar(100),
    quebra_peso                    numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_ven.lote_devolucao (
    id_lote_devolucao          numeric PRIMARY KEY,
    id_boletim_ocorrencia_dev  numeric,
    sequencial_nota_saida      numeric,
    data_fim_processo          timestamp(0),
    usuario_fim_processo       varchar(60)
);
CREATE INDEX IF NOT EXISTS lote_devolucao_boletim ON korva_ven.lote_devolucao (id_boletim_ocorrencia_dev);

CREATE TABLE IF NOT EXISTS korva_ger.tipo_alcada (
    id_tipo_alcada  numeric PRIMARY KEY,
    descricao       varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_ger.alcada (
    id_alcada       numeric PRIMARY KEY,
    id_tipo_alcada  numeric,
    descricao       varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_ger.alcada_hierarquia (
    id_alcada_hierarquia  numeric PRIMARY KEY,
    id_alcada             numeric NOT NULL,
    codigo_funcionario    numeric,
    tipo                  varchar(1)
);
CREATE INDEX IF NOT EXISTS alcada_hierarquia_alcada ON korva_ger.alcada_hierarquia (id_alcada);

ALTER TABLE korva_ven.recepcao_produto ADD COLUMN IF NOT EXISTS numero_romaneio numeric;
ALTER TABLE korva_ven.pedido ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;
ALTER TABLE korva_fin.especie_cobranca ADD COLUMN IF NOT EXISTS tipo varchar(2);
ALTER TABLE korva_fin.especie_titulo ADD COLUMN IF NOT EXISTS id_tipo_alcada numeric;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS limite_quebra_peso numeric(15,4);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira date;
ALTER TABLE korva_mat.fornecedor
    ADD COLUMN IF NOT EXISTS nome_vendedor          varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_banco           numeric,
    ADD COLUMN IF NOT EXISTS codigo_agencia         varchar(10),
    ADD COLUMN IF NOT EXISTS digito_agencia         varchar(2),
    ADD COLUMN IF NOT EXISTS conta_corrente         varchar(20),
    ADD COLUMN IF NOT EXISTS digito_conta_corrente  varchar(2);

CREATE TABLE IF NOT EXISTS korva_ven.item_lote_devolucao (
    id_item_lote_devolucao  numeric PRIMARY KEY,
    id_lote_devolucao       numeric NOT NULL,
    codigo_material         numeric NOT NULL,
    quantidade              numeric(15,4),
    peso                    numeric(15,4)
);
CREATE INDEX IF NOT EXISTS item_lote_devolucao_lote ON korva_ven.item_lote_devolucao (id_lote_devolucao);

CREATE TABLE IF NOT EXISTS korva_mat.item_nota_devolucao (
    sequencial_item_nota_devolucao  numeric PRIMARY KEY,
    sequencial_nota_devolucao       numeric NOT NULL,
    sequencial_nota_entrada         numeric NOT NULL,
    codigo_material                 numeric NOT NULL,
    quantidade                      numeric(15,4),
    peso                            numeric(15,4)
);
CREATE INDEX IF NOT EXISTS item_nota_devolucao_nota ON korva_mat.item_nota_devolucao (sequencial_nota_entrada);
