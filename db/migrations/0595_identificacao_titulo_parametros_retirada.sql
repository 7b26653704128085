-- The receipt flags that split a late title's fine and interest, its
-- discount and its rebate between the receipt's surcharges and discounts,
-- and the schema of the automatic withdrawal instruction.
ALTER TABLE korva_fin.parametros
    ADD COLUMN IF NOT EXISTS rec_acrescimo1_multa       numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora        numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS rec_acrescimo2_multa       numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS rec_acrescimo2_mora        numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS rec_desconto1_desconto_ate numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS rec_desconto1_abatimento   numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS rec_desconto2_desconto_ate numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS rec_desconto2_abatimento   numeric(1) DEFAULT 0;
SELECT korva.cria_esquema('pkg_instrucao_titulo');
