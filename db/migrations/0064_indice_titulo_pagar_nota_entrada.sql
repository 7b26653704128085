-- The invoice's titles are read by the invoice's key: without an index every
-- read scans the whole table.
CREATE INDEX IF NOT EXISTS titulo_pagar_nota_entrada ON korva_fin.titulo_pagar (sequencial_nota_entrada);
