-- The load list's two delivery assistants (employees), sent to the trip
-- monitoring with the driver.

ALTER TABLE korva_ven.romaneio
    ADD COLUMN IF NOT EXISTS codigo_entregador numeric,
    ADD COLUMN IF NOT EXISTS codigo_entregador2 numeric;
