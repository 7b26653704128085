-- Settling titles receivable: whether settling waits for the closing of a
-- load's trip, whether the cashier register is in use, and who may move the
-- settlement's base date; the number of a sales order, by which its
-- titles are found.

ALTER TABLE korva.config_korva
    ADD COLUMN utiliza_fechamento_viagem numeric(1),
    ADD COLUMN utiliza_caixa_financeira numeric(1);

ALTER TABLE korva_rh.funcionario
    ADD COLUMN alterar_data_base_liquidacao numeric(1);

ALTER TABLE korva_ven.ordem_venda
    ADD COLUMN numero_ordem_venda varchar(30);

-- Workflow requests on a title receivable ('P': a cancellation waiting for approval).
CREATE TABLE korva_ger.recebimento_fatura_wf (
    id_recebimento_fatura_wf   numeric PRIMARY KEY,
    sequencial_titulo_receber  numeric NOT NULL,
    situacao                   varchar(1)
);

CREATE INDEX recebimento_fatura_wf_titulo ON korva_ger.recebimento_fatura_wf (sequencial_titulo_receber);

-- Point-of-sale parameters of a company.
CREATE TABLE korva_pdv.parametro_empresa (
    codigo_empresa  numeric PRIMARY KEY
);

-- The point-of-sale agreement a title was sold under; surcharge and
-- discount agreed at settlement.
ALTER TABLE korva_fin.titulo_receber
    ADD COLUMN id_convenio numeric,
    ADD COLUMN acrescimo1 numeric(15,2),
    ADD COLUMN desconto1 numeric(15,2);
