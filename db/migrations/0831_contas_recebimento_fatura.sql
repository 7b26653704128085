-- The ledger accounts of a direct receipt's surcharges and deductions.
ALTER TABLE korva_fin.recebimento_fatura
    ADD COLUMN conta_acrescimo1 numeric,
    ADD COLUMN conta_acrescimo2 numeric,
    ADD COLUMN conta_desconto1  numeric,
    ADD COLUMN conta_desconto2  numeric;
