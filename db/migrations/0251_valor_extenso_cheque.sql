-- Whether the company's customer cheques print the value in figures before the words.
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS imprimir_valor_extenso numeric(1) DEFAULT 0;
