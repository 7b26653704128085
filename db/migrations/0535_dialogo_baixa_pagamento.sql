-- The write-off dialog of payments: the withholding receipt's state, creator
-- and printing time; statement-only species
-- and species that ask for a due date; kinds that ask for a receipt number;
-- the company's own-cheque limits.
ALTER TABLE korva_fis.comprovante_retencao_iva ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE korva_fis.comprovante_retencao_iva ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);
ALTER TABLE korva_fis.comprovante_retencao_iva ADD COLUMN IF NOT EXISTS data_impresso timestamp(0);
ALTER TABLE korva_fin.especie_movimento DROP CONSTRAINT IF EXISTS especie_movimento_tipo_check;
ALTER TABLE korva_fin.especie_movimento ADD CONSTRAINT especie_movimento_tipo_check CHECK (tipo IN ('C', 'D', 'M'));
ALTER TABLE korva_fin.especie_movimento ADD COLUMN IF NOT EXISTS solicita_vencimento numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.tipo_baixa ADD COLUMN IF NOT EXISTS informar_numero_recibo numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS valor_limite_cobranca numeric(15,2) DEFAULT 0;
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS liquida_varios_cheques numeric(1) DEFAULT 0;
