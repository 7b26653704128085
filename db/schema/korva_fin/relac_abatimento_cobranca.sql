-- A rebate instruction of a title that a bank-return receipt paid.
CREATE TABLE korva_fin.relac_abatimento_cobranca (
    id_relac_abatimento_cobranca   numeric PRIMARY KEY,
    id_recebimento_titulo          numeric NOT NULL,
    sequencial_instrucao_receber   numeric
);
CREATE INDEX relac_abatimento_cobranca_recebimento ON korva_fin.relac_abatimento_cobranca (id_recebimento_titulo);
CREATE SEQUENCE korva_fin.sq_relac_abatimento_cobranca;
