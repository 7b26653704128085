-- What the withholding voucher prints of the company's withholding parameters.
ALTER TABLE korva_fis.parametro_retencao_iva ADD COLUMN id_layout_comprovante_retencao numeric;
ALTER TABLE korva_fis.parametro_retencao_iva ADD COLUMN retencao_aliquota_5 numeric(7,4);
ALTER TABLE korva_fis.parametro_retencao_iva ADD COLUMN retencao_aliquota_10 numeric(7,4);
