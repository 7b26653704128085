-- The romaneio page lists a load list's invoices and counts its re-delivery
-- orders per row: found by the load list, not by reading every invoice.
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON korva_mat.nota_saida (sequencial_romaneio);
