-- Entry category switches read by the import of a supplier's document, and
-- the start of the financial rule of returns with an occurrence bulletin, and
-- the account and cost object of a purchase request.
ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN IF NOT EXISTS id_modalidade_transporte     numeric,
    ADD COLUMN IF NOT EXISTS empenho_frete                numeric,
    ADD COLUMN IF NOT EXISTS objeto_custo_frete           numeric,
    ADD COLUMN IF NOT EXISTS obter_conta_doc_referenciado numeric(1);
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira date;
ALTER TABLE korva_mat.solicitacao_compra
    ADD COLUMN IF NOT EXISTS codigo_empenho      varchar(30),
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
