-- The carrier and freight of a customer return, read by its NF-e text.
ALTER TABLE korva_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE korva_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS tipo_frete varchar(1);
