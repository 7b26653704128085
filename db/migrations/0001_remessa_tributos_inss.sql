-- The state registration of a tax document and the INSS payment code of a
-- title's payment modality, read by the remittance layouts.
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN inscricao_estadual_tributo varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN codigo_parametro_pag_inss varchar(4);
