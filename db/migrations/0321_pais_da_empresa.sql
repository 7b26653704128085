-- The company's country: a settlement outside country 55 compares gross
-- values in whole units.
ALTER TABLE korva_fis.empresa
    ADD COLUMN id_pais numeric;
