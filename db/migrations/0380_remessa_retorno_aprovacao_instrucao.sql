-- The instruction grid shows its remittance, its return and who saw and approved it.
CREATE TABLE IF NOT EXISTS korva_fin.remessa (
    sequencial_remessa  numeric PRIMARY KEY,
    numero_remessa      numeric,
    data                timestamp(0)
);
CREATE TABLE IF NOT EXISTS korva_fin.retorno (
    sequencial_retorno  numeric PRIMARY KEY,
    data                timestamp(0)
);
ALTER TABLE korva_fin.titulo_pagar_aprovacao ALTER COLUMN sequencial_titulo_pagar DROP NOT NULL;
ALTER TABLE korva_fin.titulo_pagar_aprovacao ADD COLUMN IF NOT EXISTS sequencial_instrucao_receber numeric;
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_instrucao
    ON korva_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber);
