-- Itaú SISPAG remittances: the supplier's e-mail and telephone, and the PIX
-- and tax fields of a payment modality.
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS email varchar(100);
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS fone varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS tipo_chave varchar(3);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS chave_pix varchar(100);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS pix_qrcode varchar(500);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS codigo_parametro_pag_inss varchar(6);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS inscricao_estadual_tributo varchar(20);
ALTER TABLE korva_fin.titulo_pagar_modalidade ADD COLUMN IF NOT EXISTS valor_honorario numeric(15,2);
