-- The loose outgoing invoice that returns a cattle settlement's purchase.
ALTER TABLE korva_pec.acerto ADD COLUMN IF NOT EXISTS sequencial_nota_saida_devolucao numeric;
