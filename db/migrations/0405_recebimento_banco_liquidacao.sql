-- The bank receipt of a settlement: which histories may be typed, and how
-- far the cashier may change the kind's default account and history.
ALTER TABLE korva_fin.historico_bancario
    ADD COLUMN IF NOT EXISTS gera_credito_indefinido numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS permite_alterar_especie numeric(1) DEFAULT 0;

ALTER TABLE korva_fin.tipo_baixa_conta_default
    ADD COLUMN IF NOT EXISTS permite_alterar_conta numeric(1) DEFAULT 1,
    ADD COLUMN IF NOT EXISTS permite_alterar_historico numeric(1) DEFAULT 1;
