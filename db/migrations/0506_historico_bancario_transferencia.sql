-- Whether a history is a transfer, and what its movements are booked to.
ALTER TABLE korva_fin.historico_bancario ADD COLUMN IF NOT EXISTS transferencia numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.historico_bancario ADD COLUMN IF NOT EXISTS transferencia_automatica numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.historico_bancario ADD COLUMN IF NOT EXISTS codigo_empenho varchar(30);
ALTER TABLE korva_fin.historico_bancario ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
