-- Receipt kinds of a settlement: how a bank receipt's document is numbered,
-- the company's offset kind and the species of conversion titles and
-- promissory notes, and where a bank receipt takes its history from.

ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS gera_doc_sequencial_bancario numeric(1);

ALTER TABLE korva_ven.parametros
    ADD COLUMN IF NOT EXISTS tipo_baixa_compen_dev_receber numeric,
    ADD COLUMN IF NOT EXISTS especie_titulo_conversao numeric,
    ADD COLUMN IF NOT EXISTS especie_titulo_promissoria numeric;

ALTER TABLE korva_fis.empresa
    ADD COLUMN IF NOT EXISTS codigo_historico_recebimento numeric;

ALTER TABLE korva_fin.tipo_baixa_conta_default
    ADD COLUMN IF NOT EXISTS codigo_historico_bancario numeric;

ALTER TABLE korva_fin.transacao_recebimento
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
