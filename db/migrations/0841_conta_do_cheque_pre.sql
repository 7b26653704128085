-- A cheque taken by a receipt keeps its deposit account, collection number
-- representative and species.
ALTER TABLE korva_fin.cheque_pre
    ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
    ADD COLUMN IF NOT EXISTS numero_cobranca           numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS codigo_representante      numeric,
    ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric;
