-- The title dialog of a settlement: the default accounts of the surcharges
-- and discounts of a receipt and whether each may be typed, and the ledger
-- accounts offered to the financial module (existing ones stay offered).
ALTER TABLE korva_fin.parametros
    ADD COLUMN rec_acrescimo1 numeric,
    ADD COLUMN rec_acrescimo2 numeric,
    ADD COLUMN rec_desconto1 numeric,
    ADD COLUMN rec_desconto2 numeric,
    ADD COLUMN rec_acrescimo1_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN rec_acrescimo2_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN rec_desconto1_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN rec_desconto2_permite_conta numeric(1) DEFAULT 0,
    ADD COLUMN rec_acrescimo1_permite_valor numeric(1) DEFAULT 0,
    ADD COLUMN rec_acrescimo2_permite_valor numeric(1) DEFAULT 0,
    ADD COLUMN rec_desconto1_permite_valor numeric(1) DEFAULT 0,
    ADD COLUMN rec_desconto2_permite_valor numeric(1) DEFAULT 0;

ALTER TABLE korva_fis.conta_contabil
    ADD COLUMN visivel_financeiro numeric(1) DEFAULT 1;
