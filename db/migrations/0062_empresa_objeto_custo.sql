-- The cost object a title made straight from an invoice is charged to.
ALTER TABLE korva_fis.empresa ADD COLUMN codigo_objeto_custo numeric;
