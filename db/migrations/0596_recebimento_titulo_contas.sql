-- The ledger accounts of a title receipt's surcharges and discounts.
ALTER TABLE korva_fin.recebimento_titulo
    ADD COLUMN IF NOT EXISTS conta_acrescimo1 numeric,
    ADD COLUMN IF NOT EXISTS conta_acrescimo2 numeric,
    ADD COLUMN IF NOT EXISTS conta_desconto1 numeric,
    ADD COLUMN IF NOT EXISTS conta_desconto2 numeric;
