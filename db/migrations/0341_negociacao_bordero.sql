-- The amounts and the counterpart of a bordero, and the factoring companies.

-- Factoring companies titles receivable are negotiated with.
CREATE TABLE korva_fin.factoring (
    codigo_factoring  numeric PRIMARY KEY,
    nome              varchar(100)
);

ALTER TABLE korva_fin.bordero
    ADD COLUMN codigo_factoring numeric,
    ADD COLUMN taxa numeric(15,6),
    ADD COLUMN custo_registro numeric(15,2),
    ADD COLUMN sequencial_conta_corrente numeric,
    ADD COLUMN id_produto_financeiro numeric,
    ADD COLUMN valor_bruto numeric(15,2),
    ADD COLUMN valor_juros numeric(15,2),
    ADD COLUMN valor_tarifa numeric(15,2),
    ADD COLUMN recompra numeric(15,2),
    ADD COLUMN outras_taxas numeric(15,2),
    ADD COLUMN valor_liquido numeric(15,2),
    ADD COLUMN codigo_empresa_coligada numeric,
    ADD COLUMN sequencial_agencia numeric,
    ADD COLUMN codigo_empresa numeric,
    ADD COLUMN codigo_representante numeric;
