-- A delivery place's own code, sent to the monitoring service in place of the client's CNPJ.
ALTER TABLE korva_fin.local_entrega ADD COLUMN IF NOT EXISTS codigo_local varchar(20);
